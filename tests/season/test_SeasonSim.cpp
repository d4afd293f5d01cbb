// The control panel's season simulations: the computer coaches the user's
// team for the run, and a refused week or the stop button ends it.
#include "core/LeagueWhole.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "league/modOffseason.h"
#include "persistence/modGameFlows.h"
#include "platform/Database.h"
#include "platform/Random.h"
#include "season/modWeek.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class ShellSeasonRun : public testing::Test {
protected:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        auto p = std::make_shared<clsTeam>();
        p->Id = 1;
        modGlobals::g_oTeams->Add(p);
        auto& c = *modGlobals::g_oConfig;
        c.iTeamSelected = 1;
        c.iYear = 2030;
        c.SetStage("Season");
        c.iWeek = 5;
        modGlobals::g_oOptions->SetHumanRecruitAI(1, 1);
        modGlobals::g_oOptions->SetHumanAcademicsAI(1, 1);
        modSimEngine::g_iSimSeason = 0;
        modSimEngine::g_iNoProgress = 0;
    }
    void TearDown() override {
        modSimEngine::g_iSimSeason = 0;
        modSimEngine::g_iNoProgress = 0;
    }
    testing_support::ScriptedHost host;
};

TEST_F(ShellSeasonRun, TheStopButtonEndsTheRunAfterTheWeekAndTheSwitchesComeBack) {
    auto& c = *modGlobals::g_oConfig;
    int iWeeks = 0;
    const int iSeasons = modWeek::SimSeasons(1, [&] {
        ++iWeeks;
        EXPECT_EQ(modSimEngine::g_iNoProgress, 1);
        EXPECT_EQ(modGlobals::g_oOptions->GetHumanRecruitAI(1), 0) << "the computer coaches during the run";
        EXPECT_EQ(modGlobals::g_oOptions->GetHumanAcademicsAI(1), 0);
        ++c.iWeek;
        if (c.iWeek == 8)
            modSimEngine::g_iSimSeason = 0; // the stop, answered yes
    });
    EXPECT_EQ(iSeasons, 0);
    EXPECT_EQ(iWeeks, 3);
    EXPECT_EQ(c.iWeek, 8);
    EXPECT_EQ(modGlobals::g_oOptions->GetHumanRecruitAI(1), 1);
    EXPECT_EQ(modGlobals::g_oOptions->GetHumanAcademicsAI(1), 1);
    EXPECT_EQ(modSimEngine::g_iNoProgress, 0);
}

TEST_F(ShellSeasonRun, ARefusedWeekEndsTheRun) {
    int iCalls = 0;
    EXPECT_EQ(modWeek::SimSeasons(3, [&] { ++iCalls; }), 0);
    EXPECT_EQ(iCalls, 1);
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, 5);
    EXPECT_EQ(modGlobals::g_oOptions->GetHumanRecruitAI(1), 1);
    EXPECT_EQ(modSimEngine::g_iSimSeason, 0);
    // Outside 1 to 10 nothing runs.
    EXPECT_EQ(modWeek::SimSeasons(11, [&] { ++iCalls; }), 0);
    EXPECT_EQ(modWeek::SimSeasons(0, [&] { ++iCalls; }), 0);
    EXPECT_EQ(iCalls, 1);
}

TEST(ShellSeasonWeeks, WeeksToTheNextCamp) {
    EXPECT_EQ(modWeek::WeeksToNextCamp("Training Camp", 1), 6 + 22 + 18);
    EXPECT_EQ(modWeek::WeeksToNextCamp("Season", 22), 1 + 18);
    EXPECT_EQ(modWeek::WeeksToNextCamp("Offseason", 18), 1);
    EXPECT_EQ(modWeek::WeeksToNextCamp("Preseason", 1), 0);
}

} // namespace

namespace {

// The run's one progress window: every open with its maximum, and the ticks
// each window got before it closed.
class ProgressLog : public testing_support::ScriptedHost {
public:
    struct Window {
        long lMax = 0;
        long lTicks = 0;
        std::string sMessage;
    };
    std::vector<Window> windows;
    void ProgressOpen(long lMax, const std::string& sMessage) override {
        ScriptedHost::ProgressOpen(lMax, sMessage);
        windows.push_back({lMax, 0, sMessage});
    }
    void ProgressTick(long lTicks) override {
        ScriptedHost::ProgressTick(lTicks);
        if (!windows.empty())
            windows.back().lTicks += lTicks;
    }
};

} // namespace

// A whole season run of the small league, autosave on: one progress window
// from the first week to the next camp, filled week by week to its end and
// never past it; the after-week call comes once for every step of the run, never
// more often than the weeks the run covers.
TEST(SeasonRunProgress, OneWindowFilledWeekByWeekToTheNextCamp) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    ProgressLog host;
    host.AllowMessages();
    modGlobals::g_oConfig->iAutosave = 1;
    ASSERT_EQ(modGameFlows::SaveNewLeague(), 1);
    host.windows.clear();
    ASSERT_EQ(modGlobals::g_oConfig->GetStage(), "Training Camp");
    const long lWeeks = modWeek::WeeksToNextCamp("Training Camp", modGlobals::g_oConfig->iWeek);

    long lAfterWeeks = 0;
    ASSERT_EQ(modWeek::SimSeasons(1, {}, [&] { ++lAfterWeeks; }), 1);
    ASSERT_EQ(host.windows.size(), 1u) << host.windows.back().sMessage;
    EXPECT_EQ(host.windows[0].lMax, lWeeks);
    EXPECT_EQ(host.windows[0].lTicks, lWeeks);
    EXPECT_GT(lAfterWeeks, lWeeks / 2);
    EXPECT_LE(lAfterWeeks, lWeeks);
}

