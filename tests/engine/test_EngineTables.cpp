// The engine's tables held cell by cell against the reference tables in
// tests/engine/data/, which were written down by hand and
// never from the program: a single wrong cell, a swapped row or a moved band
// edge fails here even when every summary of the table still holds.
#include "engine/STCardList.h"
#include "engine/TableDump.h"
#include "engine/modCardsFB.h"
#include "engine/modCardsQB.h"
#include "engine/modCardsRB.h"
#include "engine/modCardsST.h"
#include "engine/modInsideRunEngine.h"
#include "engine/modLongPassEngine.h"
#include "engine/modMedPassEngine.h"
#include "engine/modOutsideRunEngine.h"
#include "engine/STChartTables.h"
#include "engine/modSTEngine.h"
#include "engine/modShortPassEngine.h"
#include "core/modGlobals.h"

#include "support/ReferenceFile.h"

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

// A reference cell read into the code's own shape; bOpen for a cell the reference
// leave to the program.
struct ExpectedCell {
    ChartCell oCell;
    bool bOpen = false;
};

// Turns one reference cell into a ChartCell word by word. Flag words are OR-ed together, so their
// order in the cell doesn't matter, while a yardage word sets the cell's single yard term, a later
// one replacing an earlier. "none" adds nothing and leaves the default cell. A word that matches
// no branch falls through to the last one and is read as a plain number of yards.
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
            // The loss is the word after the sack word, so "SACK 6" takes both words and ends with
            // iSackLoss 6. Advancing i here keeps the 6 from being read again on the next turn as
            // fixed yards.
            if (i + 1 >= words.size())
                throw std::runtime_error("a sack without its loss: " + sCell);
            c.fFlags |= flag::SACK;
            c.iSackLoss = static_cast<std::int16_t>(ReferenceInt(words[++i]));
        } else if (w.rfind("iDistance+", 0) == 0) {
            // The prefix "iDistance+" is ten characters long, so "iDistance+4" leaves "4" and
            // gives a DistancePlus term of 4.
            c.eTerm = eYardTerm::DistancePlus;
            c.iYards = static_cast<std::int16_t>(ReferenceInt(w.substr(10)));
        } else if (w.rfind("-(", 0) == 0 && w.back() == ')') {
            // A random loss such as "-(3..7)" has its dots at index 3: the low end is one
            // character from index 2, the high end one character from index 5, stopping before the
            // bracket. Both are stored without the minus sign, as iYards 3 and iYardsTo 7; the
            // RandomLoss term carries the direction.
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

// Fields are compared where the cell's term or flags give them a meaning: iYards is ignored for a
// cell with no yard term, iYardsTo counts for a random loss alone, and iSackLoss only with the
// SACK flag. Leftover values in unused fields therefore don't fail a cell. A new field in
// ChartCell has to be added here to be tested at all.
bool Same(const ChartCell& a, const ChartCell& b) {
    return a.eTerm == b.eTerm && a.fFlags == b.fFlags &&
           (a.eTerm == eYardTerm::None || a.iYards == b.iYards) &&
           (a.eTerm != eYardTerm::RandomLoss || a.iYardsTo == b.iYardsTo) &&
           (!a.Has(flag::SACK) || a.iSackLoss == b.iSackLoss);
}

// Maps the family name written in the reference to the function that hands out the code's tables.
// Both chart tests also walk this map at their end to find families the reference leaves out, so a
// new family belongs here as well as in the reference.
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

// A function-local static, so the file is read on first use and then shared by the two chart
// tests.
const ReferenceFile& ChartFile() {
    static const ReferenceFile file("engine/data/result_charts.txt");
    return file;
}

// The column heads a chart table may carry, both in the charts' column order.
const std::vector<std::string> kShortHeads = {"Row", "O-R", "O-N", "O-P", "N-R", "N-N", "N-P", "D-R", "D-N", "D-P"};
// The same nine columns as the short heads, at the same positions: "O-R" and "OffAdvVsStopRun"
// both stand at index 1. The cell loop works by position, so either list can head a table.
const std::vector<std::string> kLongHeads = {"Row",           "OffAdvVsStopRun", "OffAdvVsNormal",
                                             "OffAdvVsStopPass", "NoAdvVsStopRun", "NoAdvVsNormal",
                                             "NoAdvVsStopPass",  "DefAdvVsStopRun", "DefAdvVsNormal",
                                             "DefAdvVsStopPass"};

TEST(EngineTables, ChartBandsSplitTheFieldWhereTheRulesSay) {
    const ReferenceFile& file = ChartFile();
    std::map<std::string, int> bandsSeen;
    for (const ReferenceBlock* b : file.Blocks("band")) {
        const std::string where = file.Where(b->iTitleLine) + " " + b->Word(1) + " " + b->Word(2);
        ASSERT_TRUE(Families().count(b->Word(1))) << where;
        const ChartFamily& f = Families().at(b->Word(1))();
        // The band index is the number of blocks already met for this family, so the reference
        // must list a family's bands in the code's order. The first block of a family gets 0, the
        // next 1.
        const int i = bandsSeen[b->Word(1)]++;
        ASSERT_LT(i, static_cast<int>(f.aBands.size())) << where << ": the code has fewer bands";
        EXPECT_EQ(f.aBands[i].sName, b->Word(2)) << where << ": band " << i;
        // The last band is open-ended and is written as "rest" in the reference; the others must
        // name an edge. Checking this both ways catches a code table with one band too many as
        // well as one too few.
        const bool bLast = i + 1 == static_cast<int>(f.aBands.size());
        if (b->Word(3) == "rest") {
            EXPECT_TRUE(bLast) << where << ": the code has a band past the last";
        } else {
            EXPECT_FALSE(bLast) << where << ": the code's last band";
            // iBelow is exclusive. With an edge of 20, KeyFor must give band i at 19 and band i +
            // 1 at 20, which catches a comparison that is off by one even when the stored edge is
            // right.
            EXPECT_EQ(f.aBands[i].iBelow, ReferenceInt(b->Word(4))) << where;
            // Either side of the edge, through the key the engines use.
            const auto iEdge = static_cast<std::int16_t>(ReferenceInt(b->Word(4)));
            EXPECT_EQ(KeyFor(f, static_cast<std::int16_t>(iEdge - 1), 0, 2).iBand, i) << where;
            EXPECT_EQ(KeyFor(f, iEdge, 0, 2).iBand, i + 1) << where;
        }
    }
    // Catches bands the reference doesn't reach. For a family with no block at all, operator[]
    // supplies a count of 0, so that family fails too instead of being passed over.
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
        // As with the bands, a table's index comes from how many of its family came before it. The
        // name check below ties that index to the band's own name, so two swapped tables stop the
        // test rather than give a long run of false cell failures.
        const int iBand = tablesSeen[b->Word(1)]++;
        ASSERT_LT(iBand, static_cast<int>(f.aTables.size())) << where << ": the code has fewer bands";
        ASSERT_EQ(f.aBands[iBand].sName, b->Word(2)) << where << ": tables out of band order";
        ASSERT_TRUE(b->aHead == kShortHeads || b->aHead == kLongHeads) << where << ": unknown column heads";
        ASSERT_EQ(b->aRows.size(), static_cast<std::size_t>(kRows)) << where;
        for (std::size_t r = 0; r < b->aRows.size(); ++r) {
            const auto& row = b->aRows[r];
            // The row number in the first column must agree with the position, since the lookup
            // below uses r + 1 and not the written number. A dropped or doubled row is caught
            // here.
            ASSERT_EQ(ReferenceInt(row[0]), static_cast<int>(r + 1)) << file.Where(b->aRowLines[r]) << ": rows out of order";
            for (int c = 0; c < kColumns; ++c) {
                // Column 0 of a reference row holds the row number, so chart column c stands at c
                // + 1.
                const ExpectedCell e = ParseCell(row[c + 1]);
                // An open cell is neither compared nor counted, so its content in the code can
                // change without failing here.
                if (e.bOpen)
                    continue;
                const ChartKey key{static_cast<std::int16_t>(iBand), static_cast<std::int16_t>(c)};
                // FindCell takes a zero-based band and column in the key but a row that starts at
                // 1.
                const ChartCell& got = *FindCell(f, key, static_cast<std::int32_t>(r + 1));
                ++iCells;
                EXPECT_TRUE(Same(got, e.oCell))
                    << file.Where(b->aRowLines[r]) << " " << ChartName(f, key) << " row " << r + 1 << " column "
                    << b->aHead[c + 1] << ": reference \"" << row[c + 1] << "\" (" << engine_tests::CellText(e.oCell) << "), code "
                    << engine_tests::CellText(got);
            }
        }
    }
    for (const auto& [sName, fn] : Families())
        EXPECT_EQ(tablesSeen[sName], static_cast<int>(fn().aTables.size())) << sName;
    // Guards against a test that passes because it compared nothing, for instance if the file held
    // no chart blocks or its cells were all open.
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
    // "K" maps to the shared re-roll entry and carries no row number, so it has to be handled
    // before anything is read as a number.
    if (s == "K")
        return dicecards::entry::K;
    const auto open = s.find("(S>=");
    if (open == std::string::npos)
        return CardEntry(ReferenceInt(s));
    const auto colon = s.find(':', open);
    if (colon == std::string::npos || s.back() != ')')
        throw std::runtime_error("unknown card entry " + s);
    // For "18(S>=2:26)" the bracket is at index 2 and the colon at 7. That gives row 18, then "2"
    // from index 6 as the S threshold, and "26" from index 8 as the row used from that threshold
    // on.
    return CardEntry(ReferenceInt(s.substr(0, open)), false, ReferenceInt(s.substr(open + 4, colon - open - 4)),
                     ReferenceInt(s.substr(colon + 1, s.size() - colon - 2)));
}

