// The coordinator hiring screen driven through its real widgets, offscreen,
// opened by the router in the main window on the small league in Offseason
// week 2, with free coaches made by hand.
#include "ui/frmCoachHire.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "staff/clsCoachHireModel.h"
#include "support/OtherProgramLock.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmMDIMain.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QWheelEvent>

namespace {

class CoachHireForm : public ::testing::Test {
protected:
    void SetUp() override {
        ui_testing::UiApp();
        auto& config = *modGlobals::g_oConfig;
        config.SetStage("Offseason");
        config.iWeek = 2;
        for (const auto& p : *modGlobals::g_oCoaches)
            if (p->Team == 0) p->iJob = 0;
        for (int i = 0; i < 30; ++i) {
            auto c = std::make_shared<clsCoach>();
            c->Id = 900000 + i;
            c->iJob = i < 27 ? 2 : 3;
            c->SalaryReq = 400000 + i * 5000;
            c->iBirthYear = static_cast<std::int16_t>(config.iYear - 40 - i);
            c->lFirstName = i + 1;
            c->lLastName = i + 1;
            modGlobals::g_oCoaches->Add(c);
        }
        pWindow = std::make_unique<frmMDIMain>();
        pForm = qobject_cast<frmCoachHire*>(modInterface::LoadScreen("CoachHire"));
        ASSERT_TRUE(pForm);
    }
    void Key(int iKey, const QString& sText = {}) {
        QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, sText);
        QCoreApplication::sendEvent(pForm, &press);
    }
    static void Choose(QComboBox* pCombo, const QString& sText) {
        const int i = pCombo->findText(sText);
        ASSERT_GE(i, 0) << sText.toStdString();
        pCombo->setCurrentIndex(i);
        emit pCombo->activated(i);
    }
    static clsTeam& User() { return *modGlobals::g_oTeams->ItemById(modGlobals::g_oConfig->iTeamSelected); }

    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    std::unique_ptr<frmMDIMain> pWindow;
    QPointer<frmCoachHire> pForm;
};

} // namespace

TEST_F(CoachHireForm, OpensByTheRouterWithItsChoices) {
    EXPECT_EQ(pWindow->Caption(), "Hire/fire assistants (Week 2)");
    EXPECT_EQ(modGlobals::g_iScreen, 34);
    EXPECT_EQ(pForm->parent(), pWindow->WorkArea());
    EXPECT_EQ(pForm->geometry(), QRect(233, 36, 782, 630));
    EXPECT_FALSE(pForm->cmbJobTitle->isHidden());
    EXPECT_EQ(pForm->cmbJobTitle->currentText(), "Off coordinator");
    EXPECT_EQ(pForm->cmbType->currentText(), "Personal");
    EXPECT_EQ(pForm->cmbSalaryLevel->count(), 0); // no bands until a job is chosen
    EXPECT_EQ(pForm->cmbSalaryLevel->placeholderText(), "All");
    EXPECT_EQ(pForm->Model().Count(), 0);
    EXPECT_FALSE(pForm->lblCurrCoach[1]->text().isEmpty());
    EXPECT_FALSE(pForm->lblBudget[7]->text().isEmpty());

    Choose(pForm->cmbJobTitle, "Def coordinator");
    EXPECT_EQ(pForm->cmbSalaryLevel->count(), 9);
    EXPECT_EQ(pForm->cmbSalaryLevel->currentText(), "All");
    EXPECT_EQ(pForm->Model().Count(), 27);
    EXPECT_TRUE(pForm->dtScrollBar->Enabled());
    EXPECT_EQ(pForm->dtScrollBar->Max(), 4);
    EXPECT_FALSE(pForm->lblGrid[1][24]->text().isEmpty());
    EXPECT_FALSE(pForm->cmbOfferSalary->isHidden());
    Choose(pForm->cmbType, "Scouting");
    EXPECT_EQ(pForm->lblGrid[5][0]->text(), "Scout DL");

    // The keys move the grid a row; the wheel does not.
    Key(Qt::Key_Slash, QStringLiteral("/"));
    EXPECT_EQ(pForm->Model().First(), 2);
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(pForm, &wheel);
    EXPECT_EQ(pForm->Model().First(), 2);
    Key(Qt::Key_Apostrophe, QStringLiteral("'"));
    EXPECT_EQ(pForm->Model().First(), 1);
}

