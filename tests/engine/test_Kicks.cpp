// The kicks of a game played with scripted dice: kickoffs, onside and free
// kicks, punts, field goals and tries, the returns of turnovers and blocked
// kicks, and the fake kicks.
#include "engine/KickFixture.h"

#include "engine/modAudible.h"
#include "engine/modPBPText.h"
#include "engine/modPenalty.h"
#include "engine/modSTEngine.h"
#include "league/modInjury.h"
#include "stats/clsPlayerStats.h"

#include <gtest/gtest.h>

using namespace kick_test;
using namespace modSimEngine;

namespace {

constexpr std::int32_t H = kHomeUnit;
constexpr std::int32_t A = kAwayUnit;

} // namespace

// ---------------------------------------------------------------- the field

TEST(FieldSpot, CountedFromEitherGoalLineAndFoldedAtMidfield) {
    KickFixture f;
    clsGameInfo& g = G();
    g.PlaceFromGoal("Home", 35);
    EXPECT_EQ(g.sField, "Home");
    EXPECT_EQ(g.iYardline, 35);
    EXPECT_EQ(g.YardsFromGoal("Away"), 65);
    g.PlaceFromGoal("Home", 55); // past midfield: the other half
    EXPECT_EQ(g.sField, "Away");
    EXPECT_EQ(g.iYardline, 45);
    g.PlaceFromGoal("Away", 102); // behind the home goal line
    EXPECT_EQ(g.sField, "Home");
    EXPECT_EQ(g.iYardline, -2);
    g.MoveTowardGoal("Away", 10); // -2 in the home half is 102 from the away goal line: 92
    EXPECT_EQ(g.sField, "Home");
    EXPECT_EQ(g.iYardline, 8);
    g.MoveTowardGoal("Home", -50);
    EXPECT_EQ(g.sField, "Away");
    EXPECT_EQ(g.iYardline, 42);
    g.iYardline = 0;
    g.KeepOffGoalLine();
    EXPECT_EQ(g.iYardline, 1);
}

// ---------------------------------------------------------------- kickoffs

TEST(Kickoff, ScenariosFromTheTee) {
    struct Case {
        const char* sName;
        int iAction, iSpot;
        std::vector<double> aDraws;
        void (*setUp)();
        const char* sText;
        const char* sBall;
        const char* sField;
        int iYardline, iKickLength, iReturn, iReturner, iPoints;
    };
    const std::vector<Case> cases = {
        // Row 1 of the kickoff chart; the injury draw of 1 marks an injury that no check follows.
        {"touchback", 1, 35, Rolls({RollFor(modCardsST::ReadCardKO5, 1), Range(1, 1, 70), D100(50)}),
         [] { P(H + KO).CardKO = 5; }, "John P501 kicks 73 from Northfield 35 to end zone, Touchback.", "Away", "Away",
         20, 73, 0, 0, 0},
        // 67 yards from the 35 is caught 2 yards deep; 4 yards less 2 end short of the 5 and gain 5.
        {"caught behind the goal line", 1, 35,
         Rolls({Dice(3, 3), Range(2, 1, 70), D100(50), RollFor(modCardsST::ReadCardKR1, 24), D100(21)}), [] {},
         "John P501 kicks 67 from Northfield 35 to Southport -2. John P606 to Southport 5 for a 7 yard return.", "Away",
         "Away", 5, 67, 7, A + KR1, 0},
        // Caught on the goal line, a 100-yard return reaches the other one: a touchdown.
        {"return touchdown at the goal line", 1, 35,
         Rolls({Dice(1, 1), Range(2, 1, 70), D100(50), RollFor(modCardsST::ReadCardKR5, 1), D100(70), D100(50)}),
         [] { P(A + KR1).CardKR = 5; },
         "John P501 kicks 65 from Northfield 35 to Southport 0. John P606 has a 100 yard return for a ***Touchdown!***",
         "Away", "Away", 0, 65, 100, A + KR1, 6},
        // The free kick: 29 yards to coverage place 8, which is empty: the first returner fields it.
        {"free kick from the 25", 3, 25,
         Rolls({Dice(1, 3), Range(2, 1, 70), D100(50), RollFor(modCardsST::ReadCardKR1, 24), D100(21)}),
         [] { ST(kAway).SetCoverage(8, 0); },
         "John P501 kicks 29 from Northfield 25 to Southport 46. John P606 to Northfield 41 for a 13 yard return.",
         "Away", "Home", 41, 29, 13, A + KR1, 0},
        // Row 31 may draw the kickoff roll: a 7 on two dice puts the ball out of bounds.
        {"kick out of bounds", 1, 35,
         Rolls({RollFor(modCardsST::ReadCardKO4, 31), Range(2, 1, 70), D100(31), Dice(3, 4)}),
         [] { P(H + KO).CardKO = 4; },
         "John P501 kicks the ball out of bounds! Penalty against Northfield, the ball will be spotted at the 40 "
         "yardline.",
         "Away", "Away", 40, 43, 0, 0, 0},
    };
    for (const Case& c : cases) {
        KickFixture f;
        c.setUp();
        KickFixture::KickFrom("Home", c.iSpot, c.iAction);
        WithDraws(c.aDraws, [] { RunKickoff(); });
        const clsGameInfo& g = G();
        EXPECT_EQ(g.sPBPMes, c.sText) << c.sName;
        EXPECT_EQ(g.sTeamWBall, c.sBall) << c.sName;
        EXPECT_EQ(g.sField, c.sField) << c.sName;
        EXPECT_EQ(g.iYardline, c.iYardline) << c.sName;
        EXPECT_EQ(g.iKickLength, c.iKickLength) << c.sName;
        EXPECT_EQ(g.iKickReturn, c.iReturn) << c.sName;
        EXPECT_EQ(g.lReturner, c.iReturner) << c.sName;
        EXPECT_EQ(g.iPoints, c.iPoints) << c.sName;
        EXPECT_EQ(g.lKicker, H + KO) << c.sName;
        EXPECT_EQ(g_iOnsideKick, 0) << c.sName;
        if (c.iPoints == 6) {
            EXPECT_EQ(g.lScoreKickReturn, c.iReturner);
            EXPECT_EQ(g.sTeamScore, "Away");
        }
    }
}

