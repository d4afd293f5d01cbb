// What follows a game: the grades and the player of the game, the schedule
// entry's leaders, the standings and season team totals, and a whole game's
// records, also when one of the steps fails.
#include "core/clsTeam.h"
#include "core/clsName.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "stats/modUpdateStats.h"
#include "support/EngineFixture.h"
#include "stats/StatsFixture.h"
#include "stats/GameLineFields.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

using namespace engine_test;
using namespace stats_test;
using namespace modSimEngine;
namespace fs = std::filesystem;

namespace {

clsGameStats& Line(std::int32_t lId) { return *g_oGameStats.Line(lId); }
clsSchedule& Entry() { return *modGlobals::g_oWeekSchedule[kWeek].ItemById(kGameId); }

void SetScore(std::int16_t iAway, std::int16_t iHome) {
    modGlobals::g_oGameInfo->SetAwayScore(1, iAway);
    modGlobals::g_oGameInfo->SetHomeScore(1, iHome);
}

} // namespace

TEST(GameGrades, EveryTermHeldAgainstTheWrittenFormulas) {
    const testing_support::ReferenceFile ref("stats/data/game_grades.txt");
    // The weight of one unit of each counter, by position.
    std::map<std::string, std::map<std::string, double>> weights;
    for (const auto& row : ref.Block("grade").aRows) {
        const std::string& w = row.at(2);
        const std::size_t iSlash = w.find('/');
        const double d = iSlash == std::string::npos ? std::stod(w) : std::stod(w.substr(0, iSlash)) / std::stod(w.substr(iSlash + 1));
        for (const std::string& sPos : testing_support::ReferenceWords(row.at(0)))
            weights[sPos][row.at(1)] = d;
    }
    for (const char* sPos : {"QB", "RB", "WR", "FB", "TE", "C", "OT", "OG", "K", "DE", "DT", "ILB", "OLB", "CB", "FS",
                             "SS", "P"}) {
        const auto& w = weights[sPos];
        for (const auto& [sCounter, fnSet] : LineSetters()) {
            // The kicker's field goals are held below, made and missed.
            if (std::string(sPos) == "K" && sCounter.rfind("iKFG", 0) == 0)
                continue;
            clsGameStats l;
            fnSet(l, 1);
            const auto it = w.find(sCounter);
            EXPECT_NEAR(modUpdateStats::GradeLine(l, sPos), it == w.end() ? 0.0 : it->second, 1e-12)
                << sPos << " " << sCounter;
        }
    }
    // A made or a missed field goal from every distance band.
    using Band = std::pair<std::int16_t clsGameStats::*, std::int16_t clsGameStats::*>;
    for (const Band& b : {Band{&clsGameStats::iKFGM29, &clsGameStats::iKFGA29}, Band{&clsGameStats::iKFGM39, &clsGameStats::iKFGA39},
                          Band{&clsGameStats::iKFGM49, &clsGameStats::iKFGA49}, Band{&clsGameStats::iKFGM50, &clsGameStats::iKFGA50}}) {
        clsGameStats l;
        l.*b.second = 1;
        EXPECT_DOUBLE_EQ(modUpdateStats::GradeLine(l, "K"), weights["K"]["missed field goal"]);
        l.*b.first = 1;
        EXPECT_DOUBLE_EQ(modUpdateStats::GradeLine(l, "K"), weights["K"]["made field goal"]);
    }
}

TEST(GameGrades, FormulasByPosition) {
    clsGameStats q;
    q.iQBYardsPassing = 245;
    q.iQBPassingTDs = 2;
    q.iQBPassingInts = 1;
    q.iQBSacked = 3;
    q.iRBRushingYards = 12;
    EXPECT_NEAR(modUpdateStats::GradeLine(q, "QB"), 14.36667, 1e-5);
    clsGameStats k;
    k.iKFGA29 = 2;
    k.iKFGM29 = 2;
    k.iKFGA50 = 1;
    k.iKXPM = 4;
    EXPECT_DOUBLE_EQ(modUpdateStats::GradeLine(k, "K"), 5);
    clsGameStats lb;
    lb.iDefSoloTackles = 7;
    lb.iDefAstTackles = 3;
    EXPECT_DOUBLE_EQ(modUpdateStats::GradeLine(lb, "OLB"), 5);
    clsGameStats de;
    de.iDefSacks = 1.5;
    EXPECT_DOUBLE_EQ(modUpdateStats::GradeLine(de, "DE"), 6);
    // A position without a formula keeps the grade it has.
    clsGameStats p;
    p.dScore = 2.5;
    EXPECT_DOUBLE_EQ(modUpdateStats::GradeLine(p, "P"), 2.5);
}

