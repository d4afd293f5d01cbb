// The week: the checks of the human teams, the watched games first and the
// quick ones after, then the week's upkeep and calendar events in a fixed order.
#include "common/modGlobalFunctions.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "core/clsTeam.h"
#include "core/TaskMarks.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "league/modAcademics.h"
#include "league/modInjury.h"
#include "league/modPlayerDev.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/ErrorWords.h"
#include "platform/Host.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/modFormations.h"
#include "playbook/modGameplan.h"
#include "recruiting/modRecruiting.h"
#include "season/modPostseason.h"
#include "season/modSchedule.h"
#include "season/modWeek.h"
#include "stats/modRecords.h"
#include "stats/modUpdateStats.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace modSimEngine {

WeekServices LeagueWeekServices() {
    WeekServices s;
    s.RecoverInjuries = modInjury::RecoverInjuries;
    s.UpdateWeeklyRankings = modRanking::UpdateWeeklyRankings;
    s.SetCpuInSeasonVisits = modRecruiting::SetCpuInSeasonVisits;
    s.BuildInSeasonVisitList = modRecruiting::BuildInSeasonVisitList;
    s.SetStudyHallHours = modRanking::SetStudyHallHours;
    s.AnnounceAwardFinalists = modRanking::AnnounceAwardFinalists;
    s.FinalizeAwards = modRanking::FinalizeAwards;
    s.WriteLeagueStatsFile = modUpdateStats::WriteLeagueStatsFile;
    s.SetConferenceChampionships = modPostseason::SetConferenceChampionships;
    s.LiftSuspensions = modAcademics::LiftSuspensions;
    s.SeedSixteenTeamPlayoff = modPostseason::SeedSixteenTeamPlayoff;
    s.SelectFourTeamPlayoff = modPostseason::SelectFourTeamPlayoff;
    s.SelectTitleGame = modPostseason::SelectTitleGame;
    s.SelectBowlTeams = modPostseason::SelectBowlTeams;
    s.AdvancePlayoffRound = modPostseason::AdvancePlayoffRound;
    s.SetPlayoffFinal = modPostseason::SetPlayoffFinal;
    s.CheckPlayerGPAs = modAcademics::CheckPlayerGPAs;
    s.SendStudyHallReminder = modRanking::SendStudyHallReminder;
    s.SetGameOfTheWeek = modSchedule::SetGameOfTheWeek;
    s.UpdatePlayerMorale = [] { modRosterAI::UpdatePlayerMorale(0); };
    s.SendInjuryReports = modInjury::SendInjuryReports;
    s.ClearSavedFormationMixes = modWeek::ClearSavedFormationMixes;
    s.UpdateRecruitInterest = modRecruiting::UpdateRecruitInterest;
    s.UpdateFanInterest = modRanking::UpdateFanInterest;
    s.DevelopPlayers = modPlayerDev::DevelopPlayers;
    s.CheckSeasonRecords = modRecords::CheckSeasonRecords;
    s.UpdateRecruitSeasonStats = modRecruiting::UpdateRecruitSeasonStats;
    s.SetPlayerGameScore = modRosterAI::SetPlayerGameScore;
    s.FillDepthCharts = [](const std::string& sTeam) { modDepthChartAI::FillDepthCharts(sTeam, 0); };
    s.GenerateTeamStrategy = modFormations::GenerateTeamStrategy;
    return s;
}

