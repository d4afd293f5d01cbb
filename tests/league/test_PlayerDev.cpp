// The development pass: effort, injuries, divisors, the training split of the
// full pass, return skills, weight, and the league pass over the season.
#include "league/DevFixture.h"

#include "league/modPlayerDev.h"
#include "platform/Numbers.h"
#include "recruiting/clsRecruit.h"
#include "stats/clsPlayerSeasonStats.h"

#include <gtest/gtest.h>

#include <vector>

using namespace league_test;
using modPlayerDev::eDevMode;

namespace {

// What one step of growth gives: cur + (pot - cur) x rate / scale / divisor, rounded.
std::int16_t Grown(int iCur, int iPot, double dRate, double dDivisor, double dScale = 100) {
    // Multiplying by the rate before dividing keeps the fraction until platform::CInt rounds once.
    // With the default scale, 0 toward 100 at rate 50 and divisor 2.0 gives 25. A potential below
    // the current value makes the step negative, so the same formula covers decline. The return
    // skills pass their own scale of 150.
    return platform::CInt(iCur + (iPot - iCur) * dRate / dScale / dDivisor);
}

class PlayerDevPass : public ::testing::Test {
protected:
    // The team's two ratings of 60 feed the expected values: the return skills add a roll to 60 to
    // get their rate.
    PlayerDevPass() : team(league.AddTeam(1, 60, 60)) {}
    // The league must be declared before the team reference. Members initialise in declaration
    // order, and the reference binds to what the league's AddTeam returns.
    DevLeague league;
    clsTeam& team;
};

// Hands run from 0 toward 100 with factor 0, so the growth shows the effort alone, over the
// in-season divisor of 8.5. The cases sit on both sides of each band edge: 30 and 31, 55 and 56,
// 70 and 71. A low draw at work ethic 30 gives effort 10, which is 1.18 and rounds to 1; at 31 it
// gives 15, which is 1.76 and rounds to 2.
TEST_F(PlayerDevPass, EffortFollowsWorkEthicBands) {
    struct Case {
        std::int16_t iWorkEthic;
        double dDraw;
        int iEffort;
    };
    const Case cases[] = {{30, kLow, 10},  {30, kHigh, 30}, {31, kLow, 15},  {31, kHigh, 35}, {55, kHigh, 35},
                          {56, kLow, 25},  {70, kLow, 25},  {70, kHigh, 45}, {71, kLow, 35},  {71, kHigh, 50}};
    clsPlayer& p = league.AddPlayer(1, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iWorkEthic);
        p.PlayerAttr().WorkEthic = c.iWorkEthic;
        // The same player is used for every case, so Hands must go back to 0 or the last case's
        // growth would narrow the gap.
        p.PlayerSkills().Hands = 0;
        p.PotPlayerSkills().Hands = 100;
        // Draws are used up by position: three return-skill rolls come before the effort roll. A
        // fourth value put anywhere else would steer a return skill instead.
        Script draws({0.5, 0.5, 0.5, c.dDraw});
        modPlayerDev::DevelopPlayer(p, team, 0, eDevMode::InSeason, false);
        EXPECT_EQ(p.PlayerSkills().Hands, Grown(0, 100, c.iEffort, 8.5));
    }
}

// The rate is effort plus factor. From injury 5 up, a second draw replaces the work-ethic effort,
// though that first draw is still used up. From 6 up the new effort runs from 1 to 10 and the
// factor is halved as well. Halves go to the even number, so 45 becomes 22 and 47 becomes 24.
// Injury 6 with a low draw and factor 45 therefore trains at 1 + 22 = 23.
TEST_F(PlayerDevPass, InjuriesCutEffortAndTheWorstHalveTheFactor) {
    struct Case {
        std::int16_t iInjury;
        std::vector<double> draws; // after the three return rolls; the first is the work-ethic effort
        std::int16_t iFactor;
        int iRate;
    };
    const Case cases[] = {
        {4, {kLow}, 40, 15 + 40},          // "Out" trains as usual
        {5, {kLow, kLow}, 40, 5 + 40},     // out for the season: 5 to 30
        {5, {kLow, kHigh}, 40, 30 + 40},
        {6, {kLow, kLow}, 45, 1 + 22},     // 45 halves to 22
        {7, {kLow, kHigh}, 47, 10 + 24},   // 47 halves to 24
    };
    clsPlayer& p = league.AddPlayer(1, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iInjury);
        p.InjuryReport = c.iInjury;
        p.PlayerSkills().Hands = 0;
        p.PotPlayerSkills().Hands = 100;
        std::vector<double> first{0.5, 0.5, 0.5};
        // The case's draws follow the return rolls, so injury 4 supplies one more value and the
        // worse injuries two. The second one is read as the injury effort.
        first.insert(first.end(), c.draws.begin(), c.draws.end());
        Script draws(first);
        modPlayerDev::DevelopPlayer(p, team, c.iFactor, eDevMode::InSeason, false);
        EXPECT_EQ(p.PlayerSkills().Hands, Grown(0, 100, c.iRate, 8.5));
    }
}

