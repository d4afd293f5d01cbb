#include "OffseasonFixture.h"

#include "core/LeagueWhole.h"
#include "engine/modSimEngine.h"
#include "league/modOffseason.h"
#include "persistence/modBinary.h"
#include "persistence/modGameFlows.h"
#include "platform/Random.h"
#include "platform/Database.h"
#include "season/modWeek.h"
#include "support/KillPoints.h"
#include "support/LeagueDigest.h"
#include "support/RefusingDisk.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <sys/stat.h>

using namespace offseason_test;

namespace {

// Leaves most of the statistics file's pages free, as a season's emptied week
// rows do in a young league: the new year then rewrites the file.
void LeaveMostPagesFree(platform::Database& db) {
    db.ExecuteScript("CREATE TABLE Filler AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                     "WHERE i < 40000) SELECT i, randomblob(200) AS b FROM n; DROP TABLE Filler;");
}

long long Pragma(platform::Database& db, const char* sName) {
    return db.QueryValue(std::string("PRAGMA ") + sName).AsLong();
}

class Rollover : public OffseasonFixture {
protected:
    void TearDown() override {
        modSimEngine::g_iNoProgress = 0;
        modWeek::ResetAdvanceServices();
        OffseasonFixture::TearDown();
    }
    static void OldMail() {
        modDatabase::g_dbStats.Execute(
            "INSERT INTO Emails (\"From\", Subject, Message, TeamId) VALUES ('League', 'Old news', 'x', 0)");
    }
    static long long Rows(const char* sTable) { return Count(std::string("SELECT COUNT(*) FROM ") + sTable); }
    static bool AnyGraduateOnARoster() {
        for (const auto& pTeam : *modGlobals::g_oTeams)
            for (const auto& e : *pTeam->RosterPlayer())
                if (const auto p = modGlobals::g_oPlayers->ItemById(e->lId); p && p->iYear == 10)
                    return true;
        return false;
    }
};

} // namespace

TEST_F(Rollover, OnceOnlyWithEveryStepApplied) {
    auto& cfg = *modGlobals::g_oConfig;
    const std::int16_t iYear = cfg.iYear;
    cfg.iDeclare = 1;
    OldMail();
    const auto players = Roster(1);
    struct Case {
        std::int16_t iStatus;
        double dWeeks;
        std::int16_t iTransfer, iActive;
        std::int16_t iWantStatus, iWantTransfer, iWantActive;
    };
    const Case cases[] = {
        {5, 20, 2, 2, 0, 3, 1},
        {6, 100, 3, 1, 6, 0, 1},
        {7, 1000, 1, 1, 7, 0, 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        clsPlayer& p = *players[i];
        p.iYear = 2, p.iRedshirt = 0;
        p.CurrOverall = p.FutureOverall = 0; // never a new transfer candidate
        p.InjuryReport = cases[i].iStatus, p.TimeInjured = cases[i].dWeeks, p.Health = 3;
        p.iTransfer = cases[i].iTransfer, p.Active = cases[i].iActive;
    }
    auto decision = std::make_shared<clsRecruitDecision>();
    decision->lId = 77;
    Team(2).Add(decision);
    Team(1).OffDepth()->SetLockPos(3, 1);

    modOffseason::RollOverYear();
    modOffseason::RollOverYear();

    EXPECT_EQ(cfg.iYear, iYear + 1);
    EXPECT_EQ(cfg.iYearStart, iYear + 1);
    EXPECT_EQ(cfg.iSeason, 0);
    const long long lTeams = modGlobals::g_oTeams->Count();
    for (const char* sTable : {"TeamHistory", "OffCoord", "DefCoord", "STCoach"})
        EXPECT_EQ(Rows(sTable), lTeams) << sTable;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const clsPlayer& p = *players[i];
        EXPECT_EQ(p.InjuryReport, cases[i].iWantStatus) << i;
        EXPECT_EQ(p.TimeInjured, cases[i].iWantStatus == 0 ? 0 : cases[i].dWeeks) << i;
        EXPECT_EQ(p.iTransfer, cases[i].iWantTransfer) << i;
        EXPECT_EQ(p.Active, cases[i].iWantActive) << i;
        EXPECT_EQ(p.iYear, 3);
    }
    EXPECT_FALSE(AnyGraduateOnARoster());
    EXPECT_EQ(Team(2).Count(), 0);
    EXPECT_EQ(Team(1).OffDepth()->GetLockPos(3), 0);
    EXPECT_EQ(Mails("Old news", 0), 0);
    EXPECT_EQ(Mails("Potential declaring underclassmen", 1), 1) << "a mail of the rollover stays";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Emails WHERE Subject = 'Potential declaring underclassmen' AND TeamId = 1 "
                    "AND Week = 1"),
              1)
        << "filed under the offseason's first week, not OS 22";
    EXPECT_TRUE(modDatabase::TableExists(SeasonTable(static_cast<std::int16_t>(iYear + 1))));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM " + SeasonTable(static_cast<std::int16_t>(iYear + 1))), 0);
    EXPECT_TRUE(modDatabase::g_dbStats.IsOpen());
    EXPECT_EQ(modDatabase::g_dbStats.Path().filename(), "stats.dat");
    for (const auto& entry : std::filesystem::directory_iterator(modDatabase::g_dbStats.Path().parent_path()))
        EXPECT_TRUE(entry.path().filename() == "stats.dat" || entry.path().filename() == "setup.dat" ||
                    entry.path().extension() == ".dat-journal" || entry.is_directory())
            << "left behind: " << entry.path();

    modOffseason::HealCampInjuries();
    EXPECT_EQ(players[1]->InjuryReport, 0);
    EXPECT_EQ(players[1]->TimeInjured, 0);
    EXPECT_EQ(players[2]->InjuryReport, 7) << "a career stays over";
}

