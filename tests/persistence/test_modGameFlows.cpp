#include "persistence/modGameFlows.h"

#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "persistence/LeagueFixture.h"
#include "support/KillPoints.h"
#include "support/RefusingDisk.h"
#include "support/FullDisk.h"
#include "support/LeagueDigest.h"
#include "support/TempFolders.h"
#include "persistence/modDatabase.h"
#include "persistence/modRecScheduleBids.h"
#include "persistence/modSaveFolder.h"
#include "league/modOffseason.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "platform/OwnFiles.h"
#include "reports/modPlayerCard.h"
#include "stats/modDBStats.h"
#include "platform/BinaryFile.h"
#include "platform/DurableFiles.h"
#include "platform/Paths.h"
#include "common/modNavigation.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <map>
#include <string_view>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace persistence_test;
using namespace modGlobals;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& p, const std::string& s) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << s;
}

struct GameFlowTest : ::testing::Test {
    LeagueFixture fx;
    fs::path folder = modGameFlows::SaveFolderOf("Small League");
    std::vector<std::string> picked; // the lists the picker was shown
    std::optional<std::string> answer;

    void SetUp() override {
        modGameFlows::SetSavePicker([this](modGameFlows::eSavePick, const std::string&, const std::vector<std::string>& asSaves) {
            picked = asSaves;
            return answer;
        });
    }
    void TearDown() override { modGameFlows::SetSavePicker(nullptr); }

    long long EmailCount() { return modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails").AsLong(); }

    // Saves weeks 5 and 6 and keeps a copy of the folder: where it is kept.
    fs::path KeepTwoGenerations() {
        EXPECT_EQ(modGameFlows::SaveGame(), 1);
        g_oConfig->iWeek = 6;
        WriteText(platform::DataPath("current\\data\\notes.txt"), "notes");
        EXPECT_EQ(modGameFlows::SaveGame(), 1);
        const fs::path keep = fx.folders.Root() / "keep";
        fs::copy(folder, keep, fs::copy_options::recursive);
        return keep;
    }
};

} // namespace

TEST_F(GameFlowTest, SaveKeepsOnePreviousGenerationAndLoadBringsTheLeagueBack) {
    WriteText(platform::DataPath("current\\data\\notes.txt"), "first");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_TRUE(fs::exists(folder / "Small League.sav"));
    EXPECT_TRUE(fs::exists(folder / "setup.dat"));
    EXPECT_TRUE(fs::exists(folder / "stats.dat"));
    EXPECT_TRUE(fs::exists(folder / "data" / "notes.txt"));
    for (const char* s : {"playercard", "reports", "htmlfiles", "helmets", "fac", "players"})
        EXPECT_TRUE(fs::is_directory(folder / s)) << s;
    EXPECT_FALSE(fs::exists(folder / "backup" / "Small League.sav"));
    EXPECT_EQ(modGameFlows::g_sSaveFile, "Small League.sav");
    EXPECT_TRUE(modDatabase::g_dbStats.IsOpen());
    const auto first = ReadBytes(folder / "Small League.sav");

    g_oConfig->iWeek = 6;
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_EQ(ReadBytes(folder / "backup" / "Small League.sav"), first);
    EXPECT_TRUE(fs::exists(folder / "backup" / "stats.dat"));
    EXPECT_NE(ReadBytes(folder / "Small League.sav"), first);

    // The league changes, then the save is loaded over it.
    g_oConfig->iWeek = 9;
    g_oTeams->Item(1)->SetCoachName("Someone Else");
    modDatabase::g_dbStats.Execute("DELETE FROM Emails");
    fs::remove(platform::DataPath("current\\data\\notes.txt"));
    answer = "Small League";
    ASSERT_EQ(modGameFlows::LoadGame(1), 1);
    EXPECT_EQ(picked, std::vector<std::string>{"Small League"});
    EXPECT_EQ(g_oConfig->iWeek, 6);
    EXPECT_EQ(g_oTeams->Item(1)->GetCoachName(), "Coach 3");
    EXPECT_EQ(EmailCount(), 3); // the save's own databases are the working ones again
    EXPECT_TRUE(fs::exists(platform::DataPath("current\\data\\notes.txt")));
    EXPECT_TRUE(modDatabase::TableExists("RecruitRanking"));
    EXPECT_EQ(modGameFlows::g_sSaveFolder, "Small League");
}

// The working databases are copied as they lie: the save holds their bytes,
// and they stay open with their settings.
TEST_F(GameFlowTest, TheSavedDatabasesAreTheWorkingFilesAndStayOpenWithTheirSettings) {
    modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE rowid = (SELECT MIN(rowid) FROM Emails)");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_EQ(ReadBytes(folder / "stats.dat"), ReadBytes(modDatabase::StatsDatabasePath()));
    EXPECT_EQ(ReadBytes(folder / "setup.dat"), ReadBytes(modDatabase::SetupDatabasePath()));
    for (platform::Database* pDb : {&modDatabase::g_dbSetup, &modDatabase::g_dbStats}) {
        EXPECT_TRUE(pDb->IsOpen());
        EXPECT_EQ(pDb->QueryValue("PRAGMA synchronous").AsLong(), 0);
        EXPECT_EQ(pDb->QueryValue("PRAGMA journal_mode").AsText(), "truncate");
    }
    EXPECT_EQ(EmailCount(), 2);
}

// A save that finds a working database inside a transaction (work its file
// does not hold, of a change that never ended) gives none of it up: it
// refuses, saying so in words, marks the league not whole and leaves the save
// folder and the transaction as they were; every save after it is refused as
// for any league not whole, until a save is loaded. The copy of the working
// files refuses on its own too.
TEST_F(GameFlowTest, ASaveThatFindsATransactionOpenRefusesSayingSo) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const auto savedStats = ReadBytes(folder / "stats.dat");
    const auto savedLeague = ReadBytes(folder / "Small League.sav");
    const long long lEmails = EmailCount();
    struct Case {
        const char* sName;
        platform::Database* pDb;
        std::int16_t (*save)();
    };
    const Case cases[] = {
        {"the control panel's save, statistics open", &modDatabase::g_dbStats, modGameFlows::SaveGame},
        {"a season run's save, setup open", &modDatabase::g_dbSetup, modGameFlows::SaveGameInRun},
        {"a new league's first save, statistics open", &modDatabase::g_dbStats, modGameFlows::SaveNewLeague},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        c.pDb->Execute("BEGIN");
        modDatabase::g_dbStats.Execute("DELETE FROM Emails");
        EXPECT_THROW(modGameFlows::WorkingFilesWhole(), modSaveFolder::SaveRefused);
        EXPECT_TRUE(c.pDb->InTransaction());
        fx.host.ExpectMessage(modGameFlows::kUnfinishedSaveRefused);
        EXPECT_EQ(c.save(), 0);
        EXPECT_EQ(fx.host.Messages().back(), modGameFlows::kUnfinishedSaveRefused);
        EXPECT_TRUE(c.pDb->InTransaction()) << "the save gave up no work unseen";
        EXPECT_FALSE(modGlobals::LeagueIsWhole());
        fx.host.ExpectMessage(modGlobals::kNotWholeSaveRefused);
        EXPECT_EQ(c.save(), 0);
        EXPECT_EQ(ReadBytes(folder / "stats.dat"), savedStats);
        EXPECT_EQ(ReadBytes(folder / "Small League.sav"), savedLeague);
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_TRUE(modGlobals::LeagueIsWhole());
        EXPECT_FALSE(c.pDb->InTransaction());
        EXPECT_EQ(EmailCount(), lEmails);
    }
}

// Outside a transaction the working files are copied with their connections
// open: the copies are the files' bytes, every commit in them, and the
// connections go on as they were (what they made for themselves alone stays).
TEST_F(GameFlowTest, ASaveCopiesTheWorkingFilesWithEveryCommitAndLeavesTheConnectionsOpen) {
    modDatabase::g_dbStats.ExecuteScript("CREATE TEMP TABLE OnlyThisConnection (x INTEGER)");
    const long long lEmails = EmailCount();
    modDatabase::g_dbStats.Execute("INSERT INTO Emails (Subject) VALUES ('committed just before the save')");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_EQ(ReadBytes(folder / "stats.dat"), ReadBytes(modDatabase::StatsDatabasePath()));
    EXPECT_EQ(ReadBytes(folder / "setup.dat"), ReadBytes(modDatabase::SetupDatabasePath()));
    {
        platform::Database copy;
        copy.Open(folder / "stats.dat");
        EXPECT_EQ(copy.QueryValue("SELECT COUNT(*) FROM Emails").AsLong(), lEmails + 1);
    }
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM temp.OnlyThisConnection").AsLong(), 0);
}

TEST_F(GameFlowTest, AFailedSaveLeavesThePreviousSaveAsItWas) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const auto saved = ReadBytes(folder / "Small League.sav");
    const auto stats = ReadBytes(folder / "stats.dat");
    g_oConfig->iWeek = 11;
    // The disk refuses one step of writing the new save: its first file, a
    // database copy, or its manifest.
    for (const int iFailAt : {3, 5, 9}) {
        int iStep = 0;
        platform::SetFileOperationHook([&](const char*) {
            if (++iStep == iFailAt)
                throw platform::FileFormatError("the disk is full");
        });
        fx.host.ExpectMessage("There was an error in saving your game. Make sure you don't have either the setup.dat");
        EXPECT_EQ(modGameFlows::SaveGame(), 0) << iFailAt;
        platform::SetFileOperationHook(nullptr);
        EXPECT_EQ(ReadBytes(folder / "Small League.sav"), saved) << iFailAt;
        EXPECT_EQ(ReadBytes(folder / "stats.dat"), stats) << iFailAt;
        EXPECT_FALSE(fs::exists(folder / "backup" / "Small League.sav")) << iFailAt;
        EXPECT_FALSE(fs::exists(folder / ".new")) << iFailAt;
        EXPECT_TRUE(modDatabase::g_dbSetup.IsOpen());
        EXPECT_TRUE(modDatabase::g_dbStats.IsOpen());
    }
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(g_oConfig->iWeek, 5);
}

// The save file goes to the disk while it is made; a league that cannot be
// saved half-way through stops the save, and the save before it stays whole. A
// new league's first save that fails leaves no folder behind.
TEST_F(GameFlowTest, ALeagueThatCannotBeSavedStopsTheSaveAndKeepsThePreviousOne) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const auto saved = ReadBytes(folder / "Small League.sav");
    auto roster = g_oTeams->Item(2)->RosterPlayer();
    for (std::int32_t l = 1; l <= 97; ++l) { // one more than the roster block holds
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = 9000 + l;
        roster->Add(e);
    }
    // It says what failed: no second copy of the game is to blame.
    fx.host.ExpectMessage("There was an error in saving your game: ");
    EXPECT_EQ(modGameFlows::SaveGame(), 0);
    EXPECT_EQ(fx.host.Messages().back().find("two instances"), std::string::npos);
    EXPECT_EQ(ReadBytes(folder / "Small League.sav"), saved);
    EXPECT_FALSE(fs::exists(folder / ".new"));

    g_oLeague->SetSaveName("Another League");
    fx.host.ExpectMessage("There was an error in saving your game: ");
    EXPECT_EQ(modGameFlows::SaveGame(), 0);
    EXPECT_FALSE(fs::exists(modGameFlows::SaveFolderOf("Another League")));
    EXPECT_EQ(modGameFlows::ListSaveGames(), std::vector<std::string>{"Small League"});
}

TEST_F(GameFlowTest, ABadSaveIsRefusedBeforeTheOpenLeagueOrItsDatabasesChange) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    g_oConfig->iWeek = 9;
    modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id = 1");

    const auto good = ReadBytes(folder / "Small League.sav");
    std::ofstream(folder / "Small League.sav", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size() / 2));
    fx.host.ExpectMessage("could not be loaded; nothing was changed");
    EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);

    fs::remove(folder / "stats.dat");
    fx.host.ExpectMessage("stats.dat is missing");
    EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);

    EXPECT_EQ(g_oConfig->iWeek, 9);
    EXPECT_EQ(g_oTeams->Count(), 2);
    EXPECT_TRUE(modDatabase::g_dbStats.IsOpen());
    EXPECT_EQ(EmailCount(), 2);
    EXPECT_FALSE(fs::exists(platform::DataPath("current\\stats.dat.load")));
}

TEST_F(GameFlowTest, DecliningThePickerDoesNothingEvenBesideASaveNamedNone) {
    g_oLeague->SetSaveName("None");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    g_oConfig->iWeek = 9;
    answer.reset();
    EXPECT_EQ(modGameFlows::LoadGame(0), 0);
    modGameFlows::DeleteSavedGame();
    EXPECT_EQ(g_oConfig->iWeek, 9);
    EXPECT_TRUE(fs::exists(modGameFlows::SaveFolderOf("None") / "None.sav"));
    EXPECT_TRUE(fx.host.Messages().empty());
    EXPECT_TRUE(fx.host.Questions().empty());
}

TEST_F(GameFlowTest, LoadingASaveThatIsNotThereSaysSo) {
    fx.host.ExpectMessage("No Save available. Create a league first.");
    EXPECT_EQ(modGameFlows::LoadSave("Nothing Here"), 0);
    fs::create_directories(modGameFlows::SaveFolderOf("Empty"));
    fx.host.ExpectMessage("No Save available. Create a league first.");
    EXPECT_EQ(modGameFlows::LoadSave("Empty"), 0);
    fx.host.ExpectMessage("No Save available. Create a league first.");
    modGameFlows::DeleteSave("Nothing Here");
}

TEST_F(GameFlowTest, AFolderWhoseSaveFileHasAnotherNameLoadsThatFile) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const fs::path other = modGameFlows::SaveFolderOf("Renamed");
    fs::rename(folder, other);
    g_oConfig->iWeek = 9;
    ASSERT_EQ(modGameFlows::LoadSave("Renamed"), 1);
    EXPECT_EQ(g_oConfig->iWeek, 5);
    EXPECT_EQ(modGameFlows::g_sSaveFile, "Small League.sav");
    EXPECT_EQ(g_oLeague->GetSaveName(), "Small League");
    // The league keeps saving into the folder it came from.
    g_oConfig->iWeek = 6;
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(other / "backup" / "Small League.sav"));
}

TEST_F(GameFlowTest, UnsafeSaveNamesStayInsideTheSavesFolder) {
    g_oLeague->SetSaveName("../../outside");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const auto saves = modGameFlows::ListSaveGames();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_TRUE(fs::exists(modGameFlows::SavesFolder() / saves[0] / (saves[0] + ".sav")));
    EXPECT_FALSE(fs::exists(fx.folders.DataFolder().parent_path() / "outside"));
    EXPECT_FALSE(fs::exists(fx.folders.DataFolder() / "outside"));
}

TEST_F(GameFlowTest, DeleteRemovesThatSaveFolderAndNothingElse) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    g_oLeague->SetSaveName("Other");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    WriteText(modGameFlows::SavesFolder() / "keep.txt", "x");

    answer = "Small League";
    fx.host.QueueAnswer(0);
    modGameFlows::DeleteSavedGame();
    EXPECT_TRUE(fs::exists(folder));
    ASSERT_EQ(fx.host.Questions().size(), 1u);
    EXPECT_EQ(fx.host.Questions()[0], "Are you sure you want to delete the Small League game?");

    fx.host.QueueAnswer(1);
    modGameFlows::DeleteSavedGame();
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::exists(modGameFlows::SaveFolderOf("Other") / "Other.sav"));
    EXPECT_TRUE(fs::exists(modGameFlows::SavesFolder() / "keep.txt"));
    EXPECT_EQ(modGameFlows::ListSaveGames(), std::vector<std::string>{"Other"});
}

TEST_F(GameFlowTest, LoadingAnOlderFormatResetsConferencePrestigeOnce) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    fs::remove(folder / "save.manifest"); // as an older version of the game wrote it
    auto b = ReadBytes(folder / "Small League.sav");
    const std::int16_t iOld = 110;
    std::memcpy(b.data() + 20 + 1332, &iOld, 2);
    b.resize(b.size() - 200 * modRecScheduleBids::Layout().Size()); // no game requests kept then
    StripPlayerCount(b);                                            // nor a Long count of the players
    std::ofstream(folder / "Small League.sav", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    auto prestige = [](int iConf) {
        return modDatabase::g_dbStats.QueryValue("SELECT Prestige FROM Conference WHERE Id = ?", {iConf}).AsLong();
    };
    EXPECT_EQ(prestige(1), 1);
    EXPECT_EQ(prestige(6), 2);
    EXPECT_EQ(prestige(7), 4);

    modDatabase::g_dbStats.Execute("UPDATE Conference SET Prestige = 0");
    ASSERT_EQ(modGameFlows::SaveGame(), 1); // writes the current format
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(prestige(7), 0);
}

TEST_F(GameFlowTest, NewLeagueClosesTheDatabasesOnlyWhenALeagueIsOpen) {
    modGameFlows::NewLeague();
    EXPECT_EQ(g_oTeams->Count(), 0);
    EXPECT_FALSE(modDatabase::g_dbStats.IsOpen());

    modDatabase::OpenSetupDatabase();
    modDatabase::OpenStatsDatabase();
    modGameFlows::NewLeague(); // no league open now
    EXPECT_TRUE(modDatabase::g_dbStats.IsOpen());
}

