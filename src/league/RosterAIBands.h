#pragma once
// The bands of player morale, each a small function so that every edge can be
// read on its own.
#include <cstdint>
#include <string>

namespace modRosterAI::bands {

// The level 1 to 5 of a morale score.
std::int16_t MoraleLevel(std::int16_t iScore);
// The rule group of a position abbreviation: "OFF SKILL", "OFF" or "DEF".
std::string PositionGroup(const std::string& sPos);

} // namespace modRosterAI::bands
