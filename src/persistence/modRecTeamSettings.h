#pragma once
// The team-settings record of the coach file: the team's staff, budgets,
// tendencies, formation mixes, uniform numbers, depth charts and roster as its
// coach left them, without the lock flags and position priorities.
#include "core/clsTeam.h"
#include "persistence/clsRecordLayout.h"

namespace modRecTeamSettings {

const clsRecordLayout<clsTeam>& Layout();

} // namespace modRecTeamSettings
