// An action that fails never ends the game. The open save's card folder goes
// bad after the load (a plain file or a link in its place): a click on a
// player tells what failed, writes nothing anywhere and leaves the league as
// it was, and the screen answers the next click. An error that escapes any
// event is told by the game's application, which goes on. A week the disk
// breaks off midway is told with the word that the league is not whole, and
// neither the control panel's Save nor the exit saves that league. Screen
// actions of several steps broken off at a step that fails say what failed
// and leave the league as they found it.
#include "UiApp.h"
#include "UiEvents.h"
#include "common/modEmails.h"
#include "core/LeagueWhole.h"
#include "core/clsNameList.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "persistence/modMultiplayer.h"
#include "platform/OwnFiles.h"
#include "playbook/modOffPlayDiag.h"
#include "reports/modPlayerCard.h"
#include "stats/modStatSupport.h"
#include "support/LeagueDigest.h"
#include "support/OtherProgramLock.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/ctlBudgetParts.h"
#include "ui/ctlLeaderGrid.h"
#include "ui/ctlOffPlayField.h"
#include "ui/frmBudget.h"
#include "ui/frmCoachHire.h"
#include "ui/frmEmail.h"
#include "ui/frmLeaders.h"
#include "ui/frmMDIMain.h"
#include "ui/frmMenu.h"
#include "ui/frmPlayerEdit.h"
#include "ui/frmWeekSchedule.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

class BrokenCardFolder : public testing::Test {
protected:
    void SetUp() override {
        modGlobals::g_oConfig->SetStage("Season");
        modGameFlows::g_sSaveFolder = "scratch";
        platform::MakeRealFolder(modPlayerCard::CardFolder());
        window.ShowLeague();
        // One tackler, so the leaders list a player to click.
        m_lPlayer = (*modGlobals::g_oPlayers->begin())->Id;
        const auto& p = *modGlobals::g_oPlayers->begin();
        modDatabase::g_dbStats.Execute(
            "INSERT OR REPLACE INTO PlayerStats" + std::to_string(modStatSupport::StatSeasonYear()) +
                " (PlayerId, TeamId, FirstName, LastName, pos, Games, DefSoloTackles) VALUES (?, ?, ?, ?, ?, 10, 50)",
            {static_cast<long long>(p->Id), p->Team, static_cast<long long>(p->lFirstName),
             static_cast<long long>(p->lLastName), p->pos});
        fs::create_directories(victim);
    }
    void TearDown() override { modGameFlows::g_sSaveFolder.clear(); }

    QApplication& app = ui_testing::UiApp();
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    frmMDIMain window;
    std::int32_t m_lPlayer = 0;
    fs::path victim = league.Folders().Root() / "victim";
};

TEST_F(BrokenCardFolder, AClickOnAPlayerSaysWhatFailedAndTheGameGoesOn) {
    const fs::path cards = modPlayerCard::CardFolder();
    struct Case {
        const char* sName;
        void (*fnSpoil)(const fs::path& cards, const fs::path& victim);
        const char* sWhy;
    };
    const Case cases[] = {
        {"a plain file", [](const fs::path& c, const fs::path&) { std::ofstream(c) << "x"; }, " is not a folder"},
        {"a link to a folder", [](const fs::path& c, const fs::path& v) { fs::create_directory_symlink(v, c); },
         " is a link, where the game keeps a folder of its own"},
    };
    auto* pLeaders = dynamic_cast<frmLeaders*>(modInterface::LoadScreen("LeagueLeaders"));
    ASSERT_TRUE(pLeaders);
    emit pLeaders->cmbStat->activated(7); // "Defense": the tackler heads the list
    QWidget* pName = pLeaders->grdLeaders->Label(clsLeadersModel::kNameColumn, 1);
    ctlOffPlayField field(nullptr);
    modOffPlayDiag::g_alOffDiagIds[1] = m_lPlayer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        fs::remove_all(cards);
        c.fnSpoil(cards, victim);
        const auto before = testing_support::LeagueDigest();
        const std::size_t nBefore = host.Messages().size();
        const std::string sMessage = "That could not be done: " + platform::ShownPath(cards) + c.sWhy + ".";
        host.ExpectMessage(sMessage);
        ui_testing::DoubleClick(pName);
        host.ExpectMessage(sMessage);
        ui_testing::Click(field.LabelAt(1));
        ASSERT_EQ(host.Messages().size(), nBefore + 2);
        for (std::size_t i = nBefore; i < nBefore + 2; ++i)
            EXPECT_EQ(host.Messages()[i], sMessage);
        EXPECT_EQ(testing_support::LeagueDigest(), before);
        EXPECT_TRUE(fs::is_empty(victim));
    }
    // Once the folder is sound again the same click writes the card.
    fs::remove_all(cards);
    platform::MakeRealFolder(cards);
    ui_testing::DoubleClick(pName);
    EXPECT_TRUE(fs::exists(modPlayerCard::CardPath(m_lPlayer)));
    modOffPlayDiag::g_alOffDiagIds = {};
}

