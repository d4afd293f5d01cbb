// The players' lines carried into the statistics database: which lines take
// part, how a line maps onto a season or weekly row, and which tables a game
// reaches in which week, also when one line cannot be stored.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "stats/clsPlayerSeasonStats.h"
#include "stats/modDBStats.h"
#include "stats/modUpdateStats.h"
#include "support/EngineFixture.h"
#include "stats/StatsFixture.h"
#include "stats/GameLineFields.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace engine_test;
using namespace stats_test;
using namespace modSimEngine;

namespace {

double& Column(modUpdateStats::StatsRow& r, const std::string& sName) {
    const auto& names = modUpdateStats::StatColumns();
    const auto it = std::find(names.begin(), names.end(), sName);
    EXPECT_NE(it, names.end()) << sName;
    return r.adValue.at(static_cast<std::size_t>(it - names.begin()));
}

long long Count(const std::string& sSql, std::initializer_list<platform::DbValue> params = {}) {
    return modDatabase::g_dbStats.QueryValue(sSql, params).AsLong();
}

} // namespace

TEST(StatsRowMapping, EveryCounterCarriedAsItIs) {
    struct Case {
        const char* sName;
        void (*fnLine)(clsGameStats&);
        const char* sColumn;
        double dExpected;
    };
    const Case cases[] = {
        {"a runner's loss of yards", [](clsGameStats& l) { l.iRBRushes = 5; l.iRBRushingYards = -4; }, "RBRushingYards", -4},
        {"sacks of a passer who threw nothing", [](clsGameStats& l) { l.iQBSacked = 2; l.iQBSackedYL = 11; }, "QBSackedYL", 11},
        {"fair catches without a return", [](clsGameStats& l) { l.iPuntFC = 2; }, "STPuntFC", 2},
        {"a forced fumble without a tackle", [](clsGameStats& l) { l.iDefForcedFumbles = 1; }, "DefForcedFumbles", 1},
        {"an interception returned for a loss", [](clsGameStats& l) { l.iDefInts = 1; l.iDefIntYards = -3; }, "DefIntYards", -3},
        {"punts inside the 20", [](clsGameStats& l) { l.iPNPunts = 5; l.iPNIn20 = 3; }, "PUIn20", 3},
        {"a half sack", [](clsGameStats& l) { l.iDefSacks = 0.5; }, "DefSacks", 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        for (std::int16_t iKind : {1, 2}) {
            auto row = modUpdateStats::EmptyStatsRow();
            Column(row, c.sColumn) = 10;
            clsGameStats l;
            c.fnLine(l);
            modUpdateStats::UpdateStatsRow(row, l, iKind);
            EXPECT_DOUBLE_EQ(Column(row, c.sColumn), 10 + c.dExpected);
        }
    }
}

TEST(StatsRowMapping, LongestByRowKindAndTheGrade) {
    clsGameStats l;
    l.iRBRushes = 4;
    l.iRBLongestRun = 30;
    l.dScore = 7.5;
    auto season = modUpdateStats::EmptyStatsRow();
    Column(season, "RBLongestRun") = 45;
    modUpdateStats::UpdateStatsRow(season, l, 2);
    EXPECT_DOUBLE_EQ(Column(season, "RBLongestRun"), 45);
    EXPECT_DOUBLE_EQ(season.dScore, 0); // a season row carries no grade
    l.iRBLongestRun = 52;
    modUpdateStats::UpdateStatsRow(season, l, 2);
    EXPECT_DOUBLE_EQ(Column(season, "RBLongestRun"), 52);

    auto week = modUpdateStats::EmptyStatsRow();
    Column(week, "RBLongestRun") = 3; // whatever a new row holds stays under a game without a run
    l.iRBLongestRun = 0;
    modUpdateStats::UpdateStatsRow(week, l, 1);
    EXPECT_DOUBLE_EQ(Column(week, "RBLongestRun"), 3);
    EXPECT_DOUBLE_EQ(week.dScore, 7.5);
    l.iRBLongestRun = 2;
    modUpdateStats::UpdateStatsRow(week, l, 1);
    EXPECT_DOUBLE_EQ(Column(week, "RBLongestRun"), 2);
}

TEST(StatsRowMapping, TookPartTest) {
    clsGameStats l;
    EXPECT_EQ(modUpdateStats::PlayedInGame(l), 0);
    // Fumbles, forced fumbles, touchdowns and yards alone are no part in the game.
    l.iRBFumbles = 1;
    l.iDefForcedFumbles = 1;
    l.iDefTDs = 1;
    l.iRBRushingYards = 20;
    EXPECT_EQ(modUpdateStats::PlayedInGame(l), 0);
    for (auto fn : {+[](clsGameStats& x) { x.iStart = 1; }, +[](clsGameStats& x) { x.iQBSacked = 1; },
                    +[](clsGameStats& x) { x.iPuntFC = 1; }, +[](clsGameStats& x) { x.iDefAstTackles = 0.5; },
                    +[](clsGameStats& x) { x.iKFGA29 = 1; }, +[](clsGameStats& x) { x.iKickOffs = 1; }}) {
        clsGameStats y;
        fn(y);
        EXPECT_EQ(modUpdateStats::PlayedInGame(y), 1);
    }
}

TEST(StorePlayerStats, RowsByWeekAndTheGameCount) {
    EngineFixture f;
    const std::int32_t rb = Player(Home(), "RB"), idle = Player(Home(), "RB", 1), starter = Player(Away(), "CB");
    struct Case {
        std::int16_t iWeek;
        std::int16_t iPlayoffStats;
        long long llSeasonGames; // the runner's season games after the store
        long long llWeekRows;    // rows of the week's table
        std::int16_t iGames;     // the idle player's game count
    };
    // Regular week, a bowl without and with the playoff statistics, the closing week.
    const Case cases[] = {{5, 0, 1, 2, 1}, {17, 0, 1, 2, 2}, {17, 1, 2, 4, 3}, {22, 1, 2, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iWeek);
        StartGameState();
        modGlobals::g_oGameInfo->GameId = kGameId;
        modGlobals::g_oConfig->iWeek = c.iWeek;
        modGlobals::g_oOptions->iPlayoffStats = c.iPlayoffStats;
        auto& l = *g_oGameStats.Line(rb);
        l.iRBRushes = 3;
        l.iRBRushingYards = -4;
        l.iRBLongestRun = 2;
        l.dScore = 1.5;
        g_oGameStats.Line(idle);
        g_oGameStats.Line(starter)->iStart = 1;
        g_oGameStats.Line(0);
        g_oGameStats.Line(777777); // nobody the league knows
        modUpdateStats::SavePlayerStats();
        EXPECT_EQ(Count("SELECT Games FROM PlayerStats2015 WHERE PlayerId = ?", {rb}), c.llSeasonGames);
        if (c.iWeek < 22) {
            EXPECT_EQ(Count("SELECT COUNT(*) FROM Week" + std::to_string(c.iWeek) + "Stats"), c.llWeekRows);
        }
        EXPECT_EQ(modGlobals::g_oPlayers->ItemById(idle)->iGames, c.iGames);
    }
    // The runner's season row: his loss of yards kept, his identity as first stored.
    EXPECT_EQ(Count("SELECT RBRushingYards FROM PlayerStats2015 WHERE PlayerId = ?", {rb}), -8);
    EXPECT_EQ(Count("SELECT RBRushes FROM PlayerStats2015 WHERE PlayerId = ?", {rb}), 6);
    EXPECT_EQ(Count("SELECT TeamId FROM PlayerStats2015 WHERE PlayerId = ?", {rb}), kHome);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PlayerStats2015 WHERE PlayerId = ?", {idle}), 0);
    // A starter without a statistic: his start, his game and his grade only.
    EXPECT_EQ(Count("SELECT GameStarted FROM PlayerStats2015 WHERE PlayerId = ?", {starter}), 2);
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM Week5Stats WHERE PlayerId = ?", {starter});
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["start"].AsLong(), 1);
    EXPECT_EQ((*row)["GameId"].AsLong(), kGameId);
    EXPECT_EQ((*row)["TeamId"].AsLong(), kAway);
    EXPECT_EQ((*row)["DefSoloTackles"].AsLong(), 0);
    EXPECT_DOUBLE_EQ(modDatabase::g_dbStats.QueryValue("SELECT Score FROM Week5Stats WHERE PlayerId = ?", {rb}).AsDouble(),
                     1.5);
}

