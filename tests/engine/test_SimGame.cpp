// Whole games: seeded invariants, replay, the two text files, the watched game
// through the scripted host, leaving under a running game, and failing games.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "support/EngineFixture.h"
#include "engine/modGamePBP.h"
#include "engine/modOffEngine.h"
#include "engine/modPBPText.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/Random.h"
#include "stats/StatsFixture.h"
#include "stats/modDBStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine_test;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void PlayTheGame(std::int32_t lWatch = 0) {
    modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
    modGlobals::g_oGameInfo->GameId = kGameId;
    modSimEngine::SimGame(kHome, kAway, 1, lWatch);
}

clsSchedule& Entry() { return *modGlobals::g_oWeekSchedule[kWeek].ItemById(kGameId); }

// A playoff game in week 18 (both teams have their Playoffs rows) in bowl 4.
std::shared_ptr<clsSchedule> PlayoffGame() {
    modGlobals::g_oConfig->iWeek = 18;
    auto pGame = std::make_shared<clsSchedule>();
    pGame->GameId = 1801;
    pGame->HomeId = kHome;
    pGame->AwayId = kAway;
    pGame->iBowlId = 4;
    modGlobals::g_oWeekSchedule[18].Add(pGame);
    modDatabase::g_dbStats.Execute(
        "INSERT INTO Playoffs (TeamId, Seed, Week, Year, Win) VALUES (?, 1, 18, 2015, 0), (?, 2, 18, 2015, 0)",
        {kHome, kAway});
    modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
    modGlobals::g_oGameInfo->GameId = 1801;
    return pGame;
}

} // namespace

TEST(SimGame, SeededGamesKeepTheirInvariantsAtEverySnapAndEndDecided) {
    for (std::uint64_t seed : {3u, 11u, 29u}) {
        EngineFixture f(seed);
        int iActions = 0;
        modSimEngine::g_fnAfterAction = [&iActions] {
            const clsGameInfo& g = *modGlobals::g_oGameInfo;
            ++iActions;
            ASSERT_GE(g.iDown, 1);
            ASSERT_LE(g.iDown, 4);
            ASSERT_GE(g.iYardline, 0);
            ASSERT_LE(g.iYardline, 50);
            ASSERT_GE(g.iSecondsLeft, 0);
            ASSERT_GE(g.iQuarter, 1);
            ASSERT_LE(g.iQuarter, 5);
            ASSERT_TRUE(g.sTeamWBall == "Home" || g.sTeamWBall == "Away");
        };
        PlayTheGame();
        const clsGameInfo& g = *modGlobals::g_oGameInfo;
        EXPECT_GT(iActions, 60) << "seed " << seed;
        EXPECT_NE(g.GetTotalHomeScore(), g.GetTotalAwayScore()) << "seed " << seed;
        EXPECT_TRUE(modSimEngine::g_asFailedGames.empty());
        // The result reached the schedule and the standings.
        EXPECT_EQ(Entry().GetTotalHomeScore(), g.GetTotalHomeScore());
        EXPECT_EQ(Entry().GetTotalAwayScore(), g.GetTotalAwayScore());
        EXPECT_EQ(Home().TeamStanding()->TotalWins + Away().TeamStanding()->TotalWins, 1);
        EXPECT_EQ(Entry().HomeWins, Home().TeamStanding()->TotalWins);
        // Time of possession is only mended when the clock lost time (below 3100 seconds).
        const std::int32_t lPossession = modSimEngine::g_oHomeStats.TimeofPos + modSimEngine::g_oAwayStats.TimeofPos;
        EXPECT_TRUE(lPossession == 3000 || lPossession >= 3100) << lPossession;
        EXPECT_FALSE(modSimEngine::IsGameRunning());
    }
}

TEST(SimGame, OneSeedGivesTheSameGameLogTwice) {
    std::string sFirst, sSecond;
    {
        EngineFixture f(17);
        PlayTheGame();
        sFirst = ReadFile(modGamePBP::GameLogPath(kGameId));
    }
    {
        EngineFixture f(17);
        PlayTheGame();
        sSecond = ReadFile(modGamePBP::GameLogPath(kGameId));
    }
    ASSERT_GT(sFirst.size(), 1000u);
    EXPECT_EQ(sFirst, sSecond);
}

