// A whole simulated game's records, also when its page cannot be written, and
// the league's two files of a season.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "stats/modUpdateStats.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "support/EngineFixture.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <map>
#include <set>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine_test;
using testing_support::ReferenceBlock;
using namespace modSimEngine;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps each "\r\n" as it stands in the file, which the checks on line ends depend on.
// A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Starts from a new clsGameInfo, so nothing an earlier step left in it reaches this game. The id
// has to be set before SimGame, because the checks afterwards look the results up under kGameId.
void PlayTheGame() {
    modGlobals::g_oGameInfo.Set(std::make_shared<clsGameInfo>());
    modGlobals::g_oGameInfo->GameId = kGameId;
    modSimEngine::SimGame(kHome, kAway, 1, 0);
}

// Looks the game up in the week's schedule at each call and returns a reference to the entry
// itself, so a check reads what the game has stored there and not an earlier copy.
clsSchedule& PipelineEntry() { return *modGlobals::g_oWeekSchedule[kWeek].ItemById(kGameId); }

// Reads the single value of a query as a whole number. It serves for a SUM as well as for a COUNT.
long long Count(const std::string& sSql) { return modDatabase::g_dbStats.QueryValue(sSql).AsLong(); }

// Everything after the game but the page.
void ExpectTheGameRecorded() {
    // A failed ASSERT leaves only this helper. The calling test goes on to its own checks.
    ASSERT_TRUE(g_asFailedGames.empty());
    const std::int16_t iHome = PipelineEntry().GetTotalHomeScore(), iAway = PipelineEntry().GetTotalAwayScore();
    EXPECT_GT(iHome + iAway, 0);
    EXPECT_GT(PipelineEntry().lPOG, 0);
    EXPECT_GT(PipelineEntry().lHomePassP, 0);
    EXPECT_FALSE(PipelineEntry().GetPOG().empty());
    // More than 22 rows means more than two elevens were recorded, so substitutes or special teams
    // have lines too.
    EXPECT_GT(Count("SELECT COUNT(*) FROM Week5Stats WHERE GameId = 501"), 22);
    // Only one game has been played, so each player's line of the week must have exactly one
    // counterpart in the table of the season. The same reason lets the sums below be compared with
    // the figures of a single game.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Week5Stats"), Count("SELECT COUNT(*) FROM PlayerStats2015"));
    EXPECT_EQ(Count("SELECT SUM(QBAttempts) FROM PlayerStats2015 WHERE TeamId = 1"),
              Home().TeamStats()->TotalPassAttempts);
    EXPECT_EQ(Home().TeamStats()->Games, 1);
    // What one team gained is booked a second time as what the other allowed, so both records must
    // hold the same yards.
    EXPECT_EQ(Away().OppTeamStats()->NetYardsRushing, Home().TeamStats()->NetYardsRushing);
    EXPECT_EQ(Home().TeamStats()->TimeofPos, g_oHomeStats.TimeofPos);
    // The game is random, so the expected points follow from its result. A home loss of 17-24
    // expects 17 points and one win between the two teams. A draw of 20-20 expects 0 points and no
    // win in these fields.
    EXPECT_EQ(Home().TeamStanding()->PtsFor, iHome > iAway ? iHome : iHome < iAway ? iHome : 0);
    EXPECT_EQ(Home().TeamStanding()->TotalWins + Away().TeamStanding()->TotalWins, iHome == iAway ? 0 : 1);
}

} // namespace

TEST(GamePipeline, ASimulatedGameLeavesItsPageAndRecords) {
    EngineFixture f;
    PlayTheGame();
    ExpectTheGameRecorded();
    const std::string sPage = ReadFile(modUpdateStats::BoxScorePath(kGameId));
    // Searching backwards from position 0 can only match at the very start, so this is a test of
    // how the page begins.
    EXPECT_EQ(sPage.rfind("<html>\r\n", 0), 0u);
    EXPECT_NE(sPage.find("<title>Southport: " + std::to_string(PipelineEntry().GetTotalAwayScore()) + ", Northfield: "),
              std::string::npos);
    EXPECT_NE(sPage.find("Player of the Game"), std::string::npos);
    // The 9 characters are the 7 of the closing tag and the 2 of the line end. On a page shorter
    // than that the start position wraps round and substr throws, which fails the test too.
    EXPECT_EQ(sPage.substr(sPage.size() - 9), "</body>\r\n");
}

