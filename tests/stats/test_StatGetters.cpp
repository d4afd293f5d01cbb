// The derived figures of the statistics records.
#include "stats/clsGameStats.h"
#include "stats/clsPlayTracker.h"
#include "stats/clsPlayTrackerList.h"
#include "stats/clsPlayerStats.h"
#include "stats/clsTeamStats.h"

#include <gtest/gtest.h>

#include <memory>

// Each ratio is first read on an empty record: a zero divisor must give 0, not a division by zero.
TEST(GameLineGetters, PasserRatingAndRatios) {
    clsGameStats l;
    EXPECT_EQ(l.GetQBRating(), 0);
    EXPECT_EQ(l.GetQBComplPercent(), 0);
    EXPECT_EQ(l.GetRBYardsPerCarry(), 0);
    l.iQBAttempts = 10;
    l.iQBCompletions = 6;
    l.iQBPassingTDs = 2;
    l.iQBPassingInts = 1;
    l.iQBYardsPassing = 85;
    // (8.4 * 85 yards + 330 * 2 touchdowns + 100 * 6 completions - 200 * 1 interception) / 10
    // attempts = 1774 / 10 = 177.4.
    EXPECT_DOUBLE_EQ(l.GetQBRating(), 177.4);
    EXPECT_DOUBLE_EQ(l.GetQBComplPercent(), 60);
    EXPECT_DOUBLE_EQ(l.GetQBYardsPerAttempt(), 8.5);
    l.iWRCatches = 7;
    l.iWRYardsReceiving = 52;
    // Yards per catch keep two decimals: 52 / 7 = 7.428... reads as 7.43.
    EXPECT_DOUBLE_EQ(l.GetWRYardsPerCatch(), 7.43);
    l.iRBRushes = 3;
    l.iRBRushingYards = 10;
    EXPECT_DOUBLE_EQ(l.GetRBYardsPerCarry(), 3.33);
    l.iDefSoloTackles = 3;
    l.iDefAstTackles = 2;
    EXPECT_DOUBLE_EQ(l.GetDefTotalTackles(), 5);
}

TEST(GameLineGetters, KickerBands) {
    clsGameStats k;
    EXPECT_EQ(k.GetFGPercent(0), 0);
    k.iKFGA29 = 1;
    k.iKFGM29 = 1;
    k.iKFGA49 = 1;
    k.iKXPM = 2;
    k.iKXPA = 2;
    EXPECT_EQ(k.GetTotalFGA(), 2);
    EXPECT_EQ(k.GetTotalFGM(), 1);
    // One field goal made at 3 points and two extra points at 1 give 5.
    EXPECT_EQ(k.GetPoints(), 5);
    // Band 0 takes every distance together, 1 of 2. A band's own number takes that band alone, so
    // the one miss shows up only under 49.
    EXPECT_DOUBLE_EQ(k.GetFGPercent(0), 50);
    EXPECT_DOUBLE_EQ(k.GetFGPercent(29), 100);
    EXPECT_DOUBLE_EQ(k.GetFGPercent(49), 0);
    // Nothing was tried in this band, which reads as 0 like the empty record.
    EXPECT_DOUBLE_EQ(k.GetFGPercent(39), 0);
    EXPECT_DOUBLE_EQ(k.GetFGPercent(40), 0);
}

TEST(TeamStatsGetters, WorkedValues) {
    clsTeamStats s;
    EXPECT_EQ(s.GetTimeofPos(), "00:00");
    EXPECT_EQ(s.GetAveragePerPlay(), 0);
    EXPECT_EQ(s.GetFirstDownsPerGame(), 0);
    s.FGConv = 2;
    s.FGAtt = 3;
    EXPECT_DOUBLE_EQ(s.GetFGPercent(), 66.7);
    s.TotalPunts = 4;
    s.TotalPuntYardage = 9;
    // 9 / 4 = 2.25 lies exactly between two tenths and goes to the even one, 2.2. Below, 11 / 4 =
    // 2.75 goes to 2.8, so rounding ties always up would break the first of the pair.
    EXPECT_DOUBLE_EQ(s.GetPuntAverage(), 2.2);
    s.TotalPuntYardage = 11;
    EXPECT_DOUBLE_EQ(s.GetPuntAverage(), 2.8);
    // Sacks are rushes and times sacked at once: total plays count them twice.
    s.TotalRushes = 10;
    s.TotalPassAttempts = 20;
    s.TotalSacked = 2;
    EXPECT_EQ(s.GetTotalPlays(), 32);
    s.NetYardsRushing = -7;
    s.TotalRushes = 4;
    // -7 / 4 = -1.75, again a tie, rounded to the even tenth -1.8.
    EXPECT_DOUBLE_EQ(s.GetAveragePerRush(), -1.8);
    s.Games = 2;
    s.FDRun = 40;
    s.FDPass = 30;
    s.FDPen = 5;
    // (40 + 30 + 5) / 2 games.
    EXPECT_DOUBLE_EQ(s.GetFirstDownsPerGame(), 37.5);
    // Possession is held in seconds: 1905 of them print as 31:45.
    s.TimeofPos = 31 * 60 + 45;
    EXPECT_EQ(s.GetTimeofPos(), "31:45");
}

