// A newcomer's first steps through the real windows, offscreen: the title
// screen, a new league, the stage task screen from Training Camp week 1 to
// the Season, weeks 1 and 2 played from the week screen, save, exit, and the
// save loaded in a new main window with the same results.
#include "ui/frmCreateLeague.h"
#include "ui/frmMDIMain.h"
#include "ui/frmMenu.h"
#include "ui/frmOpen.h"
#include "ui/frmStage.h"
#include "ui/frmWeekSchedule.h"
#include "ui/modScreenParts.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "platform/Random.h"
#include "season/clsSchedule.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "season/clsTeamStanding.h"
#include "core/clsTeam.h"
#include "ui/QtHost.h"
#include "ui/frmPBP.h"
#include "ui/frmTitleBar.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <string>
#include <vector>

using ui_testing::Click;
using ui_testing::Type;

namespace {

// The lookup goes by object name among the work area's direct children, so a screen nested deeper
// is missed. The result is null when no child has both the name and the type TScreen, and callers
// assert it before use.
template <class TScreen>
TScreen* NewcomerPathScreen(frmMDIMain& window, const char* sName) {
    // A screen put away with deleteLater stays a child of the work area until its deferred delete
    // is handled. Flushing those events first keeps findChild from handing back a screen that is
    // about to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.WorkArea()->findChild<TScreen*>(QString::fromLatin1(sName), Qt::FindDirectChildrenOnly);
}

// Each game of week 1 as "home-away home score-away score".
std::vector<std::string> WeekOneResults() {
    // The index is fixed at week 1, whatever week the league has reached, so the same call can be
    // compared later on. A game of team 3 at home to team 7 ending 21 to 14 gives "3-7 21-14";
    // comparing two lists also compares the order of the games.
    std::vector<std::string> results;
    for (const auto& pGame : modGlobals::g_oWeekSchedule[1])
        results.push_back(std::to_string(pGame->HomeId) + "-" + std::to_string(pGame->AwayId) + " " +
                          std::to_string(pGame->GetTotalHomeScore()) + "-" + std::to_string(pGame->GetTotalAwayScore()));
    return results;
}

} // namespace

