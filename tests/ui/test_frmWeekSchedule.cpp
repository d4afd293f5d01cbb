// The real week screen, offscreen, opened through the router on the small
// league in week 1 of the season: a game marked to play and unmarked, the week
// simmed with its results, game log and box score shown, then paging a long
// week by wheel and keys.
#include "ui/frmWeekPostseason.h"
#include "ui/frmWeekSchedule.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "common/modEmails.h"
#include "core/modGlobals.h"
#include "core/clsOptions.h"
#include "engine/modSimEngine.h"
#include "persistence/modDatabase.h"
#include "season/clsSchedule.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/QtHost.h"
#include "ui/frmHTML.h"
#include "ui/frmMDIMain.h"
#include "ui/frmMenu.h"
#include "ui/frmTeamSummary.h"
#include "ui/modInterface.h"
#include "ui/modScreenParts.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QWheelEvent>

using ui_testing::Click;

namespace {

std::vector<std::string> PageWindowTitles() {
    std::vector<std::string> titles;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmHTML") && w->isVisible())
            titles.push_back(w->windowTitle().toStdString());
    return titles;
}

// Shows the pages the core asks for in page windows, as the game's own host does.
class WeekSchedulePageHost : public testing_support::ScriptedHost {
public:
    void ShowPageWindow(const std::string& sPath, const std::string& sCaption, int iWidth, bool bHtml) override {
        frmHTML::ShowHTMLReport(nullptr, sPath, sCaption, iWidth, bHtml);
    }
};

class WeekScheduleForm : public ::testing::Test {
protected:
    WeekScheduleForm() : league(testing_support::eLeague::Small) {
        host.AllowMessages();
        auto& config = *modGlobals::g_oConfig;
        config.SetStage("Season");
        // The fullest week of the small league's regular season.
        for (std::int16_t w = 2; w <= 14; ++w)
            if (modGlobals::g_oWeekSchedule[w].Count() > modGlobals::g_oWeekSchedule[iWeek].Count())
                iWeek = w;
        config.iWeek = iWeek;
        // The user has chosen no game plan: the computer chooses his.
        modGlobals::g_oOptions->SetHumanGameplanAI(0, config.iTeamSelected);
        modInterface::LoadScreen("WeekSched");
        pScreen = window.WorkArea()->findChild<frmWeekSchedule*>(QStringLiteral("frmWeekSchedule"));
    }
    ~WeekScheduleForm() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmHTML"))
                delete w;
    }

    bool bApp = (ui_testing::UiApp(), true); // before any widget
    testing_support::TestLeague league;
    WeekSchedulePageHost host;
    frmMDIMain window;
    frmWeekSchedule* pScreen = nullptr;
    std::int16_t iWeek = 1;
    std::string Caption(const char* sView, std::int16_t w) const {
        return "Week " + std::to_string(w) + " " + sView + " (2015)";
    }
};