// An iSFrom of 0 means the entry has no S condition, and iSRow is then ignored. Otherwise the
// threshold and both rows must agree.
bool Same(const CardEntry& a, const CardEntry& b) {
    return a.bReRoll == b.bReRoll && a.iRow == b.iRow && a.iSFrom == b.iSFrom && (a.iSFrom == 0 || a.iSRow == b.iSRow);
}

// The 36 entries of a card line of the reference, in roll order.
std::vector<std::string> RollEntries(const ReferenceFile& file, const ReferenceBlock& b, std::size_t r,
                                     std::size_t iFirst) {
    std::vector<std::string> entries;
    for (std::size_t c = 0; c < kRollHeads.size(); ++c) {
        // iFirst skips the label columns: 2 for cards with a card and a table column, 1 for the
        // special-teams cards, which have a card column only.
        const auto six = ReferenceWords(b.aRows[r][iFirst + c]);
        // A missing or extra entry would shift those after it onto the wrong rolls, so a group
        // that isn't exactly six long throws with its place in the file.
        if (six.size() != 6)
            throw std::runtime_error(file.Where(b.aRowLines[r]) + ": " + std::to_string(six.size()) + " entries under " +
                                     kRollHeads[c]);
        // Appending group by group makes index 6 the first entry under "21-26" and index 35 the
        // last under "61-66". The callers pair index i with D66Roll(i), so this order must hold.
        entries.insert(entries.end(), six.begin(), six.end());
    }
    return entries;
}

