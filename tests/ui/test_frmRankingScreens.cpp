// The standings, polls and computer rankings screens, offscreen, opened by
// their router keys on the small league: each fills its table, and the
// computer view scrolls only as far as the league goes.
#include "ui/frmCPUPolls.h"
#include "ui/frmPolls.h"
#include "ui/frmStandings.h"

#include "UiApp.h"
#include "core/modGlobals.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmMDIMain.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include "season/modRanking.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>

TEST(RankingScreenForms, EachOpensByItsKeyOnACreatedLeague) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    // Ranked as after the fourth week, so the computer order is there to show.
    modGlobals::g_oConfig->iWeek = 4;
    modRanking::UpdateWeeklyRankings();
    frmMDIMain window;
    const auto& cfg = *modGlobals::g_oConfig;
    const std::string sYear = std::to_string(cfg.iYear);

    modInterface::LoadScreen("Standings");
    QPointer<frmStandings> pStandings = window.WorkArea()->findChild<frmStandings*>(QStringLiteral("frmStandings"));
    ASSERT_TRUE(pStandings);
    EXPECT_EQ(modGlobals::g_iScreen, 32);
    EXPECT_EQ(pStandings->cmbConference->count(), modGlobals::g_oConferences->Count());
    EXPECT_NE(window.Caption().find(" standings (" + sYear + ")"), std::string::npos) << window.Caption();
    // The user's conference has divisions of four: rows 1 to 4 and 15 to 18.
    EXPECT_EQ(pStandings->Cell(0, 4)->text(), "4");
    EXPECT_TRUE(pStandings->Cell(1, 5)->text().isEmpty());
    EXPECT_EQ(pStandings->Cell(0, 15)->text(), "1");

    modInterface::LoadScreen("Polls");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(pStandings);
    auto* pPolls = window.WorkArea()->findChild<frmPolls*>(QStringLiteral("frmPolls"));
    ASSERT_TRUE(pPolls);
    EXPECT_EQ(modGlobals::g_iScreen, 22);
    EXPECT_EQ(window.Caption(), std::to_string(cfg.iYearStart) + " Media poll (" + sYear + ")");
    EXPECT_EQ(pPolls->lblNum[12]->text(), "12.");
    EXPECT_TRUE(pPolls->lblNum[13]->text().isEmpty()); // twelve teams only
    pPolls->cmbPoll->setCurrentIndex(1);
    emit pPolls->cmbPoll->activated(1);
    EXPECT_EQ(pPolls->lblPoll->text(), "Coaches poll");

    modInterface::LoadScreen("CPUPolls");
    auto* pCPU = window.WorkArea()->findChild<frmCPUPolls*>(QStringLiteral("frmCPUPolls"));
    ASSERT_TRUE(pCPU);
    EXPECT_EQ(modGlobals::g_iScreen, 26);
    EXPECT_EQ(pCPU->lblPoll->text(), "Dunmarrow Championship Series");
    pCPU->cmbPoll->setCurrentIndex(1);
    emit pCPU->cmbPoll->activated(1);
    EXPECT_EQ(pCPU->columns[clsCPUPollsModel::Rat1][0]->text(), "Rating");
    EXPECT_EQ(pCPU->columns[clsCPUPollsModel::Num][12]->text(), "12.");
    EXPECT_TRUE(pCPU->columns[clsCPUPollsModel::Num][13]->text().isEmpty());
    // A change of the bar in a league of fewer than 34 teams turns it off and back to 1.
    pCPU->dtScrollBar->SetValue(2);
    EXPECT_FALSE(pCPU->dtScrollBar->Enabled());
    EXPECT_EQ(pCPU->dtScrollBar->Value(), 1);
    EXPECT_EQ(pCPU->columns[clsCPUPollsModel::Num][1]->text(), "1.");
}
