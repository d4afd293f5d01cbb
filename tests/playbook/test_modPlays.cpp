/*
 * Runs the modPlays builders and compares what they produce with tables of expected counts, Ids,
 * names and order. The builders write into global lists in modGlobals, one per side for all plays
 * and one per formation, and the tests read those lists after a build. The parameterized tests run
 * one builder at a time on empty lists; later tests build the whole catalogue, where a play's
 * position depends on which builders ran before. The lists are keyed by Id and reject a duplicate,
 * so game data has to be reset between two builds.
 */
#include "core/modGlobals.h"
#include "playbook/modFormations.h"
#include "playbook/modPlays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Counts = std::map<int, int>;

// Clears the global lists on both sides of a test: before it, because a play left from an earlier
// build would make the next build throw, and after it, so that later tests in the same program do
// not start with a filled catalogue.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { modGlobals::ResetGameData(0); }
    void TearDown() override { modGlobals::ResetGameData(0); }
};

std::vector<int> Ids(const clsOffPlayList& l) {
    std::vector<int> v;
    for (const auto& p : l)
        v.push_back(p->Id);
    return v;
}
std::vector<int> Ids(const clsDefPlayList& l) {
    std::vector<int> v;
    for (const auto& p : l)
        v.push_back(p->Id);
    return v;
}

// ---------- offence ----------

struct OffBuilderCase {
    const char* sName;
    std::function<void()> fnBuild;
    int iCount;
    // The Ids at the two ends in build order, not the smallest and largest. Builder C runs from
    // 186 to 230 yet holds 61 plays: 203 belongs to builder B, while 17 lower Ids, such as 28 and
    // 149, are built in C.
    int iFirstId, iLastId;
    Counts byFormation, byType, byCode; // an empty map is not stated for that builder
};

