#include "persistence/modDatabase.h"

#include "core/LeagueWhole.h"
#include "platform/ErrorWords.h"
#include "platform/Host.h"
#include "platform/Paths.h"

namespace modDatabase {

platform::Database g_dbSetup;
platform::Database g_dbStats;

std::filesystem::path SetupDatabasePath() { return platform::DataPath("current\\setup.dat"); }
std::filesystem::path StatsDatabasePath() { return platform::DataPath("current\\stats.dat"); }

namespace {
// SQLite gave up a working database's open transaction by itself (a full disk,
// say) and the game went on past it rather than rolling it back: the league in
// memory counts work the file no longer holds, and what follows is written
// outside any transaction. No save may keep that league.
void WentOnAfterLoss(const std::string& sError) {
    modGlobals::MarkLeagueNotWhole();
    platform::Host().ShowMessage("The league's database gave up the changes under way (" +
                                 platform::DatabaseErrorWords(sError) + "); the game went on without them." +
                                 modGlobals::NotWholeNote());
}
} // namespace

// The working files are scratch copies of the open league: only a save makes
// them durable, by copying them into the save folder and syncing the copies
// there. Waiting for the disk at each of their commits (every game of a week
// is one) would buy nothing, so they hand their writes to the system and go
// on. The journal stays a file beside the database, so a program that stops
// in the middle of a write still leaves a whole database behind; a commit
// empties it rather than deleting it, since every game commits and making the
// file anew each time costs more than the game's writes to it.
void OpenWorking(platform::Database& db, const std::filesystem::path& path) {
    db.SetWentOnAfterLoss(WentOnAfterLoss);
    db.Open(path);
    db.ExecuteScript("PRAGMA synchronous = OFF; PRAGMA journal_mode = TRUNCATE");
}

void OpenSetupDatabase() { OpenWorking(g_dbSetup, SetupDatabasePath()); }
void CloseSetupDatabase() { g_dbSetup.Close(); }
void OpenStatsDatabase() { OpenWorking(g_dbStats, StatsDatabasePath()); }
void CloseStatsDatabase() { g_dbStats.Close(); }

bool WorkingFilesToldDamaged() { return g_dbSetup.ToldDamaged() || g_dbStats.ToldDamaged(); }

void SetWorkingFilesToldDamaged(bool bDamaged) {
    g_dbSetup.SetToldDamaged(bDamaged);
    g_dbStats.SetToldDamaged(bDamaged);
}

DatabasesClosed::DatabasesClosed() {
    CloseSetupDatabase();
    CloseStatsDatabase();
}

DatabasesClosed::~DatabasesClosed() {
    try {
        OpenSetupDatabase();
        OpenStatsDatabase();
    } catch (const std::exception&) {
        // Reported by the next use of the database.
    }
}

// Unlike the old engine's test, a handle that is not open answers false: a caller
// that goes on to use the table would fail either way, and false lets it say why.
bool TableExists(const std::string& sTable) {
    if (!g_dbStats.IsOpen())
        return false;
    try {
        return g_dbStats.TableExists(sTable);
    } catch (const platform::DatabaseError&) {
        return false;
    }
}

bool QueryExists(const std::string& sQuery, int iDatabase) {
    platform::Database& db = iDatabase == 1 ? g_dbSetup : g_dbStats;
    if (!db.IsOpen())
        return false;
    try {
        return db.ViewExists(sQuery);
    } catch (const platform::DatabaseError&) {
        return false;
    }
}

} // namespace modDatabase
