/*
 * Fills the global game state and two temporary databases in the fixture's constructor, and closes
 * and clears them in its destructor. The static helpers add to the same global lists the game code
 * reads and return references, so a test can adjust a record after adding it. Records are tied
 * together by Id: a recruit or roster player is a clsPlayer plus a second record with the same
 * number. Teams have to exist before roster players or decisions are added to them. Other helpers
 * copy results, such as emails or visit candidates, into plain vectors for comparison.
 */
#pragma once
// A small league for the weekly recruiting tests: three teams in two states
// and two regions (1 and 2 in Georgia, 3 in Ohio), ranked 3, 1, 2 by prestige
// and talent, an inbox, the all-time roster and class ranking tables and a
// few high schools; recruits and roster players are added by each test.
#include "core/clsCoach.h"
#include "core/clsCoachList.h"
#include "core/clsConfig.h"
#include "core/clsOptions.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsRosterPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/clsWatchList.h"
#include "core/modGlobals.h"
#include "common/modRecruitScouting.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/RecruitFixture.h"
#include "recruiting/clsRecruitList.h"
#include "season/clsRanking.h"
#include "season/clsRankingList.h"
#include "support/SameDraw.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace recruiting_test {

// The uniform value that makes modRandom::RandomInteger(lo, hi) give v.
using recruit_test::Pick;

// Every draw the same value.
using testing_support::SameDraw;

// Rolls of 1 to 100 as the scripted source gives them.
inline std::vector<double> Rolls(std::initializer_list<int> rolls) {
    std::vector<double> v;
    // Each roll becomes the middle of its band, away from rounding at the edges: 30 gives (30 - 1
    // + 0.5) / 100 = 0.295. The order of the rolls is kept.
    for (const int r : rolls)
        v.push_back(Pick(r, 1, 100));
    return v;
}

// Emails() fills this by position, so the order of the fields has to match the order of the values
// there.
struct Email {
    std::string sFrom, sSubject, sMessage;
    int iTeam = 0, iImportance = 0, iButton = 0, lPlayer = 0;
};

class RecruitingLeague : public ::testing::Test {
protected:
    // As a member it is built before the constructor body, which needs its path, and destroyed
    // after the destructor body, when both databases are already closed.
    testing_support::TempFolders folders;

    RecruitingLeague() {
        modGlobals::ResetGameData(0);
        auto& c = *modGlobals::g_oConfig;
        c.SetStage("Offseason");
        c.iWeek = 8;
        c.iYear = 2015;
        c.iYearStart = 2015;
        c.lNextId = 50000; // new players (walk-ons) above every id a test picks
        AddTeam(1, "GA", 70, "Athens", "Bulldogs");
        AddTeam(2, "GA", 30, "Macon", "Bears");
        AddTeam(3, "OH", 90, "Akron", "Zips");
        // Index 0 holds the team in first place. The order is written by hand from the prestige
        // values 90, 70 and 30 of teams 3, 1 and 2, so changing one of those above does not change
        // it.
        const std::int16_t aiRank[] = {3, 1, 2};
        for (std::int16_t i = 1; i <= 3; ++i)
            modGlobals::g_oRankings->SetPresTalentRank(i, aiRank[i - 1]);

        modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat", true);
        // "From" is quoted because it is an SQL keyword. The growing Id records the order of
        // insertion, which Emails() sorts by.
        modDatabase::g_dbStats.ExecuteScript(
            "CREATE TABLE Emails (Id INTEGER PRIMARY KEY AUTOINCREMENT, \"From\" TEXT, Subject TEXT, Message TEXT, "
            "Week INTEGER DEFAULT 0, Stage TEXT, Category INTEGER DEFAULT 0, TeamId INTEGER DEFAULT 0, "
            "\"Read\" INTEGER DEFAULT 0, Importance INTEGER DEFAULT 0, Player INTEGER DEFAULT 0, "
            "ActionButton INTEGER DEFAULT 0);"
            "CREATE TABLE RecruitRanking (Id INTEGER PRIMARY KEY AUTOINCREMENT, Season INTEGER DEFAULT 0, "
            "TeamId INTEGER DEFAULT 0, Rank INTEGER DEFAULT 0, Total INTEGER DEFAULT 0, FiveStar INTEGER DEFAULT 0, "
            "FourStar INTEGER DEFAULT 0, ThreeStar INTEGER DEFAULT 0, TwoStar INTEGER DEFAULT 0, "
            "OneStar INTEGER DEFAULT 0, Ave REAL DEFAULT 0, Points INTEGER DEFAULT 0);");
        // Every team has its own table, Team1Players to Team3Players, so a further team would need
        // one as well.
        for (int t = 1; t <= 3; ++t)
            modDatabase::g_dbStats.ExecuteScript(
                "CREATE TABLE Team" + std::to_string(t) +
                "Players (PlayerId INTEGER PRIMARY KEY, FirstName INTEGER DEFAULT 0, LastName INTEGER DEFAULT 0, "
                "Pos INTEGER DEFAULT 0, StartYear INTEGER DEFAULT 0, FinishYear INTEGER DEFAULT 0, "
                "TeamHOF INTEGER DEFAULT 0)");
        modDatabase::g_dbSetup.Open(folders.DataFolder() / "setup.dat", true);
        modDatabase::g_dbSetup.ExecuteScript(
            "CREATE TABLE HighSchool (ID INTEGER PRIMARY KEY, HighSchool TEXT, Hometown TEXT, State TEXT, "
            "Region TEXT, Prestige INTEGER DEFAULT 0, OneStar INTEGER DEFAULT 0, TwoStar INTEGER DEFAULT 0, "
            "ThreeStar INTEGER DEFAULT 0, FourStar INTEGER DEFAULT 0, FiveStar INTEGER DEFAULT 0);"
            "INSERT INTO HighSchool (ID, HighSchool, Hometown, State) VALUES (11, 'North', 'Athens', 'GA'), "
            "(12, 'South', 'Macon', 'GA'), (21, 'East', 'Akron', 'OH');");
    }
    ~RecruitingLeague() override {
        modDatabase::g_dbStats.Close();
        modDatabase::g_dbSetup.Close();
        modGlobals::ResetGameData(0);
    }