void PrintTo(const OffBuilderCase& c, std::ostream* os) { *os << "builder " << c.sName; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from CatalogueTest and make the class ambiguous.
class OffBuilderTest : public CatalogueTest, public ::testing::WithParamInterface<OffBuilderCase> {};

TEST_P(OffBuilderTest, CountsAndInvariantsOfEachPlay) {
    const OffBuilderCase& c = GetParam();
    c.fnBuild();
    const clsOffPlayList& all = *modGlobals::g_oOffPlays;
    // Stops on a wrong count, since the next lines ask for the first and last position. Item with
    // a number is 1-based, so the last play is at Count().
    ASSERT_EQ(all.Count(), c.iCount);
    EXPECT_EQ(all.Item(1)->Id, c.iFirstId);
    EXPECT_EQ(all.Item(all.Count())->Id, c.iLastId);

    // A key appears only once a play has been counted under it, so the expected tables must leave
    // out keys without plays instead of listing them with 0.
    Counts byFormation, byType, byCode;
    for (const auto& p : all) {
        SCOPED_TRACE("play " + std::to_string(p->Id) + " " + p->GetName());
        ++byFormation[p->Formation];
        ++byType[p->PlayType];
        ++byCode[p->PlayCode];
        EXPECT_EQ(p->RunPass, p->PlayType >= 3 ? 1 : 0);
        // Filled option slots first, then empty ones; a pass has a route exactly
        // in its filled slots, a run none; only the option plays have more than
        // one player.
        int iFilled = 0;
        // At slot i, iFilled still holds the number of filled slots before it. Options 1, 2, 7, 0,
        // 0 pass, with iFilled at 0, 1 and 2 in the three filled slots; with 1, 0, 7 the third
        // slot would find 1 instead of 2 and report a gap.
        for (std::int16_t i = 1; i <= 5; ++i) {
            const bool bFilled = p->GetOption(i) != 0;
            if (bFilled) {
                EXPECT_EQ(iFilled, i - 1) << "gap before slot " << i;
            }
            iFilled += bFilled ? 1 : 0;
            EXPECT_EQ(!p->GetRoute(i).empty(), p->RunPass == 1 && bFilled) << "route slot " << i;
        }
        EXPECT_GE(iFilled, 1);
        // Code 11 marks the option runs, which may name several players, as play 13 names three. A
        // run with another code must name exactly one.
        if (p->RunPass == 0 && p->PlayCode != 11) {
            EXPECT_EQ(iFilled, 1);
        }
        // Runs always have a side; passes only as rollouts (code 10).
        if (p->RunPass == 0 || p->PlayCode == 10) {
            // Play 121 is a rollout built without L or R, so it is let through by its Id.
            EXPECT_TRUE(p->GetPlayDir() == "L" || p->GetPlayDir() == "R" || p->Id == 121);
        } else {
            EXPECT_EQ(p->GetPlayDir(), "");
        }
        // The expected personnel comes from the formation table and not from the case, so a play
        // whose numbers drift from its formation fails even when the totals below still match.
        const auto& f = modFormations::OffFormationPersonnel(p->Formation);
        EXPECT_EQ((std::array{p->NumRB, p->NumFB, p->NumWR, p->NumTE, p->NumWB}),
                  (std::array{f.NumRB, f.NumFB, f.NumWR, f.NumTE, f.NumWB}));
        EXPECT_EQ(p->NumCov + p->NumLS + p->NumP + p->NumK + p->NumHolder + p->BasePlay, 0);
        // The formation's list holds the same object.
        EXPECT_EQ(modGlobals::g_aoOffFormPlays[p->Formation].ItemById(p->Id), p);
    }
    // Formation and type totals are compared for every builder, so a new case has to fill both
    // tables; only byCode may be left empty.
    EXPECT_EQ(byFormation, c.byFormation);
    EXPECT_EQ(byType, c.byType);
    if (!c.byCode.empty()) {
        EXPECT_EQ(byCode, c.byCode);
    }
}

// Within a case each filled table adds up to iCount: for A, 18 + 21 + 8 + 24 + 9 = 80 by formation
// and 21 + 15 + 17 + 14 + 13 = 80 by type. Moving a play to another builder changes the tables of
// both builders, and the positions and formation lists further down may shift too.
INSTANTIATE_TEST_SUITE_P(
    Builders, OffBuilderTest,
    ::testing::Values(
        OffBuilderCase{"A", modPlays::BuildOffPlaysA, 80, 10, 102,
                       {{4, 18}, {6, 21}, {8, 8}, {9, 24}, {12, 9}},
                       {{1, 21}, {2, 15}, {3, 17}, {4, 14}, {5, 13}},
                       {}},
        OffBuilderCase{"B", modPlays::BuildOffPlaysB, 80, 103, 185,
                       {{1, 8}, {5, 15}, {7, 18}, {10, 14}, {11, 1}, {12, 11}, {13, 13}},
                       {{1, 22}, {2, 15}, {3, 13}, {4, 17}, {5, 13}},
                       {{1, 16}, {2, 11}, {3, 9}, {4, 1}, {5, 6}, {6, 9}, {7, 7}, {8, 10}, {9, 6}, {10, 5}}},
        OffBuilderCase{"C", modPlays::BuildOffPlaysC, 61, 186, 230,
                       {{1, 1}, {2, 11}, {3, 8}, {4, 1}, {8, 3}, {10, 1}, {11, 14}, {13, 1}, {14, 9}, {15, 12}},
                       {{1, 13}, {2, 19}, {3, 12}, {4, 10}, {5, 7}},
                       {{1, 7}, {2, 13}, {3, 2}, {4, 2}, {5, 1}, {6, 6}, {7, 5}, {8, 5}, {9, 9}, {10, 3}, {11, 8}}}),
    [](const auto& info) { return std::string(info.param.sName); });

// ---------- defence ----------

struct DefBuilderCase {
    const char* sName;
    std::function<void()> fnBuild;
    int iCount;
    int iFirstId, iLastId;
    // byBlitzers is keyed by the number of blitzers in a play, so {2, 16} means sixteen plays with
    // two. byType and byCov go together: an empty byType skips both checks.
    Counts byFormation, byType, byCov, byCode, byBlitzers;
    // Plays setting each flag: SAM, WIL, MIKE, RILB, RCB, SS, FS, S, LCB, DB1, DB2.
    std::array<int, 11> aiByFlag;
    std::map<std::string, int> bySide;
};

void PrintTo(const DefBuilderCase& c, std::ostream* os) { *os << "builder " << c.sName; }

class DefBuilderTest : public CatalogueTest, public ::testing::WithParamInterface<DefBuilderCase> {};

TEST_P(DefBuilderTest, CountsAndInvariantsOfEachPlay) {
    const DefBuilderCase& c = GetParam();
    c.fnBuild();
    const clsDefPlayList& all = *modGlobals::g_oDefPlays;
    ASSERT_EQ(all.Count(), c.iCount);
    EXPECT_EQ(all.Item(1)->Id, c.iFirstId);
    EXPECT_EQ(all.Item(all.Count())->Id, c.iLastId);

    Counts byFormation, byType, byCov, byCode, byBlitzers;
    std::array<int, 11> aiByFlag{};
    std::map<std::string, int> bySide;
    for (const auto& p : all) {
        SCOPED_TRACE("play " + std::to_string(p->Id) + " " + p->GetName());
        ++byFormation[p->Formation];
        ++byType[p->PlayType];
        ++byCov[p->CovType];
        ++byCode[p->PlayCode];
        ++byBlitzers[p->GetBlitzers()];
        ++bySide[p->GetPlayDir()];
        // The order must match that of aiByFlag in the cases, because only the index ties a flag
        // to its expected total.
        const std::array<std::int16_t, 11> flags{p->BlitzSAM, p->BlitzWIL, p->BlitzMIKE, p->BlitzRILB,
                                                 p->BlitzRCB, p->BlitzSS,  p->BlitzFS,   p->BlitzS,
                                                 p->BlitzLCB, p->BlitzDB1, p->BlitzDB2};
        for (std::size_t i = 0; i < flags.size(); ++i) {
            EXPECT_TRUE(flags[i] == 0 || flags[i] == 1);
            aiByFlag[i] += flags[i];
        }
        const clsDefFormation& f = *modGlobals::g_oDefForms->ItemById(p->Formation);
        EXPECT_EQ((std::array{p->NumDE, p->NumDT, p->NumOLB, p->NumILB, p->NumCB, p->NumFS, p->NumSS, p->NumS, p->NumDL,
                              p->NumLB, p->NumDB}),
                  (std::array{f.NumDE, f.NumDT, f.NumOLB, f.NumILB, f.NumCB, f.NumFS, f.NumSS, f.NumS, f.NumDL, f.NumLB,
                              f.NumDB}));
        EXPECT_EQ(p->NumCov + p->NumPR + p->NumKR + p->BasePlay, 0);
        EXPECT_EQ(modGlobals::g_aoDefFormPlays[p->Formation].ItemById(p->Id), p);
    }
    EXPECT_EQ(byFormation, c.byFormation);
    if (!c.byType.empty()) {
        EXPECT_EQ(byType, c.byType);
        EXPECT_EQ(byCov, c.byCov);
    }
    EXPECT_EQ(byCode, c.byCode);
    // The two blitz tables have to agree in total. For case A, 13 x 1 + 16 x 2 + 8 x 3 + 2 x 4 + 1
    // x 5 = 82, and its eleven flag totals also add up to 82.
    EXPECT_EQ(byBlitzers, c.byBlitzers);
    EXPECT_EQ(aiByFlag, c.aiByFlag);
    EXPECT_EQ(bySide, c.bySide);
}

// The test dereferences each play's formation record, so the formations have to be in g_oDefForms
// before the plays are checked. The lambdas in the cases bind one builder each, which gives
// fnBuild its form without arguments.
void BuildWithFormations(void (*fnBuild)()) {
    modFormations::BuildDefFormations();
    fnBuild();
}

// Case C leaves the type and coverage tables empty, so those two checks are skipped for its 42
// plays; a few of them are pinned one by one in SpotRowsKeepTheirOddValues.
INSTANTIATE_TEST_SUITE_P(
    Builders, DefBuilderTest,
    ::testing::Values(
        DefBuilderCase{"A", [] { BuildWithFormations(modPlays::BuildDefPlaysA); }, 60, 20, 79,
                       {{1, 18}, {2, 19}, {7, 6}, {8, 4}, {10, 13}},
                       {{1, 15}, {2, 23}, {3, 22}},
                       {{1, 31}, {2, 29}},
                       {{1, 8}, {2, 9}, {3, 7}, {4, 3}, {6, 2}, {7, 8}, {8, 3}, {9, 7}, {10, 4}, {11, 4}, {12, 2}, {13, 3}},
                       {{0, 20}, {1, 13}, {2, 16}, {3, 8}, {4, 2}, {5, 1}},
                       {14, 13, 15, 12, 1, 11, 2, 5, 3, 4, 2},
                       {{"", 49}, {"L", 6}, {"R", 5}}},
        DefBuilderCase{"B", [] { BuildWithFormations(modPlays::BuildDefPlaysB); }, 60, 80, 139,
                       {{1, 9}, {2, 5}, {3, 14}, {7, 9}, {8, 12}, {9, 9}, {10, 2}},
                       {{1, 14}, {2, 22}, {3, 24}},
                       {{1, 27}, {2, 33}},
                       {{1, 6}, {2, 11}, {3, 3}, {4, 2}, {5, 6}, {6, 3}, {7, 9}, {8, 1}, {9, 2}, {10, 4}, {11, 1}, {12, 6}, {13, 6}},
                       {{0, 19}, {1, 20}, {2, 14}, {3, 4}, {4, 2}, {5, 1}},
                       {19, 10, 17, 5, 3, 11, 4, 0, 2, 1, 1},
                       {{"", 55}, {"L", 2}, {"R", 3}}},
        DefBuilderCase{"C", [] { BuildWithFormations(modPlays::BuildDefPlaysC); }, 42, 140, 181,
                       {{3, 6}, {4, 15}, {5, 8}, {6, 13}},
                       {},
                       {},
                       {{1, 6}, {2, 5}, {3, 1}, {4, 3}, {5, 2}, {6, 1}, {7, 5}, {8, 4}, {9, 3}, {10, 3}, {11, 1}, {12, 5}, {13, 3}},
                       {{0, 15}, {1, 11}, {2, 7}, {3, 4}, {4, 4}, {5, 1}},
                       {9, 12, 15, 8, 2, 6, 0, 5, 1, 0, 0},
                       {{"", 42}}}),
    [](const auto& info) { return std::string(info.param.sName); });

// ---------- the whole catalogue ----------

TEST_F(CatalogueTest, WholeBuildOrdersTheGlobalListsKickingAndReturnPlaysFirst) {
    // Five kicking plays come first, then builders A, B and C: 5 + 80 + 80 + 61 = 226. Defence has
    // two return plays and then 60 + 60 + 42, which makes 164.
    modPlays::BuildPlayCatalogue();
    const clsOffPlayList& off = *modGlobals::g_oOffPlays;
    const clsDefPlayList& def = *modGlobals::g_oDefPlays;
    ASSERT_EQ(off.Count(), 226);
    ASSERT_EQ(def.Count(), 164);
    const std::vector<int> offIdsInOrder = Ids(off);
    EXPECT_EQ(std::vector<int>(offIdsInOrder.begin(), offIdsInOrder.begin() + 7),
              (std::vector<int>{1, 2, 3, 9, -1, 10, 11}));
    EXPECT_EQ(off.Item(85)->Id, 102); // the first builder ends at position 85
    EXPECT_EQ(off.Item(86)->Id, 103);
    EXPECT_EQ(off.Item(166)->Id, 186);
    EXPECT_EQ(off.Item(226)->GetName(), "FL-QB-option-LE");
    // A string argument is the key, the Id written as text, while a number is a position: "-1"
    // finds the play that stands at position 5. An unknown key yields null.
    EXPECT_EQ(off.Item("-1")->GetName(), "Fake Field Goal");
    EXPECT_EQ(off.Item("231"), nullptr);
    EXPECT_EQ(def.Item(1)->GetName(), "Kick Return");
    EXPECT_EQ(def.Item(2)->GetName(), "Punt Return");
    EXPECT_EQ(def.Item(3)->Id, 20);
    EXPECT_EQ(def.Item(63)->Id, 80);
    EXPECT_EQ(def.Item(123)->Id, 140);

    // Every Id 10-230 and 20-181 once; the kicking and return plays are in no
    // formation list.
    std::vector<int> offIds = Ids(off), defIds = Ids(def);
    // The kicking plays at the front stay unsorted, because their Ids lie outside the run being
    // checked. After sorting, 221 entries equal to 10, 11 and so on up to 230 prove that no Id is
    // missing or doubled.
    std::sort(offIds.begin() + 5, offIds.end());
    std::sort(defIds.begin() + 2, defIds.end());
    for (int i = 0; i < 221; ++i)
        ASSERT_EQ(offIds[static_cast<std::size_t>(i + 5)], 10 + i);
    for (int i = 0; i < 162; ++i)
        ASSERT_EQ(defIds[static_cast<std::size_t>(i + 2)], 20 + i);
    int iInForms = 0;
    for (int f = 1; f <= 15; ++f)
        iInForms += modGlobals::g_aoOffFormPlays[f].Count();
    EXPECT_EQ(iInForms, 221);
    iInForms = 0;
    for (int f = 1; f <= 10; ++f)
        iInForms += modGlobals::g_aoDefFormPlays[f].Count();
    EXPECT_EQ(iInForms, 162);
}

TEST_F(CatalogueTest, FormationListsHoldTheirPlaysInBuildOrder) {
    modPlays::BuildPlayCatalogue();
    // A formation's order follows the order of the builders and then the order inside a builder,
    // not the Id. Play 36 closes formation 1 because builder C adds it after B's eight plays, and
    // 203 stands between 148 and 150 because B builds it there, while 149 belongs to formation 3.
    const std::map<int, std::vector<int>> off{
        {1, {133, 134, 135, 136, 137, 138, 139, 140, 36}},
        {2, {205, 206, 207, 208, 209, 210, 211, 212, 213, 227, 230}},
        {3, {199, 200, 201, 202, 149, 204, 28, 42}},
        {4, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 223}},
        {5, {141, 142, 143, 144, 145, 146, 147, 148, 203, 150, 151, 152, 153, 154, 155}},
        {6, {29, 30, 31, 32, 33, 34, 35, 55, 37, 38, 39, 43, 44, 46, 47, 49, 51, 52, 54, 57, 58}},
        {7, {156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173}},
        {8, {67, 60, 61, 62, 63, 64, 65, 66, 45, 41, 48}},
        {9, {68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 92}},
        {10, {119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132, 224}},
        {11, {185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 40}},
        {12, {99, 100, 101, 93, 94, 95, 96, 98, 102, 103, 104, 105, 106, 107, 110, 113, 114, 116, 117, 118}},
        {13, {108, 109, 174, 175, 176, 177, 178, 179, 180, 181, 182, 183, 184, 50}},
        {14, {214, 215, 216, 217, 218, 219, 220, 221, 226}},
        {15, {222, 115, 112, 111, 97, 91, 59, 56, 53, 225, 228, 229}},
    };
    for (const auto& [f, ids] : off)
        EXPECT_EQ(Ids(modGlobals::g_aoOffFormPlays[f]), ids) << "offensive formation " << f;

    const std::map<int, std::vector<int>> def{
        {1, {62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80, 81, 82, 115, 116, 117, 118, 119,
             120}},
        {2, {20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39, 40, 121, 122, 123, 124, 125}},
        {3, {126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143, 144, 145}},
        {4, {146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159, 160}},
        {5, {161, 162, 163, 164, 165, 166, 167, 168}},
        {6, {169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181}},
        {7, {51, 52, 53, 54, 55, 56, 83, 84, 85, 86, 87, 88, 89, 90, 91}},
        {8, {57, 58, 59, 60, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103}},
        {9, {104, 105, 106, 107, 108, 109, 110, 111, 112}},
        {10, {24, 38, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 61, 113, 114}},
    };
    for (const auto& [f, ids] : def)
        EXPECT_EQ(Ids(modGlobals::g_aoDefFormPlays[f]), ids) << "defensive formation " << f;
}