// The league template and the pictures the build lays into the program folder.
TEST_F(GameFlowTest, SaveAndLoadWithTheLeagueTemplateAndTheProgramsPictures) {
    const fs::path program = testing_support::TempFolders::AssetSource();
    if (!fs::exists(program / "pstats.dat") || !fs::exists(program / "psetup.dat"))
        GTEST_SKIP() << "the league template is not built";
    platform::SetProgramFolder(program);
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    fs::copy_file(program / "psetup.dat", modDatabase::SetupDatabasePath(), fs::copy_options::overwrite_existing);
    fs::copy_file(program / "pstats.dat", modDatabase::StatsDatabasePath(), fs::copy_options::overwrite_existing);
    modDatabase::OpenSetupDatabase();
    modDatabase::OpenStatsDatabase();
    g_oTeams->Item(1)->SetTeamAbbr("SABL");

    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_TRUE(fs::exists(folder / "helmets" / "sabl-t.gif"));
    EXPECT_TRUE(fs::exists(folder / "htmlfiles" / "styles.css"));
    EXPECT_TRUE(fs::exists(folder / "htmlfiles" / "checkmark.jpg"));

    // A load brings back a helmet that differs from the program's and leaves
    // one that does not as it is.
    WriteText(folder / "helmets" / "sabl-t.gif", "changed");
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(ReadBytes(folder / "helmets" / "sabl-t.gif"), ReadBytes(modNavigation::GetHelmetPath("SABL")));
    struct stat before {};
    ASSERT_EQ(::stat((folder / "helmets" / "ctec-t.gif").c_str(), &before), 0);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    struct stat after {};
    ASSERT_EQ(::stat((folder / "helmets" / "ctec-t.gif").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    auto team = g_oTeams->ItemById(kTeamA);
    EXPECT_EQ(team->GetTeamName(), "Sabal Coast");
    EXPECT_EQ(team->GetNickname(), "Skimmers");
    EXPECT_EQ(team->GetCity(), "Pensacola");
    EXPECT_EQ(team->GetState(), "FL");
    EXPECT_EQ(team->lCapacity, 97500);
    EXPECT_EQ(g_oTeams->ItemById(kTeamB)->GetTeamAbbr(), "CTEC");
    EXPECT_TRUE(fs::exists(folder / "helmets" / "ctec-t.gif"));
}

// ---------------------------------------------------------------- whole generations

namespace {

// A league as one save holds it: its week, the e-mails of its database and a
// file of its data folder tell the generations apart.
struct Generation {
    std::int16_t iWeek = 0;
    long long lEmails = 0;
    std::string sNotes;
    bool operator==(const Generation&) const = default;
};

std::string ReadText(const fs::path& p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Generation OpenLeague() {
    return {g_oConfig->iWeek, modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails").AsLong(),
            ReadText(platform::DataPath("current\\data\\notes.txt"))};
}

void Flip(const fs::path& p, std::size_t nAt) {
    auto b = ReadBytes(p);
    ASSERT_LT(nAt, b.size());
    b[nAt] ^= 0x10;
    std::ofstream(p, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

} // namespace

TEST_F(GameFlowTest, AChangedByteInAnyFileFallsBackToThePreviousSave) {
    WriteText(platform::DataPath("current\\data\\notes.txt"), "first");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const Generation first = OpenLeague();
    g_oConfig->iWeek = 6;
    modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id = 3");
    WriteText(platform::DataPath("current\\data\\notes.txt"), "second");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const Generation second = OpenLeague();
    const fs::path saved = fx.folders.Root() / "saved";
    fs::copy(folder, saved, fs::copy_options::recursive);

    // The save file at its first, middle and last byte, the others in the middle.
    const std::pair<const char*, double> changes[] = {{"Small League.sav", 0.0}, {"Small League.sav", 0.5},
                                                      {"Small League.sav", 1.0}, {"setup.dat", 0.5},
                                                      {"stats.dat", 0.5},        {"data/notes.txt", 0.5}};
    for (const auto& [sFile, dWhere] : changes) {
        {
            fs::remove_all(folder / ".new");
            for (const char* s : {"Small League.sav", "setup.dat", "stats.dat", "data/notes.txt"})
                fs::copy_file(saved / s, folder / s, fs::copy_options::overwrite_existing);
            const auto nSize = fs::file_size(folder / sFile);
            Flip(folder / sFile, static_cast<std::size_t>(dWhere * static_cast<double>(nSize - 1)));
            fx.host.ExpectMessage(std::string("The last save of Small League is damaged (") + sFile);
            ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1) << sFile << " at " << dWhere;
            EXPECT_EQ(OpenLeague(), first) << sFile << " at " << dWhere;
        }
    }
    // Untouched, the newest save loads as it was saved.
    for (const char* s : {"Small League.sav", "setup.dat", "stats.dat", "data/notes.txt"})
        fs::copy_file(saved / s, folder / s, fs::copy_options::overwrite_existing);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(OpenLeague(), second);

    // With its backup damaged as well, nothing is loaded and nothing changes.
    g_oConfig->iWeek = 9;
    Flip(folder / "stats.dat", 100);
    Flip(folder / "backup" / "Small League.sav", 100);
    fx.host.ExpectMessage("could not be loaded; nothing was changed.\n(no copy of it is whole: stats.dat is not the "
                          "file that was saved; Small League.sav is not the file that was saved)");
    EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
    EXPECT_EQ(g_oConfig->iWeek, 9);
}

TEST_F(GameFlowTest, DamagedManifestsAreTakenForDamagedSaves) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    g_oConfig->iWeek = 6;
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const std::string sGood = ReadText(folder / "save.manifest");
    const std::string sLine = "setup.dat\n";
    const std::size_t nSetup = sGood.find(sLine);
    ASSERT_NE(nSetup, std::string::npos);
    struct Case {
        const char* sWhat;
        std::string sText;
        const char* sReason;
    };
    const Case cases[] = {
        {"cut short", sGood.substr(0, sGood.size() / 2), "it is cut short"},
        {"a name changed", std::string(sGood).replace(nSetup, 5, "setuq"), "its checksum does not match"},
        {"empty", std::string(), "it is cut short"},
        {"not a manifest", "hello\nend 00000000\n", "its checksum does not match"},
    };
    for (const Case& c : cases) {
        WriteText(folder / "save.manifest", c.sText);
        fx.host.ExpectMessage(std::string("is damaged (Small League/save.manifest is damaged: ") + c.sReason);
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1) << c.sWhat;
        EXPECT_EQ(g_oConfig->iWeek, 5) << c.sWhat;
    }
    // A manifest that is gone says so too.
    fs::remove(folder / "save.manifest");
    fx.host.ExpectMessage("The last save of Small League is damaged (its save.manifest is missing). The save before it");
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(g_oConfig->iWeek, 5);
}

// A manifest is plain text anyone can write: one naming a path outside its
// folder is damaged, and nothing outside the save folder is moved or removed,
// wherever the manifest lies (the staged one, the current one beside a staged
// generation, the current one alone).
TEST_F(GameFlowTest, AManifestNamingAPathOutsideItsFolderTouchesNothingThere) {
    const fs::path keep = KeepTwoGenerations();
    const modSaveFolder::Manifest good = *modSaveFolder::ReadManifest(folder);
    const fs::path outside = fx.folders.Root() / "outside";
    const fs::path other = modGameFlows::SavesFolder() / "Other Save";

    struct Case {
        const char* sWhat;
        std::function<void(modSaveFolder::Manifest&)> spoil;
        const char* sReason;
    };
    const Case cases[] = {
        {"an absolute save file", [&](auto& m) { m.sSaveFile = outside.string(); }, "not a plain file name"},
        {"a save file beside the save", [](auto& m) { m.sSaveFile = "../Other Save"; }, "not a plain file name"},
        {"a save file two folders up", [](auto& m) { m.sSaveFile = "../../Other Save"; }, "not a plain file name"},
        {"the save file upward", [](auto& m) { m.sSaveFile = ".."; }, "leads outside"},
        {"the save file as the backup", [](auto& m) { m.sSaveFile = "backup"; }, "keeps for itself"},
        {"a save file cut by a zero", [](auto& m) { m.sSaveFile = std::string("..\0x", 4); }, "zero byte"},
        {"an absolute file", [&](auto& m) { m.files.push_back({(outside / "keep.txt").string(), {}}); }, "leads outside"},
        {"a file beside the save", [](auto& m) { m.files.push_back({"../Other Save/keep.txt", {}}); }, "leads outside"},
        {"a file through data/..", [](auto& m) { m.files.push_back({"data/../../Other Save", {}}); }, "leads outside"},
        {"an empty part", [](auto& m) { m.files.push_back({"data//notes.txt", {}}); }, "leads outside"},
        {"a file in the staging area", [](auto& m) { m.files.push_back({".new/Small League.sav", {}}); }, "keeps for"},
    };
    for (const Case& c : cases) {
        modSaveFolder::Manifest bad = good;
        c.spoil(bad);
        const std::string sBad = modSaveFolder::FormatManifest(bad);
        for (const char* sWhere : {"staged", "current beside a staged one", "current"}) {
            SCOPED_TRACE(std::string(c.sWhat) + ", " + sWhere);
            const std::string sWhich = sWhere;
            fs::remove_all(folder);
            fs::copy(keep, folder, fs::copy_options::recursive);
            for (const fs::path& p : {outside, other}) {
                fs::remove_all(p);
                WriteText(p / "keep.txt", "kept");
            }
            if (sWhich != "current") {
                // A whole generation waits in the staging area: the current one's files.
                fs::create_directories(folder / ".new" / "data");
                for (const char* s : {"Small League.sav", "setup.dat", "stats.dat", "save.manifest", "data/notes.txt"})
                    if (fs::exists(folder / s))
                        fs::copy_file(folder / s, folder / ".new" / s);
            }
            WriteText(sWhich == "staged" ? folder / ".new" / "save.manifest" : folder / "save.manifest", sBad);
            if (sWhich == "current")
                fx.host.ExpectMessage(std::string("is damaged (Small League/save.manifest is damaged: ") +
                                      "it names the " + (bad.sSaveFile != good.sSaveFile ? "save file" : "file"));
            ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
            if (sWhich == "current") {
                EXPECT_NE(fx.host.Messages().back().find(c.sReason), std::string::npos) << fx.host.Messages().back();
            }
            EXPECT_EQ(g_oConfig->iWeek, sWhich == "current" ? 5 : 6);
            for (const fs::path& p : {outside, other})
                EXPECT_EQ(ReadText(p / "keep.txt"), "kept") << p;
            EXPECT_FALSE(fs::exists(folder / "backup" / "Other Save"));
        }
    }
}

// A file larger than its manifest says, or a manifest larger than any, is
// refused by its size before it is read: each file here is a sparse file of
// many gigabytes that would fill the memory if it were read.
TEST_F(GameFlowTest, AFileLargerThanItsSaveWroteIsRefusedUnread) {
    const fs::path keep = KeepTwoGenerations();
    constexpr std::uintmax_t kHuge = std::uintmax_t{16} << 30;
    struct Case {
        const char* sFile;
        std::uintmax_t nSize;
        std::string sReason;
    };
    const Case cases[] = {
        {"Small League.sav", kHuge, "Small League.sav holds 17179869184 bytes where the save wrote"},
        {"stats.dat", kHuge, "stats.dat holds 17179869184 bytes"},
        {"data/notes.txt", kHuge, "data/notes.txt holds 17179869184 bytes"},
        {"save.manifest", modSaveFolder::kMostManifestSize + 1, "save.manifest is damaged: it is larger than any save manifest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sFile);
        fs::remove_all(folder);
        fs::copy(keep, folder, fs::copy_options::recursive);
        fs::resize_file(folder / c.sFile, c.nSize);
        fx.host.ExpectMessage(c.sReason);
        g_oConfig->iWeek = 9;
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_EQ(g_oConfig->iWeek, 5); // the backup
    }
}

// ---------------------------------------------------------------- a save from someone else

namespace {

// The manifest rewritten to match the files as they now lie, as anyone can.
void Restamp(const fs::path& folder, const std::function<void(modSaveFolder::Manifest&)>& change = {}) {
    modSaveFolder::Manifest m = *modSaveFolder::ReadManifest(folder);
    for (auto& f : m.files)
        f.stamp = platform::StampOfFile(folder / f.sName);
    if (change)
        change(m);
    WriteText(folder / "save.manifest", modSaveFolder::FormatManifest(m));
}

// Every entry below a folder of the user's, to see that nothing landed there.
std::vector<fs::path> Entries(const fs::path& folder) {
    std::vector<fs::path> all;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        all.push_back(e.path());
    return all;
}

} // namespace

// A link planted anywhere in a received save, where the game keeps its own
// file or folder, refuses the load by name: before, loading alone overwrote
// what the links pointed at (the style sheets, helmets and pictures copied in)
// or copied the user's own files into the next save.
TEST_F(GameFlowTest, ALinkAnywhereInASaveRefusesItsLoadByName) {
    const fs::path keep = KeepTwoGenerations();
    const fs::path mine = fx.folders.Root() / "mine";
    WriteText(mine / "letter.txt", "the user's own");
    const std::vector<fs::path> before = Entries(mine);
    struct Case {
        const char* sAt;       // below the save folder
        bool bFolder = false;  // a link to the user's folder, else to the file
        bool bNoManifest = false;
    };
    const Case cases[] = {
        {"htmlfiles/styles.css.copying"}, {"reports/styles.css.copying"}, {"helmets/t3-t.gif.copying"},
        {"htmlfiles/sidelinecol.jpg.copying"}, {"fac/alumni.jpg"}, {"playercard/player1.htm.new"},
        {"reports/top25.htm.new"}, {"reports/standings.htm.new"}, {"stats/LeagueStats2012.txt"},
        {"gamelogs/GameLog1.txt"}, {"data/y"}, {"backup/data/y"}, {"reports", true}, {"playercard", true},
        {"data", true}, {"save.manifest.tmp", false, true}, {"data/x", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sAt);
        fs::remove_all(folder);
        fs::copy(keep, folder, fs::copy_options::recursive);
        if (c.bNoManifest) {
            fs::remove_all(folder / "backup");
            fs::remove(folder / "save.manifest");
        }
        const fs::path at = folder / c.sAt;
        fs::remove_all(at);
        fs::create_directories(at.parent_path());
        if (c.bFolder)
            fs::create_directory_symlink(mine, at);
        else
            fs::create_symlink(mine / "letter.txt", at);
        g_oConfig->iWeek = 9;
        // Named below the saves folder.
        fx.host.ExpectMessage(std::string("could not be loaded; nothing was changed.\n(Small League/") + c.sAt + " is a link");
        EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
        EXPECT_EQ(g_oConfig->iWeek, 9);
        EXPECT_EQ(ReadText(mine / "letter.txt"), "the user's own");
        EXPECT_EQ(Entries(mine), before);
        EXPECT_FALSE(fs::exists(platform::DataPath("current\\data\\y")));
    }

    // However deep the link lies: a tree deeper than the game makes is refused
    // before the walk could run out of open folders and miss it.
    fs::remove_all(folder);
    fs::copy(keep, folder, fs::copy_options::recursive);
    fs::path deep = folder / "stats";
    for (std::size_t i = 0; i < platform::kMostFolderDepth; ++i)
        deep /= "d";
    fs::create_directories(deep);
    fs::create_symlink(mine / "letter.txt", deep / "l");
    g_oConfig->iWeek = 9;
    fx.host.ExpectMessage("could not be loaded; nothing was changed.\n(");
    EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
    EXPECT_NE(fx.host.Messages().back().find("folders deep"), std::string::npos) << fx.host.Messages().back();
    EXPECT_EQ(g_oConfig->iWeek, 9);
    EXPECT_EQ(Entries(mine), before);
}

// What the game writes into the open league's save folder never goes through
// a link found there: the link is replaced
// or the write refused, and what it points at stays as it was.
TEST_F(GameFlowTest, PagesLogsAndSavesNeverWriteThroughALink) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const fs::path mine = fx.folders.Root() / "mine";
    struct Case {
        const char* sWhat;
        fs::path link;
        bool bFolder;
        std::function<void()> write;
        fs::path written; // where the write lands instead; empty when it is refused
    };
    const fs::path card = folder / "playercard" / "player1.htm";
    const fs::path top25 = folder / "reports" / "top25.htm";
    const fs::path log = folder / "gamelogs" / "GameLog1.txt";
    const Case cases[] = {
        {"a card's temporary page", card.string() + ".new", false, [&] { modPlayerCard::WritePage(card, {"card"}); }, card},
        {"a report's temporary page", top25.string() + ".new", false, [&] { modPlayerCard::WritePage(top25, {"top"}); }, top25},
        {"a game log", log, false, [] {
             modGamePBP::OpenGameLog(1);
             modGamePBP::GameLogLine("kickoff");
             modGamePBP::CloseGameLog();
         }, log},
        {"the cards' folder", folder / "playercard", true, [&] {
             try {
                 modPlayerCard::WritePage(card, {"card"});
             } catch (const platform::LinkRefused&) {
             }
         }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        fs::remove_all(mine);
        WriteText(mine / "letter.txt", "the user's own");
        fs::remove_all(c.link);
        fs::create_directories(c.link.parent_path());
        if (c.bFolder)
            fs::create_directory_symlink(mine, c.link);
        else
            fs::create_symlink(mine / "letter.txt", c.link);
        c.write();
        EXPECT_EQ(ReadText(mine / "letter.txt"), "the user's own");
        EXPECT_EQ(Entries(mine), std::vector<fs::path>{mine / "letter.txt"});
        if (!c.written.empty()) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.written)));
            EXPECT_FALSE(ReadText(c.written).empty());
        }
        fs::remove_all(c.link);
    }

    // A save of a folder without a manifest writes one fresh, never through a
    // link at its temporary name. A link in the save's data/ is never carried:
    // the league's data files are its working ones, so the save goes on
    // without it; in a folder without a manifest, whose data/ becomes the
    // backup's, it stops the save by name.
    fs::remove_all(mine);
    WriteText(mine / "letter.txt", "the user's own");
    fs::remove_all(folder / "backup");
    fs::remove(folder / "save.manifest");
    fs::create_symlink(mine / "letter.txt", folder / "save.manifest.tmp");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_EQ(ReadText(mine / "letter.txt"), "the user's own");
    EXPECT_TRUE(modSaveFolder::ReadManifest(folder).has_value());
    fs::create_symlink(mine / "letter.txt", folder / "data" / "y");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_FALSE(modSaveFolder::ReadManifest(folder)->Find("data/y"));
    EXPECT_EQ(Entries(mine), std::vector<fs::path>{mine / "letter.txt"});
    fs::remove_all(folder / "backup");
    fs::remove(folder / "save.manifest");
    // The link is named as a message may show a received name: below the saves
    // folder, a direction mark and a line break as "?".
    fs::create_symlink(mine / "letter.txt", folder / "data" / "y\xE2\x80\xAEtxt\nz");
    fx.host.ExpectMessage("There was an error in saving your game: Small League/data/y?txt?z is a link, where a save "
                          "holds only files and folders of its own.");
    EXPECT_EQ(modGameFlows::SaveGame(), 0);
    EXPECT_EQ(ReadText(mine / "letter.txt"), "the user's own");
}

