/*
 * Runs the result charts of the three pass and two run engines through one common call, so that
 * the same checks cover them all. A test gets a chart key from distance, advantage and defence,
 * from the chart's name, or by walking every band and column. It fills a game with known values,
 * applies a row, and reads the game and two loose flags back as one PlayResult to compare. Marker
 * values such as 55 yards and a loss of -99 show whether a row wrote a field or left it alone.
 * Where a row may draw a random number, the test puts its own random source in scope before the
 * call.
 */
#include "EngineTestSupport.h"

#include "engine/modInsideRunEngine.h"
#include "engine/modLongPassEngine.h"
#include "engine/modMedPassEngine.h"
#include "engine/modOutsideRunEngine.h"
#include "engine/modShortPassEngine.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine_tests;
using namespace resultcharts;

// A chart family with its module's chart call.
struct Family {
    // Held by reference, so copying a Family copies no chart data; the charts it refers to have to
    // outlive every copy.
    const ChartFamily& f;
    // Takes key, row, the two flags as in-out values, and the game. The flags travel apart from
    // the game because the engines hand them back as separate arguments.
    std::function<void(const ChartKey&, std::int32_t, std::int16_t&, std::int16_t&, clsGameInfo&)> call;
};

// A family added here joins every test that walks the charts. The pass functions fit the common
// signature as they are; the run functions take one flag fewer and need a lambda.
std::vector<Family> AllFamilies() {
    return {
        {modMedPassEngine::MedPassCharts(), modMedPassEngine::MedPassChart},
        {modLongPassEngine::LongPassCharts(), modLongPassEngine::LongPassChart},
        {modShortPassEngine::ShortPassCharts(), modShortPassEngine::ShortPassChart},
        {modOutsideRunEngine::OutsideRunCharts(),
         [](const ChartKey& k, std::int32_t r, std::int16_t& a, std::int16_t&, clsGameInfo& g) {
             // The second flag is not passed on, so for a run chart it keeps whatever value the
             // caller gave it.
             modOutsideRunEngine::OutsideRunChart(k, r, a, g);
         }},
        {modInsideRunEngine::InsideRunCharts(),
         [](const ChartKey& k, std::int32_t r, std::int16_t& a, std::int16_t&, clsGameInfo& g) {
             modInsideRunEngine::InsideRunChart(k, r, a, g);
         }},
    };
}

// Matches on the front of the name, so a full chart name and the bare family name both work. The
// first match in list order wins, which means no family name may be the beginning of another's.
// The result is a copy, since the list itself is gone after the return.
Family FamilyOf(std::string_view sChart) {
    for (const Family& fam : AllFamilies())
        if (sChart.starts_with(fam.f.sName))
            return fam;
    // A mistyped chart name in a case table ends up here, and the exception fails the test instead
    // of skipping the case.
    throw std::invalid_argument(std::string(sChart));
}

// Bands are counted per family because the families are cut into different distance ranges, while
// the column count is shared. The Family passed to fn lives only as long as the walk, so fn should
// not keep a reference to it.
template <typename Fn>
void ForEveryChart(Fn fn) {
    for (const Family& fam : AllFamilies())
        for (std::int16_t b = 0; b < static_cast<std::int16_t>(fam.f.aBands.size()); ++b)
            for (std::int16_t c = 0; c < kColumns; ++c)
                fn(fam, ChartKey{b, c});
}

// A source that always answers the middle of the range.
class MiddleRandom : public platform::IRandomSource {
public:
    // A constant never runs out, so a sweep over all rows needs no knowledge of which rows draw or
    // how often.
    double Next() override { return 0.5; }
};

