// The main window, its title screen and its exit prompt, offscreen.
#include "platform/Host.h"
#include "ui/QtHost.h"
#include "ui/frmHTML.h"
#include "ui/frmMDIMain.h"
#include "ui/frmMenu.h"
#include "ui/frmOpen.h"
#include "ui/frmTeamSummary.h"
#include "ui/frmTitleBar.h"
#include "ui/modInterface.h"
#include "UiApp.h"
#include "UiEvents.h"
#include "core/modGlobals.h"
#include "season/modWeek.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>

using ui_testing::Click;
using ui_testing::Hover;

TEST(Shell, WindowSizeByScreenAndIniFlag) {
    // The full size only on a screen exactly 768 high and with the ini file's leave.
    EXPECT_EQ(frmMDIMain::WindowSize(768, 1), QSize(1024, 768));
    EXPECT_EQ(frmMDIMain::WindowSize(768, 0), QSize(1019, 762));
    for (const int iHeight : {720, 767, 769, 1080})
        EXPECT_EQ(frmMDIMain::WindowSize(iHeight, 1), QSize(1019, 762)) << iHeight;
}

TEST(Shell, TheProgressWindowGivesBackTheMainWindowsState) {
    ui_testing::UiApp();
    testing_support::BuiltProgramFolder folders;
    frmMDIMain window;
    QtHost host(&window);
    platform::SetHost(&host);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sideline"));
    platform::Host().ProgressOpen(3, "Working");
    EXPECT_FALSE(window.isEnabled());
    auto* pLoading = window.findChild<frmLoading*>(QStringLiteral("frmLoading"));
    ASSERT_TRUE(pLoading);
    EXPECT_EQ(pLoading->lblAction->text(), "Working");
    platform::Host().ProgressTick(1);
    EXPECT_EQ(pLoading->lblPercent->text(), "33%");
    platform::Host().ProgressClose();
    EXPECT_TRUE(window.isEnabled());
    // A window disabled before stays disabled after.
    window.setEnabled(false);
    platform::Host().ProgressOpen(3, "Working");
    platform::Host().ProgressClose();
    EXPECT_FALSE(window.isEnabled());
    platform::SetHost(nullptr);
}

TEST(Shell, WorkAskingForEventsOftenLetsThemThroughEveryFewMilliseconds) {
    ui_testing::UiApp();
    QWidget window;
    QtHost host(&window);
    int iRun = 0;
    const auto post = [&iRun] { QMetaObject::invokeMethod(qApp, [&iRun] { ++iRun; }, Qt::QueuedConnection); };
    // The first call lets a waiting event through.
    post();
    host.DoEvents();
    EXPECT_EQ(iRun, 1);
    // Calls straight after it leave the next one waiting...
    post();
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < 1000; ++i)
        host.DoEvents();
    if (burst.elapsed() < 8) {
        EXPECT_EQ(iRun, 1);
    }
    // ...which the first call after a few milliseconds lets through.
    QElapsedTimer wait;
    wait.start();
    while (iRun < 2 && wait.elapsed() < 2000)
        host.DoEvents();
    EXPECT_EQ(iRun, 2);
}

TEST(Shell, TitleScreenButtonsLightOneAtATime) {
    ui_testing::UiApp();
    testing_support::BuiltProgramFolder folders;
    testing_support::ScriptedHost host;
    modGlobals::ResetGameData(0);
    frmMDIMain window;
    frmOpen* pOpen = window.TitleScreen();
    ASSERT_TRUE(pOpen);
    EXPECT_TRUE(pOpen->lblGameVersion->text().startsWith("Version: "));
    EXPECT_EQ(frmOpen::VersionText(1, 6, 2), "Version: 1.62");
    Hover(pOpen->lblLoadSavedGame);
    const QImage second = pOpen->imgMenu->pixmap().toImage();
    EXPECT_FALSE(second.isNull());
    Hover(pOpen->lblExitGame);
    EXPECT_NE(pOpen->imgMenu->pixmap().toImage(), second);
    Hover(pOpen);
    EXPECT_TRUE(pOpen->imgMenu->pixmap().isNull());
    // No home page set: the button opens nothing and the screen stays.
    EXPECT_EQ(frmOpen::HomePage(), "");
    Click(pOpen->lblUpdate);
    EXPECT_TRUE(window.TitleScreen());
    // The overlay-close button with no overlay does nothing.
    Click(window.TitleBar()->lblClosePlayer);
    EXPECT_EQ(frmTitleBar::g_iPlayerCard, 0);
}

// The title bar's help button with no manual in the program folder says so,
// where it would otherwise do nothing at all.
TEST(Shell, TheHelpButtonSaysWhenTheManualIsMissing) {
    ui_testing::UiApp();
    testing_support::TempFolders folders; // an empty program folder
    testing_support::ScriptedHost host;
    frmTitleBar bar;
    host.ExpectMessage("The manual could not be found: " +
                       (folders.ProgramFolder() / "help" / "sidelinemanual.pdf").string());
    Click(bar.lblHelp);
    EXPECT_EQ(host.Messages().size(), 1u);
}

