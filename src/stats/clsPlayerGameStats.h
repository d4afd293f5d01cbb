#pragma once
// The statistics lines of the game in play, one per player, keyed by the
// player id as text and kept in the order they were made: the game set-up
// makes the dressed players' lines (home roster, then away), and a player
// credited without a line gets one on demand, so crediting a named player
// never fails. Id 0 names nobody and finds no line. A second line for a player
// is not added.
#include "core/clsKeyedList.h"
#include "stats/clsGameStats.h"

#include <memory>
#include <string>

class clsPlayerGameStats : public clsKeyedList<clsGameStats, &clsGameStats::GameId, KeyedListRules{.bIgnoreDuplicateAdd = true}> {
public:
    using clsKeyedList::Item;
    // The line under the key; a missing key other than "0" makes the player's
    // line (see Line). "0" gives no line.
    std::shared_ptr<clsGameStats> Item(const std::string& sKey);
    std::shared_ptr<clsGameStats> Item(const char* sKey) { return Item(std::string(sKey)); }
    // The player's line, made and added when missing: its side is the home
    // side when the player belongs to the home team of the game in play, else
    // the away side (a player of neither team included); a player missing
    // from the player list gets only his id. Id 0 gives no line.
    std::shared_ptr<clsGameStats> Line(std::int32_t lPlayerId);
};
