#include "playbook/clsDefPlay.h"
#include "playbook/modPlayerOveralls.h"
#include "playbook/modPlays.h"

#include "PlaybookFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace playbook_tests;

TEST(clsDefPlayRecord, NameAndSide) {
    clsDefPlay p;
    EXPECT_EQ(p.GetPlayDir(), ""); // never set: neither "L" nor "R"
    p.SetName("ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(p.GetName(), "ABCDEFGHIJKLMNOPQRST");
    p.SetPlayDir(" ");
    EXPECT_EQ(p.GetPlayDir(), "");
    p.SetPlayDir("L");
    EXPECT_EQ(p.GetPlayDir(), "L");
}

class DefPlayTest : public LeagueTest {
protected:
    // Every blitzer slot of team 1's chart holds a distinct id: slot base + entry.
    std::shared_ptr<clsTeam> FillChart() {
        auto team = AddTeams();
        clsDefDepth& d = *team->DefDepth();
        for (std::int16_t e = 1; e <= 2; ++e) {
            d.SetWLB(e, 100 + e), d.SetSLB(e, 200 + e), d.SetMLB(e, 300 + e), d.SetRILB(e, 400 + e);
            d.SetLBDepth(e, 500 + e), d.SetSS(e, 600 + e), d.SetFS(e, 700 + e), d.SetPCB(e, 800 + e);
            d.SetSCB(e, 900 + e), d.SetDBDepth(e, 1000 + e);
        }
        return team;
    }
};

TEST_F(DefPlayTest, BlitzIdsWalkTheFlagsInTheirFixedOrderAndReadTheFrontsSlots) {
    FillChart();
    struct Case {
        const char* sWhat;
        std::int16_t iFormation;
        std::function<void(clsDefPlay&)> fnFlags;
        std::vector<std::int32_t> ids;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases{
        {"weak side before strong side", 1, [](clsDefPlay& p) { p.BlitzSAM = p.BlitzWIL = 1; }, {101, 201}, {"WLB", "SLB"}},
        {"3-4 inside linebackers", 2, [](clsDefPlay& p) { p.BlitzMIKE = p.BlitzRILB = 1; }, {301, 401}, {"MLB", "ILB"}},
        {"nickel reads the nickel linebackers", 7, [](clsDefPlay& p) { p.BlitzMIKE = p.BlitzRILB = 1; }, {501, 502},
         {"LB1", "LB2"}},
        {"4-6 is a split front", 3, [](clsDefPlay& p) { p.BlitzRILB = 1; }, {401}, {"ILB"}},
        {"3-3-5 is a split front", 4, [](clsDefPlay& p) { p.BlitzMIKE = 1; }, {301}, {"MLB"}},
        {"4-4 is a split front", 6, [](clsDefPlay& p) { p.BlitzMIKE = 1; }, {301}, {"MLB"}},
        {"goal line is a split front", 9, [](clsDefPlay& p) { p.BlitzMIKE = 1; }, {301}, {"MLB"}},
        {"5-2 is not", 5, [](clsDefPlay& p) { p.BlitzRILB = 1; }, {502}, {"LB2"}},
        {"left corner before right corner", 10, [](clsDefPlay& p) { p.BlitzRCB = p.BlitzLCB = 1; }, {801, 901},
         {"PCB", "SCB"}},
        {"every flag", 8,
         [](clsDefPlay& p) {
             p.BlitzSAM = p.BlitzWIL = p.BlitzMIKE = p.BlitzRILB = p.BlitzRCB = p.BlitzSS = p.BlitzFS = p.BlitzS =
                 p.BlitzLCB = p.BlitzDB1 = p.BlitzDB2 = 1;
         },
         {101, 201, 501, 502, 601, 701, 602, 801, 901, 1001, 1002},
         {"WLB", "SLB", "LB1", "LB2", "SS", "FS", "S", "PCB", "SCB", "NDB", "DDB"}},
    };
    for (const Case& c : cases) {
        clsDefPlay p;
        p.Formation = c.iFormation;
        c.fnFlags(p);
        std::array<std::int32_t, 12> ids{};
        std::array<std::string, 12> labels;
        const std::int16_t n = p.GetBlitzIds(ids, labels, "1");
        ASSERT_EQ(n, static_cast<std::int16_t>(c.ids.size())) << c.sWhat;
        EXPECT_EQ(ids[0], 0) << c.sWhat; // written from index 1
        EXPECT_EQ(std::vector<std::int32_t>(ids.begin() + 1, ids.begin() + 1 + n), c.ids) << c.sWhat;
        EXPECT_EQ(std::vector<std::string>(labels.begin() + 1, labels.begin() + 1 + n), c.labels) << c.sWhat;
    }
}

TEST_F(DefPlayTest, BlitzIdsSingleSafetyEmptyEntriesAndNoAnswerCases) {
    auto team = FillChart();
    clsDefDepth& d = *team->DefDepth();
    clsDefPlay s;
    s.Formation = 4;
    s.BlitzS = 1;
    std::array<std::int32_t, 12> ids{};
    std::array<std::string, 12> labels;
    // The strong safety's backup, unless he is the free safety: then the nickel back.
    ASSERT_EQ(s.GetBlitzIds(ids, labels, "1"), 1);
    EXPECT_EQ(ids[1], 602);
    d.SetSS(2, 701);
    ASSERT_EQ(s.GetBlitzIds(ids, labels, "1"), 1);
    EXPECT_EQ(ids[1], 1001);
    EXPECT_EQ(labels[1], "S");
    // An empty chart entry still gives an entry, with id 0.
    d.SetSCB(1, 0);
    clsDefPlay rcb;
    rcb.BlitzRCB = 1;
    ASSERT_EQ(rcb.GetBlitzIds(ids, labels, "1"), 1);
    EXPECT_EQ(ids[1], 0);
    EXPECT_EQ(labels[1], "SCB");

    // No blitzer: 0 at once, the arrays untouched, even for a team that does not
    // exist.
    clsDefPlay none;
    for (const char* sTeam : {"1", "42"}) {
        ids.fill(-5);
        labels.fill("x");
        EXPECT_EQ(none.GetBlitzIds(ids, labels, sTeam), 0) << sTeam;
        EXPECT_EQ(ids[1], -5);
        EXPECT_EQ(labels[1], "x");
    }
    // A blitzer and an unknown team: the caller is told, the arrays untouched.
    clsDefPlay one;
    one.BlitzSS = 1;
    ids.fill(-5);
    labels.fill("x");
    EXPECT_THROW(one.GetBlitzIds(ids, labels, "42"), std::exception);
    EXPECT_EQ(ids[1], -5);
    EXPECT_EQ(labels[1], "x");
}

TEST_F(DefPlayTest, DefensiveTotalSumsTheLineupButLeavesTheSingleSafetyOut) {
    using namespace modSimEngine;
    // A four-four front: four linemen, four linebackers, two corners and one safety.
    auto lde = AddPlayer(1, 9, 1), rde = AddPlayer(2, 9, 2), ldt = AddPlayer(3, 10, 3), rdt = AddPlayer(4, 10, 4);
    auto slb = AddPlayer(5, 12, 5), wlb = AddPlayer(6, 12, 6), mlb = AddPlayer(7, 11, 7), ilb = AddPlayer(8, 11, 8);
    auto cb1 = AddPlayer(9, 13, 9), cb2 = AddPlayer(10, 13, 10), safety = AddPlayer(11, 15, 11);
    g_lLDE = 1, g_lRDE = 2, g_lLDT = 3, g_lRDT = 4, g_lSLB = 5, g_lWLB = 6;
    g_alILB[1] = 7, g_alILB[2] = 8, g_alCB[1] = 9, g_alCB[2] = 10, g_lS = 11;
    auto fourFour = [&](std::int16_t rp) {
        return lde->GetDEOverall(rp) + rde->GetDEOverall(rp) + ldt->GetDTOverall(rp) + rdt->GetDTOverall(rp) +
               slb->GetOLBOverall(rp) + wlb->GetOLBOverall(rp) + mlb->GetILBOverall(rp) + ilb->GetILBOverall(rp) +
               cb1->GetCBOverall(rp) + cb2->GetCBOverall(rp);
    };
    clsDefPlay p;
    p.Formation = 6;
    EXPECT_DOUBLE_EQ(p.GetDefTotal(0, 0), fourFour(0));
    EXPECT_DOUBLE_EQ(p.GetDefTotal(0, 1), fourFour(1));
    EXPECT_NE(fourFour(0), fourFour(1));
    EXPECT_DOUBLE_EQ(p.GetTotal(0, 1), fourFour(1));
    EXPECT_GT(safety->GetSSOverall(1), 0.0); // he would change the sum if counted

    // The places of the fronts without the split: the fifth lineman as a
    // tackle, the linebackers as outside linebackers, the extra backs as
    // corners; both safeties by their own ratings.
    ClearLineup();
    auto dl5 = AddPlayer(21, 10, 21), lb1 = AddPlayer(22, 11, 22), lb2 = AddPlayer(23, 11, 23),
         lb3 = AddPlayer(24, 11, 24), ndb = AddPlayer(25, 14, 25), ddb = AddPlayer(26, 15, 26),
         fs = AddPlayer(27, 14, 27), ss = AddPlayer(28, 15, 28);
    g_lDL5 = 21, g_alLB[1] = 22, g_alLB[2] = 23, g_alLB[3] = 24, g_alDB[1] = 25, g_alDB[2] = 26, g_lFS = 27, g_lSS = 28;
    EXPECT_DOUBLE_EQ(p.GetDefTotal(0, 1), dl5->GetDTOverall(1) + lb1->GetOLBOverall(1) + lb2->GetOLBOverall(1) +
                                              lb3->GetOLBOverall(1) + ndb->GetCBOverall(1) + ddb->GetCBOverall(1) +
                                              fs->GetFSOverall(1) + ss->GetSSOverall(1));
    ClearLineup();
    EXPECT_EQ(p.GetDefTotal(0, 0), 0.0);
}

// Under a game's memo a total is kept by its lineup and reading: a change of
// a place or of the run or pass reading gives the total afresh, and a later
// memo keeps nothing of an earlier one's.
TEST_F(DefPlayTest, TheGameMemoKeepsATotalOnlyForTheSameLineupAndReading) {
    using namespace modSimEngine;
    auto de = AddPlayer(1, 9, 1), dt = AddPlayer(2, 10, 2), lb = AddPlayer(3, 12, 3), cb = AddPlayer(4, 13, 4);
    clsDefPlay p;
    struct Snap {
        std::int32_t lLDE, lSLB, lILB1;
        std::int16_t iRunPass;
    };
    // The linebacker moves from the outside to the inside, where he is rated
    // as an inside linebacker.
    const Snap aSnaps[] = {{1, 3, 0, 0}, {1, 3, 0, 1}, {2, 3, 0, 1}, {2, 0, 3, 1}, {1, 3, 0, 0}, {2, 0, 3, 0}};
    auto play = [&] {
        std::vector<double> totals;
        for (const Snap& s : aSnaps) {
            g_lLDE = s.lLDE, g_lSLB = s.lSLB, g_alILB[1] = s.lILB1, g_alCB[1] = 4;
            totals.push_back(p.GetDefTotal(0, s.iRunPass));
        }
        return totals;
    };
    const std::vector<double> fresh = play();
    EXPECT_NE(fresh[0], fresh[1]);
    EXPECT_NE(fresh[1], fresh[2]);
    EXPECT_NE(fresh[2], fresh[3]);
    {
        const modPlayerOveralls::GameMemo memo;
        EXPECT_EQ(play(), fresh);
        EXPECT_EQ(play(), fresh);
    }
    de->Weight = 300; // between two games
    const std::vector<double> changed = play();
    EXPECT_NE(changed[0], fresh[0]);
    const modPlayerOveralls::GameMemo memo;
    EXPECT_EQ(play(), changed);
    (void)dt, (void)lb, (void)cb;
}

TEST_F(DefPlayTest, ReturnTotalReadsTheTeamByPositionAndCountsElevenPlaces) {
    auto team = AddTeams(); // id 1, second in the list: position 2
    clsSTDepth& st = *team->STDepth();
    auto kr1 = AddPlayer(31, 13, 1), kr2 = AddPlayer(32, 2, 2), pr1 = AddPlayer(33, 4, 3), pr2 = AddPlayer(34, 13, 4);
    st.SetKR(1, 31), st.SetKR(2, 32), st.SetKR(3, 33), st.SetPR(1, 33), st.SetPR(2, 34);
    std::shared_ptr<clsPlayer> cov[13];
    for (std::int16_t j = 1; j <= 12; ++j) {
        cov[j] = AddPlayer(40 + j, 12, 10 + j);
        st.SetCoverage(j, 40 + j);
    }
    st.SetCoverage(5, 0); // an empty place still counts as one of the eleven
    auto coverage = [&](int n) {
        double d = 0;
        for (int j = 1; j <= n; ++j)
            if (j != 5)
                d += cov[j]->GetSTCover(cov[j]->pos);
        return d;
    };
    modPlays::BuildSpecialTeamsPlays();
    auto kick = modGlobals::g_oDefPlays->ItemById(1);
    auto punt = modGlobals::g_oDefPlays->ItemById(2);
    EXPECT_DOUBLE_EQ(kick->GetSTTotal(2),
                     kr1->PlayerSkills().KickReturn + kr2->PlayerSkills().KickReturn + coverage(9));
    EXPECT_DOUBLE_EQ(punt->GetSTTotal(2),
                     pr1->PlayerSkills().PuntReturn + pr2->PlayerSkills().PuntReturn + coverage(9));
    EXPECT_DOUBLE_EQ(punt->GetTotal(2, 0), punt->GetSTTotal(2));
    clsDefPlay noReturners;
    EXPECT_DOUBLE_EQ(noReturners.GetSTTotal(2), coverage(11));
    // Position 1 is team 7, whose chart is empty; team 1's id as a position
    // reads team 7 too. No team stands at position 0 or 3, nor at 7.
    EXPECT_EQ(kick->GetSTTotal(1), 0.0);
    for (const std::int16_t iBeyond : {0, 3, 7})
        EXPECT_THROW(kick->GetSTTotal(iBeyond), std::invalid_argument) << iBeyond;
}

TEST_F(DefPlayTest, TotalTakesTheReturnSumFromTheKickReturnUp) {
    // A one-man defence and a one-man return unit whose ratings differ, so each
    // play type shows which of the two sums it took.
    using namespace modSimEngine;
    auto team = AddTeams(); // id 1, at position 2
    auto de = AddPlayer(61, 9, 1);
    auto cover = AddPlayer(62, 12, 2);
    g_lRDE = 61;
    team->STDepth()->SetCoverage(1, 62);
    const double dDef = de->GetDEOverall(1), dST = cover->GetSTCover(12);
    ASSERT_NE(dDef, dST);
    struct Case {
        std::int16_t iPlayType;
        double dExpected;
    };
    for (const Case& c : {Case{1, dDef}, Case{2, dDef}, Case{3, dDef}, Case{4, dST}, Case{5, dST}}) {
        clsDefPlay p; // no returners: coverage entry 1 is the only filled place
        p.PlayType = c.iPlayType;
        EXPECT_DOUBLE_EQ(p.GetTotal(2, 1), c.dExpected) << "type " << c.iPlayType;
    }
}

// Each memo starts with none of an earlier memo's overalls, whether that one
// outgrew the memo's first table or not. The kick-return reading ignores the
// situation, so every situation is a key of its own with the same value.
TEST_F(DefPlayTest, ALaterMemoKeepsNoneOfAnEarlierMemosOveralls) {
    auto p = AddPlayer(51, 14, 9);
    for (const std::int16_t nKeys : {2000, 2000, 20, 20}) {
        p->PlayerSkills().KickReturn = static_cast<std::int16_t>(p->PlayerSkills().KickReturn + 1);
        const double dNow = p->PlayerSkills().KickReturn;
        const modPlayerOveralls::GameMemo memo;
        for (std::int16_t iType = 0; iType < nKeys; ++iType)
            ASSERT_EQ(clsDefPlay::GetPlayerOverall(51, 1, iType), dNow) << nKeys << " keys, situation " << iType;
        EXPECT_EQ(clsDefPlay::GetPlayerOverall(51, 1, 0), dNow); // kept
    }
}

TEST_F(DefPlayTest, PlayerOverallByCode) {
    auto p = AddPlayer(51, 14, 9);
    EXPECT_DOUBLE_EQ(clsDefPlay::GetPlayerOverall(51, 1, 0), p->PlayerSkills().KickReturn);
    EXPECT_DOUBLE_EQ(clsDefPlay::GetPlayerOverall(51, 2, 0), p->PlayerSkills().PuntReturn);
    EXPECT_DOUBLE_EQ(clsDefPlay::GetPlayerOverall(51, 3, 0), p->GetSTCover(14));
    EXPECT_DOUBLE_EQ(clsDefPlay::GetPlayerOverall(51, 14, 1), p->GetFSOverall(1));
    for (std::int16_t iCode : {0, 4, 8, 16})
        EXPECT_EQ(clsDefPlay::GetPlayerOverall(51, iCode, 0), 0.0) << iCode;
    EXPECT_EQ(clsDefPlay::GetPlayerOverall(0, 9, 0), 0.0);
    EXPECT_EQ(clsDefPlay::GetPlayerOverall(52, 9, 0), 0.0);
}

} // namespace
