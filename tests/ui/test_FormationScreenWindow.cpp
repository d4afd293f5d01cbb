// The offensive and defensive formation screens offscreen, opened by their
// router keys in the main window on the small league: typing a box, Tab to
// the next one and the totals refreshed on leaving, the lock of the combo, a
// front choice drawing its formation, Save's messages, a click on a formation
// name and on a marker (the player's card; a marker without a player opens
// nothing), the lit buttons, and the saved mix read back after a save and load.
#include "ui/frmDefFormation.h"
#include "ui/frmOffFormation.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/clsTeam.h"
#include "core/clsLeague.h"
#include "core/modGlobals.h"
#include "persistence/modGameFlows.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/ctlDefPlayField.h"
#include "ui/ctlOffPlayField.h"
#include "ui/frmMDIMain.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// A recording host: the card pages a marker click opens.
class FormationScreenWindowCardHost : public testing_support::ScriptedHost {
public:
    void ShowPageWindow(const std::string& sPath, const std::string&, int, bool) override { pages.push_back(sPath); }
    std::vector<std::string> pages;
};

class FormationScreenWindow : public ::testing::Test {
protected:
    void SetUp() override {
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Season");
        cfg.iWeek = 3;
        window.show();
        window.activateWindow();
        QApplication::processEvents();
    }
    struct App {
        App() { ui_testing::UiApp(); }
    } app;
    testing_support::TestLeague league{testing_support::eLeague::Small};
    FormationScreenWindowCardHost host;
    frmMDIMain window;
    clsTeam& Team() { return *modGlobals::g_oTeams->ItemById(1); }
    std::string Year() { return std::to_string(modGlobals::g_oConfig->iYear); }

    // Types a box's text, then Tab: the box is left (the totals follow what
    // was typed) for the next one.
    static void TypeAndTab(frmFormationScreen& form, std::int16_t iRow, std::int16_t iColumn, const QString& sText) {
        QLineEdit* pBox = form.Box(iRow, iColumn);
        pBox->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(pBox->selectedText(), pBox->text()); // entering selects the whole text
        ui_testing::Type(pBox, sText);
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(pBox, &tab);
        QApplication::processEvents();
        EXPECT_FALSE(pBox->hasFocus());
    }
    // Every column 100 in row 1, 0 elsewhere, as typed.
    static void OneFormation(frmFormationScreen& form) {
        auto& m = form.Model();
        for (std::int16_t r = 1; r <= m.Rows(); ++r)
            for (std::int16_t c = 1; c <= m.Columns(); ++c) ui_testing::Type(form.Box(r, c), r == 1 ? "100" : "0");
    }
    void SaveAndLoad() {
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        // The league's own save: another test's may lie in the same folder.
        const std::string sSave = modGlobals::g_oLeague->GetSaveName();
        const auto saves = modGameFlows::ListSaveGames();
        ASSERT_NE(std::find(saves.begin(), saves.end(), sSave), saves.end()) << sSave;
        ASSERT_EQ(modGameFlows::LoadSave(sSave), 1);
    }
};