TEST_F(Rollover, ProgressMessagesWithAndWithoutTheProgressWindow) {
    modGlobals::g_oConfig->iDeclare = 0;
    modGlobals::g_oConfig->iConfMovement = 0;
    modOffseason::RollOverYear();
    EXPECT_EQ(Mails("Potential declaring underclassmen", 1), 0) << "declarations off";
    for (const auto& p : *modGlobals::g_oPlayers)
        EXPECT_EQ(p->iLeavePros, 0);
    const std::vector<std::string> all{"Updating coach stats", "Graduating players", "Setting up coaching changes",
                                       "Updating databases", "Updating team budgets"};
    std::vector<std::string> seen;
    for (const auto& s : Host().ProgressMessages())
        if (s != "Grading teams")
            seen.push_back(s);
    EXPECT_EQ(seen, all);
    TearDown();
    SetUp();
    modSimEngine::g_iNoProgress = 1;
    modOffseason::RollOverYear();
    seen.clear();
    for (const auto& s : Host().ProgressMessages())
        if (s != "Grading teams")
            seen.push_back(s);
    EXPECT_EQ(seen, std::vector<std::string>{"Graduating players"});
}

TEST_F(Rollover, AFailureHalfWayPutsTheLeagueBackAndMayBeAdvancedAgain) {
    auto& cfg = *modGlobals::g_oConfig;
    const std::int16_t iYear = cfg.iYear;
    OldMail();
    const std::int32_t lSenior = Roster(1)[0]->Id;
    Roster(1)[0]->iYear = 4, Roster(1)[0]->iRedshirt = 0;
    const auto before = modBinary::BuildSaveFile();

    auto services = modWeek::LeagueAdvanceServices();
    services.RollOverYear = [] {
        modOffseason::RollOverYear();
        throw std::runtime_error("forced failure");
    };
    modWeek::SetAdvanceServices(services);
    Host().ExpectMessage("forced failure");
    modWeek::AdvanceStage();

    EXPECT_EQ(modGlobals::g_oConfig->GetStage(), "Season");
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, 22);
    EXPECT_EQ(modGlobals::g_oConfig->iSeason, 1);
    EXPECT_EQ(modGlobals::g_oConfig->iYear, iYear);
    EXPECT_EQ(Rows("TeamHistory"), 0);
    EXPECT_EQ(Mails("Old news", 0), 1);
    EXPECT_FALSE(modDatabase::TableExists(SeasonTable(static_cast<std::int16_t>(iYear + 1))));
    EXPECT_TRUE(OnRoster(1, lSenior));
    EXPECT_EQ(modBinary::BuildSaveFile(), before);

    modWeek::ResetAdvanceServices();
    modWeek::AdvanceStage();
    EXPECT_EQ(modGlobals::g_oConfig->GetStage(), "Offseason");
    EXPECT_EQ(modGlobals::g_oConfig->iYear, iYear + 1);
    EXPECT_FALSE(OnRoster(1, lSenior));
    EXPECT_EQ(Rows("TeamHistory"), modGlobals::g_oTeams->Count());
}

