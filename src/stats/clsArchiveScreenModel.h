// What the history screens share without their widgets: the season list and
// the second list (a bowl or kind of game, a school, a team), the grid's
// columns with their places, the listing read once and paged 34 rows at a
// time with its scroll range, and the player behind a double-clicked cell.
// The bowl and team season archives (clsHistoryArchiveModel) and the team
// hall of fame (clsTeamHOFModel) fill it in; one screen (ui/frmHistoryArchive)
// draws any of them.
#pragma once
#include "stats/clsRowPage.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsArchiveScreenModel {
public:
    static constexpr std::int16_t kRows = clsRowPage::kRows;

    // A grid column: its header, its place on the screen, whether its header
    // sorts (by iCode) and whether a double click on a row opens a card.
    struct Column {
        std::int16_t iCode = 0; // 0: the header does not sort
        const char* sCaption = "";
        const char* sTip = "";
        int iLeft = 0, iWidth = 0;
        bool bCard = false;
    };
    // A list entry carries what it stands for, never only its text.
    enum class eEntry : std::uint8_t { All, Championship, Playoffs, DMCS, Bowl, Season, Team };
    struct ListEntry {
        eEntry eKind = eEntry::All;
        std::int32_t lValue = 0; // a season, a bowl id or a team id
        std::string sText;
    };
    struct GridRow {
        std::vector<std::string> asCells; // one per column
        std::int32_t lCardId = 0;         // the player a double click opens; 0 for none
    };

    virtual ~clsArchiveScreenModel() = default;

    virtual std::int16_t ScreenId() const = 0;
    // The screen's name, which the router keeps open between its keys.
    virtual const char* ScreenName() const = 0;
    virtual std::string Background() const = 0;
    virtual const std::vector<Column>& Columns() const = 0;
    const std::string& Heading() const { return m_sHeading; }

    const std::vector<ListEntry>& Years() const { return m_years; }
    std::int16_t YearIndex() const { return m_iYearIndex; }
    const std::vector<ListEntry>& Seconds() const { return m_seconds; }
    std::int16_t SecondIndex() const { return m_iSecondIndex; }
    virtual void ChooseYear(std::int16_t iIndex) = 0;
    virtual void ChooseSecond(std::int16_t iIndex) = 0;
    // A click on the header of a column of that code; 0 sorts nothing.
    virtual void ClickHeader(std::int16_t iCode) = 0;

    // --- Paging ---
    std::int32_t Rows() const { return m_page.Rows(); }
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

    const GridRow& Row(std::int16_t r) const { return m_rows.at(static_cast<std::size_t>(r)); }
    // The player a double click on row r (1 to 34) of column index c opens;
    // 0 for a header, an empty row or a column that opens none.
    std::int32_t CardPlayerAt(std::int16_t r, std::size_t c) const;

protected:
    // Fills row r from listing position p (1-based).
    virtual void FillRow(GridRow& row, std::int32_t p) const = 0;
    // Empties every row and fills those from the top row on.
    void LoadRows();

    std::string m_sHeading;
    std::vector<ListEntry> m_years, m_seconds;
    std::int16_t m_iYearIndex = -1, m_iSecondIndex = -1;
    clsRowPage m_page;
    std::array<GridRow, kRows + 1> m_rows{};
};