// Computer rules: the divisor by class and position, always lowered by 0.1 to 0.3.
TEST_F(PlayerDevPass, FullPassDivisorByClassThenPosition) {
    struct Case {
        std::int16_t iPos, iYear;
        double dDraw, dDivisor;
        const char* sWhat;
    };
    // Class is looked at before position: a senior quarterback gets 2.1, not the 2.9 of a younger
    // one, and a junior gets 2.4 wherever he plays. Below that, position decides. A smaller
    // divisor means faster growth: at rate 50 a senior with a low draw gains 50 / 2.0 = 25, and
    // with a high draw 50 / 1.8, which rounds to 28.
    const Case cases[] = {
        {1, 4, kLow, 2.1 - 0.1, "a senior quarterback"}, {13, 4, kHigh, 2.1 - 0.3, "a senior corner"},
        {13, 3, kLow, 2.4 - 0.1, "a junior"},            {1, 2, kLow, 2.9 - 0.1, "a quarterback"},
        {16, 1, kLow, 2.5 - 0.1, "a kicker"},            {17, 2, kHigh, 2.5 - 0.3, "a punter"},
        {9, 1, kLow, 2.7 - 0.1, "anyone else"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        // Position times ten plus class gives each case its own Id, such as 14 for the senior
        // quarterback and 161 for the kicker, so no two rows share a player.
        clsPlayer& p = league.AddPlayer(c.iPos * 10 + c.iYear, c.iPos, 1, c.iYear);
        p.PlayerAttr().Intelligence = 70; // no gain to draw for
        p.PlayerAttr().Adaptability = 90;
        p.PlayerSkills().KickoffLength = p.PlayerSkills().Hands = 0;
        p.PotPlayerSkills().KickoffLength = p.PotPlayerSkills().Hands = 100;
        // Returns, effort 15, divisor, intelligence roll, adaptability roll, weight.
        Script draws({0.5, 0.5, 0.5, kLow, c.dDraw, 0.5, 0.5, 0.5});
        // The factor of 35 and the effort of 15 make the rate of 50 used in the expected value.
        modPlayerDev::DevelopPlayer(p, team, 35, eDevMode::Full, false);
        // Positions 16 and 17 are judged by a kicking skill and the others by Hands, so both
        // skills start from the same 0 to 100 gap.
        const std::int16_t iSkill = c.iPos >= 16 ? p.PlayerSkills().KickoffLength : p.PlayerSkills().Hands;
        EXPECT_EQ(iSkill, Grown(0, 100, 50, c.dDivisor));
    }
}

// A skill above its potential falls: 60 toward 40 loses a tenth of 20 and ends at 58. A gap of one
// point moves by 0.1, which rounding removes, so 41 stays at 41.
TEST_F(PlayerDevPass, ASkillMovesTowardItsPotentialFromEitherSide) {
    clsPlayer& p = league.AddPlayer(1, 4);
    struct Case {
        std::int16_t iCur, iPot, iExpected;
    };
    // Effort 15 plus factor 70: a rate of 85 over 8.5 moves a tenth of the gap.
    for (const Case& c : {Case{60, 40, 58}, Case{41, 40, 41}, Case{40, 40, 40}, Case{20, 40, 22}}) {
        p.PlayerSkills().Hands = c.iCur;
        p.PotPlayerSkills().Hands = c.iPot;
        // A low fourth draw fixes the effort at 15, the bottom of the band for the player's work
        // ethic.
        Script draws({0.5, 0.5, 0.5, kLow});
        modPlayerDev::DevelopPlayer(p, team, 70, eDevMode::InSeason, false);
        EXPECT_EQ(p.PlayerSkills().Hands, c.iExpected) << c.iCur << " toward " << c.iPot;
    }
}

// A skill that both steps work on grows from where the first step left it, not from the starting
// value. Here 20 moves by 6.2 to 26 in the return step, then by 0.95 to 27 in the group step at
// effort 15. Positions outside the listed groups stop at 26.
TEST_F(PlayerDevPass, ReturnAndSnappingSkillsMoveTwiceWhereTheGroupWorksOnThemToo) {
    using Skill = std::int16_t clsPlayerSkills::*;
    struct Case {
        std::int16_t iPos;
        Skill pSkill;
        bool bTwice;
    };
    const Case cases[] = {{4, &clsPlayerSkills::KickReturn, true},   {4, &clsPlayerSkills::PuntReturn, true},
                          {5, &clsPlayerSkills::LongSnapping, true}, {6, &clsPlayerSkills::LongSnapping, true},
                          {9, &clsPlayerSkills::KickReturn, false},  {1, &clsPlayerSkills::LongSnapping, false}};
    // The special-teams coach rates 60 and each roll draws 10: a rate of 70 over 150 and 4.5.
    const std::int16_t iOnce = Grown(20, 80, 70, 4.5, 150);
    const std::int16_t iTwice = Grown(iOnce, 80, 15, 8.5);
    // Rounding could swallow the second step. If both results were equal, the table could not tell
    // one move from two, so the test stops here in that case.
    ASSERT_NE(iOnce, iTwice);
    std::int32_t lId = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iPos);
        // Each row gets a new player with a new Id, so growth from one row does not leak into the
        // next.
        clsPlayer& p = league.AddPlayer(lId++, c.iPos);
        p.PlayerSkills().*c.pSkill = 20;
        p.PotPlayerSkills().*c.pSkill = 80;
        // The first three low draws each add 10 to the coach's 60, and the fourth gives effort 15.
        Script draws({kLow, kLow, kLow, kLow});
        modPlayerDev::DevelopPlayer(p, team, 0, eDevMode::InSeason, false);
        EXPECT_EQ(p.PlayerSkills().*c.pSkill, c.bTwice ? iTwice : iOnce);
    }
}

