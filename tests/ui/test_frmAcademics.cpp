// The academic probation screen driven through its real widgets, offscreen.
#include "ui/frmAcademics.h"
#include "ui/frmTraining.h"
#include "ui/modInterface.h"

#include <memory>

#include "UiApp.h"
#include "UiEvents.h"
#include "league/DevFixture.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

using ui_testing::Click;
using ui_testing::Enter;
using ui_testing::Hover;

namespace {

// The user's team 1 with a pool of 12 hours: a starting quarterback (id 1), a
// backup (id 2) on probation and a good student (id 3).
class AcademicsForm : public ::testing::Test {
protected:
    // The form is opened last because its rows, title and pool are checked as they stand after
    // opening: the year, the hours, the grades and the depth chart must be in place by then.
    AcademicsForm() : team(league.AddTeam(1)) {
        ui_testing::UiApp();
        modGlobals::g_oConfig->iTeamSelected = 1;
        modGlobals::g_oConfig->iYear = 2011;
        team.iSeasonHours = 12;
        for (std::int32_t lId = 1; lId <= 3; ++lId) {
            clsPlayer& p = league.AddPlayer(lId, 1);
            league_test::DevLeague::NamePlayer(p, "Ty", "Moss" + std::to_string(lId));
            p.dGPA = lId == 3 ? 3.1 : 1.9;
        }
        team.OffDepth()->SetQB(1, 1);
        team.OffDepth()->SetQB(2, 2);
        pForm = frmAcademics::Open();
    }
    // This body runs before the members are destroyed, so the form goes while the league still
    // exists. If the form was deleted earlier, the QPointer is null and the delete does nothing.
    ~AcademicsForm() override { delete pForm.data(); }

    league_test::DevLeague league;
    // A reference into league, so league must stay declared above it: members are initialised in
    // the order of declaration.
    clsTeam& team;
    QPointer<frmAcademics> pForm;
};

TEST_F(AcademicsForm, ListsTheProbationStartersFirst) {
    EXPECT_EQ(modGlobals::g_iScreen, 45);
    EXPECT_EQ(pForm->windowTitle(), "Academic probation screen (2011)");
    EXPECT_EQ(pForm->lblName[1]->text(), "T. Moss1");
    EXPECT_EQ(pForm->lblRole[1]->text(), "Starter");
    EXPECT_EQ(pForm->lblName[2]->text(), "T. Moss2");
    EXPECT_EQ(pForm->lblRole[2]->text(), "2nd string");
    EXPECT_EQ(pForm->lblName[3]->text(), "");
    // isHidden reads the widget's own flag, so the answer does not depend on the window being on
    // screen. Player 3, with a grade of 3.1, gets no row.
    EXPECT_FALSE(pForm->txtHours[2]->isHidden());
    EXPECT_TRUE(pForm->txtHours[3]->isHidden());
    EXPECT_EQ(pForm->lblTotal->text(), "12");
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), pForm->lblName[1]->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(pForm->lblName[1], &twice);
}

TEST_F(AcademicsForm, HoursAreWholeNumbersFromZeroToFifteenAndThePoolMustLast) {
    Enter(pForm->txtHours[1], QStringLiteral("20"));
    EXPECT_EQ(pForm->txtHours[1]->text(), "15");
    EXPECT_EQ(pForm->lblTotal->text(), "12") << "the pool follows once the box is taken again";
    Enter(pForm->txtHours[2], QStringLiteral("-3"));
    EXPECT_EQ(pForm->txtHours[2]->text(), "0");
    Enter(pForm->txtHours[2], QStringLiteral("abc"));
    EXPECT_EQ(pForm->txtHours[2]->text(), "0");

    // 15 of 12 hours: the pool would go to -3.
    league.host.ExpectMessage("You cannot spend more hours than you have on academics.");
    Click(pForm->lblButton);
    EXPECT_EQ(pForm->lblTotal->text(), "-3");
    // The refused save shows the shortfall, 12 - 15 - 0 = -3, but leaves the team's own hours
    // alone.
    EXPECT_EQ(team.iSeasonHours, 12);

    Enter(pForm->txtHours[1], QStringLiteral("9"));
    Enter(pForm->txtHours[2], QStringLiteral("3"));
    // 12 - 9 - 3 = 0: spending the pool to the last hour is allowed.
    EXPECT_EQ(pForm->lblTotal->text(), "0");
    league.host.ExpectMessage("Changes saved");
    Click(pForm->lblButton);
    EXPECT_EQ(team.iSeasonHours, 0);
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(1)->iAcadHours, 9);
    // The saved hours must not be taken off twice, which would show -12.
    EXPECT_EQ(pForm->lblTotal->text(), "0");
}

TEST_F(AcademicsForm, TheRouterKeysOpenBothScreens) {
    // The screen comes back as a plain pointer, so the test holds it in a unique_ptr to delete it
    // at the end. An unknown key gives null.
    std::unique_ptr<QWidget> pTraining(modInterface::LoadScreen("Training"));
    ASSERT_NE(qobject_cast<frmTraining*>(pTraining.get()), nullptr);
    EXPECT_EQ(pTraining->windowTitle(), "Offseason training screen (2011)");
    std::unique_ptr<QWidget> pAcademics(modInterface::LoadScreen("AcademicProbation"));
    ASSERT_NE(qobject_cast<frmAcademics*>(pAcademics.get()), nullptr);
    EXPECT_EQ(modGlobals::g_iScreen, 45);
    EXPECT_EQ(modInterface::LoadScreen("Nowhere"), nullptr);
}

} // namespace