TEST(StorePlayerStats, ALineThatCannotBeStoredKeepsNeitherRowAndIsKeptForTheWeek) {
    // The week's row refused, and the season's row refused after the week's went in.
    for (const char* sRefusing : {"Week5Stats", "PlayerStats2015"}) {
        SCOPED_TRACE(sRefusing);
        EngineFixture f;
        const std::int32_t rb = Player(Home(), "RB"), cb = Player(Away(), "CB");
        modGlobals::g_oGameInfo->GameId = kGameId;
        auto& db = modDatabase::g_dbStats;
        if (!db.TableExists("PlayerStats2015"))
            modDBStats::CreatePlayerStatsTable(2015);
        db.Execute(std::string("CREATE TRIGGER refuse BEFORE INSERT ON ") + sRefusing + " WHEN NEW.PlayerId = " +
                   std::to_string(rb) + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        g_oGameStats.Line(rb)->iRBRushes = 1;
        g_oGameStats.Line(cb)->iDefSoloTackles = 2;
        modUpdateStats::SavePlayerStats();
        // No message of its own: the week tells it with its other games.
        EXPECT_EQ(g_asStepsNotDone, std::vector<std::string>{"store the statistics of 1 player"});
        EXPECT_EQ(g_sFirstStepFailure, "the league's database could not do it");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PlayerStats2015 WHERE PlayerId = ?", {rb}), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Week5Stats WHERE PlayerId = ?", {rb}), 0);
        EXPECT_EQ(Count("SELECT DefSoloTackles FROM PlayerStats2015 WHERE PlayerId = ?", {cb}), 2);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Week5Stats WHERE PlayerId = ?", {cb}), 1);
    }
}

