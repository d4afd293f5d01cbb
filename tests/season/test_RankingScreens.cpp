// The standings, polls and computer rankings screens as their models show
// them, on small leagues of the statistics database.
#include "core/modGlobals.h"
#include "season/ScheduleFixture.h"
#include "season/clsCPUPollsModel.h"
#include "season/clsPollsModel.h"
#include "season/clsRankingList.h"
#include "season/clsStandingsModel.h"

#include <gtest/gtest.h>

#include <set>

using season_test::ScheduleLeague;

namespace {

// The game of a week between two teams, played to the score given.
void PlayGame(std::int16_t iWeek, std::int16_t iAway, std::int16_t iHome, int iAwayPts, int iHomePts) {
    // The game must be booked first, because its id is then read back from the home team's slot
    // for that week.
    ScheduleLeague::Play(iWeek, iAway, iHome);
    const auto pGame =
        modGlobals::g_oWeekSchedule[iWeek].ItemById(ScheduleLeague::Team(iHome)->GetGame(iWeek));
    // The whole score is entered under index 1, and the screens must show it as the final result.
    pGame->SetAwayScore(1, static_cast<std::int16_t>(iAwayPts));
    pGame->SetHomeScore(1, static_cast<std::int16_t>(iHomePts));
    pGame->lPOG = 1;
}

// Both polls in the order given, with previous ranks and votes as given per team.
void SetPolls(const std::vector<std::int16_t>& aiOrder) {
    // Both polls get the same order, with ranks counted from 1. Votes and previous ranks are not
    // touched here, so a test sets those it needs on the records itself.
    std::int16_t iRank = 0;
    for (const std::int16_t iTeam : aiOrder) {
        ++iRank;
        modGlobals::g_oRankings->SetMediaPoll(iRank, iTeam);
        modGlobals::g_oRankings->SetCoachPoll(iRank, iTeam);
        auto& r = ScheduleLeague::Rank(iTeam);
        r.MediaPollRank = r.CoachPollRank = iRank;
    }
}

} // namespace

