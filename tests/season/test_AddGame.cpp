/*
 * Checks how AddGame chooses the home team, the week and whether to accept a game, and what it
 * leaves in the week lists, team slots, game counts and emails. One fixture plays two teams from
 * different conferences; the other fills one conference to test the move of rivalry games to weeks
 * 14 and 15. AddGame takes the week by reference, so tests set it anew before a call and read it
 * afterwards to learn where the game went. The last test covers the choice of the game of the week
 * from media poll ranks.
 */
#include "season/ScheduleFixture.h"
#include "season/modSchedule.h"

#include <gtest/gtest.h>

#include <array>

using namespace season_test;
using modSchedule::AddGame;
using modSchedule::g_iGameCount;

namespace {

class ScheduleAddGame : public ::testing::Test {
protected:
    // The teams are in different conferences and their ids differ from their slot numbers, so a
    // mix-up of slot and team id shows.
    ScheduleAddGame() {
        league.AddConference(1, 8);
        league.AddConference(2, 8);
        league.AddTeam(30, 1);
        league.AddTeam(45, 2);
    }
    // A one-game call with teams 30 and 45 in slots 1 and 2.
    bool Add(std::int16_t& iWeek, std::int16_t iCode, std::int16_t iEmail = 0) {
        // Slots count from 1; element 0 is a filler. The arguments 1 and 2 below are slot numbers,
        // not team ids.
        const std::array<std::int16_t, 3> aiSlots{0, 30, 45};
        return AddGame(iWeek, 1, 2, 6, 13.0, iCode, aiSlots, {}, 0, iEmail);
    }
    static std::shared_ptr<clsSchedule> GameOf(std::int16_t iTeam, std::int16_t iWeek) {
        return modSchedule::GetTeamGame(iTeam, iWeek);
    }

