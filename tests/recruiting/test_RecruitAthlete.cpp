// Athletes: bonuses up to the caps of the real position and talent tier, over
// many seeds for every position and tier.
#include "platform/Random.h"
#include "recruiting/RecruitFixture.h"
#include "recruiting/modRecruiting.h"

#include <gtest/gtest.h>

using namespace recruit_test;

namespace {

// The highest cap each of acceleration, jumping, strength, speed and agility
// can draw, by real position and tier (index 0 tiers 1-2 .. 3 tier 5).
struct Caps {
    // These are upper limits of the potential ratings. The current ratings are held only to their
    // own potential.
    std::int16_t acc, jump, str, spd, agi;
};
Caps HighestCaps(std::int16_t iPos, std::int16_t iTier) {
    // Folds five tiers into four rows: tiers 1 and 2 share row 0, tier 3 is row 1, tier 4 row 2
    // and tier 5 row 3.
    const int t = iTier >= 5 ? 3 : iTier == 4 ? 2 : iTier == 3 ? 1 : 0;
    switch (iPos) {
    // This position knows only two levels, tiers 1 to 3 and tiers 4 to 5, and between them only
    // acceleration, speed and agility differ.
    case 1: return t >= 2 ? Caps{87, 83, 58, 87, 87} : Caps{83, 83, 58, 83, 77};
    case 2: case 4: {
        const Caps c[] = {{68, 87, 43, 73, 73}, {78, 87, 48, 83, 78}, {93, 87, 53, 93, 93}, {100, 87, 57, 100, 100}};
        return c[t];
    }
    case 3: case 5: {
        const Caps c[] = {{63, 93, 68, 63, 87}, {68, 93, 73, 68, 87}, {73, 93, 77, 73, 87}, {83, 93, 87, 83, 87}};
        return c[t];
    }
    case 6: case 7: case 8: {
        // A higher tier does not raise each cap: agility falls from 68 in tier 3 to 62 in tier 4,
        // so the rows must not be sorted or smoothed.
        const Caps c[] = {{58, 63, 77, 43, 58}, {58, 63, 87, 53, 68}, {58, 63, 92, 57, 62}, {58, 63, 100, 60, 63}};
        return c[t];
    }
    case 9: case 10: {
        const Caps c[] = {{78, 83, 63, 57, 63}, {78, 83, 73, 67, 73}, {78, 83, 77, 73, 73}, {78, 83, 90, 83, 83}};
        return c[t];
    }
    case 11: case 12: {
        const Caps c[] = {{83, 93, 63, 63, 63}, {83, 93, 67, 77, 73}, {83, 93, 73, 83, 77}, {83, 93, 83, 87, 87}};
        return c[t];
    }
    case 13: {
        const Caps c[] = {{100, 100, 53, 67, 73}, {100, 100, 57, 77, 83}, {100, 100, 63, 87, 87}, {100, 100, 73, 100, 93}};
        return c[t];
    }
    // Serves positions 14 and 15, which share their caps. Any other number would land here too, so
    // callers must stay within 1 to 15.
    default: {
        const Caps c[] = {{83, 93, 57, 63, 73}, {83, 93, 63, 67, 83}, {83, 93, 67, 77, 93}, {83, 93, 77, 87, 100}};
        return c[t];
    }
    }
}

} // namespace

