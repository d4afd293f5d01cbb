// Finishing a recruit: the banded measurables, the skills scouts see, his
// pitch, his grades and their caps, and the ranking of a class into stars,
// ranks and the national list.
#include "platform/Random.h"
#include "recruiting/RecruitFixture.h"
#include "recruiting/modRecruiting.h"

#include <gtest/gtest.h>

using namespace recruit_test;
using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {

// Adds nothing to the base fixture. The ranking tests fill the shared pool g_oRecruits through
// AddRecruit; the others work on local players and recruits.
class RecruitFinish : public EmptyLeague {};

} // namespace

TEST_F(RecruitFinish, MeasurablesDrawInTheBandOfTheirRating) {
    struct Case {
        std::int16_t iSpeed;
        double r;
        double dTime;
    };
    // The bands overlap: 30 and 31 are a band apart.
    const Case times[] = {{30, 0, 5.15}, {30, 0.9999, 5.32}, {31, 0, 5.00}, {31, 0.9999, 5.25}, {90, 0.5, 4.44},
                          {91, 0, 4.25}};
    for (const Case& c : times) {
        clsPlayer p;
        clsRecruit r;
        p.PotPlayerAttr().Speed = c.iSpeed;
        // The script holds the raw fraction of the one draw: 0 gives the low end of the band and
        // 0.9999 the high end, so speed 30 runs from 5.15 to 5.32.
        ScriptedRandom rnd({c.r});
        RandomSourceScope scope(rnd);
        modRecruiting::Draw40Time(p, r);
        EXPECT_DOUBLE_EQ(r.dTime40, c.dTime) << c.iSpeed << " " << c.r;
    }
    clsPlayer p;
    clsRecruit r;
    p.PotPlayerAttr().Strength = 91;
    p.PotPlayerAttr().Aggressiveness = 100; // squat 0.4 x 100 + 0.6 x 91 = 94.6: the top band
    // The weights are three quarters agility and one quarter jumping: 0.75 x 40 = 30 and 0.25 x 43
    // = 10.75. The sum is rounded before the band is looked up.
    p.PotPlayerAttr().Agility = 40;
    p.PotPlayerAttr().Jumping = 43; // vertical 30 + 10.75 = 40.75 -> 41: band 41-50
    // Draws are used up in call order, so these must stay in the order bench, squat, vertical.
    // Pick states the number wanted and the range it is drawn from; the last draw is a raw
    // fraction.
    ScriptedRandom rnd({Pick(430, 430, 450), Pick(650, 650, 750), 0.5});
    RandomSourceScope scope(rnd);
    modRecruiting::DrawBenchMax(p, r);
    modRecruiting::DrawSquat(p, r);
    modRecruiting::DrawVertical(p, r);
    EXPECT_EQ(r.iBenchMax, 430);
    EXPECT_EQ(r.iSquat, 650);
    EXPECT_DOUBLE_EQ(r.dVert, 30.5);
}

