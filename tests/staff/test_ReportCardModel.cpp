// The report card screen's model: grade letters and the schedule strip, on
// hand-made teams and games.
#include "core/modGlobals.h"
#include "season/clsRanking.h"
#include "staff/clsReportCardModel.h"
#include "support/RosterFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportCardModel, GradeLetters) {
    struct Case {
        std::int16_t iIndex;
        double dGrade;
        const char* sLetter;
    };
    const Case cases[] = {{1, 1, "A"}, {2, 2, "B"}, {3, 3, "C"}, {4, 4, "D"}, {5, 5, "F"},
                          {1, 0, "F"},  // never graded
                          {2, 2.5, "B"}, // halves go to the even neighbour
                          {6, 92, "A"}, {6, 93, "A+"}, {6, 34, "F"}, {6, 0, "F"}};
    for (const Case& c : cases)
        EXPECT_EQ(clsReportCardModel::GradeLetter(c.iIndex, c.dGrade), c.sLetter) << c.iIndex << " " << c.dGrade;
}

class ReportCardModelStrip : public ::testing::Test {
protected:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        for (std::int16_t t = 1; t <= 4; ++t) {
            roster_test::AddTeam(t);
            auto r = std::make_shared<clsRanking>();
            r->TeamId = t;
            r->MediaPollRank = static_cast<std::int16_t>(23 + t); // 24, 25, 26, 27
            modGlobals::g_oRankings->Add(r);
        }
    }
    static void Game(std::int16_t iWeek, std::int32_t lId, std::int16_t iHome, std::int16_t iAway,
                     std::int16_t iHomePoints, std::int16_t iAwayPoints, std::int32_t lPOG = 0) {
        auto g = std::make_shared<clsSchedule>();
        g->GameId = lId;
        g->HomeId = iHome;
        g->AwayId = iAway;
        g->SetHomeScore(2, iHomePoints);
        g->SetAwayScore(3, iAwayPoints);
        g->lPOG = lPOG;
        modGlobals::g_oWeekSchedule[iWeek].Add(g);
        roster_test::Team(iHome).SetGame(iWeek, lId);
        roster_test::Team(iAway).SetGame(iWeek, lId);
    }
};

TEST_F(ReportCardModelStrip, OpponentsResultsAndTheBoxScoreClick) {
    Game(1, 11, 2, 1, 21, 0, 5);  // shut out away at the 25th
    Game(2, 12, 1, 3, 14, 14);    // a tie at home against the 26th
    Game(3, 13, 1, 2, 0, 0);      // not played yet
    roster_test::Team(1).SetGame(4, 99); // a number the week does not hold
    clsReportCardModel card;
    card.g_sTeamId = "1";
    card.LoadSchedule();
    EXPECT_EQ(card.asOpp[1], "at #25 Team2");
    EXPECT_EQ(card.asResult[1], "L 21-0");
    EXPECT_EQ(card.asOpp[2], "Team3");
    EXPECT_EQ(card.asResult[2], "L 14-14");
    EXPECT_EQ(card.asOpp[3], "#25 Team2");
    EXPECT_EQ(card.asResult[3], "-");
    EXPECT_EQ(card.asOpp[4], "-");
    EXPECT_EQ(card.asResult[4], "-");
    EXPECT_EQ(card.asOpp[5], "OPEN");
    EXPECT_EQ(card.asResult[5], "-");
    EXPECT_EQ(card.ResultGame(1), 11);
    EXPECT_EQ(card.ResultGame(2), 0); // played but without a player of the game
    EXPECT_EQ(card.ResultGame(4), 0);
    EXPECT_EQ(card.ResultGame(5), 0);

    clsReportCardModel home;
    home.g_sTeamId = "2";
    home.LoadSchedule();
    EXPECT_EQ(home.asOpp[1], "#24 Team1");
    EXPECT_EQ(home.asResult[1], "W 21-0");
}

} // namespace