TEST(RankingScreenStandings, TablesFollowTheConferenceAndGrowWithALargerGroup) {
    ScheduleLeague league;
    league.AddConference(1, 11);       // "Conference 1": no divisions
    league.AddConference(2, 8, 3);     // three divisions: only 1 and 2 are shown
    league.AddConference(3, 30);       // more teams than the table's 26 rows
    league.AddTeams(1, 1, 11);
    // Division 1 gets teams 12 to 15, division 2 gets 16 to 18 and division 3 only team 19, which
    // makes up the eight teams of the conference.
    league.AddTeams(2, 12, 4, 1);
    league.AddTeams(2, 16, 3, 2);
    league.AddTeam(19, 2, 3);
    league.AddTeams(3, 20, 30);
    ScheduleLeague::FinishConferences();
    ScheduleLeague::Db().ExecuteScript("DELETE FROM Division; INSERT INTO Division (Id, Name) VALUES (1, 'North'), "
                                       "(2, 'South'), (3, 'West');");
    modGlobals::g_oConferences->ItemById(2)->SetConfAbbr("C2");
    auto& cfg = *modGlobals::g_oConfig;
    // Team 12 plays in conference 2, so the screen must open on that conference, which is index 1
    // counted from 0.
    cfg.iTeamSelected = 12;
    auto& s1 = *ScheduleLeague::Team(1)->TeamStanding();
    // These values reappear in team 1's row further down: conference 1-0 with 21 points, overall
    // 2-0 with 50 points, streak W2 and 2-0 at home.
    s1.TotalWins = 2, s1.Streak = 2, s1.HomeWins = 2, s1.ConfWins = 1, s1.PtsFor = 50, s1.ConfPtsFor = 21;
    ScheduleLeague::Team(2)->TeamStanding()->TotalLosses = 1;
    ScheduleLeague::Team(2)->TeamStanding()->Streak = -1;

    clsStandingsModel m;
    m.Load();
    ASSERT_EQ(m.asConferenceNames.size(), 3u);
    EXPECT_EQ(m.iSelectedIndex, 1); // the user's conference
    m.LoadStandings();
    EXPECT_TRUE(m.bDivisions);
    EXPECT_EQ(m.sPicture, "standingsdiv.jpg");
    EXPECT_EQ(m.sTitle, "C2 standings (2010)");
    // One header row plus the 26 rows of the table, whatever the number of teams, as long as they
    // fit.
    ASSERT_EQ(m.rows.size(), 27u);
    EXPECT_EQ(m.rows[0][1], "North");
    // The first division has rows 1 to 13 and the second starts below its own header at row 14.
    // Its third team therefore stands in row 14 + 3 = 17, and row 18 is empty.
    EXPECT_EQ(m.iSecondHeader, 14);
    EXPECT_EQ(m.rows[14][1], "South");
    EXPECT_EQ(m.rows[14][8], "Strk");
    EXPECT_EQ(m.rows[4][0], "4");
    EXPECT_TRUE(m.rows[5][1].empty());
    EXPECT_EQ(m.rows[17][0], "3");
    EXPECT_TRUE(m.rows[18][1].empty()); // team 19 of division 3 is not shown

    // The same model is used again, so whatever the two-division layout left in the rows has to be
    // cleared by the switch.
    m.ChooseConference(0);
    EXPECT_FALSE(m.bDivisions);
    EXPECT_EQ(m.rows[0][1], "Team");
    EXPECT_EQ(m.rows.size(), 27u);
    EXPECT_EQ(m.rows[1], (clsStandingsModel::Row{"1", "School 1", "1-0", "21", "0", "2-0", "50", "0", "W2", "2-0",
                                                 "0-0", "0-0", "0-0"}));
    EXPECT_EQ(m.rows[11][1].empty(), false);
    EXPECT_TRUE(m.rows[12][1].empty());
    EXPECT_EQ(m.rows[14][8], ""); // the second header row is a plain empty row now
    std::set<std::string> streaks;
    // The set folds the nine teams without a streak into one "-". Team 2's streak of -1 keeps its
    // sign and reads "L-1".
    for (int r = 1; r <= 11; ++r) streaks.insert(m.rows[static_cast<std::size_t>(r)][8]);
    EXPECT_EQ(streaks, (std::set<std::string>{"W2", "L-1", "-"}));

    m.ChooseConference(2);
    // Thirty teams need more than the usual 26 rows, so the table grows to one header plus 30.
    ASSERT_EQ(m.rows.size(), 31u);
    EXPECT_EQ(m.rows[30][0], "30");
}

