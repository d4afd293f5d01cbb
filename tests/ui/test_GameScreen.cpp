// A seeded watched game on the real game screen, driven by clicks: start,
// speeds, plays called, pause and resume, lineup visits and Exit.
#include "core/clsConfig.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "platform/Paths.h"
#include "stats/modDBStats.h"
#include "season/clsTeamStanding.h"
#include "support/EngineFixture.h"
#include "support/SoundRequests.h"
#include "ui/QtHost.h"
#include "ui/frmMDIMain.h"
#include "playbook/clsOffDepth.h"
#include "ui/ctlOffPlayField.h"
#include "ui/frmCommonDiag.h"
#include "ui/frmDepthChart.h"
#include "ui/frmPBP.h"
#include "HoverTable.h"
#include "UiApp.h"
#include "UiEvents.h"
#include "WhenOpen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <iterator>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QTextBrowser>
#include <QTimer>
#include <QApplication>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The coach's lists open at a run, which the offence's field shows; the
// special-teams list takes its markers, labels and routes off the field, so
// the field shows no play but the kick the lists name.
TEST(GameScreen, TheSpecialTeamsListTakesTheRunOffTheOffencesField) {
    ui_testing::UiApp();
    engine_test::EngineFixture f(23);
    modGlobals::g_oConfig->iTeamSelected = engine_test::kHome;
    frmMDIMain window;
    QtHost host(&window);
    platform::SetHost(&host);
    int iRunShown = 0, iKickShown = -1;
    QString sKickCaption;
    QTimer robot;
    robot.setInterval(5);
    QObject::connect(&robot, &QTimer::timeout, &window, [&] {
        frmPBP* pScreen = host.GameScreen();
        if (!pScreen || !host.IsWaiting())
            return;
        if (g_oCallLists.iPause == 0) {
            pScreen->ChooseSpeed(6);
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
            return;
        }
        if (iKickShown >= 0) {
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(0)"));
            return;
        }
        if (!host.IsPrompting())
            return;
        auto* pType = pScreen->findChild<QComboBox*>(QStringLiteral("cmbPlaytype"));
        if (g_oCallLists.iOff != 1 || g_oCallLists.iType > 1 || !pType->isEnabled()) {
            ui_testing::Click(pScreen->Label("lblBottomButtons(1)"));
            return;
        }
        auto* pField = pScreen->findChild<ctlOffPlayField*>();
        const auto Shown = [pField] {
            int n = 0;
            for (int i = 1; i <= 11; ++i)
                n += static_cast<int>(pField->MarkerAt(i)->isVisibleTo(pField)) +
                     static_cast<int>(pField->LabelAt(i)->isVisibleTo(pField));
            for (int i = 1; i <= 5; ++i)
                n += static_cast<int>(pField->PictureAt(i)->isVisibleTo(pField));
            return n;
        };
        iRunShown = Shown();
        pType->setCurrentIndex(5);
        emit pType->activated(5);
        iKickShown = Shown();
        sKickCaption = pScreen->Label("lblOffensePlay")->text();
    });
    robot.start();
    modGlobals::g_oGameInfo->GameId = engine_test::kGameId;
    modSimEngine::SimGame(engine_test::kHome, engine_test::kAway, 1, 1);
    robot.stop();
    EXPECT_GT(iRunShown, 22); // eleven markers and labels, and the run's path
    EXPECT_EQ(iKickShown, 0);
    EXPECT_EQ(sKickCaption, QStringLiteral("Punt"));
    platform::SetHost(&f.host);
}