// At the capped rate of 100 the weight closes 1 / 2.2 of its gap: 20 pounds times 0.4545 is 9.09,
// so 9 pounds either way. Weight on target stays put, and the in-season mode leaves a 20-pound gap
// as it is.
TEST_F(PlayerDevPass, WeightClosesNineOfTwentyPoundsOnlyInTheFullPass) {
    clsPlayer& p = league.AddPlayer(1, 7);
    p.PlayerAttr().WorkEthic = 90; // plus any roll reaches the cap of 100
    p.PlayerAttr().Intelligence = 70;
    p.PlayerAttr().Adaptability = 90;
    struct Case {
        std::int16_t iWeight;
        eDevMode eMode;
        std::int16_t iExpected;
    };
    for (const Case& c : {Case{220, eDevMode::Full, 211}, Case{180, eDevMode::Full, 189},
                          Case{200, eDevMode::Full, 200}, Case{220, eDevMode::InSeason, 220}}) {
        // The weight is set again for every row because the pass before may have moved it.
        p.Weight = c.iWeight;
        p.iTargetWeight = 200;
        p.SetTraining(2, 40);
        // No draws are scripted, so the expected values have to hold for whatever rolls the pass
        // receives; the capped weight rate makes that possible.
        Script draws({});
        modPlayerDev::DevelopPlayer(p, team, 50, c.eMode, true);
        EXPECT_EQ(p.Weight, c.iExpected) << c.iWeight;
        EXPECT_EQ(p.PlayerAttr().Intelligence, 70);
        EXPECT_EQ(p.PlayerAttr().Adaptability, 90);
    }
}

