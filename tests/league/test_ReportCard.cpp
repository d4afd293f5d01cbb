// The end-of-season report card on a hand-made league of eight teams. Every
// team but the one under test sits in the championship series at prestige 90,
// where no rule draws, so the scripted rolls all belong to team 1.
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "platform/Random.h"
#include "season/clsRanking.h"
#include "support/RosterFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

namespace {

using modGlobals::g_aReportCards;

// The talent bands are shares of this number, so changing it moves the expected talent grades.
constexpr int kTeams = 8;

// Gives the draw in the middle of the v-th hundredth: 61 becomes 0.605 and 60 becomes 0.595.
// Staying away from the edges keeps floating-point rounding from turning one roll into its
// neighbour.
double Roll(int v) { return (v - 1 + 0.5) / 100.0; }

class ReportCard : public ::testing::Test {
protected:
    // Also called by hand inside the case loops to rebuild the league between cases. The reset has
    // to come first, as it would undo the settings that follow. References to teams, rankings or
    // standings taken before a call must not be used after it. Each team gets its own number as
    // its place in every ranking, so team 1 leads them all until a test says otherwise.
    void SetUp() override {
        modGlobals::ResetGameData(0);
        auto& config = *modGlobals::g_oConfig;
        config.iPostseason = 0;
        config.iPrestigeChange = 1;
        config.iWeek = 22;
        for (int i = 1; i <= kTeams; ++i) {
            clsTeam& t = roster_test::AddTeam(static_cast<std::int16_t>(i));
            t.dPrestige = 90;
            t.iFanInterest = 50;
            auto r = std::make_shared<clsRanking>();
            r->TeamId = static_cast<std::int16_t>(i);
            r->MediaPollRank = r->CoachPollRank = r->TalentRank = r->RecruitRank = static_cast<std::int16_t>(i);
            r->DMCSRank = static_cast<std::int16_t>(i);
            modGlobals::g_oRankings->Add(r);
        }
    }
    static clsTeam& Team(int i) { return roster_test::Team(static_cast<std::int16_t>(i)); }
    // The result is used unchecked, so this must not be called for a team whose ranking was
    // deleted.
    static clsRanking& Rank(int i) { return *modGlobals::g_oRankings->ItemById(i); }
    static clsTeamStanding& Standing(int i) { return *Team(i).TeamStanding(); }

    // Grades the league with these rolls, all of which must be used.
    static void Grade(const std::vector<double>& rolls = {}) {
        // The script must be in place before grading starts. Checking that nothing is left catches
        // a rule that should have drawn and did not, which the scores alone might hide.
        platform::ScriptedRandom source(rolls);
        platform::RandomSourceScope scope(source);
        modOffseason::GradeReportCards();
        EXPECT_EQ(source.Remaining(), 0u);
    }

