// Cases where the plain reading of the rules loses a player, crashes or lets an
// unfit player play; each fixture shows the sound behaviour.
#include "DepthChartFixture.h"

#include "engine/modSimEngine.h"

using namespace depthchart_tests;
using namespace modDepthChartAI;

namespace {

// These cases build small rosters, run one filler, the whole fill or the check, and compare slots
// as letters. TearDown sets the simulated season back to 0 before the base clean-up, because that
// global outlives a test and would let later cases activate redshirts on a human's team.
class DepthChartMends : public DepthChartTest {
protected:
    void TearDown() override {
        modSimEngine::g_iSimSeason = 0;
        DepthChartTest::TearDown();
    }
};

// The ghost joins the roster ahead of the real players, so a loop that stopped or failed at him
// would leave QB, C and K empty.
TEST_F(DepthChartMends, ARosterEntryWithoutAPlayerIsPassedOver) {
    auto pGhost = std::make_shared<clsRosterPlayer>();
    pGhost->lId = 999;
    Team().RosterPlayer()->Add(pGhost);
    Ranked(QB, "AB");
    Add('H', C);
    Add('K', K);
    FillDepthCharts(kTeamId, 0);
    EXPECT_EQ(Slot("QB"), "A B - - -");
    EXPECT_EQ(Slot("C"), "H - - - -"); // the fill went on past every filler
    EXPECT_EQ(Slot("K"), "K - -");
}

TEST_F(DepthChartMends, ASuspendedPlayerFailsTheCheck) {
    Ranked(QB, "AB");
    Put("QB", "A B");
    Player('A').Active = 0;
    EXPECT_EQ(ValidateDepthCharts(kTeam), -1);
    EXPECT_EQ(Slot("QB"), "- B - - -");
}

TEST_F(DepthChartMends, AFillerWithoutCandidatesEmptiesTheEntryOfALostLock) {
    Add('A', DE).InjuryReport = 4;
    Put("LDE", "A");
    Lock("LDE", 1);
    FillDefensiveEnds(kTeamId);
    EXPECT_EQ(Slot("LDE"), "- - - - -");
    EXPECT_EQ(LockOf("LDE", 1), 0);
}

// A takes SE 1 as the only receiver. The borrowed men come from entry 2 of FB and RB: F, rated 30,
// gets FL 1, and R fills the next entries of SE, FL and the third receiver.
TEST_F(DepthChartMends, ASingleReceiverKeepsSplitEndAndTheFlankerComesFromTheBackups) {
    Ranked(WR, "A");
    Add('F', FB, 30);
    Add('R', RB, 0);
    Put("FB", "- F");
    Put("RB", "- R");
    FillReceivers(kTeamId);
    EXPECT_EQ(Slot("SE"), "A R - - -");
    EXPECT_EQ(Slot("FL"), "F R - - -");
    EXPECT_EQ(Slot("ThirdWR"), "R - - - -");
}

// X holds SE 2 by lock, so R lands behind him at SE 3.
TEST_F(DepthChartMends, BorrowedPlayersNeverTakeALockedEntry) {
    Ranked(WR, "AB");
    Add('F', FB, 30);
    Add('R', RB, 0);
    Add('X', RB, 0);
    Put("FB", "- F");
    Put("RB", "- R");
    Put("SE", "- X");
    Lock("SE", 2);
    FillReceivers(kTeamId);
    EXPECT_EQ(Slot("SE"), "A X R - -");
    EXPECT_EQ(Slot("FL"), "B F R - -");
    EXPECT_EQ(Slot("ThirdWR"), "F R - - -");
    // Without tight ends entry 2 goes to the second fullback, unless locked.
    Put("TE", "- X");
    Lock("TE", 2);
    FillTE(kTeamId);
    EXPECT_EQ(Slot("TE"), "- X - - -");
    FillPassTE(kTeamId);
    EXPECT_EQ(Slot("PassTE"), "- F - - -");
}

// A and R are both ruled out by injury report 4. S alone can play, so only his redshirt is spent,
// while R keeps his.
TEST_F(DepthChartMends, OnlyAPlayableRedshirtedQuarterbackIsActivated) {
    Add('A', QB).InjuryReport = 4;
    clsPlayer& r = Add('R', QB);
    r.iRedshirt = 1;
    r.Active = 2;
    r.InjuryReport = 4;
    clsPlayer& s = Add('S', QB);
    s.iRedshirt = 1;
    s.Active = 2;
    FillQB(kTeamId);
    EXPECT_EQ(Slot("QB"), "S - - - -");
    EXPECT_EQ(s.iRedshirt, 0);
    EXPECT_EQ(s.Active, 1);
    EXPECT_EQ(r.iRedshirt, 1);
}

TEST_F(DepthChartMends, RedshirtActivationOnlyForTheComputerOrASimulatedRun) {
    Add('B', QB, 90);
    Put("QB", "B");
    Lock("QB", 1); // a kept quarterback is no candidate
    clsPlayer& s = Add('S', QB);
    s.iRedshirt = 1;
    s.Active = 2;
    modGlobals::g_oConfig->SetTeamHuman(1, kTeam);
    FillQB(kTeamId);
    EXPECT_EQ(Slot("QB"), "B - - - -");
    EXPECT_EQ(s.iRedshirt, 1);
    // Nothing else changes between the two fills, so the activation of S comes from this value
    // alone.
    modSimEngine::g_iSimSeason = 1;
    FillQB(kTeamId);
    EXPECT_EQ(Slot("QB"), "B S - - -");
    EXPECT_EQ(s.Active, 1);
}

} // namespace
