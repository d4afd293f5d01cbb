// The play catalogue held against the copy in data/play_catalogue.txt: every
// kicking, return, offensive and defensive play in its build order with every
// value it carries, the personnel of its formation, and the formation lists in
// the order the plays were built.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/modGlobals.h"
#include "playbook/modFormations.h"
#include "playbook/modPlays.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

using testing_support::ReferenceRow;
using testing_support::ReferenceTables;
namespace cells = testing_support::cells;

namespace play_catalogue_tables {

// The reference object is a function-local static, constructed on the first call and shared by
// every test after that. It is handed out as const, so no test can alter what a later one compares
// against.
const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/playbook/data/play_catalogue.txt");
    return ref;
}

// "1 2 7" as numbers, "-" as none.
std::vector<std::string> Words(const std::string& s) {
    // "-" gives an empty vector, not a vector holding one empty word. Empty pieces from doubled
    // blanks are dropped as well, because they would shift the slots and make std::stoi throw on
    // the option column.
    std::vector<std::string> out;
    if (s == "-")
        return out;
    for (const std::string& w : cells::Split(s, ' '))
        if (!w.empty())
            out.push_back(w);
    return out;
}

// A name as the record keeps it: at most iWidth characters, no blanks around it.
std::string Kept(const std::string& s, std::size_t iWidth) { return cells::Trim(s.substr(0, iWidth)); }

class PlayCatalogueTables : public ::testing::Test {
protected:
    // The catalogue and the formation lists live in globals, so each test starts from reset data
    // and builds both again. TearDown resets once more so that nothing built here is left for a
    // later test.
    void SetUp() override {
        modGlobals::ResetGameData(0);
        modPlays::BuildPlayCatalogue();
        modFormations::BuildFormations();
    }
    void TearDown() override { modGlobals::ResetGameData(0); }
};

TEST_F(PlayCatalogueTables, OffensivePlaysInBuildOrderWithEveryValue) {
    // Formation id to its RB, FB, WR, TE and WB counts, taken from columns 2 to 6. The vector
    // compared for each play further down must list its fields in this same order.
    std::map<int, std::vector<int>> personnel;
    for (const ReferenceRow& r : Ref().Table("off formations"))
        personnel[r.Int(0)] = {r.Int(2), r.Int(3), r.Int(4), r.Int(5), r.Int(6)};

    const clsOffPlayList& plays = *modGlobals::g_oOffPlays;
    const auto& kicks = Ref().Table("kicking plays");
    const auto& scrimmage = Ref().Table("off plays");
    // The walk below goes purely by position. A missing or surplus play therefore stops the test
    // here, before it could show up as a long run of mismatches.
    ASSERT_EQ(plays.Count(), static_cast<std::int32_t>(kicks.size() + scrimmage.size()));

    // Item counts from 1, hence the increment before use. The position runs on from the kicking
    // plays into the scrimmage plays and must not be reset between the loops: after n kicking rows
    // the first scrimmage play is expected at n + 1.
    std::int32_t iPos = 0;
    for (const ReferenceRow& r : kicks) {
        const auto p = plays.Item(++iPos);
        ASSERT_NE(p, nullptr) << r.Where(0);
        EXPECT_EQ(p->Id, r.Int(0)) << r.Where(0);
        EXPECT_EQ(p->GetName(), r.Text(1) == "-" ? "" : r.Text(1)) << r.Where(1);
        EXPECT_EQ(p->PlayType, r.Int(2)) << r.Where(2);
        EXPECT_EQ(p->NumCov, r.Int(3)) << r.Where(3);
        EXPECT_EQ(p->NumLS, r.Int(4)) << r.Where(4);
        EXPECT_EQ(p->NumP, r.Int(5)) << r.Where(5);
        EXPECT_EQ(p->NumK, r.Int(6)) << r.Where(6);
        EXPECT_EQ(p->NumHolder, r.Int(7)) << r.Where(7);
        EXPECT_EQ(p->Formation, 0) << r.Where(0);
        // Fields a kicking play leaves unset are checked through one sum, which proves them all
        // zero as long as none is negative. A failure here names the row but not the field.
        EXPECT_EQ(p->RunPass + p->PlayCode + p->NumRB + p->NumFB + p->NumWR + p->NumTE + p->NumWB, 0) << r.Where(0);
        for (std::int16_t k = 1; k <= 5; ++k)
            EXPECT_EQ(p->GetOption(k), 0) << r.Where(0) << " option " << k;
    }

    std::map<int, std::vector<int>> byFormation;
    for (const ReferenceRow& r : scrimmage) {
        const auto p = plays.Item(++iPos);
        ASSERT_NE(p, nullptr) << r.Where(0);
        EXPECT_EQ(p->Id, r.Int(0)) << r.Where(0);
        // The reference holds the full name and the record a shortened one. Kept cuts to 25
        // characters first and trims afterwards, so a blank that lands at the cut disappears too.
        EXPECT_EQ(p->GetName(), Kept(r.Text(1), 25)) << r.Where(1);
        EXPECT_EQ(p->PlayType, r.Int(2)) << r.Where(2);
        // RunPass has no column of its own and is derived from the play type: types 1 and 2 expect
        // 0, types 3 and up expect 1.
        EXPECT_EQ(p->RunPass, r.Int(2) >= 3 ? 1 : 0) << r.Where(2);
        EXPECT_EQ(p->PlayCode, r.Int(3)) << r.Where(3);
        EXPECT_EQ(p->GetPlayDir(), r.Text(4) == "-" ? "" : r.Text(4)) << r.Where(4);
        EXPECT_EQ(p->Formation, r.Int(5)) << r.Where(5);
        const std::vector<std::string> options = Words(r.Text(6));
        // This must be an ASSERT, since the loop below indexes options[0] to options[4] without a
        // further check.
        ASSERT_EQ(options.size(), 5u) << r.Where(6);
        for (std::int16_t k = 1; k <= 5; ++k)
            EXPECT_EQ(p->GetOption(k), std::stoi(options[static_cast<std::size_t>(k - 1)])) << r.Where(6) << " slot " << k;
        const std::vector<std::string> routes = Words(r.Text(7));
        // Unlike the options, the routes may number fewer than five. Slots past the last word must
        // be empty: with two routes in the row, slots 3 to 5 expect "", and with "-" all five do.
        for (std::int16_t k = 1; k <= 5; ++k) {
            const std::string sWant = k <= static_cast<std::int16_t>(routes.size()) ? routes[static_cast<std::size_t>(k - 1)] : "";
            EXPECT_EQ(p->GetRoute(k), sWant) << r.Where(7) << " slot " << k;
        }
        // at() throws for a formation that is not in the table, so a bad id in a row fails the
        // test and is not compared with an empty default.
        const std::vector<int>& want = personnel.at(r.Int(5));
        EXPECT_EQ((std::vector<int>{p->NumRB, p->NumFB, p->NumWR, p->NumTE, p->NumWB}), want) << r.Where(5);
        EXPECT_EQ(p->NumCov + p->NumLS + p->NumP + p->NumK + p->NumHolder + p->BasePlay, 0) << r.Where(0);
        // The expected lists are collected from the reference rows, not from the built plays, so
        // the comparison after the loop is independent of what the builder did.
        byFormation[r.Int(5)].push_back(r.Int(0));
    }

    // Each formation's list holds its plays in the order they were built; the
    // kicking plays are in none.
    for (int f = 1; f <= 15; ++f) {
        std::vector<int> got;
        for (const auto& p : modGlobals::g_aoOffFormPlays[f])
            got.push_back(p->Id);
        // For a formation without any row, byFormation[f] creates an empty vector, so its built
        // list must be empty too. Comparing whole vectors catches a wrong order, a duplicate and a
        // missing play alike.
        EXPECT_EQ(got, byFormation[f]) << "offensive formation " << f;
    }
}

