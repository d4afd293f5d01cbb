// Generators of the skill positions on offence: quarterbacks, running backs,
// fullbacks, receivers and tight ends.
#include <array>

#include "core/clsPlayer.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerCreationTables.h"
#include "league/modPlayerDev.h"

namespace modPlayerCreation {

using namespace tables;
using R_ = modRatings::Rating;

namespace {

// --- Quarterback ---

constexpr std::array<TierRow, 3> kQBPotentials = {{
    {R_::PassAccuracy, {R(35, 49), R(45, 59), R(50, 69), R(65, 89), R(85, 99)}},
    {R_::PassTouch, {R(35, 49), R(45, 59), R(50, 69), R(65, 89), R(85, 99)}},
    {R_::ArmStrength, {R(35, 64), R(45, 69), R(50, 69), R(65, 89), R(85, 99)}},
}};
// Current passing skills: the first two rows.
constexpr std::span<const TierRow> kQBCurrent{kQBPotentials.data(), 2};

// Athleticism: Acceleration, Speed, Agility, then the skill Running.
constexpr std::initializer_list<R_> kQBAthletic = {R_::Acceleration, R_::Speed, R_::Agility, R_::Running};

// --- Running back ---

constexpr std::array<TierRow, 4> kRBCurrent = {{
    {R_::Running, {R(35, 49), R(45, 59), R(55, 79), R(65, 89), R(85, 99)}},
    {R_::RunBlock, {R(30, 39), R(40, 54), R(45, 69), R(45, 69), R(35, 59)}},
    {R_::Hands, {R(35, 49), R(45, 59), R(45, 69), R(65, 84), R(75, 99)}},
    {R_::RouteRunning, {R(30, 39), R(35, 49), R(35, 59), R(50, 84), R(55, 89)}},
}};
// Stands apart from kRBCurrent because their shared rows are not identical: at tier 4, Hands is 60
// to 79 here against 65 to 84 there, and RouteRunning 45 to 79 against 50 to 84. Speed and
// Strength are absent because one of the two build tables supplies them.
constexpr std::array<TierRow, 6> kRBPotentials = {{
    {R_::Running, {R(35, 49), R(45, 59), R(55, 79), R(65, 89), R(85, 99)}},
    {R_::RunBlock, {R(30, 39), R(40, 54), R(45, 69), R(45, 69), R(35, 59)}},
    {R_::Hands, {R(35, 49), R(45, 59), R(45, 69), R(60, 79), R(75, 99)}},
    {R_::RouteRunning, {R(30, 39), R(35, 49), R(35, 59), R(45, 79), R(55, 89)}},
    {R_::Acceleration, {R(35, 49), R(40, 64), R(45, 79), R(65, 89), R(85, 99)}},
    {R_::Agility, {R(40, 54), R(50, 74), R(55, 79), R(65, 89), R(80, 99)}},
}};
// One d100 of the tier builds him fast and light (above 40: speed drawn first)
// or strong and slower (strength drawn first).
constexpr std::array<TierRow, 2> kRBFastBuild = {{
    {R_::Speed, {R(35, 64), R(40, 69), R(50, 79), R(60, 94), R(70, 99)}},
    {R_::Strength, {R(25, 34), R(25, 34), R(25, 39), R(35, 44), R(30, 49)}},
}};
// Fills the same two ratings as kRBFastBuild, so drawing both would let the second overwrite the
// first. At tier 5 this build gives strength 45 to 69 and speed 60 to 84, against 30 to 49 and 70
// to 99 for the fast one.
constexpr std::array<TierRow, 2> kRBStrongBuild = {{
    {R_::Strength, {R(25, 44), R(30, 49), R(35, 59), R(40, 59), R(45, 69)}},
    {R_::Speed, {R(35, 54), R(35, 64), R(45, 69), R(55, 74), R(60, 84)}},
}};

// --- Fullback ---

constexpr std::array<TierRow, 6> kFBPotentials = {{
    {R_::Running, {R(35, 49), R(45, 59), R(45, 69), R(55, 79), R(60, 84)}},
    {R_::RunBlock, {R(40, 54), R(50, 64), R(55, 74), R(60, 84), R(70, 94)}},
    {R_::Hands, {R(35, 49), R(45, 59), R(45, 69), R(60, 79), R(70, 99)}},
    {R_::RouteRunning, {R(30, 39), R(35, 49), R(35, 59), R(45, 79), R(55, 89)}},
    {R_::Agility, {R(30, 59), R(30, 59), R(40, 59), R(40, 69), R(50, 79)}},
    {R_::Strength, {R(30, 44), R(35, 49), R(40, 59), R(45, 69), R(55, 79)}},
}};
// A view of the first four rows, so the row order matters: Agility and Strength must stay below
// them, since their current values are derived from the potentials in GeneratePersonalAttributes.
constexpr std::span<const TierRow> kFBCurrent{kFBPotentials.data(), 4};

// --- Wide receiver ---

constexpr std::array<TierRow, 6> kWRPotentials = {{
    {R_::Hands, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::RouteRunning, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::Acceleration, {R(35, 49), R(40, 64), R(45, 79), R(55, 89), R(65, 99)}},
    {R_::Agility, {R(40, 54), R(50, 74), R(55, 79), R(65, 89), R(75, 99)}},
    {R_::Speed, {R(40, 69), R(45, 74), R(55, 89), R(65, 89), R(65, 99)}},
    {R_::Jumping, {R(40, 74), R(40, 74), R(45, 89), R(55, 89), R(65, 99)}},
}};
// Covers Hands and RouteRunning. A row inserted above them in kWRPotentials would change which
// current skills are drawn.
constexpr std::span<const TierRow> kWRCurrent{kWRPotentials.data(), 2};

// --- Tight end ---

constexpr std::array<TierRow, 8> kTEPotentials = {{
    {R_::PassBlock, {R(35, 49), R(40, 54), R(50, 64), R(55, 79), R(60, 89)}},
    {R_::RunBlock, {R(35, 49), R(40, 54), R(45, 64), R(55, 79), R(60, 89)}},
    {R_::Hands, {R(35, 54), R(40, 59), R(50, 74), R(60, 84), R(65, 94)}},
    {R_::RouteRunning, {R(35, 49), R(40, 54), R(45, 64), R(55, 74), R(60, 89)}},
    {R_::Running, {R(25, 39), R(30, 44), R(35, 49), R(45, 59), R(50, 64)}},
    {R_::Strength, {R(45, 59), R(50, 69), R(55, 69), R(55, 74), Roll(70, {65, 84}, {60, 79})}},
    {R_::Acceleration, {R(30, 44), R(35, 54), R(40, 64), R(45, 69), R(50, 79)}},
    {R_::Speed, {R(35, 49), R(35, 54), R(45, 64), R(50, 69), R(57, 79)}},
}};
// Reaches down to Running, the fifth row, because the derivation by class year sets a current
// Running for quarterbacks alone.
constexpr std::span<const TierRow> kTECurrent{kTEPotentials.data(), 5};

// Each rating rolls its own d100, so a high jump says nothing about aggressiveness. A roll of 76
// takes the high range, a roll of 75 the low one.
void DrawJumpingAndAggressiveness(clsPlayer& oPlayer, Range jumpHigh, Range jumpLow, Range aggHigh, Range aggLow) {
    RollBands(oPlayer, {R_::Jumping}, {{75, {jumpHigh}}, {0, {jumpLow}}});
    RollBands(oPlayer, {R_::Aggressiveness}, {{75, {aggHigh}}, {0, {aggLow}}});
}

} // namespace

namespace tables {

// The spans point into constexpr arrays that live as long as the program, so a caller may keep the
// result.
PositionTables OffenseTables(std::int16_t iPos) {
    switch (iPos) {
    case 1: return {kQBCurrent, kQBPotentials, {}, {}};
    case 2: return {kRBCurrent, kRBPotentials, kRBFastBuild, kRBStrongBuild};
    case 3: return {kFBCurrent, kFBPotentials, {}, {}};
    case 4: return {kWRCurrent, kWRPotentials, {}, {}};
    case 5: return {kTECurrent, kTEPotentials, {}, {}};
    default: return {};
    }
}

} // namespace tables

// --- Quarterback ---

void CreateQB(std::int16_t iTier, clsPlayer& oPlayer) {
    // The position comes first because the personal attributes and the size step both branch on
    // it.
    oPlayer.SetPos("QB");
    // The year-adjusted tier serves the current skills alone; the potentials are drawn from the
    // unadjusted tier.
    DrawTierTable(oPlayer, Target::Current, kQBCurrent, AdjustTierForYear(iTier, oPlayer));
    GenerateQBPotential(iTier, oPlayer);
}

void GenerateQBPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    DrawTierTable(oPlayer, Target::Potential, kQBPotentials, iTier);
    // One roll serves both ratings, so they rise together. A roll of 90 gives hands 40 to 64 and
    // jumping 25 to 69; above 95 only the hands range widens, to 84.
    RollBands(oPlayer, {R_::Hands, R_::Jumping},
              {{95, {{40, 84}, {25, 69}}}, {80, {{40, 64}, {25, 69}}}, {0, {{20, 44}, {20, 59}}}});
    RollBands(oPlayer, {R_::Strength, R_::Aggressiveness}, {{75, {{25, 59}, {40, 84}}}, {0, {{20, 49}, {20, 74}}}});
    // Tiers 4 and 5 pass better and mostly run worse.
    if (iTier <= 3) {
        // This roll settles the top 20 in 100. The rest go to RollBands, which rolls a fresh d100,
        // so the four outcomes have chances of 5, 15, 32 (80 times 40 in 100) and 48 percent.
        const std::int16_t iRoll = D100();
        if (iRoll > 95)
            DrawPotentials(oPlayer, kQBAthletic, {{50, 84}, {50, 84}, {45, 84}, {55, 84}});
        else if (iRoll > 80)
            DrawPotentials(oPlayer, kQBAthletic, {{50, 84}, {50, 74}, {45, 84}, {45, 74}});
        else
            RollBands(oPlayer, kQBAthletic,
                      {{60, {{40, 74}, {40, 74}, {40, 74}, {40, 64}}}, {0, {{20, 54}, {20, 54}, {30, 59}, {15, 54}}}});
    } else {
        // Here a single d100 decides everything: 4 percent reach the top band, 11 the next, 25 the
        // third and 60 the lowest.
        RollBands(oPlayer, kQBAthletic,
                  {{96, {{50, 84}, {50, 84}, {45, 84}, {55, 84}}},
                   {85, {{40, 74}, {40, 74}, {40, 74}, {40, 74}}},
                   {60, {{30, 59}, {30, 59}, {35, 59}, {25, 54}}},
                   {0, {{20, 44}, {20, 44}, {30, 49}, {15, 44}}}});
    }
    // Must follow the athletic draws, because the current athletic ratings, Running and Hands are
    // computed from these potentials.
    GeneratePersonalAttributes(oPlayer, iTier);
    DrawSizeForPosition(oPlayer);
    FinishPlayer(oPlayer, modPlayerDev::CalcQBOverall);
}

