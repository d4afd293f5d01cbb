#pragma once

// The page check the load makes of each database it reads and the save of
// each copy it stages, shared by the two (modGameFlows.cpp) and defined in
// modGameFlowsPages.cpp beside CheckPages and LockBytePage.

#include "platform/BinaryFile.h"
#include "platform/Database.h"

#include <exception>
#include <string>

namespace modGameFlows {

// Whether an error of a database tells of damaged pages (a file that is no
// database at all among them), not of memory or the disk.
bool TellsOfDamagedPages(const std::exception& e);
// Whether the database's pages are sound (its integrity check and its page
// account); the first fault found goes to the standard error after sWhere. A
// check that fails gives its error's words in sWords; bDamaged is false only
// when that error is not one of damaged pages (memory, the disk).
bool PagesSound(platform::Database& db, const std::string& sWhere, bool& bDamaged, std::string& sWords);
// The tables the load reads of a database besides the save file: a missing
// one throws a FileFormatError naming sFile.
void CheckTablesTheLoadReads(platform::Database& db, const char* sFile);
// The refusal of a database whose pages are damaged.
platform::FileFormatError DamagedPages(const char* sFile, const std::string& sWords);

} // namespace modGameFlows
