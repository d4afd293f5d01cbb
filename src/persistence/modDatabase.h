#pragma once
// The two working databases of the open league: setup.dat (reference tables the
// league reads) and stats.dat (the league's own tables, statistics and history).
// One process-wide handle each; every routine that runs SQL borrows them and
// none opens the files itself.
#include "platform/Database.h"

#include <filesystem>
#include <string>

namespace modDatabase {

extern platform::Database g_dbSetup;
extern platform::Database g_dbStats;

// The working files: <user data>/current/setup.dat and stats.dat.
std::filesystem::path SetupDatabasePath();
std::filesystem::path StatsDatabasePath();

// Opens a working database (either handle, at its own path or wherever the
// file stands now) with the settings every connection to one runs under.
// Whatever closes a working database and opens it again opens it here: a plain
// Open would leave the connection on SQLite's defaults.
void OpenWorking(platform::Database& db, const std::filesystem::path& path);

// Open replaces a handle that is already open. Errors of the database (missing,
// locked, damaged file) reach the caller as platform::DatabaseError.
void OpenSetupDatabase();
void CloseSetupDatabase();
void OpenStatsDatabase();
void CloseStatsDatabase();

// Whether SQLite has told either working database damaged (a read or a write
// failed as "malformed" or "not a database") since its file was laid out
// anew: no save may then copy the files over a whole one.
bool WorkingFilesToldDamaged();
// False once the working files are new ones (a save's copies swapped in, a
// league's templates laid out): what SQLite told of the files before is not
// of these. Set back as it was when the files it was told of are put back.
void SetWorkingFilesToldDamaged(bool bDamaged);

// Both working databases closed for the life of the scope (their files can be
// copied or replaced), open again after it; a database that cannot be opened
// again is reported by its next user.
class DatabasesClosed {
public:
    DatabasesClosed();
    ~DatabasesClosed();
    DatabasesClosed(const DatabasesClosed&) = delete;
    DatabasesClosed& operator=(const DatabasesClosed&) = delete;
};

// Whether stats.dat has the table. False when the handle is not open.
bool TableExists(const std::string& sTable);
// Whether the stored query (a view) exists: selector 1 searches setup.dat,
// any other value stats.dat.
bool QueryExists(const std::string& sQuery, int iDatabase);

} // namespace modDatabase