    // A regular-season game of team 1 against team 2 in that week.
    static void Game(std::int16_t iWeek, std::int32_t lId, bool bTeam1Home, std::int16_t iTeam1Points,
                     std::int16_t iTeam2Points) {
        auto g = std::make_shared<clsSchedule>();
        g->GameId = lId;
        g->HomeId = bTeam1Home ? 1 : 2;
        g->AwayId = bTeam1Home ? 2 : 1;
        // Points are given from team 1's side and swapped to fit the venue: an away game with 21
        // and 14 stores 14 for the home team and 21 for the away team.
        g->SetHomeScore(1, bTeam1Home ? iTeam1Points : iTeam2Points);
        g->SetAwayScore(1, bTeam1Home ? iTeam2Points : iTeam1Points);
        modGlobals::g_oWeekSchedule[iWeek].Add(g);
        // The game is entered in the week's schedule and, by id, with both teams. Two games in one
        // test therefore need different ids.
        Team(1).SetGame(iWeek, lId);
        Team(2).SetGame(iWeek, lId);
    }
};

// One season of team 1 and what the card should make of it. The order of the fields matters,
// because the cases fill them by position. An empty roll states that the rule reached must not
// draw at all.
struct ExpectCase {
    const char* sName;
    double dPrestige;
    std::int16_t iMedia, iDMCS, iWins;
    double dWinPercent;
    bool bChamp, bNat, bRivalWon;
    std::int16_t iStrikesBefore;
    std::optional<int> roll;
    std::int16_t iExpectations, iGrade, iStrikesAfter;
};

TEST_F(ReportCard, ExpectationsByPrestigeTier) {
    // Many cases come in pairs around one threshold. In tier 5 a roll of 61 takes the strikes from
    // 1 to 2 while 60 leaves them at 1, with the same score and grade. Prestige 84 and 33 likewise
    // sit just inside the lower tier.
    const ExpectCase cases[] = {
        {"tier 1, series top 8, national champion", 85, 3, 5, 12, 0.9, true, true, false, 0, {}, 100, 1, 0},
        {"tier 1, series top 8, strikes go down", 85, 3, 8, 11, 0.9, false, false, false, 2, {}, 95, 1, 1},
        {"tier 1, outside the series, losing", 90, 40, 0, 5, 0.5, false, false, false, 1, {}, 30, 5, 2},
        {"84 is tier 2: media 5 sheds a strike", 84, 5, 10, 10, 0.8, false, false, false, 2, {}, 90, 1, 1},
        {"tier 2, series 19", 80, 20, 19, 9, 0.7, false, false, false, 0, {}, 75, 2, 0},
        {"tier 3, 25th is unranked, place 0 counts as below 3", 75, 25, 0, 6, 0.55, false, false, false, 0, {}, 50, 4, 0},
        {"tier 4, media 21", 70, 21, 0, 8, 0.7, true, false, false, 0, {}, 80, 1, 0},
        {"tier 5, five wins, rival won, roll 61", 65, 30, 0, 5, 0.4, false, false, true, 1, 61, 45, 4, 2},
        {"tier 5, five wins, rival won, roll 60", 65, 30, 0, 5, 0.4, false, false, true, 1, 60, 45, 4, 1},
        {"tier 5, five wins, rival lost", 65, 30, 0, 5, 0.4, false, false, false, 1, {}, 30, 5, 2},
        {"tier 6, ranked at 0 strikes stays at 0", 60, 20, 0, 8, 0.7, false, false, false, 0, {}, 85, 1, 0},
        {"tier 6, upper half, rival lost, roll 61", 60, 40, 0, 4, 0.3, false, false, false, 0, 61, 40, 4, 1},
        {"tier 7, six wins and ranked", 55, 24, 0, 6, 0.5, false, false, false, 3, {}, 80, 1, 2},
        {"tier 7, upper half", 54, 40, 0, 5, 0.4, false, false, true, 0, {}, 60, 3, 0},
        {"tier 8, four wins, rival lost, roll 61", 45, 60, 0, 4, 0.3, false, false, false, 0, 61, 30, 5, 1},
        {"tier 9, four wins, rival lost, roll 81", 35, 60, 0, 4, 0.3, false, false, false, 0, 81, 30, 4, 1},
        {"tier 9, four wins, rival lost, roll 80", 35, 60, 0, 4, 0.3, false, false, false, 0, 80, 45, 4, 0},
        {"tier 9, three wins, rival won, roll 61", 34, 60, 0, 3, 0.25, false, false, true, 0, 61, 30, 5, 1},
        {"33 is tier 10: five wins", 33, 60, 0, 5, 0.4, false, false, false, 0, {}, 70, 2, 0},
        {"tier 10, two wins, rival lost, roll 36", 20, 90, 0, 2, 0.2, false, false, false, 0, 36, 40, 5, 1},
        {"tier 10, two wins, rival lost, roll 35", 20, 90, 0, 2, 0.2, false, false, false, 0, 35, 40, 5, 0},
        {"tier 10, two wins, rival won, roll 51", 20, 90, 0, 2, 0.2, false, false, true, 4, 51, 50, 4, 5},
    };
    for (const ExpectCase& c : cases) {
        SCOPED_TRACE(c.sName);
        // Strikes, standings and the rival game of the case before would otherwise carry over.
        SetUp();
        Team(1).dPrestige = c.dPrestige;
        Team(1).iRival = 2;
        Team(1).iStrikes = c.iStrikesBefore;
        Rank(1).MediaPollRank = c.iMedia;
        Rank(1).DMCSRank = c.iDMCS;
        Rank(1).WinPercent = c.dWinPercent;
        Standing(1).TotalWins = c.iWins;
        Standing(1).iConfChamp = c.bChamp ? 1 : 0;
        Standing(1).iNatChamp = c.bNat ? 1 : 0;
        // The rival game is played in every case, so "rival lost" is a real 7 to 14 defeat and not
        // a missing game.
        Game(4, 77, true, c.bRivalWon ? 21 : 7, 14);
        Grade(c.roll ? std::vector<double>{Roll(*c.roll)} : std::vector<double>{});
        // Score and grade are checked apart because one does not follow from the other: a score of
        // 30 goes with grade 4 in one tier 9 case and grade 5 in another.
        EXPECT_EQ(g_aReportCards[1].iExpectations, c.iExpectations);
        EXPECT_EQ(Team(1).GetGrades(4), c.iGrade);
        EXPECT_EQ(Team(1).iStrikes, c.iStrikesAfter);
    }
}

TEST_F(ReportCard, ConferencePlaceDecidesTheLowerTiers) {
    // Four teams in one conference, placed by their conference record.
    auto conf = std::make_shared<clsConference>();
    conf->Id = 1;
    conf->iDivCount = 1;
    conf->SetDivNum(4, 1);
    modGlobals::g_oConferences->Add(conf);
    for (int i = 1; i <= 4; ++i) {
        Team(i).iConference = 1;
        // Gives team 1 a 4-0 record down to 1-3 for team 4, so the four places are distinct and no
        // tie needs breaking.
        Standing(i).ConfWins = static_cast<std::int16_t>(5 - i);
        Standing(i).ConfLosses = static_cast<std::int16_t>(i - 1);
    }
    // Teams 3 and 4 get the same prestige, poll place and win share and no series place, which
    // leaves the conference place as the difference between their scores.
    for (int i : {3, 4}) {
        Team(i).dPrestige = 70;
        Rank(i).MediaPollRank = 40;
        Rank(i).DMCSRank = 0;
        Rank(i).WinPercent = 0.4;
    }
    Team(4).iStrikes = 1;
    // No rolls are passed, so neither of the two lower teams may reach a rule that draws.
    Grade();
    EXPECT_EQ(g_aReportCards[3].iExpectations, 50); // third place
    EXPECT_EQ(Team(3).GetGrades(4), 4);
    EXPECT_EQ(g_aReportCards[4].iExpectations, 30); // last
    EXPECT_EQ(Team(4).iStrikes, 2);
}

TEST_F(ReportCard, ThePostseasonOverrulesPollsAndExpectations) {
    struct Case {
        const char* sName;
        std::int16_t iFormat, iPostseasonWins;
        bool bNat;
        std::int16_t iMedia;
        int iPolls, iPollsGrade, iExpect, iExpectGrade;
    };
    // Playoff wins can lower a score as well as raise it. Three wins bring polls from 100 down to
    // 85, while two leave 100 alone but lift a team at poll place 60 to 75. The last case shows
    // that place without the rule: 45.
    const Case cases[] = {
        // Team 1 defaults: media and coach poll 1 (100 A), series place 1 (95 A).
        {"national champion", 0, 0, true, 60, 100, 1, 100, 1},
        {"three playoff wins hold 90 A and 85 A", 1, 3, false, 1, 85, 1, 90, 1},
        {"two playoff wins keep 95 A", 1, 2, false, 1, 100, 1, 95, 1},
        {"two playoff wins raise a poorer season", 1, 2, false, 60, 75, 2, 95, 1},
        {"other formats ignore playoff wins", 0, 3, false, 60, 45, 3, 95, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        SetUp();
        modGlobals::g_oConfig->iPostseason = c.iFormat;
        Standing(1).PostseasonWins = c.iPostseasonWins;
        Standing(1).iNatChamp = c.bNat ? 1 : 0;
        // Both polls get the same place so that their average is exactly that place.
        Rank(1).MediaPollRank = Rank(1).CoachPollRank = c.iMedia;
        Grade();
        EXPECT_EQ(g_aReportCards[1].iPolls, c.iPolls);
        EXPECT_EQ(Team(1).GetGrades(1), c.iPollsGrade);
        EXPECT_EQ(g_aReportCards[1].iExpectations, c.iExpect);
        EXPECT_EQ(Team(1).GetGrades(4), c.iExpectGrade);
    }
}

TEST_F(ReportCard, BandEdgesAndTheOverallScore) {
    // Polls average exactly 2 is 95 A; recruiting place 100 is 25 F.
    Rank(2).MediaPollRank = 1;
    // Places 1 and 3 average to 2, right on the edge of the band.
    Rank(2).CoachPollRank = 3;
    Rank(2).RecruitRank = 100;
    // Everything at its best: 104 weighted points, held to 100.
    Standing(1).iNatChamp = 1;
    Team(1).iFanInterest = 100;
    Grade();
    EXPECT_EQ(g_aReportCards[2].iPolls, 95);
    EXPECT_EQ(Team(2).GetGrades(1), 1);
    EXPECT_EQ(g_aReportCards[2].iRecruiting, 25);
    EXPECT_EQ(Team(2).GetGrades(3), 5);
    EXPECT_EQ(g_aReportCards[1].iTalent, 100);
    EXPECT_EQ(g_aReportCards[1].iOverall, 100);
    // Slot 6 holds the overall score itself, unlike slots 1 to 5, which hold grades from 1 for the
    // best to 5 for the worst.
    EXPECT_EQ(Team(1).GetGrades(6), 100);
    // Talent places by share of the eight teams: 2 is not below 0.25 N = 2; 8 is the rest.
    EXPECT_EQ(g_aReportCards[2].iTalent, 75);
    EXPECT_EQ(Team(8).GetGrades(2), 5);
}

TEST_F(ReportCard, PrestigeMovesAtTheLeaguesRate) {
    // Expected values are written as the sum that gives them. At the average rate, 0.82 * 90 +
    // 0.18 * 102 is 92.16; in the middle band of the very low rate, 0.93 * 50 + 0.08 * 102 is
    // 54.66. From 40 the very high rate would go further than 47 but may add only 7.
    struct Case {
        const char* sName;
        std::int16_t iRate;
        double dPrestige, dExpected;
    };
    // Team 1: polls 100 and recruiting 100 make the target 102; gap and trend follow.
    const Case cases[] = {
        {"average", 1, 90, 0.82 * 90 + 0.18 * 102},
        {"below 1 acts as average", 0, 90, 0.82 * 90 + 0.18 * 102},
        {"very low, middle band", 2, 50, 0.93 * 50 + 0.08 * 102},
        {"very high holds the change to 7", 5, 40, 47},
        {"above 5 holds still", 6, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        SetUp();
        modGlobals::g_oConfig->iPrestigeChange = c.iRate;
        Team(1).dPrestige = c.dPrestige;
        Standing(1).iNatChamp = 1;
        Grade();
        EXPECT_NEAR(Team(1).dPrestige, c.dExpected, 1e-9);
        // The gap is measured from the prestige before the move, so it is 12 for a team at 90, and
        // still 62 for the team at 40 whose prestige holds still.
        EXPECT_EQ(g_aReportCards[1].iPrestigeGap, static_cast<int>(102 - c.dPrestige));
        EXPECT_EQ(Team(1).GetGrades(5), 1);
    }
}

TEST_F(ReportCard, TheHeadCoachsPrestigeFollowsTheCard) {
    auto coach = std::make_shared<clsCoach>();
    coach->Id = 500;
    coach->iJob = 4;
    coach->Team = 1;
    coach->dPrestige = 60; // exactly 60 takes the middle columns
    modGlobals::g_oCoaches->Add(coach);
    Team(1).HeadCoach = 500;
    Team(2).HeadCoach = 999; // names nobody: no coach moves, nothing fails
    Grade();
    const auto& card = g_aReportCards[1];
    // The coach's target is weighted from the scores on the card. With the team's 95, 100 and 100
    // it is 97.5, which takes him from 60 to 0.82 * 60 + 0.18 * 97.5 = 66.75.
    const double c = 0.5 * card.iExpectations + 0.3 * card.iPolls + 0.2 * card.iRecruiting;
    EXPECT_NEAR(coach->dPrestige, 0.82 * 60 + 0.18 * c, 1e-9);

    // The rebuild empties the game data, so the coach has to be added and assigned again. The
    // local shared pointer keeps him alive, and his prestige goes back to 60 because the first
    // grading changed it.
    SetUp();
    modGlobals::g_oConfig->iPrestigeChange = 6;
    coach->dPrestige = 60;
    modGlobals::g_oCoaches->Add(coach);
    Team(1).HeadCoach = 500;
    Grade();
    // Compared exactly, since a rate above 5 must leave the value untouched.
    EXPECT_EQ(coach->dPrestige, 60);
}

TEST_F(ReportCard, ATeamWithoutRankingsIsGradedAsLastAndScoresStartFromZero) {
    // Set before grading to show that the score array is cleared for ids without a team too, and
    // not just overwritten for the eight that exist.
    g_aReportCards[9].iOverall = 77; // a stale score of an id no team holds
    // Only the ranking is removed. The team stays in the league and must still be graded, taking
    // place 8 of 8.
    modGlobals::g_oRankings->Delete(std::string("8"));
    Grade();
    EXPECT_EQ(g_aReportCards[9].iOverall, 0);
    EXPECT_EQ(Team(8).GetGrades(2), 5); // talent place 8 of 8
    EXPECT_EQ(g_aReportCards[8].iRecruiting, 95);
}

// The result is 1 for a win and 0 for everything else, so a tie, a defeat and no meeting look
// alike to the caller. In the case with two games the 30 to 0 win in week 12 is ignored because
// the week 3 meeting was lost, and a win in week 17 counts for nothing.
TEST_F(ReportCard, OnlyTheFirstRegularSeasonMeetingWithTheRivalCounts) {
    struct Case {
        const char* sName;
        std::vector<std::tuple<std::int16_t, bool, std::int16_t, std::int16_t>> games; // week, home, points for, against
        std::int16_t iResult;
    };
    const Case cases[] = {
        {"a home win", {{3, true, 21, 14}}, 1},
        {"an away win", {{3, false, 21, 14}}, 1},
        {"a tie", {{3, true, 14, 14}}, 0},
        {"met only in the postseason", {{17, true, 21, 14}}, 0},
        {"lost the first of two", {{3, true, 7, 14}, {12, false, 30, 0}}, 0},
        {"no meeting", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        SetUp();
        Team(1).iRival = 2;
        std::int32_t lId = 100;
        for (const auto& [w, home, pf, pa] : c.games)
            Game(w, ++lId, home, pf, pa);
        // Asked directly, without grading: the answer depends on the schedule and the rival's id
        // alone.
        EXPECT_EQ(modOffseason::GetRivalryResult(1), c.iResult);
    }
}

} // namespace
