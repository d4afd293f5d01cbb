#pragma once
// The recruiting module. For now it holds the choice of a new player's style
// within his position; the weekly recruiting routines join it here.
#include <cstdint>

class clsPlayer;
class clsRecruit;

namespace modRecruiting {

// Chooses iPlayerType from the player's potential ratings and position (a
// mobile or drop-back passer, a cover or press corner, ...). A player whose
// position code is outside 1 to 17 keeps the type he has.
void SetPlayerType(clsPlayer& oPlayer);

// Creates the year's recruit class. Until the recruit pool is built a league
// starts without recruits.
void CreateRecruitClass();

// --- In season ---
// Every team's visit candidates of the week (weeks 1 to 15).
void BuildInSeasonVisitList();
// Each computer-run team books its first usable candidate as this week's visit.
void SetCpuInSeasonVisits();
// Every eligible uncommitted recruit's schools and interest.
void UpdateRecruitInterest(std::int16_t iNewClass, std::int16_t iFinal);
// The recruit's high-school season statistics for the week.
void UpdateRecruitSeasonStats(clsRecruit& oRecruit);

} // namespace modRecruiting
