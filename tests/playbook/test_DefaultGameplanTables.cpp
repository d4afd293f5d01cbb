// The default game plans held against the copy in
// data/default_gameplan_tables.txt: every situation of downs 1 to 3 of the four
// offensive plans for every philosophy (and a value outside them), of the
// three defensive plans for every front, and the untouched fourth down.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "playbook/clsDefGameplan.h"
#include "playbook/clsOffGamePlan.h"
#include "playbook/modDefGameplan.h"
#include "playbook/modGameplan.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

using testing_support::ReferenceRow;
using testing_support::ReferenceTables;
namespace cells = testing_support::cells;

namespace default_plan_tables {

// The table file is read on the first call and kept until the program ends, so all tests share one
// copy. The path is relative, so the tests depend on the directory they are started from.
const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/playbook/data/default_gameplan_tables.txt");
    return ref;
}

// One situation: down, distance, field, score, time.
struct Situation {
    // The order of the fields matters: situations are built from bare braces, and five ints in the
    // wrong order would still compile.
    int iDown, iDistance, iField, iScore, iTime;
    // Orders the map keys by all five fields. Leaving one out would make different situations
    // count as the same key, and the plan would come out too small.
    bool operator<(const Situation& o) const {
        return std::tie(iDown, iDistance, iField, iScore, iTime) <
               std::tie(o.iDown, o.iDistance, o.iField, o.iScore, o.iTime);
    }
};
std::string Name(const Situation& s) {
    return "down " + std::to_string(s.iDown) + " distance " + std::to_string(s.iDistance) + " field " +
           std::to_string(s.iField) + " score " + std::to_string(s.iScore) + " time " + std::to_string(s.iTime);
}

// "a/b/c" as numbers.
std::vector<int> Shares(const std::string& s) {
    // A cell such as "10/20/30" becomes {10, 20, 30}. A part that doesn't start with a number
    // makes stoi throw, which ends the test.
    std::vector<int> v;
    for (const std::string& sPart : cells::Split(s, '/'))
        v.push_back(std::stoi(sPart));
    return v;
}

std::vector<int> ScoreGroup(const std::string& s) {
    return s == "any" ? std::vector<int>{1, 2, 3, 4} : cells::Numbers(s);
}

// The shares of one situation together with the place in the table they came from, so a failed
// comparison can point to the cell. The shares keep the cell's order, which the getters in the
// tests have to follow.
struct ExpectedShares {
    std::vector<int> aiShares;
    std::string sWhere;
};
using Plan = std::map<Situation, ExpectedShares>;

// A table laid out by time, field, score group and down. "by philosophy" cells
// come from the philosophy table's row for iPhilosophyRow.
Plan ExpandRows(const std::string& sTable, const std::string& sPhilosophyRow) {
    // The pairs of down and distance that have a column in the philosophy table, in the order of
    // those columns. A pair's place in this list is what finds its cell, so the list and the table
    // must change together.
    const std::vector<std::pair<int, int>> aCells{{1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}};
    // Used after the search loop has ended, so the rows must live on in the shared tables and not
    // in a temporary.
    const ReferenceRow* pPhil = nullptr;
    if (!sPhilosophyRow.empty())
        for (const ReferenceRow& row : Ref().Table(sTable + " by philosophy"))
            if (row.Text(0) == sPhilosophyRow)
                pPhil = &row;
    Plan plan;
    for (const ReferenceRow& row : Ref().Table(sTable))
        for (const int iScore : ScoreGroup(row.Text(2)))
            for (int iDist = 1; iDist <= 4; ++iDist) {
                // A row holds time, field, score group and down in columns 0 to 3 and distances 1
                // to 4 in columns 4 to 7. A row with score group "any" thus expands to 4 x 4 = 16
                // situations.
                const Situation s{row.Int(3), iDist, row.Int(1), iScore, row.Int(0)};
                EXPECT_FALSE(plan.count(s)) << row.Where(3 + iDist) << " " << Name(s) << " given twice";
                ExpectedShares e;
                if (row.Text(3 + iDist) == "by philosophy") {
                    EXPECT_TRUE(pPhil) << row.Where(3 + iDist);
                    const auto it = std::find(aCells.begin(), aCells.end(), std::pair{s.iDown, iDist});
                    EXPECT_NE(it, aCells.end()) << row.Where(3 + iDist);
                    // Column 0 holds the philosophy, hence the 1. Second down at distance 2 is at
                    // place 2 in the list and so reads column 3.
                    const std::size_t iCol = 1 + static_cast<std::size_t>(it - aCells.begin());
                    e = {Shares(pPhil->Text(iCol)), pPhil->Where(iCol)};
                } else {
                    e = {Shares(row.Text(3 + iDist)), row.Where(3 + iDist)};
                }
                plan[s] = e;
            }
    return plan;
}