TEST(StorePlayerStats, LaterGamesAddToTheSeasonRowWhateverGroupsTheirLinesFill) {
    EngineFixture f;
    const std::int32_t rb = Player(Home(), "RB");
    struct Game {
        const char* sWhat;
        void (*fnLine)(clsGameStats&);
    };
    // The first game fills the runner's and the receiver's columns, with a run
    // that lost yards for his longest; the later ones touch other groups or none.
    const Game games[] = {
        {"runs and catches", [](clsGameStats& l) {
             l.iRBRushes = 2;
             l.iRBRushingYards = -5;
             l.iRBLongestRun = -2;
             l.iWRCatches = 1;
             l.iWRYardsReceiving = 9;
             l.iWRLongestRec = 9;
         }},
        {"a tackle on a kick return", [](clsGameStats& l) {
             l.iSTtackles = 1;
             l.iDefSoloTackles = 0.5;
         }},
        {"a start and nothing else", [](clsGameStats& l) { l.iStart = 1; }},
        {"runs again", [](clsGameStats& l) {
             l.iRBRushes = 1;
             l.iRBRushingYards = -1;
             l.iRBLongestRun = -1;
         }},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.sWhat);
        StartGameState();
        modGlobals::g_oGameInfo->GameId = kGameId;
        g.fnLine(*g_oGameStats.Line(rb));
        modUpdateStats::SavePlayerStats();
    }
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT * FROM PlayerStats2015 WHERE PlayerId = ?", {rb});
    ASSERT_TRUE(row);
    const auto value = [&](const char* sColumn) { return (*row)[sColumn].AsDouble(); };
    EXPECT_EQ(value("Games"), 4);
    EXPECT_EQ(value("GameStarted"), 1);
    EXPECT_EQ(value("RBRushes"), 3);
    EXPECT_EQ(value("RBRushingYards"), -6);
    // A longest below none is raised to the none of a later game without a run.
    EXPECT_EQ(value("RBLongestRun"), 0);
    EXPECT_EQ(value("WRCatches"), 1);
    EXPECT_EQ(value("WRYardsReceiving"), 9);
    EXPECT_EQ(value("WRLongestRec"), 9);
    EXPECT_EQ(value("STTackles"), 1);
    EXPECT_EQ(value("DefSoloTackles"), 0.5);
    for (const char* sUntouched : {"QBAttempts", "OLPancakes", "PUPunts", "KFGA29", "DefInts"})
        EXPECT_EQ(value(sUntouched), 0) << sUntouched;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Week5Stats WHERE PlayerId = ?", {rb}), 4);
    // Each week row is its game alone, every statistic a number: those of the
    // groups the line had no figure in are whole zeros, as are the others'.
    std::string sNotAWholeNumber;
    for (const std::string& sColumn : modUpdateStats::StatColumns())
        sNotAWholeNumber += (sNotAWholeNumber.empty() ? "" : " OR ") + ("typeof(" + sColumn + ") <> 'integer'");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Week5Stats WHERE PlayerId = ? AND (" + sNotAWholeNumber + ")", {rb}), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Week5Stats WHERE PlayerId = ? AND DefSoloTackles = 0.5 AND STTackles = 1 "
                    "AND RBRushes = 0 AND WRCatches = 0",
                    {rb}),
              1);
    EXPECT_EQ(Count("SELECT SUM(RBRushes) FROM Week5Stats WHERE PlayerId = ?", {rb}), 3);
    EXPECT_EQ(Count("SELECT SUM(RBRushingYards) FROM Week5Stats WHERE PlayerId = ?", {rb}), -6);
    EXPECT_EQ(Count("SELECT SUM(WRYardsReceiving) FROM Week5Stats WHERE PlayerId = ?", {rb}), 9);
    EXPECT_EQ(Count("SELECT MIN(RBLongestRun) FROM Week5Stats WHERE PlayerId = ?", {rb}), 0);
    EXPECT_EQ(Count("SELECT SUM(start) FROM Week5Stats WHERE PlayerId = ?", {rb}), 1);
}

