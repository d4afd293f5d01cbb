// The position overalls. The expected values are worked by hand from the
// weight tables with the rated player of PlayerFixture.h, whose grades are:
//
//   position  speed accel agility strength jumping aggress hands
//   QB         49    65     80      100      85      96     51
//   RB, CB     42    55     64      100      64/57   96     48
//   WR         42    55     64      100      57      96     43
//   FB         52    69     80      100      68      91     48
//   TE         52    69     75       95      60      91     48
//   OT/OG/C    70    92     91       81      93      82     61
//   DE         52    69     75       95      60      82     72
//   DT         60    79     85       81      68      82     72
//   ILB        52    69     71       95      60      82     66
//   OLB        47    61     71      100      60      82     66
//   FS         49    65     71      100      60      91     51
//   SS         52    69     71      100      64      91     51
//   K, P       42    55     64       81      51      82     43
//
// Raw ratings: Instincts 50, Intelligence 79, ArmStrength 58, Discipline 47,
// Dirtiness 21; Hands 43, PassAccuracy 78, PassTouch 71, Running 63,
// RouteRunning 88, RunBlock 76, PassBlock 79, PassRush 73, PointOfAttack 58,
// Tackling 63, Coverage 77, PuntAccuracy 80, PuntLength 60, KickAccuracy 69,
// KickStrength 73, KickoffLength 40.
#include "core/PlayerFixture.h"
#include "playbook/modPlayerOveralls.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using core_tests::MakeRatedPlayer;

namespace {

struct OverallCase {
    std::string sWhat;
    std::int16_t iPos; // the player's own position
    double (*fnFormula)(const clsPlayer&);
    double dExpected;
};

void ExpectOveralls(const std::vector<OverallCase>& cases) {
    for (const auto& c : cases) {
        const auto p = MakeRatedPlayer(c.iPos);
        EXPECT_NEAR(c.fnFormula(*p), c.dExpected, 1e-9) << c.sWhat;
    }
}

} // namespace

TEST(clsPlayerOverall, Quarterback) {
    ExpectOveralls({
        // 0.35*78 + 0.15*71 + 0.30*58 + 0.10*50 + 0.02*79 + 0.08*80
        {"passing", 1, [](const clsPlayer& p) { return p.GetQBOverall(0); }, 68.33},
        {"other value passes alone", 1, [](const clsPlayer& p) { return p.GetQBOverall(2); }, 68.33},
        // 0.85*68.33 + 0.15*62.85 (scrambling)
        {"with scrambling", 1, [](const clsPlayer& p) { return p.GetQBOverall(1); }, 67.508},
    });
}

TEST(clsPlayerOverall, RunningBack) {
    ExpectOveralls({
        {"running", 2, [](const clsPlayer& p) { return p.GetRBOverall(1); }, 67.6},
        {"receiving", 2, [](const clsPlayer& p) { return p.GetRBOverall(2); }, 62.95},
        // strength grade 100 above speed grade 42: 0.15*100 + 0.05*42
        {"general 3", 2, [](const clsPlayer& p) { return p.GetRBOverall(3); }, 65.21},
        {"general 0", 2, [](const clsPlayer& p) { return p.GetRBOverall(0); }, 65.21},
        {"general 7", 2, [](const clsPlayer& p) { return p.GetRBOverall(7); }, 65.21},
    });
}

TEST(clsPlayerOverall, RunningBackGeneralWeighsTheBetterOfPowerAndSpeed) {
    auto p = MakeRatedPlayer(2);
    // The fixture's general value 65.21 holds 0.15*100 + 0.05*42 = 17.1.
    p->PlayerAttr().Strength = 29; // grade 41, below the speed grade 42
    EXPECT_NEAR(p->GetRBOverall(3), 65.21 - 17.1 + (0.05 * 41 + 0.15 * 42), 1e-9);
    p->PlayerAttr().Strength = 30; // grade 43, above it
    EXPECT_NEAR(p->GetRBOverall(3), 65.21 - 17.1 + (0.15 * 43 + 0.05 * 42), 1e-9);
}

TEST(clsPlayerOverall, Fullback) {
    ExpectOveralls({
        {"receiving", 3, [](const clsPlayer& p) { return p.GetFBOverall(1); }, 69.25},
        {"blocking", 3, [](const clsPlayer& p) { return p.GetFBOverall(0); }, 71.5},
        {"other value blocks", 3, [](const clsPlayer& p) { return p.GetFBOverall(3); }, 71.5},
    });
}