// A human team's full pass reads the split; the rows in order of the shares.
class PlayerDevSplit : public PlayerDevPass {
protected:
    // Runs a human full pass with these draws for intelligence and adaptability
    // (after the returns, effort and divisor; before the weight roll).
    void Run(clsPlayer& p, const std::vector<double>& intelligence, const std::vector<double>& adaptability) {
        std::vector<double> first{0.5, 0.5, 0.5, 0.5, 0.5};
        first.insert(first.end(), intelligence.begin(), intelligence.end());
        first.insert(first.end(), adaptability.begin(), adaptability.end());
        // The weight roll comes last, after however many draws the two attributes used.
        first.push_back(0.5);
        Script draws(first);
        modPlayerDev::DevelopPlayer(p, team, 50, eDevMode::Full, true);
    }
};

// Up to a share of 15 a roll below 40 costs 1 to 3 points; from 16 to 20 it has to be below 20.
// From 21 to 25 a roll below 30 gains points, and above 25 the gain needs no roll. Gains stop for
// a player who starts at 65 or more, but that gate looks at the value before the gain, so 64 can
// still reach 68. Above a share of 25, players below 40 gain from a higher range.
TEST_F(PlayerDevSplit, IntelligenceRowsByAcademicShare) {
    struct Case {
        std::int16_t iShare, iBefore;
        std::vector<double> draws;
        std::int16_t iAfter;
    };
    const Case cases[] = {
        {10, 50, {Roll(39), Draw(1, 3, 3)}, 47}, {15, 50, {Roll(40)}, 50},
        {16, 50, {Roll(19), Draw(1, 3, 1)}, 49}, {20, 50, {Roll(20)}, 50},
        {21, 64, {Roll(29), Draw(1, 3, 3)}, 67}, {25, 65, {Roll(1)}, 65}, {25, 50, {Roll(30)}, 50},
        {26, 39, {Draw(1, 3, 3)}, 42},           {30, 40, {Draw(1, 2, 2)}, 42}, {30, 65, {}, 65},
        {31, 39, {Draw(2, 4, 4)}, 43},           {35, 64, {Draw(1, 4, 4)}, 68},
        {36, 39, {Draw(3, 4, 3)}, 42},           {90, 40, {Draw(2, 4, 4)}, 44}, {36, 70, {}, 70},
    };
    clsPlayer& p = league.AddPlayer(1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "share " << c.iShare << ", intelligence " << c.iBefore);
        p.SetTraining(3, c.iShare);
        // A share of 0 puts adaptability in the lowest band, which uses exactly one draw here. The
        // Roll(99) passed below misses the chance of a loss, so adaptability must stay at 50.
        p.SetTraining(4, 0);
        p.PlayerAttr().Intelligence = c.iBefore;
        p.PlayerAttr().Adaptability = 50;
        Run(p, c.draws, {Roll(99)});
        EXPECT_EQ(p.PlayerAttr().Intelligence, c.iAfter);
        EXPECT_EQ(p.PlayerAttr().Adaptability, 50);
    }
}

// The share bands match those of intelligence, but the ranges change at 50 instead of 40 and gains
// stop at a starting value of 85 instead of 65. At a share of 22, a roll of 29 lifts 84 to 86,
// while at 85 even a roll of 1 gains nothing. At a share of 33, 49 can gain up to 5 points and 84
// up to 4.
TEST_F(PlayerDevSplit, AdaptabilityRowsByAdaptabilityShare) {
    struct Case {
        std::int16_t iShare, iBefore;
        std::vector<double> draws;
        std::int16_t iAfter;
    };
    const Case cases[] = {
        {0, 50, {Roll(39), Draw(1, 3, 2)}, 48}, {18, 50, {Roll(19), Draw(1, 3, 3)}, 47},
        {22, 84, {Roll(29), Draw(1, 3, 2)}, 86}, {22, 85, {Roll(1)}, 85},
        {28, 49, {Draw(1, 3, 3)}, 52},          {28, 50, {Draw(1, 2, 1)}, 51}, {28, 85, {}, 85},
        {33, 49, {Draw(2, 5, 5)}, 54},          {33, 84, {Draw(1, 4, 4)}, 88},
        {40, 49, {Draw(3, 5, 3)}, 52},          {40, 84, {Draw(2, 5, 2)}, 86},
    };
    clsPlayer& p = league.AddPlayer(1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "share " << c.iShare << ", adaptability " << c.iBefore);
        // A share of 40 would raise intelligence, but at 70 the player is past the gate and uses
        // no draw, so the scripted values start with adaptability.
        p.SetTraining(3, 40);
        p.SetTraining(4, c.iShare);
        p.PlayerAttr().Intelligence = 70; // top band, no draw
        p.PlayerAttr().Adaptability = c.iBefore;
        Run(p, {}, c.draws);
        EXPECT_EQ(p.PlayerAttr().Adaptability, c.iAfter);
    }
}

