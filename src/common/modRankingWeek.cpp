// Stand-in until rankings, polls and awards are built: the weekly steps do nothing yet.
#include "common/modRanking.h"

namespace modRanking {

void UpdateWeeklyRankings() {}
void AnnounceAwardFinalists() {}
void FinalizeAwards() {}
void UpdateFanInterest(std::int32_t) {}

} // namespace modRanking
