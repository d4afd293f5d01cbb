/*
 * Finds a player's line for the game in play, making it when missing. Item searches by text key
 * and hands a miss to Line, which fills in the sides and week from the global game state.
 */
#include "stats/clsPlayerGameStats.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"

std::shared_ptr<clsGameStats> clsPlayerGameStats::Item(const std::string& sKey) {
    // The qualified name reaches the base class's search; a bare Item would call this method again
    // without end.
    if (auto p = clsKeyedList::Item(sKey))
        return p;
    if (sKey == "0")
        return nullptr;
    // std::stol throws when the key does not begin with a number.
    return Line(static_cast<std::int32_t>(std::stol(sKey)));
}

std::shared_ptr<clsGameStats> clsPlayerGameStats::Line(std::int32_t lPlayerId) {
    if (lPlayerId == 0)
        return nullptr;
    if (auto p = ItemById(lPlayerId))
        return p;
    auto p = std::make_shared<clsGameStats>();
    // GameId carries the player id here because it is the list's key, so it is set before Add.
    p->GameId = lPlayerId;
    if (const auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayerId)) {
        const auto& pHome = modSimEngine::g_oHomeTeam;
        const auto& pAway = modSimEngine::g_oAwayTeam;
        const std::int16_t iHome = pHome ? pHome->Id : std::int16_t{0};
        const std::int16_t iAway = pAway ? pAway->Id : std::int16_t{0};
        // Without a home team every player counts as away, and the absent side's id is 0.
        const bool bHome = pHome && pPlayer->Team == iHome;
        p->TeamId = bHome ? iHome : iAway;
        p->OppId = bHome ? iAway : iHome;
        p->iHome = bHome ? 1 : 0;
        p->iWeek = modGlobals::g_oConfig->iWeek;
    }
    Add(p);
    return p;
}