// --- Running back ---

void CreateRB(std::int16_t iTier, clsPlayer& oPlayer) {
    oPlayer.SetPos("RB");
    // Current skills are drawn before the potential step, because that step ends in FinishPlayer,
    // which puts scouting noise on the current sets too.
    DrawTierTable(oPlayer, Target::Current, kRBCurrent, AdjustTierForYearAlt(iTier, oPlayer));
    GenerateRBPotential(iTier, oPlayer);
}

void GenerateRBPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    DrawTierTable(oPlayer, Target::Potential, kRBPotentials, iTier);
    // Without this check a tier outside the tables would use up a d100 for a build that is then
    // not drawn.
    if (InTier(iTier)) {
        // 60 rolls in 100 give the fast build. At tier 4 that means speed 60 to 94 with strength
        // 35 to 44, otherwise strength 40 to 59 with speed 55 to 74.
        const bool bFast = D100() > 40;
        DrawTierTable(oPlayer, Target::Potential, bFast ? std::span<const TierRow>(kRBFastBuild)
                                                        : std::span<const TierRow>(kRBStrongBuild), iTier);
    }
    DrawJumpingAndAggressiveness(oPlayer, {55, 89}, {40, 79}, {40, 84}, {20, 74});
    // Needs the build drawn already: kick return ability reads the potential speed, and the size
    // step after it reads the potential strength.
    GeneratePersonalAttributes(oPlayer, iTier);
    DrawSizeForPosition(oPlayer);
    FinishPlayer(oPlayer, modPlayerDev::CalcRBOverall);
}

