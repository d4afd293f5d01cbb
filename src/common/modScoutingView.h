// How exactly the user sees a player's ratings: the one rule every screen and page that shows ratings reads them by.
#pragma once
#include <cstdint>
#include <string>

namespace modScoutingView {

// Scouting levels 1 (most exact) to 5.
struct ScoutLevels {
    std::int16_t iLevel = 1;   // overall values, attributes and position skills
    std::int16_t iSTLevel = 1; // punt return, kick return and long snapping
};

// The levels at which the user's team (the configuration's selected team) sees
// a player of position sPos on team iTeamId: his own players at the grade of the
// coordinator for the position group, the return and snapping skills at the
// special-teams coordinator's grade; every other player at the user's college
// scouting for the position, both levels alike. Without a user team in the list
// both levels are 1.
ScoutLevels GetScoutLevels(std::int16_t iTeamId, const std::string& sPos);

} // namespace modScoutingView