// A manifest is plain text: one rewritten to claim a huge file is refused by
// the most that kind of file can hold, before anything of it is read or
// copied (each file here a sparse file of gigabytes).
TEST_F(GameFlowTest, AFileLargerThanAnyLeaguesIsRefusedWhateverItsManifestSays) {
    const fs::path keep = KeepTwoGenerations();
    struct Case {
        const char* sFile;
        std::uintmax_t nSize;
        const char* sReason = nullptr; // else the size of that kind of file
    };
    const Case cases[] = {
        {"Small League.sav", std::uintmax_t{1536} << 20},
        {"setup.dat", std::uintmax_t{2} << 30},
        {"stats.dat", std::uintmax_t{5} << 30},
        // Past what the files of data/ hold in all, which bounds each of them too.
        {"data/notes.txt", std::uintmax_t{1} << 30,
         "save.manifest is damaged: it lists files of data/ that hold 1073741824 bytes, more than a save carries (67108864)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sFile);
        fs::remove_all(folder);
        fs::copy(keep, folder, fs::copy_options::recursive);
        // The manifest is stamped before the file grows: its own stamp is the
        // claimed one, and stamping gigabytes would only read them for nothing.
        Restamp(folder, [&](modSaveFolder::Manifest& m) {
            for (auto& f : m.files)
                if (f.sName == c.sFile)
                    f.stamp = {c.nSize, 0x12345678};
        });
        fs::resize_file(folder / c.sFile, c.nSize);
        fx.host.ExpectMessage(c.sReason ? std::string(c.sReason)
                                        : std::string(c.sFile) + " holds " + std::to_string(c.nSize) +
                                              " bytes, more than any save's can");
        g_oConfig->iWeek = 9;
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_EQ(g_oConfig->iWeek, 5); // the backup
        EXPECT_LT(fs::file_size(modDatabase::StatsDatabasePath()), std::uintmax_t{1} << 30);
    }
}

// A loaded database holds only what the game makes: a trigger (which would
// fire inside the game and go on into the next save), a view or table of its
// own, or a table of the template made otherwise leaves its generation not
// whole, and the load takes the backup, saying why (it refused the whole
// folder, its backup never tried); the views the game builds are dropped and
// built anew, and the tables the game adds as the seasons go load as they are.
TEST_F(GameFlowTest, ALoadedDatabaseHoldsOnlyTheSchemaTheGameMakes) {
    modDBStats::CreatePlayerStatsTable(2012);
    modOffseason::CreateTeamPlayersTable(kTeamA);
    modDatabase::g_dbStats.Execute("CREATE VIEW BowlArchive AS SELECT 1 AS Name");
    const fs::path keep = KeepTwoGenerations();
    struct Case {
        const char* sWhat;
        const char* sFile;
        const char* sSql;
        const char* sReason; // empty: the load goes ahead
    };
    const Case cases[] = {
        {"a trigger on the statistics", "stats.dat",
         "CREATE TRIGGER Marker AFTER UPDATE ON Teams BEGIN INSERT INTO Emails (Subject) VALUES ('x'); END",
         "its stats.dat holds the trigger Marker, and the game makes no triggers"},
        {"a trigger whose name would turn the message round", "stats.dat",
         "CREATE TRIGGER \"Mark\u202Eer\" AFTER UPDATE ON Teams BEGIN SELECT 1; END",
         "its stats.dat holds the trigger Mark?er, and the game makes no triggers"},
        {"a trigger on the setup", "setup.dat",
         "CREATE TRIGGER Grow AFTER INSERT ON City BEGIN DELETE FROM City; END",
         "its setup.dat holds the trigger Grow, and the game makes no triggers"},
        {"a view of its own", "stats.dat", "CREATE VIEW Mine AS SELECT * FROM Teams",
         "its stats.dat holds the view Mine, which the game does not make"},
        {"a table of its own", "setup.dat", "CREATE TABLE Extra (Id INTEGER)",
         "its setup.dat holds the table Extra, which the game does not make"},
        {"an index of its own", "stats.dat", "CREATE INDEX Mine ON Teams (Abbr)",
         "its stats.dat holds the index Mine, which the game does not make"},
        {"a template table made otherwise", "stats.dat",
         "DROP TABLE Emails; CREATE TABLE Emails (Id INTEGER PRIMARY KEY, Subject TEXT CHECK (length(Subject) < 1e9), "
         "TeamId INTEGER)",
         "its stats.dat holds the table Emails, made otherwise than the game makes it"},
        {"a season table made otherwise", "stats.dat", "DROP TABLE PlayerStats2012; CREATE TABLE PlayerStats2012 (x)",
         "its stats.dat holds the table PlayerStats2012, made otherwise"},
        {"a file that vacuums itself", "setup.dat", "PRAGMA auto_vacuum = FULL; VACUUM",
         "its setup.dat is kept to vacuum itself, which no league file the game writes is"},
        {"a built view of its own text", "stats.dat",
         "DROP VIEW BowlArchive; CREATE VIEW BowlArchive AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 "
         "FROM c) SELECT x AS Name FROM c",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        fs::remove_all(folder);
        fs::copy(keep, folder, fs::copy_options::recursive);
        {
            platform::Database db;
            db.Open(folder / c.sFile);
            db.ExecuteScript(c.sSql);
        }
        Restamp(folder);
        g_oConfig->iWeek = 9;
        if (*c.sReason) {
            fx.host.ExpectMessage(std::string("The last save of Small League is damaged (") + c.sReason);
            EXPECT_EQ(modGameFlows::LoadSave("Small League"), 1);
            EXPECT_EQ(g_oConfig->iWeek, 5);
        } else {
            ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
            EXPECT_EQ(g_oConfig->iWeek, 6);
            const auto sql = modDatabase::g_dbStats.QueryValue("SELECT sql FROM sqlite_master WHERE name = 'BowlArchive'");
            EXPECT_EQ(sql.AsText().find("RECURSIVE"), std::string::npos) << sql.AsText();
        }
    }
    // The game's own tables came through the save and back.
    EXPECT_TRUE(modDatabase::g_dbStats.TableExists("PlayerStats2012"));
    EXPECT_TRUE(modDatabase::g_dbStats.TableExists("Team3Players"));
    EXPECT_TRUE(modDatabase::g_dbStats.TableExists("RecruitRanking"));
}

namespace {

// The built views of a database file, by name: each one's row in the schema
// and its statement.
std::map<std::string, std::pair<long long, std::string>> BuiltViewsIn(const fs::path& file) {
    platform::Database db;
    db.Open(file);
    std::map<std::string, std::pair<long long, std::string>> views;
    for (const auto& row : db.Query("SELECT name, rowid, sql FROM sqlite_master WHERE type = 'view'"))
        if (modDBStats::IsBuiltView(row[0].AsText()))
            views[row[0].AsText()] = {row[1].AsLong(), row[2].AsText()};
    return views;
}

// The tables the built views read, made as the shipped league template makes
// them, in the working databases and in the small league's template (which a
// loaded file is checked against).
void AddViewTables(LeagueFixture& fx) {
    struct Source {
        const char* sFile;
        platform::Database& working;
        std::vector<const char*> asTables;
    };
    const Source sources[] = {
        {"pstats.dat", modDatabase::g_dbStats, {"FirstNames", "LastNames", "BowlGames", "BowlHistory", "TeamHistory"}},
        {"psetup.dat", modDatabase::g_dbSetup, {"HighSchool", "RecruitRegion"}},
    };
    for (const Source& src : sources) {
        platform::Database shipped, tmpl;
        shipped.Open(testing_support::TempFolders::AssetSource() / src.sFile);
        tmpl.Open(fx.folders.ProgramFolder() / src.sFile);
        for (const char* sTable : src.asTables) {
            const std::string sSql =
                shipped.QueryValue("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", {sTable}).AsText();
            src.working.Execute(sSql);
            tmpl.Execute(sSql);
        }
    }
}

} // namespace

// A load keeps a view of the file only when it is byte for byte the one the
// game builds for the loaded league's seasons (whatever league was open
// before), and makes every other one anew.
TEST_F(GameFlowTest, ALoadKeepsOnlyTheViewsTheGameBuildsForTheLoadedLeague) {
    AddViewTables(fx);
    modDBStats::CreatePlayerStatsTable(2011);
    modDBStats::CreatePlayerStatsTable(2012);
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const auto own = modDBStats::StatsViewStatements(modDatabase::g_dbStats, 2010, 2012);
    ASSERT_EQ(BuiltViewsIn(folder / "stats.dat").size(), own.size());
    {
        // One byte of the game's own text changed: a season counts from two attempts.
        platform::Database db;
        db.Open(folder / "stats.dat");
        std::string sSql = own.at("SeasonPassingStats");
        const std::size_t i = sSql.find("T.QBAttempts > 0");
        ASSERT_NE(i, std::string::npos);
        sSql[i + 15] = '1';
        db.ExecuteScript("DROP VIEW SeasonPassingStats; " + sSql);
    }
    Restamp(folder);
    const auto before = BuiltViewsIn(folder / "stats.dat");
    ASSERT_NE(before.at("SeasonPassingStats").second, own.at("SeasonPassingStats"));

    // As in a program just started: no league open.
    g_oConfig->iCareerStart = 0;
    g_oConfig->iYear = 0;
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    const auto after = BuiltViewsIn(modDatabase::StatsDatabasePath());
    ASSERT_EQ(after.size(), own.size());
    for (const auto& [sName, view] : after) {
        SCOPED_TRACE(sName);
        EXPECT_EQ(view.second, own.at(sName));
        // The others were kept as they came, not made again.
        if (sName != "SeasonPassingStats") {
            EXPECT_EQ(view.first, before.at(sName).first);
        }
    }
    EXPECT_NE(after.at("SeasonRushingStats").second.find("PlayerStats2012"), std::string::npos);
    EXPECT_EQ(BuiltViewsIn(modDatabase::SetupDatabasePath()).at("HSPoints").second,
              modDBStats::SetupViewStatements().at("HSPoints"));
}

// A rebuild that fails at a load leaves none of the file's views behind, even
// those exactly as the game makes them: a database whose views cannot all be
// built has none.
TEST_F(GameFlowTest, ALoadWhoseViewsCannotBeBuiltKeepsNoneOfTheFiles) {
    AddViewTables(fx);
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    {
        platform::Database db;
        db.Open(folder / "stats.dat");
        db.Execute("DROP TABLE TeamHistory"); // which the team archive reads
    }
    Restamp(folder);
    ASSERT_FALSE(BuiltViewsIn(folder / "stats.dat").empty());
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_TRUE(BuiltViewsIn(modDatabase::StatsDatabasePath()).empty());
    EXPECT_TRUE(BuiltViewsIn(modDatabase::SetupDatabasePath()).empty());
}

// ---------------------------------------------------------------- what a received folder may hold

namespace {

// A file of the user's outside every save folder, which no case may touch.
struct Victim {
    fs::path folder;
    explicit Victim(const LeagueFixture& fx) : folder(fx.folders.Root() / "victim") {
        WriteText(folder / "letter.txt", "the user's own");
    }
    void Check() const {
        EXPECT_EQ(ReadText(folder / "letter.txt"), "the user's own");
        EXPECT_EQ(Entries(folder), std::vector<fs::path>{folder / "letter.txt"});
    }
};

void Fifo(const fs::path& p) {
    fs::remove_all(p);
    fs::create_directories(p.parent_path());
    ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0) << p;
}

// The lines of a manifest that name files of data/.
std::vector<std::string> DataLines(const fs::path& folder) {
    std::vector<std::string> names;
    const auto m = modSaveFolder::ReadManifest(folder);
    for (const auto& f : m->files)
        if (f.sName.rfind("data/", 0) == 0)
            names.push_back(f.sName);
    return names;
}

void Restore(const fs::path& keep, const fs::path& folder) {
    fs::remove_all(folder);
    fs::copy(keep, folder, fs::copy_options::recursive);
}

// A save folder as an older version of the game left it: no manifest, and a
// backup/ of the save file and the two databases alone.
void MakeOlder(const fs::path& folder) {
    fs::remove(folder / "save.manifest");
    fs::remove(folder / "backup" / "save.manifest");
    fs::remove_all(folder / "backup" / "data");
}

// Every entry below a folder with the size and checksum of what it holds, to
// compare a folder of the user's before and after.
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> tree;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string sAt = e.path().lexically_relative(folder).string();
        if (e.is_symlink() || !e.is_regular_file()) {
            tree[sAt] = e.is_symlink()     ? "a link to " + fs::read_symlink(e.path()).string()
                        : e.is_directory() ? "a folder"
                                           : "another entry";
            continue;
        }
        const auto bytes = ReadBytes(e.path());
        tree[sAt] = std::to_string(bytes.size()) + " bytes, checksum " + std::to_string(platform::Crc32(bytes));
    }
    return tree;
}

} // namespace

// A page folder of a received save that is no folder (a plain file, a pipe)
// got through the load and then stopped the first page written there: the
// load now puts a folder in its place, and the pages come after it. When none
// can be put there, the load is refused by name and the open league stays.
TEST_F(GameFlowTest, APageFolderThatIsNoFolderGivesWayToOneAtTheLoad) {
    WriteText(platform::DataPath("current\\data\\notes.txt"), "saved");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const fs::path keep = fx.folders.Root() / "keep";
    fs::copy(folder, keep, fs::copy_options::recursive);
    const Victim victim(fx);
    for (const char* sName : {"playercard", "gamelogs", "boxscores", "stats", "htmlfiles", "reports", "helmets", "fac",
                              "players"})
        for (const bool bPipe : {false, true}) {
            SCOPED_TRACE(std::string(sName) + (bPipe ? " as a pipe" : " as a file"));
            Restore(keep, folder);
            fs::remove_all(folder / sName);
            if (bPipe)
                Fifo(folder / sName);
            else
                WriteText(folder / sName, "not a folder");
            g_oConfig->iWeek = 9;
            ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
            EXPECT_EQ(g_oConfig->iWeek, 5);
            EXPECT_TRUE(platform::IsOwnFolder(folder / sName));
            EXPECT_NO_THROW(platform::WriteFileReplacing(folder / sName / "page.htm", "page"));
        }
    // The first click on a player writes his card.
    Restore(keep, folder);
    fs::remove_all(folder / "playercard");
    WriteText(folder / "playercard", "not a folder");
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_NO_THROW(modPlayerCard::WritePage(modPlayerCard::CardPath(1), {"card"}));
    EXPECT_EQ(ReadText(folder / "playercard" / "player1.htm"), "card\r\n");

    // Planted once the league is open, the next save puts a folder there too.
    fs::remove_all(folder / "gamelogs");
    WriteText(folder / "gamelogs", "not a folder");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_TRUE(platform::IsOwnFolder(folder / "gamelogs"));

    // The disk will not let the entry go: nothing changes, and the load or
    // save says which entry stopped it.
    Restore(keep, folder);
    fs::remove_all(folder / "playercard");
    WriteText(folder / "playercard", "not a folder");
    WriteText(platform::DataPath("current\\data\\notes.txt"), "working");
    g_oConfig->iWeek = 9;
    platform::SetFileOperationHook([](const char* sWhat) {
        if (std::string(sWhat) == "remove")
            throw platform::FileFormatError("the disk refuses");
    });
    // Quoted below the saves folder; the full path goes to the standard error.
    testing::internal::CaptureStderr();
    fx.host.ExpectMessage("could not be loaded; nothing was changed.\n(Small League/playercard is not a folder, and no "
                          "folder could be put in its place (the disk refuses))");
    EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find((folder / "playercard").string() + " is not a folder"),
              std::string::npos);
    EXPECT_EQ(g_oConfig->iWeek, 9);
    EXPECT_EQ(ReadText(platform::DataPath("current\\data\\notes.txt")), "working");
    EXPECT_TRUE(modDatabase::g_dbStats.IsOpen());
    testing::internal::CaptureStderr();
    fx.host.ExpectMessage("There was an error in saving your game: Small League/playercard is not a folder, and no "
                          "folder could be put in its place (the disk refuses).");
    EXPECT_EQ(modGameFlows::SaveGame(), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find((folder / "playercard").string() + " is not a folder"),
              std::string::npos);
    platform::SetFileOperationHook(nullptr);
    EXPECT_EQ(ReadText(folder / "playercard"), "not a folder");
    EXPECT_EQ(modSaveFolder::ReadManifest(folder)->lGeneration, modSaveFolder::ReadManifest(keep)->lGeneration);
    victim.Check();
}

// A received save's data/ may hold what no save can carry: a name with a line
// break (which no manifest can list, and which stopped every save), a pipe, a
// folder. The load leaves those out and names them; every plain file beside
// them, listed in its manifest or not, comes into the league and goes on into
// each save after it, as the working data folder is carried whole.
TEST_F(GameFlowTest, AReceivedDataFolderCarriesItsPlainFilesAndLeavesOutTheRest) {
    WriteText(platform::DataPath("current\\data\\notes.txt"), "saved");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const fs::path keep = fx.folders.Root() / "keep";
    fs::copy(folder, keep, fs::copy_options::recursive);
    const Victim victim(fx);
    const std::string sLong(250, 'n');
    auto plant = [&](const fs::path& data) {
        for (int i = 10; i <= 20; ++i)
            WriteText(data / ("line\nbreak" + std::to_string(i)), "x");
        WriteText(data / "carriage\rreturn", "x");
        for (int i = 0; i < 40; ++i)
            WriteText(data / (sLong.substr(0, 245) + std::to_string(1000 + i)), "");
        Fifo(data / "pipe");
        fs::create_directories(data / "folder");
    };
    // The league's data files: those the load carried, and nothing else.
    auto carried = [](const fs::path& saved) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(platform::DataPath("current\\data")))
            names.push_back(saved.empty() ? e.path().filename().string() : "data/" + e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    auto savesCarryOnly = [&](const std::vector<std::string>& asData) {
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        EXPECT_EQ(DataLines(folder), asData);
        // Saved under another name, into a folder of its own.
        g_oLeague->SetSaveName("Other League");
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        EXPECT_EQ(DataLines(modGameFlows::SaveFolderOf("Other League")), asData);
        g_oLeague->SetSaveName("Small League");
        fs::remove_all(modGameFlows::SaveFolderOf("Other League"));
        modGameFlows::g_sSaveFolder = "Small League";
    };
    // Ten of the fourteen are named, in name order.
    const std::string sLeftOut =
        "The save game Small League was loaded without these 14 entries of its data folder, which are no part of the "
        "save: \"carriage?return\" (its name holds a line break); \"folder\" (it is not a file); \"line?break10\" (its "
        "name holds a line break); \"line?break11\" (its name holds a line break);";
    for (const bool bManifest : {true, false}) {
        SCOPED_TRACE(bManifest ? "with its manifest" : "written before manifests");
        Restore(keep, folder);
        if (!bManifest)
            fs::remove(folder / "save.manifest");
        plant(folder / "data");
        WriteText(platform::DataPath("current\\data\\notes.txt"), "working");
        g_oConfig->iWeek = 9;
        fx.host.ExpectMessage(sLeftOut);
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_NE(fx.host.Messages().back().find("; and 4 more."), std::string::npos) << fx.host.Messages().back();
        EXPECT_EQ(g_oConfig->iWeek, 5);
        const auto asWorking = carried({});
        ASSERT_EQ(asWorking.size(), 41u); // notes.txt and the 40 long names
        EXPECT_EQ(asWorking.back(), "notes.txt");
        EXPECT_EQ(ReadText(platform::DataPath("current\\data\\notes.txt")), "saved");
        savesCarryOnly(carried("data"));
    }

    // More files than a save carries (4,000 of 250-byte names, whose lines would
    // not fit a manifest) refuse the load before any is copied, listed or not.
    for (const bool bManifest : {true, false}) {
        SCOPED_TRACE(bManifest ? "with its manifest" : "written before manifests");
        Restore(keep, folder);
        if (!bManifest)
            fs::remove(folder / "save.manifest");
        for (int i = 0; i < 4000; ++i)
            std::ofstream(folder / "data" / (sLong.substr(0, 245) + std::to_string(10000 + i)));
        WriteText(platform::DataPath("current\\data\\notes.txt"), "working");
        g_oConfig->iWeek = 9;
        // A folder of generations says that none of them is whole.
        fx.host.ExpectMessage(std::string("could not be loaded; nothing was changed.\n(") +
                              (bManifest ? "no copy of it is whole: " : "") +
                              "Small League/data holds 4001 files, more than a save carries (3000))");
        EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
        EXPECT_EQ(g_oConfig->iWeek, 9);
        EXPECT_EQ(ReadText(platform::DataPath("current\\data\\notes.txt")), "working");
    }

    // A league's own data file that no manifest can name stops its save, which
    // says why, and the save before it stays.
    Restore(keep, folder);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    WriteText(platform::DataPath("current\\data\\two\nlines"), "x");
    fx.host.ExpectMessage("There was an error in saving your game: a file named \"data/two?lines\" cannot be part of a "
                          "save (its name holds a line break).");
    EXPECT_EQ(modGameFlows::SaveGame(), 0);
    EXPECT_EQ(fx.host.Messages().back().find("another program"), std::string::npos);
    EXPECT_EQ(modSaveFolder::ReadManifest(folder)->lGeneration, modSaveFolder::ReadManifest(keep)->lGeneration);
    victim.Check();
}

// A plain file in a save's data/ that its manifest does not list was left out
// by the load, moved into backup/ by the next save and deleted by the one after.
// It now comes into the league and stays in every save; so does one put into
// the save's data/ while the league is open, and one gone from the working
// folder: a save copies the working files over the save's own.
TEST_F(GameFlowTest, APlainDataFileIsNeverDroppedFromASave) {
    WriteText(platform::DataPath("current\\data\\notes.txt"), "saved");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    WriteText(folder / "data" / "extra.txt", "the coach's own");
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(ReadText(platform::DataPath("current\\data\\extra.txt")), "the coach's own");
    auto twoSaves = [&] {
        for (const std::int16_t iWeek : {6, 7}) {
            g_oConfig->iWeek = iWeek;
            ASSERT_EQ(modGameFlows::SaveGame(), 1);
        }
    };
    twoSaves();
    WriteText(folder / "data" / "later.txt", "put in while the league was open");
    fs::remove(platform::DataPath("current\\data\\notes.txt"));
    twoSaves();
    const std::vector<std::string> asAll{"data/extra.txt", "data/later.txt", "data/notes.txt"};
    EXPECT_EQ(DataLines(folder), asAll);
    EXPECT_EQ(DataLines(folder / "backup"), asAll);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(ReadText(platform::DataPath("current\\data\\extra.txt")), "the coach's own");
    EXPECT_EQ(ReadText(platform::DataPath("current\\data\\later.txt")), "put in while the league was open");
    EXPECT_EQ(ReadText(platform::DataPath("current\\data\\notes.txt")), "saved");
}

// A manifest names only what a save is made of, with a generation the next
// save can count on from: each band checked at both edges.
TEST(SaveManifest, ReadsOnlyWhatTheGameWrites) {
    modSaveFolder::Manifest good;
    good.lGeneration = 5;
    good.lPrevious = 4;
    good.sSaveFile = "league.sav";
    good.files = {{"league.sav", {10, 1}}, {"setup.dat", {20, 2}}, {"stats.dat", {30, 3}}, {"data/notes.txt", {4, 4}}};
    constexpr std::int64_t kMost = modSaveFolder::kMostGeneration;
    struct Case {
        const char* sWhat;
        std::function<void(modSaveFolder::Manifest&)> change;
        const char* sFault; // empty: read as written
    };
    auto dataFiles = [](std::size_t n) {
        return [n](modSaveFolder::Manifest& m) {
            for (std::size_t i = 1; i < n; ++i)
                m.files.push_back({"data/f" + std::to_string(i), {}});
        };
    };
    auto dataBytes = [](std::uint64_t n) {
        return [n](modSaveFolder::Manifest& m) { m.files.push_back({"data/big", {n, 0}}); };
    };
    const Case cases[] = {
        {"the first generation", [](auto& m) { m.lGeneration = 1, m.lPrevious = -1; }, ""},
        {"the highest generation", [&](auto& m) { m.lGeneration = kMost, m.lPrevious = kMost - 1; }, ""},
        {"generation 0", [](auto& m) { m.lGeneration = 0, m.lPrevious = -1; }, "its generation 0 is outside 1 to 1000000000000000"},
        {"past the highest", [&](auto& m) { m.lGeneration = kMost + 1, m.lPrevious = kMost; }, "its generation 1000000000000001 is outside"},
        {"the largest number", [](auto& m) { m.lGeneration = INT64_MAX, m.lPrevious = 1; }, "its generation 9223372036854775807 is outside"},
        {"a negative generation", [](auto& m) { m.lGeneration = -5, m.lPrevious = -1; }, "its generation -5 is outside"},
        {"previous below none", [](auto& m) { m.lPrevious = -2; }, "its previous generation -2 does not come before"},
        {"previous as itself", [](auto& m) { m.lPrevious = 5; }, "its previous generation 5 does not come before its generation 5"},
        {"a name with a carriage return", [](auto& m) { m.files.push_back({"data/a\rb", {}}); }, "\"data/a?b\" (its name holds a line break)"},
        {"a page", [](auto& m) { m.files.push_back({"playercard/player1.htm", {}}); }, "\"playercard/player1.htm\", which is no part of a save"},
        {"a folder in data/", [](auto& m) { m.files.push_back({"data/sub/x", {}}); }, "(a save's data/ holds no folders)"},
        {"a file twice", [](auto& m) { m.files.push_back({"data/notes.txt", {}}); }, "\"data/notes.txt\" twice"},
        {"a save file not a .sav", [](auto& m) { m.sSaveFile = "setup.dat"; }, "(a save file is a .sav)"},
        // Every name comes back as it was written, blanks and tabs at either end included.
        {"a save file starting with a blank", [](auto& m) { m.sSaveFile = m.files[0].sName = " league.sav"; }, ""},
        {"a save file starting with a tab and blanks", [](auto& m) { m.sSaveFile = m.files[0].sName = "\t  league .sav"; }, ""},
        {"data files with blanks at either end", [](auto& m) {
             m.files.push_back({"data/ a", {1, 5}});
             m.files.push_back({"data/b  ", {2, 6}});
             m.files.push_back({"data/\tc\t", {3, 7}});
         }, ""},
        {"as many data files as a save carries", dataFiles(modSaveFolder::kMostDataFiles), ""},
        {"one more", dataFiles(modSaveFolder::kMostDataFiles + 1), "it lists 3001 files of data/, more than a save carries (3000)"},
        // notes.txt holds 4 bytes of them.
        {"as many bytes of data/ as a save carries", dataBytes(modSaveFolder::kMostDataBytes - 4), ""},
        {"one byte more", dataBytes(modSaveFolder::kMostDataBytes - 3),
         "it lists files of data/ that hold 67108865 bytes, more than a save carries (67108864)"},
        {"sizes whose sum would wrap", [](auto& m) {
             m.files.push_back({"data/a", {UINT64_MAX, 0}});
             m.files.push_back({"data/b", {UINT64_MAX, 0}});
         }, "hold 18446744073709551615 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        modSaveFolder::Manifest m = good;
        c.change(m);
        const std::string sText = modSaveFolder::FormatManifest(m);
        if (!*c.sFault) {
            const auto read = modSaveFolder::ParseManifest(sText, "the manifest");
            EXPECT_EQ(read.lGeneration, m.lGeneration);
            EXPECT_EQ(read.lPrevious, m.lPrevious);
            EXPECT_EQ(read.sSaveFile, m.sSaveFile);
            ASSERT_EQ(read.files.size(), m.files.size());
            for (std::size_t i = 0; i < m.files.size(); ++i) {
                EXPECT_EQ(read.files[i].sName, m.files[i].sName);
                EXPECT_EQ(read.files[i].stamp.nSize, m.files[i].stamp.nSize);
                EXPECT_EQ(read.files[i].stamp.lCrc, m.files[i].stamp.lCrc);
            }
            continue;
        }
        try {
            modSaveFolder::ParseManifest(sText, "the manifest");
            ADD_FAILURE() << "read";
        } catch (const platform::FileFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("the manifest is damaged: ") ), std::string::npos);
            EXPECT_NE(std::string(e.what()).find(c.sFault), std::string::npos) << e.what();
        }
    }
}