TEST(SimGame, AQuickGameWritesItsLogAndTouchesNoScreen) {
    EngineFixture f;
    const fs::path commentary = modGamePBP::CommentaryPath();
    PlayTheGame();
    EXPECT_TRUE(f.host.Waits().empty());
    EXPECT_TRUE(f.host.GameValues().empty());
    EXPECT_TRUE(f.host.GameTexts().empty());
    EXPECT_EQ(f.host.GameScreensOpened(), 0);
    EXPECT_FALSE(fs::exists(commentary));
    EXPECT_FALSE(modGamePBP::GameLogOpen());
    const std::string sLog = ReadFile(modGamePBP::GameLogPath(kGameId));
    EXPECT_NE(sLog.find("Northfield ball, Q1, "), std::string::npos);
    EXPECT_NE(sLog.find("Offense: "), std::string::npos);
    // Every line ends with a carriage return and a line feed, and no break stands alone.
    std::size_t nBreaks = 0;
    for (std::size_t i = 0; i < sLog.size(); ++i)
        if (sLog[i] == '\n') {
            ++nBreaks;
            EXPECT_TRUE(i > 0 && sLog[i - 1] == '\r') << "a line feed without its carriage return at " << i;
        } else if (sLog[i] == '\r') {
            EXPECT_TRUE(i + 1 < sLog.size() && sLog[i + 1] == '\n') << "a carriage return alone at " << i;
        }
    EXPECT_GT(nBreaks, 10u);
    EXPECT_EQ(sLog.substr(sLog.size() - 2), "\r\n");
    // The log lies in the gamelogs folder of the user data folder while no save is open,
    // else in the save's folder, whatever its name holds.
    EXPECT_EQ(modGamePBP::GameLogPath(kGameId).parent_path(), f.folders.DataFolder() / "gamelogs");
    modGameFlows::g_sSaveFolder = "../../My League";
    const fs::path folder = modGamePBP::GameLogFolder();
    modGameFlows::g_sSaveFolder.clear();
    EXPECT_EQ(folder.parent_path().parent_path(), f.folders.DataFolder() / "saves");
    EXPECT_EQ(folder.filename(), "gamelogs");
}

TEST(SimGame, PlayCallCountsStartEmptyInEveryGame) {
    EngineFixture f;
    modSimEngine::g_aiHomePlayCalls[50] = 4;
    modSimEngine::g_aiAwayPlayCalls[60] = 2;
    bool bChecked = false;
    modSimEngine::g_fnAfterAction = [&bChecked] {
        if (bChecked)
            return;
        bChecked = true;
        EXPECT_EQ(modSimEngine::g_aiHomePlayCalls[50], 0);
        EXPECT_EQ(modSimEngine::g_aiAwayPlayCalls[60], 0);
    };
    PlayTheGame();
    EXPECT_TRUE(bChecked);
}

TEST(SimGame, AWatchedGameWaitsForTheStartThenPacesEveryAction) {
    EngineFixture f;
    modSimEngine::g_oWatch.iSpeed = 6;
    // Where each action ended in the list of waits: the commentary's own pauses
    // come during a play, the driver's pace right after it.
    std::vector<std::size_t> actionEnds;
    modSimEngine::g_fnAfterAction = [&] { actionEnds.push_back(f.host.Waits().size()); };
    PlayTheGame(1);
    const auto& waits = f.host.Waits();
    ASSERT_GT(actionEnds.size(), 60u);
    EXPECT_EQ(waits.front(), "start");
    for (std::size_t i : actionEnds) {
        ASSERT_LT(i, waits.size());
        ASSERT_EQ(waits[i], "pace 0.1") << i; // the new game's screen starts at no speed
    }
    for (const auto& sWait : waits)
        ASSERT_TRUE(sWait == "start" || sWait.rfind("pace ", 0) == 0) << sWait;
    EXPECT_EQ(f.host.GameScreensOpened(), 1);
    EXPECT_FALSE(f.host.GameScreenOpen());
    // The commentary file is written in the user data folder, never beside the program.
    EXPECT_EQ(modGamePBP::CommentaryPath(), f.folders.DataFolder() / "PBPOutput.txt");
    EXPECT_TRUE(fs::exists(modGamePBP::CommentaryPath()));
    EXPECT_FALSE(modGamePBP::CommentaryOpen());
    EXPECT_FALSE(f.host.GameTexts().empty());
    EXPECT_EQ(Home().TeamStanding()->TotalWins + Away().TeamStanding()->TotalWins, 1);
}

