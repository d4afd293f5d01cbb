// The engine's tables held cell by cell against the reference tables in
// tests/engine/data/, which were written down once from the game's design and
// never from the program: a single wrong cell, a swapped row or a moved band
// edge fails here even when every summary of the table still holds.
#include "engine/modCardsFB.h"
#include "engine/modCardsQB.h"
#include "engine/modCardsRB.h"
#include "engine/modCardsST.h"
#include "engine/modInsideRunEngine.h"
#include "engine/modLongPassEngine.h"
#include "engine/modMedPassEngine.h"
#include "engine/modOutsideRunEngine.h"
#include "engine/modShortPassEngine.h"

#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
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

// ---------------------------------------------------------------------------
// Dice cards

using dicecards::CardEntry;
using dicecards::CardLine;

const ReferenceFile& CardFile() {
    static const ReferenceFile file("engine/data/dice_cards.txt");
    return file;
}

const std::vector<std::string> kRollHeads = {"11-16", "21-26", "31-36", "41-46", "51-56", "61-66"};

// "K", "18" or "18(S>=2:26)".
CardEntry ParseEntry(const std::string& s) {
    if (s == "K")
        return dicecards::entry::K;
    const auto open = s.find("(S>=");
    if (open == std::string::npos)
        return CardEntry(ReferenceInt(s));
    const auto colon = s.find(':', open);
    if (colon == std::string::npos || s.back() != ')')
        throw std::runtime_error("unknown card entry " + s);
    return CardEntry(ReferenceInt(s.substr(0, open)), false, ReferenceInt(s.substr(open + 4, colon - open - 4)),
                     ReferenceInt(s.substr(colon + 1, s.size() - colon - 2)));
}

std::string Show(const CardEntry& e) {
    if (e.bReRoll)
        return "K";
    std::string s = std::to_string(e.iRow);
    if (e.iSFrom > 0)
        s += "(S>=" + std::to_string(e.iSFrom) + ":" + std::to_string(e.iSRow) + ")";
    return s;
}

bool Same(const CardEntry& a, const CardEntry& b) {
    return a.bReRoll == b.bReRoll && a.iRow == b.iRow && a.iSFrom == b.iSFrom && (a.iSFrom == 0 || a.iSRow == b.iSRow);
}

// The 36 entries of a card line of the reference, in roll order.
std::vector<std::string> RollEntries(const ReferenceFile& file, const ReferenceBlock& b, std::size_t r,
                                     std::size_t iFirst) {
    std::vector<std::string> entries;
    for (std::size_t c = 0; c < kRollHeads.size(); ++c) {
        const auto six = ReferenceWords(b.aRows[r][iFirst + c]);
        if (six.size() != 6)
            throw std::runtime_error(file.Where(b.aRowLines[r]) + ": " + std::to_string(six.size()) + " entries under " +
                                     kRollHeads[c]);
        entries.insert(entries.end(), six.begin(), six.end());
    }
    return entries;
}

TEST(EngineTables, EveryCarrierPasserAndScrambleCardMatchesTheReference) {
    const std::map<std::string, std::span<const CardLine>> families = {
        {"RB", modCardsRB::CardLines()},
        {"FB", modCardsFB::CardLines()},
        {"QBPass", modCardsQB::PassingCardLines()},
        {"QBScramble", modCardsQB::ScrambleCardLines()},
    };
    const ReferenceFile& file = CardFile();
    std::map<std::string, std::size_t> linesSeen;
    for (const ReferenceBlock* b : file.Blocks("cards")) {
        if (!families.count(b->Word(1)))
            continue;
        const auto lines = families.at(b->Word(1));
        ASSERT_EQ(b->aHead, (std::vector<std::string>{"Card", "Table", "11-16", "21-26", "31-36", "41-46", "51-56",
                                                      "61-66"}))
            << file.Where(b->iTitleLine);
        for (std::size_t r = 0; r < b->aRows.size(); ++r) {
            const auto& row = b->aRows[r];
            const std::string where = file.Where(b->aRowLines[r]) + " card " + row[0] + " table " + row[1];
            ASSERT_EQ(row[1].size(), 1u) << where;
            const CardLine* pLine = dicecards::FindLine(lines, row[0], row[1][0]);
            if (pLine == nullptr) {
                ADD_FAILURE() << where << ": the program has no such card";
                continue;
            }
            ++linesSeen[b->Word(1)];
            const auto entries = RollEntries(file, *b, r, 2);
            for (int i = 0; i < 36; ++i) {
                const CardEntry want = ParseEntry(entries[i]);
                EXPECT_TRUE(Same(pLine->aEntries[i], want))
                    << where << " roll " << dicecards::D66Roll(i) << ": reference " << entries[i] << ", code "
                    << Show(pLine->aEntries[i]);
            }
        }
    }
    for (const auto& [sName, lines] : families)
        EXPECT_EQ(linesSeen[sName], lines.size()) << sName << ": the program has card lines the reference lacks";
}

