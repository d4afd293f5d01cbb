// The frame every filler shares: locks kept or lost, the injury penalties, the
// top list's ties and floor, and whole fills with and without the override.
#include "DepthChartFixture.h"

#include <functional>

using namespace depthchart_tests;
using namespace modDepthChartAI;

namespace {

// Each test sets up players, entries and locks, runs one filler or a whole fill, and reads the
// group back as five places, where a dash is an empty entry. Locks are kept apart from the
// entries, so the tests check both: who stands there and whether the flag survived.
class DepthChartLocks : public DepthChartTest {};

// C ranks third but is locked at entry 1, so A and B follow him and entry 3 stays empty instead of
// naming him again.
TEST_F(DepthChartLocks, AKeptStarterStaysOnceAndKeepsHisLock) {
    Ranked(QB, "ABC");
    Put("QB", "C");
    Lock("QB", 1);
    FillQB(kTeamId);
    EXPECT_EQ(Slot("QB"), "C A B - -");
    EXPECT_EQ(LockOf("QB", 1), 1);
}

TEST_F(DepthChartLocks, ALockedPlayerWhoCannotPlayIsReplacedAndHisLockCleared) {
    const std::vector<std::pair<const char*, std::function<void(clsPlayer&)>>> reasons = {
        {"ruled Out", [](clsPlayer& p) { p.InjuryReport = 4; }},
        {"left the team",
         [this](clsPlayer& p) {
             p.Team = 9;
             Team().RosterPlayer()->Delete(std::to_string(p.Id));
         }},
        {"redshirted", [](clsPlayer& p) { p.Active = 2; }},
    };
    for (const auto& [sReason, fnLose] : reasons) {
        // Starts every reason from a clean team, since the previous one has already made A
        // unavailable.
        SetUp();
        Ranked(QB, "ABC");
        Put("QB", "- A");
        Lock("QB", 2);
        fnLose(Player('A'));
        FillQB(kTeamId);
        EXPECT_EQ(Slot("QB"), "B C - - -") << sReason;
        // C now stands at entry 2; a flag left set would lock him there though nobody chose him.
        EXPECT_EQ(LockOf("QB", 2), 0) << sReason;
    }
}

TEST_F(DepthChartLocks, EntryFiveIsRefilledEvenUnderFourLocks) {
    Ranked(QB, "ABCDEF");
    Put("QB", "B C D F");
    for (std::int16_t e = 1; e <= 4; ++e)
        Lock("QB", e);
    // E has no lock, so the fill drops him for A, the best player not held by entries 1 to 4.
    Off().SetQB(5, Id('E'));
    FillOffenseDepth(kTeamId, 0);
    EXPECT_EQ(Slot("QB"), "B C D F A");
}

TEST_F(DepthChartLocks, OverrideRefillsEverythingAndClearsEveryLockOfTheFilledEntries) {
    Ranked(QB, "ABC");
    Put("QB", "C B");
    for (std::int16_t f = 1; f <= 100; ++f) {
        Off().SetLockPos(f, 1);
        Def().SetLockPos(f, 1);
        ST().SetLockPos(f, 1);
    }
    FillDepthCharts(kTeamId, 1);
    EXPECT_EQ(Slot("QB"), "A B C - -");
    for (std::int16_t f = 1; f <= 100; ++f) {
        // With four flags to a group, 72 covers 18 groups and 68 covers 17. Flags beyond them must
        // stay set, because the override clears only what it fills.
        EXPECT_EQ(Off().GetLockPos(f), f <= 72 ? 0 : 1) << "offence " << f;
        EXPECT_EQ(Def().GetLockPos(f), f <= 68 ? 0 : 1) << "defence " << f;
        // Coverage places own entry 1 of groups 1 to 11; specialists entries 1 to 3 of 12 to 18.
        const std::int16_t g = static_cast<std::int16_t>((f - 1) / 4 + 1);
        const std::int16_t e = static_cast<std::int16_t>((f - 1) % 4 + 1);
        // Flag 66 is group 17, entry 2, and is cleared; flag 68 is entry 4 of the same group and
        // keeps its lock.
        const bool bFilled = g <= 11 ? e == 1 : g <= 18 && e <= 3;
        EXPECT_EQ(ST().GetLockPos(f), bFilled ? 0 : 1) << "special teams " << f;
    }
}

// After the penalties the order is 30, 28, 25, so C passes B despite a lower rating. D, E and F
// are rated 99 so that only their status can keep them out.
TEST_F(DepthChartLocks, InjuryPenaltiesAndTheUnavailable) {
    Add('A', QB, 50).InjuryReport = 3;  // Doubtful: 30
    Add('B', QB, 35).InjuryReport = 2;  // Questionable: 25
    Add('C', QB, 28).InjuryReport = 1;  // Probable: 28
    Add('D', QB, 99).InjuryReport = 4;  // Out
    Add('E', QB, 99).Active = 3;        // practice squad
    Add('F', QB, 99).Active = 0;        // suspended
    FillQB(kTeamId);
    EXPECT_EQ(Slot("QB"), "A C B - -");
}

// A and C tie at 10, and A stays ahead because he was added first.
TEST_F(DepthChartLocks, TopListKeepsTheFirstOfEqualScoresAndNoScoreOfZeroOrLess) {
    Add('A', RB, 10);
    Add('B', RB, 20);
    Add('C', RB, 10);
    Plain('D', RB, 15, 15).InjuryReport = 3; // 15 - 20 = -5: never enters
    FillRB(kTeamId);
    EXPECT_EQ(Slot("RB"), "B A C - -");
    // A full sort keeps low scores at its end.
    Plain('E', CB, 15, 15).InjuryReport = 3;
    Add('F', CB, 0);
    // F at 0 beats E at -5 and leads the first group; E is still ranked, so he leads the second.
    FillCornerbacks(kTeamId);
    EXPECT_EQ(Slot("PCB"), "F - - - -");
    EXPECT_EQ(Slot("SCB"), "E - - - -");
}

TEST_F(DepthChartLocks, MoreCandidatesThanTheOldTablesHeldStayInTheirSlots) {
    // 120 corners: every full-sort ranking is sized to the roster.
    for (int i = 0; i < 120; ++i)
        Add(static_cast<char>('a' + i % 26), CB, i);
    for (int i = 0; i < 30; ++i)
        Add('Z', OT, i);
    EXPECT_NO_THROW(FillDepthCharts(kTeamId, 0));
    EXPECT_NE(Def().GetPCB(5), 0);
    EXPECT_NE(Off().GetLT(5), 0);
    for (std::int16_t i = 1; i <= 12; ++i)
        EXPECT_NE(ST().GetCoverage(i), 0);
}

TEST_F(DepthChartLocks, AnUnknownTeamIsReportedAndNothingIsWritten) {
    Ranked(QB, "A");
    EXPECT_EQ(FillOffenseDepth("77", 0), eFillStatus::NoTeam);
    EXPECT_EQ(FillQB("x"), eFillStatus::NoTeam);
    EXPECT_NO_THROW(FillDepthCharts("77", 0));
    EXPECT_EQ(Off().GetQB(1), 0);
    // The id comes back only for a player of the given team; a team text that matches no team, or
    // player 0, gives 0.
    EXPECT_EQ(GetAvailablePlayerId(Id('A'), "x5"), 0);
    EXPECT_EQ(GetAvailablePlayerId(Id('A'), kTeamId), Id('A'));
    EXPECT_EQ(GetAvailablePlayerId(0, kTeamId), 0);
}

} // namespace
