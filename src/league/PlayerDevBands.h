#pragma once
// The bands and draws of a player's development pass, each a small function of
// its own so that every band edge can be read apart from the whole pass.
#include <cstdint>

#include "league/modPlayerDev.h"

class clsPlayer;

namespace modPlayerDev::bands {

// The in-season pass's divisor of the gap a skill closes.
inline constexpr double kInSeasonDivisor = 8.5;
// The return and snapping skills' divisor by the pass.
inline double ReturnDivisor(eDevMode eMode) { return eMode == eDevMode::InSeason ? 4.5 : 6.0; }

// The band 0 to 5 of a training-split share: up to 15, 16-20, 21-25, 26-30, 31-35, above.
int SplitBand(std::int16_t iShare);
// A player's effort drawn by his work ethic.
std::int16_t EffortFor(std::int16_t iWorkEthic);
// A badly hurt player's effort, and his coaching factor when he is out for long.
void InjuryEffort(std::int16_t iReport, std::int16_t& iEffort, std::int16_t& iCoachingFactor);
// The full pass's divisor by class year and position, moved by the training split.
double FullPassDivisor(const clsPlayer& oPlayer, bool bHuman);
// The full pass's work on intelligence and adaptability by the split's share.
void TrainIntelligence(std::int16_t& iValue, bool bHuman, std::int16_t iShare);
void TrainAdaptability(std::int16_t& iValue, bool bHuman, std::int16_t iShare);
// The full pass's move toward the target weight.
void TrainWeight(clsPlayer& oPlayer, bool bHuman);

} // namespace modPlayerDev::bands
