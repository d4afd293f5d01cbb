// The stat leaders screen without its widgets: the six listings (individual
// leaders, one team's players, team leaders, and the single-season, career and
// yearly record archives), the two selectors above the grid, the headers, the
// sort state, the 34-row page with its scroll range, the qualifier toggle and
// the player behind a double-clicked row. The screen (ui/frmLeaders) draws
// this state and hands its clicks on.
#pragma once
#include "platform/Database.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsLeadersModel {
public:
    static constexpr std::int16_t kScreenId = 25;
    static constexpr std::int16_t kRows = 34;
    static constexpr std::int16_t kNameColumn = 20;
    static constexpr std::int16_t kTeamColumn = 21;

    enum eMode : std::int16_t {
        LeagueLeaders = 1,
        TeamPlayers = 2,
        TeamLeaders = 3,
        SeasonArchive = 5,
        CareerArchive = 6,
        YearlyArchive = 7,
    };

    struct Header {
        std::string sCaption, sTip;
    };
    // One grid row as the screen shows it; lId 0 for a blank row.
    struct GridRow {
        std::int32_t lId = 0;
        std::string sNum, sName, sTeam; // rank, name, and the Tm / G / Year column
        std::array<std::string, 15> asCells; // columns 1 to 14
        std::string sDot, sDotTip;           // the rating dot's picture and word
    };

    // --- Openers (the router's keys) ---
    void LoadLeagueLeaders();
    void LoadTeamPlayers(std::int16_t iTeam);
    void LoadTeamLeaders();
    // 0 the league's archive, a team id that team's, below 0 the yearly one.
    void LoadSeasonArchive(std::int16_t iTeam);
    void LoadCareerArchive(std::int16_t iTeam);

    // --- The selectors, the toggle, the header clicks ---
    void ChooseCategory(std::int16_t iIndex);
    void ChooseSecond(std::int16_t iIndex);
    void ToggleQualify();
    void ClickHeader(std::int16_t iColumn);
    // The summary panel chose another team: the one-team listing follows it.
    // True when the listing was rebuilt.
    bool SummaryTeamChanged(std::int16_t iTeam);

    // --- Paging ---
    bool BarEnabled() const { return m_lRows >= kRows + 1; }
    std::int32_t BarMax() const { return m_lRows >= kRows + 1 ? m_lRows - (kRows - 1) : 2; }
    std::int32_t BarValue() const { return m_lTopRow; }
    // The bar moved to a value (a drag, a click on its track). A page whose
    // reading is refused is not moved to: the list keeps the page and the
    // first row it showed, and the error goes on.
    void ScrollTo(std::int32_t lValue);
    // A wheel turn or scroll key: toward the user (negative) one row down,
    // moved as ScrollTo moves.
    void ScrollBy(std::int32_t lDelta);

    // --- What the screen shows ---
    eMode Mode() const { return m_eMode; }
    std::int16_t TeamId() const { return m_iTeam; }
    const std::vector<std::string>& Categories() const { return m_asCategories; }
    std::int16_t CategoryIndex() const { return m_iCategoryIndex; }
    const std::vector<std::string>& SecondItems() const { return m_asSecond; }
    std::int16_t SecondIndex() const { return m_iSecondIndex; }
    bool SecondShown() const { return m_bSecondShown; }
    bool ToggleShown() const { return m_bToggleShown; }
    bool QualifyOn() const { return m_iQualify == 1; }
    std::string ToggleFile() const;
    const std::string& Heading() const { return m_sHeading; }
    std::string Background() const;
    // The column code's header: 1 to 14, kNameColumn, kTeamColumn.
    const Header& ColumnHeader(std::int16_t iColumn) const;
    const GridRow& Row(std::int16_t r) const { return m_rows.at(static_cast<std::size_t>(r)); }
    std::int32_t Rows() const { return m_lRows; }
    std::int16_t SortColumn() const { return m_iSortCol; }
    std::int16_t SortDirection() const { return m_iSortDir; }
    // The player whose card a double click on grid row r opens; 0 for the
    // header, a blank row and the team leaders.
    std::int32_t CardPlayerAt(std::int16_t r) const;

private:
    std::string Category() const;
    std::int16_t CategoryNumber() const { return static_cast<std::int16_t>(m_iCategoryIndex + 1); }
    bool IsArchive() const { return m_eMode >= SeasonArchive; }
    bool IsCareer() const { return m_eMode == CareerArchive; }
    std::string LowerCategory() const;

    void LoadIndividualCategories();
    void LoadConferences();
    void LoadTeams(std::int16_t iTeam);
    void LoadYears();
    void OpenArchive(eMode eMode, std::int16_t iTeam);
    void SetHeading();

    void LoadSortStat();
    void LoadTeamSortStat();
    void LoadArchiveSortStat();
    void SettleDirection(std::int16_t iColumn);
    void SortStatColumns(std::int16_t iColumn);
    void SortTeamStatColumns(std::int16_t iColumn);
    void SortArchiveColumns(std::int16_t iColumn);
    void LoadRows();
    void LoadStatRows();
    void LoadTeamRows();
    void LoadArchiveRows();
    std::string CareerYears(const platform::DbRow& row) const;
    void BlankRows();

    eMode m_eMode = LeagueLeaders;
    std::int16_t m_iTeam = 0;
    std::vector<std::int32_t> m_alIds{0};
    platform::DbRows m_archive; // the archive listing, read once and paged
    std::int32_t m_lRows = 0;
    std::int32_t m_lTopRow = 1;
    std::int16_t m_iSortCol = 0;
    std::int16_t m_iSortDir = 0;
    std::int16_t m_iQualify = 0;
    std::int16_t m_iConfIndex = 0;
    std::vector<std::int16_t> m_aiConfIds{0};
    std::vector<std::int16_t> m_aiTeamIds{0};

    std::vector<std::string> m_asCategories;
    std::int16_t m_iCategoryIndex = 0;
    std::vector<std::string> m_asSecond;
    std::int16_t m_iSecondIndex = -1;
    bool m_bSecondShown = false;
    bool m_bToggleShown = false;
    std::string m_sHeading;
    std::array<Header, kTeamColumn + 1> m_headers{};
    std::array<GridRow, kRows + 1> m_rows{};
};
