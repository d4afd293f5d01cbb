/*
 * Builds the SQL text for the season and recruiting tables and runs it against the statistics
 * database, and also patches one row of its Teams table. The schema functions only return
 * statements, table first and index second, and the create functions run them in that order. Since
 * loaded saves are checked against the same text, changing a column, its order or even the spacing
 * here also changes what a save is compared with.
 */
#include "stats/modDBStats.h"

#include "persistence/modDatabase.h"

#include <array>
#include <string>
#include <string_view>

namespace modDBStats {

namespace {

// The counting columns of a season table, in table order after PlayerId;
// every one a whole number that starts at 0.
constexpr std::array<const char*, 90> kPlayerStatCounts = {
    "LastName", "FirstName", "pos", "TeamId", "Games", "GameStarted", "QBAttempts", "QBCompletions",
    "QBYardsPassing", "QBPassingTDs", "QBPassingInts", "QBLongestCompl", "QBSacked", "QBSackedYL", "QBBadPass",
    "QBGreatPass", "RBRushes", "RBRushingYards", "RBLongestRun", "RBRushingTDs", "RBFumbles", "RBFumblesLost",
    "RBMissedHoles", "RBCreateRun", "WRAttempts", "WRCatches", "WRYardsReceiving", "WRReceivingTDs", "WRYAC",
    "WRLongestRec", "WRDroppedPasses", "WRIncorrectRoutes", "WRGreatCatches", "OLRunBlocks", "OLPancakes",
    "OLMissedBlocks", "OLHoldingCalls", "OLFalseStarts", "OLSacksAllowed", "DefSacks", "DefSacksYL", "DefStuffs",
    "DefStuffsYL", "DefQBHurrys", "DefDeflectedPasses", "DefSoloTackles", "DefAstTackles", "DefMissedTackles",
    "DefBigPlaysAllowed", "DefPassDefenses", "DefOutofPosition", "DefForcedFumbles", "DefRecFumbles",
    "DefRecFumbleYards", "DefInts", "DefIntYards", "DefTDs", "PUPunts", "PUYards", "PUNetYards", "PUIn20", "PUTB",
    "PULG", "PUBlocked", "PUPReturns", "PUPRetYards", "KFGM29", "KFGA29", "KFGM39", "KFGA39", "KFGM49", "KFGA49",
    "KFGM50", "KFGA50", "KFGLong", "KXPM", "KXPA", "Kickoffs", "KOYards", "KTB", "STPuntReturns", "STPuntRetYards",
    "STPuntRetTDs", "STLongPuntRet", "STPuntFC", "STKickoffReturns", "STKickoffRetYards", "STKORetTDs",
    "STLongKickRet", "STTackles"};
// Pins the length as well as the ends: with fewer than 90 names the last slot would be a null
// pointer, and the assertion would not compile. Two names swapped in the middle would still pass.
static_assert(std::string_view(kPlayerStatCounts.front()) == "LastName" &&
              std::string_view(kPlayerStatCounts.back()) == "STTackles");

} // namespace

std::vector<std::string> PlayerStatsTableSchema(std::int16_t iYear) {
    // For 2024 this gives "PlayerStats2024". The season views build the same name themselves to
    // find the table, so both must change together.
    const std::string sTable = "PlayerStats" + std::to_string(iYear);
    std::string sSql = "CREATE TABLE " + sTable + " (PlayerId INTEGER";
    for (const char* sColumn : kPlayerStatCounts)
        sSql += std::string(", ") + sColumn + " INTEGER DEFAULT 0";
    sSql += ", Award REAL)";
    // PlayerId is a plain column in the table, so this index is what makes a second row for the
    // same player fail.
    return {sSql, "CREATE UNIQUE INDEX IdIndex_" + sTable + " ON " + sTable + " (PlayerId)"};
}

std::vector<std::string> RecruitRankingTableSchema() {
    // Only Id is unique; the table accepts several rows with the same Season and TeamId.
    return {"CREATE TABLE RecruitRanking (Id INTEGER PRIMARY KEY AUTOINCREMENT, Season INTEGER DEFAULT 0, "
            "TeamId INTEGER DEFAULT 0, Rank INTEGER DEFAULT 0, Total INTEGER DEFAULT 0, FiveStar INTEGER DEFAULT 0, "
            "FourStar INTEGER DEFAULT 0, ThreeStar INTEGER DEFAULT 0, TwoStar INTEGER DEFAULT 0, "
            "OneStar INTEGER DEFAULT 0, Ave REAL DEFAULT 0, Points INTEGER DEFAULT 0)",
            "CREATE UNIQUE INDEX IdIndex_RecruitRanking ON RecruitRanking (Id)"};
}

void CreatePlayerStatsTable(std::int16_t iYear) {
    // Nothing is caught here, so an exception from the first statement reaches the caller before
    // the index is tried.
    for (const std::string& sSql : PlayerStatsTableSchema(iYear))
        modDatabase::g_dbStats.Execute(sSql);
}

void CreateRecruitRankingTable() {
    for (const std::string& sSql : RecruitRankingTableSchema())
        modDatabase::g_dbStats.Execute(sSql);
}

void FixRivalWeek() {
    // The template once gave one school's rivalry no week; the schedule reads
    // RivalWeek, so the row is set right once, before the first schedule.
    try {
        auto& db = modDatabase::g_dbStats;
        const auto row = db.QueryRow("SELECT SchoolName, Rival, RivalWeek FROM Teams WHERE Id = 6");
        if (!row)
            return;
        // All three values must match, so a league with a different team 6 keeps its own week.
        // Once the week is 15 the zero test fails, which makes repeated calls harmless.
        if ((*row)["SchoolName"].AsText() == "Gulf Coast State" && (*row)["RivalWeek"].AsLong() == 0 &&
            (*row)["Rival"].AsLong() == 92)
            db.Execute("UPDATE Teams SET RivalWeek = 15 WHERE Id = 6");
    } catch (const platform::DatabaseError&) {
        // A league without the row or the columns keeps its teams as they are.
    }
}

} // namespace modDBStats
