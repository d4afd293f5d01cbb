#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Host.h"
#include "season/modWeek.h"

#include <array>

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

// ---------------------------------------------------------------- whole seasons

namespace modWeek {

long WeeksToNextCamp(const std::string& sStage, std::int16_t iWeek) {
    // Camp 6 weeks, the season 22 and the offseason 18, each closed by one advance.
    if (sStage == "Training Camp")
        return (6 - iWeek + 1) + 22 + 18;
    if (sStage == "Season")
        return (22 - iWeek + 1) + 18;
    if (sStage == "Offseason")
        return 18 - iWeek + 1;
    return 0;
}

namespace {

// The user's nine switches, set to 0 for the run and put back on every way out.
class ComputerCoachScope {
public:
    explicit ComputerCoachScope(std::int16_t iTeam) : m_iTeam(iTeam) {
        auto& o = *modGlobals::g_oOptions;
        m_saved = {o.GetHumanBudgetAI(iTeam),  o.GetHumanSchedulingAI(iTeam), o.GetHumanRosterAI(iTeam),
                   o.GetHumanGameplanAI(iTeam), o.GetHumanStaffAI(iTeam),      o.GetHumanTransferAI(iTeam),
                   o.GetHumanRecruitAI(iTeam),  o.GetHumanTrainAI(iTeam),      o.GetHumanAcademicsAI(iTeam)};
        Set({});
    }
    ~ComputerCoachScope() {
        // The league may have been left under the run: nothing to give back then.
        if (modGlobals::g_oConfig->iTeamSelected == m_iTeam && m_iTeam > 0)
            Set(m_saved);
    }
    ComputerCoachScope(const ComputerCoachScope&) = delete;
    ComputerCoachScope& operator=(const ComputerCoachScope&) = delete;

private:
    void Set(const std::array<std::int16_t, 9>& v) {
        auto& o = *modGlobals::g_oOptions;
        o.SetHumanBudgetAI(v[0], m_iTeam);
        o.SetHumanSchedulingAI(v[1], m_iTeam);
        o.SetHumanRosterAI(v[2], m_iTeam);
        o.SetHumanGameplanAI(v[3], m_iTeam);
        o.SetHumanStaffAI(v[4], m_iTeam);
        o.SetHumanTransferAI(v[5], m_iTeam);
        o.SetHumanRecruitAI(v[6], m_iTeam);
        o.SetHumanTrainAI(v[7], m_iTeam);
        o.SetHumanAcademicsAI(v[8], m_iTeam);
    }
    std::int16_t m_iTeam;
    std::array<std::int16_t, 9> m_saved{};
};

} // namespace

int SimSeasons(std::int16_t iSeasons, const std::function<void()>& fnSimWeek,
               const std::function<void()>& fnAfterWeek) {
    if (iSeasons < 1 || iSeasons > 10 || modSimEngine::g_iSimSeason == 1)
        return 0;
    // The settings are read again after every step: a new year undone from
    // its restore point installs the league anew, settings and all.
    const auto config = []() -> const clsConfig& { return *modGlobals::g_oConfig; };
    const std::function<void()> simWeek = fnSimWeek ? fnSimWeek : [] { modSimEngine::SimWeek(); };
    ComputerCoachScope coach(config().iTeamSelected);
    const long lWeeks = WeeksToNextCamp(config().GetStage(), config().iWeek) + (iSeasons - 1) * (6 + 22 + 18);
    SeasonRunScope scope(lWeeks, "Simming " + config().GetStage() + ", week " + std::to_string(config().iWeek) +
                                     " (" + std::to_string(config().iYear) + ")");
    int iDone = 0;
    while (iDone < iSeasons && modSimEngine::g_iSimSeason == 1) {
        const std::string sStage = config().GetStage();
        const std::int16_t iWeek = config().iWeek;
        const std::int16_t iYear = config().iYear;
        if (sStage == "Season" && iWeek < 22)
            simWeek();
        else
            AdvanceWeek(1);
        if (fnAfterWeek)
            fnAfterWeek();
        // A week that did not move on was refused: the run ends there.
        if (config().GetStage() == sStage && config().iWeek == iWeek && config().iYear == iYear)
            break;
        if (config().GetStage() == "Training Camp" && config().iWeek == 1)
            ++iDone;
    }
    return iDone;
}

} // namespace modWeek
