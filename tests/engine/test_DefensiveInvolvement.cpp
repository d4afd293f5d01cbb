// The defenders of a play: the shortlist every choice ranks with, the
// tacklers, the sacker, the interception, the fumble, and the defence's credit
// and blame with its pass over players who already have their share.
#include "engine/PersonnelFixture.h"

#include "engine/Involvement.h"
#include "engine/modDefEngine.h"
#include "engine/modSimEngine.h"
#include "playbook/modPlayerOveralls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace personnel_test;
using namespace modSimEngine;
using engine_tests::Die;

namespace {

std::vector<double> R(int v, int lo, int hi) { return Range(v, lo, hi); }

void Snap(int iYardage, int iOPlayType) {
    G().iYardage = static_cast<std::int16_t>(iYardage);
    G().iOPlayType = static_cast<std::int16_t>(iOPlayType);
}

} // namespace

TEST(Shortlist, StrictlyGreaterEntersTiesKeepTheEarlierAndNothingAtOrBelowZero) {
    involvement::Shortlist<5> s;
    s.Offer(1, 10);
    s.Offer(2, 10); // a tie stays behind the earlier one
    s.Offer(3, 0);  // never enters
    s.Offer(4, -3);
    s.Offer(5, 20);
    s.Offer(6, 5);
    s.Offer(7, 15);
    EXPECT_EQ(std::vector<std::int32_t>({s.Id(1), s.Id(2), s.Id(3), s.Id(4), s.Id(5)}),
              std::vector<std::int32_t>({5, 7, 1, 2, 6}));
    s.Offer(8, 12); // the last place drops out
    EXPECT_EQ(std::vector<std::int32_t>({s.Id(1), s.Id(2), s.Id(3), s.Id(4), s.Id(5)}),
              std::vector<std::int32_t>({5, 7, 8, 1, 2}));
    s.Offer(9, 1); // exceeds none
    EXPECT_EQ(s.Id(5), 2);
    EXPECT_EQ(s.Score(3), 12);

    involvement::Shortlist<2> pair;
    pair.Offer(1, 0.5);
    EXPECT_EQ(pair.Id(1), 1);
    EXPECT_EQ(pair.Id(2), 0);
    EXPECT_EQ(pair.Score(2), 0);
}

TEST(ClearLaterDoubles, APlayerKeepsOnlyHisFirstSlotWhateverTheIdsShare) {
    // Ids 5, 69 and 133 share their low bits, as do 64 and 128: only an equal
    // id is a double, and an emptied slot stands for nobody.
    struct Case {
        std::vector<std::int32_t> in, out;
    };
    const Case kCases[] = {
        {{1, 2, 3, 4}, {1, 2, 3, 4}},
        {{5, 69, 133, 5, 69, 133}, {5, 69, 133, 0, 0, 0}},
        {{64, 0, 128, 0, 64, 128, 192}, {64, 0, 128, 0, 0, 0, 192}},
        {{7, 7, 7, 71, 7}, {7, 0, 0, 71, 0}},
        {{0, 0, 0}, {0, 0, 0}},
        {{-3, 61, -3, 125}, {-3, 61, 0, 125}},
    };
    for (const Case& c : kCases) {
        std::int32_t a[7] = {};
        std::copy(c.in.begin(), c.in.end(), a);
        involvement::ClearLaterDoubles({&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6]});
        EXPECT_EQ(std::vector<std::int32_t>(a, a + c.out.size()), c.out);
        for (std::size_t i = c.out.size(); i < 7; ++i)
            EXPECT_EQ(a[i], 0);
    }
}

TEST(Tacklers, AShortStopGoesToTheSecondWhenTheLeaderHasHisStuffsAndIsNeverShared) {
    PersonnelFixture f;
    Snap(1, 1);
    g_alILB[1] = MLB + 1;
    g_alILB[2] = MLB + 2;
    Line(MLB + 2).iDefStuffs = 1;
    // Scores 40 and 100 on the same rating, no shake-up, and a d100 of 31 passes the leader over.
    WithDraws(Rolls({R(40, 40, 100), R(100, 40, 100), D100s({1, 31})}), [] { modDefEngine::ChooseTacklers(); });
    EXPECT_EQ(G().lTackler1, MLB + 1);
    EXPECT_EQ(G().lTackler2, 0);
}

