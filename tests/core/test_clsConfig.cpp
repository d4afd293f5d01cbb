/*
 * Checks the number counters, week dates, texts and per-team tables of the league configuration,
 * and the separate per-team tables of the options. Each test works on objects of its own, so
 * nothing carries over between tests. Limits are reached by writing a counter's public field
 * directly and then asking for the next number.
 */
#include "core/clsConfig.h"
#include "core/clsOptions.h"

#include <gtest/gtest.h>

#include <set>

using namespace std::chrono;

TEST(clsConfig, IdCountersStartAtOneAndWrapAfterTheirLimit) {
    clsConfig config;
    EXPECT_EQ(config.GetNextId(), 1);
    EXPECT_EQ(config.GetNextStaffId(), 1);
    EXPECT_EQ(config.GetNextGameNo(), 1);
    // The field holds the last number given out, and the getter adds one first: 1000000 gives
    // 1000001, and the call after that starts again at 1.
    config.lNextId = 1000000;
    EXPECT_EQ(config.GetNextId(), 1000001);
    EXPECT_EQ(config.GetNextId(), 1);
    config.lNextStaffId = 1000001;
    EXPECT_EQ(config.GetNextStaffId(), 1);
}

TEST(clsConfig, GameNumbersDoNotRepeatInALargeLeaguesSeason) {
    // 200 teams with 13 games each are 1,300 games; the numbers stay unique well
    // beyond one season.
    clsConfig config;
    config.lNextGameNo = 1000;
    EXPECT_EQ(config.GetNextGameNo(), 1001);
    EXPECT_EQ(config.GetNextGameNo(), 1002);
    // They start again at 1 only after a million, as the ids do.
    config.lNextGameNo = 1000000;
    EXPECT_EQ(config.GetNextGameNo(), 1000001);
    EXPECT_EQ(config.GetNextGameNo(), 1);
    // From 0 the loop draws 26,000 numbers, far below the wrap. The set drops repeats, so its size
    // matches the number of calls only if no number came twice.
    config.lNextGameNo = 0;
    std::set<std::int32_t> numbers;
    for (int i = 0; i < 20 * 1300; ++i)
        numbers.insert(config.GetNextGameNo());
    EXPECT_EQ(numbers.size(), 20u * 1300u);
}

TEST(clsConfig, WeeksStartOnTheMondayOnOrBeforeTwelveNovember) {
    clsConfig config;
    // Until SetStartWeeks has run, a week holds no valid date.
    EXPECT_FALSE(config.GetStartWeek(1).ok());
    config.SetStartWeeks(2005); // 12 November 2005 is a Saturday
    EXPECT_EQ(config.GetStartWeek(1), year_month_day{2005y / November / 7});
    // Week 21 begins 20 weeks, or 140 days, after week 1: 7 November 2005 leads to 27 March 2006,
    // across the turn of the year.
    EXPECT_EQ(config.GetStartWeek(21), year_month_day{2006y / March / 27});
    config.SetStartWeeks(2007); // a Monday
    EXPECT_EQ(config.GetStartWeek(1), year_month_day{2007y / November / 12});
    config.SetStartWeeks(2006); // a Sunday: the Monday six days before
    EXPECT_EQ(config.GetStartWeek(1), year_month_day{2006y / November / 6});
}

TEST(clsConfig, TextsAreTrimmedAndCutAndTeamTablesRefuseOtherSlots) {
    clsConfig config;
    config.SetStage("Training Camp");
    EXPECT_EQ(config.GetStage(), "Training Camp");
    config.SetStage("A stage name much longer than twenty");
    EXPECT_EQ(config.GetStage(), "A stage name much lo");
    // The value comes first and the team second. Slot 200 is the last one here, while the options
    // tables below run to 300.
    config.SetTeamHuman(1, 200);
    EXPECT_EQ(config.GetTeamHuman(200), 1);
    EXPECT_THROW(config.SetTeamHuman(1, 201), std::out_of_range);

    clsOptions options;
    options.SetHumanRecruitAI(1, 12);
    options.SetMPSeasonAI(1, 300);
    EXPECT_EQ(options.GetHumanRecruitAI(12), 1);
    EXPECT_EQ(options.GetHumanBudgetAI(12), 0); // the tables are separate
    EXPECT_EQ(options.GetMPSeasonAI(300), 1);
    EXPECT_THROW(options.GetMPSeasonAI(301), std::out_of_range);
}
