/*
 * Turns one chart row into a settled short pass by writing the chart cell into the play record and
 * then rewriting that record in place through a chain of dice rolls. Later steps read the yardage
 * and interception fields the earlier ones left, so moving a step or a roll changes results. A
 * scramble leaves early, with iComplete at -1 as the signal to the caller; other plays run through
 * CompletionRules and end in FinishPass.
 */
#include "engine/modShortPassEngine.h"

#include "core/modGlobals.h"
#include "engine/clsGameInfo.h"

namespace modShortPassEngine {

void ShortPassChart(const resultcharts::ChartKey& key, std::int32_t lRow, std::int16_t& iFlagA, std::int16_t& iFlagB,
                    clsGameInfo& oGame) {
    resultcharts::ApplyChartRow(ShortPassCharts(), key, lRow, oGame, iFlagA, iFlagB);
}

namespace {

using playresolution::D100;
using playresolution::Roll;

constexpr playresolution::DefenceCuts kDefenceCuts{
    .aStopRun = {{{70, 1}}}, .aNormal = {{{55, 3}, {30, 1}}}, .aStopPass = {{{75, 2}, {45, 1}}}};

void DropInterception(clsGameInfo& g) {
    g.iInt = 0;
    g.iYardage = 0;
}

void CompletionRules(clsGameInfo& g, const playresolution::PlayFacts& f) {
    // Third and 8 with a gain of 5 lands here: a roll above 87 makes it 8 plus Roll(1, 5), past
    // the marker, otherwise the 5 stands. Zero yards and losses take this branch too.
    if (g.iDown == 3 && g.iYardage < g.iDistance) {
        if (D100() > 87) {
            g.iYardage = static_cast<std::int16_t>(g.iDistance + Roll(1, 5));
            g.iComplete = 1;
        }
        if (g.iYardage >= 1)
            g.iComplete = 1;
    } else if (g.iYardage >= 1) {
        const double dRating = f.dQBRating;
        if (D100() > 88 && dRating < 95)
            ++g.iYardage;
        // Catches a chart's 100 as well, which then drops to a Roll(10, 25) gain.
        if (g.iYardage > 40 && f.lQBGameYards > 300)
            g.iYardage = Roll(10, 25);
        g.iComplete = 1;
    } else if (g.iYardage == 0 && f.dQBRating <= 95) {
        if (!f.bHumanOffence) {
            if (D100() > 80) {
                g.iComplete = 1;
                g.iYardage = Roll(1, 3);
            }
        } else if (D100() > 90) {
            g.iComplete = 1;
            g.iYardage = 1;
        }
    }
    // A loss stays as the chart gave it.
}

// The touchdown limiter: from a fourth touchdown pass in the game on, a catch at
// the goal line is stopped 1 to 4 yards short, more often the more he has thrown.
constexpr playresolution::PassEnd kPassEnd{
    .bSackClearsTarget = true,
    .aTouchdownBrakes = {{{6, 20, {1, 4}}, {5, 25, {1, 4}}, {4, 50, {1, 4}}}},
    .bFourthDownShort = false,
    .iRandomFlagAbove = 95,
};

} // namespace

void ResolveShortPass(std::int32_t lRow, clsGameInfo& g, const playresolution::PlayFacts& f,
                      const playresolution::PlayCalls& calls) {
    // Both flags must start at 0, since the chart call only raises them.
    std::int16_t iFlagA = 0; // the quarterback scrambles
    std::int16_t iFlagB = 0; // a pass-play penalty is rolled

    ShortPassChart(playresolution::ChartFor(ShortPassCharts(), g), lRow, iFlagA, iFlagB, g);

    if (g.iAdvantage == 2 && g.iYardage >= 1)
        playresolution::CutForDefence(g, kDefenceCuts);

    playresolution::RollInjury(g, iFlagB);

    if (g.iInt == 1) {
        // An interception outranks a scramble; with the flag left up, the early return below would
        // skip FinishPass.
        iFlagA = 0;
        if (D100() <= 25)
            DropInterception(g);
        if (f.lQBGameInts > 2 && D100() > 65)
            DropInterception(g);
    } else if (g.iQuarter > 3 && f.lQBGameInts == 0 && D100() > 92) {
        g.iInt = 1;
        g.iYardage = Roll(5, 10);
    }

    if (g.iAction == 2) {
        // Stands after the injury roll, so that its result cannot survive on a try.
        g.iInjury = 0;
        g.iFumble = 0;
        iFlagB = 0;
    }

    // A chart's 100, the whole field, is not varied.
    if (g.iYardage >= 16 && g.iYardage <= 99) {
        // A 16 can end anywhere from 12 to 19.
        if (Roll(1, 10) <= 5)
            g.iYardage = static_cast<std::int16_t>(g.iYardage + Roll(1, 3));
        else
            g.iYardage = static_cast<std::int16_t>(g.iYardage - Roll(1, 4));
    }

    if (iFlagA == 1) {
        g.lRunner = f.lQB;
        g.iSack = 0;
        g.iComplete = -1;
        return;
    }

    CompletionRules(g, f);

    playresolution::FinishPass(g, f, calls, iFlagB, kPassEnd);
}

void ResolveShortPass(std::int32_t& lRow) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    ResolveShortPass(lRow, g, playresolution::GameFacts(g), playresolution::GameCalls());
}

} // namespace modShortPassEngine
