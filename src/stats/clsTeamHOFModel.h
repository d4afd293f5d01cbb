// A team's hall of fame without its widgets: the list of teams (each entry
// its team's id), the members of the team's all-time table with a section,
// sorted by name, years, position or section (a second click reverses), and
// each member's years, section and the sentence of his career in it. The
// listing is read once per sort or team and paged; the thumb goes back to the
// top at every sort.
#pragma once
#include "platform/Database.h"
#include "stats/clsArchiveScreenModel.h"

class clsPlayerSeasonStats;

class clsTeamHOFModel : public clsArchiveScreenModel {
public:
    static constexpr std::int16_t kScreenId = 52;

    // The section's name, 1 "Passing" to 8 "Returning"; "" for any other.
    static std::string GetHOF(std::int16_t iSection);
    // The one-line career of a member of the section from his totals; "" for
    // a section outside 1 to 8.
    static std::string CareerSentence(std::int16_t iSection, const clsPlayerSeasonStats& s);
    // "05-08", "05-?" while he plays on, "-" when a year is missing.
    static std::string YearsText(const platform::DbValue& start, const platform::DbValue& finish);

    clsTeamHOFModel();

    // The router's opening: the team's hall of fame in the current column,
    // ascending from the first member.
    void Load(std::int16_t iTeam);

    std::int16_t ScreenId() const override { return kScreenId; }
    const char* ScreenName() const override { return "frmTeamHOF"; }
    std::string Background() const override { return "/graphics/screens/leaders/careerarchive.jpg"; }
    const std::vector<Column>& Columns() const override { return m_columns; }
    void ChooseYear(std::int16_t) override {}
    // Another team of the list; the shown one again reloads nothing.
    void ChooseSecond(std::int16_t iIndex) override;
    void ClickHeader(std::int16_t iCode) override;

    std::int16_t TeamId() const { return m_iTeam; }
    std::int16_t SortColumn() const { return m_iSortColumn; }
    std::int16_t SortDirection() const { return m_iSortDirection; }

protected:
    void FillRow(GridRow& row, std::int32_t p) const override;

private:
    void LoadTeams();
    void LoadArchiveSortStat();
    void SortArchiveColumns(std::int16_t iColumn);

    std::vector<Column> m_columns;
    std::int16_t m_iTeam = 0;
    platform::DbRows m_archive;
    std::int16_t m_iSortColumn = 0;
    std::int16_t m_iSortDirection = 0;
};
