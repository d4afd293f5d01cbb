// Generators of the back seven on defence: inside and outside linebackers,
// cornerbacks, free safeties and strong safeties.
#include <array>

#include "core/clsPlayer.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerCreationTables.h"
#include "league/modPlayerDev.h"

namespace modPlayerCreation {

using namespace tables;
using R_ = modRatings::Rating;

namespace {

// --- Linebackers: five skills, then strength, agility, speed, aggressiveness.
// Tier 5 draws speed and strength (each on its own d100) before the others.

constexpr std::array<TierRow, 9> kILBPotentials = {{
    {R_::PassRush, {R(35, 49), R(45, 59), R(55, 69), R(60, 79), R(75, 99)}},
    {R_::PointOfAttack, {R(35, 49), R(45, 59), R(50, 64), R(60, 74), R(60, 84)}},
    {R_::Hands, {R(30, 44), R(30, 49), R(35, 54), R(40, 64), R(45, 74)}},
    {R_::Tackling, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::Coverage, {R(35, 49), R(45, 59), R(50, 64), R(60, 79), R(65, 89)}},
    {R_::Strength, {R(40, 54), R(40, 59), R(45, 69), R(50, 74), Roll(70, {60, 84}, {55, 79})}},
    {R_::Agility, {R(35, 49), R(40, 59), R(45, 69), R(50, 74), R(55, 84)}},
    {R_::Speed, {R(35, 49), R(35, 54), R(45, 69), R(50, 69), Roll(70, {60, 79}, {55, 74})}},
    {R_::Aggressiveness, {R(35, 69), R(40, 79), R(45, 79), R(55, 84), R(60, 94)}},
}};
// A view of the first five ILB rows, the skills, so the current draw and the ceiling draw read the
// same ranges. Changing one of those rows moves both, and the skill rows have to stay in front of
// the physical ones.
constexpr std::span<const TierRow> kILBCurrent{kILBPotentials.data(), 5};

// Against the inside table, the upper tiers lean to coverage and speed and give up some strength
// and point of attack: at tier 5 coverage is 70 to 94 here and 65 to 89 there.
constexpr std::array<TierRow, 9> kOLBPotentials = {{
    {R_::PassRush, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::PointOfAttack, {R(35, 49), R(45, 59), R(50, 64), R(55, 69), R(60, 79)}},
    {R_::Hands, {R(30, 44), R(30, 49), R(35, 54), R(40, 64), R(45, 74)}},
    {R_::Tackling, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::Coverage, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(70, 94)}},
    {R_::Strength, {R(40, 54), R(40, 59), R(45, 69), R(50, 69), Roll(70, {55, 79}, {50, 74})}},
    {R_::Agility, {R(35, 49), R(40, 59), R(45, 69), R(50, 74), R(55, 84)}},
    {R_::Speed, {R(40, 54), R(40, 59), R(45, 74), R(50, 79), Roll(70, {65, 89}, {60, 79})}},
    {R_::Aggressiveness, {R(35, 69), R(40, 79), R(45, 79), R(55, 84), R(60, 94)}},
}};
constexpr std::span<const TierRow> kOLBCurrent{kOLBPotentials.data(), 5};

// Row indices into the nine-row linebacker tables: the skills in place, then 7 (speed), 5
// (strength), 6 (agility) and 8 (aggressiveness). Both linebacker tables share it, so a row moved
// or added in either has to be matched here and in the other.
constexpr std::array<std::uint8_t, 9> kLBTier5Order = {0, 1, 2, 3, 4, 7, 5, 6, 8};

// --- Defensive backs: three skills, then strength, agility, speed,
// aggressiveness; tier 5 again draws speed and strength first.

constexpr std::array<TierRow, 3> kCBCurrent = {{
    {R_::Hands, {R(30, 44), R(30, 49), R(35, 54), R(45, 69), R(55, 79)}},
    {R_::Tackling, {R(35, 49), R(45, 59), R(50, 69), R(55, 74), R(60, 89)}},
    {R_::Coverage, {R(35, 49), R(45, 59), R(55, 74), R(65, 84), R(75, 99)}},
}};
// Cornerbacks need a current table of their own because tier 4 tackling differs: 55 to 74 for the
// current skill, 55 to 69 for the ceiling. The other skill ranges are equal, so a change to one of
// them belongs in both tables.
constexpr std::array<TierRow, 7> kCBPotentials = {{
    {R_::Hands, {R(30, 44), R(30, 49), R(35, 54), R(45, 69), R(55, 79)}},
    {R_::Tackling, {R(35, 49), R(45, 59), R(50, 69), R(55, 69), R(60, 89)}},
    {R_::Coverage, {R(35, 49), R(45, 59), R(55, 74), R(65, 84), R(75, 99)}},
    {R_::Strength, {R(30, 44), R(30, 49), R(35, 54), R(40, 54), Roll(70, {50, 69}, {45, 59})}},
    {R_::Agility, {R(45, 64), R(45, 69), R(55, 79), R(60, 89), R(65, 99)}},
    {R_::Speed, {R(40, 59), R(45, 64), R(50, 74), R(60, 79), Roll(70, {70, 99}, {65, 89})}},
    {R_::Aggressiveness, {R(35, 59), R(35, 59), R(40, 64), R(45, 64), R(50, 74)}},
}};

// Strong safeties get the better tackling ranges at tiers 4 and 5 and the better strength from
// tier 3 up; free safeties get the better coverage at tiers 4 and 5 and more speed.
constexpr std::array<TierRow, 7> kSSPotentials = {{
    {R_::Hands, {R(30, 44), R(30, 49), R(35, 54), R(45, 69), R(55, 79)}},
    {R_::Tackling, {R(35, 49), R(45, 59), R(55, 74), R(65, 79), R(70, 94)}},
    {R_::Coverage, {R(35, 49), R(45, 59), R(55, 74), R(60, 79), R(65, 94)}},
    {R_::Strength, {R(35, 49), R(35, 54), R(40, 59), R(45, 64), Roll(70, {55, 74}, {50, 69})}},
    {R_::Agility, {R(45, 64), R(45, 69), R(55, 79), R(60, 89), R(65, 99)}},
    {R_::Speed, {R(35, 49), R(35, 54), R(40, 64), R(50, 69), Roll(70, {60, 79}, {55, 79})}},
    {R_::Aggressiveness, {R(40, 64), R(40, 64), R(45, 69), R(55, 74), R(60, 84)}},
}};
constexpr std::span<const TierRow> kSSCurrent{kSSPotentials.data(), 3};

constexpr std::array<TierRow, 7> kFSPotentials = {{
    {R_::Hands, {R(30, 44), R(30, 49), R(35, 54), R(45, 69), R(55, 79)}},
    {R_::Tackling, {R(35, 49), R(45, 59), R(55, 74), R(60, 79), R(65, 94)}},
    {R_::Coverage, {R(35, 49), R(45, 59), R(55, 74), R(65, 79), R(70, 94)}},
    {R_::Strength, {R(35, 49), R(35, 54), R(35, 59), R(40, 59), Roll(70, {50, 74}, {45, 64})}},
    {R_::Agility, {R(45, 64), R(45, 69), R(55, 79), R(60, 89), R(65, 99)}},
    {R_::Speed, {R(40, 54), R(40, 59), R(45, 64), R(55, 74), Roll(70, {65, 84}, {55, 79})}},
    {R_::Aggressiveness, {R(40, 64), R(40, 64), R(45, 69), R(55, 74), R(60, 84)}},
}};
constexpr std::span<const TierRow> kFSCurrent{kFSPotentials.data(), 3};

// Row indices for the seven-row back tables: the three skills, then 5 (speed), 3 (strength), 4
// (agility) and 6 (aggressiveness). It serves the CB, SS and FS tables alike, so their rows must
// keep one common order.
constexpr std::array<std::uint8_t, 7> kDBTier5Order = {0, 1, 2, 5, 3, 4, 6};

// The tier-independent burst and leap of a defensive back: acceleration by
// a d100 in bands above 85 / above 50 / the rest, jumping above 85 / above 75 /
// the rest.
struct DBAthletics {
    // Index 0 is the best band and index 2 the fallback; GenerateDBPotential pairs the entries
    // with its thresholds by position.
    Range accel[3];
    Range jump[3];
};
// The acceleration and jumping ranges are equal, but the thresholds are not: a roll of 80 gives 55
// to 84 for either, while for jumping the best band also starts at 86 and the middle one only at
// 76.
constexpr DBAthletics kCBAthletics = {{{70, 99}, {55, 84}, {45, 79}}, {{70, 99}, {55, 84}, {45, 79}}};
constexpr DBAthletics kSSAthletics = {{{55, 79}, {45, 69}, {35, 64}}, {{60, 89}, {55, 74}, {45, 64}}};
// Differs from the strong safety's only in the floor of the lowest acceleration band, 40 instead
// of 35.
constexpr DBAthletics kFSAthletics = {{{55, 79}, {45, 69}, {40, 64}}, {{60, 89}, {55, 74}, {45, 64}}};

// Shared by both linebacker positions, which differ only in the ceiling table and the overall
// function passed in. The ceilings are drawn first because the current attributes are derived from
// them, and the overall is left to the last step, when ratings and size are in place.
void GenerateLBPotential(std::int16_t iTier, clsPlayer& oPlayer, std::span<const TierRow> aPotentials,
                         void (*pfnOverall)(clsPlayer&)) {
    DrawTierTable(oPlayer, Target::Potential, aPotentials, iTier, kLBTier5Order);
    // Tier plays no part in acceleration or jumping, and each has its own roll. The bounds are
    // exclusive: 86 gives an acceleration of 50 to 74, 85 gives 45 to 69, and 50 gives 35 to 69.
    RollBands(oPlayer, {R_::Acceleration}, {{85, {{50, 74}}}, {50, {{45, 69}}}, {0, {{35, 69}}}});
    RollBands(oPlayer, {R_::Jumping}, {{75, {{55, 89}}}, {0, {{40, 79}}}});
    GeneratePersonalAttributes(oPlayer, iTier);
    DrawSizeForPosition(oPlayer);
    FinishPlayer(oPlayer, pfnOverall);
}

// Follows the same order as the linebacker generator, but takes the burst and leap ranges as a
// parameter, since they differ between the three positions.
void GenerateDBPotential(std::int16_t iTier, clsPlayer& oPlayer, std::span<const TierRow> aPotentials,
                         const DBAthletics& oAthletics, void (*pfnOverall)(clsPlayer&)) {
    DrawTierTable(oPlayer, Target::Potential, aPotentials, iTier, kDBTier5Order);
    const Range* a = oAthletics.accel;
    const Range* j = oAthletics.jump;
    RollBands(oPlayer, {R_::Acceleration}, {{85, {a[0]}}, {50, {a[1]}}, {0, {a[2]}}});
    RollBands(oPlayer, {R_::Jumping}, {{85, {j[0]}}, {75, {j[1]}}, {0, {j[2]}}});
    GeneratePersonalAttributes(oPlayer, iTier);
    DrawSizeForPosition(oPlayer);
    FinishPlayer(oPlayer, pfnOverall);
}

} // namespace