TEST_F(PlayCatalogueTables, DefensivePlaysInBuildOrderWithEveryValue) {
    std::map<int, std::vector<int>> personnel;
    for (const ReferenceRow& r : Ref().Table("def formations")) {
        std::vector<int> counts;
        // Columns 0 and 1 are the id and the name; everything from column 2 on is a count. The
        // row's width sets the vector's length, so it has to match the eleven fields gathered for
        // each play below.
        for (std::size_t c = 2; c < r.Size(); ++c)
            counts.push_back(r.Int(c));
        personnel[r.Int(0)] = counts;
    }

    const clsDefPlayList& plays = *modGlobals::g_oDefPlays;
    const auto& returns = Ref().Table("return plays");
    const auto& calls = Ref().Table("def plays");
    ASSERT_EQ(plays.Count(), static_cast<std::int32_t>(returns.size() + calls.size()));

    // As with the offence, one position runs through both loops: the return plays come first, then
    // the defensive calls.
    std::int32_t iPos = 0;
    for (const ReferenceRow& r : returns) {
        const auto p = plays.Item(++iPos);
        ASSERT_NE(p, nullptr) << r.Where(0);
        EXPECT_EQ(p->Id, r.Int(0)) << r.Where(0);
        EXPECT_EQ(p->GetName(), r.Text(1)) << r.Where(1);
        EXPECT_EQ(p->PlayType, r.Int(2)) << r.Where(2);
        EXPECT_EQ(p->NumCov, r.Int(3)) << r.Where(3);
        EXPECT_EQ(p->NumKR, r.Int(4)) << r.Where(4);
        EXPECT_EQ(p->NumPR, r.Int(5)) << r.Where(5);
        EXPECT_EQ(p->Formation + p->CovType + p->PlayCode + p->GetBlitzers(), 0) << r.Where(0);
    }

    // Maps each blitzer word of the reference to the member it sets, so a single loop can check
    // every flag. A new flag needs an entry here, or neither its word nor its value is checked.
    const std::map<std::string, std::int16_t clsDefPlay::*> flags = {
        {"SAM", &clsDefPlay::BlitzSAM}, {"WIL", &clsDefPlay::BlitzWIL}, {"MIKE", &clsDefPlay::BlitzMIKE},
        {"RILB", &clsDefPlay::BlitzRILB}, {"RCB", &clsDefPlay::BlitzRCB}, {"SS", &clsDefPlay::BlitzSS},
        {"FS", &clsDefPlay::BlitzFS}, {"S", &clsDefPlay::BlitzS}, {"LCB", &clsDefPlay::BlitzLCB},
        {"DB1", &clsDefPlay::BlitzDB1}, {"DB2", &clsDefPlay::BlitzDB2}};
    std::map<int, std::vector<int>> byFormation;
    for (const ReferenceRow& r : calls) {
        const auto p = plays.Item(++iPos);
        ASSERT_NE(p, nullptr) << r.Where(0);
        EXPECT_EQ(p->Id, r.Int(0)) << r.Where(0);
        EXPECT_EQ(p->GetName(), Kept(r.Text(1), 20)) << r.Where(1);
        EXPECT_EQ(p->Formation, r.Int(2)) << r.Where(2);
        EXPECT_EQ(p->PlayType, r.Int(3)) << r.Where(3);
        EXPECT_EQ(p->CovType, r.Int(4)) << r.Where(4);
        EXPECT_EQ(p->PlayCode, r.Int(5)) << r.Where(5);
        EXPECT_EQ(p->GetPlayDir(), r.Text(6) == "-" ? "" : r.Text(6)) << r.Where(6);
        std::set<std::string> sent;
        for (const std::string& w : Words(r.Text(7))) {
            // The flag loop below looks up only known names, so a misspelt word would otherwise be
            // passed over in silence.
            ASSERT_TRUE(flags.count(w)) << r.Where(7) << " " << w;
            sent.insert(w);
        }
        // Checks both directions: for a row reading "SAM SS", BlitzSAM and BlitzSS must be 1 and
        // the other nine flags 0.
        for (const auto& [sFlag, pFlag] : flags)
            EXPECT_EQ((*p).*pFlag, sent.count(sFlag) ? 1 : 0) << r.Where(7) << " Blitz" << sFlag;
        // The order must follow the count columns of the "def formations" table, because the
        // vectors are compared element by element.
        const std::vector<int> got = {p->NumDE, p->NumDT, p->NumOLB, p->NumILB, p->NumCB, p->NumFS,
                                      p->NumSS, p->NumS,  p->NumDL,  p->NumLB,  p->NumDB};
        EXPECT_EQ(got, personnel.at(r.Int(2))) << r.Where(2);
        EXPECT_EQ(p->NumCov + p->NumPR + p->NumKR + p->BasePlay, 0) << r.Where(0);
        byFormation[r.Int(2)].push_back(r.Int(0));
    }

    for (int f = 1; f <= 10; ++f) {
        std::vector<int> got;
        for (const auto& p : modGlobals::g_aoDefFormPlays[f])
            got.push_back(p->Id);
        EXPECT_EQ(got, byFormation[f]) << "defensive formation " << f;
    }
}

