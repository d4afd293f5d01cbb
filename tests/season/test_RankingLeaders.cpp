/*
 * Checks the season leaders at two levels: the queries that return a player id and a value, and
 * the text lines that name a team's leader with his figures. Both tests build PlayerStats2010 anew
 * and fill it by hand, so each expected leader follows from the inserted rows. The query for all
 * teams at once is held against the one for a single team, so a change to the tie-break in one
 * must be made in the other.
 */
#include "season/modRanking.h"
#include "core/clsPlayer.h"
#include "season/ScheduleFixture.h"
#include "stats/modDBStats.h"

#include <gtest/gtest.h>

TEST(RankingLeaders, SeasonLeaderOfACategoryInTheLeagueOrOneTeam) {
    season_test::ScheduleLeague league;
    auto& db = league.Db();
    db.ExecuteScript("DROP TABLE IF EXISTS PlayerStats2010;");
    modDBStats::CreatePlayerStatsTable(2010);
    // Players 9 and 4 tie at 5 interceptions and 0 yards, and 9 goes in first, so a leader taken
    // by row order would be wrong. Players 7 and 8 tie at 3, where 45 yards beat 20.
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
        // Starting at -1 shows that the argument is left untouched when there is no leader, as for
        // "int", since category names are case-sensitive.
        std::int32_t lPlayer = -1;
        EXPECT_EQ(modRanking::GetStatLeader(c.sCategory, static_cast<std::int16_t>(c.iTeam), lPlayer), c.dValue)
            << c.sCategory << " " << c.iTeam;
        EXPECT_EQ(lPlayer, c.lPlayer) << c.sCategory << " " << c.iTeam;
    }
    // Every team's leader at once is each team's own; a team without one is left out.
    for (const char* sCategory : {"Int", "Pass", "Sack", "int"}) {
        const auto leaders = modRanking::GetTeamStatLeaders(sCategory);
        for (const std::int16_t iTeam : {1, 2, 3}) {
            std::int32_t lPlayer = 0;
            const double dValue = modRanking::GetStatLeader(sCategory, iTeam, lPlayer);
            const auto it = leaders.find(iTeam);
            // Here an id still at 0 means no leader, as for team 3, which has no rows. The
            // assertion also ensures that the iterator is valid before it is dereferenced below.
            ASSERT_EQ(it != leaders.end(), lPlayer != 0) << sCategory << " " << iTeam;
            if (lPlayer != 0) {
                EXPECT_EQ(it->second.lPlayerId, lPlayer) << sCategory << " " << iTeam;
                EXPECT_EQ(it->second.dValue, dValue) << sCategory << " " << iTeam;
            }
        }
    }
    // The loop asks only about teams 1 to 3; the size shows that the map holds no further team.
    EXPECT_EQ(modRanking::GetTeamStatLeaders("Int").size(), 2u);
}

TEST(RankingLeaders, TeamLeaderLinesNameTheLeaderWithHisFigures) {
    season_test::ScheduleLeague league;
    auto& db = league.Db();
    db.ExecuteScript("DROP TABLE IF EXISTS PlayerStats2010;");
    modDBStats::CreatePlayerStatsTable(2010);
    const std::vector<std::pair<int, const char*>> players{{1, "Alan Abel"}, {2, "Bert Bone"}, {3, "Carl Cole"},
                                                           {4, "Dave Dorn"}};
    for (const auto& [lId, sName] : players) {
        const std::string s(sName);
        auto AddName = [lId](auto& pool, const std::string& sPart) {
            auto p = std::make_shared<clsName>();
            p->Id = lId;
            p->SetName(sPart);
            pool->Add(p);
        };
        AddName(modGlobals::g_oFirstNames, s.substr(0, s.find(' ')));
        AddName(modGlobals::g_oLastNames, s.substr(s.find(' ') + 1));
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        // A player stores ids into the two name pools, not text, so one number links him to both
        // halves of his name.
        p->lFirstName = p->lLastName = lId;
        modGlobals::g_oPlayers->Add(p);
    }
    // Team 1: two sackers with 1 sack each (more yards wins), two with equal
    // interceptions; team 2: a sacker with 4.5; team 3 has nobody.
    db.ExecuteScript("INSERT INTO PlayerStats2010 (PlayerId, TeamId, DefSacks, DefSacksYL, DefInts, DefIntYards, "
                     "RBRushes, RBRushingYards, RBRushingTDs) VALUES "
                     "(1, 1, 1, 7, 2, 10, 0, 0, 0), (2, 1, 1, 9, 2, 40, 0, 0, 0), (3, 2, 4.5, 30, 0, 0, 0, 0, 0), "
                     "(4, 2, 0, 0, 0, 0, 20, 123, 2);");
    struct Case {
        std::string (*fn)(std::int16_t);
        int iTeam;
        const char* sLine;
    };
    // The rushing average is 123 yards / 20 rushes = 6.15. One sack is written "SACK" and 4.5
    // "SACKS". Team 1 has rows but no passing figures, and team 3 has no rows; both give "-".
    for (const auto& c : {Case{modRanking::GetTeamSackLeader, 1, "B. Bone (1 SACK - 9 YDS)"},
                          Case{modRanking::GetTeamSackLeader, 2, "C. Cole (4.5 SACKS - 30 YDS)"},
                          Case{modRanking::GetTeamInterceptionLeader, 1, "B. Bone (2 INT, 40 YDS, 0 TD)"},
                          Case{modRanking::GetTeamRushingLeader, 2, "D. Dorn (123 YDS, 6.15 YPC, 2 TD)"},
                          Case{modRanking::GetTeamPassingLeader, 1, "-"},
                          Case{modRanking::GetTeamSackLeader, 3, "-"}})
        EXPECT_EQ(c.fn(static_cast<std::int16_t>(c.iTeam)), c.sLine);
    // Before the season has a table every line is "-".
    db.ExecuteScript("DROP TABLE PlayerStats2010;");
    EXPECT_EQ(modRanking::GetTeamKickReturnLeader(1), "-");
}