TEST(SimGame, FinishingWithoutDisplayPlaysTheGameOutUnseen) {
    EngineFixture f;
    int iPaces = 0;
    f.host.OnWait([&](const std::string& sWait) {
        if (sWait.rfind("pace", 0) == 0 && ++iPaces == 3)
            f.host.QueueWaitEnd(platform::eWaitEnd::Finish);
    });
    PlayTheGame(1);
    EXPECT_EQ(f.host.Waits().size(), 4u); // the start and three paces
    EXPECT_FALSE(f.host.GameScreenOpen());
    EXPECT_EQ(modSimEngine::g_iWatchMode, 0);
    EXPECT_NE(modGlobals::g_oGameInfo->GetTotalHomeScore(), modGlobals::g_oGameInfo->GetTotalAwayScore());
    EXPECT_EQ(Home().TeamStanding()->TotalWins + Away().TeamStanding()->TotalWins, 1);
}

TEST(SimGame, LeavingDuringAWaitRecordsNothingAndRestoresBothCharts) {
    for (int iAtPace : {0, 40}) {
        EngineFixture f;
        // The coaches keep their charts: the computer would refill them before the
        // kickoff, after each player's form of the day.
        modGlobals::g_oOptions->SetHumanRosterAI(1, kHome);
        modGlobals::g_oOptions->SetHumanRosterAI(1, kAway);
        const std::int32_t lHomeQB = Home().OffDepth()->GetQB(1);
        const std::int32_t lAwayQB = Away().OffDepth()->GetQB(1);
        const std::int32_t lAttendance = Home().lAttendance;
        int iPaces = 0;
        f.host.OnWait([&](const std::string& sWait) {
            if (sWait.rfind("pace", 0) == 0)
                ++iPaces;
            if (iPaces == iAtPace) {
                // The game swaps the starters late in a rout; take them out now so a
                // restore is seen.
                Home().OffDepth()->SetQB(1, 0);
                f.host.RequestAbandon();
            }
        });
        EXPECT_THROW(PlayTheGame(1), modSimEngine::GameAbandoned);
        f.host.ClearAbandon();
        EXPECT_FALSE(modSimEngine::IsGameRunning());
        EXPECT_FALSE(modGamePBP::GameLogOpen());
        EXPECT_FALSE(modGamePBP::CommentaryOpen());
        EXPECT_FALSE(f.host.GameScreenOpen());
        EXPECT_EQ(Home().OffDepth()->GetQB(1), lHomeQB);
        EXPECT_EQ(Away().OffDepth()->GetQB(1), lAwayQB);
        EXPECT_EQ(Home().lAttendance, lAttendance);
        EXPECT_EQ(Home().TeamStanding()->TotalWins + Away().TeamStanding()->TotalWins, 0);
        EXPECT_EQ(Entry().GetTotalHomeScore() + Entry().GetTotalAwayScore(), 0);
    }
}

TEST(SimGame, AFailingGameCountsForNothingAndIsNamed) {
    EngineFixture f;
    // A postseason game: the playoff row is written, then the bowl history cannot be read.
    const auto pGame = PlayoffGame();
    auto& db = modDatabase::g_dbStats;
    db.Execute("DROP TABLE BowlHistory");
    modSimEngine::SimGame(kHome, kAway, 1, 0);
    ASSERT_EQ(modSimEngine::g_asFailedGames.size(), 1u);
    EXPECT_EQ(modSimEngine::g_asFailedGames[0], "Southport at Northfield");
    EXPECT_EQ(db.QueryValue("SELECT SUM(Win) FROM Playoffs").AsLong(), 0);
    EXPECT_EQ(Home().TeamStanding()->TotalWins + Away().TeamStanding()->TotalWins, 0);
    EXPECT_EQ(Home().TeamStanding()->PostseasonWins + Away().TeamStanding()->PostseasonWins, 0);
    EXPECT_EQ(pGame->GetTotalHomeScore() + pGame->GetTotalAwayScore(), 0);
    EXPECT_FALSE(modSimEngine::IsGameRunning());
}

