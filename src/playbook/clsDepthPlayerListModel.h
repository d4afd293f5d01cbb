#pragma once
// The player list of the depth chart screen without its widgets: the twenty
// position groups and who belongs to each, the list of the team's available
// players of the chosen group, scrolling, the header clicks that choose the
// sort key and direction, and the cells of the five rows in the ratings view
// and in the statistics view. The form draws Header(), Row() and the scroll
// range; tests drive it without Qt.
//
// The list holds every available player of the group, however many.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class clsPlayer;
class clsPlayerSeasonStats;

class clsDepthPlayerListModel {
public:
    static constexpr std::int16_t kRows = 5;
    // Columns of the grid; kRat2 to kRat13 are the twelve rating or
    // statistics columns, kOvr and kPot the overall and potential.
    enum eColumn : std::int16_t {
        kNum = 0, kName, kHt, kWt, kYr, kEgy, kRat2, kRat3, kRat4, kRat5, kRat6, kRat7, kRat8, kRat9, kRat10, kRat11,
        kRat12, kRat13, kOvr, kPot, kColumns
    };

    struct Cell {
        std::string sCaption;
        std::string sTooltip;
    };
    struct RowView {
        std::array<std::string, kColumns> asCells{};
        std::string sDotPath; // empty for a blank row
        std::string sDotTip;
    };

    // The group names of the position box in their order, and their keys.
    static const std::vector<std::string>& GroupNames();
    static std::optional<std::string> GroupKey(const std::string& sName);
    // 1 when player lId belongs to the group of key sKey.
    static std::int16_t CheckPos(const std::string& sKey, std::int32_t lId);
    // The cell text of a rating already on the league's scale.
    static std::string FormatRating(std::int16_t iNum, std::int16_t iType = 0);

    // The team listed, the season statistics the statistics view reads and
    // whether a game is being played (energies instead of scholarships).
    void SetTeam(const std::string& sTeamId, clsPlayerSeasonStats* pStats, std::int16_t iGame);
    // A group chosen by its name in the position box; an unknown name keeps
    // the group. Rebuilds the list.
    void SelectGroup(const std::string& sName);
    // Rebuilds the list for the team and group: first row 1, key "Name",
    // direction 1.
    void LoadPlayers();
    // The view box: "Ratings" or anything else for statistics.
    void SelectView(const std::string& sView) { m_iRatings = sView == "Ratings" ? 1 : 0; }
    // A header click: its caption, or for the captions several statistics
    // share its tooltip, chooses the key; the same key again reverses.
    void SetSort(const std::string& sCaption, const std::string& sTooltip);
    // Sorts and fills the headers and the five rows of the current view.
    void LoadPlayerGrid();

    // The first row shown; the form's scroll bar keeps it within 1 to ScrollMax().
    void SetFirst(std::int16_t iFirst) { m_iFirst = iFirst > 0 ? iFirst : std::int16_t{1}; }
    std::int16_t First() const { return m_iFirst; }
    std::int16_t Count() const { return m_iMax; }
    static constexpr std::int16_t ScrollMin() { return 1; }
    // Set by each sort: the count less four, or the minimum plus one.
    std::int16_t ScrollMax() const { return m_iScrollMax; }
    // Six players or more: the bar moves.
    bool ScrollEnabled() const { return m_iMax >= 6; }

    const std::string& Group() const { return m_sPos; }
    const std::string& SortKey() const { return m_sColSort; }
    std::int16_t SortDirection() const { return m_iSortDir; }
    bool RatingsView() const { return m_iRatings == 1; }
    // The ids in list order, from position 1 (position 0 is not used).
    const std::vector<std::int32_t>& Ids() const { return m_alPlayerIds; }
    // The player of row r (1 to 5); 0 for a row without one.
    std::int32_t RowId(std::int16_t r) const;
    const Cell& Header(std::int16_t iColumn) const { return m_aHeaders.at(static_cast<std::size_t>(iColumn)); }
    const RowView& Row(std::int16_t r) const { return m_aRows.at(static_cast<std::size_t>(r)); }

    // The views' parts, for the form and for tests.
    void LoadColumns();
    void LoadStatColumns();
    void SortRatings();
    void SortStatsGrid();
    void DisplayDepthPlayers();
    void DisplayDepthStats();

private:
    void ClearRows();
    void SetEnergyHeader();
    void FillIdentity(RowView& row, const clsPlayer& p, std::int16_t iLevel) const;
    void FillStatistics(RowView& row, std::int32_t lId);
    std::int16_t GameEnergy(std::int32_t lId) const;
    void UpdateScrollMax(std::int16_t n);

    std::string m_sTeamId;
    std::int16_t m_iTeam = 0;
    clsPlayerSeasonStats* m_pStats = nullptr;
    std::int16_t m_iGame = 0;
    std::string m_sPos;
    std::vector<std::int32_t> m_alPlayerIds{0};
    std::int16_t m_iMax = 0;
    std::int16_t m_iFirst = 1;
    std::int16_t m_iRatings = 1;
    std::string m_sColSort = "Name";
    std::int16_t m_iSortDir = 1;
    std::int16_t m_iScrollMax = 2;
    std::array<Cell, kColumns> m_aHeaders{};
    std::array<RowView, kRows + 1> m_aRows{};
};
