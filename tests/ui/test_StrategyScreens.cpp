// The strategy screens opened by their router keys in the main window and
// driven through their widgets, offscreen: typing, Tab, totals on leaving,
// Save's message, the toggle, a formation name and a marker click.
#include "ui/frmDefStrategy.h"
#include "ui/frmMDIMain.h"
#include "ui/frmOffStrategy.h"
#include "ui/ctlDefPlayField.h"
#include "ui/ctlOffPlayField.h"
#include "ui/modInterface.h"

#include "ScreenLayout.h"
#include "UiApp.h"
#include "UiEvents.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

using ui_testing::Click;
using ui_testing::Enter;

namespace {

// The next widget that Tab reaches from this one.
QWidget* NextTabStop(QWidget* p) {
    do
        p = p->nextInFocusChain();
    while (!(p->focusPolicy() & Qt::TabFocus));
    return p;
}

class StrategyScreenWindow : public testing::Test {
protected:
    void SetUp() override { window.ShowLeague(); }
    clsTeam& Team() { return *modGlobals::g_oTeams->ItemById(modGlobals::g_oConfig->iTeamSelected); }
    std::string Caption(const char* sWhat) {
        return Team().GetTeamName() + sWhat + std::to_string(modGlobals::g_oConfig->iYear) + ")";
    }

    QApplication& app = ui_testing::UiApp();
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    frmMDIMain window;
};

} // namespace

TEST_F(StrategyScreenWindow, TheOffensiveScreenByItsKey) {
    clsTeam& team = Team();
    auto* pForm = dynamic_cast<frmOffStrategy*>(modInterface::LoadScreen("OffStrategy"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(modGlobals::g_iScreen, 29);
    EXPECT_EQ(window.Caption(), Caption(" offensive strategies ("));
    EXPECT_EQ(pForm->geometry(), QRect(233, 36, 782, 630));
    EXPECT_EQ(ui_testing::StackedPanelFaults(pForm), std::vector<std::string>());
    EXPECT_FALSE(pForm->isHidden());
    EXPECT_EQ(pForm->txtOff[4][1]->text().toStdString(), platform::FormatNumber(team.GetInsideRun(4)));
    EXPECT_EQ(pForm->txtStrCat[2][4]->text().toStdString(), std::to_string(team.GetWREnd(2)));
    EXPECT_EQ(pForm->lblTotal[1]->text(), "100");

    // Tab runs along a row, then to the next row's first box.
    EXPECT_EQ(NextTabStop(pForm->txtOff[1][1]), pForm->txtOff[1][2]);
    EXPECT_EQ(NextTabStop(pForm->txtOff[1][5]), pForm->txtOff[2][1]);
    EXPECT_EQ(NextTabStop(pForm->txtOff[15][5]), pForm->txtStrCat[1][1]);
    EXPECT_EQ(NextTabStop(pForm->txtStrCat[5][1]), pForm->txtStrCat[1][2]);

    // Totals follow when a box is left; Save says what is wrong and writes nothing.
    const double dBefore = team.GetInsideRun(1);
    Enter(pForm->txtOff[1][1], QString::number(dBefore + 7));
    EXPECT_EQ(pForm->lblTotal[1]->text(), "107");
    host.ExpectMessage("The total percentage must equal 100% for all inside run formations.");
    Click(pForm->lblButton[3]);
    EXPECT_EQ(team.GetInsideRun(1), dBefore);
    EXPECT_EQ(pForm->txtOff[1][1]->text(), QString::number(dBefore + 7)); // kept as typed

    // Reset brings the team's values back; the toggle then reaches the team with Save.
    Click(pForm->lblButton[2]);
    EXPECT_EQ(pForm->lblTotal[1]->text(), "100");
    const std::int16_t iUse = team.iUseOffPlaybook;
    Click(pForm->lblToggle);
    EXPECT_EQ(team.iUseOffPlaybook, iUse);
    host.ExpectMessage("Changes saved.");
    Click(pForm->lblButton[3]);
    EXPECT_EQ(team.iUseOffPlaybook, iUse == 0 ? 1 : 0);

    // A formation name draws it; a marker with no player opens nothing.
    Click(pForm->formations.lblFormName[8]);
    EXPECT_EQ(pForm->lblFormation->text(), "Shotgun");
    EXPECT_EQ(pForm->lblPlayStat[1]->text(), "Rushes");
    EXPECT_EQ(pForm->formations.imgPointer->y(), pForm->formations.lblFormName[8]->y());
    modOffPlayDiag::g_alOffDiagIds[3] = 0;
    pForm->picOffPlay->ClickLabel(3);
}

TEST_F(StrategyScreenWindow, TheDefensiveScreenByItsKey) {
    clsTeam& team = Team();
    auto* pForm = dynamic_cast<frmDefStrategy*>(modInterface::LoadScreen("DefStrategy"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(modGlobals::g_iScreen, 30);
    EXPECT_EQ(window.Caption(), Caption(" defensive strategies ("));
    EXPECT_EQ(pForm->geometry(), QRect(233, 36, 782, 630));
    // The formation, coverage and blitzer panels each stand whole.
    EXPECT_EQ(ui_testing::StackedPanelFaults(pForm), std::vector<std::string>());
    // Columns normal, target run, target pass; coverage by iDefType 1, 3, 2.
    EXPECT_EQ(pForm->txtDef[2][2]->text().toStdString(), platform::FormatNumber(team.GetDefRun(2)));
    EXPECT_EQ(pForm->txtCover[5][2]->text().toStdString(), std::to_string(team.GetMan(3)));
    EXPECT_EQ(pForm->txtCover[6][3]->text().toStdString(), std::to_string(team.GetZone(2)));
    EXPECT_EQ(NextTabStop(pForm->txtDef[10][3]), pForm->txtCover[1][1]);
    EXPECT_EQ(NextTabStop(pForm->txtCover[6][3]), pForm->txtBlitzPos[1]);

    // A formation box refreshes the totals when left; a coverage box does not.
    Enter(pForm->txtDef[1][1], QString::number(team.GetDefNorm(1) + 5));
    EXPECT_EQ(pForm->lblTotal[1]->text(), "105");
    Enter(pForm->txtCover[1][1], QStringLiteral("x"));
    host.ExpectMessage("Please enter a valid number(0-100) for each normal strategy item");
    Click(pForm->lblButton[3]);

    Click(pForm->lblButton[2]);
    EXPECT_EQ(pForm->lblTotal[1]->text(), "100");
    for (int p = 1; p <= 8; ++p)
        Enter(pForm->txtBlitzPos[static_cast<std::size_t>(p)], p == 1 ? QStringLiteral("100") : QStringLiteral("0"));
    host.ExpectMessage("Changes saved.");
    Click(pForm->lblButton[3]);
    EXPECT_EQ(team.GetBlitzPos(1), 100);

    Click(pForm->formations.lblFormName[10]);
    EXPECT_EQ(pForm->lblFormation->text(), "4-2-5");
    modDefPlayDiag::g_alDefDiagIds[2] = 0;
    pForm->picDefPlay->ClickLabel(2);
}
