// Carrying a position change out: the range row by future tier, the work-ethic
// term, potentials that never fall, current values from the class-year share,
// the members' own draws and rules, and what stays, the scouts' view included.
#include "PositionChangeFixture.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerPos.h"
#include "league/modRatings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace league_test;
using modRatings::Rating;

// The draws of a move come in a fixed order: first those for the new potentials, skill by skill,
// then the class-year shares for the current values. A script is written against that order, so
// adding, removing or reordering a draw in a move shifts the meaning of every later entry in these
// tests.
class PositionChangeMove : public testing::Test {
protected:
    PositionChangeLeague league;
    void SetUp() override { league.AddTeam(1); }
};

TEST_F(PositionChangeMove, RowByFutureTier) {
    // Lowest draws, no work ethic, every potential 1: the potential becomes
    // the row's low end.
    const struct { double dFuture; std::int16_t iRunning; } cases[] = {
        {85, 65}, {75, 55}, {65, 45}, {55, 35}, {45, 35}};
    std::int32_t lId = 1;
    for (const auto& c : cases) {
        clsPlayer& p = league.Low(lId, 13, c.dFuture);
        // The four draws belong to the back's four potentials, running first. A potential of 1
        // lies below every row, so the drawn value always replaces it and shows which row was
        // used.
        Script draws({kLow, kLow, kLow, kLow});
        modPlayerPos::MoveToRB(lId++, 220);
        EXPECT_EQ(p.pos, 2);
        EXPECT_EQ(p.PotPlayerSkills().Running, c.iRunning) << c.dFuture;
    }
    // Only the move to quarterback looks at where he plays now.
    for (std::int16_t iFrom : {2, 13}) {
        // At future tier 4 the fullback's row starts at 45 whether he comes from running back or
        // cornerback.
        clsPlayer& p = league.Low(lId, iFrom, 75);
        Script draws({kLow});
        modPlayerPos::MoveToFB(lId++, 230);
        EXPECT_EQ(p.PotPlayerSkills().Running, 45) << iFrom;
    }
}

TEST_F(PositionChangeMove, QuarterbackRowDropsUnlessFromBackOrReceiver) {
    // The tier rule is that of the projection, with lower numbers: a tier-4 receiver starts at 55,
    // a tier-4 corner or tight end at 45. Tiers 1 and 2 both start at 35, so at a future of 55
    // receiver and corner end up alike although only the corner dropped.
    const struct { std::int16_t iFrom; double dFuture; std::int16_t iAccuracy; } cases[] = {
        {4, 75, 55}, {2, 75, 55}, {13, 75, 45}, {5, 75, 45}, {13, 55, 35}, {13, 45, 35}, {4, 55, 35}};
    std::int32_t lId = 1;
    for (const auto& c : cases) {
        clsPlayer& p = league.Low(lId, c.iFrom, c.dFuture);
        Script draws({kLow, kLow});
        modPlayerPos::MoveToQB(lId++, 220);
        EXPECT_EQ(p.PotPlayerSkills().PassAccuracy, c.iAccuracy) << c.iFrom << " " << c.dFuture;
    }
}

TEST_F(PositionChangeMove, WorkEthicTermBySevenOrEight) {
    // Work ethic 56: 56 / 8 = 7, 56 / 7 = 8.
    clsPlayer& rb = league.Low(1, 13, 45);
    // 56 divides evenly by 7 and by 8, so the wrong divisor shows as exactly one point: running is
    // 35 + 8 = 43, route running 30 + 7 = 37.
    rb.PlayerAttr().WorkEthic = 56;
    {
        Script draws({kLow, kLow, kLow, kLow});
        modPlayerPos::MoveToRB(1, 220);
    }
    EXPECT_EQ(rb.PotPlayerSkills().Running, 43);      // 35-45 /7
    EXPECT_EQ(rb.PotPlayerSkills().RouteRunning, 37); // 30-45
    // The corner's coverage takes /8 at tier 5 only.
    const struct { double dFuture; std::int16_t iCoverage; } cases[] = {{85, 72}, {75, 68}};
    std::int32_t lId = 2;
    for (const auto& c : cases) {
        clsPlayer& p = league.Low(lId, 14, c.dFuture);
        p.PlayerAttr().WorkEthic = 56;
        // Both the row and the divisor change with the tier: 65 + 56 / 8 = 72 at tier 5, 60 + 56 /
        // 7 = 68 at tier 4.
        Script draws({kLow});
        modPlayerPos::MoveToCB(lId++, 190);
        EXPECT_EQ(p.PotPlayerSkills().Coverage, c.iCoverage) << c.dFuture;
    }
}

