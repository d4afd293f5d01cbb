/*
 * Checks how teams change places between two conferences after a season: which regions may be
 * paired, what a swap does to prestige, places and rival weeks, when the user is asked first, and
 * how many seasons and what roll a move takes. The swap tests hand SwapConferenceTeams the pairs
 * themselves, while the last test lets MoveConferenceTeams find them from past rankings and a
 * scripted roll. Conference levels and rankings are kept in the database, and prestige and places
 * are set and read on the shared team objects.
 */
#include "OffseasonFixture.h"

#include "core/clsConference.h"
#include "league/modOffseason.h"

using namespace offseason_test;

namespace {

// Conference 1 (teams 1 to 8) a level above the independents (teams 9 to 12),
// unless a test turns them round.
class ConferenceMove : public OffseasonFixture {
protected:
    void SetUp() override {
        OffseasonFixture::SetUp();
        Levels(1, 2);
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Offseason");
        cfg.iWeek = 1;
        for (const auto& pTeam : *modGlobals::g_oTeams)
            pTeam->dPrestige = 55;
    }
    // The lower number is the higher level: Levels(1, 2) puts conference 1 on top. All other
    // conferences get 0.
    static void Levels(int iConf1, int iConf12) {
        modDatabase::g_dbStats.Execute("UPDATE Conference SET Prestige = ? WHERE Id = 1", {iConf1});
        modDatabase::g_dbStats.Execute("UPDATE Conference SET Prestige = ? WHERE Id = 12", {iConf12});
        modDatabase::g_dbStats.Execute("UPDATE Conference SET Prestige = 0 WHERE Id NOT IN (1, 12)");
    }
    // SwapConferenceTeams counts its pairs from 1, so a 0 fills the front of both lists and the
    // count is the size less one: Swap({9}, {5}, 0) passes 1, {0, 9} and {0, 5}. The count comes
    // from the first list, so the second needs the same length.
    static void Swap(std::vector<std::int16_t> up, std::vector<std::int16_t> down, std::int16_t iConfirmed) {
        up.insert(up.begin(), 0);
        down.insert(down.begin(), 0);
        modOffseason::SwapConferenceTeams(static_cast<std::int16_t>(up.size() - 1), up, down, iConfirmed);
    }
    // Ranks run from the current season backwards: {10, 70} writes 10 for this year and 70 for the
    // year before.
    static void History(std::int16_t iTeam, std::vector<int> ranks) {
        int iSeason = modGlobals::g_oConfig->iYearStart;
        for (const int r : ranks)
            modDatabase::g_dbStats.Execute("INSERT INTO TeamHistory (TeamId, Season, CPURank) VALUES (?, ?, ?)",
                                           {static_cast<int>(iTeam), iSeason--, r});
    }
    // A team of conference 1 of the same region as the team, else 0.
    static std::int16_t SameRegion(std::int16_t iTeam) {
        for (std::int16_t t = 1; t <= 8; ++t)
            if (Team(t).GetRegion() == Team(iTeam).GetRegion())
                return t;
        return 0;
    }
};

} // namespace

