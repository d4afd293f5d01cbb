#include "persistence/modDatabase.h"

#include "persistence/LeagueFixture.h"

#include <gtest/gtest.h>

using namespace persistence_test;

TEST(DatabaseHandles, ExistenceTestsAnswerOnlyWhatTheyFound) {
    LeagueFixture fx;
    modDatabase::g_dbSetup.Execute("CREATE VIEW SetupView AS SELECT * FROM City");
    modDatabase::g_dbStats.Execute("CREATE VIEW StatsView AS SELECT * FROM Teams");
    EXPECT_TRUE(modDatabase::TableExists("Teams"));
    EXPECT_FALSE(modDatabase::TableExists("City")); // only stats.dat is searched
    EXPECT_FALSE(modDatabase::TableExists("RecruitRanking"));
    EXPECT_TRUE(modDatabase::QueryExists("SetupView", 1));
    for (int iSelector : {0, 2, -1})
        EXPECT_TRUE(modDatabase::QueryExists("StatsView", iSelector)) << iSelector;
    EXPECT_FALSE(modDatabase::QueryExists("StatsView", 1));

    // A database that is not open is not a yes.
    modDatabase::CloseStatsDatabase();
    modDatabase::CloseStatsDatabase(); // closing twice is harmless
    EXPECT_FALSE(modDatabase::TableExists("Teams"));
    EXPECT_FALSE(modDatabase::QueryExists("StatsView", 2));

    // Opening over an open handle replaces it.
    modDatabase::OpenSetupDatabase();
    modDatabase::OpenSetupDatabase();
    EXPECT_TRUE(modDatabase::QueryExists("SetupView", 1));
    EXPECT_EQ(modDatabase::g_dbSetup.Path(), modDatabase::SetupDatabasePath());
}
