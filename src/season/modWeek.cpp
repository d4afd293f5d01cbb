// Stand-in until the season calendar is built.
#include "season/modWeek.h"

namespace modWeek {

void GetGameWeather(std::int16_t, std::int16_t, std::int16_t, std::array<std::string, 6>& asWeather, std::int16_t iDome,
                    std::int16_t) {
    asWeather[1] = "65";
    asWeather[2] = iDome == 1 ? "Dome" : "Sunny";
    asWeather[3] = "50%";
    asWeather[4] = "5 mph";
    asWeather[5].clear();
}

void ClearSavedFormationMixes() {}

} // namespace modWeek