TEST(ConferenceMoveRegions, Pairing) {
    struct Case {
        const char *a, *b;
        std::int16_t iWant;
    };
    // -1 means yes and 0 no. A match does not carry over: Midwest goes with Great Plains and Great
    // Plains with West, yet Midwest does not go with West. An unknown name does not even match
    // itself.
    const Case cases[] = {
        {"Atlantic East", "Southeast", -1}, {"Southeast", "Atlantic East", -1}, {"Midwest", "Great Plains", -1},
        {"Midwest", "West", 0},           {"Great Plains", "West", -1},       {"West", "Great Plains", -1},
        {"West", "Southeast", 0},         {"West", "West", -1},               {"Nowhere", "Nowhere", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modOffseason::RegionsCompatible(c.a, c.b), c.iWant) << c.a << " / " << c.b;
}

TEST_F(ConferenceMove, PrestigeAndPlacesOfASwap) {
    struct Case {
        double dPromoted, dWant;
    };
    // The promoted team's 30 is lifted to 47, one below the weakest team's rounded 48, whereas 60
    // gains 5 and comes to 65.
    for (const Case& c : {Case{30, 47}, Case{60, 65}}) {
        // Each pass needs a fresh league. The framework has already run SetUp once and will run
        // TearDown at the end, so the loop tears down first to keep the two in pairs.
        TearDown();
        SetUp();
        for (std::int16_t t = 1; t <= 8; ++t)
            Team(t).dPrestige = 70;
        Team(5).dPrestige = 48.4; // the weakest, rounded to 48
        Team(9).dPrestige = c.dPromoted;
        const auto iConf5 = Team(5).iConference, iDiv5 = Team(5).iDivision;
        const auto iConf9 = Team(9).iConference, iDiv9 = Team(9).iDivision;
        Swap({9}, {5}, 0);
        EXPECT_DOUBLE_EQ(Team(9).dPrestige, c.dWant);
        // The loss of 7 is taken from the exact 48.4, not from the rounded 48.
        EXPECT_DOUBLE_EQ(Team(5).dPrestige, 48.4 - 7);
        EXPECT_EQ(Team(9).iConference, iConf5);
        EXPECT_EQ(Team(9).iDivision, iDiv5);
        EXPECT_EQ(Team(5).iConference, iConf9);
        EXPECT_EQ(Team(5).iDivision, iDiv9);
        EXPECT_EQ(Count("SELECT Conference FROM Teams WHERE Id = 9"), iConf5);
        EXPECT_EQ(Count("SELECT RivalWeek FROM Teams WHERE Id = 5"), 15);
        const long long lRival = Count("SELECT Rival FROM Teams WHERE Id = 5");
        // The rival's week has to change along with the team's own, so it is checked wherever a
        // rival is set.
        if (lRival > 0) {
            EXPECT_EQ(Count("SELECT RivalWeek FROM Teams WHERE Id = ?", {lRival}), 15);
        }
        EXPECT_EQ(Mails("Conference movement", 0), 1);
    }
}

TEST_F(ConferenceMove, TheUsersPromotionAsksAndAConfirmedAnswerAppliesOnce) {
    Levels(2, 1); // the independents above the user's conference
    const auto iConf1 = Team(1).iConference, iConf9 = Team(9).iConference;
    Swap({1, 2}, {9, 10}, 0);
    EXPECT_EQ(Team(1).iConference, iConf1) << "asked, not moved";
    EXPECT_EQ(Team(2).iConference, iConf1) << "a pair after the question waits too";
    EXPECT_EQ(Mails("Would you like to switch conferences?", 1), 1);
    const auto mail = modDatabase::g_dbStats.QueryRow(
        "SELECT Player, ActionButton, Importance FROM Emails WHERE Subject = 'Would you like to switch conferences?'");
    EXPECT_EQ((*mail)["Player"].AsLong(), 9);
    EXPECT_EQ((*mail)["ActionButton"].AsLong(), 20);

    // An answer outside the Offseason moves nothing.
    modGlobals::g_oConfig->SetStage("Training Camp");
    Swap({1}, {9}, 1);
    EXPECT_EQ(Team(1).iConference, iConf1);
    modGlobals::g_oConfig->SetStage("Offseason");

    const double dPrestige9 = Team(9).dPrestige;
    Swap({1}, {9}, 1);
    EXPECT_EQ(Team(1).iConference, iConf9);
    EXPECT_EQ(Team(9).iConference, iConf1);
    const auto pConf = modGlobals::g_oConferences->ItemById(iConf9);
    ASSERT_TRUE(pConf);
    EXPECT_EQ(pConf->GetTotalTeams(), 4) << "the list is rebuilt";

    // Team 1 has already moved, so nothing may happen: applied twice, the swap would have cost
    // team 9 14 points instead of 7.
    Swap({1}, {9}, 1); // a second answer
    EXPECT_EQ(Team(1).iConference, iConf9);
    EXPECT_DOUBLE_EQ(Team(9).dPrestige, dPrestige9 - 7);
}

TEST_F(ConferenceMove, SeasonsRequiredAndTheRoll) {
    // Team 10 gets a partner from its own region, so that the table below tests seasons and rolls
    // and not the pairing of regions.
    const std::int16_t iDown = SameRegion(10);
    ASSERT_GT(iDown, 0);
    Team(iDown).dPrestige = 50;
    struct Case {
        const char* what;
        std::int16_t iMovement;
        int iSeasons, iRoll;
        bool bMoves;
    };
    // Setting 1 takes four seasons and a roll above 50, setting 3 two seasons and a roll above 45.
    // With three seasons even a 99 does not help in setting 1.
    const Case cases[] = {
        {"low after three seasons", 1, 3, 99, false}, {"low after four, roll 51", 1, 4, 51, true},
        {"low after four, roll 50", 1, 4, 50, false}, {"high after two, roll 46", 3, 2, 46, true},
        {"high after two, roll 45", 3, 2, 45, false},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // SetUp has put all teams back to 55, so the weakest is marked again.
        Team(iDown).dPrestige = 50;
        modGlobals::g_oConfig->iConfMovement = c.iMovement;
        History(10, std::vector<int>(static_cast<std::size_t>(c.iSeasons), 10));
        History(iDown, std::vector<int>(static_cast<std::size_t>(c.iSeasons), 70));
        const auto iConf10 = Team(10).iConference;
        Script draws({Roll(c.iRoll)});
        modOffseason::MoveConferenceTeams();
        EXPECT_EQ(Team(10).iConference != iConf10, c.bMoves) << c.what;
    }
    // The independents' named team is never promoted.
    TearDown();
    SetUp();
    modGlobals::g_oConfig->iConfMovement = 3;
    History(9, {10, 10});
    const auto iConf9 = Team(9).iConference;
    Script draws({Roll(99)});
    modOffseason::MoveConferenceTeams();
    EXPECT_EQ(Team(9).iConference, iConf9);
}
