// The playbook screens in the main window, opened by their router keys on the
// small test league: the user's keys, clicks and wheel turns reach the list,
// the boxes, Save, Reset, the toggle and the field's markers.
#include "ui/frmDefPlaybook.h"
#include "ui/frmMDIMain.h"
#include "ui/frmOffPlaybook.h"
#include "ui/modInterface.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/modGlobals.h"
#include "playbook/modDefPlayDiag.h"
#include "playbook/modOffPlayDiag.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/ctlPlayField.h"
#include "ui/dtVisualScrollBar.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The refusal Save gives when the shown type's percentages do not add up to 100.
const std::string kTotalMessage = "Please set the total play percent for the displayed type to 100% before saving.";

// Card pages are noted in the order they are asked for instead of being opened, so a test can
// count them and look for a player's id in the path.
class PlaybookScreenWindowCardHost : public testing_support::ScriptedHost {
public:
    void ShowPageWindow(const std::string& sPath, const std::string&, int, bool) override { asPages.push_back(sPath); }
    std::vector<std::string> asPages;
};

// A turn of 120 is one notch of a common wheel, and a negative one moves the list down. sendEvent
// delivers at once, so the new position can be checked on the next line.
void PlaybookScreenWindowWheel(QWidget* pForm, int iDelta) {
    const QPointF at(100, 200);
    QWheelEvent turn(at, pForm->mapToGlobal(at), QPoint(), QPoint(0, iDelta), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pForm, &turn);
}

// The key goes straight to the form, whatever has the focus. That lets a test tell the form's own
// handling from the shell's, which is reached through ShellKeyDown.
void PlaybookScreenWindowKey(QWidget* pForm, int iKey, const QString& sText) {
    QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, sText);
    QCoreApplication::sendEvent(pForm, &press);
}

class PlaybookScreenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt needs its application object before the first widget is built, so this call must come
        // ahead of the main window.
        ui_testing::UiApp();
        pWindow = std::make_unique<frmMDIMain>();
    }
    // The window goes first, while the league and the host it works with still exist.
    void TearDown() override { pWindow.reset(); }
    testing_support::TestLeague league{testing_support::eLeague::Small};
    PlaybookScreenWindowCardHost host;
    std::unique_ptr<frmMDIMain> pWindow;
    std::string TeamName() const {
        return modGlobals::g_oTeams->ItemById(modGlobals::g_oConfig->iTeamSelected)->GetTeamName();
    }
};

