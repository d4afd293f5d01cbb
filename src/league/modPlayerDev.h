#pragma once
// Player rating formulas shared across the game.
//
// This module gathers what grades and shows a player's ratings:
//  - the position factors that turn a raw athletic attribute (or Hands) into a
//    grade relative to what the position demands;
//  - the display scales (stars, ten-point, twenty-point) for overall values;
//  - the position overalls, per-level values and cards (added with generation);
//  - development: growth toward the potentials, in season and in the full pass
//    of a junior-college recruit, with what each in-season pass changed.
#include <cstdint>
#include <string>

class clsPlayer;
class clsPlayerSeasonStats;
class clsTeam;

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

// --- Development ------------------------------------------------------------
// The two kinds of pass: the full pass also moves intelligence, adaptability
// and weight and reads the training split; the in-season pass moves skills only.
enum class eDevMode : std::int16_t { Full = 1, InSeason = 3 };

// Every rostered, not graduated player of a team that exists, in list order:
// his baseline, his pass with a coaching factor from his coach and his season
// so far, his changes and his playing-time expectation. Mode 3 is the only one
// the season passes. An academically suspended player stays inactive.
void DevelopPlayers(std::int16_t iMode);
// One player's pass (mode 1 or 3); he must be on a team that exists.
void DevelopPlayer(std::int32_t lPlayerId, std::int16_t iCoachingFactor, std::int16_t iMode);
// The same with the player and team given. bHumanRules: the training split and
// the slower human growth apply (only the full pass reads them).
void DevelopPlayer(clsPlayer& oPlayer, const clsTeam& oTeam, std::int16_t iCoachingFactor, eDevMode eMode,
                   bool bHumanRules);
// Moves the skills of his position group toward their potentials.
void GrowSkills(std::int32_t lPlayerId, double dDivisor, std::int16_t iEffort, std::int16_t iCoachingFactor);
void GrowSkills(clsPlayer& oPlayer, double dDivisor, std::int16_t iEffort, std::int16_t iCoachingFactor);
// Moves KickReturn, PuntReturn and LongSnapping, whatever his position.
void GrowReturnSkills(std::int32_t lPlayerId, std::int16_t iSpecialTeamsFactor, std::int16_t iMode);
void GrowReturnSkills(clsPlayer& oPlayer, std::int16_t iSpecialTeamsFactor, eDevMode eMode);
// His overalls, level values and cards by the routine of his position; a code
// below 9 outside 1 to 5 counts as a lineman, one above 17 has none.
void CalcOverall(clsPlayer& oPlayer);

// --- What an in-season pass changed -------------------------------------------
// The 34 tracked ratings' values before the pass (0 for one not tracked).
void SaveDevBaseline(std::int32_t lPlayerId);
void SaveDevBaseline(clsPlayer& oPlayer);
// Turns the baselines into changes (0 where the baseline is 0).
void RecordDevChanges(std::int32_t lPlayerId);
void RecordDevChanges(clsPlayer& oPlayer);
// iNew - iOld, or 0 when iOld is 0.
std::int16_t GetRatingChange(std::int16_t iNew, std::int16_t iOld);

// --- Season performance --------------------------------------------------------
// Grades the player's line in the open season table: iLevel gets the playing
// level 1 (a regular with big numbers) to 6 (did not play), and the result is
// a score drawn from the level's band. iGames scales the thresholds (1 to 11
// divide them by 12 - iGames; anything else leaves them whole). A position of
// no group scores 0 and leaves iLevel alone.
std::int16_t GetSeasonPerformance(std::int32_t lPlayerId, const std::string& sPos, clsPlayerSeasonStats& oStats,
                                  std::int16_t& iLevel, std::int16_t iGames);
// Reads the open whole season table's lines at once for a pass that grades
// most of the league: the figures GetSeasonPerformance reads, no others.
void ReadSeasonLines(clsPlayerSeasonStats& oStats);

} // namespace modPlayerDev
