// The position change window, offscreen, opened by the roster's position
// button on the small league in Training Camp: what it offers, Cancel, the
// change button blocked for kickers and punters, No keeping it open, and a move
// that lands in the range shown and reaches the grid.
#include "ScreenLayout.h"
#include "UiApp.h"
#include "UiEvents.h"
#include "WhenOpen.h"
#include "common/modGlobalFunctions.h"
#include "core/modGlobals.h"
#include "league/modPlayerDev.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/frmChangePos.h"
#include "ui/frmMDIMain.h"
#include "ui/frmRoster.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>

#include <functional>

namespace {

// Runs the steps once the window is up; one left waiting is cancelled.
void ChangePosWhenOpen(std::function<void(frmChangePos&)> steps) {
    ui_testing::WhenOpen<frmChangePos>(std::move(steps), [](frmChangePos& w) { w.CancelClicked(); });
}

class PositionChangeWindow : public testing::Test {
protected:
    void SetUp() override {
        window.ShowLeague();
        ASSERT_EQ(modGlobals::g_oConfig->GetStage(), "Training Camp");
        pRoster = dynamic_cast<frmRoster*>(modInterface::LoadScreen("Roster"));
        ASSERT_TRUE(pRoster);
    }
    void TearDown() override { modInterface::g_iSummaryTeam = 0; }

    // The first grid row whose player may leave his position and who is not
    // at iNotPos; the row is selected.
    int PickRow(std::int16_t iNotPos) {
        const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
        for (int r = 1; r <= 30; ++r) {
            const auto p = Player(r);
            if (p && p->pos != iNotPos && p->pos != 1 && modGlobalFunctions::PositionDepthIsEnough(p->pos, iUser, 1) == 1) {
                ui_testing::Click(pRoster->lblNum[static_cast<std::size_t>(r)]);
                return r;
            }
        }
        ADD_FAILURE() << "no player may change position";
        return 0;
    }
    std::shared_ptr<clsPlayer> Player(int iRow) {
        return modGlobals::g_oPlayers->ItemById(pRoster->Model().g_lPlayerIds[static_cast<std::size_t>(iRow)]);
    }

