#pragma once
// A fresh, empty statistics database for one test (in temporary folders), with
// helpers to add season and weekly rows column by column. The player list is
// released afterwards.
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "support/TempFolders.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace stats_test {

using Columns = std::vector<std::pair<std::string, double>>;

class StatsDb {
public:
    StatsDb() { modDatabase::g_dbStats.Open(m_folders.DataFolder() / "stats.dat", true); }
    ~StatsDb() {
        modDatabase::g_dbStats.Close();
        modGlobals::g_oPlayers.Release();
    }
    StatsDb(const StatsDb&) = delete;
    StatsDb& operator=(const StatsDb&) = delete;

    static platform::Database& Db() { return modDatabase::g_dbStats; }

    // Adds a row to the table with PlayerId and the given columns.
    static void AddRow(const std::string& sTable, std::int32_t lPlayerId, const Columns& values) {
        std::string sColumns = "PlayerId", sValues = "?";
        std::vector<platform::DbValue> params{platform::DbValue(static_cast<long long>(lPlayerId))};
        for (const auto& [sColumn, dValue] : values) {
            sColumns += ", " + sColumn;
            sValues += ", ?";
            params.emplace_back(dValue);
        }
        Db().Execute("INSERT INTO " + sTable + " (" + sColumns + ") VALUES (" + sValues + ")", params);
    }

    // Puts a player of the position (1 QB .. 17 P) into the league's player list.
    static void AddPlayer(std::int32_t lId, std::int16_t iPos) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        p->pos = iPos;
        modGlobals::g_oPlayers->Add(p);
    }

    // The column names of a table or view, in order.
    static std::vector<std::string> ColumnsOf(platform::Database& db, const std::string& sName) {
        std::vector<std::string> as;
        for (const auto& row : db.Query("SELECT name FROM pragma_table_info(?)", {sName}))
            as.push_back(row[0].AsText());
        return as;
    }

private:
    testing_support::TempFolders m_folders;
};

} // namespace stats_test