TEST(StatsRowMapping, EveryColumnTakesItsWrittenField) {
    using testing_support::ReferenceFile;
    const auto& setters = LineSetters();
    const ReferenceFile ref("stats/data/stat_row_columns.txt");
    const auto& rows = ref.Block("columns").aRows;
    std::vector<std::string> asWritten;
    for (const auto& r : rows)
        asWritten.push_back(r.at(0));
    // The tables' columns, in their order.
    EXPECT_EQ(modUpdateStats::StatColumns(), asWritten);

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& sColumn = rows[i].at(0);
        const auto it = setters.find(rows[i].at(1));
        ASSERT_NE(it, setters.end()) << ref.Where(ref.Block("columns").aRowLines[i]);
        const bool bLongest = rows[i].at(3) == "longest";
        SCOPED_TRACE(sColumn);
        clsGameStats l;
        it->second(l, 7);
        // A season row holding 9 everywhere: a sum takes the 7 on, a longest keeps its 9;
        // no other column moves.
        auto season = modUpdateStats::EmptyStatsRow();
        std::fill(season.adValue.begin(), season.adValue.end(), 9.0);
        modUpdateStats::UpdateStatsRow(season, l, 2);
        for (const std::string& s : modUpdateStats::StatColumns())
            EXPECT_EQ(Column(season, s), s == sColumn && !bLongest ? 16 : 9) << s;
        // A new weekly row takes the game's 7 either way.
        auto week = modUpdateStats::EmptyStatsRow();
        modUpdateStats::UpdateStatsRow(week, l, 1);
        EXPECT_EQ(Column(week, sColumn), 7);
        // A longer game raises a season's longest.
        if (bLongest) {
            it->second(l, 12);
            modUpdateStats::UpdateStatsRow(season, l, 2);
            EXPECT_EQ(Column(season, sColumn), 12);
        }
    }
}

// The store keeps where each season row sits from game to game; a row that
// has moved (the file compacted, another league's table of the same year) or
// gone (taken back with a failed game) is found again by its player, and a
// row standing where his used to is left alone.
TEST(StorePlayerStats, ASeasonRowThatMovedOrWentIsFoundByItsPlayer) {
    for (const bool bMoved : {true, false}) {
        SCOPED_TRACE(bMoved ? "moved" : "gone");
        EngineFixture f;
        const std::int32_t rb = Player(Home(), "RB"), cb = Player(Away(), "CB");
        const auto game = [&] {
            StartGameState();
            modGlobals::g_oGameInfo->GameId = kGameId;
            g_oGameStats.Line(rb)->iRBRushes = 2;
            modUpdateStats::SavePlayerStats();
        };
        game();
        auto& db = modDatabase::g_dbStats;
        const long long lRow = Count("SELECT rowid FROM PlayerStats2015 WHERE PlayerId = ?", {rb});
        db.Execute("DELETE FROM PlayerStats2015 WHERE PlayerId = ?", {rb});
        // Another player's row where the runner's stood.
        db.Execute("INSERT INTO PlayerStats2015 (rowid, PlayerId, Games, RBRushes) VALUES (?, ?, 7, 7)", {lRow, cb});
        if (bMoved)
            db.Execute("INSERT INTO PlayerStats2015 (PlayerId, Games, RBRushes) VALUES (?, 3, 6)", {rb});
        game();
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PlayerStats2015 WHERE PlayerId = ?", {rb}), 1);
        EXPECT_EQ(Count("SELECT Games FROM PlayerStats2015 WHERE PlayerId = ?", {rb}), bMoved ? 4 : 1);
        EXPECT_EQ(Count("SELECT RBRushes FROM PlayerStats2015 WHERE PlayerId = ?", {rb}), bMoved ? 8 : 2);
        EXPECT_EQ(Count("SELECT Games + RBRushes FROM PlayerStats2015 WHERE rowid = ? AND PlayerId = ?", {lRow, cb}), 14);
        // And the row found again is the one the next game adds to.
        game();
        EXPECT_EQ(Count("SELECT Games FROM PlayerStats2015 WHERE PlayerId = ?", {rb}), bMoved ? 5 : 2);
    }
}