// A widget whose click throws what the test gives it.
class Thrower : public QWidget {
public:
    std::function<void()> fnThrow;

protected:
    void mousePressEvent(QMouseEvent*) override { fnThrow(); }
};

TEST(GameApplication, AnErrorEscapingAnEventIsToldAndTheLoopGoesOn) {
    ui_testing::UiApp();
    testing_support::ScriptedHost host;
    Thrower w;
    w.resize(20, 20);
    w.fnThrow = [] { throw std::runtime_error("the page is gone"); };
    host.ExpectMessage("That could not be done: the page is gone");
    ui_testing::Click(&w);
    w.fnThrow = [] { throw 7; };
    host.ExpectMessage("That could not be done: an unknown error");
    ui_testing::Click(&w);
    EXPECT_EQ(host.Messages().size(), 2u);
    // Leaving under a running game is no error: nothing is told.
    w.fnThrow = [] { throw modSimEngine::GameAbandoned(); };
    ui_testing::Click(&w);
    EXPECT_EQ(host.Messages().size(), 2u);
}

// The disk refuses every write from the week's upkeep on: SIM WEEK stops with
// what failed and the word that the league is not whole; then the control
// panel's Save refuses the league, saying why, and so does the exit, which
// closes the game without asking to save and leaves no save behind.
TEST(WeekBrokenOff, TheWeekSaysSoAndNeitherSaveNorExitKeepsTheLeague) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    cfg.iWeek = 5;
    modGlobals::g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
    modGlobals::g_oOptions->SetHumanRosterAI(0, cfg.iTeamSelected);
    testing_support::RefusingDisk disk;
    auto services = modSimEngine::LeagueWeekServices();
    services.RecoverInjuries = [&disk, recover = services.RecoverInjuries] {
        disk.RefuseFromNow();
        recover();
    };
    modSimEngine::SetWeekServices(services);
    const fs::path folder = modGameFlows::SaveFolderOf(modGlobals::g_oLeague->GetSaveName());
    {
        frmMDIMain window;
        window.show();
        window.ShowLeague();
        modInterface::LoadScreen("WeekSched");
        auto* pWeek = window.WorkArea()->findChild<frmWeekSchedule*>(QStringLiteral("frmWeekSchedule"));
        ASSERT_TRUE(pWeek);
        const std::size_t nBefore = host.Messages().size();
        ui_testing::Click(pWeek->lblButton[1]);
        modSimEngine::ResetWeekServices();
        disk.Lift();
        ASSERT_GT(disk.Refused(), 0u);
        ASSERT_GT(host.Messages().size(), nBefore);
        const std::string sTold = host.Messages().back();
        EXPECT_EQ(sTold.rfind("That could not be done: the league's files could not be read or written.\n", 0), 0u) << sTold;
        EXPECT_NE(sTold.find(std::string("\n") + modGlobals::kLeagueLeftNotWhole), std::string::npos) << sTold;
        EXPECT_FALSE(modGlobals::LeagueIsWhole());

        ASSERT_TRUE(window.ControlPanel());
        ui_testing::Click(window.ControlPanel()->lblSave);
        EXPECT_EQ(host.Messages().back(), modGlobals::kNotWholeSaveRefused);
        const std::size_t nTold = host.Messages().size();
        host.QueueAnswer(1);
        window.close();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(host.Questions().back(), "Really exit?");
        ASSERT_EQ(host.Messages().size(), nTold + 1);
        EXPECT_EQ(host.Messages().back(), modGlobals::kNotWholeSaveRefused);
        ui_testing::ClearQuit();
    }
    EXPECT_FALSE(fs::exists(folder));
}

// What a screen action may change beyond the save file and the databases: the
// name pools the editors add to and the list of deleted mails a coach file
// carries.
std::vector<std::string> LeagueAndLists() {
    auto lines = testing_support::WholeLeague();
    lines.push_back("first names " + std::to_string(modGlobals::g_oFirstNames->Count()));
    lines.push_back("last names " + std::to_string(modGlobals::g_oLastNames->Count()));
    for (std::int32_t i = 1; i <= modMultiplayer::g_lDeletedEmailCount; ++i)
        lines.push_back("deleted mail " +
                        std::to_string(modMultiplayer::g_alDeletedEmailIds[static_cast<std::size_t>(i)]));
    return lines;
}

