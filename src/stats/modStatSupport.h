// Sorting the player lists of the roster, depth chart and transfer screens by a column, as the viewing user sees it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace modStatSupport {

// Sorts positions 1 to iCount of alIds (position 0 is not used) by the key a
// column caption names, read at the user's scouting levels for the team whose
// id sTeamId holds. Returns the number n of ids above 0 among them and writes
// those n ids, sorted, to positions 1 to n; later positions stay as they were.
// When sKey differs from sPrevKey the key's own direction is written into
// iDirection (1 highest first, 0 lowest first) and used; when they are equal
// the key's own direction is used, reversed while iDirection is 2. sPrevKey is
// never changed. The sort is stable; a key it does not know leaves the order as
// it was. Lowest first: "#", "Name", "Pos", "Status", "St2", "High School".
std::int16_t SortRosterGrid(const std::string& sKey, std::string& sPrevKey, std::vector<std::int32_t>& alIds,
                            std::int16_t iCount, std::int16_t& iDirection, const std::string& sTeamId);

// Sorts positions 1 to iCount of alIds by column iColumn (1 to 10) of the
// statistics category iCategory (1 to 9), read from last season's player
// statistics; iDirection as above.
void SortTransferStats(std::int16_t iColumn, std::int16_t iCategory, std::vector<std::int32_t>& alIds,
                       std::int16_t iCount, std::int16_t iDirection);

} // namespace modStatSupport
