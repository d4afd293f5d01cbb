#include "stats/clsPlayerSeasonStats.h"

#include "StatsDb.h"
#include "reports/modPlayerCard.h"
#include "stats/modDBStats.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using stats_test::Columns;
using stats_test::StatsDb;

namespace {

// The stat columns of a season table (LastName .. STTackles are 2 .. 91).
std::vector<std::string> StatColumns(platform::Database& db, const std::string& sTable) {
    const auto as = StatsDb::ColumnsOf(db, sTable);
    return {as.begin() + 7, as.begin() + 91}; // QBAttempts .. STTackles
}

// Every stat field in table order (iSTtackles too, which no load reads).
std::vector<double> Fields(const clsPlayerSeasonStats& s) {
    const auto D = [](auto v) { return static_cast<double>(v); };
    return {D(s.iQBAttempts), D(s.iQBCompletions), D(s.iQBYardsPassing), D(s.iQBPassingTDs), D(s.iQBPassingInts),
            D(s.iQBLongestCompl), D(s.iQBSacked), D(s.iQBSackedYL), D(s.iQBBadPass), D(s.iQBGreatPass),
            D(s.iRBRushes), D(s.iRBRushingYards), D(s.iRBLongestRun), D(s.iRBRushingTDs), D(s.iRBFumbles),
            D(s.iRBFumblesLost), D(s.iRBMissedHoles), D(s.iRBCreateRuns), D(s.iWRAttempts), D(s.iWRCatches),
            D(s.iWRYardsReceiving), D(s.iWRReceivingTDs), D(s.iWRYAC), D(s.iWRLongestRec), D(s.iWRDroppedPasses),
            D(s.iWRIncorrectRoutes), D(s.iWRGreatCatches), D(s.iOLRunBlocks), D(s.iOLPancakes),
            D(s.iOLMissedBlocks), D(s.iOLHoldingCalls), D(s.iOLFalseStarts), D(s.iOLSacksAllowed), D(s.iDefSacks),
            D(s.iDefSackYL), D(s.iDefStuffs), D(s.iDefStuffYL), D(s.iDefQBHurrys), D(s.iDefDeflectedPasses),
            D(s.iDefSoloTackles), D(s.iDefAstTackles), D(s.iDefMissedTackles), D(s.iDefBigPlaysAllowed),
            D(s.iDefPassDefenses), D(s.iDefOutofPosition), D(s.iDefForcedFumbles), D(s.iDefRecFumbles),
            D(s.iDefRecFumbleYards), D(s.iDefInts), D(s.iDefIntYards), D(s.iDefTDs), D(s.iPNPunts), D(s.iPNYards),
            D(s.iPNNetYards), D(s.iPNIn20), D(s.iPNTB), D(s.iPNLG), D(s.iPNBlocked), D(s.iPNPReturns),
            D(s.iPNPRetYards), D(s.iKFGM29), D(s.iKFGA29), D(s.iKFGM39), D(s.iKFGA39), D(s.iKFGM49), D(s.iKFGA49),
            D(s.iKFGM50), D(s.iKFGA50), D(s.iKFGLong), D(s.iKXPM), D(s.iKXPA), D(s.iKickOffs), D(s.iKOYards),
            D(s.iKTB), D(s.iPuntReturns), D(s.iPuntRetYards), D(s.iPuntRetTDs), D(s.iLongPuntRet), D(s.iPuntFC),
            D(s.iKickoffReturns), D(s.iKickoffRetYards), D(s.iKORetTDs), D(s.iLongKickRet), D(s.iSTtackles)};
}

// Every stat field, added up.
double SumOfFields(const clsPlayerSeasonStats& s) {
    double d = 0;
    for (const double v : Fields(s))
        d += v;
    return d;
}

// Makes Week<N>Stats shaped as the template's: a season table's columns plus GameId.
void CreateWeekTable(platform::Database& db, int iWeek) {
    modDBStats::CreatePlayerStatsTable(static_cast<std::int16_t>(iWeek));
    db.Execute("ALTER TABLE PlayerStats" + std::to_string(iWeek) + " RENAME TO Week" + std::to_string(iWeek) +
               "Stats");
    db.Execute("ALTER TABLE Week" + std::to_string(iWeek) + "Stats ADD COLUMN GameId INTEGER DEFAULT 0");
}

} // namespace

