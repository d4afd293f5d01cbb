// A week broken off by the disk: with the databases refusing writes from any
// step of the week's upkeep on, the week stops midway with its games counted
// and the later steps never run. No save may keep that league: each is refused,
// and the save folder stays as it was. A disk that fills for real, where SQLite
// gives up a game's whole transaction by itself, costs that game and nothing
// else, or leaves the league marked. A damaged working file, or a store that
// refuses lines of every game, is told once for the week.
#include "core/LeagueWhole.h"
#include "common/modNavigation.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/Host.h"
#include "platform/Random.h"
#include "season/modWeek.h"
#include "stats/modUpdateStats.h"
#include "support/CommitRefusingDisk.h"
#include "support/FullDisk.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// What the week's message tells the coach he can do.
const std::string kWeekAdvice =
    "Load your last save to play this week again whole, or go on without what could not be done.";

// The league's own upkeep, each service a step the first time the week calls
// it: the steps in the order the week reaches them, and what breaks the disk
// done as the step asked for is reached (none for 0).
class UpkeepSteps {
public:
    UpkeepSteps(std::function<void()> fnBreakDisk, std::size_t iBreakAt)
        : m_fnBreakDisk(std::move(fnBreakDisk)), m_iBreakAt(iBreakAt) {
        auto s = modSimEngine::LeagueWeekServices();
        for (auto* p : {&s.RecoverInjuries, &s.UpdateWeeklyRankings, &s.SetCpuInSeasonVisits, &s.BuildInSeasonVisitList,
                        &s.SetStudyHallHours, &s.AnnounceAwardFinalists, &s.FinalizeAwards, &s.WriteLeagueStatsFile,
                        &s.SetConferenceChampionships, &s.LiftSuspensions, &s.SeedSixteenTeamPlayoff,
                        &s.SelectFourTeamPlayoff, &s.SelectTitleGame, &s.SelectBowlTeams, &s.AdvancePlayoffRound,
                        &s.SetPlayoffFinal, &s.CheckPlayerGPAs, &s.SendStudyHallReminder, &s.SetGameOfTheWeek,
                        &s.UpdatePlayerMorale, &s.SendInjuryReports, &s.ClearSavedFormationMixes, &s.UpdateFanInterest})
            Wrap(*p);
        Wrap(s.UpdateRecruitInterest);
        Wrap(s.DevelopPlayers);
        Wrap(s.CheckSeasonRecords);
        Wrap(s.UpdateRecruitSeasonStats);
        Wrap(s.SetPlayerGameScore);
        Wrap(s.FillDepthCharts);
        Wrap(s.GenerateTeamStrategy);
        modSimEngine::SetWeekServices(s);
    }
    ~UpkeepSteps() { modSimEngine::ResetWeekServices(); }
    UpkeepSteps(const UpkeepSteps&) = delete;
    UpkeepSteps& operator=(const UpkeepSteps&) = delete;

    std::size_t Steps() const { return m_reached.size(); }

private:
    template <class... A>
    void Wrap(std::function<void(A...)>& fn) {
        const void* pKey = &fn;
        fn = [this, pKey, inner = fn](A... a) {
            Reached(pKey);
            inner(a...);
        };
    }
    void Reached(const void* pKey) {
        if (std::find(m_reached.begin(), m_reached.end(), pKey) != m_reached.end())
            return;
        m_reached.push_back(pKey);
        if (m_reached.size() == m_iBreakAt)
            m_fnBreakDisk();
    }

    std::function<void()> m_fnBreakDisk;
    std::size_t m_iBreakAt;
    std::vector<const void*> m_reached;
};

// The small league in the season at the week, its user's plans and lineups
// left to the computer, the dice seeded.
void ReadyWeek(std::int16_t iWeek) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    cfg.iWeek = iWeek;
    modGlobals::g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
    modGlobals::g_oOptions->SetHumanRosterAI(0, cfg.iTeamSelected);
    platform::Randomize(95);
}

