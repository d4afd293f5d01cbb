#include "persistence/modGameFlows.h"

#include "core/modGlobals.h"
#include "persistence/LeagueFixture.h"
#include "persistence/modDatabase.h"
#include "platform/BinaryFile.h"
#include "platform/DurableFiles.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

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

    ASSERT_EQ(modGameFlows::LoadSave("Small League"), 1);
    auto team = g_oTeams->ItemById(kTeamA);
    EXPECT_EQ(team->GetTeamName(), "Sabal Coast");
    EXPECT_EQ(team->GetNickname(), "Skimmers");
    EXPECT_EQ(team->GetCity(), "Pensacola");
    EXPECT_EQ(team->GetState(), "FL");
    EXPECT_EQ(team->lCapacity, 97500);
    EXPECT_EQ(g_oTeams->ItemById(kTeamB)->GetTeamAbbr(), "CTEC");
    EXPECT_TRUE(fs::exists(folder / "helmets" / "ctec-t.gif"));
}