TEST(SeasonStatLine, EveryFieldLoadsFromItsOwnColumn) {
    StatsDb s;
    modDBStats::CreatePlayerStatsTable(2030);
    const auto as = StatColumns(s.Db(), "PlayerStats2030");
    ASSERT_EQ(as.size(), 84u);
    Columns line{{"Games", 9}, {"GameStarted", 8}};
    double dSum = 0;
    for (std::size_t i = 0; i < as.size(); ++i) {
        line.emplace_back(as[i], 1000 + static_cast<double>(i));
        if (as[i] != "STTackles")
            dSum += 1000 + static_cast<double>(i);
    }
    s.AddRow("PlayerStats2030", 41, line);

    clsPlayerSeasonStats st;
    st.OpenPlayerRecordset(2030, 0);
    ASSERT_TRUE(st.FindPlayerRecord(41));
    EXPECT_EQ(st.iGames, 9);
    EXPECT_EQ(st.iGameStart, 8);
    st.LoadAllStats();
    // Each column once: a field read twice or missed changes the sum.
    EXPECT_DOUBLE_EQ(SumOfFields(st), dSum);
    EXPECT_EQ(st.iSTtackles, 0);
    // The names that differ from their columns.
    EXPECT_EQ(st.iQBPassingTDs, 1003);
    EXPECT_EQ(st.iRBCreateRuns, 1017);
    EXPECT_EQ(st.iDefSackYL, 1034);
    EXPECT_EQ(st.iDefStuffYL, 1036);
    EXPECT_EQ(st.iPNPunts, 1051);
    EXPECT_EQ(st.iKFGA29, 1061);
    EXPECT_EQ(st.iPuntReturns, 1074);
    EXPECT_EQ(st.iLongKickRet, 1082);
    // A row of the owner's own, with flag 1 and flag 2.
    const auto row = s.Db().QueryRow("SELECT * FROM PlayerStats2030");
    clsPlayerSeasonStats own;
    own.LoadRecordsetStats(*row, 1);
    EXPECT_DOUBLE_EQ(SumOfFields(own), dSum);
    EXPECT_EQ(own.iGames, 9);
}

TEST(SeasonStatLine, AFailedFindChangesNothingButThePlayerId) {
    StatsDb s;
    modDBStats::CreatePlayerStatsTable(2030);
    s.AddRow("PlayerStats2030", 1, {{"TeamId", 4}, {"Games", 5}, {"GameStarted", 2}, {"RBRushes", 30}});
    s.AddRow("PlayerStats2030", 2, {{"TeamId", 6}, {"Games", 7}, {"RBRushes", 99}});

    clsPlayerSeasonStats never;
    EXPECT_FALSE(never.FindPlayerRecord(1)); // never opened

    clsPlayerSeasonStats st;
    st.OpenPlayerRecordset(2030, 4);
    EXPECT_EQ(st.iType, 2);
    ASSERT_TRUE(st.FindPlayerRecord(1));
    st.LoadRBStats();
    // Player 2 is of another team; 3 has no row: the line stays player 1's.
    for (const std::int32_t lId : {2, 3}) {
        EXPECT_FALSE(st.FindPlayerRecord(lId));
        EXPECT_EQ(st.PlayerId, lId);
        EXPECT_EQ(st.iGames, 5);
        EXPECT_EQ(st.iGameStart, 2);
        EXPECT_EQ(st.iRBRushes, 30);
    }
    // A season or week without its table is the database's error, passed on;
    // nothing is open after it, so a search finds nothing.
    clsPlayerSeasonStats none;
    EXPECT_THROW(none.OpenPlayerRecordset(1999, 0), platform::DatabaseError);
    EXPECT_THROW(none.OpenPlayerRecordset(1999, 4), platform::DatabaseError);
    EXPECT_THROW(none.OpenGameRecordset(99), platform::DatabaseError);
    EXPECT_FALSE(none.FindPlayerRecord(1));
    st.OpenPlayerRecordset(2030, 0);
    EXPECT_EQ(st.iType, 1);
    EXPECT_TRUE(st.FindPlayerRecord(2));
}

