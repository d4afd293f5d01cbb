#pragma once
// File helpers of league creation, loading and saving.
#include <string>

namespace modLeagueSetup {

// True when the file can be opened for reading.
bool FileExists(const std::string& sPath);
// Copies source over target when the source exists; any failure is ignored
// and leaves the target as it was.
void CopyFileIfExists(const std::string& sSource, const std::string& sTarget);

} // namespace modLeagueSetup
