#include "engine/modLongPassEngine.h"

#include "core/modGlobals.h"
#include "engine/clsGameInfo.h"

namespace modLongPassEngine {

void LongPassChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iScramble,
                   std::int16_t& iPenalty, clsGameInfo& oGame) {
    resultcharts::ApplyChartRow(LongPassCharts(), key, lRow, oGame, iScramble, iPenalty);
}

namespace {

// Against the medium pass: bigger cuts, fewer dropped interceptions and longer
// late ones, wider noise, the coverage sack, longer conversions and long gains,
// a higher yards brake and rating limit, no one-yard completion for the human,
// a tighter touchdown brake and the fourth-down catch that falls a yard short.
constexpr downfieldpass::Rules kRules{
    .Charts = LongPassCharts,
    .Chart = LongPassChart,
    .oDefenceCuts = {.aStopRun = {{{70, 3}}}, .aNormal = {{{80, 6}, {55, 5}, {30, 3}}}, .aStopPass = {{{75, 4}, {45, 2}}}},
    .iIntCancelAtMost = 17,
    .iLateIntAbove = 89,
    .bLateIntClearsSack = false,
    .oLateIntYards = {20, 40},
    .iNoiseFrom = 24,
    .oNoiseDown = {3, 6},
    .bCoverageSack = true,
    .iThirdDownAbove = 90,
    .oThirdDownPast = {1, 9},
    .oTopGains = {81, {60, {40, 65}}, {40, {35, 50}}},
    .oMiddleGains = {66, {80, {40, 57}}, {70, {35, 50}}},
    .iShortGainAbove = 92,
    .lYardsBrakeAbove = 340,
    .dRatingLimit = 100,
    .bHumanShortCompletion = false,
    .aTouchdownBrakes = {{{6, 15, {1, 6}}, {5, 25, {1, 7}}, {4, 50, {1, 6}}}},
    .bFourthDownShort = true,
};

} // namespace

const downfieldpass::Rules& LongRules() {
    return kRules;
}

void ResolveLongPass(std::int32_t& lRow) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    downfieldpass::Resolve(kRules, lRow, g, playresolution::GameFacts(g), playresolution::GameCalls());
}

} // namespace modLongPassEngine
