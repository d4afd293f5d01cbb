#pragma once
// The season lines of the players of the game in play, keyed by player id as
// text; a missing key gives no line, and a second line for a player is not added.
#include "core/clsKeyedList.h"
#include "stats/clsPlayerStats.h"

class clsPlayerStatsList : public clsKeyedList<clsPlayerStats, &clsPlayerStats::PlayerId, KeyedListRules{.bIgnoreDuplicateAdd = true}> {};