TEST_F(FormationScreenWindow, TheOffensiveScreenTypesTabsTotalsSavesAndOpensACard) {
    clsTeam& team = Team();
    auto* pForm = dynamic_cast<frmOffFormation*>(modInterface::LoadScreen("OffForm"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(pForm->parent(), window.WorkArea());
    EXPECT_EQ(modGlobals::g_iScreen, 5);
    EXPECT_EQ(window.Caption(), "Set " + team.GetTeamName() + " offensive formations (" + Year() + ")");
    EXPECT_EQ(pForm->geometry(), QRect(233, 36, 782, 630));
    EXPECT_EQ(pForm->Box(3, 2)->text().toInt(), static_cast<int>(team.GetOutsideRun(3)));
    EXPECT_TRUE(pForm->Box(15, 5)->isVisibleTo(pForm));
    EXPECT_FALSE(pForm->cmbPhilosophy->isEnabled()); // week 3
    EXPECT_EQ(pForm->cmbPhilosophy->count(), 6);
    EXPECT_FALSE(pForm->lblStrWeakness->text().isEmpty());
    EXPECT_TRUE(pForm->picOffPlay->isVisibleTo(pForm));

    // Typing and Tab: the next box in the row, the column's total refreshed.
    OneFormation(*pForm);
    TypeAndTab(*pForm, 2, 1, QStringLiteral("12.5"));
    EXPECT_EQ(pForm->lblTotal[1]->text(), "112");
    EXPECT_EQ(QApplication::focusWidget(), pForm->Box(2, 2));
    host.ExpectMessage("The total for the inside run formations must equal 100%, it currently is 112%");
    ui_testing::Click(pForm->lblButton[2]);
    EXPECT_NE(team.GetInsideRun(2), 12);

    TypeAndTab(*pForm, 1, 1, QStringLiteral("88"));
    ui_testing::Type(pForm->Box(4, 3), QStringLiteral("abc"));
    host.ExpectMessage("Your changes have been saved.");
    ui_testing::Click(pForm->lblButton[2]);
    EXPECT_EQ(team.GetInsideRun(1), 88);
    EXPECT_EQ(team.GetInsideRun(2), 12);
    EXPECT_EQ(pForm->Box(4, 3)->text(), "0");

    // The lit buttons lie under the mouse.
    ui_testing::Hover(pForm->lblButton[1]);
    EXPECT_FALSE(pForm->imgSuggestSave->pixmap().isNull());
    EXPECT_EQ(pForm->imgSuggestSave->geometry(), pForm->lblButton[1]->geometry());
    ui_testing::Hover(pForm->imgSuggestSave);
    EXPECT_TRUE(pForm->imgSuggestSave->pixmap().isNull());

    // A formation name draws it; a marker opens its player's card.
    ui_testing::Click(pForm->oFormations.lblFormName[8]);
    EXPECT_EQ(pForm->Model().iShown, 8);
    EXPECT_EQ(pForm->oFormations.imgPointer->y(), pForm->oFormations.lblFormName[8]->y());
    const std::int32_t lQB = modOffPlayDiag::g_alOffDiagIds[1];
    ASSERT_GT(lQB, 0);
    ui_testing::Click(pForm->picOffPlay->LabelAt(1));
    ASSERT_EQ(host.pages.size(), 1u);
    EXPECT_NE(host.pages[0].find(std::to_string(lQB)), std::string::npos);
    modOffPlayDiag::g_alOffDiagIds[1] = 0;
    ui_testing::Click(pForm->picOffPlay->LabelAt(1));
    EXPECT_EQ(host.pages.size(), 1u);

    // Opened again: the same form, filled again.
    EXPECT_EQ(modInterface::LoadScreen("OffForm"), pForm);

    SaveAndLoad();
    EXPECT_EQ(Team().GetInsideRun(1), 88);
    EXPECT_EQ(Team().GetInsideRun(2), 12);
}

TEST_F(FormationScreenWindow, TheDefensiveScreenDrawsAFrontsFormationAndSavesItInCamp) {
    modGlobals::g_oConfig->SetStage("Training Camp");
    modGlobals::g_oConfig->iWeek = 2;
    clsTeam& team = Team();
    team.iDefense = 1;
    auto* pForm = dynamic_cast<frmDefFormation*>(modInterface::LoadScreen("DefForm"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(modGlobals::g_iScreen, 6);
    EXPECT_EQ(window.Caption(), "Set " + team.GetTeamName() + " defensive formations (" + Year() + ")");
    EXPECT_EQ(pForm->geometry(), QRect(233, 36, 782, 630));
    ASSERT_TRUE(pForm->cmbPhilosophy->isEnabled());
    EXPECT_EQ(pForm->cmbPhilosophy->currentText(), "4-3");

    // "4-2-5" picked: formation 10 drawn, its dots blue on 10 and red on 2, 4, 5.
    const int i = pForm->cmbPhilosophy->findText(QStringLiteral("4-2-5"));
    pForm->cmbPhilosophy->setCurrentIndex(i);
    emit pForm->cmbPhilosophy->activated(i);
    EXPECT_EQ(pForm->Model().iShown, 10);
    EXPECT_TRUE(pForm->lblDescription->text().startsWith("The 4-2-5 puts pressure"));
    for (std::size_t r : {2u, 4u, 5u, 10u})
        EXPECT_FALSE(pForm->oFormations.imgFormName[r]->pixmap().isNull()) << r;
    EXPECT_TRUE(pForm->oFormations.imgFormName[7]->pixmap().isNull());

    OneFormation(*pForm);
    TypeAndTab(*pForm, 1, 2, QStringLiteral("95"));
    EXPECT_EQ(pForm->lblTotal[2]->text(), "95");
    host.ExpectMessage("The total for the target run defensive formations must equal 100%, it currently is 95%");
    ui_testing::Click(pForm->lblButton[2]);
    EXPECT_EQ(team.iDefense, 1); // a refused save leaves the front

    TypeAndTab(*pForm, 1, 2, QStringLiteral("100"));
    host.ExpectMessage("Your changes have been saved.");
    ui_testing::Click(pForm->lblButton[2]);
    EXPECT_EQ(team.iDefense, 7);
    EXPECT_EQ(team.GetDefRun(1), 100);

    // A marker opens its player's card.
    const std::int32_t lId = modDefPlayDiag::g_alDefDiagIds[1];
    ASSERT_GT(lId, 0);
    ui_testing::Click(pForm->picDefPlay->LabelAt(1));
    ASSERT_EQ(host.pages.size(), 1u);

    // The close buttons light on hover, as on the offensive screen.
    ui_testing::Hover(pForm->lblButton[2]);
    EXPECT_FALSE(pForm->imgSuggestSave->pixmap().isNull());
    ui_testing::Hover(pForm);
    EXPECT_TRUE(pForm->imgSuggestSave->pixmap().isNull());

    // Suggest fills the boxes from the team at once.
    ui_testing::Click(pForm->lblButton[1]);
    EXPECT_EQ(pForm->Box(1, 1)->text().toInt(), static_cast<int>(team.GetDefNorm(1)));
    EXPECT_EQ(pForm->cmbPhilosophy->currentText(), "4-2-5");
}

} // namespace
