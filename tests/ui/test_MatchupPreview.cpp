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
#include "support/ReferenceTables.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/frmMDIMain.h"
#include "ui/frmTitleBar.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

// The locals are destroyed in reverse order, so the window goes first, while the host and the
// league it works on still exist. Keep the league declared before the window.
TEST(MatchupPreviewScreen, OpenedFromTheWeekScreenAndClosedByTheTitleBar) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    frmMDIMain window;
    modGlobals::g_oConfig->SetStage("Season");
    // The fullest week of the small league's regular season.
    std::int16_t iWeek = 1;
    // The strict comparison keeps the earliest week on a tie: with counts 3, 5, 5 for weeks 1 to
    // 3, week 2 is taken. Week 1 stands if no later one is fuller.
    for (std::int16_t w = 2; w <= 14; ++w)
        if (modGlobals::g_oWeekSchedule[w].Count() > modGlobals::g_oWeekSchedule[iWeek].Count())
            iWeek = w;
    modGlobals::g_oConfig->iWeek = iWeek;
    modInterface::LoadScreen("WeekSched");
    auto* pWeek = window.WorkArea()->findChild<frmWeekSchedule*>(QStringLiteral("frmWeekSchedule"));
    ASSERT_TRUE(pWeek);
    // Entry 1 of the ids and entry 1 of the action labels belong to the same game. The id is
    // checked before the lookup, since the game found by it is dereferenced below.
    const std::int32_t lGame = pWeek->alGameId[1];
    ASSERT_GT(lGame, 0);
    const auto pGame = modGlobals::g_oWeekSchedule[iWeek].ItemById(lGame);
    ui_testing::Click(pWeek->lblActionLog[1]);

    auto* pPreview = window.WorkArea()->findChild<frmMatchup*>(QStringLiteral("frmMatchup"));
    ASSERT_TRUE(pPreview);
    EXPECT_FALSE(pPreview->isHidden());
    // Three values move together: the current screen is 44 while the preview is open and 21 once
    // the week screen is back, the title bar's card goes from 3 to 0, and the preview's refer form
    // holds the 21 to return to.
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
    // Picks a row that differs from the current one, so the choice is a real change. Rows count
    // from 0 and teams from 1: with row 0 current, row 1 is chosen and the away team must be
    // Item(2).
    const int iRow = pAwayBox->currentIndex() == 0 ? 1 : 0;
    // Qt sends activated only for a user's choice, so the test emits it itself. The emit does not
    // move the combo's index; whatever the box shows afterwards was set by the preview.
    emit pAwayBox->activated(iRow);
    EXPECT_EQ(pPreview->g_iAway, modGlobals::g_oTeams->Item(static_cast<long long>(iRow + 1))->Id);
    EXPECT_EQ(pPreview->g_iHome, pGame->HomeId);
    EXPECT_EQ(pPreview->Combo("cmbBreakdown(2)")->currentText(), "Defense");
    EXPECT_EQ(pPreview->g_iReferForm, 21);

    // The title bar's overlay-close gives the week screen back.
    window.TitleBar()->CloseOverlay(true);
    // No event loop runs in the test, so deletions put off with deleteLater are carried out here.
    // Without this the search for the preview below could still find it.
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
    // The button's picture must be there first, or finding it gone after NEW would prove nothing.
    ASSERT_FALSE(window.TitleBar()->imgClosePlayer->pixmap().isNull());

    // The answer has to be waiting before the click, because the click's handler runs to its end
    // before the next line.
    host.QueueAnswer(1);
    ui_testing::Click(window.ControlPanel()->lblNew);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window.Caption(), "Create New League");
    EXPECT_EQ(window.WorkArea()->findChild<frmMatchup*>(QStringLiteral("frmMatchup")), nullptr);
    EXPECT_EQ(frmTitleBar::g_iPlayerCard, 0);
    EXPECT_TRUE(window.TitleBar()->imgClosePlayer->pixmap().isNull()) << "CLOSE MATCHUP stays in the title bar";
    // The empty picture is checked again under the pointer, since hovering could bring a lit one
    // back even after the plain one was cleared.
    ui_testing::Hover(window.TitleBar()->lblClosePlayer);
    EXPECT_TRUE(window.TitleBar()->imgClosePlayer->pixmap().isNull()) << "CLOSE MATCHUP lights under the pointer";
    ui_testing::Click(window.TitleBar()->lblClosePlayer);
    EXPECT_EQ(modGlobals::g_iScreen, 100);
    // Both databases are closed while the window, host and league are still alive; their
    // destructors run only after this.
    modDatabase::CloseSetupDatabase();
    modDatabase::CloseStatsDatabase();
}

