/*
 * Drives the model behind the bidding screen as a user would: open it for team 1, click a week,
 * click a list row, press a request button, then read captions, list, panel and scroll state back.
 * The fixture builds a new league for each test, and stored requests are checked through
 * modScheduleAI. Games and requests are normally set up before OpenScreen, because opening loads
 * the schedule, selects the first open week if there is one and fills the opponent list for it.
 * That list starts in name order, so with the fixture's teams row 1 is team 101, row 2 is 102 and
 * so on.
 */
#include "season/ScheduleFixture.h"
#include "season/clsScheduleOppModel.h"
#include "season/modSchedule.h"
#include "season/modScheduleAI.h"

#include <gtest/gtest.h>

#include <array>

using namespace season_test;

namespace {

// The user's team 1 (conference 1, with team 9) against conference 2: teams 2
// to 5 and thirty more, 101 to 130.
class BiddingScreen : public ::testing::Test {
protected:
    BiddingScreen() {
        league.AddConference(1, 8);
        league.AddConference(2, 8);
        league.AddConference(3, 8);
        league.AddTeam(1, 1);
        league.AddTeam(9, 1);
        for (std::int16_t t = 2; t <= 5; ++t) league.AddTeam(t, 2);
        // The last argument is prestige, falling by 2 a team: 101 gets 98, 102 gets 96 and 130
        // gets 40. The distinct values make the prestige sort predictable, and the panel test
        // reads the 96 back.
        for (std::int16_t t = 101; t <= 130; ++t) league.AddTeam(t, 2, 0, 100 - (t - 100) * 2);
        league.AddTeam(200, 3);
        modGlobals::g_oConfig->SetTeamHuman(1, 1);
        // Ranks: team 4 3rd, team 2 4th, team 3 26th, team 5 30th.
        std::vector<std::int16_t> aiPoll = {101, 102, 4, 2};
        // A team's place in this vector is its rank. Teams 103 to 123 fill places 5 to 25, which
        // leaves team 3 at 26, where the week caption shows no number.
        for (std::int16_t t = 103; t <= 123; ++t) aiPoll.push_back(t);
        aiPoll.push_back(3);
        for (std::int16_t t = 124; t <= 126; ++t) aiPoll.push_back(t);
        aiPoll.push_back(5);
        for (std::int16_t t : {127, 128, 129, 130, 9, 200, 1}) aiPoll.push_back(t);
        ScheduleLeague::SetMediaPoll(aiPoll);
    }
    static void Play(std::int16_t iWeek, std::int16_t iAway, std::int16_t iHome) {
        ScheduleLeague::Play(iWeek, iAway, iHome);
    }
    // Team 1's weeks 1 to 5: a home game, an away game, two requests and a game
    // the week list has lost.
    void FillFirstWeeks() {
        // Week 1 has team 1 at home and week 2 has it away, since Play takes the away team before
        // the home team. In the requests below, the sign of the bid does the same job: -4 is a
        // game at team 4, 5 is a home game against team 5.
        Play(1, 2, 1);
        Play(2, 1, 3);
        modScheduleAI::SetRequest(1, 3, -4, 0);
        modScheduleAI::SetRequest(1, 4, 5, 2011);
        league.Team(1)->SetGame(5, 9999);
    }
    void OpenScreen() {
        model.Open(1);
        model.LoadSchedule(1);
    }
    // ListTeam counts positions in the whole list from 1, whatever the scroll position, so this
    // collects teams that are scrolled out of view too.
    std::vector<std::int16_t> ListTeams() const {
        std::vector<std::int16_t> teams;
        for (std::int16_t i = 1; i <= model.OpponentCount(); ++i) teams.push_back(model.ListTeam(i));
        return teams;
    }