TEST_F(PlaybookScreenWindow, OffenceByItsKey) {
    QPointer<QWidget> pOpened = modInterface::LoadScreen("OffPlaybook");
    auto* pForm = qobject_cast<frmOffPlaybook*>(pOpened.data());
    // The cast gives null both when no screen opened and when a different one did, so this one
    // check covers both.
    ASSERT_NE(pForm, nullptr);
    auto& model = pForm->Model();
    EXPECT_EQ(pWindow->Caption(),
              TeamName() + " offensive playbook (" + std::to_string(modGlobals::g_oConfig->iYear) + ")");
    EXPECT_EQ(modGlobals::g_iScreen, 31);
    EXPECT_EQ(pForm->geometry(), QRect(233, 36, 782, 630));
    EXPECT_FALSE(pForm->isHidden());
    EXPECT_EQ(pForm->cmbType->currentText(), QStringLiteral("Inside run"));
    EXPECT_EQ(pForm->lblSelectPlay->text(), pForm->lblPlayName[1]->text());
    EXPECT_FALSE(pForm->lblPlayName[1]->text().isEmpty());
    // A list that fitted on the screen would leave the wheel and key checks below with nothing to
    // move.
    ASSERT_TRUE(pForm->dtScrollBar->Enabled());

    // The wheel moves the list one row; the keys do only from the shell's
    // windows, the playbook has none of its own.
    PlaybookScreenWindowWheel(pForm, -120);
    EXPECT_EQ(model.First(), 2);
    EXPECT_EQ(pForm->dtScrollBar->Value(), 2);
    // Rows are counted from the top of what is shown: with First at 2, row 1 holds the second play
    // of the list.
    EXPECT_EQ(pForm->lblPlayName[1]->text().toStdString(), model.RowAt(1).sName);
    PlaybookScreenWindowKey(pForm, Qt::Key_Slash, QStringLiteral("/"));
    // The first row shown goes from 1 to 2 with the wheel, stays at 2 for the key sent to the
    // form, reaches 3 by the shell's key and returns to 2 with the wheel turned back.
    EXPECT_EQ(model.First(), 2);
    modInterface::ShellKeyDown(Qt::Key_Slash);
    EXPECT_EQ(model.First(), 3);
    PlaybookScreenWindowWheel(pForm, 120);
    EXPECT_EQ(model.First(), 2);

    // A row's name selects it; a box draws its play and leaves the pointer.
    ui_testing::Click(pForm->lblPlayName[4]);
    EXPECT_EQ(model.PointerRow(), 4);
    EXPECT_EQ(pForm->imgPointer->y(), pForm->lblPlayName[4]->y() + 2);
    EXPECT_EQ(pForm->lblSelectPlay->text(), pForm->lblPlayName[4]->text());
    ui_testing::Click(pForm->txtPercent[6]);
    EXPECT_EQ(pForm->lblSelectPlay->text(), pForm->lblPlayName[6]->text());
    EXPECT_EQ(model.PointerRow(), 4);

    // Typing without leaving the box, then Save: the box counts. A total
    // other than 100 is refused; put back, it saves.
    const std::int32_t lTotal = model.Total();
    const QString sOld = pForm->txtPercent[1]->text();
    ui_testing::Type(pForm->txtPercent[1], QString::number(sOld.toInt() + 1));
    // The expected message is set before the click that brings it up. A total of 100 becomes 101
    // with the raised box and is refused.
    host.ExpectMessage(lTotal + 1 == 100 ? "Change saved." : kTotalMessage);
    ui_testing::Click(pForm->lblButton[2]);
    // The total already includes the typed figure although the box was not left, so Save takes in
    // a pending entry before it judges the sum.
    EXPECT_EQ(pForm->lblPlayTotal->text().toInt(), lTotal + 1);
    ui_testing::Click(pForm->lblButton[1]); // Reset
    EXPECT_EQ(pForm->lblPlayTotal->text().toInt(), lTotal);
    EXPECT_EQ(pForm->txtPercent[1]->text(), sOld);

    // The toggle flips until the type is loaded again.
    const bool bUse = model.UsePlaybook();
    ui_testing::Click(pForm->lblToggle);
    EXPECT_NE(model.UsePlaybook(), bUse);
    // Setting the index alone does not emit activated, so the signal that a user's choice would
    // send follows by hand. Loading the type this way also drops the unsaved toggle.
    pForm->cmbType->setCurrentIndex(2);
    emit pForm->cmbType->activated(2);
    EXPECT_EQ(model.TypeText(), "Short pass");
    EXPECT_EQ(model.UsePlaybook(), bUse);

    // A marker with a player opens his card.
    int iMarker = 0;
    // Finds the first marker whose id is above 0, that is, one with a player on it. The ids belong
    // to the play drawn last, here the one on the form.
    for (int k = 1; k <= 11 && iMarker == 0; ++k)
        if (modOffPlayDiag::g_alOffDiagIds[static_cast<std::size_t>(k)] > 0)
            iMarker = k;
    ASSERT_GT(iMarker, 0);
    pForm->Field()->ClickLabel(iMarker);
    ASSERT_EQ(host.asPages.size(), 1u);
    EXPECT_NE(host.asPages[0].find(std::to_string(modOffPlayDiag::g_alOffDiagIds[static_cast<std::size_t>(iMarker)])),
              std::string::npos);
}

