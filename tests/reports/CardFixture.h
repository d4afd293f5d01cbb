/*
 * Gives the card page tests a fresh league for each test and the helpers to fill it. SetUp resets
 * the game data, opens both databases under a temporary folder, creates their tables and adds the
 * conference and teams; a test then adds players and statistics rows, has a page written and
 * compares it through ExpectGolden. The league and the databases are globals shared with the code
 * under test, so TearDown closes and resets them for the next test. Players need their team in
 * place first, and season rows need that year's table.
 */
#pragma once
// A small league for the card pages, made by hand so the pages do not move
// when league creation changes: two teams of one conference, the user coaching
// team 1, a statistics database with the template's tables and two seasons'
// player tables, and a setup database with the morale phrases. The host records
// every page window it is asked for.
#include "common/modGlobalFunctions.h"
#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsConfig.h"
#include "core/clsName.h"
#include "core/clsNameList.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsRosterPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/BinaryFile.h"
#include "stats/modDBStats.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace card_test {

namespace fs = std::filesystem;
using Columns = std::vector<std::pair<std::string, double>>;

struct PageWindow {
    std::string sPath, sCaption;
    int iWidth = 0;
};

// The scripted host with the page windows it was asked to show.
class PageHost : public testing_support::ScriptedHost {
public:
    // The window is recorded before the callback runs, so fnOnShow already finds it as the last
    // entry of windows. The callback is optional, and calling an empty std::function would throw,
    // hence the test. The last argument is not recorded.
    void ShowPageWindow(const std::string& sPath, const std::string& sCaption, int iWidth, bool) override {
        windows.push_back({sPath, sCaption, iWidth});
        if (fnOnShow)
            fnOnShow();
    }
    std::vector<PageWindow> windows;
    std::function<void()> fnOnShow; // a click that arrives while the window opens
};

using testing_support::ReadText;

// Reads the schema from the source tree, so the tests run on the same tables as the template and
// follow its changes.
inline std::string ReadSchema(const std::string& sFile) {
    return ReadText(testing_support::TempFolders::SourceFolder() / "data" / "template" / "stats" / sFile);
}

class CardLeague : public ::testing::Test {
protected:
    static constexpr std::int16_t kYear = 2017;

    void SetUp() override {
        modGlobals::ResetGameData(0);
        modGameFlows::g_sSaveFolder = "CardSave";
        modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat", true);
        // One transaction: the schema reaches the disk once.
        platform::Database::Transaction tx(modDatabase::g_dbStats);
        modDatabase::g_dbStats.ExecuteScript(ReadSchema("00_schema.sql"));
        modDatabase::g_dbStats.ExecuteScript(ReadSchema("01_weekly_stats.sql"));
        // Creates the tables of 2015, 2016 and 2017, the span from iCareerStart to iYear set
        // below; AddSeasonRow works for these years.
        for (std::int16_t y = kYear - 2; y <= kYear; ++y)
            modDBStats::CreatePlayerStatsTable(y);
        modDatabase::g_dbSetup.Open(folders.DataFolder() / "setup.dat", true);
        // Left empty here; a test that needs a phrase inserts it.
        modDatabase::g_dbSetup.Execute("CREATE TABLE Morale (Id INTEGER PRIMARY KEY, Phrase TEXT)");

        clsConfig& c = *modGlobals::g_oConfig;
        c.iTeamSelected = 1;
        c.iYear = kYear;
        c.iYearStart = kYear;
        c.iCareerStart = kYear - 2;
        c.iWeek = 3;
        c.SetStage("Season");
        c.iRatingType = 1;
        c.iOverallType = 1;

        auto conf = std::make_shared<clsConference>();
        conf->Id = 1;
        conf->SetConfName("Magnolia");
        conf->SetConfAbbr("MAG");
        modGlobals::g_oConferences->Add(conf);
        // Each team also gets its players table, which belongs to the open transaction, so the
        // teams come before the commit.
        AddTeam(1, "Bayside", "Gulls", "BAY");
        // The ampersand is in both name and abbreviation, so pages naming this team must handle a
        // character that is special in HTML.
        AddTeam(2, "Pine & Oak", "Owls", "P&O");
        tx.Commit();
    }