TEST(SeasonStatLine, AWholeTableReadFindsWhatASearchFinds) {
    StatsDb s;
    modDBStats::CreatePlayerStatsTable(2030);
    const auto as = StatColumns(s.Db(), "PlayerStats2030");
    // Rows in an order of their own, every field different in each.
    for (const std::int32_t lId : {7, 3, 12}) {
        Columns line{{"TeamId", lId % 5}, {"Games", lId}, {"GameStarted", lId / 2}};
        for (std::size_t i = 0; i < as.size(); ++i)
            line.emplace_back(as[i], lId * 100 + static_cast<double>(i));
        s.AddRow("PlayerStats2030", lId, line);
    }
    clsPlayerSeasonStats search, whole, narrow;
    for (auto* p : {&search, &whole, &narrow})
        p->OpenPlayerRecordset(2030, 0);
    whole.ReadWholeTable();
    narrow.ReadWholeTable(false);

    // Found, missing (the line stays the last one found), found again.
    for (const std::int32_t lId : {12, 99, 3, 7}) {
        SCOPED_TRACE(lId);
        const bool bFound = search.FindPlayerRecord(lId);
        EXPECT_EQ(whole.FindPlayerRecord(lId), bFound);
        EXPECT_EQ(narrow.FindPlayerRecord(lId), bFound);
        search.LoadAllStats();
        whole.LoadAllStats();
        EXPECT_EQ(whole.PlayerId, lId);
        EXPECT_EQ(whole.iGames, search.iGames);
        EXPECT_EQ(whole.iGameStart, search.iGameStart);
        EXPECT_DOUBLE_EQ(SumOfFields(whole), SumOfFields(search));
        // Without special teams the other groups load alike and the kicking
        // and return fields keep what they had.
        narrow.iKXPM = 5;
        narrow.iLongKickRet = 6;
        narrow.LoadAllStats();
        EXPECT_EQ(narrow.iQBAttempts, search.iQBAttempts);
        EXPECT_EQ(narrow.iDefTDs, search.iDefTDs);
        EXPECT_EQ(narrow.iKXPM, 5);
        EXPECT_EQ(narrow.iLongKickRet, 6);
    }
    EXPECT_EQ(whole.iQBAttempts, 700);

    // A team's rows and a week's table are searched as before.
    clsPlayerSeasonStats team;
    team.OpenPlayerRecordset(2030, 2);
    team.ReadWholeTable();
    EXPECT_TRUE(team.FindPlayerRecord(7));
    EXPECT_FALSE(team.FindPlayerRecord(3)); // of team 3
}

// The lines kept as numbers load, group by group, what a search loads; read
// narrow, only the columns named, the other fields keeping what they held.
TEST(SeasonStatLine, LinesReadAtOnceLoadWhatASearchLoads) {
    StatsDb s;
    modDBStats::CreatePlayerStatsTable(2030);
    const auto as = StatColumns(s.Db(), "PlayerStats2030");
    for (const std::int32_t lId : {7, 3, 12}) {
        Columns line{{"Games", lId}, {"GameStarted", lId / 2}};
        for (std::size_t i = 0; i < as.size(); ++i)
            line.emplace_back(as[i], lId * 100 + static_cast<double>(i));
        s.AddRow("PlayerStats2030", lId, line);
    }
    // Half sacks and tackles, a real in a whole-number column, text and NULL.
    s.Db().Execute("UPDATE PlayerStats2030 SET DefSacks = 2.5, DefSoloTackles = 3.5, QBSacked = 2.5, "
                   "WRYAC = 'abc', RBRushes = '41', KTB = NULL WHERE PlayerId = 3");

    clsPlayerSeasonStats search, lines, narrow;
    for (auto* p : {&search, &lines, &narrow})
        p->OpenPlayerRecordset(2030, 0);
    lines.ReadWholeTableLines();
    narrow.ReadWholeTableLines({"defsacks", "QBPassingTds", "STLongKickRet", "WRYAC"});
    EXPECT_EQ(lines.CurrentRow(), nullptr); // no row is made

    using Load = void (clsPlayerSeasonStats::*)();
    const Load loads[] = {&clsPlayerSeasonStats::LoadQBStats,     &clsPlayerSeasonStats::LoadRBStats,
                          &clsPlayerSeasonStats::LoadWRStats,     &clsPlayerSeasonStats::LoadOLStats,
                          &clsPlayerSeasonStats::LoadDefStats,    &clsPlayerSeasonStats::LoadPunterStats,
                          &clsPlayerSeasonStats::LoadKickerStats, &clsPlayerSeasonStats::LoadReturnerStats};
    for (const std::int32_t lId : {12, 99, 7, 3}) {
        SCOPED_TRACE(lId);
        const bool bFound = search.FindPlayerRecord(lId);
        EXPECT_EQ(lines.FindPlayerRecord(lId), bFound);
        EXPECT_EQ(lines.iGames, search.iGames);
        EXPECT_EQ(lines.iGameStart, search.iGameStart);
        // One group at a time: a load that set another group's fields shows.
        for (const Load load : loads) {
            (search.*load)();
            (lines.*load)();
            EXPECT_EQ(Fields(lines), Fields(search));
        }
        narrow.iQBAttempts = -1;
        narrow.iDefSoloTackles = -1;
        EXPECT_EQ(narrow.FindPlayerRecord(lId), bFound);
        narrow.LoadAllStats();
        EXPECT_EQ(narrow.iDefSacks, search.iDefSacks);
        EXPECT_EQ(narrow.iQBPassingTDs, search.iQBPassingTDs);
        EXPECT_EQ(narrow.iLongKickRet, search.iLongKickRet);
        EXPECT_EQ(narrow.iWRYAC, search.iWRYAC);
        EXPECT_EQ(narrow.iQBAttempts, -1);
        EXPECT_EQ(narrow.iDefSoloTackles, -1);
    }
    // Player 3's line, each storage class read as a search reads it.
    EXPECT_EQ(lines.iDefSacks, 2.5);
    EXPECT_EQ(lines.iDefSoloTackles, 3.5);
    EXPECT_EQ(lines.iQBSacked, 2); // half to even
    EXPECT_EQ(lines.iWRYAC, 0);
    EXPECT_EQ(lines.iRBRushes, 41);
    EXPECT_EQ(lines.iKTB, 0);
    EXPECT_EQ(lines.iQBAttempts, 300);

    clsPlayerSeasonStats wrong;
    wrong.OpenPlayerRecordset(2030, 0);
    EXPECT_THROW(wrong.ReadWholeTableLines({"QBAttempts", "Award"}), std::invalid_argument);
}