TEST_F(CatalogueTest, KickingAndReturnPlaysLineUpElevenAndStandInNoFormation) {
    modPlays::BuildSpecialTeamsPlays();
    struct Kick {
        int iId;
        const char* sName;
        int iType, iCov, iLS, iP, iK, iHolder;
    };
    // Each row's head counts must come to eleven, as in 9 + 1 + 1 for the punt and 8 + 1 + 1 + 1
    // for the field goal. The two fakes line up exactly like the real kicks.
    for (const Kick& k : {Kick{1, "", 6, 10, 0, 0, 1, 0}, Kick{2, "Punt", 7, 9, 1, 1, 0, 0},
                          Kick{3, "Field Goal", 8, 8, 1, 0, 1, 1}, Kick{9, "Fake Punt", 7, 9, 1, 1, 0, 0},
                          Kick{-1, "Fake Field Goal", 8, 8, 1, 0, 1, 1}}) {
        auto p = modGlobals::g_oOffPlays->ItemById(k.iId);
        ASSERT_NE(p, nullptr) << k.iId;
        EXPECT_EQ(p->GetName(), k.sName);
        EXPECT_EQ((std::array<int, 8>{p->PlayType, p->NumCov, p->NumLS, p->NumP, p->NumK, p->NumHolder, p->Formation,
                                      p->RunPass + p->PlayCode + p->GetOption(1)}),
                  (std::array<int, 8>{k.iType, k.iCov, k.iLS, k.iP, k.iK, k.iHolder, 0, 0}))
            << k.iId;
        EXPECT_EQ(p->NumCov + p->NumLS + p->NumP + p->NumK + p->NumHolder, 11);
    }
    // Ids are unique only within one side: 1 is a kick in the offensive list and the kick return
    // in the defensive one.
    auto kr = modGlobals::g_oDefPlays->ItemById(1);
    auto pr = modGlobals::g_oDefPlays->ItemById(2);
    EXPECT_EQ((std::array<int, 5>{kr->PlayType, kr->NumCov, kr->NumKR, kr->NumPR, kr->Formation}),
              (std::array<int, 5>{4, 9, 2, 0, 0}));
    EXPECT_EQ((std::array<int, 5>{pr->PlayType, pr->NumCov, pr->NumKR, pr->NumPR, pr->Formation}),
              (std::array<int, 5>{5, 9, 0, 2, 0}));
    EXPECT_EQ(pr->GetPlayDir(), "");
    for (int f = 1; f <= 15; ++f)
        EXPECT_EQ(modGlobals::g_aoOffFormPlays[f].Count(), 0);
}