TEST_F(WeekScheduleForm, SimsTheWeekAndShowsItsResultsUnderTheSameFilter) {
    ASSERT_TRUE(pScreen);
    EXPECT_EQ(modGlobals::g_iScreen, frmWeekSchedule::kScreenId);
    EXPECT_EQ(window.Caption(), Caption("Schedule", iWeek));
    EXPECT_EQ(pScreen->cmbWeek->currentIndex(), iWeek - 1);
    // The simulation buttons light up over the current week only.
    ui_testing::Hover(pScreen->lblButton[2]);
    EXPECT_FALSE(pScreen->imgButtons->pixmap().isNull());
    ui_testing::Hover(pScreen->imgButtons);
    EXPECT_TRUE(pScreen->imgButtons->pixmap().isNull());
    // The user's conference is the filter.
    const int iFilter = pScreen->cmbConference->currentIndex();
    EXPECT_GE(iFilter, 2);
    const std::int32_t lGame = pScreen->alGameId[1];
    ASSERT_GT(lGame, 0);
    EXPECT_EQ(pScreen->lblPlay[1]->text(), "Play");
    EXPECT_EQ(pScreen->lblGameLog[1]->text(), "Preview");
    EXPECT_EQ(pScreen->lblCData[1]->text(), "Team Offense");
    EXPECT_FALSE(pScreen->lblTemp[1]->text().isEmpty()); // the current week's weather
    EXPECT_FALSE(pScreen->lblHomeScore[6]->text().isEmpty()); // and its spread

    // The Play toggle marks the game and unmarks it.
    Click(pScreen->lblPlayAction[1]);
    EXPECT_TRUE(modGlobals::g_oWatchGames->Exists(lGame));
    Click(pScreen->lblPlayAction[1]);
    EXPECT_FALSE(modGlobals::g_oWatchGames->Exists(lGame));

    // Another week's buttons neither light nor act.
    const std::size_t nMessages = host.Messages().size();
    emit pScreen->cmbWeek->activated(iWeek);
    EXPECT_EQ(window.Caption(), Caption("Schedule", iWeek + 1));
    for (int b : {1, 2}) {
        ui_testing::Hover(pScreen->lblButton[b]);
        EXPECT_TRUE(pScreen->imgButtons->pixmap().isNull()) << b;
        Click(pScreen->lblButton[b]);
    }
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, iWeek);
    EXPECT_EQ(host.Messages().size(), nMessages);
    EXPECT_TRUE(host.Questions().empty());

    // Sim week: the week is played and its results are shown under the
    // filter the user had.
    emit pScreen->cmbWeek->activated(iWeek - 1);
    Click(pScreen->lblButton[1]);
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, iWeek + 1);
    EXPECT_EQ(modGlobals::g_iSimming, 0);
    EXPECT_EQ(window.Caption(), Caption("Results", iWeek));
    EXPECT_EQ(pScreen->cmbConference->currentIndex(), iFilter);
    EXPECT_EQ(pScreen->lblPlay[1]->text(), "Box score");
    EXPECT_EQ(pScreen->lblGameLog[1]->text(), "Game log");
    EXPECT_EQ(pScreen->lblAData[4]->text(), "Player of the game");
    EXPECT_FALSE(pScreen->lblCData[4]->text().isEmpty());
    EXPECT_GT(pScreen->alCDataPlayer[4], 0);
    EXPECT_FALSE(pScreen->lblAwayScore[6]->text().isEmpty());
    EXPECT_EQ(pScreen->lblTemp[1]->text(), ""); // a past week has no weather
    // Every leader's line shows whole: a long caption or name is set smaller
    // rather than clipped ("Player of the gam").
    for (const auto* pRow : {&pScreen->lblAData, &pScreen->lblCData, &pScreen->lblHData})
        for (const QLabel* p : *pRow) {
            if (!p || p->text().isEmpty())
                continue;
            EXPECT_LE(QFontMetrics(p->font()).horizontalAdvance(p->text()), p->contentsRect().width())
                << p->objectName().toStdString() << " '" << p->text().toStdString() << "'";
        }

    // The Box score button lights under the mouse and goes dark over the
    // screen's background.
    const QImage lit = modScreenParts::ScreenPicture("misc", "toggle-button-lit.gif").toImage();
    ui_testing::Hover(pScreen->lblPlayAction[1]);
    EXPECT_EQ(pScreen->imgPlay[1]->pixmap().toImage(), lit);
    ui_testing::Hover(pScreen);
    EXPECT_NE(pScreen->imgPlay[1]->pixmap().toImage(), lit);

    // Its game log and box score open in page windows named after the game.
    Click(pScreen->lblActionLog[1]);
    Click(pScreen->lblPlayAction[1]);
    auto titles = PageWindowTitles();
    std::sort(titles.begin(), titles.end());
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].rfind("Box score - ", 0), 0u) << titles[0];
    EXPECT_EQ(titles[1].rfind("Game log - ", 0), 0u) << titles[1];
    EXPECT_NE(titles[1].find(" @ "), std::string::npos);

    // The results stay in front, opened again from the control panel too,
    // and the buttons are idle on them; the week list brings up the next
    // week, where they act again.
    EXPECT_EQ(modInterface::LoadScreen("WeekSched"), pScreen);
    EXPECT_EQ(window.Caption(), Caption("Results", iWeek));
    ui_testing::Hover(pScreen->lblButton[1]);
    EXPECT_TRUE(pScreen->imgButtons->pixmap().isNull());
    Click(pScreen->lblButton[1]);
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, iWeek + 1);
    emit pScreen->cmbWeek->activated(iWeek);
    EXPECT_EQ(window.Caption(), Caption("Schedule", iWeek + 1));
    ui_testing::Hover(pScreen->lblButton[1]);
    EXPECT_FALSE(pScreen->imgButtons->pixmap().isNull());

    // The whole season is not simmed in a multiplayer league.
    modGlobals::g_oConfig->iMultiplayer = 1;
    host.ExpectMessage("You cannot sim full seasons in multiplayer mode.");
    emit pScreen->cmbWeek->activated(iWeek);
    Click(pScreen->lblButton[2]);
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, iWeek + 1);
    modGlobals::g_oConfig->iMultiplayer = 0;
}

