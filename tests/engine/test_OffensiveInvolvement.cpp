// The offence's part in a play: the target and his route's depth, the
// receiver who carries, the yards after the catch, the credit and blame of
// passers, receivers, backs and blockers, and the play's sentence.
#include "engine/PersonnelFixture.h"

#include "engine/modOffEngine.h"
#include "engine/modSimEngine.h"
#include "playbook/clsOffPlay.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <functional>

using namespace personnel_test;
using namespace modSimEngine;

namespace {

std::vector<double> R(int v, int lo, int hi) { return Range(v, lo, hi); }

struct Option {
    std::int16_t iCode;
    const char* sRoute;
};

// A play of the catalogue made for the test, called for the snap.
clsOffPlay& CallPlay(std::int16_t iType, std::int16_t iCode, const char* sDir, std::initializer_list<Option> options) {
    auto p = std::make_shared<clsOffPlay>();
    p->Id = 900;
    while (modGlobals::g_oOffPlays->Exists(p->Id))
        ++p->Id;
    p->PlayType = iType;
    p->PlayCode = iCode;
    p->Formation = 4;
    p->SetPlayDir(sDir);
    std::int16_t i = 1;
    for (const Option& o : options) {
        p->SetOption(o.iCode, i);
        p->SetRoute(o.sRoute, i);
        ++i;
    }
    modGlobals::g_oOffPlays->Add(p);
    G().iOffensePlay = p->Id;
    G().iOPlayType = iType;
    return *p;
}

} // namespace

TEST(PassTarget, LineupSlotCodes) {
    PersonnelFixture f;
    g_alWR = {0, 171, 181, 191, 192, 193};
    g_alTE = {0, 201, 202, 203};
    g_lRB = 121;
    g_lFB = 151;
    g_alWB = {0, 271, 0};
    const std::pair<std::int32_t, std::int16_t> cases[] = {{171, 3}, {181, 4}, {191, 5}, {201, 6}, {121, 1}, {151, 2},
                                                           {192, 14}, {193, 15}, {202, 12}, {203, 13}, {271, 10}, {999, 0}};
    for (const auto& [lId, iCode] : cases)
        EXPECT_EQ(modOffEngine::GetLineupSlotCode(lId), iCode) << lId;
    // An empty slot matches an id of 0: the last wingback here.
    EXPECT_EQ(modOffEngine::GetLineupSlotCode(0), 11);
    // The same player in two receiver slots: the later one stands.
    g_alWR[3] = 171;
    EXPECT_EQ(modOffEngine::GetLineupSlotCode(171), 5);
}

TEST(PassTarget, AScreenGoesToItsFirstOptionWithoutScoring) {
    PersonnelFixture f;
    CallPlay(3, 5, "", {{1, "f1"}, {3, "s1"}});
    g_lRB = RB + 1;
    g_alWR[1] = SE + 1;
    WithDraws({}, [] { modOffEngine::ChooseTargetReceiver(); });
    EXPECT_EQ(G().lReceiver, RB + 1);

    // An empty first option falls back to the usual choice: the receiver at option 2.
    G().lReceiver = 0;
    g_lRB = 0;
    WithDraws(Rolls({R(30, 5, 70), R(5, 5, 10)}), [] { modOffEngine::ChooseTargetReceiver(); });
    EXPECT_EQ(G().lReceiver, SE + 1);
}

TEST(PassTarget, TheQuarterbacksOwnOptionSometimesKeepsTheBall) {
    PersonnelFixture f;
    CallPlay(3, 1, "", {{7, "r0"}, {3, "s1"}});
    g_alWR[1] = SE + 1;
    WithDraws(D100s({81}), [] { modOffEngine::ChooseTargetReceiver(); });
    EXPECT_EQ(G().lReceiver, -1);
    G().lReceiver = 0;
    WithDraws(Rolls({D100s({80}), R(30, 5, 70), R(5, 5, 10)}), [] { modOffEngine::ChooseTargetReceiver(); });
    EXPECT_EQ(G().lReceiver, SE + 1);
}