TEST(GamePipeline, AnUnwritablePageCostsNothingElse) {
    EngineFixture f;
    // A file where the pages' folder should be.
    fs::create_directories(modUpdateStats::BoxScoreFolder().parent_path());
    // The parent folder had to be made first, since opening a stream creates no folders. The
    // temporary stream is closed at the end of this statement, so the file is in place before the
    // game starts and no folder of that name can be made.
    std::ofstream(modUpdateStats::BoxScoreFolder()) << "in the way";
    PlayTheGame();
    // The same checks as for a game whose page was written: the failed step must not stop or undo
    // the records of the others.
    ExpectTheGameRecorded();
    // Kept for the week's one message, not shown after the game.
    EXPECT_EQ(g_asGamesWithStepsNotDone, std::vector<std::string>{"Southport at Northfield (write the box score)"});
    EXPECT_FALSE(g_sFirstGameFailure.empty());
}

TEST(LeagueFiles, PerGameFiguresAndLeadersOfTheYear) {
    EngineFixture f;
    auto& h = *Home().TeamStats();
    auto& a = *Away().TeamStats();
    h.Games = a.Games = 11;
    h.NetYardsRushing = 1600;
    a.NetYardsPassing = 2000;
    h.FGConv = 10;
    h.FGAtt = 12;
    Home().TeamStanding()->PtsFor = 300;
    Away().TeamStanding()->PtsFor = 250;
    // The season view as the statistics database keeps it, its year a number.
    auto& db = modDatabase::g_dbStats;
    // This test fills the view for rushing only, so the leaders file checked below has names under
    // that heading and none under passing.
    db.Execute("CREATE TABLE SeasonRushingStats (year INTEGER, PlayerId INTEGER, FName TEXT, LName TEXT, pos INTEGER, "
               "RBRushes INTEGER, RBRushingYards INTEGER, YPC REAL, RBRushingTDs INTEGER)");
    // The first two rows tie on 1402 yards, and the one written first has the higher id and the
    // lower average. Sorting ties by either of those would swap them. The 2014 row has 2000 yards
    // and would lead if the year were not part of the query.
    db.Execute("INSERT INTO SeasonRushingStats VALUES (2015, 7, 'John', 'Smith', 2, 250, 1402, 5.608, 14), "
               "(2015, 5, 'Joe', 'Bloggs', 2, 200, 1402, 7.01, 9), (2014, 3, 'Old', 'Timer', 2, 300, 2000, 6.6, 20)");
    modUpdateStats::WriteLeagueStatsFile();

    const fs::path folder = modUpdateStats::LeagueFilesFolder();
    const std::string sStats = ReadFile(folder / "LeagueStats2015.txt");
    EXPECT_EQ(sStats.rfind("All Stats are per game\r\n\r\nTotal League Stats\r\nTotal Points, ", 0), 0u);
    // Nothing to divide by gives 0.
    EXPECT_NE(sStats.find("\r\nFourth Down %, 0\r\n"), std::string::npos);
    // The last line is 14 characters and its line end 2, so this also shows that nothing follows
    // it.
    EXPECT_EQ(sStats.substr(sStats.size() - 16), "Defense TDs, 0\r\n");

    // Equal leaders come in the order the database returns them (the order
    // their rows were written, not by player id); the year before is left out.
    const std::string sLeaders = ReadFile(folder / "LeagueLeaders2015.txt");
    // The average is rounded to two places, so 5.608 appears as 5.61 while 7.01 stays as it is.
    // Position 2 is shown as RB.
    EXPECT_EQ(sLeaders.rfind("Passing leaders\r\n\r\n\r\nRushing leaders\r\n\r\n"
                             "1. John Smith (RB): 250, 1402 (5.61), 14\r\n"
                             "2. Joe Bloggs (RB): 200, 1402 (7.01), 9\r\n\r\nReceiving leaders\r\n",
                             0),
              0u);
}

