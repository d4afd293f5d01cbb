#pragma once
// Player rating formulas shared across the game.
//
// This module gathers what grades and shows a player's ratings:
//  - the position factors that turn a raw athletic attribute (or Hands) into a
//    grade relative to what the position demands;
//  - the display scales (stars, ten-point, twenty-point) for overall values;
//  - the position overalls, per-level values and cards (added with generation).
// Player development adds its growth routines here later.
#include <cstdint>

class clsPlayer;

namespace modPlayerDev {

// Seeds the game's random source from the clock; called once at start-up.
void ReseedRandom();

// --- Position factors -------------------------------------------------------
// Each divides the value by the position's factor (rounded half to even) and
// caps the result at 100. Kickers, punters, athletes and unknown codes get the
// value itself, capped at 100. Speed also grades Acceleration.
std::int16_t AdjustAgilityForPos(std::int16_t iValue, std::int16_t iPos);
std::int16_t AdjustSpeedForPos(std::int16_t iValue, std::int16_t iPos);
std::int16_t AdjustStrengthForPos(std::int16_t iValue, std::int16_t iPos);
std::int16_t AdjustJumpingForPos(std::int16_t iValue, std::int16_t iPos);
std::int16_t AdjustAggressivenessForPos(std::int16_t iValue, std::int16_t iPos);
std::int16_t AdjustHandsForPos(std::int16_t iValue, std::int16_t iPos);

// --- Display scales ---------------------------------------------------------
// Thresholds are exclusive: the value must lie strictly above a band's floor.
// Stars in half steps from 1 to 5.
double ConvertToStars(double dValue);
// Whole numbers from 1 to 10.
double ConvertToTenScale(double dValue);
// Whole numbers from 1 to 20, one step every three points.
double ConvertToTwentyScale(double dValue);

// --- Position overalls and values per scouting level ------------------------
// Each sets CurrOverall (from the position's current-overall getter),
// FutureOverall (from the true potentials), the current and future value of
// scouting levels 1 to 5 (from the scouted values) and the position's cards.
void CalcQBOverall(clsPlayer& oPlayer);
void CalcRBOverall(clsPlayer& oPlayer);
void CalcFBOverall(clsPlayer& oPlayer);
void CalcWROverall(clsPlayer& oPlayer);
void CalcTEOverall(clsPlayer& oPlayer);
void CalcOLOverall(clsPlayer& oPlayer); // tackles, guards and centres
void CalcDEOverall(clsPlayer& oPlayer);
void CalcDTOverall(clsPlayer& oPlayer);
void CalcILBOverall(clsPlayer& oPlayer);
void CalcOLBOverall(clsPlayer& oPlayer);
void CalcCBOverall(clsPlayer& oPlayer);
void CalcFSOverall(clsPlayer& oPlayer);
void CalcSSOverall(clsPlayer& oPlayer);
// Kickers and punters also grade their field-goal, kickoff and punt cards.
void CalcKOverall(clsPlayer& oPlayer);
void CalcPOverall(clsPlayer& oPlayer);

// --- Play cards -------------------------------------------------------------
// The passing card ("QB51" .. "QB23") from a quarterback rating.
void AssignQBCard(clsPlayer& oPlayer, std::int16_t iRating);
// The run card of a back ("RB51" .. "RB2O3"); the side is inside when the
// inside score is strictly greater.
void AssignRBCard(clsPlayer& oPlayer, std::int16_t iRating, std::int16_t iInside, std::int16_t iOutside);
// The fullback card: 5, 41, 42, 31, 32 or 2.
void AssignFBCard(clsPlayer& oPlayer, std::int16_t iRating);
// A receiver's run card: outside cards only, none above "RB4O2".
void AssignWRRunCard(clsPlayer& oPlayer, std::int16_t iRating);

// One development pass over every player on a team; mode 3 is the in-season growth.
void DevelopPlayers(std::int16_t iMode);

} // namespace modPlayerDev
