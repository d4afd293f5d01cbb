// The championship-series bowls of the title-bowl and four-team formats.
#include "PostseasonFixture.h"

#include <gtest/gtest.h>

using season_test::PostseasonLeague;
using SeriesHistory = std::vector<PostseasonLeague::HistoryRow>;
using Games = std::vector<PostseasonLeague::GameRow>;
using Seeds = std::vector<PostseasonLeague::PlayoffRow>;

namespace {

// Three bid conferences of four teams (1-4, 5-8, 9-12), a fourth without a
// bid (13-16) and the independents (17-20). Champions 1, 5, 9 and 13. The
// series bowls: 1 (number 4), 2 (3, tied to conference 1), 3 (2, tied to
// conference 2) and 4 (1, tied to conference 3).
class PostseasonSeries : public testing::Test {
protected:
    void SetUp() override {
        for (std::int16_t c = 1; c <= 3; ++c)
            league.Conference(c, 1, 0, 1);
        league.Conference(4);
        league.Conference(5, 1, 0, 0, 0, 1);
        for (std::int16_t c = 1; c <= 5; ++c)
            league.AddTeams(c, static_cast<std::int16_t>(4 * c - 3), 4);
        for (std::int16_t t : {1, 5, 9, 13})
            PostseasonLeague::Standing(t).iConfChamp = 1;
        // Independents: 17 ranked 7th with 9 wins qualifies; 19 (10th, 8 wins)
        // and 18 (11th, 9 wins) do not; 20 (unranked, 9 wins) has no place.
        PostseasonLeague::Standing(17).TotalWins = 9;
        PostseasonLeague::Standing(18).TotalWins = 9;
        PostseasonLeague::Standing(19).TotalWins = 8;
        PostseasonLeague::Standing(20).TotalWins = 9;
        PostseasonLeague::Rank(9).CPCSRank = 30; // champion 9 is unranked
        PostseasonLeague::Bowl(1, "Title Bowl", 21, 4, 4e6);
        PostseasonLeague::Bowl(2, "Second Bowl", 21, 3, 3e6, 1);
        PostseasonLeague::Bowl(3, "Third Bowl", 21, 2, 2e6, 2);
        PostseasonLeague::Bowl(4, "Fourth Bowl", 21, 1, 1e6, 3);
        modGlobals::g_oConfig->iWeek = 17;
    }

    PostseasonLeague league;
};

} // namespace

TEST_F(PostseasonSeries, TitleBowlPairsTheTopTwoThenChampionsTieInsAndAtLargeWithTheConferenceGuard) {
    PostseasonLeague::SeriesRanking({13, 1, 14, 6, 5, 2, 17, 10, 3, 19, 18, 7});
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetTeamHuman(1, 1);
    cfg.SetTeamHuman(1, 14);
    cfg.SetTeamHuman(1, 17);
    modPostseason::SelectTitleGame();
    // Title game 13 v 1; champions 5 and 9 to their tie-in bowls; at large
    // 14 and 17 (before the unranked independent 20) and 6 and 2; 5 and 6 of
    // one conference would meet, so 6 changes places with 9.
    EXPECT_EQ(PostseasonLeague::History(), (SeriesHistory{{1, 13, 1, 4}, {2, 14, 17, 3}, {3, 5, 9, 2}, {4, 6, 2, 1}}));
    EXPECT_EQ(PostseasonLeague::Games(21), (Games{{1, 13, 1}, {17, 14, 2}, {9, 5, 3}, {2, 6, 4}}));
    EXPECT_TRUE(PostseasonLeague::PlayoffRows().empty());
    for (std::int16_t t = 1; t <= 20; ++t)
        EXPECT_EQ(modPostseason::IsPlaced(t), (t <= 2 || t == 5 || t == 6 || t == 9 || t == 13 || t == 14 || t == 17))
            << t;
    const auto mails = PostseasonLeague::Emails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].iTeam, 1);
    EXPECT_EQ(mails[0].sSubject, "Congrats, we're going bowling!");
    EXPECT_EQ(mails[0].sMessage,
              "I have fantastic news. We have just been named one of the two teams in the DMCS Championship bowl "
              "game!\r\n\r\nRepresentatives from the Title Bowl just told me we will be taking on School 13 for a shot "
              "at the national title! Congrats on what you have accomplished so far and let's finish the job and win "
              "that trophy.");
    EXPECT_EQ(mails[0].iWeek, 17);
    // Both teams of the second bowl human: only the home team hears.
    EXPECT_EQ(mails[1].iTeam, 14);
    EXPECT_EQ(mails[1].sMessage,
              "I have great news. We are headed to a DMCS bowl game!\r\n\r\nThe Second Bowl has extended us an "
              "invitation to take on School 17. This is a great opportunity for our program to shine on the big "
              "stage. Good luck!");
}

