#pragma once
// The league calendar: the week advance outside the played weeks, the three
// changes of stage, the new season, the season run and the game-day weather.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class clsTeam;

namespace modWeek {

// ---------------------------------------------------------------- weather

// Fills the five texts of one game's weather: 1 temperature in whole degrees,
// 2 the sky ("Dome", "Sunny", "Partly cloudy", "Cloudy", "Overcast",
// "Light snow", "Rain", "Snow"), 3 wind speed, 4 chance of precipitation in
// percent, 5 the sky's picture or empty when the file is missing. Computed from
// the home city's monthly climate, with no draw: the same week, city and away
// team always give the same weather. iCity 0 is the home team's city.
void GetGameWeather(std::int16_t iWeek, std::int16_t iHome, std::int16_t iAway, std::array<std::string, 6>& asWeather,
                    std::int16_t iDome, std::int16_t iCity);

// The climate month of a game of week iWeek while the league is in week
// iLeagueWeek: "SEP", "OCT", "NOV", "DEC", or "JAN" for the late weeks once
// the league is past week 16.
std::string WeatherMonth(std::int16_t iWeek, std::int16_t iLeagueWeek);

struct Weather {
    long lTemp = 0, lWind = 0, lPrecip = 0;
    std::string sSky, sPicture; // picture relative to the program folder
};
// An outdoor game's weather from the month's climate values (average
// temperature, wind, precipitation figure) and the away team's id.
Weather OutdoorWeather(double dTemp, double dWind, double dRain, std::int16_t iAway);
// A domed stadium's weather by the away team's id.
Weather DomeWeather(std::int16_t iAway);

// ---------------------------------------------------------------- formation mixes

// Forgets that the user saved a formation mix this week.
void ClearSavedFormationMixes();
// The saved-mix flags of the offensive and the defensive formation screens.
inline std::int16_t g_iOffMixSaved = 0;
inline std::int16_t g_iDefMixSaved = 0;

} // namespace modWeek
