// The offseason's transfer candidates: young players of good programs who sat
// behind others and want to leave.
#include "common/SortEntry.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/clsPlayerTransferList.h"
#include "league/modOffseason.h"
#include "league/modPlayerDev.h"
#include "season/clsRankingList.h"
#include "stats/clsPlayerSeasonStats.h"

#include <array>
#include <map>
#include <memory>

namespace modOffseason {

namespace {

// The position caps alone can add up to more than this (17 positions at six or more each make at
// least 102), so the total needs its own limit.
constexpr std::size_t kMaxPicked = 100;

// Wanting to play is the mean of PlayingTime and Ego, and it matters only to a second-stringer.
// With 70 and 58 it is 64: enough to leave at level 5 (above 63), not at level 4 (above 75). A
// first-stringer, or anyone below level 4, stays.
bool Unhappy(std::int16_t iLevel, std::int16_t iDepth, const clsPlayer& p) {
    const double dWant = (p.PlayingTime + p.Ego) / 2.0;
    if (iLevel >= 5)
        return iDepth >= 3 || (iDepth == 2 && dWant > 63);
    if (iLevel == 4)
        return iDepth >= 3 || (iDepth == 2 && dWant > 75);
    return false;
}

} // namespace

// Works in two passes: the first scores every unhappy player, the second walks the sorted scores
// and marks players until a cap stops it.
void PickTransferCandidates() {
    std::array<std::int16_t, 18> aiCap{};
    for (std::size_t i = 1; i <= 17; ++i)
        aiCap[i] = static_cast<std::int16_t>(modRandom::RandomInteger(6, 9));
    *modGlobals::g_oTransfers = clsPlayerTransferList();
    clsPlayerSeasonStats oStats;
    // RollOverYear has already advanced iYearStart, so one less is the season just closed.
    oStats.OpenPlayerRecordset(static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart - 1), 0);

    // Entry 0 is a filler: candidates count from 1, hence the size less one below.
    std::vector<SortEntry> candidates(1);
    const auto iTeams = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    for (std::int16_t iPlace = 1; iPlace <= iTeams; ++iPlace) {
        const auto pTeam = modGlobals::g_oTeams->ItemById(modGlobals::g_oRankings->GetTalentRank(iPlace));
        if (!pTeam || pTeam->dPrestige <= 43)
            continue;
        for (const auto& pEntry : *pTeam->RosterPlayer()) {
            const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId);
            if (!p || p->iTransfer != 0 || p->iYear >= 3)
                continue;
            if (!(p->CurrOverall > 53 || (p->CurrOverall > 48 && p->FutureOverall > 59)))
                continue;
            const std::int16_t iDepth = modRosterAI::GetDepthRank(p->Id, pTeam->Id);
            // If the call leaves this at 6, Unhappy treats it like level 5.
            std::int16_t iLevel = 6;
            modPlayerDev::GetSeasonPerformance(p->Id, p->GetPos(), oStats, iLevel, 0);
            if (!Unhappy(iLevel, iDepth, *p) || modRosterAI::StarterLeavesForPros(p->Id, pTeam->Id) == 1)
                continue;
            // Current ability weighs four times future ability. Future 60, current 50, Ego 60,
            // depth 2 and level 5 give 30 + 100 + 20 + 10 + 25 = 185.
            candidates.push_back(
                {p->Id, p->FutureOverall / 2 + 2 * p->CurrOverall + p->Ego / 3.0 + 5 * iDepth + 5 * iLevel});
        }
    }
    oStats.CloseRecordset();
    const auto n = static_cast<std::int16_t>(candidates.size() - 1);
    if (n > 1)
        modRosterAI::SortIdsByScore(candidates, n, 0);

    std::array<std::int16_t, 18> aiPosCount{};
    std::map<std::int16_t, int> teamCount;
    std::size_t lPicked = 0;
    for (std::int16_t i = 1; i <= n && lPicked < kMaxPicked; ++i) {
        const std::int32_t lId = candidates[static_cast<std::size_t>(i)].lId;
        const auto p = lId > 0 ? modGlobals::g_oPlayers->ItemById(lId) : nullptr;
        if (!p || p->pos < 1 || p->pos > 17)
            continue;
        const auto iPos = static_cast<std::size_t>(p->pos);
        if (aiPosCount[iPos] >= aiCap[iPos])
            continue;
        const int iFromTeam = teamCount[p->Team];
        // Also keeps the index into kAbove within 0 to 2.
        if (iFromTeam >= 3)
            continue;
        static constexpr std::array<int, 3> kAbove{5, 20, 30};
        // A team's first, second and third departures pass 95, 80 and 70 times in 100. A player
        // who fails the roll is not tried again and uses up no cap.
        if (modRandom::RandomInteger(1, 100) <= kAbove[static_cast<std::size_t>(iFromTeam)])
            continue;
        p->iTransfer = 1;
        auto pRecord = std::make_shared<clsPlayerTransfer>();
        pRecord->Id = p->Id;
        modGlobals::g_oTransfers->Add(pRecord);
        ++teamCount[p->Team];
        ++aiPosCount[iPos];
        ++lPicked;
    }
}

} // namespace modOffseason
