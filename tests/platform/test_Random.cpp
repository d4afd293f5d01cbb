#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>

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