TEST(RankingScreenPolls, RowsResultsNextGamesAndTheTwoLists) {
    ScheduleLeague league;
    league.AddConference(1, 30);
    league.AddTeams(1, 1, 30);
    ScheduleLeague::ClearSchedule();
    // The Name cell of the poll must read "T1" and not this twenty-character name.
    ScheduleLeague::Team(1)->SetTeamName("A Name Of Twenty Chr");
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    // With week 5 current, the Last column looks at week 4 and the Next column at week 5.
    cfg.iWeek = 5;
    std::vector<std::int16_t> order;
    for (std::int16_t t = 1; t <= 30; ++t) order.push_back(t);
    SetPolls(order);
    // Team 1: beat #25 in week 1, a tie with #26 at home in week 2, idle in
    // week 3, lost at team 2 in week 4; next week at #3 (week 5), then home to #26.
    PlayGame(1, 25, 1, 10, 20);
    PlayGame(2, 26, 1, 7, 7);
    PlayGame(4, 1, 2, 3, 14);
    ScheduleLeague::Play(5, 1, 3);
    ScheduleLeague::Play(6, 26, 1);
    // Team 5 is idle in week 4; team 4 has played nothing and has no bye.
    for (std::int16_t w = 1; w <= 4; ++w) if (w != 4) ScheduleLeague::Play(w, 5, static_cast<std::int16_t>(10 + w));
    // Team 4 meets teams 16 to 19 in weeks 1 to 4 and has nothing in week 5, so its next game
    // there is OPEN. Team 5's opponents are 11 to 13, so none of these teams is booked twice in a
    // week.
    for (std::int16_t w = 1; w <= 4; ++w) ScheduleLeague::Play(w, 4, static_cast<std::int16_t>(15 + w));
    auto& r1 = ScheduleLeague::Rank(1);
    r1.MediaPollVotes = 1500.5, r1.PrevMediaRank = 0, r1.PrevCoachRank = 4, r1.SchedRank = 17;
    ScheduleLeague::Rank(26).MediaPollVotes = 12.5;
    ScheduleLeague::Rank(27).MediaPollVotes = 3;
    ScheduleLeague::Rank(28).PrevMediaRank = 9; // dropped out
    ScheduleLeague::Rank(29).PrevMediaRank = 27; // never was in

    clsPollsModel m;
    m.Load();
    EXPECT_EQ(m.sTitle, "2010 Media poll (2010)");
    EXPECT_EQ(m.cells[clsPollsModel::Num][1], "1.");
    EXPECT_EQ(m.cells[clsPollsModel::Name][1], "T1");
    EXPECT_EQ(m.cells[clsPollsModel::Record][1], "0-0 (0-0)");
    // The half goes down to the even number: 1500.5 shows as 1500, and 12.5 as 12 in the votes
    // line below.
    EXPECT_EQ(m.cells[clsPollsModel::Points][1], "1500");
    EXPECT_EQ(m.cells[clsPollsModel::Top25][1], "1-1"); // the tie with #26 does not count
    EXPECT_EQ(m.cells[clsPollsModel::SOS][1], "17");
    // A previous rank of 0 means unranked and shows as a dash; the coaches poll below shows its
    // own previous rank, 4.
    EXPECT_EQ(m.cells[clsPollsModel::Prev][1], "-");
    EXPECT_EQ(m.cells[clsPollsModel::Last][1], "L, 3-14 at #2 School 2");
    EXPECT_EQ(m.cells[clsPollsModel::Next][1], "at  #3 School 3");
    // The second argument is the current week and the result comes from the week before, so 3
    // finds the game of week 2. The opponent is 26th and gets no rank in front of its name.
    EXPECT_EQ(m.LastResult(1, 3), "L, 7-7 School 26");
    EXPECT_EQ(m.LastResult(1, 2), "W, 20-10 #25 School 25");
    EXPECT_EQ(m.LastResult(5, 5), "OPEN");
    EXPECT_EQ(m.LastResult(3, 5), "OPEN");
    // A home game has no "at" but keeps the blank that separates it from the opponent.
    EXPECT_EQ(m.NextGame(1, 6), " School 26");
    EXPECT_EQ(m.NextGame(4, 5), "OPEN");
    // Teams below place 25 are listed when they have votes; 28 to 30 have none and stay out.
    EXPECT_EQ(m.sVotes, "School 26 12, School 27 3");
    // Team 28 was 9th and now stands outside the top 25. Team 29 came from 27th, so it had no
    // place to lose.
    EXPECT_EQ(m.sDropped, "School 28 9");

    // The order is the same, but coaches votes were not set and only team 1 has a previous coaches
    // rank, so both lists must come out empty instead of keeping the media poll's text.
    m.ChoosePoll(clsPollsModel::kCoaches);
    EXPECT_EQ(m.sPollName, "Coaches poll");
    EXPECT_EQ(m.cells[clsPollsModel::Prev][1], "4");
    EXPECT_EQ(m.cells[clsPollsModel::Points][1], "0");
    EXPECT_TRUE(m.sVotes.empty());
    EXPECT_TRUE(m.sDropped.empty());
    // Past the season's end only week 21 is looked at for the next game: none.
    cfg.iWeek = 22;
    // The week was changed behind the model's back, so the poll has to be loaded again before the
    // cells follow it.
    m.LoadPoll();
    EXPECT_EQ(m.cells[clsPollsModel::Next][1], "OPEN");
    EXPECT_EQ(m.cells[clsPollsModel::Last][1], "OPEN"); // no game in week 15
}

