// Stand-in until the athletic directors' budgets are built: every team keeps this year's budgets.
#include "staff/modTeamBudgetsStandIn.h"

namespace modRanking {

void SetTeamBudgets() {}

} // namespace modRanking