// Plays the week; true when an error broke it off (the error told as the
// disk tells it).
bool BrokenOff(const std::string& sDiskSays) {
    try {
        modSimEngine::SimWeek();
    } catch (const std::exception& e) {
        // A week broken off after games that failed tells them with the
        // error, which it carries.
        try {
            std::rethrow_if_nested(e);
            EXPECT_NE(std::string(e.what()).find(sDiskSays), std::string::npos) << e.what();
        } catch (const std::exception& inner) {
            EXPECT_NE(std::string(inner.what()).find(sDiskSays), std::string::npos) << inner.what();
        }
        return true;
    }
    return false;
}

// Plays week 5 of the small league (its upkeep develops the players), the
// disk refusing writes from the upkeep's step iRefuseFrom on; whether the week
// was broken off, and how many steps it reached.
struct WeekRun {
    bool bBrokenOff = false;
    std::size_t nRefused = 0;
    std::size_t nSteps = 0;
};
WeekRun PlayWeekFive(std::size_t iRefuseFrom) {
    ReadyWeek(5);
    RefusingDisk disk;
    UpkeepSteps steps([&] { disk.RefuseFromNow(); }, iRefuseFrom);
    WeekRun run;
    run.bBrokenOff = BrokenOff("disk I/O error in: ");
    run.nRefused = disk.Refused();
    run.nSteps = steps.Steps();
    return run;
}

// Every save of the league is refused with the reason, and none is written.
void ExpectEverySaveRefused(const ScriptedHost& host) {
    const fs::path folder = modGameFlows::SaveFolderOf(modGlobals::g_oLeague->GetSaveName());
    const std::size_t nMessages = host.Messages().size();
    EXPECT_EQ(modGameFlows::SaveGame(), 0);
    ASSERT_EQ(host.Messages().size(), nMessages + 1);
    EXPECT_EQ(host.Messages().back(), modGlobals::kNotWholeSaveRefused);
    EXPECT_FALSE(fs::exists(folder));
}

} // namespace

TEST(SimWeekBrokenOff, ADiskRefusingWritesFromAnyUpkeepStepOnLeavesALeagueNoSaveKeeps) {
    std::size_t nSteps = 0;
    {
        TestLeague league(eLeague::Small);
        ScriptedHost host;
        host.AllowMessages();
        const WeekRun whole = PlayWeekFive(0);
        ASSERT_FALSE(whole.bBrokenOff);
        ASSERT_EQ(modGlobals::g_oConfig->iWeek, 6);
        nSteps = whole.nSteps;
    }
    ASSERT_GE(nSteps, 10u) << "the upkeep of week 5";
    int iBrokenOff = 0;
    for (std::size_t k = 1; k <= nSteps; ++k) {
        SCOPED_TRACE("refused from upkeep step " + std::to_string(k));
        TestLeague league(eLeague::Small);
        ScriptedHost host;
        host.AllowMessages();
        const WeekRun run = PlayWeekFive(k);
        if (!run.bBrokenOff) {
            // Nothing the week could not do without: it ran to its end.
            EXPECT_TRUE(modGlobals::LeagueIsWhole());
            EXPECT_EQ(modGlobals::g_oConfig->iWeek, 6);
            continue;
        }
        ++iBrokenOff;
        EXPECT_GT(run.nRefused, 0u);
        EXPECT_FALSE(modGlobals::LeagueIsWhole());
        ExpectEverySaveRefused(host);
    }
    // The first steps write (rankings, mails, the players' development):
    // refused there, the week cannot go on.
    EXPECT_GE(iBrokenOff, 3);
    std::cout << "[ broken off ] the week's upkeep: " << nSteps << " steps, broken off from " << iBrokenOff << "\n";
}