TEST(clsPlayerOverall, WingBackGradesAtHisOwnPosition) {
    ExpectOveralls({
        {"back, receiving", 2, [](const clsPlayer& p) { return p.GetWingBackOverall(1); }, 65.92},
        {"back, blocking", 2, [](const clsPlayer& p) { return p.GetWingBackOverall(0); }, 67.08},
        {"tight end, receiving", 5, [](const clsPlayer& p) { return p.GetWingBackOverall(1); }, 66.97},
        {"tight end, blocking", 5, [](const clsPlayer& p) { return p.GetWingBackOverall(4); }, 67.61},
        {"receiver, receiving", 4, [](const clsPlayer& p) { return p.GetWingBackOverall(1); }, 64.72},
        {"receiver, blocking", 4, [](const clsPlayer& p) { return p.GetWingBackOverall(0); }, 66.08},
    });
}

TEST(clsPlayerOverall, WideReceiver) {
    ExpectOveralls({
        {"receiving", 4, [](const clsPlayer& p) { return p.GetWROverall(1, 0); }, 60.13},
        {"receiving 3", 4, [](const clsPlayer& p) { return p.GetWROverall(3, 0); }, 60.13},
        // 0.65*60.13 + 0.20*76 + 0.10*100 + 0.05*96
        {"blocking", 4, [](const clsPlayer& p) { return p.GetWROverall(0, 0); }, 69.0845},
    });
}

TEST(clsPlayerOverall, TightEnd) {
    ExpectOveralls({
        {"receiving", 5, [](const clsPlayer& p) { return p.GetTEOverall(1); }, 67.38},
        {"blocking", 5, [](const clsPlayer& p) { return p.GetTEOverall(0); }, 70.27},
        {"other value blocks", 5, [](const clsPlayer& p) { return p.GetTEOverall(3); }, 70.27},
    });
}

TEST(clsPlayerOverall, OffensiveLineGradesEveryLinemanAsATackle) {
    ExpectOveralls({
        {"pass", 6, [](const clsPlayer& p) { return p.GetOLOverall(1); }, 78.95},
        {"run", 7, [](const clsPlayer& p) { return p.GetOLOverall(0); }, 77.75},
        {"general 3, center", 8, [](const clsPlayer& p) { return p.GetOLOverall(3); }, 78.35},
        {"general 2", 6, [](const clsPlayer& p) { return p.GetOLOverall(2); }, 78.35},
        {"general -1", 7, [](const clsPlayer& p) { return p.GetOLOverall(-1); }, 78.35},
        // A center with Agility 64 already has the tackle's agility grade 91.
    });
}

TEST(clsPlayerOverall, OpenScoresAndLinePenalty) {
    ExpectOveralls({
        {"open RB, back", 2, [](const clsPlayer& p) { return p.GetOpenScoreRB(); }, 53.52},
        {"open WR, receiver", 4, [](const clsPlayer& p) { return p.GetOpenScoreWR(); }, 66.25},
        {"open RB, tight end", 5, [](const clsPlayer& p) { return p.GetOpenScoreRB(); }, 56.74},
        {"open WR, tight end", 5, [](const clsPlayer& p) { return p.GetOpenScoreWR(); }, 68.65},
        // 0.3*47 + 0.5*21 + 0.2*50
        {"line penalty", 6, [](const clsPlayer& p) { return p.GetOLPenalty(); }, 34.6},
    });
}

TEST(clsPlayerOverall, DefensiveLine) {
    ExpectOveralls({
        {"DE pass", 9, [](const clsPlayer& p) { return p.GetDEOverall(1); }, 69.1},
        {"DE run", 9, [](const clsPlayer& p) { return p.GetDEOverall(0); }, 70.35},
        {"DE general 3", 9, [](const clsPlayer& p) { return p.GetDEOverall(3); }, 69.6},
        {"DE general -1", 9, [](const clsPlayer& p) { return p.GetDEOverall(-1); }, 69.6},
        {"DT pass", 10, [](const clsPlayer& p) { return p.GetDTOverall(1); }, 71.15},
        {"DT run", 10, [](const clsPlayer& p) { return p.GetDTOverall(0); }, 68.76},
        {"DT general 2", 10, [](const clsPlayer& p) { return p.GetDTOverall(2); }, 70.18},
    });
}