TEST(GameScreen, TheLogViewedDuringTheGameAndPlayCallingSwitchedOffInAPrompt) {
    ui_testing::UiApp();
    engine_test::EngineFixture f(31);
    modGlobals::g_oConfig->iTeamSelected = engine_test::kAway;
    frmMDIMain window;
    QtHost host(&window);
    platform::SetHost(&host);
    std::vector<std::string> views;
    int iPrompts = 0, iBeforeStart = 0;
    bool bSwitchedOff = false, bPicked = false;
    testing_support::SoundRequests sounds;
    QTimer robot;
    robot.setInterval(5);
    QObject::connect(&robot, &QTimer::timeout, &window, [&] {
        frmPBP* pScreen = host.GameScreen();
        if (!pScreen || !host.IsWaiting())
            return;
        if (g_oCallLists.iPause == 0) {
            // Play calling switched off and on again before the start leaves
            // the game waiting for START.
            ++iBeforeStart;
            ui_testing::Click(pScreen->Label("lblToggle"));
            ui_testing::Click(pScreen->Label("lblToggle"));
            // Before the start the game log can already be viewed: nothing
            // written yet; the play-by-play report has no file yet.
            ui_testing::Click(pScreen->Label("lblGameLog"));
            ui_testing::Click(pScreen->Label("lblPBPReport"));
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
        auto* pType = pScreen->findChild<QComboBox*>(QStringLiteral("cmbPlaytype"));
        auto* pFormation = pScreen->findChild<QComboBox*>(QStringLiteral("cmbFormation"));
        if (!bPicked && pType->isEnabled() && pFormation->isEnabled()) {
            // Both boxes picked again as they stand: the same list.
            bPicked = true;
            emit pType->activated(pType->currentIndex());
            emit pFormation->activated(pFormation->currentIndex());
        }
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
            // The word beside the switch switches it as its circle does.
            ui_testing::Click(pScreen->Label("lblStatic(3)"));
            return;
        }
        ui_testing::Click(pScreen->Label("lblBottomButtons(1)"));
    });
    robot.start();
    modGlobals::g_oGameInfo->GameId = engine_test::kGameId;
    modSimEngine::SimGame(engine_test::kHome, engine_test::kAway, 1, 1);
    robot.stop();
    EXPECT_EQ(iBeforeStart, 1) << "the game started without START";
    // The game's start asks for its intro; each pick in a box and each click on
    // a file button for the button sound (a shanked punt's boo aside).
    std::vector<std::string> asked;
    std::copy_if(sounds.All().begin(), sounds.All().end(), std::back_inserter(asked),
                 [](const std::string& s) { return s != "1 \\audio\\game\\boo1.wav"; });
    const std::string sButton = "1 \\audio\\interface\\button.wav";
    EXPECT_TRUE(bPicked);
    EXPECT_EQ(asked, (std::vector<std::string>{"1 \\audio\\game\\gameintro.wav", sButton, sButton, sButton, sButton,
                                               sButton, sButton}));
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

namespace {

// The widget a click at a point of the screen reaches: the topmost window
// there, then its child. A window hidden under another is never reached.
QWidget* ReachedAt(QWidget* pTarget) {
    return QApplication::widgetAt(pTarget->mapToGlobal(pTarget->rect().center()));
}

bool IsOrHolds(const QWidget* pOuter, const QWidget* pInner) {
    return pInner && (pInner == pOuter || pOuter->isAncestorOf(pInner));
}

frmDepthChart* OpenChart() {
    for (QWidget* pWidget : QApplication::allWidgets())
        if (auto* pChart = qobject_cast<frmDepthChart*>(pWidget); pChart && pChart->isVisible())
            return pChart;
    return nullptr;
}

// The engine fixture's game watched in the shown main window, the user
// coaching the home side, with SET LINEUP opening the depth chart over the
// game screen. Whatever a test's checks do, the chart's opener and the host
// are put back.
struct WatchedGameWithCharts {
    engine_test::EngineFixture f{23};
    std::unique_ptr<frmMDIMain> pWindow;
    std::unique_ptr<QtHost> pHost;

    WatchedGameWithCharts() {
        ui_testing::UiApp();
        modGlobals::g_oConfig->iTeamSelected = engine_test::kHome;
        pWindow = std::make_unique<frmMDIMain>();
        pWindow->show();
        pHost = std::make_unique<QtHost>(pWindow.get());
        platform::SetHost(pHost.get());
        // The chart reads the season's statistics, as every league has them.
        if (modDatabase::g_dbStats.IsOpen())
            modDBStats::CreatePlayerStatsTable(modGlobals::g_oConfig->iYearStart);
        frmPBP::g_fnOpenLineup = [](QWidget* pScreen, std::int16_t iTeam, bool bReadOnly) {
            frmDepthChart::ShowInGame(pScreen, iTeam, bReadOnly);
        };
    }
    ~WatchedGameWithCharts() {
        frmPBP::g_fnOpenLineup = nullptr;
        platform::SetHost(&f.host);
    }

    // Plays the game while a robot, ticking every 5 ms, drives its screen.
    void Play(const std::function<void()>& fnTick) {
        QTimer robot;
        robot.setInterval(5);
        QObject::connect(&robot, &QTimer::timeout, pWindow.get(), fnTick);
        robot.start();
        modGlobals::g_oGameInfo->GameId = engine_test::kGameId;
        modSimEngine::SimGame(engine_test::kHome, engine_test::kAway, 1, 1);
        robot.stop();
    }
};

// What one visit to the user's lineup from the game screen showed.
struct LineupVisit {
    std::string sWhen;
    bool bOpened = false, bOverTheGame = false, bPlaced = false, bGameDisabled = false;
    bool bButtonsReached = false, bSuggested = false, bClosed = false, bGameBack = false;
    std::string sMessage;
};

} // namespace

// The user's SET LINEUP at each prompt where it is live (before the kickoff,
// at a play call, while paused) opens his chart over the game where his clicks
// reach it; SUGGEST fills the hole he left, SAVE stores it and hands the game
// back. The clicks go to whatever lies on top at each point, as a mouse's do.
TEST(GameScreen, SetLineupOpensTheChartOverTheGameAtEachPromptAndHandsItBack) {
    WatchedGameWithCharts game;
    QtHost& host = *game.pHost;
    ASSERT_TRUE(modDatabase::g_dbStats.IsOpen());
    std::vector<LineupVisit> visits;
    auto Visit = [&](frmPBP& screen, const char* sWhen) {
        LineupVisit& v = visits.emplace_back();
        v.sWhen = sWhen;
        // A hole at quarterback for SUGGEST to fill.
        engine_test::Home().OffDepth()->SetQB(1, 0);
        ui_testing::Click(screen.Label("lblHLineup"));
        frmDepthChart* pChart = OpenChart();
        v.bOpened = pChart != nullptr;
        if (!pChart)
            return;
        v.bGameDisabled = !screen.isEnabled();
        v.bOverTheGame = IsOrHolds(pChart, ReachedAt(pChart->lblDepthPlayer[1])) && pChart->isEnabled();
        v.bPlaced = pChart->size() == QSize(770, 627) &&
                    pChart->mapToGlobal(QPoint(0, 0)) == screen.mapToGlobal(QPoint(180, 40));
        // The offscreen screen is 800 pixels wide: SUGGEST, further right, is
        // clicked in the window that SAVE's point reaches.
        QWidget* pSave = ReachedAt(pChart->lblSave);
        QWidget* pSuggest = pChart->lblRecommend;
        v.bButtonsReached = pSave == pChart->lblSave && pSuggest->window() == pSave->window();
        if (!v.bButtonsReached) {
            delete pChart;
            return;
        }
        ui_testing::Click(pSuggest);
        v.bSuggested = pChart->Editor().Entry(1).sName != "";
        ui_testing::WhenOpen<frmCommonDiag>(
            [&v](frmCommonDiag& d) {
                v.sMessage = d.lblMessage->text().toStdString();
                ui_testing::Click(d.lblContinue);
            },
            [](frmCommonDiag& d) { ui_testing::Click(d.lblContinue); });
        ui_testing::Click(pSave);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        v.bClosed = OpenChart() == nullptr && engine_test::Home().OffDepth()->GetQB(1) != 0;
        // A chart left open would hold the game for good.
        delete OpenChart();
        v.bGameBack = screen.isEnabled() && IsOrHolds(&screen, ReachedAt(screen.Label("lblALineup")));
    };
    bool bExited = false;
    QElapsedTimer clock;
    clock.start();
    game.Play([&] {
        frmPBP* pScreen = host.GameScreen();
        if (!pScreen || !host.IsWaiting() || bExited || OpenChart())
            return;
        if (clock.elapsed() > 60000) {
            ADD_FAILURE() << "the game never came to the prompts of the visits";
            bExited = true;
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(0)"));
        } else if (g_oCallLists.iPause == 0) {
            Visit(*pScreen, "before the kickoff");
            pScreen->ChooseSpeed(6);
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
        } else if (host.IsPrompting() && visits.size() == 1) {
            // The game runs: the visit pauses it, and the call still waits.
            Visit(*pScreen, "at a play call");
            ui_testing::Click(pScreen->Label("lblBottomButtons(1)"));
        } else if (g_oCallLists.iPause == 1 && !host.IsPrompting() && visits.size() == 2) {
            Visit(*pScreen, "paused");
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
        } else if (host.IsPrompting() && visits.size() == 3) {
            bExited = true;
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(0)"));
        } else if (host.IsPrompting()) {
            ui_testing::Click(pScreen->Label("lblBottomButtons(1)"));
        } else if (g_oCallLists.iPause == 1) {
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
        }
    });
    EXPECT_TRUE(bExited);
    ASSERT_EQ(visits.size(), 3u);
    for (const LineupVisit& v : visits) {
        SCOPED_TRACE(v.sWhen);
        EXPECT_TRUE(v.bOpened);
        EXPECT_TRUE(v.bGameDisabled);
        EXPECT_TRUE(v.bOverTheGame) << "the chart lies under the game screen";
        EXPECT_TRUE(v.bPlaced);
        EXPECT_TRUE(v.bButtonsReached);
        EXPECT_TRUE(v.bSuggested);
        EXPECT_EQ(v.sMessage, "Your changes have been saved.");
        EXPECT_TRUE(v.bClosed);
        EXPECT_TRUE(v.bGameBack);
    }
    EXPECT_EQ(engine_test::Home().TeamStanding()->TotalWins + engine_test::Away().TeamStanding()->TotalWins, 1);
}

namespace {

// How light a button of the chart looks where the pointer finds it, the mean
// of its pixels' luminance (0-255).
double Lightness(QWidget* pButton) {
    const QImage image = pButton->window()->grab(QRect(pButton->mapTo(pButton->window(), QPoint(0, 0)), pButton->size())).toImage();
    double dSum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dSum += qGray(image.pixel(x, y));
    return image.isNull() ? 0 : dSum / (image.width() * image.height());
}

// What SAVE and SUGGEST of one chart opened from the game screen showed.
struct ChartButtons {
    bool bOpened = false, bEnabled = false, bLitUnderPointer = false;
    double dSave = 0, dSuggest = 0;
};

} // namespace

// The opponent's chart, opened from its SET LINEUP, is only looked at: its
// SAVE and SUGGEST, which do nothing there, are shaded well below the user's
// own chart's and do not light under the pointer, so they no longer look
// like buttons to press.
TEST(GameScreen, TheOpponentsChartShowsSaveAndSuggestOutOfReach) {
    WatchedGameWithCharts game;
    QtHost& host = *game.pHost;
    ASSERT_TRUE(modDatabase::g_dbStats.IsOpen());
    ChartButtons opponent, own;
    auto Look = [](frmPBP& screen, const char* sLineup, ChartButtons& seen) {
        ui_testing::Click(screen.Label(sLineup));
        frmDepthChart* pChart = OpenChart();
        seen.bOpened = pChart != nullptr;
        if (!pChart)
            return;
        seen.bEnabled = pChart->lblSave->isEnabled() || pChart->lblRecommend->isEnabled();
        seen.dSave = Lightness(pChart->lblSave);
        seen.dSuggest = Lightness(pChart->lblRecommend);
        for (QLabel* pButton : {pChart->lblSave, pChart->lblRecommend}) {
            ui_testing::Hover(pButton);
            seen.bLitUnderPointer = seen.bLitUnderPointer || !pChart->imgButtons->pixmap().isNull();
        }
        ui_testing::Click(pChart->lblCancel);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    bool bExited = false;
    game.Play([&] {
        frmPBP* pScreen = host.GameScreen();
        if (!pScreen || !host.IsWaiting() || bExited || OpenChart())
            return;
        Look(*pScreen, "lblALineup", opponent);
        Look(*pScreen, "lblHLineup", own);
        bExited = true;
        ui_testing::Click(pScreen->Label("lblTopPBPButtons(0)"));
    });
    ASSERT_TRUE(bExited);
    ASSERT_TRUE(opponent.bOpened);
    ASSERT_TRUE(own.bOpened);
    EXPECT_FALSE(opponent.bEnabled);
    EXPECT_TRUE(own.bEnabled);
    EXPECT_FALSE(opponent.bLitUnderPointer);
    EXPECT_TRUE(own.bLitUnderPointer);
    EXPECT_LT(opponent.dSave, 0.6 * own.dSave) << opponent.dSave << " against " << own.dSave;
    EXPECT_LT(opponent.dSuggest, 0.6 * own.dSuggest) << opponent.dSuggest << " against " << own.dSuggest;
}

// The game screen's buttons light under the pointer and go out when it moves
// on over the screen's ground, as every screen's do; each SET LINEUP, lit as
// it is clicked, is out again when its chart closes, though the pointer, over
// the chart meanwhile, never came back over the screen's ground.
TEST(GameScreen, ButtonsGoOutOverTheGroundAndEachLineupWhenItsChartCloses) {
    WatchedGameWithCharts game;
    QtHost& host = *game.pHost;
    const auto lit = [](const char* sFile) {
        return platform::AssetPath(std::string("\\graphics\\screens\\ingame\\") + sFile).string();
    };
    const std::vector<ui_testing::HoverLine> table = {
        {"lblTopPBPButtons(0)", "imgTopPBPButtons(0)", lit("exitgamelit.jpg")},
        {"lblTopPBPButtons(1)", "imgTopPBPButtons(1)", lit("startlit.jpg")},
        {"lblBottomButtons(1)", "imgBottomButtons", lit("callplaylit.jpg")},
        {"lblBottomButtons(2)", "imgBottomButtons", lit("suggestlit.jpg")},
        {"lblBottomButtons(3)", "imgBottomButtons", lit("timeoutlit.jpg")},
        {"lblALineup", "imgALineup", lit("setlineuplit.jpg")},
        {"lblHLineup", "imgHLineup", lit("setlineuplit.jpg")},
        {"lblGameLog", "imgPBPReport", lit("gameloglit.jpg")},
        {"lblPBPReport", "imgPBPReport", lit("pbpreportlit.jpg")},
        {"lblMin", "imgMinClose", lit("minlit.jpg")},
        {"lblClose", "imgMinClose", lit("closelit.jpg")},
    };
    struct AfterChart {
        std::string sButton;
        bool bLitBefore = false, bOpened = false, bLitAfter = true;
    };
    std::vector<AfterChart> charts;
    bool bExited = false;
    game.Play([&] {
        frmPBP* pScreen = host.GameScreen();
        if (!pScreen || !host.IsWaiting() || bExited || OpenChart())
            return;
        bExited = true;
        ui_testing::ExpectHoverTable(pScreen, table, "before the kickoff");
        for (const auto& [sButton, sOverlay] :
             {std::pair{"lblALineup", "imgALineup"}, std::pair{"lblHLineup", "imgHLineup"}}) {
            AfterChart& a = charts.emplace_back();
            a.sButton = sButton;
            ui_testing::HoverControl(pScreen->Label(sButton));
            a.bLitBefore = ui_testing::ShowsFile(pScreen->Label(sOverlay), lit("setlineuplit.jpg"));
            ui_testing::Click(pScreen->Label(sButton));
            frmDepthChart* pChart = OpenChart();
            a.bOpened = pChart != nullptr;
            if (pChart)
                ui_testing::Click(pChart->lblCancel);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            delete OpenChart();
            a.bLitAfter = ui_testing::ShowsFile(pScreen->Label(sOverlay), lit("setlineuplit.jpg"));
        }
        ui_testing::Click(pScreen->Label("lblTopPBPButtons(0)"));
    });
    EXPECT_TRUE(bExited);
    ASSERT_EQ(charts.size(), 2u);
    for (const AfterChart& a : charts) {
        EXPECT_TRUE(a.bLitBefore) << a.sButton;
        EXPECT_TRUE(a.bOpened) << a.sButton;
        EXPECT_FALSE(a.bLitAfter) << a.sButton << " still lit after its chart closed";
    }
}

namespace {

// The host of a watched game that notes the last caption the driver itself
// gave each diagram (the play-call lists give theirs on the screen only).
class CaptionHost : public QtHost {
public:
    using QtHost::QtHost;
    std::string sOffence, sDefence;
    void ShowGameValue(const platform::GameScreenValue& v) override {
        if (v.sControl == "lblOffensePlay")
            sOffence = v.sText;
        else if (v.sControl == "lblDefensePlay")
            sDefence = v.sText;
        QtHost::ShowGameValue(v);
    }
};

// What a prompt's captions read, and what the driver had written into them.
struct PromptCaptions {
    std::string sKind; // "offence", "defence" or "kickoff"
    std::string sShown, sSent; // the other side's caption on the screen and from the driver
};

} // namespace

// A caption tells the play of its own side only: a defensive row click writes
// the defence's, an offensive one the offence's, and the driver empties both
// before a snap (or names the kicking units). So at the coach's offensive
// prompts after he has called a defence, and at his own kickoff, the
// defence's caption is the driver's, never his last defensive call; the same
// holds for the offence's caption at his defensive prompts.
TEST(GameScreen, EachCaptionTellsOnlyThePlayOfItsOwnSide) {
    ui_testing::UiApp();
    engine_test::EngineFixture f(4); // the home side kicks off
    modGlobals::g_oConfig->iTeamSelected = engine_test::kHome;
    frmMDIMain window;
    CaptionHost host(&window);
    platform::SetHost(&host);
    std::vector<PromptCaptions> seen;
    std::vector<std::string> clicked;
    bool bDefenceCalled = false, bOffenceCalled = false, bDone = false;
    int iKickoffs = 0, iOffence = 0, iDefence = 0;
    QTimer robot;
    robot.setInterval(5);
    QObject::connect(&robot, &QTimer::timeout, &window, [&] {
        frmPBP* pScreen = host.GameScreen();
        if (!pScreen || !host.IsWaiting())
            return;
        if (g_oCallLists.iPause == 0) {
            pScreen->ChooseSpeed(6);
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(1)"));
            return;
        }
        if (bDone) {
            ui_testing::Click(pScreen->Label("lblTopPBPButtons(0)"));
            return;
        }
        if (!host.IsPrompting())
            return;
        const auto Text = [pScreen](const char* s) { return pScreen->Label(s)->text().toStdString(); };
        if (Text("lblPlayName(1)") == "Normal kickoff") {
            if (bDefenceCalled) {
                ++iKickoffs;
                seen.push_back({"kickoff", Text("lblDefensePlay"), host.sDefence});
                EXPECT_EQ(Text("lblOffensePlay"), "Normal kickoff");
            }
        } else if (g_oCallLists.iOff == 2) {
            if (bOffenceCalled) {
                ++iDefence;
                seen.push_back({"defence", Text("lblOffensePlay"), host.sOffence});
            }
            // His own defensive row: its caption is his call.
            ui_testing::Click(pScreen->Label("lblPlayName(2)"));
            clicked.push_back(Text("lblDefensePlay"));
            bDefenceCalled = true;
        } else if (engine_test::G().iAction == 0) {
            if (bDefenceCalled) {
                ++iOffence;
                seen.push_back({"offence", Text("lblDefensePlay"), host.sDefence});
            }
            if (g_oCallLists.iOff == 1) {
                ui_testing::Click(pScreen->Label("lblPlayName(1)"));
                clicked.push_back(Text("lblOffensePlay"));
                bOffenceCalled = true;
            }
        }
        bDone = iKickoffs >= 1 && iOffence >= 6 && iDefence >= 6;
        ui_testing::Click(pScreen->Label("lblBottomButtons(1)"));
    });
    robot.start();
    modGlobals::g_oGameInfo->GameId = engine_test::kGameId;
    modSimEngine::SimGame(engine_test::kHome, engine_test::kAway, 1, 1);
    robot.stop();
    platform::SetHost(&f.host);
    EXPECT_GE(iKickoffs, 1);
    EXPECT_GE(iOffence, 6);
    EXPECT_GE(iDefence, 6);
    int iEmpty = 0;
    for (const PromptCaptions& c : seen) {
        SCOPED_TRACE(c.sKind);
        EXPECT_EQ(c.sShown, c.sSent);
        iEmpty += static_cast<int>(c.sShown.empty());
        if (c.sKind == "kickoff") {
            EXPECT_EQ(c.sShown, "Kickoff return");
        }
    }
    EXPECT_GT(iEmpty, 0);
    // A row click still names its play under its own diagram.
    ASSERT_FALSE(clicked.empty());
    for (const std::string& s : clicked)
        EXPECT_TRUE(s.find(" comes out on defense, they run ") != std::string::npos ||
                    s.find(" ball on offense, they run ") != std::string::npos)
            << s;
}

// Under a window manager the watched game and the lineup opened over it are
// windows of their own: each bears the game's name, as the main window does.
TEST(GameScreen, TheGameScreenAndItsLineupWindowBearTheGamesName) {
    ui_testing::UiApp();
    engine_test::EngineFixture f(23);
    modGlobals::g_oConfig->iTeamSelected = engine_test::kHome;
    if (modDatabase::g_dbStats.IsOpen())
        modDBStats::CreatePlayerStatsTable(modGlobals::g_oConfig->iYearStart);
    frmMDIMain window;
    QtHost host(&window);
    platform::SetHost(&host);
    host.OpenGameScreen();
    frmPBP* pScreen = host.GameScreen();
    ASSERT_TRUE(pScreen);
    EXPECT_TRUE(pScreen->isWindow());
    EXPECT_EQ(pScreen->windowTitle(), QStringLiteral("Sideline"));
    EXPECT_EQ(pScreen->windowTitle(), window.windowTitle());
    for (const bool bReadOnly : {false, true}) {
        frmDepthChart* pChart = frmDepthChart::ShowInGame(pScreen, bReadOnly ? engine_test::kAway : engine_test::kHome,
                                                          bReadOnly);
        ASSERT_TRUE(pChart);
        EXPECT_TRUE(pChart->isWindow());
        EXPECT_EQ(pChart->windowTitle(), QStringLiteral("Sideline"));
        delete pChart;
        pScreen->setEnabled(true);
    }
    host.CloseGameScreen();
    platform::SetHost(&f.host);
}
