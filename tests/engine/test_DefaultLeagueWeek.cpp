// A week of the default league, created by the game itself: every game of the
// week is played to a result with its log, every snap fields eleven a side,
// the logs name the players of every kind of play, the upkeep moves the week
// on, and a quick week writes no commentary.
#include "engine/LineupChecks.h"

#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

TEST(DefaultLeagueWeek, EveryGameIsPlayedWithElevenASideAndLogged) {
    testing_support::TestLeague league;
    testing_support::ScriptedHost host;
    host.AllowMessages();
    auto& cfg = *modGlobals::g_oConfig;
    // The fullest week of the regular season.
    std::int16_t iWeek = 1;
    for (std::int16_t w = 2; w <= 14; ++w)
        if (modGlobals::g_oWeekSchedule[w].Count() > modGlobals::g_oWeekSchedule[iWeek].Count())
            iWeek = w;
    cfg.SetStage("Season");
    // The user has chosen no game plan yet: the computer chooses his, as for the others.
    modGlobals::g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
    cfg.iWeek = iWeek;
    const clsScheduleList& oWeek = modGlobals::g_oWeekSchedule[iWeek];
    ASSERT_GT(oWeek.Count(), 40);

    // The lineup is checked on a sample of snaps: every game, every 7th snap.
    long lSnaps = 0;
    modSimEngine::g_fnAfterAction = [&lSnaps] {
        if (modSimEngine::g_iOffTeamId == 0 || ++lSnaps % 7 != 0)
            return;
        lineup_checks::ExpectSoundLineup("snap " + std::to_string(lSnaps));
    };
    modSimEngine::SimWeek();
    modSimEngine::g_fnAfterAction = nullptr;

    for (const auto& sMessage : host.Messages())
        ADD_FAILURE() << sMessage;
    EXPECT_TRUE(modSimEngine::g_asFailedGames.empty());
    EXPECT_EQ(cfg.iWeek, iWeek + 1);
    EXPECT_GT(lSnaps, 100L * oWeek.Count());
    std::string sLogs;
    for (long i = 1; i <= oWeek.Count(); ++i) {
        const auto pGame = oWeek.Item(i);
        EXPECT_NE(pGame->GetTotalHomeScore(), pGame->GetTotalAwayScore()) << pGame->GameId;
        const auto path = modGamePBP::GameLogPath(pGame->GameId);
        ASSERT_TRUE(std::filesystem::exists(path)) << pGame->GameId;
        sLogs += ReadFile(path);
    }
    EXPECT_FALSE(std::filesystem::exists(modGamePBP::CommentaryPath()));
    for (const char* s : {" completes a ", "throws an incomplete pass to ", " runs ", "gets sacked for a ",
                          "pass intercepted by ", "It's recovered by ", " allowed the sack."})
        EXPECT_NE(sLogs.find(s), std::string::npos) << s;
}
