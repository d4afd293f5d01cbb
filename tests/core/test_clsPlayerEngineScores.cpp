// The scores the game engine asks of a player. Expected values are worked by
// hand from the weight tables with the rated player of PlayerFixture.h (his
// grades by position are listed at the top of test_clsPlayerOverall.cpp).
#include "core/PlayerFixture.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using core_tests::MakeRatedPlayer;

namespace {

struct ScoreCase {
    std::string sWhat;
    std::int16_t iPos;
    double (*fnScore)(const clsPlayer&);
    double dExpected;
};

void ExpectScores(const std::vector<ScoreCase>& cases) {
    // No score below draws: an unexpected draw throws.
    platform::ScriptedRandom none({});
    platform::RandomSourceScope scope(none);
    for (const auto& c : cases) {
        const auto p = MakeRatedPlayer(c.iPos);
        EXPECT_NEAR(c.fnScore(*p), c.dExpected, 1e-9) << c.sWhat;
    }
}

} // namespace

TEST(clsPlayerEngineScores, BlockingBallAndKicking) {
    ExpectScores({
        // 0.4*49 + 0.1*65 + 0.2*80 + 0.1*50 + 0.25*63
        {"scrambling", 1, [](const clsPlayer& p) { return p.GetQBScrambling(0); }, 62.85},
        // graded at OT: 0.15*91 + 0.2*81 + 0.05*61 + 0.6*79
        {"pass block", 8, [](const clsPlayer& p) { return p.GetPassBlock(); }, 80.3},
        {"run block", 2, [](const clsPlayer& p) { return p.GetRunBlock(); }, 78.7},
        // own position: 0.2*strength + 0.3*hands + 0.5*50
        {"carrying, RB", 2, [](const clsPlayer& p) { return p.GetCarrying(); }, 59.4},
        {"carrying, QB", 1, [](const clsPlayer& p) { return p.GetCarrying(); }, 60.3},
        {"carrying, K (raw)", 16, [](const clsPlayer& p) { return p.GetCarrying(); }, 54.1},
        // hands grade at the given position: 0.7*hands + 0.3*50
        {"holder as QB", 16, [](const clsPlayer& p) { return p.GetHolder(1); }, 50.7},
        {"holder as K", 1, [](const clsPlayer& p) { return p.GetHolder(16); }, 45.1},
        {"holder as CB", 17, [](const clsPlayer& p) { return p.GetHolder(13); }, 48.6},
        // 0.2*50 + 0.2*82 + 0.6*43, no draw for a linebacker or back
        {"interception, CB", 13, [](const clsPlayer& p) { return p.GetINTScore(); }, 52.2},
        {"interception, ILB", 11, [](const clsPlayer& p) { return p.GetINTScore(); }, 52.2},
        // 0.2*strength + 0.3*50 + 0.5*82, no draw from CB on
        {"fumble, CB", 13, [](const clsPlayer& p) { return p.GetFumbleScore(); }, 76.0},
        {"fumble, K", 16, [](const clsPlayer& p) { return p.GetFumbleScore(); }, 72.2},
        // 0.2*50 + 0.5*82 + 0.2*87 + 0.1*42 + 0.1*55 (raw), whatever position is passed
        {"kick cover", 1, [](const clsPlayer& p) { return p.GetSTCover(1); }, 78.1},
        {"kick cover, other iPos", 1, [](const clsPlayer& p) { return p.GetSTCover(99); }, 78.1},
    });
}

