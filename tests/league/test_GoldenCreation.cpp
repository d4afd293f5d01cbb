// The small league created from a fixed seed, against a record of what the
// creation made before: every team, player, coach and recruit record and every
// game of the schedule as the save file holds them, the whole save file, and
// every table of the two working databases. Work that only makes creation
// faster must draw the same numbers in the same order and leave all of it as
// it was.
//
// The record is tests/league/golden/create_small.txt. After a change that is
// meant to alter the created league, SIDELINE_RECORD_GOLDEN=1 rewrites it,
// and its diff shows what moved.
#include "core/modGlobals.h"
#include "persistence/modBinary.h"
#include "persistence/modDatabase.h"
#include "persistence/modRecCoach.h"
#include "persistence/modRecPlayer.h"
#include "persistence/modRecRecruit.h"
#include "persistence/modRecScheduleGame.h"
#include "persistence/modRecTeam.h"
#include "support/GoldenDigest.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace testing_support;

// One line per table: its rows sorted (the order they were written in does not
// count), their number and a hash of them all.
void DigestTables(const std::string& sName, platform::Database& db, std::vector<std::string>& lines) {
    for (const auto& t : db.Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        const std::string sTable = t[0].AsText();
        std::vector<std::string> rows;
        for (const auto& row : db.Query("SELECT * FROM \"" + sTable + "\"")) {
            std::string sLine;
            for (std::size_t i = 0; i < row.Size(); ++i)
                sLine += (i ? "|" : "") + DbText(row[i]);
            rows.push_back(std::move(sLine));
        }
        std::sort(rows.begin(), rows.end());
        std::string sAll;
        for (const auto& s : rows)
            sAll += s + '\n';
        lines.push_back("table " + sName + "." + sTable + " " + std::to_string(rows.size()) + " rows " +
                        Hash(sAll.data(), sAll.size()));
    }
}

std::vector<std::string> Digest() {
    using namespace modGlobals;
    std::vector<std::string> lines;
    for (const auto& p : *g_oTeams)
        lines.push_back("team " + std::to_string(p->Id) + " " +
                        RecordHash([&](auto& w) { modRecTeam::WriteTeam(*p, w); }));
    for (const auto& p : *g_oPlayers)
        lines.push_back("player " + std::to_string(p->Id) + " " +
                        RecordHash([&](auto& w) { modRecPlayer::Layout().Write(*p, w); }));
    for (const auto& p : *g_oCoaches)
        lines.push_back("coach " + std::to_string(p->Id) + " " +
                        RecordHash([&](auto& w) { modRecCoach::Layout().Write(*p, w); }));
    for (const auto& p : *g_oRecruits)
        lines.push_back("recruit " + std::to_string(p->Id) + " " +
                        RecordHash([&](auto& w) { modRecRecruit::Layout().Write(*p, w); }));
    for (int wk = 1; wk <= 21; ++wk)
        for (const auto& p : g_oWeekSchedule[wk])
            lines.push_back("game week " + std::to_string(wk) + " " + std::to_string(p->GameId) + " " +
                            std::to_string(p->AwayId) + " at " + std::to_string(p->HomeId) + " " +
                            RecordHash([&](auto& w) { modRecScheduleGame::Layout().Write(*p, w); }));
    // Everything else the save holds (staff, playbooks, plans, trackers, record
    // books, rankings) counts through the whole file.
    const auto bytes = modBinary::BuildSaveFile();
    lines.push_back("save file " + std::to_string(bytes.size()) + " bytes " + Hash(bytes.data(), bytes.size()));
    DigestTables("stats", modDatabase::g_dbStats, lines);
    DigestTables("setup", modDatabase::g_dbSetup, lines);
    return lines;
}

} // namespace

TEST(GoldenCreation, TheSmallLeagueIsCreatedAsRecorded) {
    testing_support::BuiltProgramFolder folders;
    testing_support::ScriptedHost host;
    host.AllowMessages();
    testing_support::OpenTemplateCopies(testing_support::eLeague::Small);
    testing_support::CreateLeagueHere(48);
    for (const auto& sMessage : host.Messages())
        ADD_FAILURE() << sMessage;

    const auto digest = Digest();
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    modGlobals::ResetGameData(0);

    ExpectGolden(digest, TempFolders::SourceFolder() / "tests/league/golden/create_small.txt");
}
