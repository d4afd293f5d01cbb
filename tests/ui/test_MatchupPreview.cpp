// The matchup preview opened from the week screen on the small league, a team
// changed in a selector, then closed by the title bar's overlay-close button.
#include "ui/frmMatchup.h"
#include "ui/frmWeekSchedule.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "ui/frmMenu.h"
#include "season/clsSchedule.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/frmMDIMain.h"
#include "ui/frmTitleBar.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>

TEST(MatchupPreviewScreen, OpenedFromTheWeekScreenAndClosedByTheTitleBar) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    frmMDIMain window;
    modGlobals::g_oConfig->SetStage("Season");
    // The fullest week of the small league's regular season.
    std::int16_t iWeek = 1;
    for (std::int16_t w = 2; w <= 14; ++w)
        if (modGlobals::g_oWeekSchedule[w].Count() > modGlobals::g_oWeekSchedule[iWeek].Count())
            iWeek = w;
    modGlobals::g_oConfig->iWeek = iWeek;
    modInterface::LoadScreen("WeekSched");
    auto* pWeek = window.WorkArea()->findChild<frmWeekSchedule*>(QStringLiteral("frmWeekSchedule"));
    ASSERT_TRUE(pWeek);
    const std::int32_t lGame = pWeek->alGameId[1];
    ASSERT_GT(lGame, 0);
    const auto pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGame);
    ui_testing::Click(pWeek->lblActionLog[1]);

    auto* pPreview = window.WorkArea()->findChild<frmMatchup*>(QStringLiteral("frmMatchup"));
    ASSERT_TRUE(pPreview);
    EXPECT_FALSE(pPreview->isHidden());
    EXPECT_EQ(modGlobals::g_iScreen, 44);
    EXPECT_EQ(frmTitleBar::g_iPlayerCard, 3);
    EXPECT_EQ(pPreview->g_iAway, pGame->AwayId);
    EXPECT_EQ(pPreview->g_iHome, pGame->HomeId);
    const auto pAway = modGlobals::g_oTeams->ItemById(pGame->AwayId);
    EXPECT_EQ(pPreview->Label("lblNick(1)")->text(), QString::fromStdString(pAway->GetNickname()).toUpper());
    // Before the first game both yards-per-game figures read "0".
    EXPECT_EQ(pPreview->Label("lblTotalOffense(1)")->text(), "0");
    EXPECT_EQ(pPreview->Label("lblOffense(1)")->text(), "-");
    EXPECT_FALSE(pPreview->Label("imgOverall")->pixmap().isNull());

    // "Defense" for the home side stays when another away team is chosen.
    emit pPreview->Combo("cmbBreakdown(2)")->activated(1);
    QComboBox* pAwayBox = pPreview->Combo("cmbAway");
    const int iRow = pAwayBox->currentIndex() == 0 ? 1 : 0;
    emit pAwayBox->activated(iRow);
    EXPECT_EQ(pPreview->g_iAway, modGlobals::g_oTeams->Item(static_cast<long long>(iRow + 1))->Id);
    EXPECT_EQ(pPreview->g_iHome, pGame->HomeId);
    EXPECT_EQ(pPreview->Combo("cmbBreakdown(2)")->currentText(), "Defense");
    EXPECT_EQ(pPreview->g_iReferForm, 21);

    // The title bar's overlay-close gives the week screen back.
    window.TitleBar()->CloseOverlay(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(modGlobals::g_iScreen, 21);
    EXPECT_EQ(frmTitleBar::g_iPlayerCard, 0);
    EXPECT_EQ(window.WorkArea()->findChild<frmMatchup*>(QStringLiteral("frmMatchup")), nullptr);
}

// Leaving the preview through the control panel's NEW takes its close button
// out of the title bar with it: over the create-league screen there is no
// preview to close, and a click there leaves that screen current.
TEST(MatchupPreviewScreen, LeftThroughNewItTakesItsCloseButtonAlong) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    frmMDIMain window;
    window.show();
    window.ShowLeague();
    modGlobals::g_oConfig->SetStage("Season");
    std::int16_t iWeek = 1;
    for (std::int16_t w = 2; w <= 14; ++w)
        if (modGlobals::g_oWeekSchedule[w].Count() > modGlobals::g_oWeekSchedule[iWeek].Count())
            iWeek = w;
    modGlobals::g_oConfig->iWeek = iWeek;
    auto* pWeek = dynamic_cast<frmWeekSchedule*>(modInterface::LoadScreen("WeekSched"));
    ASSERT_TRUE(pWeek);
    ASSERT_GT(pWeek->alGameId[1], 0);
    ui_testing::Click(pWeek->lblActionLog[1]);
    ASSERT_TRUE(window.WorkArea()->findChild<frmMatchup*>(QStringLiteral("frmMatchup")));
    ASSERT_EQ(frmTitleBar::g_iPlayerCard, 3);
    ASSERT_FALSE(window.TitleBar()->imgClosePlayer->pixmap().isNull());

    host.QueueAnswer(1);
    ui_testing::Click(window.ControlPanel()->lblNew);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window.Caption(), "Create New League");
    EXPECT_EQ(window.WorkArea()->findChild<frmMatchup*>(QStringLiteral("frmMatchup")), nullptr);
    EXPECT_EQ(frmTitleBar::g_iPlayerCard, 0);
    EXPECT_TRUE(window.TitleBar()->imgClosePlayer->pixmap().isNull()) << "CLOSE MATCHUP stays in the title bar";
    ui_testing::Hover(window.TitleBar()->lblClosePlayer);
    EXPECT_TRUE(window.TitleBar()->imgClosePlayer->pixmap().isNull()) << "CLOSE MATCHUP lights under the pointer";
    ui_testing::Click(window.TitleBar()->lblClosePlayer);
    EXPECT_EQ(modGlobals::g_iScreen, 100);
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
}
