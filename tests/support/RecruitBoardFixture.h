/*
 * Builds a small league in the program's global lists before each test and clears them afterwards,
 * so nothing carries over to the next test. The constructor fills the config and the teams, then
 * opens two database files in the test's own data folder; the destructor closes them and resets
 * the globals. The static helpers work on those same globals and return references to objects the
 * lists hold. A team must exist before a service, a decision or a roster player is given to it,
 * since the lookups dereference what they find without a check.
 */
#pragma once
// A small league for the recruiting board and card: the user's team 1 in
// Georgia (Southeast) and team 2 in Ohio (Midwest), Offseason week 8, a setup
// database with a few high schools, team 2's colours, and recruits added by each test with the
// names, ranks, stars and skills it needs.
#include "common/modRecruitScouting.h"
#include "core/clsConfig.h"
#include "core/clsName.h"
#include "core/clsNameList.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsRosterPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"
#include "staff/clsRecruitService.h"
#include "staff/clsRecruitServiceList.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace recruit_board_test {

class RecruitBoardLeague : public ::testing::Test {
protected:
    // A member, so it exists before the constructor body asks for DataFolder() and is destroyed
    // only after the destructor body has closed both databases.
    testing_support::TempFolders folders;

    RecruitBoardLeague() {
        // Comes first because everything below writes into the globals that this resets.
        modGlobals::ResetGameData(0);
        auto& c = *modGlobals::g_oConfig;
        c.SetStage("Offseason");
        c.iWeek = 8;
        c.iYear = 2015;
        c.iYearStart = 2015;
        c.iTeamSelected = 1;
        AddTeam(1, "GA", "Athens", "Bulldogs", "ATH");
        AddTeam(2, "OH", "Akron", "Zips", "AKR");
        modDatabase::g_dbSetup.Open(folders.DataFolder() / "setup.dat", true);
        // School 11 is the one AddRecruit gives each recruit. The inserts leave Region out, so it
        // is NULL in both high school rows.
        modDatabase::g_dbSetup.ExecuteScript(
            "CREATE TABLE HighSchool (ID INTEGER PRIMARY KEY, HighSchool TEXT, Hometown TEXT, State TEXT, "
            "Region TEXT, Prestige INTEGER DEFAULT 0);"
            "CREATE TABLE JuniorCollege (ID INTEGER PRIMARY KEY, JuniorCollege TEXT, State TEXT, Prestige INTEGER "
            "DEFAULT 0);"
            "INSERT INTO HighSchool (ID, HighSchool, Hometown, State, Prestige) VALUES (11, 'North', 'Athens', 'GA', 3), "
            "(21, 'East', 'Akron', 'OH', 4);"
            "INSERT INTO JuniorCollege (ID, JuniorCollege, State, Prestige) VALUES (5, 'Valley JC', 'CA', 2);");
        // Team 2 wears red with black.
        modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat", true);
        // The insert names no columns, so its values follow the table's order: Id 2, primary
        // 200/0/0, secondary 0/0/0, text 255/255/255. Team 1 has no row here, so a query for its
        // colours finds nothing.
        modDatabase::g_dbStats.ExecuteScript(
            "CREATE TABLE Teams (Id INTEGER PRIMARY KEY, PrimR INTEGER, PrimG INTEGER, PrimB INTEGER, SecR INTEGER, "
            "SecG INTEGER, SecB INTEGER, TextR INTEGER, TextG INTEGER, TextB INTEGER);"
            "INSERT INTO Teams VALUES (2, 200, 0, 0, 0, 0, 0, 255, 255, 255);");
    }
    ~RecruitBoardLeague() override {
        modDatabase::g_dbStats.Close();
        modDatabase::g_dbSetup.Close();
        modGlobals::ResetGameData(0);
    }

    // Both budget fields start at 20000, so nothing counts as spent yet. The reference stays good
    // only while the global list holds the team; a reset ends it.
    static clsTeam& AddTeam(std::int16_t iId, const std::string& sState, const std::string& sName,
                            const std::string& sNick, const std::string& sAbbr) {
        auto p = std::make_shared<clsTeam>();
        p->Id = iId;
        p->SetState(sState);
        p->SetTeamName(sName);
        p->SetNickname(sNick);
        p->SetTeamAbbr(sAbbr);
        p->RecBudget = p->CurRecBudget = 20000;
        modGlobals::g_oTeams->Add(p);
        return *p;
    }
    static clsTeam& Team(std::int16_t iId) { return *modGlobals::g_oTeams->ItemById(iId); }

    // Gives a team a recruiting service of the rank.
    static void SetService(std::int16_t iTeam, std::int16_t iRank) {
        auto p = std::make_shared<clsRecruitService>();
        // The id is derived from the team, so services of different teams do not collide: team 1
        // gets 101, team 2 gets 102. Call it once per team, as a second call would add another
        // service under the same id.
        p->Id = static_cast<std::int16_t>(100 + iTeam);
        p->iRank = iRank;
        modGlobals::g_oRecruitServices->Add(p);
        Team(iTeam).ScoutService = p->Id;
    }

