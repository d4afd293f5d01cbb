// Play calling from a game plan: the type and focus draws, the runner and
// target shares, the coverage and blitz shares, and the playbook switch.
#include "core/modGlobals.h"
#include "playbook/PlayCallingFixture.h"
#include "playbook/PlannedRoster.h"
#include "playbook/PlaybookFixture.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/ScriptedDraws.h"
#include "playbook/modFormations.h"
#include "playbook/modGameplan.h"
#include "playbook/modPlays.h"
#include "playbook/modSituation.h"
#include "staff/modStaff.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

using namespace modGlobals;
using namespace playbook_tests;
using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {

constexpr std::int16_t kCallingTeam = 3;
constexpr std::int32_t kCoach = 1;

class PlayCallingTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        m_books = AddCoachWithBooks(kCoach);
        m_pTeam = AddStrategyTeam(kCallingTeam);
        m_offPlan.iTeam = kCallingTeam;
        m_defPlan.iTeam = kCallingTeam;
    }
    std::int16_t CallOff(std::int16_t iForm, std::int16_t iType, std::int16_t iPlaybook = 0,
                         std::int16_t iTeamId = kCallingTeam) const {
        return m_offPlan.ChooseOffPlay(1, 1, 1, 1, 1, kCoach, iForm, iType, iTeamId, iPlaybook);
    }

    CoachBooks m_books;
    std::shared_ptr<clsTeam> m_pTeam;
    clsOffGamePlan m_offPlan;
    clsDefGameplan m_defPlan;
};

// A pick's draws when a play stands alone in the snap's formation: its score, then d of 50.
const std::vector<double> kAlone = {Draw(50, 70, 60), Roll(50)};