// The database fills for real from any step of the upkeep of the weeks that
// name the award finalists and that settle the awards and the season's
// records, whose steps write under savepoints of their own: a step that
// passes over its own work given up lets the week run on to its end whole,
// and a failure that breaks the week off leaves a league no save keeps.
TEST(SimWeekBrokenOff, ADatabaseThatFillsAtAnyUpkeepStepEndsTheWeekWholeOrLeavesItMarked) {
    for (const std::int16_t iWeek : {12, 15}) {
        std::size_t nSteps = 0;
        {
            TestLeague league(eLeague::Small);
            ScriptedHost host;
            host.AllowMessages();
            ReadyWeek(iWeek);
            UpkeepSteps steps([] {}, 0);
            modSimEngine::SimWeek();
            nSteps = steps.Steps();
        }
        ASSERT_GE(nSteps, 10u) << "the upkeep of week " << iWeek;
        int iBrokenOff = 0;
        for (std::size_t k = 1; k <= nSteps; ++k) {
            SCOPED_TRACE("week " + std::to_string(iWeek) + ", full from upkeep step " + std::to_string(k));
            TestLeague league(eLeague::Small);
            ScriptedHost host;
            host.AllowMessages();
            ReadyWeek(iWeek);
            FullDisk disk(modDatabase::g_dbStats);
            UpkeepSteps steps([&] { disk.Fill(); }, k);
            if (BrokenOff("database or disk is full in: ")) {
                ++iBrokenOff;
                EXPECT_FALSE(modGlobals::LeagueIsWhole());
                disk.Lift();
                ExpectEverySaveRefused(host);
            } else {
                EXPECT_TRUE(modGlobals::LeagueIsWhole());
                EXPECT_EQ(modGlobals::g_oConfig->iWeek, iWeek + 1);
            }
        }
        // The first steps write rows that need room (mails, the season rows).
        EXPECT_GT(iBrokenOff, 0) << "week " << iWeek;
    }
}

namespace {

// Asked before every write of the databases, refusing none: each row of
// week 5 a game stores, counted from 1 as they come, with the game's id.
class WeekRowWatch {
public:
    explicit WeekRowWatch(std::function<void(std::size_t iRow, std::int32_t lGame)> fnRow) {
        platform::Database::SetWriteRefusal([this, fn = std::move(fnRow)](const std::string& sSql) {
            if (sSql.rfind("INSERT INTO Week5Stats ", 0) == 0)
                fn(++m_nRows, modGlobals::g_oGameInfo->GameId);
            return false;
        });
    }
    ~WeekRowWatch() { platform::Database::SetWriteRefusal({}); }
    WeekRowWatch(const WeekRowWatch&) = delete;
    WeekRowWatch& operator=(const WeekRowWatch&) = delete;

private:
    std::size_t m_nRows = 0;
};

// A host told as each game of the week ends.
class GameEndHost : public ScriptedHost {
public:
    std::function<void()> fnGameEnded;
    void WeekGamePlayed(std::int32_t lListPos) override {
        ScriptedHost::WeekGamePlayed(lListPos);
        if (fnGameEnded)
            fnGameEnded();
    }
};

// What the database holds of a game: its players' rows of the week, and the
// games its two teams' season rows count (the rows held in memory written
// first, as any reader of the table has them written).
struct GameRows {
    long long lWeekRows = 0;
    double dSeasonGames = 0;
};
GameRows RowsOf(const clsSchedule& game) {
    auto& db = modDatabase::g_dbStats;
    GameRows rows;
    rows.lWeekRows = db.QueryValue("SELECT COUNT(*) FROM Week5Stats WHERE GameId = ?", {game.GameId}).AsLong();
    const std::string sSeason = modSimEngine::NumberedTable("PlayerStats", modGlobals::g_oConfig->iYearStart);
    if (db.TableExists(sSeason))
        rows.dSeasonGames = db.QueryValue("SELECT TOTAL(Games) FROM " + sSeason + " WHERE TeamId IN (?, ?)",
                                          {game.AwayId, game.HomeId})
                                .AsDouble();
    return rows;
}

std::string GameName(const clsSchedule& game) {
    return modGlobals::g_oTeams->ItemById(game.AwayId)->GetTeamName() + " at " +
           modGlobals::g_oTeams->ItemById(game.HomeId)->GetTeamName();
}

} // namespace

