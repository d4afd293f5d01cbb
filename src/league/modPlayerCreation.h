#pragma once
// Making players. Every player the league gets (the opening rosters, each year's
// recruits, the walk-ons) comes from one create step per position: it stamps the
// position, draws the current position skills for the tier his class year
// allows, and hands over to the position's potential generator, which draws his
// ceiling by talent tier, his personal traits, his current attributes, size,
// scouted values and overall.
//
// Talent tiers run from 1 (weakest) to 5 (best). The caller sets iYear and
// iRedshirt on the player first. Every number comes from platform::Rnd() in a
// fixed order, so a seeded source replays the same players.
#include <cstdint>

class clsPlayer;
class clsPlayerAttr;
class clsPlayerSkills;

namespace modPlayerCreation {

// --- Create steps, one per position (they call their potential generators) ---
void CreateQB(std::int16_t iTier, clsPlayer& oPlayer);
void CreateRB(std::int16_t iTier, clsPlayer& oPlayer);
void CreateFB(std::int16_t iTier, clsPlayer& oPlayer);
void CreateWR(std::int16_t iTier, clsPlayer& oPlayer);
// iLongSnapper 1 makes a long snapper.
void CreateTE(std::int16_t iTier, clsPlayer& oPlayer, std::int16_t iLongSnapper);
// iLineKind 1 centre, 2 guard, anything else tackle.
void CreateOL(std::int16_t iTier, clsPlayer& oPlayer, std::int16_t iLineKind, std::int16_t iLongSnapper);
void CreateDE(std::int16_t iTier, clsPlayer& oPlayer);
void CreateDT(std::int16_t iTier, clsPlayer& oPlayer);
void CreateILB(std::int16_t iTier, clsPlayer& oPlayer);
void CreateOLB(std::int16_t iTier, clsPlayer& oPlayer);
void CreateCB(std::int16_t iTier, clsPlayer& oPlayer);
void CreateFS(std::int16_t iTier, clsPlayer& oPlayer);
void CreateSS(std::int16_t iTier, clsPlayer& oPlayer);
void CreateK(std::int16_t iTier, clsPlayer& oPlayer);
void CreateP(std::int16_t iTier, clsPlayer& oPlayer);

// --- Potential generators (called by their create steps with the talent tier) ---
void GenerateQBPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateRBPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateFBPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateWRPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateTEPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateOLPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateDEPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateDTPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateILBPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateOLBPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateCBPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateFSPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateSSPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GenerateKPotential(std::int16_t iTier, clsPlayer& oPlayer);
void GeneratePPotential(std::int16_t iTier, clsPlayer& oPlayer);

// --- Class-year tier: the tier of a player's current skills (never above his
// talent tier). The first form serves QB, OL, ILB, OLB, K, P; the second
// RB, FB, WR, TE, DE, DT, CB, FS, SS. ---
std::int16_t AdjustTierForYear(std::int16_t iTier, const clsPlayer& oPlayer);
std::int16_t AdjustTierForYearAlt(std::int16_t iTier, const clsPlayer& oPlayer);

// --- Personal traits and current attributes from the potentials ---
void GeneratePersonalAttributes(clsPlayer& oPlayer, std::int16_t iTier);
std::int16_t CurrentFromPotentialFr(std::int16_t iPotential, std::int16_t iLow, std::int16_t iHigh);
std::int16_t CurrentFromPotentialSo(std::int16_t iPotential, std::int16_t iLow, std::int16_t iHigh);
std::int16_t CurrentFromPotentialJr(std::int16_t iPotential, std::int16_t iLow, std::int16_t iHigh);

// --- Scouted values ---
// Rewrites the five scouted values of every rating above 0 of the two sets.
void ApplyScoutingNoise(clsPlayerAttr& oAttr, clsPlayerSkills& oSkills);
// A signed error for scouting level 1 to 5 (0 for any other level, with no
// draw). iSpread 0 picks the narrow table, anything else the wide one.
std::int16_t GetScoutingError(std::int16_t iLevel, std::int16_t iSpread);

// --- Return cards (every player) ---
void SetCardPR(clsPlayer& oPlayer);
void SetCardKR(clsPlayer& oPlayer);
void SetCardDefRet(clsPlayer& oPlayer);

} // namespace modPlayerCreation