using STReader = std::int16_t (*)(std::int32_t);

const std::map<std::string, STReader>& STCards() {
    using namespace modCardsST;
    static const std::map<std::string, STReader> cards = {
        {"KO5", ReadCardKO5},         {"KO4", ReadCardKO4},         {"KO3", ReadCardKO3},
        {"KO2", ReadCardKO2},         {"KO1", ReadCardKO1},         {"KR5", ReadCardKR5},
        {"KR4", ReadCardKR4},         {"KR3", ReadCardKR3},         {"KR2", ReadCardKR2},
        {"KR1", ReadCardKR1},         {"PR5", ReadCardPR5},         {"PR4", ReadCardPR4},
        {"PR3", ReadCardPR3},         {"PR2", ReadCardPR2},         {"PR1", ReadCardPR1},
        {"Punt5", ReadCardPunt5},     {"Punt4", ReadCardPunt4},     {"Punt3", ReadCardPunt3},
        {"Punt2", ReadCardPunt2},     {"Punt1", ReadCardPunt1},     {"FG5", ReadCardFG5},
        {"FG4", ReadCardFG4},         {"FG3", ReadCardFG3},         {"FG2", ReadCardFG2},
        {"FG1", ReadCardFG1},         {"DefRet5", ReadCardDefRet5}, {"DefRet4", ReadCardDefRet4},
        {"DefRet3", ReadCardDefRet3}, {"DefRet2", ReadCardDefRet2}, {"DefRet1", ReadCardDefRet1},
        {"DefRetOther", ReadCardDefRetOther},
    };
    return cards;
}

TEST(EngineTables, EverySpecialTeamsCardAndItsChoiceByGradeMatchTheReference) {
    const ReferenceFile& file = CardFile();
    std::set<std::string> seen;
    for (const ReferenceBlock* b : file.Blocks("cards")) {
        if (b->Word(1) != "ST")
            continue;
        for (std::size_t r = 0; r < b->aRows.size(); ++r) {
            const std::string where = file.Where(b->aRowLines[r]) + " card " + b->aRows[r][0];
            ASSERT_TRUE(STCards().count(b->aRows[r][0])) << where;
            seen.insert(b->aRows[r][0]);
            const STReader read = STCards().at(b->aRows[r][0]);
            const auto entries = RollEntries(file, *b, r, 1);
            for (int i = 0; i < 36; ++i)
                EXPECT_EQ(read(dicecards::D66Roll(i)), ReferenceInt(entries[i]))
                    << where << " roll " << dicecards::D66Roll(i);
        }
    }
    EXPECT_EQ(seen.size(), STCards().size()) << "special-teams cards missing from the reference";

    const std::map<std::string, modCardsST::eSTCard> kinds = {
        {"KO", modCardsST::eSTCard::KO},     {"KR", modCardsST::eSTCard::KR}, {"PR", modCardsST::eSTCard::PR},
        {"Punt", modCardsST::eSTCard::Punt}, {"FG", modCardsST::eSTCard::FG}, {"DefRet", modCardsST::eSTCard::DefRet},
    };
    for (const ReferenceBlock* b : file.Blocks("pick")) {
        const std::string where = file.Where(b->iTitleLine);
        ASSERT_TRUE(kinds.count(b->Word(1)) && STCards().count(b->Word(3))) << where;
        const auto iGrade = static_cast<std::int16_t>(ReferenceInt(b->Word(2)));
        const STReader card = STCards().at(b->Word(3));
        // The grade picks the card when every roll reads the same row from both.
        for (int i = 0; i < 36; ++i)
            ASSERT_EQ(modCardsST::ReadCardByGrade(kinds.at(b->Word(1)), iGrade, dicecards::D66Roll(i)),
                      card(dicecards::D66Roll(i)))
                << where << ": grade " << iGrade << " of " << b->Word(1) << " should read " << b->Word(3) << ", roll "
                << dicecards::D66Roll(i);
    }
}

TEST(EngineTables, ScrambleLevelBandsMatchTheReference) {
    const ReferenceFile& file = CardFile();
    for (const ReferenceBlock* b : file.Blocks("scramble"))
        EXPECT_EQ(modCardsQB::ScrambleLevel(std::stod(b->Word(1))), ReferenceInt(b->Word(2)))
            << file.Where(b->iTitleLine) << ": scrambling " << b->Word(1);
}

} // namespace