TEST(EngineTables, EveryCarrierPasserAndScrambleCardMatchesTheReference) {
    // The spans are views of the program's own card lines, not copies. The keys are the family
    // names used in the reference's card blocks.
    const std::map<std::string, std::span<const CardLine>> families = {
        {"RB", modCardsRB::CardLines()},
        {"FB", modCardsFB::CardLines()},
        {"QBPass", modCardsQB::PassingCardLines()},
        {"QBScramble", modCardsQB::ScrambleCardLines()},
    };
    const ReferenceFile& file = CardFile();
    std::map<std::string, std::size_t> linesSeen;
    for (const ReferenceBlock* b : file.Blocks("cards")) {
        // Special-teams cards share the block type "cards" but have no table column; the next test
        // reads them.
        if (!families.count(b->Word(1)))
            continue;
        const auto lines = families.at(b->Word(1));
        ASSERT_EQ(b->aHead, (std::vector<std::string>{"Card", "Table", "11-16", "21-26", "31-36", "41-46", "51-56",
                                                      "61-66"}))
            << file.Where(b->iTitleLine);
        for (std::size_t r = 0; r < b->aRows.size(); ++r) {
            const auto& row = b->aRows[r];
            const std::string where = file.Where(b->aRowLines[r]) + " card " + row[0] + " table " + row[1];
            // FindLine takes the table as a single character, so a longer or empty table name must
            // stop here before row[1][0] is read.
            ASSERT_EQ(row[1].size(), 1u) << where;
            const CardLine* pLine = dicecards::FindLine(lines, row[0], row[1][0]);
            // A missing card is reported and skipped instead of ending the test, so the remaining
            // cards are still compared and the null pointer isn't used.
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
                    << engine_tests::EntryText(pLine->aEntries[i]);
            }
        }
    }
    // The loop above finds cards that the reference has and the program lacks; this count covers
    // the other direction. A line counts once it has been found, whether or not its entries match.
    for (const auto& [sName, lines] : families)
        EXPECT_EQ(linesSeen[sName], lines.size()) << sName << ": the program has card lines the reference lacks";
}