// A season row's longest after a game is the longer of the row's (none when
// missing) and the game's, the row's kept on a tie, exactly as SQLite's MAX
// gives it, whatever the row held: nothing, a loss, a text, a real.
TEST(StorePlayerStats, ASeasonLongestIsTheLongerOfTheRowsAndTheGames) {
    struct Case {
        const char* sWhat;
        platform::DbValue held;
        int iGame;
    };
    const Case cases[] = {
        {"nothing held", platform::DbValue(), 5},      {"a loss held, a game without a run", -3LL, 0},
        {"a shorter run held", 4LL, 9},                 {"a longer run held", 12LL, 9},
        {"the same run held", 9LL, 9},                  {"a real of the same length held", 9.0, 9},
        {"a longer real held", 9.5, 9},                 {"a text held", std::string("long"), 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        EngineFixture f;
        const std::int32_t rb = Player(Home(), "RB");
        auto& db = modDatabase::g_dbStats;
        const auto game = [&](int iLongest) {
            StartGameState();
            modGlobals::g_oGameInfo->GameId = kGameId;
            auto& l = *g_oGameStats.Line(rb);
            l.iRBRushes = 1;
            l.iRBLongestRun = static_cast<std::int16_t>(iLongest);
            modUpdateStats::SavePlayerStats();
        };
        game(1); // the row is made; the next game updates it
        db.Execute("UPDATE PlayerStats2015 SET RBLongestRun = ? WHERE PlayerId = ?", {c.held, rb});
        // The reference: MAX on a copy of the held value in a column like his.
        db.Execute("CREATE TEMP TABLE Held (RBLongestRun INTEGER DEFAULT 0)");
        db.Execute("INSERT INTO Held SELECT RBLongestRun FROM PlayerStats2015 WHERE PlayerId = ?", {rb});
        db.Execute("UPDATE Held SET RBLongestRun = MAX(IFNULL(RBLongestRun, 0), ?)", {c.iGame});
        game(c.iGame);
        const auto expected = db.QueryRow("SELECT RBLongestRun AS v, typeof(RBLongestRun) AS t FROM Held");
        const auto stored =
            db.QueryRow("SELECT RBLongestRun AS v, typeof(RBLongestRun) AS t FROM PlayerStats2015 WHERE PlayerId = ?", {rb});
        ASSERT_TRUE(expected && stored);
        EXPECT_EQ((*stored)["t"].AsText(), (*expected)["t"].AsText());
        EXPECT_EQ((*stored)["v"].AsText(), (*expected)["v"].AsText());
        db.Execute("DROP TABLE Held");
    }
}

namespace {

const char* TypeName(const clsKeptSeasonRows::Cell& c) {
    return c.eKind == clsKeptSeasonRows::Cell::kInteger ? "integer"
           : c.eKind == clsKeptSeasonRows::Cell::kReal  ? "real"
                                                        : "null";
}

// The kept rows against the table, row by row in the table's order and cell
// by cell, each cell's type as well as its value.
void ExpectKeptAsTable(const std::string& sTable) {
    auto& db = modDatabase::g_dbStats;
    const clsKeptSeasonRows* pKept = clsKeptSeasonRows::Current(db, sTable);
    ASSERT_NE(pKept, nullptr);
    std::vector<std::string> columns = {"TeamId", "Games", "GameStarted"};
    for (const std::string& s : modUpdateStats::StatColumns())
        columns.push_back(s);
    std::string sSql = "SELECT PlayerId";
    for (const std::string& s : columns)
        sSql += ", typeof(" + s + "), " + s;
    const auto rows = db.Query(sSql + " FROM " + sTable + " ORDER BY rowid");
    ASSERT_EQ(rows.size(), pKept->Rows().size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const clsKeptSeasonRows::Row& kept = pKept->Rows()[r];
        ASSERT_EQ(rows[r][0].AsLong(), kept.lPlayerId);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const clsKeptSeasonRows::Cell& cell = c == 0 ? kept.team : kept.cells[c - 1];
            SCOPED_TRACE(std::to_string(kept.lPlayerId) + " " + columns[c]);
            EXPECT_EQ(rows[r][1 + 2 * c].AsText(), TypeName(cell));
            const auto& v = rows[r][2 + 2 * c].Raw();
            if (const auto* pl = std::get_if<long long>(&v))
                EXPECT_EQ(*pl, cell.l);
            else if (const auto* pd = std::get_if<double>(&v)) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(*pd), std::bit_cast<std::uint64_t>(cell.d));
            }
        }
    }
}

} // namespace

