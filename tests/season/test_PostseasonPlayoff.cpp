// The sixteen-team playoff (its field, seeds and rounds), the four-team final
// and the yearly deal of the series numbers.
#include "PostseasonFixture.h"

#include <gtest/gtest.h>

using season_test::PostseasonLeague;
using PlayoffHistory = std::vector<PostseasonLeague::HistoryRow>;
using Games = std::vector<PostseasonLeague::GameRow>;
using Seeds = std::vector<PostseasonLeague::PlayoffRow>;

namespace {

// Conferences 1 (teams 1-10) and 2 (11-20) give their champions (1 and 11)
// an automatic bid; conference 3 (21-30) does not. Series bowls 1-4 (numbers
// 4 to 1) and the sites 5-9 host the playoff.
class PostseasonPlayoff : public testing::Test {
protected:
    void SetUp() override {
        league.Conference(1, 1, 0, 0, 1);
        league.Conference(2, 1, 0, 0, 1);
        league.Conference(3);
        for (std::int16_t c = 1; c <= 3; ++c)
            league.AddTeams(c, static_cast<std::int16_t>(10 * c - 9), 10);
        for (std::int16_t k = 1; k <= 4; ++k)
            PostseasonLeague::Bowl(k, "Series " + std::to_string(k), 21, static_cast<std::int16_t>(5 - k), 1e7 - k, 0,
                                   0, 0, 0, 0, 0, 1);
        for (std::int16_t k = 5; k <= 9; ++k)
            PostseasonLeague::Bowl(k, "Site " + std::to_string(k), 18, 0, k * 1e6, 0, 0, 0, 0, 0, 0, 1);
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iPostseason = 1;
        cfg.iWeek = 17;
    }

    static void Win(std::int16_t iTeam, std::int16_t iWeek) {
        PostseasonLeague::Db().Execute("UPDATE Playoffs SET Win = 1 WHERE TeamId = ? AND Week = ?", {iTeam, iWeek});
    }

    PostseasonLeague league;
};

} // namespace

TEST_F(PostseasonPlayoff, SeedsAutoBidsAndTheBestOfTheTop25AndPairsTheFirstRound) {
    // Champion 1 is outside the top 25: computer place 3 scores 13, the same
    // as place 13 (team 9), and the sort puts it first. Champion 11 keeps place 4.
    PostseasonLeague::Standing(1).iConfChamp = 1;
    PostseasonLeague::Standing(11).iConfChamp = 1;
    PostseasonLeague::Rank(1).CPCSRank = 3;
    PostseasonLeague::SeriesRanking(
        {21, 22, 23, 11, 24, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 25, 26});
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetTeamHuman(1, 1);
    cfg.SetTeamHuman(1, 2);
    cfg.SetTeamHuman(1, 7);
    modPostseason::SeedSixteenTeamPlayoff();

    const std::int16_t seeds[] = {0, 21, 22, 23, 11, 24, 2, 3, 4, 5, 6, 7, 8, 1, 9, 10, 12};
    const auto rows = PostseasonLeague::PlayoffRows();
    ASSERT_EQ(rows.size(), 16u);
    for (std::int16_t s = 1; s <= 16; ++s) {
        EXPECT_EQ(rows[static_cast<std::size_t>(s - 1)], (PostseasonLeague::PlayoffRow{seeds[s], s, 18}));
        EXPECT_TRUE(modPostseason::IsPlaced(seeds[s]));
    }
    EXPECT_FALSE(modPostseason::IsPlaced(13));
    // Seed k hosts seed 17 - k at the k-th site: series bowls by number, then by payout.
    EXPECT_EQ(PostseasonLeague::Games(18), (Games{{12, 21, 1}, {10, 22, 2}, {9, 23, 3}, {1, 11, 4}, {8, 24, 9},
                                                  {7, 2, 8}, {6, 3, 7}, {5, 4, 6}}));
    EXPECT_EQ(PostseasonLeague::History(), (PlayoffHistory{{1, 21, 12, 18}, {2, 22, 10, 18}, {3, 23, 9, 18}, {4, 11, 1, 18},
                                                    {9, 24, 8, 18}, {8, 2, 7, 18}, {7, 3, 6, 18}, {6, 4, 5, 18}}));
    const auto mails = PostseasonLeague::Emails();
    ASSERT_EQ(mails.size(), 3u);
    EXPECT_EQ(mails[0].iTeam, 1);
    EXPECT_EQ(mails[0].sSubject, "Made the playoffs!");
    EXPECT_EQ(mails[0].sMessage, "I have some great news. It was announced today that we have made the college "
                                 "football 16-team playoff!\r\n\r\nWe have received a 13 seed and will face School 11 "
                                 "in the first round during week 18.");
    // Both human: only the better seed hears.
    EXPECT_EQ(mails[1].iTeam, 2);
    EXPECT_NE(mails[1].sMessage.find("a 6 seed and will face School 7 "), std::string::npos);
    EXPECT_EQ(mails[2].iTeam, 0);
    EXPECT_EQ(mails[2].sSubject, "Playoff seeding released");
    EXPECT_EQ(mails[2].sMessage.substr(0, 124),
              "Below are the seeds and matchups for the first round of the playoffs.\r\n\r\nSchool 21 (1) vs. School 12 "
              "(16)\r\nSchool 22 (2) vs.");
    EXPECT_NE(mails[2].sMessage.find("\r\nSchool 4 (8) vs. School 5 (9)\r\n"), std::string::npos);
}

