// Athletes: recruits whose speed, quickness and spring stand out for their
// position. Their athletic ratings rise by random bonuses up to caps of their
// real position and talent tier.
#include "recruiting/modRecruiting.h"

#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerDev.h"
#include "platform/Random.h"

#include <array>
#include <cmath>

namespace modRecruiting {

namespace {

struct Cap {
    std::int16_t iLow, iHigh;
};
// Caps of acceleration, jumping, strength, speed and agility (C1 to C5).
using CapRow = std::array<Cap, 5>;
// Rows by tier: index 0 tiers 1-2, 1 tier 3, 2 tier 4, 3 tier 5.
using CapTable = std::array<CapRow, 4>;

constexpr CapRow kQBHigh{{{83, 87}, {78, 83}, {52, 58}, {83, 87}, {83, 87}}};
constexpr CapRow kQBLow{{{77, 83}, {78, 83}, {52, 58}, {77, 83}, {73, 77}}};
constexpr CapTable kQB{{kQBLow, kQBLow, kQBHigh, kQBHigh}};
constexpr CapTable kBackReceiver{{{{{63, 68}, {83, 87}, {37, 43}, {67, 73}, {67, 73}}},
                                  {{{73, 78}, {83, 87}, {43, 48}, {78, 83}, {73, 78}}},
                                  {{{87, 93}, {83, 87}, {47, 53}, {87, 93}, {87, 93}}},
                                  {{{95, 100}, {83, 87}, {53, 57}, {95, 100}, {95, 100}}}}};
constexpr CapTable kFullbackEnd{{{{{57, 63}, {87, 93}, {63, 68}, {57, 63}, {83, 87}}},
                                 {{{63, 68}, {87, 93}, {67, 73}, {63, 68}, {83, 87}}},
                                 {{{67, 73}, {87, 93}, {73, 77}, {67, 73}, {83, 87}}},
                                 {{{77, 83}, {87, 93}, {83, 87}, {77, 83}, {83, 87}}}}};
constexpr CapTable kLine{{{{{53, 58}, {58, 63}, {73, 77}, {38, 43}, {53, 58}}},
                          {{{53, 58}, {58, 63}, {83, 87}, {48, 53}, {53, 68}}},
                          {{{53, 58}, {58, 63}, {88, 92}, {52, 57}, {57, 62}}},
                          {{{53, 58}, {58, 63}, {100, 100}, {55, 60}, {58, 63}}}}};
constexpr CapTable kDefLine{{{{{73, 78}, {78, 83}, {57, 63}, {53, 57}, {57, 63}}},
                             {{{73, 78}, {78, 83}, {67, 73}, {63, 67}, {67, 73}}},
                             {{{73, 78}, {78, 83}, {73, 77}, {67, 73}, {67, 73}}},
                             {{{73, 78}, {78, 83}, {83, 90}, {77, 83}, {77, 83}}}}};
constexpr CapTable kLinebacker{{{{{77, 83}, {88, 93}, {57, 63}, {57, 63}, {57, 63}}},
                                {{{77, 83}, {88, 93}, {63, 67}, {73, 77}, {67, 73}}},
                                {{{77, 83}, {88, 93}, {67, 73}, {77, 83}, {73, 77}}},
                                {{{77, 83}, {88, 93}, {77, 83}, {83, 87}, {83, 87}}}}};
constexpr CapTable kCorner{{{{{95, 100}, {95, 100}, {47, 53}, {63, 67}, {67, 73}}},
                            {{{95, 100}, {95, 100}, {53, 57}, {73, 77}, {77, 83}}},
                            {{{95, 100}, {95, 100}, {57, 63}, {83, 87}, {83, 87}}},
                            {{{95, 100}, {95, 100}, {67, 73}, {95, 100}, {87, 93}}}}};
constexpr CapTable kSafety{{{{{77, 83}, {87, 93}, {53, 57}, {57, 63}, {67, 73}}},
                            {{{77, 83}, {87, 93}, {57, 63}, {63, 67}, {77, 83}}},
                            {{{77, 83}, {87, 93}, {63, 67}, {73, 77}, {87, 93}}},
                            {{{77, 83}, {87, 93}, {73, 77}, {83, 87}, {95, 100}}}}};

// The order the caps are drawn in (0-based cap indexes), by group.
using DrawOrder = std::array<int, 5>;
constexpr DrawOrder kQBOrder{1, 2, 0, 3, 4};
constexpr DrawOrder kBackReceiverOrder{1, 0, 2, 3, 4};
constexpr DrawOrder kFullbackEndOrder{1, 4, 0, 2, 3};
constexpr DrawOrder kPlainOrder{0, 1, 2, 3, 4};

std::size_t TierRow(std::int16_t iTier) {
    if (iTier >= 5) return 3;
    if (iTier == 4) return 2;
    if (iTier == 3) return 1;
    return 0;
}

// Raises one attribute: the potential by the bonus up to the cap (a potential
// above the cap comes down to it), the current by the bonus up to the new potential.
void Raise(std::int16_t& iPotential, std::int16_t& iCurrent, std::int16_t iBonus, std::int16_t iCap) {
    iPotential = iPotential + iBonus > iCap ? iCap : static_cast<std::int16_t>(iPotential + iBonus);
    iCurrent = iCurrent + iBonus > iPotential ? iPotential : static_cast<std::int16_t>(iCurrent + iBonus);
}

} // namespace

void CreateAthleteRatings(std::int16_t iTier, clsPlayer& oPlayer) {
    const std::int16_t iPos = oPlayer.pos;
    // Kickers and punters are never athletes; nothing is drawn for them.
    if (iPos < 1 || iPos > 15)
        return;
    std::array<std::int16_t, 7> aiBonus{};
    for (std::size_t i = 1; i <= 6; ++i)
        aiBonus[i] = static_cast<std::int16_t>(modRandom::RandomInteger(8, 15));
    clsPlayerAttr& cur = oPlayer.PlayerAttr();
    clsPlayerAttr& pot = oPlayer.PotPlayerAttr();
    if (cur.Adaptability < 80)
        cur.Adaptability = static_cast<std::int16_t>(modRandom::RandomInteger(70, 100));

    const CapTable* pTable = &kSafety;
    const DrawOrder* pOrder = &kPlainOrder;
    switch (iPos) {
    case 1: pTable = &kQB, pOrder = &kQBOrder; break;
    case 2: case 4: pTable = &kBackReceiver, pOrder = &kBackReceiverOrder; break;
    case 3: case 5: pTable = &kFullbackEnd, pOrder = &kFullbackEndOrder; break;
    case 6: case 7: case 8: pTable = &kLine; break;
    case 9: case 10: pTable = &kDefLine; break;
    case 11: case 12: pTable = &kLinebacker; break;
    case 13: pTable = &kCorner; break;
    default: break;
    }
    const CapRow& row = (*pTable)[TierRow(iTier)];
    std::array<std::int16_t, 5> aiCap{};
    for (const int c : *pOrder) {
        const Cap& cap = row[static_cast<std::size_t>(c)];
        // A fixed cap (the linemen's strength at tier 5) takes no draw.
        aiCap[static_cast<std::size_t>(c)] =
            cap.iLow == cap.iHigh ? cap.iLow : static_cast<std::int16_t>(modRandom::RandomInteger(cap.iLow, cap.iHigh));
    }
    if (iPos == 1) {
        // A running quarterback: his running grows without a cap.
        oPlayer.PotPlayerSkills().Running = static_cast<std::int16_t>(oPlayer.PotPlayerSkills().Running + aiBonus[6]);
        oPlayer.PlayerSkills().Running = static_cast<std::int16_t>(oPlayer.PlayerSkills().Running + aiBonus[6]);
    } else if (iPos == 2 || iPos == 4) {
        // Backs and receivers who can throw the option pass.
        pot.ArmStrength = static_cast<std::int16_t>(std::floor(platform::Rnd() * 30 + 55));
        cur.ArmStrength = static_cast<std::int16_t>(pot.ArmStrength - modRandom::RandomInteger(5, 10));
    }
    Raise(pot.Acceleration, cur.Acceleration, aiBonus[1], aiCap[0]);
    Raise(pot.Jumping, cur.Jumping, aiBonus[2], aiCap[1]);
    Raise(pot.Strength, cur.Strength, aiBonus[3], aiCap[2]);
    Raise(pot.Speed, cur.Speed, aiBonus[4], aiCap[3]);
    Raise(pot.Agility, cur.Agility, aiBonus[5], aiCap[4]);

    modPlayerCreation::ApplyScoutingNoise(oPlayer.PlayerAttr(), oPlayer.PlayerSkills());
    modPlayerCreation::ApplyScoutingNoise(oPlayer.PotPlayerAttr(), oPlayer.PotPlayerSkills());
    modPlayerDev::CalcOverall(oPlayer);
}

} // namespace modRecruiting