TEST(SeasonStatLine, RowsOfDifferentColumnsLoadTheirOwnFieldsAndAMissingOneIsAnError) {
    StatsDb s;
    modDBStats::CreatePlayerStatsTable(2030);
    s.AddRow("PlayerStats2030", 1, {{"RBRushes", 30}, {"QBAttempts", 40}, {"KXPM", 5}});
    // The same names in other places, and rows without most of them, in turn:
    // a column the row lacks is the database's error, after the fields before it.
    const auto wide = s.Db().Query("SELECT * FROM PlayerStats2030");
    const auto narrow = s.Db().Query("SELECT KXPM AS qbattempts, RBRushes FROM PlayerStats2030");
    for (int i = 0; i < 2; ++i) {
        clsPlayerSeasonStats a, b;
        a.LoadRecordsetStats(wide[0], 0);
        EXPECT_EQ(a.iQBAttempts, 40);
        EXPECT_EQ(a.iKXPM, 5);
        for (const bool bAdd : {false, true}) {
            try {
                bAdd ? b.UpdateRecordsetStats(narrow[0], 0) : b.LoadRecordsetStats(narrow[0], 0);
                ADD_FAILURE() << "no error";
            } catch (const platform::DatabaseError& e) {
                EXPECT_STREQ(e.what(), "no column named QBCompletions");
            }
        }
        EXPECT_EQ(b.iQBAttempts, 10);
        EXPECT_EQ(b.iRBRushes, 0);
        b.UpdateRecordsetStats(wide[0], 0);
        EXPECT_EQ(b.iQBAttempts, 50);
        EXPECT_EQ(b.iRBRushes, 30);
    }
}

TEST(SeasonStatLine, ACareerAddsCountsKeepsTheLongestAndTheFlagsSayWhatElse) {
    StatsDb s;
    modDBStats::CreatePlayerStatsTable(2030);
    s.AddRow("PlayerStats2030", 1, {{"Games", 10}, {"GameStarted", 4}, {"RBRushes", 100}, {"RBLongestRun", 40}});
    s.AddRow("PlayerStats2030", 2, {{"Games", 11}, {"GameStarted", 11}, {"RBRushes", 150}, {"RBLongestRun", 65}});
    s.AddRow("PlayerStats2030", 3, {{"Games", 12}, {"GameStarted", 12}, {"RBRushes", 20}, {"RBLongestRun", 12},
                                    {"DefSacks", 1.5}});
    const auto rows = s.Db().Query("SELECT * FROM PlayerStats2030 ORDER BY PlayerId");

    clsPlayerSeasonStats career;
    career.LoadRecordsetStats(rows[0], 1);
    career.UpdateRecordsetStats(rows[1], 1);
    career.UpdateRecordsetStats(rows[2], 1);
    EXPECT_EQ(career.iRBLongestRun, 65);
    EXPECT_EQ(career.iRBRushes, 270);
    EXPECT_EQ(career.iGames, 33);
    EXPECT_EQ(career.iGameStart, 27);
    EXPECT_DOUBLE_EQ(career.iDefSacks, 1.5);

    clsPlayerSeasonStats line;
    line.iGames = 3;
    line.iGameStart = 2;
    line.GameId = 77;
    line.LoadRecordsetStats(rows[1], 0);
    line.UpdateRecordsetStats(rows[2], 2);
    EXPECT_EQ(line.iGames, 3);
    EXPECT_EQ(line.iGameStart, 2);
    EXPECT_EQ(line.GameId, 77);
    EXPECT_EQ(line.iRBRushes, 170);
}

