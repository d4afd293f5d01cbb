// Stand-in until the athletic directors' budgets are built: the rollover's call for next year's budgets.
#pragma once

namespace modRanking {

// Every team's finances, staff and recruiting budgets for the coming year.
void SetTeamBudgets();

} // namespace modRanking
