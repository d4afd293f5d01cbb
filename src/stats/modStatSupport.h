// Sorting the player lists of the roster, depth chart and transfer screens by a column, as the viewing user sees it,
// and the statistics leader lists drawn from the season tables.
#pragma once
#include "platform/Database.h"

#include <cstdint>
#include <string>
#include <vector>

class clsPlayerSeasonStats;
class clsTeam;

namespace modStatSupport {

// Sorts positions 1 to iCount of alIds (position 0 is not used) by the key a
// column caption names, read at the user's scouting levels for the team whose
// id sTeamId holds. Returns the number n of ids above 0 among them and writes
// those n ids, sorted, to positions 1 to n; later positions stay as they were.
// When sKey differs from sPrevKey the key's own direction is written into
// iDirection (1 highest first, 0 lowest first) and used; when they are equal
// the key's own direction is used, reversed while iDirection is 2. sPrevKey is
// never changed. The sort is stable; a key it does not know leaves the order as
// it was. Captions match exactly, except that "Name" may carry blanks around it
// and "DUR" may come in any case. Lowest first: "#", "Team", "Name", "Pos",
// "Status", "St2", "St", "High School", "Reg".
std::int16_t SortRosterGrid(const std::string& sKey, std::string& sPrevKey, std::vector<std::int32_t>& alIds,
                            std::int16_t iCount, std::int16_t& iDirection, const std::string& sTeamId);

// Sorts positions 1 to iCount of alIds by column iColumn (1 to 10) of the
// statistics category iCategory (1 to 9), read from last season's player
// statistics. Direction 1 puts the best first: the highest value, or the lowest
// in a column where fewer is better; direction 2 the worst. A player without
// last season's row counts as an empty line. Columns 1 to 3 (name, position,
// year) and the empty columns hold no statistic and leave the order as it was.
// Every position past iCount is cleared to 0.
void SortTransferStats(std::int16_t iColumn, std::int16_t iCategory, std::vector<std::int32_t>& alIds,
                       std::int16_t iCount, std::int16_t iDirection);

// One statistics column of the transfer screen's Stats view: its header caption
// and tooltip, and the value of a season line in the column's form: a whole
// number, a plain number, or a display pattern ("###.0"). An empty column has
// no value.
struct TransferStatColumn {
    const char* sCaption = "";
    const char* sTip = "";
    double (*fnValue)(const clsPlayerSeasonStats&) = nullptr;
    const char* sPattern = nullptr; // nullptr a whole number, "" a plain number
    bool bLowFirst = false;         // fewer is better: interceptions thrown, fumbles, drops, sacks allowed, flags
};
// Category 1 to 9 ("Passing" to "Def Turnovers"), column 1 to 7; anything else
// is an empty column.
const TransferStatColumn& GetTransferStatColumn(std::int16_t iCategory, std::int16_t iColumn);
std::string FormatTransferStat(const TransferStatColumn& column, const clsPlayerSeasonStats& oStats);

// Sorts positions 1 to iCount of alIds (recruit ids; position 0 is not used)
// by the key a recruit grid's column code names, as the team iTeamId sees the
// recruits: ratings at its scouting level and only once it has scouted him in
// full, interest through its recruiting service, offers, visits, effort and
// pitch from its own stake. iTeamId 0 means the user's team and comes back
// holding its id. A code other than sLastCol sorts in the key's own direction,
// stores the code in sLastCol and sets iSortDir to 2; the same code again sorts
// the other way (iSortDir 1) when iSortDir was 2, else the key's own way again
// (iSortDir 2). Equal keys keep the order they had. Ids below 1 drop out: the n
// ids above 0 are written sorted to positions 1 to n, later positions stay as
// they were, and n is returned. A code it does not know keeps the order.
std::int16_t SortRecruitGrid(const std::string& sCol, std::string& sLastCol, std::vector<std::int32_t>& alIds,
                             std::int16_t iCount, std::int16_t& iSortDir, std::int16_t& iTeamId);

// A statement of the program's own text and the values bound to it.
struct StatQuery {
    std::string sSql; // empty: nothing to ask the database
    std::vector<platform::DbValue> aParams;
};

// The nine individual leader categories, 1 "Passing" to 9 "Defensive
// Turnovers"; names compare exactly. 0 and "" outside the list.
constexpr std::int16_t kLeaderCategories = 9;
std::int16_t LeaderCategoryIndex(const std::string& sCategory);
std::string LeaderCategoryName(std::int16_t iCategory);

// The season the statistics screens show: the current year, or in the
// Offseason the season just played.
std::int16_t StatSeasonYear();

// The statement of a leader list over PlayerStats<iYear>: the category's
// activity condition, its qualifier when iQualify is 1, the column's order
// (its natural one, reversed for direction 2) and the player id after it.
// A conference of 1 or more scopes to it and ignores the team; otherwise a
// team above 0 scopes to that team. Empty for an unknown category or a code
// below 1.
StatQuery GetStatLeadersSQL(std::int16_t iColumn, const std::string& sCategory, std::int16_t iQualify,
                            std::int16_t iDirection, std::int16_t iConference, std::int16_t iTeam,
                            std::int16_t iYear);

// Fills alIds from position 1 (position 0 holds 0; the list is sized to what
// it holds) with the players of the shown season's leader list, at most iLimit
// of them, and sets iCount to their number. Rows of players no longer in the
// league's list are passed over and do not count. A limit of 0 means 10,000
// and is written back. Passing column 14, the passer rating, rates at most
// 3,000 lines here, highest first (lowest for direction 2). An unknown
// category, a code below 1 or a season without its table lists nobody.
void GetStatLeaders(std::int16_t iColumn, const std::string& sCategory, std::int16_t iQualify,
                    std::vector<std::int32_t>& alIds, std::int16_t& iCount, std::int16_t iDirection,
                    std::int16_t iConference, std::int16_t iTeam, std::int16_t& iLimit);

// The ten team categories, 1 "Total Offense" to 10 "Scoring" in the order the
// leaders screen lists them; 0 and "" outside the list.
constexpr std::int16_t kTeamCategories = 10;
constexpr std::int16_t kTeamStatColumns = 14;
std::int16_t TeamCategoryIndex(const std::string& sCategory);
std::string TeamCategoryName(std::int16_t iCategory);

// How a team column shows its value: nothing, a whole number, one or two
// decimals, a percentage ("100" when exactly 100), minutes and seconds per
// game, the signed turnover margin, or points per game ("0" without games).
enum class eTeamFormat : std::uint8_t { Empty, Integer, OneDecimal, TwoDecimals, Percent, Clock, Margin, PerGame };
struct TeamStatHeader {
    const char* sCaption = "";
    const char* sTip = "";
    eTeamFormat eFormat = eTeamFormat::Empty;
    bool bHighFirst = true; // the order of a first click: the best first
};
// Column 1 to 14 of a team category; an empty column outside them.
TeamStatHeader GetTeamStatHeader(std::int16_t iCategory, std::int16_t iColumn);
// The value a team is ranked on in the column (0 in an empty one).
double GetTeamStatScore(std::int16_t iCategory, std::int16_t iColumn, const clsTeam& oTeam);
// The column's cell for the team ("" in an empty one).
std::string GetTeamStatCell(std::int16_t iCategory, std::int16_t iColumn, const clsTeam& oTeam);
// A percentage in the pattern, or "100" when it is exactly 100.
std::string FormatPer(double dValue, const std::string& sPattern);

// Fills alIds from position 1 (sized to what it holds) with the teams of the
// league, or of conference iConference when it is not 0, ranked on the
// column of the team category: the column's best first, reversed for
// direction 2. An unknown category or column ranks every team at 0, so they
// keep the team list's order; a column below 1 lists none.
void GetTeamStatLeaders(std::int16_t iColumn, const std::string& sCategory, std::int16_t iDirection,
                        std::vector<std::int32_t>& alIds, std::int16_t& iCount, std::int16_t iConference);

// The record archives over the season and career views of a category:
// the qualifier (when iQualify is 1 and the category has one; a category
// without one sets the caller's flag to 0), a team above 0 (in the career
// archive the team of the player's last season) or else, in the yearly archive
// (mode 7), the year, and the order of the archive grid's column code: 20 the
// name, 21 the year (the career archive leaves it unordered), 1 to 14 the
// columns of GetArchiveHeader, reversed for direction 2. A code with no column
// leaves the rows in the view's own order. Empty for an unknown category.
StatQuery GetSeasonArchiveSQL(std::int16_t iColumn, const std::string& sCategory, std::int16_t& iQualify,
                              std::int16_t iDirection, std::int16_t iTeam, std::int16_t iMode, std::int16_t iYear);
StatQuery GetCareerArchiveSQL(std::int16_t iColumn, const std::string& sCategory, std::int16_t& iQualify,
                              std::int16_t iDirection, std::int16_t iTeam);
// Whether the archive of the category can list qualifiers only.
bool ArchiveHasQualifier(std::int16_t iCategory);

struct ArchiveHeader {
    const char* sCaption = "";
    const char* sTip = "";
};
// The archive grid's header of a column code (1 to 14, 20, 21); empty for a
// blank column.
ArchiveHeader GetArchiveHeader(std::int16_t iCategory, std::int16_t iColumn, bool bCareer);
// The cell of column 1 to 14 for a row of the season or career view.
std::string GetArchiveCell(std::int16_t iCategory, std::int16_t iColumn, bool bCareer, const platform::DbRow& row);

// One team's hall of fame, names joined from the name tables: column 1 the
// name, 2 the years, 3 the position, 4 the section, ascending (descending for
// direction 2), with no further key: members equal on the column keep the
// table's order; any other column adds no order.
StatQuery GetTeamHOFSQL(std::int16_t iColumn, std::int16_t iDirection, std::int16_t iTeam);

// A column of the individual leaders grid: caption, tooltip and the season
// line's value, shown as a whole number, with one or two decimals, or in the
// general form (tackles and sacks, which come in halves).
enum class eStatForm : std::uint8_t { Blank, Integer, OneDecimal, TwoDecimals, Number };
struct LeaderColumn {
    const char* sCaption = "";
    const char* sTip = "";
    double (*fnValue)(const clsPlayerSeasonStats&) = nullptr;
    eStatForm eForm = eStatForm::Blank;
};
// Category 1 to 9, column 1 to 14; a blank column outside them.
const LeaderColumn& GetLeaderColumn(std::int16_t iCategory, std::int16_t iColumn);
std::string FormatLeaderCell(const LeaderColumn& column, const clsPlayerSeasonStats& oStats);
// The column a category is listed by when it is chosen: in the individual
// leaders, in the archives and in the team leaders; 0 outside the lists.
std::int16_t DefaultLeaderColumn(std::int16_t iCategory);
std::int16_t DefaultArchiveColumn(std::int16_t iCategory);
std::int16_t DefaultTeamColumn(std::int16_t iCategory);

// The last two characters of a year's text ("2031" -> "31"), for "31-34" spans;
// a shorter text as it is.
inline std::string LastTwo(const std::string& s) { return s.size() <= 2 ? s : s.substr(s.size() - 2); }

} // namespace modStatSupport
