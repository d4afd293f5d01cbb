// The award watch list without its widgets: the awards to choose from (the
// position awards before the finalists are named, the two combined awards
// first from then on), the chosen award's candidates with their season
// statistics in the award's fourteen columns, the stable header sort, the
// 34-row page with its scroll range and the player behind a double-clicked
// row. The screen (ui/frmAwards) draws this state and hands its clicks on.
#pragma once
#include "stats/clsRowPage.h"
#include "stats/modStatSupport.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsAwardWatchModel {
public:
    static constexpr std::int16_t kScreenId = 40;
    static constexpr std::int16_t kRows = clsRowPage::kRows;
    static constexpr std::int16_t kNameColumn = 21;
    static constexpr std::int16_t kTeamColumn = 22;
    static constexpr std::int16_t kAwardTypes = 13;

    struct Header {
        std::string sCaption, sTip;
    };
    // One grid row as the screen shows it; lId 0 for a blank row.
    struct GridRow {
        std::int32_t lId = 0;
        std::string sName, sTeam;
        std::array<std::string, 15> asCells; // columns 1 to 14
        std::string sDot, sDotTip;
        bool bOwn = false; // a player of the user's team
    };
    // An entry of the award list: the award's id and its name.
    struct Award {
        std::int16_t iId = 0;
        std::string sName;
    };

    // Column 1 to 14 of award type 1 to 13: caption, tooltip, value and form;
    // a blank column outside them and in a type's unused columns.
    static const modStatSupport::LeaderColumn& WatchColumn(std::int16_t iType, std::int16_t iColumn);
    // The column an award is listed by when it is chosen; 0 outside 1 to 13.
    static std::int16_t DefaultWatchColumn(std::int16_t iType);
    // The cell of a column as the grid shows it; "-" for a filled column
    // without a season line, "" for a blank column.
    static std::string WatchCell(std::int16_t iType, std::int16_t iColumn, const clsPlayerSeasonStats* pStats);

    // --- Opener, award choice, header clicks ---
    void LoadAwardWatch();
    void ChooseAward(std::int16_t iIndex);
    // 1 to 14, kNameColumn or kTeamColumn; the same column again reverses.
    void ClickHeader(std::int16_t iColumn);

    // --- Paging ---
    bool BarEnabled() const { return m_page.BarEnabled(); }
    std::int32_t BarMax() const { return m_page.BarMax(); }
    std::int32_t BarValue() const { return m_page.Top(); }
    // The bar moved to a value (a drag, a click on its track). A page whose
    // reading is refused is not moved to: the list keeps the page and the
    // first row it showed, and the error goes on.
    void ScrollTo(std::int32_t lValue);
    // A wheel turn or scroll key: toward the user (negative) one row down,
    // moved as ScrollTo moves.
    void ScrollBy(std::int32_t lDelta);

    // --- What the screen shows ---
    const std::vector<Award>& Awards() const { return m_awards; }
    std::int16_t AwardIndex() const { return m_iAwardIndex; }
    std::int16_t AwardType() const;
    const std::string& Heading() const { return m_sHeading; }
    const Header& ColumnHeader(std::int16_t iColumn) const;
    const GridRow& Row(std::int16_t r) const { return m_rows.at(static_cast<std::size_t>(r)); }
    std::int32_t Rows() const { return m_page.Rows(); }
    std::int16_t SortColumn() const { return m_iSortCol; }
    std::int16_t SortDirection() const { return m_iSortDir; }
    // The candidates in their shown order, from position 1.
    const std::vector<std::int32_t>& Candidates() const { return m_alIds; }
    // The player whose card a double click on grid row r opens; 0 for none.
    std::int32_t CardPlayerAt(std::int16_t r) const;

private:
    void LoadAwards();
    void LoadSortStat();
    void LoadPlayers(std::int16_t iColumn);
    void SortStatsGrid(std::int16_t iColumn);
    void LoadRows();

    std::vector<Award> m_awards;
    std::int16_t m_iAwardIndex = -1;
    std::string m_sHeading;
    std::vector<std::int32_t> m_alIds{0};
    clsRowPage m_page;
    std::int16_t m_iSortCol = 0;
    std::int16_t m_iSortDir = 0;
    std::array<Header, kTeamColumn + 1> m_headers{};
    std::array<GridRow, kRows + 1> m_rows{};
};
