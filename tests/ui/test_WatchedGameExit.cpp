// Closing the main window while a watched game waits: the game unwinds first
// (nothing recorded, charts restored, files closed), then the window closes
// with no save offered.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "support/EngineFixture.h"
#include "ui/QtHost.h"
#include "ui/frmMDIMain.h"
#include "UiApp.h"
#include "UiEvents.h"
#include "WhenOpen.h"
#include "ui/frmCommonDiag.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>


TEST(WatchedGame, ClosingTheWindowDuringAWaitUnwindsTheGameFirst) {
    QApplication& app = ui_testing::UiApp();
    engine_test::EngineFixture f;
    // The coach keeps his chart: the computer would refill it before the kickoff,
    // after each player's form of the day.
    modGlobals::g_oOptions->SetHumanRosterAI(1, engine_test::kHome);
    frmMDIMain window;
    QtHost host(&window);
    host.SetGameScreen(&window);
    platform::SetHost(&host);
    window.show();
    const std::int32_t lHomeQB = engine_test::Home().OffDepth()->GetQB(1);

    // The close is made from inside a wait of the game: a timer that fires while the
    // game only breathes between actions looks again a moment later, so a slow
    // machine cannot move the close outside a wait.
    bool bWaiting = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &window, [&] {
        if (!host.IsWaiting())
            return;
        poll.stop();
        bWaiting = true;
        engine_test::Home().OffDepth()->SetQB(1, 0);
        // The user answers yes to the exit prompt, once it shows: a loaded
        // machine may take longer than any fixed delay to open it.
        ui_testing::WhenOpen<frmCommonDiag>([](frmCommonDiag& d) { ui_testing::Click(d.lblYes); },
                                            [](frmCommonDiag& d) { ui_testing::Click(d.lblYes); });
        window.close();
        // The window stays while the game unwinds.
        EXPECT_TRUE(window.isVisible());
    });
    poll.start();
    modGlobals::g_oGameInfo->GameId = engine_test::kGameId;
    EXPECT_THROW(modSimEngine::SimGame(engine_test::kHome, engine_test::kAway, 1, 1), modSimEngine::GameAbandoned);
    EXPECT_TRUE(bWaiting);
    EXPECT_FALSE(modSimEngine::IsGameRunning());
    EXPECT_FALSE(modGamePBP::GameLogOpen());
    EXPECT_FALSE(modGamePBP::CommentaryOpen());
    EXPECT_EQ(engine_test::Home().OffDepth()->GetQB(1), lHomeQB);
    EXPECT_EQ(engine_test::Home().TeamStanding()->TotalWins + engine_test::Away().TeamStanding()->TotalWins, 0);

    QElapsedTimer timer;
    timer.start();
    while (window.isVisible() && timer.elapsed() < 3000)
        app.processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(window.isVisible());
    platform::SetHost(&f.host);
    ui_testing::ClearQuit();
}

TEST(WatchedGame, TheQtHostWaitsAreTimedAndAnswered) {
    ui_testing::UiApp();
    QtHost host;
    // Without a game screen a watched game cannot wait for a start nobody can give.
    EXPECT_EQ(host.WaitForGameStart(), platform::eWaitEnd::Finish);
    QWidget screen;
    host.SetGameScreen(&screen);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(host.PaceGame(0.2, nullptr), platform::eWaitEnd::GoOn);
    EXPECT_GE(timer.elapsed(), 190);

    // A pause holds the game after the timed wait until the screen lifts it.
    bool bPaused = true;
    QTimer::singleShot(150, [&] {
        bPaused = false;
        host.Resume();
    });
    timer.restart();
    EXPECT_EQ(host.PaceGame(0.05, [&] { return bPaused; }), platform::eWaitEnd::GoOn);
    EXPECT_GE(timer.elapsed(), 140);

    QTimer::singleShot(20, [&] { host.PressFinish(); });
    EXPECT_EQ(host.WaitForGameStart(), platform::eWaitEnd::Finish);

    QTimer::singleShot(20, [&] { host.AnswerPlayCall({platform::eWaitEnd::GoOn, platform::PlayCall::eKind::Spike, 0}); });
    const platform::PlayCall call = host.PromptPlayCall("First and 10");
    EXPECT_EQ(call.eCall, platform::PlayCall::eKind::Spike);
}

// Once the program has told the application to quit, no loop runs any more:
// a wait that asked again each time would turn at full speed for ever. The
// paused game gives up, a dialog goes as refused, and both return.
TEST(WatchedGame, WaitsOfAnEndingApplicationReturnInsteadOfTurning) {
    ui_testing::UiApp();
    QtHost host;
    QWidget screen;
    host.SetGameScreen(&screen);
    QCoreApplication::exit(0); // as the program's end does
    EXPECT_EQ(host.PaceGame(0.05, [] { return true; }), platform::eWaitEnd::Abandon);
    EXPECT_EQ(host.PromptPlayCall("First and 10").eEnd, platform::eWaitEnd::Abandon);
    host.ClearAbandon();
    frmCommonDiag::LoadOKMessage("Your changes have been saved.");
    EXPECT_EQ(frmCommonDiag::LoadYesNoMessage("Really exit?"), 0);
    ui_testing::ClearQuit();
    // The application runs its waits again.
    QTimer::singleShot(20, [&] { host.PressStart(); });
    EXPECT_EQ(host.WaitForGameStart(), platform::eWaitEnd::GoOn);
}
