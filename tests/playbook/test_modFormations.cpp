/*
 * Checks formation records, name lookups, fit ratings, saved play mixes and philosophy setters
 * against expected values written out by hand. The tests on the fixture work through the
 * league-wide objects in modGlobals: BuildFormations files the records there, and the personnel
 * functions then read the record picked by g_oGameInfo->iOffForm. The remaining tests call lookups
 * by number or name, or copy between local teams and mixes, so they need no league to be set up.
 * Ids count from 1 while the expected tables count from 0, hence the id - 1 in the loops.
 */
#include "core/modGlobals.h"
#include "playbook/modFormations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives each test an empty league. A second BuildFormations on the same league throws, so two
// tests could not both build without the reset between them.
class FormationsTest : public ::testing::Test {
protected:
    void SetUp() override { modGlobals::ResetGameData(0); }
    // Resetting again afterwards keeps a renamed formation record, an added team or a changed
    // iOffForm from reaching later tests.
    void TearDown() override { modGlobals::ResetGameData(0); }

    // The team gets its id before it is filed, and the list and the caller share one object, so a
    // test can read through the returned pointer what a setter changed by way of the list.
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
    // An assert rather than an expect: Item gives a null pointer past the end, so a short list
    // would make the loop below dereference null.
    ASSERT_EQ(off.Count(), 15);
    // Counts are in the order RB, FB, WR, TE, WB, and each row adds up to five. Flexbone, for
    // example, is 1 + 1 + 2 + 0 + 1.
    const std::vector<std::pair<const char*, std::array<std::int16_t, 5>>> offRows{
        {"Double TE", {1, 0, 2, 2, 0}}, {"Flexbone", {1, 1, 2, 0, 1}}, {"Goal Line", {1, 1, 0, 3, 0}},
        {"I Form", {1, 1, 2, 1, 0}},    {"I Form Big", {1, 1, 1, 2, 0}}, {"Pro Set", {1, 1, 2, 1, 0}},
        {"Quads", {1, 0, 4, 0, 0}},     {"Shotgun", {1, 0, 3, 1, 0}},  {"SingleBack", {1, 0, 3, 1, 0}},
        {"Spread", {0, 0, 5, 0, 0}},    {"Strong", {1, 1, 2, 1, 0}},   {"Trips", {1, 0, 3, 1, 0}},
        {"Weak", {1, 1, 2, 1, 0}},      {"Wing T", {1, 1, 1, 1, 1}},   {"Wishbone", {1, 1, 1, 1, 1}},
    };
    for (std::int16_t i = 1; i <= 15; ++i) {
        const auto& f = off.Item(i);
        // An integer reads the list by position and a string reads it by key. Both must reach the
        // same object, which holds only if the records are filed in id order under their id as
        // text.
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
    // Counts run DE, DT, OLB, ILB, CB, FS, SS, S, DL, LB, DB, and each row adds up to eleven: Dime
    // is 2 + 2 + 0 + 0 + 2 + 1 + 1 + 0 + 0 + 1 + 2.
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
    // The lookup name has a space, while record 9 built by BuildFormations is called "SingleBack".
    // The two spellings are not interchangeable: the record's spelling looks up as 0 below.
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
    // 5 is Balanced in its own right; 0 and 7 lie outside the range and fall back to the same
    // name.
    for (std::int16_t id : {5, 0, 7})
        EXPECT_EQ(modFormations::GetOffPhilosophyName(id), "Balanced") << id;
    EXPECT_EQ(modFormations::GetDefPhilosophyName(1), "4-3");
    EXPECT_EQ(modFormations::GetDefPhilosophyName(0), "4-3");
    EXPECT_EQ(modFormations::GetDefPhilosophyName(7), "4-2-5");
    EXPECT_EQ(modFormations::GetBaseDefFormation(6), 6);
    // Philosophy 7 is "4-2-5", which is formation 10 in the defensive list, so the philosophy
    // number cannot be used directly as a formation id. A number past the last philosophy, such as
    // 9, also gives 10.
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
            // For philosophy 1, formation 2 is in the first list and gives 0, formation 6 is in
            // the second and gives 2, and formation 1 is in neither and gives 1.
            const int iExpected = std::count(zero.begin(), zero.end(), f) ? 0 : std::count(two.begin(), two.end(), f) ? 2 : 1;
            EXPECT_EQ(modFormations::GetFormationFit(ph, f), iExpected) << ph << "/" << f;
        }
    // An unknown philosophy or formation rates as the neutral 1, not as the poor fit 0.
    for (std::int16_t f = 1; f <= 15; ++f) {
        EXPECT_EQ(modFormations::GetFormationFit(0, f), 1);
        EXPECT_EQ(modFormations::GetFormationFit(7, f), 1);
    }
    EXPECT_EQ(modFormations::GetFormationFit(1, 0), 1);
    EXPECT_EQ(modFormations::GetFormationFit(1, 16), 1);
}