TEST(ChartKey, BandAdvantageAndDefencePickTheChart) {
    struct Case {
        const ChartFamily& f;
        std::int16_t iDistance, iAdvantage, iDPlayType;
        const char* sChart;
    };
    const ChartFamily& med = modMedPassEngine::MedPassCharts();
    const ChartFamily& lng = modLongPassEngine::LongPassCharts();
    const ChartFamily& shortPass = modShortPassEngine::ShortPassCharts();
    const ChartFamily& outside = modOutsideRunEngine::OutsideRunCharts();
    const ChartFamily& inside = modInsideRunEngine::InsideRunCharts();
    // The distances sit on both sides of the band edges: medium pass 29 is still in 1To29 and 30
    // already in 30To74, while long pass changes at 50 and short pass at 10. Advantage 1 reads as
    // OffAdv and 0 as NoAdv; play type 1 is StopRun and 2 is Normal. So medium pass with 74, 2, 3
    // gives 30To74, DefAdv, StopPass.
    const Case cases[] = {
        {med, 29, 1, 1, "MedPassChart1To29OffAdvVsStopRun"},
        {med, 30, 0, 2, "MedPassChart30To74NoAdvVsNormal"},
        {med, 74, 2, 3, "MedPassChart30To74DefAdvVsStopPass"},
        {med, 75, 1, 2, "MedPassChart75To99OffAdvVsNormal"},
        {lng, 49, 0, 1, "LongPassChart1To49NoAdvVsStopRun"},
        {lng, 50, 2, 2, "LongPassChart50To74DefAdvVsNormal"},
        {lng, 99, 1, 3, "LongPassChart75To99OffAdvVsStopPass"},
        {shortPass, 9, 1, 1, "ShortPassChart1To9OffAdvVsStopRun"},
        {shortPass, 10, 1, 1, "ShortPassChart10To29OffAdvVsStopRun"},
        {shortPass, 30, 0, 3, "ShortPassChart30To74NoAdvVsStopPass"},
        {shortPass, 74, 0, 3, "ShortPassChart30To74NoAdvVsStopPass"},
        {shortPass, 75, 0, 3, "ShortPassChart75To99NoAdvVsStopPass"},
        // Signed distances: the goal line or past it takes the first band, beyond 99 the last.
        {shortPass, 0, 1, 2, "ShortPassChart1To9OffAdvVsNormal"},
        {outside, -3, 1, 2, "OutsideRunChart1To9OffAdvVsNormal"},
        {inside, 100, 1, 2, "InsideRunChart75To99OffAdvVsNormal"},
        {med, -1, 0, 1, "MedPassChart1To29NoAdvVsStopRun"},
        // Any advantage but 1 and 0 is the defence's; any play type but 1 and 2 is Stop Pass.
        {outside, 20, 3, 0, "OutsideRunChart10To29DefAdvVsStopPass"},
        {inside, 50, -1, 4, "InsideRunChart30To74DefAdvVsStopPass"},
    };
    // The key is turned back into a name, so a failure shows the chart picked rather than two
    // indexes; the inputs are streamed because the name alone does not tell which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(ChartName(c.f, KeyFor(c.f, c.iDistance, c.iAdvantage, c.iDPlayType)), c.sChart)
            << c.iDistance << " " << c.iAdvantage << " " << c.iDPlayType;
}

TEST(ResultCharts, RowsOutsideOneToThirtySixWriteNothing) {
    // Ones and zeros are mixed on purpose: a stray write that raises a flag and one that clears a
    // flag both change the result.
    const PlayResult before{55, 1, 0, 1, -99, 0, 1, 0, 0, 1};
    ForEveryChart([&](const Family& fam, const ChartKey& key) {
        // 0 and 37 are the nearest rows outside the chart. The two integer extremes catch a row
        // that is shifted or narrowed before its range is checked.
        for (std::int32_t lRow : {0, -1, 37, INT_MIN, INT_MAX}) {
            clsGameInfo g;
            before.WriteTo(g);
            std::int16_t a = before.iFlagA, b = before.iFlagB;
            fam.call(key, lRow, a, b, g);
            EXPECT_EQ(PlayResult::Of(g, a, b), before) << ChartName(fam.f, key) << " row " << lRow;
        }
    });
}

// A chart only sets: with every flag already up, no row takes one down, a row
// without a yardage term leaves the yards alone, and only a sack writes the loss.
TEST(ResultCharts, NoRowEverClearsAFieldOrFlag) {
    MiddleRandom middle;
    platform::RandomSourceScope scope(middle);
    ForEveryChart([&](const Family& fam, const ChartKey& key) {
        for (std::int32_t lRow = 1; lRow <= kRows; ++lRow) {
            // The result is dereferenced unchecked, so the loop has to stay within 1 to kRows,
            // where each row is expected to have a cell.
            const ChartCell& cell = *FindCell(fam.f, key, lRow);
            clsGameInfo g;
            PlayResult{55, 1, 1, 1, -99, 1, 1, 1, 1, 1}.WriteTo(g);
            std::int16_t a = 1, b = 1;
            fam.call(key, lRow, a, b, g);
            const PlayResult after = PlayResult::Of(g, a, b);
            SCOPED_TRACE(ChartName(fam.f, key) + " row " + std::to_string(lRow));
            // With every flag starting at 1, a sum of 6 means none of the six was cleared, as long
            // as flags hold only 0 or 1.
            EXPECT_EQ(after.iOB + after.iComplete + after.iSack + after.iInt + after.iFumble + after.iInjury, 6);
            EXPECT_EQ(after.iFlagA + after.iFlagB, 2);
            if (cell.eTerm == eYardTerm::None) {
                EXPECT_EQ(after.iYardage, 55);
            }
            // Tested one way only: a sack row may write any loss, including 0, and the spot cells
            // below pin some of those amounts.
            if (!cell.Has(flag::SACK)) {
                EXPECT_EQ(after.iYardslost, -99);
            }
        }
    });
}

