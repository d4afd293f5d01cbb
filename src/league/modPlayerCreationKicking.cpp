// Generators of the kicking specialists: punters and placekickers. Their size
// does not depend on tier or strength, and each also carries the skills of the
// other kicking trade.
#include <array>

#include "core/clsPlayer.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerCreationTables.h"
#include "league/modPlayerDev.h"

namespace modPlayerCreation {

using namespace tables;
using R_ = modRatings::Rating;

namespace {

constexpr std::array<TierRow, 3> kPPotentials = {{
    {R_::PuntAccuracy, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::PuntLength, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::Instincts, {R(35, 84), R(45, 84), R(55, 89), R(60, 89), R(65, 94)}},
}};
constexpr std::span<const TierRow> kPCurrent{kPPotentials.data(), 2};

constexpr std::array<TierRow, 3> kKCurrent = {{
    {R_::KickAccuracy, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::KickStrength, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::KickoffLength, {R(30, 79), R(30, 79), R(50, 79), R(50, 89), R(70, 99)}},
}};
constexpr std::array<TierRow, 4> kKPotentials = {{
    {R_::KickAccuracy, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::KickStrength, {R(35, 49), R(45, 59), R(55, 69), R(65, 79), R(75, 99)}},
    {R_::Instincts, {R(35, 84), R(45, 84), R(55, 89), R(60, 89), R(65, 94)}},
    {R_::KickoffLength, {R(30, 79), R(30, 79), R(50, 79), R(50, 89), R(70, 99)}},
}};

constexpr YearLoss kPLoss = {{{7, 10}, {5, 7}, {1, 5}, {0, 3}}};
constexpr YearLoss kKLoss = {{{7, 10}, {5, 7}, {1, 4}, {0, 3}}};

void DrawKickerSize(clsPlayer& oPlayer, const YearLoss& oLoss) {
    oPlayer.Height = Draw(68, 76);
    oPlayer.iTargetWeight = Draw(170, 220);
    DrawWeight(oPlayer, oLoss);
}

// The same physical ceiling for every kicker and punter, whatever his tier.
void DrawKickerAttributes(clsPlayer& oPlayer) {
    DrawPotentials(oPlayer, {R_::Strength, R_::Agility, R_::Speed, R_::Aggressiveness, R_::Acceleration, R_::Jumping},
                   {{25, 44}, {20, 49}, {20, 49}, {30, 54}, {25, 49}, {25, 44}});
}

// The other trade's skills: drawn in the create step and fixed at that level.
// Their ceilings are set before the rating clamp, so the clamp keeps the draws
// instead of lowering them to a blank ceiling.
void DrawOtherTrade(clsPlayer& oPlayer, R_ eAccuracy, R_ eOther) {
    clsPlayerSkills& cur = oPlayer.PlayerSkills();
    modRatings::TrueValue(oPlayer.PlayerAttr(), cur, eAccuracy) = Draw(30, 69);
    modRatings::TrueValue(oPlayer.PlayerAttr(), cur, eOther) = Draw(20, 59);
}

void FixOtherTrade(clsPlayer& oPlayer, R_ eAccuracy, R_ eOther) {
    for (R_ e : {eAccuracy, eOther})
        modRatings::TrueValue(oPlayer.PotPlayerAttr(), oPlayer.PotPlayerSkills(), e) =
            modRatings::TrueValue(oPlayer.PlayerAttr(), oPlayer.PlayerSkills(), e);
}

} // namespace

namespace tables {

PositionTables KickingTables(std::int16_t iPos) {
    switch (iPos) {
    case 16: return {kKCurrent, kKPotentials, {}, {}};
    case 17: return {kPCurrent, kPPotentials, {}, {}};
    default: return {};
    }
}

} // namespace tables

// --- Punter ---

void CreateP(std::int16_t iTier, clsPlayer& oPlayer) {
    oPlayer.SetPos("P");
    DrawTierTable(oPlayer, Target::Current, kPCurrent, AdjustTierForYear(iTier, oPlayer));
    DrawKickerSize(oPlayer, kPLoss);
    clsPlayerSkills& pot = oPlayer.PotPlayerSkills();
    pot.KickoffLength = D100() > 85 ? Draw(40, 89) : Draw(20, 59);
    oPlayer.PlayerSkills().KickoffLength = static_cast<std::int16_t>(pot.KickoffLength - Draw(10, 15));
    DrawOtherTrade(oPlayer, R_::KickAccuracy, R_::KickStrength);
    GeneratePPotential(iTier, oPlayer);
}

void GeneratePPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    DrawTierTable(oPlayer, Target::Potential, kPPotentials, iTier);
    DrawKickerAttributes(oPlayer);
    FixOtherTrade(oPlayer, R_::KickAccuracy, R_::KickStrength);
    GeneratePersonalAttributes(oPlayer, iTier);
    // Kicking off is not a punter's trade: his kickoff ceiling ends below what
    // he kicks now (the clamp may have redrawn the current value), and nothing
    // holds it above 0; a ceiling of 0 or below gets no scouted values.
    clsPlayerSkills& pot = oPlayer.PotPlayerSkills();
    pot.KickoffLength = static_cast<std::int16_t>(oPlayer.PlayerSkills().KickoffLength - Draw(5, 14));
    FinishPlayer(oPlayer, modPlayerDev::CalcPOverall);
}

// --- Kicker ---

void CreateK(std::int16_t iTier, clsPlayer& oPlayer) {
    oPlayer.SetPos("K");
    DrawTierTable(oPlayer, Target::Current, kKCurrent, AdjustTierForYear(iTier, oPlayer));
    DrawKickerSize(oPlayer, kKLoss);
    DrawOtherTrade(oPlayer, R_::PuntAccuracy, R_::PuntLength);
    GenerateKPotential(iTier, oPlayer);
}

void GenerateKPotential(std::int16_t iTier, clsPlayer& oPlayer) {
    DrawTierTable(oPlayer, Target::Potential, kKPotentials, iTier);
    DrawKickerAttributes(oPlayer);
    FixOtherTrade(oPlayer, R_::PuntAccuracy, R_::PuntLength);
    GeneratePersonalAttributes(oPlayer, iTier);
    FinishPlayer(oPlayer, modPlayerDev::CalcKOverall);
}

} // namespace modPlayerCreation