namespace {

// The league at the close of its season (no week played but marked so), the
// offseason into the next Training Camp and on into the season; answers the
// league's bytes at the camp.
std::vector<std::uint8_t> YearOfTheLeague(testing_support::eLeague eWhich, std::uint64_t seed) {
    testing_support::TestLeague league(eWhich);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    platform::Randomize(seed);
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iAutosave = 0;
    cfg.iDeclare = 1;
    cfg.iConfMovement = 2;
    const std::int16_t iYear = cfg.iYear;
    cfg.SetStage("Season");
    cfg.iWeek = 22;
    cfg.iSeason = 1;
    for (const auto& p : *modGlobals::g_oPlayers)
        if (p->Id % 7 == 0) {
            p->InjuryReport = 6;
            p->TimeInjured = 100;
        }
    modWeek::AdvanceWeek(2);
    EXPECT_EQ(cfg.GetStage(), "Offseason");
    for (int i = 0; i < 18; ++i)
        modWeek::AdvanceWeek(2);
    EXPECT_EQ(cfg.GetStage(), "Training Camp");
    EXPECT_EQ(cfg.iWeek, 1);
    EXPECT_EQ(cfg.iYear, iYear + 1);
    const long long lTeams = modGlobals::g_oTeams->Count();
    for (const char* sTable : {"TeamHistory", "OffCoord", "DefCoord", "STCoach"})
        EXPECT_EQ(modDatabase::g_dbStats.QueryValue(std::string("SELECT COUNT(*) FROM ") + sTable).AsLong(), lTeams)
            << sTable;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        for (const auto& e : *pTeam->RosterPlayer()) {
            const auto p = modGlobals::g_oPlayers->ItemById(e->lId);
            EXPECT_TRUE(p && p->iYear != 10 && p->iLeavePros != 2);
        }
    for (const auto& p : *modGlobals::g_oPlayers)
        EXPECT_NE(p->InjuryReport, 6);
    // A save and a load on the way change nothing.
    const auto bytes = modBinary::BuildSaveFile();
    modBinary::InstallGame(modBinary::CheckSaveFile(bytes, "test", modDatabase::g_dbStats, modDatabase::g_dbSetup));
    EXPECT_EQ(modBinary::BuildSaveFile(), bytes);
    for (int i = 0; i < 6; ++i)
        modWeek::AdvanceWeek(2);
    EXPECT_EQ(modGlobals::g_oConfig->GetStage(), "Season") << "the loaded league's configuration";
    return bytes;
}

} // namespace

TEST(RolloverYear, TheSmallLeagueReachesItsNextCampAlikeFromOneSeed) {
    const auto first = YearOfTheLeague(testing_support::eLeague::Small, 4242);
    const auto second = YearOfTheLeague(testing_support::eLeague::Small, 4242);
    EXPECT_EQ(first, second);
}

TEST(RolloverYear, TheDefaultLeagueReachesItsNextCampAlikeFromOneSeed) {
    const auto first = YearOfTheLeague(testing_support::eLeague::Default, 77);
    const auto second = YearOfTheLeague(testing_support::eLeague::Default, 77);
    EXPECT_EQ(first, second);
}

namespace {

// What a connection runs under, as SQLite reports it.
std::map<std::string, std::string> ConnectionSettings(platform::Database& db) {
    std::map<std::string, std::string> settings;
    for (const char* s : {"synchronous", "journal_mode", "foreign_keys", "cache_size", "temp_store", "locking_mode",
                          "trusted_schema", "cell_size_check", "secure_delete", "recursive_triggers"})
        settings[s] = db.QueryValue(std::string("PRAGMA ") + s).AsText();
    return settings;
}

} // namespace

// The new year closes the statistics database to compact it, and undoing a
// failed one puts the file back: both open it again, and a connection opened
// any other way would be left on SQLite's defaults (every game's commit
// waiting for the disk, in the seasons a coach sims on without a reload).
TEST_F(Rollover, TheWorkingDatabasesKeepTheirSettingsThroughTheNewYearAndItsUndoing) {
    auto& setup = modDatabase::g_dbSetup;
    auto& stats = modDatabase::g_dbStats;
    const auto setupBefore = ConnectionSettings(setup), statsBefore = ConnectionSettings(stats);
    ASSERT_EQ(statsBefore.at("synchronous"), "0") << "a working file does not wait for the disk";
    ASSERT_EQ(setupBefore.at("synchronous"), "0");
    LeaveMostPagesFree(stats); // so that the new year compacts and opens the file again

    auto services = modWeek::LeagueAdvanceServices();
    services.RollOverYear = [] {
        modOffseason::RollOverYear(); // compacts, then fails: the restore point puts the file back
        throw std::runtime_error("forced failure");
    };
    modWeek::SetAdvanceServices(services);
    Host().ExpectMessage("forced failure");
    modWeek::AdvanceStage();
    ASSERT_EQ(modGlobals::g_oConfig->GetStage(), "Season") << "the new year was undone";
    EXPECT_EQ(ConnectionSettings(stats), statsBefore) << "after the undoing";
    EXPECT_EQ(ConnectionSettings(setup), setupBefore) << "after the undoing";

    modWeek::ResetAdvanceServices();
    modWeek::AdvanceStage();
    ASSERT_EQ(modGlobals::g_oConfig->GetStage(), "Offseason");
    EXPECT_EQ(ConnectionSettings(stats), statsBefore) << "after the new year";
    EXPECT_EQ(ConnectionSettings(setup), setupBefore) << "after the new year";
}