// Here the formation records themselves are compared with the two tables that the play tests use
// for personnel.
TEST_F(PlayCatalogueTables, FormationRecordsCarryTheirPersonnel) {
    std::int32_t iPos = 0;
    for (const ReferenceRow& r : Ref().Table("off formations")) {
        const auto p = modGlobals::g_oOffForms->Item(++iPos);
        ASSERT_NE(p, nullptr) << r.Where(0);
        EXPECT_EQ(p->Id, r.Int(0)) << r.Where(0);
        EXPECT_EQ(p->GetName(), r.Text(1)) << r.Where(1);
        EXPECT_EQ((std::vector<int>{p->NumRB, p->NumFB, p->NumWR, p->NumTE, p->NumWB}),
                  (std::vector<int>{r.Int(2), r.Int(3), r.Int(4), r.Int(5), r.Int(6)}))
            << r.Where(2);
    }
    // After the loop iPos equals the number of rows, so this catches formations built beyond the
    // table. It then restarts at 0 because the defensive formations are a separate list.
    EXPECT_EQ(modGlobals::g_oOffForms->Count(), iPos);
    iPos = 0;
    for (const ReferenceRow& r : Ref().Table("def formations")) {
        const auto p = modGlobals::g_oDefForms->Item(++iPos);
        ASSERT_NE(p, nullptr) << r.Where(0);
        EXPECT_EQ(p->Id, r.Int(0)) << r.Where(0);
        EXPECT_EQ(p->GetName(), r.Text(1)) << r.Where(1);
        const std::vector<int> got = {p->NumDE, p->NumDT, p->NumOLB, p->NumILB, p->NumCB, p->NumFS,
                                      p->NumSS, p->NumS,  p->NumDL,  p->NumLB,  p->NumDB};
        std::vector<int> want;
        for (std::size_t c = 2; c < r.Size(); ++c)
            want.push_back(r.Int(c));
        EXPECT_EQ(got, want) << r.Where(2);
    }
    EXPECT_EQ(modGlobals::g_oDefForms->Count(), iPos);
}

} // namespace play_catalogue_tables
