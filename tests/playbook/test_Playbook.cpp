// Playbooks: the sort and the weighted pick, a head coach's default books, and
// the offensive and defensive selectors the play calling uses.
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "playbook/PlayCallingFixture.h"
#include "playbook/PlaybookFixture.h"
#include "playbook/ScriptedDraws.h"
#include "playbook/modPlayerOveralls.h"
#include "playbook/modPlays.h"
#include "staff/modStaff.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace modGlobals;
using namespace playbook_tests;
using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {

class PlaybookTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        modSimEngine::g_aiHomePlayCalls = {};
        modSimEngine::g_aiAwayPlayCalls = {};
    }
    void TearDown() override {
        modSimEngine::g_aiHomePlayCalls = {};
        modSimEngine::g_aiAwayPlayCalls = {};
        LeagueTest::TearDown();
    }
};

std::vector<int> Order(const clsPlaybookBase& book) {
    std::vector<int> v;
    for (std::int16_t i = 1; i <= 100; ++i)
        v.push_back(book.GetPlayOrder(i));
    return v;
}

void AddEntry(clsPlaybookBase& book, std::int16_t iPlay, std::int16_t iPercent) {
    auto e = std::make_shared<clsPlayBookEntry>();
    e->Id = iPlay;
    e->iPercent = iPercent;
    book.Add(e);
}

// Scores given in order to n candidates, each one higher than the last, so the
// last candidate wins; then the stage roll d.
std::vector<double> RisingScores(int lo, int hi, int n, int d) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i)
        v.push_back(Draw(lo, hi, lo + i));
    v.push_back(Roll(d));
    return v;
}

} // namespace

// --- Sort and weighted pick ---

TEST_F(PlaybookTest, SortingPutsTheHighestFirstWithTheSelectionSortsTieOrder) {
    const std::vector<std::pair<std::vector<std::pair<int, int>>, std::vector<int>>> cases = {
        {{{1, 0}, {2, 50}, {3, 0}, {4, 50}}, {2, 4, 3, 1}}, // A, B, C, D at 0, 50, 0, 50
        {{{7, 30}, {8, 70}}, {8, 7}},
        {{{5, 0}, {6, 0}, {7, 0}}, {5, 6, 7}}, // all equal keeps the order
        {{}, {}},
    };
    for (const auto& [entries, expected] : cases) {
        ClsOffPlaybook book;
        book.SetPlayOrder(99, 100); // a stale order is rebuilt whole
        for (const auto& [iPlay, iPercent] : entries)
            AddEntry(book, static_cast<std::int16_t>(iPlay), static_cast<std::int16_t>(iPercent));
        book.SortPlaybook();
        std::vector<int> want = expected;
        want.resize(100, 0);
        EXPECT_EQ(Order(book), want);
    }
}

