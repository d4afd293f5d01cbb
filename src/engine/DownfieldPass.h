#pragma once
// The medium and the long pass: one resolution with two sets of constants
// (modMedPassEngine and modLongPassEngine each hold theirs). The chart writes the
// raw result; then come the defence's cut, the injury roll, the interception
// overrides, the noise on long gains, the scramble hand-back, the completion
// rules, the sack, interception or catch with the goal line and the touchdown
// brake, the fumble, the tacklers and the penalty roll, in that order, every
// draw where its step makes it.
#include "engine/PlayResolution.h"
#include "engine/ResultCharts.h"

#include <array>
#include <cstdint>

class clsGameInfo;

namespace downfieldpass {

using playresolution::YardRange;

// A d100 above iAbove replaces the gain by a draw from oYards.
struct Trim {
    std::int16_t iAbove = 0;
    YardRange oYards;
};

// Long gains of a completion: from iFrom yards on, one d100 tried against the
// two trims in order.
struct GainBand {
    std::int16_t iFrom = 0;
    Trim oFirst;
    Trim oSecond;
};

struct Rules {
    const resultcharts::ChartFamily& (*Charts)();
    void (*Chart)(const resultcharts::ChartKey&, std::int32_t, std::int16_t&, std::int16_t&, clsGameInfo&);

    playresolution::DefenceCuts oDefenceCuts;
    // A chart's interception is dropped on a d100 of this or less.
    std::int16_t iIntCancelAtMost = 0;
    // Late in the game a quarterback without an interception throws one on a d100 above this.
    std::int16_t iLateIntAbove = 0;
    bool bLateIntClearsSack = false;
    YardRange oLateIntYards;
    // Gains from iNoiseFrom to 99 vary: up 1 to 4, or down by oNoiseDown.
    std::int16_t iNoiseFrom = 0;
    YardRange oNoiseDown;
    // A d100 of 96 or more is a sack whatever the chart gave (unless intercepted).
    bool bCoverageSack = false;
    // Third down short of the line: converted on a d100 above this, oThirdDownPast beyond the line.
    std::int16_t iThirdDownAbove = 0;
    YardRange oThirdDownPast;
    GainBand oTopGains;
    GainBand oMiddleGains;
    // Shorter gains gain a yard on a d100 above this.
    std::int16_t iShortGainAbove = 0;
    // Passing yards in the game past which a catch of 41 yards or more becomes 10 to 25.
    std::int32_t lYardsBrakeAbove = 0;
    // The no-gain rule: a season rating above this gets no short completion.
    double dRatingLimit = 0;
    // Whether the human's own offence may get its one-yard completion.
    bool bHumanShortCompletion = false;
    std::array<playresolution::TouchdownBrake, 3> aTouchdownBrakes;
    // Fourth down: a catch reaching the line to gain falls a yard short on a d100 above 85.
    bool bFourthDownShort = false;
};

// Resolves one pass of chart row lRow into g.
void Resolve(const Rules& rules, std::int32_t lRow, clsGameInfo& g, const playresolution::PlayFacts& facts,
             const playresolution::PlayCalls& calls);

} // namespace downfieldpass
