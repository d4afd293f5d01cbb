// The budget, scouting and coaching staff screens, offscreen, opened by their
// router keys on the small league: salaries and a service picked and saved by
// clicks and found again after the league is saved and loaded; the staff
// screen's panels and its post list.
#include "ui/frmBudget.h"
#include "ui/frmBudgetService.h"
#include "ui/frmStaff.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/clsLeague.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "persistence/modGameFlows.h"
#include "support/OtherProgramLock.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/ctlBudgetParts.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmMDIMain.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Qt emits activated for a user's choice and not for setCurrentIndex, so it is raised by hand
// here. An entry that is missing gives -1; the ASSERT then leaves this helper, but the calling
// test runs on, marked as failed.
void Pick(QComboBox* pBox, const QString& sText) {
    const int i = pBox->findText(sText);
    ASSERT_GE(i, 0) << sText.toStdString();
    pBox->setCurrentIndex(i);
    emit pBox->activated(i);
}

// Hovers with no button held. The event goes straight to the widget, in its own pixels, so the
// real pointer plays no part.
void MoveTo(QWidget* pTarget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), pTarget->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &move);
}

// One fixture for the three screens; each uses it under an alias, which gives its tests a suite
// name of their own. The order of the members matters: they are built from the top down and
// destroyed from the bottom up, so the main window comes after the application, the league and the
// host, and goes before them.
class ScreenForms : public ::testing::Test {
protected:
    // Runs once the members are built, so this stage and week replace whatever the league set,
    // before a test opens its screen.
    void SetUp() override {
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Training Camp");
        cfg.iWeek = 1;
    }
    // The application before any window.
    struct App {
        // A member's constructor is used because SetUp would be too late: the window member is
        // already built by then, and Qt needs its application before any widget.
        App() { ui_testing::UiApp(); }
    } app;
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    frmMDIMain window;
    // Looks the team up on each call. After SaveAndLoad a test calls it again, so that it reads
    // the loaded league and not a reference taken before the load.
    clsTeam& Team() { return *modGlobals::g_oTeams->ItemById(modGlobals::g_oConfig->iTeamSelected); }
    std::string Year() { return std::to_string(modGlobals::g_oConfig->iYear); }
    // The league saved and loaded again.
    void SaveAndLoad() {
        // A failed ASSERT leaves this helper alone; the test goes on to its own checks, already
        // marked as failed.
        ASSERT_EQ(modGameFlows::SaveGame(), 1);
        // The league's own save: another test's may lie in the same folder.
        const std::string sSave = modGlobals::g_oLeague->GetSaveName();
        const auto saves = modGameFlows::ListSaveGames();
        ASSERT_NE(std::find(saves.begin(), saves.end(), sSave), saves.end()) << sSave;
        ASSERT_EQ(modGameFlows::LoadSave(sSave), 1);
    }
};

using BudgetScreenForm = ScreenForms;

