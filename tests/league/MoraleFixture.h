#pragma once
// A season's week 1 with team 1 and no players yet, for the morale tests, with
// the statistics database and the season's table every league has.
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "stats/modDBStats.h"
#include "support/RosterFixture.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

namespace roster_test {

class MoraleFixture : public ::testing::Test {
public:
    testing_support::TempFolders folders;
    testing_support::ScriptedHost host;

    void SetUp() override {
        modGlobals::ResetGameData(0);
        AddTeam(1, 1);
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Season");
        cfg.iWeek = 1;
        cfg.iYearStart = 2015;
        modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat", true);
        modDBStats::CreatePlayerStatsTable(2015);
    }
    void TearDown() override {
        if (modDatabase::g_dbStats.IsOpen())
            modDatabase::g_dbStats.Close();
    }
};

} // namespace roster_test
