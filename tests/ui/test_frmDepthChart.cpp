// The depth chart screen driven through its real widgets, offscreen: drags by
// mouse events, removal, locks, Save, scrolling, and the in-game editor over a
// stand-in game window.
#include "ui/frmDepthChart.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "playbook/DepthEditorFixture.h"
#include "ui/dtVisualScrollBar.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

using ui_testing::Click;
using L = clsDepthPlayerListModel;

namespace {

// The in-game dialog enables every open screen when it closes; this host does
// the same to the stand-in game window.
class DialogHost : public testing_support::ScriptedHost {
public:
    // The base host handles the text first, so an unexpected message is dealt with before the
    // screens change. The null check matters because a listed screen may have been destroyed since
    // it was added, which leaves its QPointer null.
    void ShowMessage(const std::string& sText) override {
        ScriptedHost::ShowMessage(sText);
        for (QWidget* p : screens)
            if (p)
                p->setEnabled(true);
    }
    std::vector<QPointer<QWidget>> screens;
};

QPointF Middle(QWidget* p) { return QPointF(p->width() / 2.0, p->height() / 2.0); }

// Sends one mouse event to pTarget while the pointer stands over the middle of pOver. During a
// drag Qt keeps delivering to the widget that was pressed, so the two may differ, and the local
// position then falls outside pTarget: a target 100 pixels further right adds 100 to x.
void Mouse(QWidget* pTarget, QEvent::Type type, QWidget* pOver, Qt::MouseButton button) {
    const QPointF global = pOver->mapToGlobal(Middle(pOver));
    QMouseEvent event(type, pTarget->mapFromGlobal(global), global, button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &event);
}

// Holds one chart, an optional game window and the host that answers the messages. Both windows
// are kept in QPointers, so a test can see that a screen has destroyed itself, and TearDown can
// delete what is left without deleting twice.
class DepthChartScreen : public depthchart_tests::DepthEditorTest {
protected:
    void SetUp() override {
        depthchart_tests::DepthEditorTest::SetUp();
        ui_testing::UiApp();
    }
    void TearDown() override {
        // The chart goes before the game window it may have been opened over. Deleting a null
        // pointer does nothing, so tests that already closed the chart need no special case.
        // Pending deferred deletes run before the base fixture takes its data down.
        delete pForm.data();
        delete pGameWindow.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        depthchart_tests::DepthEditorTest::TearDown();
    }
    void Open() {
        pForm = frmDepthChart::Open(nullptr, depthchart_tests::kTeam);
        pForm->show();
    }
    // Presses on one label, moves over another and lets go there; the
    // pointer's shape over the target is kept.
    void Drag(QLabel* pFrom, QLabel* pTo) {
        Mouse(pFrom, QEvent::MouseButtonPress, pFrom, Qt::LeftButton);
        Mouse(pFrom, QEvent::MouseMove, pTo, Qt::LeftButton);
        // Read between the move and the release, while the drag is still under way; after the
        // release the shape would no longer tell whether the target accepts the drop.
        cursorOverTarget = pForm->cursor().shape();
        Mouse(pFrom, QEvent::MouseButtonRelease, pTo, Qt::LeftButton);
    }
    // Row 0 is the column's header, so players start at row 1.
    QLabel* ListName(int r) { return pForm->lblList[L::kName][static_cast<std::size_t>(r)]; }
    // Returns the inner widget, not the top-level window: that is the one the chart disables, and
    // the one registered with the dialog host to be enabled after each message.
    QWidget* OpenGameWindow() {
        pGameWindow = new QWidget;
        pGameWindow->setGeometry(0, 0, 1000, 700);
        auto* pGame = new QWidget(pGameWindow);
        pGame->setGeometry(0, 0, 1000, 700);
        pGameWindow->show();
        dialogs.screens.push_back(pGame);
        return pGame;
    }
    // Widgets closed through deleteLater stay alive until their deferred delete is delivered. No
    // event loop runs here, so a test must call this before it expects pForm to be null.
    void Flush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    DialogHost dialogs;
    QPointer<frmDepthChart> pForm;
    QPointer<QWidget> pGameWindow;
    Qt::CursorShape cursorOverTarget = Qt::ArrowCursor;
};

TEST_F(DepthChartScreen, OpensOnTheOffenceAndTheQuarterbacks) {
    Named('A', modDepthChartAI::frame::QB);
    Named('R', modDepthChartAI::frame::RB);
    Put("RB", "R");
    Open();
    EXPECT_EQ(modGlobals::g_iScreen, 1);
    EXPECT_EQ(pForm->cmbDepth->currentText(), "Offense");
    EXPECT_EQ(pForm->cmbPos->currentText(), "Quarterback");
    EXPECT_EQ(pForm->lblDepthCat[1]->text(), "QUARTERBACK (2)");
    EXPECT_EQ(pForm->lblDepthPlayer[5]->text(), "F. LastR");
    EXPECT_EQ(ListName(1)->text(), QString::fromStdString(Player('A').GetAbbrName()));
    EXPECT_TRUE(pForm->lblCancel->isHidden());
    EXPECT_FALSE(pForm->lblCloseButton->isHidden());
    pForm->cmbDepth->setCurrentText(QStringLiteral("Defense"));
    EXPECT_EQ(pForm->lblDepthCat[2]->text(), "NT (2)");
    EXPECT_FALSE(pForm->lblDepthPlayer[70]->isEnabled());
    // Deleted directly, so the screen number must be reset by the time the destructor returns,
    // with no events processed.
    delete pForm.data();
    EXPECT_EQ(modGlobals::g_iScreen, 0);
}

TEST_F(DepthChartScreen, DragsFromTheListAndBetweenEntries) {
    Named('A', modDepthChartAI::frame::QB);
    Named('B', modDepthChartAI::frame::QB);
    Put("ShortQB", "B B");
    Open();
    // The drags below take row 1 for player A, so the test stops here if the list is ordered
    // otherwise.
    ASSERT_EQ(pForm->List().RowId(1), Id('A'));
    // Entry 50 already holds B from the setup, so this drop replaces a player rather than filling
    // a gap.
    Drag(ListName(1), pForm->lblDepthPlayer[50]);
    EXPECT_EQ(cursorOverTarget, Qt::ArrowCursor);
    EXPECT_EQ(pForm->Editor().EntryId(50), Id('A'));
    EXPECT_EQ(pForm->lblDepthPlayer[50]->text(), "F. LastA");
    EXPECT_TRUE(pForm->lblDrag->isHidden());

    Drag(ListName(1), pForm->lblDepthInfo[5]); // a quarterback at HALFBACK
    EXPECT_EQ(cursorOverTarget, Qt::ForbiddenCursor);
    EXPECT_EQ(pForm->Editor().EntryId(5), 0);

    // From an entry onto the background: nothing changes.
    Drag(pForm->lblDepthPlayer[50], pForm->lblDepthCat[3]);
    EXPECT_EQ(cursorOverTarget, Qt::ForbiddenCursor);
    EXPECT_EQ(pForm->Editor().EntryId(50), Id('A'));
    // From an entry onto an empty one of the group: a move.
    Drag(pForm->lblDepthPlayer[50], pForm->lblDepthInfo[52]);
    EXPECT_EQ(pForm->Editor().EntryId(52), Id('A'));
    // The source is emptied, which tells a move from a copy.
    EXPECT_EQ(pForm->lblDepthPlayer[50]->text(), "");
}

TEST_F(DepthChartScreen, RightClickRemovesAndTheLockWritesThrough) {
    Named('A', modDepthChartAI::frame::QB);
    Put("QB", "A");
    Open();
    Click(pForm->imgDepthLock[1]);
    // The lock reaches the stored chart at once, without Save, while the removal below changes
    // only the editor's working copy.
    EXPECT_EQ(Off().GetLockPos(1), 1);
    Mouse(pForm->lblDepthInfo[1], QEvent::MouseButtonPress, pForm->lblDepthInfo[1], Qt::RightButton);
    EXPECT_EQ(pForm->lblDepthPlayer[1]->text(), "");
    EXPECT_EQ(pForm->Editor().WorkingOffense().GetQB(1), 0);
    Click(pForm->imgDepthLock[1]);
    EXPECT_EQ(Off().GetLockPos(1), 1) << "an empty entry keeps its lock";
    EXPECT_EQ(Off().GetQB(1), Id('A')) << "nothing stored before Save";
}

TEST_F(DepthChartScreen, SaveRefusesADuplicateThenStores) {
    Named('A', modDepthChartAI::frame::QB, "Al", "Stone");
    Open();
    Drag(ListName(1), pForm->lblDepthPlayer[49]);
    Drag(ListName(1), pForm->lblDepthPlayer[50]);
    dialogs.ExpectMessage("Al Stone is listed in an invalid manner. He is listed twice in one position group.");
    Click(pForm->lblSave);
    // Entry 49 is the first ShortQB place and was validly filled by itself, yet it is not stored
    // either: a refused Save writes nothing of the group.
    EXPECT_EQ(Off().GetShortQB(1), 0);
    // Clearing entry 50 leaves the player listed once, so the next Save passes.
    Mouse(pForm->lblDepthPlayer[50], QEvent::MouseButtonPress, pForm->lblDepthPlayer[50], Qt::RightButton);
    dialogs.ExpectMessage("Your changes have been saved.");
    Click(pForm->lblSave);
    EXPECT_EQ(Off().GetShortQB(1), Id('A'));
    EXPECT_TRUE(pForm) << "the screen stays open outside a game";
}

TEST_F(DepthChartScreen, ScrollBarWheelAndKeys) {
    for (char c : std::string("ABCDEFG"))
        Named(c, modDepthChartAI::frame::WR);
    Open();
    pForm->cmbPos->setCurrentText(QStringLiteral("Wide Receiver"));
    // Seven receivers in a view of five rows give first rows 1 to 3, as 7 - 5 + 1 = 3.
    EXPECT_EQ(pForm->dtScrollBar->Max(), 3);
    EXPECT_TRUE(pForm->dtScrollBar->isEnabled());
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Slash, Qt::NoModifier);
    QCoreApplication::sendEvent(pForm, &down);
    EXPECT_EQ(pForm->List().First(), 2);
    // The slash key moved the first row from 1 to 2. The first of these two steps takes it to 3
    // and the second is held there by the maximum.
    pForm->scrollmove(-120);
    pForm->scrollmove(-120);
    EXPECT_EQ(pForm->List().First(), 3) << "the last view ends with the last player";
    // With the first row at 3, view row 5 shows player 3 + 5 - 1 = 7, which is G.
    EXPECT_EQ(ListName(5)->text(), QString::fromStdString(Player('G').GetAbbrName()));
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Apostrophe, Qt::NoModifier);
    QCoreApplication::sendEvent(pForm, &up);
    EXPECT_EQ(pForm->List().First(), 2);
    // A double-click on the name header opens nothing.
    int iCards = 0;
    // The hook is static and this lambda refers to a local counter, so it must be cleared before
    // the test ends; otherwise a later double-click would call into a dead stack frame.
    frmDepthChart::g_fnShowCardPanel = [&](QWidget*, std::int32_t, const std::vector<std::int32_t>&) { ++iCards; };
    Mouse(ListName(0), QEvent::MouseButtonDblClick, ListName(0), Qt::LeftButton);
    EXPECT_EQ(iCards, 0);
    Mouse(ListName(1), QEvent::MouseButtonDblClick, ListName(1), Qt::LeftButton);
    EXPECT_EQ(iCards, 1);
    frmDepthChart::g_fnShowCardPanel = nullptr;
}