TEST(PassTarget, BusyReceiversAllScoreOneAndTheFirstListedIsTheTarget) {
    PersonnelFixture f;
    CallPlay(4, 1, "", {{4, "o2"}, {3, "s3"}});
    g_alWR[1] = SE + 1;
    g_alWR[2] = FL + 1;
    Line(SE + 1).iWRCatches = 2;
    Line(FL + 1).iWRCatches = 2;
    WithDraws(D100s({85, 85}), [] { modOffEngine::ChooseTargetReceiver(); });
    EXPECT_EQ(G().lReceiver, SE + 1);
}

TEST(PassTarget, ATightEndWhoHasCaughtPlentyIsLookedOffMostOfTheTime) {
    for (const int iRoll : {30, 31}) {
        PersonnelFixture f;
        G().iQuarter = 4;
        CallPlay(3, 1, "", {{6, "h1"}, {3, "s1"}});
        g_alWR[1] = SE + 1;
        g_alTE[1] = TE + 1;
        P(TE + 1).pos = 4; // the same open score as the receiver: the rolls decide
        Line(TE + 1).iWRCatches = 9;
        // The receiver (5 and a bonus of 5) and the tight end, whose ninth catch
        // leaves him open only on a d100 above 85 (then 65).
        WithDraws(Rolls({R(5, 5, 70), R(5, 5, 10), D100s({86}), R(65, 5, 65), D100s({iRoll})}),
                  [] { modOffEngine::ChooseTargetReceiver(); });
        EXPECT_EQ(G().lReceiver, iRoll > 30 ? SE + 1 : TE + 1);
    }
}

namespace open_score_test {

const testing_support::ReferenceTables& Ref() {
    static const testing_support::ReferenceTables ref("tests/engine/data/open_score.txt");
    return ref;
}

} // namespace open_score_test

// A receiver fresh in the game: the slot's draw (at its lowest here), his base
// and the bonus of the option, a drawn bonus at both ends of its range.
TEST(PassTarget, TheOpenScoreBonusByOptionAndPositionMatchesTheWrittenCopy) {
    PersonnelFixture f;
    struct Column {
        std::size_t iCol;
        std::int32_t lPlayer;
        std::int16_t iPos;
    } columns[] = {{1, RB + 1, 2}, {1, FB + 1, 3}, {2, TE + 1, 5}, {3, SE + 1, 4}, {3, QB + 1, 1}};
    for (const testing_support::ReferenceRow& row : open_score_test::Ref().Table("bonus"))
        for (const Column& c : columns) {
            P(c.lPlayer).pos = c.iPos;
            const bool bBack = c.iPos == 2 || c.iPos == 3;
            const double dBase = bBack ? P(c.lPlayer).GetOpenScoreRB() : P(c.lPlayer).GetOpenScoreWR();
            const std::string& sBonus = row.Text(c.iCol);
            const std::size_t iDash = sBonus.find('-', 1);
            const bool bDrawn = iDash != std::string::npos;
            const int iLow = bDrawn ? std::stoi(sBonus.substr(0, iDash)) : std::stoi(sBonus);
            const int iHigh = bDrawn ? std::stoi(sBonus.substr(iDash + 1)) : iLow;
            for (const int iBonus : {iLow, iHigh}) {
                std::vector<double> draws = R(5, 5, 70);
                if (bDrawn)
                    draws.push_back(engine_tests::Draw(iBonus, iLow, iHigh));
                std::optional<double> dScore;
                WithDraws(draws, [&] {
                    dScore = modOffEngine::GetReceiverOpenScore(c.lPlayer, 5, 70, static_cast<std::int16_t>(row.Int(0)));
                });
                ASSERT_TRUE(dScore) << row.Where(c.iCol);
                EXPECT_DOUBLE_EQ(*dScore, 5 + dBase + iBonus) << row.Where(c.iCol) << " position " << c.iPos;
            }
        }
}

