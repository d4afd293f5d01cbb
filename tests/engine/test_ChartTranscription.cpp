/*
 * Checks the stored tables by properties and totals, so a wrong cell shows up without a second
 * copy of the data. Medium and long pass charts are reduced to eleven counts by Summarise and
 * compared with the published ones, and their sack losses are recomputed from a formula.
 * Short-pass, run and card tables are held against a list of statements, each a predicate that
 * EveryChartRow, EveryCard or CountIf applies to the cells. The tables are only read, so the tests
 * do not depend on their order.
 */
#include "EngineTestSupport.h"

#include "engine/modCardsFB.h"
#include "engine/modCardsQB.h"
#include "engine/modCardsRB.h"
#include "engine/modInsideRunEngine.h"
#include "engine/modLongPassEngine.h"
#include "engine/modMedPassEngine.h"
#include "engine/modOutsideRunEngine.h"
#include "engine/modShortPassEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Checks of the stored tables against what the design notes say about them:
// each pass chart's summary line, the sack losses, and the statements made about
// the short-pass, run and card tables. None of these copies a cell.

namespace {

using namespace engine_tests;
using namespace resultcharts;
using dicecards::CardEntry;
using dicecards::CardLine;

// One chart's summary over its 36 rows, in the published column order: gains
// (a gain of 1 or more without interception, fumble or sack, 100 included),
// cells of 100, the largest other gain, cells of 0 (no interception or fumble),
// interceptions, sacks, fumbles (sacks with a fumble too), scrambles, penalty
// flags, injuries, out of bounds. An open cell counts nowhere.
using Summary = std::array<int, 11>;

// The counts overlap on purpose: a sack with a fumble adds to both s[5] and s[6], and a gain out
// of bounds to s[0] and s[10]. Totals can therefore pass 36. FindCell takes rows from 1, and its
// result is used without a check, so the key must name an existing chart.
Summary Summarise(const ChartFamily& f, const ChartKey& key) {
    Summary s{};
    for (int r = 1; r <= kRows; ++r) {
        const ChartCell& c = *FindCell(f, key, r);
        const bool bFixed = c.eTerm == eYardTerm::Fixed;
        const bool bPlain = !c.Has(flag::INT) && !c.Has(flag::FUM) && !c.Has(flag::SACK);
        // A gain needs a fixed yardage term, so a cell that holds only a flag is not counted,
        // whatever its iYards says. Gains of 100 are counted apart and kept out of the maximum,
        // which they would otherwise hide.
        if (bFixed && bPlain && c.iYards >= 1) {
            ++s[0];
            if (c.iYards == 100)
                ++s[1];
            else
                s[2] = std::max<int>(s[2], c.iYards);
        }
        if (bFixed && c.iYards == 0 && !c.Has(flag::INT) && !c.Has(flag::FUM))
            ++s[3];
        // Has contributes 1 or 0, so each sum is the number of rows with that flag.
        s[4] += c.Has(flag::INT);
        s[5] += c.Has(flag::SACK);
        s[6] += c.Has(flag::FUM);
        s[7] += c.Has(flag::SCR);
        s[8] += c.Has(flag::PEN);
        s[9] += c.Has(flag::INJ);
        s[10] += c.Has(flag::OB);
    }
    return s;
}

TEST(PassChartTranscription, EveryChartMatchesItsPublishedSummary) {
    struct Published {
        const char* sChart;
        Summary summary;
    };
    // In the first row, 17 gains include the 2 cells of 100, and 28 is the best of the others.
    // There are 54 entries: two families of three bands with nine columns each. Charts are looked
    // up by name, so the order of the rows is free.
    const Published published[] = {
// MedPassChart
    {"MedPassChart1To29OffAdvVsStopRun", {17, 2, 28, 9, 2, 4, 3, 2, 3, 0, 3}},
    {"MedPassChart1To29OffAdvVsNormal", {11, 2, 24, 12, 4, 4, 3, 2, 3, 0, 2}},
    {"MedPassChart1To29OffAdvVsStopPass", {15, 2, 26, 11, 3, 4, 2, 2, 2, 2, 3}},
    {"MedPassChart1To29NoAdvVsStopRun", {15, 2, 27, 11, 3, 3, 2, 2, 2, 2, 5}},
    {"MedPassChart1To29NoAdvVsNormal", {9, 2, 21, 15, 5, 5, 2, 2, 2, 1, 2}},
    {"MedPassChart1To29NoAdvVsStopPass", {11, 2, 24, 13, 4, 4, 3, 2, 3, 0, 3}},
    {"MedPassChart1To29DefAdvVsStopRun", {13, 2, 27, 12, 3, 4, 3, 2, 3, 0, 3}},
    {"MedPassChart1To29DefAdvVsNormal", {7, 2, 19, 14, 6, 5, 4, 2, 3, 0, 1}},
    {"MedPassChart1To29DefAdvVsStopPass", {10, 2, 22, 14, 5, 3, 2, 2, 2, 2, 3}},
    {"MedPassChart30To74OffAdvVsStopRun", {18, 2, 37, 9, 2, 4, 2, 2, 2, 1, 4}},
    {"MedPassChart30To74OffAdvVsNormal", {13, 2, 31, 12, 4, 3, 2, 2, 2, 2, 3}},
    {"MedPassChart30To74OffAdvVsStopPass", {14, 3, 34, 12, 2, 3, 3, 2, 3, 1, 2}},
    {"MedPassChart30To74NoAdvVsStopRun", {16, 3, 34, 10, 2, 4, 3, 2, 3, 0, 3}},
    {"MedPassChart30To74NoAdvVsNormal", {9, 2, 28, 13, 6, 6, 3, 2, 3, 1, 2}},
    {"MedPassChart30To74NoAdvVsStopPass", {11, 2, 31, 12, 5, 3, 3, 2, 2, 1, 3}},
    {"MedPassChart30To74DefAdvVsStopRun", {14, 2, 31, 12, 3, 3, 2, 2, 2, 1, 2}},
    {"MedPassChart30To74DefAdvVsNormal", {8, 2, 25, 14, 6, 4, 2, 2, 2, 1, 3}},
    {"MedPassChart30To74DefAdvVsStopPass", {9, 2, 28, 14, 5, 3, 3, 2, 3, 1, 2}},
    {"MedPassChart75To99OffAdvVsStopRun", {17, 2, 47, 9, 2, 3, 3, 2, 2, 2, 4}},
    {"MedPassChart75To99OffAdvVsNormal", {11, 2, 31, 14, 3, 5, 3, 2, 2, 2, 3}},
    {"MedPassChart75To99OffAdvVsStopPass", {15, 2, 34, 11, 3, 3, 2, 2, 3, 0, 4}},
    {"MedPassChart75To99NoAdvVsStopRun", {16, 2, 34, 11, 2, 3, 2, 2, 3, 1, 3}},
    {"MedPassChart75To99NoAdvVsNormal", {10, 2, 28, 14, 5, 5, 2, 2, 3, 0, 3}},
    {"MedPassChart75To99NoAdvVsStopPass", {12, 2, 31, 11, 3, 5, 3, 2, 1, 1, 4}},
    {"MedPassChart75To99DefAdvVsStopRun", {15, 2, 31, 10, 3, 4, 3, 2, 2, 1, 2}},
    {"MedPassChart75To99DefAdvVsNormal", {8, 2, 25, 14, 6, 5, 3, 2, 2, 2, 1}},
    {"MedPassChart75To99DefAdvVsStopPass", {9, 2, 28, 14, 5, 5, 3, 2, 3, 0, 2}},
// LongPassChart
    {"LongPassChart1To49OffAdvVsStopRun", {8, 4, 48, 17, 3, 3, 3, 2, 3, 0, 1}},
    {"LongPassChart1To49OffAdvVsNormal", {6, 3, 39, 17, 4, 4, 4, 2, 3, 0, 2}},
    {"LongPassChart1To49OffAdvVsStopPass", {7, 3, 41, 18, 4, 3, 2, 2, 2, 1, 1}},
    {"LongPassChart1To49NoAdvVsStopRun", {7, 3, 47, 18, 4, 3, 2, 2, 2, 1, 0}},
    {"LongPassChart1To49NoAdvVsNormal", {5, 2, 40, 17, 7, 4, 2, 2, 2, 1, 0}},
    {"LongPassChart1To49NoAdvVsStopPass", {5, 3, 36, 17, 5, 4, 4, 2, 3, 0, 0}},
    {"LongPassChart1To49DefAdvVsStopRun", {6, 3, 48, 18, 4, 4, 3, 2, 3, 0, 1}},
    {"LongPassChart1To49DefAdvVsNormal", {4, 2, 38, 15, 9, 4, 3, 2, 3, 0, 1}},
    {"LongPassChart1To49DefAdvVsStopPass", {5, 3, 45, 17, 7, 3, 2, 2, 2, 1, 2}},
    {"LongPassChart50To74OffAdvVsStopRun", {8, 3, 75, 17, 4, 5, 2, 2, 2, 1, 2}},
    {"LongPassChart50To74OffAdvVsNormal", {6, 2, 68, 16, 6, 4, 2, 2, 2, 1, 2}},
    {"LongPassChart50To74OffAdvVsStopPass", {7, 3, 67, 18, 3, 4, 3, 2, 3, 0, 1}},
    {"LongPassChart50To74NoAdvVsStopRun", {7, 4, 58, 18, 3, 4, 3, 2, 3, 0, 1}},
    {"LongPassChart50To74NoAdvVsNormal", {5, 2, 52, 17, 6, 3, 3, 2, 3, 0, 0}},
    {"LongPassChart50To74NoAdvVsStopPass", {6, 2, 58, 18, 5, 4, 2, 2, 2, 1, 1}},
    {"LongPassChart50To74DefAdvVsStopRun", {6, 2, 60, 17, 5, 3, 3, 2, 2, 1, 2}},
    {"LongPassChart50To74DefAdvVsNormal", {3, 2, 45, 18, 8, 4, 2, 2, 2, 1, 1}},
    {"LongPassChart50To74DefAdvVsStopPass", {5, 2, 64, 17, 6, 5, 3, 2, 3, 0, 1}},
    {"LongPassChart75To99OffAdvVsStopRun", {8, 3, 91, 17, 3, 5, 3, 2, 2, 2, 2}},
    {"LongPassChart75To99OffAdvVsNormal", {7, 2, 91, 16, 5, 3, 3, 2, 2, 1, 3}},
    {"LongPassChart75To99OffAdvVsStopPass", {7, 2, 95, 19, 3, 3, 2, 2, 3, 0, 2}},
    {"LongPassChart75To99NoAdvVsStopRun", {8, 2, 90, 18, 3, 3, 2, 2, 3, 0, 2}},
    {"LongPassChart75To99NoAdvVsNormal", {4, 2, 53, 18, 7, 4, 2, 2, 3, 0, 1}},
    {"LongPassChart75To99NoAdvVsStopPass", {6, 2, 70, 18, 4, 4, 3, 2, 2, 1, 1}},
    {"LongPassChart75To99DefAdvVsStopRun", {6, 2, 58, 17, 5, 4, 3, 2, 2, 1, 1}},
    {"LongPassChart75To99DefAdvVsNormal", {5, 2, 41, 16, 7, 3, 3, 2, 2, 1, 0}},
    {"LongPassChart75To99DefAdvVsStopPass", {5, 2, 53, 17, 7, 4, 2, 2, 3, 0, 1}},
    };
    for (const Published& p : published) {
        // The prefix picks the family, and any name that does not begin with "Med" is looked up
        // among the long passes. KeyByName then finds band and column, so the name must match the
        // chart's exactly.
        const ChartFamily& f = std::string_view(p.sChart).starts_with("Med") ? modMedPassEngine::MedPassCharts()
                                                                             : modLongPassEngine::LongPassCharts();
        EXPECT_EQ(Summarise(f, KeyByName(f, p.sChart)), p.summary) << p.sChart;
    }
}

// Row 28 loses base + advantage step (offence 0, none 1, defence 2) + defence step
// (Normal 0, Stop Pass 2, Stop Run 4); each later row loses 2 yards more.
TEST(PassChartTranscription, SackLossesOfRowsTwentyEightToThirty) {
    // aiBase holds the loss at row 28 for each of the three bands, before the advantage and
    // defence steps are added.
    struct FamilyBases {
        const ChartFamily& f;
        std::array<int, 3> aiBase;
    };
    const FamilyBases families[] = {
        {modMedPassEngine::MedPassCharts(), {5, 4, 2}},
        {modLongPassEngine::LongPassCharts(), {9, 7, 4}},
    };
    constexpr std::array<int, 3> kDefenceStep = {4, 0, 2}; // Stop Run, Normal, Stop Pass
    for (const FamilyBases& fb : families)
        for (std::int16_t b = 0; b < 3; ++b)
            for (std::int16_t c = 0; c < kColumns; ++c)
                for (int r = 28; r <= 30; ++r) {
                    const ChartCell& cell = *FindCell(fb.f, {b, c}, r);
                    // For the medium pass from 30 to 74 yards, no advantage against Stop Pass
                    // (column 5), row 30: 4 + 1 + 2 + 2 * 2 = 11, stored as -11. Column / 3 is the
                    // advantage step and column % 3 picks the defence step, so the order of
                    // kDefenceStep must follow the columns.
                    const int iLoss = fb.aiBase[b] + c / 3 + kDefenceStep[c % 3] + 2 * (r - 28);
                    EXPECT_TRUE(cell.Has(flag::SACK));
                    EXPECT_EQ(cell.iSackLoss, -iLoss) << ChartName(fb.f, {b, c}) << " row " << r;
                }
}

// What the short-pass, run and card tables are said to hold.
struct Statement {
    // Printed when the statement fails, and the only hint given then, so it has to say which table
    // and rows are meant.
    const char* sText;
    // Run later, in the loop at the end of the test. The lambdas capture the test's local
    // variables by reference and must not outlive them.
    std::function<bool()> holds;
};

// Hands the predicate band and column counted from 0 but the row from 1, as the charts print it;
// hence r - 1 in the index. The number of bands comes from the family, so it serves families of
// three and of four. It stops at the first cell that fails and does not say which one that was.
bool EveryChartRow(const ChartFamily& f, const std::function<bool(int iBand, int iColumn, int iRow, const ChartCell&)>& pred) {
    for (int b = 0; b < static_cast<int>(f.aBands.size()); ++b)
        for (int c = 0; c < kColumns; ++c)
            for (int r = 1; r <= kRows; ++r)
                if (!pred(b, c, r, f.aTables[b][r - 1][c]))
                    return false;
    return true;
}

// Turns the index 0 to 35 into the dice roll before calling the predicate, so statements can speak
// of rolls such as 33 or 54. It returns true for an empty span.
bool EveryCard(std::span<const CardLine> aLines, const std::function<bool(const CardLine&, int iRoll, const CardEntry&)>& pred) {
    for (const CardLine& line : aLines)
        for (int i = 0; i < 36; ++i)
            if (!pred(line, dicecards::D66Roll(i), line.aEntries[i]))
                return false;
    return true;
}

// Counts the rows of a single chart for which the predicate holds, for statements about how many
// rows carry a mark and not whether all do. Rows are passed from 1, as in EveryChartRow.
int CountIf(const ChartFamily& f, int b, int c, const std::function<bool(int, const ChartCell&)>& pred) {
    int n = 0;
    for (int r = 1; r <= kRows; ++r)
        n += pred(r, f.aTables[b][r - 1][c]);
    return n;
}

TEST(TableStatements, ShortPassRunAndCardTablesHoldWhatIsSaidOfThem) {
    const ChartFamily& shortPass = modShortPassEngine::ShortPassCharts();
    const ChartFamily& outside = modOutsideRunEngine::OutsideRunCharts();
    const ChartFamily& inside = modInsideRunEngine::InsideRunCharts();
    const auto rb = modCardsRB::CardLines();
    const auto fb = modCardsFB::CardLines();
    const auto qb = modCardsQB::PassingCardLines();
    const auto qbs = modCardsQB::ScrambleCardLines();
    // Asks for the fixed term as well as the number, so a cell without yardage whose iYards
    // happens to be 0 does not pass as a gain of 0.
    auto fixed = [](const ChartCell& c, int y) { return c.eTerm == eYardTerm::Fixed && c.iYards == y; };

    const Statement statements[] = {
        {"short pass: rows 26 and 27 set flag A alone",
         [&] {
             return EveryChartRow(shortPass, [](int, int, int r, const ChartCell& c) {
                 // Reads as "if the row is 26 or 27, then": other rows pass at once. Comparing
                 // fFlags for equality, where Has would allow more, is what makes it flag A alone.
                 return (r != 26 && r != 27) || (c.eTerm == eYardTerm::None && c.fFlags == flag::A);
             });
         }},
        {"short pass: row 1 gains 100 and rows 20 and 21 gain 0 in every chart",
         [&] {
             return EveryChartRow(shortPass, [&](int, int, int r, const ChartCell& c) {
                 // Row 1 is tested for 100, rows 20 and 21 for 0, and the rest pass. Flags of 0
                 // also rule out any mark beside the gain.
                 return r == 1 ? fixed(c, 100) && c.fFlags == 0 : (r != 20 && r != 21) || (fixed(c, 0) && c.fFlags == 0);
             });
         }},
        // Row 28 loses base + advantage step + defence step (Normal 0, Stop Pass 1,
        // Stop Run 2), the base 3, 2, 2, 1 by band; rows 29 and 30 lose 3 and 5 more
        // up to 29 yards out, 2 and 4 more from 30 to 74, 1 less and 1 more beyond.
        {"short pass: sack losses of rows 28 to 30",
         [&] {
             // The first three arrays below are indexed by band and kDefence by column % 3, in the
             // order Stop Run, Normal, Stop Pass. They must keep one entry for each band or
             // defence.
             constexpr int kBase[] = {3, 2, 2, 1};
             constexpr int kRow29[] = {3, 3, 2, -1};
             constexpr int kRow30[] = {5, 5, 4, 1};
             constexpr int kDefence[] = {2, 0, 1};
             return EveryChartRow(shortPass, [&](int b, int col, int r, const ChartCell& c) {
                 if (r < 28 || r > 30)
                     return true;
                 // From 30 to 74 yards, defence advantage against Stop Pass (column 8), row 30: 2
                 // + 2 + 1 + 4 = 9, stored as -9. In the last band row 29 loses less than row 28:
                 // column 0 gives 1 + 0 + 2 = 3, then 3 - 1 = 2.
                 const int iLoss = kBase[b] + col / 3 + kDefence[col % 3] + (r == 29 ? kRow29[b] : r == 30 ? kRow30[b] : 0);
                 // The yardage term must be None, so the loss stands in iSackLoss alone and is not
                 // written a second time as yards.
                 return c.Has(flag::SACK) && c.iSackLoss == -iLoss && c.eTerm == eYardTerm::None;
             });
         }},
        {"short pass: CMP only beside a gain of 0 or -1",
         [&] {
             return EveryChartRow(shortPass, [&](int, int, int, const ChartCell& c) {
                 // This binds one way: a cell with CMP must have one of these gains, but a gain of
                 // 0 or -1 need not carry CMP.
                 return !c.Has(flag::CMP) || fixed(c, 0) || fixed(c, -1);
             });
         }},
        {"short pass: yards-to-go gains only in rows 3 to 7, none up to 9 yards out",
         [&] {
             return EveryChartRow(shortPass, [](int b, int, int r, const ChartCell& c) {
                 // Band 0 is the one up to 9 yards out, so b > 0 shuts it out. Rows 3 to 7 may
                 // still hold other terms.
                 return c.eTerm != eYardTerm::DistancePlus || (b > 0 && r >= 3 && r <= 7);
             });
         }},
        {"short pass: each chart's interceptions are one run of rows ending at row 25, from row 22 at most "
         "(besides row 35 of the 30-to-74 O-N chart)",
         [&] {
             // Found by name, so the exception stays tied to its chart and not to a band and
             // column number.
             const ChartKey withRow35 = KeyByName(shortPass, "ShortPassChart30To74OffAdvVsNormal");
             for (std::int16_t b = 0; b < 4; ++b)
                 for (std::int16_t c = 0; c < kColumns; ++c) {
                     std::vector<int> rows;
                     for (int r = 1; r <= kRows; ++r)
                         if (shortPass.aTables[b][r - 1][c].Has(flag::INT) && !(r == 35 && ChartKey{b, c} == withRow35))
                             rows.push_back(r);
                     // Rows are gathered in rising order, so the length shows a gap: 23, 24, 25
                     // has 26 - 23 = 3 entries, while 23 and 25 alone have 2 and fail. The test
                     // for an empty list comes first because back and front need at least one
                     // element.
                     if (rows.empty() || rows.back() != 25 || rows.front() < 22 ||
                         static_cast<int>(rows.size()) != 26 - rows.front())
                         return false;
                 }
             // The row left out above must really be an interception, so the exception cannot
             // cover a cell that lost its flag.
             return FindCell(shortPass, withRow35, 35)->Has(flag::INT);
         }},
        {"runs: row 1 gains 100 and row 25 gains 0 in every chart",
         [&] {
             for (const ChartFamily* f : {&outside, &inside})
                 if (!EveryChartRow(*f, [&](int, int, int r, const ChartCell& c) {
                         // Row 1 must be free of flags, while row 25 is held to its yardage only
                         // and may carry marks.
                         return (r != 1 || (fixed(c, 100) && c.fFlags == 0)) && (r != 25 || fixed(c, 0));
                     }))
                     return false;
             return true;
         }},
        {"runs: rows 33 and 34 fumble and rows 35 and 36 set flag A in every chart",
         [&] {
             for (const ChartFamily* f : {&outside, &inside})
                 if (!EveryChartRow(*f, [](int, int, int r, const ChartCell& c) {
                         // Has looks for one flag and allows others beside it, so these rows may
                         // hold yardage or further marks too.
                         return ((r != 33 && r != 34) || c.Has(flag::FUM)) && ((r != 35 && r != 36) || c.Has(flag::A));
                     }))
                     return false;
             return true;
         }},
        {"runs: exactly one of rows 13 and 14 fumbles in every chart",
         [&] {
             // CountIf must give exactly 1 for each chart, so two fumbles fail as surely as none.
             // Both run families are read with four bands here.
             for (const ChartFamily* f : {&outside, &inside})
                 for (int b = 0; b < 4; ++b)
                     for (int c = 0; c < kColumns; ++c)
                         if (CountIf(*f, b, c, [](int r, const ChartCell& x) { return (r == 13 || r == 14) && x.Has(flag::FUM); }) != 1)
                             return false;
             return true;
         }},
        {"inside run: OB only in rows 2, 4 and 15",
         [&] {
             return EveryChartRow(inside, [](int, int, int r, const ChartCell& c) {
                 // Says where OB may stand, not that these three rows must have it.
                 return !c.Has(flag::OB) || r == 2 || r == 4 || r == 15;
             });
         }},
        {"running-back cards: K only on rolls 11, 33 and 66, of the eight cards with a K table",
         [&] {
             // The codes of the cards that may send the roll to a K table; the predicate below
             // uses the set in both directions.
             const std::set<std::string_view> withK = {"RB51", "RB52", "RB4I1", "RB4O1", "RB4I2", "RB4O2", "RB3I1", "RB3O1"};
             return EveryCard(rb, [&](const CardLine& line, int roll, const CardEntry& e) {
                 // For an entry that is not K: on the R table of a listed card, rolls 11 and 66
                 // have to be K, so a plain row there fails. Roll 33 is left open and may be
                 // either.
                 if (!e.bReRoll)
                     return line.cTable != 'R' || (roll != 11 && roll != 66) || !withK.contains(line.sCode);
                 return withK.contains(line.sCode) && (roll == 11 || roll == 33 || roll == 66);
             });
         }},
        {"running-back cards: R tables use rows 2 to 36, K tables rows 1 to 18",
         [&] {
             return EveryCard(rb, [](const CardLine& line, int, const CardEntry& e) {
                 // Entries marked K have no row to test and pass. A table letter other than 'R' is
                 // treated as K.
                 return e.bReRoll || (line.cTable == 'R' ? e.iRow >= 2 : e.iRow <= 18);
             });
         }},
        {"fullback cards: never rows 1, 3, 5, 7, 9, 11, 13, 20, 21, 23 or 36; row 2 only from card 5's K table",
         [&] {
             // Row 2 is missing from this set because one table may use it: it is tested apart,
             // for card 5's K table.
             const std::set<int> never = {1, 3, 5, 7, 9, 11, 13, 20, 21, 23, 36};
             return EveryCard(fb, [&](const CardLine& line, int, const CardEntry& e) {
                 // A K entry is accepted on card 5's R table and nowhere else among the fullback
                 // cards.
                 if (e.bReRoll)
                     return line.sCode == "5" && line.cTable == 'R';
                 return !never.contains(e.iRow) && (e.iRow != 2 || (line.sCode == "5" && line.cTable == 'K'));
             });
         }},
        {"passing cards: scramble-level cells stand at rolls 14 and 16 (level 2, row 26), 32 (level 1, row 27) and 54 (level 1, row 26)",
         [&] {
             return EveryCard(qb, [](const CardLine&, int roll, const CardEntry& e) {
                 // The default case closes the rule from the other side: a roll not named here
                 // must have no scramble level at all. Rolls 14 and 16 share one result, the one
                 // EntryText prints as "(S>=2:26)" after the row.
                 switch (roll) {
                 case 14:
                 case 16:
                     return e.iSFrom == 2 && e.iSRow == 26;
                 case 32:
                     return e.iSFrom == 1 && e.iSRow == 27;
                 case 54:
                     return e.iSFrom == 1 && e.iSRow == 26;
                 default:
                     return e.iSFrom == 0;
                 }
             });
         }},
        {"passing cards: roll 43 gives row 35 or 36",
         [&] {
             return EveryCard(qb, [](const CardLine&, int roll, const CardEntry& e) {
                 // Other rolls pass at once; at 43 one of the two rows must stand on every passing
                 // card.
                 return roll != 43 || e.iRow == 35 || e.iRow == 36;
             });
         }},
        {"scramble cards: no row below 3",
         [&] { return EveryCard(qbs, [](const CardLine&, int, const CardEntry& e) { return e.iRow >= 3; }); }},
    };
    // The statements run here, while the locals they refer to still exist. EXPECT lets the loop go
    // on after a failure, so one run lists all the statements that do not hold.
    for (const Statement& s : statements)
        EXPECT_TRUE(s.holds()) << s.sText;
}

} // namespace
