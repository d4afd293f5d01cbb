#include "platform/Numbers.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Numbers, RoundsHalvesToEven) {
    struct Case { double in; double out; };
    for (auto c : {Case{62.5, 62}, Case{63.5, 64}, Case{0.5, 0}, Case{1.5, 2}, Case{-0.5, 0}, Case{-1.5, -2},
                   Case{-2.5, -2}, Case{2.4999, 2}, Case{2.5001, 3}, Case{7.0, 7}})
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    EXPECT_EQ(CInt(62.5), 62);
    EXPECT_EQ(CLng(-3.5), -4);
}

TEST(Numbers, FloorAndFixDropTheFractionTheirOwnWay) {
    EXPECT_EQ(Floor(2.7), 2);
    EXPECT_EQ(Floor(-2.2), -3);
    EXPECT_EQ(Fix(-2.7), -2);
    EXPECT_EQ(Fix(2.7), 2);
}

TEST(Numbers, NarrowingOutOfRangeIsAnError) {
    EXPECT_EQ(NarrowToInt16(32767), 32767);
    EXPECT_EQ(NarrowToInt16(-32768), -32768);
    EXPECT_THROW(NarrowToInt16(32768), NarrowingError);
    EXPECT_THROW(NarrowToInt16(-32769), NarrowingError);
    EXPECT_THROW(CInt(32767.5), NarrowingError); // rounds to 32768
    EXPECT_THROW(CLng(1e12), NarrowingError);
}
