/*
 * Walks the list's trackers, either summing the matching ones into a fresh tracker or clearing
 * them in place.
 */
#include "stats/clsPlayTrackerList.h"

clsPlayTracker clsPlayTrackerList::GetPlayTrack(std::int16_t iFormation, std::int16_t iPlayType) const {
    clsPlayTracker oSum;
    // Both filters must hold: (2, 0) takes formation 2 with any play type.
    for (const auto& p : *this)
        if ((iFormation == 0 || p->Formation == iFormation) && (iPlayType == 0 || p->PlayType == iPlayType))
            oSum.AddCounts(*p);
    return oSum;
}

void clsPlayTrackerList::Reset() {
    for (const auto& p : *this)
        p->ResetCounts();
}
