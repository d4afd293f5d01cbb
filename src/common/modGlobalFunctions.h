#pragma once
// Helpers shared across the game: the text forms of class years, heights,
// ordinals and lists of names, the state and region lookups by code and name,
// and the message wrappers that reach the in-game dialog through the host.
#include "platform/Database.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace modGlobalFunctions {

// "Freshman" .. "Senior"; empty text otherwise.
std::string GetClassYearName(std::int16_t iClassYear);
// Feet, a dash and inches: 70 gives 5-10.
std::string GetHeightText(std::int16_t iInches);
// The number with its ordinal suffix: 1st, 12th, 22nd, 111th.
std::string GetOrdinalSuffix(std::int16_t iNumber);

// The text without the blanks (spaces and tabs) around it.
std::string TrimText(const std::string& s);
// The text without the spaces around it; tabs stay.
std::string TrimSpaces(const std::string& s);
// The text with its letters a to z in upper case.
std::string UpperText(std::string s);
// Names as a message lists them: the first nShown separated by "; ", then
// "; and 3 more" for the rest. Empty for none.
std::string ListedNames(const std::vector<std::string>& asNames, std::size_t nShown);

// State name of a code (upper-cased first); an unlisted code comes back as given.
std::string GetStateName(const std::string& sCode);
// Code of an exact state name ("District of Columbia" for DC); "NA" otherwise.
std::string GetStateAbbr(const std::string& sName);
// 1 for one of the 51 codes exactly as written, else 0.
std::int16_t IsKnownState(const std::string& sCode);
// Region name of an exact code; an unlisted code falls into "Atlantic East".
std::string GetRegionOfState(const std::string& sCode);
// The number 1..5 of that region, as GetRegionNumber(GetRegionOfState(sCode))
// reads it, without the name between.
std::int16_t GetRegionNumberOfState(const std::string& sCode);
// The state's name as the City table of the setup database holds it: the full
// name of a code, DC as "District of Columbia". An unlisted code comes back as given.
std::string GetCityStateName(const std::string& sCode);
// The City rows (every column) of a state code, in Id order: the cities a new
// city of that state copies its weather from, and a game's fallback weather.
// Empty for an unlisted code or a state without cities.
platform::DbRows GetStateCities(const std::string& sCode);
// Region number 1..5 of a region name; 5 when unlisted.
std::int16_t GetRegionNumber(const std::string& sRegion);
// Region abbreviation of a region number; "W" when unlisted.
std::string GetRegionAbbr(std::int16_t iRegion);

// A number as the player typed it into a box: blanks around it, an optional
// sign, digits with at most one decimal point. Anything else (separators,
// exponents, hexadecimal, currency) is no number.
std::optional<double> ParseTypedNumber(const std::string& sText);
// A whole 16-bit number as the player typed it into a strategy, formation,
// game plan or playbook box: the same grammar with an optional exponent
// ("1e2"), rounded to the nearest with a half going to the even neighbour
// (2.5 gives 2, 3.5 gives 4). A value outside 16 bits is no number.
std::optional<std::int16_t> ParseTypedInt16(const std::string& sText);
// The same grammar read as a real, unrounded and unbounded: the strategy
// screens' checks add the typed values as reals before rounding the total.
std::optional<double> ParseTypedReal(const std::string& sText);

// Grid texts: a uniform number in two digits at least (7 shows as 07), an
// average with two decimals, and a rating padded on the left so that a column
// of them lines up (three blanks below 10, one below 100).
std::string FormatUniformNumber(std::int16_t iNumber);
std::string FormatGPA(double dGPA);
std::string PadRating(std::int16_t iRating);

// An OK message in the in-game dialog; returns once the user has answered.
void ShowMessage(const std::string& sMessage);
// A yes-or-no question in the in-game dialog: 1 yes, 0 no.
std::int16_t AskYesNo(const std::string& sMessage);

// --- Long loops, waits and the progress window ---

// Lets waiting window messages run (the window stays alive in long loops).
void YieldIfInputPending();
// Advances the progress window unless the simulation asked for no progress.
void ProgressTick(std::int32_t lStep);
// Waits that many seconds while the window stays alive; never ends early when
// the clock passes midnight.
void Wait(double dSeconds);

// --- League lookups ---

// Puts a recruit on a team's watch list; one already there stays as he is.
void AddToWatchList(std::int32_t lRecruitId, std::int16_t iTeamId);
// A team's regular-season record (weeks 1 to 15) against teams ranked in the
// top 25 now of the media poll (1) or the coaches' poll (2). A tie is a loss.
void GetRecordVsTop25(std::int16_t& iWins, std::int16_t& iLosses, const std::string& sTeamId, std::int16_t iPoll);

// Position counts indexed by position code (0 to 20).
using PositionCounts = std::array<std::int16_t, 21>;
// Adds 1 per active player of the team who is not redshirted this season.
void CountPlayersByPosition(std::int16_t iTeamId, PositionCounts& counts);
// 1 when the team has enough players at the position to lose one (relaxed 1:
// the lower bar for a redshirt or a position switch), else 0.
std::int16_t PositionDepthIsEnough(std::int16_t iPos, std::int16_t iTeamId, std::int16_t iRelaxed);

// --- The playbook screens' columns ---

// The player at the depth chart entry an offensive option code names in the
// team's chart (1 RB, 2 FB, 3 SE, 4 FL, 5 third WR, 6 TE, 7 QB starters; 8 and
// 9 RB entries 2 and 3, 10 and 11 wingback 1 and 2, 12 and 13 TE 2 and 3, 14
// and 15 third WR 2 and 3); 0 for any other code or no such team.
std::int32_t GetOffDepthStarter(std::int16_t iCode, const std::string& sTeamId);
// The position text of an option code ("RB", "FB", "WR", "TE", "QB", "WB");
// empty outside 1 to 15. The team plays no part.
std::string GetOffSlotPosition(std::int16_t iCode, const std::string& sTeamId);
// The fit dot of a formation for a philosophy (by GetOffPhilosophyName, so any
// id outside 1 to 6 reads "Balanced") or a front (by GetDefPhilosophyName, any
// other id "4-3"): the blue dot's full path for a formation it favours, the red
// dot's for one it works against, empty for the others.
std::string MarkOffFormationFit(std::int16_t iPhilosophy, std::int16_t iFormation);
std::string MarkDefFormationFit(std::int16_t iFront, std::int16_t iFormation);

// --- Pictures of people ---

// A player's photo (graphics/players/TEAM_First_Last.jpg) or generated face
// (graphics/fac/<code><letter>.jpg); empty text when neither exists. With an
// empty prefix the result is a full path; with a prefix (a web page's relative
// folder such as "..") it is prefix/players/... or prefix/fac/.... The prefix is
// replaced by the face folder.
std::string GetPlayerPhotoPath(std::int32_t lPlayerId, std::string& sPrefix);
// The one coach picture, fac/alumni.jpg; empty text when missing. An empty
// prefix becomes the program's graphics folder.
std::string GetCoachPhotoPath(std::string& sPrefix);

} // namespace modGlobalFunctions