TEST_F(WeekScheduleForm, WheelAndKeysPageALongWeek) {
    ASSERT_TRUE(pScreen);
    // The week with games enough for three pages.
    auto& week = modGlobals::g_oWeekSchedule[iWeek];
    for (std::int32_t id = 9001; week.Count() < 10; ++id) {
        auto g = std::make_shared<clsSchedule>();
        g->GameId = id;
        g->HomeId = 1;
        g->AwayId = 2;
        week.Add(g);
    }
    emit pScreen->cmbConference->activated(0);
    EXPECT_EQ(window.Caption(), Caption("Schedule", iWeek));
    EXPECT_TRUE(pScreen->dtScrollBar->Enabled());
    EXPECT_EQ(pScreen->alGameId[1], week.Item(1)->GameId);

    QWheelEvent up(QPointF(10, 10), pScreen->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pScreen, &up); // already at the top
    EXPECT_EQ(pScreen->dtScrollBar->Value(), 1);
    QWheelEvent down(QPointF(10, 10), pScreen->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pScreen, &down);
    EXPECT_EQ(pScreen->dtScrollBar->Value(), 2);
    EXPECT_EQ(pScreen->alGameId[1], week.Item(2)->GameId);
    QKeyEvent slash(QEvent::KeyPress, Qt::Key_Slash, Qt::NoModifier, QStringLiteral("/"));
    QCoreApplication::sendEvent(pScreen, &slash);
    EXPECT_EQ(pScreen->alGameId[1], week.Item(3)->GameId);
    QKeyEvent quote(QEvent::KeyPress, Qt::Key_Apostrophe, Qt::NoModifier, QStringLiteral("'"));
    QCoreApplication::sendEvent(pScreen, &quote);
    EXPECT_EQ(pScreen->alGameId[1], week.Item(2)->GameId);

    // A postseason week goes to the twin beside this screen, and a regular
    // week chosen there comes back here.
    emit pScreen->cmbWeek->activated(15);
    auto* pTwin = pScreen->parentWidget()->findChild<frmWeekPostseason*>();
    ASSERT_NE(pTwin, nullptr);
    EXPECT_EQ(pTwin->Model().Week(), 16);
    EXPECT_EQ(modGlobals::g_iScreen, frmWeekPostseason::kScreenId);
    EXPECT_TRUE(pScreen->isHidden());
    EXPECT_EQ(window.Caption(), Caption("Schedule", 16)) << "the caption follows the screen in front";
    emit pTwin->cmbWeek->activated(2);
    EXPECT_EQ(window.Caption(), Caption("Schedule", 3));
    EXPECT_EQ(pScreen->Model().iWeek, 3);
    EXPECT_EQ(modGlobals::g_iScreen, frmWeekSchedule::kScreenId);
    EXPECT_FALSE(pScreen->isHidden());
    EXPECT_TRUE(pTwin->isHidden());
    emit pScreen->cmbWeek->activated(16);
    EXPECT_EQ(pScreen->parentWidget()->findChildren<frmWeekPostseason*>().size(), 1) << "the twin is reused";
    EXPECT_EQ(pTwin->Model().Week(), 17);
    EXPECT_EQ(window.Caption(), Caption("Schedule", 17));

    // Opened again from the menu, the pair stays open, each screen on the
    // week it shows: the router only sets which of the two is in front, and
    // leaves the current-screen id to the screens.
    modGlobals::g_oConfig->iWeek = 16;
    EXPECT_EQ(modInterface::LoadScreen("WeekSched"), pTwin);
    EXPECT_TRUE(pScreen->isHidden());
    EXPECT_FALSE(pTwin->isHidden());
    EXPECT_EQ(modGlobals::g_iScreen, frmWeekPostseason::kScreenId);
    modGlobals::g_oConfig->iWeek = iWeek;
    EXPECT_EQ(modInterface::LoadScreen("WeekSched"), pScreen);
    EXPECT_FALSE(pScreen->isHidden());
    EXPECT_TRUE(pTwin->isHidden());
    EXPECT_EQ(modGlobals::g_iScreen, frmWeekPostseason::kScreenId) << "not written by the router";
    EXPECT_EQ(pScreen->Model().iWeek, 17) << "the week last chosen in its list";
    EXPECT_EQ(pTwin->Model().Week(), 17);
    EXPECT_EQ(pScreen->parentWidget()->findChildren<frmWeekPostseason*>().size(), 1) << "neither is loaded again";
}

