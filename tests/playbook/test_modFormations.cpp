#include "core/modGlobals.h"
#include "playbook/modFormations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

class FormationsTest : public ::testing::Test {
protected:
    void SetUp() override { modGlobals::ResetGameData(0); }
    void TearDown() override { modGlobals::ResetGameData(0); }

    static std::shared_ptr<clsTeam> AddTeam(std::int16_t iId) {
        auto t = std::make_shared<clsTeam>();
        t->Id = iId;
        modGlobals::g_oTeams->Add(t);
        return t;
    }
};

TEST_F(FormationsTest, BuildFilesFifteenOffensiveAndTenDefensiveRecordsInIdOrder) {
    modFormations::BuildFormations();
    const clsOffFormList& off = *modGlobals::g_oOffForms;
    ASSERT_EQ(off.Count(), 15);
    const std::vector<std::pair<const char*, std::array<std::int16_t, 5>>> offRows{
        {"Double TE", {1, 0, 2, 2, 0}}, {"Flexbone", {1, 1, 2, 0, 1}}, {"Goal Line", {1, 1, 0, 3, 0}},
        {"I Form", {1, 1, 2, 1, 0}},    {"I Form Big", {1, 1, 1, 2, 0}}, {"Pro Set", {1, 1, 2, 1, 0}},
        {"Quads", {1, 0, 4, 0, 0}},     {"Shotgun", {1, 0, 3, 1, 0}},  {"SingleBack", {1, 0, 3, 1, 0}},
        {"Spread", {0, 0, 5, 0, 0}},    {"Strong", {1, 1, 2, 1, 0}},   {"Trips", {1, 0, 3, 1, 0}},
        {"Weak", {1, 1, 2, 1, 0}},      {"Wing T", {1, 1, 1, 1, 1}},   {"Wishbone", {1, 1, 1, 1, 1}},
    };
    for (std::int16_t i = 1; i <= 15; ++i) {
        const auto& f = off.Item(i);
        ASSERT_EQ(f, off.Item(std::to_string(i)));
        EXPECT_EQ(f->Id, i);
        EXPECT_EQ(f->GetName(), offRows[static_cast<std::size_t>(i - 1)].first);
        EXPECT_EQ((std::array{f->NumRB, f->NumFB, f->NumWR, f->NumTE, f->NumWB}),
                  offRows[static_cast<std::size_t>(i - 1)].second)
            << i;
    }
    EXPECT_EQ(off.Item(16), nullptr);

    const clsDefFormList& def = *modGlobals::g_oDefForms;
    ASSERT_EQ(def.Count(), 10);
    const std::vector<std::pair<const char*, std::array<std::int16_t, 11>>> defRows{
        {"4-3", {2, 2, 2, 1, 2, 1, 1, 0, 0, 0, 0}},    {"3-4", {2, 1, 2, 2, 2, 1, 1, 0, 0, 0, 0}},
        {"4-6", {2, 2, 2, 1, 2, 1, 1, 0, 0, 0, 0}},    {"3-3-5", {2, 1, 2, 1, 2, 1, 1, 1, 0, 0, 0}},
        {"5-2", {2, 2, 0, 0, 2, 1, 1, 0, 1, 2, 0}},    {"4-4", {2, 2, 2, 2, 2, 0, 0, 1, 0, 0, 0}},
        {"Nickel", {2, 2, 0, 0, 2, 1, 1, 0, 0, 2, 1}}, {"Dime", {2, 2, 0, 0, 2, 1, 1, 0, 0, 1, 2}},
        {"Goal Line", {2, 2, 2, 1, 2, 0, 1, 0, 1, 0, 0}}, {"4-2-5", {2, 2, 0, 0, 2, 1, 1, 1, 0, 2, 0}},
    };
    for (std::int16_t i = 1; i <= 10; ++i) {
        const auto& f = def.Item(i);
        ASSERT_EQ(f, def.Item(std::to_string(i)));
        EXPECT_EQ(f->Id, i);
        EXPECT_EQ(f->GetName(), defRows[static_cast<std::size_t>(i - 1)].first);
        EXPECT_EQ((std::array{f->NumDE, f->NumDT, f->NumOLB, f->NumILB, f->NumCB, f->NumFS, f->NumSS, f->NumS, f->NumDL,
                              f->NumLB, f->NumDB}),
                  defRows[static_cast<std::size_t>(i - 1)].second)
            << i;
    }
    // The formations are built once per league; a second build is refused.
    EXPECT_THROW(modFormations::BuildFormations(), KeyedListError);
}

