#pragma once
// The postseason's selection rules, each a small routine or named limit so
// that every cell can be read on its own: the wins a bowl asks for, the
// at-large order, the scores of the series pools, the sixteen-team field's
// seed scores and its bracket.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace modPostseason::bands {

// Ordinary bowls: the wins a preset team, a tie-in team and an at-large team
// need, and the tie-in orders served.
inline constexpr std::int16_t kPresetWins = 6;
inline constexpr std::int16_t kTieInWins = 5;
inline constexpr std::int16_t kAtLargeWins = 4;
inline constexpr std::int16_t kTieInOrders = 10;
// The at-large order of a team with enough wins, lowest first.
double AtLargeScore(std::int16_t iWins, double dPrestige, std::int16_t iComputerRank);

// The series bowls: a bid conference's champion by its series place (its
// computer place + 10 when unranked); the at-large pool's scores, highest
// first: the top places of conferences without a bid, strong independents,
// then unplaced teams down the ranking while the pool is short.
double ChampionScore(std::int16_t iSeriesRank, std::int16_t iComputerRank);
inline constexpr std::int16_t kNonBidTopPlaces = 6;
double NonBidScore(std::int16_t iPlace);
bool IndependentQualifies(std::int16_t iSeriesRank, std::int16_t iWins);
double IndependentScore(std::int16_t iSeriesRank);
inline constexpr std::int16_t kPoolFillFrom = 3;
inline constexpr std::int16_t kPoolFillThrough = 25;
inline constexpr std::size_t kPoolTarget = 6;
double PoolFillScore(std::int16_t iPlace);
// The four-team playoff's seeds of slots 1 to 4 (index 0 unused).
inline constexpr std::int16_t kFourTeamSeeds[] = {0, 1, 4, 2, 3};

// The sixteen-team field: an automatic bid's seed score (its series place
// within the ranked places, else its computer place + 10).
inline constexpr std::int16_t kField = 16;
inline constexpr std::int16_t kRankedPlaces = 25;
double AutoBidScore(std::int16_t iSeriesRank, std::int16_t iComputerRank);
// The bracket slot of a seed in the round of a week (19, 20, 21).
std::size_t BracketSlot(std::int16_t iSeed, std::int16_t iWeek);
// A round's games: two slots and the series site (1 = the highest series number).
struct Pairing {
    std::size_t a, b;
    std::size_t iSite;
};
std::vector<Pairing> RoundPairings(std::int16_t iWeek);

} // namespace modPostseason::bands