TEST(clsPlayerEngineScores, Tackling) {
    ExpectScores({
        {"DL run as DE", 9, [](const clsPlayer& p) { return p.GetDLTackleRun(1); }, 69.3},
        {"DL run as DT", 9, [](const clsPlayer& p) { return p.GetDLTackleRun(2); }, 66.5},
        {"DL run, other type is DT", 9, [](const clsPlayer& p) { return p.GetDLTackleRun(5); }, 66.5},
        {"LB run as ILB", 11, [](const clsPlayer& p) { return p.GetLBTackleRun(1); }, 69.4},
        {"LB run as OLB", 11, [](const clsPlayer& p) { return p.GetLBTackleRun(2); }, 70.15},
        {"DB run as CB", 13, [](const clsPlayer& p) { return p.GetDBTackleRun(1); }, 69.4},
        {"DB run as FS", 13, [](const clsPlayer& p) { return p.GetDBTackleRun(2); }, 70.75},
        {"DB run as SS", 13, [](const clsPlayer& p) { return p.GetDBTackleRun(3); }, 71.35},
        {"DL man as DE", 9, [](const clsPlayer& p) { return p.GetDLTackleMan(1); }, 62.7},
        {"DL man as DT", 9, [](const clsPlayer& p) { return p.GetDLTackleMan(2); }, 64.3},
        {"DL zone as DE", 9, [](const clsPlayer& p) { return p.GetDLTackleZone(1); }, 67.3},
        {"DL zone as DT", 9, [](const clsPlayer& p) { return p.GetDLTackleZone(2); }, 69.3},
        {"LB man as ILB", 11, [](const clsPlayer& p) { return p.GetLBTackleMan(1); }, 66.2},
        {"LB man as OLB", 11, [](const clsPlayer& p) { return p.GetLBTackleMan(2); }, 65.2},
        {"LB zone as ILB", 11, [](const clsPlayer& p) { return p.GetLBTackleZone(1); }, 70.25},
        {"LB zone as OLB", 11, [](const clsPlayer& p) { return p.GetLBTackleZone(2); }, 70.25},
        {"DB man as CB", 13, [](const clsPlayer& p) { return p.GetDBTackleMan(1); }, 67.0},
        {"DB man as FS", 13, [](const clsPlayer& p) { return p.GetDBTackleMan(2); }, 67.9},
        {"DB man as SS", 13, [](const clsPlayer& p) { return p.GetDBTackleMan(3); }, 68.5},
        {"DB zone as CB", 13, [](const clsPlayer& p) { return p.GetDBTackleZone(1); }, 72.35},
        {"DB zone as FS", 13, [](const clsPlayer& p) { return p.GetDBTackleZone(2); }, 73.0},
        {"DB zone as SS", 13, [](const clsPlayer& p) { return p.GetDBTackleZone(3); }, 73.0},
    });
}

TEST(clsPlayerEngineScores, CoverageRushAndBlitz) {
    ExpectScores({
        {"LB cover man as ILB", 11, [](const clsPlayer& p) { return p.GetLBCoverMan(1); }, 68.65},
        {"LB cover man as OLB", 11, [](const clsPlayer& p) { return p.GetLBCoverMan(2); }, 67.0},
        {"LB cover zone as ILB", 11, [](const clsPlayer& p) { return p.GetLBCoverZone(1); }, 69.2},
        {"LB cover zone as OLB", 11, [](const clsPlayer& p) { return p.GetLBCoverZone(2); }, 68.05},
        {"DB cover man as CB", 13, [](const clsPlayer& p) { return p.GetDBCoverMan(1); }, 63.5},
        {"DB cover man as FS", 13, [](const clsPlayer& p) { return p.GetDBCoverMan(2); }, 66.6},
        {"DB cover man as SS", 13, [](const clsPlayer& p) { return p.GetDBCoverMan(3); }, 67.75},
        {"DB cover man, other type is SS", 13, [](const clsPlayer& p) { return p.GetDBCoverMan(7); }, 67.75},
        {"DB cover zone as CB", 13, [](const clsPlayer& p) { return p.GetDBCoverZone(1); }, 65.0},
        {"DB cover zone as FS", 13, [](const clsPlayer& p) { return p.GetDBCoverZone(2); }, 68.25},
        {"DB cover zone as SS", 13, [](const clsPlayer& p) { return p.GetDBCoverZone(3); }, 69.15},
        {"DE pass rush", 10, [](const clsPlayer& p) { return p.GetDEPassRush(); }, 69.9},
        {"DT pass rush", 9, [](const clsPlayer& p) { return p.GetDTPassRush(); }, 77.7},
        {"LB blitz as ILB", 12, [](const clsPlayer& p) { return p.GetLBBlitzing(1); }, 68.25},
        {"LB blitz as OLB", 12, [](const clsPlayer& p) { return p.GetLBBlitzing(2); }, 66.2},
        {"DB blitz as CB", 14, [](const clsPlayer& p) { return p.GetDBBlitzing(1); }, 60.8},
        {"DB blitz as FS", 14, [](const clsPlayer& p) { return p.GetDBBlitzing(2); }, 65.55},
        {"DB blitz as SS", 14, [](const clsPlayer& p) { return p.GetDBBlitzing(3); }, 67.25},
    });
}

