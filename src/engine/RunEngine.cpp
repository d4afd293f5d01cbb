/*
 * Turns one chart row into a finished run: Resolve lets the chart fill g, then rewrites g.iYardage
 * step by step, each step working on what the one before left there. The helpers above it are some
 * of those steps, steered by the constants in Rules and by d100 draws. Many draws happen only when
 * an earlier test passes, so reordering steps or conditions shifts the later draws as well as the
 * result. A quarterback's sack and the try (iAction 2) return early; other runs go on to scoring,
 * fumble or tacklers, and the penalty roll.
 */
#include "engine/RunEngine.h"

#include "engine/clsGameInfo.h"

namespace runengine {

namespace {

using playresolution::D100;
using playresolution::Roll;

constexpr playresolution::DefenceCuts kDefenceCuts{
    .aStopRun = {{{55, 2}, {30, 1}}}, .aNormal = {{{70, 1}}}, .aStopPass = {{{75, 2}, {45, 1}}}};

void Add(clsGameInfo& g, int iYards) {
    g.iYardage = static_cast<std::int16_t>(g.iYardage + iYards);
}

// The loss is redrawn, not clamped, so a capped run can land anywhere in oLossCap.
void CapLoss(const Rules& r, clsGameInfo& g) {
    if (g.iYardage < r.iLossCapBelow)
        g.iYardage = static_cast<std::int16_t>(-Roll(r.oLossCap.iLow, r.oLossCap.iHigh));
}

// A run of more than 25 yards by a quarterback is usually brought back to 7 to 25.
void CapLongRun(clsGameInfo& g) {
    if (g.iYardage > 25 && D100() < 90)
        g.iYardage = Roll(7, 25);
}

// In the two lower tiers a failed d100 discards even a good gain: with scrambling 60, a 66 turns
// 12 yards into a loss of 1 to 6.
void ScramblingTiers(clsGameInfo& g, double dScrambling) {
    if (dScrambling < 55) {
        if (D100() <= 50)
            CapLongRun(g);
        else
            g.iYardage = static_cast<std::int16_t>(-Roll(1, 6));
    } else if (dScrambling < 70) {
        if (D100() <= 65)
            CapLongRun(g);
        else
            g.iYardage = static_cast<std::int16_t>(-Roll(1, 6));
    } else if (D100() <= 80) {
        if (g.iYardage > 40 && D100() < 80)
            g.iYardage = Roll(7, 40);
        // Cannot follow the cut above, which leaves at least 7 yards.
        if (g.iYardage < 3 && D100() < 30)
            g.iYardage = Roll(2, 10);
    } else {
        g.iYardage = static_cast<std::int16_t>(-Roll(1, 4));
    }
}

void SupportCarrier(const Rules& r, clsGameInfo& g, std::int32_t lGameYards) {
    if (g.iYardage < 0) {
        if (lGameYards < 70 && D100() > 70)
            g.iYardage = 1;
    } else if (g.iYardage == 0) {
        if (lGameYards < 70) {
            const std::int16_t R = D100();
            if (r.iNoGainThreeAbove > 0 && R > r.iNoGainThreeAbove)
                g.iYardage = 3;
            else if (R > 70)
                g.iYardage = 2;
            else if (R > 30)
                g.iYardage = 1;
        }
    } else {
        // R is drawn for every gain, S only in the first tier, where it picks the ladder: R = 90
        // adds 3 yards when S is above 20, otherwise 2.
        const std::int16_t R = D100();
        if (lGameYards < r.lFirstTierBelow) {
            const std::int16_t S = D100();
            if (S > 20)
                Add(g, R > 85 ? 3 : R > 60 ? 2 : R > 25 ? 1 : 0);
            else
                Add(g, R > 60 ? 2 : R > 40 ? 1 : 0);
        } else if (lGameYards < 70) {
            Add(g, R > 85 ? 2 : R > r.iSecondTierOneAbove ? 1 : 0);
        } else if (R > 90) {
            // Past both tiers the help evens out: R of 91 to 100 adds a yard, 81 to 90 takes one,
            // so a gain of 1 can drop to 0.
            Add(g, 1);
        } else if (R > 80) {
            Add(g, -1);
        }
    }
}

void Tire(const Rules& r, clsGameInfo& g, std::int16_t iWorkload) {
    switch (iWorkload) {
    case 3:
        if (D100() > r.iTiredAbove)
            Add(g, -Roll(1, 3));
        break;
    case 2:
        if (D100() > 50)
            Add(g, -Roll(1, 2));
        break;
    case 1:
        // The d100 stands first, so it is drawn even on a loss, which then stays as it is.
        if (D100() > 60 && g.iYardage >= 0)
            Add(g, -1);
        break;
    default:
        break;
    }
}

} // namespace

void Resolve(const Rules& r, std::int32_t lRow, clsGameInfo& g, const playresolution::PlayFacts& f,
             const playresolution::PlayCalls& calls) {
    std::int16_t iFlagA = 0; // a run-play penalty is rolled and the play carries no injury
    const std::int32_t lCarrier = g.lRunner;
    // The test against 0 keeps an unset runner from matching an unset quarterback.
    const bool bQuarterback = lCarrier != 0 && lCarrier == f.lQB;

    r.Chart(playresolution::ChartFor(r.Charts(), g), lRow, iFlagA, g);

    if (g.iAdvantage == 2)
        playresolution::CutForDefence(g, kDefenceCuts);

    if (!r.bLossCapAfterInjury)
        CapLoss(r, g);
    playresolution::RollInjury(g, iFlagA);
    if (r.bLossCapAfterInjury)
        CapLoss(r, g);

    // A 12-yard gain ends between 9 and 15. A long one may now pass the goal line; the trim
    // further down takes that back.
    if (g.iYardage >= 11 && g.iYardage <= 99) {
        if (Roll(1, 10) <= 5)
            Add(g, Roll(1, 3));
        else
            Add(g, -Roll(1, 3));
    }

    // A carrier with a big average over a full season gets a little less.
    if (g.iYardage < g.GetTotalDistance() && f.lRunnerGames > 9 && f.dRunnerYardsPerCarry > 5.8 &&
        f.lRunnerRushes > 100 && g.iYardage >= 0 && D100() > 60)
        Add(g, -1);

    if (g.iFumble == 1 && !playresolution::FumbleStands(f.dRunnerCarrying, {r.iSecureAbove90, 60, 80}))
        g.iFumble = 0;

    if (bQuarterback) {
        // A breakaway replaces whatever the chart gave, even a loss. It comes before the
        // scrambling tiers, so they can still cut it: 45 yards at scrambling 75 may be redrawn as
        // 7 to 40.
        if (f.dQBScrambling > r.dBreakawayFrom) {
            if (D100() > r.iBreakawayAbove)
                g.iYardage = Roll(20, 50);
            else if (r.bBreakawayNudge)
                Add(g, Roll(0, 1));
        }
        if (r.bScramblingTiers)
            ScramblingTiers(g, f.dQBScrambling);
        if (g.iYardage < 0) {
            // More than three sacks a game from week 5 on: after 6 games, 19 sacks qualify and 18
            // do not.
            const bool bOverSacked = f.iWeek > 4 && f.lQBSacked > 3 * f.lQBGames;
            if (!bOverSacked) {
                // A quarterback brought down behind the line is sacked, and the play ends here.
                g.iSack = 1;
                calls.ChooseSacker();
                g.iYardslost = g.iYardage;
                return;
            }
            if (!r.bOverSackedMayKeepLoss || D100() > 60)
                g.iYardage = 0;
        }
    }

    // The computer helps its own carriers; the human's offence runs on its own.
    const bool bSupport = !f.bHumanOffence;
    if (bSupport && (!bQuarterback || r.bSupportQuarterback))
        SupportCarrier(r, g, f.lRunnerGameYards);

    // Only a run past the goal line skips fatigue. With 8 yards to go, a 9 is trimmed to 8 and
    // scores, while an exact 8 can still tire to 7 and fall short.
    if (g.iYardage > g.GetTotalDistance())
        g.iYardage = g.GetTotalDistance();
    else
        Tire(r, g, calls.CheckRunnerFatigue(lCarrier));

    // Must stay ahead of the scoring tests: it can pull back a run that had reached the goal line,
    // and iPoints is still 0 for it here.
    if (r.bFourthDownStop && g.iFourthAtt == 1 && g.iYardage >= g.iDistance && g.iPoints == 0 && D100() > 85)
        g.iYardage = static_cast<std::int16_t>(g.iDistance - 1);

    if (g.iAction == 2) {
        if (g.iYardage >= g.GetTotalDistance()) {
            g.iPoints = 2;
            g.lScoreRunner = lCarrier;
            g.sTeamScore = g.sTeamWBall;
        }
        g.iInjury = 0;
        g.iFumble = 0;
        return;
    }

    if (g.iYardage >= g.GetTotalDistance()) {
        // A scoring run never fumbles.
        g.iPoints = 6;
        g.lScoreRunner = lCarrier;
        g.sTeamScore = g.sTeamWBall;
        g.iFumble = 0;
    }

    // A fumble also drops the chart's penalty flag. Without one, tacklers are named unless the run
    // scored or went out of bounds on a gain.
    if (g.iFumble == 1) {
        playresolution::RecordFumble(g, calls, lCarrier);
        iFlagA = 0;
    } else if (g.iPoints == 0 && (g.iOB == 0 || g.iYardage <= 0)) {
        calls.ChooseTacklers();
    }

    if (iFlagA == 1)
        calls.RollRunPlayPenalty();
}

} // namespace runengine