// A returner whose game ends leaves the chart and the ones behind him move up,
// so with no third returner the second entry is left empty for the rest of
// the game: a kick the chart sends there is fielded by the first returner
// still named, else by the first man of the return unit, and the log, the
// commentary and the spot all tell his return.
TEST(Kickoff, AKickToAnEmptyReturnerPlaceGoesToOneStillOnTheChart) {
    struct Case {
        const char* sName;
        void (*setUp)();
        std::int32_t lReturner;
    };
    const Case cases[] = {
        {"the first returner's game ended", [] { modInjury::TakeOutOfDepthCharts(A + KR1, AwayTeam()); }, A + KR2},
        {"no returner left",
         [] {
             ST(kAway).SetKR(1, 0);
             ST(kAway).SetKR(2, 0);
         },
         A + Cov + 1},
        {"no returner and no first coverage man",
         [] {
             ST(kAway).SetKR(1, 0);
             ST(kAway).SetKR(2, 0);
             ST(kAway).SetCoverage(1, 0);
         },
         A + Cov + 2},
    };
    for (const Case& c : cases) {
        KickFixture f;
        c.setUp();
        ASSERT_EQ(ST(kAway).GetKR(2), 0) << c.sName;
        KickFixture::KickFrom("Home", 35, 1);
        // Row 33: 44 yards to "R2", fielded on the Southport 21; 4 yards less 2 on the return.
        WithDraws(Rolls({RollFor(modCardsST::ReadCardKO1, 33), Range(2, 1, 70), D100(50),
                         RollFor(modCardsST::ReadCardKR1, 24), D100(21)}),
                  [] { RunKickoff(); });
        const clsGameInfo& g = G();
        EXPECT_EQ(g.lReturner, c.lReturner) << c.sName;
        EXPECT_EQ(g.sPBPMes, "John P501 kicks 44 from Northfield 35 to Southport 21. " + P(c.lReturner).GetFullName() +
                                 " to Southport 23 for a 2 yard return.")
            << c.sName;
        EXPECT_EQ(g.sField, "Away") << c.sName;
        EXPECT_EQ(g.iYardline, 23) << c.sName;
        // The commentary tells the same return (its variant drawn), not a touchback.
        WithDraws(Range(1, 1, 5), [&g] { modPBPText::NarrateKickoff(g); });
        EXPECT_EQ(modPBPText::g_sResultText, "2 yard return.") << c.sName;
    }
}

TEST(Kickoff, OutOfBoundsIsChargedToTheKickersAndEnforcesNothingMore) {
    KickFixture f;
    P(H + KO).CardKO = 4;
    KickFixture::KickFrom("Home", 35, 1);
    WithDraws(Rolls({RollFor(modCardsST::ReadCardKO4, 31), Range(2, 1, 70), D100(31), Dice(3, 4)}),
              [] { RunKickoff(); });
    EXPECT_EQ(g_iBallChanged, 1);
    EXPECT_EQ(G().GetPenaltyIndex(1), modPenalty::kKickOutOfBounds);
    EXPECT_EQ(G().GetPenaltyPlayer(1), H + KO);
    EXPECT_EQ(modPenalty::EnforcePenalties(0), 0);
    EXPECT_EQ(g_oHomeStats.TotalPenalties, 1);
    EXPECT_EQ(g_oHomeStats.TotalPenaltyYards, 10);
    EXPECT_EQ(g_oAwayStats.TotalPenalties, 0);
    EXPECT_EQ(G().iYardline, 40);
}

