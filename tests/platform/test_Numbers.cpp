/*
 * Pins the rounding, narrowing and number-to-text helpers to exact results. Tables of hand-picked
 * values cover ties, signs and limits, and a sweep of several thousand values compares
 * FormatNumber with snprintf. Ties going to the even digit is the rule that runs through the
 * rounding, the formatted text and the display patterns alike.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace platform;

TEST(Numbers, RoundsHalvesToEven) {
    struct Case { double in; double out; };
    // A negative zero compares equal to 0, so the -0.5 case does not check the sign of its result.
    for (auto c : {Case{62.5, 62}, Case{63.5, 64}, Case{0.5, 0}, Case{1.5, 2}, Case{-0.5, 0}, Case{-1.5, -2},
                   Case{-2.5, -2}, Case{2.4999, 2}, Case{2.5001, 3}, Case{7.0, 7}})
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(CInt(62.5), 62);
    EXPECT_EQ(CLng(-3.5), -4);
}

TEST(Numbers, FloorAndFixDropTheFractionTheirOwnWay) {
    EXPECT_EQ(Floor(2.7), 2);
    // Negative values tell the two apart: Floor goes down, -2.2 to -3, while Fix goes toward zero,
    // -2.7 to -2.
    EXPECT_EQ(Floor(-2.2), -3);
    EXPECT_EQ(Fix(-2.7), -2);
    EXPECT_EQ(Fix(2.7), 2);
}

TEST(Numbers, NarrowingOutOfRangeIsAnError) {
    EXPECT_EQ(NarrowToInt16(32767), 32767);
    EXPECT_EQ(NarrowToInt16(-32768), -32768);
    EXPECT_THROW(NarrowToInt16(32768), NarrowingError);
    EXPECT_THROW(NarrowToInt16(-32769), NarrowingError);
    // The range applies to the rounded value: the whole part 32767 would fit, but the tie goes to
    // the even number one past the limit.
    EXPECT_THROW(CInt(32767.5), NarrowingError); // rounds to 32768
    EXPECT_THROW(CLng(1e12), NarrowingError);
}

TEST(NumberFormat, GeneralFixedAndGroupedForms) {
    struct Case {
        double d;
        int iDecimals;
        bool bThousands;
        const char* sExpected;
    };
    // With -1 decimals the text has up to 15 significant digits and no trailing zeros; with 2 it
    // is padded, and -0.001 loses its sign along with its digits.
    const Case cases[] = {
        {4, -1, false, "4"},
        {4.5, -1, false, "4.5"},
        {-1.8, -1, false, "-1.8"},
        {2434.0 / 7.0, -1, false, "347.714285714286"},
        {25.5, -1, false, "25.5"},
        {0, 2, false, "0.00"},
        {4.25, 2, false, "4.25"},
        {12.5, 2, false, "12.50"},
        {-2.5, 2, false, "-2.50"},
        {-0.001, 2, false, "0.00"},
        {45210, -1, true, "45,210"},
        {1234567, -1, true, "1,234,567"},
        {0, -1, true, "0"},
        {999, -1, true, "999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::FormatNumber(c.d, c.iDecimals, c.bThousands), c.sExpected) << c.d;
    // Halves go to the even digit.
    EXPECT_DOUBLE_EQ(platform::RoundTo(2.25, 1), 2.2);
    // Both inputs are exact in binary, so they are true ties: 22.5 tenths go to 22 and 27.5 tenths
    // to 28.
    EXPECT_DOUBLE_EQ(platform::RoundTo(2.75, 1), 2.8);
}

// The forms written from a whole number give what printf gives for the
// rounded value, over counts, halves, averages and large and negative values.
TEST(NumberFormat, ShortFormsAgreeWithPrintf) {
    auto reference = [](double d, int iDecimals) {
        char buf[96];
        // RoundTo settles the ties before printf sees the value, so this checks the digits written
        // and not the rounding itself.
        if (iDecimals < 0)
            std::snprintf(buf, sizeof buf, "%.15g", d);
        else
            std::snprintf(buf, sizeof buf, "%.*f", iDecimals, platform::RoundTo(d, iDecimals));
        std::string s = buf;
        // Drops the minus from text that is all zeros: -0.00004 at 2 decimals prints as -0.00 and
        // becomes 0.00, while -0.5 at 1 decimal keeps its sign.
        if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos)
            s.erase(0, 1);
        return s;
    };
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1e9 - 0.5, -999999999.99, 123456789012345.0, -1e14,
                                  0.125, 2.675, 1.0005, -0.00004, 4.5, 77.0 / 3.0};
    // Eighths give exact ties, such as 0.125 at 2 decimals; thirds never end, and thousandths lie
    // just beside their decimal value.
    for (int i = -20000; i <= 20000; i += 7)
        values.push_back(i / 8.0), values.push_back(i / 3.0), values.push_back(i * 0.001);
    for (const double d : values)
        for (int iDecimals = -1; iDecimals <= 5; ++iDecimals)
            ASSERT_EQ(platform::FormatNumber(d, iDecimals), reference(d, iDecimals)) << d << " to " << iDecimals;
    EXPECT_EQ(platform::FormatNumber(-1234567.891, 2, true), "-1,234,567.89");
}

TEST(Numbers, DisplayPatternsRoundToTheirLastDigitAndDropALoneZero) {
    struct Case {
        double d;
        const char* sPattern;
        const char* sText;
    };
    // Zeros in a pattern force digits, so 50 under ##,000 gives 050, and grouping carries on past
    // the pattern's width, as 1,234,567 shows.
    for (const auto& c : {Case{0.5, ".000", ".500"}, Case{1, ".000", "1.000"}, Case{0.9625, "#.000", ".962"},
                          Case{0.5, "#0.000", "0.500"}, Case{12.346, "0.00", "12.35"}, Case{0, "0.00", "0.00"},
                          Case{-0.44, "##.0", "-.4"}, Case{-12.25, "##.0", "-12.2"}, Case{131.66, "0.0", "131.7"},
                          Case{50, "##,000", "050"}, Case{800, "##,000", "800"}, Case{2500, "##,000", "2,500"},
                          Case{300000, "###,000", "300,000"}, Case{1234567, "##,000", "1,234,567"},
                          Case{-50, "##,000", "-050"}, Case{0, "##.00", ".00"}, Case{100, "###.0", "100.0"}})
        EXPECT_EQ(platform::FormatPattern(c.d, c.sPattern), c.sText) << c.d << " " << c.sPattern;
}