namespace {

std::optional<WeekServices>& Installed() {
    static std::optional<WeekServices> services;
    return services;
}

// The upkeep's progress window; each Open closes it and opens it afresh.
using WeekProgress = platform::ProgressScope;

// The message of the window that is up: the loading window, or the
// simulation window during a multi-week run.
void ProgressMessage(const std::string& sMessage) {
    if (g_iNoProgress == 0)
        platform::Host().ProgressMessage(sMessage);
}

void SimmingStep() {
    if (g_iNoProgress != 1)
        return;
    const auto& cfg = *modGlobals::g_oConfig;
    platform::Host().ProgressMessage("Simming " + cfg.GetStage() + ", week " + std::to_string(cfg.iWeek) + " (" +
                                     std::to_string(cfg.iYear) + ")");
    platform::Host().ProgressTick(1);
}

std::string SlotName(std::int16_t iCode) {
    switch (iCode) {
    case 40: return "Special Teams Coverage";
    case 41: return "K";
    case 42: return "P";
    case 43: return "KO Specialist";
    case 44: return "LS";
    case 45: return "Holder";
    case 46: return "KR";
    case 47: return "PR";
    default: return iCode < 40 ? modDepthChartAI::GetDepthSlotName(iCode) : std::string();
    }
}

// The game plans of human teams must add up before a week is played; every
// team's locks are cleared. False when a plan fails (its message was shown).
bool CheckGameplansAndClearLocks() {
    const auto& opt = *modGlobals::g_oOptions;
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        if (opt.GetHumanGameplanAI(pTeam->Id) != 0 && g_iSimSeason != 1) {
            const std::pair<std::int16_t (*)(std::int16_t, std::int16_t, std::string&), std::int16_t> checks[] = {
                {modGameplan::ValidateOffGameplan, pTeam->iOffGameplan},
                {modGameplan::ValidateDefGameplan, pTeam->iDefGameplan}};
            for (const auto& [check, iPlan] : checks) {
                std::string sMessage;
                if (check(pTeam->Id, iPlan, sMessage) == 0) {
                    if (sMessage.empty())
                        sMessage = "The " + pTeam->GetTeamName() + " gameplan (plan " + std::to_string(iPlan) +
                                   ") could not be found. Please choose a gameplan before beginning game simulations.";
                    modGlobalFunctions::ShowMessage(sMessage);
                    return false;
                }
            }
        }
        // Each chart is fetched once, not once a lock: every team has three
        // hundred of them.
        clsOffDepth& off = *pTeam->OffDepth();
        clsDefDepth& def = *pTeam->DefDepth();
        clsSTDepth& st = *pTeam->STDepth();
        for (std::int16_t i = 1; i <= 100; ++i) {
            off.SetLockPos(i, 0);
            def.SetLockPos(i, 0);
            st.SetLockPos(i, 0);
        }
    }
    return true;
}

// Every unit of the team with a gap, so that one stop shows the whole way
// out: each unit's chart is filled by its own Suggest and stored by its SAVE.
std::string UnitsToMend(std::int16_t iTeam) {
    static constexpr const char* kUnits[3] = {"offense", "defense", "special teams"};
    const auto aiGaps = modDepthChartAI::ValidateEachChart(iTeam);
    std::string sUnits;
    for (std::size_t u = 0; u < aiGaps.size(); ++u)
        if (aiGaps[u] != 0)
            sUnits += std::string(sUnits.empty() ? "" : ", ") + kUnits[u] + " at " + SlotName(static_cast<std::int16_t>(-aiGaps[u]));
    if (sUnits.empty())
        return {};
    return "Holes in the depth chart: " + sUnits +
           ". Open Depth chart (Season on the control panel), and for each of these units press Suggest, then SAVE.\n";
}

// The lineups of the human teams that play this week. False when one has a gap.
bool CheckLineups(const clsScheduleList& oWeek) {
    if (g_iSimSeason != 0)
        return true;
    const auto& opt = *modGlobals::g_oOptions;
    for (const auto& pGame : oWeek)
        for (std::int16_t iTeam : {pGame->AwayId, pGame->HomeId}) {
            if (opt.GetHumanRosterAI(iTeam) <= 0)
                continue;
            const std::int16_t iResult = modDepthChartAI::ValidateDepthCharts(iTeam);
            if (iResult >= 0)
                continue;
            const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
            modGlobalFunctions::ShowMessage("The " + (pTeam ? pTeam->GetTeamName() : std::string()) +
                                            " lineup is not set up correctly! The problem is at the " +
                                            SlotName(static_cast<std::int16_t>(-iResult)) + " position.\n" +
                                            UnitsToMend(iTeam) +
                                            "Please correct the issue(s) before beginning game simulations.");
            return false;
        }
    return true;
}

