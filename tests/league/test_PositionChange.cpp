// Projecting a player to another position and moving him there: the shared
// steps, the floors and weights of the projections, and the draws and rules of
// a move, each on a player made to measure with scripted draws.
#include "PositionChangeFixture.h"
#include "league/modPlayerPos.h"
#include "league/modRatings.h"

#include <gtest/gtest.h>

namespace {

using namespace league_test;
using modRatings::Rating;

// A projection is read in one of two ways: through Values, which gives the skills and weight
// before they are turned into tiers, or through the Project calls, which fill a current tier, a
// future tier and a weight. The framework builds a new fixture for each test, so player ids can
// start at 1 again every time.
class PositionChange : public testing::Test {
protected:
    PositionChangeLeague league;
    void SetUp() override { league.AddTeam(1); }

    // A missing projection is recorded as a failure, and default values are then returned, so the
    // caller can go on indexing the arrays without reading an empty optional. Scouting level 0
    // stands for the true ratings.
    modPlayerPos::ProjectedValues Values(const clsPlayer& p, std::int16_t iPos, std::int16_t iScout = 0) {
        const auto v = modPlayerPos::ProjectValues(p, iPos, iScout);
        EXPECT_TRUE(v.has_value());
        return v.value_or(modPlayerPos::ProjectedValues{});
    }
    std::int16_t Weight(const clsPlayer& p, std::int16_t iPos) { return Values(p, iPos).iTargetWeight; }
};

// --- Shared steps ---

TEST_F(PositionChange, TiersAreStrictlyAbove) {
    // A value on an edge belongs to the tier below it: 75 is still 4 and 75.01 is already 5.
    const struct { double d; std::int16_t iTier; } rating[] = {{75, 4}, {75.01, 5}, {65, 3}, {57, 2}, {57.5, 3}, {47, 1}};
    for (const auto& c : rating) EXPECT_EQ(modPlayerPos::RatingTier(c.d), c.iTier) << c.d;
    clsPlayer& p = league.Low(1, 4);
    // The edges for the future overall differ from those for a rating: 80 is still tier 4 here,
    // where anything over 75 would be tier 5 above. The tier is looked up by player id, so setting
    // the value through the reference is enough.
    const struct { double d; std::int16_t iTier; } future[] = {{80, 4}, {80.5, 5}, {50, 1}, {50.5, 2}, {70.1, 4}};
    for (const auto& c : future) {
        p.FutureOverall = c.d;
        EXPECT_EQ(modPlayerPos::FutureOverallTier(1), c.iTier) << c.d;
    }
}

TEST_F(PositionChange, WeightGapScalesByDistanceEitherWay) {
    clsPlayer& p = league.Low(1, 4);
    p.Weight = 200;
    // Each pair of gaps straddles an edge: 5 and 6, 40 and 41, 80 and 81 pounds. The current value
    // suffers first; the future one is untouched up to 40 pounds and keeps 95 percent at 41.
    const struct { int iGap; double dCurrent, dFuture; } cases[] = {
        {5, 1, 1}, {6, 0.95, 1}, {40, 0.75, 1}, {41, 0.65, 0.95}, {80, 0.5, 0.65}, {81, 0.4, 0.6}};
    for (const auto& c : cases)
        for (int iSign : {1, -1}) {
            // ApplyWeightGap scales both numbers in place, so they must start at 100 again for
            // each gap and sign, or the factors would pile up.
            double dCurrent = 100, dFuture = 100;
            modPlayerPos::ApplyWeightGap(1, dCurrent, dFuture, static_cast<std::int16_t>(200 + iSign * c.iGap));
            EXPECT_DOUBLE_EQ(dCurrent, 100 * c.dCurrent) << c.iGap * iSign;
            EXPECT_DOUBLE_EQ(dFuture, 100 * c.dFuture) << c.iGap * iSign;
        }
}

// --- Projection floors ---

TEST_F(PositionChange, FloorsRoundHalvesToEven) {
    // A receiver's hands at tier 5 have base 75: 4 / 8 and 12 / 8 both land on 76.
    clsPlayer& p = league.Low(1, 13, 85);
    // The second value is the telling one: 75 + 1.5 = 76.5 goes down to the even 76, where
    // rounding halves up would give 77.
    for (std::int16_t iWE : {4, 12}) {
        p.PlayerAttr().WorkEthic = iWE;
        EXPECT_EQ(Values(p, 4).aiFutureSkill[0], 76) << iWE;
    }
    // 100 / 8 + 70 = 82.5 gives 82; the tackle's tackling divides by 10: 80.
    p.PlayerAttr().WorkEthic = 100;
    EXPECT_EQ(Values(p, 6).aiFutureSkill[0], 82);
    EXPECT_EQ(Values(p, 10).aiFutureSkill[2], 80);
    EXPECT_EQ(Values(p, 10).aiFutureSkill[1], 82);
}

TEST_F(PositionChange, TierOneBasesAndTheFullbacksRunBlock) {
    clsPlayer& p = league.Low(1, 13, 40);
    const auto fb = Values(p, 3);
    EXPECT_EQ(fb.aiFutureSkill[0], 35); // hands
    EXPECT_EQ(fb.aiFutureSkill[1], 35); // running
    EXPECT_EQ(fb.aiFutureSkill[2], 45); // run blocking keeps the tier-2 base
}

TEST_F(PositionChange, QuarterbackTierDropsUnlessHePlaysBackOrReceiver) {
    // Position 4 or 2 keeps the tier; any other position here, the fullback (3) included, is read
    // one tier lower. So 72, tier 4, gives base 65 to a receiver but 55 to a corner. Tier 1 cannot
    // drop further: futures of 55 and 40 both give a corner 35.
    const struct { std::int16_t iPos; double dFuture; std::int16_t iBase; } cases[] = {
        {4, 72, 65}, {2, 72, 65}, {13, 72, 55}, {3, 72, 55}, {13, 55, 35}, {13, 40, 35}, {4, 55, 45}};
    std::int32_t lId = 1;
    for (const auto& c : cases) {
        clsPlayer& p = league.Low(lId++, c.iPos, c.dFuture);
        EXPECT_EQ(Values(p, 1).aiFutureSkill[0], c.iBase) << c.iPos << " " << c.dFuture;
    }
}

TEST_F(PositionChange, WorkedExamples) {
    // A receiver to quarterback: tier 4 kept, floor round(7.5 + 65) = 72.
    clsPlayer& wr = league.Low(1, 4, 72, 3);
    wr.PlayerAttr().WorkEthic = 60;
    wr.PlayerAttr().Adaptability = 70;
    wr.PotPlayerSkills().PassAccuracy = 40;
    wr.PotPlayerSkills().PassTouch = 80;
    const auto qb = Values(wr, 1);
    EXPECT_EQ(qb.aiFutureSkill[0], 72);
    EXPECT_EQ(qb.aiFutureSkill[1], 80); // above the floor: used as it is
    // The current floor follows the projected future skill, not the tier's floor, and a
    // quarterback's adaptability counts per 100 where the other positions divide by 90. With the
    // junior's 0.73: 72 x 0.73 x 0.7 = 36.79 gives 37, and 80 x 0.73 x 0.7 = 40.88 gives 41.
    EXPECT_EQ(qb.aiCurrentSkill[0], 37);
    EXPECT_EQ(qb.aiCurrentSkill[1], 41);

    // Tier 4, work ethic 60, to cornerback: floors 62, 68, 62; a junior with
    // adaptability 90 gets the current coverage floor 49.64 -> 50.
    clsPlayer& s = league.Low(2, 14, 72, 3);
    s.PlayerAttr().WorkEthic = 60;
    // Coverage has base 60 at this tier, so 60 + 7.5 = 67.5 goes up to the even 68, while the 62.5
    // of its neighbours goes down to 62.
    auto cb = Values(s, 13);
    EXPECT_EQ(cb.aiFutureSkill, (std::array<std::int16_t, 3>{62, 68, 62}));
    EXPECT_EQ(cb.aiCurrentSkill[1], 50);
    s.PotPlayerSkills().Coverage = 70;
    EXPECT_EQ(Values(s, 13).aiFutureSkill[1], 70);
    // A current skill above its floor is used unchanged.
    s.PlayerSkills().Coverage = 55;
    // With the potential now at 70 the current floor is 70 x 0.73 = 51.1, so 55 lies above it and
    // is kept.
    EXPECT_EQ(Values(s, 13).aiCurrentSkill[1], 55);
}

TEST_F(PositionChange, SkillsAreReadAsTheScoutsSeeThem) {
    clsPlayer& p = league.Low(1, 14, 72, 3);
    // The setter with a level writes only what that scouting level sees. The true rating stays at
    // 1, which is why the same player projects differently at levels 3 and 0.
    p.PotPlayerSkills().SetCoverage(70, 3);
    p.PlayerSkills().SetCoverage(60, 3);
    EXPECT_EQ(Values(p, 13, 3).aiFutureSkill[1], 70);
    EXPECT_EQ(Values(p, 13, 3).aiCurrentSkill[1], 60);
    // The true values (1) only reach the floors: 60, and round(60 x 0.73) = 44.
    EXPECT_EQ(Values(p, 13, 0).aiFutureSkill[1], 60);
    EXPECT_EQ(Values(p, 13, 0).aiCurrentSkill[1], 44);
}

TEST_F(PositionChange, YearFactorByClass) {
    // Tier 5, work ethic 0: hands floor 75 at wide receiver; adaptability 90.
    const struct { std::int16_t iYear; std::int16_t iFloor; } cases[] = {
        {4, 60}, {3, 55}, {2, 47}, {1, 41}, {0, 41}, {7, 41}};
    std::int32_t lId = 1;
    for (const auto& c : cases) {
        // The factor multiplies the future floor of 75: a senior gets 75 x 0.8 = 60, a junior 75 x
        // 0.73 = 54.75, so 55. Years outside 1 to 4 are accepted and count like year 1.
        clsPlayer& p = league.Low(lId++, 13, 85, c.iYear);
        EXPECT_EQ(Values(p, 4).aiCurrentSkill[0], c.iFloor) << c.iYear;
    }
}

// --- Target weights ---

TEST_F(PositionChange, TargetWeightBandEdges) {
    // One row of the weight table: iTarget is the position projected to, iTW the target weight he
    // has now, and iExpected the one proposed for the new position. Strength picks the band, the
    // old target weight the step inside it, and for a receiver speed chooses the group of rows
    // first.
    struct Case {
        const char* sWhat;
        std::int16_t iTarget, iStrength, iTW, iSpeed, iExpected;
    };
    // The offensive line rows pass an old target weight of 0 and still expect 290 to 320, so there
    // strength alone decides. For a strong end the old weight matters: 301 gives 300, 281 gives
    // 280 and 280 gives 270.
    const Case cases[] = {
        {"QB strong, 250 is not above 250", 1, StrengthAbove(70, 1), 250, 50, 230},
        {"QB at 70 is the middle band", 1, StrengthAtMost(70, 1), 250, 50, 210},
        {"QB weak", 1, StrengthAtMost(50, 1), 201, 50, 200},
        {"QB weak, light", 1, StrengthAtMost(50, 1), 200, 50, 185},
        {"WR speed 70 uses the middle rows", 4, StrengthAbove(65, 4), 241, 70, 220},
        {"WR speed 71 and strength over 65 but not 70", 4, StrengthAbove(65, 4), 241, 71, 205},
        {"WR speed 45 uses the slow rows", 4, StrengthAbove(65, 4), 241, 45, 230},
        {"C above 85", 8, StrengthAbove(85, 6), 0, 50, 315},
        {"C at 85", 8, StrengthAtMost(85, 6), 0, 50, 300},
        {"C at 70", 8, StrengthAtMost(70, 6), 0, 50, 290},
        {"OG above 85", 7, StrengthAbove(85, 6), 0, 50, 320},
        {"OT at 51", 6, StrengthAbove(50, 6), 0, 50, 305},
        {"OT at 50", 6, StrengthAtMost(50, 6), 0, 50, 295},
        {"DE strong, 301", 9, StrengthAbove(75, 9), 301, 50, 300},
        {"DE strong, 281", 9, StrengthAbove(75, 9), 281, 50, 280},
        {"DE strong, 280", 9, StrengthAbove(75, 9), 280, 50, 270},
        {"DE at 75 is the middle band", 9, StrengthAtMost(75, 9), 301, 50, 290},
        {"DE at 60 is the low band", 9, StrengthAtMost(60, 9), 301, 50, 275},
        {"CB strong, 216", 13, StrengthAbove(75, 13), 216, 50, 210},
        {"CB strong, 196", 13, StrengthAbove(75, 13), 196, 50, 190},
        {"CB strong, 195", 13, StrengthAbove(75, 13), 195, 50, 180},
        {"TE strong", 5, StrengthAbove(80, 5), 271, 50, 260},
        {"RB middle", 2, StrengthAbove(65, 2), 191, 50, 205},
        {"FB low", 3, StrengthAtMost(60, 3), 215, 50, 215},
    };
    std::int32_t lId = 1;
    for (const Case& c : cases) {
        // The helpers have to supply a usable strength for the row; without one the test stops
        // here instead of comparing a weight that means nothing.
        ASSERT_GT(c.iStrength, 0) << c.sWhat;
        clsPlayer& p = league.Low(lId++, 11);
        // The bands are read from the potential strength and speed, not from the current ones.
        p.PotPlayerAttr().Strength = c.iStrength;
        p.PotPlayerAttr().Speed = c.iSpeed;
        p.iTargetWeight = c.iTW;
        EXPECT_EQ(Weight(p, c.iTarget), c.iExpected) << c.sWhat;
    }
}

TEST_F(PositionChange, TargetWeightIgnoresTheScoutingLevel) {
    clsPlayer& p = league.Low(1, 11);
    p.PotPlayerAttr().Strength = StrengthAbove(75, 9);
    // Level 2 now sees a strength of 10 while the true one is above the strong band's edge.
    // Getting 300 at both levels shows that the weight comes from the true value.
    p.PotPlayerAttr().SetStrength(10, 2);
    p.iTargetWeight = 301;
    std::int16_t c = 0, f = 0, w0 = 0, w2 = 0;
    modPlayerPos::ProjectDE(1, 0, c, f, w0);
    modPlayerPos::ProjectDE(1, 2, c, f, w2);
    EXPECT_EQ(w0, 300);
    EXPECT_EQ(w2, 300);
}

// --- The lineman rule ---

TEST_F(PositionChange, LinemenBringEightyFivePercentOfTheirBlocking) {
    // The share applies from all three line positions, even from 8 to 8 where nothing changes. It
    // replaces the floor comparison altogether: 80 x 0.85 = 68 and 60 x 0.85 = 51.
    for (std::int16_t iFrom : {6, 7, 8}) {
        clsPlayer& p = league.Low(iFrom, iFrom, 85, 4);
        p.PlayerAttr().WorkEthic = 100;
        p.PlayerSkills().RunBlock = 80;
        p.PlayerSkills().PassBlock = 60;
        const auto v = Values(p, 8);
        EXPECT_EQ(v.aiCurrentSkill[0], 68) << iFrom; // even where the floor (66) is higher than 51
        EXPECT_EQ(v.aiCurrentSkill[1], 51) << iFrom;
    }
    // Anyone else keeps his blocking above the floors, or gets the floors.
    clsPlayer& de = league.Low(20, 9, 85, 4);
    de.PlayerAttr().WorkEthic = 100;
    de.PlayerSkills().RunBlock = 80;
    de.PlayerSkills().PassBlock = 60;
    const auto v = Values(de, 6);
    EXPECT_EQ(v.aiCurrentSkill[0], 80);
    EXPECT_EQ(v.aiCurrentSkill[1], 66); // round(82 x 0.8 x 90 / 90)
}

TEST_F(PositionChange, KickersAndPuntersHaveNoProjection) {
    league.Low(1, 4);
    for (std::int16_t iPos : {0, 16, 17}) {
        // The outputs start at 9 so that the check can tell zeros written by Project from values
        // it left alone. A caller that ignores the false result therefore reads 0, not stale
        // numbers.
        std::int16_t c = 9, f = 9, w = 9;
        EXPECT_FALSE(modPlayerPos::Project(*modGlobals::g_oPlayers->ItemById(1), iPos, 3, c, f, w));
        EXPECT_EQ(c + f + w, 0) << iPos;
    }
    std::int16_t c = 9, f = 9, w = 9;
    // The id version returns nothing, so for an unknown player the zeroed outputs are the only
    // sign that there was no projection.
    modPlayerPos::ProjectQB(999, 3, c, f, w); // nobody
    EXPECT_EQ(c + f + w, 0);
}

} // namespace
