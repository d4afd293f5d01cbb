/*
 * Checks how a team's depth charts yield a player's rank and starter role, and how changes to
 * charts and redshirts come out. The fixture resets the global game data and adds team 1, and its
 * accessors hand back that team's live charts, so a test writes an entry and the modRosterAI
 * functions read it through the same globals. Charts name players by id, with 0 for an empty
 * entry, and several tests enter ids for which no player was added.
 */
#include "league/modRosterAI.h"
#include "support/RosterFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace roster_test;

namespace {

class DepthRoles : public ::testing::Test {
public:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        AddTeam(1, 1);
    }
    clsOffDepth& Off() { return *Team(1).OffDepth(); }
    clsDefDepth& Def() { return *Team(1).DefDepth(); }
    clsSTDepth& ST() { return *Team(1).STDepth(); }
};

} // namespace

TEST_F(DepthRoles, RankAndStarterRoleCases) {
    struct Case {
        const char* what;
        std::int16_t iPos, iDefense;
        // Takes the fixture as an argument so that the entries go into the team as it stands after
        // the reset, not into one held from an earlier case.
        std::function<void(DepthRoles&)> place;
        std::int16_t iRank, iRole;
    };
    const std::int32_t P = 100;
    // Rank is the lowest depth number among the slots that count: LDE 3 with RDT 2 gives 2. A
    // result of 6 means that no counted slot holds him, as for RILB under defense 1. Role is
    // judged apart from rank: a starting SCB gives 2, but a second start at FS or K turns it into
    // 1, and the player without a position has role 1 at rank 6.
    const Case cases[] = {
        {"end at LDE 3 and RDT 2", 9, 1, [&](DepthRoles& f) { f.Def().SetLDE(3, P); f.Def().SetRDT(2, P); }, 2, 0},
        {"linebacker only at RILB, 3-4", 11, 2, [&](DepthRoles& f) { f.Def().SetRILB(1, P); }, 1, 1},
        {"linebacker only at RILB, 4-4", 12, 6, [&](DepthRoles& f) { f.Def().SetRILB(1, P); }, 1, 1},
        {"linebacker only at RILB, 4-3", 11, 1, [&](DepthRoles& f) { f.Def().SetRILB(1, P); }, 6, 0},
        {"starting SCB", 13, 1, [&](DepthRoles& f) { f.Def().SetSCB(1, P); }, 1, 2},
        {"SCB and FS starter", 13, 1, [&](DepthRoles& f) { f.Def().SetSCB(1, P); f.Def().SetFS(1, P); }, 1, 1},
        {"SCB starter and kicker", 13, 1, [&](DepthRoles& f) { f.Def().SetSCB(1, P); f.ST().SetK(1, P); }, 1, 1},
        {"kickoff man only", 16, 1, [&](DepthRoles& f) { f.ST().SetKO(1, P); }, 6, 0},
        {"quarterback only at ShortQB", 1, 1, [&](DepthRoles& f) { f.Off().SetShortQB(1, P); }, 6, 0},
        {"receiver only at ThirdWR", 4, 1, [&](DepthRoles& f) { f.Off().SetThirdWR(1, P); }, 6, 0},
        {"punter third", 17, 1, [&](DepthRoles& f) { f.ST().SetP(3, P); }, 3, 0},
        {"guard at LG 4", 7, 1, [&](DepthRoles& f) { f.Off().SetLG(4, P); }, 4, 0},
        {"back at RB 4 and FB 2", 2, 1, [&](DepthRoles& f) { f.Off().SetRB(4, P); f.Off().SetFB(2, P); }, 2, 0},
        {"tight end fifth", 5, 1, [&](DepthRoles& f) { f.Off().SetTE(5, P); }, 5, 0},
        {"no position at QB 1", 0, 1, [&](DepthRoles& f) { f.Off().SetQB(1, P); }, 6, 1},
    };
    for (const Case& c : cases) {
        // GoogleTest runs this once per test, not per case, so it is called again here; otherwise
        // entries of the previous case would still name player 100.
        SetUp();
        Team(1).iDefense = c.iDefense;
        AddPlayer(P, 1, c.iPos);
        c.place(*this);
        EXPECT_EQ(modRosterAI::GetDepthRank(P, 1), c.iRank) << c.what;
        // The whole team's ranks, read at once, give each player the same.
        EXPECT_EQ(modRosterAI::DepthRanks(Team(1)).Of(Player(P)), c.iRank) << c.what;
        EXPECT_EQ(modRosterAI::GetStarterRole(P, 1), c.iRole) << c.what;
    }
}

