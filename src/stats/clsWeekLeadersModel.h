// The weekly leaders screen without its widgets: the weeks that can be shown,
// the three leader types, and for the chosen week and type three groups of up
// to ten players with dot, name, school, result and statistics line. The
// screen (ui/frmWeekLeaders) draws this state and hands its choices on.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsPlayerSeasonStats;

class clsWeekLeadersModel {
public:
    static constexpr std::int16_t kScreenId = 23;
    static constexpr std::int16_t kGroups = 3;
    static constexpr std::int16_t kRows = 10;

    struct LeaderRow {
        std::int32_t lId = 0; // 0: the row shows nobody
        std::string sDot, sDotTip, sName, sSchool, sResult, sStats;
    };
    struct Group {
        std::string sTitle, sHeading;
        std::array<LeaderRow, kRows + 1> aRows{}; // rows 1 to 10
    };

    // The weeks offered and the type list, the last week offered and
    // "Offense" chosen, and the groups filled.
    void Open();
    // A choice in the week list (0 the first week) or the type list.
    void ChooseWeek(std::int16_t iIndex);
    void ChooseType(std::int16_t iIndex);

    const std::vector<std::string>& Weeks() const { return m_asWeeks; }
    std::int16_t WeekIndex() const { return static_cast<std::int16_t>(m_iWeek - 1); }
    std::int16_t Week() const { return m_iWeek; }
    const std::vector<std::string>& Types() const { return m_asTypes; }
    std::int16_t Type() const { return m_iType; }
    const std::string& TypeTitle() const { return m_sTypeTitle; }
    // The title bar's text: "Week 5 offensive leaders (2007)".
    std::string Caption() const;
    const Group& GroupAt(std::int16_t g) const { return m_groups.at(static_cast<std::size_t>(g)); }
    // The player whose card a double click on row r of group g opens; 0 for
    // the heading and an empty row.
    std::int32_t CardPlayerAt(std::int16_t g, std::int16_t r) const;

    // The result of the game of week iWeek seen from the team: "W, 24-17 Name",
    // "L, 10-21 at #5 Name", or "0" while there is no played game.
    static std::string GetTeamResult(std::int16_t iWeek, std::int16_t iTeam, std::int32_t lGame);
    // The statistics line of a category (1 to 3 of type 1 to 3) for a game's line.
    static std::string StatsLine(std::int16_t iType, std::int16_t iGroup, const clsPlayerSeasonStats& s);
    // The statement that lists a category's players of week iWeek, best first;
    // empty for a category outside 1 to 3 of type 1 to 3.
    static std::string Statement(std::int16_t iWeek, std::int16_t iType, std::int16_t iGroup);

private:
    void LoadLeaders();
    void LoadGroup(std::int16_t g);

    std::vector<std::string> m_asWeeks;
    std::vector<std::string> m_asTypes;
    std::int16_t m_iWeek = 1;
    std::int16_t m_iType = 1;
    std::string m_sTypeTitle;
    std::array<Group, kGroups + 1> m_groups{}; // groups 1 to 3
};