TEST(Kickoff, TheUserChoosesTheOnsideKickThroughTheScreen) {
    KickFixture f;
    g_iWatchMode = 1;
    g_oWatch.iCallPlays = 1;
    g_oWatch.iUser = 2; // the home side, which kicks
    P(H + KO).CardKO = 5;
    KickFixture::KickFrom("Home", 35, 1);
    f.host.QueuePlayCall({platform::eWaitEnd::GoOn, platform::PlayCall::eKind::Play, 2});
    // Onside row 3: 20 yards and the kicking side recovers; coverage place 4 ends up with it.
    WithDraws(Rolls({RollFor(modCardsST::ReadCardKO5, 3), Range(2, 1, 70), Range(4, 1, 10)}), [] { RunKickoff(); });
    const clsGameInfo& g = G();
    EXPECT_EQ(g_iOnsideKick, 1);
    EXPECT_EQ(g.sPBPMes, "John P501 Lines up for the onside kick! The opponent has their hands team out there. The "
                         "kick goes 20 yards and bounces around...[B] The Kicking Team Recovers! John P514 ends up "
                         "with it on the Southport 45.");
    EXPECT_EQ(g.sTeamWBall, "Home");
    EXPECT_EQ(g.sField, "Away");
    EXPECT_EQ(g.iYardline, 45);
    EXPECT_EQ(g.iKickLength, 0);
    EXPECT_EQ(f.host.Waits(), std::vector<std::string>({"prompt"}));
    std::vector<std::string> aShown;
    for (const auto& v : f.host.GameValues())
        aShown.push_back(v.sControl + (v.sControl == "LoadKickoffOptions" ? "" : std::to_string(v.iVisible)));
    EXPECT_EQ(aShown, std::vector<std::string>({"cmbPlaytype0", "cmbFormation0", "LoadKickoffOptions", "cmbPlaytype1",
                                                "cmbFormation1"}));
}

TEST(Kickoff, PlayCallingSwitchedOffDuringTheChoiceLeavesItToTheComputer) {
    KickFixture f;
    g_iWatchMode = 1;
    g_oWatch.iCallPlays = 1;
    g_oWatch.iUser = 2;
    P(H + KO).CardKO = 5;
    KickFixture::KickFrom("Home", 35, 1);
    f.host.OnWait([](const std::string& sWait) {
        if (sWait == "prompt")
            g_oWatch.iCallPlays = 0;
    });
    // The computer kicks deep in the first quarter: row 1, a touchback.
    WithDraws(Rolls({RollFor(modCardsST::ReadCardKO5, 1), Range(2, 1, 70), D100(50)}), [] { RunKickoff(); });
    EXPECT_EQ(g_iOnsideKick, 0);
    EXPECT_EQ(G().iTB, 1);
    EXPECT_EQ(f.host.GameValues().back().sControl, "cmbFormation");
    EXPECT_EQ(f.host.GameValues().back().iVisible, 1);
}

TEST(Kickoff, OnsideKickOutOfBoundsStaysWithTheReceivers) {
    KickFixture f;
    G().iQuarter = 4;
    G().iSecondsLeft = 60;
    G().SetAwayScore(1, 7); // the home side trails late: the computer kicks onside
    KickFixture::KickFrom("Home", 35, 1);
    WithDraws(Rolls({RollFor(modCardsST::ReadCardKO1, 34), Range(2, 1, 70)}), [] { RunKickoff(); });
    EXPECT_EQ(G().sPBPMes, "John P501 Lines up for the onside kick! The opponent has their hands team out there. The "
                           "kick goes 11 yards and bounces around...[B] The Return Team Holds on to it as it goes out "
                           "of bounds.");
    EXPECT_EQ(G().sTeamWBall, "Away");
    EXPECT_EQ(G().sField, "Home");
    EXPECT_EQ(G().iYardline, 46);
}

// ---------------------------------------------------------------- punts

TEST(Punt, WhereTheBallComesDown) {
    struct Case {
        const char* sName;
        int iToGoal, iGrade;
        std::vector<double> aDraws;
        const char* sText;
        const char* sField;
        int iYardline, iKickLength, iNetKick, iTB, iInside20;
    };
    const std::vector<Case> cases = {
        // A 24-yard "R1" punt from 20 yards out lands past the goal line: the length stays 24.
        {"landing in the end zone", 20, 3, Rolls({RollFor(modCardsST::ReadCardPunt3, 26), Range(2, 1, 70)}),
         "John P503 Punts 24 yards to the end zone, Touchback.", "Away", 20, 24, 0, 1, 0},
        // The chart's touchback from the opponent's 40: the punt is as long as the way to the goal.
        {"chart touchback", 40, 5,
         Rolls({RollFor(modCardsST::ReadCardPunt5, 6), Range(2, 1, 70), D100(50), Range(1, 1, 4), D100(40)}),
         "John P503 Punts 40 yards to the end zone, Touchback.", "Away", 20, 40, 20, 1, 0},
        // Downed on the receivers' 9 from 60 yards out: a 51-yard punt, inside the 20.
        {"downed at a yard line", 60, 5, Rolls({RollFor(modCardsST::ReadCardPunt5, 2), Range(2, 1, 70)}),
         "John P503 Punts 51 yards to the Southport 9 yard line, where it gets downed.", "Away", 9, 51, 51, 0, 1},
        // A muffed snap that would end behind the end line is still a 35 to 45 yard punt.
        {"muffed behind the end line", 90, 1,
         Rolls({RollFor(modCardsST::ReadCardPunt1, 34), Range(2, 1, 70), Range(40, 35, 45)}),
         "John P503 Punts 40 yards to the Southport 50 yard line,", "Away", 50, 40, 40, 0, 0},
    };
    for (const Case& c : cases) {
        KickFixture f;
        P(H + Pu).CardPunt = static_cast<std::int16_t>(c.iGrade);
        KickFixture::HomeSnapAt(c.iToGoal);
        WithDraws(c.aDraws, [] { RunPunt(); });
        const clsGameInfo& g = G();
        EXPECT_EQ(g.sPBPMes, c.sText) << c.sName;
        EXPECT_EQ(g.sTeamWBall, "Away") << c.sName;
        EXPECT_EQ(g.sField, c.sField) << c.sName;
        EXPECT_EQ(g.iYardline, c.iYardline) << c.sName;
        EXPECT_EQ(g.iKickLength, c.iKickLength) << c.sName;
        EXPECT_EQ(g.iNetKick, c.iNetKick) << c.sName;
        EXPECT_EQ(g.iTB, c.iTB) << c.sName;
        EXPECT_EQ(g.iInside20, c.iInside20) << c.sName;
        EXPECT_EQ(g.lReturner, 0) << c.sName;
    }
}

