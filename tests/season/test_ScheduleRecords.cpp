/*
 * Checks the clsSchedule game record, with its scores by period, winner and leader texts, and the
 * per-week lists in modGlobals that hold such records. The lists are global, so the list test
 * resets the game data before it adds anything.
 */
#include "core/modGlobals.h"
#include "season/clsSchedule.h"
#include "season/clsScheduleList.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<clsSchedule> Game(std::int32_t lId) {
    auto p = std::make_shared<clsSchedule>();
    p->GameId = lId;
    return p;
}

TEST(ScheduleRecord, NewGameIsBlankAndUnplayed) {
    const clsSchedule game;
    EXPECT_EQ(game.GetWinner(), 0);
    EXPECT_EQ(game.GetTotalHomeScore(), 0);
    EXPECT_EQ(game.GetTotalAwayScore(), 0);
    EXPECT_EQ(game.GetPOG(), "");
    EXPECT_EQ(game.lPOG, 0);
    EXPECT_EQ(game.GetHomeScore(5), 0);
}

TEST(ScheduleRecord, WinnerCountsOvertimeAndTieHasNone) {
    clsSchedule game;
    game.HomeId = 30;
    game.AwayId = 45;
    // Entry 5 is overtime. The home side totals 7 + 7 + 0 + 3 + 6 = 23 against 17; away overtime
    // scores of 6 and 7 then make it 23, a tie with winner 0, and 24, a win for team 45.
    const std::int16_t aiHome[] = {7, 7, 0, 3, 6};
    const std::int16_t aiAway[] = {10, 0, 7, 0, 0};
    for (std::int16_t p = 1; p <= 5; ++p) {
        game.SetHomeScore(p, aiHome[p - 1]);
        game.SetAwayScore(p, aiAway[p - 1]);
    }
    EXPECT_EQ(game.GetTotalHomeScore(), 23);
    EXPECT_EQ(game.GetTotalAwayScore(), 17);
    EXPECT_EQ(game.GetWinner(), 30);
    game.SetAwayScore(5, 6);
    EXPECT_EQ(game.GetWinner(), 0);
    game.SetAwayScore(5, 7);
    EXPECT_EQ(game.GetWinner(), 45);
}

TEST(ScheduleRecord, LeaderTextsKeepTwentyCharactersTrimmed) {
    clsSchedule game;
    // The name fills exactly 20 characters, so the cut drops the yards.
    game.SetPassLeader("Johnathan Quarterbac 312 yds");
    EXPECT_EQ(game.GetPassLeader(), "Johnathan Quarterbac");
    game.SetPOG("  R. Runner   ");
    EXPECT_EQ(game.GetPOG(), "R. Runner");
}

TEST(ScheduleRecord, WeekListFindsByKeyAndPositionInAddingOrder) {
    modGlobals::ResetGameData(0);
    clsScheduleList& week = modGlobals::g_oWeekSchedule[3];
    EXPECT_EQ(week.Item(1), nullptr);
    for (std::int32_t lId : {12, 5, 40}) week.Add(Game(lId));
    // A number is a position counted from 1, while a text is a game id. Game 5 stays second,
    // behind 12, because the list does not sort.
    EXPECT_EQ(week.Item(2)->GameId, 5);
    EXPECT_EQ(week.Item("40")->GameId, 40);
    EXPECT_EQ(week.Item("999"), nullptr);
    EXPECT_EQ(modGlobals::g_oWeekSchedule[21].Count(), 0);
    EXPECT_EQ(modGlobals::g_oWeekSchedule[21].lGOW, 0);
    modGlobals::ResetGameData(0);
    EXPECT_EQ(modGlobals::g_oWeekSchedule[3].Count(), 0);
}

} // namespace