TEST(FormationFit, DefensiveTableByFront) {
    // Per front, as the formation screen prints it: the blue formation, then the red ones.
    const std::vector<std::pair<int, std::vector<int>>> fit{
        {1, {2, 4, 5}}, {2, {1, 5, 6, 10}}, {3, {2, 4, 5}}, {4, {1, 5, 6, 10}},
        {5, {2, 4, 6}}, {6, {2, 4, 5}},     {10, {2, 4, 5}},
    };
    for (std::int16_t fr = 1; fr <= 7; ++fr)
        for (std::int16_t f = 1; f <= 10; ++f) {
            // Row 7 names formation 10 as its blue one, so front 7 gives 2 for formation 10, 0 for
            // formation 5 and 1 for formation 6.
            const auto& [blue, red] = fit[static_cast<std::size_t>(fr - 1)];
            const int iExpected = f == blue ? 2 : std::count(red.begin(), red.end(), f) ? 0 : 1;
            EXPECT_EQ(modFormations::GetDefFormationFit(fr, f), iExpected) << fr << "/" << f;
        }
    for (std::int16_t f : {0, 11})
        EXPECT_EQ(modFormations::GetDefFormationFit(1, f), 1);
    EXPECT_EQ(modFormations::GetDefFormationFit(0, 1), 1);
    EXPECT_EQ(modFormations::GetDefFormationFit(8, 1), 1);
}

TEST(SavedMixes, FillThenWriteCarriesEveryShareAndKeepsTheInsideEndAround) {
    clsTeam from, to;
    // Each kind of share has its own offset, so a value copied into the wrong field shows up:
    // formation 4 gets 4, 24, 44, 64 and -4. The negative long pass also shows that the sign
    // survives the copy.
    for (std::int16_t f = 1; f <= 15; ++f) {
        from.SetInsideRun(f, f);
        from.SetOutsideRun(f, static_cast<std::int16_t>(f + 20));
        from.SetShortPass(f, static_cast<std::int16_t>(f + 40));
        from.SetMedPass(f, static_cast<std::int16_t>(f + 60));
        from.SetLongPass(f, static_cast<std::int16_t>(-f));
    }
    for (std::int16_t t = 1; t <= 2; ++t) {
        from.SetRBRun(t, static_cast<std::int16_t>(10 * t + 1));
        from.SetFBRun(t, static_cast<std::int16_t>(10 * t + 2));
        from.SetQBKeeper(t, static_cast<std::int16_t>(10 * t + 3));
        from.SetWREnd(t, static_cast<std::int16_t>(10 * t + 4));
    }
    for (std::int16_t p = 1; p <= 4; ++p) {
        from.SetShortPrimary(p, p);
        from.SetMedPrimary(p, static_cast<std::int16_t>(p + 4));
        from.SetLongPrimary(p, static_cast<std::int16_t>(p + 8));
    }
    modGlobals::SavedOffMix mix;
    modFormations::FillSavedOffMix(from, mix);
    EXPECT_EQ(mix.iSaved, 1);
    // Index 3 is the end-around entry. The source team holds 14 for the inside one, yet the mix
    // keeps 0; the outside one, 10 * 2 + 4 = 24, is carried.
    EXPECT_EQ(mix.aiInsideRun[3], 0); // the inside end-around is never saved
    EXPECT_EQ(mix.aiOutsideRun[3], 24);

    // A value already on the target tells skipping from overwriting: had the write copied the
    // mix's 0, the 77 checked at the end would be gone.
    to.SetWREnd(1, 77);
    modFormations::WriteSavedOffMix(mix, to, false);
    EXPECT_EQ(to.GetLongPass(15), -15);
    EXPECT_EQ(to.GetRBRun(1), 0); // formations only
    // With true the run types and primary receivers are written as well as the formation shares.
    modFormations::WriteSavedOffMix(mix, to, true);
    for (std::int16_t f = 1; f <= 15; ++f)
        EXPECT_EQ(to.GetMedPass(f), from.GetMedPass(f));
    EXPECT_EQ(to.GetQBKeeper(1), 13);
    EXPECT_EQ(to.GetWREnd(2), 24);
    EXPECT_EQ(to.GetWREnd(1), 77);
    EXPECT_EQ(to.GetLongPrimary(4), 12);

    clsTeam dFrom, dTo;
    for (std::int16_t f = 1; f <= 10; ++f) {
        dFrom.SetDefRun(f, f);
        dFrom.SetDefNorm(f, static_cast<std::int16_t>(f + 10));
        dFrom.SetDefPass(f, static_cast<std::int16_t>(f + 20));
    }
    for (std::int16_t t = 1; t <= 3; ++t) {
        dFrom.SetBlitz1(t, t);
        dFrom.SetZone(t, static_cast<std::int16_t>(t + 50));
    }
    for (std::int16_t p = 1; p <= 8; ++p)
        dFrom.SetBlitzPos(p, static_cast<std::int16_t>(p * 3));
    modGlobals::SavedDefMix dMix;
    modFormations::FillSavedDefMix(dFrom, dMix);
    // As on offence, false writes the formation shares alone, so BlitzPos(8) stays 0 until the
    // second write brings 8 * 3 = 24.
    modFormations::WriteSavedDefMix(dMix, dTo, false);
    EXPECT_EQ(dTo.GetDefNorm(10), 20);
    EXPECT_EQ(dTo.GetBlitzPos(8), 0);
    modFormations::WriteSavedDefMix(dMix, dTo, true);
    EXPECT_EQ(dTo.GetDefPass(1), 21);
    EXPECT_EQ(dTo.GetZone(3), 53);
    EXPECT_EQ(dTo.GetBlitz1(2), 2);
    EXPECT_EQ(dTo.GetBlitzPos(8), 24);
}