// The week screen loads its postseason twin beside it, hidden, and the twin's
// load empties the marks to play, so a mark goes with the pair. Once the last
// regular week is played, Weekly schedule brings the twin to the front on the
// league's week, though no week had been handed to it.
TEST_F(WeekScheduleForm, TheTwinLoadsWithTheScreenAndWeeklyScheduleBringsItUpAfterWeek15) {
    ASSERT_TRUE(pScreen);
    const auto Open = [&](const char* sKey) {
        modInterface::LoadScreen(sKey);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto Twin = [&] {
        return window.WorkArea()->findChild<frmWeekPostseason*>(QStringLiteral("frmWeekPostseason"),
                                                                Qt::FindDirectChildrenOnly);
    };
    ASSERT_NE(Twin(), nullptr) << "loaded with the week screen";
    EXPECT_TRUE(Twin()->isHidden());
    EXPECT_EQ(modGlobals::g_iScreen, frmWeekSchedule::kScreenId);
    EXPECT_EQ(window.Caption(), Caption("Schedule", iWeek));

    Click(pScreen->lblPlayAction[1]);
    ASSERT_EQ(modGlobals::g_oWatchGames->Count(), 1);
    Open("Polls");
    EXPECT_EQ(Twin(), nullptr) << "the pair goes together";
    Open("WeekSched");
    pScreen = window.WorkArea()->findChild<frmWeekSchedule*>(QStringLiteral("frmWeekSchedule"));
    ASSERT_TRUE(pScreen);
    EXPECT_EQ(modGlobals::g_oWatchGames->Count(), 0) << "the marks go with the pair";

    // The last regular week played; nothing has been handed to the twin.
    auto& config = *modGlobals::g_oConfig;
    config.iWeek = 15;
    emit pScreen->cmbWeek->activated(14);
    Click(pScreen->lblButton[1]);
    ASSERT_EQ(config.iWeek, 16);
    EXPECT_EQ(window.Caption(), Caption("Results", 15));
    frmWeekPostseason* pTwin = Twin();
    ASSERT_NE(pTwin, nullptr);
    EXPECT_TRUE(pTwin->isHidden());
    EXPECT_EQ(modInterface::LoadScreen("WeekSched"), pTwin);
    EXPECT_TRUE(pScreen->isHidden());
    EXPECT_FALSE(pTwin->isHidden());
    EXPECT_EQ(pTwin->cmbWeek->currentText().toStdString(), "Week 16");
    EXPECT_EQ(pTwin->lblTitle->text().toStdString(), Caption("Schedule", 16));
    EXPECT_EQ(window.Caption(), Caption("Schedule", 16));
    EXPECT_EQ(modGlobals::g_iScreen, frmWeekPostseason::kScreenId);
}

// Past the regular season neither button plays anything on this screen,
// and neither says a word: with the league in week 16 the week shown is not
// the league's, and in another stage the league's week has no games here.
TEST_F(WeekScheduleForm, ButtonsPlayNothingOutsideTheRegularSeason) {
    ASSERT_TRUE(pScreen);
    auto& config = *modGlobals::g_oConfig;
    const auto played = [] {
        int n = 0;
        for (std::int16_t w = 1; w <= 21; ++w)
            for (const auto& g : modGlobals::g_oWeekSchedule[w])
                n += g->lPOG != 0;
        return n;
    };
    const int nPlayed = played();
    const std::size_t nMessages = host.Messages().size();
    config.iWeek = 16;
    for (int b : {1, 2})
        Click(pScreen->lblButton[b]);
    EXPECT_EQ(config.iWeek, 16);
    EXPECT_FALSE(pScreen->isHidden()) << "nothing hands over to the postseason screen";
    config.SetStage("Offseason");
    config.iWeek = 3;
    pScreen->ShowWeek(3);
    ui_testing::Hover(pScreen->lblButton[1]);
    EXPECT_FALSE(pScreen->imgButtons->pixmap().isNull()) << "the league's week is shown";
    for (int b : {1, 2})
        Click(pScreen->lblButton[b]);
    EXPECT_EQ(config.GetStage(), "Offseason");
    EXPECT_EQ(config.iWeek, 3);
    EXPECT_EQ(played(), nPlayed);
    EXPECT_EQ(modGlobals::g_iSimming, 0);
    EXPECT_TRUE(pScreen->cmbWeek->isEnabled());
    EXPECT_EQ(host.Messages().size(), nMessages);
    EXPECT_TRUE(host.Questions().empty());
}

TEST_F(WeekScheduleForm, TheLastRegularWeekPlayedTurnsTheControlPanelsStagePicture) {
    // The whole shell, its control panel with it, on the last regular week.
    auto& config = *modGlobals::g_oConfig;
    config.iWeek = 15;
    window.ShowLeague();
    modInterface::LoadScreen("WeekSched");
    pScreen = window.WorkArea()->findChild<frmWeekSchedule*>(QStringLiteral("frmWeekSchedule"));
    ASSERT_TRUE(pScreen);
    emit pScreen->cmbWeek->activated(14); // the league's week, where the buttons act
    frmMenu* pMenu = window.ControlPanel();
    ASSERT_NE(pMenu, nullptr);
    pMenu->UpdateMenuStage();
    const QImage season = pMenu->imgStage->pixmap().toImage();
    Click(pScreen->lblButton[1]);
    ASSERT_EQ(config.iWeek, 16);
    const QImage shown = pMenu->imgStage->pixmap().toImage();
    // What the panel shows is what it would show for week 16 on its own.
    pMenu->UpdateMenuStage();
    EXPECT_EQ(shown, pMenu->imgStage->pixmap().toImage());
    EXPECT_NE(shown, season);
}

// No to the sim-season question ends the click there: nothing is played and
// the shell is not refreshed, so the summary panel's mail corner keeps its
// count; the week button's click, which plays, ends with the recount.
TEST_F(WeekScheduleForm, NoToTheSeasonRunEndsTheClickWithoutTheClosingRefresh) {
    auto& config = *modGlobals::g_oConfig;
    window.ShowLeague();
    modInterface::LoadScreen("WeekSched");
    pScreen = window.WorkArea()->findChild<frmWeekSchedule*>(QStringLiteral("frmWeekSchedule"));
    ASSERT_TRUE(pScreen);
    frmTeamSummary* pSummary = window.TeamSummary();
    ASSERT_NE(pSummary, nullptr);
    const auto Unread = [&] {
        return modDatabase::g_dbStats
            .QueryValue("SELECT COUNT(*) FROM Emails WHERE TeamId = ? AND \"Read\" = 0", {config.iTeamSelected})
            .AsLong();
    };
    ASSERT_EQ(pSummary->lblMessages->text().toLongLong(), Unread());
    const std::string sCorner = pSummary->lblMessages->text().toStdString();
    modEmails::AddEmail("AD", "Unread", "Text", config.iWeek, "Season", 3, config.iTeamSelected, 0, 0, 0);

    host.QueueAnswer(0);
    Click(pScreen->lblButton[2]);
    EXPECT_EQ(host.Questions(), std::vector<std::string>{"Are you sure you would like to sim the regular season?"});
    EXPECT_EQ(config.iWeek, iWeek);
    EXPECT_EQ(modGlobals::g_iSimming, 0);
    EXPECT_TRUE(pScreen->cmbWeek->isEnabled());
    EXPECT_TRUE(pScreen->cmbConference->isEnabled());
    EXPECT_EQ(pSummary->lblMessages->text().toStdString(), sCorner) << "the corner is not recounted";

    Click(pScreen->lblButton[1]);
    ASSERT_EQ(config.iWeek, iWeek + 1) << "the busy flag came down with the No";
    EXPECT_EQ(pSummary->lblMessages->text().toLongLong(), Unread());
}

TEST_F(WeekScheduleForm, PrintReportWritesTheShownWeeksResultsOrScheduleWhileItsScreenIsOpen) {
    ASSERT_TRUE(pScreen);
    ASSERT_GT(iWeek, 1);
    frmMenu menu;
    std::vector<clsMenuModel::PrintReport> written;
    menu.fnPrintReport = [&](const clsMenuModel::PrintReport& r) { written.push_back(r); };
    using K = clsMenuModel::PrintReport::eKind;

    Click(menu.lblPrintReport);
    pScreen->ShowWeek(iWeek - 1);
    Click(menu.lblPrintReport);
    modGlobals::g_iScreen = 26; // the computer polls' id, with no such screen open
    Click(menu.lblPrintReport);
    const std::vector<clsMenuModel::PrintReport> expected = {{K::LeaguePage, 2, iWeek},
                                                                {K::LeaguePage, 1, static_cast<std::int16_t>(iWeek - 1)}};
    EXPECT_EQ(written, expected);
}

// The season run's progress window carries a stop button that stays usable
// while the main window is disabled; it asks, and only then ends the run.
TEST(SeasonRunWindow, TheStopButtonAsksAndClearsTheRunsFlags) {
    ui_testing::UiApp();
    testing_support::ScriptedHost scripted; // the question goes to the core's host
    frmMDIMain window;
    QtHost host(&window);
    modSimEngine::g_iNoProgress = 1;
    host.ProgressOpen(7, "Simming Season, week 9 (2015)");
    auto* pDialog = window.findChild<frmSimming*>();
    ASSERT_TRUE(pDialog);
    QLabel* pStop = pDialog->lblStop;
    EXPECT_FALSE(window.isEnabled());
    EXPECT_TRUE(pStop->isEnabled());
    EXPECT_EQ(pDialog->lblAction->text(), "Simming Season, week 9 (2015)");
    // The box is drawn down to its foot: under the stop button lies its navy,
    // not a light strip the button's caption cannot be read on.
    const QImage drawn = pDialog->grab().toImage();
    pStop->ensurePolished();
    const QColor caption = pStop->palette().color(QPalette::WindowText);
    for (const QPoint& at : {QPoint(20, pDialog->height() - 20), QPoint(pDialog->width() - 20, pDialog->height() - 8),
                             pStop->geometry().topLeft() + QPoint(6, pStop->height() / 2)})
        EXPECT_GE(modScreenParts::ContrastRatio(caption, drawn.pixelColor(at)), 3.0)
            << at.x() << "," << at.y() << " " << drawn.pixelColor(at).name().toStdString();

    modSimEngine::g_iSimSeason = 1;
    scripted.QueueAnswer(0);
    Click(pStop);
    EXPECT_EQ(modSimEngine::g_iSimSeason, 1);
    EXPECT_TRUE(pDialog->isVisible()); // the window stays up for the run
    scripted.QueueAnswer(1);
    scripted.ExpectMessage("The sim will stop after this week finishes simming.");
    Click(pStop);
    EXPECT_EQ(modSimEngine::g_iSimSeason, 0);
    EXPECT_EQ(modSimEngine::g_iNoProgress, 0);
    EXPECT_EQ(scripted.Questions().size(), 2u);
    host.ProgressClose();
    EXPECT_TRUE(window.isEnabled());
}

} // namespace