TEST(clsPlayerEngineScores, InterceptionAndFumbleDrawsByPosition) {
    // RandomInteger(5, 10) is Int(6u) + 5.
    const struct {
        std::int16_t iPos;
        bool bInt; // interception score, else fumble score
        double dDraw;
        double dExpected;
    } cases[] = {
        {1, true, 0.5, 52.2 - 8},    // QB loses 5-10 on an interception
        {10, true, 0.0, 52.2 - 5},   // DT: the last code that loses
        {10, true, 0.99, 52.2 - 10},
        {1, false, 0.99, 76.0 + 10}, // QB gains 5-10 on a loose ball (strength grade 100)
        {12, false, 0.0, 76.0 + 5},  // OLB: the last code that gains (strength grade 100)
    };
    for (const auto& c : cases) {
        const auto p = MakeRatedPlayer(c.iPos);
        platform::ScriptedRandom draws({c.dDraw});
        platform::RandomSourceScope scope(draws);
        const double d = c.bInt ? p->GetINTScore() : p->GetFumbleScore();
        EXPECT_NEAR(d, c.dExpected, 1e-9) << "position " << c.iPos;
        EXPECT_EQ(draws.Remaining(), 0u);
    }
}

TEST(clsPlayerEngineScores, WeightAdjustmentExceptHolderAndCeilingScrambling) {
    auto p = MakeRatedPlayer(1);
    p->Weight = 250; // 50 off: 0.60
    p->SetPotPlayerAttr(std::make_shared<clsPlayerAttr>(p->PlayerAttr()));
    p->SetPotPlayerSkills(std::make_shared<clsPlayerSkills>(p->PlayerSkills()));
    EXPECT_NEAR(p->GetHolder(1), 50.7, 1e-9);
    EXPECT_NEAR(p->GetQBScrambling(1), 62.85, 1e-9);
    EXPECT_NEAR(p->GetQBScrambling(0), 62.85 * 0.6, 1e-9);
    EXPECT_NEAR(p->GetPassBlock(), 80.3 * 0.6, 1e-9);
    EXPECT_NEAR(p->GetSTCover(0), 78.1 * 0.6, 1e-9);
    EXPECT_NEAR(p->GetLBBlitzing(1), 68.25 * 0.6, 1e-9);
}

TEST(clsPlayerEngineScores, ScramblingOfTheCeilingReadsThePotentialSets) {
    auto p = MakeRatedPlayer(1);
    clsPlayerAttr& pa = p->PotPlayerAttr();
    pa.Speed = 85;        // grade 100
    pa.Acceleration = 85; // grade 100
    pa.Agility = 80;      // grade 100
    pa.Instincts = 70;
    p->PotPlayerSkills().Running = 80;
    EXPECT_NEAR(p->GetQBScrambling(1), 0.4 * 100 + 0.1 * 100 + 0.2 * 100 + 0.1 * 70 + 0.25 * 80, 1e-9);
    EXPECT_NEAR(p->GetQBScrambling(0), 62.85, 1e-9);
}

TEST(clsPlayerEngineScores, UnratedPlayerScoresOnlyHisDraws) {
    clsPlayer p;
    p.pos = 5;
    platform::ScriptedRandom draws({0.0, 0.99});
    platform::RandomSourceScope scope(draws);
    EXPECT_DOUBLE_EQ(p.GetINTScore(), -5.0);
    EXPECT_DOUBLE_EQ(p.GetFumbleScore(), 10.0);
    EXPECT_DOUBLE_EQ(p.GetDBCoverZone(1), 0.0);
    EXPECT_DOUBLE_EQ(p.GetSTCover(0), 0.0);
}