TEST_F(PostseasonPlayoff, RoundsPairLastWeeksWinnersByBracketWithTheBetterSeedAtHome) {
    // Seeds 1 to 16 are teams 1 to 16.
    for (std::int16_t s = 1; s <= 16; ++s)
        PostseasonLeague::Db().Execute("INSERT INTO Playoffs (TeamId, Seed, Week, Year) VALUES (?, ?, 18, 2012)",
                                       {s, s});
    // Seed 16 upsets seed 1; the others win.
    for (std::int16_t s : {16, 2, 3, 4, 5, 6, 7, 8})
        Win(s, 18);
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iWeek = 19;
    modPostseason::AdvancePlayoffRound();
    // 16 meets 8 at the number-4 bowl and is the away team.
    EXPECT_EQ(PostseasonLeague::Games(19), (Games{{16, 8, 1}, {7, 2, 2}, {6, 3, 3}, {5, 4, 4}}));
    EXPECT_EQ(PostseasonLeague::History(), (PlayoffHistory{{1, 16, 8, 19}, {2, 2, 7, 19}, {3, 3, 6, 19}, {4, 4, 5, 19}}));
    EXPECT_EQ(PostseasonLeague::Db().QueryValue("SELECT COUNT(*) FROM Playoffs WHERE Week = 19").AsInt(), 8);

    // Week 20: the game of seeds 4 and 5 was not played, so its slot stays
    // empty and 1 v 4 is not scheduled; 2 v 3 is played at the number-2 bowl.
    for (std::int16_t s : {16, 2, 6})
        Win(s, 19);
    PostseasonLeague::Db().Execute("DELETE FROM BowlHistory");
    cfg.iWeek = 20;
    modPostseason::AdvancePlayoffRound();
    EXPECT_EQ(PostseasonLeague::Games(20), (Games{{6, 2, 3}}));
    EXPECT_EQ(PostseasonLeague::History(), (PlayoffHistory{{3, 2, 6, 20}}));

    // Week 21 at the number-4 bowl; semifinal 1 v 4 sits at the number-3 bowl.
    PostseasonLeague::Db().Execute("INSERT INTO Playoffs (TeamId, Seed, Week, Year, Win) VALUES (16, 16, 20, 2012, 1)");
    Win(2, 20);
    PostseasonLeague::Db().Execute("DELETE FROM BowlHistory");
    cfg.iWeek = 21;
    modPostseason::AdvancePlayoffRound();
    EXPECT_EQ(PostseasonLeague::Games(21), (Games{{16, 2, 1}}));
    EXPECT_EQ(PostseasonLeague::History(), (PlayoffHistory{{1, 16, 2, 21}}));

    // Outside weeks 19 to 21 nothing happens.
    cfg.iWeek = 18;
    modPostseason::AdvancePlayoffRound();
    EXPECT_EQ(PostseasonLeague::History().size(), 1u);
}

TEST_F(PostseasonPlayoff, TheFourTeamFinalIsAtTheNumberTwoBowlWithTheBetterSeedAtHome) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iPostseason = 2;
    for (const auto& [iTeam, iSeed] : {std::pair{5, 1}, {6, 4}, {7, 2}, {8, 3}})
        PostseasonLeague::Db().Execute("INSERT INTO Playoffs (TeamId, Seed, Week, Year) VALUES (?, ?, 20, 2012)",
                                       {iTeam, iSeed});
    Win(6, 20);
    Win(7, 20);
    cfg.iWeek = 20;
    modPostseason::SetPlayoffFinal();
    EXPECT_TRUE(PostseasonLeague::History().empty());
    cfg.iWeek = 21;
    modPostseason::SetPlayoffFinal();
    EXPECT_EQ(PostseasonLeague::Games(21), (Games{{6, 7, 3}}));
    EXPECT_EQ(PostseasonLeague::History(), (PlayoffHistory{{3, 6, 7, 5}}));
    EXPECT_EQ(PostseasonLeague::Db().QueryValue("SELECT COUNT(*) FROM Playoffs WHERE Week = 21").AsInt(), 2);
}

TEST_F(PostseasonPlayoff, TheTitleBowlMovesToTheNextSeriesBowlEachYear) {
    struct Case {
        std::int16_t iYear;
        std::vector<int> numbers; // bowls 1 to 4
    };
    const Case cases[] = {{2013, {1, 2, 3, 4}}, {2014, {4, 1, 2, 3}}, {2015, {3, 4, 1, 2}}, {2016, {2, 3, 4, 1}}};
    for (const Case& c : cases) {
        modGlobals::g_oConfig->iYear = c.iYear;
        modPostseason::RotateSeriesBowls();
        std::vector<int> numbers;
        for (const auto& r : PostseasonLeague::Db().Query("SELECT DMCS FROM BowlGames WHERE Id <= 4 ORDER BY Id"))
            numbers.push_back(r[0].AsInt());
        EXPECT_EQ(numbers, c.numbers) << c.iYear;
    }
    EXPECT_EQ(PostseasonLeague::Db().QueryValue("SELECT MAX(DMCS) FROM BowlGames WHERE Id > 4").AsInt(), 0);
}