// Every game of the week writes its game log. A save folder that cannot take
// them (the folder replaced by a file or a link since the load, or closed to
// writing) refuses the week before anything changes: each game would fail at
// its set-up and the week move on with none of them counted. The first game's
// log is made as its set-up will make it (the folder made and checked on the
// way) and taken away again.
bool CheckGameLogs(const clsScheduleList& oWeek) {
    const std::int32_t lCount = oWeek.Count();
    for (std::int32_t i = 1; i <= lCount; ++i) {
        const auto pGame = oWeek.Item(i);
        if (!pGame)
            continue;
        try {
            modGamePBP::OpenGameLog(pGame->GameId);
            modGamePBP::CloseGameLog();
            std::error_code ec;
            std::filesystem::remove(modGamePBP::GameLogPath(pGame->GameId), ec);
        } catch (const std::exception& e) {
            modGamePBP::CloseGameLog();
            modGlobalFunctions::ShowMessage("The week could not be played: its game logs cannot be written (" +
                                            platform::ErrorWords(e) + "). Nothing was played.");
            return false;
        }
        return true;
    }
    return true;
}

void PlayGames(const clsScheduleList& oWeek, bool bWatched) {
    const std::int32_t lCount = oWeek.Count();
    for (std::int32_t i = 1; i <= lCount; ++i) {
        modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
        const auto pGame = oWeek.Item(i);
        if (pGame && modGlobals::g_oWatchGames->Exists(pGame->GameId) == bWatched) {
            modSimProbabilities::InitPlayMatchupTable();
            modGlobals::g_oGameInfo->GameId = pGame->GameId;
            SimGame(pGame->HomeId, pGame->AwayId, static_cast<std::int16_t>(i), bWatched ? 1 : 0);
            platform::Host().WeekGamePlayed(i);
        }
        Breathe();
    }
}

void RecordSeasonRecords(const WeekServices& s) {
    auto& db = modDatabase::g_dbStats;
    const std::string sTable = NumberedTable("PlayerStats", modGlobals::g_oConfig->iYearStart);
    if (!db.IsOpen() || !db.TableExists(sTable))
        return;
    // Every player's season and career lines are read under one savepoint:
    // each read on its own would take and give back the file's lock.
    platform::Database::Savepoint read(db, "season_records");
    const auto rows = db.Query("SELECT PlayerId FROM " + sTable + " ORDER BY rowid");
    const modRecords::SeasonRecordsPass pass;
    long lCounter = 1;
    for (const auto& row : rows) {
        s.CheckSeasonRecords(static_cast<std::int32_t>(row["PlayerId"].AsLong()));
        modGlobalFunctions::YieldIfInputPending();
        ++lCounter;
        if (g_iNoProgress == 0) {
            if (lCounter % 5 == 1)
                modGlobalFunctions::ProgressTick(0);
            if (lCounter == 2000)
                ProgressMessage("Updating season and career records");
        }
    }
    read.Release();
}

