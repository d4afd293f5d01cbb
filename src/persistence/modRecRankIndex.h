#pragma once
// The rank-index block of the save file: for nine polls and ranks, the team id at
// every place 1 to 200 (place 0 unused). All 200 places are kept, so a league of
// more than 150 teams keeps its whole tables.
#include "persistence/clsRecordLayout.h"
#include "season/clsRankingList.h"

namespace modRecRankIndex {

const clsRecordLayout<clsRankingList>& Layout();

} // namespace modRecRankIndex