TEST_F(PlaybookScreenWindow, DefenceByItsKey) {
    QPointer<QWidget> pOpened = modInterface::LoadScreen("DefPlaybook");
    auto* pForm = qobject_cast<frmDefPlaybook*>(pOpened.data());
    ASSERT_NE(pForm, nullptr);
    auto& model = pForm->Model();
    EXPECT_EQ(pWindow->Caption(),
              TeamName() + " defensive playbook (" + std::to_string(modGlobals::g_oConfig->iYear) + ")");
    EXPECT_EQ(modGlobals::g_iScreen, 33);
    EXPECT_EQ(pForm->geometry(), QRect(233, 36, 782, 630));
    EXPECT_EQ(pForm->cmbType->currentText(), QStringLiteral("Normal"));
    EXPECT_EQ(pForm->lblPrimary[0]->text(), QStringLiteral("Coverage"));
    EXPECT_TRUE(pForm->lblPrimary[1]->text() == QStringLiteral("Man") || pForm->lblPrimary[1]->text() == QStringLiteral("Zone"));
    // Kept to show later that neither scrolling nor loading another focus changes the drawn play.
    const QString sDrawn = pForm->lblSelectPlay->text();
    EXPECT_EQ(sDrawn, pForm->lblPlayName[1]->text());

    // Scrolling leaves the picture and the pointer where they were.
    PlaybookScreenWindowWheel(pForm, -120);
    PlaybookScreenWindowWheel(pForm, -120);
    EXPECT_EQ(model.First(), 3);
    EXPECT_EQ(pForm->lblSelectPlay->text(), sDrawn);
    EXPECT_EQ(model.PointerRow(), 1);
    PlaybookScreenWindowKey(pForm, Qt::Key_Apostrophe, QStringLiteral("'"));
    // Two notches took the first row from 1 to 3. The apostrophe moves it up by one, but just when
    // it comes through the shell: the form's own key press leaves it at 3.
    EXPECT_EQ(model.First(), 3);
    modInterface::ShellKeyDown(Qt::Key_Apostrophe);
    EXPECT_EQ(model.First(), 2);

    // The focus codes reach the books by name.
    pForm->cmbType->setCurrentIndex(1);
    emit pForm->cmbType->activated(1);
    // The combo box counts from 0 and the model's types from 1, so index 1 becomes type 2.
    EXPECT_EQ(model.Type(), 2);
    EXPECT_EQ(model.PlayCount(), 40);
    EXPECT_EQ(pForm->lblSelectPlay->text(), sDrawn) << "loading a focus draws nothing";
    // A click on the formation column selects its row just as a click on the play's name does.
    ui_testing::Click(pForm->lblFormation[2]);
    EXPECT_EQ(model.PointerRow(), 2);
    EXPECT_EQ(pForm->lblSelectPlay->text(), pForm->lblPlayName[2]->text());

    int iMarker = 0;
    for (int k = 1; k <= 11 && iMarker == 0; ++k)
        if (modDefPlayDiag::g_alDefDiagIds[static_cast<std::size_t>(k)] > 0)
            iMarker = k;
    ASSERT_GT(iMarker, 0);
    pForm->Field()->ClickLabel(iMarker);
    EXPECT_EQ(host.asPages.size(), 1u);
}

TEST_F(PlaybookScreenWindow, BlitzersOfATeamThatCannotBeFoundAreReportedNotShownAsNone) {
    QPointer<QWidget> pOpened = modInterface::LoadScreen("DefPlaybook");
    auto* pForm = qobject_cast<frmDefPlaybook*>(pOpened.data());
    ASSERT_NE(pForm, nullptr);
    auto& model = pForm->Model();
    // The search starts at row 2 because row 1 is already drawn, and a click there could not show
    // whether the picture changed. It stops at the first play with blitzers, as their names are
    // what needs the team; r ends at 21 when none of the 20 rows has any.
    std::size_t r = 2;
    while (r <= 20 && modGlobals::g_oDefPlays->ItemById(model.RowAt(static_cast<std::int16_t>(r)).iPlayId)->GetBlitzers() == 0)
        ++r;
    ASSERT_LE(r, 20u);
    const QString sShown = pForm->lblSelectPlay->text();
    const QString sBlitzers = pForm->lblPlayInfo[3]->text();
    // The team is held here so that it can be put back after it is taken out of the list.
    const auto pTeam = modGlobals::g_oTeams->ItemById(1);
    modGlobals::g_oTeams->Delete("1");
    host.ExpectMessage("That could not be done: the game met an error it did not expect");
    ui_testing::Click(pForm->lblPlayName[r]);
    // Put back before the checks, so that they and the closing of the window run with the league
    // complete.
    modGlobals::g_oTeams->Add(pTeam);
    EXPECT_EQ(pForm->lblSelectPlay->text(), sShown);
    // The old text must stand: the failed click may neither clear it nor put "None" in its place,
    // which would read as a play without blitzers.
    EXPECT_EQ(pForm->lblPlayInfo[3]->text(), sBlitzers);
    EXPECT_NE(pForm->lblPlayInfo[3]->text(), QStringLiteral("None"));
}

} // namespace
