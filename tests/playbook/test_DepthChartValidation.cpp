// The lineup check before a week's games, the slot names of its messages, and
// the swap of starters and backups late in a decided game.
#include "DepthChartFixture.h"
#include "PlannedRoster.h"

#include "platform/Random.h"

#include <functional>
#include <vector>

using namespace depthchart_tests;
using namespace modDepthChartAI;

namespace {

// A computer-filled team on the opening-roster plan: its charts pass.
class DepthChartValidation : public DepthChartTest {
protected:
    // The seed makes the roster and charts the same in every run. The last assertion gives each
    // case a lineup that passes, so a later failure comes from what the case removed; if it fails
    // here, the test body is not run.
    void SetUp() override {
        DepthChartTest::SetUp();
        platform::Randomize(11);
        std::int32_t lNextId = 5000;
        AddPlannedRoster(Team(), lNextId);
        FillDepthCharts(kTeamId, 0);
        ASSERT_EQ(ValidateDepthCharts(kTeam), 1);
    }
};

// The check answers 1 for a full lineup and otherwise minus the code of the first gap it meets.
// The codes do not follow the order of checking: short-yardage QB is 35 but is looked at before
// the short-yardage RB, which is 12.
TEST_F(DepthChartValidation, TheFirstGapIsNamedByItsCode) {
    using O = clsOffDepth::eSlot;
    using D = clsDefDepth::eSlot;
    using T = clsSTDepth::eSlot;
    struct Case {
        const char* sName;
        // Cases that open two gaps show which one is met first; a single gap shows that the entry
        // is required at all.
        std::function<void(clsTeam&)> fnGap;
        std::int16_t iResult;
    };
    const std::vector<Case> cases = {
        // SE and FL are checked together entry by entry: FL 1 comes before SE 2.
        {"FL1 and SE2", [](clsTeam& t) { t.OffDepth()->SetFL(1, 0); t.OffDepth()->SetSE(2, 0); }, -5},
        {"SE3", [](clsTeam& t) { t.OffDepth()->SetSE(3, 0); }, -4},
        // The line too: RT, RG, C, LG, LT at entry 1, then at entry 2.
        {"LT1 and RT2", [](clsTeam& t) { t.OffDepth()->SetLT(1, 0); t.OffDepth()->SetRT(2, 0); }, -11},
        {"short-yardage QB only", [](clsTeam& t) { t.OffDepth()->SetShortQB(2, 0); }, -35},
        {"short-yardage RB only", [](clsTeam& t) { t.OffDepth()->SetShortRB(2, 0); }, -12},
        {"short-yardage QB before RB", [](clsTeam& t) { t.OffDepth()->SetShortRB(1, 0); t.OffDepth()->SetShortQB(1, 0); }, -35},
        {"wing back", [](clsTeam& t) { t.OffDepth()->SetWingback(2, 0); }, -34},
        {"entry 3 and later are spare", [](clsTeam& t) { t.OffDepth()->SetQB(3, 0); t.DefDepth()->SetRDT(2, 0); t.DefDepth()->SetRILB(2, 0); t.DefDepth()->SetDLDepth(2, 0); }, 1},
        {"nickel DB before nickel LB", [](clsTeam& t) { t.DefDepth()->SetLBDepth(1, 0); t.DefDepth()->SetDBDepth(2, 0); }, -30},
        {"pass-down tackle 3", [](clsTeam& t) { t.DefDepth()->SetPDT(3, 0); }, -33},
        {"coverage place 12", [](clsTeam& t) { t.STDepth()->SetSlotEntry(T::Cov12, 1, 0); }, -40},
        {"kicker", [](clsTeam& t) { t.STDepth()->SetK(1, 0); }, -41},
        {"second punt returner", [](clsTeam& t) { t.STDepth()->SetPR(2, 0); }, -47},
        {"offence before defence before special teams",
         [](clsTeam& t) { t.STDepth()->SetK(1, 0); t.DefDepth()->SetSlotEntry(D::SS, 1, 0); t.OffDepth()->SetSlotEntry(O::PassTE, 2, 0); }, -16},
    };
    // Copies of the passing charts. They are put back after each case, since gaps would otherwise
    // add up and an early one would hide all later ones.
    const clsOffDepth off = Off();
    const clsDefDepth def = Def();
    const clsSTDepth st = ST();
    for (const Case& c : cases) {
        c.fnGap(Team());
        EXPECT_EQ(ValidateDepthCharts(kTeam), c.iResult) << c.sName;
        Off() = off;
        Def() = def;
        ST() = st;
    }
}

TEST_F(DepthChartValidation, AStarterRuledOutIsEmptiedNotReplaced) {
    // Both ids are read before the check, which empties the entries they come from.
    const std::int32_t lStarter = Off().GetQB(1);
    const std::int32_t lBackup = Off().GetQB(2);
    modGlobals::g_oPlayers->ItemById(lStarter)->InjuryReport = 4;
    EXPECT_EQ(ValidateDepthCharts(kTeam), -1);
    // The check only removes the injured starter. His backup stays at entry 2, so entry 1 is a gap
    // and the result is -1 until a filler runs again.
    EXPECT_EQ(Off().GetQB(1), 0);
    EXPECT_EQ(Off().GetQB(2), lBackup);
    EXPECT_NE(Off().GetShortQB(1), lStarter); // purged everywhere
}

// Refilling cannot close the kicking slots without specialists. The kicker's code is reported
// because his slot is met before the others that are short.
TEST_F(DepthChartValidation, ATeamWithoutKickersAndPuntersLacksAKicker) {
    for (const auto& pEntry : *Team().RosterPlayer()) {
        clsPlayer& p = *modGlobals::g_oPlayers->ItemById(pEntry->lId);
        if (p.pos == K || p.pos == P)
            p.Active = 3;
    }
    FillDepthCharts(kTeamId, 0);
    EXPECT_EQ(ValidateDepthCharts(kTeam), -41);
    // 0 stands apart from both 1 for a full lineup and the negative gap codes, so a caller must
    // not read it as a pass.
    EXPECT_EQ(ValidateDepthCharts(99), 0); // no such team
}

// Names go with the positive code, so the result of the check has to change its sign first: -35
// gives an empty string and 35 a name. The special-teams codes from 40 on have no name here.
TEST(DepthChartSlotNames, CodesOneToThirtyFiveOnly) {
    EXPECT_EQ(GetDepthSlotName(1), "QB");
    EXPECT_EQ(GetDepthSlotName(11), "LT");
    EXPECT_EQ(GetDepthSlotName(21), "Fifth DL");
    EXPECT_EQ(GetDepthSlotName(30), "Nickel\\Dime DB");
    EXPECT_EQ(GetDepthSlotName(34), "Wing Back");
    EXPECT_EQ(GetDepthSlotName(35), "Short Yardage QB");
    for (std::int16_t i : {0, 36, 39, 40, 47, -1, -35})
        EXPECT_EQ(GetDepthSlotName(i), "") << i;
}

// --- The swap ---

struct SwapCase {
    const char* sName;
    // Trailing empty entries may be left out here, but not in the expected strings, which show all
    // five entries, or three on special teams.
    std::vector<std::pair<const char*, const char*>> before; // slot key, entries as letters
    // Only the slots listed here are compared, so a case can leave out those that are not its
    // point.
    std::vector<std::pair<const char*, const char*>> after;
};

// GoogleTest finds this by argument type, in the namespace of SwapCase, and shows the case name in
// messages instead of raw bytes.
void PrintTo(const SwapCase& c, std::ostream* os) { *os << c.sName; }

class DepthChartSwap : public DepthChartTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(DepthChartSwap, Swap) {
    const SwapCase& c = GetParam();
    // All eight are receivers, whatever slot they are put in: the swap goes by who stands where,
    // not by position.
    for (char n = 'A'; n <= 'H'; ++n)
        Add(n, WR);
    // All slots are filled before the single swap call, because the outcome in one slot depends on
    // who starts in its neighbours.
    for (const auto& [sKey, sEntries] : c.before)
        Put(sKey, sEntries);
    SwapStartersAndBackups(kTeam);
    for (const auto& [sKey, sEntries] : c.after)
        EXPECT_EQ(Slot(sKey), sEntries) << sKey;
}

// Slots are swapped in turn, and each sees the result of the one before. LDE "A B" becomes "B A",
// which frees A to move up at RDE, so "C A" becomes "A C". At SLB the swap makes B a starter, so
// WLB "C B" has to stay. The case names become part of the test names, and may therefore hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    DepthChart, DepthChartSwap,
    ::testing::Values(
        SwapCase{"BackupMovesUp", {{"QB", "A B C"}, {"SS", "D E"}}, {{"QB", "B A C - -"}, {"SS", "E D - - -"}}},
        SwapCase{"NoBackupNoSwap", {{"QB", "A - C"}}, {{"QB", "A - C - -"}}},
        // The fullback's backup has just become the halfback: he stays put.
        SwapCase{"BackupAlreadyStartsBeside", {{"RB", "A B"}, {"FB", "C B"}}, {{"RB", "B A - - -"}, {"FB", "C B - - -"}}},
        SwapCase{"BackupFreeBeside", {{"RB", "A B"}, {"FB", "C D"}}, {{"FB", "D C - - -"}}},
        SwapCase{"PairsOfEndsTacklesLinebackersCorners",
                 {{"LDE", "A B"}, {"RDE", "C A"}, {"LDT", "D E"}, {"RDT", "F G"}, {"SLB", "A B"}, {"WLB", "C B"},
                  {"PCB", "A B"}, {"SCB", "C D"}, {"FS", "E F"}, {"SS", "G E"}},
                 {{"LDE", "B A - - -"}, {"RDE", "A C - - -"}, {"LDT", "E D - - -"}, {"RDT", "G F - - -"},
                  {"SLB", "B A - - -"}, {"WLB", "C B - - -"}, {"PCB", "B A - - -"}, {"SCB", "D C - - -"},
                  {"FS", "F E - - -"}, {"SS", "E G - - -"}}},
        // The third receiver swaps only while he also starts at SE or FL, as
        // those stand after their own swaps.
        SwapCase{"ThirdReceiverWhoNowStarts", {{"SE", "A B"}, {"FL", "C D"}, {"ThirdWR", "B E"}},
                 {{"SE", "B A - - -"}, {"FL", "D C - - -"}, {"ThirdWR", "E B - - -"}}},
        SwapCase{"ThirdReceiverWhoNoLongerStarts", {{"SE", "A B"}, {"FL", "C D"}, {"ThirdWR", "A E"}},
                 {{"ThirdWR", "A E - - -"}}},
        SwapCase{"InsideAndNickelOnlyWhenSharingAStarter",
                 {{"MLB", "A B"}, {"RILB", "B C"}, {"PCB", "D E"}, {"SCB", "F G"}, {"DBDepth", "E H"}},
                 {{"MLB", "B A - - -"}, {"RILB", "C B - - -"}, {"DBDepth", "H E - - -"}}},
        SwapCase{"SituationalLineAndSpecialTeamsStay",
                 {{"ShortQB", "A B"}, {"LT", "A B"}, {"Wingback", "A B"}, {"PDE", "A B"}, {"DLDepth", "A B"},
                  {"LBDepth", "A B"}, {"KR", "A B"}, {"K", "A B"}},
                 {{"ShortQB", "A B - - -"}, {"LT", "A B - - -"}, {"Wingback", "A B - - -"}, {"PDE", "A B - - -"},
                  {"DLDepth", "A B - - -"}, {"LBDepth", "A B - - -"}, {"KR", "A B -"}, {"K", "A B -"}}}),
    [](const auto& info) { return std::string(info.param.sName); });

} // namespace
