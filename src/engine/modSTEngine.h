#pragma once
// The special-teams charts and the computer's special-teams decisions. A card
// row (modCardsST) read on a chart gives a kick's length and where it ends, a
// place kick's verdict or a return's yards, with the play's special outcomes.
// A chart writes only what its row names, through its out-arguments and a few
// fields of the game state (iInjury, iFumble, iFC, iFGResult, and through the
// blocker choice lBlockPlayer and lBlockRecover); callers pass a distance of 0,
// an empty code and flags of 0. A row outside 1 to 36 (no card gives one)
// writes nothing, except on the place-kick charts, which call it good on the
// try and on field goals from inside the 20 and missed from farther out.
//
// A penalty flag only says the play may carry a penalty: the kick decides
// whether one is rolled.
#include <cstdint>
#include <string>

namespace modSTEngine {

// After a touchdown: 2 to go for two, 1 to kick. Always a kick in the first
// half; from the third quarter on, by the scoring side's margin.
std::int16_t ShouldGoForTwo();

// --- Kicks that put the ball in play, and punts ---
// Codes: "TB" touchback; "R1"/"R2" fielded by the receiving side's first or
// second returner; "P1".."P9" (and "P11" on one onside row) fielded by the
// coverage player of the place named by the code's last character; "OB" out of
// bounds; "DN" downed; "OBY"/"DNY" out of bounds or downed on the receiving
// side's yard line given as the distance. A blocked punt or a muffed snap sets
// no code and a negative distance.
void KickoffChart(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty);
void OnsideKickChart(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty,
                     std::int16_t& iRecovery);
void SafetyKickChart(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty);
// The punt chart of the yards the punting side has to the goal line (up to 50,
// 51 to 85, 86 or more); a distance above 54 then moves 1 to 4 yards either way.
void ReadPuntChart(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty);
void PuntChart1To50(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty);
void PuntChart51To85(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty);
void PuntChart86To99(std::int32_t lRow, std::int16_t& iDistance, std::string& sCode, std::int16_t& iPenalty);

// --- Place kicks: iFGResult 1 good, 0 missed, below 0 blocked or fumbled away ---
void ExtraPointChart(std::int32_t lRow, std::int16_t& iPenalty);
// The chart of iToGoal, the yards from the ball to the goal line (not the kick's
// length): below 10, 10 to 19, 20 to 29, 30 to 39, 40 or more.
void ReadFieldGoalChart(std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty);
void FieldGoalChart1To9(std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty);
void FieldGoalChart10To19(std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty);
void FieldGoalChart20To29(std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty);
void FieldGoalChart30To39(std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty);
void FieldGoalChart40To99(std::int32_t lRow, std::int16_t iToGoal, std::int16_t& iPenalty);

// --- Returns: the yards from where the returner gets the ball ---
// A long kickoff return may be brought back to 30..60 or 40..70 yards.
void KickReturnChart(std::int32_t lRow, std::int16_t& iYards, std::int16_t& iPenalty);
void PuntReturnChart(std::int32_t lRow, std::int16_t& iYards, std::int16_t& iPenalty);
void SafetyKickReturnChart(std::int32_t lRow, std::int16_t& iYards, std::int16_t& iPenalty);
// Fumble returns and returns of blocked field goals: some rows are rolled again
// (the row used is written back), a return past the goal line is sometimes cut
// 10 yards short of it, and a return is never below 0.
void FumbleReturnChart(std::int32_t& lRow, std::int16_t& iYards, std::int16_t& iPenalty);
void InterceptionReturnChart(std::int32_t lRow, std::int16_t& iYards, std::int16_t& iPenalty);

// The defender who blocks a kick (lBlockPlayer) and the player who falls on the
// ball (lBlockRecover), from the coverage unit of the side without the ball:
// the best of coverage score plus a chance; a quarter of the time the blocker
// himself recovers, otherwise the second best. 0 where nobody is there.
void ChooseKickBlocker();

} // namespace modSTEngine
