#pragma once
// The league's schedule: adding a game (the only way into the week lists, the
// postseason's games too), the game of the week, and the regular season a new
// league or a new year receives: conference round robins, week-15 rivalries,
// standing matches and series, and the non-conference fill.
#include "common/SortEntry.h"
#include "season/clsSchedule.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace modSchedule {

// Games scheduled for team id 1 to 200 this season (slot 0 unused).
extern std::array<std::int16_t, 201> g_iGameCount;

// Outside the season no team is given more games than this.
inline constexpr std::int16_t kGameLimit = 13;
// Every game of the league is played on the same day code at the same hour.
inline constexpr std::int16_t kGameDay = 6;
inline constexpr double kKickoff = 13.0;

// Conference codes of AddGame below 0: a non-conference game whose home team
// follows the year rule, and one whose slots already say who is at home.
inline constexpr std::int16_t kNonConference = -1;
inline constexpr std::int16_t kNonConferenceAwayHome = -2;

// Adds one game between the teams in slots iFirst and iSecond of aiSlots (team
// ids by slot) and returns whether it was added. Home and away: in the season,
// in an odd year or with code -2 the first slot's team is away; otherwise it is
// at home. A conference game (code 0 and above) whose first slot names the
// second slot's team as its week-15 rival (rivals, indexed by slot) moves to
// week 15 in a conference of 9 or 14 teams when both are free then, else to
// week 14 when both are free then, else keeps its week; iWeek tells the caller
// where it went. Refused, with nothing changed: outside the season a team with
// kGameLimit games; a team that already plays that week; a slot without a
// team. With iEmail 1 a human team hears of its fill-in game by e-mail.
bool AddGame(std::int16_t& iWeek, std::int16_t iFirst, std::int16_t iSecond, std::int16_t iDay, double dTime,
             std::int16_t iConference, std::span<const std::int16_t> aiSlots, std::span<const SortEntry> rivals,
             std::int16_t iBowlId, std::int16_t iEmail);

// The game of the current week: the one whose teams have the smallest sum of
// media poll ranks, if below 100; the earlier game on equal sums; else none.
void SetGameOfTheWeek();

// The team's game of a week, nullptr when it has none or the week list lacks it.
std::shared_ptr<clsSchedule> GetTeamGame(std::int16_t iTeam, std::int16_t iWeek);

// The season's regular schedule from empty weeks and counts: the round robins
// of every conference of 7 to 14 teams, the week-15 rivalries, the standing
// matches and the non-conference fill up to 8 games.
void CreateLeagueSchedule();

// A conference's round robin by the table of its size (the Conference row's
// teams). When the teams found in the team list are another count, or its
// divisions do not split as the table needs, it plays the table of the count
// found with the teams grouped in team-list order; outside 7 to 14 found it
// plays none.
void ScheduleConference(std::int16_t iConference, std::int16_t iSize);
// Adds the table of a size for teams already laid into slots 1 to iSize.
void AddConferenceGames(std::int16_t iSize, std::span<const std::int16_t> aiSlots, std::int16_t iConference);

// Week-15 games between rivals of different conferences (or of a group of four).
void ScheduleRivalryGames();
// One game for every row of SchedMatch that still finds a week free for both.
void ScheduleCustomMatches();
// Non-conference games in the weeks 4 to 13, in a drawn order, for the teams
// with at most iTarget games.
void FillNonConferenceGames(std::int16_t iTarget);
// Drops the SchedMatch rows whose last year has passed; 0 never expires.
void DeleteExpiredSchedMatches();

} // namespace modSchedule
