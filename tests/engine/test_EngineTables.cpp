// The engine's tables held cell by cell against the reference tables in
// tests/engine/data/, which were written down once from the game's design and
// never from the program: a single wrong cell, a swapped row or a moved band
// edge fails here even when every summary of the table still holds.
#include "engine/modInsideRunEngine.h"
#include "engine/modLongPassEngine.h"
#include "engine/modMedPassEngine.h"
#include "engine/modOutsideRunEngine.h"
#include "engine/modShortPassEngine.h"

#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using testing_support::ReferenceBlock;
using testing_support::ReferenceFile;
using testing_support::ReferenceInt;
using testing_support::ReferenceWords;
using namespace resultcharts;

// ---------------------------------------------------------------------------
// Result charts

// A reference cell read into the code's own shape; bOpen for a cell the design
// leaves to the program.
struct ExpectedCell {
    ChartCell oCell;
    bool bOpen = false;
};

ExpectedCell ParseCell(const std::string& sCell) {
    ExpectedCell e;
    ChartCell& c = e.oCell;
    const auto words = ReferenceWords(sCell);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w == "open") {
            e.bOpen = true;
        } else if (w == "none") {
        } else if (w == "OB") {
            c.fFlags |= flag::OB;
        } else if (w == "CMP") {
            c.fFlags |= flag::CMP;
        } else if (w == "INT") {
            c.fFlags |= flag::INT;
        } else if (w == "FUM" || w == "F") {
            c.fFlags |= flag::FUM;
        } else if (w == "INJ" || w == "+INJ") {
            c.fFlags |= flag::INJ;
        } else if (w == "A" || w == "SCR") {
            c.fFlags |= flag::A;
        } else if (w == "B" || w == "+PEN") {
            c.fFlags |= flag::B;
        } else if (w == "SACK" || w == "S") {
            if (i + 1 >= words.size())
                throw std::runtime_error("a sack without its loss: " + sCell);
            c.fFlags |= flag::SACK;
            c.iSackLoss = static_cast<std::int16_t>(ReferenceInt(words[++i]));
        } else if (w.rfind("iDistance+", 0) == 0) {
            c.eTerm = eYardTerm::DistancePlus;
            c.iYards = static_cast<std::int16_t>(ReferenceInt(w.substr(10)));
        } else if (w.rfind("-(", 0) == 0 && w.back() == ')') {
            const auto dots = w.find("..");
            c.eTerm = eYardTerm::RandomLoss;
            c.iYards = static_cast<std::int16_t>(ReferenceInt(w.substr(2, dots - 2)));
            c.iYardsTo = static_cast<std::int16_t>(ReferenceInt(w.substr(dots + 2, w.size() - dots - 3)));
        } else {
            c.eTerm = eYardTerm::Fixed;
            c.iYards = static_cast<std::int16_t>(ReferenceInt(w));
        }
    }
    return e;
}

// A cell in the charts' own notation, for the failure messages.
std::string Show(const ChartCell& c) {
    std::string s;
    auto add = [&](const std::string& w) { s += (s.empty() ? "" : " ") + w; };
    switch (c.eTerm) {
    case eYardTerm::None:
        break;
    case eYardTerm::Fixed:
        add(std::to_string(c.iYards));
        break;
    case eYardTerm::RandomLoss:
        add("-(" + std::to_string(c.iYards) + ".." + std::to_string(c.iYardsTo) + ")");
        break;
    case eYardTerm::DistancePlus:
        add("iDistance+" + std::to_string(c.iYards));
        break;
    }
    if (c.Has(flag::OB))
        add("OB");
    if (c.Has(flag::CMP))
        add("CMP");
    if (c.Has(flag::SACK))
        add("SACK " + std::to_string(c.iSackLoss));
    if (c.Has(flag::INT))
        add("INT");
    if (c.Has(flag::FUM))
        add("FUM");
    if (c.Has(flag::INJ))
        add("INJ");
    if (c.Has(flag::A))
        add("A");
    if (c.Has(flag::B))
        add("B");
    return s.empty() ? "none" : s;
}

bool Same(const ChartCell& a, const ChartCell& b) {
    return a.eTerm == b.eTerm && a.fFlags == b.fFlags &&
           (a.eTerm == eYardTerm::None || a.iYards == b.iYards) &&
           (a.eTerm != eYardTerm::RandomLoss || a.iYardsTo == b.iYardsTo) &&
           (!a.Has(flag::SACK) || a.iSackLoss == b.iSackLoss);
}

const std::map<std::string, const ChartFamily& (*)()>& Families() {
    static const std::map<std::string, const ChartFamily& (*)()> families = {
        {"ShortPassChart", &modShortPassEngine::ShortPassCharts},
        {"MedPassChart", &modMedPassEngine::MedPassCharts},
        {"LongPassChart", &modLongPassEngine::LongPassCharts},
        {"InsideRunChart", &modInsideRunEngine::InsideRunCharts},
        {"OutsideRunChart", &modOutsideRunEngine::OutsideRunCharts},
    };
    return families;
}

