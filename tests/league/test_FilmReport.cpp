/*
 * Checks the post-game film reports by running modRosterAI against a small stats database and
 * reading back the e-mails it writes. Each test names its players, inserts a row for each into the
 * week's table, sends the reports and compares text taken from table Emails. The two sides meet in
 * modDatabase::g_dbStats, opened before each test and closed after it, and in the pools of
 * modGlobals. Rows must be in place before the call, and their order matters, because players with
 * equal figures are listed in table order.
 */
#include "league/modRosterAI.h"
#include "persistence/modDatabase.h"
#include "stats/modDBStats.h"
#include "support/RosterFixture.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace roster_test;

namespace {

class FilmReport : public ::testing::Test {
public:
    // The folder must outlive the database file in it: gtest runs TearDown, which closes the file,
    // before this member is destroyed.
    testing_support::TempFolders folders;

    void SetUp() override {
        modGlobals::ResetGameData(0);
        AddTeam(1);
        AddTeam(2);
        auto& cfg = *modGlobals::g_oConfig;
        // The week and the table name made below belong together: week 5 reads Week5Stats.
        cfg.iWeek = 5;
        cfg.SetStage("Season");
        auto& db = modDatabase::g_dbStats;
        db.Open(folders.DataFolder() / "stats.dat", true);
        // The week's table has the season table's columns and their zero defaults.
        modDBStats::CreatePlayerStatsTable(2015);
        // Renaming keeps the full set of stat columns under the week's name, so a test lists just
        // the figures it cares about. "From" is quoted because it is an SQL keyword.
        db.ExecuteScript(
            "ALTER TABLE PlayerStats2015 RENAME TO Week5Stats;"
            "CREATE TABLE Emails (Id INTEGER PRIMARY KEY AUTOINCREMENT, \"From\" TEXT, Subject TEXT, Message TEXT, "
            "Week INTEGER, Stage TEXT, Category INTEGER, TeamId INTEGER, \"Read\" INTEGER DEFAULT 0, Importance INTEGER, "
            "Player INTEGER, ActionButton INTEGER)");
    }
    void TearDown() override { modDatabase::g_dbStats.Close(); }

    // One number serves as player id, first-name id and last-name id, so it stands for a single
    // person within a test.
    static void Named(std::int32_t lId, std::int16_t iTeam, std::int16_t iPos, const std::string& sFirst,
                      const std::string& sLast) {
        clsPlayer& p = AddPlayer(lId, iTeam, iPos);
        for (auto* pool : {&modGlobals::g_oFirstNames, &modGlobals::g_oLastNames}) {
            auto n = std::make_shared<clsName>();
            n->Id = lId;
            n->SetName(pool == &modGlobals::g_oFirstNames ? sFirst : sLast);
            (*pool)->Add(n);
        }
        p.lFirstName = p.lLastName = lId;
    }
    // Builds the column list, the placeholders and the bound values in step. {{"RBRushes", 3}}
    // gives the columns PlayerId, TeamId, Games, RBRushes with the values ?, ?, 1, ? and three
    // parameters: the id, the team and 3.
    static void Line(std::int32_t lId, std::int16_t iTeam, const std::vector<std::pair<std::string, double>>& values) {
        std::string sColumns = "PlayerId, TeamId, Games", sValues = "?, ?, 1";
        std::vector<platform::DbValue> params{platform::DbValue(static_cast<long long>(lId)), platform::DbValue(static_cast<int>(iTeam))};
        for (const auto& [sColumn, d] : values) {
            sColumns += ", " + sColumn;
            sValues += ", ?";
            params.emplace_back(d);
        }
        modDatabase::g_dbStats.Execute("INSERT INTO Week5Stats (" + sColumns + ") VALUES (" + sValues + ")", params);
    }
};

} // namespace

