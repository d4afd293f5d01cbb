// Stand-in until game statistics are built: the game lines of the players of the game in play, keyed by player id; a line asked for that is missing is made and added.
#pragma once
#include "core/clsKeyedList.h"
#include "stats/clsGameStats.h"

#include <memory>
#include <string>

class clsPlayerGameStats : public clsKeyedList<clsGameStats, &clsGameStats::GameId, KeyedListRules{.bIgnoreDuplicateAdd = true}> {
public:
    using clsKeyedList::Item;
    // The player's line; a missing one is made (player, team, opponent, home flag, week) and added.
    std::shared_ptr<clsGameStats> Line(std::int32_t lPlayerId);
};