TEST_F(PlaybookTest, TheWeightedPickWalksTheRunningTotalInPlayOrder) {
    clsDefPlaybook book;
    AddEntry(book, 41, 30);
    AddEntry(book, 42, 70);
    book.SortPlaybook();
    ClsOffPlaybook short80;
    AddEntry(short80, 11, 0);
    AddEntry(short80, 12, 80);
    short80.SortPlaybook();
    ClsOffPlaybook empty;
    const std::vector<std::tuple<const clsPlaybookBase*, int, int>> cases = {
        {&book, 1, 42}, {&book, 70, 42}, {&book, 71, 41}, {&book, 100, 41},
        {&short80, 1, 12}, {&short80, 80, 12}, {&short80, 81, 0}, {&short80, 100, 0},
        {&empty, 1, 0}};
    for (const auto& [pBook, iRoll, iPlay] : cases) {
        ScriptedRandom rnd({Roll(iRoll)}); // one draw, even for an empty book
        RandomSourceScope scope(rnd);
        EXPECT_EQ(pBook->SelectPlay(), iPlay) << "roll " << iRoll;
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
    EXPECT_EQ(book.Item("43"), nullptr);
    EXPECT_THROW(AddEntry(book, 41, 5), KeyedListError);
}

TEST_F(PlaybookTest, FullPlaybooksKeepTheirNameRawAndMakeBooksOnFirstUse) {
    ClsOffFullPlaybook off;
    off.SetName("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(off.GetName(), "ABCDEFGHIJKLMNOPQRST");
    off.SetName("Pro");
    EXPECT_EQ(off.GetName(), "Pro" + std::string(17, ' '));
    ClsDefFullPlayBook def;
    const auto pRun = def.RunPlaybook();
    EXPECT_EQ(pRun->iType, 0);
    EXPECT_EQ(pRun->Count(), 0);
    EXPECT_EQ(def.RunPlaybook(), pRun);
    EXPECT_EQ(g_oDefPlaybooks->Item("3"), nullptr);
}

// --- A head coach's default playbooks ---

TEST_F(PlaybookTest, ANewHeadCoachGetsEveryCataloguePlayAtZeroInCatalogueOrder) {
    modPlays::BuildPlayCatalogue();
    auto pCoach = std::make_shared<clsCoach>();
    pCoach->Id = 900;
    g_oCoaches->Add(pCoach);
    modStaff::CreateCoachPlaybooks(*pCoach, 12);

    ASSERT_EQ(pCoach->iOffPlayBook, 1);
    ASSERT_EQ(pCoach->iDefPlayBook, 1);
    EXPECT_EQ(g_oConfig->iOffPlayBooks, 1);
    const auto pOff = g_oOffPlaybooks->Item("1");
    EXPECT_EQ(pOff->lCoach, 900);
    EXPECT_EQ(pOff->iTeam, 12);
    const std::vector<std::pair<std::shared_ptr<ClsOffPlaybook>, int>> offBooks = {
        {pOff->IRPlaybook(), 56}, {pOff->ORPlaybook(), 49}, {pOff->SPPlaybook(), 42},
        {pOff->MPPlaybook(), 41}, {pOff->LPPlaybook(), 33}};
    std::int16_t iType = 1;
    for (const auto& [pBook, iCount] : offBooks) {
        EXPECT_EQ(pBook->Id, 1);
        EXPECT_EQ(pBook->iType, iType);
        ASSERT_EQ(pBook->Count(), iCount);
        std::vector<int> expected;
        for (const auto& pPlay : *g_oOffPlays)
            if (pPlay->PlayType == iType)
                expected.push_back(pPlay->Id);
        expected.resize(100, 0);
        EXPECT_EQ(Order(*pBook), expected) << "type " << iType;
        for (const auto& e : *pBook)
            EXPECT_EQ(e->iPercent, 0);
        ++iType;
    }
    const auto pDef = g_oDefPlaybooks->Item("1");
    const std::vector<std::tuple<std::shared_ptr<clsDefPlaybook>, int, int>> defBooks = {
        {pDef->RunPlaybook(), 1, 40}, {pDef->NormalPlaybook(), 2, 59}, {pDef->PassPlaybook(), 3, 63}};
    for (const auto& [pBook, iFocus, iCount] : defBooks) {
        EXPECT_EQ(pBook->Id, 1);
        EXPECT_EQ(pBook->iType, iFocus);
        EXPECT_EQ(pBook->Count(), iCount);
        EXPECT_EQ(pBook->GetPlayOrder(static_cast<std::int16_t>(iCount + 1)), 0);
    }
}

TEST_F(PlaybookTest, PlaybookIdsAreCountedPerLeagueAndAHiredCoachKeepsHis) {
    modPlays::BuildPlayCatalogue();
    std::vector<std::shared_ptr<clsCoach>> coaches;
    for (std::int32_t l = 1; l <= 3; ++l) {
        auto p = std::make_shared<clsCoach>();
        p->Id = 100 + l;
        g_oCoaches->Add(p);
        coaches.push_back(p);
    }
    g_oConfig->iDefPlayBooks = 4; // the two counters run apart
    for (std::size_t i = 0; i < coaches.size(); ++i)
        modStaff::CreateCoachPlaybooks(*coaches[i], static_cast<std::int16_t>(10 + i));
    EXPECT_EQ(coaches[1]->iOffPlayBook, 2);
    EXPECT_EQ(coaches[1]->iDefPlayBook, 6);
    EXPECT_EQ(g_oOffPlaybooks->Count(), 3);

    // Hired by another school: the same books with his percentages, the new team.
    auto pBook = g_oOffPlaybooks->Item("2");
    pBook->SPPlaybook()->Item(1)->iPercent = 100;
    modStaff::CreateCoachPlaybooks(*coaches[1], 40);
    EXPECT_EQ(coaches[1]->iOffPlayBook, 2);
    EXPECT_EQ(g_oOffPlaybooks->Count(), 3);
    EXPECT_EQ(g_oOffPlaybooks->Item("2"), pBook);
    EXPECT_EQ(pBook->iTeam, 40);
    EXPECT_EQ(pBook->SPPlaybook()->Item(1)->iPercent, 100);
    EXPECT_EQ(g_oDefPlaybooks->Item("6")->iTeam, 40);

    // An id that names no book counts as none: new books under the next ids.
    coaches[2]->iOffPlayBook = 77;
    modStaff::CreateCoachPlaybooks(*coaches[2], 41);
    EXPECT_EQ(coaches[2]->iOffPlayBook, 4);
    EXPECT_EQ(coaches[2]->iDefPlayBook, 7);
}

// --- Offensive selectors ---

TEST_F(PlaybookTest, TheFormationPickTakesTheFreshestCallOfTheSideWithTheBall) {
    auto c = AddCoachWithBooks(1);
    AddOffPlay(101, 8, 3, 4);
    AddOffPlay(102, 8, 3, 5);
    const auto pBook = c.pOff->SPPlaybook();
    FillBook(*pBook, {101, 102});
    struct Case {
        const char* sSide;
        int iCount101, iCount102;
        std::vector<double> draws;
        std::int16_t iPlay;
    };
    const std::vector<Case> cases = {
        {"Home", 0, 5, {Draw(20, 60, 20)}, 101},               // 20 to 60 against 1
        {"Home", 5, 4, {}, 101},                                // all 1: the first stays
        {"Home", 1, 0, {Draw(10, 20, 20), Draw(20, 60, 20)}, 101}, // a tie keeps the first
        {"Home", 2, 3, {Draw(5, 10, 5), Draw(2, 5, 5)}, 101},
        {"Home", 3, 2, {Draw(2, 5, 5), Draw(5, 10, 6)}, 102},
        {"Away", 5, 5, {Draw(20, 60, 20), Draw(20, 60, 21)}, 102}, // the away side's counts are all 0
    };
    for (const Case& k : cases) {
        g_oGameInfo->sTeamWBall = k.sSide;
        modSimEngine::g_aiHomePlayCalls[101] = static_cast<std::int16_t>(k.iCount101);
        modSimEngine::g_aiHomePlayCalls[102] = static_cast<std::int16_t>(k.iCount102);
        ScriptedRandom rnd(k.draws);
        RandomSourceScope scope(rnd);
        EXPECT_EQ(pBook->SelectFormationPlay(8), k.iPlay) << k.sSide << " " << k.iCount101 << "/" << k.iCount102;
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
}

TEST_F(PlaybookTest, TheFormationPickTakesOnlyRunningBackRunsOutsideSpread) {
    auto c = AddCoachWithBooks(1);
    AddOffPlay(201, 4, 1, 2);  // I Form fullback dive
    AddOffPlay(202, 4, 1, 1);  // I Form tailback run
    AddOffPlay(203, 4, 1, 1);  // not in the coach's book
    AddOffPlay(211, 10, 1, 7); // Spread quarterback draw
    AddOffPlay(212, 9, 1, 1);  // Single Back, in the book
    const auto pBook = c.pOff->IRPlaybook();
    FillBook(*pBook, {201, 202, 211, 212});
    struct Case {
        std::int16_t iForm;
        std::vector<double> draws;
        std::int16_t iPlay;
    };
    const std::vector<Case> cases = {
        {4, {Draw(20, 60, 30)}, 202},  // the book's own tailback run only
        {10, {Draw(20, 60, 30)}, 211}, // a quarterback run qualifies in Spread
        {7, {}, 0},                    // nothing anywhere
    };
    for (const Case& k : cases) {
        ScriptedRandom rnd(k.draws);
        RandomSourceScope scope(rnd);
        EXPECT_EQ(pBook->SelectFormationPlay(k.iForm), k.iPlay) << "formation " << k.iForm;
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
    // A book without a play of the formation borrows the formation's own.
    FillBook(*c.pOff->ORPlaybook(), {});
    AddOffPlay(301, 4, 2, 1);
    AddOffPlay(302, 4, 2, 1);
    ScriptedRandom rnd({Draw(20, 60, 20), Draw(20, 60, 40)});
    RandomSourceScope scope(rnd);
    EXPECT_EQ(c.pOff->ORPlaybook()->SelectFormationPlay(4), 302);
}

TEST_F(PlaybookTest, TheRunningPickReturnsAFormationPlayOrGoesToTheTeamsFavourite) {
    auto c = AddCoachWithBooks(1);
    auto pTeam = AddStrategyTeam(3);
    pTeam->SetInsideRun(4, 30);
    pTeam->SetInsideRun(9, 30);
    pTeam->SetInsideRun(6, 20);
    AddOffPlay(401, 4, 1, 1); // the snap's formation
    AddOffPlay(402, 4, 1, 1);
    AddOffPlay(403, 9, 1, 1);
    AddOffPlay(404, 4, 1, 2); // a fullback run never matches the running back
    const auto pBook = c.pOff->IRPlaybook();
    FillBook(*pBook, {402, 403, 404});
    g_aoOffFormPlays[4].Delete("402"); // so formation 4 holds 401 (and 404) for stage 1
    struct Case {
        const char* sWhat;
        std::int16_t iForm, iTeam;
        std::vector<double> draws;
        std::int16_t iPlay;
    };
    const std::vector<Case> cases = {
        // One stage-1 play and d of 50: no team is read (team 99 does not exist).
        {"single play, d 50", 4, 99, {Draw(50, 70, 50), Roll(50)}, 401},
        // d of 49: the book's plays in the favourite formation (4, the first of
        // the two at 30) compete; 403 lies outside it and is not scored.
        {"d 49, book wins", 4, 3, {Draw(50, 70, 50), Roll(49), Draw(20, 60, 51)}, 402},
        {"d 49, tie keeps", 4, 3, {Draw(50, 70, 50), Roll(49), Draw(20, 60, 50)}, 401},
        // Nothing in formation 6 and the book's matches (402 in 4, 403 in 9) are
        // counted: 402 scores, the catalogue stage does not run.
        {"empty formation", 6, 3, {Roll(90), Draw(20, 60, 20)}, 402},
    };
    for (const Case& k : cases) {
        ScriptedRandom rnd(k.draws);
        RandomSourceScope scope(rnd);
        EXPECT_EQ(pBook->SelectRunningPlay(1, k.iForm, k.iTeam), k.iPlay) << k.sWhat;
        EXPECT_EQ(rnd.Remaining(), 0u) << k.sWhat;
    }
    // The favourite formation moves to 9: the book's only match outside it goes
    // unscored and the pick gives nothing.
    pTeam->SetInsideRun(9, 31);
    ClsOffPlaybook onlyOutside;
    onlyOutside.iType = 1;
    FillBook(onlyOutside, {402});
    ScriptedRandom rnd({Roll(90)});
    RandomSourceScope scope(rnd);
    EXPECT_EQ(onlyOutside.SelectRunningPlay(1, 6, 3), 0);
    EXPECT_EQ(rnd.Remaining(), 0u);
}

TEST_F(PlaybookTest, TheRunningPickFallsBackToTheCataloguesFitWhenNothingMatched) {
    auto c = AddCoachWithBooks(1);
    auto pTeam = AddStrategyTeam(3);
    pTeam->iOffense = 1; // West Coast: Flexbone 0, Pro Set 2, Double TE 1, Single Back 2
    pTeam->SetInsideRun(9, 40);
    AddOffPlay(501, 2, 1, 1); // fit 0: not counted
    AddOffPlay(502, 6, 1, 1); // fit 2 outside the favourite: counted, no score
    AddOffPlay(503, 1, 1, 1); // fit 1: 1 to 35
    AddOffPlay(504, 9, 1, 1); // the favourite: 10 to 50
    const auto pBook = c.pOff->IRPlaybook(); // empty
    const std::vector<std::pair<std::vector<double>, std::int16_t>> cases = {
        {{Roll(1), Draw(1, 35, 35), Draw(10, 50, 36)}, 504},
        {{Roll(1), Draw(1, 35, 35), Draw(10, 50, 35)}, 503},
    };
    // The same under a game memo, which keeps the catalogue's runs for the walk.
    for (const bool bMemo : {false, true}) {
        std::optional<modPlayerOveralls::GameMemo> memo;
        if (bMemo)
            memo.emplace();
        for (const auto& [draws, iPlay] : cases) {
            ScriptedRandom rnd(draws);
            RandomSourceScope scope(rnd);
            EXPECT_EQ(pBook->SelectRunningPlay(1, 3, 3), iPlay) << bMemo;
            EXPECT_EQ(rnd.Remaining(), 0u);
        }
    }
    // Only a well-fitting play outside the favourite: counted but never scored.
    pTeam->SetInsideRun(9, 0);
    pTeam->SetInsideRun(1, 0);
    g_oOffPlays->Delete("503");
    g_oOffPlays->Delete("504");
    ScriptedRandom rnd({Roll(1)});
    RandomSourceScope scope(rnd);
    EXPECT_EQ(pBook->SelectRunningPlay(1, 3, 3), 0);
}

TEST_F(PlaybookTest, ThePassingPickWidensTheTargetGroups) {
    auto c = AddCoachWithBooks(1);
    AddStrategyTeam(3);
    // Short passes in Shotgun to each option code in turn.
    const std::vector<std::pair<std::int16_t, std::int16_t>> plays = {
        {601, 1}, {602, 2}, {603, 3}, {604, 4}, {605, 5}, {606, 6}, {607, 10}, {608, 7}};
    for (const auto& [iId, iOption] : plays)
        AddOffPlay(iId, 8, 3, iOption);
    const auto pBook = c.pOff->SPPlaybook();
    struct Case {
        std::int16_t iPrimary;
        int iCandidates;
        std::int16_t iLast;
    };
    const std::vector<Case> cases = {{6, 2, 607}, {3, 3, 605}, {1, 1, 601}, {2, 1, 602}};
    for (const Case& k : cases) {
        ScriptedRandom rnd(RisingScores(50, 70, k.iCandidates, 50));
        RandomSourceScope scope(rnd);
        EXPECT_EQ(pBook->SelectPassingPlay(k.iPrimary, 8, 3), k.iLast) << "primary " << k.iPrimary;
        EXPECT_EQ(rnd.Remaining(), 0u) << "primary " << k.iPrimary;
    }
}

TEST_F(PlaybookTest, ABookNamingAPlayMissingFromTheCatalogueGivesNoPlay) {
    auto c = AddCoachWithBooks(1);
    AddStrategyTeam(3);
    AddOffPlay(701, 4, 1, 1);
    const auto pBook = c.pOff->IRPlaybook();
    FillBook(*pBook, {999, 701});
    ScriptedRandom rnd({Roll(1)});
    RandomSourceScope scope(rnd);
    EXPECT_EQ(pBook->SelectFormationPlay(4), 0);
    EXPECT_EQ(pBook->SelectRunningPlay(1, 6, 3), 0);
}

TEST_F(PlaybookTest, UnderAGameMemoABooksWalkFollowsItsOrderAndStopsAtAMissingPlay) {
    auto c = AddCoachWithBooks(1);
    AddOffPlay(201, 4, 1, 1);
    AddOffPlay(202, 4, 1, 1);
    const auto pBook = c.pOff->IRPlaybook();
    FillBook(*pBook, {201});
    const modPlayerOveralls::GameMemo memo;
    const auto pick = [&](std::vector<double> draws) {
        ScriptedRandom rnd(std::move(draws));
        RandomSourceScope scope(rnd);
        const std::int16_t iPlay = pBook->SelectFormationPlay(4);
        EXPECT_EQ(rnd.Remaining(), 0u);
        return iPlay;
    };
    EXPECT_EQ(pick({Draw(20, 60, 30)}), 201);
    EXPECT_EQ(pick({Draw(20, 60, 30)}), 201);
    // A play added and the book sorted again: the next walk finds both.
    FillBook(*pBook, {202});
    EXPECT_EQ(pick({Draw(20, 60, 30), Draw(20, 60, 31)}), 202);
    // The order naming a play the book lacks stops the walk before any draw.
    pBook->SetPlayOrder(999, 1);
    EXPECT_EQ(pick({}), 0);
}

TEST_F(PlaybookTest, PlaysKeptFromGameToGameFollowACatalogueBuiltAnew) {
    // The picks keep a formation's plays and a book's plays from one game to
    // the next. A catalogue built anew in between (a league loaded) is read
    // again, though it holds as many plays and the book's order stands.
    auto c = AddCoachWithBooks(1);
    const auto pOutside = c.pOff->ORPlaybook(); // empty: the formation's own plays decide
    const auto pInside = c.pOff->IRPlaybook();
    const auto pNormal = c.pDef->NormalPlaybook();
    FillBook(*pInside, {202});
    const auto pick = [](auto call, std::vector<double> draws) {
        ScriptedRandom rnd(std::move(draws));
        RandomSourceScope scope(rnd);
        const std::int16_t iPlay = call();
        EXPECT_EQ(rnd.Remaining(), 0u);
        return iPlay;
    };
    const auto outside = [&] { return pOutside->SelectFormationPlay(4); };
    const auto inside = [&] { return pInside->SelectFormationPlay(4); };
    const auto normal = [&] { return pNormal->SelectFormationPlay(1); };
    AddOffPlay(201, 4, 2, 1);
    AddOffPlay(202, 4, 1, 1);
    AddDefPlay(801, 1, 2, 1);
    for (int iGame = 0; iGame < 2; ++iGame) {
        const modPlayerOveralls::GameMemo memo;
        EXPECT_EQ(pick(outside, {Draw(20, 60, 30)}), 201);
        EXPECT_EQ(pick(inside, {Draw(20, 60, 30)}), 202);
        EXPECT_EQ(pick(normal, {Draw(20, 60, 30)}), 801);
    }
    modGlobals::ResetGameData(0);
    AddOffPlay(203, 4, 2, 1);
    AddOffPlay(202, 4, 1, 2); // now a fullback dive, which the inside pick passes over
    AddDefPlay(802, 1, 2, 1);
    const modPlayerOveralls::GameMemo memo;
    EXPECT_EQ(pick(outside, {Draw(20, 60, 30)}), 203);
    EXPECT_EQ(pick(inside, {}), 0);
    EXPECT_EQ(pick(normal, {Draw(20, 60, 30)}), 802);
}

// --- Defensive selectors ---

TEST_F(PlaybookTest, CheckBlitzerMatchesEachBlitzerShareToItsFlags) {
    using Flag = std::int16_t clsDefPlay::*;
    const std::vector<std::tuple<Flag, std::int16_t>> cases = {
        {&clsDefPlay::BlitzMIKE, 1}, {&clsDefPlay::BlitzRILB, 1}, {&clsDefPlay::BlitzSAM, 2},
        {&clsDefPlay::BlitzWIL, 3},  {&clsDefPlay::BlitzLCB, 4},  {&clsDefPlay::BlitzRCB, 5},
        {&clsDefPlay::BlitzFS, 6},   {&clsDefPlay::BlitzS, 7},    {&clsDefPlay::BlitzSS, 7},
        {&clsDefPlay::BlitzDB1, 8},  {&clsDefPlay::BlitzDB2, 8}};
    for (const auto& [flag, iBlitzer] : cases) {
        clsDefPlay play;
        play.*flag = 1;
        for (std::int16_t b = 0; b <= 9; ++b)
            EXPECT_EQ(clsDefPlaybook::CheckBlitzer(b, play), b == iBlitzer ? 1 : 0) << "blitzer " << b;
    }
}

TEST_F(PlaybookTest, TheOneManBlitzPrefersTheTeamsBlitzer) {
    auto c = AddCoachWithBooks(1);
    auto pTeam = AddStrategyTeam(3);
    AddDefPlay(801, 1, 2, 1, 1); // normal focus, man, one blitzer (SAM)
    AddDefPlay(802, 1, 2, 2, 1); // zone
    AddDefPlay(803, 1, 2, 1, 2); // two blitzers
    AddDefPlay(804, 1, 3, 1, 1); // pass focus
    const auto pBook = c.pDef->NormalPlaybook();
    struct Case {
        const char* sWhat;
        std::int16_t iSAMShare;
        std::vector<double> draws;
        std::int16_t iPlay;
    };
    const std::vector<Case> cases = {
        // SAM sends every blitz: both one-man plays in stage 1, man 30-60, zone 10-40.
        {"stage 1", 100, {Roll(1), Draw(30, 60, 30), Draw(10, 40, 40), Roll(10)}, 802},
        {"stage 1, man", 100, {Roll(1), Draw(30, 60, 41), Draw(10, 40, 40), Roll(10)}, 801},
        // No shares: nobody is drawn, stage 2 takes every one-man play of the focus.
        {"no shares", 0, {Roll(50), Roll(99), Draw(10, 50, 10), Draw(1, 40, 11)}, 802},
    };
    for (const Case& k : cases) {
        pTeam->SetBlitzPos(2, k.iSAMShare);
        ScriptedRandom rnd(k.draws);
        RandomSourceScope scope(rnd);
        EXPECT_EQ(pBook->SelectBlitz1Play(1, 3, 1), k.iPlay) << k.sWhat;
        EXPECT_EQ(rnd.Remaining(), 0u) << k.sWhat;
    }
    EXPECT_EQ(pBook->SelectBlitz1Play(1, 99, 1), 0); // no team
}

TEST_F(PlaybookTest, ASingleStageOnePlayStandsUnlessTheRollOpensStageTwo) {
    auto c = AddCoachWithBooks(1);
    AddDefPlay(811, 1, 3, 1, 2); // pass focus, man, two blitzers
    AddDefPlay(812, 1, 3, 2, 2); // zone
    const auto pBook = c.pDef->PassPlaybook();
    struct Case {
        std::vector<double> draws;
        std::int16_t iPlay;
    };
    const std::vector<Case> cases = {
        {{Draw(20, 60, 20), Roll(50)}, 811},
        {{Draw(20, 60, 40), Roll(49), Draw(10, 50, 40), Draw(1, 40, 40)}, 811}, // nothing strictly higher
        {{Draw(20, 60, 20), Roll(49), Draw(10, 50, 15), Draw(1, 40, 21)}, 812},
    };
    for (const Case& k : cases) {
        ScriptedRandom rnd(k.draws);
        RandomSourceScope scope(rnd);
        EXPECT_EQ(pBook->SelectBlitz2Play(1, 3, 1), k.iPlay);
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
}

TEST_F(PlaybookTest, ZoneBlitzAndCoverageBorrowTheCoachsNickelAndDimePlays) {
    auto c = AddCoachWithBooks(1);
    AddDefPlay(821, 5, 3, 2, 0, 12);  // 5-2 pass coverage, zone
    AddDefPlay(822, 5, 3, 1, 0, 10);  // 5-2 pass coverage, man
    AddDefPlay(823, 8, 3, 2, 3, 8);   // Dime zone blitz
    AddDefPlay(824, 7, 3, 1, 0, 10);  // Nickel man coverage
    AddDefPlay(825, 1, 3, 2, 3, 8);   // a 4-3 zone blitz (not Nickel or Dime)
    const auto pBook = c.pDef->PassPlaybook();
    FillBook(*pBook, {821, 822, 823, 824, 825});
    // The same under a game memo, which keeps the book's Nickel and Dime plays
    // of each kind for the walks.
    for (const bool bMemo : {false, true}) {
        std::optional<modPlayerOveralls::GameMemo> memo;
        if (bMemo)
            memo.emplace();
        // 5-2 has no zone blitz: stage 2 finds the book's Dime zone blitz only.
        {
            ScriptedRandom rnd({Roll(90), Draw(10, 50, 10)});
            RandomSourceScope scope(rnd);
            EXPECT_EQ(pBook->SelectZoneBlitzPlay(5, 3), 823) << bMemo;
            EXPECT_EQ(rnd.Remaining(), 0u);
        }
        // Coverage of the wanted type in the formation; with d below 50 the
        // book's Nickel or Dime plays without blitzers join (823 blitzes).
        {
            ScriptedRandom rnd({Draw(20, 60, 20), Roll(49), Draw(10, 50, 21)});
            RandomSourceScope scope(rnd);
            EXPECT_EQ(pBook->SelectCoveragePlay(5, 3, 1), 824) << bMemo;
            EXPECT_EQ(rnd.Remaining(), 0u);
        }
    }
    // A play the book is given under the memo joins the next walk.
    AddDefPlay(826, 7, 3, 1, 0, 10); // Nickel man coverage, not yet in the book
    {
        const modPlayerOveralls::GameMemo memo;
        const auto cover = [&](std::vector<double> draws) {
            ScriptedRandom rnd(std::move(draws));
            RandomSourceScope scope(rnd);
            const std::int16_t iPlay = pBook->SelectCoveragePlay(5, 3, 1);
            EXPECT_EQ(rnd.Remaining(), 0u);
            return iPlay;
        };
        EXPECT_EQ(cover({Draw(20, 60, 20), Roll(49), Draw(10, 50, 21)}), 824);
        FillBook(*pBook, {826});
        EXPECT_EQ(cover({Draw(20, 60, 20), Roll(49), Draw(10, 50, 21), Draw(10, 50, 22)}), 826);
    }
    {
        ScriptedRandom rnd({Draw(20, 60, 20), Roll(50)});
        RandomSourceScope scope(rnd);
        EXPECT_EQ(pBook->SelectCoveragePlay(5, 3, 2), 821);
    }
    // No blitzer in the formation's pass plays: every blitz pick gives nothing.
    ScriptedRandom rnd({Roll(1), Roll(1), Roll(1), Roll(1)});
    RandomSourceScope scope(rnd);
    EXPECT_EQ(pBook->SelectBlitz2Play(5, 3, 1), 0);
    EXPECT_EQ(pBook->SelectBlitzMorePlay(5, 3, 2), 0);
}

TEST_F(PlaybookTest, TheDefensiveFormationPickKeepsToTheFormationWhenItCan) {
    modPlays::BuildPlayCatalogue();
    auto pCoach = std::make_shared<clsCoach>();
    pCoach->Id = 1;
    g_oCoaches->Add(pCoach);
    modStaff::CreateCoachPlaybooks(*pCoach, 1);
    const auto pFull = g_oDefPlaybooks->Item("1");
    platform::Randomize(7);
    std::set<int> runPicks;
    std::set<int> zoneBlitzPicks;
    for (int i = 0; i < 60; ++i) {
        runPicks.insert(pFull->RunPlaybook()->SelectFormationPlay(3));
        const std::int16_t iZone = pFull->PassPlaybook()->SelectZoneBlitzPlay(5, 1);
        zoneBlitzPicks.insert(iZone);
        // No pass-focus play of the 5-2 blitzes; its coverage calls are of the wanted type.
        EXPECT_EQ(pFull->PassPlaybook()->SelectBlitzMorePlay(5, 1, 2), 0);
        const auto pCover = g_oDefPlays->ItemById(pFull->PassPlaybook()->SelectCoveragePlay(5, 1, 2));
        ASSERT_NE(pCover, nullptr);
        EXPECT_EQ(pCover->GetBlitzers(), 0);
    }
    std::set<int> formationRuns;
    for (const auto& p : g_aoDefFormPlays[3])
        if (p->PlayType == 1)
            formationRuns.insert(p->Id);
    EXPECT_EQ(formationRuns.size(), 4u);
    for (int iPlay : runPicks)
        EXPECT_TRUE(formationRuns.count(iPlay)) << iPlay;
    EXPECT_EQ(zoneBlitzPicks, (std::set<int>{58})); // the Dime zone blitz of the pass book
    // A formation without catalogue plays borrows the book's Nickel and Dime plays.
    const auto pBorrowed = g_oDefPlays->ItemById(pFull->NormalPlaybook()->SelectFormationPlay(0));
    ASSERT_NE(pBorrowed, nullptr);
    EXPECT_TRUE(pBorrowed->Formation == 7 || pBorrowed->Formation == 8);
}
