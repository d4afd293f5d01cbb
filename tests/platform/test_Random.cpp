#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace platform;

TEST(Random, ScriptedSequenceDrivesDrawsExactly) {
    ScriptedRandom script({0.0, 0.25, 0.999});
    RandomSourceScope scope(script);
    // A die roll written the game's way: Int(6 * Rnd) + 1.
    auto die = [] { return static_cast<int>(std::floor(6 * Rnd())) + 1; };
    EXPECT_EQ(die(), 1);
    EXPECT_EQ(die(), 2);
    EXPECT_EQ(die(), 6);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_THROW(Rnd(), std::logic_error);
}

TEST(Random, ScopeRestoresThePreviousSource) {
    ScriptedRandom outer({0.5, 0.5});
    RandomSourceScope a(outer);
    {
        ScriptedRandom inner({0.125});
        RandomSourceScope b(inner);
        EXPECT_EQ(Rnd(), 0.125);
    }
    EXPECT_EQ(Rnd(), 0.5);
}

TEST(Random, SeededDefaultReplaysAndStaysInRange) {
    Randomize(1234);
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) {
        first.push_back(Rnd());
        ASSERT_GE(first.back(), 0.0);
        ASSERT_LT(first.back(), 1.0);
    }
    Randomize(1234);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(Rnd(), first[i]);
}

// Saved seeds replay only while the default source stays the 64-bit Mersenne
// Twister read as 53 bits: checked over several of its blocks of draws, with a
// reseed in the middle of one and a scripted source borrowed in between.
TEST(Random, DefaultSourceIsTheSixtyFourBitMersenneTwister) {
    auto expected = [](std::mt19937_64& e) { return static_cast<double>(e() >> 11) * 0x1.0p-53; };
    Randomize(99);
    std::mt19937_64 reference(99);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(Rnd(), expected(reference)) << i;
    {
        ScriptedRandom script({0.5});
        RandomSourceScope scope(script);
        EXPECT_EQ(Rnd(), 0.5);
    }
    EXPECT_EQ(Rnd(), expected(reference));
    Randomize(5);
    reference.seed(5);
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ(Rnd(), expected(reference)) << i;
}

// The generator's whole turns over seeds at the ends of the range and between:
// every word of a turn, both halves of the twist and the word that wraps round.
TEST(Random, WholeTurnsMatchTheMersenneTwisterForAnySeed) {
    for (const std::uint64_t seed : {0ULL, 1ULL, 5489ULL, 20240611ULL, 0x8000000000000000ULL, ~0ULL}) {
        SCOPED_TRACE(seed);
        Randomize(seed);
        std::mt19937_64 reference(seed);
        for (int i = 0; i < 5 * 312 + 7; ++i)
            ASSERT_EQ(Rnd(), static_cast<double>(reference() >> 11) * 0x1.0p-53) << i;
    }
}

// Runs of draws taken at once are the same values in the same order as one
// draw at a time: runs that end a block, start the next or straddle both (15
// does not divide a block of 312), runs mixed with single draws, and runs from
// a scripted source.
TEST(Random, RunsOfDrawsAreTheSingleDrawsInOrder) {
    Randomize(20240611);
    std::mt19937_64 reference(20240611);
    auto expected = [&] { return static_cast<double>(reference() >> 11) * 0x1.0p-53; };
    for (int i = 0; i < 3 * 312; ++i) {
        if (i % 7 == 0) {
            ASSERT_EQ(Rnd(), expected()) << i;
            continue;
        }
        const auto ad = RndN<15>();
        for (std::size_t k = 0; k < ad.size(); ++k)
            ASSERT_EQ(ad[k], expected()) << i << ", draw " << k;
    }
    ScriptedRandom script({0.1, 0.2, 0.3});
    RandomSourceScope scope(script);
    EXPECT_EQ(RndN<3>(), (std::array<double, 3>{0.1, 0.2, 0.3}));
    EXPECT_THROW(RndN<1>(), std::logic_error);
}