    static clsTeam& AddTeam(std::int16_t iId, const std::string& sState, double dPrestige, const std::string& sName,
                            const std::string& sNick) {
        auto p = std::make_shared<clsTeam>();
        p->Id = iId;
        p->SetState(sState);
        p->SetTeamName(sName);
        p->SetNickname(sNick);
        p->dPrestige = dPrestige;
        p->RecBudget = p->CurRecBudget = 20000;
        p->RecPerOffer = 1000;
        modGlobals::g_oTeams->Add(p);
        auto pRank = std::make_shared<clsRanking>();
        pRank->TeamId = iId;
        modGlobals::g_oRankings->Add(pRank);
        return *p;
    }
    static clsTeam& Team(std::int16_t iId) { return *modGlobals::g_oTeams->ItemById(iId); }

    // A recruit of a position from a state, with his grade at every level.
    static clsRecruit& AddRecruit(std::int32_t lId, std::int16_t iPos, const std::string& sState, double dGrade) {
        // The player and the recruit share lId but live in separate lists, and both are needed to
        // get from one to the other. Team is -1, which matches none of the league's teams.
        auto pPlayer = std::make_shared<clsPlayer>();
        pPlayer->Id = lId;
        pPlayer->pos = iPos;
        pPlayer->Team = -1;
        pPlayer->iYear = 1;
        modGlobals::g_oPlayers->Add(pPlayer);
        auto pRecruit = std::make_shared<clsRecruit>();
        pRecruit->Id = lId;
        pRecruit->iPos = iPos;
        pRecruit->iYear = 1;
        pRecruit->iPitch = 1;
        pRecruit->iState = modRecruitScouting::GetStateIndex(sState);
        for (std::int16_t i = 1; i <= 5; ++i)
            pRecruit->SetGrade(i, dGrade);
        modGlobals::g_oRecruits->Add(pRecruit);
        return *pRecruit;
    }
    static clsPlayer& Player(std::int32_t lId) { return *modGlobals::g_oPlayers->ItemById(lId); }

    // A scholarship player of a class year at a position on a team's roster.
    static clsPlayer& AddRosterPlayer(std::int16_t iTeam, std::int32_t lId, std::int16_t iPos, std::int16_t iYear = 1,
                                      double dFuture = 50) {
        // The roster entry carries only the Id, so the player himself must also be in g_oPlayers
        // for his position, year and rating to be found. The team is dereferenced and has to
        // exist.
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        p->pos = iPos;
        p->Team = iTeam;
        p->iYear = iYear;
        p->iScholarship = 1;
        p->FutureOverall = dFuture;
        modGlobals::g_oPlayers->Add(p);
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = lId;
        Team(iTeam).RosterPlayer()->Add(e);
        return *p;
    }

    static clsRecruitDecision& Decide(std::int16_t iTeam, std::int32_t lRecruit) {
        // Finds the team's decision on this recruit or creates it, so repeated calls for the same
        // pair change one record and never add a second.
        auto d = Team(iTeam).Item(std::to_string(lRecruit));
        if (!d) {
            d = std::make_shared<clsRecruitDecision>();
            d->lId = lRecruit;
            Team(iTeam).Add(d);
        }
        return *d;
    }

    static std::vector<Email> Emails() {
        std::vector<Email> rows;
        for (const auto& row : modDatabase::g_dbStats.Query("SELECT * FROM Emails ORDER BY Id"))
            rows.push_back({row["From"].AsText(), row["Subject"].AsText(), row["Message"].AsText(),
                            static_cast<int>(row["TeamId"].AsLong()), static_cast<int>(row["Importance"].AsLong()),
                            static_cast<int>(row["ActionButton"].AsLong()), static_cast<int>(row["Player"].AsLong())});
        return rows;
    }

    // A recruit at the next place of the national list with these schools.
    static clsRecruit& Ranked(std::int32_t lId, std::initializer_list<std::int16_t> schools) {
        // The recruit is added first, so Count() already includes him and gives his place: 1 for
        // the first call, 2 for the second. A recruit added earlier through AddRecruit also counts
        // and pushes the next Ranked one down a place.
        clsRecruit& r = AddRecruit(lId, 1, "GA", 250);
        modGlobals::g_oRecruits->SetDMSRank(static_cast<std::int16_t>(modGlobals::g_oRecruits->Count()), lId);
        std::int16_t i = 1;
        for (const std::int16_t t : schools)
            r.SetSchoolList(i++, t);
        return r;
    }
    // A team's visit candidates of the week, in list order.
    static std::vector<std::int32_t> Candidates(std::int16_t iTeam) {
        std::vector<std::int32_t> v;
        for (const auto& w : modGlobals::g_aoVisitList[iTeam])
            v.push_back(w->Id);
        return v;
    }

    static std::vector<std::int16_t> SchoolList(const clsRecruit& r) {
        // Empty slots are skipped, so slots holding 3, 0, 1 come back as 3, 1; the result shows
        // the order of the schools but not their slot numbers.
        std::vector<std::int16_t> v;
        for (std::int16_t i = 1; i <= 10; ++i)
            if (r.GetSchoolList(i) != 0)
                v.push_back(r.GetSchoolList(i));
        return v;
    }
};

} // namespace recruiting_test