// The kept copy's rules against SQLite's own on a column of the same type: a
// sum and a longest from every kind of cell a row can hold, with the game's
// whole numbers and halves, at the edges of the 64-bit range.
TEST(KeptSeasonRows, TheRulesGiveWhatTheTableWouldStore) {
    EngineFixture f;
    auto& db = modDatabase::g_dbStats;
    using K = clsKeptSeasonRows;
    enum Rule { kSum, kLongest, kStore };
    struct Case {
        Rule eRule;
        platform::DbValue held, game;
    };
    const long long kMax = std::numeric_limits<long long>::max();
    const Case cases[] = {
        {kSum, {}, 3LL},          {kSum, {}, 0.5},          {kSum, 2LL, 0.5},        {kSum, 0.5, 0.5},
        {kSum, -0.5, 0.5},        {kSum, 1.5, -2LL},        {kSum, kMax, 1LL},       {kSum, kMax, -1LL},
        {kSum, -kMax - 1, -1LL},  {kSum, 1e300, 1e300},     {kSum, 2LL, 1e16},       {kSum, 4.5, 0LL},
        {kSum, 3LL, {}},          {kLongest, {}, -3LL},     {kLongest, {}, 5LL},     {kLongest, 4LL, 9LL},
        {kLongest, 12LL, 9LL},    {kLongest, 9LL, 9.0},     {kLongest, 9.5, 9LL},    {kLongest, 9LL, 9.5},
        {kLongest, -3LL, -5LL},   {kLongest, -2LL, 0LL},    {kLongest, kMax, 9.3e18}, {kLongest, 5LL, {}},
        {kStore, {}, 2.0},        {kStore, {}, 2.5},        {kStore, {}, 9.2233720368547758e18},
        {kStore, {}, 1e16},       {kStore, {}, -9.2233720368547758e18},                  {kStore, {}, -0.0},
    };
    db.Execute("CREATE TEMP TABLE Rule (c INTEGER DEFAULT 0)");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.eRule) + ": " + c.held.AsText() + " and " + c.game.AsText());
        db.Execute("DELETE FROM Rule");
        db.Execute("INSERT INTO Rule (c) VALUES (?)", {c.held});
        const char* sSet = c.eRule == kSum       ? "IFNULL(c, 0) + ?1"
                           : c.eRule == kLongest ? "CASE WHEN IFNULL(c, 0) < ?1 THEN ?1 ELSE IFNULL(c, 0) END"
                                                 : "?1";
        db.Execute(std::string("UPDATE Rule SET c = ") + sSet, {c.game});
        const auto expected = db.QueryRow("SELECT typeof(c), c FROM Rule");
        ASSERT_TRUE(expected);
        K::Cell cell;
        ASSERT_TRUE(K::Store(cell, c.held));
        const bool bFollowed = c.eRule == kSum       ? K::Sum(cell, c.game)
                               : c.eRule == kLongest ? K::KeepLonger(cell, c.game)
                                                     : K::Store(cell, c.game);
        ASSERT_TRUE(bFollowed);
        EXPECT_EQ((*expected)[0].AsText(), TypeName(cell));
        if ((*expected)[0].AsText() == "integer")
            EXPECT_EQ((*expected)[1].AsLong(), cell.l);
        else if ((*expected)[0].AsText() == "real") {
            EXPECT_EQ(std::bit_cast<std::uint64_t>((*expected)[1].AsDouble()), std::bit_cast<std::uint64_t>(cell.d));
        }
    }
}

