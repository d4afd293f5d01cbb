// Stand-in until game statistics are built: a team's play-call trackers, keyed by play id.
#pragma once
#include "core/clsKeyedList.h"
#include "stats/clsPlayTracker.h"

class clsPlayTrackerList : public clsKeyedList<clsPlayTracker, &clsPlayTracker::Id> {};
