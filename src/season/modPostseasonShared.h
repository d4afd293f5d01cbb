#pragma once
// What the postseason's own files share: team lookups that tolerate a missing
// id, the games, rows and letters every selection writes.
#include "season/modPostseason.h"

#include "platform/Database.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class clsTeam;

namespace modPostseason::detail {

std::shared_ptr<clsTeam> Team(std::int32_t lTeam);
std::string TeamName(std::int32_t lTeam);
// -1 for an id that names no team, so an empty place never matches a conference.
std::int16_t ConferenceOf(std::int32_t lTeam);
std::int16_t Wins(std::int32_t lTeam);
std::int16_t DMCSRank(std::int32_t lTeam);
std::int16_t CPCSRank(std::int32_t lTeam);
// The team at a place of the championship-series ranking; 0 past its end.
std::int16_t SeriesTeamAt(std::int32_t lPlace);
bool IsHuman(std::int32_t lTeam);

// Schedules a postseason game (day 6, 13:00, non-conference); false when the
// schedule refuses it or a team id names no team.
bool AddPostseasonGame(std::int16_t iWeek, std::int32_t lAway, std::int32_t lHome, std::int16_t iBowlId);
// A letter from the athletic director in this week (team 0: every inbox).
void SendLetter(const std::string& sSubject, const std::string& sMessage, std::int16_t iTeam);
// Who of a pairing hears of it, and his opponent: the first team when it is
// human, else the second when it is; nobody otherwise.
std::optional<std::pair<std::int16_t, std::int16_t>> HumanOfPairing(std::int16_t iFirst, std::int16_t iSecond);

// A BowlHistory row of this season; an ordinary bowl leaves Playoffs at its default.
void AddBowlHistory(std::int16_t iBowlId, std::int16_t iTeam1, std::int16_t iTeam2, std::optional<std::int16_t> iCode);
void AddPlayoffRow(std::int16_t iTeam, std::int16_t iSeed, std::int16_t iWeek);

BowlSite SiteFromRow(const platform::DbRow& r);
// BowlGames rows by a condition and order of the program's own text.
std::vector<BowlSite> ReadBowls(const std::string& sWhereOrder);

} // namespace modPostseason::detail