TEST_F(DepthChartScreen, InGameCancelAndSaveEnableTheGame) {
    Named('A', modDepthChartAI::frame::QB);
    QWidget* pGame = OpenGameWindow();
    pForm = frmDepthChart::ShowInGame(pGame, depthchart_tests::kTeam, false);
    ASSERT_TRUE(pForm);
    EXPECT_FALSE(pGame->isEnabled());
    EXPECT_FALSE(pForm->lblCancel->isHidden());
    EXPECT_TRUE(pForm->lblCloseButton->isHidden());
    // An in-game chart does not claim the screen number that the ordinary one sets.
    EXPECT_NE(modGlobals::g_iScreen, 1);
    Click(pForm->lblCancel);
    Flush();
    EXPECT_FALSE(pForm);
    EXPECT_TRUE(pGame->isEnabled());

    pForm = frmDepthChart::ShowInGame(pGame, depthchart_tests::kTeam, false);
    Drag(ListName(1), pForm->lblDepthPlayer[1]);
    dialogs.ExpectMessage("Your changes have been saved.");
    Click(pForm->lblSave);
    Flush();
    EXPECT_FALSE(pForm);
    EXPECT_TRUE(pGame->isEnabled());
    EXPECT_EQ(Off().GetQB(1), Id('A'));
}