TEST(GameGrades, PlayerOfTheGame) {
    EngineFixture f;
    const std::int32_t homeRB = Player(Home(), "RB"), awayRB = Player(Away(), "RB");
    const std::int32_t punter = Player(Away(), "P"), qb = Player(Home(), "QB");
    auto lPOG = [] { return modGlobals::g_oGameInfo->lPOG; };

    // Equal best grades: the line met first, whichever team.
    StartGameState();
    Line(awayRB).iRBRushingYards = 50;
    Line(homeRB).iRBRushingYards = 50;
    modUpdateStats::SetGameGrades();
    EXPECT_EQ(lPOG(), awayRB);
    EXPECT_DOUBLE_EQ(Line(homeRB).dScore, 5);

    // Every grade below zero: the punter's untouched 0 wins.
    StartGameState();
    Line(qb).iQBSacked = 2;
    Line(punter);
    Line(homeRB).iRBFumblesLost = 1;
    modUpdateStats::SetGameGrades();
    EXPECT_EQ(lPOG(), punter);

    // A line of a player missing from the league is passed over, not a failure.
    StartGameState();
    Line(424242).iRBRushingYards = 300;
    Line(homeRB).iRBRushingYards = 10;
    modUpdateStats::SetGameGrades();
    EXPECT_EQ(lPOG(), homeRB);

    // No lines, no player of the game.
    StartGameState();
    modGlobals::g_oGameInfo->lPOG = 77;
    modUpdateStats::SetGameGrades();
    EXPECT_EQ(lPOG(), 0);
}

TEST(GameLeaders, ScheduleEntryTakesLeadersScoresAndTexts) {
    EngineFixture f;
    auto& g = *modGlobals::g_oGameInfo;
    g.GameId = kGameId;
    const std::int32_t homeQB = Player(Home(), "QB"), awayQB = Player(Away(), "QB");
    const std::int32_t homeRB = Player(Home(), "RB");
    Line(homeQB).iQBYardsPassing = 180;
    Line(awayQB).iQBYardsPassing = 180;
    Line(homeRB).iRBRushingYards = -3;
    // A long name is cut to its first 20 characters.
    Name(awayQB, "Jim", "Worthingtonshire");
    Name(homeQB, "Al", "Bo");
    g.SetAwayScore(2, 7);
    g.SetHomeScore(5, 3);
    g.lPOG = awayQB;
    modUpdateStats::SetGameLeaders();
    clsSchedule& e = Entry();
    EXPECT_EQ(e.lHomePassP, homeQB);
    EXPECT_EQ(e.iAwayPassing, 180);
    // Equal yards go to the home passer.
    EXPECT_EQ(e.GetPassLeader(), "A. Bo (NOR)");
    // Any yards lead a loss; a side without a runner's yards is led by its
    // first line, with 0 yards.
    EXPECT_EQ(e.lHomeRushP, homeQB);
    EXPECT_EQ(e.iHomeRushing, 0);
    EXPECT_EQ(e.iAwayRushing, 0);
    EXPECT_EQ(e.lAwayRushP, awayQB);
    EXPECT_EQ(e.GetAwayScore(2), 7);
    EXPECT_EQ(e.GetHomeScore(5), 3);
    EXPECT_EQ(e.lPOG, awayQB);
    EXPECT_EQ(e.GetPOG(), "QB J. Worthingtonshi");
    // Nobody of the home team caught a ball, nor the away team: no lines of
    // receivers are no failure.
    EXPECT_EQ(e.iHomeReceiving, 0);

    // A team without lines gets no leader.
    StartGameState();
    modGlobals::g_oGameInfo->GameId = kGameId;
    Line(awayQB).iQBYardsPassing = 40;
    modUpdateStats::SetGameLeaders();
    EXPECT_EQ(Entry().lHomePassP, 0);
    EXPECT_EQ(Entry().lAwayPassP, awayQB);
    // The name pool keeps 15 letters: "J. Worthingtonshir (SOU)" is cut to 20 characters.
    EXPECT_EQ(Entry().GetPassLeader(), "J. Worthingtonshir (");

    // A game missing from the week's schedule is named.
    modGlobals::g_oGameInfo->GameId = 999;
    f.host.ExpectMessage("is not in the schedule of week 5");
    modUpdateStats::SetGameLeaders();
}

