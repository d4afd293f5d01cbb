/*
 * Reads a league's names, conferences, team lists and morale rules out of the open SQLite
 * databases, and offers two small file helpers. LoadLeagueInfo sets the league's names and then
 * goes on to LoadConferences; both write into the shared objects of modGlobals, which must exist
 * by then. The conference list is replaced on each load, whereas the morale rules and the team ids
 * are appended to what the caller already has. League data comes from g_dbStats and the morale
 * rules from g_dbSetup, though ReadMoraleTable takes any database and list.
 */
#include "league/modLeagueSetup.h"

#include "platform/OwnFiles.h"

#include "common/modGlobalFunctions.h"
#include "core/clsMoraleList.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Database.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace modLeagueSetup {

bool FileExists(const std::string& sPath) {
    if (sPath.empty()) return false;
    std::error_code ec;
    // A directory is ruled out first because some platforms let a stream open one for reading. The
    // error code form keeps a bad path from throwing here.
    if (std::filesystem::is_directory(sPath, ec)) return false;
    std::ifstream in(sPath, std::ios::binary);
    return static_cast<bool>(in);
}

void CopyFileIfExists(const std::string& sSource, const std::string& sTarget) {
    if (!FileExists(sSource)) return;
    // Copied beside the target first and renamed over it, so a failed copy
    // never leaves the target half written; a failure is passed over.
    try {
        // The caller gets no sign of a failure, so code that depends on the copy has to check the
        // target itself.
        platform::CopyFileReplacing(sSource, sTarget);
    } catch (const std::exception&) {
    }
}

namespace {

// Ids and counts must fit into 16 bits: the cast does not check the range.
std::int16_t ToInt16(const platform::DbValue& v) { return static_cast<std::int16_t>(v.AsLong()); }
std::int32_t ToInt32(const platform::DbValue& v) { return static_cast<std::int32_t>(v.AsLong()); }
// A column the table lacks reads as 0, so a database without the optional columns still loads.
long long Column(const platform::DbRow& row, const char* sName) { return row.Has(sName) ? row[sName].AsLong() : 0; }

} // namespace

void LoadLeagueInfo() {
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT LeagueAbr, LeagueName FROM League WHERE Id = 1");
    if (!row) {
        modGlobals::g_oLeague->SetLeagueName("TFL");
    } else {
        modGlobals::g_oLeague->SetLeagueName((*row)["LeagueName"].AsText());
        modGlobals::g_oLeague->SetLeagueAbbr((*row)["LeagueAbr"].AsText());
    }
    LoadConferences();
}

void LoadConferences() {
    auto& db = modDatabase::g_dbStats;
    // The rows are fetched before the old list is replaced, so a query that throws here leaves the
    // earlier conferences in place.
    const platform::DbRows rows = db.Query("SELECT * FROM Conference ORDER BY Id");
    modGlobals::g_oConferences.Create();
    clsConfList& confs = *modGlobals::g_oConferences;
    for (const auto& row : rows) {
        auto p = std::make_shared<clsConference>();
        p->Id = ToInt16(row["Id"]);
        p->SetConfName(row["ConfName"].AsText());
        p->SetConfAbbr(row["ConfAbbr"].AsText());
        p->iDivCount = ToInt16(row["Divs"]);
        // Yes/no columns: any non-zero value is yes (older files stored -1).
        if (Column(row, "ChampGame") != 0) p->iChampGame = 1;
        if (Column(row, "AutoBid") != 0) p->iAutoBid = 1;
        if (Column(row, "DMCSBid") != 0) p->iDMCSBid = 1;
        p->iIndepRule = static_cast<std::int16_t>(Column(row, "IndepRule"));
        // A missing column gives 0, the value that the league build also takes to mean a prestige
        // never set.
        p->dPrestige = row.Has("Prestige") ? row["Prestige"].AsDouble() : 0;
        // Divs only decides whether divisions are looked up at all; the slots are filled from the
        // Division values the teams really have. With teams in divisions 3 and 7, slot 1 gets id 3
        // and slot 2 gets id 7, each with its own team count.
        if (p->iDivCount > 1) {
            std::int16_t k = 0;
            for (const auto& div : db.Query("SELECT DISTINCT Division FROM Teams WHERE Conference = ? ORDER BY Division",
                                            {p->Id})) {
                // A conference has four division slots; values beyond them have none.
                if (++k > 4) break;
                const std::int16_t iDiv = ToInt16(div[0]);
                p->SetDivIds(iDiv, k);
                if (const auto n = db.QueryRow("SELECT COUNT(*) FROM Teams WHERE Conference = ? AND Division = ?",
                                               {p->Id, iDiv}))
                    p->SetDivNum(ToInt16((*n)[0]), k);
            }
        } else {
            // Without divisions the whole conference counts as slot 1, and no division id is set.
            p->SetDivNum(static_cast<std::int16_t>(Column(row, "teams")), 1);
        }
        confs.Add(std::move(p));
    }
    // The league keeps its own copy of the count, so it has to be set again whenever the list is
    // reloaded.
    modGlobals::g_oLeague->iConfCount = static_cast<std::int16_t>(confs.Count());
}