TEST_F(CoachHireForm, ABidByTheKeyRemovedAfterYes) {
    User().DefCoord = 0;
    Choose(pForm->cmbJobTitle, "Def coordinator");
    EXPECT_EQ(pForm->lblCurrCoach[2]->text(), "none");
    ui_testing::Click(pForm->lblGrid[1][3]);
    const std::int32_t lId = pForm->Model().CoachCard().lId;
    ASSERT_EQ(lId, pForm->Model().ListId(3));
    // The offer chosen from the card's list, one step above the base.
    const int iNext = pForm->cmbOfferSalary->currentIndex() + 1;
    const int lOffer = pForm->cmbOfferSalary->itemData(iNext).toInt();
    pForm->cmbOfferSalary->setCurrentIndex(iNext);
    emit pForm->cmbOfferSalary->activated(iNext);
    Key(Qt::Key_O, QStringLiteral("o"));
    const auto pBid = User().Item(std::to_string(lId));
    ASSERT_TRUE(pBid);
    EXPECT_EQ(pBid->dPoints, lOffer);
    EXPECT_EQ(pBid->iOffer, 2);
    const auto& coach = *modGlobals::g_oCoaches->ItemById(lId);
    EXPECT_EQ(pForm->lblCurrCoach[2]->text().toStdString(), coach.GetFullName() + "*");
    // His row counts the bid at once, where it stood.
    ASSERT_EQ(pForm->lblGrid[6][0]->text(), "Bids");
    EXPECT_EQ(coach.iBids, 1);
    EXPECT_EQ(pForm->Model().ListId(3), lId);
    EXPECT_EQ(pForm->lblGrid[6][3]->text(), "1");

    ui_testing::Click(pForm->lblCurrCoach[2]);
    EXPECT_EQ(pForm->lblSalary->text(), "Current Bid");
    EXPECT_TRUE(pForm->cmbOfferSalary->isHidden());
    ui_testing::Hover(pForm->lblButton);
    EXPECT_FALSE(pForm->imgButton->pixmap().isNull());
    host.QueueAnswer(1);
    ui_testing::Click(pForm->lblButton);
    EXPECT_EQ(User().Item(std::to_string(lId)), nullptr);
    EXPECT_EQ(coach.iBids, 0);
    EXPECT_EQ(pForm->lblCurrCoach[2]->text(), "none");
    EXPECT_EQ(pForm->Model().SelectedRow(), 1);
}

// Another program holds the statistics (last season's staff rows the list
// reads) while the coach chooses another job: the choice is refused in words
// and the screen keeps the job, the list and the card it showed. Once the lock
// has gone the card's coach is not bid for a second time for the job the team
// already bids for, and the next choice is taken.
TEST_F(CoachHireForm, AJobChoiceBrokenOffByALockLeavesTheJobListAndCardShown) {
    User().DefCoord = 0;
    Choose(pForm->cmbJobTitle, "Def coordinator");
    ui_testing::Click(pForm->lblGrid[1][3]);
    Key(Qt::Key_O, QStringLiteral("o"));
    const auto bidsForTheJob = [] {
        int n = 0;
        for (const auto& d : User())
            if (d->iOffer == clsCoachHireModel::DefCoordinator) ++n;
        return n;
    };
    ASSERT_EQ(bidsForTheJob(), 1);
    ui_testing::Click(pForm->lblGrid[1][4]);
    const std::int32_t lShown = pForm->Model().CoachCard().lId;
    ASSERT_EQ(lShown, pForm->Model().ListId(4));
    const QString sCard = pForm->lblSelectName->text(), sFirstRow = pForm->lblGrid[1][1]->text();
    host.ExpectMessage("That could not be done: another program holds the league's files");
    {
        testing_support::OtherProgramLock other(modDatabase::StatsDatabasePath(),
                                                testing_support::OtherProgramLock::eHold::Writing);
        Choose(pForm->cmbJobTitle, "ST coach");
    }
    EXPECT_EQ(pForm->cmbJobTitle->currentText(), "Def coordinator");
    EXPECT_EQ(pForm->Model().Count(), 27);
    EXPECT_EQ(pForm->lblGrid[1][1]->text(), sFirstRow);
    EXPECT_EQ(pForm->lblSelectName->text(), sCard);
    EXPECT_EQ(pForm->Model().CoachCard().lId, lShown);

    Key(Qt::Key_O, QStringLiteral("o"));
    EXPECT_EQ(User().Item(std::to_string(lShown)), nullptr);
    EXPECT_EQ(bidsForTheJob(), 1);
    Choose(pForm->cmbJobTitle, "ST coach");
    EXPECT_EQ(pForm->Model().Count(), 3);
}
