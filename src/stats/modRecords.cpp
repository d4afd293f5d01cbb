// Stand-in until the record books are built.
#include "stats/modRecords.h"

namespace modRecords {

void CheckSeasonRecords(std::int32_t) {}

} // namespace modRecords
