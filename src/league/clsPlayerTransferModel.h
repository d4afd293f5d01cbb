#pragma once
// What the transfer screen shows and does, without the screen: the candidates
// still on the market (filtered by position), 24 grid rows from the first one
// shown, seven views and nine statistics categories, the header sorts, the
// detail panel of the selected candidate at the user's scouting levels, the
// user's position counts, open scholarships and budget, and the user's bids.
// The form in ui/frmPlayerTransfer draws this state and hands every click,
// key and scroll to it.
//
// A bid is a clsRecruitDecision in the user's team's list of decisions with
// lId the candidate, iOffer his position code and dPoints the bid's score;
// the weekly decisions weigh it against the computer's offers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsPlayer;
class clsPlayerSeasonStats;
class clsTeam;

class clsPlayerTransferModel {
public:
    static constexpr std::int16_t kRows = 24;
    static constexpr std::int16_t kColumns = 10; // name, position, year, seven values
    enum View : std::int16_t { Personal = 1, Interest, Attributes, OffSkills, DefSkills, STSkills, Stats };
    enum Picture : std::int16_t { OfferPicture = 1, RemovePicture = 2 };
    enum Key : std::int16_t { KeyScrollUp = 222, KeyScrollDown = 191, KeyOffer = 79 };

    struct ScrollBar {
        bool bEnabled = false;
        std::int32_t lMin = 1;
        std::int32_t lMax = 2;
        std::int32_t lValue = 1;
    };
    struct Row {
        std::int32_t lId = 0; // 0: an empty row
        std::string sName, sPos, sYear, sDot, sDotTip;
        std::array<std::string, 8> asStat{}; // 1 to 7
    };
    struct Panel {
        std::int32_t lId = 0; // 0: nobody shown yet
        std::string sName, sHt, sWt, sTarget, sTeam, sPhoto, sDot, sDotTip, sOverall, sYear, sDurability,
            sWorkEthic, sEndurance, sIntel;
        std::array<std::string, 13> asRatTitle{}, asRating{}; // 1 to 12
    };

    static const std::array<const char*, 8>& ViewNames();      // 1 "Personal" .. 7 "Stats"
    static const std::array<const char*, 10>& CategoryNames(); // 1 "Passing" .. 9 "Def Turnovers"
    // "All", then the position abbreviations: an item's index is its code.
    static std::vector<std::string> PositionItems();
    // The word for an interest rank: 0 "Low", 1 and 2 "V High", 3 to 5 "High", else "Med".
    static std::string GetInterest(std::int16_t iInterest);

    // The screen's load: the user's team, the three choices at view 1,
    // category 1 and all positions, the list from its top.
    void Load();
    // Rebuilds the list and everything on the screen from the list's top.
    void LoadPlayerTransfer();
    void LoadPlayerCount();
    // The seven headers of the view (and category), then the list by name.
    void LoadPlayerGrid();
    void UpdateGrid();
    void SortData(std::int16_t iCol, const std::string& sCol);
    void SelectGridPlayer(std::int16_t iIndex);
    void LoadGridPlayer(std::int32_t lPlayerId);
    bool AllowOffer() const;

    // The three choices, by the chosen item's text or (positions) index.
    void ChooseType(const std::string& sText);
    void ChooseStat(const std::string& sText);
    void ChoosePosition(std::int16_t iIndex);
    // The scroll bar's value was set, by the user or through the keys.
    void ScrollChanged(std::int32_t lValue);
    void ScrollListUp();
    void ScrollListDown();
    // A click on a grid column (1 to 10) at row 0 (its header) or 1 to 24.
    void GridClick(std::int16_t iColumn, std::int16_t iRow);
    void GridDoubleClick(std::int16_t iRow);
    // The offer button or the O key: places a bid, or removes one after the
    // user's yes.
    void OfferClick();
    void KeyDown(std::int16_t iKeyCode);
    // The offer button's picture under the mouse: over the button it lights
    // (remove, or offer when a bid is allowed); elsewhere it goes out.
    void HoverOffer();
    void HoverBackground();

    // --- What the screen shows ---
    std::int16_t TeamId() const { return m_iTeam; }
    std::int16_t Count() const { return m_iMax; }
    std::int32_t ListId(std::int16_t i) const;
    std::int16_t First() const { return m_iFirst; }
    std::int16_t SelectedRow() const { return m_iIndex; }
    bool PointerVisible() const { return m_bPointer; }
    std::int16_t PositionFilter() const { return m_iPos; }
    std::int16_t ViewType() const { return m_iType; }
    std::int16_t StatCategory() const { return m_iStat; }
    bool StatsEnabled() const { return m_bStatsEnabled; }
    const std::string& SortColumn() const { return m_sColSort; }
    std::int16_t SortDirection() const { return m_iSortDir; }
    std::int16_t OfferState() const { return m_iOffer; }
    // The offer button's picture file in graphics/screens/transfer/.
    const std::string& OfferPictureFile() const { return m_sOfferPicture; }
    const ScrollBar& Scroll() const { return m_scroll; }
    const Row& GridRow(std::int16_t iRow) const { return m_aRows.at(static_cast<std::size_t>(iRow)); }
    // Header caption and tooltip of value column 1 to 7.
    const std::string& Caption(std::int16_t iStat) const { return m_asCaption.at(static_cast<std::size_t>(iStat)); }
    const std::string& Tip(std::int16_t iStat) const { return m_asTip.at(static_cast<std::size_t>(iStat)); }
    // The header caption of grid column 1 to 10.
    std::string ColumnCaption(std::int16_t iColumn) const;
    const Panel& DetailPanel() const { return m_panel; }
    // Position code 1 to 18: the count and its fixed figure ("5 (3)").
    const std::string& PositionCount(std::int16_t iPos) const { return m_asPosCount.at(static_cast<std::size_t>(iPos)); }
    const std::string& Budget() const { return m_sBudget; }
    const std::string& Scholarships() const { return m_sScholars; }

private:
    clsTeam* UserTeam() const;
    std::int32_t SelectedId() const;
    double BidScore(const clsTeam& oTeam, const clsPlayer& oPlayer) const;
    void FillRow(Row& row, const clsPlayer& p, const clsPlayerSeasonStats* pStats) const;
    void FillHeaders();

    std::int16_t m_iTeam = 0;
    std::vector<std::int32_t> m_alPlayerIds = std::vector<std::int32_t>(1);
    std::int16_t m_iMax = 0;
    std::int16_t m_iFirst = 1;
    std::int16_t m_iIndex = 1;
    std::int16_t m_iPos = 0;
    std::int16_t m_iType = Personal;
    std::int16_t m_iStat = 1;
    bool m_bStatsEnabled = true;
    std::string m_sColSort;
    std::int16_t m_iSortDir = 1;
    std::int16_t m_iOffer = OfferPicture;
    std::string m_sOfferPicture = "offerscholarship.jpg";
    bool m_bPointer = false;
    ScrollBar m_scroll;
    std::array<Row, kRows + 1> m_aRows{};
    std::array<std::string, 8> m_asCaption{}, m_asTip{};
    Panel m_panel;
    std::array<std::string, 19> m_asPosCount{};
    std::string m_sBudget, m_sScholars;
};
