// The watched game's screen reads whole, as the layout check of the other
// screens asks: before the kickoff, at the play calls of a game in progress
// and while paused.
#include "core/clsConfig.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "support/EngineFixture.h"
#include "ui/QtHost.h"
#include "ui/frmMDIMain.h"
#include "ui/frmPBP.h"

#include "ScreenLayout.h"
#include "UiApp.h"
#include "UiEvents.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include <string>
#include <vector>

using modGamePBP::g_oCallLists;

TEST(GameScreenLayout, ReadsWholeBeforeTheKickoffAtThePlayCallsAndWhilePaused) {
    ui_testing::UiApp();
    engine_test::EngineFixture f(23);
    modGlobals::g_oConfig->iTeamSelected = engine_test::kHome;
    frmMDIMain window;
    QtHost host(&window);
    platform::SetHost(&host);
    std::vector<std::pair<std::string, std::vector<std::string>>> views;
    bool bPaused = false, bExited = false;
    int iCalls = 0;
    const auto look = [&](frmPBP* pScreen, const std::string& sWhen) {
        views.emplace_back(sWhen, ui_testing::LayoutFaults(pScreen));
    };
    QTimer robot;
    robot.setInterval(5);
    QObject::connect(&robot, &QTimer::timeout, &window, [&] {
        frmPBP* pScreen = host.GameScreen();
        if (!pScreen || !host.IsWaiting() || bExited)
            return;
        if (g_oCallLists.iPause == 0) {
            look(pScreen, "before the kickoff");
            pScreen->ChooseSpeed(6);
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
            return;
        }
        if (g_oCallLists.iPause == 1) {
            look(pScreen, "paused");
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
            return;
        }
        if (!host.IsPrompting())
            return;
        look(pScreen, "play call " + std::to_string(iCalls + 1));
        if (iCalls == 2 && !bPaused) {
            bPaused = true;
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
            return;
        }
        if (iCalls >= 4) {
            bExited = true;
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(0)"));
            return;
        }
        ui_testing::Click(pScreen->Label("lblBottomButtons(2)"));
        ++iCalls;
        ui_testing::Click(pScreen->Label("lblBottomButtons(1)"));
    });
    robot.start();
    modGlobals::g_oGameInfo->GameId = engine_test::kGameId;
    modSimEngine::SimGame(engine_test::kHome, engine_test::kAway, 1, 1);
    robot.stop();
    platform::SetHost(&f.host);
    ASSERT_TRUE(bExited);
    for (const auto& [sWhen, faults] : views) {
        std::string sListed;
        for (const auto& s : faults)
            sListed += "\n  " + s;
        EXPECT_TRUE(faults.empty()) << sWhen << ":" << sListed;
    }
}
