#include "persistence/modDatabase.h"

#include "platform/Paths.h"

namespace modDatabase {

platform::Database g_dbSetup;
platform::Database g_dbStats;

std::filesystem::path SetupDatabasePath() { return platform::DataPath("current\\setup.dat"); }
std::filesystem::path StatsDatabasePath() { return platform::DataPath("current\\stats.dat"); }

void OpenSetupDatabase() { g_dbSetup.Open(SetupDatabasePath()); }
void CloseSetupDatabase() { g_dbSetup.Close(); }
void OpenStatsDatabase() { g_dbStats.Open(StatsDatabasePath()); }
void CloseStatsDatabase() { g_dbStats.Close(); }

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
