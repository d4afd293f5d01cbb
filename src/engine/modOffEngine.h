#pragma once
// The offence's side of a snap: the target and the carrier among the
// receivers, the depth of the pass and the yards after the catch; the credit
// and blame of the passers, receivers, blockers and backs, and how worn a
// ball carrier is; the play sentence with its grade sentences; and overtime,
// which the game loop hands over to here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace modOffEngine {

// Overtime periods until one ends with the scores different.
void PlayOvertime();

// --- Target and receivers ---
// The option slot code (1 back, 2 fullback, 3-5 receivers 1-3, 6 tight end,
// 10-11 wingbacks, 12-13 tight ends 2-3, 14-15 receivers 4-5) of the lineup slot
// the player stands in; 0 when he stands in none.
std::int16_t GetLineupSlotCode(std::int32_t lPlayerId);
// How open a candidate gets: a roll from iLow to iHigh on top of his open score
// and the option's bonus, or 1 for a receiver who has had his share of the ball
// in this game; nothing when the player cannot be found.
std::optional<double> GetReceiverOpenScore(std::int32_t lPlayerId, std::int16_t iLow, std::int16_t iHigh,
                                           std::int16_t iOption);
// Sets lReceiver to the target (-1: the quarterback runs instead).
void ChooseTargetReceiver();
// Sets iOPlayType 3, 4 or 5 from the depth of the target's route.
void SetPassDepthFromRoute();
// The receiver on the field who carries on a receiver run; 0 when none.
std::int32_t ChooseReceiverRunner();
// Yards after the catch of a completion to the receiver (id as decimal text).
std::int16_t ComputeYardsAfterCatch(const std::string& sReceiverId);
// The same by the receiver's id, without making its text (every completion asks).
std::int16_t ComputeYardsAfterCatch(std::int32_t lReceiverId);

// --- Credit and blame: each may write its one mark in the game state ---
// How worn a ball carrier is: 0 fresh, 1 to 3 increasingly for this quarter, 4
// overworked in this game.
std::int16_t CheckRunnerFatigue(std::int32_t lPlayerId);
// The blocker may still be credited with a pancake / key run block: the id, else 0.
std::int32_t IsPancakeCandidate(std::int32_t lPlayerId);
std::int32_t IsRunBlockCandidate(std::int32_t lPlayerId);
void CreditRunBlock();
void CheckCreatedRun();
void CheckMissedBlock();
void CheckMissedHole();
void CheckBadPass();
void CheckIncorrectRoute();
void CheckDroppedPass();
void CheckGreatPass();
void CheckGreatCatch();
void CreditPassPancake();
// The blocker who gave up the sack into lSackAllowed.
void ChooseSackAllowedBlocker();

// --- The play sentence ---
// The snap's line with its grade sentences, sent to the game log with the
// play's penalty lines; then the snap's injury roll. With bRead false nobody
// reads the line (no log, screen or watcher): only the draws its words take
// are made, and g.sPBPMes is left as the play left it.
void BuildOffensePlayText(bool bRead = true);
// One grade sentence (code 1 to 16) about the player; empty for another code.
std::string BuildGradeText(std::int32_t lPlayerId, std::int16_t iCode);
// The words of the target's route ("post ", "screen " ...), "pass " when he has
// none; nothing when the called play cannot be found.
std::optional<std::string_view> GetRouteName();

} // namespace modOffEngine