// What a data/ folder carries, at both edges of its bounds: the files in all,
// and the bytes they say they hold (sparse files here, nothing on the disk).
TEST(SaveFolderData, ADataFolderCarriesUpToItsBoundsAndNoFurther) {
    testing_support::TempFolders folders;
    const fs::path data = folders.DataFolder() / "saves" / "League" / "data";
    fs::create_directories(data);
    auto sized = [&](const std::string& sName, std::uintmax_t nSize) {
        std::ofstream(data / sName);
        fs::resize_file(data / sName, nSize);
    };
    auto refusal = [&] {
        try {
            modSaveFolder::CarriedDataFiles(data, nullptr);
        } catch (const modSaveFolder::SaveRefused& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    sized("a", modSaveFolder::kMostDataBytes - 1);
    sized("b", 1);
    EXPECT_EQ(modSaveFolder::CarriedDataFiles(data, nullptr).carried.size(), 2u);
    sized("b", 2);
    EXPECT_EQ(refusal(), data.string() + " holds 67108865 bytes of files, more than a save carries (67108864)");
    fs::remove(data / "a");
    fs::remove(data / "b");
    for (std::size_t i = 0; i < modSaveFolder::kMostDataFiles; ++i)
        std::ofstream(data / ("f" + std::to_string(i)));
    EXPECT_EQ(modSaveFolder::CarriedDataFiles(data, nullptr).carried.size(), modSaveFolder::kMostDataFiles);
    std::ofstream(data / "one more");
    EXPECT_EQ(refusal(), data.string() + " holds 3001 files, more than a save carries (3000)");
}

// A manifest the game's own load would refuse is never written: the save stops
// before it commits, saying why, and leaves nothing of itself behind.
TEST(SaveManifest, OneItsLoadWouldRefuseCommitsNothing) {
    testing_support::TempFolders folders;
    const fs::path folder = folders.DataFolder() / "saves" / "League";
    {
        modSaveFolder::StagedGeneration gen(folder, "league.dat");
        gen.AddBytes("league.dat", {1, 2, 3});
        try {
            gen.Commit();
            ADD_FAILURE() << "committed";
        } catch (const modSaveFolder::SaveRefused& e) {
            EXPECT_NE(std::string(e.what()).find("(a save file is a .sav)"), std::string::npos) << e.what();
        }
        EXPECT_FALSE(gen.Pending());
    }
    EXPECT_FALSE(fs::exists(folder / ".new"));
    EXPECT_FALSE(fs::exists(folder / "save.manifest"));
}

// The user's next save counted on from a received manifest's generation past
// the largest number. That generation is now refused where it is read: the
// save before it loads, and the next save follows it.
TEST_F(GameFlowTest, AGenerationPastAnySaveIsRefusedWhereItIsRead) {
    const fs::path keep = KeepTwoGenerations();
    const Victim victim(fx);
    for (const std::int64_t lGeneration : {INT64_MAX, std::int64_t{-1}, std::int64_t{0}}) {
        SCOPED_TRACE(lGeneration);
        Restore(keep, folder);
        Restamp(folder, [&](modSaveFolder::Manifest& m) {
            m.lGeneration = lGeneration;
            m.lPrevious = -1;
        });
        g_oConfig->iWeek = 9;
        fx.host.ExpectMessage("save.manifest is damaged: its generation " + std::to_string(lGeneration) + " is outside 1 to");
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_EQ(g_oConfig->iWeek, 5); // the backup
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        // It follows the backup it was loaded from, which stays beside it.
        const auto backup = modSaveFolder::ReadManifest(folder / "backup");
        ASSERT_TRUE(backup);
        EXPECT_EQ(modSaveFolder::ReadManifest(folder)->lGeneration, backup->lGeneration + 1);
        EXPECT_EQ(modSaveFolder::ReadManifest(folder)->lPrevious, backup->lGeneration);
    }
    victim.Check();
}

namespace {

// A leaf page of a database file given a kind no page has: the table's first,
// or for "sqlite_master" a leaf of the schema itself (page 1, or the last leaf
// below it when the schema outgrew that page).
void DamageLeafPage(const fs::path& file, const char* sTable) {
    long long lPage = 0, lPageSize = 0;
    {
        platform::Database db;
        db.Open(file);
        lPageSize = db.QueryValue("PRAGMA page_size").AsLong();
        if (std::string_view(sTable) != "sqlite_master")
            lPage = db.QueryValue("SELECT rootpage FROM sqlite_master WHERE name = ?", {sTable}).AsLong();
    }
    auto bytes = ReadBytes(file);
    std::size_t nAt = 0;
    if (lPage == 0) {
        nAt = 100; // page 1's header follows the file's
        if (bytes.at(nAt) == 0x05) { // an interior page: its right-most child
            lPage = (static_cast<long long>(bytes.at(108)) << 24) | (bytes.at(109) << 16) | (bytes.at(110) << 8) | bytes.at(111);
            nAt = static_cast<std::size_t>((lPage - 1) * lPageSize);
        }
    } else {
        ASSERT_GT(lPage, 1);
        nAt = static_cast<std::size_t>((lPage - 1) * lPageSize);
    }
    ASSERT_EQ(bytes.at(nAt), 0x0d) << sTable << ": no leaf of a table";
    bytes[nAt] = 0x01;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

// A damaged page of a received database, its manifest sealed again to match,
// loaded and failed only when the game first read it. Each database's pages
// are now checked at the load, which refuses a damaged one by name when no
// other copy of the save is whole.
TEST_F(GameFlowTest, ADamagedPageOfAReceivedDatabaseRefusesTheLoad) {
    AddViewTables(fx);
    for (int i = 0; i < 50; ++i)
        modDatabase::g_dbStats.Execute("INSERT INTO LastNames (LName, Chances) VALUES (?, 1)", {"Name" + std::to_string(i)});
    modDatabase::g_dbSetup.Execute("INSERT INTO HighSchool (ID, HighSchool, Hometown, State, Region) VALUES (1, 'A', 'B', 'FL', 1)");
    WriteText(platform::DataPath("current\\data\\notes.txt"), "saved");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const fs::path keep = fx.folders.Root() / "keep";
    fs::copy(folder, keep, fs::copy_options::recursive);
    const Victim victim(fx);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1); // whole, it loads
    for (const auto& [sFile, sTable] : {std::pair{"stats.dat", "LastNames"}, std::pair{"setup.dat", "HighSchool"}}) {
        SCOPED_TRACE(sFile);
        Restore(keep, folder);
        DamageLeafPage(folder / sFile, sTable);
        Restamp(folder);
        WriteText(platform::DataPath("current\\data\\notes.txt"), "working");
        g_oConfig->iWeek = 9;
        fx.host.ExpectMessage(std::string("could not be loaded; nothing was changed.\n(no copy of it is whole: ") + sFile +
                              " holds a damaged page)");
        EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
        EXPECT_EQ(g_oConfig->iWeek, 9);
        EXPECT_EQ(ReadText(platform::DataPath("current\\data\\notes.txt")), "working");
        EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM LastNames").AsLong(), 50);
    }
    victim.Check();
}

// The last save's pages damaged, its manifest sealed again to match (as a save
// that copied a file while another program wrote it was): the load refused
// the folder, its whole backup never offered. A generation whose pages fail
// their check is not whole, as one whose files do not match their stamps: the
// load goes on to the backup and says why. So it does for a damaged page of
// the schema, which the check of the schema met before the pages were
// checked, and refused the folder as "the league's files are damaged". The
// message says which file is damaged in words; what the check found goes to
// the standard error with the file's path.
TEST_F(GameFlowTest, ALastSaveWithADamagedPageLoadsItsBackup) {
    const fs::path keep = KeepTwoGenerations();
    const std::pair<const char*, const char*> cases[] = {
        {"stats.dat", "Emails"}, {"setup.dat", "City"}, {"stats.dat", "sqlite_master"}, {"setup.dat", "sqlite_master"}};
    for (const auto& [sFile, sTable] : cases) {
        SCOPED_TRACE(std::string(sFile) + " " + sTable);
        Restore(keep, folder);
        DamageLeafPage(folder / sFile, sTable);
        Restamp(folder);
        g_oConfig->iWeek = 9;
        fx.host.ExpectMessage("The last save of Small League is damaged");
        testing::internal::CaptureStderr();
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        const std::string sStandardError = testing::internal::GetCapturedStderr();
        EXPECT_EQ(fx.host.Messages().back(), std::string("The last save of Small League is damaged (") + sFile +
                                                 " holds a damaged page). The save before it, kept in its backup, was "
                                                 "loaded instead.");
        EXPECT_NE(sStandardError.find((folder / sFile).string()), std::string::npos) << sStandardError;
        EXPECT_EQ(g_oConfig->iWeek, 5);
        EXPECT_EQ(ReadText(platform::DataPath("current\\data\\notes.txt")), "");
    }
}

// The save after a load that fell back to the backup turned the folder over
// as any save does: the generation the load had refused went into backup/ and
// the whole one it loaded was dropped, so the folder kept a damaged backup.
// That save now drops the generation the load refused and keeps the one that
// loaded beside it, whatever was wrong with the one refused; the save after it
// turns the folder over as before.
TEST_F(GameFlowTest, ASaveAfterLoadingTheBackupKeepsThatBackupWhole) {
    const fs::path keep = KeepTwoGenerations();
    const struct {
        const char* sWhat;
        std::function<void()> damage;
    } cases[] = {
        {"a changed byte", [&] { Flip(folder / "stats.dat", 100); }},
        {"a damaged page, sealed", [&] { DamageLeafPage(folder / "stats.dat", "Emails"); Restamp(folder); }},
        {"a damaged schema page, sealed", [&] { DamageLeafPage(folder / "setup.dat", "sqlite_master"); Restamp(folder); }},
        {"no manifest", [&] { fs::remove(folder / "save.manifest"); }},
    };
    // The league each save holds: its week, and its data file.
    auto loads = [&](std::int16_t iWeek, const char* sNotes) {
        g_oConfig->iWeek = 9;
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_EQ(g_oConfig->iWeek, iWeek);
        EXPECT_EQ(ReadText(platform::DataPath("current\\data\\notes.txt")), sNotes);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sWhat);
        Restore(keep, folder);
        c.damage();
        fx.host.ExpectMessage("The last save of Small League is damaged");
        loads(5, "");
        g_oConfig->iWeek = 7;
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        loads(7, "");
        // The backup beside that save is the generation that loaded, whole.
        Flip(folder / "Small League.sav", 10);
        fx.host.ExpectMessage("The last save of Small League is damaged (Small League.sav is not the file that was saved)");
        loads(5, "");
        EXPECT_FALSE(fs::exists(folder / "backup" / "data" / "notes.txt"));
        // The save after that one keeps it as its backup: the refused one goes once.
        g_oConfig->iWeek = 7;
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        g_oConfig->iWeek = 8;
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        loads(8, "");
        fs::remove(folder / "save.manifest");
        fx.host.ExpectMessage("The last save of Small League is damaged (its save.manifest is missing)");
        loads(7, "");
    }
}

namespace {

std::uint32_t FileNumberAt(const std::vector<std::uint8_t>& b, std::size_t n) {
    return (std::uint32_t{b.at(n)} << 24) | (std::uint32_t{b.at(n + 1)} << 16) | (std::uint32_t{b.at(n + 2)} << 8) |
           std::uint32_t{b.at(n + 3)};
}

void PutFileNumber(std::vector<std::uint8_t>& b, std::size_t n, std::uint32_t l) {
    for (std::size_t i = 0; i < 4; ++i)
        b.at(n + i) = static_cast<std::uint8_t>(l >> (24 - 8 * i));
}

// A database file's bytes changed where they lie, under any connection that
// has it open: its change counter moves, so that a connection reads the file
// again rather than the pages it keeps.
void ChangeDatabaseFile(const fs::path& file,
                        const std::function<void(std::vector<std::uint8_t>&, std::size_t nPageSize)>& change) {
    auto b = ReadBytes(file);
    ASSERT_GE(b.size(), 100u);
    const std::size_t nPageSize = b[16] == 0 && b[17] == 1 ? 65536 : std::size_t{b[16]} << 8 | b[17];
    change(b, nPageSize);
    const std::uint32_t lCounter = FileNumberAt(b, 24) + 1;
    PutFileNumber(b, 24, lCounter);
    PutFileNumber(b, 92, lCounter); // the page count the header gives stays the one read
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// The header names a freelist whose first trunk page lies past the end of the
// file, holding the free pages it counts (three, when it counted none).
void FreelistPastTheFile(std::vector<std::uint8_t>& b, std::size_t nPageSize) {
    PutFileNumber(b, 32, static_cast<std::uint32_t>(b.size() / nPageSize + 10));
    if (FileNumberAt(b, 36) == 0)
        PutFileNumber(b, 36, 3);
}

// The byte where a free page of the freelist's first trunk page is named (the
// first one listed, or its count with iLeaf -1).
std::size_t FreeLeafAt(const std::vector<std::uint8_t>& b, std::size_t nPageSize, int iLeaf) {
    const std::uint32_t iTrunk = FileNumberAt(b, 32);
    EXPECT_GT(iTrunk, 0u) << "no free pages";
    EXPECT_GT(FileNumberAt(b, (iTrunk - 1) * nPageSize + 4), 1u);
    return (iTrunk - 1) * nPageSize + 8 + 4 * static_cast<std::size_t>(iLeaf);
}

// Small League's last save, its sFile damaged, loads its backup (week 5) in
// place of the league open at week 9, saying so; what the page check found
// (sFault) goes to the standard error.
void LoadsTheBackupOf(LeagueFixture& fx, const std::string& sFile, const char* sFault) {
    g_oConfig->iWeek = 9;
    fx.host.ExpectMessage("The last save of Small League is damaged (" + sFile +
                          " holds a damaged page). The save before it, kept in its backup, was loaded instead.");
    testing::internal::CaptureStderr();
    const std::int16_t iLoaded = modGameFlows::LoadSave("Small League");
    const std::string sStandardError = testing::internal::GetCapturedStderr();
    ASSERT_EQ(iLoaded, 1);
    EXPECT_NE(sStandardError.find(sFault), std::string::npos) << sStandardError;
    EXPECT_EQ(g_oConfig->iWeek, 5);
}

void WriteLongEmails(int n) {
    platform::Database::Transaction tx(modDatabase::g_dbStats);
    for (int i = 0; i < n; ++i)
        modDatabase::g_dbStats.Execute("INSERT INTO Emails (Subject, TeamId) VALUES (?, 3)", {std::string(500, 'x')});
    tx.Commit();
}

// Every file below a folder by its path there, with its bytes.
std::map<fs::path, std::vector<std::uint8_t>> FilesBelow(const fs::path& folder) {
    std::map<fs::path, std::vector<std::uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            files[e.path().lexically_relative(folder)] = ReadBytes(e.path());
    return files;
}

} // namespace

// SQLite's own check skips the freelist, and the pages that belong to nothing,
// when it meets a view first among the schema's tables (this SQLite, 3.40):
// the load took a file damaged there for a whole one. The page check now
// accounts for every page of the file: each a table's or an index's, or on the
// freelist, once, and the freelist inside the file with the count its header
// gives. A whole file passes, its free pages and overflow pages with it; a
// file that vacuums itself, whose pointer maps the account cannot check, does
// not.
TEST(PageCheck, EveryPageOfTheFileIsATablesOrAnIndexsOrFreeOnce) {
    testing_support::TempFolders folders;
    const fs::path file = folders.Root() / "stats.dat";
    struct Case {
        const char* sName;
        const char* sVacuum;
        std::function<void(std::vector<std::uint8_t>&, std::size_t)> damage;
        const char* sFault; // what the standard error is told; none for a whole file
    };
    const Case cases[] = {
        {"whole", "NONE", nullptr, nullptr},
        {"vacuuming itself, as no file the game writes does", "INCREMENTAL", nullptr, "pointer-map pages"},
        {"its freelist past the file", "NONE", FreelistPastTheFile, "the freelist names page"},
        {"a free page past the file", "NONE",
         [](auto& b, std::size_t n) { PutFileNumber(b, FreeLeafAt(b, n, 0), static_cast<std::uint32_t>(b.size() / n + 5)); },
         "outside the file's"},
        {"a free page one past the file's last", "NONE",
         [](auto& b, std::size_t n) { PutFileNumber(b, FreeLeafAt(b, n, 0), static_cast<std::uint32_t>(b.size() / n + 1)); },
         "outside the file's"},
        {"a free page that is the schema's", "NONE", [](auto& b, std::size_t n) { PutFileNumber(b, FreeLeafAt(b, n, 0), 1); },
         "the freelist names page 1, which is in use already"},
        {"more free pages counted than listed", "NONE",
         [](auto& b, std::size_t) { PutFileNumber(b, 36, FileNumberAt(b, 36) + 1); }, "the freelist holds"},
        {"a page that belongs to nothing", "NONE",
         [](auto& b, std::size_t n) {
             const std::size_t nCount = FreeLeafAt(b, n, -1);
             PutFileNumber(b, nCount, FileNumberAt(b, nCount) - 1);
             PutFileNumber(b, 36, FileNumberAt(b, 36) - 1);
         },
         "is in no table, index or the freelist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        fs::remove(file);
        {
            // A table with an index and a row past its page, and a view.
            platform::Database db;
            db.Open(file, true);
            db.ExecuteScript(std::string("PRAGMA auto_vacuum = ") + c.sVacuum +
                             "; CREATE TABLE Emails (Id INTEGER PRIMARY KEY, Subject TEXT);"
                             "CREATE INDEX EmailSubjects ON Emails (Subject);"
                             "CREATE VIEW RecentEmails AS SELECT * FROM Emails WHERE Id > 10;");
            {
                platform::Database::Transaction tx(db); // one commit, not one a row
                for (int i = 0; i < 300; ++i)
                    db.Execute("INSERT INTO Emails (Subject) VALUES (?)", {std::string(300, static_cast<char>('a' + i % 26))});
                db.Execute("INSERT INTO Emails (Subject) VALUES (?)", {std::string(20000, 'z')});
                tx.Commit();
            }
            db.Execute("DELETE FROM Emails WHERE Id BETWEEN 100 AND 300");
            ASSERT_GT(db.QueryValue("PRAGMA freelist_count").AsLong(), 10);
        }
        if (c.damage)
            ChangeDatabaseFile(file, c.damage);
        platform::Database db;
        db.Open(file);
        testing::internal::CaptureStderr();
        try {
            modGameFlows::CheckPages(db, "stats.dat");
            EXPECT_FALSE(c.sFault) << "passed";
        } catch (const platform::FileFormatError& e) {
            EXPECT_STREQ(e.what(), "its stats.dat is damaged");
            EXPECT_TRUE(c.sFault) << "refused";
        }
        const std::string sStandardError = testing::internal::GetCapturedStderr();
        if (c.sFault) {
            EXPECT_NE(sStandardError.find(c.sFault), std::string::npos) << sStandardError;
        }
    }
}

// The lock-byte page of each page size, as the database file format places
// it: the page holding the bytes from 1 GiB (0x40000000) on.
TEST(PageCheck, TheLockBytePageIsThePageOfTheFirstByteAfterOneGiB) {
    const std::pair<std::uint32_t, std::uint32_t> table[] = {
        {512, 2097153}, {1024, 1048577}, {2048, 524289}, {4096, 262145},
        {8192, 131073}, {16384, 65537}, {32768, 32769}, {65536, 16385},
    };
    for (const auto& [nPageSize, iPage] : table)
        EXPECT_EQ(modGameFlows::LockBytePage(nPageSize), iPage) << nPageSize;
}

// A last save whose header names a freelist past the end of its file (its first
// trunk page beyond the file's pages) passed the load's page check, SQLite's
// check of a schema with views skipping the freelist: the load took it with no
// word, every write that needed a page then failed as "malformed", and the save
// after it put the damage in place of the whole generation. The load now falls
// back to the whole backup, whose pages take writes, and the save after it
// keeps that backup.
TEST_F(GameFlowTest, ALastSaveWhoseFreelistLiesPastItsFileLoadsItsBackup) {
    AddViewTables(fx);
    ASSERT_TRUE(modDBStats::RebuildStatQueries());
    WriteLongEmails(200);
    modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE length(Subject) = 500"); // free pages, as a played league has
    const fs::path keep = KeepTwoGenerations();
    for (const char* sFile : {"stats.dat", "setup.dat"}) {
        SCOPED_TRACE(sFile);
        Restore(keep, folder);
        ChangeDatabaseFile(folder / sFile, FreelistPastTheFile);
        Restamp(folder);
        ASSERT_NO_FATAL_FAILURE(LoadsTheBackupOf(fx, sFile, "the freelist names page"));
        EXPECT_NO_THROW(WriteLongEmails(200));
        g_oConfig->iWeek = 7;
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        // The backup beside that save is the generation that loaded.
        Flip(folder / "Small League.sav", 10);
        fx.host.ExpectMessage("The last save of Small League is damaged (Small League.sav is not the file that was saved)");
        g_oConfig->iWeek = 9;
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_EQ(g_oConfig->iWeek, 5);
    }
}

// SQLite told the working stats.dat damaged, at a write that needed a page
// (its header named a freelist past the file) or at a read of a damaged page,
// and the save after it copied the damaged file in place of the folder's whole
// generation. Every save is now refused in words that send the coach to his
// last save, both generations on disk as they were, and a load that fails
// after swapping its files in puts the mark back with the damaged ones; once
// the last save is loaded, the league saves again.
TEST_F(GameFlowTest, NoSaveCopiesWorkingFilesSQLiteHasToldDamaged) {
    const fs::path keep = KeepTwoGenerations();
    const auto kept = FilesBelow(keep);
    const struct {
        const char* sName;
        std::function<void()> damage;
    } cases[] = {
        {"a write that needs a page of a freelist past the file",
         [&] {
             ChangeDatabaseFile(modDatabase::StatsDatabasePath(), FreelistPastTheFile);
             EXPECT_THROW(WriteLongEmails(50), platform::DatabaseError);
         }},
        {"a read of a damaged page",
         [&] {
             const auto lRoot = modDatabase::g_dbStats.QueryValue("SELECT rootpage FROM sqlite_master WHERE name = 'Emails'").AsLong();
             ChangeDatabaseFile(modDatabase::StatsDatabasePath(), [&](auto& b, std::size_t n) {
                 b.at(static_cast<std::size_t>(lRoot - 1) * n) = 0x01;
             });
             EXPECT_THROW(modDatabase::g_dbStats.Query("SELECT * FROM Emails"), platform::DatabaseError);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        c.damage();
        for (auto save : {modGameFlows::SaveGame, modGameFlows::SaveGameInRun, modGameFlows::SaveNewLeague}) {
            fx.host.ExpectMessage(modGameFlows::kDamagedSaveRefused);
            EXPECT_EQ(save(), 0);
        }
        EXPECT_EQ(FilesBelow(folder), kept);
        {
            testing_support::RefusingDisk disk;
            disk.RefuseFromNow();
            fx.host.ExpectMessage("The save game Small League could not be loaded; nothing was changed.");
            EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
        }
        fx.host.ExpectMessage(modGameFlows::kDamagedSaveRefused);
        EXPECT_EQ(modGameFlows::SaveGame(), 0);
        // A load refused once the save's files are in place (its fix-up of the
        // statistics refused by the disk) puts the damaged files back, mark and all.
        g_oConfig->iWeek = 9;
        platform::Database::SetWriteRefusal(
            [](const std::string& sSql) { return sSql.starts_with("CREATE TABLE RecruitRanking"); });
        fx.host.ExpectMessage("The save game Small League could not be loaded; nothing was changed.");
        EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
        platform::Database::SetWriteRefusal({});
        EXPECT_EQ(g_oConfig->iWeek, 9) << "the league stayed";
        fx.host.ExpectMessage(modGameFlows::kDamagedSaveRefused);
        EXPECT_EQ(modGameFlows::SaveGame(), 0);
        EXPECT_EQ(FilesBelow(folder), kept);
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_EQ(g_oConfig->iWeek, 6);
        EXPECT_NO_THROW(WriteLongEmails(50));
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        Restore(keep, folder);
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    }
}

namespace {

// Damage where no step of the game reads: the first byte of the root page of
// each table of the file but the schema's own, under the connection that has
// it open.
void DamageEveryTablesRoot(const fs::path& file) {
    std::vector<long long> aiRoots;
    {
        platform::Database db;
        db.Open(file);
        for (const auto& row : db.Query("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND rootpage > 1"))
            aiRoots.push_back(row[0].AsLong());
    }
    ASSERT_FALSE(aiRoots.empty());
    ChangeDatabaseFile(file, [&](auto& b, std::size_t n) {
        for (long long lRoot : aiRoots)
            b.at(static_cast<std::size_t>(lRoot - 1) * n) = 0x01;
    });
}

// The e-mails' index, which the shipped template has, in the fixture's template
// and working stats.dat.
void AddEmailTeamIndex(LeagueFixture& fx) {
    const char* const sIndex = "CREATE INDEX TeamIndex_Emails ON Emails (TeamId)";
    platform::Database tmpl;
    tmpl.Open(fx.folders.ProgramFolder() / "pstats.dat");
    tmpl.Execute(sIndex);
    modDatabase::g_dbStats.Execute(sIndex);
}

// The e-mails of teams 3 and 7 change places in the table while the index
// goes on naming each team's old ones: its row is out of the schema while the
// table changes, and then put back as it was. Every page stays in use.
void SwapEmailTeamsInTheTableOnly(const fs::path& file) {
    long long lRoot = 0;
    std::string sSql;
    {
        SQLite::Database raw(file.string(), SQLite::OPEN_READWRITE);
        SQLite::Statement q(raw, "SELECT rootpage, sql FROM sqlite_master WHERE name = 'TeamIndex_Emails'");
        ASSERT_TRUE(q.executeStep());
        lRoot = q.getColumn(0).getInt64();
        sSql = q.getColumn(1).getString();
        raw.exec("PRAGMA writable_schema = ON");
        raw.exec("DELETE FROM sqlite_master WHERE name = 'TeamIndex_Emails'");
    }
    SQLite::Database raw(file.string(), SQLite::OPEN_READWRITE);
    ASSERT_GT(raw.exec("UPDATE Emails SET TeamId = CASE TeamId WHEN 3 THEN 7 ELSE 3 END"), 0);
    raw.exec("PRAGMA writable_schema = ON");
    SQLite::Statement put(raw, "INSERT INTO sqlite_master VALUES ('index', 'TeamIndex_Emails', 'Emails', ?, ?)");
    put.bind(1, static_cast<std::int64_t>(lRoot));
    put.bind(2, sSql);
    put.exec();
}

} // namespace

// Damage in pages no step of the game reads was told by no statement, and the
// save copied it without a look: the first save reported success over a file
// the next load found damaged, and the second rotated the last whole
// generation out, so that the league no longer loaded at all. Every save now
// checks the copies it stages as the load checks them: a damaged one refuses
// the save in words, the folder byte for byte as it was, and marks the working
// files damaged, so that every later save is refused too until the last save
// is loaded. An index that disagrees with its table is damage as well; a file
// that vacuums itself (none of the game's does) is refused by name.
TEST_F(GameFlowTest, ASaveChecksTheCopiesItStagesAsTheLoadWould) {
    AddEmailTeamIndex(fx);
    const fs::path keep = KeepTwoGenerations();
    const fs::path creating = modGameFlows::SavesFolder() / ".creating-Small League";
    using Save = std::int16_t (*)();
    const struct {
        const char* sName;
        std::function<void()> damage;
        Save save;
        const char* sFirstRefusal;
        bool bMarked;
    } cases[] = {
        {"stats.dat damaged where nothing reads", [] { DamageEveryTablesRoot(modDatabase::StatsDatabasePath()); },
         modGameFlows::SaveGame, modGameFlows::kDamagedCopySaveRefused, true},
        {"setup.dat damaged where nothing reads", [] { DamageEveryTablesRoot(modDatabase::SetupDatabasePath()); },
         modGameFlows::SaveGame, modGameFlows::kDamagedCopySaveRefused, true},
        {"stats.dat, a new league's save", [] { DamageEveryTablesRoot(modDatabase::StatsDatabasePath()); },
         modGameFlows::SaveNewLeague, modGameFlows::kDamagedCopySaveRefused, true},
        {"an index that disagrees with its table", [] { SwapEmailTeamsInTheTableOnly(modDatabase::StatsDatabasePath()); },
         modGameFlows::SaveGameInRun, modGameFlows::kDamagedCopySaveRefused, true},
        {"a file that vacuums itself",
         [] {
             SQLite::Database raw(modDatabase::StatsDatabasePath().string(), SQLite::OPEN_READWRITE);
             raw.exec("PRAGMA auto_vacuum = FULL; VACUUM");
         },
         modGameFlows::SaveGame,
         "The league cannot be saved: its stats.dat is kept to vacuum itself, which no league file the game writes "
         "is, and the game would not load such a save. Your last save is as it was; load it to go on.",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        const auto before = FilesBelow(folder);
        c.damage();
        EXPECT_FALSE(modDatabase::WorkingFilesToldDamaged()) << "no statement met the damage";
        testing::internal::CaptureStderr();
        fx.host.ExpectMessage(c.sFirstRefusal);
        EXPECT_EQ(c.save(), 0);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(modDatabase::WorkingFilesToldDamaged(), c.bMarked);
        if (c.bMarked) {
            for (Save save : {modGameFlows::SaveGame, modGameFlows::SaveNewLeague}) {
                fx.host.ExpectMessage(modGameFlows::kDamagedSaveRefused);
                EXPECT_EQ(save(), 0);
            }
        }
        EXPECT_EQ(FilesBelow(folder), before);
        EXPECT_FALSE(fs::exists(folder / ".new"));
        EXPECT_FALSE(fs::exists(creating));
        // The last whole save loads, and the league saves again.
        g_oConfig->iWeek = 9;
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_EQ(g_oConfig->iWeek, 6);
        EXPECT_FALSE(modDatabase::WorkingFilesToldDamaged());
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        Restore(keep, folder);
    }
}

// An index that disagreed with its table passed the load's check, which read
// each page and record but compared no index with its table: the league
// loaded, one team's e-mails shown in another's inbox, every save of it was
// then refused and the load it was sent to took the same generation again.
// The load now finds such a generation damaged and falls back to the whole
// backup, which the next save keeps.
TEST_F(GameFlowTest, ALastSaveWhoseIndexDisagreesWithItsTableLoadsItsBackup) {
    AddEmailTeamIndex(fx);
    const fs::path keep = KeepTwoGenerations();
    SwapEmailTeamsInTheTableOnly(folder / "stats.dat");
    Restamp(folder);
    ASSERT_NO_FATAL_FAILURE(LoadsTheBackupOf(fx, "stats.dat", "TeamIndex_Emails"));
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails WHERE TeamId = 3").AsLong(),
              modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails INDEXED BY TeamIndex_Emails WHERE TeamId = 3")
                  .AsLong());
    g_oConfig->iWeek = 7;
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_EQ(modSaveFolder::ReadManifest(folder / "backup")->lGeneration,
              modSaveFolder::ReadManifest(keep / "backup")->lGeneration);
}

namespace {

// A database file's bytes changed where they lie, its change counter as it
// was: a connection that has the file open goes on with the pages and the
// schema it has read, and notices nothing.
void ChangeUnnoticed(const fs::path& file, const std::function<void(std::vector<std::uint8_t>&, std::size_t)>& change) {
    auto b = ReadBytes(file);
    ASSERT_GE(b.size(), 100u);
    const std::size_t nPageSize = b[16] == 0 && b[17] == 1 ? 65536 : std::size_t{b[16]} << 8 | b[17];
    change(b, nPageSize);
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

long long RootPage(const fs::path& file, const char* sTable) {
    SQLite::Database raw(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement q(raw, "SELECT rootpage FROM sqlite_master WHERE name = ?");
    q.bind(1, sTable);
    return q.executeStep() ? q.getColumn(0).getInt64() : 0;
}

// Damage of a league's files that the game's own connection meets at no
// statement, each where the load refused it after the saves had taken it:
// sFile is the database it lies in, sReason what the load says of it when
// it lies in a generation it passes over.
struct FileDamage {
    const char* sName;
    const char* sFile;
    std::function<void(const fs::path&)> damage;
    const char* sReason;
    bool bForeign = false; // another program's making, not damage: the save says so by name
};

std::vector<FileDamage> FileDamages() {
    auto vacuum = [](const char* sMode) {
        return [sMode](const fs::path& file) {
            SQLite::Database raw(file.string(), SQLite::OPEN_READWRITE);
            raw.exec(std::string("PRAGMA auto_vacuum = ") + sMode + "; VACUUM");
        };
    };
    return {
        {"the text encoding in the header", "stats.dat",
         [](const fs::path& f) { ChangeUnnoticed(f, [](auto& b, std::size_t) { b.at(59) = 2; }); },
         "stats.dat holds a damaged page"},
        {"a leaf page of a table without an index copied over another's", "setup.dat",
         [](const fs::path& f) {
             const long long lFrom = RootPage(f, "City"), lTo = RootPage(f, "Morale");
             ASSERT_GT(lFrom, 1);
             ASSERT_GT(lTo, 1);
             ChangeUnnoticed(f, [&](auto& b, std::size_t n) {
                 std::copy_n(b.begin() + static_cast<std::ptrdiff_t>((lFrom - 1) * static_cast<long long>(n)),
                             static_cast<std::ptrdiff_t>(n),
                             b.begin() + static_cast<std::ptrdiff_t>((lTo - 1) * static_cast<long long>(n)));
             });
         },
         "The Morale table, row 1, has no value in its YearMax column."},
        {"a team's row changed", "stats.dat",
         [](const fs::path& f) {
             SQLite::Database raw(f.string(), SQLite::OPEN_READWRITE);
             raw.exec("UPDATE Teams SET Id = 33 WHERE Id = 3");
         },
         "the database has no team 3"},
        {"the header's write version", "stats.dat",
         [](const fs::path& f) { ChangeUnnoticed(f, [](auto& b, std::size_t) { b.at(18) = 3; }); },
         "stats.dat holds a damaged page"},
        {"the ) that closes a CREATE TABLE of the schema", "setup.dat",
         [](const fs::path& f) {
             std::string sSql;
             {
                 SQLite::Database raw(f.string(), SQLite::OPEN_READONLY);
                 sSql = raw.execAndGet("SELECT sql FROM sqlite_master WHERE name = 'City'").getString();
             }
             ChangeUnnoticed(f, [&](auto& b, std::size_t) {
                 const auto at = std::search(b.begin(), b.end(), sSql.begin(), sSql.end());
                 ASSERT_NE(at, b.end());
                 ASSERT_EQ(*(at + static_cast<std::ptrdiff_t>(sSql.size()) - 1), ')');
                 *(at + static_cast<std::ptrdiff_t>(sSql.size()) - 1) = ' ';
             });
         },
         "setup.dat holds a damaged page"},
        {"the schema-format byte", "stats.dat",
         [](const fs::path& f) { ChangeUnnoticed(f, [](auto& b, std::size_t) { b.at(47) = 9; }); },
         "stats.dat holds a damaged page"},
        {"a file that vacuums itself in full", "setup.dat", vacuum("FULL"),
         "its setup.dat is kept to vacuum itself, which no league file the game writes is", true},
        {"a file that vacuums itself step by step", "stats.dat", vacuum("INCREMENTAL"),
         "its stats.dat is kept to vacuum itself, which no league file the game writes is", true},
        {"a table the load reads dropped", "setup.dat",
         [](const fs::path& f) {
             SQLite::Database raw(f.string(), SQLite::OPEN_READWRITE);
             raw.exec("DROP TABLE City");
         },
         "its setup.dat has no table City", true},
    };
}

} // namespace

// Damage of a working file that the game's connection never met passed the
// save's check of its copies, which stopped short of what the load reads
// before it installs (the save file against the databases, the rules the
// install reads, the header's versions and encoding): both the save and the
// autosave took it, and then neither generation loaded. Damage to the
// schema's own text was not taken for damage, and a file that vacuums itself
// step by step was never tried. Each is now refused by the first save, in
// words, the folder byte for byte as it was, and by every save after it; the
// load then takes the last whole generation.
TEST_F(GameFlowTest, WhatASaveTakesTheLoadTakes) {
    const fs::path keep = KeepTwoGenerations();
    for (const FileDamage& c : FileDamages()) {
        SCOPED_TRACE(c.sName);
        Restore(keep, folder);
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        const auto before = FilesBelow(folder);
        c.damage(platform::DataPath(std::string("current\\") + c.sFile));
        ASSERT_FALSE(modDatabase::WorkingFilesToldDamaged()) << "no statement met the damage";
        testing::internal::CaptureStderr();
        for (auto save : {modGameFlows::SaveGame, modGameFlows::SaveGameInRun}) {
            fx.host.ExpectMessage("The league cannot be saved: ");
            EXPECT_EQ(save(), 0);
        }
        testing::internal::GetCapturedStderr();
        const auto& messages = fx.host.Messages();
        ASSERT_GE(messages.size(), 2u);
        if (c.bForeign) {
            // What another program made of the file, by name, with what to do.
            for (std::size_t i = messages.size() - 2; i < messages.size(); ++i) {
                EXPECT_NE(messages[i].find(c.sReason), std::string::npos) << messages[i];
                EXPECT_TRUE(messages[i].ends_with(modGameFlows::kLoadTheLastSave)) << messages[i];
            }
        } else {
            EXPECT_EQ(messages[messages.size() - 2], modGameFlows::kDamagedCopySaveRefused);
            EXPECT_EQ(messages.back(), modGameFlows::kDamagedSaveRefused);
        }
        EXPECT_EQ(FilesBelow(folder), before);
        g_oConfig->iWeek = 9;
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_EQ(g_oConfig->iWeek, 6);
        EXPECT_FALSE(modDatabase::WorkingFilesToldDamaged());
    }
}

// A received folder whose last generation held such damage was refused
// whole, its backup never tried (the load went on only for files that did
// not match their manifest): each is now taken for a generation not whole,
// and the backup loads, the message saying why.
TEST_F(GameFlowTest, ALastSaveTheLoadCannotReadWholeLoadsItsBackup) {
    const fs::path keep = KeepTwoGenerations();
    for (const FileDamage& c : FileDamages()) {
        SCOPED_TRACE(c.sName);
        Restore(keep, folder);
        c.damage(folder / c.sFile);
        Restamp(folder);
        g_oConfig->iWeek = 9;
        fx.host.ExpectMessage("The last save of Small League is damaged (");
        testing::internal::CaptureStderr();
        const std::int16_t iLoaded = modGameFlows::LoadSave("Small League");
        testing::internal::GetCapturedStderr();
        ASSERT_EQ(iLoaded, 1);
        const std::string& sTold = fx.host.Messages().back();
        EXPECT_NE(sTold.find(c.sReason), std::string::npos) << sTold;
        EXPECT_TRUE(sTold.ends_with("). The save before it, kept in its backup, was loaded instead.")) << sTold;
        EXPECT_EQ(g_oConfig->iWeek, 5);
    }
}

// A generation that failed for its files once they had replaced the working
// ones (here a page damaged as the load's fix-ups begin, where SQLite meets it
// only then) refused the whole folder, its backup never tried. The working
// files are now put back and the load goes on to the backup.
TEST_F(GameFlowTest, AGenerationThatFailsOnceInPlaceGivesWayToTheBackup) {
    const fs::path keep = KeepTwoGenerations();
    g_oConfig->iWeek = 9;
    bool bDamaged = false;
    fx.host.OnDoEvents([&] {
        const auto& progress = fx.host.ProgressMessages();
        if (bDamaged || progress.empty() || progress.back() != "Updating Data archives")
            return;
        bDamaged = true;
        const long long lRoot = RootPage(modDatabase::StatsDatabasePath(), "Conference");
        ChangeDatabaseFile(modDatabase::StatsDatabasePath(), [&](auto& b, std::size_t n) {
            b.at(static_cast<std::size_t>(lRoot - 1) * n) = 0x01;
        });
    });
    fx.host.ExpectMessage("The last save of Small League is damaged (");
    testing::internal::CaptureStderr();
    const std::int16_t iLoaded = modGameFlows::LoadSave("Small League");
    testing::internal::GetCapturedStderr();
    fx.host.OnDoEvents({});
    ASSERT_TRUE(bDamaged);
    ASSERT_EQ(iLoaded, 1);
    EXPECT_TRUE(fx.host.Messages().back().ends_with("The save before it, kept in its backup, was loaded instead."));
    EXPECT_EQ(g_oConfig->iWeek, 5);
    EXPECT_FALSE(modDatabase::WorkingFilesToldDamaged());
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Conference").AsLong(), 3);
}

// A league just created that was refused its first save for damaged copies
// was sent to "your last save", which it does not have (under the name of
// another league's save, that one's), at the first save and every later one;
// one refused for what another program made of a file was told nothing of
// what to do. Each refusal of a league never saved now says it could not be
// saved and that it can be created again, with no word of a last save.
TEST(NewLeagueSave, ARefusalSpeaksOfNoSaveTheLeagueDoesNotHave) {
    const struct {
        const char* sName;
        std::function<void()> damage;
        const char* sFirst;
        const char* sLater;
    } cases[] = {
        {"damaged where nothing reads", [] { DamageEveryTablesRoot(modDatabase::StatsDatabasePath()); },
         modGameFlows::kDamagedCopyNewLeagueSaveRefused, modGameFlows::kDamagedNewLeagueSaveRefused},
        {"kept to vacuum itself",
         [] {
             SQLite::Database raw(modDatabase::StatsDatabasePath().string(), SQLite::OPEN_READWRITE);
             raw.exec("PRAGMA auto_vacuum = FULL; VACUUM");
         },
         "The league cannot be saved: its stats.dat is kept to vacuum itself",
         "The league cannot be saved: its stats.dat is kept to vacuum itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        LeagueFixture fx;
        c.damage();
        fx.host.ExpectMessage(c.sFirst);
        EXPECT_EQ(modGameFlows::SaveNewLeague(), 0);
        for (auto save : {modGameFlows::SaveGame, modGameFlows::SaveGameInRun, modGameFlows::SaveNewLeague}) {
            fx.host.ExpectMessage(c.sLater);
            EXPECT_EQ(save(), 0);
        }
        for (const std::string& sTold : fx.host.Messages()) {
            EXPECT_EQ(sTold.find("last save"), std::string::npos) << sTold;
            EXPECT_TRUE(sTold.ends_with("Create the league again to play it.")) << sTold;
        }
        EXPECT_FALSE(fs::exists(modGameFlows::SaveFolderOf("Small League")));
    }
}

// A received folder's stray stats.dat-journal or -wal (or setup.dat's) stayed
// beside the new databases after the next save, where whatever opened them
// would roll another program's journal into them. A save now leaves beside
// the databases of its folder, and of the backup it keeps, only what it wrote.
TEST_F(GameFlowTest, ASaveLeavesNothingBesideItsDatabasesButWhatItWrote) {
    const fs::path keep = KeepTwoGenerations();
    const char* const asStray[] = {"stats.dat-journal", "stats.dat-wal", "stats.dat-shm",
                                   "setup.dat-journal", "setup.dat-wal", "setup.dat-shm"};
    const struct {
        const char* sName;
        const char* sWhere;
        bool bLastSaveDamaged;
    } cases[] = {
        {"beside the last save's databases", ".", false},
        {"beside the backup's, which the save keeps", "backup", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sName);
        Restore(keep, folder);
        for (const char* s : asStray)
            WriteText(folder / c.sWhere / s, "another program's journal");
        if (c.bLastSaveDamaged) {
            Flip(folder / "Small League.sav", 10);
            fx.host.ExpectMessage("The last save of Small League is damaged");
        }
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        g_oConfig->iWeek = 7;
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        for (const fs::path& at : {folder, folder / "backup"})
            for (const char* s : asStray)
                EXPECT_FALSE(fs::exists(at / s)) << (at / s);
        g_oConfig->iWeek = 9;
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_EQ(g_oConfig->iWeek, 7);
    }
}

namespace {

// Another program writing the league's statistics, as a second copy of the
// game or a database tool would, with a cache of one page: an update of many
// rows writes its pages into the file long before it commits.
struct SpillingWriter {
    SQLite::Database db{modDatabase::StatsDatabasePath().string(), SQLite::OPEN_READWRITE};
    SpillingWriter() { db.exec("PRAGMA cache_size = 1"); }
    void Update(const char* sBegin) {
        db.exec(sBegin);
        db.exec("UPDATE Emails SET Subject = printf('%0200d', Id)");
    }
};

long long LongSubjects() {
    return modDatabase::g_dbStats.QueryValue("SELECT COUNT(*) FROM Emails WHERE length(Subject) > 100").AsLong();
}

} // namespace

// A save copied the working stats.dat as it lay while another program held
// uncommitted pages in it, said it was done, and the copy was damaged. A save
// now copies only what is committed: with another program's pages in the file
// it refuses, saying so, and leaves the save folder as it was; a writer that
// begins while the files are copied writes nothing into them before the copy
// is made. Each save then loads as the league stood at its last commit.
TEST_F(GameFlowTest, ASaveHoldsOnlyWhatWasCommittedWhileAnotherProgramWrites) {
    {
        platform::Database::Transaction tx(modDatabase::g_dbStats);
        for (int i = 0; i < 2000; ++i)
            modDatabase::g_dbStats.Execute("INSERT INTO Emails (Subject, TeamId) VALUES ('short', 3)");
        tx.Commit();
    }
    const long long lEmails = EmailCount();
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const auto savedStats = ReadBytes(folder / "stats.dat");
    const auto savedManifest = ReadBytes(folder / "save.manifest");
    {
        const auto committed = ReadBytes(modDatabase::StatsDatabasePath());
        SpillingWriter other;
        other.Update("BEGIN EXCLUSIVE");
        ASSERT_NE(ReadBytes(modDatabase::StatsDatabasePath()), committed) << "the writer's pages lie in the file";
        g_oConfig->iWeek = 6;
        fx.host.ExpectMessage("There was an error in saving your game: another program holds the league's files, so "
                              "they cannot be copied whole.");
        EXPECT_EQ(modGameFlows::SaveGame(), 0);
        EXPECT_EQ(ReadBytes(folder / "stats.dat"), savedStats);
        EXPECT_EQ(ReadBytes(folder / "save.manifest"), savedManifest);
        EXPECT_TRUE(modGlobals::LeagueIsWhole());
        other.db.exec("ROLLBACK");
    }
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(g_oConfig->iWeek, 5);
    EXPECT_EQ(EmailCount(), lEmails);

    // The writer begins at the first copy of the save and commits after it.
    SpillingWriter other;
    bool bBegun = false;
    platform::SetFileOperationHook([&](const char* sWhat) {
        if (!bBegun && std::string_view(sWhat) == "copy") {
            bBegun = true;
            other.Update("BEGIN IMMEDIATE");
        }
    });
    g_oConfig->iWeek = 7;
    const std::int16_t iSaved = modGameFlows::SaveGame();
    platform::SetFileOperationHook(nullptr);
    ASSERT_TRUE(bBegun);
    EXPECT_EQ(iSaved, 1);
    other.db.exec("COMMIT");
    EXPECT_EQ(LongSubjects(), lEmails);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(g_oConfig->iWeek, 7);
    EXPECT_EQ(EmailCount(), lEmails);
    EXPECT_EQ(LongSubjects(), 0);
}

// A pipe where the save keeps a copy of one of the program's pictures stayed
// at the load, and the page window later opened it. Every asset the game
// copies into a save is a regular file of its own after the load.
TEST_F(GameFlowTest, EveryAssetCopiedIntoASaveIsARegularFileAfterTheLoad) {
    const fs::path program = fx.folders.ProgramFolder();
    for (const char* s : {"htmlfiles/styles.css", "htmlfiles/sidelinecol.jpg", "htmlfiles/sidelinelogo.jpg",
                          "htmlfiles/checkmark.jpg", "reports/styles.css", "graphics/fac/alumni.jpg",
                          "graphics/fac/db001a.jpg", "graphics/helmets/team/default.gif"})
        WriteText(program / s, std::string("the program's ") + s);
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1); // the teams as a load makes them
    const fs::path keep = fx.folders.Root() / "keep";
    fs::copy(folder, keep, fs::copy_options::recursive);
    const Victim victim(fx);
    const std::string sAbbr = g_oTeams->ItemById(kTeamA)->GetTeamAbbr();
    ASSERT_FALSE(sAbbr.empty());
    const std::string sHelmet = "helmets/" + modGameFlows::SaveHelmetName(sAbbr);
    ASSERT_TRUE(platform::IsOwnFile(keep / sHelmet));
    struct Asset {
        std::string sAt, sFrom;
    };
    const Asset assets[] = {
        {"htmlfiles/sidelinecol.jpg", "htmlfiles/sidelinecol.jpg"}, {"htmlfiles/sidelinelogo.jpg", "htmlfiles/sidelinelogo.jpg"},
        {"htmlfiles/checkmark.jpg", "htmlfiles/checkmark.jpg"},     {"htmlfiles/styles.css", "htmlfiles/styles.css"},
        {"reports/styles.css", "reports/styles.css"},               {"fac/alumni.jpg", "graphics/fac/alumni.jpg"},
        {"fac/db001a.jpg", "graphics/fac/db001a.jpg"},              {sHelmet, "graphics/helmets/team/default.gif"},
    };
    for (const Asset& a : assets)
        for (const bool bFolder : {false, true}) {
            SCOPED_TRACE(a.sAt + (bFolder ? " as a folder" : " as a pipe"));
            Restore(keep, folder);
            if (bFolder) {
                fs::remove(folder / a.sAt);
                WriteText(folder / a.sAt / "inside.txt", "x");
            } else {
                Fifo(folder / a.sAt);
            }
            ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
            ASSERT_TRUE(platform::IsOwnFile(folder / a.sAt)); // never opened otherwise: a pipe would hang the test
            EXPECT_EQ(ReadText(folder / a.sAt), ReadText(program / a.sFrom));
        }
    // A picture that is a file of the save's own stays as it is.
    Restore(keep, folder);
    WriteText(folder / "htmlfiles" / "sidelinecol.jpg", "the league's own");
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(ReadText(folder / "htmlfiles" / "sidelinecol.jpg"), "the league's own");
    victim.Check();
}

// A folder an older version wrote (no manifest) was given one naming
// generation 0, which no load takes: a whole save over it left a backup that
// could never be loaded, and a save stopped on the way left the folder's only
// save unloadable. The older save is now the folder's first generation, and
// whatever becomes of the first save over it, it loads whole.
TEST_F(GameFlowTest, AnOlderVersionsFolderKeepsItsSaveWholeThroughTheFirstSaveOverIt) {
    WriteText(platform::DataPath("current\\data\\notes.txt"), "older");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    g_oConfig->iWeek = 6;
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    MakeOlder(folder);
    const fs::path keep = fx.folders.Root() / "keep";
    fs::copy(folder, keep, fs::copy_options::recursive);
    const Victim victim(fx);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    const auto older = testing_support::LeagueDigest();
    auto loadsTheOlderSave = [&] {
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        EXPECT_EQ(testing_support::LeagueDigest(), older);
        EXPECT_EQ(ReadText(platform::DataPath("current\\data\\notes.txt")), "older");
    };
    auto aNewerLeague = [] {
        g_oConfig->iWeek = 8;
        WriteText(platform::DataPath("current\\data\\notes.txt"), "newer");
    };

    // A whole save keeps the older one as its backup, which loads when the new
    // save file is cut short.
    aNewerLeague();
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_EQ(modSaveFolder::ReadManifest(folder / "backup")->lGeneration, 1);
    EXPECT_EQ(modSaveFolder::ReadManifest(folder)->lPrevious, 1);
    fs::resize_file(folder / "Small League.sav", fs::file_size(folder / "Small League.sav") / 2);
    fx.host.ExpectMessage("The last save of Small League is damaged (Small League.sav holds ");
    loadsTheOlderSave();
    EXPECT_NE(fx.host.Messages().back().find("The save before it, kept in its backup, was loaded instead."),
              std::string::npos);

    // Saves refused on the way, each saying why.
    struct Case {
        const char* sWhat;
        std::function<void()> spoil;
        std::string sMessage;
    };
    const Case cases[] = {
        {"a working data file no manifest can list",
         [] { WriteText(platform::DataPath("current\\data\\two\nlines"), "x"); },
         "a file named \"data/two?lines\" cannot be part of a save (its name holds a line break)"},
        {"an older save file no manifest can list",
         [&] { fs::rename(folder / "Small League.sav", folder / "two\nlines.sav"); },
         "a file named \"two?lines.sav\" cannot be part of a save (its name holds a line break)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        Restore(keep, folder);
        loadsTheOlderSave();
        c.spoil();
        aNewerLeague();
        fx.host.ExpectMessage("There was an error in saving your game: " + c.sMessage + ".");
        EXPECT_EQ(modGameFlows::SaveGame(), 0);
        // The load refuses a save file of such a name; under its own it loads.
        fs::remove(platform::DataPath("current\\data\\two\nlines"));
        if (fs::exists(folder / "two\nlines.sav"))
            fs::rename(folder / "two\nlines.sav", folder / "Small League.sav");
        loadsTheOlderSave();
    }
    victim.Check();
}

// An older version's folder whose save file's name starts with a blank loaded,
// and then every save into it was refused: the manifest's reader dropped the
// blank, and the first generation's save file was "no part of a save". The
// manifest now carries the name as the file has it: the first save keeps the
// older one as its backup, and the folder loads the league it saved.
TEST_F(GameFlowTest, AnOlderVersionsSaveFileWhoseNameStartsWithABlankTakesASave) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    MakeOlder(folder);
    fs::rename(folder / "Small League.sav", folder / " Small League.sav");
    const auto olderFile = ReadBytes(folder / " Small League.sav");
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(modGameFlows::g_sSaveFile, " Small League.sav");

    g_oConfig->iWeek = 8;
    const auto saved = testing_support::LeagueDigest();
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const auto backup = modSaveFolder::ReadManifest(folder / "backup");
    ASSERT_TRUE(backup);
    EXPECT_EQ(backup->sSaveFile, " Small League.sav");
    EXPECT_EQ(ReadBytes(folder / "backup" / " Small League.sav"), olderFile);
    EXPECT_EQ(modSaveFolder::ReadManifest(folder)->sSaveFile, "Small League.sav");
    EXPECT_EQ(modGameFlows::ListSaveGames(), std::vector<std::string>{"Small League"});

    g_oConfig->iWeek = 9;
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(testing_support::LeagueDigest(), saved);
    g_oConfig->iWeek = 10;
    EXPECT_EQ(modGameFlows::SaveGame(), 1) << "a second save into the folder";
}

// An older version's save file whose name holds a line break loaded, and no
// save into its folder could ever list it: the load now refuses the folder
// first, saying why, and leaves it and the open league as they were.
TEST_F(GameFlowTest, AnOlderVersionsSaveFileNoManifestCanListIsRefusedAtTheLoad) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    MakeOlder(folder);
    fs::rename(folder / "Small League.sav", folder / "two\nlines.sav");
    g_oConfig->iWeek = 9;
    const auto league = testing_support::LeagueDigest();
    const auto before = Tree(folder);
    fx.host.ExpectMessage("The save game Small League could not be loaded; nothing was changed.\n(its save file "
                          "\"two?lines.sav\" cannot be part of a save (its name holds a line break)");
    EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
    EXPECT_EQ(testing_support::LeagueDigest(), league);
    EXPECT_EQ(Tree(folder), before);
}

// A save folder swapped for a link to a folder of the user's (or the saves
// folder above it): the next save removed the user's file that lay at a page
// folder's name before it failed, and a turn-over left half done there would
// have removed and moved more. The save and the load now refuse the link by
// name before anything is touched.
TEST_F(GameFlowTest, NothingOutsideASaveFolderSwappedForALinkIsRemovedOrWritten) {
    WriteText(platform::DataPath("current\\data\\notes.txt"), "saved");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const fs::path keep = fx.folders.Root() / "keep";
    fs::copy(folder, keep, fs::copy_options::recursive);
    const fs::path mine = fx.folders.Root() / "mine";
    struct Case {
        const char* sWhat;
        fs::path link;
        fs::path userFolder; // what the link points at, where the save's files now lie
    };
    const Case cases[] = {
        {"the save folder", folder, mine},
        {"the saves folder", modGameFlows::SavesFolder(), mine / "Small League"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        fs::remove_all(c.link);
        fs::remove_all(mine);
        fs::create_directories(c.userFolder.parent_path());
        fs::copy(keep, c.userFolder, fs::copy_options::recursive);
        // What a save clears away in its own folder, as the user's own here.
        fs::remove_all(c.userFolder / "playercard");
        WriteText(c.userFolder / "playercard", "the user's own");
        WriteText(c.userFolder / ".new" / "letter.txt", "the user's own");
        WriteText(c.userFolder / ".old" / "letter.txt", "the user's own");
        // And what a new league's first save clears away beside the saves.
        WriteText(mine / ".creating-Small League" / "letter.txt", "the user's own");
        WriteText(mine / ".replaced-Small League" / "letter.txt", "the user's own");
        fs::create_directory_symlink(mine, c.link);
        const auto before = Tree(mine);
        const auto league = testing_support::LeagueDigest();
        fx.host.ExpectMessage("There was an error in saving your game: " + platform::ShownPath(c.link) + " is a link");
        EXPECT_EQ(modGameFlows::SaveGame(), 0);
        // The save folder named below the saves folder; the saves folder below the user data folder.
        fx.host.ExpectMessage("could not be loaded; nothing was changed.\n(" +
                              (c.link == folder ? std::string("Small League") : platform::ShownPath(c.link)) + " is a link");
        EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
        EXPECT_EQ(Tree(mine), before);
        EXPECT_EQ(testing_support::LeagueDigest(), league);
        // A new league's first save takes the linked save folder's place, the
        // link itself; through a linked saves folder it is refused.
        if (c.link == folder) {
            EXPECT_EQ(modGameFlows::SaveNewLeague(), 1);
            EXPECT_TRUE(platform::IsOwnFolder(folder));
        } else {
            EXPECT_EQ(modGameFlows::ListSaveGames(), std::vector<std::string>{"Small League"});
            fx.host.ExpectMessage("There was an error in saving your game: " + platform::ShownPath(c.link) + " is a link");
            EXPECT_EQ(modGameFlows::SaveNewLeague(), 0);
            // A league saved under a new name, whose first save is made beside the saves.
            WriteText(mine / ".creating-Renamed League" / "letter.txt", "the user's own");
            const auto beforeRenamed = Tree(mine);
            g_oLeague->SetSaveName("Renamed League");
            fx.host.ExpectMessage("There was an error in saving your game: " + platform::ShownPath(c.link) + " is a link");
            EXPECT_EQ(modGameFlows::SaveGame(), 0);
            EXPECT_EQ(Tree(mine), beforeRenamed);
            g_oLeague->SetSaveName("Small League");
            fs::remove_all(mine / ".creating-Renamed League");
            fs::remove(c.link);
        }
        EXPECT_EQ(Tree(mine), before);
    }
}

// Eight sparse files of 64 MiB in a received data/ (nothing of them on the
// disk) made a load write half a gigabyte, and each save after it as much
// again. What data/ holds in all is bounded by the sizes its files give, and
// a folder past it is refused before anything is copied, however it is
// listed; so is a save of a working folder past it.
TEST_F(GameFlowTest, ADataFolderPastWhatASaveCarriesIsRefusedBeforeAnythingIsCopied) {
    WriteText(platform::DataPath("current\\data\\notes.txt"), "saved");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const fs::path keep = fx.folders.Root() / "keep";
    fs::copy(folder, keep, fs::copy_options::recursive);
    const Victim victim(fx);
    constexpr std::uintmax_t kBig = std::uintmax_t{64} << 20;
    auto plant = [](const fs::path& data) {
        for (int i = 0; i < 8; ++i) {
            std::ofstream(data / ("big" + std::to_string(i)));
            fs::resize_file(data / ("big" + std::to_string(i)), kBig);
        }
    };
    auto unplant = [](const fs::path& data) {
        for (int i = 0; i < 8; ++i)
            fs::remove(data / ("big" + std::to_string(i)));
    };
    int iCopies = 0;
    platform::SetFileOperationHook([&](const char* sWhat) { iCopies += std::string(sWhat) == "copy"; });
    const std::string sPast = " " + std::to_string(8 * kBig + 5) + " bytes of files, more than a save carries (" +
                              std::to_string(modSaveFolder::kMostDataBytes) + ")";
    struct Case {
        const char* sWhat;
        bool bManifest, bListed;
        std::string sReason;
    };
    const Case cases[] = {
        {"written before manifests", false, false, "Small League/data holds" + sPast},
        {"beside its manifest", true, false, "no copy of it is whole: Small League/data holds" + sPast},
        {"listed in its manifest", true, true,
         "no copy of it is whole: Small League/save.manifest"
             " is damaged: it lists files of data/ that hold " + std::to_string(8 * kBig + 5) +
             " bytes, more than a save carries (67108864)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        Restore(keep, folder);
        if (!c.bManifest)
            fs::remove(folder / "save.manifest");
        plant(folder / "data");
        if (c.bListed) {
            modSaveFolder::Manifest m = *modSaveFolder::ReadManifest(folder);
            for (int i = 0; i < 8; ++i)
                m.files.push_back({"data/big" + std::to_string(i), {kBig, 0}});
            WriteText(folder / "save.manifest", modSaveFolder::FormatManifest(m));
        }
        WriteText(platform::DataPath("current\\data\\notes.txt"), "working");
        const auto league = testing_support::LeagueDigest();
        iCopies = 0;
        fx.host.ExpectMessage("could not be loaded; nothing was changed.\n(" + c.sReason + ")");
        EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
        EXPECT_EQ(iCopies, 0);
        EXPECT_EQ(testing_support::LeagueDigest(), league);
        EXPECT_EQ(ReadText(platform::DataPath("current\\data\\notes.txt")), "working");
    }

    // The working folder past the bound, or the save's own data/ beside it,
    // stops the save before a file of either is copied (the two databases are).
    Restore(keep, folder);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    // The folders are named below the user data folder, as a message may show
    // the save folder's received name.
    const std::string sWorking = "current/data";
    const std::pair<fs::path, std::string> saves[] = {
        {platform::DataPath("current\\data"), sWorking + " holds"},
        {folder / "data", sWorking + " and saves/Small League/data hold"},
    };
    for (const auto& [data, sWhere] : saves) {
        SCOPED_TRACE(sWhere);
        plant(data);
        iCopies = 0;
        fx.host.ExpectMessage("There was an error in saving your game: " + sWhere + sPast + ".");
        EXPECT_EQ(modGameFlows::SaveGame(), 0);
        EXPECT_EQ(iCopies, 2);
        EXPECT_EQ(modSaveFolder::ReadManifest(folder)->lGeneration, modSaveFolder::ReadManifest(keep)->lGeneration);
        EXPECT_FALSE(fs::exists(folder / ".new"));
        unplant(data);
    }
    platform::SetFileOperationHook(nullptr);
    victim.Check();
}

// A received folder at the top generation loaded, but no save into it could
// succeed, and each blamed another program: the next generation was past what
// a manifest may name. A save there now starts a new count.
TEST_F(GameFlowTest, ASaveIntoAFolderAtTheTopGenerationStartsANewCount) {
    KeepTwoGenerations();
    constexpr std::int64_t kTop = modSaveFolder::kMostGeneration;
    Restamp(folder, [](modSaveFolder::Manifest& m) {
        m.lGeneration = kTop;
        m.lPrevious = kTop - 1;
    });
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(g_oConfig->iWeek, 6);
    for (const std::int16_t iWeek : {8, 9}) {
        g_oConfig->iWeek = iWeek;
        ASSERT_EQ(modGameFlows::SaveGame(), 1) << iWeek;
    }
    EXPECT_EQ(modSaveFolder::ReadManifest(folder)->lGeneration, 2);
    EXPECT_EQ(modSaveFolder::ReadManifest(folder / "backup")->lGeneration, 1);
    g_oConfig->iWeek = 3;
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(g_oConfig->iWeek, 9);
}

// A save folder holding a tree deeper than the open-file limit (1,100 levels,
// where the limit is the usual 1,024) was left in place when the save was
// deleted, and nothing was said. The removal goes as deep as the tree; when the
// disk refuses it, the message says why the save is still there.
TEST_F(GameFlowTest, DeletingASaveRemovesItWholeOrSaysWhyNot) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    // Made a level at a time through the folder above: no path names the bottom.
    fs::create_directories(folder / "stats");
    int fd = ::open((folder / "stats").c_str(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < 1100; ++i) {
        ASSERT_EQ(::mkdirat(fd, "d", 0755), 0);
        const int fdNext = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = fdNext;
    }
    ::close(::openat(fd, "page.htm", O_WRONLY | O_CREAT, 0644));
    ::close(fd);
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit usual = old;
    usual.rlim_cur = std::min<rlim_t>(old.rlim_cur, 1024);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &usual), 0);
    fx.host.QueueAnswer(1);
    modGameFlows::DeleteSave("Small League");
    ::setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder)));
    EXPECT_TRUE(modGameFlows::ListSaveGames().empty());

    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    platform::SetFileOperationHook([](const char* sWhat) {
        if (std::string(sWhat) == "remove")
            throw platform::FileFormatError("the disk refuses");
    });
    fx.host.QueueAnswer(1);
    fx.host.ExpectMessage("The save game Small League could not be deleted whole.\n(the disk refuses)");
    modGameFlows::DeleteSave("Small League");
    platform::SetFileOperationHook(nullptr);
    EXPECT_EQ(modGameFlows::ListSaveGames(), std::vector<std::string>{"Small League"});
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
}

TEST_F(GameFlowTest, ASaveCutShortAfterItsManifestIsFinishedByTheLoad) {
    WriteText(platform::DataPath("current\\data\\notes.txt"), "first");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    g_oConfig->iWeek = 6;
    WriteText(platform::DataPath("current\\data\\notes.txt"), "second");
    // The save stops right after its manifest is on disk, before the folder is
    // turned over: at the first step after the manifest's rename and its sync.
    bool bCommitted = false;
    platform::SetFileOperationHook([&](const char* sWhat) {
        const std::string s = sWhat;
        if (bCommitted && s != "sync folder")
            throw platform::FileFormatError("stopped");
        if (s == "rename" && fs::exists(folder / ".new" / "save.manifest.tmp"))
            bCommitted = true;
    });
    EXPECT_EQ(modGameFlows::SaveGame(), 1); // committed: the save is whole
    platform::SetFileOperationHook(nullptr);
    ASSERT_TRUE(fs::exists(folder / ".new" / "save.manifest"));
    EXPECT_EQ(ReadBytes(folder / "Small League.sav").size(), ReadBytes(folder / ".new" / "Small League.sav").size());

    g_oConfig->iWeek = 9;
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(g_oConfig->iWeek, 6);
    EXPECT_EQ(ReadText(platform::DataPath("current\\data\\notes.txt")), "second");
    EXPECT_FALSE(fs::exists(folder / ".new"));
    EXPECT_TRUE(fs::exists(folder / "backup" / "save.manifest"));
    EXPECT_EQ(ReadText(folder / "backup" / "data" / "notes.txt"), "first");
}

namespace {

// Saves the open league and stops right after its manifest is on disk, before
// the folder is turned over: the committed save waits whole in ".new/".
void SaveStoppedAfterItsManifest(const fs::path& folder) {
    bool bCommitted = false;
    platform::SetFileOperationHook([&](const char* sWhat) {
        const std::string s = sWhat;
        if (bCommitted && s != "sync folder")
            throw platform::FileFormatError("stopped");
        if (s == "rename" && fs::exists(folder / ".new" / "save.manifest.tmp"))
            bCommitted = true;
    });
    EXPECT_EQ(modGameFlows::SaveGame(), 1);
    platform::SetFileOperationHook(nullptr);
    ASSERT_TRUE(fs::exists(folder / ".new" / "save.manifest"));
}

} // namespace

// A received folder holding three whole saves, the newest committed in
// ".new/", and ".old" a link: the load passed over ".old", and the turn-over
// moved the current save's manifest over the backup's files and the new save
// file to the top before it met the link, leaving no save whole, telling the
// coach "nothing was changed" and every later save another program's lock.
// What would stop the turn-over half way is found before its first move: the
// load and the save are refused naming it, and the folder stays as it was.
TEST_F(GameFlowTest, AFolderWhoseSaveCannotBePutInPlaceIsRefusedAsItWas) {
    WriteText(platform::DataPath("current\\data\\notes.txt"), "first");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    g_oConfig->iWeek = 6;
    WriteText(platform::DataPath("current\\data\\notes.txt"), "second");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    g_oConfig->iWeek = 7;
    WriteText(platform::DataPath("current\\data\\notes.txt"), "third");
    ASSERT_NO_FATAL_FAILURE(SaveStoppedAfterItsManifest(folder));
    const fs::path keep = fx.folders.Root() / "keep";
    fs::copy(folder, keep, fs::copy_options::recursive);
    const Victim victim(fx);

    const std::string sLink = " is a link, where a save holds only files and folders of its own";
    const std::string sNoFolder = " is not a folder, where a save keeps a folder of its own";
    struct Case {
        const char* sWhat;
        std::function<void()> plant;
        std::string sRefusal;
    };
    const Case cases[] = {
        {".old a link to a folder outside", [&] { fs::create_directory_symlink(victim.folder, folder / ".old"); },
         "Small League/.old" + sLink},
        {".old a link to nothing", [&] { fs::create_directory_symlink(fx.folders.Root() / "gone", folder / ".old"); },
         "Small League/.old" + sLink},
        {".old a pipe", [&] { Fifo(folder / ".old"); }, "Small League/.old" + sNoFolder},
        // The load refuses a link in ".new/" itself; a save would have moved it in.
        {"a link in the new save's data/",
         [&] { fs::create_symlink(victim.folder / "letter.txt", folder / ".new" / "data" / "x"); },
         "Small League/.new/data/x" + sLink},
        // No current save (a load dropped it as not whole), and a file where the new data/ goes.
        {"a file where the new save's data/ goes",
         [&] {
             fs::remove(folder / "save.manifest");
             fs::remove_all(folder / "data");
             WriteText(folder / "data", "the user's own");
         },
         "Small League/data" + sNoFolder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        Restore(keep, folder);
        c.plant();
        const auto before = Tree(folder);
        g_oConfig->iWeek = 9;
        fx.host.ExpectMessage("The save game Small League could not be loaded; nothing was changed.\n(" + c.sRefusal + ")");
        EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
        EXPECT_EQ(g_oConfig->iWeek, 9);
        EXPECT_EQ(Tree(folder), before);
        fx.host.ExpectMessage("There was an error in saving your game: " + c.sRefusal + ".");
        EXPECT_EQ(modGameFlows::SaveGame(), 0);
        EXPECT_EQ(Tree(folder), before);
        victim.Check();
    }

    // Without ".old" the turn-over is done: the newest save in place, the one
    // before it the backup.
    Restore(keep, folder);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_EQ(g_oConfig->iWeek, 7);
    EXPECT_EQ(ReadText(platform::DataPath("current\\data\\notes.txt")), "third");
    EXPECT_EQ(ReadText(folder / "backup" / "data" / "notes.txt"), "second");
    EXPECT_FALSE(fs::exists(folder / ".new"));
}

// The three ways two names can meet in the saves folder.
TEST_F(GameFlowTest, ASaveNameLeadsToItsOwnFolder) {
    // A folder the safe file-name helper would never make ("a:b") beside the one
    // it makes of that name ("a_b"): picking one loads or deletes that very one.
    g_oLeague->SetSaveName("a_b");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    fs::copy(modGameFlows::SavesFolder() / "a_b", modGameFlows::SavesFolder() / "a:b", fs::copy_options::recursive);
    g_oConfig->iWeek = 6;
    ASSERT_EQ(modGameFlows::SaveGame(), 1); // a_b now holds week 6, a:b week 5
    answer = "a:b";
    ASSERT_EQ(modGameFlows::LoadGame(0), 1);
    EXPECT_EQ(g_oConfig->iWeek, 5);
    EXPECT_EQ(modGameFlows::g_sSaveFolder, "a:b");
    fx.host.QueueAnswer(1);
    modGameFlows::DeleteSavedGame();
    EXPECT_FALSE(fs::exists(modGameFlows::SavesFolder() / "a:b"));
    EXPECT_TRUE(fs::exists(modGameFlows::SavesFolder() / "a_b" / "a_b.sav"));
    // A folder whose name has a line break loads too.
    fs::rename(modGameFlows::SavesFolder() / "a_b", modGameFlows::SavesFolder() / "two\nlines");
    ASSERT_EQ(modGameFlows::LoadSave("two\nlines"), 1);
    EXPECT_EQ(g_oConfig->iWeek, 6);
    // A name that is no folder of the saves folder names no save.
    for (const char* s : {"..", ".", "", "two\nlines/backup"}) {
        fx.host.ExpectMessage("No Save available. Create a league first.");
        EXPECT_EQ(modGameFlows::LoadSave(s), 0) << s;
    }
}

TEST_F(GameFlowTest, ANameTheSaveFileCannotHoldIsRefusedAndAnOlderOneKeepsItsFolder) {
    // A new league whose name the save file cannot hold is not saved.
    modGameFlows::g_sSaveFolder.clear();
    g_oLeague->SetSaveName("日本リーグ");
    fx.host.ExpectMessage("The save name cannot hold these characters: \"日\", \"本\", \"リ\", \"ー\", \"グ\".\n");
    EXPECT_EQ(modGameFlows::SaveGame(), 0);
    g_oLeague->SetSaveName("Café 😀 League");
    fx.host.ExpectMessage("cannot hold these characters: \"😀\".\n");
    EXPECT_EQ(modGameFlows::SaveGame(), 0);
    EXPECT_TRUE(modGameFlows::ListSaveGames().empty());
    EXPECT_EQ(modGameFlows::CheckSaveName("Café Crème"), "");

    // One saved before that check comes back with '?' in its name, and keeps
    // saving into the folder it came from.
    const fs::path old = modGameFlows::SavesFolder() / "日本リーグ";
    g_oLeague->SetSaveName("Small League");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    fs::rename(folder, old);
    fs::remove(old / "save.manifest"); // as an older version wrote it
    auto b = ReadBytes(old / "Small League.sav");
    std::memcpy(b.data(), "?????               ", 20);
    std::ofstream(old / "Small League.sav", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    ASSERT_EQ(modGameFlows::LoadSave("日本リーグ"), 1);
    EXPECT_EQ(g_oLeague->GetSaveName(), "?????");
    g_oConfig->iWeek = 8;
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    EXPECT_EQ(modGameFlows::ListSaveGames(), std::vector<std::string>{"日本リーグ"});
    ASSERT_EQ(modGameFlows::LoadSave("日本リーグ"), 1);
    EXPECT_EQ(g_oConfig->iWeek, 8);
}

TEST_F(GameFlowTest, ANewLeagueAsksBeforeItReplacesAnotherLeaguesSave) {
    g_oLeague->SetSaveName("name...");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const fs::path shared = modGameFlows::SavesFolder() / "name";
    ASSERT_TRUE(fs::exists(shared / "name.sav"));
    // Another new league, whose name maps to the same folder.
    auto newLeague = [] {
        modGameFlows::NewLeague();
        ResetGameData(0);
        BuildSmallLeague();
        modDatabase::OpenSetupDatabase();
        modDatabase::OpenStatsDatabase();
        g_oLeague->SetSaveName("name");
        g_oConfig->iWeek = 7;
    };
    newLeague();
    fx.host.QueueAnswer(0);
    EXPECT_EQ(modGameFlows::SaveGame(), 0);
    ASSERT_EQ(fx.host.Questions().size(), 1u);
    EXPECT_EQ(fx.host.Questions()[0],
              "The save folder name already holds the saved game name.... Do you want to replace it with name?");
    ASSERT_EQ(modGameFlows::LoadSave("name"), 1);
    EXPECT_EQ(g_oLeague->GetSaveName(), "name...");
    // Saved again, a league keeps its folder without asking; a yes replaces the other league's save.
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    newLeague();
    fx.host.QueueAnswer(1);
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    ASSERT_EQ(modGameFlows::LoadSave("name"), 1);
    EXPECT_EQ(g_oConfig->iWeek, 7);
    EXPECT_EQ(fx.host.Questions().size(), 2u);
}

TEST_F(GameFlowTest, ALoadThatFailsOnceTheSaveIsInPlaceLeavesEverythingAsItWas) {
    WriteText(platform::DataPath("current\\data\\notes.txt"), "saved");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    // The save's database lacks a column the league rows are read from, which
    // only shows once the league is being installed.
    fs::remove(folder / "save.manifest");
    {
        platform::Database db;
        db.Open(folder / "stats.dat");
        db.ExecuteScript("DROP TABLE Conference; CREATE TABLE Conference (Id INTEGER PRIMARY KEY);"
                         "INSERT INTO Conference VALUES (1);");
    }
    g_oConfig->iWeek = 9;
    g_oTeams->Item(1)->SetCoachName("Someone Else");
    modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id = 1");
    WriteText(platform::DataPath("current\\data\\notes.txt"), "working");
    const long long lPlays = g_oOffPlays->Count();
    const long long lConferences = g_oConferences->Count();
    auto pTeams = g_oTeams.Shared();
    fx.host.ExpectMessage("could not be loaded; nothing was changed");
    EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0);
    EXPECT_EQ(g_oConfig->iWeek, 9);
    EXPECT_EQ(g_oTeams.Shared(), pTeams);
    EXPECT_EQ(g_oTeams->Item(1)->GetCoachName(), "Someone Else");
    EXPECT_EQ(g_oOffPlays->Count(), lPlays);
    EXPECT_EQ(g_oConferences->Count(), lConferences);
    EXPECT_EQ(EmailCount(), 2);
    EXPECT_EQ(ReadText(platform::DataPath("current\\data\\notes.txt")), "working");
    EXPECT_TRUE(modDatabase::g_dbStats.IsOpen());
    EXPECT_FALSE(fs::exists(platform::DataPath("current\\stats.dat.prev")));
}

// An error that broke off an action midway left the league not whole: every
// way of saving it is refused with the reason and writes nothing, a load that
// fails leaves the league as it was, mark and all, and a load of a save makes
// the league whole again.
TEST_F(GameFlowTest, ALeagueLeftNotWholeIsNeverSavedUntilASaveIsLoaded) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const auto saved = ReadBytes(folder / "Small League.sav");
    try {
        const modGlobals::LeagueChangeScope change;
        g_oConfig->iWeek = 6;
        throw std::runtime_error("disk I/O error");
    } catch (const std::runtime_error&) {
    }
    ASSERT_FALSE(modGlobals::LeagueIsWhole());
    for (auto* fnSave : {&modGameFlows::SaveGame, &modGameFlows::SaveGameInRun, &modGameFlows::SaveNewLeague}) {
        fx.host.ExpectMessage(modGlobals::kNotWholeSaveRefused);
        EXPECT_EQ(fnSave(), 0);
    }
    EXPECT_EQ(fx.host.Messages().size(), 3u);
    EXPECT_EQ(ReadBytes(folder / "Small League.sav"), saved);
    EXPECT_FALSE(fs::exists(folder / "backup" / "Small League.sav"));
    EXPECT_EQ(modGameFlows::ListSaveGames(), std::vector<std::string>{"Small League"});

    fx.host.ExpectMessage("No Save available.");
    EXPECT_EQ(modGameFlows::LoadSave("Another League"), 0);
    EXPECT_FALSE(modGlobals::LeagueIsWhole());

    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_TRUE(modGlobals::LeagueIsWhole());
    EXPECT_EQ(g_oConfig->iWeek, 5);
    EXPECT_EQ(modGameFlows::SaveGame(), 1);
}

// The working database filled and SQLite gave up the action's transaction by
// itself, and the game went on past it with another statement instead of
// rolling it back: the league is marked not whole and the coach told why
// before that statement runs; the save is refused until a save is loaded.
TEST_F(GameFlowTest, AWorkingDatabaseGoneOnPastTheTransactionItGaveUpLeavesTheLeagueNotWhole) {
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    auto& db = modDatabase::g_dbStats;
    const long long lEmails = EmailCount();
    {
        testing_support::FullDisk disk(db);
        platform::Database::Transaction tx(db);
        db.Execute("DELETE FROM Emails");
        disk.Fill();
        EXPECT_THROW(db.Execute("INSERT INTO Emails (Subject, TeamId) VALUES (?, 3)", {std::string(6000, 'x')}),
                     platform::TransactionLost);
        ASSERT_TRUE(modGlobals::LeagueIsWhole());
        fx.host.ExpectMessage("The league's database gave up the changes under way (the disk is full); the game went on "
                              "without them.");
        EXPECT_EQ(EmailCount(), lEmails) << "the delete went with the transaction";
        ASSERT_EQ(fx.host.Messages().size(), 1u);
        EXPECT_EQ(fx.host.Messages().back().substr(fx.host.Messages().back().find('\n') + 1),
                  modGlobals::kLeagueLeftNotWhole);
    }
    EXPECT_FALSE(modGlobals::LeagueIsWhole());
    fx.host.ExpectMessage(modGlobals::kNotWholeSaveRefused);
    EXPECT_EQ(modGameFlows::SaveGame(), 0);
    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    EXPECT_TRUE(modGlobals::LeagueIsWhole());
}

namespace {

bool KilledBeforeStep(int iStep, std::int16_t (*save)()) {
    return testing_support::KilledBeforeStep(iStep, [save] { return save() == 1; });
}

// The save folder as keep/save holds it (links as links), the working files
// keep holds, and the league of the new save in memory: week 7, notes "new".
void PutBackBeforeTheSave(const fs::path& keep, const fs::path& folder) {
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    fs::remove_all(folder);
    fs::copy(keep / "save", folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    for (const fs::path& p : {modDatabase::SetupDatabasePath(), modDatabase::StatsDatabasePath()})
        fs::copy_file(keep / p.filename(), p, fs::copy_options::overwrite_existing);
    WriteText(platform::DataPath("current\\data\\notes.txt"), "new");
    ResetGameData(0);
    BuildSmallLeague();
    g_oConfig->iWeek = 7;
}

} // namespace

// A save is whole or not at all even when the program is killed: a child process
// saves the league and is killed before one of its changes to the disk; every
// outcome loads as the old save or the new one, never a mix, never nothing. A
// save over a folder that keeps a backup is killed at the odd steps, one over a
// folder without a backup at the even ones, so between them every step is taken;
// the first save over a folder an older version wrote (no manifest, a backup of
// its own kind) is killed at every step, as it alone first lists that folder.
TEST(SaveKilled, EveryOutcomeLoadsAsTheOldSaveOrTheNewOneWhole) {
    // Where the system offers a folder in memory the many syncs cost nothing.
    LeagueFixture fx("/dev/shm");
    const fs::path folder = modGameFlows::SaveFolderOf("Small League");
    const fs::path keep = fx.folders.Root() / "keep";
    fs::create_directories(keep);
    auto workingFiles = [&](const fs::path& to) {
        for (const fs::path& p : {modDatabase::SetupDatabasePath(), modDatabase::StatsDatabasePath()})
            fs::copy_file(p, to / p.filename(), fs::copy_options::overwrite_existing);
    };

    enum class eFolder { WithBackup, WithoutBackup, Older };
    for (const eFolder eKind : {eFolder::WithBackup, eFolder::WithoutBackup, eFolder::Older}) {
        const char* const sKind = eKind == eFolder::WithBackup      ? "with a backup"
                                  : eKind == eFolder::WithoutBackup ? "without a backup"
                                                                    : "over an older version's folder";
        SCOPED_TRACE(sKind);
        const bool bWithBackup = eKind != eFolder::WithoutBackup;
        fs::remove_all(folder);
        modGameFlows::g_sSaveFolder.clear();
        modDatabase::CloseSetupDatabase();
        modDatabase::CloseStatsDatabase();
        fs::remove(modDatabase::SetupDatabasePath());
        fs::remove(modDatabase::StatsDatabasePath());
        CreateDatabases(modDatabase::SetupDatabasePath(), modDatabase::StatsDatabasePath(), {kTeamA, kTeamB});
        modDatabase::OpenSetupDatabase();
        modDatabase::OpenStatsDatabase();
        ResetGameData(0);
        BuildSmallLeague();
        if (bWithBackup) {
            g_oConfig->iWeek = 4;
            WriteText(platform::DataPath("current\\data\\notes.txt"), "oldest");
            ASSERT_EQ(modGameFlows::SaveGame(), 1);
        }
        g_oConfig->iWeek = 5;
        WriteText(platform::DataPath("current\\data\\notes.txt"), "old");
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        if (eKind == eFolder::Older)
            MakeOlder(folder);
        const Generation oldSave{5, 3, "old"};
        const Generation newSave{7, 2, "new"};
        fs::remove_all(keep / "save");
        fs::copy(folder, keep / "save", fs::copy_options::recursive);
        modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id = 1");
        workingFiles(keep);

        int iOld = 0, iNew = 0;
        const int iEvery = eKind == eFolder::Older ? 1 : 2;
        for (int iStep = eKind == eFolder::WithoutBackup ? 2 : 1;; iStep += iEvery) {
            ASSERT_LT(iStep, 200);
            // The folder as the old save left it, the working files and the league as the new one is made of.
            PutBackBeforeTheSave(keep, folder);

            bool bKilled = false;
            ASSERT_NO_FATAL_FAILURE(bKilled = KilledBeforeStep(iStep, modGameFlows::SaveGame));

            ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1) << "killed before step " << iStep;
            const Generation loaded = OpenLeague();
            if (loaded == oldSave)
                ++iOld;
            else if (loaded == newSave)
                ++iNew;
            else
                ADD_FAILURE() << "killed before step " << iStep << ": week " << loaded.iWeek << ", " << loaded.lEmails
                              << " e-mails, notes " << loaded.sNotes;
            if (!bKilled) {
                EXPECT_EQ(loaded, newSave);
                break;
            }
        }
        EXPECT_GT(iOld, 3);
        EXPECT_GT(iNew, 3);
        std::cout << "[ kill points ] a save " << sKind << (iEvery == 1 ? ", every step: " : ", every other step: ")
                  << iOld + iNew - 1 << " (" << iOld << " old, " << iNew << " new)\n";
    }
}

// Links another program left beside the backup's databases go with the backup
// a save drops into ".old/", and a save killed before it removed that folder
// left a folder every load refused, naming a link in it, though a whole
// generation lay beside it. The load never reads the dropped backup: it no
// longer judges the folder by what lies there, and the turn-over it finishes
// removes it. Killed at any step, the save leaves a folder that loads as the
// old save or the new one, unless the links it had not yet reached are still
// where the load reads.
TEST(SaveKilled, LinksInTheBackupItDropsKeepNoFolderFromLoading) {
    LeagueFixture fx("/dev/shm");
    const fs::path folder = modGameFlows::SaveFolderOf("Small League");
    const fs::path keep = fx.folders.Root() / "keep";
    const fs::path outside = fx.folders.Root() / "outside.txt";
    WriteText(outside, "the user's own");
    g_oConfig->iWeek = 4;
    WriteText(platform::DataPath("current\\data\\notes.txt"), "oldest");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    g_oConfig->iWeek = 5;
    WriteText(platform::DataPath("current\\data\\notes.txt"), "old");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    for (const char* s : {"stats.dat-wal", "stats.dat-journal", "setup.dat-shm"})
        fs::create_symlink(outside, folder / "backup" / s);
    fs::create_directories(keep);
    fs::copy(folder, keep / "save", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id = 1");
    for (const fs::path& p : {modDatabase::SetupDatabasePath(), modDatabase::StatsDatabasePath()})
        fs::copy_file(p, keep / p.filename(), fs::copy_options::overwrite_existing);
    const Generation oldSave{5, 3, "old"};
    const Generation newSave{7, 2, "new"};

    int iLoaded = 0, iRefused = 0, iSetAside = 0;
    for (int iStep = 1;; ++iStep) {
        ASSERT_LT(iStep, 200);
        PutBackBeforeTheSave(keep, folder);

        bool bKilled = false;
        ASSERT_NO_FATAL_FAILURE(bKilled = KilledBeforeStep(iStep, modGameFlows::SaveGame));
        const bool bDroppedLinks = fs::exists(fs::symlink_status(folder / ".old" / "stats.dat-wal"));
        iSetAside += bDroppedLinks;
        if (platform::FindLink(folder, {".old"})) {
            // The save had not yet moved the backup aside: the folder is as it was.
            ++iRefused;
            fx.host.ExpectMessage("is a link, where a save holds only files and folders of its own");
            EXPECT_EQ(modGameFlows::LoadSave("Small League"), 0) << "killed before step " << iStep;
            continue;
        }
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1) << "killed before step " << iStep;
        ++iLoaded;
        const Generation loaded = OpenLeague();
        if (!(loaded == oldSave || loaded == newSave))
            ADD_FAILURE() << "killed before step " << iStep << ": week " << loaded.iWeek << ", " << loaded.lEmails
                          << " e-mails, notes " << loaded.sNotes;
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / ".old"))) << "killed before step " << iStep;
        if (!bKilled) {
            EXPECT_EQ(loaded, newSave);
            break;
        }
    }
    EXPECT_GT(iSetAside, 0);
    EXPECT_GT(iRefused, 0);
    EXPECT_EQ(ReadText(outside), "the user's own");
    std::cout << "[ kill points ] a save over links beside the backup's databases: " << iLoaded << " load, "
              << iRefused << " refused as before the save (" << iSetAside << " with the links in the dropped backup)\n";
}

// A new league saved over a save of the same name (one of today's, or one an
// older version wrote), killed before any one of its changes to the disk: the
// saves folder then lists that name once, and it loads as the old save or the
// new league, whole.
TEST(NewLeagueKilled, OverAnExistingSaveOneWholeSaveOfTheNameIsListed) {
    LeagueFixture fx("/dev/shm");
    const fs::path folder = modGameFlows::SaveFolderOf("Small League");
    const fs::path keep = fx.folders.Root() / "keep";
    fs::create_directories(keep);
    g_oConfig->iWeek = 5;
    WriteText(platform::DataPath("current\\data\\notes.txt"), "old");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const Generation oldSave{5, 3, "old"};
    const Generation newSave{7, 2, "new"};
    fs::copy(folder, keep / "save", fs::copy_options::recursive);
    fs::copy(folder, keep / "older", fs::copy_options::recursive);
    MakeOlder(keep / "older");
    modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id = 1");
    for (const fs::path& p : {modDatabase::SetupDatabasePath(), modDatabase::StatsDatabasePath()})
        fs::copy_file(p, keep / p.filename(), fs::copy_options::overwrite_existing);

    for (const char* sOld : {"save", "older"}) {
        SCOPED_TRACE(sOld);
        int iOld = 0, iNew = 0, iStep = 1;
        for (;; ++iStep) {
            ASSERT_LT(iStep, 300);
            modDatabase::CloseSetupDatabase();
            modDatabase::CloseStatsDatabase();
            for (const auto& e : fs::directory_iterator(modGameFlows::SavesFolder()))
                fs::remove_all(e.path());
            fs::copy(keep / sOld, folder, fs::copy_options::recursive);
            for (const fs::path& p : {modDatabase::SetupDatabasePath(), modDatabase::StatsDatabasePath()})
                fs::copy_file(keep / p.filename(), p, fs::copy_options::overwrite_existing);
            WriteText(platform::DataPath("current\\data\\notes.txt"), "new");
            ResetGameData(0);
            BuildSmallLeague();
            g_oConfig->iWeek = 7;

            bool bKilled = false;
            ASSERT_NO_FATAL_FAILURE(bKilled = KilledBeforeStep(iStep, modGameFlows::SaveNewLeague));
            ASSERT_EQ(modGameFlows::ListSaveGames(), std::vector<std::string>{"Small League"}) << "step " << iStep;
            ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1) << "killed before step " << iStep;
            const Generation loaded = OpenLeague();
            if (loaded == oldSave)
                ++iOld;
            else if (loaded == newSave)
                ++iNew;
            else
                ADD_FAILURE() << "killed before step " << iStep << ": week " << loaded.iWeek << ", " << loaded.lEmails
                              << " e-mails, notes " << loaded.sNotes;
            // Nothing half done is left beside the saves.
            EXPECT_EQ(std::distance(fs::directory_iterator(modGameFlows::SavesFolder()), fs::directory_iterator()), 1);
            if (!bKilled) {
                EXPECT_EQ(loaded, newSave);
                break;
            }
        }
        EXPECT_GT(iOld, 3);
        EXPECT_GT(iNew, 0);
        std::cout << "[ kill points ] a new league over "
                  << (std::string(sOld) == "save" ? "a save: " : "an older version's save: ") << iStep - 1 << " ("
                  << iOld << " old, " << iNew << " new)\n";
    }
}