// The pages a season leaves free are filled by the next one: the file is
// rewritten (a new file in its place) only when they are most of it.
TEST_F(Rollover, TheStatisticsFileIsCompactedOnlyWhenMostOfItIsFree) {
    auto& db = modDatabase::g_dbStats;
    const auto inode = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(db.Path().c_str(), &st), 0);
        return st.st_ino;
    };
    for (const bool bMostlyFree : {false, true}) {
        SCOPED_TRACE(bMostlyFree ? "mostly free" : "mostly in use");
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iWeek = 22;
        cfg.iSeason = 1;
        if (bMostlyFree)
            LeaveMostPagesFree(db);
        const long long lPages = Pragma(db, "page_count");
        ASSERT_EQ(Pragma(db, "freelist_count") * 2 > lPages, bMostlyFree);
        const auto before = inode();
        modOffseason::RollOverYear();
        EXPECT_EQ(inode() != before, bMostlyFree);
        if (bMostlyFree) {
            EXPECT_EQ(Pragma(db, "freelist_count"), 0);
            EXPECT_LT(Pragma(db, "page_count") * 2, lPages);
        }
    }
}

TEST_F(Rollover, ACompactionThatCannotBeMadeKeepsTheOriginal) {
    // A folder where the compacted copy would go, with a file in it so that it
    // cannot simply be cleared away.
    const auto path = modDatabase::g_dbStats.Path();
    const std::filesystem::path blocker = path.string() + ".compact";
    std::filesystem::create_directory(blocker);
    { std::ofstream(blocker / "keep") << "x"; }
    const std::int16_t iYear = modGlobals::g_oConfig->iYear;
    LeaveMostPagesFree(modDatabase::g_dbStats);

    modOffseason::RollOverYear();

    EXPECT_TRUE(modDatabase::g_dbStats.IsOpen());
    EXPECT_EQ(modDatabase::g_dbStats.Path(), path);
    EXPECT_EQ(modGlobals::g_oConfig->iYear, iYear + 1);
    EXPECT_TRUE(modDatabase::TableExists(SeasonTable(static_cast<std::int16_t>(iYear + 1))));
    EXPECT_EQ(Rows("TeamHistory"), modGlobals::g_oTeams->Count());
    std::filesystem::remove_all(blocker);
}

// The new year killed before any one of its changes to the disk: the working
// statistics database is whole (the original or its compacted copy, never a
// part), and the league's save still loads as it was.
TEST(RolloverKilled, TheWorkingDatabaseStaysWholeAndTheSaveLoads) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    {
        auto& cfg = *modGlobals::g_oConfig; // a load replaces it
        cfg.SetStage("Season");
        cfg.iWeek = 22;
        cfg.iSeason = 1;
    }
    const std::int16_t iYear = modGlobals::g_oConfig->iYear;
    LeaveMostPagesFree(modDatabase::g_dbStats); // the new year compacts: its copy's renaming is a step
    ASSERT_EQ(modGameFlows::SaveNewLeague(), 1);
    const std::string sSave = modGameFlows::g_sSaveFolder;

    int iStep = 1;
    for (;; ++iStep) {
        ASSERT_LT(iStep, 100);
        ASSERT_EQ(modGameFlows::LoadSave(sSave), 1) << "step " << iStep;
        bool bKilled = false;
        ASSERT_NO_FATAL_FAILURE(bKilled = testing_support::KilledBeforeStep(iStep, [] {
            modWeek::AdvanceStage();
            return modGlobals::g_oConfig->GetStage() == "Offseason";
        }));
        EXPECT_TRUE(platform::Database::TestDatabase(modDatabase::StatsDatabasePath())) << "step " << iStep;
        if (!bKilled)
            break;
    }
    ASSERT_EQ(modGameFlows::LoadSave(sSave), 1);
    EXPECT_EQ(modGlobals::g_oConfig->GetStage(), "Season");
    EXPECT_EQ(modGlobals::g_oConfig->iYear, iYear);
    std::cout << "[ kill points ] the new year: " << iStep - 1 << "\n";
}