// The new year refused inside a season run, its first write refused as a
// failing disk refuses it: the restore point puts the league back as a load
// installs it (new settings, teams and players), and the run, reading the
// league again after the step, ends there with the one message of the new
// year, the league at the season's end and the user's switches back.
TEST(SeasonRunNewYearRefused, TheRunEndsAtTheSeasonsEndOnTheLeaguePutBack) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    {
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iAutosave = 0;
        cfg.SetStage("Season");
        cfg.iWeek = 22;
        cfg.iSeason = 1;
    }
    const std::int16_t iYear = modGlobals::g_oConfig->iYear;
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    modGlobals::g_oOptions->SetHumanRecruitAI(1, iUser);
    testing_support::RefusingDisk disk;
    auto services = modWeek::LeagueAdvanceServices();
    services.RollOverYear = [&disk] {
        disk.RefuseFromNow();
        modOffseason::RollOverYear();
    };
    modWeek::SetAdvanceServices(services);
    host.ExpectMessage("The new year could not be started (");
    const int iSeasons = modWeek::SimSeasons(2);
    disk.Lift();
    modWeek::ResetAdvanceServices();

    EXPECT_EQ(iSeasons, 0);
    EXPECT_GT(disk.Refused(), 0u);
    EXPECT_TRUE(modGlobals::LeagueIsWhole());
    const auto& cfg = *modGlobals::g_oConfig;
    EXPECT_EQ(cfg.GetStage(), "Season");
    EXPECT_EQ(cfg.iWeek, 22);
    EXPECT_EQ(cfg.iYear, iYear);
    EXPECT_EQ(modGlobals::g_oOptions->GetHumanRecruitAI(iUser), 1) << "the user's switches come back";
    EXPECT_EQ(modSimEngine::g_iSimSeason, 0);
    EXPECT_EQ(modSimEngine::g_iNoProgress, 0);
}

namespace {

// The store refusing the players' lines of the weeks given, as a full disk or
// another program's lock refuses them, until this goes.
class WeekLinesRefused {
public:
    explicit WeekLinesRefused(const std::vector<std::int16_t>& aiWeeks) {
        std::vector<std::string> asInserts;
        for (const std::int16_t iWeek : aiWeeks)
            asInserts.push_back("INSERT INTO Week" + std::to_string(iWeek) + "Stats ");
        platform::Database::SetWriteRefusal([asInserts](const std::string& sSql) {
            for (const std::string& s : asInserts)
                if (sSql.rfind(s, 0) == 0)
                    return true;
            return false;
        });
    }
    ~WeekLinesRefused() { platform::Database::SetWriteRefusal({}); }
    WeekLinesRefused(const WeekLinesRefused&) = delete;
    WeekLinesRefused& operator=(const WeekLinesRefused&) = delete;
};

} // namespace

// The store refuses the players' lines of weeks 5 and 6: SIM SEASON and the
// full-season sim each stop after week 5 with one message, which says what
// failed, what counts and what the coach can do, where they told a message a
// week and played on. A run that meets no failure plays every week it covers.
TEST(SeasonRunFailures, ARunStopsAfterTheFirstWeekThatFailedAndSaysWhatToDo) {
    struct Case {
        const char* sName;
        bool bFullSeason;
        std::int16_t iFrom;
        std::vector<std::int16_t> aiRefused;
        std::int16_t iTo;
    };
    const Case cases[] = {
        {"SIM SEASON, the store refusing weeks 5 and 6", false, 5, {5, 6}, 6},
        {"the full-season sim, the store refusing weeks 5 and 6", true, 5, {5, 6}, 6},
        {"SIM SEASON meeting no failure", false, 14, {}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        testing_support::TestLeague league(testing_support::eLeague::Small);
        testing_support::ScriptedHost host;
        host.AllowMessages();
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Season");
        cfg.iWeek = c.iFrom;
        platform::Randomize(95);
        const WeekLinesRefused refused(c.aiRefused);
        if (c.bFullSeason) {
            EXPECT_EQ(modWeek::SimSeasons(1), 0);
        } else {
            host.QueueAnswer(1);
            EXPECT_EQ(modWeek::RunSeason([] { modSimEngine::SimWeek(); }, {}), c.iTo - c.iFrom);
        }
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, c.iTo);
        EXPECT_EQ(modSimEngine::g_iSimSeason, 0);
        EXPECT_EQ(modSimEngine::g_iNoProgress, 0);
        if (c.aiRefused.empty()) {
            EXPECT_TRUE(host.Messages().empty()) << host.Messages().front();
            continue;
        }
        ASSERT_EQ(host.Messages().size(), 1u) << host.Messages().back();
        const std::string& sMessage = host.Messages()[0];
        EXPECT_EQ(sMessage.rfind("These games count, but some of what follows a game could not be done: ", 0), 0u)
            << sMessage;
        const std::string sEnd = "\n(the league's files could not be read or written)\nThe sim stops after this week. "
                                 "Load your last save to play the weeks since it again whole, or go on without what "
                                 "could not be done.";
        EXPECT_EQ(sMessage.find(sEnd), sMessage.size() - sEnd.size()) << sMessage;
    }
}