// Screen actions that change the league in more than one step, each broken off
// at a step that fails (the disk refusing the database's writes, or what the
// action needs missing): the click tells "That could not be done: " and what
// failed, and the league is as it was and whole, with nothing more said.
TEST(ScreenActionsBrokenOff, EachSaysWhatFailedAndLeavesTheLeagueAsItWas) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Training Camp");
    cfg.iWeek = 1;
    modEmails::AddEmail("AD", "A mail to delete", "Text", cfg.iWeek, cfg.GetStage(), 3, cfg.iTeamSelected, 0, 0, 0);
    frmMDIMain window;
    window.ShowLeague();
    clsTeam& user = *modGlobals::g_oTeams->ItemById(cfg.iTeamSelected);
    struct Case {
        const char* sName;
        // Opens the screen and makes the edit; gives the control whose click
        // is broken off.
        std::function<QWidget*()> fnOpen;
        bool bDiskRefuses; // else fnOpen took away what the action needs
        std::string sTold;
    };
    const Case cases[] = {
        {"the player editor's save of a new first name, number and weight",
         [] {
             auto* pForm = qobject_cast<frmPlayerEdit*>(modInterface::LoadScreen("PlayerEditor"));
             ui_testing::Type(pForm->txtFirstName, QStringLiteral("Zebulon"));
             const auto other = [](QLineEdit* pBox, const char* sText, const char* sElse) {
                 ui_testing::Type(pBox, QString::fromLatin1(pBox->text() == sText ? sElse : sText));
             };
             other(pForm->txtNumber, "77", "78");
             other(pForm->txtWeight, "250", "251");
             return pForm->lblSave;
         },
         true, "That could not be done: the first name \"Zebulon\" could not be stored, so nothing of the edit was kept"},
        {"the coach editor's save of a new last name and experience",
         [] {
             auto* pForm = qobject_cast<frmPlayerEdit*>(modInterface::LoadScreen("CoachEditor"));
             ui_testing::Type(pForm->txtCoachLastName, QStringLiteral("Quillfeather"));
             ui_testing::Type(pForm->txtExperience,
                              pForm->txtExperience->text() == "31" ? QStringLiteral("32") : QStringLiteral("31"));
             return pForm->lblSave;
         },
         true, "That could not be done: the last name \"Quillfeather\" could not be stored, so nothing of the edit was kept"},
        {"the inbox's delete of a mail",
         [] {
             auto* pForm = qobject_cast<frmEmail*>(modInterface::LoadScreen("Email"));
             ui_testing::Click(pForm->lblSubject[1]);
             return pForm->lblDelete;
         },
         true, "That could not be done: the league's files could not be read or written"},
        {"the budget's suggestion with the defensive coordinator's post empty",
         [&user] {
             user.DefCoord = 0;
             user.Trainer = 1; // a salary of the coach's own, which a suggestion changes
             auto* pForm = qobject_cast<frmBudget*>(modInterface::LoadScreen("Budget"));
             return pForm->oMap->lblSuggest;
         },
         false, "That could not be done: The staff budget of " + user.GetTeamName() +
                    " cannot be spent: its defensive coordinator post names no coach."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        const std::int32_t lDefCoord = user.DefCoord, lTrainer = user.Trainer;
        QWidget* pClicked = c.fnOpen();
        ASSERT_TRUE(pClicked);
        const auto before = LeagueAndLists();
        const std::size_t nTold = host.Messages().size();
        host.ExpectMessage(c.sTold);
        {
            testing_support::RefusingDisk disk;
            if (c.bDiskRefuses)
                disk.RefuseFromNow();
            ui_testing::Click(pClicked);
            EXPECT_EQ(disk.Refused() > 0, c.bDiskRefuses);
        }
        ASSERT_EQ(host.Messages().size(), nTold + 1);
        EXPECT_EQ(host.Messages().back().rfind(c.sTold, 0), 0u) << host.Messages().back();
        EXPECT_EQ(LeagueAndLists(), before);
        EXPECT_TRUE(modGlobals::LeagueIsWhole());
        user.DefCoord = lDefCoord;
        user.Trainer = lTrainer;
    }
}

// The case in the window: another program holds the league's
// statistics while the coach fires his offensive coordinator. The firing is
// made and the league stays whole; the list's reading is refused, and the
// coach reads that it was done and the screen not redrawn. Once the lock
// goes, the league saves so.
TEST(ChangeMadeUnderALock, FiringACoordinatorIsToldAsDoneAndSavesSo) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Offseason");
    cfg.iWeek = 2;
    frmMDIMain window;
    window.ShowLeague();
    clsTeam& user = *modGlobals::g_oTeams->ItemById(cfg.iTeamSelected);
    const std::int32_t lFired = user.OffCoord;
    ASSERT_GT(lFired, 0);
    auto* pForm = qobject_cast<frmCoachHire*>(modInterface::LoadScreen("CoachHire"));
    ASSERT_TRUE(pForm);
    ui_testing::Click(pForm->lblCurrCoach[1]);
    host.QueueAnswer(1);
    const std::string sTold =
        "That was done, but the screen could not be redrawn: another program holds the league's files.";
    host.ExpectMessage(sTold);
    {
        testing_support::OtherProgramLock other(modDatabase::StatsDatabasePath(),
                                                testing_support::OtherProgramLock::eHold::Writing);
        ui_testing::Click(pForm->lblButton);
    }
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages().back(), sTold);
    EXPECT_EQ(user.OffCoord, 0);
    EXPECT_EQ(modGlobals::g_oCoaches->ItemById(lFired)->Team, 0);
    EXPECT_TRUE(modGlobals::LeagueIsWhole());
    EXPECT_EQ(modGameFlows::SaveGame(), 1);
    ASSERT_EQ(modGameFlows::LoadSave(modGlobals::g_oLeague->GetSaveName()), 1);
    // The load made the league anew: its objects are new ones.
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(modGlobals::g_oConfig->iTeamSelected)->OffCoord, 0);
}

} // namespace