TEST(LeagueFiles, TheStatisticsFileFollowsItsWrittenCopy) {
    using testing_support::ReferenceFile;
    using Field = std::int16_t clsTeamStats::*;
    // Ties the names used in the reference file to the members they stand for, so the file can
    // name a total as text. A name used there that is neither in this map nor among the totals
    // added below stops the test.
    const std::map<std::string, Field> fields = {
        {"FDPass", &clsTeamStats::FDPass}, {"FDRun", &clsTeamStats::FDRun}, {"FDPen", &clsTeamStats::FDPen},
        {"ThirdDownConv", &clsTeamStats::ThirdDownConv}, {"ThirdDownAtt", &clsTeamStats::ThirdDownAtt},
        {"FourthDownConv", &clsTeamStats::FourthDownConv}, {"FourthDownAtt", &clsTeamStats::FourthDownAtt},
        {"TotalPenalties", &clsTeamStats::TotalPenalties}, {"TotalPenaltyYards", &clsTeamStats::TotalPenaltyYards},
        {"TotalPassAttempts", &clsTeamStats::TotalPassAttempts},
        {"TotalPassCompletions", &clsTeamStats::TotalPassCompletions},
        {"NetYardsPassing", &clsTeamStats::NetYardsPassing}, {"PassingTds", &clsTeamStats::PassingTds},
        {"TotalHadIntercepted", &clsTeamStats::TotalHadIntercepted}, {"TotalSacked", &clsTeamStats::TotalSacked},
        {"TotalRushes", &clsTeamStats::TotalRushes}, {"NetYardsRushing", &clsTeamStats::NetYardsRushing},
        {"RushingTds", &clsTeamStats::RushingTds}, {"TotalFumbles", &clsTeamStats::TotalFumbles},
        {"TotalFumblesLost", &clsTeamStats::TotalFumblesLost}, {"TotalKickReturns", &clsTeamStats::TotalKickReturns},
        {"TotalKickRetYardage", &clsTeamStats::TotalKickRetYardage}, {"KRTDs", &clsTeamStats::KRTDs},
        {"TotalPuntReturns", &clsTeamStats::TotalPuntReturns},
        {"TotalPuntRetYardage", &clsTeamStats::TotalPuntRetYardage}, {"PRTDs", &clsTeamStats::PRTDs},
        {"FGConv", &clsTeamStats::FGConv}, {"FGAtt", &clsTeamStats::FGAtt},
        {"ExtraPointsConv", &clsTeamStats::ExtraPointsConv}, {"ExtraPointsAtt", &clsTeamStats::ExtraPointsAtt},
        {"TotalPunts", &clsTeamStats::TotalPunts}, {"TotalPuntYardage", &clsTeamStats::TotalPuntYardage},
        {"TotalPuntNet", &clsTeamStats::TotalPuntNet}, {"DefTDs", &clsTeamStats::DefTDs}};
    EngineFixture f;
    auto& h = *Home().TeamStats();
    auto& a = *Away().TeamStats();
    h.Games = 11;
    a.Games = 12;
    // Every total a different figure on each side, so a line that reads the wrong one shows.
    int k = 0;
    for (const auto& [sName, p] : fields) {
        // The two sides never get the same figure for one field, since 40 + 7k equals 55 + 5k only
        // at k = 7.5. The first field gets 40 and 55, the second 47 and 60. With 34 fields the
        // largest value is 271, well within 16 bits.
        h.*p = static_cast<std::int16_t>(40 + 7 * k);
        a.*p = static_cast<std::int16_t>(55 + 5 * k);
        ++k;
    }
    Home().TeamStanding()->PtsFor = 300;
    Away().TeamStanding()->PtsFor = 251;

    // The games of both teams together, 11 + 12. It is a double so that the divisions below keep
    // their fractions.
    const double G = 23;
    std::map<std::string, double> totals;
    for (const auto& [sName, p] : fields)
        totals[sName] = h.*p + a.*p;
    // These two have no field of their own, so they come from the methods of the class and are
    // stored under the names the reference file uses.
    totals["total yards"] = h.GetTotalYards() + a.GetTotalYards();
    totals["total plays"] = h.GetTotalPlays() + a.GetTotalPlays();
    const ReferenceFile ref("stats/data/league_stats_file.txt");
    // A row of this block gives a name and an amount per game. The amount is multiplied by G
    // because the total is divided by G later: (T + c * 23) / 23 is T / 23 + c. The name is
    // checked first, as the brackets would silently add an unknown one with a total of 0.
    for (const auto& row : ref.Block("change").aRows) {
        ASSERT_TRUE(totals.count(row.at(0))) << row.at(0);
        totals[row.at(0)] += std::stod(row.at(1)) * G;
    }
    // With this draw r is 26.6 + 0.25 * 0.5 = 26.725.
    const double dDraw = 0.25;
    const double r = 26.6 + dDraw * (27.1 - 26.6);
    const double P = 551 / G;

    platform::ScriptedRandom draws({dDraw});
    {
        // The scripted source is in force for this block only, so the count checked after it
        // belongs to the writing of the files. Exactly one number may be drawn.
        platform::RandomSourceScope scope(draws);
        modUpdateStats::WriteLeagueStatsFile();
    }
    EXPECT_EQ(draws.Used(), 1u);
    const std::string sStats = ReadFile(modUpdateStats::LeagueFilesFolder() / "LeagueStats2015.txt");
    std::vector<std::string> asLines;
    // Cuts the file at each "\r\n". Text after the last one would not be collected, which is why
    // the ending is checked separately below.
    for (std::size_t i = 0, j; (j = sStats.find("\r\n", i)) != std::string::npos; i = j + 2)
        asLines.push_back(sStats.substr(i, j - i));

    const ReferenceBlock& lines = ref.Block("lines");
    // Has to be an ASSERT: the loop below uses one index for both lists and would run past the end
    // of the shorter one.
    ASSERT_EQ(asLines.size(), lines.aRows.size());
    ASSERT_EQ(sStats.size() >= 2 ? sStats.substr(sStats.size() - 2) : "", "\r\n");
    for (std::size_t i = 0; i < lines.aRows.size(); ++i) {
        const auto& row = lines.aRows[i];
        const std::string& sValue = row.at(2);
        std::string sExpected = row.at(1);
        // P - (P - r) equals r on paper, but the floating-point result can differ in its last
        // digits. The comparison is between texts, so the expected value has to go through the
        // same steps. A row whose value is none of the three kinds keeps its label alone.
        if (sValue == "points") {
            sExpected += " " + platform::FormatNumber(P - (P - r));
        } else if (sValue.rfind("per game ", 0) == 0) {
            const std::string sTotal = sValue.substr(9);
            ASSERT_TRUE(totals.count(sTotal)) << ref.Where(lines.aRowLines[i]);
            sExpected += " " + platform::FormatNumber(totals[sTotal] / G);
        } else if (sValue.rfind("ratio ", 0) == 0) {
            // For "ratio FGConv / FGAtt" the separator is found at 12, so the first name is the 6
            // characters from position 6 and the second starts at 15.
            const std::size_t iSlash = sValue.find(" / ");
            const std::string sA = sValue.substr(6, iSlash - 6), sB = sValue.substr(iSlash + 3);
            ASSERT_TRUE(totals.count(sA) && totals.count(sB)) << ref.Where(lines.aRowLines[i]);
            sExpected += " " + platform::FormatNumber(totals[sA] / totals[sB]);
        }
        EXPECT_EQ(asLines[i], sExpected) << ref.Where(lines.aRowLines[i]);
    }
    // The points line is the draw, not the league's 23.96 a game.
    EXPECT_NEAR(std::stod(asLines[3].substr(14)), 26.725, 1e-9);
}

