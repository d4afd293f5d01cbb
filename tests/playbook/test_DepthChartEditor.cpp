// The depth chart screen's panel without its widgets: the drop audit, moves,
// swaps, removal, locks, the starter check, Save and Suggest, and what each
// entry shows.
#include "DepthEditorFixture.h"

#include "engine/modSimEngine.h"
#include "playbook/clsDepthChartEditModel.h"

#include <gtest/gtest.h>

using namespace depthchart_tests;
using Editor = clsDepthChartEditModel;

namespace {

class DepthChartEditor : public DepthEditorTest {
protected:
    void Open(std::int16_t iGame = 0) { ed.LoadDepthChartInfo(kTeamId, iGame); }
    // Drags entry iFrom (or a list row's player with iFrom 0) onto entry iTo.
    bool DragEntry(std::int16_t iFrom, std::int16_t iTo) {
        EXPECT_TRUE(ed.StartDragFromEntry(iFrom));
        return ed.Drop(iTo);
    }
    bool DragPlayer(std::int32_t lId, std::int16_t iTo) {
        ed.StartDragFromList(lId);
        return ed.Drop(iTo);
    }
    Editor ed;
};

TEST_F(DepthChartEditor, AuditAcceptsByGroup) {
    struct Case {
        const char* sUnit;
        std::int16_t iEntry;
        char cPlayer; // '0' for no player
        std::int16_t iAccepted;
    };
    Named('Q', QB);
    Named('R', RB);
    Named('F', FB);
    Named('W', WR);
    Named('T', TE);
    Named('O', OT);
    Named('E', DE);
    Named('I', ILB);
    Named('L', OLB);
    Named('S', SS);
    Named('C', CB);
    Named('K', K);
    Named('P', P);
    const Case cases[] = {
        {"Offense", 50, 'Q', 1},       // SHORT YD QB entry 2
        {"Offense", 5, 'Q', 0},        // HALFBACK
        {"Offense", 9, 'R', 1},        // an RB at FULLBACK
        {"Offense", 9, 'T', 0},        // a TE refused at FULLBACK
        {"Offense", 17, 'W', 1},       // FLANKER
        {"Offense", 21, 'F', 1},       // a FB at TIGHT END
        {"Offense", 33, 'O', 1},       // CENTER
        {"Offense", 45, 'T', 1},       // WING BACK
        {"Offense", 64, 'T', 1},       // PASS DN FB
        {"Defense", 5, 'I', 1},        // an inside linebacker at NT
        {"Defense", 25, 'L', 1},       // an outside linebacker at 5th DL
        {"Defense", 29, 'E', 0},       // an end at SLB
        {"Defense", 45, 'S', 0},       // a safety at Nickel LB
        {"Defense", 65, 'S', 1},       // Nickel DB
        {"Defense", 70, 'S', 0},       // the blank group
        {"Special Teams", 1, 'E', 1},  // gunner
        {"Special Teams", 2, 'E', 0},  // coverage entries 2 to 4 take nobody
        {"Special Teams", 4, '0', 0},  // not even an empty row
        {"Special Teams", 9, 'K', 0},  // a kicker as a coverage man
        {"Special Teams", 9, 'Q', 0},  // a quarterback as a coverage man
        {"Special Teams", 45, 'Q', 1}, // QB holder
        {"Special Teams", 46, 'P', 1}, // punter holder
        {"Special Teams", 49, 'K', 1}, // Kicker
        {"Special Teams", 53, 'K', 1}, // Punter
        {"Special Teams", 57, 'P', 1}, // Kickoff
        {"Special Teams", 61, 'T', 1}, // TE snapper
        {"Special Teams", 61, 'E', 0},
        {"Special Teams", 66, 'C', 1}, // KR
        {"Special Teams", 68, 'C', 0}, // entry 4 of a specialist group
        {"Special Teams", 71, 'R', 1}, // PR
        {"Offense", 1, '0', 1},        // an empty row may go anywhere else
    };
    Open();
    for (const Case& c : cases) {
        ed.SelectUnit(c.sUnit);
        EXPECT_EQ(ed.AuditDrop(c.cPlayer == '0' ? 0 : Id(c.cPlayer), c.iEntry), c.iAccepted)
            << c.sUnit << " entry " << c.iEntry << " player " << c.cPlayer;
    }
}

TEST_F(DepthChartEditor, DropsMoveSwapAndPlace) {
    Named('A', QB);
    Named('B', QB);
    Named('R', RB);
    Named('F', FB);
    Named('T', TE);
    Named('W', WR);
    Put("QB", "A");
    Put("ShortQB", "B B");
    Put("RB", "R");
    Put("FB", "F");
    Put("TE", "T");
    Put("SE", "W");
    Open();

    // From the list onto SHORT YD QB entry 2: the former occupant leaves it.
    EXPECT_TRUE(DragPlayer(Id('A'), 50));
    EXPECT_EQ(ed.EntryId(50), Id('A'));
    EXPECT_EQ(ed.WorkingOffense().GetShortQB(2), Id('A'));
    EXPECT_EQ(ed.EntryId(1), Id('A')) << "a drop from the list leaves his other entries";
    EXPECT_FALSE(DragPlayer(Id('A'), 5)) << "a quarterback at HALFBACK";

    // The halfback and fullback starters swap.
    EXPECT_TRUE(DragEntry(5, 9));
    EXPECT_EQ(ed.EntryId(5), Id('F'));
    EXPECT_EQ(ed.EntryId(9), Id('R'));
    EXPECT_EQ(ed.WorkingOffense().GetRB(1), Id('F'));
    // A tight end is refused at FULLBACK by the first audit.
    EXPECT_FALSE(DragEntry(21, 9));
    // He may stand at SPLIT END, but its receiver not at TIGHT END: the swap is refused.
    EXPECT_FALSE(DragEntry(21, 13));
    EXPECT_EQ(ed.EntryId(13), Id('W'));
    EXPECT_EQ(ed.EntryId(21), Id('T'));
    // The receiver moves to the empty FLANKER entry and SPLIT END empties.
    EXPECT_TRUE(DragEntry(13, 17));
    EXPECT_EQ(ed.EntryId(17), Id('W'));
    EXPECT_EQ(ed.EntryId(13), 0);
    EXPECT_EQ(ed.WorkingOffense().GetSE(1), 0);
    // An empty list row dropped on an entry empties it.
    EXPECT_TRUE(DragPlayer(0, 17));
    EXPECT_EQ(ed.WorkingOffense().GetFL(1), 0);
    // Nothing reached the team before Save.
    EXPECT_EQ(Off().GetSE(1), Id('W'));
}

TEST_F(DepthChartEditor, RemovalKeepsTheLock) {
    Named('A', QB);
    Put("QB", "A");
    Open();
    ASSERT_TRUE(ed.ToggleLock(1));
    EXPECT_EQ(Off().GetLockPos(1), 1) << "a lock reaches the team at once";
    EXPECT_EQ(ed.Entry(1).eLock, Editor::eLockPicture::Locked);
    ed.Remove(1);
    EXPECT_EQ(ed.EntryId(1), 0);
    EXPECT_EQ(ed.Entry(1).sName, "");
    EXPECT_EQ(ed.EntryLock(1), 1);
    EXPECT_EQ(ed.WorkingOffense().GetQB(1), 0);
    EXPECT_FALSE(ed.ToggleLock(1)) << "an empty entry's lock cannot be toggled";
    EXPECT_EQ(Off().GetLockPos(1), 1);
}

TEST_F(DepthChartEditor, LocksAreRefusedWhereTheUserMayNotStore) {
    Named('A', QB);
    Put("QB", "A");
    Open(1);
    EXPECT_FALSE(ed.ToggleLock(1)) << "in a game";
    EXPECT_EQ(ed.Entry(1).eLock, Editor::eLockPicture::None);
    modGlobals::g_oConfig->iTeamSelected = 6; // another team's charts, single player
    Open();
    EXPECT_FALSE(ed.CanStore());
    EXPECT_FALSE(ed.ToggleLock(1));
    EXPECT_FALSE(ed.Suggest());
    modGlobals::g_oConfig->iMultiplayer = 1;
    modGlobals::g_iCommishLogin = 1;
    Open();
    EXPECT_TRUE(ed.CanStore()) << "the commissioner stores any team's charts";
    modGlobals::g_iCommishLogin = 0;
}

// The panel's special-teams locks are the chart's own flags, so the
// computer's fill keeps the player the user locked.
TEST_F(DepthChartEditor, SpecialTeamsLocksUseTheChartsFlags) {
    Ranked(CB, "abcdef");
    Ranked(K, "k");
    Ranked(P, "p");
    Ranked(QB, "q");
    Named('X', WR); // the fill would not pick him first
    Player('X').PlayerSkills().KickReturn = 1;
    Put("KR", "X");
    Open();
    ed.SelectUnit("Special Teams");
    const std::pair<std::int16_t, std::int16_t> flags[] = {{49, 49}, {45, 45}, {66, 66}, {71, 71}, {1, 1}, {41, 41}};
    for (const auto& [iEntry, iFlag] : flags)
        EXPECT_EQ(ed.LockIndex(iEntry), iFlag) << "entry " << iEntry;
    ASSERT_TRUE(ed.ToggleLock(65)); // KR entry 1
    EXPECT_EQ(LockOf("KR", 1), 1);
    EXPECT_EQ(LockOf("Holder", 1), 0);
    ASSERT_TRUE(ed.Suggest());
    EXPECT_EQ(ST().GetKR(1), Id('X')) << "the locked returner stays";
    EXPECT_EQ(ed.EntryId(65), Id('X'));
    EXPECT_EQ(ed.Entry(65).eLock, Editor::eLockPicture::Locked);
}

TEST_F(DepthChartEditor, CheckStartersRules) {
    struct Case {
        const char* sWhat;
        Editor::eUnit eUnit;
        std::vector<std::int16_t> entries; // the same player 7 at each
        std::int32_t lResult;
    };
    const Case cases[] = {
        {"twice at HALFBACK", Editor::eUnit::Offense, {6, 8}, -7},
        {"QB and TE starter", Editor::eUnit::Offense, {1, 21}, 7},
        {"WING BACK and HALFBACK starter", Editor::eUnit::Offense, {45, 5}, 0},
        {"SHORT YD QB and QUARTERBACK", Editor::eUnit::Offense, {49, 1}, 0},
        {"SPLIT END starter, PASS DN FB third", Editor::eUnit::Offense, {13, 63}, 7},
        {"SPLIT END starter, 3RD WR fourth", Editor::eUnit::Offense, {13, 68}, 0},
        {"NT and 5th DL starter", Editor::eUnit::Defense, {5, 25}, 7},
        {"PASS DE and RDE starter", Editor::eUnit::Defense, {17, 13}, 0},
        {"PASS DE and PASS DT starter", Editor::eUnit::Defense, {17, 21}, 7},
        {"FS and SS starter", Editor::eUnit::Defense, {57, 61}, 7},
        {"Gunner and Cov. #3", Editor::eUnit::SpecialTeams, {1, 9}, 7},
        {"Cov. #5 and Cov. #9", Editor::eUnit::SpecialTeams, {17, 33}, 0},
        {"two empty starters", Editor::eUnit::Offense, {}, 0},
    };
    for (const Case& c : cases) {
        std::array<std::int32_t, Editor::kEntries + 1> ids{};
        for (const std::int16_t i : c.entries)
            ids[static_cast<std::size_t>(i)] = 7;
        EXPECT_EQ(Editor::CheckUnit(c.eUnit, ids), c.lResult) << c.sWhat;
    }
    // A repeat anywhere comes first; of two, the higher group names him.
    std::array<std::int32_t, Editor::kEntries + 1> ids{};
    ids[1] = ids[21] = 3; // starter conflict
    ids[5] = ids[6] = 4;  // twice in group 2
    ids[9] = ids[12] = 5; // twice in group 3
    EXPECT_EQ(Editor::CheckUnit(Editor::eUnit::Offense, ids), -5);
}

TEST_F(DepthChartEditor, SaveChecksAndStoresEntriesOneToFour) {
    Named('A', QB, "Al", "Stone");
    Named('B', QB);
    Named('R', RB, "Ray", "Hill");
    Named('E', DE);
    Named('F', RB);
    Put("QB", "A B - - F"); // an entry 5 the panel never shows
    Put("RB", "R - - - F");
    Put("LDE", "E - - - F");
    Open();
    DragPlayer(Id('R'), 6);
    DragPlayer(Id('R'), 8);
    host.ExpectMessage("Ray Hill is listed in an invalid manner. He is listed twice in one position group. Please "
                       "correct and save again.");
    EXPECT_FALSE(ed.Save());
    EXPECT_EQ(Off().GetRB(2), 0) << "nothing stored";

    ed.Remove(8);
    ed.Remove(6);
    DragPlayer(Id('R'), 53);
    DragPlayer(Id('A'), 69); // PASS DN TE takes no quarterback
    EXPECT_EQ(ed.EntryId(69), 0);
    host.ExpectMessage("Your changes have been saved.");
    EXPECT_TRUE(ed.Save());
    EXPECT_EQ(Off().GetShortRB(1), Id('R'));
    EXPECT_EQ(Off().GetQB(5), Id('F')) << "entry 5 stays as it was";
    EXPECT_EQ(Off().GetRB(5), Id('F'));
    EXPECT_EQ(Def().GetLDE(5), Id('F'));
}

// Save stores all three units, so an error on a unit not in view stops it too.
TEST_F(DepthChartEditor, SaveChecksTheUnitsNotInView) {
    Named('A', QB, "Al", "Stone");
    Named('T', TE);
    Open();
    DragPlayer(Id('A'), 1);
    ed.SelectUnit("Defense");
    ed.SelectUnit("Offense");
    EXPECT_EQ(ed.EntryId(1), Id('A')) << "edits survive a change of unit";
    DragPlayer(Id('T'), 21);
    DragPlayer(Id('T'), 17); // FLANKER and TIGHT END starter
    ed.SelectUnit("Defense");
    host.ExpectMessage("listed as a starter in multiple positions. Please correct and save again.");
    EXPECT_FALSE(ed.Save());
    EXPECT_EQ(Off().GetQB(1), 0);
}

TEST_F(DepthChartEditor, SuggestKeepsAvailableLocksAndDropsClearedOnes) {
    Ranked(QB, "abc");
    Ranked(RB, "def");
    Named('L', QB);
    Named('M', RB);
    Put("QB", "L");
    Put("RB", "M");
    Open();
    ASSERT_TRUE(ed.ToggleLock(1)); // QB L
    ASSERT_TRUE(ed.ToggleLock(5)); // RB M
    Player('M').InjuryReport = 4;  // out: the fill cannot keep him
    ASSERT_TRUE(ed.Suggest());
    EXPECT_EQ(Off().GetQB(1), Id('L'));
    EXPECT_EQ(ed.Entry(1).eLock, Editor::eLockPicture::Locked);
    EXPECT_NE(Off().GetRB(1), Id('M'));
    EXPECT_EQ(Off().GetLockPos(5), 0);
    EXPECT_EQ(ed.EntryLock(5), 0);
    // The next store must not lock the replacement.
    ed.SaveChangesDepth();
    EXPECT_EQ(Off().GetLockPos(5), 0);
    EXPECT_EQ(Off().GetLockPos(1), 1);
}

// Suggest stores the units not in view as they stand, errors included, and
// says nothing; the next Save is the one that names the player.
TEST_F(DepthChartEditor, SuggestStoresAnotherUnitsErrorsAndSaveReportsThem) {
    Ranked(DE, "abcd");
    Named('Q', QB, "Quin", "Hart");
    Named('T', TE);
    Open();
    DragPlayer(Id('Q'), 1);
    DragPlayer(Id('Q'), 49);
    DragPlayer(Id('T'), 13);
    DragPlayer(Id('T'), 21); // SPLIT END and TIGHT END starter
    ed.SelectUnit("Defense");
    ASSERT_TRUE(ed.Suggest());
    EXPECT_EQ(Off().GetQB(1), Id('Q'));
    EXPECT_EQ(Off().GetSE(1), Id('T'));
    EXPECT_EQ(Off().GetTE(1), Id('T')) << "the broken offence is stored as it stood";
    EXPECT_NE(Def().GetLDE(1), 0) << "the defence in view is refilled";
    host.ExpectMessage("FirstT LastT is listed in an invalid manner.");
    EXPECT_FALSE(ed.Save());
}

// An entry shows the initial and twelve letters of the last name, cut by
// letters: never half of an accented one.
TEST_F(DepthChartEditor, EntryNamesAreCutAtWholeLetters) {
    Named('Q', QB, "\u00c9lie", "\u00c5lesundsd\u00f3ttirs");
    Put("QB", "Q");
    Open();
    EXPECT_EQ(ed.Entry(1).sName, "\u00c9. \u00c5lesundsd\u00f3tt");
}

TEST_F(DepthChartEditor, EntryTexts) {
    Named('Q', QB, "J", "Abercrombie-Smythe");
    Named('O', OT);
    Named('F', FB);
    clsPlayer& y = Named('Y', RB);
    clsPlayer& r = Named('R', RB);
    clsPlayer& s = Named('S', RB);
    y.InjuryReport = 3;
    r.InjuryReport = 4;
    s.iSuspend = 1;
    Put("QB", "Q");
    Put("ShortQB", "Q");
    Put("LT", "O");
    Put("PassFB", "F");
    Put("RB", "Y R S");
    SeasonRow('O', {{"Games", 3}});
    SeasonRow('F', {{"Games", 2}, {"WRYardsReceiving", 101}, {"RBRushes", 4}, {"RBRushingYards", 30}});
    Open();
    EXPECT_EQ(ed.Entry(1).sName, "J. Abercrombie-");
    EXPECT_EQ(ed.Entry(1).sInfo, "60/80") << "no season row, no statistic";
    EXPECT_EQ(ed.Entry(1).eLock, Editor::eLockPicture::Unlocked);
    EXPECT_EQ(ed.Entry(25).sInfo, "60/80, 0 PAN");
    EXPECT_EQ(ed.Entry(61).sInfo, "60/80, 50.5 YPG") << "a fullback at PASS DN FB shows receiving";
    EXPECT_EQ(ed.Entry(1).eColour, Editor::eNameColour::White);
    EXPECT_EQ(ed.Entry(5).eColour, Editor::eNameColour::Yellow);
    EXPECT_EQ(ed.Entry(6).eColour, Editor::eNameColour::Red);
    EXPECT_EQ(ed.Entry(7).eColour, Editor::eNameColour::Red);

    // Another team's players are seen through the user's college scouting.
    modGlobals::g_oConfig->iTeamSelected = 6;
    auto pOther = std::make_shared<clsTeam>();
    pOther->Id = 6;
    modGlobals::g_oTeams->Add(pOther);
    Open();
    EXPECT_EQ(ed.Entry(1).sInfo, "50/70");
}

TEST_F(DepthChartEditor, DefenceAndSpecialTeamsTexts) {
    Named('D', DT);
    Named('I', ILB);
    Named('C', CB);
    clsPlayer& g = Named('G', SS);
    clsPlayer& h = Named('H', QB);
    Named('K', K);
    Named('L', TE);
    g.PlayerAttr().SetAggressiveness(74, 4);
    h.PlayerSkills().SetHands(66, 4);
    Put("LDT", "D");
    Put("LDE", "I");
    Put("SLB", "I");
    Put("PCB", "C");
    Put("Cov1", "G");
    Put("Holder", "H");
    Put("K", "K");
    Put("LS", "L");
    SeasonRow('D', {{"DefSacks", 3.5}});
    SeasonRow('I', {{"DefSacks", 1}, {"DefSoloTackles", 4.5}, {"DefAstTackles", 3}});
    SeasonRow('C', {{"DefInts", 2}});
    SeasonRow('K', {{"KFGM29", 7}, {"KFGA29", 8}, {"KFGM49", 5}, {"KFGA49", 7}});
    SeasonRow('L', {{"Games", 9}});
    Open();
    ed.SelectUnit("Defense");
    EXPECT_EQ(ed.Caption(2), "NT (2)");
    EXPECT_EQ(ed.Caption(18), "");
    EXPECT_FALSE(ed.Entry(70).bEnabled);
    EXPECT_EQ(ed.Entry(5).sInfo, "60/80, 3.5 Sacks");
    EXPECT_EQ(ed.Entry(1).sInfo, "60/80, 1 Sacks") << "the statistic follows the group";
    EXPECT_EQ(ed.Entry(29).sInfo, "60/80, 7.5 Tackles");
    EXPECT_EQ(ed.Entry(49).sInfo, "60/80, 2 Ints");
    ed.SelectUnit("Special Teams");
    EXPECT_EQ(ed.Caption(1), "Gunner (1)");
    EXPECT_FALSE(ed.Entry(2).bEnabled);
    EXPECT_TRUE(ed.Entry(68).bEnabled);
    EXPECT_EQ(ed.Entry(1).sInfo, "60/80 74 Aggr");
    EXPECT_EQ(ed.Entry(45).sInfo, "60/80 66 Hands");
    EXPECT_EQ(ed.Entry(49).sInfo, "60/80, 12-15 FG");
    EXPECT_EQ(ed.Entry(61).sInfo, "60/80") << "a long snapper shows no statistic";
    ed.SelectUnit("Offense");
    EXPECT_TRUE(ed.Entry(70).bEnabled);

    // In a game: the energy instead of the season, and no lock pictures.
    modSimEngine::g_oGameStats = clsPlayerGameStats{};
    auto pLine = std::make_shared<clsGameStats>();
    pLine->GameId = Id('G');
    pLine->Energy = 96;
    modSimEngine::g_oGameStats.Add(pLine);
    Open(1);
    ed.SelectUnit("Special Teams");
    EXPECT_EQ(ed.Entry(1).sInfo, "60/80 74 Aggr, 96%");
    EXPECT_EQ(ed.Entry(1).eLock, Editor::eLockPicture::None);
    modSimEngine::g_oGameStats = clsPlayerGameStats{};
}

// Coverage place 12 and entry 5 are the computer's: no edit or store touches them.
TEST_F(DepthChartEditor, StoreLeavesWhatThePanelDoesNotShow) {
    Named('A', CB);
    Named('B', CB);
    Put("Cov12", "B");
    Put("PCB", "A - - - B");
    Open();
    ed.SelectUnit("Special Teams");
    DragPlayer(Id('A'), 1);
    ed.SelectUnit("Defense");
    ed.Remove(49);
    host.ExpectMessage("Your changes have been saved.");
    ASSERT_TRUE(ed.Save());
    EXPECT_EQ(ST().GetCoverage(1), Id('A'));
    EXPECT_EQ(ST().GetCoverage(12), Id('B'));
    EXPECT_EQ(Def().GetPCB(1), 0);
    EXPECT_EQ(Def().GetPCB(5), Id('B'));
}

} // namespace
