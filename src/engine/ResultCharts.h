#pragma once
// Result charts: the tables that turn a chart row (1 to 36, from a dice card)
// into the raw result of a pass or run. Every engine has one family of charts,
// split into bands of yards to the goal; within a band there are nine charts,
// one per advantage (offence, none, defence) and defensive play type (Stop Run,
// Normal, Stop Pass). The charts are constant data; the engines are the logic.
//
// A cell is a yardage term (a number, a random loss, the yards to go plus n, or
// none) and a set of flags. Applying a cell only ever sets: it never clears a
// field or a flag, so whatever the cell does not name keeps its value.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class clsGameInfo;

namespace resultcharts {

// What a cell does to iYardage.
enum class eYardTerm : std::uint8_t {
    None,         // iYardage keeps its value
    Fixed,        // iYardage := iYards
    RandomLoss,   // iYardage := -RandomInteger(iYards, iYardsTo)
    DistancePlus, // iYardage := iDistance + iYards
};

// The flags a cell may set, each to 1. A and B are the engine's own out-flags:
// on a pass chart A hands the play back as a quarterback scramble and B throws
// a pass-play penalty flag; on a run chart A throws a run-play penalty flag.
namespace flag {
inline constexpr std::uint8_t OB = 1;    // iOB
inline constexpr std::uint8_t CMP = 2;   // iComplete
inline constexpr std::uint8_t SACK = 4;  // iSack, with the loss into iYardslost
inline constexpr std::uint8_t INT = 8;   // iInt
inline constexpr std::uint8_t FUM = 16;  // iFumble
inline constexpr std::uint8_t INJ = 32;  // iInjury
inline constexpr std::uint8_t A = 64;    // first out-flag
inline constexpr std::uint8_t B = 128;   // second out-flag
// The pass charts' names for the two out-flags.
inline constexpr std::uint8_t SCR = A;
inline constexpr std::uint8_t PEN = B;
} // namespace flag

struct ChartCell {
    eYardTerm eTerm = eYardTerm::None;
    std::int16_t iYards = 0;   // Fixed: the yards; RandomLoss: lowest loss; DistancePlus: n
    std::int16_t iYardsTo = 0; // RandomLoss: highest loss
    std::int16_t iSackLoss = 0; // with SACK: the value stored in iYardslost (0 or negative)
    std::uint8_t fFlags = 0;