// The store's copy of the season's rows follows its writes cell for cell
// (rows made in the order the players first played, halves, losses, longests
// below none, cells the table holds as none or as reals), and is read again
// from the table only when something else may have changed it: another
// write, a rolled-back game, a reopening. The weekly passes' lines read from
// it are those a search of the table finds.
TEST(KeptSeasonRows, FollowTheStoreAndAreReadAgainOnlyWhenTheTableMayHaveChanged) {
    EngineFixture f;
    auto& db = modDatabase::g_dbStats;
    const std::int32_t rb = Player(Home(), "RB"), qb = Player(Home(), "QB"), cb = Player(Away(), "CB"),
                       k = Player(Away(), "K");
    const std::string sTable = "PlayerStats2015";
    const auto game = [&](int iGame) {
        StartGameState();
        modGlobals::g_oGameInfo->GameId = kGameId;
        auto& r = *g_oGameStats.Line(rb);
        r.iRBRushes = 2 + iGame;
        r.iRBRushingYards = iGame % 2 ? -3 : 14;
        r.iRBLongestRun = iGame % 2 ? -2 : 9;
        r.iStart = iGame % 2;
        if (iGame > 0) {
            auto& q = *g_oGameStats.Line(qb);
            q.iQBAttempts = 20;
            q.iQBYardsPassing = 100 + iGame;
            q.iQBLongestCompl = 30 - iGame;
        }
        auto& c = *g_oGameStats.Line(cb);
        c.iDefSoloTackles = 0.5 * iGame + 0.5;
        c.iDefAstTackles = 0.5;
        c.iDefSacks = iGame % 2 ? 0.5 : 0;
        if (iGame > 1)
            g_oGameStats.Line(k)->iKFGA29 = 1;
        modUpdateStats::SavePlayerStats();
    };
    game(0);
    const std::uint64_t lRead = clsKeptSeasonRows::TablesRead();
    for (int i = 1; i <= 3; ++i) {
        game(i);
        ExpectKeptAsTable(sTable);
    }
    EXPECT_EQ(clsKeptSeasonRows::TablesRead(), lRead) << "followed, not read again";

    struct Change {
        const char* sWhat;
        void (*fn)();
        std::uint64_t lReads; // a rolled-back game is taken back from the copy's journal, not read again
    };
    const Change changes[] = {
        {"cells set to none and to reals", [] {
             modDatabase::g_dbStats.Execute("UPDATE PlayerStats2015 SET RBRushes = NULL, RBLongestRun = NULL, "
                                            "QBYardsPassing = 2.5, Games = 1.5");
         }, 1},
        {"a game rolled back", [] {
             platform::Database::Transaction t(modDatabase::g_dbStats);
             StartGameState();
             modGlobals::g_oGameInfo->GameId = kGameId;
             g_oGameStats.Line(Player(Home(), "RB"))->iRBRushes = 50;
             modUpdateStats::SavePlayerStats();
         }, 0},
        {"the file reopened", [] {
             const auto path = modDatabase::g_dbStats.Path();
             modDatabase::g_dbStats.Close();
             modDatabase::g_dbStats.Open(path);
         }, 1},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.sWhat);
        const std::uint64_t lBefore = clsKeptSeasonRows::TablesRead();
        c.fn();
        ExpectKeptAsTable(sTable);
        EXPECT_EQ(clsKeptSeasonRows::TablesRead(), lBefore + c.lReads);
        game(4);
        ExpectKeptAsTable(sTable);
        EXPECT_EQ(clsKeptSeasonRows::TablesRead(), lBefore + c.lReads);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PlayerStats2015 WHERE RBRushes >= 50"), 0);

    // A cell of text is not followed: the store writes on and its readers read the table.
    db.Execute("UPDATE PlayerStats2015 SET PUPunts = 'many' WHERE PlayerId = ?", {k});
    game(5);
    EXPECT_EQ(clsKeptSeasonRows::Current(db, sTable), nullptr);
    db.Execute("UPDATE PlayerStats2015 SET PUPunts = 2 WHERE PlayerId = ?", {k});
    ASSERT_NE(clsKeptSeasonRows::Current(db, sTable), nullptr);

    // The lines of a whole read are those of a search, field for field.
    clsPlayerSeasonStats whole, search;
    whole.OpenPlayerRecordset(2015, 0);
    whole.ReadWholeTableLines();
    search.OpenPlayerRecordset(2015, 0);
    for (const std::int32_t id : {rb, qb, cb, k}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(whole.FindPlayerRecord(id));
        ASSERT_TRUE(search.FindPlayerRecord(id));
        whole.LoadAllStats();
        search.LoadAllStats();
        EXPECT_EQ(whole.iGames, search.iGames);
        EXPECT_EQ(whole.iGameStart, search.iGameStart);
        EXPECT_EQ(whole.iRBRushes, search.iRBRushes);
        EXPECT_EQ(whole.iRBLongestRun, search.iRBLongestRun);
        EXPECT_EQ(whole.iQBYardsPassing, search.iQBYardsPassing);
        EXPECT_EQ(whole.iQBLongestCompl, search.iQBLongestCompl);
        EXPECT_EQ(whole.iDefSoloTackles, search.iDefSoloTackles);
        EXPECT_EQ(whole.iDefAstTackles, search.iDefAstTackles);
        EXPECT_EQ(whole.iDefSacks, search.iDefSacks);
        EXPECT_EQ(whole.iKFGA29, search.iKFGA29);
    }
}

