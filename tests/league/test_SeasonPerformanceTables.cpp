// A player's season performance held against the copy in
// data/season_performance_tables.txt: the divisor by games played, every
// threshold of every level of every group just at it and just above it, and
// both ends of every level's score band.
#include "league/DevFixture.h"
#include "league/modPlayerDev.h"
#include "persistence/modDatabase.h"
#include "stats/clsPlayerSeasonStats.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

using namespace league_test;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// Loaded on the first call and kept until the program ends. The tests hold pointers to its rows,
// which stay valid for that reason. The path is relative, so the tests have to run from the
// directory that contains "tests".
const ReferenceTables& PerformanceRef() {
    static const ReferenceTables ref("tests/league/data/season_performance_tables.txt");
    return ref;
}

// The season table's columns of a statistic; a sum is split over its columns.
struct Statistic {
    std::vector<const char*> columns;
    // Marks statistics that can hold fractions, such as half a sack. It decides how AddLine splits
    // a sum and how far above a threshold a test value lies.
    bool bReal = false;
};
// The keys are the names used in the reference file's "statistics" table, and a name that isn't
// here makes at() throw.
const std::map<std::string, Statistic>& Statistics() {
    static const std::map<std::string, Statistic> m{
        {"passing yards", {{"QBYardsPassing"}}},
        {"rushing yards", {{"RBRushingYards"}}},
        {"scrimmage yards", {{"RBRushingYards", "WRYardsReceiving"}}},
        {"receiving yards", {{"WRYardsReceiving"}}},
        {"run blocks", {{"OLRunBlocks"}}},
        {"starts", {{"GameStarted"}}},
        {"sacks", {{"DefSacks"}, true}},
        {"tackles", {{"DefSoloTackles", "DefAstTackles"}, true}},
        {"pass defenses", {{"DefPassDefenses"}}},
        {"interceptions", {{"DefInts"}}},
    };
    return m;
}

// The divisor by the games played.
double Divisor(int iGames) {
    // A dash leaves that end of a row's range open, and the first row that fits wins. Where the
    // cell says "12 minus games", 10 games give a divisor of 2.
    for (const ReferenceRow& row : PerformanceRef().Table("divisor")) {
        const bool bFrom = row.Text(0) == "-" || iGames >= row.Int(0);
        const bool bTo = row.Text(1) == "-" || iGames <= row.Int(1);
        if (bFrom && bTo)
            return row.Text(2) == "12 minus games" ? 12 - iGames : row.Int(2);
    }
    // The failure is recorded without stopping the test, and 1 keeps the divisions that follow
    // defined.
    ADD_FAILURE() << "no divisor row for " << iGames << " games";
    return 1;
}

// A threshold cell at the divisor: "2000/d", "9" or "-" (none).
std::optional<double> Threshold(const ReferenceRow& row, std::size_t iCol, double d) {
    const std::string& s = row.Text(iCol);
    if (s == "-")
        return std::nullopt;
    // The quotient is not rounded: "2000/d" with a divisor of 12 gives 166.67. Callers do the
    // rounding where a statistic comes in whole numbers.
    if (s.size() > 2 && s.substr(s.size() - 2) == "/d")
        return std::stoi(s.substr(0, s.size() - 2)) / d;
    return row.Int(iCol);
}

// Returns pointers into the shared reference table, in the table's own order. Reached depends on
// that order, since it takes the first level that fits.
std::vector<const ReferenceRow*> LevelsOf(const std::string& sGroup) {
    std::vector<const ReferenceRow*> rows;
    for (const ReferenceRow& row : PerformanceRef().Table("levels"))
        if (row.Text(0) == sGroup)
            rows.push_back(&row);
    return rows;
}

// The level row the statistics reach: the first with any statistic strictly
// above its threshold, else the last.
const ReferenceRow* Reached(const std::vector<const ReferenceRow*>& levels, const std::array<double, 3>& stats, double d) {
    // One statistic above its threshold is enough, and a value equal to it doesn't count: against
    // 500, 500 misses and 501 reaches. The thresholds sit in columns 2 to 4. The list must not be
    // empty, because the last row is the fallback.
    for (const ReferenceRow* row : levels)
        for (std::size_t k = 0; k < 3; ++k)
            if (const auto t = Threshold(*row, 2 + k, d); t && stats[k] > *t)
                return row;
    return levels.back();
}