TEST(SimGame, ARosterWithoutAQuarterbackStillPlaysItsGame) {
    EngineFixture f;
    for (const auto& pEntry : *Home().RosterPlayer()) {
        auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId);
        if (p->pos == 1)
            p->Active = 0;
    }
    PlayTheGame();
    // An empty first place is no starter and no failure: the fill-in takes the snaps.
    EXPECT_TRUE(modSimEngine::g_asFailedGames.empty());
    EXPECT_GT(Entry().GetTotalHomeScore() + Entry().GetTotalAwayScore(), 0);
    EXPECT_FALSE(modGamePBP::GameLogOpen());
}

TEST(SimGame, PostseasonResultsReachPlayoffsAndBowlHistory) {
    EngineFixture f;
    PlayoffGame();
    auto& db = modDatabase::g_dbStats;
    // Only the fallback row (Playoffs 0) exists; the home team is its Team1.
    db.Execute("INSERT INTO BowlHistory (BowlId, Year, Team1, Team2, Playoffs) VALUES (4, 2015, ?, ?, 0)", {kHome, kAway});
    modSimEngine::SimGame(kHome, kAway, 1, 0);
    ASSERT_TRUE(modSimEngine::g_asFailedGames.empty());
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int16_t iWinner = g.GetTotalHomeScore() > g.GetTotalAwayScore() ? kHome : kAway;
    EXPECT_EQ(db.QueryValue("SELECT TeamId FROM Playoffs WHERE Win = 1").AsInt(), iWinner);
    const auto row = db.QueryRow("SELECT * FROM BowlHistory");
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["Team1Score"].AsInt(), g.GetTotalHomeScore());
    EXPECT_EQ((*row)["Team2Score"].AsInt(), g.GetTotalAwayScore());
    EXPECT_EQ((*row)["Winner"].AsInt(), iWinner);
    EXPECT_EQ((*row)["Playoffs"].AsInt(), 18);
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(iWinner)->TeamStanding()->PostseasonWins, 1);
}


TEST(SimGame, OvertimePeriodsAlternateTheFirstSideUntilOneIsDecided) {
    for (std::uint64_t seed : {1u, 2u, 4u, 8u}) {
        EngineFixture f(seed);
        StartGameState();
        clsGameInfo& g = *modGlobals::g_oGameInfo;
        g.SetHomeScore(1, 14);
        g.SetAwayScore(2, 14);
        g.iHomeTO = 1;
        // The side that had the ball at the first action of each possession, by period.
        std::vector<std::pair<std::string, std::string>> periods;
        modSimEngine::g_fnAfterAction = [&] {
            const auto iPeriod = static_cast<std::size_t>(g.iNumOT);
            if (periods.size() < iPeriod)
                periods.resize(iPeriod);
            auto& p = periods[iPeriod - 1];
            std::string& side = modSimEngine::g_iOTPossession == 0 ? p.first : p.second;
            if (side.empty())
                side = modSimEngine::g_sSnapTeamWBall;
        };
        modOffEngine::PlayOvertime();
        EXPECT_EQ(g.iQuarter, 5);
        EXPECT_EQ(g.iFinishOT, 1);
        EXPECT_NE(g.GetTotalHomeScore(), g.GetTotalAwayScore()) << "seed " << seed;
        EXPECT_EQ(g.GetHomeScore(1) + g.GetAwayScore(2), 28); // overtime points all go to period 5
        EXPECT_EQ(g.iNumOT, static_cast<std::int16_t>(periods.size() + 1));
        EXPECT_LE(g.iHomeTO, 2);
        for (std::size_t i = 0; i < periods.size(); ++i) {
            EXPECT_EQ(periods[i].first, i % 2 == 0 ? periods[0].first : (periods[0].first == "Home" ? "Away" : "Home"))
                << "seed " << seed << " period " << i + 1;
            if (!periods[i].second.empty()) {
                EXPECT_NE(periods[i].second, periods[i].first) << "seed " << seed << " period " << i + 1;
            }
        }
    }
}

