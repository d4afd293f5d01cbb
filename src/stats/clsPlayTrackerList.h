#pragma once
// A team's play-call trackers over one catalogue (its offensive or its
// defensive plays), keyed by play id, in catalogue order. A missing key gives
// no tracker; a duplicate Add and a missing Delete are errors.
#include "core/clsKeyedList.h"
#include "stats/clsPlayTracker.h"

#include <cstdint>

class clsPlayTrackerList : public clsKeyedList<clsPlayTracker, &clsPlayTracker::Id> {
public:
    // A new tracker holding the sums of the trackers of that formation and
    // play type (0 matches any); all zero when none matches. Its Id,
    // Formation and PlayType are 0.
    clsPlayTracker GetPlayTrack(std::int16_t iFormation, std::int16_t iPlayType) const;
    // Every tracker's counters back to 0 (a new season): plays stay.
    void Reset();
};