// A career's seasons read in place must sum what the rows of the same
// searches sum: seasons missing, a season without the player's row, cells of
// every storage class; a table of a few columns is the database's error.
namespace {
// The career as rows: each season's row found by a search and loaded, then added.
clsPlayerSeasonStats CareerByRows(std::int32_t lId, int iFirst, int iLast, const clsPlayerSeasonStats& start) {
    clsPlayerSeasonStats s = start;
    auto& db = StatsDb::Db();
    bool bFirst = true;
    for (int y = iFirst; y <= iLast; ++y) {
        const std::string sTable = "PlayerStats" + std::to_string(y);
        if (!db.TableExists(sTable))
            continue;
        const auto row = db.QueryRow("SELECT * FROM " + sTable + " WHERE PlayerId = ?", {static_cast<long long>(lId)});
        if (!row)
            continue;
        if (bFirst)
            s.LoadRecordsetStats(*row, 1);
        else
            s.UpdateRecordsetStats(*row, 1);
        bFirst = false;
    }
    return s;
}
} // namespace

TEST(SeasonStatLine, ACareerReadInPlaceSumsWhatItsRowsSum) {
    StatsDb s;
    // 2029 has no table; 2027 holds rows of a few columns filled.
    for (const std::int16_t y : {2027, 2028, 2030, 2031})
        modDBStats::CreatePlayerStatsTable(y);
    const auto as = StatColumns(s.Db(), "PlayerStats2030");
    for (const int y : {2028, 2030, 2031})
        for (const std::int32_t lId : {1, 2, 3}) {
            if (lId == 1 && y == 2030)
                continue; // a season he did not play
            Columns line{{"Games", y - 2020 + lId}, {"GameStarted", lId}};
            for (std::size_t i = 0; i < as.size(); ++i)
                line.emplace_back(as[i], (y - 2000) * 7 + lId * 3 + static_cast<double>(i % 11));
            s.AddRow("PlayerStats" + std::to_string(y), lId, line);
        }
    s.AddRow("PlayerStats2027", 1, {{"Games", 4}, {"RBRushes", 9}, {"GameStarted", 1}, {"DefSacks", 1.5},
                                    {"RBLongestRun", 800}});
    s.AddRow("PlayerStats2027", 3, {{"Games", 2}});
    // Halves, reals in whole-number columns, text, NULL, a count past 16 bits
    // and a negative longest play.
    s.Db().Execute("UPDATE PlayerStats2031 SET DefSacks = 2.5, DefSoloTackles = 0.5, QBSacked = 2.5, "
                   "QBAttempts = 3.5, WRYAC = 'abc', RBRushes = '41', KTB = NULL, Games = NULL, "
                   "RBRushingTDs = 70000, WRLongestRec = -5 WHERE PlayerId IN (1, 3)");
    s.Db().Execute("UPDATE PlayerStats2028 SET GameStarted = '2x', STLongKickRet = 4e9, PUYards = x'3132' "
                   "WHERE PlayerId = 2");

    // A line that held something before: the first season found loads over it.
    clsPlayerSeasonStats start;
    start.iRBRushes = 500;
    start.iQBAttempts = 77;
    start.iGames = 9;
    // Twice, the second time with every statement's columns already placed.
    for (int iRun = 0; iRun < 2; ++iRun) {
        for (const std::int32_t lId : {1, 2, 3, 4}) {
            for (const auto& [iFirst, iLast] : {std::pair{2027, 2031}, {2029, 2029}, {2028, 2028}, {2030, 2031}}) {
                SCOPED_TRACE(std::to_string(lId) + " " + std::to_string(iFirst) + "-" + std::to_string(iLast));
                clsPlayerSeasonStats read = start;
                modPlayerCard::LoadCareerStats(lId, read, static_cast<std::int16_t>(iFirst),
                                               static_cast<std::int16_t>(iLast));
                const clsPlayerSeasonStats rows = CareerByRows(lId, iFirst, iLast, start);
                EXPECT_EQ(Fields(read), Fields(rows));
                EXPECT_EQ(read.iGames, rows.iGames);
                EXPECT_EQ(read.iGameStart, rows.iGameStart);
            }
        }
    }
    // The fixture reaches what it means to: player 1's five years hold 2027's
    // rushes and sacks and 2031's text and halves.
    clsPlayerSeasonStats one;
    modPlayerCard::LoadCareerStats(1, one, 2027, 2031);
    EXPECT_EQ(one.iRBRushes, 9 + (28 * 7 + 3 + 10) + 41);
    EXPECT_DOUBLE_EQ(one.iDefSacks, 1.5 + (28 * 7 + 3 + 33 % 11) + 2.5);
    EXPECT_EQ(one.iRBLongestRun, 800);
    EXPECT_EQ(one.iGames, 4 + 9);

    // A table made again with its columns in another order, under the same
    // search text, is read by its new names.
    s.Db().Execute("DROP TABLE PlayerStats2027");
    {
        std::string sCreate = "CREATE TABLE PlayerStats2027 (PlayerId INTEGER";
        for (auto it = as.rbegin(); it != as.rend(); ++it)
            sCreate += ", " + *it + " INTEGER NOT NULL DEFAULT 0";
        s.Db().Execute(sCreate + ", GameStarted INTEGER NOT NULL DEFAULT 0, Games INTEGER NOT NULL DEFAULT 0)");
    }
    s.AddRow("PlayerStats2027", 1, {{"Games", 6}, {"RBRushes", 3}, {"GameStarted", 2}, {"RBLongestRun", 12}});
    clsPlayerSeasonStats again = start;
    modPlayerCard::LoadCareerStats(1, again, 2027, 2027);
    EXPECT_EQ(again.iRBRushes, 3);
    EXPECT_EQ(again.iGames, 6);
    EXPECT_EQ(again.iGameStart, 2);
    EXPECT_EQ(again.iRBLongestRun, 12);
    EXPECT_EQ(again.iQBAttempts, 0);

    // A table of a few columns is the database's error, read in place or as a
    // row, with the fields set before the missing one kept.
    s.Db().Execute("DROP TABLE PlayerStats2027");
    s.Db().Execute("CREATE TABLE PlayerStats2027 (PlayerId INTEGER, QBAttempts INTEGER, Games INTEGER, "
                   "GameStarted INTEGER)");
    s.AddRow("PlayerStats2027", 1, {{"QBAttempts", 5}, {"Games", 1}, {"GameStarted", 1}});
    const auto ExpectMissing = [](const std::function<void()>& read) {
        try {
            read();
            ADD_FAILURE() << "no error";
        } catch (const platform::DatabaseError& e) {
            EXPECT_STREQ(e.what(), "no column named QBCompletions");
        }
    };
    clsPlayerSeasonStats narrow = start;
    ExpectMissing([&] { modPlayerCard::LoadCareerStats(1, narrow, 2027, 2027); });
    EXPECT_EQ(narrow.iQBAttempts, 5);
    EXPECT_EQ(narrow.iRBRushes, 500);
    clsPlayerSeasonStats narrowRow = start;
    ExpectMissing([&] { CareerByRows(1, 2027, 2027, start); });
    ExpectMissing([&] {
        const auto row = s.Db().QueryRow("SELECT * FROM PlayerStats2027 WHERE PlayerId = 1");
        narrowRow.LoadRecordsetStats(*row, 0);
    });
    EXPECT_EQ(narrowRow.iQBAttempts, 5);
    EXPECT_EQ(narrowRow.iRBRushes, 500);

    // A season table without the games or the starts is refused as a row's
    // look-up of them is, once the fields are on the line.
    {
        std::string sCreate = "CREATE TABLE PlayerStats2026 (PlayerId INTEGER, Games INTEGER NOT NULL DEFAULT 0";
        for (const std::string& sColumn : as)
            sCreate += ", " + sColumn + " INTEGER NOT NULL DEFAULT 0";
        s.Db().Execute(sCreate + ")");
    }
    s.AddRow("PlayerStats2026", 1, {{"Games", 1}, {"RBRushes", 5}});
    for (const bool bAdd : {false, true}) {
        clsPlayerSeasonStats bad;
        bad.iRBRushes = 1;
        try {
            bad.ReadSeasonRow("PlayerStats2026", 1, bAdd);
            ADD_FAILURE() << "no error";
        } catch (const platform::DatabaseError& e) {
            EXPECT_STREQ(e.what(), "no column named GameStarted");
        }
        EXPECT_EQ(bad.iRBRushes, bAdd ? 6 : 5);
    }
}

