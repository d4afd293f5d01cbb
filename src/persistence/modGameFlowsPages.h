#pragma once

// The page check the load makes of each database it reads and the save of
// each copy it stages, shared by the two (modGameFlows.cpp) and defined in
// modGameFlowsPages.cpp beside CheckPages and LockBytePage.

#include "platform/BinaryFile.h"
#include "platform/Database.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

namespace modGameFlows {

// Whether an error of a database tells of damaged pages (a file that is no
// database at all among them), not of memory or the disk.
bool TellsOfDamagedPages(const std::exception& e);
// A number of four bytes as the database file lays it, the highest first.
std::uint32_t FileNumber(const std::uint8_t* p);

// Which league file a checked database is: the save folder it lies in once its
// save is in place (the folder a load reads it from, or a save puts it into)
// and its name there (setup.dat or stats.dat). What a check found sound of
// such a file is kept in memory under it, page by page, for the next check of
// a copy of the same file in this process.
struct SoundPagesKey {
    std::filesystem::path folder;
    std::string sFile;
};

// Whether the database's pages are sound (its integrity check and its page
// account); the first fault found goes to the standard error after sWhere. A
// check that fails gives its error's words in sWords; bDamaged is false only
// when that error is not one of damaged pages (memory, the disk). With a key,
// a file found sound is kept as its key's, and a copy whose header and pages
// match what was found sound under its key has only the tables that own a
// page that differs checked again (see modGameFlowsPages.cpp); without one, or
// with nothing kept under it, the whole file is checked.
bool PagesSound(platform::Database& db, const std::string& sWhere, bool& bDamaged, std::string& sWords,
                const SoundPagesKey* pKey = nullptr);
// Lets go of everything found sound: the league's files are another league's.
void ForgetSoundPages();

// What the last keyed page check did, for the benchmarks to see that their
// work happened.
struct PageCheckCounts {
    bool bWhole = false;            // SQLite's check of the whole file ran
    std::uint32_t nPages = 0;       // pages read and digested
    std::uint32_t nChanged = 0;     // of these, pages unlike those found sound under the key
    std::uint32_t nTablesChecked = 0; // tables (with their indexes) SQLite checked one by one
};
PageCheckCounts LastPageCheck();

// The tables the load reads of a database besides the save file: a missing
// one throws a FileFormatError naming sFile.
void CheckTablesTheLoadReads(platform::Database& db, const char* sFile);
// The refusal of a database whose pages are damaged.
platform::FileFormatError DamagedPages(const char* sFile, const std::string& sWords);

} // namespace modGameFlows