const ReferenceFile& ChartFile() {
    static const ReferenceFile file("engine/data/result_charts.txt");
    return file;
}

// The column heads a chart table may carry, both in the charts' column order.
const std::vector<std::string> kShortHeads = {"Row", "O-R", "O-N", "O-P", "N-R", "N-N", "N-P", "D-R", "D-N", "D-P"};
const std::vector<std::string> kLongHeads = {"Row",           "OffAdvVsStopRun", "OffAdvVsNormal",
                                             "OffAdvVsStopPass", "NoAdvVsStopRun", "NoAdvVsNormal",
                                             "NoAdvVsStopPass",  "DefAdvVsStopRun", "DefAdvVsNormal",
                                             "DefAdvVsStopPass"};

TEST(EngineTables, ChartBandsSplitTheFieldWhereTheDesignSays) {
    const ReferenceFile& file = ChartFile();
    std::map<std::string, int> bandsSeen;
    for (const ReferenceBlock* b : file.Blocks("band")) {
        const std::string where = file.Where(b->iTitleLine) + " " + b->Word(1) + " " + b->Word(2);
        ASSERT_TRUE(Families().count(b->Word(1))) << where;
        const ChartFamily& f = Families().at(b->Word(1))();
        const int i = bandsSeen[b->Word(1)]++;
        ASSERT_LT(i, static_cast<int>(f.aBands.size())) << where << ": the code has fewer bands";
        EXPECT_EQ(f.aBands[i].sName, b->Word(2)) << where << ": band " << i;
        const bool bLast = i + 1 == static_cast<int>(f.aBands.size());
        if (b->Word(3) == "rest") {
            EXPECT_TRUE(bLast) << where << ": the code has a band past the last";
        } else {
            EXPECT_FALSE(bLast) << where << ": the code's last band";
            EXPECT_EQ(f.aBands[i].iBelow, ReferenceInt(b->Word(4))) << where;
            // Either side of the edge, through the key the engines use.
            const auto iEdge = static_cast<std::int16_t>(ReferenceInt(b->Word(4)));
            EXPECT_EQ(KeyFor(f, static_cast<std::int16_t>(iEdge - 1), 0, 2).iBand, i) << where;
            EXPECT_EQ(KeyFor(f, iEdge, 0, 2).iBand, i + 1) << where;
        }
    }
    for (const auto& [sName, fn] : Families())
        EXPECT_EQ(bandsSeen[sName], static_cast<int>(fn().aBands.size())) << sName;
}

TEST(EngineTables, EveryResultChartCellMatchesTheReference) {
    const ReferenceFile& file = ChartFile();
    std::map<std::string, int> tablesSeen;
    int iCells = 0;
    for (const ReferenceBlock* b : file.Blocks("chart")) {
        const std::string where = file.Where(b->iTitleLine) + " " + b->Word(1) + b->Word(2);
        ASSERT_TRUE(Families().count(b->Word(1))) << where;
        const ChartFamily& f = Families().at(b->Word(1))();
        const int iBand = tablesSeen[b->Word(1)]++;
        ASSERT_LT(iBand, static_cast<int>(f.aTables.size())) << where << ": the code has fewer bands";
        ASSERT_EQ(f.aBands[iBand].sName, b->Word(2)) << where << ": tables out of band order";
        ASSERT_TRUE(b->aHead == kShortHeads || b->aHead == kLongHeads) << where << ": unknown column heads";
        ASSERT_EQ(b->aRows.size(), static_cast<std::size_t>(kRows)) << where;
        for (std::size_t r = 0; r < b->aRows.size(); ++r) {
            const auto& row = b->aRows[r];
            ASSERT_EQ(ReferenceInt(row[0]), static_cast<int>(r + 1)) << file.Where(b->aRowLines[r]) << ": rows out of order";
            for (int c = 0; c < kColumns; ++c) {
                const ExpectedCell e = ParseCell(row[c + 1]);
                if (e.bOpen)
                    continue;
                const ChartKey key{static_cast<std::int16_t>(iBand), static_cast<std::int16_t>(c)};
                const ChartCell& got = *FindCell(f, key, static_cast<std::int32_t>(r + 1));
                ++iCells;
                EXPECT_TRUE(Same(got, e.oCell))
                    << file.Where(b->aRowLines[r]) << " " << ChartName(f, key) << " row " << r + 1 << " column "
                    << b->aHead[c + 1] << ": reference \"" << row[c + 1] << "\" (" << Show(e.oCell) << "), code "
                    << Show(got);
            }
        }
    }
    for (const auto& [sName, fn] : Families())
        EXPECT_EQ(tablesSeen[sName], static_cast<int>(fn().aTables.size())) << sName;
    EXPECT_GT(iCells, 0);
}

} // namespace