TEST(PassTarget, TheDepthComesFromTheTargetsRoute) {
    struct Case {
        std::vector<Option> options;
        std::int16_t iExpected;
    } cases[] = {{{{3, "p1"}}, 3}, {{{3, "pL2"}}, 4}, {{{3, "s3"}}, 5}, {{{3, "s7"}}, 5}, {{{3, "x"}, {3, "i1"}}, 3},
                 {{{4, "o2"}}, 0}};
    for (const Case& c : cases) {
        PersonnelFixture f;
        auto& play = CallPlay(4, 1, "", {});
        for (std::size_t i = 0; i < c.options.size(); ++i) {
            play.SetOption(c.options[i].iCode, static_cast<std::int16_t>(i + 1));
            play.SetRoute(c.options[i].sRoute, static_cast<std::int16_t>(i + 1));
        }
        g_alWR[1] = SE + 1;
        g_alWR[2] = FL + 1;
        G().lReceiver = SE + 1;
        G().iOPlayType = 99;
        modOffEngine::SetPassDepthFromRoute();
        // No option of the target's slot (0 below): the depth stays as called.
        EXPECT_EQ(G().iOPlayType, c.iExpected == 0 ? 99 : c.iExpected) << c.options.front().sRoute;
    }
}

TEST(PassTarget, TheFastestReceiverCarriesAReceiverRun) {
    PersonnelFixture f;
    g_alWR[1] = SE + 1;
    g_alWR[2] = FL + 1;
    P(FL + 1).PlayerAttr().Speed = 70;
    std::int32_t lRunner = 0;
    // Equal rolls: the faster flanker.
    WithDraws(Rolls({R(5, 1, 10), R(5, 1, 10)}), [&] { lRunner = modOffEngine::ChooseReceiverRunner(); });
    EXPECT_EQ(lRunner, FL + 1);
    // Equal scores keep the split end, visited first.
    P(FL + 1).PlayerAttr().Speed = 60;
    WithDraws(Rolls({R(5, 1, 10), R(5, 1, 10)}), [&] { lRunner = modOffEngine::ChooseReceiverRunner(); });
    EXPECT_EQ(lRunner, SE + 1);
    ClearLineups();
    WithDraws({}, [&] { lRunner = modOffEngine::ChooseReceiverRunner(); });
    EXPECT_EQ(lRunner, 0);
}