TEST(NewcomerPath, FromTheTitleScreenToSeasonWeekThreeAndBackFromTheSave) {
    ui_testing::UiApp();
    // Declared ahead of the host and the windows, the folder is destroyed after them, when the
    // test returns.
    testing_support::SmallTemplateProgramFolder folders;
    testing_support::ScriptedHost host;
    host.AllowMessages();
    host.AnswerEveryQuestion(1);
    modGlobals::ResetGameData(0);
    // The fixed seed starts the random numbers from the same point on each run, so a failure can
    // be repeated.
    platform::Randomize(20240918);
    // The picker answers for the user when a save has to be chosen: the first one offered, or no
    // choice when the list is empty. It ignores which kind of pick is asked for, and it stays set
    // until it is cleared at the end of the test.
    modGameFlows::SetSavePicker([](modGameFlows::eSavePick, const std::string&, const std::vector<std::string>& saves) {
        return saves.empty() ? std::optional<std::string>() : std::optional<std::string>(saves.front());
    });
    // Kept outside the two window blocks, because the scores must outlive the first window and the
    // league it frees.
    std::vector<std::string> results;
    {
        frmMDIMain window;
        window.show();
        Click(window.TitleScreen()->lblCreateLeague);
        auto* pCreate = NewcomerPathScreen<frmCreateLeague>(window, "frmCreateLeague");
        ASSERT_TRUE(pCreate);
        Type(pCreate->txtSaveName, "Newcomer");
        Click(pCreate->lblButtons[1]);
        auto* pStage = NewcomerPathScreen<frmStage>(window, "frmStage");
        ASSERT_TRUE(pStage);
        EXPECT_EQ(pStage->lblStageMain->text(), "Training Camp (week 1 of 6)");
        ASSERT_TRUE(window.ControlPanel());
        EXPECT_EQ(window.ControlPanel()->Model().iMenu, clsMenuModel::Camp);

        // Six advances: five weeks and the stage.
        for (int i = 1; i <= 6; ++i) {
            // The screen is looked up again on each pass, since an advance can replace it and a
            // pointer from the pass before could dangle. From week 1 of 6, clicks one to five
            // reach week 6 and the sixth turns the stage to Season, week 1.
            pStage = NewcomerPathScreen<frmStage>(window, "frmStage");
            ASSERT_TRUE(pStage) << i;
            Click(pStage->lblAdvanceWeek);
        }
        ASSERT_EQ(modGlobals::g_oConfig->GetStage(), "Season");
        ASSERT_EQ(modGlobals::g_oConfig->iWeek, 1);
        pStage = NewcomerPathScreen<frmStage>(window, "frmStage");
        ASSERT_TRUE(pStage);
        EXPECT_EQ(pStage->lblStageMain->text(), "Regular season (week 1 of 15)");
        EXPECT_EQ(window.ControlPanel()->Model().iMenu, clsMenuModel::Season);
        // QPixmap has no equality operator, so both pictures are turned into images, which compare
        // by their pixels.
        EXPECT_EQ(window.ControlPanel()->imgLaces->pixmap().toImage(),
                  modScreenParts::Picture(modGlobals::g_sSkinPath + clsMenuModel::LacesPicture(clsMenuModel::Season))
                      .toImage())
            << "the SEASON tab is lit with the stage";

        // The week's last task opens the week screen; its first button plays the week.
        EXPECT_EQ(pStage->lblTasks[10]->text(), "Sim weekly games.");
        Click(pStage->lblTasks[10]);
        auto* pWeek = NewcomerPathScreen<frmWeekSchedule>(window, "frmWeekSchedule");
        ASSERT_TRUE(pWeek);
        Click(pWeek->lblButton[1]);
        ASSERT_EQ(modGlobals::g_oConfig->iWeek, 2);
        results = WeekOneResults();
        // Two empty lists would be equal, and the later comparisons would then pass without
        // proving anything.
        ASSERT_FALSE(results.empty());
        // The buttons rest on the results of the week just played; the week
        // list brings up the next week, which SIM WEEK then plays.
        Click(pWeek->lblButton[1]);
        // Still week 2: this second click on the same button played nothing, as the screen was
        // showing the results of week 1.
        ASSERT_EQ(modGlobals::g_oConfig->iWeek, 2);
        // Changing a combo box from code does not emit activated, which Qt keeps for a choice by
        // the user, so the signal is sent by hand. Index 1 is the second entry, week 2.
        emit pWeek->cmbWeek->activated(1);
        EXPECT_EQ(window.Caption(), "Week 2 Schedule (2015)");
        Click(pWeek->lblButton[1]);
        ASSERT_EQ(modGlobals::g_oConfig->iWeek, 3);
        EXPECT_EQ(window.Caption(), "Week 2 Results (2015)");
        // Playing week 2 must leave the scores of week 1 as they were.
        EXPECT_EQ(WeekOneResults(), results);

        // Nothing saves on its own: the Save button saves, under its progress
        // window and with no message of its own (the load below finds it).
        const std::size_t nMessages = host.Messages().size();
        const std::size_t nOpened = host.ProgressOpenings().size();
        Click(window.ControlPanel()->lblSave);
        EXPECT_EQ(host.Messages().size(), nMessages);
        ASSERT_EQ(host.ProgressOpenings().size(), nOpened + 1);
        EXPECT_EQ(host.ProgressOpenings().back().second, "Saving Game");
        window.close();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(host.Questions().back(), "Do you wish to save before exiting?");
        ui_testing::ClearQuit();
    }
    // An emptied team list proves that what the second window shows comes from the save and not
    // from a league left in memory.
    EXPECT_EQ(modGlobals::g_oTeams->Count(), 0) << "the exit freed the league";
    {
        frmMDIMain window;
        window.show();
        Click(window.TitleScreen()->lblLoadSavedGame);
        ASSERT_EQ(modGlobals::g_oConfig->GetStage(), "Season");
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, 3);
        // The scores read back from the save must match those noted before it was written, game by
        // game.
        EXPECT_EQ(WeekOneResults(), results);
        auto* pStage = NewcomerPathScreen<frmStage>(window, "frmStage");
        ASSERT_TRUE(pStage);
        EXPECT_EQ(pStage->lblStageMain->text(), "Regular season (week 3 of 15)");
        EXPECT_FALSE(window.TitleScreen());
    }
    // The picker, the databases and the game data are shared by the whole program, so they are
    // reset here for the tests that follow.
    modGameFlows::SetSavePicker(nullptr);
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    modGlobals::ResetGameData(0);
}

namespace {

// The Qt host with its watched-game waits and game screen, answering yes to
// every question and keeping messages to itself.
class AnsweringHost : public QtHost {
public:
    using QtHost::QtHost;
    // Messages are dropped, so no message box waits for a click that nobody would make.
    void ShowMessage(const std::string&) override {}
    int AskYesNo(const std::string&) override { return 1; }
};

} // namespace