using STReader = engine_tests::STCard;

// Indexes the special-teams cards by name, so that a card block and a "pick" block can both reach
// the same reader. A reader is called with a D66 roll and returns the row. Two cards of one name
// would collapse into one, the later replacing the earlier.
const std::map<std::string, STReader>& STCards() {
    static const std::map<std::string, STReader> cards = [] {
        std::map<std::string, STReader> m;
        for (const auto& [sName, card] : engine_tests::AllSTCards())
            m[sName] = card;
        return m;
    }();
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
            // Here the six groups start at column 1, right after the card name.
            const auto entries = RollEntries(file, *b, r, 1);
            for (int i = 0; i < 36; ++i)
                EXPECT_EQ(read(dicecards::D66Roll(i)), ReferenceInt(entries[i]))
                    << where << " roll " << dicecards::D66Roll(i);
        }
    }
    // Names enter the set after they are found among the program's cards, so equal sizes mean that
    // the two sets of names are the same.
    EXPECT_EQ(seen.size(), STCards().size()) << "special-teams cards missing from the reference";

    const std::map<std::string, modCardsST::eSTCard> kinds = {
        {"KO", modCardsST::eSTCard::KO},     {"KR", modCardsST::eSTCard::KR}, {"PR", modCardsST::eSTCard::PR},
        {"Punt", modCardsST::eSTCard::Punt}, {"FG", modCardsST::eSTCard::FG}, {"DefRet", modCardsST::eSTCard::DefRet},
    };
    // A "pick" block holds the kind of card, the grade, and the name of the card that this grade
    // should use.
    for (const ReferenceBlock* b : file.Blocks("pick")) {
        const std::string where = file.Where(b->iTitleLine);
        ASSERT_TRUE(kinds.count(b->Word(1)) && STCards().count(b->Word(3))) << where;
        const auto iGrade = static_cast<std::int16_t>(ReferenceInt(b->Word(2)));
        // ReadCardByGrade returns a row and doesn't tell which card it used, so the choice is
        // tested by its results over all 36 rolls. Two cards with identical rows couldn't be told
        // apart this way.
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
    // The scrambling value is read as a double, so the reference can hold fractional values close
    // to a band edge.
    for (const ReferenceBlock* b : file.Blocks("scramble"))
        EXPECT_EQ(modCardsQB::ScrambleLevel(std::stod(b->Word(1))), ReferenceInt(b->Word(2)))
            << file.Where(b->iTitleLine) << ": scrambling " << b->Word(1);
}

// ---------------------------------------------------------------------------
// Special-teams charts

namespace st = modSTEngine::stcharts;

const ReferenceFile& STChartFile() {
    static const ReferenceFile file("engine/data/special_teams_charts.txt");
    return file;
}

// "a, b, c" -> {"a", "b", "c"}, the first part being the cell's value.
std::vector<std::string> Parts(std::string s) {
    // Commas separate the outcomes of a cell, but ", else" belongs to the value itself. Removing
    // that comma turns "good at 30, else missed, penalty" into the two parts "good at 30 else
    // missed" and "penalty". The text no longer matches after the erase, so the loop ends.
    for (auto at = s.find(", else"); at != std::string::npos; at = s.find(", else"))
        s.erase(at, 1);
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto comma = s.find(", ", start);
        // Without a comma the whole text becomes one part. The result therefore has at least one
        // element, and callers can read parts[0] unchecked.
        parts.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos)
            break;
        start = comma + 2;
    }
    return parts;
}

