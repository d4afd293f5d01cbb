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

#include <memory>

namespace modRecTeam {

// The team fields alone (offsets 0 to 1565 of the record).
const clsRecordLayout<clsTeam>& FieldsLayout();
// The whole fixed part of the record, 4033 bytes.
const clsRecordLayout<clsTeam>& Layout();

// Writes the record and the team's recruiting decisions after it.
void WriteTeam(clsTeam& team, platform::BinaryWriter& w);

// Reads one record and its decisions into a new team, then takes the team's row
// of Teams (statistics database) and City (setup database). A team id outside 1
// to 200, a missing Teams row and a roster naming a player twice are refused.
// Files older than version 150 get the old "Run N Gun" formation shares folded
// into formation 3; a newer file comes back exactly as it was written.
std::shared_ptr<clsTeam> ReadTeam(platform::BinaryReader& r, std::int16_t iVersion, platform::Database& dbStats,
                                  platform::Database& dbSetup);

constexpr int kMaxTeamId = 200;

} // namespace modRecTeam
