/*
 * Checks who leaves a team after his last year and what is kept of him. The first test needs no
 * league: it feeds made-up careers to modOffseason::GetTeamHOFFlag and compares the group number
 * that comes back. The others set class year and redshirt by hand on players of a loaded league,
 * run GraduatePlayers once, and compare the players in memory, the rosters and the team tables.
 * The group number links the two halves, since graduation stores it in the TeamHOF column.
 */
#include "OffseasonFixture.h"

#include "league/modOffseason.h"
#include "stats/clsPlayerSeasonStats.h"

using namespace offseason_test;

namespace {

// Builds a career from pointers to members paired with values; a field not listed keeps what the
// constructor gave it. There are three lists because a pointer to member carries its field's type,
// so a 16-bit count cannot stand in the 32-bit list. An empty {} skips a list.
clsPlayerSeasonStats Career(std::initializer_list<std::pair<std::int32_t clsPlayerSeasonStats::*, std::int32_t>> big,
                            std::initializer_list<std::pair<std::int16_t clsPlayerSeasonStats::*, std::int16_t>> small = {},
                            std::initializer_list<std::pair<double clsPlayerSeasonStats::*, double>> real = {}) {
    clsPlayerSeasonStats s;
    for (const auto& [m, v] : big)
        s.*m = v;
    for (const auto& [m, v] : small)
        s.*m = v;
    for (const auto& [m, v] : real)
        s.*m = v;
    return s;
}

using S = clsPlayerSeasonStats;

class Graduation : public OffseasonFixture {};

} // namespace

