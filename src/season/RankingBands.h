#pragma once
// The bands of the fans' interest, each a small function so that every edge
// can be read on its own.
#include <cstdint>

namespace modRanking::bands {

// Talent and media poll places: the top nine, then by share of the n teams.
double PlaceBand(std::int16_t iRank, double n);
double WinBand(double dWinShare);
double PrestigeBand(double dPrestige);
double FanScore(double dTalent, double dWins, double dMedia, double dPrestige, std::int16_t iGames);
// The new interest before rounding, in the season or out of it.
double FanInterest(bool bSeason, double dOld, double dScore, double dPrestige);

} // namespace modRanking::bands
