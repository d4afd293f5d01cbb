#pragma once
// The offence's side of a snap: credit and blame of the blockers, carriers,
// passers and receivers, the target and the carrier among the receivers, the
// play sentence; and overtime, which the game loop hands over to here.
#include <cstdint>

namespace modOffEngine {

// Overtime periods until one ends with the scores different.
void PlayOvertime();

// --- Involvement of the snap: each may name a player in the game state ---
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
// The receiver on the field who carries on a receiver run.
std::int32_t ChooseReceiverRunner();
// Sets lReceiver to the target (-1: the quarterback runs instead).
void ChooseTargetReceiver();
// Sets iOPlayType 3, 4 or 5 from the target's route.
void SetPassDepthFromRoute();
// The play sentence into sPBPMes.
void BuildOffensePlayText();

} // namespace modOffEngine
