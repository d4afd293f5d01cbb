#pragma once
// The recruiting module. For now it holds the choice of a new player's style
// within his position; the weekly recruiting routines join it here.
class clsPlayer;

namespace modRecruiting {

// Chooses iPlayerType from the player's potential ratings and position (a
// mobile or drop-back passer, a cover or press corner, ...). A player whose
// position code is outside 1 to 17 keeps the type he has.
void SetPlayerType(clsPlayer& oPlayer);

// Creates the year's recruit class. Until the recruit pool is built a league
// starts without recruits.
void CreateRecruitClass();

} // namespace modRecruiting