// A loaded league saved under a new name goes into a folder of its own. Killed
// on the way, that save left the folder listed with no save in it ("No Save
// available"). Now every save listed loads whole: the old one as it was, the
// new name only once its save is whole, and saving again works.
TEST(SaveKilled, ALeagueSavedUnderANewNameListsOnlyWholeSaves) {
    LeagueFixture fx("/dev/shm");
    const fs::path keep = fx.folders.Root() / "keep";
    fs::create_directories(keep);
    g_oConfig->iWeek = 5;
    WriteText(platform::DataPath("current\\data\\notes.txt"), "old");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const Generation oldSave{5, 3, "old"};
    const Generation newSave{7, 2, "new"};
    fs::copy(modGameFlows::SavesFolder(), keep / "saves", fs::copy_options::recursive);
    modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id = 1");
    for (const fs::path& p : {modDatabase::SetupDatabasePath(), modDatabase::StatsDatabasePath()})
        fs::copy_file(p, keep / p.filename(), fs::copy_options::overwrite_existing);

    int iNew = 0, iStep = 1;
    for (;; ++iStep) {
        ASSERT_LT(iStep, 300);
        modDatabase::CloseSetupDatabase();
        modDatabase::CloseStatsDatabase();
        fs::remove_all(modGameFlows::SavesFolder());
        fs::copy(keep / "saves", modGameFlows::SavesFolder(), fs::copy_options::recursive);
        for (const fs::path& p : {modDatabase::SetupDatabasePath(), modDatabase::StatsDatabasePath()})
            fs::copy_file(keep / p.filename(), p, fs::copy_options::overwrite_existing);
        modDatabase::OpenSetupDatabase();
        modDatabase::OpenStatsDatabase();
        // The league the old save was loaded into, played on and given a new name.
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
        modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id = 1");
        WriteText(platform::DataPath("current\\data\\notes.txt"), "new");
        g_oConfig->iWeek = 7;
        g_oLeague->SetSaveName("Renamed League");
        modDatabase::CloseSetupDatabase();
        modDatabase::CloseStatsDatabase();

        bool bKilled = false;
        ASSERT_NO_FATAL_FAILURE(bKilled = KilledBeforeStep(iStep, modGameFlows::SaveGame));
        modDatabase::OpenSetupDatabase();
        modDatabase::OpenStatsDatabase();
        const auto asSaves = modGameFlows::ListSaveGames();
        ASSERT_TRUE(asSaves == std::vector<std::string>{"Small League"} ||
                    asSaves == (std::vector<std::string>{"Renamed League", "Small League"}))
            << "step " << iStep << ": " << asSaves.size() << " saves listed";
        EXPECT_EQ(std::distance(fs::directory_iterator(modGameFlows::SavesFolder()), fs::directory_iterator()),
                  static_cast<std::ptrdiff_t>(asSaves.size()))
            << "step " << iStep;
        for (const std::string& sSave : asSaves) {
            ASSERT_EQ(modGameFlows::LoadSave(sSave), 1) << sSave << ", killed before step " << iStep;
            EXPECT_EQ(OpenLeague(), sSave == "Small League" ? oldSave : newSave) << sSave << ", step " << iStep;
            g_oConfig->iWeek = 8;
            ASSERT_EQ(modGameFlows::SaveGame(), 1) << sSave << ", step " << iStep;
            ASSERT_EQ(modGameFlows::LoadSave(sSave), 1) << sSave << ", step " << iStep;
            EXPECT_EQ(g_oConfig->iWeek, 8) << sSave << ", step " << iStep;
        }
        iNew += asSaves.size() == 2;
        if (!bKilled) {
            EXPECT_EQ(asSaves.size(), 2u);
            break;
        }
    }
    EXPECT_GT(iStep - iNew, 3);
    EXPECT_GT(iNew, 0);
}

