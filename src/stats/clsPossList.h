// Stand-in until game statistics are built: the drive log of the game in play, keyed by drive number.
#pragma once
#include "core/clsKeyedList.h"
#include "stats/clsPossession.h"

class clsPossList : public clsKeyedList<clsPossession, &clsPossession::Id> {};