// Once the games are played the upkeep runs to its end: leaving waits for it.
void RunUpkeep(WeekProgress& progress) {
    const WeekServices& s = WeekUpkeep();
    auto& cfg = *modGlobals::g_oConfig;
    std::int16_t W = cfg.iWeek;
    modGlobalFunctions::YieldIfInputPending();
    long lMax = W == 3 || W == 7 || W == 11 || W == 14 ? 3500 : 3200;
    if (g_iNoProgress == 0)
        progress.Open(lMax, "Ranking teams");
    s.RecoverInjuries();
    if (W == 21 || W <= 16)
        s.UpdateWeeklyRankings();
    if (W <= 15)
        s.SetCpuInSeasonVisits();
    if (W == 5 || W == 10 || W == 15)
        s.UpdateRecruitInterest(0, 0);
    W = ++cfg.iWeek;
    if (W <= 15)
        s.BuildInSeasonVisitList();
    if (W == 2)
        s.SetStudyHallHours();
    SimmingStep();

    if (W == 13) {
        s.AnnounceAwardFinalists();
    } else if (W == 16) {
        // The awards and records have a bar of their own in the same window.
        if (g_iNoProgress == 0) {
            platform::Host().ProgressLimit(1250, true);
            ProgressMessage("Finalizing awards");
        }
        s.FinalizeAwards();
        RecordSeasonRecords(s);
        s.WriteLeagueStatsFile();
        lMax = 3200;
        if (g_iNoProgress == 0)
            platform::Host().ProgressLimit(lMax, true);
        s.SetConferenceChampionships();
        s.LiftSuspensions();
    } else if (W == 17) {
        if (cfg.iPostseason == 1)
            s.SeedSixteenTeamPlayoff();
        else if (cfg.iPostseason == 2)
            s.SelectFourTeamPlayoff();
        else
            s.SelectTitleGame();
        s.SelectBowlTeams();
    } else if (W >= 19 && W <= 21) {
        if (cfg.iPostseason == 1)
            s.AdvancePlayoffRound();
        else if (cfg.iPostseason == 2 && W == 21)
            s.SetPlayoffFinal();
    }
    if (W == 17) {
        // The week of the selections is never played.
        s.RecoverInjuries();
        W = cfg.iWeek = 18;
        SimmingStep();
    }

    if (W >= 2 && W <= 18)
        s.UpdateFanInterest();
    if (W == 6 || W == 11 || W == 16) {
        ProgressMessage("Developing players");
        s.DevelopPlayers(3);
    }
    if (W == 4 || W == 8 || W == 12 || W == 15) {
        ProgressMessage("Updating recruit stats");
        const std::int32_t lRecruits = modGlobals::g_oRecruits->Count();
        for (std::int32_t p = 1; p <= lRecruits; ++p) {
            if (const auto pRecruit = modGlobals::g_oRecruits->Item(p))
                s.UpdateRecruitSeasonStats(*pRecruit);
            if (p % 5 == 1) {
                modGlobalFunctions::ProgressTick(0);
                modGlobalFunctions::YieldIfInputPending();
            }
        }
    }
    if (W == 3 || W == 6 || W == 9 || W == 12) {
        ProgressMessage("Check player GPAs");
        s.CheckPlayerGPAs();
        if (modGlobals::g_oOptions->iAcademics == 1)
            s.SendStudyHallReminder();
    }
    cfg.iSeason = 1;
    if (W <= 21)
        s.SetGameOfTheWeek();
    // The bar is shortened so that the last work fills it.
    if (g_iNoProgress == 0) {
        ProgressMessage("Storing Stats");
        platform::Host().ProgressLimit(std::lround(static_cast<double>(lMax) * 0.85), false);
    }
    s.UpdatePlayerMorale();
    s.SendInjuryReports();
    // Every player the league has ever had is looked at, each week: a look at
    // his mark takes no shared copy of him (the list keeps him meanwhile).
    const auto& players = *modGlobals::g_oPlayers;
    const std::int32_t lPlayers = players.Count();
    for (std::int32_t p = 1; p <= lPlayers; ++p) {
        const clsPlayer* pPlayer = p <= players.Count() ? players.begin()[p - 1].get() : nullptr;
        if (pPlayer && pPlayer->Active == 1)
            s.SetPlayerGameScore(p);
        if (p % 5 == 1) {
            modGlobalFunctions::ProgressTick(0);
            modGlobalFunctions::YieldIfInputPending();
        }
    }
    s.ClearSavedFormationMixes();
    if (g_iSimSeason == 1) {
        const std::string sUser = std::to_string(cfg.iTeamSelected);
        s.FillDepthCharts(sUser);
        s.GenerateTeamStrategy(sUser);
    }
    progress.Close();
}

// The week's failed games and steps in lines: the games that could not be
// played, then those that count without some of what follows a game.
std::string WeekFailureLists() {
    std::string sLists;
    if (!g_asFailedGames.empty())
        sLists = "These games could not be played and do not count: " +
                 modGlobalFunctions::ListedNames(g_asFailedGames, kWeekGamesNamed) + ".";
    if (!g_asGamesWithStepsNotDone.empty())
        sLists += (sLists.empty() ? "" : "\n") +
                  std::string("These games count, but some of what follows a game could not be done: ") +
                  modGlobalFunctions::ListedNames(g_asGamesWithStepsNotDone, kWeekGamesNamed) + ".";
    return sLists;
}

bool WeekHasFailures() { return !g_asFailedGames.empty() || !g_asGamesWithStepsNotDone.empty(); }

