/*
 * Copies files by way of a temporary file, and refills the league names, the conference list and
 * the morale rules from their tables. LoadLeagueInfo reads the statistics database and
 * LoadMoraleTable the setup database; both write into the shared objects of modGlobals and clear
 * their list first, so a second load replaces the first instead of adding to it. Neither catches
 * what a query throws, so that reaches the caller.
 */
#include "common/modLeagueSetup.h"

#include "core/modGlobals.h"
#include "persistence/modDatabase.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace modLeagueSetup {

// Tests by opening, so a file that exists but cannot be read counts as missing. Directories are
// ruled out first because some platforms let a stream open one.
bool FileExists(const std::string& sPath) {
    if (sPath.empty()) return false;
    std::error_code ec;
    if (std::filesystem::is_directory(sPath, ec)) return false;
    std::ifstream in(sPath, std::ios::binary);
    return static_cast<bool>(in);
}

void CopyFileIfExists(const std::string& sSource, const std::string& sTarget) {
    if (!FileExists(sSource)) return;
    // Copied beside the target first and renamed over it, so a failed copy
    // never leaves the target half written.
    std::error_code ec;
    const std::filesystem::path target(sTarget);
    std::filesystem::path temp = target;
    // The suffix is added to the whole name, so "a.mdb" is copied to "a.mdb.copying" in the same
    // folder. Staying in that folder keeps the final rename within one volume.
    temp += ".copying";
    // Overwriting is allowed so that a temporary file left by an interrupted copy does not block
    // this one.
    std::filesystem::copy_file(sSource, temp, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return;
    }
    std::filesystem::rename(temp, target, ec);
    // When the rename fails the target is still the old file, and only the temporary copy is
    // cleared away.
    if (ec) std::filesystem::remove(temp, ec);
}

// Stand-ins until league creation is built (see the header).
namespace {
// Reads a column that a table may lack: 0 then, so a database without it still loads.
long long Column(const platform::DbRow& row, const char* sName) { return row.Has(sName) ? row[sName].AsLong() : 0; }
} // namespace

void LoadLeagueInfo() {
    auto& db = modDatabase::g_dbStats;
    // Without a row 1 the league keeps the name and abbreviation it had.
    if (const auto row = db.QueryRow("SELECT * FROM League WHERE Id = 1")) {
        modGlobals::g_oLeague->SetLeagueName((*row)["LeagueName"].AsText());
        modGlobals::g_oLeague->SetLeagueAbbr((*row)["LeagueAbr"].AsText());
    }
    clsConfList& confs = *modGlobals::g_oConferences;
    confs.Clear();
    for (const auto& row : db.Query("SELECT * FROM Conference ORDER BY Id")) {
        auto p = std::make_shared<clsConference>();
        // Id, ConfName and ConfAbbr are read directly and have to be in the table; the columns
        // after them fall back to 0 when absent.
        p->Id = static_cast<std::int16_t>(row["Id"].AsLong());
        p->SetConfName(row["ConfName"].AsText());
        p->SetConfAbbr(row["ConfAbbr"].AsText());
        p->dPrestige = row.Has("Prestige") ? row["Prestige"].AsDouble() : 0;
        p->iChampGame = static_cast<std::int16_t>(Column(row, "ChampGame"));
        p->iAutoBid = static_cast<std::int16_t>(Column(row, "AutoBid"));
        p->iDMCSBid = static_cast<std::int16_t>(Column(row, "DMCSBid"));
        p->iIndepRule = static_cast<std::int16_t>(Column(row, "IndepRule"));
        p->iDivCount = static_cast<std::int16_t>(Column(row, "Divs"));
        confs.Add(std::move(p));
    }
    // Taken from the list once it is filled, so the league's count agrees with the conferences
    // held.
    modGlobals::g_oLeague->iConfCount = confs.Count();
}

void LoadMoraleTable() {
    clsMoraleList& rules = *modGlobals::g_oMoraleList;
    rules.Clear();
    for (const auto& row : modDatabase::g_dbSetup.Query("SELECT * FROM Morale ORDER BY Id")) {
        auto p = std::make_shared<clsMorale>();
        p->Id = static_cast<std::int32_t>(row["Id"].AsLong());
        p->sPhrase = row.Has("Phrase") ? row["Phrase"].AsText() : std::string();
        p->sPOS = row.Has("pos") ? row["pos"].AsText() : std::string();
        // Pairs each column name with the member it fills, so one loop below copies them all. A
        // further numeric column needs only a line here, provided its member is a 32-bit integer.
        const std::pair<const char*, std::int32_t clsMorale::*> columns[] = {
            {"YearMin", &clsMorale::lYearMin},
            {"YearMax", &clsMorale::lYearMax},
            {"PlayingTimeMin", &clsMorale::lPlayingTimeMin},
            {"PlayingTimeMax", &clsMorale::lPlayingTimeMax},
            {"Morale", &clsMorale::lMorale},
            {"ExpectationsMin", &clsMorale::lExpectationsMin},
            {"ExpectationsMax", &clsMorale::lExpectationsMax},
            {"EgoMin", &clsMorale::lEgoMin},
            {"EgoMax", &clsMorale::lEgoMax},
            {"TeamPerformMin", &clsMorale::lTeamPerformMin},
            {"TeamPerformMax", &clsMorale::lTeamPerformMax},
            {"PlayerPerformMin", &clsMorale::lPlayerPerformMin},
            {"PlayerPerformMax", &clsMorale::lPlayerPerformMax},
            {"Injured", &clsMorale::lInjured},
            {"PlayforWinnerMin", &clsMorale::lPlayforWinnerMin},
            {"PlayforWinnerMax", &clsMorale::lPlayforWinnerMax},
            {"WorkEthicMin", &clsMorale::lWorkEthicMin},
            {"WorkEthicMax", &clsMorale::lWorkEthicMax},
            {"CharacterRiskMin", &clsMorale::lCharacterRiskMin},
            {"CharacterRiskMax", &clsMorale::lCharacterRiskMax},
            {"CurrentOVRMin", &clsMorale::lCurrentOVRMin},
            {"CurrentOVRMax", &clsMorale::lCurrentOVRMax},
            {"PotentialOVRMin", &clsMorale::lPotentialOVRMin},
            {"PotentialOVRMax", &clsMorale::lPotentialOVRMax},
        };
        // A column the table lacks sets its member to 0.
        for (const auto& [sColumn, pMember] : columns)
            (*p).*pMember = static_cast<std::int32_t>(Column(row, sColumn));
        rules.Add(std::move(p));
    }
}

void CountPlayerPhotos() {}

} // namespace modLeagueSetup
