// A week broken off by the disk: with the databases refusing writes from any
// step of the week's upkeep on, the week stops midway with its games counted
// and the later steps never run. No save may keep that league: each is refused,
// and the save folder stays as it was.
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modGameFlows.h"
#include "platform/Random.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// The league's own upkeep, each service a step the first time the week calls
// it: the steps in the order the week reaches them, and the disk set to refuse
// every write from the step asked for on (none for 0).
class UpkeepSteps {
public:
    UpkeepSteps(RefusingDisk& disk, std::size_t iRefuseFrom) : m_disk(disk), m_iRefuseFrom(iRefuseFrom) {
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
        if (m_reached.size() == m_iRefuseFrom)
            m_disk.RefuseFromNow();
    }

    RefusingDisk& m_disk;
    std::size_t m_iRefuseFrom;
    std::vector<const void*> m_reached;
};

// Plays week 5 of the small league (its upkeep develops the players), the
// disk refusing writes from the upkeep's step iRefuseFrom on; whether the week
// was broken off, and how many steps it reached.
struct WeekRun {
    bool bBrokenOff = false;
    std::size_t nRefused = 0;
    std::size_t nSteps = 0;
};
WeekRun PlayWeekFive(std::size_t iRefuseFrom) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    cfg.iWeek = 5;
    modGlobals::g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
    modGlobals::g_oOptions->SetHumanRosterAI(0, cfg.iTeamSelected);
    platform::Randomize(95);
    RefusingDisk disk;
    UpkeepSteps steps(disk, iRefuseFrom);
    WeekRun run;
    try {
        modSimEngine::SimWeek();
    } catch (const std::exception& e) {
        run.bBrokenOff = true;
        EXPECT_NE(std::string(e.what()).find("disk I/O error in: "), std::string::npos) << e.what();
    }
    run.nRefused = disk.Refused();
    run.nSteps = steps.Steps();
    return run;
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
        // Every save of that league is refused with the reason, and none is written.
        const fs::path folder = modGameFlows::SaveFolderOf(modGlobals::g_oLeague->GetSaveName());
        const std::size_t nMessages = host.Messages().size();
        EXPECT_EQ(modGameFlows::SaveGame(), 0);
        ASSERT_EQ(host.Messages().size(), nMessages + 1);
        EXPECT_EQ(host.Messages().back(), modGlobals::kNotWholeSaveRefused);
        EXPECT_FALSE(fs::exists(folder));
    }
    // The first steps write (rankings, mails, the players' development):
    // refused there, the week cannot go on.
    EXPECT_GE(iBrokenOff, 3);
    std::cout << "[ broken off ] the week's upkeep: " << nSteps << " steps, broken off from " << iBrokenOff << "\n";
}
