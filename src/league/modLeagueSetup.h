#pragma once
// Building a new league and reading back what of a league lives in its
// databases rather than its save file: the league's names and conferences,
// the morale rules, the team ids; the weighted name pools, the face pictures
// and the athletic directors' numbers that league creation and every later
// maker of players and coaches share; and the file helpers of the save flows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class clsMoraleList;
class clsPlayer;

namespace platform {
class Database;
}

namespace modLeagueSetup {

// A weighted name pool: name ids, each standing as often as its weight, so a
// uniform draw of a position is a weighted draw of a name.
using NamePool = std::vector<std::int32_t>;
// A state's high-school pick list: school ids, each repeated by a weight that
// falls with the school's prestige number.
using PickList = std::vector<std::int32_t>;
// One recruiting region's pick lists, by the state's place within the region
// (slots 1 to 15; slot 0 unused).
using RegionPickLists = std::array<PickList, 16>;
// The five regions' pick lists (slots 1 "Atlantic East" to 5 "West"; slot 0 unused).
using HighSchoolPicks = std::array<RegionPickLists, 6>;

// True when the file can be opened for reading.
bool FileExists(const std::string& sPath);
// Copies source over target when the source exists; any failure is ignored
// and leaves the target as it was.
void CopyFileIfExists(const std::string& sSource, const std::string& sTarget);

// --- What a league keeps in its databases ---

// The league's name and abbreviation from row 1 of League (a missing row
// names the league "TFL" and keeps the abbreviation), then the conferences.
void LoadLeagueInfo();
// Replaces the conference list with the rows of Conference in id order, each
// with its division ids and team counts (from the teams' Division values when
// the conference declares two or more divisions, else its teams column).
void LoadConferences();
// Appends every team id of Teams, in the table's order.
void GetTeamIds(std::vector<std::int16_t>& aiTeamIds);
// Every team of Teams with its school name, in name order (case ignored; teams
// of one name in id order): the lists the screens offer, each entry keeping
// its own team.
struct TeamName {
    std::int16_t iTeam = 0;
    std::string sName;
};
std::vector<TeamName> GetTeamsByName();
// Appends the rules of the setup table Morale to the morale list, in the
// table's order. A repeated Id is an error (the rules before it stay).
void LoadMoraleTable();
// The same of any setup database, into any list: a save's check of its copies
// reads their rules as the load would, into a list of its own.
void ReadMoraleTable(platform::Database& db, clsMoraleList& rules);

// --- People ---

// Appends every first name to the first pool and every last name to the last
// pool as often as its weight (a weight of 0 or less: not at all).
void BuildNamePools(NamePool& firstPool, NamePool& lastPool);
// Counts the face pictures graphics/fac/<group><nnn>b.jpg per position: those
// numbered below 500 (the first set) and 500 or more (the second set).
void CountPlayerPhotos();
// The counts of the last CountPlayerPhotos for a position code 1 to 17.
std::int16_t GetPhotoCount(std::int16_t iPos, bool bSecondSet);
// Gives the player a face of his position's group (qb017): a set drawn by the
// group's chance, then a picture of that set. With no picture in the set (or
// none found in 1,999 draws) the photo stays as it was.
void AssignPlayerPhoto(clsPlayer& oPlayer);
// Deals the athletic-director numbers 1 to 36 to the teams in list order,
// from a random start, wrapping after 36.
void AssignADPersonalities();

// The id of a first (bFirst) or last name in FirstNames or LastNames, the
// row added when no row has that name (names compare without case).
std::int32_t FindOrAddName(bool bFirst, const std::string& sName);

// --- League creation ---

// What the create-league screen settles before a league is built.
struct NewLeagueSettings {
    std::string sLeagueName = "New College League";
    std::string sLeagueAbbr = "NCL";
    std::string sSaveName = "NCL";
    std::string sTrophy = "Dunmarrow Trophy";
    std::int16_t iStartYear = 2015;
    std::int16_t iPostseason = 2; // 0 "Old DMCS", 1 "16-Team Playoffs", 2 "4-Team Playoffs"
    std::int16_t iUserTeam = 1;
    std::int16_t iAlmaMater = 1;  // the head coach's college, a team id
    std::string sCoachFirst;      // empty: the generated name stays
    std::string sCoachLast;
    // Options 1 to 4, 1 yes and 0 no: the user may be fired, playoff statistics
    // count for records, underclassmen declare, academic suspensions.
    std::array<std::int16_t, 5> aiOptions{0, 1, 1, 1, 1};
    // The user's team's task switches 1 to 9 (budget, scheduling, roster, game
    // plan, staff, transfers, recruiting, training, academics): 0 the computer
    // does the task, 1 the user does.
    std::array<std::int16_t, 10> aiAssist{0, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// Stores the settings in the league, configuration, options and the League
// row: names, start year, postseason, display forms, options, the user's team
// as the one human team and its task switches, no deleted e-mails.
void ApplyNewLeagueSettings(const NewLeagueSettings& settings);
// After the build: the user's head coach takes the typed names (found in or
// added to the name tables) and the chosen college.
void SetUserHeadCoach(const NewLeagueSettings& settings);

// Builds the whole league from the working databases (fresh template copies
// with the user's edits, opened) and the configuration the create-league
// screen set: name lists, play catalogue, formations, morale rules, then the
// league itself. Stage "Training Camp", week 1, season 0 afterwards. Nothing
// is written to the save folders.
void CreateNewLeague();
// The build proper (expects the catalogues, formations, name lists and morale
// rules in place); only CreateNewLeague calls it.
void BuildNewLeague();

// The development report of average ratings by position (mode 0 roster
// players, 10 recruits) under testing/; written only at debug level 1.
void WriteRatingsReport(std::int16_t iMode);
void ResetRatingsCounters();

} // namespace modLeagueSetup
