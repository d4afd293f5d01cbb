/*
 * Starts every test from reset game data with teams 1 and 2 and a small setup database, while
 * OpenStats adds the statistics database only for tests that call it. Both databases are global
 * objects whose files lie in this fixture's temporary data folder, so TearDown must close them
 * before the folders go.
 */
#pragma once
// Hand-made teams and players with the small setup tables a player's texts read
// (high schools, injuries) and, when a test asks, a statistics database.
#include "persistence/modDatabase.h"
#include "support/RosterFixture.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

namespace team_test {

class TeamFixture : public ::testing::Test {
public:
    // Built before SetUp and destroyed after TearDown, so the database files have a folder for as
    // long as they are open.
    testing_support::TempFolders folders;

    void SetUp() override {
        modGlobals::ResetGameData(0);
        modGlobals::g_oConfig->iTeamSelected = 1;
        modGlobals::g_oConfig->iRatingType = 1;
        modGlobals::g_oConfig->SetStage("Training Camp");
        modGlobals::g_iCommishLogin = 0;
        roster_test::AddTeam(1);
        roster_test::AddTeam(2);
        // A setup database that is already open is used as it stands, without these rows.
        if (!modDatabase::g_dbSetup.IsOpen()) {
            modDatabase::g_dbSetup.Open(folders.DataFolder() / "setup.dat", true);
            modDatabase::g_dbSetup.ExecuteScript(
                "CREATE TABLE IF NOT EXISTS HighSchool (Id INTEGER PRIMARY KEY, HighSchool TEXT, Hometown TEXT, "
                "State TEXT);"
                "INSERT OR REPLACE INTO HighSchool VALUES (1, 'Central', 'Akron', 'OH'), (2, 'North', 'Austin', 'TX');"
                "CREATE TABLE IF NOT EXISTS Injury (Id INTEGER PRIMARY KEY, \"Min\" INTEGER, \"Max\" INTEGER, "
                "BodyPart TEXT, InjuryType TEXT);"
                "INSERT OR REPLACE INTO Injury VALUES (1, 1, 3, 'knee', 'Sprain');");
        }
    }
    void TearDown() override {
        if (modDatabase::g_dbStats.IsOpen()) modDatabase::g_dbStats.Close();
        if (modDatabase::g_dbSetup.IsOpen()) modDatabase::g_dbSetup.Close();
        // Cleared again here so that a test that changed it does not pass its value on to the
        // next.
        modGlobals::g_iCommishLogin = 0;
    }
    // A statistics database with an empty Teams table (every colour 0) and what the script adds.
    void OpenStats(const std::string& sScript = "") {
        // Only the first call creates the file and table; later calls just run their script, so a
        // test can add rows in steps.
        if (!modDatabase::g_dbStats.IsOpen()) {
            modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat", true);
            modDatabase::g_dbStats.ExecuteScript(
                "CREATE TABLE IF NOT EXISTS Teams (Id INTEGER PRIMARY KEY, PrimR, PrimG, PrimB, SecR, SecG, SecB, "
                "PShadeR, PShadeG, PShadeB, TextR, TextG, TextB);");
        }
        if (!sScript.empty()) modDatabase::g_dbStats.ExecuteScript(sScript);
    }
};

} // namespace team_test
