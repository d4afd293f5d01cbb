/*
 * Resolves medium passes by giving the downfield-pass resolution, which the long pass uses too,
 * its own constants and charts. ResolveMediumPass starts it on the current game; the resolution
 * reaches the charts through the two functions stored in kRules, and MedPassChart applies a single
 * row to the game.
 */
#include "engine/modMedPassEngine.h"

#include "core/modGlobals.h"
#include "engine/clsGameInfo.h"

namespace modMedPassEngine {

// Applies one row of the medium charts to oGame. The two flags go on in the order scramble,
// penalty; both are int16 references, so swapping them would compile and mix up the two outcomes.
void MedPassChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iScramble,
                  std::int16_t& iPenalty, clsGameInfo& oGame) {
    resultcharts::ApplyChartRow(MedPassCharts(), key, lRow, oGame, iScramble, iPenalty);
}

namespace {

// Charts and Chart must name the same family, or the key would be chosen from one set of tables
// and applied to another. Designated initialisers have to keep the order in which Rules declares
// its fields.
constexpr downfieldpass::Rules kRules{
    .Charts = MedPassCharts,
    .Chart = MedPassChart,
    .oDefenceCuts = {.aStopRun = {{{70, 2}}}, .aNormal = {{{80, 5}, {55, 4}, {30, 2}}}, .aStopPass = {{{75, 3}, {45, 1}}}},
    .iIntCancelAtMost = 22,
    .iLateIntAbove = 94,
    .bLateIntClearsSack = true,
    .oLateIntYards = {10, 20},
    .iNoiseFrom = 16,
    .oNoiseDown = {2, 5},
    .bCoverageSack = false,
    .iThirdDownAbove = 88,
    .oThirdDownPast = {1, 5},
    .oTopGains = {81, {60, {40, 50}}, {30, {30, 50}}},
    .oMiddleGains = {51, {85, {40, 50}}, {70, {30, 45}}},
    .iShortGainAbove = 90,
    .lYardsBrakeAbove = 320,
    .dRatingLimit = 95,
    .bHumanShortCompletion = true,
    .aTouchdownBrakes = {{{6, 17, {1, 5}}, {5, 25, {1, 5}}, {4, 50, {1, 5}}}},
    .bFourthDownShort = false,
};

} // namespace

// Gives other code read access to the same constants that ResolveMediumPass plays by; the
// reference stays valid for the whole run.
const downfieldpass::Rules& MediumRules() {
    return kRules;
}

// A game must be in play, because g_oGameInfo is dereferenced at once. The facts are taken from
// the same game object that receives the result.
void ResolveMediumPass(std::int32_t& lRow) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    downfieldpass::Resolve(kRules, lRow, g, playresolution::GameFacts(g), playresolution::GameCalls());
}

} // namespace modMedPassEngine
