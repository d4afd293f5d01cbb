#pragma once
// The new-year rollover and the league's long-lived tables. For now it holds
// the making of a team's all-time roster table; the rollover joins it here.
#include <cstdint>
#include <string>

namespace modOffseason {

// The all-time roster table of a team: "Team", the id and "Players".
std::string TeamPlayersTable(std::int16_t iTeam);

// Creates the team's all-time roster table in the statistics database: PlayerId
// (the key), FirstName, LastName, Pos, StartYear, FinishYear and TeamHOF, all
// whole numbers that start at 0. An error when the table exists already.
void CreateTeamPlayersTable(std::int16_t iTeam);

} // namespace modOffseason