// The breakdown combos, the tables' heads and cells and the four markers stand
// where the written-down layout puts them, to within a pixel of their twips.
TEST(MatchupPreviewScreen, BreakdownsAndMarkersStandWhereTheLayoutPutsThem) {
    // The application must exist before any widget is built. The form is made directly, with no
    // league or main window, so only the layout it has from construction is measured.
    ui_testing::UiApp();
    frmMatchup preview;
    const testing_support::ReferenceTables ref("tests/ui/data/matchup_layout.txt");
    // Fifteen twips make a pixel. The offset is in twips too and is added before dividing: 1500
    // with an offset of 300 gives 120, so 119 to 121 passes.
    const auto near = [](const testing_support::ReferenceRow& row, std::size_t iCol, int iPixels, int iOffset = 0) {
        EXPECT_NEAR(iPixels, (row.Int(iCol) + iOffset) / 15.0, 1.0) << row.Where(iCol);
    };
    for (const auto& row : ref.Table("combos")) {
        const QComboBox* p = preview.Combo(row.Text(0));
        ASSERT_TRUE(p) << row.Where(0);
        near(row, 1, p->x());
        near(row, 2, p->y());
        near(row, 3, p->width());
    }
    for (const auto& row : ref.Table("markers")) {
        const QLabel* p = preview.Label(row.Text(0));
        ASSERT_TRUE(p) << row.Where(0);
        near(row, 1, p->x());
        near(row, 2, p->y());
        near(row, 3, p->width());
        near(row, 4, p->height());
    }
    const auto& blocks = ref.Table("blocks");
    const auto cells = ref.ByKey("cells");
    for (const auto& block : blocks)
        for (const auto& top : ref.Table("row tops"))
            for (const auto& [sCell, cell] : cells) {
                // Row numbers start at 1 within a block: a block whose first number is 11 and row
                // 3 give label 13.
                const int n = block.Int(0) + top.Int(0) - 1;
                const QLabel* p = preview.Label(sCell + "(" + std::to_string(n) + ")");
                ASSERT_TRUE(p) << cell.Where(0) << " " << n;
                // A cell's left edge is its block's left plus the cell's own offset, its top comes
                // from the row alone and its width from the cell.
                near(block, 1, p->x(), cell.Int(1));
                near(top, 1, p->y());
                near(cell, 2, p->width());
            }
    // Each head stands over its cells in every block.
    const std::map<std::string, std::string> kHeadCell{
        {"Formation", "lblFormation"}, {"%", "lblPercent"}, {"Yds/play", "lblYds"}};
    for (const auto& head : ref.Table("heads")) {
        std::vector<int> lefts;
        for (const QLabel* p : preview.findChildren<QLabel*>())
            if (p->text().toStdString() == head.Text(0)) {
                near(head, 1, p->y());
                lefts.push_back(p->x());
            }
        // One head for each block is required before the lefts are indexed by block below.
        ASSERT_EQ(lefts.size(), blocks.size()) << head.Where(0);
        // Children come in no promised left-to-right order, so the lefts are sorted. The blocks
        // table must therefore list its blocks from left to right.
        std::sort(lefts.begin(), lefts.end());
        // Both lookups throw on an unknown key, so a head added to the table also needs its entry
        // in the map above.
        const auto& cell = cells.at(kHeadCell.at(head.Text(0)));
        for (std::size_t b = 0; b < blocks.size(); ++b)
            near(blocks[b], 1, lefts[b], cell.Int(1));
    }
}