TEST_F(BudgetScreenForm, SalariesPickedAndSavedByClicksComeBackFromTheSave) {
    clsTeam& team = Team();
    // Set before the screen opens, since the total is checked right after opening.
    team.StaffBudget = 5000000;
    // The cast gives null both for no screen and for a screen of another type. The work area is
    // the form's parent and deletes it, so the test does not.
    auto* pForm = dynamic_cast<frmBudget*>(modInterface::LoadScreen("Budget"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(pForm->parent(), window.WorkArea());
    EXPECT_EQ(modGlobals::g_iScreen, 3);
    EXPECT_EQ(window.Caption(), team.GetTeamName() + " budget (" + Year() + ")");
    EXPECT_EQ(pForm->geometry(), QRect(233, 36, 782, 630));
    EXPECT_EQ(pForm->lblTotal->text(), "5,000,000");
    EXPECT_EQ(pForm->cmbBox[14]->count(), 5);
    EXPECT_FALSE(pForm->cmbBox[14]->isEditable());

    const QString sBefore = pForm->lblRemain->text();
    // Box 3 holds the salary of scouting region 3, box 14 the trainer's and box 15 the strength
    // coach's.
    Pick(pForm->cmbBox[3], "45,000");
    Pick(pForm->cmbBox[14], "100,000");
    EXPECT_NE(pForm->lblRemain->text(), sBefore);
    EXPECT_NE(team.GetScoutRegionSalary(3), 45000); // nothing written before Save
    host.ExpectMessage("Your changes have been saved.");
    ui_testing::Click(pForm->oMap->lblSave);
    EXPECT_EQ(team.GetScoutRegionSalary(3), 45000);
    EXPECT_EQ(team.Trainer, 100000);

    // A budget that cannot pay: refused, the picks kept on screen.
    team.StaffBudget = 100000;
    // The budget was changed behind the screen's back, so the model has to add up again. The two
    // salaries saved above come to 145,000, already more than the 100,000 left to spend.
    pForm->Model().SumBudget();
    Pick(pForm->cmbBox[15], "40,000");
    host.ExpectMessage("You cannot save with a negative balance.");
    ui_testing::Click(pForm->oMap->lblSave);
    EXPECT_EQ(pForm->cmbBox[15]->currentText(), "40,000");
    EXPECT_NE(team.StrCoach, 40000);

    // The map: a point of the Midwest shows its caption and the pointer.
    MoveTo(pForm->oMap->lblMap, QPoint(4000 / 15, 500 / 15));
    EXPECT_EQ(pForm->oMap->lblRecRegion->text(), "Midwest recruits");
    // isVisibleTo asks whether the pointer would show if the form did, as the main window is not
    // shown in this test.
    EXPECT_TRUE(pForm->oMap->imgPointer->isVisibleTo(pForm));

    team.StaffBudget = 5000000;
    SaveAndLoad();
    const clsTeam& loaded = Team();
    EXPECT_EQ(loaded.GetScoutRegionSalary(3), 45000);
    EXPECT_EQ(loaded.Trainer, 100000);
}

using ServiceScreenForm = ScreenForms;

TEST_F(ServiceScreenForm, AServiceClickedAndSavedComesBackFromTheSave) {
    clsTeam& team = Team();
    // Leaves 2,000,000 above the present salaries to pay for a service.
    team.StaffBudget = team.GetStaffSalary() + 2000000;
    auto* pForm = dynamic_cast<frmBudgetService*>(modInterface::LoadScreen("Scouting"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(modGlobals::g_iScreen, 4);
    EXPECT_EQ(window.Caption(), "Select scouting service (" + Year() + ")");
    EXPECT_EQ(pForm->Model().g_iService, team.ScoutService);
    EXPECT_FALSE(pForm->lblServiceList[1]->text().isEmpty());
    EXPECT_FALSE(pForm->imgServiceList[1]->pixmap().isNull());

    // Picks a service other than the present one, so the click has something to change: 2 gives 3,
    // and 1 or 3 gives 2.
    const std::int16_t iChoice = team.ScoutService == 2 ? 3 : 2;
    // The rows are numbered by service id, so the same number finds the label here and the
    // service's name below.
    ui_testing::Click(pForm->lblServiceList[static_cast<std::size_t>(iChoice)]);
    EXPECT_EQ(pForm->Model().g_iService, iChoice);
    EXPECT_EQ(pForm->lblServiceName->text().toStdString(),
              modGlobals::g_oRecruitServices->ItemById(iChoice)->GetName());
    EXPECT_FALSE(pForm->imgService->pixmap().isNull());
    EXPECT_TRUE(pForm->imgServicePointer->isVisibleTo(pForm));
    host.ExpectMessage("Your changes have been saved.");
    ui_testing::Click(pForm->oMap->lblSave);
    EXPECT_EQ(team.ScoutService, iChoice);

    SaveAndLoad();
    EXPECT_EQ(Team().ScoutService, iChoice);
}

// Another program holds the setup database while the coach clicks another
// service: the click is refused in words, the screen keeps the service it
// showed, its marker with it, and SAVE writes that service, not the one clicked.
TEST_F(ServiceScreenForm, AClickBrokenOffByALockLeavesTheServiceShownToBeSaved) {
    clsTeam& team = Team();
    team.StaffBudget = team.GetStaffSalary() + 2000000;
    auto* pForm = dynamic_cast<frmBudgetService*>(modInterface::LoadScreen("Scouting"));
    ASSERT_TRUE(pForm);
    // What the screen shows is noted before the click, to be compared after it has been refused.
    const std::int16_t iShown = team.ScoutService;
    const std::int16_t iClicked = iShown == 2 ? 3 : 2;
    const QString sName = pForm->lblServiceName->text();
    const QPoint marker = pForm->imgServicePointer->pos();
    host.ExpectMessage("That could not be done: another program holds the league's files");
    {
        // The inner braces end the lock right after the click, so SAVE below runs with the
        // database free again.
        testing_support::OtherProgramLock other(modDatabase::SetupDatabasePath(),
                                                testing_support::OtherProgramLock::eHold::Writing);
        ui_testing::Click(pForm->lblServiceList[static_cast<std::size_t>(iClicked)]);
    }
    // The model, the marker row, the name and the pointer must all still agree. A click that
    // stopped halfway would leave some of them on the other service.
    EXPECT_EQ(pForm->Model().g_iService, iShown);
    EXPECT_EQ(pForm->Model().iMarkerRow, iShown);
    EXPECT_EQ(pForm->lblServiceName->text(), sName);
    EXPECT_EQ(pForm->imgServicePointer->pos(), marker);
    host.ExpectMessage("Your changes have been saved.");
    ui_testing::Click(pForm->oMap->lblSave);
    // The team had this service before as well; the check would catch a SAVE that wrote the
    // clicked one.
    EXPECT_EQ(team.ScoutService, iShown);
}

using StaffScreenForm = ScreenForms;

TEST_F(StaffScreenForm, OpensOnTheTeamsStaffAndChangesPostByTheList) {
    auto* pForm = dynamic_cast<frmStaff*>(modInterface::LoadScreen("Staff"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(modGlobals::g_iScreen, 28);
    EXPECT_EQ(window.Caption(), Team().GetTeamName() + " coaching staff (" + Year() + ")");
    EXPECT_FALSE(pForm->isHidden());
    EXPECT_FALSE(pForm->lblHeadName->text().isEmpty());
    EXPECT_TRUE(pForm->lblHeadOption[1]->text().startsWith('$'));
    // The list opens on this post, so the captions and the picture below belong to the offensive
    // coordinator.
    EXPECT_EQ(pForm->cmbAssistants->currentText(), "Offensive coordinator");
    EXPECT_EQ(pForm->lblStatus[13]->text(), "Off gameplan");
    EXPECT_FALSE(pForm->imgAssistant[1]->pixmap().isNull());
    EXPECT_FALSE(pForm->dtScrollAst->Enabled()); // a new league has no history yet

    Pick(pForm->cmbAssistants, "Special teams coach");
    // The same labels serve every post picked here, so the caption changes, and label 15, which
    // this post does not use, must be blank.
    EXPECT_EQ(pForm->lblStatus[13]->text(), "Scout ST");
    EXPECT_TRUE(pForm->lblStatus[15]->text().isEmpty());
    EXPECT_TRUE(pForm->imgAssistant[4]->pixmap().isNull());
    EXPECT_EQ(pForm->lblAstStat1[0]->text(), "Net punt");
    EXPECT_TRUE(pForm->lblAstStat4[0]->text().isEmpty());

    // A vacant post empties the panel.
    Team().DefCoord = 0;
    Pick(pForm->cmbAssistants, "Defensive coordinator");
    EXPECT_TRUE(pForm->lblAstName->text().isEmpty());
    EXPECT_TRUE(pForm->lblStatus[8]->text().isEmpty());
    EXPECT_TRUE(pForm->lblAstYear[0]->text().isEmpty());
}

} // namespace