TEST(Standings, ResultsStreaksAndTheLastFour) {
    EngineFixture f;
    clsTeamStanding& h = *Home().TeamStanding();
    clsTeamStanding& a = *Away().TeamStanding();
    Home().iConference = 3;
    Away().iConference = 3;

    SetScore(21, 17); // the away team wins its first game
    modUpdateStats::UpdateStandings();
    EXPECT_EQ(a.RoadWins, 1);
    EXPECT_EQ(h.HomeLosses, 1);
    EXPECT_EQ(a.Streak, 1);
    EXPECT_EQ(h.Streak, -1);
    EXPECT_EQ(a.GetLastFour(1), 1);
    EXPECT_EQ(h.GetLastFour(1), 2);
    EXPECT_EQ(a.ConfWins, 1);
    EXPECT_EQ(a.ConfPtsFor, 21);
    EXPECT_EQ(h.ConfPtsAllowed, 21);

    // Three more away wins, then a home win: the fifth result takes slot 1.
    for (int i = 0; i < 3; ++i)
        modUpdateStats::UpdateStandings();
    EXPECT_EQ(a.Streak, 4);
    EXPECT_EQ(a.GameIndex, 4);
    SetScore(3, 10);
    modUpdateStats::UpdateStandings();
    EXPECT_EQ(a.Streak, -1);
    EXPECT_EQ(h.Streak, 1);
    EXPECT_EQ(a.GameIndex, 1);
    EXPECT_EQ(a.GetLastFour(1), 2);
    EXPECT_EQ(h.GetLastFour(1), 1);
    EXPECT_EQ(h.PtsFor, 17 * 4 + 10);

    // The championship week is no conference game; a tie changes nothing.
    const clsTeamStanding before = h;
    modGlobals::g_oConfig->iWeek = 16;
    modUpdateStats::UpdateStandings();
    EXPECT_EQ(h.ConfWins, before.ConfWins);
    EXPECT_EQ(h.TotalWins, before.TotalWins + 1);
    const clsTeamStanding afterWin = h;
    SetScore(10, 10);
    modUpdateStats::UpdateStandings();
    EXPECT_EQ(h.TotalWins, afterWin.TotalWins);
    EXPECT_EQ(h.PtsFor, afterWin.PtsFor);
    EXPECT_EQ(h.Streak, afterWin.Streak);
}

TEST(SeasonTeamStats, BothSidesFoldIntoOwnAndOpponentTotals) {
    EngineFixture f;
    g_oHomeStats.NetYardsRushing = 120;
    g_oHomeStats.TimeofPos = 1600;
    g_oAwayStats.NetYardsPassing = 200;
    modUpdateStats::UpdateTeamStats();
    modUpdateStats::UpdateTeamStats();
    EXPECT_EQ(Home().TeamStats()->Games, 2);
    EXPECT_EQ(Home().TeamStats()->NetYardsRushing, 240);
    EXPECT_EQ(Home().TeamStats()->TimeofPos, 3200);
    EXPECT_EQ(Away().OppTeamStats()->NetYardsRushing, 240);
    EXPECT_EQ(Home().OppTeamStats()->NetYardsPassing, 400);
    EXPECT_EQ(Away().OppTeamStats()->Games, 2);
}
