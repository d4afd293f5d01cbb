// Signing day, the fill passes, walk-ons, the class points, the high schools'
// credit and the end of the class.
#include "recruiting/RecruitingFixture.h"
#include "recruiting/modRecruiting.h"
#include "core/clsWatchList.h"
#include "core/LeagueWhole.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedHost.h"

using namespace recruiting_test;

namespace {

// Adds two builders for signing day: players who make a roster large without using scholarships,
// and recruits who are still free when the day comes.
class RecruitingSigning : public RecruitingLeague {
protected:
    // Players without scholarships filling a roster at a position.
    static void Fill(std::int16_t iTeam, int iCount, std::int16_t iPos, std::int32_t lFirstId) {
        // The scholarship is taken away after the player is added. He then counts toward the size
        // of the roster but not toward its scholarships, and signing day checks the two
        // separately.
        for (int i = 0; i < iCount; ++i)
            AddRosterPlayer(iTeam, lFirstId + i, iPos).iScholarship = 0;
    }
    // Builds an uncommitted recruit at position 1 with the same stars in each reading. The
    // reference returned is the recruit in the league, so a test can set his commitment or school
    // on it directly.
    static clsRecruit& Leftover(std::int32_t lId, const std::string& sState, double dGrade, double dStars = 3) {
        clsRecruit& r = AddRecruit(lId, 1, sState, dGrade);
        for (std::int16_t i = 1; i <= 5; ++i)
            r.SetStars(i, dStars);
        r.dGPA = 2.8;
        return r;
    }
};
class RecruitingClear : public RecruitingLeague {};

} // namespace

// Covers signing day from commitments to records, walk-ons and mail. No roster players are added
// first, so whoever is on a team afterwards came from the signing.
TEST_F(RecruitingSigning, CommitsJoinWithTheirAverageClassesAreRankedAndShortRostersGetWalkOns) {
    modGlobals::g_oConfig->iWeek = 17;
    modGlobals::g_oConfig->SetTeamHuman(1, 1);
    clsRecruit& r = Leftover(100, "GA", 250, 4);
    r.dGPA = 3.1;
    r.iCommitted = 1;
    // The decision with an offer of 2 is what puts him in team 1's class. iCommitted holds the
    // team's id and alone is enough to sign him, as recruit 101 shows: he joins team 2 while its
    // class total stays 0.
    Decide(1, 100).iOffer = 2;
    // Placed by the last pass: he signs but counts in no class.
    Leftover(101, "GA", 240).iCommitted = 2;
    modRecruiting::SignRecruits();

    const clsPlayer& p = Player(100);
    EXPECT_EQ(p.Team, 1);
    EXPECT_EQ(p.iScholarship, 1);
    EXPECT_DOUBLE_EQ(p.dGPA, 3.1) << "he brings his high-school average";
    EXPECT_EQ(Player(101).Team, 2);
    // The teams' decisions on recruits are emptied once the day is over.
    for (int t = 1; t <= 3; ++t)
        EXPECT_EQ(Team(static_cast<std::int16_t>(t)).Count(), 0) << "recruiting is over";

    // The signing must also reach the statistics database, where each team has a player table of
    // its own.
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT Count(*) FROM Team1Players WHERE PlayerId = 100").AsLong(), 1);
    // Ordered by team id, so rows[0] is team 1 and rows[1] is team 2 whatever their ranks.
    const auto rows = modDatabase::g_dbStats.Query("SELECT * FROM RecruitRanking ORDER BY TeamId");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]["Total"].AsLong(), 1);
    EXPECT_EQ(rows[0]["FourStar"].AsLong(), 1);
    EXPECT_EQ(rows[0]["Points"].AsLong(), 1070); // (250 + 6000 + 1200 - 140 x 15) / 5
    EXPECT_EQ(rows[0]["Rank"].AsLong(), 1);
    EXPECT_EQ(rows[1]["Total"].AsLong(), 0);
    // An empty class still scores 32, the value ClassPoints gives when its arguments are zero.
    EXPECT_EQ(rows[1]["Points"].AsLong(), 32);
    EXPECT_EQ(rows[1]["Season"].AsLong(), 2015);

    // Every position up to its target, the rest walk-ons: freshmen without a
    // scholarship, with an average of their own.
    for (int t = 1; t <= 3; ++t) {
        const clsTeam& team = Team(static_cast<std::int16_t>(t));
        for (std::int16_t iPos = 1; iPos <= 17; ++iPos)
            EXPECT_EQ(team.GetPosCount(iPos), modRecruiting::RosterTarget(iPos)) << t << " " << iPos;
        // The position targets add up to 75. Team 1's signed quarterback fills one of those
        // places, so it ends at 75 like the others and not at 76.
        EXPECT_EQ(modDatabase::g_dbStats
                      .QueryValue("SELECT Count(*) FROM Team" + std::to_string(t) + "Players")
                      .AsLong(),
                  75);
    }
    for (const auto& e : *Team(1).RosterPlayer()) {
        const clsPlayer& w = Player(e->lId);
        // The signed recruit holds a scholarship and would fail the walk-on checks below.
        if (w.Id == 100)
            continue;
        EXPECT_EQ(w.iScholarship, 0);
        EXPECT_EQ(w.iYear, 1);
        EXPECT_GT(w.dGPA, 0);
        EXPECT_GE(w.BoomBust, 0);
    }

    const auto mails = Emails();
    // One mail, to team 1's human coach. His recruit's ranks were never set, so they appear as 0
    // in the text.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].sSubject, "Final recruit signings");
    EXPECT_EQ(mails[0].sMessage, "The following recruits ended up coming to Athens:\r\n\r\nQB John Smith, 4-stars\r\n\r\n"
                                 "National Rank: 0, Regional: 0, Position: 0\r\n\r\n");
}

