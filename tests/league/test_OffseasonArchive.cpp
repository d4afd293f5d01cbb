/*
 * Checks how a finished season is put on record: the phrase for a team's result, chosen from its
 * playoff games, its bowl or its place in the conference, and the rows RecordTeamHistory writes
 * for the team and its coaches. The fixture's helpers put playoff and bowl rows into the
 * statistics database and read written columns back. RecordTeamHistory also fills a list of places
 * by team id, which the last test hands to GetSeasonResult to compare the two. The playoff format
 * comes from the shared configuration, so it is set before either call.
 */
#include "OffseasonFixture.h"

#include "core/clsCoach.h"
#include "league/modOffseason.h"
#include "stats/clsTeamStats.h"

using namespace offseason_test;

namespace {

class SeasonArchive : public OffseasonFixture {
protected:
    // One row stands for one game, in weeks 17, 18 and on of the current season. The number of
    // rows tells how far a team got, so a second call for the same team would add games.
    static void Playoff(std::int16_t iTeam, int iGames) {
        for (int i = 0; i < iGames; ++i)
            modDatabase::g_dbStats.Execute("INSERT INTO Playoffs (TeamId, Seed, Week, Year) VALUES (?, 1, ?, ?)",
                                           {static_cast<int>(iTeam), 17 + i,
                                            static_cast<int>(modGlobals::g_oConfig->iYearStart)});
    }
    static void Bowl(std::int16_t iTeam, std::int16_t iOpp, std::int16_t iWinner, int iBowlId) {
        modDatabase::g_dbStats.Execute(
            "INSERT INTO BowlHistory (BowlId, Year, Team1, Team2, Winner) VALUES (?, ?, ?, ?, ?)",
            {iBowlId, static_cast<int>(modGlobals::g_oConfig->iYearStart), static_cast<int>(iTeam),
             static_cast<int>(iOpp), static_cast<int>(iWinner)});
    }
    // Column and table names cannot be bound as parameters, so they are joined into the text. The
    // season is not part of the condition, so a test should leave one row for the team.
    static std::string Column(const char* sColumn, std::int16_t iTeam, const char* sTable = "TeamHistory") {
        return modDatabase::g_dbStats
            .QueryValue(std::string("SELECT ") + sColumn + " FROM " + sTable + " WHERE TeamId = ?",
                        {static_cast<int>(iTeam)})
            .AsText();
    }
    static bool IsNull(const char* sColumn, std::int16_t iTeam) {
        return modDatabase::g_dbStats
            .QueryValue(std::string("SELECT ") + sColumn + " FROM TeamHistory WHERE TeamId = ?",
                        {static_cast<int>(iTeam)})
            .IsNull();
    }
};

} // namespace