// The "Pass" and "Run" defensive tables: a column per time and score, a cell
// per field band unless it names none.
Plan ExpandColumns(const std::string& sTable) {
    std::map<std::pair<int, int>, std::size_t> column;
    // Maps time and score to a text column of the main table. Down and distance take columns 0 and
    // 1 there, so a listed number of 1 has to read column 2.
    for (const ReferenceRow& row : Ref().Table(sTable + " columns"))
        column[{row.Int(0), row.Int(1)}] = static_cast<std::size_t>(row.Int(2)) + 1;
    Plan plan;
    for (const ReferenceRow& row : Ref().Table(sTable))
        for (const auto& [key, iCol] : column) {
            const auto [iTime, iScore] = key;
            std::array<std::string, 3> asField;
            const std::string& sCell = row.Text(iCol);
            if (sCell.find("field") == std::string::npos) {
                // A cell that doesn't mention a field band holds for all three.
                asField = {sCell, sCell, sCell};
            } else {
                for (const std::string& sPart : cells::Split(sCell, ';')) {
                    const auto iColon = sPart.find(':');
                    // Takes the text between the first space and the colon. In "field 1-2:
                    // 20/50/30" the space is at 5 and the colon at 9, which leaves "1-2". The part
                    // must start with its word, as a leading space would be taken for the one
                    // before the numbers.
                    const std::string sFields = sPart.substr(sPart.find(' ') + 1, iColon - sPart.find(' ') - 1);
                    const std::string sShares = cells::Trim(sPart.substr(iColon + 1));
                    const auto iDash = sFields.find('-');
                    const int iFrom = std::stoi(sFields.substr(0, iDash));
                    // Without a dash the band is a single field, so the loop below runs once.
                    // Bands have to stay within 1 to 3, the size of asField.
                    const int iTo = iDash == std::string::npos ? iFrom : std::stoi(sFields.substr(iDash + 1));
                    for (int f = iFrom; f <= iTo; ++f)
                        asField[f - 1] = sShares;
                }
            }
            for (int f = 1; f <= 3; ++f) {
                // Reports a band that the cell's parts left out.
                EXPECT_FALSE(asField[f - 1].empty()) << row.Where(iCol) << " field " << f;
                plan[{row.Int(0), row.Int(1), f, iScore, iTime}] = {Shares(asField[f - 1]), row.Where(iCol)};
            }
        }
    return plan;
}

// Compares a built plan with the expanded table, share by share. The caller's get(s, k) returns
// share k of situation s, with k in the order of the cell's parts; iShares is 5 for offence and 3
// for defence.
template <class Get>
void ExpectPlan(const Plan& plan, std::size_t iShares, Get get, const std::string& sWhat) {
    // 3 downs x 4 distances x 3 fields x 4 scores x 3 times = 432. A failure here leaves this
    // function but not the caller's loop, so the remaining plans are still compared.
    ASSERT_EQ(plan.size(), 432U) << sWhat << ": the copy covers every situation of downs 1 to 3 once";
    // Runs to down 4 although the table stops at 3. Those situations aren't found in the map and
    // are expected to be 0, so a default plan that began to fill fourth down would fail.
    for (int iDown = 1; iDown <= 4; ++iDown)
        for (int iDist = 1; iDist <= 4; ++iDist)
            for (int iField = 1; iField <= 3; ++iField)
                for (int iScore = 1; iScore <= 4; ++iScore)
                    for (int iTime = 1; iTime <= 3; ++iTime) {
                        const Situation s{iDown, iDist, iField, iScore, iTime};
                        const auto it = plan.find(s);
                        for (std::size_t k = 0; k < iShares; ++k) {
                            // at() throws when a cell has fewer shares than the plan needs,
                            // instead of reading past its end.
                            const int iWant = it == plan.end() ? 0 : it->second.aiShares.at(k);
                            EXPECT_EQ(get(s, k), iWant)
                                << sWhat << " " << Name(s) << " share " << k
                                << (it == plan.end() ? std::string(" (fourth down stays 0)") : " " + it->second.sWhere);
                        }
                    }
}

} // namespace default_plan_tables