TEST(PassTarget, YardsAfterTheCatch) {
    struct Case {
        const char* sName;
        std::int16_t iType, iYardage, iPos;
        int iQuickness; // every rating of the receiver
        std::vector<double> draws;
        std::int16_t iYAC;
    } cases[] = {
        {"a quick receiver's 5-yard short catch: RandomInteger(3, 1) is 2", 3, 5, 4, 90, {0.5}, 2},
        {"a 60-yard completion with a small computed gain", 5, 60, 4, 50, Rolls({R(4, 3, 9), R(12, 9, 18)}), 12},
        {"a back's 3-yard catch: the whole 3 yards", 3, 3, 2, 60, Rolls({R(1, 0, 1), R(2, 1, 5)}), 3},
        {"a back losing 2 yards on a catch", 3, -2, 2, 60, Rolls({R(0, 0, 1), R(1, 1, 5)}), -2},
        {"a pass type other than short, medium or long", 1, 20, 4, 90, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        PersonnelFixture f;
        clsPlayer& p = P(SE + 1);
        p.pos = c.iPos;
        p.PlayerAttr().Speed = p.PlayerAttr().Acceleration = p.PlayerAttr().Agility =
            static_cast<std::int16_t>(c.iQuickness);
        p.PlayerSkills().RouteRunning = static_cast<std::int16_t>(c.iQuickness);
        G().iOPlayType = c.iType;
        G().iYardage = c.iYardage;
        std::int16_t iYAC = -99;
        WithDraws(c.draws, [&] { iYAC = modOffEngine::ComputeYardsAfterCatch(std::to_string(SE + 1)); });
        EXPECT_EQ(iYAC, c.iYAC);
    }
}

TEST(OffensiveCredit, HowWornABallCarrierIs) {
    PersonnelFixture f;
    struct Case {
        int iEndurance, iCarries, iQuarter, iCode;
    } cases[] = {{90, 20, 3, 0}, {90, 20, 2, 3}, {90, 16, 2, 2}, {90, 14, 2, 1}, {60, 33, 4, 4}, {55, 4, 1, 0},
                 {55, 5, 1, 2},  {55, 6, 1, 2},  {55, 7, 1, 3},  {75, 6, 1, 1}, {45, 6, 1, 3}};
    for (const Case& c : cases) {
        P(RB + 1).PlayerAttr().Endurance = static_cast<std::int16_t>(c.iEndurance);
        Line(RB + 1).iRBRushes = c.iCarries;
        G().iQuarter = static_cast<std::int16_t>(c.iQuarter);
        EXPECT_EQ(modOffEngine::CheckRunnerFatigue(RB + 1), c.iCode)
            << c.iEndurance << " " << c.iCarries << " q" << c.iQuarter;
    }
}

TEST(OffensiveCredit, OneRollAgainstTheCardsGrade) {
    PersonnelFixture f;
    g_lQB = QB + 1;
    struct Case {
        const char* sCard;
        std::vector<double> draws;
        bool bMarked;
    } cases[] = {{"QB41", D100s({81}), true}, {"QB41", D100s({80}), false}, {"QB21", D100s({61}), true}, {"", {}, false}};
    for (const Case& c : cases) {
        P(QB + 1).SetCardQB(c.sCard);
        G().lBadPass = 0;
        WithDraws(c.draws, [] { modOffEngine::CheckBadPass(); });
        EXPECT_EQ(G().lBadPass, c.bMarked ? QB + 1 : 0) << c.sCard;
    }
    // A back is graded by the first three characters of his card.
    CallPlay(1, 1, "", {{1, ""}});
    g_lRB = RB + 1;
    P(RB + 1).SetCardRB("RB4I1");
    WithDraws(D100s({76}), [] { modOffEngine::CheckCreatedRun(); });
    EXPECT_EQ(G().lCreateRun, RB + 1);
    // Nobody is graded when the called play names the fullback: his card holds no grade text.
    CallPlay(1, 1, "", {{2, ""}});
    g_lFB = FB + 1;
    WithDraws({}, [] { modOffEngine::CheckMissedHole(); });
    EXPECT_EQ(G().lMissedHole, 0);
}

TEST(OffensiveCredit, BlockersRankedWithTheEarlierAheadOnATie) {
    for (const int iShake : {80, 81}) {
        PersonnelFixture f;
        g_lLT = LT + 1;
        g_lLG = LT + 2; // two tackles: the same rating
        WithDraws(Rolls({R(10, 5, 20), R(10, 5, 20), D100s({iShake})}), [] { modOffEngine::CreditPassPancake(); });
        // With fewer than four ranked the shake-up leaves nobody.
        EXPECT_EQ(G().lPancake, iShake > 80 ? 0 : LT + 1);
    }
}

// Every place that blocks is listed, eleven of them: the last listed, the
// second wing back, takes the credit when his draw lifts him over the others
// (all of them rate the same).
TEST(OffensiveCredit, AllElevenBlockersAreRanked) {
    struct Case {
        const char* sName;
        void (*credit)();
        int iLaterHigh;
        std::int32_t clsGameInfo::*pMark;
    } cases[] = {{"run block", &modOffEngine::CreditRunBlock, 17, &clsGameInfo::lRunBlock},
                 {"pass pancake", &modOffEngine::CreditPassPancake, 10, &clsGameInfo::lPancake}};
    for (const Case& c : cases) {
        PersonnelFixture f;
        G().iQuarter = 1;
        g_lLT = LT + 1;
        g_lLG = LG + 1;
        g_lC = C + 1;
        g_lRG = RG + 1;
        g_lRT = RT + 1;
        g_lFB = FB + 1;
        g_alTE[1] = TE + 1;
        g_alTE[2] = TE + 2;
        g_alTE[3] = TE + 3;
        g_alWB[1] = WB + 1;
        g_alWB[2] = WB + 2;
        std::vector<double> draws;
        for (int i = 1; i <= 5; ++i)
            draws.push_back(engine_tests::Draw(5, 5, 20));
        for (int i = 6; i <= 10; ++i)
            draws.push_back(engine_tests::Draw(1, 1, c.iLaterHigh));
        draws.push_back(engine_tests::Draw(c.iLaterHigh, 1, c.iLaterHigh));
        draws.push_back(engine_tests::Draw(1, 1, 100)); // no shake-up
        WithDraws(draws, c.credit);
        EXPECT_EQ(G().*c.pMark, WB + 2) << c.sName;
    }
}

TEST(OffensiveCredit, ThePancakeGatekeeperAndTheTargetedReceiver) {
    PersonnelFixture f;
    G().iQuarter = 1;
    Line(LT + 1).iOLPancakes = 1;
    std::int32_t lResult = -1;
    WithDraws(D100s({60}), [&] { lResult = modOffEngine::IsPancakeCandidate(LT + 1); });
    EXPECT_EQ(lResult, 0);
    G().iQuarter = 2;
    WithDraws({}, [&] { lResult = modOffEngine::IsPancakeCandidate(LT + 1); });
    EXPECT_EQ(lResult, LT + 1);
    EXPECT_EQ(modOffEngine::IsRunBlockCandidate(0), 0);

    // The targeted tight end is never blamed for the sack: only the tackle and the other tight end rank.
    g_lLT = LT + 1;
    g_alTE[1] = TE + 1;
    g_alTE[2] = TE + 2;
    G().lReceiver = TE + 1;
    WithDraws(Rolls({R(1, 1, 25), R(15, 1, 15), D100s({1})}), [] { modOffEngine::ChooseSackAllowedBlocker(); });
    EXPECT_TRUE(G().lSackAllowed == LT + 1 || G().lSackAllowed == TE + 2) << G().lSackAllowed;
}

namespace credit_grades_test {

const testing_support::ReferenceTables& Ref() {
    static const testing_support::ReferenceTables ref("tests/engine/data/credit_grades.txt");
    return ref;
}

// The check of the copy's name on its player with the card; the mark it leaves.
std::int32_t CheckByCard(const std::string& sCheck, const std::string& sGrade, const std::vector<double>& draws) {
    clsGameInfo& g = G();
    g.lBadPass = g.lGreatPass = g.lCreateRun = g.lMissedHole = 0;
    const std::string sCard = sGrade + (sGrade.rfind("RB", 0) == 0 ? "I1" : "1");
    if (sCheck == "bad pass" || sCheck == "great pass") {
        P(QB + 1).SetCardQB(sCard);
        WithDraws(draws, sCheck == "bad pass" ? modOffEngine::CheckBadPass : modOffEngine::CheckGreatPass);
        return sCheck == "bad pass" ? g.lBadPass : g.lGreatPass;
    }
    P(RB + 1).SetCardRB(sCard);
    if (sCheck == "created run") {
        WithDraws(draws, modOffEngine::CheckCreatedRun);
        return g.lCreateRun;
    }
    WithDraws(draws, modOffEngine::CheckMissedHole);
    return g.lMissedHole;
}

} // namespace credit_grades_test

TEST(OffensiveCredit, EveryGradeOfTheOneRollChecksMatchesTheWrittenCopy) {
    PersonnelFixture f;
    g_lQB = QB + 1;
    g_lRB = RB + 1;
    CallPlay(1, 1, "", {{1, ""}}); // the back of the first option is graded
    using credit_grades_test::CheckByCard;
    using testing_support::ReferenceRow;
    for (const ReferenceRow& row : credit_grades_test::Ref().Table("card")) {
        const int t = row.Int(2);
        const std::int32_t lPlayer = row.Text(0) == "bad pass" || row.Text(0) == "great pass" ? QB + 1 : RB + 1;
        EXPECT_EQ(CheckByCard(row.Text(0), row.Text(1), D100s({t})), 0) << row.Where(2);
        EXPECT_EQ(CheckByCard(row.Text(0), row.Text(1), D100s({t + 1})), lPlayer) << row.Where(2);
    }
    for (const ReferenceRow& row : credit_grades_test::Ref().Table("card_none"))
        EXPECT_EQ(CheckByCard(row.Text(0), row.Text(1), {}), 0) << row.Where(1);

    G().lReceiver = SE + 1;
    for (const ReferenceRow& row : credit_grades_test::Ref().Table("hands")) {
        const int t = row.Int(2);
        for (const std::size_t iCol : {std::size_t{0}, std::size_t{1}}) {
            const int iHands = row.Text(iCol) == "-" ? (iCol == 0 ? 1 : 100) : row.Int(iCol);
            P(SE + 1).PlayerSkills().Hands = static_cast<std::int16_t>(iHands);
            for (const int iRoll : {t, t + 1}) {
                G().lDroppedPass = 0;
                WithDraws(D100s({iRoll}), modOffEngine::CheckDroppedPass);
                EXPECT_EQ(G().lDroppedPass, iRoll > t ? SE + 1 : 0) << row.Where(2) << " hands " << iHands;
            }
        }
    }
}

TEST(PlaySentence, GradeSentences) {
    PersonnelFixture f;
    const std::pair<std::int16_t, const char*> cases[] = {
        {1, " J. P101 with the great pass."},
        {2, " J. P101 created the big run with his own skills."},
        {3, " J. P101 made a great catch."},
        {4, " J. P101 made a bad pass."},
        {5, " J. P101 missed a hole that could have resulted in a bigger gain."},
        {6, " QB J. P101 ran an incorrect route."},
        {7, " QB J. P101 missed a block that hurt the play."},
        {8, " QB J. P101 allowed the sack."},
        {9, " QB J. P101 earned a pancake on the play."},
        {10, " QB J. P101 had a key block on the run."},
        {11, " QB J. P101 missed a tackle."},
        {12, " QB J. P101 was out of position on the play."},
        {13, " QB J. P101 hurried the QB."},
        {14, " QB J. P101 broke up the pass."},
        {15, " QB J. P101 allowed the big play."},
        {16, " QB J. P101 dropped the pass."},
        {0, ""},
        {17, ""},
    };
    for (const auto& [iCode, sText] : cases)
        EXPECT_EQ(modOffEngine::BuildGradeText(QB + 1, iCode), sText) << iCode;
    EXPECT_EQ(modOffEngine::BuildGradeText(999, 1), "");
}

TEST(PlaySentence, TheLineOfEachKindOfPlay) {
    struct Case {
        const char* sName;
        std::function<void(clsGameInfo&)> setup;
        std::vector<double> draws;
        const char* sExpected;
    };
    // A fumble's story longer than the line's own room on the stack.
    static const std::string sLongStory = " He fumbles the ball" + std::string(300, '.');
    static const std::string sLongFumble = "RB J. P121 runs up the middle for 3 yards" + sLongStory;
    const Case cases[] = {
        {"a fumbled run names no tackler and tells the fumble's story, of any length",
         [](clsGameInfo& g) {
             CallPlay(1, 2, "", {{1, ""}});
             g.lRunner = RB + 1;
             g.iYardage = 3;
             g.lTackler1 = LDE + 1;
             g.iFumble = 1;
             g.sPBPMes = sLongStory;
         },
         {}, sLongFumble.c_str()},
        {"an inside run to the left with two tacklers",
         [](clsGameInfo& g) {
             CallPlay(1, 2, "L", {{1, ""}});
             g.lRunner = RB + 1;
             g.iYardage = 1;
             g.lTackler1 = LDE + 1;
             g.lTackler2 = MLB + 1;
         },
         D100s({26}), "RB J. P121 runs left guard for 1 yard (DE J. P301, ILB J. P391). "},
        {"a touchdown run off tackle",
         [](clsGameInfo& g) {
             CallPlay(2, 2, "R", {{1, ""}});
             g.lRunner = RB + 1;
             g.iYardage = 70;
             g.lTackler1 = LDE + 1;
         },
         D100s({25}), "RB J. P121 runs right tackle for 70 yards ****Touchdown!*****"},
        {"a loss behind the line with no tackler drops the fumble story",
         [](clsGameInfo& g) {
             CallPlay(1, 2, "", {{1, ""}});
             g.lRunner = RB + 1;
             g.iYardage = -2;
             g.iSack = 2;
             g.iFumble = 1;
             g.sPBPMes = " He fumbles the ball after a hit by J. P301.";
         },
         {}, "RB J. P121 runs up the middle for -2 yards"},
        {"an outside run out of bounds",
         [](clsGameInfo& g) {
             CallPlay(2, 2, "", {{1, ""}});
             g.lRunner = RB + 1;
             g.iYardage = 9;
             g.iOB = 1;
         },
         {}, "RB J. P121 runs outside for 9 yards (OOB)."},
        {"a completion on a post route out of bounds",
         [](clsGameInfo& g) {
             CallPlay(4, 1, "", {{3, "p2"}});
             g.lReceiver = SE + 1;
             g.iComplete = 1;
             g.iOB = 1;
             g.iYardage = 12;
         },
         {}, "QB J. P101 completes a 12 yard post to WR J. P171 (OOB)."},
        {"a screen, tackled",
         [](clsGameInfo& g) {
             CallPlay(3, 5, "", {{1, "f1"}});
             g.lReceiver = RB + 1;
             g.iComplete = 1;
             g.iYardage = 4;
             g.lTackler1 = PCB + 1;
         },
         {}, "QB J. P101 completes a 4 yard screen to RB J. P121 (CB J. P421). "},
        {"a completion without a target",
         [](clsGameInfo& g) {
             CallPlay(4, 1, "", {{3, "p2"}});
             g.iComplete = 1;
             g.iOB = 1;
             g.iYardage = 5;
         },
         {}, "QB J. P101 completes a 5 yard pass to  None (OOB)."},
        {"a two-point pass",
         [](clsGameInfo& g) {
             CallPlay(3, 1, "", {{3, "s1"}});
             g.iAction = 2;
             g.sField = "Away";
             g.iYardline = 3;
             g.lReceiver = SE + 1;
             g.iComplete = 1;
             g.iYardage = 3;
         },
         {}, "QB J. P101 completes a 3 yard streak to WR J. P171 ****Two Points!*****"},
        {"a sack",
         [](clsGameInfo& g) {
             CallPlay(4, 1, "", {{3, "p2"}});
             g.iSack = 1;
             g.iYardslost = -7;
             g.iYardage = -7;
             g.lTackler1 = LDE + 1;
             g.lSackAllowed = LT + 1;
         },
         {}, "QB J. P101 gets sacked for a 7 yard loss (DE J. P301).  OT J. P221 allowed the sack."},
        {"a scramble that ends in a sack",
         [](clsGameInfo& g) {
             CallPlay(4, 1, "", {{3, "p2"}});
             g.iSack = 1;
             g.iComplete = -1;
             g.iYardslost = -3;
         },
         {}, "QB J. P101 scrambles out of the pocket and gets sacked for a 3 yard loss "},
        {"an incompletion broken up, with the grades in their order",
         [](clsGameInfo& g) {
             CallPlay(4, 1, "", {{3, "p2"}});
             g.lReceiver = SE + 1;
             g.lPassDefense = PCB + 1;
             g.lQBHurry = LDE + 1;
             g.lBadPass = QB + 1;
         },
         {},
         "QB J. P101 throws an incomplete pass to WR J. P171 (CB J. P421). J. P101 made a bad pass. DE J. P301 hurried "
         "the QB. CB J. P421 broke up the pass."},
        {"an interception keeps its own sentence",
         [](clsGameInfo& g) {
             CallPlay(4, 1, "", {{3, "p2"}});
             g.iInt = 1;
             g.sPBPMes = "J. P101 has his 9 yard pass intercepted by J. P421 at the SOU 40.";
         },
         {}, "J. P101 has his 9 yard pass intercepted by J. P421 at the SOU 40."},
        {"a safety leaves the line to the safety's own message, grades only",
         [](clsGameInfo& g) {
             CallPlay(4, 1, "", {{3, "p2"}});
             g.iSack = 1;
             g.iYardslost = -4;
             g.iYardline = -1;
             g.sPBPMes = "";
             g.lSackAllowed = LT + 1;
         },
         {}, " OT J. P221 allowed the sack."},
        {"a very high injury frequency rolls for an injury on every snap",
         [](clsGameInfo& g) {
             CallPlay(2, 2, "", {{1, ""}});
             modGlobals::g_oConfig->iInjury = 4;
             g.lRunner = RB + 1;
             g.iYardage = 2;
         },
         D100s({3}), "RB J. P121 runs outside for 2 yards"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        PersonnelFixture f;
        g_lQB = QB + 1;
        g_alWR[1] = SE + 1;
        g_lRB = RB + 1;
        c.setup(G());
        WithDraws(c.draws, [] { modOffEngine::BuildOffensePlayText(); });
        EXPECT_EQ(G().sPBPMes, c.sExpected);
    }
}