TEST_F(FilmReport, TheWeeksTablesLaidOutInColumns) {
    // The passing table gives names 21 characters, one of them the gap, so 20 fit and 21 are cut
    // to an initial and the last name. The other tables give 23 to position and name together:
    // this player is written in full as a passer but as "QB A. Klmnopqrs" as a rusher.
    Named(1, 1, 1, "Abcdefghij", "Klmnopqrs");   // 20 characters
    Named(2, 1, 1, "Abcdefghij", "Klmnopqrst");  // 21
    Named(13, 1, 1, "Ed", "Long");
    Named(3, 1, 2, "Bob", "Runner");
    Named(12, 1, 2, "Cal", "Runner");
    Named(4, 1, 7, "Abcdefgh", "Ijklmnopqr");    // "OG " and 19: 22
    Named(5, 1, 6, "Abcdefghij", "Klmnopqrs");   // "OT " and 20: 23
    Named(6, 1, 9, "Dan", "End");
    // Eli, like Max and Oto below, has a row in the week's table but no line in the expected text.
    Named(7, 1, 9, "Eli", "Tip");
    Named(8, 1, 11, "Lou", "Backer");
    Named(9, 1, 12, "Max", "Cover");
    Named(10, 1, 13, "Ned", "Corner");
    Named(11, 1, 4, "Oto", "Gunner");
    Named(20, 2, 1, "Pat", "Other");
    Line(1, 1, {{"QBCompletions", 12}, {"QBAttempts", 20}, {"QBGreatPass", 3}, {"QBBadPass", 2}, {"QBYardsPassing", 200},
                {"RBRushes", 3}, {"RBRushingYards", 10}});
    Line(2, 1, {{"QBAttempts", 1}, {"QBYardsPassing", 5}});
    // A space still follows 12345, so the rest of the row moves one character to the right instead
    // of running into it.
    Line(13, 1, {{"QBCompletions", 12345}, {"QBAttempts", 1}, {"QBYardsPassing", 1}}); // outgrows its column
    // Equal yardage: the leader list keeps the table's order, Cal before Bob.
    Line(12, 1, {{"RBRushes", 10}, {"RBRushingYards", 50}});
    // Bob has more rushes and the lower id, so his place behind Cal shows that neither breaks the
    // tie.
    Line(3, 1, {{"RBRushes", 15}, {"RBRushingYards", 50}, {"RBCreateRun", 2}, {"RBMissedHoles", 1}});
    Line(4, 1, {{"OLRunBlocks", 5}, {"OLPancakes", 2}, {"OLFalseStarts", 1}});
    Line(5, 1, {{"OLRunBlocks", 3}, {"OLSacksAllowed", 1}, {"OLMissedBlocks", 2}, {"OLHoldingCalls", 1}});
    Line(6, 1, {{"DefSacks", 1.5}, {"DefStuffs", 2}});
    Line(7, 1, {{"DefDeflectedPasses", 1}});
    // Tackles are printed as solo plus assisted: 6 + 1 gives the 7 under Tak.
    Line(8, 1, {{"DefSoloTackles", 6}, {"DefAstTackles", 1}});
    Line(9, 1, {{"DefPassDefenses", 1}});
    Line(10, 1, {{"DefSoloTackles", 3}, {"DefPassDefenses", 2}, {"DefInts", 1}});
    Line(11, 1, {{"DefSoloTackles", 1}});
    Line(20, 2, {{"QBAttempts", 30}, {"QBYardsPassing", 300}});

    modRosterAI::SendFilmReports(1, 501, 2);

    const auto rows = modDatabase::g_dbStats.Query("SELECT * FROM Emails ORDER BY Id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["From"].AsText(), "Coaching Staff");
    EXPECT_EQ(rows[0]["Subject"].AsText(), "Offensive Post-Game Report (Team2)");
    EXPECT_EQ(rows[1]["Subject"].AsText(), "Defensive Post-Game Report (Team2)");
    EXPECT_EQ(rows[0]["Importance"].AsInt(), 0);
    EXPECT_EQ(rows[0]["Category"].AsInt(), 1);
    EXPECT_EQ(rows[0]["TeamId"].AsInt(), 1);
    // The whole text is compared, so padding and line ends count. With no receiving figures the
    // heading and column titles still appear, followed by a blank line.
    EXPECT_EQ(rows[0]["Message"].AsText(),
              "Post-Game Offensive Scouting Report for the Team2 game.\r\n\r\n"
              "FILM REPORT ON PASSING GAME\r\n\r\n"
              "Player               Comp Att GreatP BadP\r\n"
              "Abcdefghij Klmnopqrs 12   20  3      2\r\n"
              "A. Klmnopqrst        0    1   0      0\r\n"
              "Ed Long              12345 1   0      0\r\n"
              "\r\n"
              "FILM REPORT ON RUSHING ATTACK\r\n\r\n"
              "Player                 Rush CreateR MissH Fumble\r\n"
              "RB Cal Runner          10   0       0     0\r\n"
              "RB Bob Runner          15   2       1     0\r\n"
              "QB A. Klmnopqrs        3    0       0     0\r\n"
              "\r\n"
              "FILM REPORT ON RECEIVING CORPS\r\n\r\n"
              "Player                 Tar Rec YAC GrtC Drop BadR\r\n"
              "\r\n"
              "FILM REPORT ON OFFENSIVE LINE PLAY\r\n\r\n"
              "Player                 RB Pan SA False Miss Hold\r\n"
              "OG Abcdefgh Ijklmnopqr 5  2   0  1     0    0\r\n"
              "OT A. Klmnopqrs        3  0   1  0     2    1\r\n"
              "\r\n");
    // Unlike the offensive message, this one ends straight after its last table, with no blank
    // line.
    EXPECT_EQ(rows[1]["Message"].AsText(),
              "Post-Game Defensive Scouting Report for Team2 game.\r\n\r\n"
              "FILM REPORT ON DEFENSIVE LINE PLAY\r\n\r\n"
              "Player                 Sck Stf DP Hur MT OutP\r\n"
              "DE Dan End             1.5 2   0  0   0  0\r\n"
              "\r\n"
              "FILM REPORT ON LINEBACKING CORPS\r\n\r\n"
              "Player                 Tak Sck Stf PD MT BPA OutP\r\n"
              "ILB Lou Backer         7   0   0   0  0  0   0\r\n"
              "\r\n"
              "FILM REPORT ON DEFENSIVE SECONDARY\r\n\r\n"
              "Player                 Tak Sck PD Int MT BPA OutP\r\n"
              "CB Ned Corner          3   0   2  1   0  0   0\r\n");
}

// The team's rows among other games' rows, before, between and after them:
// the lists hold the team's players alone, equal figures in the table's order.
TEST_F(FilmReport, ATeamsRowsAmongOtherGamesKeepTheTablesOrder) {
    Named(20, 2, 2, "Pat", "Other");
    Named(21, 2, 2, "Rex", "Other");
    Named(3, 1, 2, "Bob", "Runner");
    Named(12, 1, 2, "Cal", "Runner");
    Named(14, 1, 2, "Dee", "Runner");
    Named(120, 2, 2, "Sid", "Other");
    // By yards the team's list is 40, 30, 30. Cal's row comes before Bob's with a 30 of team 2
    // between them, so leaving out the other team must not disturb the two that tie.
    Line(20, 2, {{"RBRushes", 9}, {"RBRushingYards", 90}});
    Line(12, 1, {{"RBRushes", 1}, {"RBRushingYards", 30}});
    Line(21, 2, {{"RBRushes", 9}, {"RBRushingYards", 30}});
    Line(3, 1, {{"RBRushes", 2}, {"RBRushingYards", 30}});
    Line(14, 1, {{"RBRushes", 3}, {"RBRushingYards", 40}});
    Line(120, 2, {{"RBRushes", 9}, {"RBRushingYards", 30}});

    modRosterAI::SendOffensiveFilmReport(1, 501, 2);

    const std::string sText = modDatabase::g_dbStats.QueryValue("SELECT Message FROM Emails").AsText();
    // The text searched for runs from the column titles to the blank line, so an extra row from
    // the other team would break the match.
    EXPECT_NE(sText.find("Player                 Rush CreateR MissH Fumble\r\n"
                         "RB Dee Runner          3    0       0     0\r\n"
                         "RB Cal Runner          1    0       0     0\r\n"
                         "RB Bob Runner          2    0       0     0\r\n"
                         "\r\n"),
              std::string::npos)
        << sText;
}

TEST_F(FilmReport, ATeamWithoutRowsGetsEmptyTables) {
    Named(20, 2, 1, "Pat", "Other");
    Line(20, 2, {{"QBAttempts", 30}, {"QBYardsPassing", 300}});
    modRosterAI::SendFilmReports(1, 501, 2);
    const auto rows = modDatabase::g_dbStats.Query("SELECT Message FROM Emails ORDER BY Id");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["Message"].AsText().find("Pat"), std::string::npos);
    EXPECT_NE(rows[0]["Message"].AsText().find("Player               Comp Att GreatP BadP\r\n\r\n"), std::string::npos);
}

TEST_F(FilmReport, AMissingWeekTableSendsNothing) {
    modDatabase::g_dbStats.Execute("DROP TABLE Week5Stats");
    modRosterAI::SendFilmReports(1, 501, 2);
    // The call must also return without throwing, since an escaping exception would fail the test.
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails").AsLong(), 0);
}
