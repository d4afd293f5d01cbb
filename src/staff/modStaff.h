#pragma once
// The coaching staff of the teams.
#include "core/clsCoach.h"

#include <cstdint>

namespace modStaff {

// Makes sure a coach who has just become iTeam's head coach has an offensive and
// a defensive full playbook, both marked as used by iTeam. A coach who has books
// keeps them, percentages and all; a coach without (or whose ids name no book)
// gets new ones under the league's next playbook ids, holding every catalogue
// play of each type or focus at 0 % in catalogue order.
void CreateCoachPlaybooks(clsCoach& oCoach, std::int16_t iTeam);

} // namespace modStaff