    // Runs before the members are destroyed, so neither database file is still open when folders
    // goes.
    void TearDown() override {
        modDatabase::g_dbStats.Close();
        modDatabase::g_dbSetup.Close();
        modGameFlows::g_sSaveFolder.clear();
        modGlobals::ResetGameData(0);
    }

    static void AddTeam(std::int16_t iId, const std::string& sName, const std::string& sNick, const std::string& sAbbr) {
        auto t = std::make_shared<clsTeam>();
        t->Id = iId;
        t->iConference = 1;
        t->SetTeamName(sName);
        t->SetNickname(sNick);
        t->SetTeamAbbr(sAbbr);
        modGlobals::g_oTeams->Add(t);
        modOffseason::CreateTeamPlayersTable(iId);
    }

    // Numbers names by list length: the first gets 1, the next 2. It does not look for an equal
    // name, so two players called the same get separate entries.
    static std::int32_t NameId(clsNameList& list, const std::string& s) {
        auto p = std::make_shared<clsName>();
        p->Id = list.Count() + 1;
        p->SetName(s);
        list.Add(p);
        return p->Id;
    }

    // A listed player of the team, on its roster.
    static clsPlayer& AddPlayer(std::int32_t lId, std::int16_t iPos, std::int16_t iTeam, const std::string& sFirst,
                                const std::string& sLast) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        p->pos = iPos;
        p->Team = iTeam;
        p->lFirstName = NameId(*modGlobals::g_oFirstNames, sFirst);
        p->lLastName = NameId(*modGlobals::g_oLastNames, sLast);
        modGlobals::g_oPlayers->Add(p);
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = lId;
        modGlobals::g_oTeams->ItemById(iTeam)->RosterPlayer()->Add(e);
        // The reference outlives p because the player list shares ownership; it holds until the
        // game data is reset.
        return *p;
    }

    // Columns {{"A", 3}} give "INSERT INTO T (PlayerId, A) VALUES (?, ?)" with the id and 3 bound
    // in that order. Names go in as text because SQL cannot bind identifiers. With no columns the
    // row holds just the player id.
    static void AddRow(const std::string& sTable, std::int32_t lPlayerId, const Columns& values) {
        std::string sColumns = "PlayerId", sValues = "?";
        std::vector<platform::DbValue> params{platform::DbValue(static_cast<long long>(lPlayerId))};
        for (const auto& [sColumn, dValue] : values) {
            sColumns += ", " + sColumn;
            sValues += ", ?";
            params.emplace_back(dValue);
        }
        modDatabase::g_dbStats.Execute("INSERT INTO " + sTable + " (" + sColumns + ") VALUES (" + sValues + ")",
                                       params);
    }
    static void AddSeasonRow(std::int16_t iYear, std::int32_t lPlayerId, const Columns& values) {
        AddRow("PlayerStats" + std::to_string(iYear), lPlayerId, values);
    }

    // Compares a written page with its golden file under tests/reports/golden/.
    static void ExpectGolden(const fs::path& page, const std::string& sGolden) {
        const fs::path golden = testing_support::TempFolders::SourceFolder() / "tests" / "reports" / "golden" / sGolden;
        const std::string sPage = ReadText(page);
        // With the variable set to anything but an empty text, the page becomes the new golden
        // file and nothing is compared, so such a run proves nothing about the pages. getenv gives
        // null when it is unset.
        if (const char* s = std::getenv("SIDELINE_WRITE_GOLDEN"); s && *s) {
            // Binary mode keeps the line ends exactly as the page has them.
            std::ofstream(golden, std::ios::binary) << sPage;
            return;
        }
        EXPECT_EQ(sPage, ReadText(golden)) << "page " << page << " differs from " << golden;
    }

    // Declared before host, so it is built first and destroyed last.
    testing_support::TempFolders folders;
    PageHost host;
};

} // namespace card_test
