#pragma once
// The sort by score when only the first places are read: a depth chart's
// coverage unit reads twelve places of a ranking of half the roster.
#include "common/SortEntry.h"

#include <cstdint>
#include <vector>

namespace modRosterAI {

// Puts into places 1 to iPlaces of entries 1 to iCount what SortIdsByScore
// puts there, ties alike; the places after them hold the other entries in an
// order of no meaning. A list past the selection sort's limit is sorted whole.
void SortIdsByScoreTop(std::vector<SortEntry>& entries, std::int16_t iCount, std::int16_t iDirection,
                       std::int16_t iPlaces);

} // namespace modRosterAI
