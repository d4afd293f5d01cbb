// The bowl and playoff archive and the three team season archives (rankings,
// leaders, performance) without their widgets: one query of the BowlArchive or
// TeamArchive view narrowed by season and by bowl, kind of game or school,
// ordered by the clicked column (a second click reverses it), read once and
// paged. The bowl archive keeps its column order when a list changes; the team
// archives go back to their default order. Every statement is made of fixed
// pieces; seasons, bowls and schools are bound values.
#pragma once
#include "platform/Database.h"
#include "stats/clsArchiveScreenModel.h"

#include <set>

class clsHistoryArchiveModel : public clsArchiveScreenModel {
public:
    enum eKind : std::int16_t { Bowl = 47, TeamPerformance = 48, TeamRankings = 49, TeamLeaders = 50 };

    // One column: its header and place, the order of its first and second
    // click, and its cell of a row of the view.
    struct ArchiveColumn {
        Column col;
        const char* sFirst = nullptr; // nullptr: the header does not sort
        const char* sSecond = nullptr;
        std::string (*fnCell)(const platform::DbRow&) = nullptr; // nullptr: the screen's own cell
    };
    static const std::vector<ArchiveColumn>& ArchiveColumns(eKind eKind);
    // The bowl cell's mark of a game's code: " (CH)" for a title game,
    // " (DMCS)" for the rest of the series, " (R1)" to " (R3)" for the early
    // playoff rounds. Code 4 is the title game unless its season had a
    // four-team final (code 5).
    static std::string BowlMark(std::int16_t iCode, bool bFourTeamSeason);

    explicit clsHistoryArchiveModel(eKind eKind);

    // The entry operation: both lists on "All", the default order.
    void Load();

    std::int16_t ScreenId() const override { return m_eKind; }
    const char* ScreenName() const override;
    std::string Background() const override;
    const std::vector<Column>& Columns() const override { return m_columns; }
    void ChooseYear(std::int16_t iIndex) override;
    void ChooseSecond(std::int16_t iIndex) override;
    void ClickHeader(std::int16_t iCode) override;

    eKind Kind() const { return m_eKind; }
    std::int16_t SortColumn() const { return m_iSortColumn; }
    std::int16_t SortOrder() const { return m_iSortOrder; }
    // The statement and values the current choices ask for.
    std::string Statement(bool bDefaultOrder, std::vector<platform::DbValue>& aParams) const;

protected:
    void FillRow(GridRow& row, std::int32_t p) const override;

private:
    void RunQuery(bool bDefaultOrder);
    std::string PlayerOfTheGame(const platform::DbRow& line, std::int32_t& lId) const;

    eKind m_eKind;
    std::vector<Column> m_columns;
    platform::DbRows m_archive;
    std::set<long long> m_fourTeamSeasons;
    std::int16_t m_iSortColumn = 0;
    std::int16_t m_iSortOrder = 0;
};
