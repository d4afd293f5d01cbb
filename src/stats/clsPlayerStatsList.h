// Stand-in until game statistics are built: the season lines of the players of the game in play, keyed by player id; a second line for a player is not added.
#pragma once
#include "core/clsKeyedList.h"
#include "stats/clsPlayerStats.h"

class clsPlayerStatsList : public clsKeyedList<clsPlayerStats, &clsPlayerStats::PlayerId, KeyedListRules{.bIgnoreDuplicateAdd = true}> {};