// Start-up looks for the page viewer once a run: without one, the warning
// shows once the window is up, over the title screen, and not again.
TEST(Shell, StartUpWarnsOnceWhenThePageViewerIsMissing) {
    ui_testing::UiApp();
    testing_support::BuiltProgramFolder folders;
    testing_support::ScriptedHost host;
    host.AllowMessages();
    modGlobals::ResetGameData(0);
    ASSERT_FALSE(frmHTML::HasWebView()); // the screen tests link no web engine
    frmMDIMain::g_bPageViewerChecked = false;
    const std::vector<std::string> warning{
        "Requires an installation of the HTML viewer component version 5.5 or higher "
        "(It doesn't have to be your default browser, it just needs to be installed.)  "
        "A compatible version was not detected -- You may encounter problems with the game under your current "
        "configuration."};
    {
        frmMDIMain window;
        window.show();
        EXPECT_TRUE(host.Messages().empty()) << "the warning came before the window";
        QCoreApplication::processEvents();
        EXPECT_EQ(host.Messages(), warning);
        ASSERT_TRUE(window.TitleScreen());
        EXPECT_TRUE(window.TitleScreen()->isVisible());
    }
    {
        frmMDIMain again;
        again.show();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(host.Messages(), warning);
    EXPECT_TRUE(frmMDIMain::g_bPageViewerChecked);
}

TEST(Shell, ExitNoKeepsEverythingYesEnds) {
    ui_testing::UiApp();
    testing_support::BuiltProgramFolder folders;
    testing_support::ScriptedHost host;
    modGlobals::ResetGameData(0);
    frmMDIMain window;
    window.show();
    // The title screen's exit: no save is offered.
    host.QueueAnswer(0);
    Click(window.TitleScreen()->lblExitGame);
    EXPECT_EQ(host.Questions().back(), "Really Exit?");
    EXPECT_TRUE(window.isVisible());
    // The window's close with no league open asks only whether to exit.
    host.QueueAnswer(0);
    window.close();
    EXPECT_TRUE(window.isVisible());
    host.QueueAnswer(1);
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(host.Questions(), (std::vector<std::string>{"Really Exit?", "Really exit?", "Really exit?"}));
    ui_testing::ClearQuit();
}

// Every way out stops the music, with no name and without a word: the title
// screen's exit once, the window's close at its prompt and again as it
// unloads, also when a running season has to unwind first. A no stops nothing.
TEST(Shell, EveryWayOutStopsTheMusic) {
    ui_testing::UiApp();
    testing_support::BuiltProgramFolder folders;
    testing_support::ScriptedHost host; // fails the test on any message
    std::vector<std::string> commands;
    modGlobals::g_oMusic->SetCommandLayer([&commands](const std::string& sCommand, std::string&, std::size_t) -> long {
        commands.push_back(sCommand);
        return 263; // no such device, as on this platform
    });
    using Commands = std::vector<std::string>;
    {
        modGlobals::ResetGameData(0);
        frmMDIMain window;
        window.show();
        host.QueueAnswer(0);
        Click(window.TitleScreen()->lblExitGame);
        host.QueueAnswer(0);
        window.close();
        EXPECT_EQ(commands, Commands{});
        host.QueueAnswer(1);
        Click(window.TitleScreen()->lblExitGame);
        EXPECT_EQ(commands, Commands{"close "});
        ui_testing::ClearQuit();
    }
    commands.clear();
    {
        modGlobals::ResetGameData(0);
        frmMDIMain window;
        window.show();
        host.QueueAnswer(1);
        window.close();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(commands, (Commands{"close ", "close "}));
        ui_testing::ClearQuit();
    }
    commands.clear();
    {
        modGlobals::ResetGameData(0);
        frmMDIMain window;
        window.show();
        modGlobals::g_iSimming = 1; // a week being simulated: the close waits for it
        host.QueueAnswer(1);
        window.close();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(commands, Commands{"close "});
        modGlobals::g_iSimming = 0;
        QElapsedTimer wait;
        wait.start();
        while (window.isVisible() && wait.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(commands, (Commands{"close ", "close "}));
        host.ClearAbandon();
        ui_testing::ClearQuit();
    }
    modGlobals::g_oMusic->SetCommandLayer({});
}

TEST(Shell, AFailedSaveAtExitKeepsTheProgramOpen) {
    ui_testing::UiApp();
    testing_support::BuiltProgramFolder folders;
    testing_support::ScriptedHost host;
    host.AllowMessages();
    modGlobals::ResetGameData(0);
    frmMDIMain window;
    window.show();
    // A league in memory with nowhere to save it: the save fails and says so.
    modGlobals::g_oConfig->iYear = 2030;
    modGlobals::g_oLeague->SetSaveName("\xD0\x96"); // a letter the save file cannot hold
    modGlobals::g_iScreen = 20;
    host.QueueAnswer(1);
    host.QueueAnswer(1);
    window.close();
    EXPECT_EQ(host.Questions(), (std::vector<std::string>{"Really exit?", "Do you wish to save before exiting?"}));
    EXPECT_TRUE(window.isVisible());
    // On the game screen no save is offered.
    modGlobals::g_iScreen = 200;
    host.QueueAnswer(1);
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(host.Questions().size(), 3u);
    modGlobals::g_iScreen = 0;
    ui_testing::ClearQuit();
}

TEST(Shell, AStageChangeHoldsTheScreensAndPanelsAndGivesBackWhatItTook) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    frmMDIMain window;
    window.ShowLeague();
    QPointer<QWidget> pStage = modInterface::LoadScreen("Status");
    ASSERT_TRUE(pStage);
    ASSERT_TRUE(window.TeamSummary());
    // Something else had the summary panel disabled already.
    window.TeamSummary()->setEnabled(false);

    modWeek::Services().DisableForms();
    EXPECT_FALSE(pStage->isEnabled());
    EXPECT_FALSE(window.ControlPanel()->isEnabled());
    EXPECT_TRUE(window.TitleBar()->isEnabled());
    modWeek::Services().EnableForms();
    EXPECT_TRUE(pStage->isEnabled());
    EXPECT_TRUE(window.ControlPanel()->isEnabled());
    EXPECT_FALSE(window.TeamSummary()->isEnabled());
}
