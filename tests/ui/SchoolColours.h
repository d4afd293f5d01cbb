#pragma once
// The schools of the shipped league with their names and colours, a test
// league's team dressed as one of them, and the texts the week screens show
// in a school's colours, marked for the layout check.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Database.h"
#include "support/TempFolders.h"
#include "ui/frmWeekPostseason.h"
#include "ui/frmWeekSchedule.h"

#include "ScreenLayout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ui_testing {

// A school of the shipped league: its names and its colours (primary,
// secondary, shade and text, red, green and blue each), as the template holds them.
struct School {
    std::string sName, sNick, sAbbr;
    std::array<int, 12> aiColour{};
};

inline constexpr const char* kColourColumns[12] = {"PrimR",   "PrimG",   "PrimB",   "SecR",  "SecG",  "SecB",
                                                   "PShadeR", "PShadeG", "PShadeB", "TextR", "TextG", "TextB"};

inline std::vector<School> ShippedSchools() {
    platform::Database db;
    db.Open(testing_support::TempFolders::AssetSource() / "pstats.dat");
    std::string sSql = "SELECT SchoolName, Nickname, Abbr";
    for (const char* sColumn : kColourColumns)
        sSql += std::string(", ") + sColumn;
    std::vector<School> schools;
    for (const auto& row : db.Query(sSql + " FROM Teams ORDER BY Id")) {
        School school{row[0].AsText(), row[1].AsText(), row[2].AsText(), {}};
        for (std::size_t i = 0; i < school.aiColour.size(); ++i)
            school.aiColour[i] = row[i + 3].AsInt();
        schools.push_back(school);
    }
    return schools;
}

// Gives a team of the test league a school's names and colours, in the league
// in memory and in its database, where the screens read them.
inline void Dress(std::int16_t iTeam, const School& school) {
    std::string sSql = "UPDATE Teams SET SchoolName = ?, Nickname = ?, Abbr = ?";
    for (std::size_t i = 0; i < school.aiColour.size(); ++i)
        sSql += std::string(", ") + kColourColumns[i] + " = " + std::to_string(school.aiColour[i]);
    modDatabase::g_dbStats.Execute(sSql + " WHERE Id = " + std::to_string(iTeam),
                                   {school.sName, school.sNick, school.sAbbr});
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    pTeam->SetTeamName(school.sName);
    pTeam->SetNickname(school.sNick);
    pTeam->SetTeamAbbr(school.sAbbr);
}

// The capsules' texts in a school's colours: the line of each side on the
// school's ground and, on the postseason screen, its abbreviation over the
// capsule.
inline void MarkSchoolTexts(frmWeekSchedule& week) {
    for (std::size_t k = 1; k < week.lblAway.size(); ++k)
        ShowsSchoolColour({week.lblAway[k], week.lblHome[k]});
}

inline void MarkSchoolTexts(frmWeekPostseason& bowls) {
    for (std::size_t k = 1; k < bowls.lblAway.size(); ++k)
        ShowsSchoolColour({bowls.lblAway[k], bowls.lblHome[k], bowls.lblHeaderAway[k], bowls.lblHeaderHome[k]});
}

// Faults one to a line, for a test's message.
inline std::string FaultLines(const std::vector<std::string>& faults) {
    std::string s;
    for (const auto& sFault : faults)
        s += "\n  " + sFault;
    return s;
}

} // namespace ui_testing
