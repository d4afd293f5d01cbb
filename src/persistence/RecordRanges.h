#pragma once
// The ranges the game keeps its ids, codes and counts in, as the record layouts
// declare them for reading: a saved league or a coach file holding a value
// outside them was damaged or made by something else, and is refused with the
// field's name before any later code could use the value as an index.
//
// Each range covers everything the game itself produces (a new object's 0
// included where one can be saved), so a check never refuses the game's own files.
#include "core/clsConfig.h"

#include <cstdint>
#include <limits>

namespace RecordRanges {

constexpr long long kMaxLong = std::numeric_limits<std::int32_t>::max();
constexpr long long kMaxInteger = std::numeric_limits<std::int16_t>::max();

// Any id a record carries: 0 means none.
constexpr long long kIdMin = 0;
// Players, coaches and games are numbered by the league's counters, which start
// again at 1 after the limit.
constexpr long long kMaxCounter = clsConfig::kIdLimit + 1;

// Team ids 1 to 200; 0 where a field can name no team.
constexpr long long kMaxTeam = 200;
// A player's team: -1 while he is a recruit who has not signed.
constexpr long long kUnsignedRecruit = -1;

// Position codes 1 "QB" to 17 "P"; a recruit can also be 18, an athlete.
constexpr long long kMaxPosition = 17;
constexpr long long kAthlete = 18;

// Class years 1 to 4, and 10 once a player has graduated.
constexpr long long kGraduated = 10;

// Offensive styles 1 "West Coast" to 6 "Option"; defensive fronts 1 "4-3" to 7 "4-2-5".
constexpr long long kMaxOffense = 6;
constexpr long long kMaxDefense = 7;

// Formation ids (they index the plays of each formation) and play ids.
constexpr long long kMaxOffFormation = 15;
constexpr long long kMaxDefFormation = 10;
constexpr long long kMaxPlayId = 999;
// The fake field goal is the one play numbered below 0; a team tracks its calls
// like any other play's.
constexpr long long kFakeFieldGoalPlay = -1;
// A playbook's order has 100 places, so it holds at most 100 plays.
constexpr long long kMaxPlaybookPlays = 100;

// Weeks of a stage (the calendar keeps start dates for weeks 0 to 24).
constexpr long long kMaxWeek = 24;

// Rank places 0 to 200 of the team polls and rankings.
constexpr long long kMaxRankPlace = 200;

// Study hall: the academics screen gives a player 0 to 15 hours. A team's pool
// is set each season to at most 84 base hours and 36 of its tutors; the
// computer then takes 5 hours for a weak student of a human team at each of
// the season's four grade checks, so the pool may run below zero, never
// further than every player of a full roster at every check.
constexpr long long kMostPlayerStudyHours = 15;
constexpr long long kMostTeamStudyHours = 84 + 36;
constexpr long long kLeastTeamStudyHours = -4 * 5 * 100;

} // namespace RecordRanges