// The database fills for real while a game of the week stores its rows, and
// SQLite gives up the game's whole transaction: the game does not count and
// leaves nothing of itself in the database (its later steps are not played
// outside any transaction), the coach is told so once, and every other game
// counts with all its rows. The disk takes writes again once that game ends,
// or stays full to the week's end, when the upkeep may break the week off,
// which leaves a league no save keeps.
TEST(SimWeekBrokenOff, ADatabaseThatFillsWhileAGameIsStoredCostsThatGameWholeAndNothingElse) {
    // A whole week first: each game's first row of the week.
    std::vector<std::pair<std::int32_t, std::size_t>> firstRows;
    {
        TestLeague league(eLeague::Small);
        ScriptedHost host;
        ReadyWeek(5);
        WeekRowWatch watch([&](std::size_t iRow, std::int32_t lGame) {
            if (firstRows.empty() || firstRows.back().first != lGame)
                firstRows.emplace_back(lGame, iRow);
        });
        modSimEngine::SimWeek();
    }
    ASSERT_GE(firstRows.size(), 2u);
    const std::size_t iSecond = firstRows[1].second;
    struct Case {
        std::string sName;
        std::size_t iRow;
        bool bToTheWeeksEnd;
    };
    const Case cases[] = {
        {"full at the first game's first row until that game ends", 1, false},
        {"full at the second game's first row until it ends", iSecond, false},
        {"full at the first game's first row to the week's end", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        TestLeague league(eLeague::Small);
        GameEndHost host;
        host.AllowMessages();
        ReadyWeek(5);
        const clsScheduleList& week = modGlobals::g_oWeekSchedule[5];
        std::map<std::int32_t, GameRows> before;
        for (const auto& pGame : week)
            before[pGame->GameId] = RowsOf(*pGame);
        FullDisk disk(modDatabase::g_dbStats);
        std::int32_t lFilledIn = 0;
        WeekRowWatch watch([&](std::size_t iRow, std::int32_t lGame) {
            if (iRow == c.iRow) {
                disk.Fill();
                lFilledIn = lGame;
            }
        });
        if (!c.bToTheWeeksEnd)
            host.fnGameEnded = [&] { disk.Lift(); };
        const bool bBrokenOff = BrokenOff("database or disk is full in: ");
        disk.Lift();
        ASSERT_NE(lFilledIn, 0);
        if (bBrokenOff) {
            EXPECT_TRUE(c.bToTheWeeksEnd) << "only the upkeep may break the week off";
            EXPECT_FALSE(modGlobals::LeagueIsWhole());
            ExpectEverySaveRefused(host);
            continue;
        }
        EXPECT_TRUE(modGlobals::LeagueIsWhole());
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, 6);
        ASSERT_FALSE(host.Messages().empty());
        EXPECT_EQ(host.Messages().size(), 1u) << host.Messages().front();
        EXPECT_EQ(host.Messages().back().rfind("These games could not be played and do not count: ", 0), 0u)
            << host.Messages().back();
        EXPECT_NE(host.Messages().back().find("\n(the disk is full)"), std::string::npos)
            << "the message says why: " << host.Messages().back();
        const auto& failed = modSimEngine::g_asFailedGames;
        for (const auto& pGame : week) {
            SCOPED_TRACE(GameName(*pGame));
            const bool bCounted = std::find(failed.begin(), failed.end(), GameName(*pGame)) == failed.end();
            if (pGame->GameId == lFilledIn) {
                EXPECT_FALSE(bCounted) << "the game the disk filled in";
            }
            const GameRows now = RowsOf(*pGame);
            const GameRows& was = before[pGame->GameId];
            if (bCounted) {
                EXPECT_GT(now.lWeekRows, 0);
                EXPECT_GT(now.dSeasonGames, was.dSeasonGames);
            } else {
                EXPECT_EQ(now.lWeekRows, 0);
                EXPECT_EQ(now.dSeasonGames, was.dSeasonGames);
            }
        }
    }
}