    // Must stay declared before the model: members are built in this order and destroyed in
    // reverse, so the league outlives the model that works on it.
    ScheduleLeague league;
    clsScheduleOppModel model;
};

TEST_F(BiddingScreen, WeekCaptionsShowGamesRequestsAndOpenWeeks) {
    FillFirstWeeks();
    OpenScreen();
    EXPECT_EQ(model.WeekCaption(1), "#4 School 2");
    EXPECT_EQ(model.WeekCaption(2), "at School 3");
    EXPECT_EQ(model.WeekCaption(3), "at #3 School 4*");
    EXPECT_EQ(model.WeekCaption(4), "School 5**");
    EXPECT_EQ(model.WeekCaption(5), "-");
    EXPECT_EQ(model.WeekCaption(6), "OPEN");
    // The two pending requests and the lost game in week 5 do not count, but they do keep their
    // weeks from being open, so week 6 is the one selected.
    EXPECT_EQ(model.TotalGames(), 2);
    EXPECT_EQ(model.SelectedWeek(), 6);
    EXPECT_EQ(model.OpponentPanel().sWeek, "Week 6 opponent");
}

TEST_F(BiddingScreen, TheListHoldsOtherConferencesFreeThatWeekAndNotYetPlayed) {
    FillFirstWeeks();
    // This takes team 200 out of the list as well, because it is the home side of the same game.
    // Teams 2 and 3 are missing because team 1 has already played them, and team 9 because it
    // shares team 1's conference.
    Play(6, 130, 200); // team 130 is busy in week 6
    OpenScreen();
    std::vector<std::int16_t> expected = {4, 5}; // pending requests stay askable
    for (std::int16_t t = 101; t <= 129; ++t) expected.push_back(t);
    auto got = ListTeams();
    EXPECT_EQ(got.size(), expected.size());
    // By name, A to Z: "School 101" .. "School 129", "School 4", "School 5".
    EXPECT_EQ(got.front(), 101);
    EXPECT_EQ(got.back(), 5);
    // The order was checked by the two ends above. Sorting by id now lets the contents be compared
    // with the expected set.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(model.OpponentPanel().iTeam, 101);
}

TEST_F(BiddingScreen, ThreeSortsAndTheirFlips) {
    OpenScreen();
    model.Sort(clsScheduleOppModel::ByName); // right after a week click: Z to A
    EXPECT_EQ(model.ListTeam(1), 5);
    EXPECT_EQ(model.SortDirection(), 1);
    model.Sort(clsScheduleOppModel::ByPrestige); // highest first
    EXPECT_EQ(model.ListTeam(1), 101);
    // A second sort on the same key reverses it, so the highest prestige, team 101 with 98, moves
    // from first to last.
    model.Sort(clsScheduleOppModel::ByPrestige);
    EXPECT_EQ(model.ListTeam(model.OpponentCount()), 101);
    model.Sort(clsScheduleOppModel::ByRank); // best-ranked first
    EXPECT_EQ(model.ListTeam(1), 101);
    EXPECT_EQ(model.ListTeam(3), 4);
    EXPECT_EQ(model.OpponentPanel().iTeam, 101);
    model.Sort(clsScheduleOppModel::ByRank);
    // Team 200 is 36th and the lowest-ranked team in the list: team 9 (35th) shares the conference
    // and team 1 (37th) is the user's own.
    EXPECT_EQ(model.ListTeam(1), 200);
}

TEST_F(BiddingScreen, ScrollBarForThirtyTeamsAndNoneForTwentyOne) {
    // Moving five teams into team 1's conference leaves 2 to 5, 101 to 125 and 200, which is 4 +
    // 25 + 1 = 30 opponents.
    for (std::int16_t t = 126; t <= 130; ++t) league.Team(t)->iConference = 1;
    OpenScreen();
    ASSERT_EQ(model.OpponentCount(), 30);
    EXPECT_TRUE(model.Scroll().bEnabled);
    EXPECT_EQ(model.Scroll().lMax, 10);
    model.ListClick(2);
    model.ScrollMove(-120, false); // the wheel down one row
    model.ScrollListDown();
    EXPECT_EQ(model.FirstPosition(), 3);
    // ListRow counts visible rows and ListTeam counts list positions, so with the first position
    // at 3, row 1 is position 3.
    EXPECT_EQ(model.ListRow(1).iTeam, model.ListTeam(3));
    EXPECT_EQ(model.OpponentPanel().iTeam, model.ListTeam(3)); // the selection scrolled out above
    model.ScrollMove(120, true);
    EXPECT_EQ(model.FirstPosition(), 3);
    model.ScrollListUp();
    EXPECT_EQ(model.FirstPosition(), 2);
    // The selection stays with the team at position 3. With the first position back at 2, that
    // team is in row 2.
    EXPECT_EQ(model.SelectedRow(), 2);

    for (std::int16_t t = 117; t <= 125; ++t) league.Team(t)->iConference = 1;
    // The click rebuilds the list, so the nine teams just moved drop out and 30 becomes 21.
    model.WeekClick(7);
    EXPECT_EQ(model.OpponentCount(), 21);
    EXPECT_FALSE(model.Scroll().bEnabled);
    // lMax is 2 here and also for an empty list, so bEnabled, not lMax, tells whether there is
    // anything to scroll.
    EXPECT_EQ(model.Scroll().lMax, 2);
    EXPECT_EQ(model.ListRow(21).iTeam, model.ListTeam(21));
}

TEST_F(BiddingScreen, RequestButtonsStoreAndClearTheWeeksRequest) {
    OpenScreen();
    const std::int16_t iTeam = model.ListTeam(3);
    struct Case {
        std::int16_t iButton, iBid, iMark;
    };
    // Button 1 stores a positive bid, 2 a negative one and 4 a positive one with the mark 2011.
    // The cast is needed because negating a 16-bit value gives an int, which braces will not
    // narrow.
    for (const Case c : {Case{1, iTeam, 0}, Case{2, static_cast<std::int16_t>(-iTeam), 0}, Case{4, iTeam, 2011}}) {
        modScheduleAI::SetRequest(1, 1, 0, 0);
        // The request was cleared behind the model's back, so the schedule is loaded again before
        // week 1 is clicked as an open week.
        model.LoadSchedule(0);
        model.WeekClick(1);
        model.ListClick(3);
        model.RequestButton(c.iButton);
        EXPECT_EQ(modScheduleAI::GetBid(1, 1), c.iBid) << "button " << c.iButton;
        EXPECT_EQ(modScheduleAI::GetSeriesMark(1, 1), c.iMark) << "button " << c.iButton;
        EXPECT_NE(model.WeekCaption(1), "OPEN");
        // The opponent comes back as a positive id even after button 2, which stored it negated.
        EXPECT_EQ(model.WeekOpponent(1), iTeam);
    }
    model.WeekClick(1);
    model.RequestButton(3);
    EXPECT_EQ(modScheduleAI::GetBid(1, 1), 0);
    EXPECT_EQ(modScheduleAI::GetSeriesMark(1, 1), 0);
    EXPECT_EQ(model.WeekCaption(1), "OPEN");
}

TEST_F(BiddingScreen, AskingOnAWeekThatIsNotOpenClearsItsRequestAndOutsideTheBiddingWeeksDoesNothing) {
    OpenScreen();
    for (std::int16_t iButton : {1, 2, 4}) {
        model.WeekClick(1);
        model.ListClick(1);
        model.RequestButton(4);
        ASSERT_EQ(modScheduleAI::GetBid(1, 1), 101);
        ASSERT_EQ(modScheduleAI::GetSeriesMark(1, 1), 2011);
        model.WeekClick(1); // a pending request: no list, so no team is asked
        model.RequestButton(iButton);
        EXPECT_EQ(modScheduleAI::GetBid(1, 1), 0) << "button " << iButton;
        EXPECT_EQ(modScheduleAI::GetSeriesMark(1, 1), 0) << "button " << iButton;
        EXPECT_EQ(model.WeekCaption(1), "OPEN") << "button " << iButton;
    }

    // Week 2 is open and has a team selected, so the presses below are turned away by the league's
    // week and stage alone.
    model.WeekClick(2);
    model.ListClick(1);
    modGlobals::g_oConfig->iWeek = 6;
    model.RequestButton(1);
    modGlobals::g_oConfig->SetStage("Season");
    modGlobals::g_oConfig->iWeek = 4;
    model.RequestButton(1);
    EXPECT_EQ(modScheduleAI::GetBid(1, 2), 0);
}

TEST_F(BiddingScreen, NineGamesAndThreeRequestsAreTheLimitAndOneTeamIsAskedOnce) {
    for (std::int16_t w = 1; w <= 9; ++w) {
        league.AddTeam(static_cast<std::int16_t>(140 + w), 3);
        Play(w, static_cast<std::int16_t>(140 + w), 1);
    }
    OpenScreen(); // week 10 is the first open week
    for (std::int16_t w = 10; w <= 12; ++w) {
        model.WeekClick(w);
        // Rows 1, 2 and 3 give teams 101, 102 and 103, so no team is asked twice on the way to 9 +
        // 3 = 12.
        model.ListClick(static_cast<std::int16_t>(w - 9));
        model.RequestButton(1);
    }
    model.WeekClick(13);
    model.ListClick(1); // team 101, already asked for week 10
    league.Host().ExpectMessage("You cannot schedule another game against School 101. You are allowed to only request "
                                "games with teams not currently on your schedule.");
    // The total is already 12 here, yet the message about the repeated team is expected, so that
    // check comes before the limit. Team 105 in row 5 is new and meets the limit.
    model.RequestButton(2);
    model.ListClick(5);
    league.Host().ExpectMessage("You currently have 12 games on the schedule (or pending). You cannot schedule any "
                                "additional games over that limit.");
    model.RequestButton(1);
    EXPECT_EQ(modScheduleAI::GetBid(1, 13), 0);

    // Dropping week 12's request brings the total down to 11, so the press refused a moment ago
    // now succeeds.
    model.WeekClick(12);
    model.RequestButton(3);
    model.WeekClick(13);
    model.ListClick(5);
    model.RequestButton(1);
    EXPECT_EQ(modScheduleAI::GetBid(1, 13), model.ListTeam(5));
    EXPECT_EQ(modScheduleAI::GetBid(1, 12), 0);
}

TEST_F(BiddingScreen, PanelShowsRanksPrestigeAndInterest) {
    // A reference is needed so that the ranks are written into the league and not into a copy.
    auto& rank = league.Rank(102);
    rank.CoachPollRank = 22;
    rank.SchedRank = 13;
    rank.ConfRank = 1;
    rank.RecruitRank = 3;
    league.Rank(1).MediaPollRank = 40;
    OpenScreen();
    model.ListClick(2);
    const auto& panel = model.OpponentPanel();
    EXPECT_EQ(panel.iTeam, 102);
    EXPECT_EQ(panel.sWeek, "Week 1 opponent");
    EXPECT_EQ(panel.sConf, "CONFERENCE 2");
    EXPECT_EQ(panel.sAbbr, "SCHOOL 102");
    EXPECT_EQ(panel.sName, "NICK102");
    EXPECT_EQ(panel.sCoach, "22nd");
    EXPECT_EQ(panel.sMedia, "2nd");
    EXPECT_EQ(panel.sSos, "13th");
    EXPECT_EQ(panel.sConfProj, "1st Place");
    EXPECT_EQ(panel.sRecruit, "3rd");
    EXPECT_EQ(panel.sPrestige, "Elite (96)");
    EXPECT_EQ(panel.sHome, "Average");   // asked by the 40th, a top-30 team with the 13th schedule
    EXPECT_EQ(panel.sAway, "Very Low");
    EXPECT_EQ(model.ListRow(2).sRank, "2");
    EXPECT_EQ(model.ListRow(2).sName, "School 102");
    EXPECT_EQ(model.ListRow(2).sDotTip, "Very Good");
}

TEST_F(BiddingScreen, AFullScheduleShowsNoneAndAnEmptyList) {
    for (std::int16_t w = 1; w <= 15; ++w) {
        if (w <= 10) {
            league.AddTeam(static_cast<std::int16_t>(140 + w), 3);
            Play(w, static_cast<std::int16_t>(140 + w), 1);
        } else {
            // Weeks 11 to 15 ask teams 111 to 115. Setting the requests directly gets past the
            // limit of 12 that the request buttons apply, and so fills all 15 weeks.
            modScheduleAI::SetRequest(1, w, static_cast<std::int16_t>(90 + w + 10), 0);
        }
    }
    OpenScreen();
    EXPECT_EQ(model.OpponentPanel().sName, "NONE");
    EXPECT_EQ(model.OpponentPanel().sHome, "-");
    EXPECT_EQ(model.OpponentCount(), 0);
    // A row past the end of the list reads as team 0.
    EXPECT_EQ(model.ListRow(1).iTeam, 0);
    EXPECT_EQ(model.Scroll().lMax, 2);
}

} // namespace