TEST_F(CatalogueTest, SpotRowsKeepTheirOddValues) {
    modPlays::BuildPlayCatalogue();
    auto off = [](int id) { return modGlobals::g_oOffPlays->ItemById(id); };
    auto def = [](int id) { return modGlobals::g_oDefPlays->ItemById(id); };

    // The triple option of the first builder names three players; a run has no routes.
    EXPECT_EQ((std::array{off(13)->GetOption(1), off(13)->GetOption(2), off(13)->GetOption(3), off(13)->GetOption(4)}),
              (std::array<std::int16_t, 4>{1, 2, 7, 0}));
    EXPECT_EQ(off(13)->GetRoute(1), "");
    // Five receivers; the last route is a flare.
    EXPECT_EQ(off(54)->GetOption(5), 2);
    EXPECT_EQ(off(54)->GetRoute(5), "fR1");
    // A rollout pass with a side, and a draw whose side is not its hole's.
    EXPECT_EQ(off(33)->GetPlayDir(), "R");
    EXPECT_EQ(off(119)->GetName(), "SP-QB-draw-RG");
    EXPECT_EQ(off(119)->GetPlayDir(), "L");
    // Names exactly as built, misspelling included; routes exactly, odd one included.
    EXPECT_EQ(off(121)->GetName(), "SP-FL-rolllout-out");
    EXPECT_EQ(off(121)->GetRoute(5), "cR2");
    EXPECT_EQ(off(121)->GetPlayDir(), "");
    EXPECT_EQ(off(211)->GetRoute(3), "r0");
    EXPECT_EQ(off(218)->GetName(), "T-SE-playact-cor");
    // 206 carries the wingback first although its name says QB.
    EXPECT_EQ(off(206)->GetOption(1), 10);
    EXPECT_EQ(off(206)->GetOption(2), 1);
    // The Spread end-around has the Spread's personnel.
    EXPECT_EQ((std::array{off(224)->NumRB, off(224)->NumFB, off(224)->NumWR, off(224)->NumTE, off(224)->NumWB}),
              (std::array<std::int16_t, 5>{0, 0, 5, 0, 0}));
    EXPECT_EQ(modGlobals::g_oOffPlays->Item("149")->Formation, 3);

    // Defensive names longer than 20 characters lose their end.
    EXPECT_EQ(def(25)->GetName(), "34-pass-MZ-B4,5,6,7,");
    EXPECT_EQ(def(50)->GetName(), "425-pass-MZ-B5,6,8,1");
    EXPECT_EQ(def(84)->GetName(), "Nickel-run-Man-B5,6-");
    // The stored name breaks off after the hyphen, at 20 characters, yet the side is still known,
    // so take it from GetPlayDir and not from the name.
    EXPECT_EQ(def(84)->GetPlayDir(), "R");
    EXPECT_EQ(def(151)->GetName(), "335-run-MZ-B4,5,6,8,");
    // One name, two plays that differ in code and one flag.
    EXPECT_EQ(def(73)->GetName(), def(119)->GetName());
    EXPECT_EQ((std::array{def(73)->PlayCode, def(73)->GetBlitzers()}), (std::array<std::int16_t, 2>{3, 2}));
    EXPECT_EQ((std::array{def(119)->PlayCode, def(119)->GetBlitzers()}), (std::array<std::int16_t, 2>{5, 1}));
    // Blitzer counts that the names do not tell.
    EXPECT_EQ(def(52)->GetBlitzers(), 0);
    EXPECT_EQ(def(24)->GetBlitzers(), 3);
    EXPECT_EQ(def(106)->GetBlitzers(), 5);
    EXPECT_EQ(def(106)->BlitzSS, 0);
    EXPECT_EQ(def(162)->GetBlitzers(), 1);
    EXPECT_EQ(def(162)->BlitzRILB, 1);
    EXPECT_EQ(def(85)->GetPlayDir(), "R");
    // Plays 141, 156 and 163 come from builder C, whose case has no type or coverage totals, so
    // these lines check such values for it.
    EXPECT_EQ(def(141)->CovType, 1);
    EXPECT_EQ(def(156)->CovType, 2);
    EXPECT_EQ(def(163)->PlayType, 3);
}