    QApplication& app = ui_testing::UiApp();
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    frmMDIMain window;
    frmRoster* pRoster = nullptr;
};

TEST_F(PositionChangeWindow, OffersTheTargetsAndCancelChangesNothing) {
    const int iRow = PickRow(0);
    ASSERT_GT(iRow, 0);
    const auto p = Player(iRow);
    const std::int16_t iPos = p->pos, iTarget = p->iTargetWeight;
    bool bSeen = false;
    ChangePosWhenOpen([&](frmChangePos& w) {
        bSeen = true;
        EXPECT_EQ(QApplication::activeModalWidget(), &w); // the roster waits under it
        for (QWidget* pOther : QApplication::topLevelWidgets())
            if (pOther->isWindow() && pOther != &w && pOther->isVisible() && !qobject_cast<QMainWindow*>(pOther)) {
                EXPECT_FALSE(pOther->isEnabled()) << pOther->objectName().toStdString();
            }
        EXPECT_EQ(w.cmbPos->currentText(), "QB");
        EXPECT_EQ(w.cmbPos->count(), 16);
        EXPECT_EQ(w.cmbPos->findText(QString::fromStdString(p->GetPos())), -1);
        EXPECT_TRUE(w.lblName->text().endsWith(QString::fromStdString(", " + p->GetPos())));
        EXPECT_TRUE(w.lblRating->text().contains(" / "));
        EXPECT_EQ(w.Label1[5]->text(), "Total QBs");

        // A kicker: dashes, and a change button that neither lights nor acts.
        w.cmbPos->setCurrentText("K");
        EXPECT_EQ(w.lblProjCurrent->text(), "-");
        EXPECT_EQ(w.lblProjPotential->text(), "-");
        EXPECT_EQ(w.lblProjTarget->text(), "-");
        ui_testing::Hover(w.lblChangePos);
        EXPECT_TRUE(w.imgChangePos->pixmap().isNull());
        ui_testing::Click(w.lblChangePos);
        EXPECT_EQ(w.Response(), 2);
        ui_testing::Hover(w.lblCancel);
        EXPECT_FALSE(w.imgCancel->pixmap().isNull());
        ui_testing::Click(w.lblCancel);
    });
    ui_testing::Click(pRoster->lblButton[2]);
    EXPECT_TRUE(bSeen);
    EXPECT_FALSE(frmChangePos::Active());
    EXPECT_FALSE(QApplication::activeModalWidget());
    for (QWidget* pOther : QApplication::topLevelWidgets())
        EXPECT_TRUE(pOther->isEnabled()) << pOther->objectName().toStdString();
    EXPECT_EQ(p->pos, iPos);
    EXPECT_EQ(p->iTargetWeight, iTarget);
    EXPECT_TRUE(host.Questions().empty());
}

TEST_F(PositionChangeWindow, MovesWithinTheRangeShownAfterNo) {
    const int iRow = PickRow(5);
    ASSERT_GT(iRow, 0);
    const auto p = Player(iRow);
    // A strong tight end whose present target weight asks for 250 there.
    for (std::int16_t r = 1; r <= 100; ++r)
        if (modPlayerDev::AdjustStrengthForPos(r, 5) > 80) {
            p->PotPlayerAttr().Strength = r;
            break;
        }
    p->iTargetWeight = 260;
    const std::int32_t lId = p->Id;
    ChangePosWhenOpen([&](frmChangePos& w) {
        w.cmbPos->setCurrentText("TE");
        EXPECT_EQ(w.Label1[5]->text(), "Total TEs");
        EXPECT_EQ(w.lblProjTarget->text(), "240 - 260");
        ui_testing::Hover(w.lblChangePos);
        EXPECT_FALSE(w.imgChangePos->pixmap().isNull());
        host.QueueAnswer(0);
        ui_testing::Click(w.lblChangePos);
        EXPECT_EQ(w.Response(), 2); // No keeps the window and the choice
        EXPECT_EQ(w.cmbPos->currentText(), "TE");
        EXPECT_NE(p->pos, 5);
        host.QueueAnswer(1);
        ui_testing::Click(w.lblChangePos);
    });
    ui_testing::Click(pRoster->lblButton[2]);
    EXPECT_FALSE(frmChangePos::Active());
    for (QWidget* pOther : QApplication::topLevelWidgets())
        EXPECT_TRUE(pOther->isEnabled()) << pOther->objectName().toStdString();
    ASSERT_EQ(host.Questions().size(), 2u);
    EXPECT_NE(host.Questions()[0].find(" to TE?"), std::string::npos);
    EXPECT_EQ(p->pos, 5);
    EXPECT_GE(p->iTargetWeight, 240);
    EXPECT_LE(p->iTargetWeight, 260);
    // The grid shows him at his new position.
    const auto& m = pRoster->Model();
    bool bShown = false;
    for (int r = 1; r <= 30; ++r) {
        const auto i = static_cast<std::size_t>(m.g_iFirst + r - 1);
        if (i < m.g_lPlayerIds.size() && m.g_lPlayerIds[i] == lId)
            bShown = pRoster->lblRAT2[static_cast<std::size_t>(r)]->text() == "TE";
    }
    EXPECT_TRUE(bShown);
}

} // namespace

// Every line of the two panels stands clear of its panel's rim, the last of
// each column too.
TEST_F(PositionChangeWindow, EveryLineEndsInsideItsPanel) {
    ASSERT_GT(PickRow(0), 0);
    bool bSeen = false;
    ChangePosWhenOpen([&](frmChangePos& w) {
        bSeen = true;
        w.cmbPos->setCurrentText("RB");
        std::vector<QLabel*> lines(w.Label1.begin(), w.Label1.end());
        for (QLabel* p : {w.lblRating, w.lblTotal, w.lblYear, w.lblCurrent, w.lblTarget, w.lblProjTotal,
                          w.lblProjCurrent, w.lblProjPotential, w.lblProjTarget})
            lines.push_back(p);
        for (QLabel* p : lines) {
            if (!p || p->text().isEmpty())
                continue;
            EXPECT_EQ(ui_testing::MarksUnder(&w, ui_testing::TextBox(p, &w).adjusted(0, -1, 0, 2)), 0)
                << p->text().toStdString();
        }
        EXPECT_EQ(ui_testing::LayoutFaults(&w), std::vector<std::string>());
        ui_testing::Click(w.lblCancel);
    });
    ui_testing::Click(pRoster->lblButton[2]);
    EXPECT_TRUE(bSeen);
}