// The cells the tables single out. Every case starts from 55 yards, a loss of -99
// and no flag, so a field the cell does not name shows its old value.
TEST(ResultCharts, SpotCellsWriteWhatTheTablesSay) {
    constexpr std::int16_t kYards = 55;
    constexpr std::int16_t kLost = -99;
    using namespace flag;
    struct Case {
        const char* sChart;
        std::int32_t lRow;
        // Does not choose the band here, since the chart is given by name; it is copied into the
        // game, where some cells use it for their yardage. Row 3 of
        // ShortPassChart10To29OffAdvVsNormal gives 18 yards at distance 10 and 12 at distance 4.
        std::int16_t iDistance;
        std::int16_t iYardage;
        // Stays at kLost unless the cell is a sack. A sack in turn leaves the yardage at kYards,
        // as in row 28 of ShortPassChart1To9OffAdvVsNormal: yards still 55, loss -3.
        std::int16_t iYardslost;
        std::uint8_t fSet;
    };
    const Case cases[] = {
        // Medium pass.
        {"MedPassChart75To99DefAdvVsNormal", 13, 10, -7, kLost, FUM},
        {"MedPassChart75To99NoAdvVsNormal", 23, 10, 0, kLost, INT},
        {"MedPassChart75To99NoAdvVsStopPass", 35, 10, kYards, 0, SACK | PEN},
        {"MedPassChart30To74NoAdvVsStopPass", 35, 10, 9, kLost, INT | PEN},
        {"MedPassChart30To74NoAdvVsStopPass", 36, 10, 8, kLost, FUM | PEN},
        {"MedPassChart1To29DefAdvVsNormal", 36, 10, 1, kLost, FUM | PEN},
        {"MedPassChart75To99DefAdvVsStopPass", 36, 10, 29, kLost, FUM | PEN},
        {"MedPassChart30To74OffAdvVsStopPass", 36, 10, 100, kLost, PEN},
        {"MedPassChart30To74NoAdvVsStopRun", 36, 10, 100, kLost, PEN},
        {"MedPassChart75To99NoAdvVsStopPass", 36, 10, kYards, kLost, 0}, // the open cell
        {"MedPassChart1To29DefAdvVsStopRun", 26, 10, kYards, kLost, SCR},
        {"MedPassChart1To29NoAdvVsNormal", 15, 10, 0, kLost, 0},
        // Long pass.
        {"LongPassChart1To49DefAdvVsStopRun", 34, 10, -5, kLost, FUM},
        {"LongPassChart75To99OffAdvVsStopRun", 35, 10, 0, kLost, PEN | INJ},
        {"LongPassChart1To49OffAdvVsStopRun", 36, 10, 100, kLost, PEN},
        {"LongPassChart1To49DefAdvVsStopPass", 36, 10, 100, kLost, PEN},
        {"LongPassChart50To74DefAdvVsNormal", 36, 10, 0, kLost, PEN},
        {"LongPassChart1To49NoAdvVsStopPass", 36, 10, 1, kLost, FUM | PEN},
        {"LongPassChart75To99NoAdvVsStopRun", 27, 10, kYards, kLost, SCR},
        // Short pass.
        {"ShortPassChart1To9OffAdvVsNormal", 28, 10, kYards, -3, SACK},
        {"ShortPassChart10To29OffAdvVsNormal", 3, 10, 18, kLost, 0},
        {"ShortPassChart10To29OffAdvVsNormal", 3, 4, 12, kLost, 0},
        {"ShortPassChart1To9DefAdvVsNormal", 2, 10, 8, kLost, OB},
        {"ShortPassChart10To29NoAdvVsNormal", 2, 10, 28, kLost, 0},
        {"ShortPassChart1To9DefAdvVsStopRun", 28, 10, kYards, -7, OB | SACK},
        {"ShortPassChart1To9OffAdvVsNormal", 35, 10, 100, kLost, INJ | B},
        {"ShortPassChart75To99OffAdvVsNormal", 29, 10, kYards, 0, SACK},
        {"ShortPassChart30To74OffAdvVsStopRun", 3, 7, 19, kLost, 0},
        {"ShortPassChart75To99DefAdvVsNormal", 5, 1, 2, kLost, 0},
        {"ShortPassChart30To74OffAdvVsNormal", 35, 10, 6, kLost, INT | B},
        {"ShortPassChart30To74NoAdvVsNormal", 33, 10, kYards, -7, SACK | FUM},
        {"ShortPassChart30To74NoAdvVsStopPass", 36, 10, kYards, kLost, 0}, // the empty cell
        {"ShortPassChart10To29OffAdvVsStopRun", 18, 10, 0, kLost, OB | CMP},
        {"ShortPassChart75To99NoAdvVsStopPass", 5, 6, 14, kLost, OB},
        // Outside run.
        {"OutsideRunChart1To9OffAdvVsStopPass", 36, 10, 3, kLost, FUM | A},
        {"OutsideRunChart10To29OffAdvVsStopPass", 36, 10, 4, kLost, FUM | A},
        {"OutsideRunChart1To9OffAdvVsNormal", 35, 10, 4, kLost, INJ | A},
        {"OutsideRunChart30To74NoAdvVsNormal", 36, 10, 100, kLost, A},
        {"OutsideRunChart75To99DefAdvVsNormal", 30, 10, -4, kLost, 0},
        {"OutsideRunChart1To9OffAdvVsStopRun", 25, 10, 0, kLost, OB},
        // Inside run.
        {"InsideRunChart10To29NoAdvVsNormal", 2, 10, 28, kLost, OB},
        {"InsideRunChart1To9DefAdvVsNormal", 2, 10, 8, kLost, 0},
        {"InsideRunChart1To9OffAdvVsNormal", 36, 10, 6, kLost, FUM | A},
        {"InsideRunChart10To29DefAdvVsNormal", 35, 10, 0, kLost, INJ | A},
        {"InsideRunChart75To99DefAdvVsNormal", 2, 10, 38, kLost, OB},
        {"InsideRunChart30To74OffAdvVsNormal", 2, 10, 43, kLost, 0},
        {"InsideRunChart30To74OffAdvVsNormal", 36, 10, 22, kLost, INJ | A},
        {"InsideRunChart75To99DefAdvVsStopPass", 35, 10, -1, kLost, FUM | INJ | A},
        {"InsideRunChart30To74NoAdvVsStopRun", 1, 10, 100, kLost, 0},
    };
    for (const Case& c : cases) {
        const Family fam = FamilyOf(c.sChart);
        clsGameInfo g;
        PlayResult{kYards, 0, 0, 0, kLost, 0, 0, 0, 0, 0}.WriteTo(g);
        // Set before the call, because a cell whose yardage depends on the distance reads it while
        // the row is applied.
        g.iDistance = c.iDistance;
        std::int16_t a = 0, b = 0;
        fam.call(KeyByName(fam.f, c.sChart), c.lRow, a, b, g);
        // Turns one bit of fSet into the 0 or 1 the field should hold. PEN and SCR have no field
        // of their own in the expected result, so they count only through bits they share with the
        // eight tested here.
        auto bit = [&](std::uint8_t f) -> std::int16_t { return (c.fSet & f) != 0 ? 1 : 0; };
        const PlayResult expected{c.iYardage, bit(OB),  bit(CMP), bit(SACK), c.iYardslost,
                                  bit(INT),   bit(FUM), bit(INJ), bit(A),    bit(B)};
        EXPECT_EQ(PlayResult::Of(g, a, b), expected) << c.sChart << " row " << c.lRow;
    }
}