namespace tables {

// Hands out the same tables the generators draw from, keyed by position number, so a range edited
// above reaches both. Free safety is 14 and strong safety 15, the reverse of the order in which
// their tables stand. Any other number gives an empty result.
PositionTables Back7Tables(std::int16_t iPos) {
    switch (iPos) {
    case 11: return {kILBCurrent, kILBPotentials, {}, {}};
    case 12: return {kOLBCurrent, kOLBPotentials, {}, {}};
    case 13: return {kCBCurrent, kCBPotentials, {}, {}};
    case 14: return {kFSCurrent, kFSPotentials, {}, {}};
    case 15: return {kSSCurrent, kSSPotentials, {}, {}};
    default: return {};
    }
}

} // namespace tables

// --- Inside linebacker ---

void CreateILB(std::int16_t iTier, clsPlayer& oPlayer) {
    oPlayer.SetPos("ILB");
    // The current skills use the tier his class year allows, the ceilings his full talent tier.
    // With talent 5 and a year tier of 3, current coverage falls in 50 to 64 and its ceiling in 65
    // to 89. When the two tiers are equal, both draws share one range, so this draw alone does not
    // keep a skill below its ceiling.
    DrawTierTable(oPlayer, Target::Current, kILBCurrent, AdjustTierForYear(iTier, oPlayer));
    GenerateILBPotential(iTier, oPlayer);
}

void GenerateILBPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    GenerateLBPotential(iTier, oPlayer, kILBPotentials, modPlayerDev::CalcILBOverall);
}

// --- Outside linebacker ---

void CreateOLB(std::int16_t iTier, clsPlayer& oPlayer) {
    oPlayer.SetPos("OLB");
    DrawTierTable(oPlayer, Target::Current, kOLBCurrent, AdjustTierForYear(iTier, oPlayer));
    GenerateOLBPotential(iTier, oPlayer);
}

void GenerateOLBPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    GenerateLBPotential(iTier, oPlayer, kOLBPotentials, modPlayerDev::CalcOLBOverall);
}

// --- Cornerback ---

void CreateCB(std::int16_t iTier, clsPlayer& oPlayer) {
    oPlayer.SetPos("CB");
    // Defensive backs take the second class-year form, linebackers the first. It reads the player,
    // so his year has to be set before this call.
    DrawTierTable(oPlayer, Target::Current, kCBCurrent, AdjustTierForYearAlt(iTier, oPlayer));
    GenerateCBPotential(iTier, oPlayer);
}

void GenerateCBPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    GenerateDBPotential(iTier, oPlayer, kCBPotentials, kCBAthletics, modPlayerDev::CalcCBOverall);
}

// --- Free safety ---

void CreateFS(std::int16_t iTier, clsPlayer& oPlayer) {
    oPlayer.SetPos("FS");
    DrawTierTable(oPlayer, Target::Current, kFSCurrent, AdjustTierForYearAlt(iTier, oPlayer));
    GenerateFSPotential(iTier, oPlayer);
}

void GenerateFSPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    GenerateDBPotential(iTier, oPlayer, kFSPotentials, kFSAthletics, modPlayerDev::CalcFSOverall);
}

// --- Strong safety ---

void CreateSS(std::int16_t iTier, clsPlayer& oPlayer) {
    oPlayer.SetPos("SS");
    DrawTierTable(oPlayer, Target::Current, kSSCurrent, AdjustTierForYearAlt(iTier, oPlayer));
    GenerateSSPotential(iTier, oPlayer);
}

void GenerateSSPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    GenerateDBPotential(iTier, oPlayer, kSSPotentials, kSSAthletics, modPlayerDev::CalcSSOverall);
}

} // namespace modPlayerCreation
