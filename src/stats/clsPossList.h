#pragma once
// The scoring drives of the game in play, in scoring order, keyed by their
// number (1, 2, ...), so the record with number k is also the k-th by position.
#include "core/clsKeyedList.h"
#include "stats/clsPossession.h"

class clsPossList : public clsKeyedList<clsPossession, &clsPossession::Id> {};