// The disk refuses signing day's records: the signings stand in memory
// without them, so the league is not whole, and the coach is told both.
TEST_F(RecruitingSigning, RecordsTheDiskRefusesLeaveTheSigningsInALeagueNoSaveKeeps) {
    // The host stands in for the message box. The expected message has to be announced before
    // SignRecruits is called.
    testing_support::ScriptedHost host;
    modGlobals::g_oConfig->iWeek = 17;
    Leftover(100, "GA", 250, 4).iCommitted = 1;
    Decide(1, 100).iOffer = 2;
    testing_support::RefusingDisk disk;
    // Refusing starts only here, after the league has been set up.
    disk.RefuseFromNow();
    host.ExpectMessage("The signing day records could not be written (the league's files could not be read or written).");
    modRecruiting::SignRecruits();
    // The disk has to work again before the checks, because one of them queries the database.
    disk.Lift();
    EXPECT_EQ(Player(100).Team, 1) << "the signings stand";
    // Memory and database now disagree: the player is on the team but has no row. That is the
    // state the flag checked next stands for.
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT Count(*) FROM Team1Players").AsLong(), 0);
    EXPECT_FALSE(modGlobals::LeagueIsWhole());
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_NE(host.Messages()[0].find(std::string("). The signings stand.\n") + modGlobals::kLeagueLeftNotWhole),
              std::string::npos)
        << host.Messages()[0];
    // The flag is global and outlives the test, so it is set back for the tests that follow.
    modGlobals::MarkLeagueWhole();
}

TEST_F(RecruitingSigning, FillPassesByStateThenRegionInRankingOrder) {
    // Ranking order 3, 1, 2. Team 3 (Ohio) has 76 players, team 1 (Georgia) 78,
    // team 2 (Georgia) none; no scholarships anywhere.
    Fill(3, 76, 16, 1000);
    // The fillers play position 16, away from the recruits' position 1. Their number matters: at
    // 76 team 3 still takes part in the first pass, at 78 team 1 does not.
    Fill(1, 78, 16, 2000);
    // One recruit for each step. 200 matches team 3's state. 201 matches the state of teams 1 and
    // 2, and goes to team 2 because team 1 is sitting out. 202 is from neither state and waits for
    // the pass by region.
    Leftover(200, "OH", 300);
    Leftover(201, "GA", 290);
    Leftover(202, "AL", 280);
    Decide(1, 202).iOffer = 1; // team 1 was after him: its stake becomes the commitment
    modRecruiting::SignRecruits();
    EXPECT_EQ(Player(200).Team, 3) << "its own state in the first pass";
    EXPECT_EQ(Player(201).Team, 2) << "team 1 sits the first pass out at 78";
    EXPECT_EQ(Player(202).Team, 1) << "and takes from its region in the second";
    for (const std::int32_t lId : {200, 201, 202})
        EXPECT_EQ(Player(lId).iScholarship, 1);
    // Team 1 had an offer of 1 open to recruit 202. The fill turns it into a commitment, so he
    // counts in the class total.
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT Total FROM RecruitRanking WHERE TeamId = 1").AsLong(), 1);
}

TEST_F(RecruitingSigning, NoFillForFullScholarshipsOrACoachWhoRecruitsHimself) {
    // These keep their scholarships, unlike players from Fill. With 66 of them team 3 cannot take
    // the recruit from its own state.
    for (int i = 0; i < 66; ++i)
        AddRosterPlayer(3, 1000 + i, 16);
    modGlobals::g_oOptions->SetHumanRecruitAI(1, 1);
    // With 90 players team 2 is too large to take a recruit, and team 1, the other Georgia team,
    // is kept out by the option above. Recruit 201 has nowhere to go.
    Fill(2, 90, 16, 2000);
    Leftover(200, "OH", 300);
    Leftover(201, "GA", 290);
    modRecruiting::SignRecruits();
    // A team of -1 means that he signed nowhere.
    EXPECT_EQ(Player(200).Team, -1);
    EXPECT_EQ(Player(201).Team, -1);
    EXPECT_EQ(Team(2).GetTotalPlayers(), 90) << "82 or more: no walk-ons";
    EXPECT_GT(Team(1).GetTotalPlayers(), 70) << "a self-recruiting coach still gets walk-ons";
}

