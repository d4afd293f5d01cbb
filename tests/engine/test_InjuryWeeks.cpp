// Two weeks of the small league, twice from one seed: players are hurt in the
// games and the short injuries heal in the week's upkeep, the user's team hears
// from its training staff, morale moves with the season, and the same seed
// gives the same league.
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct Weeks {
    long lHurtInLogs = 0;     // players whose game ended with an injury
    long lStillHurt = 0;      // players carrying an injury after the upkeep
    long lInjuryReports = 0;  // the user's weekly injury reports
    long lMoved = 0;          // players whose morale left the preseason level
    std::string sLeague;      // every player's injury and morale
};

long Count(const std::string& s, const std::string& sWhat) {
    long n = 0;
    for (std::size_t at = s.find(sWhat); at != std::string::npos; at = s.find(sWhat, at + 1))
        ++n;
    return n;
}

Weeks PlayTwoWeeks(std::uint64_t seed) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    // The first two weeks in a row that both have games.
    cfg.iWeek = 1;
    while (modGlobals::g_oWeekSchedule[cfg.iWeek].Count() == 0 || modGlobals::g_oWeekSchedule[cfg.iWeek + 1].Count() == 0)
        ++cfg.iWeek;
    cfg.iInjury = 4;
    modGlobals::g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
    platform::Randomize(seed);
    Weeks w;
    for (int i = 0; i < 2; ++i) {
        const std::int16_t iWeek = cfg.iWeek;
        modSimEngine::SimWeek();
        const clsScheduleList& oWeek = modGlobals::g_oWeekSchedule[iWeek];
        for (long g = 1; g <= oWeek.Count(); ++g) {
            std::ifstream f(modGamePBP::GameLogPath(oWeek.Item(g)->GameId), std::ios::binary);
            std::stringstream s;
            s << f.rdbuf();
            w.lHurtInLogs += Count(s.str(), "It doesn't look like he will return.");
        }
    }
    for (const auto& p : *modGlobals::g_oPlayers) {
        if (p->Team <= 0)
            continue;
        w.lStillHurt += p->Health > 0 ? 1 : 0;
        w.lMoved += p->Morale != 3 ? 1 : 0;
        w.sLeague += std::to_string(p->Id) + ":" + std::to_string(p->InjuryReport) + "/" + std::to_string(p->Health) +
                     "/" + std::to_string(p->TimeInjured) + "/" + std::to_string(p->Morale) + " ";
    }
    w.lInjuryReports = modDatabase::g_dbStats
                           .QueryValue("SELECT COUNT(*) FROM Emails WHERE Subject = 'Weekly injury report' AND TeamId = ?",
                                       {cfg.iTeamSelected})
                           .AsLong();
    return w;
}

} // namespace

TEST(InjuryWeeks, InjuriesHappenAndHealAndTheSameSeedReplays) {
    const Weeks a = PlayTwoWeeks(31);
    EXPECT_GT(a.lHurtInLogs, 0);
    EXPECT_LT(a.lStillHurt, a.lHurtInLogs) << "injuries of one game heal in the week's upkeep";
    EXPECT_GT(a.lInjuryReports, 0);
    EXPECT_GT(a.lMoved, 0);
    const Weeks b = PlayTwoWeeks(31);
    EXPECT_EQ(a.sLeague, b.sLeague);
    EXPECT_EQ(a.lHurtInLogs, b.lHurtInLogs);
}
