#pragma once
// One team's pending game requests in the save file: its 32 bid-table slots in
// order, 2 bytes each (slot 0 and slot 16 unused and written as zero). Slots 1
// to 15 name the team asked for that week (negative: an away game), slots 17 to
// 31 hold the series marks of those weeks.
#include "persistence/clsRecordLayout.h"

#include <array>
#include <cstdint>

namespace modRecScheduleBids {

using TeamBids = std::array<std::int16_t, 32>;

const clsRecordLayout<TeamBids>& Layout();

} // namespace modRecScheduleBids