TEST(clsPlayerOverall, Linebackers) {
    ExpectOveralls({
        {"ILB pass", 11, [](const clsPlayer& p) { return p.GetILBOverall(1); }, 69.23},
        {"ILB run", 11, [](const clsPlayer& p) { return p.GetILBOverall(0); }, 68.68},
        {"ILB general", 11, [](const clsPlayer& p) { return p.GetILBOverall(3); }, 68.09},
        {"OLB pass", 12, [](const clsPlayer& p) { return p.GetOLBOverall(1); }, 67.67},
        {"OLB run", 12, [](const clsPlayer& p) { return p.GetOLBOverall(0); }, 67.69},
        {"OLB general", 12, [](const clsPlayer& p) { return p.GetOLBOverall(2); }, 68.61},
    });
}

TEST(clsPlayerOverall, Secondary) {
    ExpectOveralls({
        {"CB run", 13, [](const clsPlayer& p) { return p.GetCBOverall(0); }, 66.79},
        {"CB pass 1", 13, [](const clsPlayer& p) { return p.GetCBOverall(1); }, 64.8},
        {"CB pass 3", 13, [](const clsPlayer& p) { return p.GetCBOverall(3); }, 64.8},
        {"SS pass", 15, [](const clsPlayer& p) { return p.GetSSOverall(1); }, 67.5},
        {"SS run", 15, [](const clsPlayer& p) { return p.GetSSOverall(0); }, 70.83},
        {"SS general", 15, [](const clsPlayer& p) { return p.GetSSOverall(3); }, 68.64},
        {"FS pass", 14, [](const clsPlayer& p) { return p.GetFSOverall(1); }, 66.27},
        {"FS run", 14, [](const clsPlayer& p) { return p.GetFSOverall(0); }, 69.68},
        {"FS general", 14, [](const clsPlayer& p) { return p.GetFSOverall(-1); }, 67.75},
    });
}

TEST(clsPlayerOverall, Kickers) {
    ExpectOveralls({
        // 0.45*80 + 0.37*60 + 0.05*40 + 0.13*50
        {"punter", 17, [](const clsPlayer& p) { return p.GetPOverall(); }, 66.7},
        // 0.35*69 + 0.30*73 + 0.20*40 + 0.15*50
        {"kicker", 16, [](const clsPlayer& p) { return p.GetKOverall(); }, 61.55},
    });
}

