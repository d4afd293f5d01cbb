/*
 * Turns the stored charts and cards into one Markdown string. DumpAllTables walks the chart
 * families band by band through BandTable, then the card sets through CardTable, and these ask the
 * cell functions for the text of each entry. Medium and long pass charts use PassCellText; the
 * other charts use CellText, which spells out each term and flag it knows. The code only reads the
 * tables and keeps no state between calls.
 */
#include "TableDump.h"

#include "engine/modCardsFB.h"
#include "engine/modCardsQB.h"
#include "engine/modCardsRB.h"
#include "engine/modInsideRunEngine.h"
#include "engine/modLongPassEngine.h"
#include "engine/modMedPassEngine.h"
#include "engine/modOutsideRunEngine.h"
#include "engine/modShortPassEngine.h"

namespace engine_tests {

using namespace resultcharts;

// The order of the tests decides the notation: a sack is taken before an interception or a fumble,
// so a sack that also fumbles prints as "S -3 F" and not as "F" with yards. iSackLoss is stored
// negative, which gives the minus sign.
std::string PassCellText(const ChartCell& c) {
    if (c.IsEmpty())
        return "open";
    // The flags are compared for equality, so this short form is used for a scramble with no other
    // mark and no yardage.
    if (c.eTerm == eYardTerm::None && c.fFlags == flag::SCR)
        return "SCR";
    std::string s;
    const std::string sYards = std::to_string(c.iYards);
    if (c.Has(flag::SACK)) {
        s = "S " + std::to_string(c.iSackLoss);
        if (c.Has(flag::OB))
            s += " OB";
        if (c.Has(flag::FUM))
            s += " F";
    } else if (c.Has(flag::INT)) {
        s = "INT " + sYards;
    } else if (c.Has(flag::FUM)) {
        s = "F " + sYards;
    } else {
        s = sYards;
        if (c.Has(flag::OB))
            s += " OB";
    }
    if (c.Has(flag::PEN))
        s += " +PEN";
    if (c.Has(flag::INJ))
        s += " +INJ";
    return s;
}

// Terms and flags are added independently, so a cell with several marks shows them all in this
// fixed order.
std::string CellText(const ChartCell& c) {
    if (c.IsEmpty())
        return "none";
    std::string s;
    auto add = [&s](const std::string& t) {
        if (!s.empty())
            s += ' ';
        s += t;
    };
    switch (c.eTerm) {
    case eYardTerm::None:
        break;
    case eYardTerm::Fixed:
        add(std::to_string(c.iYards));
        break;
    // A loss drawn from a range: iYards 1 and iYardsTo 3 print as "-(1..3)".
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
    return s;
}

std::string EntryText(const dicecards::CardEntry& e) {
    if (e.bReRoll)
        return "K";
    std::string s = std::to_string(e.iRow);
    // iSFrom 0 means the entry has no second row for scrambling quarterbacks.
    if (e.iSFrom > 0)
        s += "(S>=" + std::to_string(e.iSFrom) + ":" + std::to_string(e.iSRow) + ")";
    return s;
}

// iBand must be a valid index into the family's bands; it is not checked. Columns run by
// advantage, then defence: column 5 gives 5 / 3 = 1 and 5 % 3 = 2, which is "N-P" in the short
// heads.
std::string BandTable(const ChartFamily& f, int iBand, bool bPassNotation) {
    static constexpr const char* kShortHeads[] = {"O-R", "O-N", "O-P", "N-R", "N-N", "N-P", "D-R", "D-N", "D-P"};
    std::string s = "| Row |";
    for (int c = 0; c < kColumns; ++c) {
        s += ' ';
        s += bPassNotation ? std::string(kAdvantageNames[c / 3]) + std::string(kDefenceNames[c % 3]) : kShortHeads[c];
        s += " |";
    }
    s += "\n|---|";
    for (int c = 0; c < kColumns; ++c)
        s += "---|";
    s += '\n';
    for (int r = 0; r < kRows; ++r) {
        s += "| " + std::to_string(r + 1) + " |";
        for (int c = 0; c < kColumns; ++c) {
            const ChartCell& cell = f.aTables[iBand][r][c];
            s += ' ' + (bPassNotation ? PassCellText(cell) : CellText(cell)) + " |";
        }
        s += '\n';
    }
    return s;
}

std::string CardTable(std::span<const dicecards::CardLine> aLines) {
    std::string s = "| Card | Table | 11-16 | 21-26 | 31-36 | 41-46 | 51-56 | 61-66 |\n|---|---|---|---|---|---|---|---|\n";
    for (const dicecards::CardLine& line : aLines) {
        s += "| " + std::string(line.sCode) + " | " + line.cTable + " |";
        // The 36 entries follow the two-dice rolls, six to a printed column: index 8 is roll 23,
        // the third entry under 21-26. The bar is written after every sixth entry.
        for (int i = 0; i < 36; ++i) {
            s += " " + EntryText(line.aEntries[i]);
            if (i % 6 == 5)
                s += " |";
        }
        s += '\n';
    }
    return s;
}

std::string DumpAllTables() {
    struct Family {
        const ChartFamily& f;
        bool bPass;
    };
    // The flag picks the notation. Short passes use the long form because PassCellText has no text
    // for CMP, A, B or a yards-to-go gain.
    const Family families[] = {
        {modMedPassEngine::MedPassCharts(), true},       {modLongPassEngine::LongPassCharts(), true},
        {modShortPassEngine::ShortPassCharts(), false},  {modOutsideRunEngine::OutsideRunCharts(), false},
        {modInsideRunEngine::InsideRunCharts(), false},
    };
    std::string s;
    for (const Family& fam : families)
        for (std::size_t b = 0; b < fam.f.aBands.size(); ++b)
            s += "## " + std::string(fam.f.sName) + std::string(fam.f.aBands[b].sName) + "\n\n" +
                 BandTable(fam.f, static_cast<int>(b), fam.bPass) + '\n';
    s += "## Running-back cards\n\n" + CardTable(modCardsRB::CardLines()) + '\n';
    s += "## Fullback cards\n\n" + CardTable(modCardsFB::CardLines()) + '\n';
    s += "## Quarterback passing cards\n\n" + CardTable(modCardsQB::PassingCardLines()) + '\n';
    // CardTable already ends its last row with a line break, so the final table gets no blank line
    // after it.
    s += "## Quarterback scramble cards\n\n" + CardTable(modCardsQB::ScrambleCardLines());
    return s;
}

} // namespace engine_tests