TEST(Tacklers, WithOneDefenderRankedTheLeaderKeepsTheTackle) {
    PersonnelFixture f;
    Snap(1, 1);
    g_alILB[1] = MLB + 2;
    Line(MLB + 2).iDefStuffs = 1;
    WithDraws(Rolls({R(70, 40, 100), D100s({1, 31})}), [] { modDefEngine::ChooseTacklers(); });
    EXPECT_EQ(G().lTackler1, MLB + 2);
}

TEST(Tacklers, ASharedTackleGoesToTheSecondOrToTheThirdWhenTheSecondHasHisShare) {
    for (const bool bBusySecond : {false, true}) {
        PersonnelFixture f;
        Snap(4, 1);
        g_alILB[1] = MLB + 1;
        g_alILB[2] = MLB + 2;
        g_alLB[1] = MLB + 3;
        if (bBusySecond)
            Line(MLB + 3).iDefSoloTackles = 1;
        // Ranked 392, 393, 391; the tackle is shared on a d100 above 65.
        auto draws = Rolls({R(50, 40, 100), R(90, 40, 100), R(70, 40, 100), D100s({1, 66})});
        if (bBusySecond)
            draws = Rolls({draws, D100s({11})});
        WithDraws(draws, [] { modDefEngine::ChooseTacklers(); });
        EXPECT_EQ(G().lTackler1, MLB + 2);
        EXPECT_EQ(G().lTackler2, bBusySecond ? MLB + 1 : MLB + 3);
    }
}

// While a game's memo lives the choice keeps each defender's tackle ratings:
// a run and a zone pass read different ones of the same players, and the next
// game reads the ratings as they stand then. Equal rolls leave the ratings to
// decide.
TEST(Tacklers, UnderAGameMemoEachPlayReadsItsOwnRatingAndEachGameTheRatingsOfThen) {
    PersonnelFixture f;
    g_alILB[1] = MLB + 1;
    g_alILB[2] = MLB + 2;
    // The first covers well and the second takes on blocks: the zone reads
    // coverage, the run the point of attack.
    P(MLB + 1).PlayerSkills().Coverage = 90;
    P(MLB + 2).PlayerSkills().PointOfAttack = 90;
    auto leader = [](int iOPlayType, const std::vector<double>& rolls) {
        Snap(4, iOPlayType);
        G().iCovType = 2;
        WithDraws(Rolls({rolls, D100s({1, 1})}), [] { modDefEngine::ChooseTacklers(); });
        return G().lTackler1;
    };
    const auto runRolls = Rolls({R(70, 40, 100), R(70, 40, 100)});
    const auto zoneRolls = Rolls({R(70, 40, 120), R(70, 40, 120)});
    {
        const modPlayerOveralls::GameMemo memo;
        EXPECT_EQ(leader(1, runRolls), MLB + 2);
        EXPECT_EQ(leader(4, zoneRolls), MLB + 1);
        EXPECT_EQ(leader(1, runRolls), MLB + 2);
    }
    P(MLB + 1).PlayerSkills().PointOfAttack = 99;
    const modPlayerOveralls::GameMemo memo;
    EXPECT_EQ(leader(1, runRolls), MLB + 1);
}

TEST(Tacklers, TheGatekeeperHoldsBackADefenderWhoHasHadHisShare) {
    PersonnelFixture f;
    struct Case {
        std::int32_t lId;
        int iQuarter;
        double dTackles;
        std::vector<double> draws;
        std::int32_t lResult;
    } cases[] = {
        {LDE + 1, 1, 5, {}, LDE + 1},       {LDE + 1, 1, 6, D100s({60}), 0}, {LDE + 1, 1, 6, D100s({61}), LDE + 1},
        {LDE + 1, 2, 6, D100s({60}), 0},    {MLB + 1, 2, 6, {}, MLB + 1},    {MLB + 1, 3, 12, D100s({60}), 0},
        {0, 1, 0, {}, 0},
    };
    for (const Case& c : cases) {
        G().iQuarter = static_cast<std::int16_t>(c.iQuarter);
        if (c.lId > 0)
            Line(c.lId).iDefSoloTackles = c.dTackles;
        std::int32_t lResult = -1;
        WithDraws(c.draws, [&] { lResult = modDefEngine::IsTacklerCandidate(c.lId); });
        EXPECT_EQ(lResult, c.lResult) << c.lId << " q" << c.iQuarter << " " << c.dTackles;
    }
}