namespace {
std::int16_t LoadSmallLeague() { return modGameFlows::LoadSave("Small League"); }
} // namespace

// A load that finishes a save cut short after its manifest, killed before any
// one of its changes to the disk: the next load still gives the finished save,
// whole, and the folder keeps the generation before it as its backup.
TEST(LoadKilled, TheNextLoadGivesTheFinishedSaveWhole) {
    LeagueFixture fx("/dev/shm");
    const fs::path folder = modGameFlows::SaveFolderOf("Small League");
    const fs::path keep = fx.folders.Root() / "keep";
    fs::create_directories(keep);
    g_oConfig->iWeek = 5;
    WriteText(platform::DataPath("current\\data\\notes.txt"), "old");
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    g_oConfig->iWeek = 7;
    modDatabase::g_dbStats.Execute("DELETE FROM Emails WHERE Id = 1");
    WriteText(platform::DataPath("current\\data\\notes.txt"), "new");
    // The save stops right after its manifest is on disk: the load turns it over.
    bool bCommitted = false;
    platform::SetFileOperationHook([&](const char* sWhat) {
        const std::string s = sWhat;
        if (bCommitted && s != "sync folder")
            throw platform::FileFormatError("stopped");
        if (s == "rename" && fs::exists(folder / ".new" / "save.manifest.tmp"))
            bCommitted = true;
    });
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    platform::SetFileOperationHook(nullptr);
    ASSERT_TRUE(fs::exists(folder / ".new" / "save.manifest"));
    fs::copy(folder, keep / "save", fs::copy_options::recursive);
    const Generation newSave{7, 2, "new"};

    int iStep = 1;
    for (;; ++iStep) {
        ASSERT_LT(iStep, 300);
        modDatabase::CloseSetupDatabase();
        modDatabase::CloseStatsDatabase();
        fs::remove_all(folder);
        fs::copy(keep / "save", folder, fs::copy_options::recursive);
        // The working league is another one: the load must replace all of it.
        WriteText(platform::DataPath("current\\data\\notes.txt"), "working");
        g_oConfig->iWeek = 9;

        bool bKilled = false;
        ASSERT_NO_FATAL_FAILURE(bKilled = KilledBeforeStep(iStep, LoadSmallLeague));
        ASSERT_EQ(modGameFlows::ListSaveGames(), std::vector<std::string>{"Small League"}) << "step " << iStep;
        ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1) << "killed before step " << iStep;
        EXPECT_EQ(OpenLeague(), newSave) << "killed before step " << iStep;
        EXPECT_FALSE(fs::exists(folder / ".new")) << "killed before step " << iStep;
        EXPECT_EQ(ReadText(folder / "backup" / "data" / "notes.txt"), "old") << "killed before step " << iStep;
        if (!bKilled)
            break;
    }
    EXPECT_GT(iStep, 3);
    std::cout << "[ kill points ] a load that finishes a staged save: " << iStep - 1 << "\n";
}

