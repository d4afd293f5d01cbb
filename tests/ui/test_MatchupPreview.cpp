// The matchup preview opened from the week screen on the small league, a team
// changed in a selector, then closed by the title bar's overlay-close button.
#include "ui/frmMatchup.h"
#include "ui/frmWeekSchedule.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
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
