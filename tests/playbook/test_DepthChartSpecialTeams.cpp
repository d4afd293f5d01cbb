// The special-teams fillers: the kicking specialists, the holder and snapper
// who must not start on offence, returners, and the coverage unit.
#include "DepthChartFixture.h"

using namespace depthchart_tests;
using namespace modDepthChartAI;

namespace {

// Most cases call a single filler on a handful of players. The holder and snapper cases run the
// whole fill instead, because those jobs depend on who already starts on offence.
class DepthChartSpecialTeams : public DepthChartTest {};

// The three kicking slots do not exclude one another, so a team with one specialist still has no
// gap in them.
TEST_F(DepthChartSpecialTeams, OneKickerCanKickPuntAndKickOff) {
    Add('A', K);
    FillSpecialTeamsDepth(kTeamId, 0);
    EXPECT_EQ(Slot("K"), "A - -");
    EXPECT_EQ(Slot("KO"), "A - -");
    EXPECT_EQ(Slot("P"), "A - -");
}

// A low score is raised to 1 instead of shutting the player out, unlike at long snapper, where a
// score of 0 does.
TEST_F(DepthChartSpecialTeams, AKickoffScoreOfZeroOrLessStillEntersAsOne) {
    clsPlayer& a = Add('A', K);
    a.PlayerSkills().KickoffLength = 15;
    a.InjuryReport = 3; // 15 - 20
    Add('B', P).PlayerSkills().KickoffLength = 2;
    Add('C', P).PlayerSkills().KickoffLength = 1;
    FillKO(kTeamId);
    EXPECT_EQ(Slot("KO"), "B A C"); // 2, then 1 and 1 in roster order
}

// A could hold but starts at quarterback, so his backup B comes first. D may still be listed at QB
// with his injury, but not as holder.
TEST_F(DepthChartSpecialTeams, TheStartingQuarterbackNeverHolds) {
    Ranked(QB, "AB");
    Add('C', P);
    Add('D', QB, 0).InjuryReport = 3; // too hurt to hold
    FillDepthCharts(kTeamId, 0);
    EXPECT_EQ(Slot("QB"), "A B D - -");
    EXPECT_EQ(Slot("Holder"), "B C -");
}

TEST_F(DepthChartSpecialTeams, TheLongSnapperStartsNowhereTheOffenceCounts) {
    // Starters at QB, RB, SE and on the line snap best, but may not.
    for (const auto& [c, iPos] : std::initializer_list<std::pair<char, std::int16_t>>{
             {'A', QB}, {'B', RB}, {'C', WR}, {'D', OT}, {'E', OT}, {'F', OG}, {'G', OG}, {'H', C}})
        Add(c, iPos).PlayerSkills().LongSnapping = 90;
    Add('I', DE).PlayerSkills().LongSnapping = 10;
    clsPlayer& j = Add('J', TE);
    j.PlayerSkills().LongSnapping = 20;
    j.InjuryReport = 3; // 20 - 20 never enters
    // The eight starters outscore the end by 90 to 10, yet only he is left once the offence is
    // filled.
    FillDepthCharts(kTeamId, 0);
    EXPECT_EQ(Slot("LS"), "I - -");
}

TEST_F(DepthChartSpecialTeams, ReturnersMustBeBetterThanDoubtful) {
    Ranked(WR, "ABC");
    Player('B').InjuryReport = 3;
    FillPR(kTeamId);
    FillKR(kTeamId);
    EXPECT_EQ(Slot("PR"), "A C -");
    EXPECT_EQ(Slot("KR"), "A C -");
}

// Unadjusted, the order would be Q 62, T 60, W 50. Taking 15 off the first two turns it into W, Q,
// T.
TEST_F(DepthChartSpecialTeams, CoverageByAggressivenessLessForBigMenAndTheQuestionable) {
    Add('T', OT).PlayerAttr().Aggressiveness = 60; // 45
    Add('W', WR).PlayerAttr().Aggressiveness = 50; // 50
    clsPlayer& q = Add('Q', WR);
    q.PlayerAttr().Aggressiveness = 62; // 47
    q.InjuryReport = 2;
    clsPlayer& d = Add('D', WR);
    d.PlayerAttr().Aggressiveness = 90;
    d.InjuryReport = 3; // not a candidate
    Add('A', QB).PlayerAttr().Aggressiveness = 99; // never covers
    FillCoverage(kTeamId);
    EXPECT_EQ(Slot("Cov1") + Slot("Cov2") + Slot("Cov3") + Slot("Cov4") + Slot("Cov12"), "WQT--");
}

TEST_F(DepthChartSpecialTeams, CoverageLocksKeepATakenPlayerAndDropARedshirtedOne) {
    Add('K', K).PlayerAttr().Aggressiveness = 10;
    Add('R', WR).PlayerAttr().Aggressiveness = 99;
    // Sixteen corners are more than the twelve places need, so K keeps his place through the lock
    // and not through a shortage.
    Ranked(CB, "abcdefghijklmnop");
    ST().SetK(1, Id('K'));
    Put("Cov3", "K");
    Lock("Cov3", 1);
    Put("Cov5", "R");
    Lock("Cov5", 1);
    // He is redshirted after being placed and locked. With 99 he would otherwise head the unit.
    Player('R').Active = 2;
    FillCoverage(kTeamId);
    EXPECT_EQ(Slot("Cov3"), "K");
    EXPECT_EQ(LockOf("Cov3", 1), 1);
    EXPECT_NE(Slot("Cov5"), "R");
    EXPECT_EQ(LockOf("Cov5", 1), 0);
    // The flag read by number: place 5 has 4 x 4 + 1 = 17.
    EXPECT_EQ(ST().GetLockPos(17), 0);
}

} // namespace
