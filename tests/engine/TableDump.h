#pragma once
// Prints the result charts and dice cards as Markdown tables, each cell in the
// notation of the game's design notes, so the stored data can be read
// and compared cell by cell. Test-side only: the game never prints its tables.
#include "engine/DiceCards.h"
#include "engine/ResultCharts.h"

#include <span>
#include <string>

namespace engine_tests {

// Pass charts of the medium and long passes: "24 OB", "INT 8", "F 25", "S -3 F",
// "SCR", "12 +PEN +INJ", "open".
std::string PassCellText(const resultcharts::ChartCell& c);
// Short-pass and run charts: the yardage term, then OB CMP SACK -n INT FUM INJ A B;
// "none" for a cell that writes nothing.
std::string CellText(const resultcharts::ChartCell& c);
// A card entry: "17", "K", "18(S>=2:26)".
std::string EntryText(const dicecards::CardEntry& e);

// One band of a family as a Markdown table; bPassNotation picks the cell notation
// and the long column heads of the pass charts.
std::string BandTable(const resultcharts::ChartFamily& f, int iBand, bool bPassNotation);
std::string CardTable(std::span<const dicecards::CardLine> aLines);

// Every chart family band by band, then every card family.
std::string DumpAllTables();

} // namespace engine_tests
