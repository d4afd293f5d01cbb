// The roster screen without the screen: one team's players filtered by position group and sorted by a column, the
// thirty rows in view with every cell's text as the user's scouts see them, the column sets' headers, the
// selection and the cut, redshirt and position moves the user makes on his own roster.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class clsPlayer;

class clsRosterModel {
public:
    static constexpr int kRows = 30;
    static constexpr std::int16_t kScreenId = 2;

    // The filter list and the column set list, in the order the screen offers them.
    static const std::vector<std::string>& FilterNames();
    static const std::vector<std::string>& ColumnSetNames();
    // 1 when a player of position code iPos passes the filter sFilter, else 0.
    static std::int16_t AuditPos(const std::string& sFilter, std::int16_t iPos);

    // --- State ---
    std::string g_sTeamId;              // the team shown
    std::vector<std::int32_t> g_lPlayerIds{0}; // display order from position 1
    std::int16_t g_iMax = 0;            // ids listed
    std::int16_t g_iFirst = 1;          // list position in grid row 1
    std::int16_t g_iPIndex = 0;         // list position of the player on the card
    std::string g_sColSort;             // sort column ("" none)
    std::int16_t g_iSortDir = 1;        // 1 the column's own order, 2 reversed
    std::int16_t g_iIndex = 1;          // column set 1 to 4
    std::int16_t g_iShowDev = 0;        // 1 development view
    std::string sFilter = "All Players";
    // The selected player himself (0 none): a sort, a new list or a cut never
    // hands the actions to whoever then stands at his old place.
    std::int32_t lSelected = 0;

    // Rebuilds the list from the team's roster in roster order; iSort 0 also
    // puts the sort back to "Status" in its own order. The selection stays with
    // the player while he is still listed.
    void LoadPlayers(std::int16_t iSort);
    // Sorts the list by the sort column, when there is one.
    void SortList();
    // A header click: the column code (the caption trimmed; see HeaderCode)
    // becomes the sort column in its own order, or the same column turns round.
    void SortRatingColumns(std::string sCode);
    // The code a header caption sorts by ("St" is the second status order,
    // the school header gives "").
    static std::string HeaderCode(const std::string& sCaption);
    // Team, filter or column set chosen.
    void SetTeam(const std::string& sTeamId);
    void SetFilter(const std::string& sName);
    void SetColumnSet(const std::string& sName);

    // --- Scrolling ---
    struct ScrollRange {
        bool bEnabled = false;
        std::int16_t iMin = 1, iMax = 2;
    };
    ScrollRange Scroll() const;
    // A scroll position chosen (clamped to the range; the grid must be full).
    void ScrollTo(std::int16_t iValue);

    // --- Cells ---
    struct Header {
        std::string sCaption, sTip;
    };
    // The headers of slots 3 to 13, 15 and 16 for the column set (index = slot).
    std::array<Header, 17> Headers() const;
    struct Row {
        std::int32_t lId = 0;
        std::string sNum, sName, sPos, sYr, sHt, sWt, sSch, sOvr, sPot;
        std::array<std::string, 14> asRat; // slots 3 to 13
        std::string sDot, sDotTip;         // the rating dot's picture and word
        std::string sStatusIcon, sStatusTip;
    };
    // The row of a player as the user's scouts see him.
    Row RowFor(std::int32_t lId) const;
    // The thirty rows in view (index 1 to 30; an empty row has id 0).
    std::array<Row, kRows + 1> Rows() const;
    // The grid row (1 to 30) of the selected player, 0 when he is not in view.
    std::int16_t SelectedRow() const;
    // A click on a grid row; an empty row leaves the selection as it was.
    void SelectRow(std::int16_t iRow);

    // A rating cell's text, in values or in development changes.
    static std::string FormatRating(std::int16_t iValue, std::int32_t lId, const std::string& sDevKey,
                                    std::int16_t iShowDev);
    static std::string StatusText(const clsPlayer& p);
    static std::string StatusIcon(const clsPlayer& p, std::string& sTip);

    // --- Actions on the selected player ---
    enum eButton : int { Cut = 1, ChangePos = 2, Redshirt = 3, RemoveRedshirt = 4 };
    bool UserRunsTeam() const;
    // The four buttons for the selected player (index 1 to 4); outside
    // Training Camp only the first, which takes the redshirt off.
    std::array<bool, 5> ButtonsEnabled() const;
    // A button's click. Questions and messages go through the host; the change
    // position screen is opened through fnChangePos (player id, team id text).
    void Press(int iButton, const std::function<void(std::int32_t, const std::string&)>& fnChangePos = {});

    // --- Browsing the card: the id to show, 0 when the end is reached ---
    std::int32_t OpenCard(std::int16_t iRow);
    std::int32_t LoadPrev();
    std::int32_t LoadNext();
    std::int32_t LoadFirst();

private:
    void CutPlayer(clsPlayer& p);
    void RedshirtPlayer(clsPlayer& p);
    void RemoveRedshirtFrom(clsPlayer& p);
    std::int32_t IdAt(std::int16_t iPos) const;
};
