// The new year: the close of a played season and the opening of the next
// league year, in a fixed order that the later steps rely on.
#include "common/modGlobalFunctions.h"
#include "season/modRanking.h"
#include "league/modRosterAI.h"
#include "common/modTeamSummary.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"
#include "playbook/modDepthChartAI.h"
#include "season/modPostseason.h"
#include "season/modSchedule.h"
#include "stats/clsPlayTrackerList.h"
#include "stats/modDBStats.h"

#include <exception>

namespace modOffseason {

namespace {

void Message(const char* sText) {
    if (modSimEngine::g_iNoProgress == 0)
        platform::Host().ProgressMessage(sText);
}

// Heals the season's injuries, re-derives each player's card and rolls the
// transfer marks: a transfer who sat out is eligible, every other mark ends.
void ResetPlayers() {
    // Every player the league has ever had: each is looked at without a shared
    // copy of him (the list keeps him meanwhile).
    const auto& players = *modGlobals::g_oPlayers;
    const std::int32_t n = players.Count();
    for (std::int32_t i = 1; i <= n; ++i) {
        clsPlayer* const p = players.begin()[i - 1].get();
        if (p->InjuryReport < 6) {
            p->InjuryReport = 0;
            p->TimeInjured = 0;
            p->Health = 0;
        }
        modRosterAI::ResetPlayerCards(i);
        if (p->iTransfer == 2) {
            p->iTransfer = 3;
            p->Active = 1;
        } else {
            p->iTransfer = 0;
        }
        platform::Host().DoEvents();
        if (i % 10 == 1)
            modGlobalFunctions::ProgressTick(1);
    }
}

// Rewrites the statistics database compactly when it is mostly free pages.
// The original file stays until the compacted copy replaces it; when the copy
// cannot be made the league goes on with the original.
void CompactStats() {
    auto& db = modDatabase::g_dbStats;
    // The pages a season's week rows leave free are filled again by the next
    // season's; a rewrite (and its check) costs in proportion to every season
    // the league has kept. The file is rewritten only when free pages are
    // the larger part of it, so it never holds much more than a season's
    // churn beside what it keeps.
    try {
        const long long lPages = db.QueryValue("PRAGMA page_count").AsLong();
        const long long lFree = db.QueryValue("PRAGMA freelist_count").AsLong();
        if (lFree * 2 <= lPages)
            return;
    } catch (const std::exception&) {
    }
    const auto path = db.Path();
    db.Close();
    try {
        platform::Database::CompactFile(path);
    } catch (const std::exception&) {
    }
    modDatabase::OpenWorking(db, path);
}

void RefillCharts() {
    for (const auto& pTeam : *modGlobals::g_oTeams) {
        const auto pOff = pTeam->OffDepth();
        const auto pDef = pTeam->DefDepth();
        const auto pST = pTeam->STDepth();
        for (std::int16_t i = 1; i <= 100; ++i) {
            pOff->SetLockPos(i, 0);
            pDef->SetLockPos(i, 0);
            pST->SetLockPos(i, 0);
        }
        modDepthChartAI::FillDepthCharts(std::to_string(pTeam->Id), 0);
        modGlobalFunctions::ProgressTick(1);
    }
}

void DropOffers() {
    for (const auto& pTeam : *modGlobals::g_oTeams)
        while (pTeam->Count() > 0) {
            pTeam->Delete(1);
            platform::Host().DoEvents();
        }
}

} // namespace

void DeleteAllEmails() { modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id > 0"); }

void HealCampInjuries() {
    for (const auto& p : *modGlobals::g_oPlayers)
        if (p->InjuryReport == 6) {
            p->InjuryReport = 0;
            p->TimeInjured = 0;
            p->Health = 0;
        }
}

void RollOverYear() {
    auto& config = *modGlobals::g_oConfig;
    if (config.iWeek != 22 || config.iSeason != 1)
        return;
    config.iSeason = 0;

    DeleteAllEmails();
    Message("Updating coach stats");
    std::vector<std::int16_t> aiConfPlace;
    RecordTeamHistory(aiConfPlace);
    platform::Host().ProgressMessage("Graduating players");
    GraduatePlayers();
    Message("Setting up coaching changes");
    ResetPlayers();
    Message("Updating databases");
    modRanking::SetTeamBudgets();

    ++config.iYear;
    ++config.iYearStart;
    modSchedule::DeleteExpiredSchedMatches();
    modDBStats::CreatePlayerStatsTable(config.iYear);
    CompactStats();
    // The views read every season table: the new one joins them.
    modDBStats::RebuildStatQueries();
    for (std::size_t i = 1; i < modGlobals::kTeamSlots; ++i) {
        modGlobals::g_aoOffTrackers[static_cast<long long>(i)] = clsPlayTrackerList();
        modGlobals::g_aoDefTrackers[static_cast<long long>(i)] = clsPlayTrackerList();
    }
    // The title game and the late playoff rounds move to another series bowl.
    modPostseason::RotateSeriesBowls();

    RetireAndFireCoaches();
    OfferJobToFiredCoach();
    Message("Updating team budgets");
    RefillCharts();
    DropOffers();
    if (config.iDeclare == 1)
        ListDeclareCandidates();
    PickTransferCandidates();
    if (config.iConfMovement > 0)
        MoveConferenceTeams();
    modTeamSummary::ResetTeam();
}

} // namespace modOffseason
