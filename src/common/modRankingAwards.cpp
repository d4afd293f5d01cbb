// The season awards: the preseason watch lists of the eleven position awards.
#include "common/modRanking.h"

#include "common/SortEntry.h"
#include "common/modRandom.h"
#include "common/modRosterAI.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <vector>

namespace modRanking {

namespace {

// The depth-chart entries an award watches on one team, in order. The
// defensive line and linebacker lists read the second man at RDE and WLB.
std::vector<std::int32_t> WatchedEntries(std::int16_t iAward, const clsTeam& team) {
    const auto& o = *team.OffDepth();
    const auto& d = *team.DefDepth();
    const auto& s = *team.STDepth();
    switch (iAward) {
    case 1: return {o.GetQB(1)};
    case 2: return {o.GetRB(1)};
    case 3: return {o.GetSE(1), o.GetFL(1)};
    case 4: return {o.GetTE(1)};
    case 5: return {o.GetLT(1), o.GetLG(1), o.GetC(1), o.GetRG(1), o.GetRT(1)};
    case 6: return {d.GetLDE(1), d.GetLDT(1), d.GetRDE(2)};
    case 7: return {d.GetMLB(1), d.GetSLB(1), d.GetWLB(2)};
    case 8: return {d.GetPCB(1), d.GetFS(1), d.GetSS(1)};
    case 9: return {s.GetK(1)};
    case 10: return {s.GetP(1)};
    case 11: {
        // One entry when the kick returner also returns punts.
        const std::int32_t lKR = s.GetKR(1), lPR = s.GetPR(1);
        if (lPR == lKR)
            return {lKR};
        return {lKR, lPR};
    }
    default: return {};
    }
}

} // namespace

void FillAwardWatchList(std::int16_t iAward) {
    auto& list = modGlobals::g_oAwardFinalists[iAward];
    list = clsWatchList{};
    std::vector<SortEntry> entries(1);
    for (std::int32_t i = 1; i <= modGlobals::g_oTeams->Count(); ++i)
        for (const std::int32_t lId : WatchedEntries(iAward, *modGlobals::g_oTeams->Item(i)))
            entries.push_back({lId, 0.0});
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const auto pPlayer = entries[i].lId > 0 ? modGlobals::g_oPlayers->ItemById(entries[i].lId) : nullptr;
        if (!pPlayer)
            continue;
        if (iAward == 11)
            entries[i].dScore = std::max(pPlayer->PlayerSkills().KickReturn, pPlayer->PlayerSkills().PuntReturn);
        else
            entries[i].dScore = pPlayer->GetOverall();
    }
    const auto iCount = static_cast<std::int16_t>(entries.size() - 1);
    modRosterAI::SortIdsByScore(entries, iCount, 0);
    const double dTeams = modGlobals::g_oTeams->Count();
    const auto n = static_cast<std::size_t>(platform::RoundHalfEven(dTeams / 2.75 + modRandom::RandomInteger(1, 3)));
    // The best n, then by name. A player met twice (a starter in two watched
    // slots) is listed once and the list goes on; empty slots list nobody.
    std::vector<SortEntry> best(1);
    for (std::size_t i = 1; i <= std::min(n, entries.size() - 1); ++i)
        best.push_back(entries[i]);
    modRosterAI::SortIdsByName(best, static_cast<std::int16_t>(best.size() - 1), 0, 0);
    for (std::size_t i = 1; i < best.size(); ++i) {
        if (best[i].lId <= 0)
            continue;
        auto pWatch = std::make_shared<clsWatch>();
        pWatch->Id = best[i].lId;
        list.Add(pWatch);
    }
}

void SetPreseasonWatchLists() {
    for (std::int16_t iAward = 1; iAward <= 11; ++iAward)
        FillAwardWatchList(iAward);
}

} // namespace modRanking