// The vector is not cleared first, so a caller that wants only these ids must pass an empty one.
void GetTeamIds(std::vector<std::int16_t>& aiTeamIds) {
    for (const auto& row : modDatabase::g_dbStats.Query("SELECT Id FROM Teams"))
        aiTeamIds.push_back(ToInt16(row[0]));
}

std::vector<TeamName> GetTeamsByName() {
    std::vector<TeamName> teams;
    for (const auto& row : modDatabase::g_dbStats.Query("SELECT Id, SchoolName FROM Teams ORDER BY Id"))
        teams.push_back({ToInt16(row[0]), row[1].AsText()});
    // The rows arrive in id order and the sort is stable, which is what keeps teams whose names
    // differ only in case in id order.
    std::stable_sort(teams.begin(), teams.end(), [](const TeamName& a, const TeamName& b) {
        return modGlobalFunctions::UpperText(a.sName) < modGlobalFunctions::UpperText(b.sName);
    });
    return teams;
}

// Every cell of a rule must hold a value: a missing column or an empty cell
// stops the load with the table and the row named, and the rules read before
// it stay in the list.
void LoadMoraleTable() { ReadMoraleTable(modDatabase::g_dbSetup, *modGlobals::g_oMoraleList); }

void ReadMoraleTable(platform::Database& db, clsMoraleList& rules) {
    // Counts from 1 in the order the query returns the rows, and serves only to name the row in an
    // error.
    long lRow = 0;
    for (const auto& row : db.Query("SELECT * FROM Morale")) {
        ++lRow;
        const auto cell = [&](const char* sColumn) -> const platform::DbValue& {
            const std::string sWhere = "The Morale table, row " + std::to_string(lRow);
            // The column has to be known to exist before its cell is read, hence this test comes
            // ahead of the one for an empty cell.
            if (!row.Has(sColumn))
                throw std::runtime_error(sWhere + ", has no " + sColumn + " column.");
            if (row[sColumn].IsNull())
                throw std::runtime_error(sWhere + ", has no value in its " + sColumn + " column.");
            return row[sColumn];
        };
        // A fresh rule for each row, which joins the list only once all its cells are read. If row
        // 5 has an empty cell, rules 1 to 4 stay and no half-filled fifth one is added.
        auto p = std::make_shared<clsMorale>();
        p->Id = ToInt32(cell("Id"));
        p->sPhrase = cell("Phrase").AsText();
        p->sPOS = cell("pos").AsText();
        // Pairs each whole-number column with the member it fills, so the loop below can read them
        // all with the same checks. A new column of this kind needs just one more line here, but
        // every database read must then have it.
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
        for (const auto& [sColumn, pMember] : columns)
            (*p).*pMember = static_cast<std::int32_t>(cell(sColumn).AsLong());
        rules.Add(std::move(p));
    }
}

} // namespace modLeagueSetup
