#pragma once
// The offseason's work on the roster and the league's long-lived tables. For
// now it holds the training split a coach is advised to give a player and the
// making of a team's all-time roster table; the rollover joins them here.
#include <cstdint>
#include <string>

class clsPlayer;

namespace modOffseason {

// Stores the recommended training split (football skills, strength, academics,
// adaptability; whole numbers adding up to 100) on the player, from how far
// he stands below his potential, how far from his target weight and how weak a
// student he is. A player past his senior year keeps his split; an id not in
// the player list changes nothing.
void SuggestTraining(std::int32_t lPlayerId);
void SuggestTraining(clsPlayer& oPlayer);

// Signing day's marks on a few of the class's best: thirty of the top 500 of
// the national list (eligible ones) become busts (-1 or -2), forty-five of
// places 500 to 2000 with a boom tendency become booms (+1 or +2), each drawn
// by chance plus his tendency. A recruit marked both ways keeps the boom;
// shorter candidate lists mark everyone on them.
void DrawRecruitBoomBust();

// The all-time roster table of a team: "Team", the id and "Players".
std::string TeamPlayersTable(std::int16_t iTeam);

// Creates the team's all-time roster table in the statistics database: PlayerId
// (the key), FirstName, LastName, Pos, StartYear, FinishYear and TeamHOF, all
// whole numbers that start at 0. An error when the table exists already.
void CreateTeamPlayersTable(std::int16_t iTeam);

// The new year at the close of the season (Season week 22, after a played
// season, which it marks unplayed): the year and the first year move on,
// expired series go, the coming season's statistics table and views are
// made, the play-call trackers start empty.
void RollOverYear();

} // namespace modOffseason