// The disk refuses the commit of one step of the week's upkeep and nothing
// else: the season's awards (week 15) or the four-team playoff's seeding
// (week 16). The week is broken off there, told to the
// coach in words, never as done; the step left nothing of itself in the
// database and no transaction open, and the league is marked: no save keeps
// it. The award finalists (week 12), whose step passes over its own failure,
// are then announced to no one from scores the database no longer holds, and
// the week runs on to its end whole.
TEST(SimWeekBrokenOff, ADiskRefusingOneUpkeepStepsCommitBreaksTheWeekOffSayingSo) {
    struct Case {
        std::int16_t iWeek;
        const char* sCommit;
        // A count of the step's own rows, none of which the refused commit
        // may leave (a mark, when given, is the season's year).
        const char* sRowsOfTheStep;
        bool bBrokenOff;
    };
    const Case cases[] = {
        {12, "RELEASE award_scores", "SELECT COUNT(*) FROM Emails WHERE Subject LIKE '%finalists announced!'",
         false},
        {15, "RELEASE award_winners", "SELECT COUNT(*) FROM Awards WHERE Year = ?", true},
        {16, "RELEASE SeriesSelection", "SELECT COUNT(*) FROM Emails WHERE Subject = 'Playoff seeding released'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("week ") + std::to_string(c.iWeek) + ", refused at " + c.sCommit);
        TestLeague league(eLeague::Small);
        ScriptedHost host;
        host.AllowMessages();
        ReadyWeek(c.iWeek);
        auto& db = modDatabase::g_dbStats;
        const auto rowsOfTheStep = [&] {
            const std::string sSql = c.sRowsOfTheStep;
            return sSql.find('?') == std::string::npos
                       ? db.QueryValue(sSql).AsLong()
                       : db.QueryValue(sSql, {modGlobals::g_oConfig->iYearStart}).AsLong();
        };
        const long long lRowsBefore = rowsOfTheStep();
        std::vector<std::string> asRefused;
        {
            CommitRefusingDisk disk(db, [&](const std::string& sCommitting) { return sCommitting == c.sCommit; });
            modNavigation::RunGuarded([] { modSimEngine::SimWeek(); });
            asRefused = disk.Refused();
        }
        EXPECT_EQ(asRefused, std::vector<std::string>{c.sCommit});
        EXPECT_FALSE(db.InTransaction());
        EXPECT_FALSE(modDatabase::g_dbSetup.InTransaction());
        EXPECT_EQ(rowsOfTheStep(), lRowsBefore);
        if (!c.bBrokenOff) {
            EXPECT_TRUE(host.Messages().empty()) << host.Messages().front();
            EXPECT_TRUE(modGlobals::LeagueIsWhole());
            EXPECT_EQ(modGlobals::g_oConfig->iWeek, c.iWeek + 1);
            continue;
        }
        EXPECT_EQ(host.Messages().size(), 1u);
        if (!host.Messages().empty()) {
            EXPECT_EQ(host.Messages().back(), std::string("That could not be done: the league's files could not be "
                                                          "read or written.\n") +
                                                  modGlobals::kLeagueLeftNotWhole);
        }
        EXPECT_FALSE(modGlobals::LeagueIsWhole());
        ExpectEverySaveRefused(host);
    }
}

namespace {

// The fullest week of the small league's regular season.
std::int16_t FullestWeek() {
    std::int16_t iWeek = 1;
    for (std::int16_t w = 2; w <= 15; ++w)
        if (modGlobals::g_oWeekSchedule[w].Count() > modGlobals::g_oWeekSchedule[iWeek].Count())
            iWeek = w;
    return iWeek;
}

std::uint32_t FileNumberAt(const std::vector<char>& b, std::size_t n) {
    const auto u = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b.at(n + i))); };
    return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

void PutFileNumber(std::vector<char>& b, std::size_t n, std::uint32_t v) {
    for (std::size_t i = 0; i < 4; ++i)
        b.at(n + i) = static_cast<char>(v >> (24 - 8 * i));
}

// Changes the bytes of the open working stats.dat as another program or a
// failing disk would, its change counter moved so that the game reads the
// file again.
void ChangeWorkingStats(const std::function<void(std::vector<char>& b, std::size_t nPageSize)>& change) {
    const fs::path file = modDatabase::StatsDatabasePath();
    std::vector<char> b;
    {
        std::ifstream in(file, std::ios::binary);
        b.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GE(b.size(), 100u);
    const std::uint32_t lPageSize = FileNumberAt(b, 14) & 0xffff;
    change(b, lPageSize == 1 ? 65536 : lPageSize);
    const std::uint32_t lCounter = FileNumberAt(b, 24) + 1;
    PutFileNumber(b, 24, lCounter);
    PutFileNumber(b, 92, lCounter); // the page count the header gives stays the one read
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
}

// The week's games in the order they are played: the watched ones first.
std::vector<std::string> PlayedOrder(const clsScheduleList& week) {
    std::vector<std::string> asWatched, asOthers;
    for (const auto& pGame : week)
        (modGlobals::g_oWatchGames->Exists(pGame->GameId) ? asWatched : asOthers).push_back(GameName(*pGame));
    asWatched.insert(asWatched.end(), asOthers.begin(), asOthers.end());
    return asWatched;
}

} // namespace