TEST(SeasonStatLine, TheIdListHoldsTheLastResultOnly) {
    StatsDb s;
    modDBStats::CreatePlayerStatsTable(2030);
    for (int i = 1; i <= 3; ++i)
        s.AddRow("PlayerStats2030", 10 * i, {{"RBRushes", i}});
    clsPlayerSeasonStats st;
    st.DoRecordsetSQL("SELECT PlayerId FROM PlayerStats2030 ORDER BY RBRushes DESC");
    EXPECT_EQ(st.iRecords, 3);
    EXPECT_EQ(st.GetPlayerRecord(1), 30);
    EXPECT_EQ(st.GetPlayerRecord(3), 10);
    for (const std::int16_t i : {0, 4, 2000, 2001, -1})
        EXPECT_EQ(st.GetPlayerRecord(i), 0) << i;
    st.DoRecordsetSQL("SELECT PlayerId FROM PlayerStats2030 WHERE RBRushes > 5");
    EXPECT_EQ(st.iRecords, 0);
    EXPECT_EQ(st.GetPlayerRecord(1), 0);

    // A result longer than any list of leaders is kept whole.
    st.DoRecordsetSQL("WITH RECURSIVE n(PlayerId) AS (SELECT 1 UNION ALL SELECT PlayerId + 1 FROM n "
                      "WHERE PlayerId < 2500) SELECT PlayerId FROM n");
    EXPECT_EQ(st.iRecords, 2500);
    EXPECT_EQ(st.GetPlayerRecord(2001), 2001);
    EXPECT_EQ(st.GetPlayerRecord(2500), 2500);
    EXPECT_EQ(st.GetPlayerRecord(2501), 0);
}