TEST_F(SeasonArchive, ResultByFormatBowlAndPlace) {
    auto& cfg = *modGlobals::g_oConfig;
    const std::string sBowl =
        modDatabase::g_dbStats.QueryValue("SELECT Name FROM BowlGames ORDER BY Id LIMIT 1").AsText();
    const int iBowl = modDatabase::g_dbStats.QueryValue("SELECT Id FROM BowlGames ORDER BY Id LIMIT 1").AsInt();
    ASSERT_FALSE(sBowl.empty());
    Playoff(1, 1);
    Playoff(2, 4);
    // Teams 2 and 3 both have four games; the title flag alone tells the champion from the loser
    // of the final.
    Team(2).TeamStanding()->iNatChamp = 1;
    Playoff(3, 4);
    Playoff(4, 2);
    Bowl(5, 6, 5, iBowl);
    Playoff(7, 5);
    Bowl(8, 9, 9, 9999);

    struct Case {
        const char* what;
        std::int16_t iFormat, iTeam, iPlace;
        const char* want;
    };
    // The cases keep plain pointers into these two strings, which therefore have to outlive the
    // array.
    const std::string sWon = "Won the " + sBowl, sLost = "Lost the " + sBowl;
    // Team 1's single game reads as round 1 in format 1, as a semifinal in format 2, and is
    // ignored in format 0, where its place of 1 gives "Won conference". A count of games that does
    // not fit the format, or a bowl row without a bowl, gives an empty text and does not fall back
    // on the place.
    const Case cases[] = {
        {"round 1 of sixteen", 1, 1, 3, "Round 1 of the playoffs"},
        {"champion of sixteen", 1, 2, 1, "National championship"},
        {"loser of the final", 1, 3, 1, "Championship game"},
        {"two games of four, not champion", 2, 4, 1, "Championship game"},
        {"four games of four writes nothing", 2, 2, 1, ""},
        {"one game of four", 2, 1, 1, "Playoff semifinals"},
        {"five games of sixteen writes nothing", 1, 7, 1, ""},
        {"bowl won in the series format", 0, 5, 4, sWon.c_str()},
        {"bowl lost, no playoffs", 1, 6, 2, sLost.c_str()},
        {"a bowl row naming no bowl", 0, 8, 2, ""},
        {"playoff rows do not count in the series format", 0, 1, 1, "Won conference"},
        {"seventh place", 0, 10, 7, "7th place conference"},
        {"second place", 2, 11, 2, "2nd place conference"},
        {"third place", 2, 12, 3, "3rd place conference"},
    };
    for (const Case& c : cases) {
        cfg.iPostseason = c.iFormat;
        EXPECT_EQ(modOffseason::GetSeasonResult(c.iTeam, cfg.iYearStart, c.iPlace), c.want) << c.what;
    }
}

TEST_F(SeasonArchive, FourRowsPerTeamWithLeadersAndMVP) {
    auto& cfg = *modGlobals::g_oConfig;
    clsPlayer& qb = At(1, 1);
    AddLine(qb, {{"QBAttempts", 300}, {"QBYardsPassing", 2500}});
    // Team 2 has no passer, but a punter and a negative-scoring quarterback: the
    // punter read first is the most valuable with 0.
    clsPlayer& punter = At(2, 17);
    AddLine(punter, {{"PUPunts", 40}});
    clsPlayer& badQb = At(2, 1);
    AddLine(badQb, {{"QBAttempts", 0}, {"QBPassingInts", 5}});
    // Team 3: a high gross but a poor net punting average.
    auto& st3 = *Team(3).TeamStats();
    // Team 3 averages 505 / 10 = 50.5 gross and 20 net, team 4 has 40 gross and 39 net, so the two
    // averages order the teams in opposite ways.
    st3.TotalPunts = 10, st3.TotalPuntYardage = 505, st3.TotalPuntNet = 200;
    auto& st4 = *Team(4).TeamStats();
    st4.TotalPunts = 10, st4.TotalPuntYardage = 400, st4.TotalPuntNet = 390;
    // Team 5's head coach names nobody.
    Team(5).HeadCoach = 987654;

    std::vector<std::int16_t> aiPlace;
    modOffseason::RecordTeamHistory(aiPlace);

    const long long lTeams = modGlobals::g_oTeams->Count();
    for (const char* sTable : {"TeamHistory", "OffCoord", "DefCoord", "STCoach"})
        EXPECT_EQ(Count(std::string("SELECT COUNT(DISTINCT TeamId) FROM ") + sTable + " WHERE Season = ?",
                        {static_cast<int>(cfg.iYearStart)}),
                  lTeams)
            << sTable;
    EXPECT_EQ(Column("PassingLeader", 1), qb.GetAbbrName());
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT PassingValue FROM TeamHistory WHERE TeamId = 1").AsDouble(),
              2500);
    EXPECT_EQ(Column("PassingLeader", 2), "-") << "after a team with a leader";
    EXPECT_TRUE(IsNull("PassingValue", 2));
    EXPECT_EQ(Column("TeamMVP", 2), "P " + punter.GetAbbrName());
    EXPECT_EQ(Column("TeamMVP", 1), "QB " + qb.GetAbbrName());
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT PuntNet FROM STCoach WHERE TeamId = 3").AsDouble(), 50.5)
        << "the gross average";
    // A higher rank number is a worse place: team 3's 20 net loses to team 4's 39, although its
    // stored average is higher.
    EXPECT_GT(std::stoi(Column("PuntNetRank", 3, "STCoach")), std::stoi(Column("PuntNetRank", 4, "STCoach")))
        << "ranked by the net average";
    // The id is stored even when no coach has it, and both names are then 0. Names are kept as
    // numbers, as the check on team 1's coach shows.
    EXPECT_EQ(Column("CoachId", 5), "987654");
    EXPECT_EQ(Column("FirstName", 5), "0");
    EXPECT_EQ(Column("LastName", 5), "0");
    const auto pCoach = modGlobals::g_oCoaches->ItemById(Team(1).HeadCoach);
    ASSERT_TRUE(pCoach);
    EXPECT_EQ(Column("FirstName", 1), std::to_string(pCoach->lFirstName));
    // Every team of the divided conference has its place.
    for (std::size_t iTeam = 1; iTeam <= 8; ++iTeam)
        EXPECT_GT(aiPlace.at(iTeam), 0) << iTeam;
}