TEST_F(CatalogueTest, BuildingTwiceWithoutTheResetFailsLoudlyAndTheResetMakesItRepeatable) {
    modPlays::BuildPlayCatalogue();
    EXPECT_THROW(modPlays::BuildPlayCatalogue(), KeyedListError);
    // Each builder stops at its first play, which is already there.
    EXPECT_THROW(modPlays::BuildOffPlaysB(), KeyedListError);
    EXPECT_THROW(modPlays::BuildDefPlaysC(), KeyedListError);
    // Unchanged totals show that none of the three failed builds left some of its plays behind.
    EXPECT_EQ(modGlobals::g_oOffPlays->Count(), 226);
    EXPECT_EQ(modGlobals::g_oDefPlays->Count(), 164);

    // The Ids are saved as plain numbers before the reset, and the lists are fetched again through
    // the globals afterwards, so the comparison is between two separate builds.
    const std::vector<int> offBefore = Ids(*modGlobals::g_oOffPlays);
    const std::vector<int> defBefore = Ids(*modGlobals::g_oDefPlays);
    modGlobals::ResetGameData(0);
    modPlays::BuildPlayCatalogue();
    EXPECT_EQ(Ids(*modGlobals::g_oOffPlays), offBefore);
    EXPECT_EQ(Ids(*modGlobals::g_oDefPlays), defBefore);
}

