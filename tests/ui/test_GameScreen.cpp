// A seeded watched game on the real game screen, driven by clicks: start,
// speeds, plays called, pause and resume, a lineup visit and Exit.
#include "core/clsConfig.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "season/clsTeamStanding.h"
#include "support/EngineFixture.h"
#include "ui/QtHost.h"
#include "ui/frmMDIMain.h"
#include "ui/frmPBP.h"
#include "UiApp.h"
#include "UiEvents.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTextBrowser>
#include <QTimer>
#include <QApplication>

#include <fstream>
#include <sstream>

using modGamePBP::g_oCallLists;

namespace {

struct Visit {
    std::int16_t iTeam = 0;
    bool bReadOnly = false;
    bool bScreenDisabled = false;
    std::int16_t iPauseBefore = 0;
};

// What the user did and saw.
struct Session {
    int iPrompts = 0;
    int iCalls = 0;
    bool bPausedShown = false;
    bool bResumed = false;
    std::vector<Visit> visits;
    bool bExited = false;
    std::vector<std::string> gridFaults;
};

// The player grids' faults: a caption wider than its label, or a label running
// into the next column of its row (which showed "15/33" and "195" as "15/33195").
std::vector<std::string> GridFaults(const frmPBP& screen) {
    std::vector<std::string> faults;
    const char* const kCols[] = {"GridName", "GridStat1", "GridStat2", "GridStat3"};
    for (const char* sSide : {"lblA", "lblH"})
        for (int r = 0; r <= 16; ++r)
            for (int c = 0; c < 4; ++c) {
                const std::string sName = std::string(sSide) + kCols[c] + "(" + std::to_string(r) + ")";
                const QLabel* p = screen.Label(sName);
                if (!p) {
                    faults.push_back(sName + " missing");
                    continue;
                }
                // The widest figures a game gives: a passer's 45/60, a punter's 45.5.
                for (const QString& sText : {p->text(), c == 1 ? QStringLiteral("45/60") : QStringLiteral("-45.5")})
                    if (c > 0 && QFontMetrics(p->font()).horizontalAdvance(sText) > p->contentsRect().width())
                        faults.push_back(sName + " '" + sText.toStdString() + "' does not fit");
                if (c < 3) {
                    const QLabel* pNext = screen.Label(std::string(sSide) + kCols[c + 1] + "(" + std::to_string(r) + ")");
                    if (pNext && p->geometry().right() >= pNext->geometry().left())
                        faults.push_back(sName + " runs into the next column");
                }
            }
    return faults;
}

// Watches the seeded game as a user who starts it at full speed, calls the
// suggested play by clicks for iCallsBeforeExit prompts (visiting both lineups
// and pausing once on the way), then leaves with Exit; returns the game log.
std::string WatchByClicks(std::uint64_t seed, int iCallsBeforeExit, Session& session) {
    engine_test::EngineFixture f(seed);
    modGlobals::g_oConfig->iTeamSelected = engine_test::kHome;
    frmMDIMain window;
    QtHost host(&window);
    platform::SetHost(&host);
    frmPBP::g_fnOpenLineup = [&session](QWidget* pScreen, std::int16_t iTeam, bool bReadOnly) {
        session.visits.push_back({iTeam, bReadOnly, !pScreen->isEnabled(), g_oCallLists.iPause});
        // The depth chart's Cancel gives the screen back.
        pScreen->setEnabled(true);
    };
    QTimer robot;
    robot.setInterval(5);
    QObject::connect(&robot, &QTimer::timeout, &window, [&] {
        frmPBP* pScreen = host.GameScreen();
        if (!pScreen || !host.IsWaiting() || session.bExited)
            return;
        if (g_oCallLists.iPause == 0) {
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
            pScreen->ChooseSpeed(6);
            return;
        }
        if (g_oCallLists.iPause == 1) {
            session.bPausedShown = pScreen->Label("lblPause")->isVisibleTo(pScreen);
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
            session.bResumed = g_oCallLists.iPause == 2;
            return;
        }
        if (!host.IsPrompting())
            return;
        ++session.iPrompts;
        if (session.iCalls == 2 && session.visits.empty()) {
            ui_testing::Click(pScreen->Label("lblALineup"));
            ui_testing::Click(pScreen->Label("lblHLineup"));
        }
        if (session.iCalls >= iCallsBeforeExit) {
            session.gridFaults = GridFaults(*pScreen);
            session.bExited = true;
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(0)"));
            return;
        }
        ui_testing::Click(pScreen->Label("lblBottomButtons(2)"));
        ++session.iCalls;
        ui_testing::Click(pScreen->Label("lblBottomButtons(1)"));
    });
    robot.start();
    modGlobals::g_oGameInfo->GameId = engine_test::kGameId;
    modSimEngine::SimGame(engine_test::kHome, engine_test::kAway, 1, 1);
    robot.stop();
    frmPBP::g_fnOpenLineup = nullptr;
    EXPECT_EQ(host.GameScreen(), nullptr);
    EXPECT_EQ(engine_test::Home().TeamStanding()->TotalWins + engine_test::Away().TeamStanding()->TotalWins, 1);
    std::ifstream in(modGamePBP::GameLogPath(engine_test::kGameId));
    std::stringstream s;
    s << in.rdbuf();
    platform::SetHost(&f.host);
    return s.str();
}

} // namespace

