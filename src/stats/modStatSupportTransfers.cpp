// Stand-in until the transfer screen's statistics sort is built: the order stays as it was.
#include "stats/modStatSupport.h"

namespace modStatSupport {

void SortTransferStats(std::int16_t, std::int16_t, std::vector<std::int32_t>&, std::int16_t, std::int16_t) {}

} // namespace modStatSupport
