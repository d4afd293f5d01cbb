// Stand-in until league creation is built.
#include "league/modCreateTeam.h"

namespace modCreateTeam {

void SetPlayerExpectation(std::int32_t) {}

} // namespace modCreateTeam