// Maps an outcome phrase to its flag bit. The whole phrase must match, which keeps "fumble" and
// "fumble +1" apart, and an unknown phrase throws so that a misspelt outcome can't pass as no
// flag.
std::uint8_t STFlag(const std::string& sWord) {
    static const std::map<std::string, std::uint8_t> flags = {
        {"penalty", st::PEN},  {"injury", st::INJ}, {"recovery", st::REC}, {"fair catch", st::FC},
        {"blocked", st::BLK},  {"fumble", st::FUM}, {"fumble +1", st::FUM1},
    };
    const auto it = flags.find(sWord);
    if (it == flags.end())
        throw std::runtime_error("unknown outcome \"" + sWord + "\"");
    return it->second;
}

// Used in failure messages only. The map sorts its keys, so flags appear in alphabetical order
// rather than in bit order.
std::string ShowFlags(std::uint8_t f) {
    std::string s;
    for (const auto& [sWord, bit] : std::map<std::string, std::uint8_t>{{"PEN", st::PEN}, {"INJ", st::INJ},
                                                                       {"REC", st::REC}, {"FC", st::FC},
                                                                       {"BLK", st::BLK}, {"FUM", st::FUM},
                                                                       {"FUM+1", st::FUM1}})
        if (f & bit)
            s += " " + sWord;
    return s;
}

std::string Show(const st::KickCell& c) {
    return std::to_string(c.iDist) + ".." + std::to_string(c.iDistTo) + " \"" + std::string(c.sCode) + "\"" +
           (c.bLongDowned ? " long-downed" : "") + ShowFlags(c.fFlags);
}

// The first part holds the distance and an optional quoted code; the parts after it are flags. A
// cell without a code must match an empty sCode in the chart.
bool SameKick(const st::KickCell& got, const std::string& sCell) {
    const auto parts = Parts(sCell);
    std::uint8_t f = 0;
    for (std::size_t i = 1; i < parts.size(); ++i)
        f |= STFlag(parts[i]);
    auto words = ReferenceWords(parts[0]);
    std::string sCode;
    // The code is compared without its quotes, which are cut from both ends. It has to be a single
    // word, as the cell has already been split into words.
    if (words.size() > 1 && words[1].front() == '"')
        sCode = words[1].substr(1, words[1].size() - 2);
    if (words.size() > 2 && words[1] == "or") {
        // The one cell drawn two ways: 50..60 or 60..77, downed.
        sCode = words[3].substr(1, words[3].size() - 2);
        // This cell is recognised by bLongDowned, and the two ranges are checked as text on the
        // reference side. The chart's iDist and iDistTo aren't compared here.
        return got.bLongDowned && got.sCode == sCode && got.fFlags == f && words[0] == "50..60" && words[2] == "60..77";
    }
    int iLow = 0, iHigh = 0;
    const auto dots = words[0].find("..");
    // A single distance is a range with equal ends: "45" expects iDist and iDistTo both 45, while
    // "40..55" expects 40 and 55.
    if (dots == std::string::npos) {
        iLow = iHigh = ReferenceInt(words[0]);
    } else {
        iLow = ReferenceInt(words[0].substr(0, dots));
        iHigh = ReferenceInt(words[0].substr(dots + 2));
    }
    // Requiring bLongDowned to be off keeps the two-way cell from matching a reference cell that
    // gives an ordinary range.
    return !got.bLongDowned && got.iDist == iLow && got.iDistTo == iHigh && got.sCode == sCode && got.fFlags == f;
}

// The verdict a place-kick cell gives from y yards to the goal: 1 good, 0
// missed, -1 blocked, the fumble's code below that.
int Verdict(const std::string& sCell, int y) {
    const auto parts = Parts(sCell);
    const auto words = ReferenceWords(parts[0]);
    if (parts[0] == "good")
        return 1;
    if (parts[0] == "missed")
        return 0;
    if (parts[0] == "blocked")
        return -1;
    // The limit is inclusive: "good at 30, else missed" gives 1 from 30 yards and 0 from 31.
    if (words.size() >= 3 && words[0] == "good" && words[1] == "at")
        return y <= ReferenceInt(words[2]) ? 1 : 0;
    // What remains is a fumble, whose first part is its number, so "-2, fumble" gives -2.
    return ReferenceInt(parts[0]);
}

