// The ordinary bowls: preset teams, conference tie-ins in standings order and
// at-large teams, the richest bowl first.
#include "PostseasonFixture.h"

#include <gtest/gtest.h>

using season_test::PostseasonLeague;
using History = std::vector<PostseasonLeague::HistoryRow>;
using Games = std::vector<PostseasonLeague::GameRow>;

TEST(PostseasonBowls, PresetsTieInsAndAtLargeFillTheBowlsByPayout) {
    PostseasonLeague league;
    for (std::int16_t c = 1; c <= 3; ++c) {
        league.Conference(c);
        league.AddTeams(c, static_cast<std::int16_t>(4 * c - 3), 4);
    }
    const std::int16_t wins[] = {0, 9, 8, 7, 3, 8, 5, 4, 2, 7, 6, 6, 5};
    for (std::int16_t t = 1; t <= 12; ++t)
        PostseasonLeague::Record(t, wins[t], static_cast<std::int16_t>(12 - wins[t]));
    PostseasonLeague::Rank(6).CPCSRank = 40;
    PostseasonLeague::Rank(12).CPCSRank = 30;
    PostseasonLeague::Rank(7).CPCSRank = 1;
    // Listed out of payout order on purpose. Alpha and Beta both want the
    // best of conference 1 first; Gamma takes its third pick; Beta's preset
    // 12 has only five wins; Delta's preset 10 has six.
    PostseasonLeague::Bowl(13, "Gamma Bowl", 18, 0, 7e6, 1, 3, 3, 1);
    PostseasonLeague::Bowl(11, "Alpha Bowl", 19, 0, 9e6, 1, 2, 1, 1);
    PostseasonLeague::Bowl(12, "Beta Bowl", 20, 0, 8e6, 1, 0, 1, 0, 0, 12);
    PostseasonLeague::Bowl(14, "Delta Bowl", 19, 0, 6e6, 0, 3, 0, 2, 10);
    PostseasonLeague::Bowl(15, "Epsilon Bowl", 20, 0, 5e6);
    PostseasonLeague::Bowl(16, "Zeta Bowl", 20, 0, 4e6);
    PostseasonLeague::Bowl(1, "Series Bowl", 21, 4, 9e9); // not an ordinary bowl
    modGlobals::g_oConfig->iWeek = 17;
    modGlobals::g_oConfig->SetTeamHuman(1, 5);

    modPostseason::SelectBowlTeams();
    // Alpha: 1 and 5 by tie-in. Beta: at large 3, then the five-win 12.
    // Gamma: conference 1's second team (2) and conference 3's best (9).
    // Delta: preset 10, tie-in 11. Epsilon gets 6 but no partner: 7 is of
    // 6's conference, so it is not played; Zeta gets 7 alone.
    EXPECT_EQ(PostseasonLeague::History(), (History{{11, 1, 5, 0}, {12, 3, 12, 0}, {13, 2, 9, 0}, {14, 10, 11, 0}}));
    EXPECT_EQ(PostseasonLeague::Games(18), (Games{{9, 2, 13}}));
    EXPECT_EQ(PostseasonLeague::Games(19), (Games{{5, 1, 11}, {11, 10, 14}}));
    EXPECT_EQ(PostseasonLeague::Games(20), (Games{{12, 3, 12}}));
    EXPECT_TRUE(modPostseason::IsPlaced(6));
    EXPECT_TRUE(modPostseason::IsPlaced(7));
    EXPECT_FALSE(modPostseason::IsPlaced(4));
    const auto mails = PostseasonLeague::Emails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].iTeam, 5);
    EXPECT_EQ(mails[0].sSubject, "Congrats, we're going bowling!");
    EXPECT_EQ(mails[0].sMessage, "We just found out we will be heading to a postseason bowl this year!\r\n\r\n The "
                                 "Alpha Bowl has extended us an invitation to take on School 1 during week 19.");
}

TEST(PostseasonBowls, TeamsAlreadyPlacedAreSkippedAndAtLargeGoesByWinsThenRating) {
    PostseasonLeague league;
    league.Conference(1);
    league.Conference(2);
    league.AddTeams(1, 1, 4);
    league.AddTeams(2, 5, 4);
    // Six wins: 1 (prestige 90, rated 20) before 2 (prestige 10, rated 5);
    // five wins: 5 (rated 90) before four wins: 6 (rated 2); 7 has three.
    const std::int16_t wins[] = {0, 6, 6, 9, 0, 5, 4, 3, 0};
    for (std::int16_t t = 1; t <= 8; ++t)
        PostseasonLeague::Record(t, wins[t], static_cast<std::int16_t>(12 - wins[t]));
    PostseasonLeague::Team(1)->dPrestige = 90;
    PostseasonLeague::Team(2)->dPrestige = 10;
    PostseasonLeague::Rank(1).CPCSRank = 20;
    PostseasonLeague::Rank(2).CPCSRank = 5;
    PostseasonLeague::Rank(5).CPCSRank = 90;
    PostseasonLeague::Rank(6).CPCSRank = 2;
    PostseasonLeague::Bowl(21, "First Bowl", 19, 0, 2e6);
    PostseasonLeague::Bowl(22, "Second Bowl", 19, 0, 1e6);
    modPostseason::g_iTeamPlaced.fill(0);
    modPostseason::SetPlaced(3); // in a series bowl already
    modPostseason::SelectBowlTeams();
    // At large 1 (3 + 28 = 31), 2 (27 + 17.5 = 44.5), 5 (590), 6 (802). Both
    // six-win teams are of conference 1, so 2 cannot join 1 and the five-win
    // 5 does; 2 and the four-win 6 play the second bowl.
    EXPECT_EQ(PostseasonLeague::History(), (History{{21, 1, 5, 0}, {22, 2, 6, 0}}));
}

TEST(PostseasonBowls, AtLargeListHoldsEveryCandidateOfALargeLeague) {
    PostseasonLeague league;
    // 160 six-win teams in 16 conferences of ten, and 80 bowls without ties.
    for (std::int16_t c = 1; c <= 16; ++c) {
        league.Conference(c);
        for (std::int16_t k = 1; k <= 10; ++k) {
            const auto t = static_cast<std::int16_t>(10 * (c - 1) + k);
            league.AddTeam(t, c);
            PostseasonLeague::Record(t, 6, 2);
        }
    }
    for (std::int16_t b = 1; b <= 80; ++b)
        PostseasonLeague::Bowl(b, "Bowl " + std::to_string(b), 19, 0, 1e6 - b);
    modPostseason::g_iTeamPlaced.fill(0);
    modPostseason::SelectBowlTeams();
    const auto rows = PostseasonLeague::History();
    ASSERT_EQ(rows.size(), 80u);
    for (std::int16_t t = 1; t <= 160; ++t)
        EXPECT_TRUE(modPostseason::IsPlaced(t)) << t;
    EXPECT_EQ(PostseasonLeague::Games(19).size(), 80u);
}