// The sacker's candidates: the draws count who was scored. The blocker choice
// that follows has nobody to rank (no offence on the field) and draws its shake-up.
TEST(Sacker, CandidatesByBlitzFlagsAndTheUsersOwnDefence) {
    struct Case {
        const char* sName;
        bool bUserDefence;
        std::int16_t iSLBBlitz;
        std::vector<double> draws;
    } cases[] = {
        {"quick game: every linebacker, a back only when he blitzes", false, 0,
         Rolls({R(1, 1, 85), R(1, 1, 85), R(1, 9, 50), D100s({1, 1})})},
        {"the user's own defence: a linebacker only when he blitzes", true, 0,
         Rolls({R(1, 1, 85), R(1, 9, 50), R(2, 2, 20), D100s({1, 1})})},
        {"... and a blitzing one with the head start", true, 1,
         Rolls({R(1, 1, 85), R(1, 1, 85), R(2, 2, 20), R(1, 9, 50), R(2, 2, 20), D100s({1, 1})})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        PersonnelFixture f;
        if (c.bUserDefence) {
            g_iWatchMode = 1;
            g_oWatch.iUser = 1;
        }
        g_lLDE = LDE + 1;
        g_lSLB = SLB + 1;
        g_iSLBBlitz = c.iSLBBlitz;
        g_alCB[1] = PCB + 1;
        g_lSS = SS + 1;
        g_iSSBlitz = 1;
        WithDraws(c.draws, [] { modDefEngine::ChooseSacker(); });
        EXPECT_TRUE(G().lTackler1 == LDE + 1 || G().lTackler1 == SLB + 1 || G().lTackler1 == SS + 1) << G().lTackler1;
    }
}

TEST(Sacker, ALeaderWithHisSacksGivesWayAndAnEmptySecondPlaceFallsBackToHim) {
    {
        PersonnelFixture f;
        g_lLDE = LDE + 1;
        g_lRDE = RDE + 1;
        Line(LDE + 1).iDefSacks = 1;
        WithDraws(Rolls({R(80, 1, 85), R(10, 1, 85), D100s({1, 31, 1})}), [] { modDefEngine::ChooseSacker(); });
        EXPECT_EQ(G().lTackler1, RDE + 1);
    }
    {
        PersonnelFixture f;
        g_lLDE = LDE + 1;
        g_lRDE = RDE + 1;
        g_lLDT = LDE + 2;
        P(LDE + 2).pos = 9;
        Line(LDE + 2).iDefSacks = 1;
        // The shake-up brings the third up and leaves the second place empty.
        WithDraws(Rolls({R(85, 1, 85), R(40, 1, 85), R(1, 1, 85), D100s({71, 31, 1})}),
                  [] { modDefEngine::ChooseSacker(); });
        EXPECT_EQ(G().lTackler1, LDE + 1);
    }
}

TEST(Interception, CaughtInTheEndZoneIsATouchback) {
    PersonnelFixture f;
    clsGameInfo& g = G();
    g_lQB = QB + 1;
    g_alCB[1] = PCB + 1;
    g.iOPlayType = 4;
    g.sField = "Away";
    g.iYardline = -3;
    g.iYardage = 30;
    WithDraws(Rolls({R(30, 10, 50), D100s({60})}), [] { modDefEngine::ResolveInterception(); });
    EXPECT_EQ(g.sPBPMes, "J. P101 has his 27 yard pass intercepted by J. P421 at the SOU 0. He kneels for the touchback.");
    EXPECT_EQ(g.lIntPlayer, PCB + 1);
    EXPECT_EQ(g.iTurnover, 1);
    EXPECT_EQ(g.sTeamWBall, "Away");
    EXPECT_EQ(g.sField, "Away");
    EXPECT_EQ(g.iYardline, 20);
    EXPECT_EQ(g.iTOReturn, 0);
    EXPECT_EQ(g_oPossession->StartField, 80);
}

TEST(Interception, OnATryHeTakesAKnee) {
    PersonnelFixture f;
    clsGameInfo& g = G();
    g_lQB = QB + 1;
    g_alCB[1] = PCB + 1;
    g.iAction = 2;
    g.iOPlayType = 4;
    g.sField = "Away";
    g.iYardline = -4;
    g.iYardage = 7;
    WithDraws(Rolls({R(30, 10, 50), D100s({60})}), [] { modDefEngine::ResolveInterception(); });
    EXPECT_EQ(g.sPBPMes, "J. P101 has his 3 yard pass intercepted by J. P421 at the SOU 0. He takes a knee in the endzone.");
    EXPECT_EQ(g.iTOReturn, 0);
    EXPECT_EQ(g.iPoints, 0);
}

TEST(Interception, AReturnThatReachesTheGoalLineScores) {
    for (const bool bScores : {true, false}) {
        PersonnelFixture f;
        clsGameInfo& g = G();
        g_lQB = QB + 1;
        g_alCB[1] = PCB + 1;
        g_alCB[2] = PCB + 2;
        g.iOPlayType = 5;
        g.sField = "Home";
        g.iYardline = 6;
        g.iYardage = 12;
        // The second corner ranks first; a d100 above 60 hands it to the (empty) fourth place:
        // not here. The return is read on his card: roll 15 gives 6 yards, roll 31 gives 4,
        // which a returner without season touchdowns keeps unless a d100 is above 93.
        const std::vector<double> aReturn =
            bScores ? std::vector<double>{Die(1), Die(5)} : Rolls({{Die(3), Die(1)}, D100s({93})});
        WithDraws(Rolls({R(10, 10, 55), R(55, 10, 55), D100s({60}), aReturn}),
                  [] { modDefEngine::ResolveInterception(); });
        EXPECT_EQ(g.lIntPlayer, PCB + 2);
        if (bScores) {
            EXPECT_EQ(g.iTOReturn, 6);
            EXPECT_EQ(g.iPoints, 6);
            EXPECT_EQ(g.lScoreIntReturn, PCB + 2);
            EXPECT_EQ(g.sTeamScore, "Away");
            EXPECT_EQ(g.sPBPMes, "J. P101 has his 12 yard pass intercepted by J. P422 at the NOR 6. He returns it 6 "
                                 "yards for the touchdown!");
        } else {
            EXPECT_EQ(g.iPoints, 0);
            EXPECT_EQ(g.iYardline, 2);
            EXPECT_EQ(g.sPBPMes, "J. P101 has his 12 yard pass intercepted by J. P422 at the NOR 6. He returns it 4 "
                                 "yards to the Northfield 2.");
        }
    }
}

TEST(Interception, TheBallChangesHandsEvenWhenNobodyCanBeNamed) {
    PersonnelFixture f;
    clsGameInfo& g = G();
    g.iOPlayType = 4;
    g.sField = "Away";
    g.iYardline = 30;
    g.iYardage = 15;
    // The shake-up, then the return: roll 21 loses a yard, and a d100 of 93 or less keeps it.
    WithDraws(Rolls({D100s({61}), {Die(2), Die(1)}, D100s({50})}), [] { modDefEngine::ResolveInterception(); });
    EXPECT_EQ(g.lIntPlayer, 0);
    EXPECT_EQ(g.iTurnover, 1);
    EXPECT_EQ(g.sTeamWBall, "Away");
    EXPECT_EQ(g_iBallChanged, 1);
}

namespace {

// A run of iYardage from the home 30 by RB[1]; the home left tackle and the
// away left end on the field.
void FumbleSnap(int iYardage) {
    clsGameInfo& g = G();
    g.iYardage = static_cast<std::int16_t>(iYardage);
    g.iOPlayType = 1;
    g.iFumble = 1;
    g.lRunner = RB + 1;
    g.SetFumblePlayer(1, RB + 1);
    g_lLT = LT + 1;
    g_lLDE = LDE + 1;
}

// A fumble score: the chance and the roll inside a lineman's or back's own score.
std::vector<double> FumbleScore(int iChance) { return Rolls({R(iChance, 1, 40), R(5, 5, 10)}); }

} // namespace

TEST(Fumble, LostToTheDefenceAndReturned) {
    PersonnelFixture f;
    FumbleSnap(3);
    clsGameInfo& g = G();
    std::int32_t lRecoverer = 0, lForcer = 0;
    // Forcer (the end alone), forcer pick, side 2, recovery scores of LT and LDE, then the
    // return: roll 55 reads a row of no yards that the d100 of 50 does not roll again; the
    // cut's d100; no yards turn into 1 to 7 on a d100 above 60; a d100 of 97 or less keeps 3.
    WithDraws(Rolls({FumbleScore(20), D100s({80, 55}), FumbleScore(40), FumbleScore(1), {Die(5), Die(5)},
                     D100s({50, 50, 61}), R(3, 1, 7), D100s({97})}),
              [&] { modDefEngine::ResolveFumble(lRecoverer, lForcer); });
    EXPECT_EQ(lForcer, LDE + 1);
    EXPECT_EQ(lRecoverer, LDE + 1);
    EXPECT_EQ(g.iTurnover, 1);
    EXPECT_EQ(g.GetFumbleLost(1), RB + 1);
    EXPECT_EQ(g.sTeamWBall, "Away");
    EXPECT_EQ(g.iDown, 2); // the gain before the fumble was applied first
    EXPECT_EQ(g.iYardline, 33);
    EXPECT_EQ(g.iTOReturn, 3);
    EXPECT_EQ(g_iBallChanged, 1);
    EXPECT_EQ(g.sPBPMes, " He fumbles the ball after a hit by J. P301. It's recovered by J. P301 of Southport. He "
                         "returns it 3 yards to the Northfield 30.");
}

TEST(Fumble, KeptByTheSideWithTheBallGoesToItsBestScoredPlayer) {
    PersonnelFixture f;
    FumbleSnap(8);
    g_lRT = LT + 2;
    clsGameInfo& g = G();
    std::int32_t lRecoverer = 0, lForcer = 0;
    // A gain of 7 or more leaves the line out of the forcers: the linebacker forces it.
    // Recovery scores in list order: LT, RT, LDE, SLB.
    g_lSLB = SLB + 1;
    WithDraws(Rolls({FumbleScore(20), D100s({81, 56}), FumbleScore(10), FumbleScore(30), FumbleScore(40),
                     FumbleScore(1)}),
              [&] { modDefEngine::ResolveFumble(lRecoverer, lForcer); });
    EXPECT_EQ(lForcer, SLB + 1);
    EXPECT_EQ(lRecoverer, LT + 2);
    EXPECT_EQ(g.iTurnover, 0);
    EXPECT_EQ(g.sTeamWBall, "Home");
    EXPECT_EQ(g.sPBPMes, " He fumbles the ball after a hit by J. P371. It's recovered by J. P222 of Northfield.");
}

TEST(Fumble, AReturnThatReachesTheGoalLineScores) {
    PersonnelFixture f;
    FumbleSnap(0);
    clsGameInfo& g = G();
    g.iYardline = 6;
    std::int32_t lRecoverer = 0, lForcer = 0;
    // The return: roll 11 reads 17 yards, which the cut's d100 of 90 leaves whole.
    WithDraws(Rolls({FumbleScore(20), D100s({1, 1}), FumbleScore(1), FumbleScore(1), {Die(1), Die(1)}, D100s({90})}),
              [&] { modDefEngine::ResolveFumble(lRecoverer, lForcer); });
    EXPECT_EQ(g.iTOReturn, 6);
    EXPECT_EQ(g.iPoints, 6);
    EXPECT_EQ(g.lScoreFumbleReturn, LDE + 1);
    EXPECT_EQ(g.sTeamScore, "Away");
    EXPECT_NE(g.sPBPMes.find(" He returns it 6 yards for the touchdown!"), std::string::npos);
}

TEST(Fumble, AReturnThatOnlyReachesTheGoalLineDoesNotScore) {
    PersonnelFixture f;
    FumbleSnap(3);
    clsGameInfo& g = G();
    g.iYardline = 4; // the gain leaves the ball on the home 7
    std::int32_t lRecoverer = 0, lForcer = 0;
    // As above, but the no-yards row turns into 7: exactly the way to the goal line.
    WithDraws(Rolls({FumbleScore(20), D100s({80, 55}), FumbleScore(40), FumbleScore(1), {Die(5), Die(5)},
                     D100s({50, 50, 61}), R(7, 1, 7)}),
              [&] { modDefEngine::ResolveFumble(lRecoverer, lForcer); });
    EXPECT_EQ(g.iTOReturn, 7);
    EXPECT_EQ(g.iPoints, 0);
    EXPECT_EQ(g.lScoreFumbleReturn, 0);
    EXPECT_EQ(g.sPBPMes, " He fumbles the ball after a hit by J. P301. It's recovered by J. P301 of Southport. He "
                         "returns it 7 yards to the Northfield 0.");
}

TEST(Fumble, OnATryWithoutAKickerNobodyForcesItAndTheBallStays) {
    PersonnelFixture f;
    FumbleSnap(1);
    clsGameInfo& g = G();
    g.iAction = 2;
    std::int32_t lRecoverer = 0, lForcer = 0;
    WithDraws({}, [&] { modDefEngine::ResolveFumble(lRecoverer, lForcer); });
    EXPECT_EQ(lForcer, 0);
    EXPECT_EQ(lRecoverer, 0);
    EXPECT_EQ(g.sTeamWBall, "Home");
    EXPECT_EQ(g.iTurnover, 0);
    EXPECT_EQ(g.sPBPMes, "");
}

TEST(DefensiveCredit, APassDefenceSkipsALeaderWhoHasTwoUnlessTheRollSaysOtherwise) {
    for (const int iRoll : {20, 21}) {
        PersonnelFixture f;
        Snap(5, 3);
        g_alCB[1] = PCB + 1;
        g_alCB[2] = PCB + 2;
        Line(PCB + 1).iDefPassDefenses = 2;
        WithDraws(Rolls({R(55, 5, 55), R(5, 5, 55), D100s({80, iRoll})}), [] { modDefEngine::CreditPassDefense(); });
        EXPECT_EQ(G().lPassDefense, iRoll <= 20 ? PCB + 1 : PCB + 2);
    }
}

TEST(DefensiveCredit, TheGatekeeperOfPassDefences) {
    PersonnelFixture f;
    struct Case {
        int iQuarter, iDefences;
        std::vector<double> draws;
        bool bAdmitted;
    } cases[] = {{1, 5, {}, true}, {2, 1, {}, true}, {2, 2, D100s({60}), false}, {2, 2, D100s({61}), true}};
    for (const Case& c : cases) {
        G().iQuarter = static_cast<std::int16_t>(c.iQuarter);
        Line(PCB + 1).iDefPassDefenses = static_cast<std::int16_t>(c.iDefences);
        std::int32_t lResult = -1;
        WithDraws(c.draws, [&] { lResult = modDefEngine::IsPassDefenseCandidate(PCB + 1); });
        EXPECT_EQ(lResult, c.bAdmitted ? PCB + 1 : 0) << c.iQuarter << " " << c.iDefences;
    }
}

TEST(DefensiveCredit, ADefenderWithoutAScoringRuleStaysOut) {
    PersonnelFixture f;
    Snap(15, 4);
    // A lineman standing at a list linebacker's place has no rule in the coverage routines:
    // he takes no draw and no place, so a pass over the overused leader finds nobody second.
    g_alCB[1] = PCB + 1;
    g_alLB[1] = LDE + 1;
    Line(PCB + 1).iDefMissedTackles = 2;
    WithDraws(Rolls({R(10, 1, 30), D100s({1, 31})}), [] { modDefEngine::CheckPassMissedTackle(); });
    EXPECT_EQ(G().lMissedTackle, 0);
}

TEST(DefensiveCredit, TheQuarterbackHurryMayGoToTheSecond) {
    PersonnelFixture f;
    g_lLDE = LDE + 1;
    g_lRDE = RDE + 1;
    WithDraws(Rolls({R(95, 20, 95), R(20, 20, 95), D100s({71})}), [] { modDefEngine::CheckQBHurry(); });
    EXPECT_EQ(G().lQBHurry, RDE + 1);
}

namespace {

// The d100-style roll RandomInteger(lo, hi) makes of a uniform value.
int RollOf(double u, int lo, int hi) { return static_cast<int>(std::floor((hi - lo + 1) * u)) + lo; }

// Two defenders and a routine whose chances depend on the coverage: finds
// uniform values for their two draws under which man and zone coverage rank
// them the other way round, then checks that the routine follows the coverage
// it is told. score(bMan, place, u) is the expected score of the defender
// visited first (place 1) or second (2).
void ExpectTheCoverageDecides(std::int32_t lFirst, std::int32_t lSecond,
                              const std::function<double(bool, int, double)>& score,
                              const std::function<void()>& routine, const std::vector<double>& after,
                              const std::function<std::int32_t()>& mark) {
    auto leader = [&](bool bMan, double u1, double u2) { return score(bMan, 2, u2) > score(bMan, 1, u1) ? lSecond : lFirst; };
    double u1 = -1, u2 = -1;
    for (int i = 1; i < 100 && u1 < 0; ++i)
        for (int j = 1; j < 100 && u1 < 0; ++j) {
            const double a = i / 100.0, b = j / 100.0;
            const bool bApart = score(true, 1, a) != score(true, 2, b) && score(false, 1, a) != score(false, 2, b);
            if (bApart && leader(true, a, b) != leader(false, a, b))
                u1 = a, u2 = b;
        }
    ASSERT_GE(u1, 0) << "no draws tell man from zone";
    for (const bool bMan : {true, false}) {
        G().iCovType = bMan ? 1 : 0;
        WithDraws(Rolls({{u1, u2}, after}), routine);
        EXPECT_EQ(mark(), leader(bMan, u1, u2)) << (bMan ? "man" : "zone");
    }
}

} // namespace

// Nothing sets the coverage yet; told it, the choices take the man or zone chances and ratings.
TEST(DefensiveCredit, ManCoverageTakesItsOwnChancesForTheBigPlayAndTheTackle) {
    {
        PersonnelFixture f;
        Snap(30, 5);
        g_lSLB = SLB + 1;
        g_alCB[1] = PCB + 1;
        const double cLB = P(SLB + 1).GetLBCoverMan(2), cCB = P(PCB + 1).GetDBCoverMan(1);
        auto score = [&](bool bMan, int iPlace, double u) {
            if (iPlace == 1)
                return 100 - cLB + (bMan ? RollOf(u, 1, 20) : RollOf(u, 5, 30));
            return 100 - cCB + (bMan ? RollOf(u, 10, 40) : RollOf(u, 10, 30));
        };
        ExpectTheCoverageDecides(SLB + 1, PCB + 1, score, [] { modDefEngine::CheckBigPlayAllowed(); }, D100s({1}),
                                 [] { return G().lBigPlayAllowed; });
    }
    {
        PersonnelFixture f;
        Snap(10, 4);
        g_alCB[1] = PCB + 1;
        g_lFS = FS + 1;
        const clsPlayer& cb = P(PCB + 1);
        const clsPlayer& fs = P(FS + 1);
        auto score = [&](bool bMan, int iPlace, double u) {
            if (iPlace == 1)
                return RollOf(u, 10, 120) + (bMan ? cb.GetDBTackleMan(1) : cb.GetDBTackleZone(1));
            return bMan ? RollOf(u, 25, 120) + fs.GetDBTackleMan(2) : RollOf(u, 35, 120) + fs.GetDBTackleZone(2);
        };
        ExpectTheCoverageDecides(PCB + 1, FS + 1, score, [] { modDefEngine::ChooseTacklers(); }, D100s({1, 1}),
                                 [] { return G().lTackler1; });
    }
}
