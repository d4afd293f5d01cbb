// Generators of the linemen: offensive linemen (centres, guards, tackles and
// long snappers), defensive ends and defensive tackles.
#include <array>

#include "core/clsPlayer.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerCreationTables.h"
#include "league/modPlayerDev.h"

namespace modPlayerCreation {

using namespace tables;
using R_ = modRatings::Rating;

namespace {

// --- Offensive line ---

constexpr std::array<TierRow, 6> kOLPotentials = {{
    {R_::PassBlock, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::RunBlock, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::Hands, {R(30, 44), R(30, 49), R(35, 49), R(40, 59), R(45, 69)}},
    {R_::Strength, {R(50, 64), R(50, 74), R(55, 84), R(65, 89), Roll(70, {75, 99}, {70, 89})}},
    {R_::Agility, {R(20, 39), R(25, 44), R(30, 54), R(35, 59), R(40, 59)}},
    {R_::Aggressiveness, {R(50, 64), R(50, 74), R(55, 84), R(60, 89), SharedRoll(70, {70, 99}, {65, 89})}},
}};
// The first three rows are the skills and serve as current ranges too; strength, agility and
// aggressiveness are drawn here only as ceilings.
constexpr std::span<const TierRow> kOLCurrent{kOLPotentials.data(), 3};
// Tier 5: one d100 decides strength and aggressiveness together, then agility.
constexpr std::array<std::uint8_t, 6> kOLTier5Order = {0, 1, 2, 3, 5, 4};

// --- Defensive end ---

constexpr std::array<TierRow, 4> kDECurrent = {{
    {R_::PassRush, {R(35, 54), R(45, 64), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::PointOfAttack, {R(35, 49), R(45, 59), R(50, 69), R(60, 79), R(65, 94)}},
    {R_::Hands, {R(30, 44), R(30, 49), R(35, 49), R(40, 59), R(45, 69)}},
    {R_::Tackling, {R(35, 49), R(45, 59), R(50, 69), R(60, 79), R(70, 94)}},
}};
// The ceiling ranges for tackling reach higher than the current ones at tiers 3 and 4 (74 against
// 69, 84 against 79), which is why the two tables are separate. Aggressiveness has no row, because
// GenerateDEPotential sets it from rolls of its own.
constexpr std::array<TierRow, 7> kDEPotentials = {{
    {R_::PassRush, {R(35, 54), R(45, 64), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::PointOfAttack, {R(35, 49), R(45, 59), R(50, 69), R(60, 79), R(65, 94)}},
    {R_::Hands, {R(30, 44), R(30, 49), R(35, 49), R(40, 59), R(45, 69)}},
    {R_::Tackling, {R(35, 49), R(45, 59), R(50, 74), R(60, 84), R(70, 94)}},
    {R_::Strength, {R(40, 54), R(40, 59), R(45, 69), R(50, 74), Roll(70, {60, 89}, {60, 84})}},
    {R_::Agility, {R(35, 49), R(40, 59), R(45, 69), R(50, 69), R(50, 79)}},
    {R_::Speed, {R(30, 44), R(35, 54), R(40, 64), R(45, 69), Roll(70, {50, 79}, {45, 74})}},
}};
// Speed (row 6) is drawn before agility (row 5) at tier 5.
constexpr std::array<std::uint8_t, 7> kDETier5Order = {0, 1, 2, 3, 4, 6, 5};

// --- Defensive tackle ---

constexpr std::array<TierRow, 7> kDTPotentials = {{
    {R_::PassRush, {R(35, 49), R(45, 59), R(50, 64), R(65, 89), R(70, 99)}},
    {R_::PointOfAttack, {R(35, 54), R(45, 64), R(55, 69), R(75, 94), R(80, 99)}},
    {R_::Hands, {R(30, 44), R(30, 49), R(35, 49), R(40, 59), R(45, 69)}},
    {R_::Tackling, {R(35, 49), R(45, 59), R(55, 69), R(65, 84), R(70, 89)}},
    {R_::Strength, {R(40, 54), R(40, 59), R(45, 69), R(55, 84), Roll(70, {75, 99}, {65, 89})}},
    {R_::Agility, {R(30, 44), R(30, 49), R(35, 59), R(40, 59), R(45, 69)}},
    {R_::Aggressiveness, {R(30, 49), R(40, 54), R(45, 69), R(55, 84), Roll(70, {70, 99}, {65, 94})}},
}};
constexpr std::span<const TierRow> kDTCurrent{kDTPotentials.data(), 4};
// Aggressiveness (row 6) comes before agility (row 5). It has a roll of its own here, unlike the
// offensive line's, which shares the strength roll.
constexpr std::array<std::uint8_t, 7> kDTTier5Order = {0, 1, 2, 3, 4, 6, 5};

} // namespace

namespace tables {

// The three offensive line positions, 6 to 8, share one pair of tables.
PositionTables LineTables(std::int16_t iPos) {
    switch (iPos) {
    case 6:
    case 7:
    case 8: return {kOLCurrent, kOLPotentials, {}, {}};
    case 9: return {kDECurrent, kDEPotentials, {}, {}};
    case 10: return {kDTCurrent, kDTPotentials, {}, {}};
    default: return {};
    }
}

} // namespace tables

// --- Offensive line ---

void CreateOL(std::int16_t iTier, clsPlayer& oPlayer, std::int16_t iLineKind, std::int16_t iLongSnapper) {
    // The line kind sets the position here and the snapping odds below; it is not passed on to the
    // potential generator.
    oPlayer.SetPos(iLineKind == 1 ? "C" : iLineKind == 2 ? "OG" : "OT");
    DrawTierTable(oPlayer, Target::Current, kOLCurrent, AdjustTierForYear(iTier, oPlayer));
    if (iLongSnapper == 1) {
        oPlayer.PotPlayerSkills().LongSnapping = Draw(70, 99);
    } else {
        // Centres and guards (any kind below 3) snap better more often.
        const bool bGood = D100() > 85 && iLineKind < 3;
        // The d100 stands first in the test above, so it is rolled for tackles as well. With the
        // operands swapped, the short circuit would skip it for them and shift every later draw of
        // a seeded run. A guard rolling 90 gets 40 to 99, a tackle with the same roll 15 to 99.
        oPlayer.PotPlayerSkills().LongSnapping = bGood ? Draw(40, 99) : Draw(15, 99);
    }
    // Snapping is already set at this point, and the generator has no draw for it; calling the
    // generator on its own leaves the snapping value as it was.
    GenerateOLPotential(iTier, oPlayer);
}

void GenerateOLPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    DrawTierTable(oPlayer, Target::Potential, kOLPotentials, iTier, kOLTier5Order);
    const std::int16_t iRoll = D100();
    // One roll picks a band for both acceleration and speed, but each value is drawn separately
    // within it. A roll of 60 gives 25 to 49 for both, so 27 and 48 can occur together.
    const Range speed = iRoll > 85 ? Range{35, 54} : iRoll > 50 ? Range{25, 49} : Range{10, 39};
    DrawPotentials(oPlayer, {R_::Acceleration, R_::Speed}, {speed, speed});
    RollBands(oPlayer, {R_::Jumping}, {{75, {{35, 59}}}, {0, {{20, 54}}}});
    GeneratePersonalAttributes(oPlayer, iTier);
    DrawSizeForPosition(oPlayer);
    FinishPlayer(oPlayer, modPlayerDev::CalcOLOverall);
}

// --- Defensive end ---

void CreateDE(std::int16_t iTier, clsPlayer& oPlayer) {
    oPlayer.SetPos("DE");
    DrawTierTable(oPlayer, Target::Current, kDECurrent, AdjustTierForYearAlt(iTier, oPlayer));
    GenerateDEPotential(iTier, oPlayer);
}

void GenerateDEPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    DrawTierTable(oPlayer, Target::Potential, kDEPotentials, iTier, kDETier5Order);
    // One roll sets his burst and his coverage, and later steers his aggression.
    const std::int16_t iR = RollBands(oPlayer, {R_::Acceleration, R_::Coverage},
                                      {{85, {{50, 74}, {45, 79}}}, {50, {{45, 69}, {40, 64}}}, {0, {{35, 69}, {35, 54}}}});
    // The current table has no coverage row, so the current value is taken from the ceiling just
    // drawn and must follow that roll. It ends 5 to 15 points below it, between 20 (35 - 15) and
    // 74 (79 - 5).
    oPlayer.PlayerSkills().Coverage = static_cast<std::int16_t>(oPlayer.PotPlayerSkills().Coverage - Draw(5, 15));
    RollBands(oPlayer, {R_::Jumping}, {{75, {{55, 89}}}, {0, {{40, 79}}}});
    // A new roll above 85 gives the widest reach whatever came before. Otherwise the burst roll
    // decides: with 60 there and 40 here, he draws from 45 to 79, and with 50 there from 40 to 69.
    // This must come before the personal attributes step, which works from the ceilings.
    if (D100() > 85)
        oPlayer.PotPlayerAttr().Aggressiveness = Draw(50, 89);
    else
        oPlayer.PotPlayerAttr().Aggressiveness = iR > 50 ? Draw(45, 79) : Draw(40, 69);
    GeneratePersonalAttributes(oPlayer, iTier);
    DrawSizeForPosition(oPlayer);
    FinishPlayer(oPlayer, modPlayerDev::CalcDEOverall);
}

// --- Defensive tackle ---

void CreateDT(std::int16_t iTier, clsPlayer& oPlayer) {
    oPlayer.SetPos("DT");
    DrawTierTable(oPlayer, Target::Current, kDTCurrent, AdjustTierForYearAlt(iTier, oPlayer));
    GenerateDTPotential(iTier, oPlayer);
}

void GenerateDTPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    DrawTierTable(oPlayer, Target::Potential, kDTPotentials, iTier, kDTTier5Order);
    const std::int16_t iRoll = D100();
    // Speed has no row in the tackle table, so this roll is its only source, at every tier. As on
    // the offensive line, acceleration and speed share the band but not the value.
    const Range speed = iRoll > 85 ? Range{35, 59} : iRoll > 50 ? Range{25, 49} : Range{15, 44};
    DrawPotentials(oPlayer, {R_::Acceleration, R_::Speed}, {speed, speed});
    RollBands(oPlayer, {R_::Jumping}, {{75, {{50, 79}}}, {0, {{35, 74}}}});
    GeneratePersonalAttributes(oPlayer, iTier);
    DrawSizeForPosition(oPlayer);
    FinishPlayer(oPlayer, modPlayerDev::CalcDTOverall);
}

} // namespace modPlayerCreation
