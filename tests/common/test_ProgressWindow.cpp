// The progress windows' count: percentages, when the bar is drawn and how wide.
#include "common/clsProgressModel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The step is passed by reference, and a 0 is rewritten to 1 for the caller.
TEST(ProgressWindowCount, ResetWithZeroMeansAHundred) {
    clsProgressModel m(false);
    m.ResetProgress(0);
    EXPECT_EQ(m.g_lMax, 100);
    EXPECT_EQ(m.PercentText(), "0%");
    EXPECT_EQ(m.BarTwips(), 0.0);
    std::int32_t lStep = 0;
    m.IncrementWait(lStep);
    EXPECT_EQ(lStep, 1) << "a step of 0 counts as 1 and says so";
    EXPECT_EQ(m.g_lValue, 1);
}

// With a maximum of 200, two steps make one percent, so 5, 10 and 15 percent fall on steps 10, 20
// and 30. The text moves on between draws, and the window built with true draws at every step.
TEST(ProgressWindowCount, GeneralWindowDrawsAtEachNewFifthOnly) {
    clsProgressModel general(false), weeks(true);
    general.ResetProgress(200);
    weeks.ResetProgress(200);
    std::vector<std::int32_t> drawnAt;
    int iWeekDraws = 0;
    for (int i = 1; i <= 30; ++i) {
        std::int32_t lStep = 1;
        if (general.IncrementWait(lStep))
            drawnAt.push_back(general.Percent());
        lStep = 1;
        iWeekDraws += weeks.IncrementWait(lStep) ? 1 : 0;
        if (i == 2) {
            EXPECT_EQ(general.PercentText(), "1%");
        }
    }
    EXPECT_EQ(drawnAt, (std::vector<std::int32_t>{5, 10, 15}));
    EXPECT_EQ(iWeekDraws, 30);
    EXPECT_EQ(general.g_iStep, 15);
    EXPECT_EQ(general.PercentText(), "15%");
}

// The unit is 27.75 twips per percent. The rows up to 34 get one unit extra (10 gives 11 units,
// 305.25), 35 to 69 are exact, 70 to 99 get one less (80 gives 79 units, 2192.25), and 100 is the
// full 2775.
TEST(ProgressWindowCount, BarWidths) {
    const struct {
        std::int32_t lPercent;
        double dTwips;
    } cases[] = {{10, 305.25}, {34, 971.25}, {35, 971.25}, {50, 1387.5}, {69, 1914.75},
                 {70, 1914.75}, {80, 2192.25}, {99, 2719.5}, {100, 2775.0}, {0, 27.75}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(clsProgressModel::BarTwips(c.lPercent), c.dTwips) << c.lPercent;
}

TEST(ProgressWindowCount, AStepPastTheEndShowsOnceThenStaysAtFull) {
    clsProgressModel m(true);
    m.ResetProgress(4);
    std::int32_t lStep = 3;
    m.IncrementWait(lStep);
    EXPECT_EQ(m.PercentText(), "75%");
    // 3 + 3 of 4 is shown as 150%; it is the next call that brings the value back to the maximum.
    lStep = 3;
    m.IncrementWait(lStep);
    EXPECT_EQ(m.PercentText(), "150%");
    EXPECT_GT(m.BarTwips(), clsProgressModel::kFullTwips);
    lStep = 1;
    m.IncrementWait(lStep);
    EXPECT_EQ(m.g_lValue, 4);
    EXPECT_EQ(m.PercentText(), "100%");
    EXPECT_EQ(m.BarPixels(), clsProgressModel::kFullPixels);
    // A maximum of 0 set directly: full at once, no division.
    m.g_lMax = 0;
    m.g_lValue = 0;
    lStep = 1;
    m.IncrementWait(lStep);
    EXPECT_EQ(m.PercentText(), "100%");
}

} // namespace