// Shares up to 20 raise the divisor and slow growth; from 21 up they lower it. At rate 50, a share
// of 10 gives 50 / 3.0, or 17 points, and a share of 36 gives 50 / 2.35, or 21. The weight gap of
// 44 over 2.2 is 20 pounds at full rate, so five points of rate are worth one pound: 50 + 15 moves
// 13 pounds, 50 + 35 moves 17.
TEST_F(PlayerDevSplit, FootballShareMovesTheDivisorAndStrengthShareTheWeight) {
    struct Case {
        std::int16_t iShare;
        double dDraw, dDivisor, dWeightRoll;
        int iRoll;
    };
    // Divisor 2.7 before the split; work ethic 50 and a weight gap of 44.
    const Case cases[] = {
        {10, kHigh, 2.7 + 0.3, kHigh, 15},   {20, kHigh, 2.7 + 0.15, kHigh, 20}, {21, kHigh, 2.7 - 0.1, kHigh, 25},
        {30, kLow, 2.7 - 0.05, kHigh, 27},   {31, kHigh, 2.7 - 0.25, kHigh, 32}, {36, kHigh, 2.7 - 0.35, kHigh, 35},
        {36, kLow, 2.7 - 0.15, kLow, 25},
    };
    clsPlayer& p = league.AddPlayer(1, 9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iShare);
        // All four shares take the same value, so they need not add up to 100. One number then
        // sets the divisor, the weight roll and how many draws the attributes use.
        for (std::int16_t i = 1; i <= 4; ++i) p.SetTraining(i, c.iShare);
        p.PlayerAttr().Intelligence = 70;
        p.PlayerAttr().Adaptability = 90;
        p.PlayerSkills().Hands = 0;
        p.PotPlayerSkills().Hands = 100;
        p.Weight = 200;
        p.iTargetWeight = 244;
        std::vector<double> first{0.5, 0.5, 0.5, kLow, c.dDraw};
        if (c.iShare <= 25) first.push_back(Roll(99)); // the low and middle bands roll
        // One roll is for intelligence and one for adaptability, and 99 misses both chances. Above
        // a share of 25, with 70 and 90, neither draws, and an extra value here would be taken as
        // the weight roll.
        if (c.iShare <= 25) first.push_back(Roll(99));
        first.push_back(c.dWeightRoll);
        Script draws(first);
        modPlayerDev::DevelopPlayer(p, team, 35, eDevMode::Full, true);
        EXPECT_EQ(p.PlayerSkills().Hands, Grown(0, 100, 50, c.dDivisor));
        EXPECT_EQ(p.Weight, Grown(200, 244, 50 + c.iRoll, 2.2));
    }
}

// The class builder lends a junior-college recruit team 1 for two full passes:
// whoever coaches team 1, the recruit grows by the computer's rules.
TEST_F(PlayerDevPass, ARecruitOnAHumanTeamOneGrowsByTheComputersRules) {
    modGlobals::g_oConfig->SetTeamHuman(1, 1);
    clsPlayer& recruit = league.AddPlayer(70, 2, 1, 3);
    auto pRecruit = std::make_shared<clsRecruit>();
    // The shared Id is what ties the player to the recruit list; player 71 has no such entry.
    pRecruit->Id = 70;
    modGlobals::g_oRecruits->Add(pRecruit);
    clsPlayer& rostered = league.AddPlayer(71, 2, 1, 3);
    for (clsPlayer* p : {&recruit, &rostered}) {
        p->PlayerAttr().Intelligence = 70;
        p->ClearTraining();
        // Returns, effort, divisor, then a low roll that costs a human team's
        // untrained player some intelligence.
        Script draws({0.5, 0.5, 0.5, 0.5, 0.5, Roll(10), Draw(1, 3, 2)});
        // This overload takes an Id instead of a player and a team, so the choice between human
        // and computer rules is made inside the call.
        modPlayerDev::DevelopPlayer(p->Id, 70, 1);
    }
    EXPECT_EQ(recruit.PlayerAttr().Intelligence, 70);
    EXPECT_EQ(rostered.PlayerAttr().Intelligence, 68);
}