namespace {
// Puts the counts in the same order as the expected arrays, so one comparison covers all five.
std::array<std::int16_t, 5> PersonnelCounts(const modFormations::OffPersonnel& n) {
    return {n.NumRB, n.NumFB, n.NumWR, n.NumTE, n.NumWB};
}
} // namespace

TEST_F(FormationsTest, PersonnelOfTheCurrentFormationGoesByTheRecordName) {
    modFormations::BuildFormations();
    struct Case {
        std::int16_t iForm;
        std::array<std::int16_t, 5> expected;
    };
    for (const Case& c : {Case{9, {1, 0, 3, 1, 0}}, Case{10, {0, 0, 5, 0, 0}}, Case{14, {1, 1, 1, 1, 1}},
                          Case{15, {1, 1, 1, 1, 1}}, Case{3, {1, 1, 0, 3, 0}}}) {
        modGlobals::g_oGameInfo->iOffForm = c.iForm;
        // Zero is a valid count, so starting from -1 reveals an output that was not written.
        std::array<std::int16_t, 5> a{-1, -1, -1, -1, -1};
        modFormations::GetFormationPersonnel(a[0], a[1], a[2], a[3], a[4]);
        EXPECT_EQ(a, c.expected) << c.iForm;
        EXPECT_EQ(PersonnelCounts(modFormations::SnapOffPersonnel()), c.expected) << c.iForm;
    }
    // A record whose name is none of the fifteen, and a formation without a
    // record, leave the caller's values alone; as a value they field nobody.
    modGlobals::g_oOffForms->Item(9)->SetName("Single Back");
    for (std::int16_t iForm : {9, 0, 16}) {
        modGlobals::g_oGameInfo->iOffForm = iForm;
        // No formation fields seven at a position, so any write to these values would be noticed.
        std::array<std::int16_t, 5> a{7, 7, 7, 7, 7};
        modFormations::GetFormationPersonnel(a[0], a[1], a[2], a[3], a[4]);
        EXPECT_EQ(a, (std::array<std::int16_t, 5>{7, 7, 7, 7, 7})) << iForm;
        EXPECT_EQ(PersonnelCounts(modFormations::SnapOffPersonnel()), (std::array<std::int16_t, 5>{})) << iForm;
    }
}

TEST_F(FormationsTest, PhilosophyByNameFallsBackToTheDefault) {
    auto t = AddTeam(12);
    struct Case {
        const char* sName;
        std::int16_t iOff, iDef; // results of the offensive and the defensive setter
    };
    // A match must be exact, and a miss gives 5 on offence and 1 on defence. "option" misses by
    // its case, and "Nickel" is a defensive formation but not a philosophy. "5-2" gives 5 twice,
    // as the offensive default and as a defensive match.
    for (const Case& c : {Case{"Option", 6, 1}, Case{"option", 5, 1}, Case{"", 5, 1}, Case{"5-2", 5, 5},
                          Case{"4-2-5", 5, 7}, Case{"Nickel", 5, 1}, Case{"West Coast", 1, 1}}) {
        // No row expects 3, so a setter that left the old value in place would fail, and nothing
        // carries over from the previous row.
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