namespace {

// The step of the new year a write belongs to: its statement's first words and
// the table they name; the stored queries built anew are one step.
std::string StepOf(const std::string& sSql) {
    std::istringstream in(sSql);
    std::string sVerb, sWhat, sName;
    in >> sVerb >> sWhat >> sName;
    for (std::string* p : {&sVerb, &sWhat})
        for (char& c : *p)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (sWhat == "VIEW" || sWhat == "INDEX")
        return sVerb + " " + sWhat;
    return sVerb + " " + sWhat + " " + sName;
}

} // namespace

// The disk refuses every write from any step of the close of the season on:
// the new year is undone and the league is as it was, in memory and on disk,
// to be advanced again; where the undoing cannot be made, the league is
// marked not whole and no save keeps it.
TEST(RolloverBrokenOff, EveryStepLeavesTheLeagueAsItWasOrASaveRefusesIt) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    {
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Season");
        cfg.iWeek = 22;
        cfg.iSeason = 1;
        cfg.iDeclare = 1;
        cfg.iConfMovement = 2;
    }
    ASSERT_EQ(modGameFlows::SaveNewLeague(), 1);
    const std::string sSave = modGameFlows::g_sSaveFolder;
    const std::filesystem::path manifest = modGameFlows::SavesFolder() / sSave / "save.manifest";
    const auto ReadManifest = [&] {
        std::ifstream in(manifest, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string sManifest = ReadManifest();

    // A first run finds the steps: the first write of each.
    std::vector<std::size_t> steps;
    {
        testing_support::RefusingDisk disk;
        modWeek::AdvanceStage();
        ASSERT_EQ(modGlobals::g_oConfig->GetStage(), "Offseason");
        std::set<std::string> seen;
        for (std::size_t i = 0; i < disk.Writes().size(); ++i)
            if (seen.insert(StepOf(disk.Writes()[i])).second)
                steps.push_back(i + 1);
    }
    ASSERT_GE(steps.size(), 10u);
    int iUndone = 0;
    int iNotWhole = 0;
    int iGoneOn = 0;
    for (const std::size_t iWrite : steps) {
        ASSERT_EQ(modGameFlows::LoadSave(sSave), 1);
        const auto before = testing_support::WholeLeague();
        testing_support::RefusingDisk disk;
        disk.RefuseFromWrite(iWrite);
        bool bBrokenOff = false;
        try {
            modWeek::AdvanceStage();
        } catch (const std::exception&) {
            bBrokenOff = true;
        }
        disk.Lift();
        const std::string sTrace = "refused from write " + std::to_string(iWrite) + ": " + disk.Writes()[iWrite - 1];
        SCOPED_TRACE(sTrace.substr(0, 200));
        ASSERT_GT(disk.Refused(), 0u);
        if (!modGlobals::LeagueIsWhole()) {
            ++iNotWhole;
            EXPECT_TRUE(bBrokenOff);
            host.ExpectMessage(modGlobals::kNotWholeSaveRefused);
            EXPECT_EQ(modGameFlows::SaveGame(), 0);
            EXPECT_EQ(ReadManifest(), sManifest);
            continue;
        }
        EXPECT_FALSE(bBrokenOff);
        if (modGlobals::g_oConfig->GetStage() == "Offseason") {
            ++iGoneOn; // each write refused was one the new year goes on without
            continue;
        }
        EXPECT_EQ(modGlobals::g_oConfig->GetStage(), "Season");
        EXPECT_EQ(testing_support::WholeLeague(), before);
        ++iUndone;
    }
    EXPECT_GT(iUndone, 0);

    // Where the new year cannot be undone either (its restore point cannot be
    // kept: a folder lies where its copy of the database goes), the error that
    // breaks it off leaves the league not whole, and no save keeps it.
    ASSERT_EQ(modGameFlows::LoadSave(sSave), 1);
    std::filesystem::create_directories(modDatabase::StatsDatabasePath().string() + ".rollover/kept");
    {
        testing_support::RefusingDisk disk;
        disk.RefuseFromWrite(steps.front());
        EXPECT_THROW(modWeek::AdvanceStage(), platform::DatabaseError);
    }
    EXPECT_FALSE(modGlobals::LeagueIsWhole());
    host.ExpectMessage(modGlobals::kNotWholeSaveRefused);
    EXPECT_EQ(modGameFlows::SaveGame(), 0);
    EXPECT_EQ(ReadManifest(), sManifest);
    std::cout << "[ broken off ] the new year: " << steps.size() << " steps, " << iUndone << " undone, " << iNotWhole
              << " not whole, " << iGoneOn << " gone on\n";
}