TEST_F(RecruitFinish, JuniorCollegePlayersScoreHigherOnPaper) {
    for (const std::int16_t iYear : {1, 3}) {
        clsPlayer p;
        clsRecruit r;
        p.iYear = iYear; // intelligence 0: the exam's lowest band all the same
        // The exam draws in tens: 65 becomes 650. A third-year player makes these two draws as
        // well, but his score comes from the third, 125, which becomes 1250.
        std::vector<double> draws{Pick(10, 10, 50), Pick(65, 65, 85)};
        if (iYear == 3)
            draws.push_back(Pick(125, 105, 125));
        draws.push_back(0); // the grade point average's first draw
        if (iYear == 3)
            draws.push_back(0); // the transfer's second
        ScriptedRandom rnd(draws);
        RandomSourceScope scope(rnd);
        modRecruiting::DrawExamScore(p, r);
        modRecruiting::DrawGPA(p, r);
        EXPECT_EQ(r.iExam, iYear == 3 ? 1250 : 650);
        EXPECT_DOUBLE_EQ(r.dGPA, iYear == 3 ? 2.0 : 1.65);
        // Guards the number of draws: one left over means a branch drew less than expected, while
        // one too many throws because the script has run out.
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
}

TEST_F(RecruitFinish, WeakSkillsLookTheSameAtEveryLevel) {
    clsPlayer p;
    clsRecruit r;
    // A plain average with the missing pass blocking would give 7, not 14. The value 14 is also
    // the last one below the limit of 15 where scouting errors begin.
    p.PotPlayerSkills().RunBlock = 14; // no pass blocking: blocking is his run blocking
    // An empty script proves that nothing is drawn, since any draw from it throws. The second half
    // of the test relies on that same throw to show that a draw was attempted.
    ScriptedRandom none({});
    {
        RandomSourceScope scope(none);
        modRecruiting::SetRecruitSkillRatings(p, r);
    }
    for (std::int16_t i = 1; i <= 5; ++i)
        EXPECT_EQ(r.GetBlocking(i), 14) << i;
    // (10 + 20) / 2 = 15: scouts of each level now make their own error.
    p.PotPlayerSkills().PassBlock = 10;
    p.PotPlayerSkills().RunBlock = 20;
    RandomSourceScope scope(none);
    EXPECT_THROW(modRecruiting::SetRecruitSkillRatings(p, r), std::exception);
}

TEST_F(RecruitFinish, PitchFollowsHisPreferencesAndTheRoll) {
    struct Case {
        std::int16_t PW, HT, PT;
        std::int32_t lRoll;
        std::int16_t iPitch;
    };
    // Most rows pair one set of preferences with two rolls, to pin where the answer switches. With
    // 80, 50, 60 it changes between 70 and 71; with 60, 50, 40, where the lead is only 10, it
    // changes between 80 and 81.
    const Case cases[] = {
        {80, 50, 60, 71, 6}, {80, 50, 60, 70, 2}, {60, 50, 40, 80, 2}, {60, 50, 40, 81, 6},
        {50, 40, 80, 71, 4}, {50, 40, 80, 45, 2}, {50, 40, 60, 80, 5}, {50, 40, 60, 81, 4},
        {50, 90, 60, 71, 1}, {50, 90, 60, 15, 3}, {50, 90, 85, 51, 3}, {50, 90, 85, 30, 5},
        {50, 60, 49, 16, 5}, // home 60 is at least winning + 10, and more than playing time + 10
    };
    for (const Case& c : cases)
        EXPECT_EQ(modRecruiting::ChoosePitch(c.PW, c.HT, c.PT, c.lRoll), c.iPitch)
            << c.PW << " " << c.HT << " " << c.PT << " roll " << c.lRoll;
}

TEST_F(RecruitFinish, GradeModifierFollowsThePotential) {
    struct Case {
        std::int16_t iPos;
        double fo, dModifier, dExpected;
    };
    // Position and potential decide together. At position 4 a modifier of 3 grows to 10 at
    // potential 85 and shrinks to 1 at 55; at position 5 the -16 is quartered to -4, and at
    // position 17 the -30 passes unchanged.
    const Case cases[] = {
        {4, 85, 3, 10}, {4, 80, 3, 8},   {4, 70, 3, 3},      {4, 62, 3, 2},      {4, 55, 3, 1},
        {5, 60, -16, -4}, {17, 40, -30, -30}, {10, 74, 4, 2}, {10, 65, 4, 5}, {10, 50, 4, 4},
        {9, 61, -5, -2}, // -2.5 rounds to the even -2
    };
    for (const Case& c : cases)
        EXPECT_EQ(modRecruiting::AdjustGradeModifier(c.iPos, c.fo, c.dModifier), c.dExpected)
            << "position " << c.iPos << " potential " << c.fo;
}

TEST_F(RecruitFinish, HighGradesAtTheGlamourPositionsAreCapped) {
    struct Case {
        const char* sPos;
        double fo, dFuture, dCurrent, dGrade;
    };
    // Receiver: 3 x 70 + 80 + 10 = 300 -> 275; back: 3 x 72 + 76 - 2 = 290 -> 280.
    const Case cases[] = {{"WR", 90, 70, 80, 275}, {"RB", 70, 72, 76, 280}, {"WR", 90, 66, 60, 268}};
    // The third row stays under the receivers' cap: 3 x 66 + 60 + 10 = 268, so it shows that the
    // cap leaves lower grades alone.
    for (const Case& c : cases) {
        clsPlayer p;
        clsRecruit r;
        p.SetPos(c.sPos);
        p.FutureOverall = c.fo;
        // Grades are worked out per scouting level, so all five levels need values. The setters
        // here take the value first and the level second, unlike SetGrade.
        for (std::int16_t i = 1; i <= 5; ++i) {
            p.SetFutureValue(c.dFuture, i);
            p.SetCurrValue(c.dCurrent, i);
        }
        modRecruiting::GetPositionGradeModifier(p, r);
        EXPECT_DOUBLE_EQ(r.GetGrade(1), c.dGrade) << c.sPos;
        EXPECT_DOUBLE_EQ(r.GetGrade(5), c.dGrade) << c.sPos;
        EXPECT_DOUBLE_EQ(r.dGradeDMS, c.dGrade) << c.sPos;
    }
}

TEST_F(RecruitFinish, OfficialListThinsOutTacklesBelowTheTop) {
    struct Case {
        int iRoll, iCut;
        double dGrade;
    };
    // 3 x 60 + 71 + 4 = 255.
    const Case cases[] = {{26, 4, 251}, {100, 15, 240}, {25, 0, 255}};
    for (const Case& c : cases) {
        clsPlayer p;
        clsRecruit r;
        p.pos = 10;
        p.FutureOverall = 80;
        for (std::int16_t i = 1; i <= 5; ++i) {
            p.SetFutureValue(60, i);
            p.SetCurrValue(71, i);
        }
        std::vector<double> draws{Pick(c.iRoll, 1, 100)};
        // A cut of 0 marks the row without a second draw. A roll of 25 leaves 255 as it is; from
        // 26 on a cut of 4 to 15 is drawn, so 26 with a cut of 4 gives 251.
        if (c.iCut != 0)
            draws.push_back(Pick(c.iCut, 4, 15));
        ScriptedRandom rnd(draws);
        RandomSourceScope scope(rnd);
        modRecruiting::GradeRecruit(p, r, 4);
        EXPECT_DOUBLE_EQ(r.dGradeDMS, c.dGrade) << c.iRoll;
        EXPECT_DOUBLE_EQ(r.GetGrade(3), 255) << "the scouts' grades keep him";
    }
}

TEST_F(RecruitFinish, SpeedReceiversAreTimedAgain) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        // Finishing a recruit makes many draws, so this test seeds the generator instead of
        // scripting it and checks ranges. The fixed seeds keep a failure repeatable.
        platform::Randomize(seed);
        clsPlayer fast, sure;
        clsRecruit rFast, rSure;
        for (clsPlayer* p : {&fast, &sure}) {
            p->pos = 4;
            p->PotPlayerAttr().Speed = 50; // 4.79 to 4.95 at first
        }
        fast.PotPlayerAttr().Acceleration = 90; // speed and burst well above routes and hands
        sure.PotPlayerSkills().RouteRunning = 90;
        sure.PotPlayerSkills().Hands = 90;
        modRecruiting::FinishRecruit(fast, rFast);
        modRecruiting::FinishRecruit(sure, rSure);
        // The second timing hangs on player type 1, so the type is asserted first; without it the
        // time limits below would say nothing. The new band, 4.45 to 4.54, does not touch the
        // first one.
        ASSERT_EQ(fast.iPlayerType, 1);
        EXPECT_GE(rFast.dTime40, 4.45);
        EXPECT_LE(rFast.dTime40, 4.54);
        ASSERT_NE(sure.iPlayerType, 1);
        EXPECT_GE(rSure.dTime40, 4.79);
        EXPECT_GE(rFast.iPitch, 1);
    }
}