// These lookups need no catalogue, hence the plain TEST. A code depends on the side, since 4 is
// Medium Pass in offence and Kick Return in defence, and the codes just outside each range, 0 and
// 10 or 0 and 6, are tried too.
TEST(PlayTypeNames, OffensiveAndDefensive) {
    const std::vector<std::pair<int, const char*>> off{{1, "Inside Run"}, {2, "Outside Run"}, {3, "Short Pass"},
                                                       {4, "Medium Pass"}, {5, "Long Pass"},  {6, "Kick Off"},
                                                       {7, "Punt"},        {8, "Field Goal"}, {9, "Safety KO"},
                                                       {0, ""},            {10, ""}};
    for (const auto& [t, s] : off)
        EXPECT_EQ(modPlays::GetOffPlayTypeName(static_cast<std::int16_t>(t)), s) << t;
    const std::vector<std::pair<int, const char*>> def{{1, "Stop Run"},    {2, "Normal"},      {3, "Stop Pass"},
                                                       {4, "Kick Return"}, {5, "Punt Return"}, {0, ""},
                                                       {6, ""}};
    for (const auto& [t, s] : def)
        EXPECT_EQ(modPlays::GetDefPlayTypeName(static_cast<std::int16_t>(t)), s) << t;
}

} // namespace