// --- Fullback ---

void CreateFB(std::int16_t iTier, clsPlayer& oPlayer) {
    oPlayer.SetPos("FB");
    DrawTierTable(oPlayer, Target::Current, kFBCurrent, AdjustTierForYearAlt(iTier, oPlayer));
    GenerateFBPotential(iTier, oPlayer);
}

void GenerateFBPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    DrawTierTable(oPlayer, Target::Potential, kFBPotentials, iTier);
    // His speed does not depend on his tier.
    RollBands(oPlayer, {R_::Acceleration, R_::Speed},
              {{85, {{55, 79}, {55, 79}}}, {50, {{35, 69}, {35, 69}}}, {0, {{25, 59}, {30, 59}}}});
    // Same jumping ranges as a running back, but aggressiveness starts higher: 50 against 40 in
    // the high band, 40 against 20 in the low one.
    DrawJumpingAndAggressiveness(oPlayer, {55, 89}, {40, 79}, {50, 94}, {40, 74});
    GeneratePersonalAttributes(oPlayer, iTier);
    DrawSizeForPosition(oPlayer);
    FinishPlayer(oPlayer, modPlayerDev::CalcFBOverall);
}

// --- Wide receiver ---

void CreateWR(std::int16_t iTier, clsPlayer& oPlayer) {
    oPlayer.SetPos("WR");
    DrawTierTable(oPlayer, Target::Current, kWRCurrent, AdjustTierForYearAlt(iTier, oPlayer));
    GenerateWRPotential(iTier, oPlayer);
}

void GenerateWRPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    DrawTierTable(oPlayer, Target::Potential, kWRPotentials, iTier);
    // Strength ignores the tier, so a tier 5 receiver can still draw 30 to 44 and land in a light
    // size band.
    RollBands(oPlayer, {R_::Strength}, {{85, {{45, 69}}}, {50, {{35, 54}}}, {0, {{30, 44}}}});
    // Reads the speed drawn from the table above, so the order matters. A speed of exactly 70
    // takes the slower pair of ranges.
    if (oPlayer.PotPlayerAttr().Speed > 70)
        RollBands(oPlayer, {R_::Running}, {{60, {{45, 79}}}, {0, {{35, 64}}}});
    else
        RollBands(oPlayer, {R_::Running}, {{60, {{40, 64}}}, {0, {{30, 54}}}});
    RollBands(oPlayer, {R_::Aggressiveness}, {{75, {{50, 84}}}, {0, {{30, 74}}}});
    GeneratePersonalAttributes(oPlayer, iTier);
    DrawSizeForPosition(oPlayer);
    FinishPlayer(oPlayer, modPlayerDev::CalcWROverall);
}

// --- Tight end ---

void CreateTE(std::int16_t iTier, clsPlayer& oPlayer, std::int16_t iLongSnapper) {
    oPlayer.SetPos("TE");
    DrawTierTable(oPlayer, Target::Current, kTECurrent, AdjustTierForYearAlt(iTier, oPlayer));
    // A designated snapper skips the d100 and is sure of at least 60; others can fall to 15. This
    // must come before GenerateTEPotential, which derives the current snapping from this
    // potential.
    if (iLongSnapper == 1)
        oPlayer.PotPlayerSkills().LongSnapping = Draw(60, 99);
    else
        RollBands(oPlayer, {R_::LongSnapping}, {{90, {{40, 99}}}, {0, {{15, 99}}}});
    GenerateTEPotential(iTier, oPlayer);
}

void GenerateTEPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    // The tier 5 strength cell rolls its own d100 while the table is drawn: above 70 gives 65 to
    // 84, otherwise 60 to 79.
    DrawTierTable(oPlayer, Target::Potential, kTEPotentials, iTier);
    // Agility, jumping and aggressiveness roll separately and ignore the tier, so one tight end
    // can mix a high band with a low one.
    RollBands(oPlayer, {R_::Agility}, {{85, {{55, 84}}}, {30, {{50, 74}}}, {0, {{40, 69}}}});
    RollBands(oPlayer, {R_::Jumping}, {{75, {{55, 89}}}, {0, {{40, 79}}}});
    RollBands(oPlayer, {R_::Aggressiveness}, {{85, {{50, 89}}}, {30, {{45, 79}}}, {0, {{40, 69}}}});
    GeneratePersonalAttributes(oPlayer, iTier);
    DrawSizeForPosition(oPlayer);
    FinishPlayer(oPlayer, modPlayerDev::CalcTEOverall);
}

} // namespace modPlayerCreation
