#pragma once
// File helpers of league creation, loading and saving.
#include <string>

namespace modLeagueSetup {

// True when the file can be opened for reading.
bool FileExists(const std::string& sPath);
// Copies source over target when the source exists; any failure is ignored
// and leaves the target as it was.
void CopyFileIfExists(const std::string& sSource, const std::string& sTarget);

// Stand-ins until league creation is built: the reference data a load rebuilds.
// Row 1 of League (name, abbreviation) into the league and the conference list
// from Conference (statistics database); the morale rules from Morale (setup
// database); the count of the face pictures (nothing to count into yet).
void LoadLeagueInfo();
void LoadMoraleTable();
void CountPlayerPhotos();

} // namespace modLeagueSetup