TEST(GraduationHallOfFame, GroupsByPositionAndReturners) {
    struct Case {
        const char* what;
        const char* pos;
        clsPlayerSeasonStats career;
        std::int16_t iWant;
    };
    // The cases sit on both sides of a mark or test which group wins. Returns must average more
    // than 29: 2360 / 80 = 29.5 gives 8, while 2320 / 80 = 29 gives 0. The 79 returns at 30 are
    // one too few, so that back is grouped by his interceptions. A punter needs more than 100
    // punts, and 70 field goals made are enough at any of the percentages tried, even 70 of 140.
    const Case cases[] = {
        {"7,000 passing yards", "QB", Career({{&S::iQBYardsPassing, 7000}}), 1},
        {"6,999 yards and 49 touchdowns", "QB", Career({{&S::iQBYardsPassing, 6999}}, {{&S::iQBPassingTDs, 49}}), 0},
        {"blocking tight end", "TE",
         Career({{&S::iWRCatches, 30}, {&S::iWRYardsReceiving, 900}}, {{&S::iWRReceivingTDs, 5}, {&S::iOLRunBlocks, 35}}),
         4},
        {"fullback runner before blocker", "FB",
         Career({{&S::iRBRushingYards, 1500}}, {{&S::iOLRunBlocks, 40}}), 2},
        {"back with 20 interceptions and 79 returns", "CB",
         Career({{&S::iKickoffReturns, 79}, {&S::iKickoffRetYards, 79 * 30}}, {{&S::iDefInts, 20}}), 5},
        {"back short of his marks, 80 returns at 29.5", "RB",
         Career({{&S::iKickoffReturns, 80}, {&S::iKickoffRetYards, 2360}, {&S::iRBRushingYards, 2000}}), 8},
        {"80 returns at exactly 29", "RB", Career({{&S::iKickoffReturns, 80}, {&S::iKickoffRetYards, 2320}}), 0},
        {"punt returner", "WR", Career({{&S::iPuntReturns, 60}, {&S::iPuntRetYards, 60 * 19}}), 8},
        {"kicker 60 made below 77 %", "K", Career({}, {{&S::iKFGM29, 60}, {&S::iKFGA29, 78}}), 0},
        {"kicker 77 of 100 is 77 % but 70 made", "K", Career({}, {{&S::iKFGM29, 77}, {&S::iKFGA29, 100}}), 6},
        {"kicker 70 made", "K", Career({}, {{&S::iKFGM29, 70}, {&S::iKFGA29, 140}}), 6},
        {"kicker 50 made at 80 %", "K", Career({}, {{&S::iKFGM29, 50}, {&S::iKFGA29, 62}}), 6},
        {"punter 101 punts netting 37", "P", Career({{&S::iPNPunts, 101}, {&S::iPNNetYards, 101 * 37}}), 7},
        {"punter 100 punts", "P", Career({{&S::iPNPunts, 100}, {&S::iPNNetYards, 100 * 40}}), 0},
        {"tackler", "ILB", Career({}, {}, {{&S::iDefSoloTackles, 200}, {&S::iDefAstTackles, 50}}), 5},
        {"guard with 50 pancakes", "OG", Career({}, {{&S::iOLPancakes, 50}}), 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modOffseason::GetTeamHOFFlag(c.career, c.pos), c.iWant) << c.what;
    // Exactly 77 % is not above it: 50 made of 65 is 76.9 %, of 64 is 78.1 %.
    EXPECT_EQ(modOffseason::GetTeamHOFFlag(Career({}, {{&S::iKFGM29, 50}, {&S::iKFGA29, 65}}), "K"), 0);
    EXPECT_EQ(modOffseason::GetTeamHOFFlag(Career({}, {{&S::iKFGM29, 50}, {&S::iKFGA29, 64}}), "K"), 6);
}

TEST_F(Graduation, ClassYearsRedshirtsAndGraduates) {
    auto& cfg = *modGlobals::g_oConfig;
    const auto players = Roster(1);
    ASSERT_GE(players.size(), 4u);
    clsPlayer& redSenior = *players[0];
    clsPlayer& redFreshman = *players[1];
    clsPlayer& freshman = *players[2];
    clsPlayer& senior = *players[3];
    // Redshirt 1 is a year being sat out and 2 one already used: the run turns 1 into 2, makes the
    // player active again and leaves his class year alone, so even a fourth-year man stays.
    redSenior.iYear = 4, redSenior.iRedshirt = 1, redSenior.Active = 2;
    redFreshman.iYear = 1, redFreshman.iRedshirt = 1, redFreshman.Active = 2;
    freshman.iYear = 1, freshman.iRedshirt = 0;
    senior.iYear = 4, senior.iRedshirt = 2;
    senior.pos = 1;
    // Exactly the 7,000 passing yards that give group 1 in the table above, so the TeamHOF column
    // must read 1 below.
    AddLine(senior, {{"QBYardsPassing", 7000}, {"QBAttempts", 900}});
    // Gathered before the run, because graduation overwrites the class year and empties the roster
    // places this search relies on. The senior above is in it too, as his redshirt is 2.
    std::vector<std::int32_t> otherSeniors;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        for (const auto& p : Roster(pTeam->Id))
            if (p->iYear == 4 && p->iRedshirt != 1 && p.get() != &redSenior)
                otherSeniors.push_back(p->Id);

    modOffseason::GraduatePlayers();

    EXPECT_EQ(redSenior.iYear, 4);
    EXPECT_EQ(redSenior.iRedshirt, 2);
    EXPECT_EQ(redSenior.Active, 1);
    EXPECT_TRUE(OnRoster(1, redSenior.Id));
    EXPECT_EQ(redFreshman.iYear, 1);
    EXPECT_EQ(redFreshman.iRedshirt, 2);
    EXPECT_EQ(freshman.iYear, 2);

    // Year 10 marks a graduate. He loses his roster place but stays in g_oPlayers, so his id can
    // still be looked up.
    EXPECT_EQ(senior.iYear, 10);
    EXPECT_FALSE(OnRoster(1, senior.Id));
    EXPECT_NE(modGlobals::g_oPlayers->ItemById(senior.Id), nullptr);
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT FinishYear, TeamHOF FROM Team1Players WHERE PlayerId = ?",
                                                     {static_cast<long long>(senior.Id)});
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["FinishYear"].AsLong(), cfg.iYearStart);
    EXPECT_EQ((*row)["TeamHOF"].AsLong(), 1);
    for (const std::int32_t lId : otherSeniors) {
        const auto p = modGlobals::g_oPlayers->ItemById(lId);
        EXPECT_EQ(p->iYear, 10);
        EXPECT_FALSE(OnRoster(p->Team, lId));
    }
}

TEST_F(Graduation, AGraduateWithoutHisRowStillLeaves) {
    clsPlayer& senior = *Roster(2)[0];
    senior.iYear = 4, senior.iRedshirt = 0;
    // With the row gone there is nothing to hold his finish year, yet he must still leave the
    // roster and be marked.
    modDatabase::g_dbStats.Execute("DELETE FROM Team2Players WHERE PlayerId = ?", {static_cast<long long>(senior.Id)});
    modOffseason::GraduatePlayers();
    EXPECT_FALSE(OnRoster(2, senior.Id));
    EXPECT_EQ(senior.iYear, 10);
}

TEST_F(Graduation, ARosterIdOfNoPlayerStopsItWholeAndIsReported) {
    auto e = std::make_shared<clsRosterPlayer>();
    // An id that belongs to no player. The entry is on team 3 while the check reads team 1's
    // table, so one bad entry must also undo what was written for other teams.
    e->lId = 999999;
    Team(3).RosterPlayer()->Add(e);
    EXPECT_THROW(modOffseason::GraduatePlayers(), std::exception);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Team1Players WHERE FinishYear > 0"), 0) << "its writes roll back";
}