TEST_F(PlayerDevPass, OverallsFollowTheDevelopedSkills) {
    clsPlayer& p = league.AddPlayer(1, 8);
    p.PlayerSkills().PassBlock = p.PlayerSkills().RunBlock = 30;
    p.PotPlayerSkills().PassBlock = p.PotPlayerSkills().RunBlock = 90;
    // The overall has to be worked out from the undeveloped skills first, or there would be no
    // meaningful value to compare with.
    modPlayerDev::CalcOverall(p);
    const double dBefore = p.CurrOverall;
    Script draws({});
    modPlayerDev::DevelopPlayer(p, team, 60, eDevMode::InSeason, false);
    EXPECT_GT(p.CurrOverall, dBefore);
    // Nothing is recalculated between the pass and this check, so the pass itself must have
    // refreshed the overall. Exact equality works because both sides should come from the same
    // rating.
    EXPECT_EQ(p.CurrOverall, p.GetOLOverall(3));
}

// --- What an in-season pass changed --------------------------------------------

TEST(PlayerDevTracking, ChangesOfTrackedRatingsOnly) {
    DevLeague league;
    using Ref = std::int16_t& (*)(clsPlayer&);
    struct Case {
        std::int16_t iPos;
        const char* sName;
        Ref ref;
        std::int16_t iBefore, iAfter, iRecorded;
    };
    // Returning a reference lets the table write the before and after values through one pointer.
    // Without the explicit return type the lambda would return a copy. It captures nothing, so it
    // converts to a plain function pointer.
    const Ref route = [](clsPlayer& p) -> std::int16_t& { return p.PlayerSkills().RouteRunning; };
    const Ref kickReturn = [](clsPlayer& p) -> std::int16_t& { return p.PlayerSkills().KickReturn; };
    const Ref snap = [](clsPlayer& p) -> std::int16_t& { return p.PlayerSkills().LongSnapping; };
    const Ref hands = [](clsPlayer& p) -> std::int16_t& { return p.PlayerSkills().Hands; };
    const Ref weight = [](clsPlayer& p) -> std::int16_t& { return p.Weight; };
    const Case cases[] = {
        {4, "RouteRunning", route, 54, 57, 3},  {4, "RouteRunning", route, 57, 56, -1},
        {1, "RouteRunning", route, 54, 57, 0},  {4, "KickReturn", kickReturn, 10, 12, 0},
        {4, "KickReturn", kickReturn, 11, 10, 0}, {4, "KickReturn", kickReturn, 11, 14, 3},
        {6, "LongSnapping", snap, 40, 45, 0},   {7, "LongSnapping", snap, 40, 45, 5},
        {8, "LongSnapping", snap, 40, 45, 5},   {9, "Hands", hands, 0, 5, 0},
        {17, "Weight", weight, 220, 215, -5},
    };
    std::int32_t lId = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sName << " at " << c.iPos << ": " << c.iBefore << " to " << c.iAfter);
        clsPlayer& p = league.AddPlayer(lId++, c.iPos, 0);
        c.ref(p) = c.iBefore;
        // The baseline must be saved between the two assignments; saved any later, it would
        // already hold the new value and the change would be 0.
        modPlayerDev::SaveDevBaseline(p);
        c.ref(p) = c.iAfter;
        modPlayerDev::RecordDevChanges(p);
        EXPECT_EQ(p.GetDevValue(c.sName), c.iRecorded);
    }
}

// --- Season performance ---------------------------------------------------------

