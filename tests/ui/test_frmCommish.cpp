// The real commissioner screen, offscreen, opened through the router on the
// small league: a row made human, its password typed and the rows saved; a
// coach's name the save file cannot hold is refused first.
#include "ui/frmCommish.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "support/OtherProgramLock.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/frmMDIMain.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using ui_testing::Click;

TEST(CommissionerForm, TheRouterOpensItAndItSavesTheRows) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    modGlobals::g_oTeams->ItemById(1)->iPassword = 42;
    frmMDIMain window;
    modInterface::LoadScreen("Commish");
    auto* pScreen = window.WorkArea()->findChild<frmCommish*>(QStringLiteral("frmCommish"));
    ASSERT_TRUE(pScreen);
    EXPECT_EQ(window.Caption(), "Online league settings (2015)");
    EXPECT_EQ(modGlobals::g_iScreen, 54);
    EXPECT_EQ(pScreen->cmbConferences->currentIndex(), 0);
    EXPECT_EQ(pScreen->txtCommishPassword->text(), "0");
    EXPECT_EQ(pScreen->txtPassword[1]->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(pScreen->lblTeam[8]->isVisible() || !pScreen->isVisible());
    EXPECT_TRUE(pScreen->txtFName[9]->isHidden());

    // The row of team 2 made human, with a coach and a password.
    int iRow = 0;
    for (int i = 1; i <= frmCommish::kRows; ++i)
        if (pScreen->lblTeam[i]->text().toStdString() == modGlobals::g_oTeams->ItemById(2)->GetTeamName())
            iRow = i;
    ASSERT_GT(iRow, 0);
    Click(pScreen->imgHuman[iRow]);
    EXPECT_EQ(pScreen->txtPassword[iRow]->text().size(), 4);
    pScreen->txtPassword[iRow]->setText("0007");
    pScreen->txtEmail[iRow]->setText("coach@example.org");
    int iUserRow = 0;
    for (int i = 1; i <= frmCommish::kRows; ++i)
        if (pScreen->txtPassword[i]->text() == "0042")
            iUserRow = i;
    EXPECT_GT(iUserRow, 0);
    // A name the save file cannot hold is refused with the rows as typed.
    pScreen->txtFName[iRow]->setText(QStringLiteral("\u0414\u043c\u0438\u0442\u0440\u0438\u0439"));
    host.ExpectMessage("The first name of " + modGlobals::g_oTeams->ItemById(2)->GetTeamName() +
                       "'s coach cannot hold these characters: \"\u0414\", \"\u043c\", \"\u0438\", "
                       "\"\u0442\", \"\u0440\", \"\u0439\".\n");
    Click(pScreen->lblBottomSave);
    EXPECT_EQ(modGlobals::g_oConfig->GetTeamHuman(2), 0);
    EXPECT_TRUE(host.Questions().empty());
    EXPECT_EQ(pScreen->txtEmail[iRow]->text(), "coach@example.org");
    pScreen->txtFName[iRow]->setText(QStringLiteral("Ren\u00e9"));
    host.QueueAnswer(1);
    host.ExpectMessage("Changes saved.");
    Click(pScreen->lblBottomSave);
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(2)->GetCoachName().substr(0, 5), "Ren\u00e9");
    EXPECT_EQ(modGlobals::g_oConfig->GetTeamHuman(2), 1);
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(2)->iPassword, 7);
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(2)->GetCoachEmail(), "coach@example.org");
    EXPECT_EQ(pScreen->txtPassword[iRow]->text(), "0007");

    // The other conference's rows.
    pScreen->cmbConferences->setCurrentIndex(1);
    emit pScreen->cmbConferences->activated(1);
    EXPECT_FALSE(pScreen->txtFName[1]->isHidden());
    EXPECT_TRUE(pScreen->txtFName[5]->isHidden());
}

// Another program holds the statistics while the coach chooses the other
// conference: the choice is refused in words, the screen keeps the conference
// it showed with what was typed into its rows, and SAVE writes them.
TEST(CommissionerForm, AConferenceChoiceBrokenOffByALockLeavesTheRowsShownToBeSaved) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    modGlobals::g_oTeams->ItemById(1)->iPassword = 42; // the user's row, human, may be saved
    frmMDIMain window;
    modInterface::LoadScreen("Commish");
    auto* pScreen = window.WorkArea()->findChild<frmCommish*>(QStringLiteral("frmCommish"));
    ASSERT_TRUE(pScreen);
    const QString sTeam = pScreen->lblTeam[1]->text();
    const std::int16_t iTeam = pScreen->Model().rows[1].iTeam;
    ASSERT_GT(iTeam, 0);
    pScreen->txtEmail[1]->setText("coach@example.org");
    host.ExpectMessage("That could not be done: another program holds the league's files");
    {
        testing_support::OtherProgramLock other(modDatabase::StatsDatabasePath(),
                                                testing_support::OtherProgramLock::eHold::Writing);
        pScreen->cmbConferences->setCurrentIndex(1);
        emit pScreen->cmbConferences->activated(1);
    }
    EXPECT_EQ(pScreen->cmbConferences->currentIndex(), 0);
    EXPECT_EQ(pScreen->lblTeam[1]->text(), sTeam);
    EXPECT_EQ(pScreen->txtEmail[1]->text(), "coach@example.org");
    EXPECT_FALSE(pScreen->txtFName[5]->isHidden());
    host.QueueAnswer(1);
    host.ExpectMessage("Changes saved.");
    Click(pScreen->lblBottomSave);
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(iTeam)->GetCoachEmail(), "coach@example.org");
}
