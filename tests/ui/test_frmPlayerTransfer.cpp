// The transfer screen driven through its real widgets, offscreen, opened by
// the router in the main window.
#include "ui/frmPlayerTransfer.h"

#include "ScreenLayout.h"
#include "UiApp.h"
#include "UiEvents.h"
#include "league/TransferFixture.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmMDIMain.h"
#include "ui/modInterface.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

using ui_testing::Click;

namespace {

// Test bed for the transfer screen. It lists candidates from eleven other teams, opens the main
// window and has the router load the screen into it. Tests send clicks and keys to pForm, then
// compare its labels with its model and with the offers of team 1.
class TransferScreenForm : public transfer_test::TransferFixture {
protected:
    void SetUp() override {
        ui_testing::UiApp();
        transfer_test::TransferFixture::SetUp();
        // Teams 2 to 12 list three players each, at positions 1, 2 and 3: 11 x 3 = 33 candidates,
        // with exactly 11 at each position.
        for (std::int16_t t = 2; t <= 12; ++t)
            for (int k = 0; k < 3; ++k) ids.push_back(List(t, static_cast<std::int16_t>(1 + k), 60, transfer_test::kStateC).Id);
        pWindow = std::make_unique<frmMDIMain>();
        pForm = qobject_cast<frmPlayerTransfer*>(modInterface::LoadScreen("PlayerTransfer"));
        ASSERT_TRUE(pForm);
    }
    void TearDown() override {
        // The window and its screen go first, while the players they show still exist.
        pWindow.reset();
        transfer_test::TransferFixture::TearDown();
    }
    // The event goes directly to the form and is handled before the call returns, so focus and
    // waiting play no part.
    void Key(int iKey, const QString& sText = {}) {
        QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, sText);
        QCoreApplication::sendEvent(pForm, &press);
    }

    std::vector<std::int32_t> ids;
    std::unique_ptr<frmMDIMain> pWindow;
    QPointer<frmPlayerTransfer> pForm;
};

} // namespace

TEST_F(TransferScreenForm, OpensByTheRouterWithItsChoicesAndPlace) {
    EXPECT_EQ(pWindow->Caption(), "Player transfers (Week 4)");
    EXPECT_EQ(modGlobals::g_iScreen, 35);
    EXPECT_EQ(pForm->geometry(), QRect(233, 36, 782, 630));
    EXPECT_FALSE(pForm->cmbType->isHidden());
    EXPECT_EQ(pForm->cmbPos->count(), 18);
    EXPECT_EQ(pForm->cmbStats->currentText(), "Passing");
    EXPECT_EQ(pForm->lblStat[1][0]->text(), "Team");
    EXPECT_EQ(pForm->lblStat[1][0]->toolTip(), "Current team");
    EXPECT_TRUE(pForm->dtScrollBar->isEnabled()) << "33 candidates";
    // The highest value is the last possible first row: 33 candidates with 24 rows on a page give
    // 33 - 24 + 1 = 10.
    EXPECT_EQ(pForm->dtScrollBar->Max(), 10);
    EXPECT_FALSE(pForm->lblRecBudget->text().isEmpty());
}

TEST_F(TransferScreenForm, SelectBidAndRemoveAfterYes) {
    Click(pForm->lblGridName[2]);
    // The id is taken from the model's row, because the sort order decides which candidate stands
    // there.
    const std::int32_t lId = pForm->Model().GridRow(2).lId;
    const clsPlayer& p = *modGlobals::g_oPlayers->ItemById(lId);
    EXPECT_EQ(pForm->lblName->text().toStdString(), p.GetFullName() + ", " + p.GetPos());
    EXPECT_FALSE(pForm->imgPointer->isHidden());

    // The same key makes a bid and withdraws it. The first press needs no answer and marks the row
    // with a star.
    Key(Qt::Key_O, QStringLiteral("o"));
    EXPECT_TRUE(Offer(1, p));
    EXPECT_EQ(pForm->lblGridName[2]->text().toStdString(), "*" + p.GetFullName());

    // The withdrawal asks first, so the answer has to be queued before the key is sent.
    Host().QueueAnswer(1);
    Key(Qt::Key_O, QStringLiteral("o"));
    EXPECT_FALSE(Offer(1, p));
    EXPECT_EQ(pForm->lblGridName[2]->text().toStdString(), p.GetFullName());
}