TEST(PlayerDevPerformance, LevelsByLineAndGamesPlayed) {
    DevLeague league;
    league.OpenStatsDatabase();
    struct Case {
        const char* sPos;
        DevLeague::Line line;
        std::int16_t iGames, iLevel, iLow, iHigh;
        const char* sWhat;
    };
    const Case cases[] = {
        {"QB", {{"QBYardsPassing", 2001}}, 0, 1, 80, 100, "full season, past the threshold"},
        {"QB", {{"QBYardsPassing", 2000}, {"RBRushingYards", 600}, {"GameStarted", 9}}, 0, 2, 70, 90, "on every threshold"},
        {"QB", {{"QBYardsPassing", 2001}}, 11, 1, 80, 100, "eleven games: thresholds whole"},
        {"QB", {{"QBYardsPassing", 2000}}, 12, 2, 70, 90, "twelve games: thresholds whole"},
        {"QB", {{"QBYardsPassing", 2000}}, 20, 2, 70, 90, "twenty games: thresholds whole"},
        {"QB", {{"QBYardsPassing", 1001}}, 10, 1, 80, 100, "ten games halve them"},
        {"QB", {{"QBYardsPassing", 334}}, 6, 1, 80, 100, "six games divide them by six"},
        {"QB", {{"QBYardsPassing", 333}}, 6, 2, 70, 90, "just under a sixth"},
        {"QB", {{"GameStarted", 10}}, 6, 1, 80, 100, "ten starts"},
        {"QB", {{"QBYardsPassing", 1}}, 0, 6, 20, 50, "played, did next to nothing"},
        {"RB", {{"GameStarted", 10}}, 3, 1, 80, 100, "ten starts"},
        {"WR", {{"RBRushingYards", 300}, {"WRYardsReceiving", 301}}, 0, 1, 80, 100, "yards from scrimmage"},
        {"TE", {}, 0, 5, 20, 50, "played, did nothing"},
        {"TE", {{"OLRunBlocks", 1}}, 0, 4, 45, 70, "one run block"},
        {"OT", {{"GameStarted", 4}}, 9, 1, 80, 100, "four starts at d 3"},
        {"C", {{"GameStarted", 4}}, 0, 3, 55, 80, "four starts at d 1"},
        {"DE", {{"DefSacks", 0.5}}, 0, 4, 50, 70, "half a sack at d 1"},
        {"OLB", {{"DefSacks", 0.5}}, 1, 2, 70, 90, "half a sack at d 11"},
        {"ILB", {{"DefSoloTackles", 30}, {"DefAstTackles", 25.5}}, 0, 1, 80, 100, "tackles solo and assisted"},
        {"DT", {{"GameStarted", 10}}, 5, 1, 80, 100, "ten starts"},
        {"CB", {{"DefInts", 1}}, 0, 4, 50, 70, "one interception"},
        {"SS", {{"DefPassDefenses", 11}}, 0, 1, 80, 100, "pass defenses"},
        {"FS", {}, 0, 5, 20, 50, "played, did nothing"},
        {"K", {{"GameStarted", 1}}, 0, 4, 55, 70, "one start"},
        {"P", {{"GameStarted", 7}}, 0, 2, 70, 90, "seven starts"},
    };
    std::int32_t lId = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sPos << ": " << c.sWhat);
        DevLeague::Line line = c.line;
        // Every row needs some games, since a player without any gets level 6 before his numbers
        // count. The 5 here is separate from the games argument that scales the thresholds.
        line.emplace_back("Games", 5);
        league.AddSeasonRow(lId, 1, line);
        // Searched, and read at once as the league pass reads the lines.
        clsPlayerSeasonStats stats, lines;
        stats.OpenPlayerRecordset(2010, 0);
        lines.OpenPlayerRecordset(2010, 0);
        // Both ways of finding a line must give the same level and score, so one object is left to
        // search and the other is filled beforehand.
        modPlayerDev::ReadSeasonLines(lines);
        for (clsPlayerSeasonStats* pStats : {&stats, &lines})
            for (const double dDraw : {kLow, kHigh}) {
                // Starting from 0, which is no level in the table, shows that the call really set
                // it.
                std::int16_t iLevel = 0;
                // A low and a high draw pin both ends of the score range for the level.
                Script draws({dDraw}, 0);
                EXPECT_EQ(modPlayerDev::GetSeasonPerformance(lId, c.sPos, *pStats, iLevel, c.iGames),
                          dDraw == kLow ? c.iLow : c.iHigh);
                EXPECT_EQ(iLevel, c.iLevel);
            }
        ++lId;
    }
}

