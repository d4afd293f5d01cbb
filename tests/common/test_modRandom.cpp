/*
 * Tests the random helpers with known draws, so that each expected result can be worked out by
 * hand. A ScriptedRandom holds draws from 0 up to just below 1 in the order they will be used, and
 * a RandomSourceScope makes it the source for the enclosing block. A seeded run without a script
 * adds a check over many money draws, and the quarter and clock texts need no draws at all.
 */
#include "common/modRandom.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace modRandom;
using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {
// Draws just below each sixth boundary and at it, across the whole die.
const std::vector<double> kDieEdges = {0.0, 1.0 / 6 - 1e-12, 1.0 / 6, 0.5, 5.0 / 6 - 1e-12, 5.0 / 6, 0.9999999};
}

TEST(modRandom, RollDieCoversOneToSixAtTheEdges) {
    ScriptedRandom script(kDieEdges);
    RandomSourceScope scope(script);
    std::vector<int> got;
    for (std::size_t i = 0; i < kDieEdges.size(); ++i) got.push_back(RollDie());
    // A draw is multiplied by 6, cut to a whole number and raised by 1: 0.5 gives 3 + 1 = 4. A
    // sixth boundary itself already belongs to the higher face.
    EXPECT_EQ(got, (std::vector<int>{1, 1, 2, 4, 5, 6, 6}));
}

TEST(modRandom, RollD66ReadsFirstDieAsTensAndHasThirtySixOutcomes) {
    {
        // A roll uses two draws, tens first. In the last pair 0.2 * 6 = 1.2 gives 2 and 0.9 * 6 =
        // 5.4 gives 6, so the roll is 26.
        ScriptedRandom script({0.0, 0.0, 0.9999, 0.9999, 0.2, 0.9});
        RandomSourceScope scope(script);
        EXPECT_EQ(RollD66(), 11);
        EXPECT_EQ(RollD66(), 66);
        EXPECT_EQ(RollD66(), 26); // first die 2 -> tens, second 6 -> units
    }
    std::vector<double> values;
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b) {
            // The middle of a sixth stays clear of rounding at the edges. The two loops give each
            // ordered pair of faces once, so 36 rolls must give 36 different numbers.
            values.push_back((a + 0.5) / 6);
            values.push_back((b + 0.5) / 6);
        }
    ScriptedRandom script(values);
    RandomSourceScope scope(script);
    std::set<int> seen;
    for (int i = 0; i < 36; ++i) {
        const int r = RollD66();
        EXPECT_TRUE(r / 10 >= 1 && r / 10 <= 6 && r % 10 >= 1 && r % 10 <= 6) << r;
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 36u);
}

TEST(modRandom, RandomIntegerIncludingReversedLimits) {
    struct Case { std::int32_t low, high; double u; std::int32_t want; };
    // The result is low plus the draw times (high - low + 1), rounded down. For 5 and 2 that
    // factor is -2, so a draw of 0.4 gives 5 - 0.8 = 4.2, hence 4, and 2 is not reached. For 1 and
    // 0 the factor is 0.
    const Case cases[] = {
        {1, 10, 0.0, 1},      {1, 10, 0.9999999, 10}, {7, 7, 0.0, 7},  {7, 7, 0.9999, 7},
        {1, 0, 0.0, 1},       {1, 0, 0.9999, 1},     // empty range gives low
        {5, 2, 0.0, 5},       {5, 2, 0.4, 4},  {5, 2, 0.9999, 3}, // high+1 .. low
        {-3, 3, 0.5, 0},
    };
    for (const Case& c : cases) {
        ScriptedRandom script({c.u});
        RandomSourceScope scope(script);
        EXPECT_EQ(RandomInteger(c.low, c.high), c.want) << c.low << ".." << c.high << " u=" << c.u;
    }
}