TEST(SimGame, AUserWhoCallsPlaysIsPromptedAndPacedOnlyAfterFourthDowns) {
    EngineFixture f;
    modGlobals::g_oConfig->iTeamSelected = kHome;
    for (int i = 0; i < 400; ++i)
        f.host.QueuePlayCall({platform::eWaitEnd::GoOn, platform::PlayCall::eKind::Kneel, 0});
    // The user decides the fouls against the other side.
    f.host.AnswerEveryQuestion(1);
    // The driver paces right after an action; the commentary's pauses during a
    // play are not the driver's.
    int iDownAfterAction = 0;
    bool bJustActed = false;
    bool bPacedEarlyDown = false;
    modSimEngine::g_fnAfterAction = [&] {
        iDownAfterAction = modGlobals::g_oGameInfo->iDown;
        bJustActed = true;
    };
    f.host.OnWait([&](const std::string& sWait) {
        // The flag or injury line that opens the next action pauses too, as commentary.
        const bool bLinePause = !modPBPText::g_sInjuryText.empty() || !modPBPText::g_sPenaltyText.empty();
        if (bJustActed && sWait.rfind("pace", 0) == 0 && iDownAfterAction < 4 && !bLinePause)
            bPacedEarlyDown = true;
        bJustActed = false;
    });
    PlayTheGame(1);
    const auto& waits = f.host.Waits();
    EXPECT_EQ(waits.front(), "start");
    EXPECT_GT(std::count(waits.begin(), waits.end(), "prompt"), 40);
    EXPECT_FALSE(bPacedEarlyDown);
    EXPECT_EQ(modSimEngine::g_aiUserCalls[2], 1);
    const std::string sLog = ReadFile(modGamePBP::GameLogPath(kGameId));
    EXPECT_NE(sLog.find("The QB takes a knee."), std::string::npos);
    EXPECT_NE(modGlobals::g_oGameInfo->GetTotalHomeScore(), modGlobals::g_oGameInfo->GetTotalAwayScore());
}

// A coarse guard against a swapped chart or a dead branch, not a tuning target:
// both sides together pass and run for totals a game can have.
TEST(SimGame, SeededGamesPassAndRunForSensibleTotals) {
    struct Totals {
        int iAttempts = 0, iCompletions = 0, iPassingYards = 0, iCarries = 0, iRushingYards = 0;
    };
    for (std::uint64_t seed : {5u, 13u, 21u}) {
        EngineFixture f(seed);
        Totals t;
        // A carry is a run or a scramble that was no sack; a pass is any other pass snap.
        modSimEngine::g_fnAfterSnap = [&t] {
            const clsGameInfo& g = *modGlobals::g_oGameInfo;
            if (g.lRunner > 0 && g.iSack == 0) {
                ++t.iCarries;
                t.iRushingYards += g.iYardage;
            } else if (g.iOPlayType >= 3) {
                ++t.iAttempts;
                if (g.iComplete == 1) {
                    ++t.iCompletions;
                    t.iPassingYards += g.iYardage;
                }
            }
        };
        PlayTheGame();
        modSimEngine::g_fnAfterSnap = nullptr;
        const clsGameInfo& g = *modGlobals::g_oGameInfo;
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_TRUE(modSimEngine::g_asFailedGames.empty());
        EXPECT_NE(g.GetTotalHomeScore(), g.GetTotalAwayScore());
        EXPECT_GE(t.iAttempts, 20);
        EXPECT_LE(t.iAttempts, 150);
        EXPECT_GE(t.iCompletions, 8);
        EXPECT_GE(t.iPassingYards, 100);
        EXPECT_LE(t.iPassingYards, 1500);
        EXPECT_GE(t.iPassingYards, 3 * t.iCompletions);
        EXPECT_LE(t.iPassingYards, 40 * t.iCompletions);
        EXPECT_GE(t.iCarries, 20);
        EXPECT_LE(t.iCarries, 150);
        EXPECT_GE(t.iRushingYards, t.iCarries);
        EXPECT_LE(t.iRushingYards, 12 * t.iCarries);
    }
}