using namespace default_plan_tables;

TEST(DefaultGameplanTables, EveryOffensivePlanForEveryPhilosophy) {
    const std::vector<std::pair<std::int16_t, std::string>> styles{
        {0, "off normal"}, {1, "off inside run"}, {2, "off outside run"}, {3, "off pass"}};
    // 0 and 7 lie outside the six philosophies and take the row kept for them.
    const std::vector<std::pair<std::int16_t, std::string>> philosophies{
        {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {0, "other"}, {7, "other"}};
    for (const auto& [iType, sTable] : styles)
        for (const auto& [iPhil, sRow] : philosophies) {
            const auto pPlan = modGameplan::MakeDefaultOffGameplan(iType, iPhil);
            ASSERT_TRUE(pPlan);
            EXPECT_EQ(pPlan->iType, iType);
            // The plan keeps the philosophy it was asked for, so 0 and 7 are expected back
            // unchanged although their shares come from the "other" row.
            EXPECT_EQ(pPlan->iOffense, iPhil);
            ExpectPlan(ExpandRows(sTable, sRow), 5,
                       [&](const Situation& s, std::size_t k) {
                           const int a[] = {s.iDown, s.iDistance, s.iField, s.iScore, s.iTime};
                           // The cases follow the order of the shares in a cell: IR, OR, SP, MP,
                           // LP. A swap here would compare the wrong columns.
                           switch (k) {
                           case 0: return pPlan->GetOffGameplanIR(a[0], a[1], a[2], a[3], a[4]);
                           case 1: return pPlan->GetOffGameplanOR(a[0], a[1], a[2], a[3], a[4]);
                           case 2: return pPlan->GetOffGameplanSP(a[0], a[1], a[2], a[3], a[4]);
                           case 3: return pPlan->GetOffGameplanMP(a[0], a[1], a[2], a[3], a[4]);
                           default: return pPlan->GetOffGameplanLP(a[0], a[1], a[2], a[3], a[4]);
                           }
                       },
                       sTable + " philosophy " + std::to_string(iPhil));
        }
}

TEST(DefaultGameplanTables, EveryDefensivePlanForEveryFront) {
    // Normal is iType 2, Pass 3, Run 1; the front changes no cell.
    const std::vector<std::pair<std::int16_t, Plan>> plans{
        {2, ExpandRows("def normal", "")}, {3, ExpandColumns("def pass")}, {1, ExpandColumns("def run")}};
    // The three tables are expanded once, outside the loop over the fronts, and each is then
    // compared with seven plans, 21 in all.
    for (const auto& [iType, plan] : plans)
        for (std::int16_t iFront = 1; iFront <= 7; ++iFront) {
            const auto pPlan = modDefGameplan::MakeDefaultDefGameplan(iType, iFront);
            ASSERT_TRUE(pPlan);
            EXPECT_EQ(pPlan->iType, iType);
            // The front still has to be recorded in the plan, even though the shares are the same
            // for all seven.
            EXPECT_EQ(pPlan->iDefense, iFront);
            ExpectPlan(plan, 3,
                       [&](const Situation& s, std::size_t k) {
                           const int a[] = {s.iDown, s.iDistance, s.iField, s.iScore, s.iTime};
                           // Defensive cells list run, normal and pass in that order, which
                           // differs from the iType numbering of the plans.
                           switch (k) {
                           case 0: return pPlan->GetDefGameplanRun(a[0], a[1], a[2], a[3], a[4]);
                           case 1: return pPlan->GetDefGameplanNormal(a[0], a[1], a[2], a[3], a[4]);
                           default: return pPlan->GetDefGameplanPass(a[0], a[1], a[2], a[3], a[4]);
                           }
                       },
                       "defensive type " + std::to_string(iType) + " front " + std::to_string(iFront));
        }
}