TEST(clsPlayerOverall, GetOverallAsksTheFormulaOfHisOwnPosition) {
    const struct {
        std::int16_t iPos;
        double dExpected;
    } cases[] = {
        {1, 68.33},  {2, 65.21},  {3, 71.5},   {4, 60.13},  {5, 70.27},  {6, 78.35}, {7, 78.35},
        {8, 78.35},  {9, 69.6},   {10, 70.18}, {11, 68.09}, {12, 68.61}, {13, 64.8}, {14, 67.75},
        {15, 68.64}, {16, 61.55}, {17, 66.7},  {0, 0.0},    {18, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(MakeRatedPlayer(c.iPos)->GetOverall(), c.dExpected, 1e-9) << "position " << c.iPos;
}

TEST(clsPlayerOverall, WeightBandsScaleTheSum) {
    const struct {
        std::int16_t iWeight;
        std::int16_t iTarget;
        double dFactor;
    } cases[] = {
        {200, 200, 1.0},  {203, 200, 1.0},  {197, 200, 1.0},  {204, 200, 0.95}, {192, 200, 0.95},
        {209, 200, 0.90}, {217, 200, 0.90}, {218, 200, 0.80}, {225, 200, 0.80}, {226, 200, 0.75},
        {235, 200, 0.75}, {236, 200, 0.65}, {245, 200, 0.65}, {246, 200, 0.60}, {255, 200, 0.60},
        {256, 200, 0.55}, {265, 200, 0.55}, {266, 200, 0.50}, {275, 200, 0.50}, {276, 200, 0.40},
        {124, 200, 0.40}, {80, 0, 0.40},
    };
    for (const auto& c : cases) {
        clsPlayer p;
        p.Weight = c.iWeight;
        p.iTargetWeight = c.iTarget;
        double d = 100;
        p.AdjustForWeight(d);
        EXPECT_NEAR(d, 100 * c.dFactor, 1e-9) << c.iWeight << " against " << c.iTarget;
    }
}

TEST(clsPlayerOverall, GameDayFormIsAddedAfterTheWeightAdjustment) {
    auto p = MakeRatedPlayer(6);
    p->Weight = 210; // 0.90
    p->dGameScore = 5;
    EXPECT_NEAR(p->GetOLOverall(3), 78.35 * 0.9 + 5, 1e-9);
    // A kicker is scaled like any other player: 30 off keeps 0.75.
    auto k = MakeRatedPlayer(16);
    k->Weight = 230;
    EXPECT_NEAR(k->GetKOverall(), 61.55 * 0.75, 1e-9);
    // Open scores never carry the game-day form.
    auto wr = MakeRatedPlayer(4);
    wr->dGameScore = 12;
    EXPECT_NEAR(wr->GetOpenScoreWR(), 66.25, 1e-9);
    EXPECT_NEAR(wr->GetOpenScoreRB(), 53.52, 1e-9);
    // The line penalty score is neither scaled nor given the form.
    p->Weight = 300;
    EXPECT_NEAR(p->GetOLPenalty(), 34.6, 1e-9);
}

TEST(clsPlayerOverall, BlockingReceiverCountsHisFormTwice) {
    clsPlayer empty;
    empty.pos = 4;
    empty.dGameScore = 10;
    EXPECT_NEAR(empty.GetWROverall(0, 0), 0.65 * 10 + 10, 1e-9);

    auto p = MakeRatedPlayer(4);
    p->Weight = 250; // 50 off: 0.60
    p->dGameScore = 10;
    // The inner receiving value is unscaled and carries the form.
    EXPECT_NEAR(p->GetWROverall(1, 1), 60.13 + 10, 1e-9);
    EXPECT_NEAR(p->GetWROverall(1, 0), 60.13 * 0.6 + 10, 1e-9);
    EXPECT_NEAR(p->GetWROverall(0, 0), (0.65 * 70.13 + 0.20 * 76 + 0.10 * 100 + 0.05 * 96) * 0.6 + 10, 1e-9);
}

TEST(clsPlayerOverall, QuarterbackScramblingMixIsScaledTwice) {
    // The scrambling score is already weight-adjusted when it is mixed in, and
    // the mix is adjusted once more.
    auto p = MakeRatedPlayer(1);
    p->Weight = 210; // 0.90
    EXPECT_NEAR(p->GetQBOverall(1), (0.85 * 68.33 + 0.15 * 62.85 * 0.9) * 0.9, 1e-9);
}

TEST(clsPlayerOverall, PlayerWithoutRatingsYieldsHisForm) {
    for (std::int16_t iPos = 1; iPos <= 17; ++iPos) {
        clsPlayer p;
        p.pos = iPos;
        p.dGameScore = 3.5;
        EXPECT_NEAR(p.GetOverall(), 3.5, 1e-12) << iPos;
    }
}

// The scores a game keeps while its memo lives are the scores worked out
// afresh, asked for once or again; the next game's memo works them out anew,
// after the player's weight or position changed in between.
TEST(clsPlayerOverall, ScoresKeptForAGameAreTheScoresWorkedOutAfresh) {
    const std::function<double(const clsPlayer&)> aScores[] = {
        [](const clsPlayer& p) { return p.GetOpenScoreRB(); },    [](const clsPlayer& p) { return p.GetOpenScoreWR(); },
        [](const clsPlayer& p) { return p.GetCarrying(); },       [](const clsPlayer& p) { return p.GetQBScrambling(0); },
        [](const clsPlayer& p) { return p.GetQBScrambling(1); }, [](const clsPlayer& p) { return p.GetPassBlock(); },
        [](const clsPlayer& p) { return p.GetRunBlock(); },
    };
    auto back = MakeRatedPlayer(2);
    auto receiver = MakeRatedPlayer(4);
    auto scores = [&] {
        std::vector<double> v;
        for (const auto& score : aScores)
            for (const clsPlayer* p : {back.get(), receiver.get()})
                v.push_back(score(*p));
        return v;
    };
    const std::vector<double> fresh = scores();
    {
        const modPlayerOveralls::GameMemo memo;
        EXPECT_EQ(scores(), fresh);
        EXPECT_EQ(scores(), fresh);
    }
    back->Weight = static_cast<std::int16_t>(back->iTargetWeight + 30);
    receiver->Weight = static_cast<std::int16_t>(receiver->iTargetWeight - 10);
    receiver->pos = 5; // now graded as a tight end
    const std::vector<double> changed = scores();
    for (std::size_t i = 0; i < fresh.size(); ++i)
        if (i != 8 && i != 9) { // the potential scramble ignores weight and position
            EXPECT_NE(changed[i], fresh[i]) << i;
        }
    const modPlayerOveralls::GameMemo memo;
    EXPECT_EQ(scores(), changed);
}
