// Stand-in until the weekly recruiting cycle is built: the in-season steps do nothing yet.
#include "recruiting/modRecruiting.h"

namespace modRecruiting {

void BuildInSeasonVisitList() {}
void SetCpuInSeasonVisits() {}
void UpdateRecruitInterest(std::int16_t, std::int16_t) {}
void UpdateRecruitSeasonStats(clsRecruit&) {}

} // namespace modRecruiting