TEST(RecruitAthlete, CapsHoldForEveryPositionAndTier) {
    for (std::int16_t iPos = 1; iPos <= 15; ++iPos)
        for (std::int16_t iTier = 1; iTier <= 5; ++iTier)
            for (std::uint64_t seed = 1; seed <= 4; ++seed) {
                // Position times 5 plus tier runs from 6 to 80 without repeats, so with steps of
                // 100 no two of the 300 players share a seed. Position 3, tier 2, seed 1 gives
                // 117.
                platform::Randomize(seed * 100 + static_cast<std::uint64_t>(iPos * 5 + iTier));
                clsPlayer p;
                p.iYear = 1;
                // Slot 14 makes the strong safety (15), slot 15 the free safety.
                modRecruiting::CreateInSlot(iPos == 14 ? 15 : iPos == 15 ? 14 : iPos, iTier, p);
                // The caps are looked up by the real position, so a player made for the wrong one
                // has to stop the test here.
                ASSERT_EQ(p.pos, iPos);
                // Read before the athlete step, which raises this same rating; afterwards the
                // bonus could no longer be told from the base.
                const std::int16_t iRunning = p.PotPlayerSkills().Running;
                modRecruiting::CreateAthleteRatings(iTier, p);
                const Caps c = HighestCaps(iPos, iTier);
                const clsPlayerAttr& pot = p.PotPlayerAttr();
                const clsPlayerAttr& cur = p.PlayerAttr();
                const auto where = ::testing::Message() << "position " << iPos << " tier " << iTier << " seed " << seed;
                EXPECT_LE(pot.Acceleration, c.acc) << where;
                EXPECT_LE(pot.Jumping, c.jump) << where;
                EXPECT_LE(pot.Strength, c.str) << where;
                EXPECT_LE(pot.Speed, c.spd) << where;
                EXPECT_LE(pot.Agility, c.agi) << where;
                // A bonus that raised a current rating past its potential would leave a player
                // better than he can become.
                EXPECT_LE(cur.Acceleration, pot.Acceleration) << where;
                EXPECT_LE(cur.Jumping, pot.Jumping) << where;
                EXPECT_LE(cur.Strength, pot.Strength) << where;
                EXPECT_LE(cur.Speed, pot.Speed) << where;
                EXPECT_LE(cur.Agility, pot.Agility) << where;
                EXPECT_GE(cur.Adaptability, 70) << where;
                // Position 1 also gets a running bonus, measured as the difference from the value
                // saved above: 8 to 15 points.
                if (iPos == 1) {
                    EXPECT_GE(p.PotPlayerSkills().Running - iRunning, 8) << where;
                    EXPECT_LE(p.PotPlayerSkills().Running - iRunning, 15) << where;
                }
                // The arm strength of these two positions is held to a range of its own, with the
                // current value 5 to 10 below the potential.
                if (iPos == 2 || iPos == 4) {
                    EXPECT_GE(pot.ArmStrength, 55) << where;
                    EXPECT_LE(pot.ArmStrength, 84) << where;
                    EXPECT_GE(pot.ArmStrength - cur.ArmStrength, 5) << where;
                    EXPECT_LE(pot.ArmStrength - cur.ArmStrength, 10) << where;
                }
            }
}

TEST(RecruitAthlete, CapsLowerAPotentialAboveThemAndTheLinesTopIsFixed) {
    clsPlayer corner;
    corner.pos = 13;
    // Starts above the cap: position 13 in tier 2 may reach 53 at most, so the 60 has to come
    // down, and the current 58 with it.
    corner.PotPlayerAttr().Strength = 60;
    corner.PlayerAttr().Strength = 58;
    // The fixed seed makes the run repeatable, yet the checks use the range so that they do not
    // depend on a single draw.
    platform::Randomize(7);
    modRecruiting::CreateAthleteRatings(2, corner);
    EXPECT_GE(corner.PotPlayerAttr().Strength, 47);
    EXPECT_LE(corner.PotPlayerAttr().Strength, 53);
    EXPECT_LE(corner.PlayerAttr().Strength, corner.PotPlayerAttr().Strength);

    clsPlayer guard;
    guard.pos = 7;
    // For this position in tier 5 the strength potential ends at exactly 100, whatever is drawn,
    // so no seed is set.
    guard.PotPlayerAttr().Strength = 95;
    modRecruiting::CreateAthleteRatings(5, guard);
    EXPECT_EQ(guard.PotPlayerAttr().Strength, 100);

    clsPlayer kicker;
    kicker.pos = 16;
    kicker.PotPlayerAttr().Speed = 40;
    // The script is empty because a kicker should need no draw. It is declared before the scope
    // that installs it, so it outlives its use as the random source.
    platform::ScriptedRandom none({});
    platform::RandomSourceScope scope(none);
    modRecruiting::CreateAthleteRatings(5, kicker);
    EXPECT_EQ(kicker.PotPlayerAttr().Speed, 40) << "kickers are never athletes";
}
