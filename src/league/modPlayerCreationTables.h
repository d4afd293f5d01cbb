#pragma once
// The building blocks of the position generators: rating tables by talent tier,
// d100 sub-rolls, size bands and weight rules, each held as data and drawn by a
// few shared routines. Only the generator files and their tests include this.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>

#include "league/modRatings.h"

class clsPlayer;

namespace modPlayerCreation::tables {

using modRatings::Rating;

// An inclusive range of whole numbers.
struct Range {
    std::int16_t lo = 0;
    std::int16_t hi = 0;
};

// One cell of a tier table: a plain range, or a d100 that picks between two
// ranges (above iAbove: hi, else lo). A shared cell reads the last d100 of the
// same table instead of rolling again.
struct Cell {
    enum class Kind : std::uint8_t { Plain, Roll, SharedRoll };
    Kind kind = Kind::Plain;
    std::int16_t iAbove = 0;
    Range hi;
    Range lo;
};

constexpr Cell R(std::int16_t lo, std::int16_t hi) {
    return Cell{Cell::Kind::Plain, 0, {}, {lo, hi}};
}
constexpr Cell Roll(std::int16_t iAbove, Range hi, Range lo) {
    return Cell{Cell::Kind::Roll, iAbove, hi, lo};
}
constexpr Cell SharedRoll(std::int16_t iAbove, Range hi, Range lo) {
    return Cell{Cell::Kind::SharedRoll, iAbove, hi, lo};
}

// One rating's ranges for tiers 1 to 5.
struct TierRow {
    Rating eRating;
    Cell aCells[5];
};

// Which rating set a table fills.
enum class Target : std::uint8_t { Current, Potential };

// Draws the rows of a tier table for a tier of 1 to 5 (any other tier draws
// nothing). The rows are drawn top to bottom unless aiTier5Order gives the
// order of the rows for tier 5.
void DrawTierTable(clsPlayer& oPlayer, Target eTarget, std::span<const TierRow> aRows, std::int16_t iTier,
                   std::span<const std::uint8_t> aiTier5Order = {});

// A d100 band: a roll above iAbove falls in it (bands are read top down; the
// last band's floor is 0, so it takes every roll left).
struct Band {
    std::int16_t iAbove;
    Range aRanges[4];
};

// Rolls one d100 and draws one potential per target from the first band the
// roll lies above, in the order of the targets. Returns the roll.
std::int16_t RollBands(clsPlayer& oPlayer, std::initializer_list<Rating> aeTargets,
                       std::initializer_list<Band> aBands);

// Draws one potential per target from the ranges given, in order.
void DrawPotentials(clsPlayer& oPlayer, std::initializer_list<Rating> aeTargets,
                    std::initializer_list<Range> aRanges);

// Size by a key (usually the position-adjusted potential strength): the first
// band whose floor the key lies above gives Height, then iTargetWeight.
struct SizeBand {
    std::int16_t iAbove;
    Range height;
    Range targetWeight;
};
constexpr std::int16_t kLowest = std::numeric_limits<std::int16_t>::min();

void DrawSize(clsPlayer& oPlayer, std::span<const SizeBand> aBands, std::int16_t iKey);

// Pounds under the target weight by class year 1, 2, 3 and any other.
struct YearLoss {
    Range aByYear[4];
};
void DrawWeight(clsPlayer& oPlayer, const YearLoss& oLoss);
// The linemen's weight: further under the target when young; from the third
// year on a d100 and his work ethic decide whether he is over or under.
void DrawLinemanWeight(clsPlayer& oPlayer);

// Size step of every position but kickers and punters (codes 1 to 15): Height
// and iTargetWeight from the position's size table, then Weight. Other codes
// are left alone.
void DrawSizeForPosition(clsPlayer& oPlayer);

// The last steps every potential generator shares: scouting noise on the
// current sets, then on the potential sets, then the position's overall.
void FinishPlayer(clsPlayer& oPlayer, void (*pfnOverall)(clsPlayer&));

// The tier tables of one position code, for checks: its current skills, its
// potentials, and for a running back the two builds (fast, strong) of which
// exactly one is drawn. Empty spans for an unknown code.
struct PositionTables {
    std::span<const TierRow> current;
    std::span<const TierRow> potential;
    std::span<const TierRow> buildA;
    std::span<const TierRow> buildB;
};
PositionTables TablesFor(std::int16_t iPos);
// One per generator file.
PositionTables OffenseTables(std::int16_t iPos);
PositionTables LineTables(std::int16_t iPos);
PositionTables Back7Tables(std::int16_t iPos);
PositionTables KickingTables(std::int16_t iPos);

// Plain draws on the game's random source.
std::int16_t Draw(Range r);
std::int16_t Draw(std::int16_t lo, std::int16_t hi);
std::int16_t D100();
bool InTier(std::int16_t iTier);

} // namespace modPlayerCreation::tables
