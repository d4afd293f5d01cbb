// The stage task screen driven through its real widgets, offscreen.
#include "ui/frmStage.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/TaskMarks.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>

using ui_testing::Click;
using ui_testing::Hover;

namespace {

// The user's team 1 in Training Camp week 1, running his own budget.
class StageTasksScreen : public ::testing::Test {
protected:
    StageTasksScreen() {
        ui_testing::UiApp();
        modGlobals::ResetGameData(0);
        auto p = std::make_shared<clsTeam>();
        p->Id = 1;
        modGlobals::g_oTeams->Add(p);
        auto& c = *modGlobals::g_oConfig;
        c.iTeamSelected = 1;
        c.iYear = 2020;
        c.SetStage("Training Camp");
        c.iWeek = 1;
        modGlobals::g_aiTaskChecked.fill(0);
        modGlobals::g_oOptions->SetHumanBudgetAI(1, 1);
        pForm = frmStage::Open();
    }
    ~StageTasksScreen() override {
        delete pForm.data();
        modGlobals::g_aiTaskChecked.fill(0);
    }

    testing_support::BuiltProgramFolder folders; // the pictures
    testing_support::ScriptedHost host;
    QPointer<frmStage> pForm;
};

TEST_F(StageTasksScreen, ShowsTheWeekAndItsTasks) {
    EXPECT_EQ(modGlobals::g_iScreen, 20);
    EXPECT_EQ(modGlobals::g_iReady, 1);
    EXPECT_EQ(pForm->g_sTeamId, "1");
    EXPECT_EQ(pForm->lblStageMain->text(), "Training Camp (week 1 of 6)");
    EXPECT_EQ(pForm->lblStageDesc->text(), "Set budget and recruiting service");
    EXPECT_EQ(pForm->lblTasks[5]->text(), "Set the team budget.");
    EXPECT_FALSE(pForm->lblTasks[5]->isHidden());
    EXPECT_TRUE(pForm->lblTasks[6]->isHidden());
    EXPECT_TRUE(pForm->imgChecklist[6]->isHidden());
    EXPECT_FALSE(pForm->imgStep[clsStageModel::Camp1]->isHidden());
    EXPECT_TRUE(pForm->imgStep[clsStageModel::Camp2]->isHidden());
    EXPECT_FALSE(pForm->imgAdvanceWeek->pixmap().isNull());
    // The season's weeks are played elsewhere: no Advance picture.
    modGlobals::g_oConfig->SetStage("Season");
    modGlobals::g_oConfig->iWeek = 17;
    pForm->LoadStageInfo();
    EXPECT_EQ(pForm->lblStageMain->text(), "Postseason (week 17 of 21)");
    EXPECT_TRUE(pForm->imgAdvanceWeek->pixmap().isNull());
    EXPECT_TRUE(pForm->imgStep[clsStageModel::Camp1]->isHidden());
    EXPECT_FALSE(pForm->imgStep[clsStageModel::Postseason2]->isHidden());
    EXPECT_TRUE(pForm->lblStep[clsStageModel::Postseason1]->styleSheet().contains("#6d7275"));
    EXPECT_TRUE(pForm->lblStep[clsStageModel::Postseason2]->styleSheet().contains("#e0e0e0"));
    Click(pForm->lblAdvanceWeek);
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, 17);
    EXPECT_TRUE(host.Questions().empty());
}

// Setting the player training in Offseason week 18 is the recruiting
// stage's second step: its first step is listed as passed under the
// stage's own badge, which stays from week 8 on.
TEST_F(StageTasksScreen, TheRecruitingBadgeStaysThroughThePlayerTraining) {
    auto& c = *modGlobals::g_oConfig;
    c.SetStage("Offseason");
    auto badge = [&](std::int16_t iWeek) {
        c.iWeek = iWeek;
        pForm->LoadStageInfo();
        return pForm->imgStage->pixmap().toImage();
    };
    const QImage recruiting = badge(8);
    ASSERT_FALSE(recruiting.isNull());
    EXPECT_NE(badge(7), recruiting);
    EXPECT_EQ(badge(18), recruiting);
    EXPECT_TRUE(pForm->lblStep[clsStageModel::Recruiting1]->styleSheet().contains("#6d7275")) << "passed";
    EXPECT_FALSE(pForm->imgStep[clsStageModel::Recruiting2]->isHidden());
    EXPECT_EQ(badge(19), recruiting);
}

TEST_F(StageTasksScreen, TicksByClickAndCheckbox) {
    Click(pForm->lblTasklist[2]);
    EXPECT_EQ(modGlobals::g_aiTaskChecked[2], 1);
    Click(pForm->lblTasklist[2]);
    EXPECT_EQ(modGlobals::g_aiTaskChecked[2], 0);
    // A task text ticks its row; with no main window the router opens nothing.
    Click(pForm->lblTasks[3]);
    EXPECT_EQ(modGlobals::g_aiTaskChecked[3], 1);
    // A hover over the Advance area lights it, the background puts it out.
    const QImage unlit = pForm->imgAdvanceWeek->pixmap().toImage();
    Hover(pForm->lblAdvanceWeek);
    EXPECT_NE(pForm->imgAdvanceWeek->pixmap().toImage(), unlit);
    Hover(pForm);
    EXPECT_EQ(pForm->imgAdvanceWeek->pixmap().toImage(), unlit);
}

TEST_F(StageTasksScreen, DecliningTheAdvanceStillClearsTheMarks) {
    modGlobals::g_aiTaskChecked[1] = 1;
    host.QueueAnswer(0);
    Click(pForm->lblAdvanceWeek);
    ASSERT_EQ(host.Questions().size(), 1u);
    EXPECT_EQ(host.Questions()[0].rfind("Would you like to advance to week 2?", 0), 0u);
    EXPECT_EQ(modGlobals::g_oConfig->iWeek, 1);
    EXPECT_EQ(modGlobals::g_aiTaskChecked[1], 0);
    EXPECT_EQ(modGlobals::g_iReady, 1);
}

} // namespace
