#include "common/modRanking.h"
#include "season/ScheduleFixture.h"
#include "stats/modDBStats.h"

#include <gtest/gtest.h>

TEST(RankingLeaders, SeasonLeaderOfACategoryInTheLeagueOrOneTeam) {
    season_test::ScheduleLeague league;
    auto& db = league.Db();
    db.ExecuteScript("DROP TABLE IF EXISTS PlayerStats2010;");
    modDBStats::CreatePlayerStatsTable(2010);
    db.ExecuteScript("INSERT INTO PlayerStats2010 (PlayerId, TeamId, DefInts, DefIntYards, QBAttempts, QBYardsPassing) VALUES "
                     "(7, 1, 3, 20, 0, 0), (8, 1, 3, 45, 0, 0), (9, 2, 5, 0, 0, 0), (4, 2, 5, 0, 0, 0), "
                     "(11, 1, 0, 0, 30, 2841);");
    struct Case {
        const char* sCategory;
        int iTeam;
        double dValue;
        int lPlayer; // -1: left as it was
    };
    for (const auto& c : {Case{"Int", 0, 5, 4},   // equal count and yards: the lower id
                          Case{"Int", 1, 3, 8},   // more return yards wins the tie
                          Case{"Pass", 1, 2841, 11},
                          Case{"Pass", 2, 0, -1}, // nobody threw a pass
                          Case{"int", 0, 0, -1}}) {
        std::int32_t lPlayer = -1;
        EXPECT_EQ(modRanking::GetStatLeader(c.sCategory, static_cast<std::int16_t>(c.iTeam), lPlayer), c.dValue)
            << c.sCategory << " " << c.iTeam;
        EXPECT_EQ(lPlayer, c.lPlayer) << c.sCategory << " " << c.iTeam;
    }
}