TEST(Punt, TheShankShortensByTheGrade) {
    struct Case {
        int iGrade;
        std::vector<double> aShank;
        int iShort;
    } cases[] = {
        {5, D100(40), 0},
        {5, D100(41), 1},
        {4, D100(41), 2},
        {3, D100(50), 0},
        {3, D100(51), 2},
        {2, Rolls({D100(41), Range(3, 2, 3)}), 3},
        {1, Rolls({D100(31), Range(4, 3, 4)}), 4},
        {0, D100(30), 0},
    };
    for (const Case& c : cases) {
        KickFixture f;
        P(H + Pu).CardPunt = static_cast<std::int16_t>(c.iGrade);
        KickFixture::HomeSnapAt(80);
        // Roll 63 reads row 36 on every punt card: 43 yards, downed.
        WithDraws(Rolls({Dice(6, 3), Range(2, 1, 70), c.aShank}), [] { RunPunt(); });
        EXPECT_EQ(G().iKickLength, 43 - c.iShort) << c.iGrade;
        EXPECT_EQ(G().sPBPMes, "John P503 Punts " + std::to_string(43 - c.iShort) + " yards to the Southport " +
                                   std::to_string(37 + c.iShort) + " yard line, where it gets downed.")
            << c.iGrade;
    }
}

