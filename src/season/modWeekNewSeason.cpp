/*
 * Carries the league into a new training camp. StartNewSeason disables the forms around
 * NewSeasonSteps, which wipes the past season through ClearSeason and only then sets the calendar
 * to week 1 of camp, before the services fill charts, schedule and rankings. The steps work on the
 * shared modGlobals objects, so their order matters.
 */
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "season/clsRanking.h"
#include "season/clsTeamStanding.h"
#include "season/modWeek.h"
#include "stats/clsTeamStats.h"

namespace modWeek {

void ClearSeason() {
    using namespace modGlobals;
    for (const auto& pTeam : *g_oTeams) {
        pTeam->SetTeamStanding(std::make_shared<clsTeamStanding>());
        pTeam->SetTeamStats(std::make_shared<clsTeamStats>());
        pTeam->SetOppTeamStats(std::make_shared<clsTeamStats>());
        for (std::int16_t w = 1; w <= 21; ++w)
            pTeam->SetGame(w, 0);
    }
    // The recruiting class standings belong to signing day, not to the season.
    for (const auto& pRanking : *g_oRankings) {
        // Fields not copied below fall back to their defaults. Assigning into the existing object
        // keeps pointers to it valid.
        clsRanking fresh;
        fresh.TeamId = pRanking->TeamId;
        fresh.RecruitRank = pRanking->RecruitRank;
        fresh.RecruitClassPts = pRanking->RecruitClassPts;
        *pRanking = fresh;
    }
    for (auto& aiBids : g_iScheduleBids)
        aiBids.fill(0);
    *g_oWatchGames = clsWatchList();
    for (std::size_t i = 1; i < kAwardSlots; ++i)
        g_oAwardFinalists[static_cast<long long>(i)] = clsWatchList();
    for (long w = 1; w <= 21; ++w) {
        // Each week has its own stats table; its rows go but the table stays, and a week without a
        // table is skipped.
        const std::string sTable = modSimEngine::NumberedTable("Week", w, "Stats");
        if (modDatabase::TableExists(sTable))
            modDatabase::g_dbStats.Execute("DELETE FROM \"" + sTable + "\"");
    }
}

namespace {

void NewSeasonSteps(AdvanceServices& s) {
    // A sim run sets this flag to 1 and opens its own progress window, so no second one opens
    // here. Reading the flag once keeps open and close paired even if it changes midway.
    const bool bProgress = modSimEngine::g_iNoProgress != 1;
    if (bProgress)
        platform::Host().ProgressOpen(0, "Advancing to training camp");
    ClearSavedFormationMixes();
    s.BuildNextRecruitClass();
    ClearSeason();
    // Injuries that last until the next camp end here, before the charts fill.
    modOffseason::HealCampInjuries();
    auto& config = *modGlobals::g_oConfig;
    config.iWeek = 1;
    config.SetStage("Training Camp");
    // SimSeasons sets the selected team's switches to 0 for its run, so that team's chart is
    // filled here too.
    for (const auto& pTeam : *modGlobals::g_oTeams)
        if (modGlobals::g_oOptions->GetHumanRosterAI(pTeam->Id) == 0)
            s.FillDepthCharts(std::to_string(pTeam->Id));
    s.CreateLeagueSchedule();
    s.SetPreseasonRankings();
    s.SetGameOfTheWeek();
    s.SetAllTeamNeeds();
    s.UpdatePlayerMorale();
    s.UpdateFanInterest();
    s.SendInstructionEmail("Budget");
    if (bProgress)
        platform::Host().ProgressClose();
}

} // namespace

void StartNewSeason() {
    AdvanceServices& s = Services();
    s.DisableForms();
    // The screens come back however the change ends.
    try {
        NewSeasonSteps(s);
    } catch (...) {
        s.EnableForms();
        throw;
    }
    s.EnableForms();
}

} // namespace modWeek