TEST(LeagueFiles, TheLeadersFileFollowsItsWrittenCopy) {
    using testing_support::ReferenceFile;
    // One part of a line template. For quoted text s is printed as it is; otherwise s names a
    // column, and iDecimals says how far to round it, with -1 for no rounding.
    struct Piece {
        bool bText;
        std::string s;
        int iDecimals = -1;
    };
    // A line template: quoted text, or a column with an optional ":n" rounding.
    auto parse = [](const std::string& sLine) {
        // The template "(" YPC:2 ")" gives three pieces: the text of the opening bracket, column
        // YPC with 2 decimals, and the closing bracket. Spaces between pieces are dropped and
        // those inside quotes are kept. A quoted piece must have its closing quote.
        std::vector<Piece> v;
        for (std::size_t i = 0; i < sLine.size();) {
            if (sLine[i] == ' ') {
                ++i;
            } else if (sLine[i] == '"') {
                const std::size_t j = sLine.find('"', i + 1);
                v.push_back({true, sLine.substr(i + 1, j - i - 1)});
                i = j + 1;
            } else {
                std::size_t j = sLine.find(' ', i);
                if (j == std::string::npos)
                    j = sLine.size();
                std::string sWord = sLine.substr(i, j - i);
                int n = -1;
                if (const std::size_t c = sWord.find(':'); c != std::string::npos) {
                    n = std::stoi(sWord.substr(c + 1));
                    sWord.resize(c);
                }
                v.push_back({false, sWord, n});
                i = j;
            }
        }
        return v;
    };
    EngineFixture f;
    const ReferenceFile ref("stats/data/league_leaders_file.txt");
    // A row holds the heading, the view, the column that ranks, "yes" if the position is shown,
    // and the line template.
    const auto& cats = ref.Block("category").aRows;
    // Each view's columns: its ranking columns and every column its lines show.
    std::map<std::string, std::vector<std::string>> viewColumns;
    // Several categories may read one view, so their columns are gathered under its name, each
    // once, since a table cannot have a column twice. The place of a column in this list also
    // decides its test values, so the list must not change after the rows are inserted.
    for (const auto& c : cats) {
        auto& cols = viewColumns[c.at(1)];
        auto add = [&cols](const std::string& s) {
            if (std::find(cols.begin(), cols.end(), s) == cols.end())
                cols.push_back(s);
        };
        add(c.at(2));
        for (const Piece& p : parse(c.at(4)))
            if (!p.bText)
                add(p.s);
    }
    // Three leaders of the year, each first in some column, and one row of the
    // year before that beats them all and must not show.
    const std::int16_t aiPos[] = {2, 9, 0};
    const char* asPos[] = {"RB", "DE", ""};
    // Gives 30, 9 and 38 to the three players in the first column and 43, 22 and 1 in the second,
    // so the order changes from column to column. Within one column the three always differ.
    // Rounded columns get 0.456 on top, so that 30.456 at two decimals must appear as 30.46.
    auto value = [](int r, std::size_t c, bool bRate) { return ((r + 1) * 29 + int(c) * 13) % 50 + 1 + (bRate ? 0.456 : 0); };
    auto& db = modDatabase::g_dbStats;
    std::map<std::string, std::set<std::string>> rated; // the columns shown rounded
    for (const auto& c : cats)
        for (const Piece& p : parse(c.at(4)))
            if (!p.bText && p.iDecimals >= 0)
                rated[c.at(1)].insert(p.s);
    for (const auto& [sView, cols] : viewColumns) {
        std::string sCreate = "CREATE TABLE " + sView + " (year INTEGER, PlayerId INTEGER, FName TEXT, LName TEXT, pos INTEGER";
        for (const std::string& s : cols)
            sCreate += ", " + s + " REAL";
        db.Execute(sCreate + ")");
        // Row 3 belongs to 2014 and has 99 in each column, above the 50.456 that the other rows
        // can reach at most. It would head each list if the year were ignored.
        for (int r = 0; r < 4; ++r) {
            std::string sInsert = "INSERT INTO " + sView + " VALUES (" + (r < 3 ? "2015" : "2014") + ", " +
                                  std::to_string(r + 1) + ", 'First" + std::to_string(r) + "', 'Last" +
                                  std::to_string(r) + "', " + std::to_string(r < 3 ? aiPos[r] : 1);
            for (std::size_t k = 0; k < cols.size(); ++k)
                sInsert += ", " + platform::FormatNumber(r < 3 ? value(r, k, rated[sView].count(cols[k]) > 0) : 99);
            db.Execute(sInsert + ")");
        }
    }
    // WriteLeagueStatsFile also writes the statistics file, which needs one draw. The number
    // itself plays no part in what is checked here.
    platform::ScriptedRandom draws({0.5});
    {
        platform::RandomSourceScope scope(draws);
        modUpdateStats::WriteLeagueStatsFile();
    }

    std::string sExpected;
    for (std::size_t iCat = 0; iCat < cats.size(); ++iCat) {
        const auto& c = cats[iCat];
        const auto& cols = viewColumns[c.at(1)];
        // Works out again the value that was inserted for player r, from the same column place and
        // the same choice of a fraction, instead of reading it back from the database.
        auto at = [&](int r, const std::string& s) {
            const std::size_t k = static_cast<std::size_t>(std::find(cols.begin(), cols.end(), s) - cols.begin());
            return value(r, k, rated[c.at(1)].count(s) > 0);
        };
        // The empty line stands between two categories, so there is none after the last.
        if (iCat > 0)
            sExpected += "\r\n";
        sExpected += c.at(0) + "\r\n\r\n";
        std::vector<int> order = {0, 1, 2};
        // Highest first. The values in a column are all different, so there are no ties for
        // std::sort to leave in an unspecified order.
        std::sort(order.begin(), order.end(), [&](int a, int b) { return at(a, c.at(2)) > at(b, c.at(2)); });
        int k = 0;
        for (int r : order) {
            // A player with position 0 has an empty position text, so where positions are shown
            // his line has an empty pair of brackets.
            sExpected += std::to_string(++k) + ". First" + std::to_string(r) + " Last" + std::to_string(r) +
                         (c.at(3) == "yes" ? std::string(" (") + asPos[r] + "): " : std::string(": "));
            for (const Piece& p : parse(c.at(4)))
                sExpected += p.bText ? p.s
                                     : platform::FormatNumber(p.iDecimals < 0 ? at(r, p.s) : platform::RoundTo(at(r, p.s), p.iDecimals));
            sExpected += "\r\n";
        }
    }
    EXPECT_EQ(ReadFile(modUpdateStats::LeagueFilesFolder() / "LeagueLeaders2015.txt"), sExpected);
}
