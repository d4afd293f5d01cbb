// Stand-in until the record books are built.
#include "stats/modRecords.h"

namespace modRecords {

void CheckSeasonRecords(std::int32_t) {}
void CheckGameRecords(std::int32_t, std::int16_t) {}

} // namespace modRecords
