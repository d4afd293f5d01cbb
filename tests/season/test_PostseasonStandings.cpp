// Conference standings with their head-to-head tie-breaks, and the week-16
// champions and title games.
#include "PostseasonFixture.h"

#include <gtest/gtest.h>

using season_test::PostseasonLeague;
using Order = std::vector<std::int16_t>;

namespace {

// GoogleTest builds a new fixture for each TEST_F, so no test sees another's league. Passes of a
// loop inside one test do share it and have to clear what the pass before left.
class PostseasonStandings : public testing::Test {
protected:
    PostseasonLeague league;
};

} // namespace

// The same six teams play every case, so each expected order is a permutation of 1 to 6. Teams
// without a record stay at 0-0 and follow in list order.
TEST_F(PostseasonStandings, TiesAtTheTopAreBrokenByTheGamesAmongTheTiedTeams) {
    league.Conference(1);
    league.AddTeams(1, 1, 6);
    struct Case {
        const char* sName;
        std::vector<std::array<std::int16_t, 4>> records; // team, conf wins, conf losses, points for
        std::vector<std::array<std::int16_t, 5>> games;   // week, away, home, away pts, home pts
        Order expected;
    };
    // In the four-team case each pair meets once, which gives teams 4, 3, 2 and 1 three, two, one
    // and no wins and reverses the list order. Team 2's 24-10 win over team 1 counts in week 9 but
    // not in weeks 16 and 18, where 1 stays in front.
    const Case cases[] = {
        {"before any game the list order stands", {}, {}, {1, 2, 3, 4, 5, 6}},
        {"two tied at 6-1: the winner of their game leads",
         {{1, 6, 1, 0}, {2, 6, 1, 0}, {3, 3, 4, 0}},
         {{9, 1, 2, 10, 24}},
         {2, 1, 3, 4, 5, 6}},
        {"four tied: their games among them order them; a fifth of the same grade stays below",
         {{1, 5, 2, 0}, {2, 5, 2, 0}, {3, 5, 2, 0}, {4, 5, 2, 0}, {5, 5, 2, 0}},
         // 4 beats everyone, 3 beats 1 and 2, 2 beats 1.
         {{2, 1, 4, 0, 7}, {3, 2, 4, 0, 7}, {4, 3, 4, 0, 7}, {5, 1, 3, 0, 7}, {6, 2, 3, 0, 7}, {7, 1, 2, 0, 7}},
         {4, 3, 2, 1, 5, 6}},
        {"three tied in a circle: the direct game between the first two decides",
         {{1, 5, 2, 0}, {2, 5, 2, 0}, {3, 5, 2, 0}},
         // 2 beat 1, 1 beat 3, 3 beat 2: each adds a half; 2 beat 1 directly.
         {{2, 2, 1, 7, 0}, {3, 1, 3, 7, 0}, {4, 3, 2, 7, 0}},
         {2, 1, 3, 4, 5, 6}},
        {"title games and bowls never break a tie", {{1, 6, 1, 0}, {2, 6, 1, 0}},
         {{16, 1, 2, 10, 24}, {18, 1, 2, 10, 24}},
         {1, 2, 3, 4, 5, 6}},
        {"a tie their games leave goes to the overall record and points", {{1, 6, 1, 10}, {2, 6, 1, 30}}, {},
         {2, 1, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        // Leftovers would decide later cases: team 2's week-9 win from the second case would put
        // it ahead in the title-game case, which expects 1 first.
        PostseasonLeague::ClearSchedule();
        for (std::int16_t t = 1; t <= 6; ++t)
            PostseasonLeague::Standing(t) = clsTeamStanding{};
        for (const auto& r : c.records) {
            PostseasonLeague::Record(r[0], r[1], r[2]);
            PostseasonLeague::Standing(r[0]).PtsFor = r[3];
        }
        for (const auto& g : c.games)
            PostseasonLeague::Result(g[0], g[1], g[2], g[3], g[4]);
        EXPECT_EQ(modPostseason::ConferenceStandings(1), c.expected);
    }
}

TEST_F(PostseasonStandings, TheCallersArrayHoldsThisCallsTeamsOnly) {
    league.Conference(1, 2);
    league.AddTeams(1, 1, 3, 11);
    league.AddTeams(1, 4, 2, 12);
    PostseasonLeague::Record(5, 4, 0);
    // The array arrives with 31 entries of 99 and must come back with one entry more than the
    // returned count: a 0 in slot 0, then the teams from index 1.
    std::vector<std::int16_t> ai(31, 99);
    // Division 0 takes the whole conference. Team 5 at 4-0 changes places with team 1, which gives
    // 5, 2, 3, 4, 1; a stable sort would give 5, 1, 2, 3, 4 and fail here.
    EXPECT_EQ(modPostseason::GetConferenceStandings(1, ai, 0), 5);
    // Equal grades below the top keep the order the sort leaves.
    EXPECT_EQ(ai, (Order{0, 5, 2, 3, 4, 1}));
    EXPECT_EQ(modPostseason::GetConferenceStandings(1, ai, 12), 2);
    EXPECT_EQ(ai, (Order{0, 5, 4}));
    // No team is in division 13, so the result is 0 and the array keeps the previous answer. A
    // caller has to go by the returned count, not by the array's size.
    EXPECT_EQ(modPostseason::GetConferenceStandings(1, ai, 13), 0);
    EXPECT_EQ(ai, (Order{0, 5, 4}));
}

TEST_F(PostseasonStandings, DivisionLeadersOnEqualGradesAreSeparatedByTheirGameThenTheirRecord) {
    league.Conference(1, 2);
    league.AddTeam(1, 1, 11);
    league.AddTeam(2, 1, 12);
    struct Case {
        const char* sName;
        std::array<std::int16_t, 5> game; // week 0 = none
        std::array<std::int16_t, 2> pointsFor;
        std::int16_t iChampion;
    };
    const Case cases[] = {
        {"the division-2 leader lost their game", {8, 1, 2, 21, 14}, {0, 0}, 1},
        {"they did not meet: the better overall record", {0, 0, 0, 0, 0}, {300, 200}, 1},
        {"they did not meet: the other way round", {0, 0, 0, 0, 0}, {200, 300}, 2},
        {"a complete tie crowns the division-2 leader", {0, 0, 0, 0, 0}, {200, 200}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        PostseasonLeague::ClearSchedule();
        // Both leaders get identical win-loss figures, so only their game or the points scored can
        // separate them.
        for (std::int16_t t : {1, 2}) {
            PostseasonLeague::Standing(t) = clsTeamStanding{};
            PostseasonLeague::Record(t, 7, 1, 10, 2);
            PostseasonLeague::Standing(t).PtsFor = c.pointsFor[static_cast<std::size_t>(t - 1)];
        }
        if (c.game[0] != 0)
            PostseasonLeague::Result(c.game[0], c.game[1], c.game[2], c.game[3], c.game[4]);
        modPostseason::SetConferenceChampionships();
        EXPECT_EQ(PostseasonLeague::Standing(c.iChampion).iConfChamp, 1);
        // With only teams 1 and 2, 3 minus the champion is the other one: 3 - 1 = 2. This shows
        // that just one of them is crowned.
        EXPECT_EQ(PostseasonLeague::Standing(static_cast<std::int16_t>(3 - c.iChampion)).iConfChamp, 0);
    }
}

TEST_F(PostseasonStandings, TitleGamesFollowTheStandingsAndTheYearAndTellTheUser) {
    league.Conference(1, 1, 1);
    league.AddTeams(1, 1, 4);
    league.Conference(2, 2, 1);
    league.AddTeams(2, 5, 2, 21);
    league.AddTeams(2, 7, 2, 22);
    league.Conference(3); // no title game: crowned from the standings
    league.AddTeams(3, 9, 2);
    PostseasonLeague::Record(3, 7, 0);
    PostseasonLeague::Record(2, 6, 1);
    PostseasonLeague::Record(6, 6, 0);
    PostseasonLeague::Record(8, 6, 0);
    PostseasonLeague::Record(10, 5, 0);
    // Stale flags of last season are cleared.
    PostseasonLeague::Standing(1).iConfChamp = 1;
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetTeamHuman(1, 3);
    cfg.SetTeamHuman(1, 2);

    for (std::int16_t iYear : {2012, 2013}) {
        SCOPED_TRACE(iYear);
        // The second year runs on the same league: without clearing both, the 2012 games and mail
        // would still be there and break the exact comparisons below.
        PostseasonLeague::ClearSchedule();
        PostseasonLeague::Db().Execute("DELETE FROM Emails");
        cfg.iYear = cfg.iYearStart = iYear;
        modPostseason::SetConferenceChampionships();
        // The runner-up hosts the leader; the division-1 leader (6) hosts in odd years.
        const bool bOdd = iYear % 2 != 0;
        // Conference 1 has one division, so its top two meet: 3 at 7-0 travels to 2 at 6-1.
        // Conference 2 sends its division leaders: 8 hosts 6 in 2012, 6 hosts 8 in 2013.
        EXPECT_EQ(PostseasonLeague::Games(16), (std::vector<PostseasonLeague::GameRow>{
                                                   {3, 2, 0}, {bOdd ? 8 : 6, bOdd ? 6 : 8, 0}}));
        for (const auto& p : modGlobals::g_oWeekSchedule[16])
            EXPECT_EQ(p->iConference, 0);
        // Conference 3 has its champion at once, while the finalists of the other two hold no
        // crown before their game is played.
        for (std::int16_t t = 1; t <= 10; ++t)
            EXPECT_EQ(PostseasonLeague::Standing(t).iConfChamp, t == 10 ? 1 : 0) << t;
        // Both teams human: only the first of the pairing hears of it.
        const auto mails = PostseasonLeague::Emails();
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].iTeam, 3);
        EXPECT_EQ(mails[0].sFrom, "AD");
        EXPECT_EQ(mails[0].sSubject, "Conference championship game!");
        EXPECT_EQ(mails[0].sMessage, "Congratulations! You have made the conference championship game in the "
                                     "Conference 1.\r\n\r\nWe will face School 2 on week 16 to see who will be named "
                                     "this season's champion. Good luck!");
        EXPECT_EQ(mails[0].iWeek, 16);
        EXPECT_EQ(mails[0].iCategory, 3);
    }
}

TEST_F(PostseasonStandings, ATitleGameWithoutTwoTeamsCrownsTheChampionFromTheStandings) {
    league.Conference(1, 1, 1); // a single team
    league.AddTeam(1, 1);
    league.Conference(2, 2, 1); // its second division is empty
    league.AddTeams(2, 2, 2, 21);
    // Team 3 is second in list order, so its crown below has to come from the 2-0 record and not
    // from its position.
    PostseasonLeague::Record(3, 2, 0);
    modPostseason::SetConferenceChampionships();
    EXPECT_EQ(modGlobals::g_oWeekSchedule[16].Count(), 0);
    EXPECT_EQ(PostseasonLeague::Standing(1).iConfChamp, 1);
    EXPECT_EQ(PostseasonLeague::Standing(3).iConfChamp, 1);
    EXPECT_EQ(PostseasonLeague::Standing(2).iConfChamp, 0);
}