TEST_F(SeasonArchive, AFailingRowWritesNothing) {
    // Without this table the insert into it fails. The rows for the other tables must go with it,
    // whatever the order of writing, so OffCoord has to be empty.
    modDatabase::g_dbStats.Execute("DROP TABLE STCoach");
    std::vector<std::int16_t> aiPlace;
    EXPECT_THROW(modOffseason::RecordTeamHistory(aiPlace), std::exception);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM OffCoord"), 0);
}

// The history's result is the one the team's own result gives, in both playoff
// formats: a team's games are read once for every team, and games of another
// season, or a row naming a team by anything but its number, count for nobody.
TEST_F(SeasonArchive, HistoryResultsMatchEachTeamsOwnResult) {
    auto& cfg = *modGlobals::g_oConfig;
    Playoff(1, 1);
    Playoff(2, 2);
    Team(2).TeamStanding()->iNatChamp = 1;
    Playoff(3, 4);
    Playoff(4, 3);
    auto& db = modDatabase::g_dbStats;
    // If last season's game counted, team 1 would have two games instead of one, and the check at
    // the end of the loop would show it.
    db.Execute("INSERT INTO Playoffs (TeamId, Seed, Week, Year) VALUES (1, 1, 18, ?)",
               {static_cast<int>(cfg.iYearStart - 1)});
    // A text that only begins with 4 would, if taken for a number, raise team 4 from three games
    // to four.
    db.Execute("INSERT INTO Playoffs (TeamId, Seed, Week, Year) VALUES ('4th', 1, 18, ?)",
               {static_cast<int>(cfg.iYearStart)});
    db.Execute("INSERT INTO Playoffs (TeamId, Seed, Week, Year) VALUES (NULL, 1, 18, ?)",
               {static_cast<int>(cfg.iYearStart)});
    for (const std::int16_t iFormat : {1, 2}) {
        SCOPED_TRACE(iFormat);
        cfg.iPostseason = iFormat;
        // The rows of the format before are cleared, since the query below picks a row by team
        // alone.
        db.Execute("DELETE FROM TeamHistory");
        std::vector<std::int16_t> aiPlace;
        modOffseason::RecordTeamHistory(aiPlace);
        for (const auto& pTeam : *modGlobals::g_oTeams) {
            const std::int16_t t = pTeam->Id;
            const auto result =
                db.QueryValue("SELECT Result FROM TeamHistory WHERE TeamId = ?", {static_cast<int>(t)});
            const std::string sWant = modOffseason::GetSeasonResult(t, cfg.iYearStart, aiPlace.at(t));
            // A result left NULL in the history matches the empty text of GetSeasonResult.
            EXPECT_EQ(result.IsNull() ? std::string() : result.AsText(), sWant) << "team " << t;
        }
        EXPECT_EQ(modOffseason::GetSeasonResult(1, cfg.iYearStart, 1),
                  iFormat == 1 ? "Round 1 of the playoffs" : "Playoff semifinals");
    }
}