// The check for games comes before the one for position: a player with no row, or with three
// starts but no games, gets level 6 and up to 50 points even as a fullback. Once he has played,
// the same position scores 0.
TEST(PlayerDevPerformance, NoRowOrNoGamesIsLevelSixAndAnUnknownPositionScoresNothing) {
    DevLeague league;
    league.OpenStatsDatabase();
    league.AddSeasonRow(2, 1, {{"Games", 0}, {"GameStarted", 3}});
    league.AddSeasonRow(3, 1, {{"Games", 4}, {"GameStarted", 10}});
    clsPlayerSeasonStats stats;
    stats.OpenPlayerRecordset(2010, 0);
    for (const std::int32_t lId : {1, 2}) {
        std::int16_t iLevel = 0;
        Script draws({kHigh}, 0);
        EXPECT_EQ(modPlayerDev::GetSeasonPerformance(lId, "FB", stats, iLevel, 0), 50);
        EXPECT_EQ(iLevel, 6);
    }
    // A fullback who played belongs to no group, like a text that names no position.
    for (const char* sPos : {"FB", "AL"}) {
        // The 9 must survive, which shows that the level is left untouched when no group matches.
        // Callers therefore have to set it beforehand.
        std::int16_t iLevel = 9;
        Script none({}, 0);
        EXPECT_EQ(modPlayerDev::GetSeasonPerformance(3, sPos, stats, iLevel, 0), 0) << sPos;
        EXPECT_EQ(iLevel, 9) << sPos;
        EXPECT_EQ(none.Used(), 0u) << sPos;
    }
}

// --- The league pass --------------------------------------------------------------

TEST(PlayerDevLeague, DevelopsEveryRosteredPlayerOfATeamOnce) {
    DevLeague league;
    league.AddTeam(1);
    clsPlayer& practice = league.AddPlayer(1, 4);
    practice.Active = 3;
    clsPlayer& redshirt = league.AddPlayer(2, 4);
    redshirt.iRedshirt = 1;
    redshirt.Active = 2;
    clsPlayer& transfer = league.AddPlayer(3, 4);
    transfer.iTransfer = 2;
    transfer.Active = 2;
    clsPlayer& suspended = league.AddPlayer(4, 4);
    suspended.iSuspend = 1;
    suspended.Active = 0;
    // The skipped four are on team 0, on team -1, in class 10, and on team 9, which was never
    // added to this league.
    std::vector<clsPlayer*> skipped = {&league.AddPlayer(5, 4, 0), &league.AddPlayer(6, 4, -1),
                                       &league.AddPlayer(7, 4, 1, 10), &league.AddPlayer(8, 4, 9)};
    for (auto* p : {&practice, &redshirt, &transfer, &suspended}) {
        p->PlayerSkills().Hands = 40;
        p->PotPlayerSkills().Hands = 90;
        p->Weight = 240;
        // Shares of 40 would raise intelligence and adaptability in a human team's full pass, so
        // the checks for 50 below show that mode 3 leaves them alone.
        for (std::int16_t i = 1; i <= 4; ++i) p->SetTraining(i, 40);
    }
    for (auto* p : skipped) {
        p->PlayerSkills().Hands = 40;
        p->PotPlayerSkills().Hands = 90;
        // A recorded change of 7 is planted so that clearing or overwriting it would show, even if
        // the skill itself stayed at 40.
        p->SetDevValue(7, "Hands");
    }
    Script draws({});
    modPlayerDev::DevelopPlayers(3);

    EXPECT_EQ(practice.Active, 1);
    EXPECT_EQ(redshirt.Active, 2);
    EXPECT_EQ(transfer.Active, 2);
    EXPECT_EQ(suspended.Active, 0) << "a suspension lasts the term";
    for (auto* p : {&practice, &redshirt, &transfer, &suspended}) {
        EXPECT_GT(p->PlayerSkills().Hands, 40);
        EXPECT_LE(p->PlayerSkills().Hands, 90);
        // The pass saves the baseline and records the change itself, so the recorded value must
        // equal the growth from 40.
        EXPECT_EQ(p->GetDevValue("Hands"), p->PlayerSkills().Hands - 40);
        EXPECT_EQ(p->Weight, 240);
        EXPECT_EQ(p->PlayerAttr().Intelligence, 50);
        EXPECT_EQ(p->PlayerAttr().Adaptability, 50);
    }
    for (auto* p : skipped) {
        EXPECT_EQ(p->PlayerSkills().Hands, 40) << p->Id;
        EXPECT_EQ(p->GetDevValue("Hands"), 7) << p->Id;
    }
    // There is one tick of progress for each of the four developed players.
    EXPECT_EQ(league.host.ProgressTicks(), 4);
}

} // namespace
