#pragma once
// Moving a player to another position.
//
// A projection tells the user how a player would rate at a target position
// before he moves him: a current and a future tier (1 to 5) and the weight the
// position asks of him. It reads ratings as the scouts of the given level see
// them and changes nothing.
//
// A move carries the change out: it stores the new position and target
// weight, draws the skills that matter there afresh from his future tier,
// work ethic, adaptability and class year, and recomputes his overalls. What
// each scouting level saw stays as it was until the scouts look again. Every draw comes from platform::Rnd().
#include <array>
#include <cstdint>
#include <optional>

class clsPlayer;

namespace modPlayerPos {

// --- Shared steps -------------------------------------------------------------
// 5 above 75, 4 above 65, 3 above 57, 2 above 47, else 1.
std::int16_t RatingTier(double dValue);
// The tier of his FutureOverall: 5 above 80, 4 above 70, 3 above 60, 2 above 50,
// else 1 (also for an id that names nobody).
std::int16_t FutureOverallTier(std::int32_t lPlayerId);
std::int16_t FutureOverallTier(const clsPlayer& oPlayer);
// Scales both values by how far his Weight is from iTargetWeight.
void ApplyWeightGap(std::int32_t lPlayerId, double& dCurrent, double& dFuture, std::int16_t iTargetWeight);
void ApplyWeightGap(const clsPlayer& oPlayer, double& dCurrent, double& dFuture, std::int16_t iTargetWeight);

// --- Projections --------------------------------------------------------------
// Each writes all three outputs; an id that names nobody gives three zeros.
void ProjectQB(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
               std::int16_t& iTargetWeight);
void ProjectRB(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
               std::int16_t& iTargetWeight);
void ProjectFB(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
               std::int16_t& iTargetWeight);
void ProjectWR(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
               std::int16_t& iTargetWeight);
void ProjectTE(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
               std::int16_t& iTargetWeight);
// iPos 7 (OG) or 8 (C) chooses that spot's weight; anything else is a tackle.
void ProjectOL(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
               std::int16_t& iTargetWeight, std::int16_t iPos);
void ProjectDE(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
               std::int16_t& iTargetWeight);
void ProjectDT(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
               std::int16_t& iTargetWeight);
void ProjectILB(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
                std::int16_t& iTargetWeight);
void ProjectOLB(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
                std::int16_t& iTargetWeight);
void ProjectCB(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
               std::int16_t& iTargetWeight);
void ProjectFS(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
               std::int16_t& iTargetWeight);
void ProjectSS(std::int32_t lPlayerId, std::int16_t iScout, std::int16_t& iCurrent, std::int16_t& iFuture,
               std::int16_t& iTargetWeight);

// The projection of target code iPos (1 to 15) for a player in hand; false and
// three zeros for any other code (kickers and punters have none).
bool Project(const clsPlayer& oPlayer, std::int16_t iPos, std::int16_t iScout, std::int16_t& iCurrent,
             std::int16_t& iFuture, std::int16_t& iTargetWeight);

// What a projection works out on the way to its tiers: the member's skills
// (in its own order) as they enter the future and the current value, both
// values after the weight gap, and the target weight.
struct ProjectedValues {
    std::array<std::int16_t, 3> aiFutureSkill{}, aiCurrentSkill{};
    double dCurrent = 0, dFuture = 0;
    std::int16_t iTargetWeight = 0;
};
std::optional<ProjectedValues> ProjectValues(const clsPlayer& oPlayer, std::int16_t iPos, std::int16_t iScout);

// --- Moves --------------------------------------------------------------------
// value x RandomInteger(lo, hi) / 100 x dFactor; lo-hi by class year: 2 60-65,
// 3 70-75, 4 75-85, any other 50-55.
double ScaleForClassYear(std::int16_t iClassYear, double dValue, double dFactor);

// Each does nothing for an id that names nobody.
void MoveToQB(std::int32_t lPlayerId, std::int16_t iTargetWeight);
void MoveToRB(std::int32_t lPlayerId, std::int16_t iTargetWeight);
void MoveToFB(std::int32_t lPlayerId, std::int16_t iTargetWeight);
void MoveToWR(std::int32_t lPlayerId, std::int16_t iTargetWeight);
void MoveToTE(std::int32_t lPlayerId, std::int16_t iTargetWeight);
// iPos 6 (OT), 7 (OG) or 8 (C) becomes his position.
void MoveToOL(std::int32_t lPlayerId, std::int16_t iTargetWeight, std::int16_t iPos);
void MoveToDE(std::int32_t lPlayerId, std::int16_t iTargetWeight);
void MoveToDT(std::int32_t lPlayerId, std::int16_t iTargetWeight);
void MoveToILB(std::int32_t lPlayerId, std::int16_t iTargetWeight);
void MoveToOLB(std::int32_t lPlayerId, std::int16_t iTargetWeight);
void MoveToCB(std::int32_t lPlayerId, std::int16_t iTargetWeight);
void MoveToFS(std::int32_t lPlayerId, std::int16_t iTargetWeight);
void MoveToSS(std::int32_t lPlayerId, std::int16_t iTargetWeight);

// The move of target code iPos (1 to 15) for a player in hand; false and no
// change for any other code.
bool Move(clsPlayer& oPlayer, std::int16_t iPos, std::int16_t iTargetWeight);

} // namespace modPlayerPos