class SeasonPerformanceTables : public ::testing::Test {
protected:
    // The database has to be open before AddLine can store a season line.
    void SetUp() override { league.OpenStatsDatabase(); }
    // One season line with the group's statistics (five games played).
    void AddLine(std::int32_t lId, const std::array<std::string, 3>& names, const std::array<double, 3>& stats) {
        // The line says five games whatever the case tests. The games that choose the divisor go
        // to GetSeasonPerformance separately, but a line with no games would be scored as no
        // season.
        DevLeague::Line line{{"Games", 5}};
        for (std::size_t k = 0; k < 3; ++k) {
            if (names[k] == "-" || stats[k] == 0)
                continue;
            const Statistic& s = Statistics().at(names[k]);
            // A sum over two columns must add up to the tested value again. A whole 7 becomes 4
            // and 3, while a real 7.01 is halved to 3.505 and 3.505.
            const double dHalf = s.bReal ? stats[k] / 2 : std::floor(stats[k] / 2);
            if (s.columns.size() == 1)
                line.emplace_back(s.columns[0], stats[k]);
            else {
                line.emplace_back(s.columns[0], stats[k] - dHalf);
                line.emplace_back(s.columns[1], dHalf);
            }
        }
        league.AddSeasonRow(lId, 1, line);
    }
    DevLeague league;
};

} // namespace

TEST_F(SeasonPerformanceTables, EveryThresholdJustAtAndJustAboveWithBothEndsOfTheBand) {
    std::map<std::string, std::array<std::string, 3>> names;
    for (const ReferenceRow& row : PerformanceRef().Table("statistics"))
        names[row.Text(0)] = {row.Text(1), row.Text(2), row.Text(3)};
    // The row under test and the row expected can differ: a value just at one level's threshold
    // misses that level but may still reach a later one.
    struct Case {
        std::int32_t lId;
        std::string sPos;
        std::int16_t iGames;
        const ReferenceRow* pThreshold; // the row and column the case tests
        std::size_t iCol;
        double dValue;
        const ReferenceRow* pWant;
    };
    std::vector<Case> cases;
    std::int32_t lId = 0;
    {
        // One savepoint spans all the inserts and is released before the recordset below is opened
        // for reading.
        platform::Database::Savepoint write(modDatabase::g_dbStats, "season_lines");
        for (const ReferenceRow& pos : PerformanceRef().Table("group")) {
            const auto levels = LevelsOf(pos.Text(1));
            ASSERT_FALSE(levels.empty()) << pos.Where(1);
            const auto& stat = names.at(pos.Text(1));
            // The inner loops run once for each of these game counts, so the thresholds are tested
            // at more than one divisor.
            for (const std::int16_t iGames : {0, 10, 1}) {
                const double d = Divisor(iGames);
                for (const ReferenceRow* row : levels)
                    for (std::size_t k = 0; k < 3; ++k) {
                        const auto t = Threshold(*row, 2 + k, d);
                        if (!t)
                            continue;
                        const bool bReal = Statistics().at(stat[k]).bReal;
                        // The two values lie on either side of the threshold. For 166.67, a
                        // whole-number statistic is tested at 166 and 167; one with fractions is
                        // tested at the threshold itself and 0.01 above it.
                        for (const double v : {bReal ? *t : std::floor(*t), bReal ? *t + 0.01 : std::floor(*t) + 1}) {
                            std::array<double, 3> stats{};
                            stats[k] = v;
                            // Each value gets a season line under an id of its own, so no case can
                            // see the statistics of another.
                            AddLine(++lId, stat, stats);
                            cases.push_back({lId, pos.Text(0), iGames, row, 2 + k, v, Reached(levels, stats, d)});
                        }
                    }
            }
        }
        write.Release();
    }
    clsPlayerSeasonStats stats;
    stats.OpenPlayerRecordset(2010, 0);
    for (const Case& c : cases) {
        const ReferenceRow& want = *c.pWant;
        // The lowest draw must give the score in column 5 and the highest the one in column 6, the
        // two ends of the level's band. The level itself must not depend on the draw.
        for (const auto& [dDraw, iCol] : {std::pair{kLow, std::size_t{5}}, std::pair{kHigh, std::size_t{6}}}) {
            std::int16_t iLevel = 0;
            Script draw({dDraw}, 0);
            const std::int16_t iScore = modPlayerDev::GetSeasonPerformance(c.lId, c.sPos, stats, iLevel, c.iGames);
            EXPECT_EQ(iLevel, want.Int(1)) << c.pThreshold->Where(c.iCol) << " " << c.sPos << " value " << c.dValue
                                           << " after " << c.iGames << " games";
            EXPECT_EQ(iScore, want.Int(iCol)) << want.Where(iCol) << " " << c.sPos << " value " << c.dValue;
        }
    }
    stats.CloseRecordset();
}

