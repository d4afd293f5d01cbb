// Stand-in until the statistics database is built.
#include "stats/clsPlayerSeasonStats.h"

#include "persistence/modDatabase.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

double OneDecimal(double d) { return platform::RoundHalfEven(d * 10.0) / 10.0; }

} // namespace

void clsPlayerSeasonStats::OpenPlayerRecordset(std::int16_t iYear, std::int16_t iTeam) {
    CloseRecordset();
    auto& db = modDatabase::g_dbStats;
    const std::string sTable = "PlayerStats" + std::to_string(iYear);
    if (!db.IsOpen() || !db.TableExists(sTable))
        return;
    // Only the columns the season line reads: a league's table is wide and long.
    static const char* const kColumns[] = {
        "PlayerId",       "Games",          "GameStarted",     "QBAttempts",   "QBCompletions", "QBYardsPassing",
        "QBPassingTDs",   "QBPassingInts",  "RBRushingYards",  "RBRushingTDs", "WRYardsReceiving",
        "WRReceivingTDs", "OLPancakes",     "OLRunBlocks",     "DefPassDefenses", "DefInts",  "DefSacks",
        "DefSoloTackles", "DefAstTackles",  "KFGM29",          "KFGM39",       "KFGM49",        "KFGM50",
        "KFGA29",         "KFGA39",         "KFGA49",          "KFGA50",       "PUPunts",       "PUYards",
        "PUNetYards"};
    std::string sColumns;
    for (const auto& row : db.Query("SELECT name FROM pragma_table_info(?)", {sTable})) {
        const std::string sName = row[0].AsText();
        // Column names, like the rows, are read without regard to case.
        for (const char* sWanted : kColumns)
            if (std::equal(sName.begin(), sName.end(), sWanted, sWanted + std::strlen(sWanted),
                           [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) ==
                                                       std::tolower(static_cast<unsigned char>(b)); }))
                sColumns += (sColumns.empty() ? "" : ", ") + sName;
    }
    const std::string sSelect = "SELECT " + sColumns + " FROM " + sTable;
    m_rows = iTeam == 0 ? db.Query(sSelect) : db.Query(sSelect + " WHERE TeamId = ?", {iTeam});
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        m_index.emplace(static_cast<std::int32_t>(m_rows[i]["PlayerId"].AsLong()), i);
}

bool clsPlayerSeasonStats::FindPlayerRecord(std::int32_t lId) {
    lPlayerId = lId;
    m_current.reset();
    const auto it = m_index.find(lId);
    if (it == m_index.end())
        return false;
    m_current = it->second;
    const auto& row = m_rows[it->second];
    iGames = row.Has("Games") ? static_cast<std::int16_t>(row["Games"].AsInt()) : std::int16_t{0};
    iGameStart = row.Has("GameStarted") ? static_cast<std::int16_t>(row["GameStarted"].AsInt()) : std::int16_t{0};
    return true;
}

void clsPlayerSeasonStats::LoadAllStats() {
    if (!m_current)
        return;
    const auto& row = m_rows[*m_current];
    auto i16 = [&row](const char* s) { return row.Has(s) ? static_cast<std::int16_t>(row[s].AsInt()) : std::int16_t{0}; };
    auto i32 = [&row](const char* s) { return row.Has(s) ? static_cast<std::int32_t>(row[s].AsLong()) : 0; };
    auto dbl = [&row](const char* s) { return row.Has(s) ? row[s].AsDouble() : 0.0; };
    iGames = i16("Games");
    iGameStart = i16("GameStarted");
    iQBAttempts = i32("QBAttempts");
    iQBCompletions = i32("QBCompletions");
    iQBYardsPassing = i32("QBYardsPassing");
    iQBPassingTDs = i16("QBPassingTDs");
    iQBPassingInts = i16("QBPassingInts");
    iRBRushingYards = i32("RBRushingYards");
    iRBRushingTDs = i16("RBRushingTDs");
    iWRYardsReceiving = i32("WRYardsReceiving");
    iWRReceivingTDs = i16("WRReceivingTDs");
    iOLPancakes = i16("OLPancakes");
    iOLRunBlocks = i16("OLRunBlocks");
    iDefPassDefenses = i16("DefPassDefenses");
    iDefInts = i16("DefInts");
    iDefSacks = dbl("DefSacks");
    iDefSoloTackles = dbl("DefSoloTackles");
    iDefAstTackles = dbl("DefAstTackles");
    iKFGM29 = i16("KFGM29");
    iKFGM39 = i16("KFGM39");
    iKFGM49 = i16("KFGM49");
    iKFGM50 = i16("KFGM50");
    iKFGA29 = i16("KFGA29");
    iKFGA39 = i16("KFGA39");
    iKFGA49 = i16("KFGA49");
    iKFGA50 = i16("KFGA50");
    iPUPunts = i16("PUPunts");
    iPUYards = i32("PUYards");
    iPUNetYards = i32("PUNetYards");
}

void clsPlayerSeasonStats::CloseRecordset() {
    m_rows.clear();
    m_index.clear();
    m_current.reset();
}

double clsPlayerSeasonStats::GetQBRating() const {
    if (iQBAttempts == 0)
        return 0;
    return OneDecimal((8.4 * iQBYardsPassing + 330.0 * iQBPassingTDs + 100.0 * iQBCompletions - 200.0 * iQBPassingInts) /
                      iQBAttempts);
}

std::int16_t clsPlayerSeasonStats::GetTotalFGM() const {
    return static_cast<std::int16_t>(iKFGM29 + iKFGM39 + iKFGM49 + iKFGM50);
}

std::int16_t clsPlayerSeasonStats::GetTotalFGA() const {
    return static_cast<std::int16_t>(iKFGA29 + iKFGA39 + iKFGA49 + iKFGA50);
}

double clsPlayerSeasonStats::GetPuntingAve() const {
    return iPUPunts == 0 ? 0 : OneDecimal(static_cast<double>(iPUYards) / iPUPunts);
}

double clsPlayerSeasonStats::GetNetPuntingAve() const {
    return iPUPunts == 0 ? 0 : OneDecimal(static_cast<double>(iPUNetYards) / iPUPunts);
}