TEST(GameScreen, ASeededGameWatchedByClicksAndLeftWithExit) {
    ui_testing::UiApp();
    Session first;
    const std::string sFirst = WatchByClicks(23, 6, first);
    EXPECT_TRUE(first.bExited);
    EXPECT_GE(first.iCalls, 6);
    EXPECT_EQ(first.gridFaults, std::vector<std::string>());
    ASSERT_EQ(first.visits.size(), 2u);
    // The opponent's chart is only looked at; the game was paused and the screen disabled.
    EXPECT_EQ(first.visits[0].iTeam, engine_test::kAway);
    EXPECT_TRUE(first.visits[0].bReadOnly);
    EXPECT_TRUE(first.visits[0].bScreenDisabled);
    EXPECT_EQ(first.visits[1].iTeam, engine_test::kHome);
    EXPECT_FALSE(first.visits[1].bReadOnly);
    EXPECT_EQ(first.visits[1].iPauseBefore, 1);
    EXPECT_TRUE(first.bPausedShown);
    EXPECT_TRUE(first.bResumed);
    EXPECT_NE(sFirst.find("Offense: "), std::string::npos);

    // The same seed and the same clicks give the same game.
    Session second;
    EXPECT_EQ(WatchByClicks(23, 6, second), sFirst);
    EXPECT_EQ(second.iCalls, first.iCalls);
}

TEST(GameScreen, TheLogViewedDuringTheGameAndPlayCallingSwitchedOffInAPrompt) {
    ui_testing::UiApp();
    engine_test::EngineFixture f(31);
    modGlobals::g_oConfig->iTeamSelected = engine_test::kAway;
    frmMDIMain window;
    QtHost host(&window);
    platform::SetHost(&host);
    std::vector<std::string> views;
    int iPrompts = 0;
    bool bSwitchedOff = false;
    QTimer robot;
    robot.setInterval(5);
    QObject::connect(&robot, &QTimer::timeout, &window, [&] {
        frmPBP* pScreen = host.GameScreen();
        if (!pScreen || !host.IsWaiting())
            return;
        if (g_oCallLists.iPause == 0) {
            // Before the start the game log can already be viewed: nothing written yet.
            ui_testing::Click(pScreen->Label("lblGameLog"));
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("frmHTML"))
                    w->close();
            pScreen->ChooseSpeed(6);
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
            return;
        }
        if (bSwitchedOff) {
            // No prompt comes any more; the rest of the game runs on unseen.
            EXPECT_FALSE(host.IsPrompting());
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(0)"));
            return;
        }
        if (!host.IsPrompting())
            return;
        ++iPrompts;
        if (iPrompts == 3 || iPrompts == 6) {
            ui_testing::Click(pScreen->Label("lblGameLog"));
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("frmHTML") && w->windowTitle() == QStringLiteral("Game log")) {
                    views.push_back(w->findChild<QTextBrowser*>(QStringLiteral("txtPage"))->toPlainText().toStdString());
                    w->close();
                }
        }
        if (iPrompts == 8) {
            // Turned off while the game waits for the call: the wait ends without one.
            bSwitchedOff = true;
            ui_testing::Click(pScreen->Label("lblToggle"));
            return;
        }
        ui_testing::Click(pScreen->Label("lblBottomButtons(1)"));
    });
    robot.start();
    modGlobals::g_oGameInfo->GameId = engine_test::kGameId;
    modSimEngine::SimGame(engine_test::kHome, engine_test::kAway, 1, 1);
    robot.stop();
    EXPECT_EQ(iPrompts, 8);
    EXPECT_EQ(modSimEngine::g_oWatch.iCallPlays, 0);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_FALSE(views[0].empty());
    EXPECT_GT(views[1].size(), views[0].size());
    EXPECT_EQ(views[1].substr(0, views[0].size()), views[0]);
    // The whole log holds each line once, the viewed ones included; the
    // window shows its CR LF line ends as single breaks.
    std::ifstream in(modGamePBP::GameLogPath(engine_test::kGameId));
    std::stringstream s;
    s << in.rdbuf();
    std::string sFile = s.str();
    EXPECT_NE(sFile.find("\r\n"), std::string::npos);
    sFile.erase(std::remove(sFile.begin(), sFile.end(), '\r'), sFile.end());
    EXPECT_EQ(sFile.substr(0, views[1].size()), views[1]);
    EXPECT_EQ(engine_test::Home().TeamStanding()->TotalWins + engine_test::Away().TeamStanding()->TotalWins, 1);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmHTML"))
            delete w;
    platform::SetHost(&f.host);
}
