#pragma once
// The weights and counts of the awards, each a small routine so that every
// cell can be read on its own: the depth-chart entries a preseason watch list
// takes from a team, its length, the coaches' scores, the winners' lift and
// the positions that fill two places on an all-star team. (The award score by
// position is modRanking::AwardScore.)
#include <cstddef>
#include <cstdint>
#include <vector>

class clsTeam;

namespace modRanking::bands {

// The depth-chart entries an award's watch list takes from one team, in order.
std::vector<std::int32_t> WatchedEntries(std::int16_t iAward, const clsTeam& team);
// How many players a watch list names in a league of so many teams (one draw).
std::size_t WatchListCount(double dTeams);
// A coach's case for the finalists from his team's ranks (0 = not ranked in a
// poll), and for coach of the year with the win fraction added.
double CoachFinalistScore(int iComputerRank, int iCoachRank, int iMediaRank, int iTalentRank, std::int32_t N);
double CoachOfTheYearScore(double dWinPercent, int iComputerRank, int iCoachRank, int iMediaRank, int iTalentRank,
                           std::int32_t N);
// A candidate's winner score from his award score and his team's computer rank (one draw).
double WinnerScore(double dAwardScore, int iComputerRank);
// Whether a position fills two places on an all-star team.
constexpr bool TwoPlaces(std::int16_t iPos) {
    return iPos == 4 || iPos == 6 || iPos == 7 || iPos == 9 || iPos == 10 || iPos == 12 || iPos == 13;
}

} // namespace modRanking::bands
