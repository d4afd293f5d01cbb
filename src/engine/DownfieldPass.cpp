/*
 * Carries one pass from its chart row to the finished play, with the caller's Rules supplying the
 * thresholds. Resolve lets the chart fill the game record, then adjusts that record step by step;
 * CompletionRules settles the catch and FinishPass closes the play. Each step reads what earlier
 * ones left in the record, and many draw random numbers, so moving a step changes both the outcome
 * and the sequence of draws.
 */
#include "engine/DownfieldPass.h"

#include "engine/clsGameInfo.h"

namespace downfieldpass {

namespace {

using playresolution::D100;
using playresolution::Roll;

std::int16_t Draw(const YardRange& r) {
    return Roll(r.iLow, r.iHigh);
}

void DropInterception(clsGameInfo& g) {
    g.iInt = 0;
    g.iYardage = 0;
}

// One d100 against the band's two trims.
void TrimGain(clsGameInfo& g, const GainBand& band) {
    // Both trims share this roll, so the second applies only between the thresholds: with 90 and
    // 60, a roll of 75 draws from the second and 60 keeps the gain.
    const std::int16_t v = D100();
    if (v > band.oFirst.iAbove)
        g.iYardage = Draw(band.oFirst.oYards);
    else if (v > band.oSecond.iAbove)
        g.iYardage = Draw(band.oSecond.oYards);
}

void CompletionRules(const Rules& r, clsGameInfo& g, const playresolution::PlayFacts& f) {
    if (g.iDown == 3 && g.iYardage < g.iDistance) {
        // Long gains are not trimmed on third down.
        if (D100() > r.iThirdDownAbove) {
            // With 8 yards to go and a draw of 3, the gain becomes 11.
            g.iYardage = static_cast<std::int16_t>(g.iDistance + Draw(r.oThirdDownPast));
            g.iComplete = 1;
        }
        if (g.iYardage >= 1)
            g.iComplete = 1;
    } else if (g.iYardage >= 1) {
        if (g.iYardage >= r.oTopGains.iFrom)
            TrimGain(g, r.oTopGains);
        else if (g.iYardage >= r.oMiddleGains.iFrom)
            TrimGain(g, r.oMiddleGains);
        else if (D100() > r.iShortGainAbove)
            ++g.iYardage;
        // Tested after the trims, so a long gain already cut below 41 is not drawn again.
        if (g.iYardage >= 41 && f.lQBGameYards > r.lYardsBrakeAbove)
            g.iYardage = Roll(10, 25);
        g.iComplete = 1;
    } else if (g.iYardage == 0) {
        if (D100() > 88) {
            // A quarterback without a season line counts as rated above the limit.
            const bool bRatedHigh = !f.bQBSeasonLine || f.dQBRating > r.dRatingLimit;
            if (!bRatedHigh && !f.bHumanOffence) {
                g.iComplete = 1;
                g.iYardage = Roll(1, 3);
            } else if (!bRatedHigh && r.bHumanShortCompletion && D100() > 50) {
                g.iComplete = 1;
                g.iYardage = 1;
            }
        } else {
            // A quarterback who throws touchdowns far more often than interceptions
            // is due one; one without a season line is treated the same.
            const double dInts = f.lQBSeasonInts == 0 ? 1.0 : static_cast<double>(f.lQBSeasonInts);
            // No interceptions count as one, which avoids dividing by zero: 7 touchdowns and none
            // thrown away give 7 and are due, 6 are not.
            const bool bDue = !f.bQBSeasonLine || f.lQBSeasonTDs / dInts > 6;
            // The roll is made only for a quarterback who is due. Together with the 88 in 100 that
            // lead here, that is 8.8 percent of his no-gain passes.
            if (bDue && D100() > 90) {
                g.iYardage = Roll(10, 25);
                g.iInt = 1;
            }
        }
    }
}

} // namespace

void Resolve(const Rules& r, std::int32_t lRow, clsGameInfo& g, const playresolution::PlayFacts& f,
             const playresolution::PlayCalls& calls) {
    std::int16_t iScramble = 0;
    std::int16_t iPenalty = 0;

    r.Chart(playresolution::ChartFor(r.Charts(), g), lRow, iScramble, iPenalty, g);

    if (g.iAdvantage == 2 && g.iYardage >= 1)
        playresolution::CutForDefence(g, r.oDefenceCuts);

    playresolution::RollInjury(g, iPenalty);

    if (g.iInt == 1) {
        // An interception never scrambles.
        iScramble = 0;
        if (D100() <= r.iIntCancelAtMost)
            DropInterception(g);
        // This looks at the count in the facts, not at g.iInt, so from three interceptions on it
        // rolls even if the first test has already dropped this one.
        if (f.lQBGameInts > 2 && D100() > 75)
            DropInterception(g);
    } else if (g.iQuarter > 3 && f.lQBGameInts == 0 && D100() > r.iLateIntAbove) {
        g.iInt = 1;
        if (r.bLateIntClearsSack)
            g.iSack = 0;
        g.iYardage = Draw(r.oLateIntYards);
    }

    // A chart's 100, the whole field, is left alone.
    if (g.iYardage >= r.iNoiseFrom && g.iYardage <= 99) {
        if (Roll(1, 10) <= 5)
            g.iYardage = static_cast<std::int16_t>(g.iYardage + Roll(1, 4));
        else
            g.iYardage = static_cast<std::int16_t>(g.iYardage - Draw(r.oNoiseDown));
    }

    if (g.iAction == 2) {
        g.iInjury = 0;
        g.iFumble = 0;
        iPenalty = 0;
    }

    if (r.bCoverageSack) {
        // Rolled before the interception is looked at, so an intercepted pass uses up the same
        // draw.
        const std::int16_t d = D100();
        if (g.iInt == 0 && d >= 96) {
            g.iSack = 1;
            g.iYardage = 0;
            // Losses are stored as negative yards: a roll of 12 gives -12.
            g.iYardslost = static_cast<std::int16_t>(-Roll(9, 14));
        }
    }

    // Standing after the coverage sack, a scramble overrides it. The early return leaves out the
    // completion rules and FinishPass.
    if (iScramble == 1) {
        g.lRunner = f.lQB;
        g.iSack = 0;
        g.iComplete = -1;
        return;
    }

    CompletionRules(r, g, f);

    playresolution::FinishPass(g, f, calls, iPenalty,
                               {.bSackClearsTarget = false,
                                .aTouchdownBrakes = r.aTouchdownBrakes,
                                .bFourthDownShort = r.bFourthDownShort,
                                .iRandomFlagAbove = 98});
}

} // namespace downfieldpass