TEST_F(PostseasonSeries, FourTeamPlayoffSeedsOneFourTwoThreeAndFreesTheSpare) {
    PostseasonLeague::SeriesRanking({13, 1, 14, 6, 5, 11, 17, 2, 3, 19, 18, 7});
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iPostseason = 2;
    cfg.SetTeamHuman(1, 1);
    // A season's second selection replaces the first.
    modPostseason::SelectFourTeamPlayoff();
    PostseasonLeague::ClearSchedule();
    PostseasonLeague::Db().Execute("DELETE FROM Emails");
    modPostseason::SelectFourTeamPlayoff();
    // Semifinals 13 v 6 and 1 v 14; the tie-ins 5 and 9; at large 17, then
    // 11 into bowl 4 and 2 as the spare; 9 and 11 of one conference would
    // meet, so 11 becomes the spare and is free for the ordinary bowls.
    EXPECT_EQ(PostseasonLeague::History(), (SeriesHistory{{1, 13, 6, 4}, {2, 1, 14, 3}, {3, 5, 17, 2}, {4, 9, 2, 1}}));
    EXPECT_EQ(PostseasonLeague::Games(20), (Games{{6, 13, 1}, {14, 1, 2}, {17, 5, 3}, {2, 9, 4}}));
    EXPECT_EQ(PostseasonLeague::PlayoffRows(), (Seeds{{13, 1, 20}, {6, 4, 20}, {1, 2, 20}, {14, 3, 20}}));
    EXPECT_FALSE(modPostseason::IsPlaced(11));
    EXPECT_TRUE(modPostseason::IsPlaced(2));
    const auto mails = PostseasonLeague::Emails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].iTeam, 1);
    EXPECT_EQ(mails[0].sMessage,
              "I have fantastic news. We have just been named one of the four teams in the DMCS 4-team playoff!\r\n\r\n"
              "Representatives from the Second Bowl just told me we will be taking on School 14 for a shot at the "
              "national title! Congrats on what you have accomplished so far and let's finish the job and win that "
              "trophy.");
    EXPECT_EQ(mails[1].iTeam, 0);
    EXPECT_EQ(mails[1].sSubject, "Playoff seeding released");
    EXPECT_EQ(mails[1].sMessage, "Below are the seeds and matchups for the DMCS 4-team playoffs.\r\n\r\n"
                                 "School 13 (1) vs. School 6 (4)\r\nSchool 1 (2) vs. School 14 (3)\r\n");
}

TEST_F(PostseasonSeries, PlacesTheRankingCannotFillLeaveTheirBowlUnplayed) {
    for (std::int16_t t : {1, 5, 9, 13})
        PostseasonLeague::Standing(t).iConfChamp = 0;
    struct Case {
        std::vector<std::int16_t> ranking;
        SeriesHistory expected;
    };
    // The pools hold the top six and the independents 17, 18 and 20: the last
    // place comes from further down the ranking (19).
    const Case cases[] = {
        {{13, 14, 15, 16, 17, 18, 19, 20}, {{1, 13, 14, 4}, {2, 15, 17, 3}, {3, 16, 18, 2}, {4, 20, 19, 1}}},
        {{13, 14, 15, 16, 17}, {{1, 13, 14, 4}, {2, 15, 17, 3}}},
    };
    for (const Case& c : cases) {
        PostseasonLeague::ClearSchedule();
        for (std::int16_t r = 1; r <= 20; ++r) {
            modGlobals::g_oRankings->SetDMCSPoll(r, 0);
            PostseasonLeague::Rank(r).DMCSRank = 0;
        }
        PostseasonLeague::SeriesRanking(c.ranking);
        modPostseason::SelectTitleGame();
        EXPECT_EQ(PostseasonLeague::History(), c.expected);
        EXPECT_EQ(static_cast<std::size_t>(modGlobals::g_oWeekSchedule[21].Count()), c.expected.size());
        // The team of a bowl left short is free for the ordinary bowls. (The
        // guard has moved 16 from bowl 2 to bowl 3.)
        EXPECT_EQ(modPostseason::IsPlaced(16), c.ranking.size() == 8);
    }
}