TEST_F(TransferScreenForm, TheKeysScrollAndAHeaderClickSorts) {
    const QString sFirst = pForm->lblGridName[1]->text();
    Key(Qt::Key_Slash, QStringLiteral("/"));
    Key(Qt::Key_Slash, QStringLiteral("/"));
    // The bar counts from 1, so two steps down end at 3.
    EXPECT_EQ(pForm->dtScrollBar->Value(), 3);
    EXPECT_EQ(pForm->Model().First(), 3);
    Key(Qt::Key_Apostrophe, QStringLiteral("'"));
    EXPECT_EQ(pForm->dtScrollBar->Value(), 2);
    // The shell hands its keys to the open list screen.
    modInterface::ShellKeyDown(Qt::Key_Apostrophe);
    EXPECT_EQ(pForm->dtScrollBar->Value(), 1);
    EXPECT_EQ(pForm->lblGridName[1]->text(), sFirst);

    Click(pForm->lblStat[1][0]);
    EXPECT_EQ(pForm->Model().SortColumn(), "Team");
    EXPECT_EQ(pForm->Model().SortDirection(), 1);
    // A second click on the same header keeps the column and reverses the direction from 1 to 2.
    Click(pForm->lblStat[1][0]);
    EXPECT_EQ(pForm->Model().SortDirection(), 2);

    pForm->cmbType->setCurrentText(QStringLiteral("Stats"));
    EXPECT_EQ(pForm->lblStat[1][0]->text(), "Att");
    EXPECT_TRUE(pForm->cmbStats->isEnabled());
    // The "Team" column is gone from the statistics view, so the sort falls back to the name.
    EXPECT_EQ(pForm->Model().SortColumn(), "Name");
    pForm->cmbPos->setCurrentIndex(2);
    // One player per listing team has this position, hence 11 of the 33. The view chosen before
    // must survive the filter.
    EXPECT_EQ(pForm->Model().Count(), 11) << "the running backs";
    EXPECT_EQ(pForm->cmbType->currentText(), "Stats");
}

// The detail panel with the longest schools and nicknames of the shipped
// league: the team line over no other line, every value inside the panel,
// and the close button clear of the panels' rims beside it.
TEST_F(TransferScreenForm, TheLongestTeamLineAndTheCloseButtonStandClear) {
    Click(pForm->lblGridName[1]);
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(pForm->Model().GridRow(1).lId);
    ASSERT_TRUE(pPlayer);
    const auto pTeam = modGlobals::g_oTeams->ItemById(pPlayer->Team);
    ASSERT_TRUE(pTeam);
    const struct {
        const char *sSchool, *sNickname;
    } kTeams[] = {
        {"Red Clay College", "Foxes"},
        {"Vermilion State", "Barons"},
        {"Alderpoint University", "Rainmakers"},
        {"Clearwater State", "Mountain Lions"},
    };
    for (const auto& t : kTeams) {
        // Changes the live team object, which the open panel does not notice by itself. Selecting
        // row 2 and then row 1 again makes it fill with the new names.
        pTeam->SetTeamName(t.sSchool);
        pTeam->SetNickname(t.sNickname);
        Click(pForm->lblGridName[2]);
        Click(pForm->lblGridName[1]);
        ASSERT_EQ(pForm->lblTeam->text().toStdString(), std::string(t.sSchool) + " " + t.sNickname);
        std::vector<std::string> faults;
        // Only faults that mention the team line or the Intelligence value count here; other
        // layout faults are left out of this check.
        for (const auto& f : ui_testing::LayoutFaults(pForm))
            if (f.find("lblTeam") != std::string::npos || f.find("Intelligence") != std::string::npos)
                faults.push_back(f);
        // Comparing with an empty list, not just testing for emptiness, prints the faults
        // themselves on failure.
        EXPECT_EQ(faults, std::vector<std::string>()) << t.sSchool;
    }
    // Beside the close button, left and right of it, only plain ground.
    const QRect button = pForm->imgBottomClose->geometry();
    // The left strip is 16 pixels wide and ends 4 short of the button; the right one is 8 wide and
    // starts after a gap of 2. The gaps keep the button's own edge out of the count.
    for (const QRect& beside : {QRect(button.left() - 20, button.top() + 4, 16, button.height() - 8),
                                QRect(button.right() + 3, button.top() - 2, 8, button.height() + 4)})
        EXPECT_EQ(ui_testing::MarksUnder(pForm, beside), 0) << beside.x();
}