TEST_F(PositionChangeMove, PotentialsNeverFallAndCurrentsComeFromTheDraw) {
    // Running drawn 70 + 5 / 8 = 70.625; a senior's share 0.79; adaptability 90.
    for (std::int16_t iPot : {90, 40}) {
        clsPlayer& p = league.Low(iPot, 13, 85);
        p.PlayerAttr().WorkEthic = 5;
        p.PotPlayerSkills().Running = iPot;
        // The first draw sets running, the next three the other potentials, and the fifth is the
        // class-year share applied to running.
        Script draws({Draw(65, 80, 70), 0.5, 0.5, 0.5, Draw(75, 85, 79)});
        modPlayerPos::MoveToRB(iPot, 220);
        // A potential of 90 beats the drawn 70.625 and stays, while 40 is raised to 71. Had the
        // current value been taken from the kept 90, it would be 71 instead of 56.
        EXPECT_EQ(p.PotPlayerSkills().Running, iPot == 90 ? 90 : 71);
        EXPECT_EQ(p.PlayerSkills().Running, 56) << iPot; // 55.79, from the draw, not the potential
    }
}

TEST_F(PositionChangeMove, CurrentAboveItsTargetLosesATenth) {
    // The target is the drawn potential times the share. In the first row 63 x 0.8 = 50.4, and a
    // current 80 above it becomes 80 x 0.9 = 72, not 50. In the second (75 + 4 / 8) x 0.8 = 60.4,
    // and a current 55 below it is raised to 60.
    const struct { double dFuture; std::int16_t iWE, iDraw, iLo, iHi, iCurrent, iAfter; } cases[] = {
        {65, 0, 63, 45, 65, 80, 72},  // target 50.4
        {85, 4, 75, 65, 80, 55, 60},  // target 60.4
    };
    std::int32_t lId = 1;
    for (const auto& c : cases) {
        clsPlayer& p = league.Low(lId, 13, c.dFuture);
        p.PlayerAttr().WorkEthic = c.iWE;
        p.PlayerSkills().Running = c.iCurrent;
        Script draws({Draw(c.iLo, c.iHi, c.iDraw), 0.5, 0.5, 0.5, Draw(75, 85, 80)});
        modPlayerPos::MoveToRB(lId++, 220);
        EXPECT_EQ(p.PlayerSkills().Running, c.iAfter) << c.iCurrent;
    }
}

TEST_F(PositionChangeMove, ClassYearShares) {
    const struct { std::int16_t iYear, iLo, iHi; } cases[] = {
        {1, 50, 55}, {2, 60, 65}, {3, 70, 75}, {4, 75, 85}, {0, 50, 55}, {5, 50, 55}};
    for (const auto& c : cases) {
        // Each call takes one draw, so the first comparison sees the low end of the share and the
        // second the high end. With a value of 100 and a factor of 1 the result reads as the
        // percentage itself, and years outside 1 to 4 get the first-year share.
        Script draws({kLow, kHigh});
        EXPECT_DOUBLE_EQ(modPlayerPos::ScaleForClassYear(c.iYear, 100, 1), c.iLo) << c.iYear;
        EXPECT_DOUBLE_EQ(modPlayerPos::ScaleForClassYear(c.iYear, 100, 1), c.iHi) << c.iYear;
    }
    Script draws({Draw(60, 65, 62)});
    // The result is not rounded here: 50 x 0.62 x 1.1 = 34.1. Rounding is left to the step that
    // stores the rating.
    EXPECT_DOUBLE_EQ(modPlayerPos::ScaleForClassYear(2, 50, 1.1), 50 * 0.62 * 1.1);
}