// The working stats.dat damaged before SIM WEEK: every game's players'
// statistics failed to go in, each game told so in a message of its own, then
// the games that could not be played in one more, which said only why: 52
// messages in a week of the default league before the coach learnt what to
// do. The week now tells its games once, the first five by name and the rest
// counted, with what to do; so it does with a watched game among them, and a
// run of weeks stops after the week that found the damage.
TEST(SimWeekBrokenOff, ADamagedWorkingFileIsToldOnceForTheWholeWeekWithWhatToDo) {
    struct Case {
        const char* sName;
        // The damage, given the week played.
        void (*fnDamage)(std::int16_t iWeek);
        bool bWatchedGame;
        bool bSeasonRun;
    };
    const Case cases[] = {
        {"a freelist past the end of the file",
         [](std::int16_t) {
             ChangeWorkingStats([](std::vector<char>& b, std::size_t nPageSize) {
                 PutFileNumber(b, 32, static_cast<std::uint32_t>(b.size() / nPageSize + 10));
                 PutFileNumber(b, 36, 3);
             });
         },
         false, false},
        {"the first page of the week's table, a watched game in the week",
         [](std::int16_t iWeek) {
             const long long lRoot = modDatabase::g_dbStats
                                         .QueryValue("SELECT rootpage FROM sqlite_master WHERE name = ?",
                                                     {"Week" + std::to_string(iWeek) + "Stats"})
                                         .AsLong();
             ASSERT_GT(lRoot, 1);
             ChangeWorkingStats([&](std::vector<char>& b, std::size_t nPageSize) {
                 b.at(static_cast<std::size_t>(lRoot - 1) * nPageSize) = 0x01;
             });
         },
         true, false},
        {"a freelist past the end of the file under SIM SEASON",
         [](std::int16_t) {
             ChangeWorkingStats([](std::vector<char>& b, std::size_t nPageSize) {
                 PutFileNumber(b, 32, static_cast<std::uint32_t>(b.size() / nPageSize + 10));
                 PutFileNumber(b, 36, 3);
             });
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        TestLeague league(eLeague::Small);
        GameEndHost host;
        host.AllowMessages();
        const std::int16_t iWeek = FullestWeek();
        ReadyWeek(iWeek);
        const clsScheduleList& week = modGlobals::g_oWeekSchedule[iWeek];
        ASSERT_GT(week.Count(), static_cast<std::int32_t>(modSimEngine::kWeekGamesNamed));
        if (c.bWatchedGame) {
            auto pWatch = std::make_shared<clsWatch>();
            pWatch->Id = week.Item(week.Count())->GameId;
            modGlobals::g_oWatchGames->Add(pWatch);
            host.QueueWaitEnd(platform::eWaitEnd::Finish);
        }
        c.fnDamage(iWeek);
        if (c.bSeasonRun) {
            host.QueueAnswer(1);
            EXPECT_EQ(modWeek::RunSeason([] { modSimEngine::SimWeek(); }, {}), 1);
        } else {
            modSimEngine::SimWeek();
        }
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, iWeek + 1);
        EXPECT_EQ(host.WeekGames().size(), static_cast<std::size_t>(week.Count()));
        const std::vector<std::string> asGames = PlayedOrder(week);
        std::string sNamed;
        for (std::size_t i = 0; i < modSimEngine::kWeekGamesNamed; ++i)
            sNamed += (i ? "; " : "") + asGames[i];
        const std::string sMore = std::to_string(asGames.size() - modSimEngine::kWeekGamesNamed);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0], "These games could not be played and do not count: " + sNamed + "; and " + sMore +
                                          " more.\n" + modGameFlows::kDamagedSaveRefused +
                                          (c.bSeasonRun ? " The sim stops after this week." : ""));
        EXPECT_EQ(modSimEngine::g_iSimSeason, 0);
        // No game of the week counts, and none left a file of itself behind.
        for (const auto& pGame : week) {
            EXPECT_FALSE(fs::exists(modGamePBP::GameLogPath(pGame->GameId))) << GameName(*pGame);
            EXPECT_FALSE(fs::exists(modUpdateStats::BoxScorePath(pGame->GameId))) << GameName(*pGame);
        }
    }
}