TEST_F(RecruitingSigning, ClassPoints) {
    struct Case {
        int iFive, iFour, iThree, iTotal;
        double dAve, dPoints;
    };
    // At the same average, going from 10 to 15 three-star recruits adds 5 x 48 = 240 points, from
    // 1232 to 1472, and the sixteenth adds 48 more, to 1520.
    const Case cases[] = {{2, 5, 8, 20, 3.2, 1850}, {0, 0, 10, 10, 3, 1232}, {0, 0, 0, 0, 0, 32}, {0, 0, 16, 16, 3, 1520},
                          {0, 0, 15, 15, 3, 1472}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(modRecruiting::ClassPoints(c.iFive, c.iFour, c.iThree, c.iTotal, c.dAve), c.dPoints) << c.iTotal;
}

TEST_F(RecruitingSigning, HighSchoolsAreCreditedForTheirEligibleSeniors) {
    Leftover(100, "GA", 250, 3).lSchool = 11;
    Leftover(101, "GA", 250, 5).lSchool = 11;
    Leftover(102, "GA", 250, 3).lSchool = 11;
    // A year of 2 marks him as no high-school senior. Without that check school 11 would show two
    // three-star players instead of one.
    modGlobals::g_oRecruits->ItemById(102)->iYear = 2; // a junior-college player
    Leftover(103, "GA", 250, 3).lSchool = 12;
    modGlobals::g_oRecruits->ItemById(103)->iIneligible = 2017;
    // An id without a row in the table; the credit for the other schools must still go through.
    Leftover(104, "GA", 250, 3).lSchool = 99; // no such school
    modRecruiting::CreditHighSchools();
    const auto row = *modDatabase::g_dbSetup.QueryRow("SELECT * FROM HighSchool WHERE ID = 11");
    EXPECT_EQ(row["ThreeStar"].AsLong(), 1);
    EXPECT_EQ(row["FiveStar"].AsLong(), 1);
    EXPECT_EQ(modDatabase::g_dbSetup.QueryValue("SELECT ThreeStar FROM HighSchool WHERE ID = 12").AsLong(), 0);
}

// Five recruits, one for each way out of the class: signed, left over, ineligible without a year,
// ineligible until a later year, and signed while still ineligible.
TEST_F(RecruitingClear, SignedLeaveLeftoversGoSitOutsStay) {
    AddRecruit(100, 1, "GA", 250).iCommitted = 1;
    Player(100).Team = 1;
    AddRecruit(101, 1, "GA", 250);
    AddRecruit(102, 1, "GA", 250).iIneligible = 1;
    AddRecruit(103, 1, "GA", 250).iIneligible = 2017;
    // He has the same year as 103 but has joined team 2. The signing wins, and he leaves the
    // recruits.
    AddRecruit(104, 1, "GA", 250).iIneligible = 2017;
    modGlobals::g_oRecruits->ItemById(104)->iCommitted = 2;
    Player(104).Team = 2;
    // Both a recruit who goes and one who stays are put on the two lists, so the test sees entries
    // removed and entries kept. The visit list gets a copy, so the lists do not share an object.
    for (const std::int32_t lId : {101, 102}) {
        auto w = std::make_shared<clsWatch>();
        w->Id = lId;
        modGlobals::g_aoWatchList[1].Add(w);
        modGlobals::g_aoVisitList[3].Add(std::make_shared<clsWatch>(*w));
    }
    modRecruiting::ClearRecruitClass();
    const auto& recruits = *modGlobals::g_oRecruits;
    EXPECT_FALSE(recruits.ItemById(100));
    EXPECT_TRUE(modGlobals::g_oPlayers->ItemById(100));
    EXPECT_FALSE(recruits.ItemById(101));
    EXPECT_FALSE(modGlobals::g_oPlayers->ItemById(101));
    // The bare mark 1 becomes a year, 2016, while a year already set, as for 103, is left alone.
    EXPECT_EQ(recruits.ItemById(102)->iIneligible, 2016);
    EXPECT_EQ(recruits.ItemById(103)->iIneligible, 2017);
    EXPECT_FALSE(recruits.ItemById(104));
    // No list may go on naming the player who is gone; the sit-out stays on them.
    EXPECT_FALSE(modGlobals::g_aoWatchList[1].Item("101"));
    EXPECT_FALSE(modGlobals::g_aoVisitList[3].Item("101"));
    EXPECT_TRUE(modGlobals::g_aoWatchList[1].Item("102"));
}
