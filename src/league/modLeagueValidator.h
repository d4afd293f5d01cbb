#pragma once
// Checks a league before it is built: its teams, conferences, divisions,
// rivals, bowls and the reference data they lean on (cities, high schools,
// junior colleges, injuries, morale rules, recruiting services, awards).
// League creation lets the user edit teams and conferences in the working
// copies of the templates; a league that breaks one of these rules would
// crash or quietly misbehave later in the season (a missing team row, a
// title game of a team against itself, a playoff without sites), so creation
// refuses it with the message of the first problem found.
#include "platform/Database.h"

#include <string>
#include <vector>

namespace modLeagueValidator {

// What is wrong, one value per rule.
enum class LeagueFault {
    MissingTable,        // a table the league needs is not there
    LeagueRow,           // no League row with Id 1
    TeamCount,           // no teams, or more than the game can carry
    TeamIdGap,           // team ids do not run 1..N
    TeamText,            // school name, nickname or abbreviation empty, too long or with bad characters
    DuplicateSchool,     // two teams with one school name
    DuplicateAbbr,       // two teams with one abbreviation
    TeamConference,      // a team in a conference that does not exist
    TeamCity,            // a team whose city is missing or in an unknown state
    TeamColor,           // a colour code without a name, or a black secondary colour
    TeamPrestige,        // team prestige outside 1..100
    Rival,               // no rival, or a rival that is not another team
    OneSidedRival,       // the rival does not name the team back (or in another week)
    RivalNeverMeets,     // rivals of one conference whose round robin may not pair them
    ConferenceCount,     // no conference, or more than 30
    ConferenceId,        // a conference id outside 1..30
    ConferenceText,      // conference name or abbreviation empty, too long or with bad characters
    ConferenceTeamCount, // the teams column differs from the real count
    ConferenceSize,      // a conference outside 7..14 teams (the independents: exactly 4)
    DivisionCount,       // Divs other than 1 or 2
    DivisionSplit,       // a two-division conference split the schedule cannot use
    DivisionName,        // a division id without a Division row
    ConferencePrestige,  // conference prestige 0 or below
    Independents,        // more than one group of independents
    ChampGame,           // a title game for the independents
    BidCount,            // too many automatic series or playoff bids
    SeriesBowls,         // not exactly four series bowls (DMCS 1-4), or one that is no playoff site
    PlayoffSites,        // fewer than eight playoff sites
    BowlCount,           // more ordinary bowls than the selection can hold
    BowlWeek,            // an ordinary bowl outside weeks 18-20
    BowlTieIn,           // a tie-in to an unknown conference, twice in one bowl, or a repeated order
    BowlTeam,            // a preset team that does not exist
    BowlCity,            // a bowl city that does not exist
    BowlName,            // a bowl name empty, repeated, too long or with an apostrophe
    StateWithoutHighSchool,
    HighSchool,          // a school with a bad state, region, id or a repeated name
    JuniorCollege,       // a region without a junior college, or a bad row
    CityTable,           // too few or too many cities, a state without a city, a bad row
    Injury,              // a severity class without an injury, or a bad range
    Morale,              // a bad morale rule, or a level without a catch-all rule
    RecruitService,      // not fifteen services, three per region ranked 1-3
    RecruitRegion,       // the five regions are not there as named
    AwardTitle,          // an award 1-14 without a name
};

struct LeagueProblem {
    LeagueFault eFault;
    std::string sMessage;
};

// The most teams a league may have: as many as the save file's configuration
// record holds.
inline constexpr int kMaxTeams = 200;

// A city's name as the league keeps it: once the blanks around it are cut, 1
// to 30 letters, digits, blanks, &, - or '. Creation refuses a city table with
// any other name; the create-league screen checks a typed city by it too.
bool IsCityName(const std::string& sName);

// Every problem found, in the order of the checks (league, teams, rivals,
// conferences and divisions, bowls, reference data). Empty when the league is
// sound. dbStats is the league's statistics database, dbSetup its setup
// database; both must be open. A message quotes a text of the tables (a
// city, a school, a conference, a bowl) as a received name is quoted
// (platform::ShownName): the tables are the user's edits, or a file's.
std::vector<LeagueProblem> CheckLeague(platform::Database& dbStats, platform::Database& dbSetup);

// Checks the open league's working databases (modDatabase::g_dbStats and
// g_dbSetup): the empty text when the league is sound, otherwise the message
// of the first problem, ready to show.
std::string CheckOpenLeague();

} // namespace modLeagueValidator