TEST(SimGame, SeasonLinesAreReadWhenFirstAskedForAndOnlyForTheTwoSides) {
    EngineFixture f;
    auto& db = modDatabase::g_dbStats;
    if (!db.TableExists("PlayerStats2015"))
        modDBStats::CreatePlayerStatsTable(2015);
    const auto& home = *modGlobals::g_oTeams->ItemById(kHome);
    const auto& away = *modGlobals::g_oTeams->ItemById(kAway);
    const std::int32_t qb = stats_test::Player(home, "QB"), moved = stats_test::Player(home, "RB"),
                       rookie = stats_test::Player(away, "RB");
    db.Execute("INSERT INTO PlayerStats2015 (PlayerId, TeamId, Games, QBPassingTDs, QBSacked) VALUES (?, ?, 3, 5, 7)",
               {qb, kHome});
    // A row the runner left behind at another team is no line of his here.
    db.Execute("INSERT INTO PlayerStats2015 (PlayerId, TeamId, Games, RBRushes) VALUES (?, ?, 4, 40)", {moved, kAway});
    modGlobals::g_oPlayers->ItemById(moved)->iGames = 2;
    modGlobals::g_oPlayers->ItemById(rookie)->iGames = 0;

    modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
    modGlobals::g_oGameInfo->GameId = kGameId;
    const modSimEngine::SnapsOnlyGame game(kHome, kAway);
    const clsPlayerStats* pQB = modSimEngine::GameSeasonLine(qb);
    ASSERT_TRUE(pQB);
    EXPECT_EQ(pQB->Games, 3);
    EXPECT_EQ(pQB->iQBPassingTDs, 5);
    EXPECT_EQ(pQB->iQBSacked, 7);
    EXPECT_EQ(modSimEngine::GameSeasonLine(qb), pQB); // read once
    const clsPlayerStats* pMoved = modSimEngine::GameSeasonLine(moved);
    ASSERT_TRUE(pMoved);
    EXPECT_EQ(pMoved->Games, 2); // his games as the league counts them
    EXPECT_EQ(pMoved->iRBRushes, 0);
    const clsPlayerStats* pRookie = modSimEngine::GameSeasonLine(rookie);
    ASSERT_TRUE(pRookie);
    EXPECT_EQ(pRookie->Games + pRookie->iRBRushes, 0);
    EXPECT_FALSE(modSimEngine::GameSeasonLine(0));
    EXPECT_FALSE(modSimEngine::GameSeasonLine(987654)); // on neither side
}

// A game nobody reads (no log open, no screen, no watcher) skips the words of
// its plays' lines but not one of their draws: from one seed it plays as the
// same game with its log open, to the same lines and the next draw.
TEST(SimGame, AGameWithNoLogOpenPlaysAsTheSameGameWithItsLog) {
    for (const std::uint64_t seed : {5u, 23u}) {
        std::vector<std::string> asRuns;
        for (const bool bLog : {true, false}) {
            EngineFixture f(seed);
            modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
            modGlobals::g_oGameInfo->GameId = kGameId;
            modSimEngine::SnapsOnlyGame game(kHome, kAway);
            if (bLog)
                modGamePBP::OpenGameLog(kGameId);
            const int iActions = game.Play();
            if (bLog) {
                modGamePBP::CloseGameLog();
                EXPECT_GT(ReadFile(modGamePBP::GameLogPath(kGameId)).size(), 1000u);
            }
            const clsGameInfo& g = G();
            std::ostringstream s;
            s << iActions << ' ' << g.GetTotalHomeScore() << '-' << g.GetTotalAwayScore() << ' '
              << modSimEngine::g_oHomeStats.GetTotalPlays() << ' ' << modSimEngine::g_oAwayStats.GetTotalPlays();
            for (const auto& p : modSimEngine::g_oGameStats)
                s << " | " << p->GameId << ' ' << p->Energy << ' ' << p->iRBRushingYards << ' ' << p->iQBYardsPassing
                  << ' ' << p->iDefSoloTackles;
            s << " next " << platform::Rnd();
            asRuns.push_back(s.str());
        }
        EXPECT_EQ(asRuns[0], asRuns[1]) << "seed " << seed;
    }
}