TEST_F(PositionChangeMove, AdaptabilityFactorIsSmallerForQuarterbacks) {
    // Highest draw 80 and share 0.85 with adaptability 99: 74.8 (x 1.1) and
    // 67.32 (x 0.99).
    clsPlayer& rb = league.Low(1, 13, 85);
    // 99 keeps the two divisors apart: 99 / 90 = 1.1 for a back, 99 / 100 = 0.99 for a
    // quarterback.
    rb.PlayerAttr().Adaptability = 99;
    {
        Script draws({kHigh, 0.5, 0.5, 0.5, kHigh});
        modPlayerPos::MoveToRB(1, 220);
    }
    EXPECT_EQ(rb.PlayerSkills().Running, 75);
    clsPlayer& qb = league.Low(2, 4, 85);
    qb.PlayerAttr().Adaptability = 99;
    // An arm potential under 55 would be drawn again and take the sixth draw, which this script
    // means for the share of pass accuracy.
    qb.PotPlayerAttr().ArmStrength = 60;
    {
        Script draws({kHigh, 0.5, 0.5, 0.5, 0.5, kHigh});
        modPlayerPos::MoveToQB(2, 220);
    }
    EXPECT_EQ(qb.PlayerSkills().PassAccuracy, 67);
}

TEST_F(PositionChangeMove, SpecialRunningAndHandsDraws) {
    // The draws of a row end with the ones that matter. A roll out of 100 picks the better or the
    // lesser range, and the draw after it lands inside that range; a quarterback's running has no
    // roll and goes by speed alone.
    struct Case {
        const char* sWhat;
        std::int16_t iTarget, iSpeed;
        std::vector<double> draws;
        Rating eSkill;
        std::int16_t iExpected;
    };
    // The limits are strict: a roll of 76 gives a quarterback hands from 40, 75 only from 20, and
    // the receiver and tight end need a roll over 60. Speed works the same way, so a quarterback's
    // running starts at 50 with speed 71 but at 40 with speed 70.
    const Case cases[] = {
        {"QB hands, roll 76", 1, 50, {kLow, kLow, Roll(76), kLow}, Rating::Hands, 40},
        {"QB hands, roll 75", 1, 50, {kLow, kLow, Roll(75), kLow}, Rating::Hands, 20},
        {"QB running, speed 71", 1, 71, {kLow, kLow, kLow, kLow, kLow}, Rating::Running, 50},
        {"QB running, speed 70", 1, 70, {kLow, kLow, kLow, kLow, kLow}, Rating::Running, 40},
        {"QB running, speed 50", 1, 50, {kLow, kLow, kLow, kLow, kLow}, Rating::Running, 25},
        {"QB running, speed 35", 1, 35, {kLow, kLow, kLow, kLow, kHigh}, Rating::Running, 44},
        {"WR running, fast, roll 61", 4, 71, {kLow, kLow, Roll(61), kLow}, Rating::Running, 45},
        {"WR running, fast, roll 60", 4, 71, {kLow, kLow, Roll(60), kHigh}, Rating::Running, 64},
        {"WR running, speed 70, roll 61", 4, 70, {kLow, kLow, Roll(61), kLow}, Rating::Running, 40},
        {"WR running, speed 70, roll 60", 4, 70, {kLow, kLow, Roll(60), kLow}, Rating::Running, 30},
        {"TE running, speed 61, roll 61", 5, 61, {kLow, kLow, kLow, kLow, Roll(61), kHigh}, Rating::Running, 64},
        {"TE running, speed 61, roll 60", 5, 61, {kLow, kLow, kLow, kLow, Roll(60), kLow}, Rating::Running, 45},
        {"TE running, speed 60, roll 61", 5, 60, {kLow, kLow, kLow, kLow, Roll(61), kLow}, Rating::Running, 35},
        {"TE running, speed 60, roll 60", 5, 60, {kLow, kLow, kLow, kLow, Roll(60), kHigh}, Rating::Running, 44},
    };
    std::int32_t lId = 1;
    for (const Case& c : cases) {
        clsPlayer& p = league.Low(lId, 13, 85);
        p.PotPlayerAttr().Speed = c.iSpeed;
        // This keeps the arm from being drawn again, so the quarterback rows need no extra draw
        // for it.
        p.PotPlayerAttr().ArmStrength = 60;
        Script draws(c.draws);
        modPlayerPos::Move(p, c.iTarget, 220);
        ++lId;
        EXPECT_EQ(modRatings::TrueValue(p.PotPlayerAttr(), p.PotPlayerSkills(), c.eSkill), c.iExpected) << c.sWhat;
    }
}