// A refused Save keeps the game behind the open chart disabled.
TEST_F(DepthChartScreen, InGameRefusedSaveKeepsTheGameDisabled) {
    Named('A', modDepthChartAI::frame::QB);
    QWidget* pGame = OpenGameWindow();
    pForm = frmDepthChart::ShowInGame(pGame, depthchart_tests::kTeam, false);
    Drag(ListName(1), pForm->lblDepthPlayer[1]);
    Drag(ListName(1), pForm->lblDepthPlayer[2]);
    // Only part of the message is given here, without the player's name.
    dialogs.ExpectMessage("listed twice in one position group");
    Click(pForm->lblSave);
    Flush();
    ASSERT_TRUE(pForm);
    // The dialog host enabled the game when the refusal was shown, so this holds only if the chart
    // disables it again afterwards.
    EXPECT_FALSE(pGame->isEnabled());
    Click(pForm->imgDepthLock[1]);
    EXPECT_EQ(Off().GetLockPos(1), 0) << "no locks in a game";

    // Destroying the chart without Save or Cancel must also give the game back.
    delete pForm.data();
    EXPECT_TRUE(pGame->isEnabled());
    // With the last argument true the chart opens with Save and Recommend disabled.
    pForm = frmDepthChart::ShowInGame(pGame, depthchart_tests::kTeam, true);
    EXPECT_FALSE(pForm->lblSave->isEnabled());
    EXPECT_FALSE(pForm->lblRecommend->isEnabled());
}

} // namespace