    // A high-school recruit at his national rank (placed in the ranking too),
    // of a position from a state, named "F<id> L<last>", with stars and a
    // passing rating of 50 + level at every scouting level; iListedAt lists him
    // at another position (18 an athlete).
    static clsRecruit& AddRecruit(std::int32_t lId, std::int16_t iRank, std::int16_t iPos, const std::string& sState,
                                  const std::string& sLast = "", double dStars = 3, std::int16_t iListedAt = 0) {
        // One number ties the whole recruit together: the first name, last name, player and
        // recruit all take lId as their Id. It must therefore be unused in all four lists.
        auto pFirst = std::make_shared<clsName>();
        pFirst->Id = lId;
        pFirst->SetName("F" + std::to_string(lId));
        modGlobals::g_oFirstNames->Add(pFirst);
        auto pLast = std::make_shared<clsName>();
        pLast->Id = lId;
        pLast->SetName(sLast.empty() ? "L" + std::to_string(lId) : sLast);
        modGlobals::g_oLastNames->Add(pLast);

        auto pPlayer = std::make_shared<clsPlayer>();
        pPlayer->Id = lId;
        pPlayer->lFirstName = lId;
        pPlayer->lLastName = lId;
        pPlayer->pos = iPos;
        // Matches neither team of the league, so the player belongs to no roster yet.
        pPlayer->Team = -1;
        pPlayer->iYear = 1;
        pPlayer->Height = 74;
        pPlayer->Weight = 200;
        pPlayer->lHS = 11;
        modGlobals::g_oPlayers->Add(pPlayer);
        auto pRecruit = std::make_shared<clsRecruit>();
        pRecruit->Id = lId;
        // Only the listing changes; the player keeps his real position. With iPos 1 and iListedAt
        // 18 the recruit says 18 and the player says 1.
        pRecruit->iPos = iListedAt != 0 ? iListedAt : iPos;
        pRecruit->iYear = 1;
        pRecruit->lSchool = 11;
        pRecruit->iPitch = 1;
        pRecruit->iDMRank = iRank;
        // The state is set on the recruit alone. His school stays 11, in Georgia, even when sState
        // is "OH".
        pRecruit->iState = modRecruitScouting::GetStateIndex(sState);
        // Stars and grade are equal at all five levels, while passing differs, so a passing value
        // shows which level was read. With the default 3 stars the grade is 60 throughout and
        // passing runs from 51 to 55.
        for (std::int16_t i = 1; i <= 5; ++i) {
            pRecruit->SetStars(i, dStars);
            pRecruit->SetGrade(i, dStars * 20);
            pRecruit->SetPassing(i, static_cast<std::int16_t>(50 + i));
        }
        modGlobals::g_oRecruits->Add(pRecruit);
        // A rank of 0 or less keeps the recruit out of the ranking, though iDMRank still holds the
        // value passed in.
        if (iRank >= 1) modGlobals::g_oRecruits->SetDMSRank(iRank, lId);
        return *pRecruit;
    }
    static clsRecruit& Recruit(std::int32_t lId) { return *modGlobals::g_oRecruits->ItemById(lId); }
    static clsPlayer& Player(std::int32_t lId) { return *modGlobals::g_oPlayers->ItemById(lId); }

    // Finds the team's decision on a recruit under his id written as text, and adds a new one if
    // there is none. Later calls can then change the same decision step by step.
    static clsRecruitDecision& Decide(std::int16_t iTeam, std::int32_t lRecruit) {
        auto d = Team(iTeam).Item(std::to_string(lRecruit));
        if (!d) {
            d = std::make_shared<clsRecruitDecision>();
            d->lId = lRecruit;
            Team(iTeam).Add(d);
        }
        return *d;
    }

    // iCount scholarship players on the team's roster at a position.
    static void AddScholarships(std::int16_t iTeam, std::int16_t iCount, std::int16_t iPos = 1) {
        for (std::int16_t i = 0; i < iCount; ++i) {
            auto p = std::make_shared<clsPlayer>();
            // The roster count grows with each pass, so ids run on across calls: team 1 with an
            // empty roster gets 91000, 91001 and so on. A roster of 1000 would reach team 2's
            // range at 92000, and recruits' ids should stay clear of these numbers.
            p->Id = 90000 + iTeam * 1000 + static_cast<std::int32_t>(Team(iTeam).RosterPlayer()->Count());
            p->pos = iPos;
            p->Team = iTeam;
            p->iScholarship = 1;
            // The roster entry carries only the id, so the player himself has to be in the global
            // list for a lookup to find him.
            modGlobals::g_oPlayers->Add(p);
            auto e = std::make_shared<clsRosterPlayer>();
            e->lId = p->Id;
            Team(iTeam).RosterPlayer()->Add(e);
        }
    }
};

} // namespace recruit_board_test