TEST_F(PositionChangeMove, QuarterbackArmStrength) {
    clsPlayer& weak = league.Low(1, 4, 85);
    // Below 55 the arm potential is replaced by a fresh draw, even a lower one: 54 becomes 45. It
    // is an exception to the rule that potentials do not fall, and the current arm strength is not
    // touched.
    weak.PotPlayerAttr().ArmStrength = 54;
    weak.PlayerAttr().ArmStrength = 50;
    {
        Script draws({0.5, 0.5, 0.5, 0.5, 0.5, kLow});
        modPlayerPos::MoveToQB(1, 220);
    }
    EXPECT_EQ(weak.PotPlayerAttr().ArmStrength, 45); // drawn again, lower than before
    EXPECT_EQ(weak.PlayerAttr().ArmStrength, 50);
    clsPlayer& fair = league.Low(2, 4, 85);
    // 55 is the first value that is kept, so the same script now leaves the arm alone.
    fair.PotPlayerAttr().ArmStrength = 55;
    {
        Script draws({0.5, 0.5, 0.5, 0.5, 0.5, kLow});
        modPlayerPos::MoveToQB(2, 220);
    }
    EXPECT_EQ(fair.PotPlayerAttr().ArmStrength, 55);
}

TEST_F(PositionChangeMove, LongSnapping) {
    // dX is rolled to choose the band and dY draws inside it. A low draw tells the bands apart: 15
    // in the ordinary one, 40 in the better one, which a guard or centre reaches only with a roll
    // above 85.
    struct Case {
        std::int16_t iCode;
        double dX, dY;
        std::int16_t iPotential;
        std::int16_t iCurrent, iCurrentAfter;
    };
    const Case cases[] = {
        {6, 0.99, kLow, 15, 40, 25},   // a tackle never gets the better band
        {7, 0.99, kLow, 40, 25, 15},   // x 100
        {8, 0.855, kHigh, 99, 30, 15}, // x 86
        {7, 0.845, kLow, 15, 31, 16},  // x 85
        {8, 0.5, kHigh, 99, 5, 1},     // never below 1
    };
    std::int32_t lId = 1;
    for (const Case& c : cases) {
        clsPlayer& p = league.Low(lId, 9, 85);
        // Long snapping is replaced, not held up by its old value: 90 can end as 15. The current
        // value falls too, by 15 from 40, 30 and 31 but by 10 from 25, and from 5 it stops at 1.
        p.PotPlayerSkills().LongSnapping = 90;
        p.PlayerSkills().LongSnapping = c.iCurrent;
        // The first three draws go to the line's own potentials; the roll and the snapping draw
        // are the fourth and fifth.
        Script draws({kLow, kLow, kLow, c.dX, c.dY});
        modPlayerPos::MoveToOL(lId++, 300, c.iCode);
        EXPECT_EQ(p.pos, c.iCode);
        EXPECT_EQ(p.PotPlayerSkills().LongSnapping, c.iPotential) << c.iCode << " " << c.dX;
        EXPECT_EQ(p.PlayerSkills().LongSnapping, c.iCurrentAfter) << c.iCurrent;
    }
}

TEST_F(PositionChangeMove, DefensiveLineCoverageFloor) {
    // dU yields a coverage value c, and the old potential alone is compared with it. A potential
    // of at least c keeps both numbers, even a current of 20 under a c of 50.
    struct Case {
        std::int16_t iTarget, iPot, iCur;
        double dU;
        std::int16_t iPotAfter, iCurAfter;
    };
    // A potential below c sets both numbers to c, which can also lower the current one: with c at
    // 49, a current 60 falls to 49. In the last row the potential equals c, so nothing changes and
    // the 60 stays.
    const Case cases[] = {
        {9, 60, 20, 0.75, 60, 20},  // c 50: both kept
        {9, 30, 20, 0.75, 50, 50},  // both become c, the current unscaled
        {9, 30, 45, kHigh, 54, 54},
        {10, 30, 60, kHigh, 49, 49},
        {10, 49, 60, kHigh, 49, 60},
    };
    std::int32_t lId = 1;
    for (const Case& c : cases) {
        clsPlayer& p = league.Low(lId, 13, 85);
        p.PotPlayerSkills().Coverage = c.iPot;
        p.PlayerSkills().Coverage = c.iCur;
        // Coverage comes from the fifth draw; the middle values before it only fill the places of
        // the other draws.
        Script draws({0.5, 0.5, 0.5, 0.5, c.dU});
        modPlayerPos::Move(p, c.iTarget, 270);
        ++lId;
        EXPECT_EQ(p.PotPlayerSkills().Coverage, c.iPotAfter) << c.iPot;
        EXPECT_EQ(p.PlayerSkills().Coverage, c.iCurAfter) << c.iPot;
    }
}