TEST_F(DepthRoles, StarterLeavingForThePros) {
    AddPlayer(1, 1, 1).iLeavePros = 1;
    AddPlayer(2, 1, 1);
    AddPlayer(3, 1, 7);
    Off().SetQB(1, 1);
    Off().SetLG(1, 3);
    // Player 3 is himself the starting guard and leaving, yet the answer for him below stays 0.
    Player(3).iLeavePros = 1;
    EXPECT_EQ(modRosterAI::StarterLeavesForPros(2, 1), 1);
    Player(1).iLeavePros = 0;
    EXPECT_EQ(modRosterAI::StarterLeavesForPros(2, 1), 0);
    Off().SetQB(1, 0);
    EXPECT_EQ(modRosterAI::StarterLeavesForPros(2, 1), 0) << "empty starting entry";
    EXPECT_EQ(modRosterAI::StarterLeavesForPros(3, 1), 0) << "guards never ask";
    EXPECT_EQ(modRosterAI::StarterLeavesForPros(99, 1), 0) << "missing player";
}

TEST_F(DepthRoles, RemovingLeavesGapsAndOtherEntries) {
    AddPlayer(1, 1, 1);
    Off().SetQB(1, 1);
    // Ids 7 and 8 are bystanders: 7 must stay second after the removal rather than move up into
    // the emptied first entry.
    Off().SetQB(2, 7);
    Off().SetShortQB(1, 8);
    Off().SetShortQB(2, 1);
    ST().SetHolder(3, 1);
    ST().SetCoverage(12, 1);
    modRosterAI::RemoveFromDepthCharts(1, 1);
    EXPECT_EQ(Off().GetQB(1), 0);
    EXPECT_EQ(Off().GetQB(2), 7);
    EXPECT_EQ(Off().GetShortQB(1), 8);
    EXPECT_EQ(Off().GetShortQB(2), 0);
    EXPECT_EQ(ST().GetHolder(3), 0);
    EXPECT_EQ(ST().GetCoverage(12), 0);
}

TEST_F(DepthRoles, RestoreBringsBackSwappedAndInjuredPlayers) {
    Off().SetQB(1, 1);
    Off().SetQB(2, 2);
    Def().SetDBDepth(5, 3);
    ST().SetCoverage(12, 4);
    ST().SetPR(3, 5);
    Off().SetLockPos(1, 1);
    // These are copies by value, taken before the charts change; references would follow the
    // changes and leave nothing to restore from.
    const clsOffDepth oOff = Off();
    const clsDefDepth oDef = Def();
    const clsSTDepth oST = ST();
    modRosterAI::RemoveFromDepthCharts(1, 1);
    // Player 2 now stands both first and second, so the restore has to overwrite a filled entry as
    // well as fill empty ones.
    Off().SetQB(1, 2);
    Def().SetDBDepth(5, 0);
    ST().SetCoverage(12, 0);
    ST().SetPR(3, 0);
    Off().SetLockPos(1, 0);
    modRosterAI::RestoreDepthCharts(1, oOff, oDef, oST);
    EXPECT_EQ(Off().GetQB(1), 1);
    EXPECT_EQ(Off().GetQB(2), 2);
    EXPECT_EQ(Def().GetDBDepth(5), 3);
    EXPECT_EQ(ST().GetCoverage(12), 4);
    EXPECT_EQ(ST().GetPR(3), 5);
    EXPECT_EQ(Off().GetLockPos(1), 0) << "locks are the coach's and stay";
}

TEST_F(DepthRoles, ActivatingPassesOverTransfersAndOldRedshirts) {
    // The references are read again after further AddPlayer calls, so the test relies on players
    // staying in place as others are added.
    auto& transfer = AddPlayer(1, 1, 1);
    transfer.iRedshirt = 1;
    transfer.iTransfer = 2;
    transfer.Active = 2;
    auto& used = AddPlayer(2, 1, 1);
    used.iRedshirt = 2;
    // Neither man qualifies: one has iTransfer set, the other has iRedshirt at 2 instead of 1. The
    // answer is then 0, and otherwise the id of the activated player.
    EXPECT_EQ(modRosterAI::ActivateRedshirt(1, 1), 0);
    EXPECT_EQ(transfer.Active, 2);
    EXPECT_EQ(transfer.iRedshirt, 1);
    auto& young = AddPlayer(3, 1, 1);
    young.iRedshirt = 1;
    young.Active = 2;
    EXPECT_EQ(modRosterAI::ActivateRedshirt(1, 1), 3);
    EXPECT_EQ(young.Active, 1);
    EXPECT_EQ(young.iRedshirt, 0);
}