// A random loss draws once, when the row is applied, over the whole range.
TEST(ResultCharts, RandomLossDrawsOnceOverItsRange) {
    struct Case {
        const char* sChart;
        std::int32_t lRow;
        // The range is given as positive yards lost, both ends included; the game receives the
        // negative. For 4 to 5 the loop runs twice and expects -4, then -5.
        int iLow, iHigh;
        std::int16_t iOB;
    };
    const Case cases[] = {
        {"OutsideRunChart1To9DefAdvVsStopRun", 29, 4, 8, 0},
        {"OutsideRunChart1To9OffAdvVsStopPass", 29, 4, 5, 0},
        {"OutsideRunChart10To29OffAdvVsStopPass", 30, 4, 7, 1},
        {"OutsideRunChart75To99DefAdvVsStopRun", 30, 4, 7, 0},
    };
    const Family fam = FamilyOf("OutsideRunChart");
    for (const Case& c : cases) {
        for (int v = c.iLow; v <= c.iHigh; ++v) {
            // Scripted anew for each value, with the cell's own range, so that the draw comes out
            // as v. Going from iLow to iHigh shows that both ends can be reached.
            platform::ScriptedRandom draws({Draw(v, c.iLow, c.iHigh)});
            platform::RandomSourceScope scope(draws);
            clsGameInfo g;
            std::int16_t a = 0, b = 0;
            fam.call(KeyByName(fam.f, c.sChart), c.lRow, a, b, g);
            EXPECT_EQ(g.iYardage, -v) << c.sChart;
            // Nothing is preloaded in this test, so an expected 0 relies on a new clsGameInfo
            // starting with iOB at 0.
            EXPECT_EQ(g.iOB, c.iOB) << c.sChart;
            // The count matters as much as the value: one draw more or less would shift every
            // later random number in a game.
            EXPECT_EQ(draws.Used(), 1u) << c.sChart;
        }
    }
}

} // namespace
