#pragma once
// The default league with its regular season played once from a fixed seed,
// not timed, shared by the site's benchmarks; a host that answers yes and
// shows nothing.
#include "support/BenchLeague.h"

#include "core/clsConfig.h"
#include "core/clsOptions.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Host.h"
#include "platform/Random.h"

namespace bench_support {

class YesHost : public platform::HeadlessHost {
public:
    int AskYesNo(const std::string&) override { return 1; }
};

// True when the season was played through week 15.
inline bool PrepareSeason() {
    static BenchFolders folders;
    static YesHost host;
    static bool bBuilt = false;
    static bool bPlayed = false;
    if (!bBuilt) {
        BuildLeague(LeagueSize{});
        bBuilt = true;
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iAutosave = 0;
        cfg.SetStage("Season");
        cfg.iWeek = 1;
        // The computer runs the user's team too, so no week waits for him.
        modGlobals::g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
        modGlobals::g_oOptions->SetHumanRosterAI(0, cfg.iTeamSelected);
        modSimEngine::g_iNoProgress = 1;
        platform::Randomize(2015);
        while (cfg.iWeek <= 15) {
            const std::int16_t iBefore = cfg.iWeek;
            modSimEngine::SimWeek();
            if (cfg.iWeek == iBefore)
                break;
        }
        bPlayed = cfg.iWeek == 16;
    }
    platform::SetHost(&host);
    return bPlayed;
}

} // namespace bench_support