TEST(modRandom, RandomRealSpansLowToHigh) {
    ScriptedRandom script({0.0, 0.5, 0.75});
    RandomSourceScope scope(script);
    EXPECT_DOUBLE_EQ(RandomReal(2, 2), 2.0);
    EXPECT_DOUBLE_EQ(RandomReal(1, 3), 2.0);
    // -4 + 0.75 * 8 = 2; the width is high minus low, without the extra 1 of the whole-number
    // form.
    EXPECT_DOUBLE_EQ(RandomReal(-4, 4), 2.0);
}

TEST(modRandom, RoundedMoneyDraws) {
    struct Case { bool b25000; std::int32_t low, high; double u; std::int32_t want; };
    // The amount is drawn first and then rounded to the nearest step. With 0.49 the draw lies
    // below 112500, the middle between 100000 and 125000, and goes down; with 0.51 it goes up.
    const Case cases[] = {
        {true, 100000, 125000, 0.0, 100000},  {true, 100000, 125000, 0.49, 100000},
        {true, 100000, 125000, 0.51, 125000}, {true, 100000, 125000, 0.9999, 125000},
        {true, 450000, 600000, 0.3, 500000},  // k = 45000 -> 495000 -> 500000
        {true, 450000, 600000, 0.9999999, 600000},
        {false, 1000, 1000, 0.0, 1000},       {false, 1000, 1000, 0.9999, 1000}, // v 1001
        {false, 1000, 2000, 0.5, 1500},       {false, 0, 1000, 0.4, 500}, // 400.4 -> 400 -> 1.6 -> 500
    };
    for (const Case& c : cases) {
        ScriptedRandom script({c.u});
        RandomSourceScope scope(script);
        const auto got = c.b25000 ? RandomRounded25000(c.low, c.high) : RandomRounded250(c.low, c.high);
        EXPECT_EQ(got, c.want) << c.low << ".." << c.high << " u=" << c.u;
    }
    // Every draw over a wide range stays on the 25,000 grid and within the range.
    platform::Randomize(42);
    for (int i = 0; i < 2000; ++i) {
        const auto v = RandomRounded25000(450000, 600000);
        ASSERT_EQ(v % 25000, 0);
        ASSERT_TRUE(v >= 450000 && v <= 600000) << v;
    }
}

TEST(modRandom, QuarterNamesAndClockTexts) {
    EXPECT_EQ(GetQuarterName(1), "1st");
    EXPECT_EQ(GetQuarterName(2), "2nd");
    EXPECT_EQ(GetQuarterName(3), "3rd");
    EXPECT_EQ(GetQuarterName(4), "4th");
    EXPECT_EQ(GetQuarterName(5), "OT");
    // A number outside 1 to 4 reads as overtime, zero included.
    EXPECT_EQ(GetQuarterName(0), "OT");

    // Minutes have at least two digits but no upper limit: 6000 seconds are 100 minutes.
    const std::pair<std::int32_t, const char*> clocks[] = {
        {0, "00:00"}, {9, "00:09"}, {61, "01:01"}, {599, "09:59"},
        {600, "10:00"}, {900, "15:00"}, {3599, "59:59"}, {6000, "100:00"},
    };
    for (const auto& [s, text] : clocks) {
        EXPECT_EQ(FormatClock(s), text) << s;
        // The appending form adds the same text after what stands.
        std::string sLine = "Q2 (";
        AppendClock(sLine, s);
        EXPECT_EQ(sLine, std::string("Q2 (") + text) << s;
    }

    EXPECT_EQ(GetClockElapsed(300, 300, 0), 0);
    // The clock runs down from 900. Going from 100 to 880 with 0 as the last argument means a new
    // quarter has begun: 100 seconds were left and 900 - 880 = 20 more have passed, 120 in all.
    // With 1 the same step counts as 0.
    EXPECT_EQ(GetClockElapsed(100, 880, 0), 120);
    EXPECT_EQ(GetClockElapsed(100, 880, 1), 0);
    EXPECT_EQ(GetClockElapsed(880, 100, 1), 780);
}
