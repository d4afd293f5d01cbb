#pragma once
// The bands and thresholds of injuries on a play and of the week's healing,
// each a small function so that every edge can be read on its own.
#include <cstdint>

namespace modInjury::bands {

// The severity class of an injury: a roll of 1 to 100, and for the rarest
// rolls a second roll of the class itself.
std::int16_t SeverityClass();
// A flagged play hurts nobody on a roll of 1 to 100 below this, by the league's
// injury setting (0 for the settings that never spare one).
std::int32_t SparedBelow(std::int16_t iSetting);
// The roll a week of healing needs, by trainer grade 1 (best) to 5.
std::int32_t TrainerThreshold(std::int16_t iGrade);
// The roll a step toward "Probable" needs by the weeks left; 0 never.
std::int32_t StepThreshold(double dLeft);

} // namespace modInjury::bands