TEST_F(SeasonPerformanceTables, TheDivisorByGamesPlayed) {
    // A quarterback's first threshold of level 1, just at and just above it.
    const ReferenceRow& row = *LevelsOf("passer").front();
    std::int32_t lId = 0;
    std::vector<std::tuple<std::int32_t, int, bool>> cases;
    {
        platform::Database::Savepoint write(modDatabase::g_dbStats, "season_lines");
        // The range goes past both ends, from -1 to 13 games, so that the open-ended divisor rows
        // are used as well.
        for (int iGames = -1; iGames <= 13; ++iGames) {
            const double t = *Threshold(row, 2, Divisor(iGames));
            for (const bool bAbove : {false, true}) {
                AddLine(++lId, {"passing yards", "-", "-"}, {std::floor(t) + (bAbove ? 1 : 0), 0, 0});
                cases.emplace_back(lId, iGames, bAbove);
            }
        }
        write.Release();
    }
    clsPlayerSeasonStats stats;
    stats.OpenPlayerRecordset(2010, 0);
    for (const auto& [lLine, iGames, bAbove] : cases) {
        std::int16_t iLevel = 0;
        Script draw({kLow}, 0);
        modPlayerDev::GetSeasonPerformance(lLine, "QB", stats, iLevel, static_cast<std::int16_t>(iGames));
        // Just above the threshold the first level must be reached, and just at it any other level
        // will do. A wrong divisor moves the threshold and fails one of the two.
        EXPECT_EQ(iLevel == row.Int(1), bAbove) << row.Where(2) << " after " << iGames << " games, divisor " << Divisor(iGames);
    }
    stats.CloseRecordset();
}

TEST_F(SeasonPerformanceTables, NoLineOrNoGamesAtEveryPosition) {
    const ReferenceRow& none = PerformanceRef().Table("no_games").front();
    // Player 1 has starts and 3000 passing yards but no games, and player 2 has no line at all.
    // Both must get the same level and band, so the yards of a line without games don't count.
    league.AddSeasonRow(1, 1, {{"Games", 0}, {"GameStarted", 10}, {"QBYardsPassing", 3000}});
    clsPlayerSeasonStats stats;
    stats.OpenPlayerRecordset(2010, 0);
    for (const ReferenceRow& pos : PerformanceRef().Table("group"))
        for (const std::int32_t lLine : {1, 2})
            for (const auto& [dDraw, iCol] : {std::pair{kLow, std::size_t{1}}, std::pair{kHigh, std::size_t{2}}}) {
                std::int16_t iLevel = 0;
                Script draw({dDraw}, 0);
                EXPECT_EQ(modPlayerDev::GetSeasonPerformance(lLine, pos.Text(0), stats, iLevel, 0), none.Int(iCol))
                    << none.Where(iCol) << " " << pos.Text(0) << (lLine == 1 ? " no games" : " no line");
                EXPECT_EQ(iLevel, none.Int(0)) << none.Where(0) << " " << pos.Text(0);
            }
    stats.CloseRecordset();
}
