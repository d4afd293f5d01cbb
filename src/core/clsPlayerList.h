#pragma once
// Every player and recruit of the league, each under his player id. Deleting a
// player who is not on the list changes nothing.
#include "core/clsKeyedList.h"
#include "core/clsPlayer.h"

class clsPlayerList : public clsKeyedList<clsPlayer, &clsPlayer::Id, KeyedListRules{.bIgnoreMissingDelete = true}> {};
