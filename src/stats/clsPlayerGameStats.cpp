// Stand-in until game statistics are built: the making of a missing game line.
#include "stats/clsPlayerGameStats.h"

#include "core/modGlobals.h"
#include "engine/modSimEngine.h"

std::shared_ptr<clsGameStats> clsPlayerGameStats::Line(std::int32_t lPlayerId) {
    if (auto p = ItemById(lPlayerId))
        return p;
    auto p = std::make_shared<clsGameStats>();
    p->GameId = lPlayerId;
    if (const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId)) {
        p->TeamId = pPlayer->Team;
        const bool bHome = modSimEngine::g_oHomeTeam && modSimEngine::g_oHomeTeam->Id == pPlayer->Team;
        p->iHome = bHome ? 1 : 0;
        const auto& pOpp = bHome ? modSimEngine::g_oAwayTeam : modSimEngine::g_oHomeTeam;
        p->OppId = pOpp ? pOpp->Id : 0;
    }
    p->iWeek = modGlobals::g_oConfig->iWeek;
    Add(p);
    return p;
}