// A store that refuses some players' lines of every game, the games counting
// without them: one message for the week, the games named as far as the
// week names games, each with what it lacks, and why the first lacked it.
TEST(SimWeekBrokenOff, AStoreThatRefusesLinesOfEveryGameIsToldOnceForTheWeek) {
    TestLeague league(eLeague::Small);
    ScriptedHost host;
    host.AllowMessages();
    const std::int16_t iWeek = FullestWeek();
    ReadyWeek(iWeek);
    const clsScheduleList& week = modGlobals::g_oWeekSchedule[iWeek];
    ASSERT_GT(week.Count(), static_cast<std::int32_t>(modSimEngine::kWeekGamesNamed));
    modDatabase::g_dbStats.Execute("CREATE TRIGGER refuse BEFORE INSERT ON Week" + std::to_string(iWeek) +
                                   "Stats WHEN NEW.PlayerId % 5 = 0 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    modSimEngine::SimWeek();
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, iWeek + 1);
    EXPECT_TRUE(modSimEngine::g_asFailedGames.empty());
    ASSERT_EQ(host.Messages().size(), 1u);
    const std::string& sMessage = host.Messages()[0];
    const std::string sLead = "These games count, but some of what follows a game could not be done: ";
    EXPECT_EQ(sMessage.rfind(sLead, 0), 0u) << sMessage;
    std::size_t nAt = sLead.size();
    const std::vector<std::string> asGames = PlayedOrder(week);
    for (std::size_t i = 0; i < modSimEngine::kWeekGamesNamed; ++i) {
        const std::string sGame = asGames[i] + " (store the statistics of ";
        EXPECT_EQ(sMessage.find(sGame, nAt), nAt) << sMessage;
        nAt = sMessage.find(" players); ", nAt);
        ASSERT_NE(nAt, std::string::npos) << sMessage;
        nAt += std::string_view(" players); ").size();
    }
    EXPECT_EQ(sMessage.substr(nAt), "and " + std::to_string(asGames.size() - modSimEngine::kWeekGamesNamed) +
                                        " more.\n(the league's database could not do it)\n" + kWeekAdvice);
}

