// Stand-in until the season calendar is built: the game-day weather (a mild, sunny day, or the dome) and the formation-mix flags of the week.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace modWeek {

// Fills the five texts: 1 temperature in whole degrees, 2 the sky ("Sunny",
// "Partly cloudy", "Cloudy", "Overcast", "Light snow", "Rain", "Snow", or
// "Dome"), 3 humidity, 4 wind, 5 the sky's picture or empty. iCity 0 is the
// home team's city.
void GetGameWeather(std::int16_t iWeek, std::int16_t iHome, std::int16_t iAway, std::array<std::string, 6>& asWeather,
                    std::int16_t iDome, std::int16_t iCity);
// Forgets that the user saved a formation mix this week.
void ClearSavedFormationMixes();

} // namespace modWeek