TEST(NewcomerPath, WatchesHisWeekOneGameCallingThePlaysThenSavesAndReloads) {
    ui_testing::UiApp();
    testing_support::SmallTemplateProgramFolder folders;
    modGlobals::ResetGameData(0);
    platform::Randomize(20240918);
    modGameFlows::SetSavePicker([](modGameFlows::eSavePick, const std::string&, const std::vector<std::string>& saves) {
        return saves.empty() ? std::optional<std::string>() : std::optional<std::string>(saves.front());
    });
    std::vector<std::string> results;
    // Raised inside the timer's callback and read after the window block has closed.
    int iCalls = 0;
    {
        frmMDIMain window;
        AnsweringHost host(&window);
        // The program is given a bare pointer to a local object, so it is cleared again at the end
        // of this block, before the host is destroyed.
        platform::SetHost(&host);
        window.show();
        Click(window.TitleScreen()->lblCreateLeague);
        auto* pCreate = NewcomerPathScreen<frmCreateLeague>(window, "frmCreateLeague");
        ASSERT_TRUE(pCreate);
        Type(pCreate->txtSaveName, "Watcher");
        Click(pCreate->lblButtons[1]);
        for (int i = 1; i <= 6; ++i) {
            auto* pStage = NewcomerPathScreen<frmStage>(window, "frmStage");
            ASSERT_TRUE(pStage) << i;
            Click(pStage->lblAdvanceWeek);
        }
        ASSERT_EQ(modGlobals::g_oConfig->GetStage(), "Season");
        auto* pStage = NewcomerPathScreen<frmStage>(window, "frmStage");
        ASSERT_TRUE(pStage);
        Click(pStage->lblTasks[10]);
        auto* pWeek = NewcomerPathScreen<frmWeekSchedule>(window, "frmWeekSchedule");
        ASSERT_TRUE(pWeek);

        // The user's own game is marked to be watched.
        const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
        // Rows count from 1, so 0 can stand for "not found yet" and ends the loop once a row is
        // set. An id without a game in week 1 yields null and is passed over.
        int iRow = 0;
        for (int k = 1; k < static_cast<int>(pWeek->alGameId.size()) && iRow == 0; ++k)
            if (const auto pGame = modGlobals::g_oWeekSchedule[1].ItemById(pWeek->alGameId[static_cast<std::size_t>(k)]))
                if (pGame->HomeId == iUser || pGame->AwayId == iUser)
                    iRow = k;
        ASSERT_GT(iRow, 0);
        Click(pWeek->lblPlayAction[static_cast<std::size_t>(iRow)]);

        // He starts it at full speed and calls every play of his side with Call Play.
        bool bSawScreen = false;
        // Starts true and is only ever and-ed, so one tick with the shell unlocked turns it false
        // for good. With no tick at all it would stay true, which is why bSawScreen is checked
        // beside it.
        bool bShellLocked = true;
        // The click that plays the week does not return until the watched game is over. The timer
        // fires while the host waits inside that click, and so can press the game screen's
        // buttons.
        QTimer robot;
        robot.setInterval(2);
        QObject::connect(&robot, &QTimer::timeout, &window, [&] {
            frmPBP* pScreen = host.GameScreen();
            // Ticks before the game screen opens, after it closes, or while the host is not
            // waiting do nothing.
            if (!pScreen || !host.IsWaiting())
                return;
            bSawScreen = true;
            // No other league work can start under the game.
            bShellLocked = bShellLocked && !window.ControlPanel()->isEnabled() && pWeek->isEnabled() == false &&
                           window.TitleBar()->isEnabled();
            // A pause value of 0 means the game has not been started, so the speed is chosen and
            // the start button pressed. Later ticks find another value and press Call Play when
            // the host is prompting.
            if (modGamePBP::g_oCallLists.iPause == 0) {
                pScreen->ChooseSpeed(6);
                Click(pScreen->Label("lblTopPBPButtons(1)"));
            } else if (host.IsPrompting()) {
                ++iCalls;
                Click(pScreen->Label("lblBottomButtons(1)"));
            }
        });
        robot.start();
        Click(pWeek->lblButton[1]);
        robot.stop();
        EXPECT_TRUE(bSawScreen);
        EXPECT_TRUE(bShellLocked);
        EXPECT_TRUE(window.ControlPanel()->isEnabled());
        ASSERT_EQ(modGlobals::g_oConfig->iWeek, 2);
        results = WeekOneResults();
        const auto pUser = modGlobals::g_oTeams->ItemById(iUser);
        // One game played gives a sum of 1 whether he won or lost, so the check does not depend on
        // the score.
        EXPECT_EQ(pUser->TeamStanding()->TotalWins + pUser->TeamStanding()->TotalLosses, 1);

        Click(window.ControlPanel()->lblSave);
        window.close();
        EXPECT_FALSE(window.isVisible());
        ui_testing::ClearQuit();
        platform::SetHost(nullptr);
    }
    // More than twenty calls show that the prompts kept coming as the game went on, not just at
    // its start.
    EXPECT_GT(iCalls, 20);
    {
        testing_support::ScriptedHost host;
        host.AllowMessages();
        frmMDIMain window;
        window.show();
        Click(window.TitleScreen()->lblLoadSavedGame);
        // One week was played before the save, so the league comes back at week 2.
        EXPECT_EQ(modGlobals::g_oConfig->iWeek, 2);
        EXPECT_EQ(WeekOneResults(), results);
    }
    modGameFlows::SetSavePicker(nullptr);
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
    modGlobals::ResetGameData(0);
}
