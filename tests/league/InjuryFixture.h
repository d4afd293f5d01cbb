/*
 * Builds the global state an injury test runs on, and takes it down again. SetUp resets the game
 * data before it adds the teams, then points the engine's home and away team at them and fills the
 * injury table. Tests add players through Make; those that expect mail call OpenInbox first and
 * read the result with Inbox. Everything but the folders and the host lives in globals shared with
 * other tests.
 */
#pragma once
// Two hand-made teams as the game in play (home 1, away 2), a small Injury
// table in a fresh setup database, and a player factory, for the injury tests.
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "support/RosterFixture.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

namespace league_test {

class InjuryFixture : public ::testing::Test {
public:
    testing_support::TempFolders folders;
    testing_support::ScriptedHost host;

    void SetUp() override {
        modGlobals::ResetGameData(0);
        modSimEngine::NewDriverState();
        roster_test::AddTeam(1, 1);
        roster_test::AddTeam(2, 1);
        modSimEngine::g_oHomeTeam = modGlobals::g_oTeams->ItemById(1);
        modSimEngine::g_oAwayTeam = modGlobals::g_oTeams->ItemById(2);
        modGlobals::g_oConfig->iInjury = 3;
        modDatabase::g_dbSetup.Open(folders.DataFolder() / "setup.dat", true);
        // Rows 2 and 5 share the range 8 to 8, so the value 8 fits two injuries, while values such
        // as 5 or 22 fit none.
        modDatabase::g_dbSetup.ExecuteScript(
            "CREATE TABLE IF NOT EXISTS Injury (Id INTEGER PRIMARY KEY, \"Min\" INTEGER, \"Max\" INTEGER, BodyPart TEXT, InjuryType TEXT);"
            "INSERT OR REPLACE INTO Injury VALUES (1, 1, 1, 'hip', 'Bruise'), (2, 8, 8, 'knee', 'Sprain'),"
            "(3, 10, 19, 'ankle', 'Sprain'), (4, 24, 24, 'neck', 'Fracture'), (5, 8, 8, 'wrist', 'Sprain');");
    }
    // An empty inbox in a fresh statistics database.
    void OpenInbox() {
        modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat", true);
        modDatabase::g_dbStats.ExecuteScript(
            "DROP TABLE IF EXISTS Emails;"
            "CREATE TABLE Emails (Id INTEGER PRIMARY KEY AUTOINCREMENT, \"From\" TEXT, Subject TEXT, Message TEXT, "
            "Week INTEGER NOT NULL DEFAULT 0, Stage TEXT, Category INTEGER NOT NULL DEFAULT 0, "
            "TeamId INTEGER NOT NULL DEFAULT 0, \"Read\" INTEGER NOT NULL DEFAULT 0, "
            "Importance INTEGER NOT NULL DEFAULT 0, Player INTEGER NOT NULL DEFAULT 0, "
            "ActionButton INTEGER NOT NULL DEFAULT 0)");
    }
    // Inbox fills this by position, so the field order must match its list; two swapped integers
    // would still compile.
    struct Mail {
        std::string sFrom, sSubject, sMessage;
        int iTeam = 0, iImportance = 0, iCategory = 0;
    };
    static std::vector<Mail> Inbox() {
        std::vector<Mail> v;
        for (const auto& row : modDatabase::g_dbStats.Query("SELECT * FROM Emails ORDER BY Id"))
            v.push_back({row["From"].AsText(), row["Subject"].AsText(), row["Message"].AsText(), row["TeamId"].AsInt(),
                         row["Importance"].AsInt(), row["Category"].AsInt()});
        return v;
    }
    void TearDown() override {
        // Only tests that called OpenInbox have this database open. Both are closed here, before
        // the folders member is destroyed.
        if (modDatabase::g_dbStats.IsOpen())
            modDatabase::g_dbStats.Close();
        modDatabase::g_dbSetup.Close();
        modSimEngine::g_oHomeTeam.reset();
        modSimEngine::g_oAwayTeam.reset();
    }
    static clsTeam& Home() { return roster_test::Team(1); }
    static clsTeam& Away() { return roster_test::Team(2); }
    // A player of the team with that durability.
    static std::int32_t Make(std::int32_t lId, std::int16_t iTeam, std::int16_t iPos, std::int16_t iDurability = 50) {
        // Sets durability in PlayerAttr only, not in the potential ratings, and hands back the id
        // for use within a larger expression.
        roster_test::AddPlayer(lId, iTeam, iPos).PlayerAttr().Durability = iDurability;
        return lId;
    }
};

} // namespace league_test
