#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Host.h"
#include "season/modWeek.h"

namespace modWeek {

std::string SimRefusal(eSimButton eButton, std::int32_t iMultiplayer, std::int16_t iCommishLogin) {
    if (iMultiplayer <= 0)
        return {};
    if (eButton == eSimButton::Season)
        return "You cannot sim full seasons in multiplayer mode.";
    return iCommishLogin == 1 ? std::string() : "Only the commissioner can sim games in multiplayer mode.";
}

bool CanSimRegularWeek() {
    const auto& c = *modGlobals::g_oConfig;
    return c.GetStage() == "Season" && c.iWeek < 16;
}

namespace {

// Puts the run's flags and window back on every way out, an abandoned game too.
class SeasonRunScope {
public:
    SeasonRunScope(long lMax, const std::string& sMessage) {
        modSimEngine::g_iNoProgress = 1;
        platform::Host().ProgressOpen(lMax, sMessage);
        modSimEngine::g_iSimSeason = 1;
    }
    ~SeasonRunScope() {
        modSimEngine::g_iSimSeason = 0;
        modSimEngine::g_iNoProgress = 0;
        platform::Host().ProgressClose();
    }
    SeasonRunScope(const SeasonRunScope&) = delete;
    SeasonRunScope& operator=(const SeasonRunScope&) = delete;
};

} // namespace

namespace {

// Plays the weeks up to iLastWeek after the user's yes, one at a time, until
// the stop button clears g_iSimSeason or a week is not played.
int RunWeeks(const std::string& sQuestion, std::int16_t iLastWeek, const std::function<void()>& fnSimWeek,
             const std::function<void()>& fnAfterWeek) {
    if (modSimEngine::g_iSimSeason == 1)
        return 0;
    if (platform::Host().AskYesNo(sQuestion) != 1)
        return 0;
    auto& config = *modGlobals::g_oConfig;
    const std::string sMessage = "Simming " + config.GetStage() + ", week " + std::to_string(config.iWeek) + " (" +
                                 std::to_string(config.iYear) + ")";
    SeasonRunScope scope(iLastWeek + 1 - config.iWeek, sMessage);
    int iPlayed = 0;
    for (std::int16_t w = config.iWeek; w <= iLastWeek && modSimEngine::g_iSimSeason == 1; ++w) {
        const std::int16_t iBefore = config.iWeek;
        fnSimWeek();
        if (fnAfterWeek)
            fnAfterWeek();
        // A week the simulation refused (or an abandoned one) ends the run
        // rather than being tried again with the same refusal.
        if (config.iWeek == iBefore)
            break;
        ++iPlayed;
        if (config.iWeek > iLastWeek)
            break;
    }
    return iPlayed;
}

} // namespace

int RunSeason(const std::function<void()>& fnSimWeek, const std::function<void()>& fnAfterWeek) {
    if (!CanSimRegularWeek())
        return 0;
    return RunWeeks("Are you sure you would like to sim the regular season?", 15, fnSimWeek, fnAfterWeek);
}

bool CanSimPostseasonWeek() {
    const auto& c = *modGlobals::g_oConfig;
    return c.GetStage() == "Season" && c.iWeek < 22;
}

int RunPostseason(const std::function<void()>& fnSimWeek, const std::function<void()>& fnAfterWeek) {
    if (!CanSimPostseasonWeek())
        return 0;
    return RunWeeks("Are you sure you would like to sim the postseason?", 21, fnSimWeek, fnAfterWeek);
}

void StopSeasonRun() {
    if (modSimEngine::g_iSimSeason != 1)
        return;
    if (platform::Host().AskYesNo("Are you sure you would like to stop the sim at the end of this week?") != 1)
        return;
    platform::Host().ShowMessage("The sim will stop after this week finishes simming.");
    modSimEngine::g_iSimSeason = 0;
    modSimEngine::g_iNoProgress = 0;
}

} // namespace modWeek