// A week's games leave their players' season rows held in memory until
// something reads the table. A save made then copied the working file
// without them, and the league loaded from it had lost the week's season
// statistics.
TEST(SaveOfAPlayedWeek, CarriesTheSeasonRowsTheWeekLeftHeld) {
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    auto& cfg = *g_oConfig;
    cfg.iAutosave = 0;
    cfg.SetStage("Season");
    g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
    g_oOptions->SetHumanRosterAI(0, cfg.iTeamSelected);
    cfg.iWeek = 4; // the small league's first week of games
    modSimEngine::SimWeek();
    ASSERT_TRUE(modSimEngine::g_asFailedGames.empty());
    const std::string sSeason = modSimEngine::NumberedTable("PlayerStats", cfg.iYearStart);
    const std::string sGames = "SELECT TOTAL(Games), COUNT(*) FROM " + sSeason;
    ASSERT_EQ(modGameFlows::SaveGame(), 1);
    const fs::path folder = modGameFlows::SaveFolderOf(g_oLeague->GetSaveName());
    SQLite::Database saved((folder / "stats.dat").string(), SQLite::OPEN_READONLY);
    SQLite::Statement st(saved, sGames);
    ASSERT_TRUE(st.executeStep());
    const auto live = modDatabase::g_dbStats.QueryRow(sGames);
    ASSERT_TRUE(live);
    EXPECT_GT((*live)[0].AsDouble(), 0);
    EXPECT_EQ(st.getColumn(0).getDouble(), (*live)[0].AsDouble());
    EXPECT_EQ(st.getColumn(1).getInt64(), (*live)[1].AsLong());
    ASSERT_EQ(modGameFlows::LoadSave(folder.filename().string()), 1);
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue(sGames).AsDouble(), (*live)[0].AsDouble());
}