std::string Show(const st::GoalCell& c) {
    // Indexed by the numeric value of eVerdict, so the names must stay in the order of that enum.
    // A mismatch would mislabel failure messages without changing which cells fail.
    static const char* names[] = {"good", "missed", "good to", "blocked", "fumble"};
    return std::string(names[static_cast<int>(c.eWhat)]) + " " + std::to_string(c.iValue) + ShowFlags(c.fFlags);
}

// Compares a place-kick cell as stored, whereas Verdict works out what the cell means from a given
// distance. iValue is compared for a distance limit and for a fumble, the two verdicts that carry
// a number.
bool SameGoal(const st::GoalCell& got, const std::string& sCell) {
    const auto parts = Parts(sCell);
    const auto words = ReferenceWords(parts[0]);
    std::uint8_t f = 0;
    // After a bare number, "fumble" is the verdict and not a flag: "-2, fumble, injury" expects
    // the Fumble verdict with value -2 and the INJ flag alone. In "blocked, fumble" the same word
    // does count as a flag.
    for (std::size_t i = 1; i < parts.size(); ++i)
        if (!(i == 1 && parts[i] == "fumble" && words.size() == 1 && words[0] != "good" && words[0] != "missed" &&
              words[0] != "blocked"))
            f |= STFlag(parts[i]);
    if (got.fFlags != f)
        return false;
    if (parts[0] == "good")
        return got.eWhat == st::eVerdict::Good;
    if (parts[0] == "missed")
        return got.eWhat == st::eVerdict::Miss;
    if (parts[0] == "blocked")
        return got.eWhat == st::eVerdict::Block;
    if (words.size() >= 3 && words[0] == "good" && words[1] == "at")
        return got.eWhat == st::eVerdict::GoodTo && got.iValue == ReferenceInt(words[2]);
    // A bare number is accepted only with "fumble" right after it, so a number that stands alone
    // in the reference doesn't match.
    return got.eWhat == st::eVerdict::Fumble && got.iValue == ReferenceInt(parts[0]) && parts.size() >= 2 &&
           parts[1] == "fumble";
}

bool SameReturn(const st::ReturnCell& got, const std::string& sCell) {
    const auto parts = Parts(sCell);
    std::uint8_t f = 0;
    for (std::size_t i = 1; i < parts.size(); ++i)
        f |= STFlag(parts[i]);
    return got.iYards == ReferenceInt(parts[0]) && got.fFlags == f;
}

std::string Show(const st::ReturnCell& c) {
    return std::to_string(c.iYards) + ShowFlags(c.fFlags);
}

// Holds each column of a reference block against the chart the code keeps
// for it, row by row.
template <typename Cell, typename Same>
void CompareColumns(const ReferenceBlock& b, const std::vector<std::string>& heads,
                    const std::vector<const std::array<Cell, 36>*>& charts, Same same) {
    const ReferenceFile& file = STChartFile();
    // The heads pin the column order: chart c is compared with reference column c + 1, so the
    // caller must list its charts in the order of the heads. A failed ASSERT leaves this function
    // but not the calling test, which goes on to its next chart group.
    ASSERT_EQ(b.aHead, heads) << file.Where(b.iTitleLine);
    // The charts are arrays of 36 cells, so a block of another length must stop here before the
    // loop indexes it.
    ASSERT_EQ(b.aRows.size(), 36u) << file.Where(b.iTitleLine);
    for (std::size_t r = 0; r < 36; ++r) {
        ASSERT_EQ(ReferenceInt(b.aRows[r][0]), static_cast<int>(r + 1)) << file.Where(b.aRowLines[r]);
        for (std::size_t c = 0; c < charts.size(); ++c) {
            const Cell& got = (*charts[c])[r];
            // Show is chosen by the cell type. An overload for a new cell type must be declared
            // above this template, as the three existing ones are, for the call to find it.
            EXPECT_TRUE(same(got, b.aRows[r][c + 1]))
                << file.Where(b.aRowLines[r]) << " " << b.Word(0) << " chart \"" << heads[c + 1] << "\" row " << r + 1
                << ": reference \"" << b.aRows[r][c + 1] << "\", code " << Show(got);
        }
    }
}