TEST(RankingScreenCPUPolls, SharesRanksAndScrollingThroughTheLeague) {
    // The scrolling views have 34 rows: 40 teams overflow them and 20 do not.
    for (const int iTeams : {40, 20}) {
        ScheduleLeague league;
        league.AddConference(1, static_cast<std::int16_t>(iTeams));
        league.AddTeams(1, 1, static_cast<std::int16_t>(iTeams));
        std::vector<std::int16_t> order;
        for (std::int16_t t = 1; t <= iTeams; ++t) {
            order.push_back(t);
            modGlobals::g_oRankings->SetDMCSPoll(t, t);
            modGlobals::g_oRankings->SetComputerPoll(t, t);
            modGlobals::g_oRankings->SetRPIRank(t, t);
            auto& r = ScheduleLeague::Rank(t);
            r.CPCSRank = t;
            r.MarginVict = -0.44;
        }
        SetPolls(order);
        auto& r1 = ScheduleLeague::Rank(1);
        // This must follow SetPolls, which gave team 1 media rank 30's place 1. The list still
        // puts the team first while its record says 30, so the rank cell must read NR.
        r1.MediaPollVotes = 1625, r1.CoachPollVotes = 762.5, r1.MediaPollRank = 30, r1.CPValue = 0.5;
        // The list keeps team 2 at place 2, so the 26 expected below can only come from the
        // record.
        ScheduleLeague::Rank(2).CPCSRank = 26;

        clsCPUPollsModel m;
        m.Load();
        using C = clsCPUPollsModel;
        EXPECT_EQ(m.cells[C::Rat1][1], "NR");
        EXPECT_EQ(m.cells[C::Rat1 + 1][1], "1625");
        EXPECT_EQ(m.cells[C::Rat1 + 2][1], "1.000");
        EXPECT_EQ(m.cells[C::Rat1 + 5][1], ".500"); // 762 of 1525, the half gone to even
        // This fits (26 - rank) / 26: rank 1 gives 25 / 26 = .962, and rank 26 in the next row
        // gives .000.
        EXPECT_EQ(m.cells[C::Rat1 + 8][1], ".962");
        EXPECT_EQ(m.cells[C::Rat1 + 8][2], ".000");
        EXPECT_EQ(m.cells[C::Rat1 + 6][2], "26");
        // Row 26 stays empty even in the league of 40, so this view does not run on through the
        // league.
        EXPECT_TRUE(m.cells[C::Name][26].empty());
        // The wheel changes nothing in this view.
        m.scrollmove(-120);
        EXPECT_EQ(m.iFirstRank, 1);
        EXPECT_EQ(m.scroll.lValue, 1);

        m.ChooseView(C::kComputer);
        EXPECT_EQ(m.cells[C::Rat1][0], "Rating");
        // Ratings keep the zero before the point, unlike the shares above; the margin of -0.44
        // below drops it and is cut to one decimal.
        EXPECT_EQ(m.cells[C::Rat1][1], "0.500");
        EXPECT_EQ(m.cells[C::Rat1 + 6][1], "-.4");
        EXPECT_TRUE(m.cells[C::Rat1 + 7][1].empty());
        if (iTeams == 40) {
            EXPECT_TRUE(m.scroll.bVisible);
            // The last first rank that still fills the table is 40 - 34 + 1 = 7, which puts team
            // 40 in row 34.
            EXPECT_EQ(m.scroll.lMax, 7);
            m.SetScrollValue(7);
            EXPECT_EQ(m.cells[C::Num][1], "7.");
            EXPECT_EQ(m.cells[C::Num][34], "40.");
            // A key press at either end must not move the list past it, so the first row stays at
            // 7.
            m.KeyDown(C::kKeyDown); // at the end already
            EXPECT_EQ(m.cells[C::Num][1], "7.");
            m.KeyDown(C::kKeyUp);
            EXPECT_EQ(m.cells[C::Num][1], "6.");
            // Choosing another view goes back to the top; the list stood at 6 before.
            m.ChooseView(C::kRPI);
            EXPECT_EQ(m.cells[C::Num][1], "1.");
            EXPECT_EQ(m.cells[C::Rat1 + 4][0], "OpW%");
        } else {
            EXPECT_EQ(m.cells[C::Num][20], "20.");
            EXPECT_TRUE(m.cells[C::Name][21].empty());
            // With the whole league in view there is nothing to scroll, so the wheel must leave
            // both the bar and the first row alone.
            m.scrollmove(-120);
            EXPECT_FALSE(m.scroll.bEnabled);
            EXPECT_EQ(m.scroll.lValue, 1);
            EXPECT_EQ(m.cells[C::Num][1], "1.");
        }
    }
}