TEST(Punt, ReturnsBlocksAndTheShortReturnRule) {
    struct Case {
        const char* sName;
        int iToGoal, iPunter;
        std::vector<double> aDraws;
        const char* sText;
        const char* sField;
        int iYardline, iKickLength, iNetKick, iReturn, iReturner, iPoints;
    };
    // Both punt returners carry grade 4.
    const std::vector<Case> cases = {
        // Landing on the receivers' 8, a return of 11 (14 with the sideline yards) reads as a punt out of bounds.
        {"short return", 32, 3,
         Rolls({RollFor(modCardsST::ReadCardPunt3, 26), Range(2, 1, 70), D100(40), RollFor(modCardsST::ReadCardPR4, 19),
                Range(3, 2, 4)}),
         "John P503 Punts 10 yards to the Southport 22 yard line, where it goes out of bounds.", "Away", 22, 10, 10, 0, 0,
         0},
        // Caught on the kickers' 40, a 46-yard return carries past the goal line: a touchdown of 40.
        {"return touchdown", 90, 5,
         Rolls({RollFor(modCardsST::ReadCardPunt5, 31), Range(2, 1, 70), D100(50), RollFor(modCardsST::ReadCardPR4, 5)}),
         "John P503 Punts 30 yards to the Northfield 40 yard line, where John P609 returns it 40 yards for a touchdown!",
         "Home", 40, 30, -10, 40, A + PR2, 6},
        // A 40-yard return from there only reaches the goal line: no score, and like any long return it loses 4.
        {"return to the goal line", 90, 5,
         Rolls({RollFor(modCardsST::ReadCardPunt5, 31), Range(2, 1, 70), D100(50), RollFor(modCardsST::ReadCardPR4, 16),
                Range(4, 4, 5)}),
         "John P503 Punts 30 yards to the Northfield 40 yard line, where John P609 returns it to Northfield 4 for a 36 "
         "yard return.",
         "Home", 4, 30, -6, 36, A + PR2, 0},
        // A return of 26 loses 4 or 5 yards; from the receivers' 39 it ends on the kickers' 40.
        {"long return", 70, 4,
         Rolls({RollFor(modCardsST::ReadCardPunt4, 16), Range(2, 1, 70), D100(40), D100(50),
                RollFor(modCardsST::ReadCardPR4, 17), Range(5, 4, 5)}),
         "John P503 Punts 31 yards to the Southport 39 yard line, where John P608 returns it to Northfield 40 for a 21 "
         "yard return.",
         "Home", 40, 31, 10, 21, A + PR1, 0},
        // A return of 18 is applied whole, with no draw.
        {"return of 18", 70, 4,
         Rolls({RollFor(modCardsST::ReadCardPunt4, 16), Range(2, 1, 70), D100(40), D100(50),
                RollFor(modCardsST::ReadCardPR4, 9)}),
         "John P503 Punts 31 yards to the Southport 39 yard line, where John P608 returns it to Northfield 43 for a 18 "
         "yard return.",
         "Home", 43, 31, 13, 18, A + PR1, 0},
        // A grade-1 punter's block from the opponent's 40: the receivers take over on the kickers' 42.
        {"blocked", 40, 1, Rolls({RollFor(modCardsST::ReadCardPunt1, 13), Range(2, 1, 70), BlockerDraws(3, 25)}),
         "John P503 Punts 0 yards to the Northfield 42 yard line,", "Home", 42, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        KickFixture f;
        P(H + Pu).CardPunt = static_cast<std::int16_t>(c.iPunter);
        P(A + PR1).CardPR = 4;
        P(A + PR2).CardPR = 4;
        KickFixture::HomeSnapAt(c.iToGoal);
        G().iNetKick = 33; // the last punt's net yards do not carry over
        WithDraws(c.aDraws, [] { RunPunt(); });
        const clsGameInfo& g = G();
        EXPECT_EQ(g.sPBPMes, c.sText) << c.sName;
        EXPECT_EQ(g.sTeamWBall, "Away") << c.sName;
        EXPECT_EQ(g.sField, c.sField) << c.sName;
        EXPECT_EQ(g.iYardline, c.iYardline) << c.sName;
        EXPECT_EQ(g.iKickLength, c.iKickLength) << c.sName;
        EXPECT_EQ(g.iNetKick, c.iNetKick) << c.sName;
        EXPECT_EQ(g.iKickReturn, c.iReturn) << c.sName;
        EXPECT_EQ(g.lReturner, c.iReturner) << c.sName;
        EXPECT_EQ(g.iPoints, c.iPoints) << c.sName;
    }
}

TEST(Punt, ABlockNamesTheBlockerAndTheSecondBestRecovers) {
    KickFixture f;
    P(H + Pu).CardPunt = 1;
    KickFixture::HomeSnapAt(40);
    // Place 3 scores best and place 6 second; a recovery draw above 25 goes to the second.
    WithDraws(Rolls({RollFor(modCardsST::ReadCardPunt1, 13), Range(2, 1, 70), BlockerDraws(3, 26, 10, 6)}),
              [] { RunPunt(); });
    EXPECT_EQ(G().lBlockPlayer, A + Cov + 3);
    EXPECT_EQ(G().lBlockRecover, A + Cov + 6);
}

// ---------------------------------------------------------------- field goals and tries

TEST(FieldGoal, LongKickCheckLateMissAndBlock) {
    struct Case {
        const char* sName;
        int iToGoal, iGrade;
        std::vector<double> aDraws;
        int iResult;
        const char* sText;
    };
    const std::vector<Case> cases = {
        {"35 yards is never checked", 17, 1, Rolls({RollFor(modCardsST::ReadCardFG1, 5), D100(4)}), 1,
         "John P502 converts the 35 yard field goal."},
        {"36 yards is checked", 18, 1, Rolls({RollFor(modCardsST::ReadCardFG1, 5), D100(69)}), 0,
         "John P502 misses the 36 yard field goal. It will be Southport ball at the SOU 20"},
        {"the check passed, a late miss", 18, 1, Rolls({RollFor(modCardsST::ReadCardFG1, 5), D100(70), D100(3)}), 0,
         "John P502 misses the 36 yard field goal. It will be Southport ball at the SOU 20"},
        {"the best kicker is never checked", 33, 5, Rolls({RollFor(modCardsST::ReadCardFG5, 1), D100(4)}), 1,
         "John P502 converts the 51 yard field goal."},
        {"a block told as a miss", 20, 5, Rolls({RollFor(modCardsST::ReadCardFG5, 16), D100(40)}), 0,
         "John P502 misses the 38 yard field goal. It will be Southport ball at the SOU 20"},
        {"a miss from the 25 stays there", 25, 5, Rolls({RollFor(modCardsST::ReadCardFG5, 16), D100(40)}), 0,
         "John P502 misses the 43 yard field goal. It will be Southport ball at the SOU 25"},
        // Nobody on the coverage unit to block it: played as a miss.
        {"nobody to block", 20, 5, Rolls({RollFor(modCardsST::ReadCardFG5, 16), D100(41), D100(50)}), 0,
         "John P502 misses the 38 yard field goal. It will be Southport ball at the SOU 20"},
    };
    for (const Case& c : cases) {
        KickFixture f;
        P(H + K).CardFG = static_cast<std::int16_t>(c.iGrade);
        if (std::string(c.sName) == "nobody to block")
            for (std::int16_t i = 1; i <= 12; ++i)
                ST(kAway).SetCoverage(i, 0);
        KickFixture::HomeSnapAt(c.iToGoal);
        WithDraws(c.aDraws, [] { RunFieldGoal(); });
        const clsGameInfo& g = G();
        EXPECT_EQ(g.iFGResult, c.iResult) << c.sName;
        EXPECT_EQ(g.sPBPMes, c.sText) << c.sName;
        EXPECT_EQ(g.iPoints, c.iResult == 1 ? 3 : 0) << c.sName;
        EXPECT_EQ(g.sTeamWBall, c.iResult == 1 ? "Home" : "Away") << c.sName;
        EXPECT_EQ(g_iBallChanged, c.iResult == 1 ? 0 : 1) << c.sName;
        EXPECT_EQ(g.lBlockPlayer, 0) << c.sName;
    }
}

TEST(FieldGoal, ABlockedKickReturnedForATouchdown) {
    struct Case {
        int iToGoal, iReturnGrade;
        std::vector<double> aReturn; // the returner's roll and the return chart's cut draw
        const char* sText;
        int iReturn;
    };
    // Blocked (row 16, a d100 above 40), the blocker recovers, and the recovery is 7 yards behind
    // the line. Roll 11 on the best return card runs 100 yards.
    const Case cases[] = {
        {20, 5, Rolls({Dice(1, 1), D100(50)}),
         "John P502 has his 38 yard field goal blocked by John P613! The ball is recovered by John P613 (SOU) at the "
         "SOU 13. He returns it 87 yards for a touchdown!",
         87},
    };
    for (const Case& c : cases) {
        KickFixture f;
        P(H + K).CardFG = 5;
        P(A + Cov + 3).CardDefRet = static_cast<std::int16_t>(c.iReturnGrade);
        KickFixture::HomeSnapAt(c.iToGoal);
        WithDraws(Rolls({RollFor(modCardsST::ReadCardFG5, 16), D100(41), BlockerDraws(3, 25), c.aReturn,
                         Range(7, 5, 10)}),
                  [] { RunFieldGoal(); });
        const clsGameInfo& g = G();
        EXPECT_EQ(g.sPBPMes, c.sText);
        EXPECT_LT(g.iFGResult, 0);
        EXPECT_EQ(g.iTOReturn, c.iReturn);
        EXPECT_EQ(g.iPoints, 6);
        EXPECT_EQ(g.lScoreFumbleReturn, A + Cov + 3);
        EXPECT_EQ(g.sTeamScore, "Away");
        EXPECT_EQ(g.sTeamWBall, "Away");
    }
}

TEST(FieldGoal, ABlockedKickReturnedToTheGoalLineDoesNotScore) {
    // Roll 66 on the card of no grade runs 70, which from the defence's 30 reaches the goal line exactly.
    KickFixture f;
    P(H + K).CardFG = 5;
    P(A + Cov + 3).CardDefRet = 0;
    KickFixture::HomeSnapAt(37);
    WithDraws(Rolls({RollFor(modCardsST::ReadCardFG5, 16), D100(41), BlockerDraws(3, 25), Dice(6, 6), D100(50),
                     Range(7, 5, 10)}),
              [] { RunFieldGoal(); });
    const clsGameInfo& g = G();
    EXPECT_EQ(g.sPBPMes, "John P502 has his 55 yard field goal blocked by John P613! The ball is recovered by John P613 "
                         "(SOU) at the SOU 30. He returns it to Northfield 0 for 70 yards.");
    EXPECT_EQ(g.iTOReturn, 70);
    EXPECT_EQ(g.iPoints, 0);
    EXPECT_EQ(g.lScoreFumbleReturn, 0);
    EXPECT_EQ(g.sTeamWBall, "Away");
    EXPECT_EQ(g.sField, "Home");
    EXPECT_EQ(g.iYardline, 0);
}

TEST(FieldGoal, ALoneBlockerRecoversHisOwnBlock) {
    KickFixture f;
    P(H + K).CardFG = 5;
    for (std::int16_t i = 2; i <= 12; ++i)
        ST(kAway).SetCoverage(i, 0);
    P(A + Cov + 1).CardDefRet = 5;
    KickFixture::HomeSnapAt(20);
    // The recovery draw of 26 would name the second man, who is not there. The return: roll 12
    // reads a row of no yards, kept by each of its draws; then the recovery 5 yards back.
    WithDraws(Rolls({RollFor(modCardsST::ReadCardFG5, 16), D100(41), BlockerDraws(1, 26, 1), Dice(1, 2), D100(50),
                     D100(50), D100(60), D100(50), Range(5, 5, 10)}),
              [] { RunFieldGoal(); });
    const clsGameInfo& g = G();
    EXPECT_EQ(g.lBlockPlayer, A + Cov + 1);
    EXPECT_EQ(g.lBlockRecover, A + Cov + 1);
    EXPECT_EQ(g.sTeamWBall, "Away");
    EXPECT_EQ(g.iYardline, 20); // a recovery without a return starts at least on the 20
    EXPECT_EQ(g.iDown, 1);
    EXPECT_EQ(g.iDistance, 10);
}

TEST(ExtraPoint, GoodMissedAndBlockedByNobody) {
    {
        KickFixture f;
        P(H + K).CardFG = 5;
        KickFixture::HomeSnapAt(3);
        WithDraws(RollFor(modCardsST::ReadCardFG5, 1), [] { RunExtraPoint(); });
        EXPECT_EQ(G().sPBPMes, "John P502 converts the PAT.");
        EXPECT_EQ(G().iPoints, 1);
        EXPECT_EQ(G().lScoreKicker, H + K);
        EXPECT_EQ(G().sTeamScore, "Home");
    }
    {
        // Row 35 is good with a penalty mark, which a try never rolls.
        KickFixture f;
        P(H + K).CardFG = 5;
        KickFixture::HomeSnapAt(3);
        WithDraws(RollFor(modCardsST::ReadCardFG5, 35), [] { RunExtraPoint(); });
        EXPECT_EQ(G().iFGResult, 1);
        EXPECT_EQ(G().GetPenaltyOrder(1), 0);
    }
    {
        KickFixture f;
        P(H + K).CardFG = 2;
        for (std::int16_t i = 1; i <= 12; ++i)
            ST(kAway).SetCoverage(i, 0);
        KickFixture::HomeSnapAt(3);
        WithDraws(Rolls({RollFor(modCardsST::ReadCardFG2, 30), D100(50)}), [] { RunExtraPoint(); });
        EXPECT_LT(G().iFGResult, 0);
        EXPECT_EQ(G().sPBPMes.rfind("John P502 has his PAT blocked!", 0), 0u) << G().sPBPMes;
        EXPECT_EQ(G().iPoints, 0);
        EXPECT_EQ(G().sTeamWBall, "Home");
    }
}

// ---------------------------------------------------------------- turnover returns

TEST(TurnoverReturn, CutAndStretchedBySeasonTouchdowns) {
    struct Case {
        const char* sName;
        bool bInterception;
        int iSeasonTDs, iToGoal;
        std::vector<double> aDraws;
        int iReturn;
    };
    // Roll 11 on the best return card reads 100 yards on both charts; roll 15 reads 19 yards of an
    // interception return. The fumble chart's own cut draw follows its lookup.
    const std::vector<Case> cases = {
        {"two touchdowns: an interception cut short", true, 2, 20, Rolls({Dice(1, 1), D100(69), Range(12, 10, 15)}), 8},
        {"two touchdowns: a scoring fumble kept", false, 2, 20, Rolls({Dice(1, 1), D100(50)}), 100},
        {"three touchdowns: a fumble cut short", false, 3, 30, Rolls({Dice(1, 1), D100(50), D100(59), Range(10, 10, 15)}), 20},
        {"four touchdowns: the cut never below 0", true, 4, 8, Rolls({Dice(1, 1), D100(89), Range(12, 10, 15)}), 0},
        {"no touchdowns: a short interception return goes all the way", true, 0, 30, Rolls({Dice(1, 5), D100(94)}), 30},
        {"no touchdowns: a short interception return stays", true, 0, 30, Rolls({Dice(1, 5), D100(93)}), 19},
        {"not on the season list counts none", true, -1, 30, Rolls({Dice(1, 5), D100(94)}), 30},
    };
    for (const Case& c : cases) {
        KickFixture f;
        const std::int32_t lReturner = A + Cov + 1;
        P(lReturner).CardDefRet = 5;
        if (c.iSeasonTDs >= 0) {
            auto s = std::make_shared<clsPlayerStats>();
            s->PlayerId = lReturner;
            s->iDefTDs = static_cast<std::int16_t>(c.iSeasonTDs);
            g_oSeasonStats.Add(s);
        }
        clsGameInfo& g = G();
        g.sTeamWBall = "Away";
        g.sField = "Home";
        g.iYardline = static_cast<std::int16_t>(c.iToGoal);
        WithDraws(c.aDraws, [&] {
            if (c.bInterception)
                ComputeInterceptionReturn(lReturner);
            else
                ComputeFumbleReturn(lReturner);
        });
        EXPECT_EQ(g.iTOReturn, c.iReturn) << c.sName;
    }
}

// ---------------------------------------------------------------- fake kicks

TEST(FakeKick, WhoThrowsWhoRunsAndWhatItGains) {
    struct Case {
        const char* sName;
        int iKind, iToGoal, iDistance;
        bool bNoHolder, bNoCoverage2;
        std::vector<double> aDraws;
        int iPasser, iReceiver, iRunner, iYardage, iPoints;
        const char* sEnd;
    };
    const std::vector<Case> cases = {
        {"field goal without a holder: the kicker throws", 1, 20, 10, true, false, D100s({50, 85}), H + K,
         H + Cov + 2, 0, 0, 0, "John P502 throws the pass[B]\r\nJohn P512[B] can't make the grab. It was a failed attempt."},
        {"a pass on fourth and 5 from the 12 scores", 1, 12, 5, false, false, Rolls({D100s({50, 86}), Range(7, 1, 20)}),
         H + Holder, H + Cov + 2, 0, 12, 6, "John P512[B] grabs and scores the touchdown!"},
        {"a punt pass is the punter's", 2, 60, 8, false, true, Rolls({D100s({50, 86}), Range(3, 1, 20)}), H + Pu,
         H + Cov + 3, 0, 11, 0, " makes the catch and gets the first down!"},
        {"a punt run is never the punter's", 2, 60, 3, false, true, Rolls({D100s({51, 85, 81}), Range(1, 1, 5)}), 0, 0,
         H + Cov + 3, 2, 0, "He fell a little short. It was a failed attempt."},
        {"a failed run gains nothing mostly", 1, 60, 3, false, false, D100s({51, 85, 80}), 0, 0, H + Holder, 0, 0,
         "He fell a little short. It was a failed attempt."},
        {"a run that works", 1, 60, 3, false, false, Rolls({D100s({51, 86}), Range(4, 1, 20)}), 0, 0, H + Holder, 7, 0,
         "He made it - the fake worked!"},
    };
    for (const Case& c : cases) {
        KickFixture f;
        if (c.bNoHolder)
            ST(kHome).SetHolder(1, 0);
        if (c.bNoCoverage2)
            ST(kHome).SetCoverage(2, 0);
        KickFixture::HomeSnapAt(c.iToGoal, 4, c.iDistance);
        G().iSTPlay = static_cast<std::int16_t>(c.iKind == 1 ? 1 : 2);
        G().sPBPMes = "left over";
        WithDraws(c.aDraws, [&] { modAudible::RunFakeKick(static_cast<std::int16_t>(c.iKind)); });
        const clsGameInfo& g = G();
        EXPECT_EQ(g.iSTPlay, 0) << c.sName;
        EXPECT_EQ(g.sPBPMes.rfind(c.iKind == 1 ? "They line up for the Field Goal...[B]\r\nWait, it's a fake![B]\r\n"
                                               : "They line up for the Punt...[B]\r\nWait, it's a fake![B]\r\n",
                                  0),
                  0u)
            << c.sName;
        EXPECT_TRUE(g.sPBPMes.ends_with(c.sEnd)) << c.sName << ": " << g.sPBPMes;
        EXPECT_EQ(g.lPasser, c.iPasser) << c.sName;
        EXPECT_EQ(g.lReceiver, c.iReceiver) << c.sName;
        EXPECT_EQ(g.lRunner, c.iRunner) << c.sName;
        EXPECT_EQ(g.iYardage, c.iYardage) << c.sName;
        EXPECT_EQ(g.iPoints, c.iPoints) << c.sName;
    }
}

// ---------------------------------------------------------------- replays

TEST(Kicks, TheSameSeedReplaysEveryKick) {
    auto play = [](std::uint64_t seed, void (*kick)(), bool bKickoff) {
        KickFixture f;
        P(H + KO).CardKO = 3;
        P(H + K).CardFG = 3;
        P(H + Pu).CardPunt = 3;
        if (bKickoff)
            KickFixture::KickFrom("Home", 35, 1);
        else
            KickFixture::HomeSnapAt(35);
        platform::Randomize(seed);
        kick();
        const clsGameInfo& g = G();
        return std::make_tuple(g.sPBPMes, g.sTeamWBall, g.sField, g.iYardline, g.iDown, g.iDistance, g.iKickLength,
                               g.iKickReturn, g.iFGResult, g.iPoints, g.lReturner, g.lBlockPlayer,
                               g.GetPenaltyIndex(1), g.GetPenaltyMes(1));
    };
    for (std::uint64_t seed = 1; seed <= 5; ++seed)
        for (auto [kick, bKickoff] : {std::pair{&RunKickoff, true}, std::pair{&RunPunt, false},
                                      std::pair{&RunFieldGoal, false}, std::pair{&RunExtraPoint, false}})
            EXPECT_EQ(play(seed, kick, bKickoff), play(seed, kick, bKickoff)) << seed;
}

// With nothing reading the game's text a kickoff, free kick or punt leaves its
// sentence unmade, and plays as the same kick: the same ball, spot, lengths,
// returner, flag and flagged player, injury, and the same next draw. (A flag's
// own words are left unmade the same way.)
TEST(Kicks, AKickNobodyReadsLeavesItsSentenceUnmadeButNotItsDraws) {
    struct Kick {
        void (*run)();
        int iAction, iSpot; // a kick from the tee (iAction 1 or 3), or a punt with iSpot yards to go
    };
    auto play = [](std::uint64_t seed, const Kick& k, bool bRead) {
        KickFixture f;
        if (!bRead)
            modSimEngine::g_fnAfterAction = nullptr;
        P(H + KO).CardKO = 3;
        P(H + Pu).CardPunt = 3;
        P(A + KR1).CardKR = 4;
        P(A + PR1).CardPR = 4;
        if (k.iAction > 0)
            KickFixture::KickFrom("Home", k.iSpot, k.iAction);
        else
            KickFixture::HomeSnapAt(k.iSpot);
        platform::Randomize(seed);
        k.run();
        const clsGameInfo& g = G();
        // The sentence opens on the kicker's name; unread, only a fumble's own
        // words (which the fumble makes for itself) may stand there.
        const char* sKicker = k.iAction > 0 ? "John P501" : "John P503";
        EXPECT_EQ(g.sPBPMes.rfind(sKicker, 0) == 0, bRead) << seed << ": " << g.sPBPMes;
        return std::make_tuple(g.sTeamWBall, g.sField, g.iYardline, g.iDown, g.iDistance, g.iKickLength, g.iNetKick,
                               g.iKickReturn, g.iTB, g.iFC, g.iInside20, g.iPoints, g.lReturner, g.iFumble,
                               g.iInjury, g.GetPenaltyIndex(1), g.GetPenaltyPlayer(1), platform::Rnd());
    };
    const Kick kicks[] = {{&RunKickoff, 1, 35}, {&RunKickoff, 3, 20}, {&RunPunt, 0, 35}, {&RunPunt, 0, 62},
                          {&RunPunt, 0, 85}};
    for (const Kick& k : kicks)
        for (std::uint64_t seed = 1; seed <= 40; ++seed)
            EXPECT_EQ(play(seed, k, true), play(seed, k, false)) << seed << " spot " << k.iSpot;
}
