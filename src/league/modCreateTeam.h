#pragma once
// One team of a new league: its row of the template, its city and recruiting
// region, its athletic director and opening budget, its ranking entry and
// record books, and its opening roster of 75 generated players. Also the two
// small rules the roster and the team are made with: a player's playing-time
// expectation and a team's opening alumni prestige.
#include "league/modLeagueSetup.h"

#include <cstdint>

class clsPlayer;
class clsTeam;

namespace modCreateTeam {

inline constexpr std::int16_t kRosterSize = 75;
inline constexpr std::int16_t kScholarshipSlots = 65; // slots 66 to 75 are walk-ons

// The cuts of a team's talent tiers, chosen by its prestige: a roll below
// the tier-5 cut gives tier 5, else below the tier-4 cut 4, and so on; the
// reserve grade sets the tiers of slots 60 to 75.
struct TierCuts {
    std::int16_t iTier5, iTier4, iTier3, iTier2;
    std::int16_t iReserveGrade;
};
TierCuts GetTierCuts(double dPrestige);
// The tier of slots 1 to 59 for a roll of 1 to 100.
std::int16_t TierForRoll(const TierCuts& cuts, std::int32_t lRoll);

// A new player's home state, as its place within the team's region: a roll of
// 40 or less draws any of the region's iStates states (the team's own among
// them), anything else keeps the team's own place.
std::int16_t ChooseHomePlace(std::int16_t iOwnPlace, std::int16_t iStates);

// The class year (1 to 4) of roster slot i with the team's class offset m (1 to 4).
std::int16_t ClassYearOfSlot(std::int16_t iSlot, std::int16_t iOffset);

// Builds team iTeam of the Teams table with its 75 players and registers it
// in the team list; the team's Team<Id>Players table must exist. A team the
// league cannot build (no Teams row, a state without high schools in reach)
// is an error whose text says why; what was made before it stays.
void CreateTeam(std::int16_t iTeam, const modLeagueSetup::NamePool& firstPool,
                const modLeagueSetup::NamePool& lastPool, const modLeagueSetup::HighSchoolPicks& picks);

// Sets the player's playing-time expectation, 1 (highest) to 5, from his
// overalls, class year, redshirt and personality. A player of a class year
// outside 1 to 4 keeps his.
void SetPlayerExpectation(std::int32_t lPlayerId);
void SetPlayerExpectation(clsPlayer& oPlayer);
// A new team's alumni prestige, drawn from the band of its prestige.
void SetAlumniPrestige(clsTeam& oTeam);

} // namespace modCreateTeam