std::vector<double> Then(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(PlayCallingTest, TypeAndFocusFollowTheRunningTotalsOfTheSituation) {
    clsOffGamePlan off;
    off.SetOffGameplan(2, 3, 2, 1, 2, 20, 20, 20, 20, 20);
    off.SetOffGameplan(3, 3, 2, 1, 2, 0, 0, 100, 0, 0);
    clsDefGameplan def;
    def.SetDefGameplan(2, 3, 2, 1, 2, 50, 30, 20);
    const std::vector<std::tuple<int, int, int, int>> cases = {
        // down, roll, offensive type, defensive focus
        {2, 1, 1, 1},   {2, 20, 1, 1},  {2, 21, 2, 1},  {2, 40, 2, 1}, {2, 41, 3, 1},  {2, 50, 3, 1},
        {2, 51, 3, 2},  {2, 60, 3, 2},  {2, 61, 4, 2},  {2, 80, 4, 2}, {2, 81, 5, 3},  {2, 100, 5, 3},
        {3, 1, 3, 0},   {3, 100, 3, 0}, {1, 1, 0, 0},
    };
    for (const auto& [d, iRoll, iType, iFocus] : cases) {
        ScriptedRandom rnd({Roll(iRoll), Roll(iRoll)});
        RandomSourceScope scope(rnd);
        EXPECT_EQ(off.ChooseOffType(static_cast<std::int16_t>(d), 3, 2, 1, 2), iType) << d << " " << iRoll;
        EXPECT_EQ(def.ChooseDefType(static_cast<std::int16_t>(d), 3, 2, 1, 2), iFocus) << d << " " << iRoll;
    }
}

TEST_F(PlayCallingTest, OneRollSharesTheRunsAmongFullbackQuarterbackReceiverAndBack) {
    m_pTeam->SetFBRun(2, 10);
    m_pTeam->SetQBKeeper(2, 5);
    m_pTeam->SetWREnd(2, 5);
    m_pTeam->SetFBRun(1, 10);
    m_pTeam->SetQBKeeper(1, 5);
    m_pTeam->SetWREnd(1, 100); // inside runs never go to a receiver
    AddOffPlay(101, 6, 2, 2);   // Pro Set: fullback, quarterback, receiver and back runs
    AddOffPlay(102, 6, 2, 7);
    AddOffPlay(103, 6, 2, 5);
    AddOffPlay(104, 6, 2, 1);
    AddOffPlay(111, 6, 1, 2);
    AddOffPlay(112, 6, 1, 7);
    AddOffPlay(113, 6, 1, 5);
    AddOffPlay(114, 6, 1, 1);
    const std::vector<std::tuple<int, int, std::int16_t>> cases = {
        {2, 1, 101}, {2, 10, 101}, {2, 11, 102}, {2, 15, 102}, {2, 16, 103}, {2, 20, 103}, {2, 21, 104}, {2, 100, 104},
        {1, 10, 111}, {1, 15, 112}, {1, 16, 114}, {1, 20, 114}};
    for (const auto& [iType, iRoll, iPlay] : cases) {
        ScriptedRandom rnd(Then({Roll(iRoll)}, kAlone));
        RandomSourceScope scope(rnd);
        EXPECT_EQ(CallOff(6, static_cast<std::int16_t>(iType)), iPlay) << "type " << iType << " roll " << iRoll;
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
}

TEST_F(PlayCallingTest, ARunnerWithoutAPlayHandsTheSnapOnToTheNext) {
    m_pTeam->SetFBRun(2, 10);
    m_pTeam->SetQBKeeper(2, 5);
    m_pTeam->SetWREnd(2, 5);
    AddOffPlay(104, 6, 2, 1); // only the back has a run anywhere
    // Roll 4: fullback, quarterback and receiver each find nothing (one d each,
    // no formation mix, an empty book, nothing in the catalogue), then the back.
    ScriptedRandom rnd(Then({Roll(4), Roll(1), Roll(1), Roll(1)}, kAlone));
    RandomSourceScope scope(rnd);
    EXPECT_EQ(CallOff(6, 2), 104);
    EXPECT_EQ(rnd.Remaining(), 0u);
    // Nobody has a run: the formation pick is the last resort (nothing either).
    g_oOffPlays->Delete("104");
    g_aoOffFormPlays[6].Delete("104");
    ScriptedRandom none({Roll(30), Roll(1)});
    RandomSourceScope scopeNone(none);
    EXPECT_EQ(CallOff(6, 2), 0);
}

TEST_F(PlayCallingTest, WingbackFormationsFirstTryAWingbackRunOnASecondRollAbove50) {
    m_pTeam->SetFBRun(1, 100);
    m_pTeam->SetFBRun(2, 100);
    AddOffPlay(151, 15, 2, 10); // Wishbone wingback sweep, an outside run
    AddOffPlay(152, 15, 1, 2);  // Wishbone fullback dive
    AddOffPlay(121, 2, 1, 10);  // Flexbone wingback run, an inside run
    AddOffPlay(122, 2, 2, 2);   // Flexbone fullback pitch
    struct Case {
        std::int16_t iForm, iType;
        int iSecond;
        std::int16_t iPlay;
    };
    const std::vector<Case> cases = {
        {15, 1, 51, 151}, {15, 1, 50, 152}, {2, 2, 51, 121}, {2, 2, 50, 122}};
    for (const Case& k : cases) {
        ScriptedRandom rnd(Then({Roll(1), Roll(k.iSecond)}, kAlone));
        RandomSourceScope scope(rnd);
        EXPECT_EQ(CallOff(k.iForm, k.iType), k.iPlay) << k.iForm << " " << k.iSecond;
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
}

TEST_F(PlayCallingTest, PassesGoFirstToTheGroupTheTargetSharesDraw) {
    m_pTeam->SetShortPrimary(1, 10);
    m_pTeam->SetShortPrimary(2, 5);
    m_pTeam->SetShortPrimary(4, 20);
    m_pTeam->SetLongPrimary(1, 50); // long passes never go first to a back
    m_pTeam->SetLongPrimary(2, 50);
    m_pTeam->SetLongPrimary(4, 20);
    AddOffPlay(301, 8, 3, 1);
    AddOffPlay(302, 8, 3, 2);
    AddOffPlay(303, 8, 3, 6);
    AddOffPlay(304, 8, 3, 4);
    AddOffPlay(501, 8, 5, 1);
    AddOffPlay(502, 8, 5, 10);
    AddOffPlay(503, 8, 5, 3);
    const std::vector<std::tuple<int, int, std::int16_t>> cases = {
        {3, 1, 301}, {3, 10, 301}, {3, 11, 302}, {3, 15, 302}, {3, 16, 303}, {3, 35, 303}, {3, 36, 304},
        {3, 100, 304}, {5, 1, 502}, {5, 20, 502}, {5, 21, 503}, {5, 100, 503}};
    for (const auto& [iType, iRoll, iPlay] : cases) {
        ScriptedRandom rnd(Then({Roll(iRoll)}, kAlone));
        RandomSourceScope scope(rnd);
        EXPECT_EQ(CallOff(8, static_cast<std::int16_t>(iType)), iPlay) << "type " << iType << " roll " << iRoll;
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
}

TEST_F(PlayCallingTest, ThePlaybookSwitchDrawsOnlyTheWeightedPick) {
    AddOffPlay(301, 8, 3, 1);
    AddOffPlay(302, 9, 3, 1);
    FillBook(*m_books.pOff->SPPlaybook(), {301});
    m_books.pOff->SPPlaybook()->Item("301")->iPercent = 60;
    m_books.pOff->SPPlaybook()->SortPlaybook();
    {   // Not even the team is read: it does not exist here.
        ScriptedRandom rnd({Roll(60)});
        RandomSourceScope scope(rnd);
        EXPECT_EQ(CallOff(9, 3, 1, 99), 301);
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
    {   // Above the book's 60 %: the formation pick.
        ScriptedRandom rnd({Roll(61), Draw(20, 60, 20)});
        RandomSourceScope scope(rnd);
        EXPECT_EQ(CallOff(9, 3, 1, 99), 302);
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
    ScriptedRandom none({});
    RandomSourceScope scope(none);
    EXPECT_EQ(CallOff(9, 0, 1), 0); // no type: no book, no draw
    EXPECT_EQ(CallOff(9, 0, 0), 0);
    EXPECT_EQ(CallOff(9, 3, 0, 99), 0); // strategy calling needs the team
    EXPECT_EQ(m_offPlan.ChooseOffPlay(1, 1, 1, 1, 1, 77, 9, 3, kCallingTeam, 1), 0); // no such coach
    EXPECT_EQ(m_defPlan.ChooseDefPlay(77, 1, 2, 1), 0);
    g_oCoaches->ItemById(kCoach)->iOffPlayBook = 9; // his book is gone
    EXPECT_EQ(CallOff(9, 3, 1), 0);
}

TEST_F(PlayCallingTest, DefensiveCallsReadTheFocussColumnForCoverageAndBlitz) {
    m_pTeam->SetMan(1, 60);  // normal focus
    m_pTeam->SetMan(3, 100); // run focus
    AddDefPlay(401, 1, 2, 1); // 4-3 normal coverage, man
    AddDefPlay(402, 1, 2, 2); // zone
    AddDefPlay(411, 1, 1, 1); // run focus, man
    AddDefPlay(412, 1, 1, 2);
    struct Case {
        std::int16_t iFocus;
        int r1;
        std::int16_t iPlay;
    };
    const std::vector<Case> cases = {{2, 60, 401}, {2, 61, 402}, {1, 100, 411}, {0, 1, 411}};
    for (const Case& k : cases) {
        // Coverage roll, blitz roll (no blitz shares: plain coverage), the
        // coverage pick's score and d.
        ScriptedRandom rnd({Roll(k.r1), Roll(1), Draw(20, 60, 30), Roll(50)});
        RandomSourceScope scope(rnd);
        EXPECT_EQ(m_defPlan.ChooseDefPlay(kCoach, 1, k.iFocus, 0), k.iPlay) << k.iFocus << " " << k.r1;
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
}

TEST_F(PlayCallingTest, TheBlitzRollPicksOneKindAndAMissGoesStraightToTheFormationPick) {
    m_pTeam->SetBlitz1(2, 10); // pass focus reads column 2
    m_pTeam->SetBlitz2(2, 10);
    m_pTeam->SetBlitzMore(2, 10);
    m_pTeam->SetZoneBlitz(2, 10);
    AddDefPlay(501, 1, 3, 2, 2);    // two-man blitz, zone
    AddDefPlay(502, 1, 3, 2, 3);    // three-man blitz, zone
    AddDefPlay(503, 1, 3, 2, 3, 8); // zone blitz
    AddDefPlay(504, 1, 3, 2, 0);    // coverage
    struct Case {
        int r2;
        std::vector<double> pick;
        std::int16_t iPlay;
    };
    const std::vector<Case> cases = {
        // 1 to 10: one-man blitz. Nobody blitzes alone here: blitzer draw, d, then
        // the formation pick scores its four pass plays in order.
        {10, {Roll(1), Roll(1), Draw(20, 60, 20), Draw(20, 60, 21), Draw(20, 60, 22), Draw(20, 60, 23)}, 504},
        {11, {Draw(20, 60, 30), Roll(50)}, 501},
        {21, {Draw(20, 60, 30), Draw(20, 60, 31), Roll(50)}, 503},
        {31, {Draw(20, 60, 30), Roll(50)}, 503},
        {41, {Draw(20, 60, 30), Roll(50)}, 504},
    };
    for (const Case& k : cases) {
        ScriptedRandom rnd(Then({Roll(100), Roll(k.r2)}, k.pick)); // zone coverage
        RandomSourceScope scope(rnd);
        EXPECT_EQ(m_defPlan.ChooseDefPlay(kCoach, 1, 3, 0), k.iPlay) << "blitz roll " << k.r2;
        EXPECT_EQ(rnd.Remaining(), 0u) << "blitz roll " << k.r2;
    }
}

// --- From the default plans, books and a generated strategy to a called play ---

namespace {

// A seeded source that keeps every value it hands out, so a test can tell which
// type or focus the team's plan drew with the first value of a call.
class RecordingRandom : public platform::IRandomSource {
public:
    explicit RecordingRandom(std::uint64_t seed) : m_gen(seed) {}
    double Next() override {
        m_values.push_back(std::uniform_real_distribution<double>(0.0, 1.0)(m_gen));
        return m_values.back();
    }
    std::vector<double> m_values;

private:
    std::mt19937_64 m_gen;
};

// The place of the first running total that reaches the roll of value u.
int DrawnPlace(double u, std::initializer_list<int> shares) {
    const int iRoll = static_cast<int>(100 * u) + 1;
    int iSum = 0, iPlace = 0;
    for (int s : shares) {
        ++iPlace;
        iSum += s;
        if (iRoll <= iSum)
            return iPlace;
    }
    return 0;
}

class PlayCallingEndToEndTest : public LeagueTest {};

} // namespace

TEST_F(PlayCallingEndToEndTest, EverySituationOfDownsOneToThreeGetsAPlayOfTheDrawnTypeAndFocus) {
    modPlays::BuildPlayCatalogue();
    auto pTeam = AddStrategyTeam(5);
    pTeam->SetTeamAbbr("END");
    auto pOpponent = AddStrategyTeam(6);
    auto pCoach = std::make_shared<clsCoach>();
    pCoach->Id = 70;
    g_oCoaches->Add(pCoach);
    pTeam->HeadCoach = 70;
    modStaff::CreateCoachPlaybooks(*pCoach, 5);
    std::int32_t lNextId = 40000;
    for (const auto& [iOffense, iDefense, iUsePlaybook] :
         std::vector<std::tuple<std::int16_t, std::int16_t, std::int16_t>>{{1, 1, 0}, {6, 4, 0}, {3, 7, 1}}) {
        platform::Randomize(static_cast<std::uint64_t>(iOffense * 10 + iDefense));
        pTeam->iOffense = iOffense;
        pTeam->iDefense = iDefense;
        pTeam->iUseOffPlaybook = iUsePlaybook;
        pTeam->iUseDefPlaybook = iUsePlaybook;
        for (const auto& p : {pTeam, pOpponent}) {
            p->RosterPlayer()->Clear();
            depthchart_tests::AddPlannedRoster(*p, lNextId);
            modDepthChartAI::FillDepthCharts(std::to_string(p->Id), 0);
        }
        modGameplan::CreateDefaultGameplans(5);
        modFormations::GenerateTeamStrategy("5");
        modGameplan::ChooseGameplansForGame("5", "6");
        ASSERT_NE(g_aoOffGameplans[5].ItemById(pTeam->iOffGameplan), nullptr);
        ASSERT_NE(g_aoDefGameplans[5].ItemById(pTeam->iDefGameplan), nullptr);
        SCOPED_TRACE("philosophy " + std::to_string(iOffense) + ", front " + std::to_string(iDefense));
        for (std::int16_t iOffPlan = 1; iOffPlan <= 4; ++iOffPlan) {
            pTeam->iOffGameplan = iOffPlan;
            pTeam->iDefGameplan = static_cast<std::int16_t>(iOffPlan == 4 ? 1 : iOffPlan);
            const auto pOff = g_aoOffGameplans[5].ItemById(iOffPlan);
            const auto pDef = g_aoDefGameplans[5].ItemById(pTeam->iDefGameplan);
            RecordingRandom rnd(static_cast<std::uint64_t>(iOffPlan * 7919 + iOffense));
            RandomSourceScope scope(rnd);
            modSituation::ForEachSituation(3, [&](int d, int di, int f, int s, int t) {
                const auto k = [](int v) { return static_cast<std::int16_t>(v); };
                rnd.m_values.clear();
                const std::int16_t iPlay = pTeam->ChooseOffPlay(k(d), k(di), k(f), k(s), k(t));
                const int iType = DrawnPlace(rnd.m_values.at(0),
                                             {pOff->GetOffGameplanIR(d, di, f, s, t), pOff->GetOffGameplanOR(d, di, f, s, t),
                                              pOff->GetOffGameplanSP(d, di, f, s, t), pOff->GetOffGameplanMP(d, di, f, s, t),
                                              pOff->GetOffGameplanLP(d, di, f, s, t)});
                const auto pPlay = g_oOffPlays->ItemById(iPlay);
                ASSERT_NE(pPlay, nullptr) << "plan " << iOffPlan << " at " << d << di << f << s << t;
                // A wingback formation's wingback run is tried first for either
                // run type, so it may come from the other run book.
                const bool bWingbackRun = iType <= 2 && pPlay->PlayType <= 2 && pPlay->GetOption(1) == 10 &&
                                          (pPlay->Formation == 2 || pPlay->Formation == 14 || pPlay->Formation == 15);
                if (!bWingbackRun) {
                    ASSERT_EQ(pPlay->PlayType, iType) << "plan " << iOffPlan << " at " << d << di << f << s << t;
                }

                rnd.m_values.clear();
                const std::int16_t iDefPlay = pTeam->ChooseDefPlay(k(d), k(di), k(f), k(s), k(t));
                const int iFocus = DrawnPlace(rnd.m_values.at(0), {pDef->GetDefGameplanRun(d, di, f, s, t),
                                                                  pDef->GetDefGameplanNormal(d, di, f, s, t),
                                                                  pDef->GetDefGameplanPass(d, di, f, s, t)});
                const auto pDefPlay = g_oDefPlays->ItemById(iDefPlay);
                ASSERT_NE(pDefPlay, nullptr) << "plan " << pTeam->iDefGameplan << " at " << d << di << f << s << t;
                ASSERT_EQ(pDefPlay->PlayType, iFocus) << "plan " << pTeam->iDefGameplan << " at " << d << di << f << s << t;
            });
        }
    }
}
