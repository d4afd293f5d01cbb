#pragma once
// The control panel's season simulations: the rest of the season, and
// several whole seasons in turn, with no help from the user.
#include <cstdint>
#include <functional>
#include <string>

namespace modWeek {

// Plays and advances the league week by week until it stands in Training
// Camp week 1 of the next year, iSeasons times over (1 to 10), under the
// multi-week progress window and its stop button (a stop ends the run after
// the week in play). For the run the user's team lets the computer do every
// task; his switches come back however the run ends. A week that cannot be
// played stops the run (the week has said why). fnSimWeek plays one week of
// the season; the week simulation by default. Returns the seasons completed.
int SimSeasons(std::int16_t iSeasons, const std::function<void()>& fnSimWeek = {});
// The weeks of a run from the league's stage and week to the next Training
// Camp week 1, for the progress window's maximum.
long WeeksToNextCamp(const std::string& sStage, std::int16_t iWeek);

} // namespace modWeek