namespace {
// Every row of a table with its rowid, each cell as SQLite quotes it (which
// tells a whole number from a real and keeps a real's every bit).
std::string WholeTable(platform::Database& db, const std::string& sTable) {
    std::string sCells = "quote(rowid)";
    for (const auto& r : db.Query("PRAGMA table_info(" + sTable + ")"))
        sCells += " || ',' || quote(" + r["name"].AsText() + ")";
    std::string s;
    for (const auto& r : db.Query("SELECT " + sCells + " FROM " + sTable + " ORDER BY rowid"))
        s += r[0].AsText() + "\n";
    return s;
}
} // namespace

TEST(KeptSeasonRows, HeldRowsLeaveTheTableAsGameByGameWritesDo) {
    // The same games twice: held in the copy, and written game by game (a
    // trigger that does nothing keeps the table from being held). Every
    // reader along the way, and the table at the end, must see the same.
    const auto play = [](bool bByGame) {
        std::vector<std::string> seen;
        EngineFixture f;
        auto& db = modDatabase::g_dbStats;
        const std::string sTable = "PlayerStats2015";
        if (!db.TableExists(sTable))
            modDBStats::CreatePlayerStatsTable(2015);
        db.Execute("CREATE VIEW Rushing AS SELECT PlayerId, RBRushes, RBLongestRun FROM " + sTable);
        if (bByGame)
            db.Execute("CREATE TRIGGER ByGame AFTER UPDATE ON " + sTable + " WHEN 0 BEGIN SELECT 1; END");
        const std::int32_t rb = Player(Home(), "RB"), qb = Player(Home(), "QB"), cb = Player(Away(), "CB"),
                           k = Player(Away(), "K");
        const auto game = [&](int iGame) {
            StartGameState();
            modGlobals::g_oGameInfo->GameId = kGameId + iGame;
            auto& r = *g_oGameStats.Line(rb);
            r.iRBRushes = 2 + iGame;
            r.iRBRushingYards = iGame % 2 ? -3 : 14;
            r.iRBLongestRun = iGame % 2 ? -2 : 9 + iGame;
            r.iStart = iGame % 2;
            if (iGame > 0) {
                auto& q = *g_oGameStats.Line(qb);
                q.iQBAttempts = 20;
                q.iQBYardsPassing = 100 + iGame;
                q.iQBLongestCompl = 30 - iGame;
            }
            auto& c = *g_oGameStats.Line(cb);
            c.iDefSoloTackles = 0.5 * iGame + 0.5;
            c.iDefSacks = iGame % 2 ? 0.5 : 0;
            if (iGame > 3)
                g_oGameStats.Line(k)->iKFGA29 = 1; // a new row among held ones
            modUpdateStats::SavePlayerStats();
        };
        const auto held = [&] {
            const clsKeptSeasonRows* p = clsKeptSeasonRows::Current(db, sTable);
            return p ? p->HeldCount() : 0;
        };
        game(0);
        game(1);
        if (!bByGame) {
            EXPECT_GT(held(), 0u);
        }
        seen.push_back(WholeTable(db, sTable)); // a plain reader
        EXPECT_EQ(held(), 0u);
        game(2);
        {
            platform::Database::Transaction rolledBack(db);
            game(3);
        }
        game(4);
        seen.push_back(WholeTable(db, "Rushing")); // through a view
        game(5);
        const std::size_t nHeld = held();
        {
            // Written for a reader inside a transaction that is then rolled back.
            platform::Database::Transaction rolledBack(db);
            seen.push_back(WholeTable(db, sTable));
        }
        EXPECT_EQ(held(), nHeld) << "held again";
        game(6);
        db.Execute("UPDATE " + sTable + " SET Award = 2.5 WHERE PlayerId = ?", {rb}); // another writer
        game(7);
        modDatabase::CloseStatsDatabase();
        modDatabase::OpenStatsDatabase();
        seen.push_back(WholeTable(db, sTable));
        game(8);
        {
            // The file copied as a save copies it.
            modDatabase::DatabasesClosed closed;
            std::filesystem::copy_file(modDatabase::StatsDatabasePath(), modDatabase::StatsDatabasePath().string() + ".copy",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        if (!db.IsOpen())
            modDatabase::OpenStatsDatabase(); // the fixture has no setup database to open again first
        platform::Database copy;
        copy.Open(modDatabase::StatsDatabasePath().string() + ".copy");
        seen.push_back(WholeTable(copy, sTable));
        seen.push_back(WholeTable(db, "Week5Stats"));
        return seen;
    };
    const auto held = play(false), byGame = play(true);
    ASSERT_EQ(held.size(), byGame.size());
    for (std::size_t i = 0; i < held.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(held[i], byGame[i]);
    }
}