namespace {

// Cut-offs 64, 330, 1080, 1885 for a ranking call.
std::vector<double> Cutoffs(int c1 = 64) {
    // A ranking call takes these four draws first, in this order; the draw for lifting a
    // quarterback comes after them.
    return {Pick(c1, 60, 70), Pick(330, 330, 337), Pick(1080, 1080, 1090), Pick(1885, 1885, 1895)};
}

} // namespace

TEST_F(RecruitFinish, RankingOrdersByGradeKeepingListOrderOnTies) {
    struct Entry {
        std::int32_t lId;
        std::int16_t iPos, iState;
        double dGrade;
        std::int16_t iIneligible;
    };
    const Entry entries[] = {
        {1, 4, 1, 80, 0},      // WR
        {2, 1, 20, 50, 0},     // the first QB, lifted to 64 + 12 for sorting
        {3, 2, 2, 70, 0},      // RB: backs are never lifted
        {4, 4, 3, 70, 0},      // WR, tied with the back, later in the list
        {5, 9, 4, 300, 2016},  // sits out: no entry
    };
    for (const Entry& x : entries) {
        clsRecruit& r = AddRecruit(x.lId, x.iPos);
        r.iState = x.iState;
        // Only level 2 gets a scouts' grade, which lets the test check that level 1 keeps rank 0.
        // The official grade is a separate field, read when level 6 is ranked.
        r.SetGrade(2, x.dGrade);
        r.dGradeDMS = x.dGrade;
        r.iIneligible = x.iIneligible;
    }
    auto& pool = *modGlobals::g_oRecruits;
    // A stale entry at place 5. Only four recruits are ranked, so nothing overwrites it and it
    // must be cleared.
    pool.SetDMSRank(5, 77);
    for (const std::int16_t iLevel : {2, 6}) {
        std::vector<double> draws = Cutoffs();
        // One more draw, for the single quarterback. His 76 sorts him between the 80 and the two
        // 70s, hence second.
        draws.push_back(Pick(12, 1, 12));
        ScriptedRandom rnd(draws);
        RandomSourceScope scope(rnd);
        modRecruiting::RankRecruits(iLevel);
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
    const auto rec = [&](std::int32_t l) -> clsRecruit& { return *pool.ItemById(l); };
    EXPECT_EQ(rec(1).GetScoutRank(2), 1);
    EXPECT_EQ(rec(2).GetScoutRank(2), 2);
    EXPECT_EQ(rec(3).GetScoutRank(2), 3);
    EXPECT_EQ(rec(4).GetScoutRank(2), 4);
    EXPECT_EQ(rec(5).GetScoutRank(2), 0);
    EXPECT_EQ(rec(2).GetGrade(2), 50) << "the lift only sorts";
    EXPECT_EQ(rec(4).GetScoutPosition(2), 2);
    EXPECT_EQ(rec(4).GetScoutRegion(2), 3); // region 1: the first receiver, the back, then him
    EXPECT_EQ(rec(4).GetScoutRegPos(2), 2);
    // State 20 lies in another region than states 1 to 3, so he leads his own region and does not
    // count in theirs.
    EXPECT_EQ(rec(2).GetScoutRegion(2), 1);
    EXPECT_EQ(rec(4).GetStars(2), 5);
    EXPECT_EQ(rec(4).GetScoutRank(1), 0) << "other levels untouched";

    // The official view: the national list and the players' ranks.
    EXPECT_EQ(pool.GetDMSRank(1), 1);
    EXPECT_EQ(pool.GetDMSRank(2), 2);
    EXPECT_EQ(pool.GetDMSRank(4), 4);
    EXPECT_EQ(pool.GetDMSRank(5), 0) << "cleared before it is filled";
    EXPECT_EQ(rec(4).iDMRank, 4);
    EXPECT_EQ(rec(4).iDMPosition, 2);
    EXPECT_EQ(rec(4).iDMRegion, 3);
    EXPECT_EQ(rec(4).iDMRegPos, 2);
    EXPECT_EQ(rec(4).GetStars(6), 0) << "there are no official stars";
    EXPECT_EQ(PlayerOf(4).RecruitRank, 4);
    EXPECT_EQ(PlayerOf(4).RecruitPosRank, 2);
    // The ineligible recruit keeps rank 0 despite the highest grade, 300.
    EXPECT_EQ(PlayerOf(5).RecruitRank, 0);
}

TEST_F(RecruitFinish, FiveStarsEndJustAboveTheFirstCutOff) {
    // Grades fall from 299 to 230 as the ids rise, so a recruit's id is also his rank.
    for (std::int32_t l = 1; l <= 70; ++l)
        AddRecruit(l, 7).SetGrade(1, 300 - l); // guards: never lifted
    ScriptedRandom rnd(Cutoffs(61));
    RandomSourceScope scope(rnd);
    modRecruiting::RankRecruits(1);
    // The cut-off itself is excluded: with 61 drawn, rank 60 is the last with five stars and rank
    // 61 has four.
    EXPECT_EQ(modGlobals::g_oRecruits->ItemById(60)->GetStars(1), 5);
    EXPECT_EQ(modGlobals::g_oRecruits->ItemById(61)->GetStars(1), 4);
}

TEST_F(RecruitFinish, NationalListHoldsTheFirst4000) {
    for (std::int32_t l = 1; l <= 4001; ++l) {
        clsRecruit& r = AddRecruit(l, 8);
        r.dGradeDMS = 5000 - l;
    }
    ScriptedRandom rnd(Cutoffs());
    RandomSourceScope scope(rnd);
    modRecruiting::RankRecruits(6);
    const auto& pool = *modGlobals::g_oRecruits;
    EXPECT_EQ(pool.GetDMSRank(4000), 4000);
    // The limit of 4000 applies to the list alone; the recruit after it still gets his rank and
    // position rank on his own record.
    EXPECT_EQ(pool.ItemById(4001)->iDMRank, 4001);
    EXPECT_EQ(pool.ItemById(4001)->iDMPosition, 4001);
}
