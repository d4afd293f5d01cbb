#pragma once
// The team record of the save file: the team's own fields, its three depth
// charts, its roster, its standing, its own and its opponents' season statistics
// and the count of the recruiting decisions that follow the record.
//
// What the league database holds about a team (school name, nickname,
// abbreviation, colours, conference, division, city, state and stadium capacity)
// is taken from the Teams and City tables when the team is read.
#include "core/clsTeam.h"
#include "persistence/clsRecordLayout.h"
#include "platform/Database.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace modRecTeam {

// The team fields alone (offsets 0 to 1565 of the record).
const clsRecordLayout<clsTeam>& FieldsLayout();
// The whole fixed part of the record, 4033 bytes.
const clsRecordLayout<clsTeam>& Layout();

// Writes the record and the team's recruiting decisions after it.
void WriteTeam(clsTeam& team, platform::BinaryWriter& w);

// What a team takes from its row of Teams (statistics database) and of City
// (setup database) when it is read.
struct TeamRow {
    std::int16_t iDivision = 0, iConference = 0, CityId = 0, iPrimColor = 0, iSecColor = 0;
    std::int32_t lCapacity = 0;
    std::string sNickname, sAbbr, sName, sCity, sState;
};
using TeamRows = std::map<std::int16_t, TeamRow>;

// The rows of team iTeam; a team the statistics database has no row of is a
// FileFormatError (sFile does not belong to that database).
TeamRow ReadTeamRow(std::int16_t iTeam, platform::Database& dbStats, platform::Database& dbSetup,
                    const std::string& sFile);

// Checks one record and its decisions and moves past them; gives the team's id.
// A team id outside 1 to 200 and a roster naming a player twice are refused.
std::int16_t CheckTeam(platform::BinaryReader& r);

// Reads one record and its decisions into a new team, with what its row holds
// (rows holds one for every team of the file).
std::shared_ptr<clsTeam> ReadTeam(platform::BinaryReader& r, const TeamRows& rows);

constexpr int kMaxTeamId = 200;

} // namespace modRecTeam