TEST(SeasonStatLine, DerivedValues) {
    StatsDb s;
    struct Case {
        const char* sWhat;
        void (*set)(clsPlayerSeasonStats&);
        double (*get)(const clsPlayerSeasonStats&);
        double dExpected;
    };
    using S = clsPlayerSeasonStats;
    const Case cases[] = {
        {"fresh line rating", [](S&) {}, [](const S& x) { return x.GetQBRating(); }, 0},
        {"fresh line punting", [](S&) {}, [](const S& x) { return x.GetPuntingAve(); }, 0},
        {"fresh line FG%", [](S&) {}, [](const S& x) { return x.GetFGPercent(0); }, 0},
        {"yards a carry, 2 decimals", [](S& x) { x.iRBRushingYards = 100, x.iRBRushes = 30; },
         [](const S& x) { return x.GetRBYardsPerCarry(); }, 3.33},
        {"yards a catch, 1 decimal", [](S& x) { x.iWRYardsReceiving = 100, x.iWRCatches = 30; },
         [](const S& x) { return x.GetWRYardsPerCatch(); }, 3.3},
        {"completions 1 in 8", [](S& x) { x.iQBCompletions = 1, x.iQBAttempts = 8; },
         [](const S& x) { return x.GetQBComplPercent(); }, 12.5},
        {"completions 1 in 16, tie to even", [](S& x) { x.iQBCompletions = 1, x.iQBAttempts = 16; },
         [](const S& x) { return x.GetQBComplPercent(); }, 6.2},
        {"extra points unrounded", [](S& x) { x.iKXPM = 2, x.iKXPA = 3; },
         [](const S& x) { return x.GetXPPercent(); }, 200.0 / 3},
        {"FG all bands", [](S& x) { x.iKFGM49 = 3, x.iKFGA49 = 4, x.iKFGM50 = 1, x.iKFGA50 = 4; },
         [](const S& x) { return x.GetFGPercent(0); }, 50},
        {"FG band without attempts", [](S& x) { x.iKFGM49 = 3, x.iKFGA49 = 4; },
         [](const S& x) { return x.GetFGPercent(29); }, 0},
        {"FG band 49", [](S& x) { x.iKFGM49 = 3, x.iKFGA49 = 4; }, [](const S& x) { return x.GetFGPercent(49); }, 75},
        {"FG unknown band", [](S& x) { x.iKFGM49 = 3, x.iKFGA49 = 4; },
         [](const S& x) { return x.GetFGPercent(30); }, 0},
        {"points", [](S& x) { x.iKFGM29 = 2, x.iKFGM50 = 2, x.iKXPM = 5; },
         [](const S& x) { return static_cast<double>(x.GetPoints()); }, 17},
        {"rating", [](S& x) { x.iQBAttempts = 200, x.iQBCompletions = 120, x.iQBYardsPassing = 1500,
                              x.iQBPassingTDs = 12, x.iQBPassingInts = 6; },
         [](const S& x) { return x.GetQBRating(); }, 136.8},
        {"negative rushes guard", [](S& x) { x.iRBRushingYards = 10, x.iRBRushes = -1; },
         [](const S& x) { return x.GetRBYardsPerCarry(); }, 0},
        {"QB score", [](S& x) { x.PlayerId = 1, x.iGames = 12, x.iQBPassingTDs = 20, x.iQBPassingInts = 9,
                                x.iQBYardsPassing = 3000; },
         [](const S& x) { return x.GetStatScore(); }, ((20 - 9 / 1.5) / 12 * 100 + 250) / 500},
        {"FB scores nothing", [](S& x) { x.PlayerId = 3, x.iGames = 12, x.iQBPassingTDs = 20; },
         [](const S& x) { return x.GetStatScore(); }, 0},
        {"RB score", [](S& x) { x.PlayerId = 2, x.iGames = 11, x.iRBRushingTDs = 10, x.iWRReceivingTDs = 3,
                                x.iRBRushingYards = 1100, x.iWRYardsReceiving = 220; },
         [](const S& x) { return x.GetStatScore(); }, (13.0 / 11 * 100 + 100.0 + 20) / 250},
        {"player not listed", [](S& x) { x.PlayerId = 99, x.iGames = 11, x.iRBRushingTDs = 10; },
         [](const S& x) { return x.GetStatScore(); }, 0},
    };
    StatsDb::AddPlayer(1, 1);
    StatsDb::AddPlayer(2, 2);
    StatsDb::AddPlayer(3, 3);
    for (const Case& c : cases) {
        clsPlayerSeasonStats x;
        c.set(x);
        EXPECT_DOUBLE_EQ(c.get(x), c.dExpected) << c.sWhat;
    }
    EXPECT_NEAR(((20 - 9 / 1.5) / 12 * 100 + 250) / 500, 0.7333, 1e-4);
    EXPECT_NEAR((13.0 / 11 * 100 + 100.0 + 20) / 250, 0.9527, 1e-4);
}