    constexpr bool Has(std::uint8_t f) const { return (fFlags & f) != 0; }
    // A cell that writes nothing at all.
    constexpr bool IsEmpty() const { return eTerm == eYardTerm::None && fFlags == 0; }
};

// Builders that read like the tables: N(12, OB), Loss(4, 7), Dist(8), Sack(-6, FUM),
// Flags(A), Nothing().
namespace cell {
using namespace flag;
constexpr ChartCell N(int iYards, std::uint8_t f = 0) {
    return {eYardTerm::Fixed, static_cast<std::int16_t>(iYards), 0, 0, f};
}
constexpr ChartCell Loss(int iLow, int iHigh, std::uint8_t f = 0) {
    return {eYardTerm::RandomLoss, static_cast<std::int16_t>(iLow), static_cast<std::int16_t>(iHigh), 0, f};
}
constexpr ChartCell Dist(int iPlus, std::uint8_t f = 0) {
    return {eYardTerm::DistancePlus, static_cast<std::int16_t>(iPlus), 0, 0, f};
}
constexpr ChartCell Sack(int iLoss, std::uint8_t f = 0) {
    return {eYardTerm::None, 0, 0, static_cast<std::int16_t>(iLoss), static_cast<std::uint8_t>(f | SACK)};
}
constexpr ChartCell Flags(std::uint8_t f) {
    return {eYardTerm::None, 0, 0, 0, f};
}
constexpr ChartCell Nothing() {
    return {};
}
} // namespace cell

inline constexpr int kRows = 36;
inline constexpr int kColumns = 9;

// One band: 36 rows of nine cells, the columns in the order offence, none,
// defence advantage, each against Stop Run, Normal, Stop Pass. Row r is index r-1.
using ChartBand = std::array<std::array<ChartCell, kColumns>, kRows>;

// Where a band ends: yards to the goal below iBelow fall in it (the last band
// takes everything left).
struct BandLimit {
    std::int16_t iBelow;
    std::string_view sName; // as in the chart names: "1To29"
};

struct ChartFamily {
    std::string_view sName; // "MedPassChart", "ShortPassChart", ...
    std::span<const BandLimit> aBands;
    std::span<const ChartBand> aTables;
};

// Which chart of a family: band index from 0, column 0 to 8.
struct ChartKey {
    std::int16_t iBand = 0;
    std::int16_t iColumn = 0;
    constexpr bool operator==(const ChartKey&) const = default;
};

// The advantage and defence parts of a chart's name, in column order.
inline constexpr std::array<std::string_view, 3> kAdvantageNames = {"OffAdv", "NoAdv", "DefAdv"};
inline constexpr std::array<std::string_view, 3> kDefenceNames = {"VsStopRun", "VsNormal", "VsStopPass"};

// The chart for a situation. Yards to the goal compare signed, so 0 or less takes
// the first band and anything past the last limit the last band; iAdvantage 1 is
// offence, 0 none, any other value defence; iDPlayType 1 Stop Run, 2 Normal, any
// other value Stop Pass.
constexpr ChartKey KeyFor(const ChartFamily& oFamily, std::int16_t iTotalDistance, std::int16_t iAdvantage,
                          std::int16_t iDPlayType) {
    std::int16_t iBand = 0;
    while (iBand + 1 < static_cast<std::int16_t>(oFamily.aBands.size()) && iTotalDistance >= oFamily.aBands[iBand].iBelow)
        ++iBand;
    const std::int16_t iAdv = iAdvantage == 1 ? 0 : iAdvantage == 0 ? 1 : 2;
    const std::int16_t iDef = iDPlayType == 1 ? 0 : iDPlayType == 2 ? 1 : 2;
    return {iBand, static_cast<std::int16_t>(iAdv * 3 + iDef)};
}

// "MedPassChart1To29OffAdvVsStopRun".
std::string ChartName(const ChartFamily& oFamily, const ChartKey& key);

// The cell of a row, or nullptr for a row outside 1 to 36.
const ChartCell* FindCell(const ChartFamily& oFamily, const ChartKey& key, std::int32_t lRow);

// Writes one cell into the play's result fields and the engine's out-flags. A
// random loss draws here; a yards-to-go term reads iDistance now.
void ApplyCell(const ChartCell& oCell, clsGameInfo& oGame, std::int16_t& iFlagA, std::int16_t& iFlagB);

// The chart call: a row outside 1 to 36 writes nothing.
void ApplyChartRow(const ChartFamily& oFamily, const ChartKey& key, std::int32_t lRow, clsGameInfo& oGame,
                   std::int16_t& iFlagA, std::int16_t& iFlagB);

// Compile-time checks over a band.
template <typename Pred>
constexpr bool EveryCell(const ChartBand& band, Pred pred) {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (!pred(r + 1, c, band[r][c]))
                return false;
    return true;
}

// The shape every medium and long pass chart shares: rows 1 and 2 gain the whole
// field, rows 26 and 27 only hand the play back as a scramble, rows 28 to 30 are
// sacks, row 35 always throws a flag, and no other row scrambles.
constexpr bool PassChartShape(const ChartBand& band) {
    return EveryCell(band, [](int iRow, int, const ChartCell& c) {
        if (iRow <= 2)
            return c.eTerm == eYardTerm::Fixed && c.iYards == 100 && c.fFlags == 0;
        if (iRow == 26 || iRow == 27)
            return c.eTerm == eYardTerm::None && c.fFlags == flag::SCR;
        if (iRow >= 28 && iRow <= 30)
            return c.Has(flag::SACK);
        if (iRow == 35)
            return c.Has(flag::PEN);
        return !c.Has(flag::SCR);
    });
}

// Every run cell writes a yardage and sets at most OB, FUM, INJ and the penalty
// flag A; random losses stand only in rows 28 to 30.
constexpr bool RunChartShape(const ChartBand& band) {
    return EveryCell(band, [](int iRow, int, const ChartCell& c) {
        if (c.eTerm != eYardTerm::Fixed && c.eTerm != eYardTerm::RandomLoss)
            return false;
        if (c.eTerm == eYardTerm::RandomLoss && (iRow < 28 || iRow > 30))
            return false;
        return (c.fFlags & ~(flag::OB | flag::FUM | flag::INJ | flag::A)) == 0;
    });
}

} // namespace resultcharts