TEST_F(PositionChangeMove, WhatTheMoveLeavesAlone) {
    clsPlayer& p = league.Low(1, 1, 75);
    p.Weight = 215;
    p.Height = 74;
    p.iPlayerType = 3;
    p.PlayerSkills().PassAccuracy = 77;
    p.PotPlayerSkills().PassAccuracy = 88;
    p.PlayerSkills().SetPassAccuracy(70, 4);
    p.PotPlayerAttr().Speed = 66;
    // None of the values checked here depends on a draw, so the script can be empty.
    Script draws({});
    modPlayerPos::MoveToCB(1, 185);
    EXPECT_EQ(p.pos, 13);
    EXPECT_EQ(p.iTargetWeight, 185);
    EXPECT_EQ(p.Weight, 215);
    EXPECT_EQ(p.Height, 74);
    EXPECT_EQ(p.iPlayerType, 3);
    EXPECT_EQ(p.PlayerSkills().PassAccuracy, 77);
    EXPECT_EQ(p.PotPlayerSkills().PassAccuracy, 88);
    EXPECT_EQ(p.PlayerSkills().GetPassAccuracy(4), 70);
    EXPECT_EQ(p.PotPlayerAttr().Speed, 66);
    // The overall is the corner's now, with the weight gap of 30 pounds.
    const double dOverall = p.CurrOverall;
    // Computing the corner's overall again must change nothing. That holds only if the move set
    // the position and the target weight before it worked out the overall.
    modPlayerDev::CalcCBOverall(p);
    EXPECT_DOUBLE_EQ(p.CurrOverall, dOverall);
}

TEST_F(PositionChangeMove, ScoutsKeepTheirOldView) {
    // The move changes the true ratings only: what each scouting level saw
    // stays until the scouts look again, so a moved player's new strengths are
    // hidden from the staff for now.
    clsPlayer& p = league.Low(1, 13, 85);
    p.PlayerSkills().SetTackling(33, 2);
    // A 1 at all five levels, in current and potential skills, makes any write by the move
    // visible, since the true potential rises to at least 65.
    for (std::int16_t iLevel = 1; iLevel <= 5; ++iLevel) {
        p.PlayerSkills().SetRunning(1, iLevel);
        p.PotPlayerSkills().SetRunning(1, iLevel);
    }
    {
        Script draws({});
        modPlayerPos::MoveToRB(1, 220);
    }
    EXPECT_GE(p.PotPlayerSkills().Running, 65);
    for (clsPlayerSkills* s : {&p.PlayerSkills(), &p.PotPlayerSkills()})
        for (std::int16_t iLevel = 1; iLevel <= 5; ++iLevel) EXPECT_EQ(s->GetRunning(iLevel), 1) << iLevel;
    EXPECT_EQ(p.PlayerSkills().GetTackling(2), 33);
}