TEST(SeasonStatLine, WeeklyLeadersByStatisticsInOrderForOneTeamOrAll) {
    StatsDb s;
    CreateWeekTable(s.Db(), 3);
    s.AddRow("Week3Stats", 1, {{"TeamId", 17}, {"QBAttempts", 20}, {"QBYardsPassing", 150}});
    s.AddRow("Week3Stats", 2, {{"TeamId", 17}, {"QBAttempts", 5}, {"QBYardsPassing", 210}});
    s.AddRow("Week3Stats", 3, {{"TeamId", 9}, {"QBAttempts", 1}, {"QBYardsPassing", 400}});
    s.AddRow("Week3Stats", 4, {{"TeamId", 17}, {"DefSacks", 0.5}, {"DefInts", 1}});   // a safety with a sack
    s.AddRow("Week3Stats", 5, {{"TeamId", 17}, {"DefSoloTackles", 7}, {"DefStuffs", 1}});
    s.AddRow("Week3Stats", 6, {{"TeamId", 17}, {"OLPancakes", 2}, {"GameId", 12}});
    s.AddRow("Week3Stats", 7, {{"TeamId", 17}, {"OLFalseStarts", 1}});

    auto ids = [](const clsPlayerSeasonStats& st) {
        std::vector<std::int32_t> a;
        for (std::int16_t i = 1; i <= st.iRecords; ++i)
            a.push_back(st.GetPlayerRecord(i));
        return a;
    };
    using V = std::vector<std::int32_t>;
    clsPlayerSeasonStats st;
    st.GetWeeklyPassingLeaders(3, 0);
    EXPECT_EQ(ids(st), (V{3, 2, 1}));
    st.GetWeeklyPassingLeaders(3, 17);
    EXPECT_EQ(ids(st), (V{2, 1}));
    st.GetWeeklyDLLeaders(3, 17);
    EXPECT_EQ(ids(st), (V{5, 4}));
    st.GetWeeklyLBLeaders(3, 17);
    EXPECT_EQ(ids(st), (V{5, 4}));
    st.GetWeeklyDBLeaders(3, 17);
    EXPECT_EQ(ids(st), (V{4, 5}));
    st.GetWeeklyOLLeaders(3, 17);
    EXPECT_EQ(ids(st), (V{6, 7}));
    st.GetWeeklyRushingLeaders(3, 17);
    EXPECT_EQ(st.iRecords, 0);
    EXPECT_EQ(st.GetPlayerRecord(1), 0);

    // A weekly row carries Games and GameStarted, so a find there answers yes.
    st.OpenGameRecordset(3);
    ASSERT_TRUE(st.FindPlayerRecord(5));
    st.LoadDefStats();
    EXPECT_DOUBLE_EQ(st.iDefSoloTackles, 7);
    const auto row = s.Db().QueryRow("SELECT * FROM Week3Stats WHERE PlayerId = 6");
    st.LoadRecordsetStats(*row, 2);
    EXPECT_EQ(st.GameId, 12);
    EXPECT_EQ(st.iOLPancakes, 2);
}

TEST(SeasonStatLine, WeeklyLeadersWithEqualFiguresKeepTheTablesOrder) {
    StatsDb s;
    CreateWeekTable(s.Db(), 4);
    // Written 8, 2, 5: the two equal yardages must not be reordered by id.
    s.AddRow("Week4Stats", 8, {{"TeamId", 3}, {"QBAttempts", 10}, {"QBYardsPassing", 120}});
    s.AddRow("Week4Stats", 2, {{"TeamId", 3}, {"QBAttempts", 12}, {"QBYardsPassing", 120}});
    s.AddRow("Week4Stats", 5, {{"TeamId", 3}, {"QBAttempts", 12}, {"QBYardsPassing", 200}});
    clsPlayerSeasonStats st;
    st.GetWeeklyPassingLeaders(4, 0);
    ASSERT_EQ(st.iRecords, 3);
    EXPECT_EQ(st.GetPlayerRecord(1), 5);
    EXPECT_EQ(st.GetPlayerRecord(2), 8);
    EXPECT_EQ(st.GetPlayerRecord(3), 2);
}