TEST(FormationNames, LookupsBothWaysCompareExactly) {
    EXPECT_EQ(modFormations::GetOffFormationName(9), "Single Back");
    EXPECT_EQ(modFormations::GetOffFormationName(15), "Wishbone");
    for (std::int16_t id : {0, 16, -1})
        EXPECT_EQ(modFormations::GetOffFormationName(id), "") << id;
    for (std::int16_t id = 1; id <= 15; ++id)
        EXPECT_EQ(modFormations::GetOffFormationId(modFormations::GetOffFormationName(id)), id);
    for (const char* s : {"SingleBack", "single back", " Spread", ""})
        EXPECT_EQ(modFormations::GetOffFormationId(s), 0) << s;

    EXPECT_EQ(modFormations::GetDefFormationName(9), "Goal Line");
    EXPECT_EQ(modFormations::GetDefFormationName(0), "");
    EXPECT_EQ(modFormations::GetDefFormationName(11), "");
    for (std::int16_t id = 1; id <= 10; ++id)
        EXPECT_EQ(modFormations::GetDefFormationId(modFormations::GetDefFormationName(id)), id);
    EXPECT_EQ(modFormations::GetDefFormationId("goal line"), 0);
    EXPECT_EQ(modFormations::GetDefFormationId("Goal Line "), 0);

    EXPECT_EQ(modFormations::GetOffPhilosophyName(6), "Option");
    for (std::int16_t id : {5, 0, 7})
        EXPECT_EQ(modFormations::GetOffPhilosophyName(id), "Balanced") << id;
    EXPECT_EQ(modFormations::GetDefPhilosophyName(1), "4-3");
    EXPECT_EQ(modFormations::GetDefPhilosophyName(0), "4-3");
    EXPECT_EQ(modFormations::GetDefPhilosophyName(7), "4-2-5");
    EXPECT_EQ(modFormations::GetBaseDefFormation(6), 6);
    EXPECT_EQ(modFormations::GetBaseDefFormation(7), 10);
    EXPECT_EQ(modFormations::GetBaseDefFormation(9), 10);
}

TEST(FormationFit, TableAndItsOutsideValues) {
    // The formations of fit 0 and 2 per philosophy; everything else is 1.
    const std::vector<std::pair<std::vector<int>, std::vector<int>>> fit{
        {{2, 5, 12, 14, 15}, {6, 9}},       {{2, 4, 5, 11, 14, 15}, {7, 8, 12}}, {{7, 8, 9, 10, 12}, {1, 4, 5}},
        {{1, 2, 5, 14, 15}, {7, 8, 10}},    {{2, 5, 7, 10, 14, 15}, {4, 6}},     {{7, 8, 9, 10, 12}, {2, 4, 14, 15}},
    };
    for (std::int16_t ph = 1; ph <= 6; ++ph)
        for (std::int16_t f = 1; f <= 15; ++f) {
            const auto& [zero, two] = fit[static_cast<std::size_t>(ph - 1)];
            const int iExpected = std::count(zero.begin(), zero.end(), f) ? 0 : std::count(two.begin(), two.end(), f) ? 2 : 1;
            EXPECT_EQ(modFormations::GetFormationFit(ph, f), iExpected) << ph << "/" << f;
        }
    for (std::int16_t f = 1; f <= 15; ++f) {
        EXPECT_EQ(modFormations::GetFormationFit(0, f), 1);
        EXPECT_EQ(modFormations::GetFormationFit(7, f), 1);
    }
    EXPECT_EQ(modFormations::GetFormationFit(1, 0), 1);
    EXPECT_EQ(modFormations::GetFormationFit(1, 16), 1);
}

TEST_F(FormationsTest, PersonnelOfTheCurrentFormationGoesByTheRecordName) {
    modFormations::BuildFormations();
    struct Case {
        std::int16_t iForm;
        std::array<std::int16_t, 5> expected;
    };
    for (const Case& c : {Case{9, {1, 0, 3, 1, 0}}, Case{10, {0, 0, 5, 0, 0}}, Case{14, {1, 1, 1, 1, 1}},
                          Case{15, {1, 1, 1, 1, 1}}, Case{3, {1, 1, 0, 3, 0}}}) {
        modGlobals::g_oGameInfo->iOffForm = c.iForm;
        std::array<std::int16_t, 5> a{-1, -1, -1, -1, -1};
        modFormations::GetFormationPersonnel(a[0], a[1], a[2], a[3], a[4]);
        EXPECT_EQ(a, c.expected) << c.iForm;
    }
    // A record whose name is none of the fifteen, and a formation without a
    // record, leave the caller's values alone.
    modGlobals::g_oOffForms->Item(9)->SetName("Single Back");
    for (std::int16_t iForm : {9, 0, 16}) {
        modGlobals::g_oGameInfo->iOffForm = iForm;
        std::array<std::int16_t, 5> a{7, 7, 7, 7, 7};
        modFormations::GetFormationPersonnel(a[0], a[1], a[2], a[3], a[4]);
        EXPECT_EQ(a, (std::array<std::int16_t, 5>{7, 7, 7, 7, 7})) << iForm;
    }
}

TEST_F(FormationsTest, PhilosophyByNameFallsBackToTheDefault) {
    auto t = AddTeam(12);
    struct Case {
        const char* sName;
        std::int16_t iOff, iDef; // results of the offensive and the defensive setter
    };
    for (const Case& c : {Case{"Option", 6, 1}, Case{"option", 5, 1}, Case{"", 5, 1}, Case{"5-2", 5, 5},
                          Case{"4-2-5", 5, 7}, Case{"Nickel", 5, 1}, Case{"West Coast", 1, 1}}) {
        t->iOffense = 3;
        t->iDefense = 3;
        modFormations::SetOffPhilosophyByName("12", c.sName);
        modFormations::SetDefPhilosophyByName("12", c.sName);
        EXPECT_EQ(t->iOffense, c.iOff) << c.sName;
        EXPECT_EQ(t->iDefense, c.iDef) << c.sName;
    }
    // An unknown team is left alone rather than failing.
    modFormations::SetOffPhilosophyByName("99", "Option");
    modFormations::SetDefPhilosophyByName("99", "5-2");
}

} // namespace