// The week's failed games and steps, told once the week is played, in one
// message: a damaged file fails every game of the week alike. The message
// says what the coach can do: his last save plays the weeks since it again
// whole. A run of weeks stops after this one, whatever failed; files found
// damaged leave a league no save may keep, and the message sends the user to
// his last save.
void TellWeekFailures() {
    if (!WeekHasFailures())
        return;
    std::string sMessage = WeekFailureLists();
    const bool bRun = g_iSimSeason == 1;
    if (modDatabase::WorkingFilesToldDamaged()) {
        sMessage += std::string("\n") + modGameFlows::kDamagedSaveRefused;
        if (bRun)
            sMessage += " The sim stops after this week.";
    } else {
        if (!g_sFirstGameFailure.empty())
            sMessage += "\n(" + g_sFirstGameFailure + ")";
        sMessage += bRun ? "\nThe sim stops after this week. Load your last save to play the weeks since it again "
                           "whole, or go on without what could not be done."
                         : "\nLoad your last save to play this week again whole, or go on without what could not "
                           "be done.";
    }
    if (bRun) {
        g_iSimSeason = 0;
        g_iNoProgress = 0;
    }
    modGlobalFunctions::ShowMessage(sMessage);
}

// An error that broke the week off once games were played: the coach learns
// of the games with it, in the one message the error is told by. It carries
// the error it was made from.
class WeekBrokenOff : public std::runtime_error, public std::nested_exception {
public:
    explicit WeekBrokenOff(const std::string& sWords) : std::runtime_error(sWords) {}
};

// The error's words as a sentence, then the week's lists, then the first
// game's reason when it is another.
[[noreturn]] void ThrowWeekBrokenOff(const std::exception& e) {
    const std::string sWhy = platform::ErrorWords(e);
    std::string sWords = platform::Sentence(sWhy) + "\n" + WeekFailureLists();
    if (!g_sFirstGameFailure.empty() && g_sFirstGameFailure != sWhy)
        sWords += "\n(" + g_sFirstGameFailure + ")";
    throw WeekBrokenOff(sWords);
}

} // namespace

WeekServices& WeekUpkeep() {
    auto& o = Installed();
    if (!o)
        o = LeagueWeekServices();
    return *o;
}

void SetWeekServices(WeekServices services) { Installed() = std::move(services); }

void ResetWeekServices() { Installed().reset(); }

void SimWeek() {
    // A week of a run is a change of its own: what fails before it is played
    // is told of this week, not as a screen after the week before.
    modGlobals::g_bChangeMade = false;
    g_asFailedGames.clear();
    g_asGamesWithStepsNotDone.clear();
    g_sFirstGameFailure.clear();
    auto& cfg = *modGlobals::g_oConfig;
    const std::int16_t iWeek = cfg.iWeek;
    if (iWeek >= 1 && iWeek <= 21 && !CheckGameLogs(modGlobals::g_oWeekSchedule[iWeek]))
        return;
    if (!CheckGameplansAndClearLocks())
        return;
    if (iWeek < 1 || iWeek > 21)
        return;
    const clsScheduleList& oWeek = modGlobals::g_oWeekSchedule[iWeek];
    if (!CheckLineups(oWeek))
        return;
    RunningScope running;
    WeekProgress progress;
    try {
        // From here the week changes the league game by game and step by step:
        // an error that breaks it off leaves a league no save may keep.
        const modGlobals::LeagueChangeScope change;
        Breathe();
        auto& db = modDatabase::g_dbStats;
        const std::string sWeekTable = NumberedTable("Week", iWeek, "Stats");
        if (db.IsOpen() && db.TableExists(sWeekTable))
            db.Execute("DELETE FROM " + sWeekTable + " WHERE PlayerID > 0");
        PlayGames(oWeek, true);
        if (modGlobals::g_iScreen == 200)
            modGlobals::g_iScreen = iWeek < 16 ? 21 : 38;
        PlayGames(oWeek, false);
        modGlobals::g_aiTaskChecked.fill(0);
        RunUpkeep(progress);
    } catch (const GameAbandoned&) {
        // Leaving under a running game: no further game, no upkeep, no next week.
        g_iSimSeason = 0;
        g_iNoProgress = 0;
        return;
    } catch (const std::exception& e) {
        // Broken off (and the league marked) after games that failed or
        // count without some of their steps: the error's message names them.
        if (!WeekHasFailures())
            throw;
        ThrowWeekBrokenOff(e);
    }
    // The week is played: the week screens, the summary strip and the panel
    // read the league again after it, and a read refused there leaves the
    // week played.
    modGlobals::ChangeMade();
    TellWeekFailures();
}

} // namespace modSimEngine