// Many generated players of every position: every projection gives two tiers
// and a weight, and every move leaves a sound player at his new position.
TEST_F(PositionChangeMove, GeneratedPlayersProjectAndMoveSoundly) {
    using Create = void (*)(std::int16_t, clsPlayer&);
    // These creators share one signature. The tight end and the line need further arguments and
    // are called separately, which is why the loop runs two steps past the table: 15 players a
    // round, 90 in all.
    const Create creates[] = {modPlayerCreation::CreateQB,  modPlayerCreation::CreateRB,  modPlayerCreation::CreateFB,
                              modPlayerCreation::CreateWR,  modPlayerCreation::CreateDE,  modPlayerCreation::CreateDT,
                              modPlayerCreation::CreateILB, modPlayerCreation::CreateOLB, modPlayerCreation::CreateCB,
                              modPlayerCreation::CreateFS,  modPlayerCreation::CreateSS,  modPlayerCreation::CreateK,
                              modPlayerCreation::CreateP};
    platform::Randomize(54);
    std::int32_t lId = 1000;
    for (int iRound = 0; iRound < 6; ++iRound)
        for (std::size_t k = 0; k < std::size(creates) + 2; ++k) {
            const std::int32_t lThis = lId++;
            clsPlayer& p = league.AddPlayer(lThis, 1, 1, static_cast<std::int16_t>(1 + iRound % 4));
            // Tiers move on by one with each player and each round, so every creator is used with
            // all five tiers over the six rounds.
            const auto iTier = static_cast<std::int16_t>(1 + (iRound + k) % 5);
            if (k < std::size(creates)) creates[k](iTier, p);
            else if (k == std::size(creates)) modPlayerCreation::CreateTE(iTier, p, 0);
            else modPlayerCreation::CreateOL(iTier, p, static_cast<std::int16_t>(1 + iRound % 3), 0);

            for (std::int16_t iTarget = 1; iTarget <= 15; ++iTarget)
                for (std::int16_t iScout = 1; iScout <= 5; iScout += 2) {
                    std::int16_t c = 0, f = 0, w = 0;
                    ASSERT_TRUE(modPlayerPos::Project(p, iTarget, iScout, c, f, w));
                    EXPECT_TRUE(c >= 1 && c <= 5 && f >= 1 && f <= 5 && w > 0) << p.pos << " to " << iTarget;
                }

            // 7 and 15 share no factor, so 15 ids in a row meet each target once; id 1000 goes to
            // 11. As a round also has 15 players, each creator keeps the same target from round to
            // round.
            const auto iTarget = static_cast<std::int16_t>(1 + (lThis * 7) % 15);
            if (iTarget == p.pos) continue;
            std::int16_t c = 0, f = 0, w = 0;
            modPlayerPos::Project(p, iTarget, 3, c, f, w);
            // The weight handed over varies from 10 pounds below the proposed one to 10 above: id
            // 1000 gives 1000 % 21 = 13, so 3 above. The move must store it as given.
            const auto iWeight = static_cast<std::int16_t>(w - 10 + lThis % 21);
            // This has to be a copy taken before the move, since the move writes to the same
            // skills.
            const clsPlayerSkills before = p.PotPlayerSkills();
            modPlayerPos::Move(p, iTarget, iWeight);
            SCOPED_TRACE(std::to_string(lThis) + " to " + std::to_string(iTarget));
            EXPECT_EQ(p.pos, iTarget);
            EXPECT_EQ(p.iTargetWeight, iWeight);
            // The loop steps through the underlying numbers, so it relies on the ratings from
            // Hands to KickReturn being numbered without gaps.
            for (Rating r = Rating::Hands; r <= Rating::KickReturn; r = static_cast<Rating>(static_cast<int>(r) + 1)) {
                const std::int16_t iPot = modRatings::Read(p.PotPlayerAttr(), p.PotPlayerSkills(), r, 0);
                const std::int16_t iCur = modRatings::Read(p.PlayerAttr(), p.PlayerSkills(), r, 0);
                // A punter's kickoff ceiling may lie below 0: nothing holds it up.
                EXPECT_TRUE((iPot >= 0 || r == Rating::KickoffLength) && iPot <= 100 && iCur >= 0 && iCur <= 100)
                    << static_cast<int>(r);
                // Long snapping is left out because a move to the line draws it anew and may lower
                // it. Only the skills were saved before the move, so a rating read from the
                // attributes is compared with itself.
                if (r != Rating::LongSnapping) {
                    EXPECT_GE(iPot, modRatings::Read(p.PotPlayerAttr(), before, r, 0)) << static_cast<int>(r);
                }
            }
            // Both overalls are saved and worked out again. A difference would mean that the move
            // changed a rating, the position or the target weight after its own last calculation.
            const double dCurr = p.CurrOverall, dFuture = p.FutureOverall;
            modPlayerDev::CalcOverall(p);
            EXPECT_DOUBLE_EQ(p.CurrOverall, dCurr);
            EXPECT_DOUBLE_EQ(p.FutureOverall, dFuture);
        }
}

} // namespace