TEST(EngineTables, EverySpecialTeamsChartCellMatchesTheReference) {
    const ReferenceFile& file = STChartFile();
    using st::eGoalChart;
    using st::eKickChart;
    using st::eReturnChart;
    // The cell type is spelled out because it can't be deduced from a braced list of chart
    // pointers.
    CompareColumns<st::KickCell>(file.Block("kicks"), {"Row", "Kickoff", "Onside kick", "Free kick after a safety"},
                   {&st::KickChart(eKickChart::Kickoff), &st::KickChart(eKickChart::Onside),
                    &st::KickChart(eKickChart::SafetyKick)},
                   SameKick);
    CompareColumns<st::KickCell>(file.Block("punts"), {"Row", "1 to 50 yards to the goal", "51 to 85", "86 to 99"},
                   {&st::KickChart(eKickChart::Punt1To50), &st::KickChart(eKickChart::Punt51To85),
                    &st::KickChart(eKickChart::Punt86To99)},
                   SameKick);
    // The extra point comes first, which puts the field-goal bands one column further right than
    // their index suggests; the band test below allows for that.
    CompareColumns<st::GoalCell>(file.Block("placekicks"), {"Row", "Extra point", "1 to 9", "10 to 19", "20 to 29", "30 to 39", "40 or more"},
                   {&st::GoalChart(eGoalChart::ExtraPoint), &st::GoalChart(eGoalChart::FG1To9),
                    &st::GoalChart(eGoalChart::FG10To19), &st::GoalChart(eGoalChart::FG20To29),
                    &st::GoalChart(eGoalChart::FG30To39), &st::GoalChart(eGoalChart::FG40To99)},
                   SameGoal);
    CompareColumns<st::ReturnCell>(file.Block("returns"),
                   {"Row", "Kickoff return", "Punt return", "Safety-kick return", "Fumble return",
                    "Interception return"},
                   {&st::ReturnChart(eReturnChart::Kickoff), &st::ReturnChart(eReturnChart::Punt),
                    &st::ReturnChart(eReturnChart::SafetyKick), &st::ReturnChart(eReturnChart::Fumble),
                    &st::ReturnChart(eReturnChart::Interception)},
                   SameReturn);
}

// The field-goal chart that the yards to the goal pick, held at both sides of
// every band edge through the routine the kick calls: each row's verdict there
// must be the reference chart's of that side.
TEST(EngineTables, FieldGoalChartsSplitTheFieldWhereTheRulesSay) {
    const ReferenceFile& file = STChartFile();
    const ReferenceBlock& goals = file.Block("placekicks");
    const auto bands = file.Blocks("fgband");
    // The routine under test reports through the shared game object, so this test changes state
    // that other tests can see.
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    auto check = [&](std::size_t iBand, int y, const std::string& where) {
        for (int iRow = 1; iRow <= 36; ++iRow) {
            // 9 is none of the verdicts for good, missed or blocked. Setting it before each call
            // keeps the previous row's result from passing as this row's if the routine writes
            // nothing.
            g.iFGResult = 9;
            std::int16_t iPenalty = 0;
            modSTEngine::ReadFieldGoalChart(iRow, static_cast<std::int16_t>(y), iPenalty);
            // Column 0 is the row, column 1 the try.
            EXPECT_EQ(g.iFGResult, Verdict(goals.aRows[iRow - 1][iBand + 2], y))
                << where << ": row " << iRow << " from " << y << " yards should read the \""
                << goals.aHead[iBand + 2] << "\" chart";
        }
    };
    // Position i serves both as the band's number and as its chart column, so the bands must be
    // listed in the same order as the place-kick columns. A block without "below" has no upper
    // edge to test, but it still takes up its position.
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const ReferenceBlock& b = *bands[i];
        if (b.Word(2) != "below")
            continue;
        const int iEdge = ReferenceInt(b.Word(3));
        // The edge belongs to the upper band: with an edge of 20, 19 yards must read chart i and
        // 20 yards chart i + 1.
        check(i, iEdge - 1, file.Where(b.iTitleLine));
        check(i + 1, iEdge, file.Where(b.iTitleLine));
    }
    // The loops leave their last verdict in the shared game object, so the game data is reset
    // before the test ends. Failed EXPECTs don't leave the test, so this line is reached after
    // mismatches too.
    modGlobals::ResetGameData(0);
}

} // namespace