// Three games of the week fail in turn: the first's store refused by the
// database, then the second given up whole by a disk that refuses its commit,
// and the third's store refused by the disk. The week's message gives the
// first game's reason, not a later one's; the game that does not count leaves
// no log or box score of itself, and every game that counts keeps both.
TEST(SimWeekBrokenOff, GamesFailingInTurnAreToldByTheFirstFailureAndOnlyCountedGamesKeepTheirFiles) {
    TestLeague league(eLeague::Small);
    GameEndHost host;
    host.AllowMessages();
    const std::int16_t iWeek = FullestWeek();
    ReadyWeek(iWeek);
    const clsScheduleList& week = modGlobals::g_oWeekSchedule[iWeek];
    ASSERT_GE(week.Count(), 3);
    const std::vector<std::string> asGames = PlayedOrder(week);
    const std::int32_t alGame[3] = {week.Item(1)->GameId, week.Item(2)->GameId, week.Item(3)->GameId};
    const std::string sWeekTable = "Week" + std::to_string(iWeek) + "Stats";
    auto& db = modDatabase::g_dbStats;
    db.Execute("CREATE TRIGGER refuse BEFORE INSERT ON " + sWeekTable + " WHEN NEW.GameId = " +
               std::to_string(alGame[0]) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    platform::Database::SetWriteRefusal([&](const std::string& sSql) {
        return sSql.rfind("INSERT INTO " + sWeekTable + " ", 0) == 0 && modGlobals::g_oGameInfo->GameId == alGame[2];
    });
    {
        CommitRefusingDisk disk(db, [&](const std::string& sCommitting) {
            return sCommitting == "COMMIT" && modGlobals::g_oGameInfo->GameId == alGame[1];
        });
        modSimEngine::SimWeek();
    }
    platform::Database::SetWriteRefusal({});

    EXPECT_EQ(modGlobals::g_oConfig->iWeek, iWeek + 1);
    ASSERT_EQ(modSimEngine::g_asFailedGames, std::vector<std::string>{asGames[1]});
    ASSERT_EQ(host.Messages().size(), 1u);
    const std::string& sMessage = host.Messages()[0];
    const std::string sLead = "These games could not be played and do not count: " + asGames[1] +
                              ".\nThese games count, but some of what follows a game could not be done: " +
                              asGames[0] + " (store the statistics of ";
    EXPECT_EQ(sMessage.rfind(sLead, 0), 0u) << sMessage;
    EXPECT_NE(sMessage.find("; " + asGames[2] + " (store the statistics of "), std::string::npos) << sMessage;
    const std::string sEnd = " players).\n(the league's database could not do it)\n" + kWeekAdvice;
    EXPECT_EQ(sMessage.find(sEnd), sMessage.size() - sEnd.size()) << sMessage;

    for (const auto& pGame : week) {
        SCOPED_TRACE(GameName(*pGame));
        const bool bCounted = pGame->GameId != alGame[1];
        EXPECT_EQ(fs::exists(modGamePBP::GameLogPath(pGame->GameId)), bCounted);
        EXPECT_EQ(fs::exists(modUpdateStats::BoxScorePath(pGame->GameId)), bCounted);
    }
}

// The store refuses every line of the week's games, which count without
// them, and once the games are played the upkeep's mail is refused, as a
// failing disk refuses it: the week is broken off there. The coach is told so
// in one message, which names the games with the error and ends in a full
// stop, and the league is left marked.
TEST(SimWeekBrokenOff, AWeekBrokenOffAfterItsGamesTellsItsGamesWithTheErrorOnce) {
    TestLeague league(eLeague::Small);
    GameEndHost host;
    host.AllowMessages();
    const std::int16_t iWeek = FullestWeek();
    ReadyWeek(iWeek);
    const clsScheduleList& week = modGlobals::g_oWeekSchedule[iWeek];
    ASSERT_GT(week.Count(), static_cast<std::int32_t>(modSimEngine::kWeekGamesNamed));
    std::int32_t lEnded = 0;
    host.fnGameEnded = [&] { ++lEnded; };
    const std::string sWeekRows = "INSERT INTO Week" + std::to_string(iWeek) + "Stats ";
    std::size_t nMailsRefused = 0;
    platform::Database::SetWriteRefusal([&](const std::string& sSql) {
        if (sSql.rfind(sWeekRows, 0) == 0)
            return true;
        if (lEnded == week.Count() && sSql.rfind("INSERT INTO Emails ", 0) == 0) {
            ++nMailsRefused;
            return true;
        }
        return false;
    });
    modNavigation::RunGuarded([] { modSimEngine::SimWeek(); });
    platform::Database::SetWriteRefusal({});

    ASSERT_GT(nMailsRefused, 0u) << "the upkeep sends mail";
    EXPECT_FALSE(modGlobals::LeagueIsWhole());
    EXPECT_TRUE(modSimEngine::g_asFailedGames.empty());
    ASSERT_EQ(host.Messages().size(), 1u);
    const std::string& sMessage = host.Messages()[0];
    const std::string sLead = "That could not be done: the league's files could not be read or written.\n"
                              "These games count, but some of what follows a game could not be done: " +
                              PlayedOrder(week)[0] + " (store the statistics of ";
    EXPECT_EQ(sMessage.rfind(sLead, 0), 0u) << sMessage;
    const std::string sEnd = " players); and " + std::to_string(static_cast<std::size_t>(week.Count()) - modSimEngine::kWeekGamesNamed) +
                             " more.\n" + modGlobals::kLeagueLeftNotWhole;
    EXPECT_EQ(sMessage.find(sEnd), sMessage.size() - sEnd.size()) << sMessage;
    ExpectEverySaveRefused(host);
}