    ScheduleLeague league;
};

TEST_F(ScheduleAddGame, HomeTeamByYearCodeAndStage) {
    struct Case {
        const char* sStage;
        std::int16_t iYear, iCode, iHome, iConference;
    };
    // In Training Camp, code -1 gives the first slot the home game in even years and the second in
    // odd ones, as does conference code 1. Code -2 puts the second slot at home in either year,
    // and in the Season so does -1 in the even year 2010.
    const Case cases[] = {
        {"Training Camp", 2010, -1, 30, 0}, {"Training Camp", 2005, -1, 45, 0}, {"Training Camp", 2010, -2, 45, 0},
        {"Training Camp", 2011, -2, 45, 0}, {"Season", 2010, -1, 45, 0},        {"Training Camp", 2010, 1, 30, 1},
        {"Training Camp", 2011, 1, 45, 1},
    };
    std::int16_t iWeek = 1;
    for (const Case& c : cases) {
        modGlobals::g_oConfig->SetStage(c.sStage);
        modGlobals::g_oConfig->iYear = c.iYear;
        // A copy goes to AddGame, so finding the game under iWeek also shows that it stayed in the
        // week asked for.
        std::int16_t iGameWeek = iWeek;
        ASSERT_TRUE(Add(iGameWeek, c.iCode)) << c.sStage << " " << c.iYear << " code " << c.iCode;
        const auto pGame = GameOf(30, iWeek);
        ASSERT_TRUE(pGame);
        EXPECT_EQ(pGame->HomeId, c.iHome) << c.sStage << " " << c.iYear << " code " << c.iCode;
        EXPECT_EQ(pGame->AwayId, c.iHome == 30 ? 45 : 30);
        EXPECT_EQ(pGame->iConference, c.iConference);
        EXPECT_EQ(pGame->iDay, 6);
        EXPECT_EQ(pGame->dTime, 13.0);
        // Shared pointers compare by address: both teams must lead to the same game object, not to
        // two equal ones.
        EXPECT_EQ(GameOf(45, iWeek), pGame);
        ++iWeek;
    }
    // Seven cases, a week apart, add one game each to both teams.
    EXPECT_EQ(g_iGameCount[30], 7);
    EXPECT_EQ(g_iGameCount[45], 7);
}

TEST_F(ScheduleAddGame, ThirteenGamesIsTheLimitOutsideTheSeason) {
    struct Case {
        const char* sStage;
        std::int16_t iCountBefore;
        bool bAdded;
    };
    // Counts are set directly instead of playing the games. In Training Camp a 13th game is
    // accepted and a 14th refused; in the Season a team with 13 can still get another.
    const Case cases[] = {{"Training Camp", 12, true}, {"Training Camp", 13, false}, {"Season", 13, true}};
    std::int16_t iWeek = 16;
    for (const Case& c : cases) {
        modGlobals::g_oConfig->SetStage(c.sStage);
        g_iGameCount[30] = c.iCountBefore;
        g_iGameCount[45] = 3;
        std::int16_t iGameWeek = iWeek;
        EXPECT_EQ(Add(iGameWeek, -1), c.bAdded) << c.sStage << " " << c.iCountBefore;
        EXPECT_EQ(g_iGameCount[30], c.iCountBefore + (c.bAdded ? 1 : 0));
        // Team 45 is far below the limit, so a refusal caused by team 30 must leave its count at 3
        // as well.
        EXPECT_EQ(g_iGameCount[45], c.bAdded ? 4 : 3);
        EXPECT_EQ(modGlobals::g_oWeekSchedule[iWeek].Count(), c.bAdded ? 1 : 0);
        ++iWeek;
    }
}

TEST_F(ScheduleAddGame, RefusesATeamThatAlreadyPlaysThatWeek) {
    league.AddTeam(50, 2);
    std::int16_t iWeek = 6;
    ASSERT_TRUE(Add(iWeek, -2));
    const std::int32_t lFirst = league.Team(30)->GetGame(6);
    // The busy team is now in the second slot and the free one in the first; the refusal must
    // leave no trace on either.
    const std::array<std::int16_t, 3> aiSlots{0, 50, 30};
    iWeek = 6;
    EXPECT_FALSE(AddGame(iWeek, 1, 2, 6, 13.0, -2, aiSlots, {}, 0, 0));
    EXPECT_EQ(league.Team(30)->GetGame(6), lFirst);
    EXPECT_EQ(league.Team(50)->GetGame(6), 0);
    EXPECT_EQ(g_iGameCount[30], 1);
    EXPECT_EQ(g_iGameCount[50], 0);
    EXPECT_EQ(modGlobals::g_oWeekSchedule[6].Count(), 1);
}

// Conference games between week-15 rivals: the slot order stands for a
// conference of the size given, the first slot's team names the second's.
class ScheduleRivalWeek : public ::testing::Test {
protected:
    // Teams 1 to 14 have ids equal to their slot numbers below. Team 90, from another conference,
    // is the opponent that fills a week.
    ScheduleRivalWeek() {
        league.AddConference(1, 14);
        league.AddTeams(1, 1, 14);
        league.AddConference(2, 8);
        league.AddTeam(90, 2);
    }
    std::int16_t AddRivalGame(std::int16_t iSize, std::int16_t iFirst, std::int16_t iSecond, std::int16_t iWeek = 7) {
        std::array<std::int16_t, 15> aiSlots{};
        // Slots past iSize stay 0, so the number of filled slots is what varies between a
        // conference of 9, 10 or 14 teams.
        for (std::int16_t i = 1; i <= iSize; ++i) aiSlots[static_cast<std::size_t>(i)] = i;
        std::vector<SortEntry> rivals(15);
        rivals[1] = {1, 2}; // slot 1's team names slot 2's team
        // EXPECT is used because the ASSERT macros cannot return from a function with a result.
        // The returned week is the one AddGame settled on.
        EXPECT_TRUE(AddGame(iWeek, iFirst, iSecond, 6, 13.0, 1, aiSlots, rivals, 0, 0));
        return iWeek;
    }
    static void Busy(std::int16_t iTeam, std::int16_t iWeek) { ScheduleLeague::Play(iWeek, 90, iTeam); }
    ScheduleLeague league;
};

TEST_F(ScheduleRivalWeek, TenTeamsPlayInWeekFourteen) { EXPECT_EQ(AddRivalGame(10, 1, 2), 14); }
TEST_F(ScheduleRivalWeek, NineAndFourteenTeamsPlayInWeekFifteen) {
    EXPECT_EQ(AddRivalGame(9, 1, 2), 15);
    // Both teams' week 15 and the game counts are cleared so that the second game can land in the
    // same week.
    league.Team(1)->SetGame(15, 0);
    league.Team(2)->SetGame(15, 0);
    modSchedule::g_iGameCount.fill(0);
    EXPECT_EQ(AddRivalGame(14, 1, 2), 15);
}
TEST_F(ScheduleRivalWeek, NineTeamsWithWeekFifteenTakenPlayInWeekFourteen) {
    Busy(2, 15);
    EXPECT_EQ(AddRivalGame(9, 1, 2), 14);
}
// Team 2 is in the first slot here, and its rivals entry is blank, so the game is not moved.
TEST_F(ScheduleRivalWeek, RivalryNamedOnlyBySecondSlotStays) { EXPECT_EQ(AddRivalGame(10, 2, 1), 7); }
TEST_F(ScheduleRivalWeek, WeekFourteenTakenKeepsTheTableWeek) {
    // With ten teams there is no second choice: when week 14 is taken, the game stays in week 7
    // rather than trying 15.
    Busy(1, 14);
    EXPECT_EQ(AddRivalGame(10, 1, 2), 7);
    EXPECT_EQ(league.Team(2)->GetGame(14), 0);
}

TEST_F(ScheduleAddGame, FillInEmailsGoToHumanTeamsAwayFirst) {
    modGlobals::g_oConfig->SetTeamHuman(1, 30);
    std::int16_t iWeek = 6;
    ASSERT_TRUE(Add(iWeek, -2, 1)); // 30 away at 45
    auto emails = league.Emails();
    ASSERT_EQ(emails.size(), 1u);
    EXPECT_EQ(emails[0].sFrom, "AD");
    EXPECT_EQ(emails[0].sSubject, "Scheduled fill-in game");
    // The text is written from the receiver's side: team 30 travels, so it reads "their place",
    // while the home team's mail further down says "our place".
    EXPECT_EQ(emails[0].sMessage, "The School 45 Nick45 have agreed to play us to fill in our schedule. "
                                  "The game will be at their place on week 6.");
    EXPECT_EQ(emails[0].iTeam, 30);
    // The mail carries the league's current week, 3 from the fixture, not week 6 of the game.
    EXPECT_EQ(emails[0].iWeek, 3);
    EXPECT_EQ(emails[0].sStage, "TC");
    EXPECT_EQ(emails[0].iCategory, 3);

    modGlobals::g_oConfig->SetTeamHuman(2, 45);
    iWeek = 7;
    ASSERT_TRUE(Add(iWeek, -2, 1));
    emails = league.Emails();
    // With both teams human the second game adds two mails to the first one, the away team's
    // before the home team's.
    ASSERT_EQ(emails.size(), 3u);
    EXPECT_EQ(emails[1].iTeam, 30);
    EXPECT_EQ(emails[2].iTeam, 45);
    EXPECT_EQ(emails[2].sMessage, "The School 30 Nick30 have agreed to play us to fill in our schedule. "
                                  "The game will be at our place on week 7.");
    iWeek = 8;
    // The last argument switches the mails: with 0 nothing is sent, although both teams are human.
    ASSERT_TRUE(Add(iWeek, -2, 0));
    EXPECT_EQ(league.Emails().size(), 3u);
}

TEST_F(ScheduleAddGame, GameOfTheWeekHasTheSmallestRankSumBelowOneHundred) {
    // Six games in week 5; the 4th pairs ranks 3 and 10, the 6th 5 and 8.
    const std::int16_t aiRanks[6][2] = {{20, 30}, {1, 40}, {60, 2}, {3, 10}, {11, 12}, {5, 8}};
    // The rank sums are 50, 41, 62, 13, 23 and 13. The 4th and 6th games tie at 13, and the
    // earlier one is expected to win.
    for (std::int16_t i = 0; i < 6; ++i) {
        const auto iAway = static_cast<std::int16_t>(100 + 2 * i), iHome = static_cast<std::int16_t>(101 + 2 * i);
        league.AddTeam(iAway, 1);
        league.AddTeam(iHome, 2);
        league.Rank(iAway).MediaPollRank = aiRanks[i][0];
        league.Rank(iHome).MediaPollRank = aiRanks[i][1];
        const std::array<std::int16_t, 3> aiSlots{0, iAway, iHome};
        std::int16_t iWeek = 5;
        ASSERT_TRUE(AddGame(iWeek, 1, 2, 6, 13.0, -2, aiSlots, {}, 0, 0));
    }
    modGlobals::g_oConfig->iWeek = 5;
    modSchedule::SetGameOfTheWeek();
    EXPECT_EQ(modGlobals::g_oWeekSchedule[5].lGOW, modGlobals::g_oWeekSchedule[5].Item(4)->GameId);

    // 60 + 40 is exactly 100, which no longer qualifies. The 77 set beforehand shows that a week
    // without a candidate is reset to 0 and does not keep its old value.
    league.Rank(30).MediaPollRank = 60;
    league.Rank(45).MediaPollRank = 40;
    std::int16_t iWeek = 9;
    ASSERT_TRUE(Add(iWeek, -2));
    modGlobals::g_oConfig->iWeek = 9;
    modGlobals::g_oWeekSchedule[9].lGOW = 77;
    modSchedule::SetGameOfTheWeek();
    EXPECT_EQ(modGlobals::g_oWeekSchedule[9].lGOW, 0);
}

} // namespace
