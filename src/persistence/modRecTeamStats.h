#pragma once
// The team-statistics block of the team record: one season line (the team's own, or its opponents' against it).
#include "stats/clsTeamStats.h"
#include "persistence/clsRecordLayout.h"

namespace modRecTeamStats {

const clsRecordLayout<clsTeamStats>& Layout();

} // namespace modRecTeamStats