TEST(TeamStatsGetters, AddCountsFoldsEveryCounterButGames) {
    clsTeamStats a, b;
    b.Games = 1;
    b.FDRun = 3;
    b.TimeofPos = 1500;
    b.RedzoneAtt = 2;
    a.AddCounts(b);
    a.AddCounts(b);
    // The caller keeps the number of games itself; two folds of b leave it at 0 while the counters
    // double.
    EXPECT_EQ(a.Games, 0);
    EXPECT_EQ(a.FDRun, 6);
    EXPECT_EQ(a.TimeofPos, 3000);
    EXPECT_EQ(a.RedzoneAtt, 4);
}

TEST(PlayTrackerGetters, RatiosSumsAndReset) {
    clsPlayTracker t;
    EXPECT_EQ(t.GetComplPercent(), 0);
    EXPECT_EQ(t.GetTotalYardsPerGame(0), 0);
    t.iPasses = 9;
    t.iCompletions = 7;
    EXPECT_DOUBLE_EQ(t.GetComplPercent(), 77.8);

    clsPlayTrackerList list;
    auto add = [&list](std::int16_t id, std::int16_t form, std::int16_t type, std::int16_t runs, double yards) {
        auto p = std::make_shared<clsPlayTracker>();
        p->Id = id;
        p->Formation = form;
        p->PlayType = type;
        p->iRuns = runs;
        p->dRushYards = yards;
        list.Add(p);
    };
    add(1, 1, 1, 2, 10);
    add(2, 1, 2, 3, 5);
    add(3, 2, 1, 4, -3);
    // 0 stands for any formation or any play type. Runs add up to 2 + 3 + 4 = 9 and yards to 10 +
    // 5 - 3 = 12, and the sum carries no id of its own.
    const clsPlayTracker all = list.GetPlayTrack(0, 0);
    EXPECT_EQ(all.iRuns, 9);
    EXPECT_DOUBLE_EQ(all.dRushYards, 12);
    EXPECT_EQ(all.Id, 0);
    EXPECT_EQ(list.GetPlayTrack(1, 0).iRuns, 5);
    EXPECT_EQ(list.GetPlayTrack(0, 1).iRuns, 6);
    // A formation without a tracker gives an empty sum, whose ratios must still be readable.
    const clsPlayTracker none = list.GetPlayTrack(9, 0);
    EXPECT_EQ(none.iRuns, 0);
    EXPECT_EQ(none.GetRushYardsPerCarry(), 0);
    // Reset clears the counters but keeps the trackers in the list with their formation and play
    // type.
    list.Reset();
    EXPECT_EQ(list.GetPlayTrack(0, 0).iRuns, 0);
    EXPECT_EQ(list.Item(2)->PlayType, 2);
}

TEST(PlayerSeasonGetters, RatingAndYardsPerCarry) {
    clsPlayerStats s;
    EXPECT_EQ(s.GetQBRating(), 0);
    EXPECT_EQ(s.GetRBYardsPerCarry(), 0);
    s.iQBAttempts = 20;
    s.iQBCompletions = 10;
    s.iQBYardsPassing = 200;
    s.iQBPassingTDs = 2;
    s.iQBPassingInts = 1;
    // (8.4 * 200 + 330 * 2 + 100 * 10 - 200 * 1) / 20 = 3140 / 20; the second line gives 3342 / 25
    // = 133.68, kept to one decimal.
    EXPECT_DOUBLE_EQ(s.GetQBRating(), 157.0);
    s.iQBAttempts = 25;
    s.iQBCompletions = 15;
    s.iQBYardsPassing = 180;
    s.iQBPassingTDs = 1;
    s.iQBPassingInts = 0;
    EXPECT_DOUBLE_EQ(s.GetQBRating(), 133.7);
    s.iRBRushes = 20;
    s.iRBRushingYards = 85;
    // 85 / 20 = 4.25 is a tie and goes to the even tenth.
    EXPECT_DOUBLE_EQ(s.GetRBYardsPerCarry(), 4.2);
}
