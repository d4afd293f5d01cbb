// The options screen, offscreen, opened by its router key in the game's main
// window on the small league: changed with the keyboard and saved by a click.
#include "ui/frmOptions.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "common/modTeamSummary.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/frmMDIMain.h"
#include "ui/frmTeamSummary.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

// The text travels with the event because a line edit inserts the event's text, not its key code;
// keys such as Down and Backspace work by code and need none.
void OptionsKey(QWidget* p, int iKey, const QString& sText = QString()) {
    QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, sText);
    QCoreApplication::sendEvent(p, &press);
    QKeyEvent release(QEvent::KeyRelease, iKey, Qt::NoModifier, sText);
    QCoreApplication::sendEvent(p, &release);
}

// Selecting all and pressing Backspace empties the box first, so the typed text replaces the old
// value instead of joining it.
void TypeKeys(QLineEdit* p, const QString& s) {
    p->selectAll();
    OptionsKey(p, Qt::Key_Backspace);
    // A letter gets its own key code, K being Key_A + 10. Digits go as an unknown key, which is
    // enough since their text is what gets inserted.
    for (const QChar c : s)
        OptionsKey(p, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : Qt::Key_unknown, QString(c));
}

TEST(OptionsScreenForm, ChangedWithTheKeyboardAndSaved) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    auto& cfg = *modGlobals::g_oConfig;
    // Both settings start at 0 so that the texts shown and the values saved below do not depend on
    // what the league brought along.
    cfg.iInjury = 0;
    cfg.iOverallType = 0;
    frmMDIMain window;
    QPointer<frmOptions> pForm = dynamic_cast<frmOptions*>(modInterface::LoadScreen("GameOptions"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(pForm->parent(), window.WorkArea());
    EXPECT_EQ(modGlobals::g_iScreen, 46);
    EXPECT_EQ(window.Caption(), "Edit league options (" + std::to_string(cfg.iYear) + ")");
    EXPECT_EQ(pForm->g_sTeamId, std::to_string(cfg.iTeamSelected));
    EXPECT_EQ(pForm->cmbOverall->currentText(), "1.0-5.0");
    EXPECT_EQ(pForm->cmbInjury->currentText(), "Average");
    EXPECT_TRUE(pForm->cmbUserTeam->isEnabled());
    const std::int16_t iUser = cfg.iTeamSelected;
    EXPECT_EQ(pForm->cmbUserTeam->currentData().toInt(), iUser);
    EXPECT_EQ(pForm->txtLeagueAbbr->maxLength(), 5);

    // The keyboard: a new abbreviation, the injury list one down, a prestige
    // for the next school in the list.
    TypeKeys(pForm->txtLeagueAbbr, QStringLiteral("KEY"));
    EXPECT_EQ(pForm->txtLeagueAbbr->text(), "KEY");
    OptionsKey(pForm->cmbInjury, Qt::Key_Down);
    EXPECT_EQ(pForm->cmbInjury->currentText(), "Low");
    TypeKeys(pForm->txtTeamPrestige, QStringLiteral("77"));
    // Goes down from the first entry and up from any other, so the list always lands on another
    // school, even when the user's is the last.
    OptionsKey(pForm->cmbTeamPrestige, pForm->cmbTeamPrestige->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    const std::int16_t iNext = static_cast<std::int16_t>(pForm->cmbTeamPrestige->currentData().toInt());
    ASSERT_NE(iNext, iUser);
    // The box now shows the other school's prestige, rounded to one decimal. The 77 typed for the
    // user's school has left the screen and must still be stored by the save.
    EXPECT_EQ(pForm->txtTeamPrestige->text().toStdString(),
              clsOptionsModel::NumberText(platform::RoundTo(modGlobals::g_oTeams->ItemById(iNext)->dPrestige, 1)));
    ui_testing::Click(pForm->lblAutosave[1]);
    ui_testing::Click(pForm->lblOptionNo[2]);

    ui_testing::Hover(pForm->lblSave);
    EXPECT_FALSE(pForm->imgSave->pixmap().isNull());
    host.ExpectMessage("Game options saved.");
    ui_testing::Click(pForm->lblSave);
    EXPECT_EQ(modGlobals::g_oLeague->GetLeagueAbbr(), "KEY");
    // The abbreviation is checked in memory and in the database, since a save that reached only
    // one of them would pass the other check.
    EXPECT_EQ(modDatabase::g_dbStats.QueryValue("SELECT LeagueAbr FROM League WHERE Id = 1").AsText(), "KEY");
    EXPECT_EQ(cfg.iInjury, 2);
    // The 0 set at the start was shown as 1.0-5.0 and is stored as 4, although the test never
    // touched that list.
    EXPECT_EQ(cfg.iOverallType, 4);
    EXPECT_EQ(cfg.iAutosave, 1);
    EXPECT_EQ(modGlobals::g_oOptions->GetHumanSchedulingAI(iUser), 1);
    // The 77 belongs to the school that was selected while it was typed, not to the one selected
    // when Save was clicked.
    EXPECT_DOUBLE_EQ(modGlobals::g_oTeams->ItemById(iUser)->dPrestige, 77);

    // A bad name is refused and nothing is written.
    pForm->txtSaveName->setText(QStringLiteral("a b"));
    host.ExpectMessage("Please remove all spaces or non alpha-numeric characters from the save name.");
    ui_testing::Click(pForm->lblSave);
    EXPECT_NE(modGlobals::g_oLeague->GetSaveName(), "a b");
    // Deleting the form takes it out of its parent, so the window does not delete it again, and it
    // goes while the league and the host still exist.
    delete pForm.data();
}

// The options screen refreshes no other screen: the summary strip keeps the
// prestige it showed until its next refill (the week's advance), which then
// shows what the save stored.
TEST(OptionsScreenForm, ASavedPrestigeWaitsForTheStripsNextRefill) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    // Set before the window is built, so that the strip's first fill already shows 41.
    modGlobals::g_oTeams->ItemById(modGlobals::g_oConfig->iTeamSelected)->dPrestige = 41;
    frmMDIMain window;
    window.ShowLeague();
    frmTeamSummary* pSummary = window.TeamSummary();
    ASSERT_TRUE(pSummary);
    ASSERT_EQ(pSummary->lblValues[1]->text(), QStringLiteral("Below Ave. (41)"));
    QPointer<frmOptions> pForm = dynamic_cast<frmOptions*>(modInterface::LoadScreen("GameOptions"));
    ASSERT_TRUE(pForm);
    TypeKeys(pForm->txtTeamPrestige, QStringLiteral("65"));
    host.ExpectMessage("Game options saved.");
    ui_testing::Click(pForm->lblSave);
    // The school holds 65 from here on while the strip still reads 41, so the text after the
    // refill can only come from the saved value.
    EXPECT_DOUBLE_EQ(modGlobals::g_oTeams->ItemById(modGlobals::g_oConfig->iTeamSelected)->dPrestige, 65);
    EXPECT_EQ(pSummary->lblValues[1]->text(), QStringLiteral("Below Ave. (41)"));
    modTeamSummary::LoadTeamSummary();
    EXPECT_EQ(pSummary->lblValues[1]->text(), QStringLiteral("Above Ave. (65)"));
    delete pForm.data();
    modInterface::g_iSummaryTeam = 0;
}

// A coach of a multiplayer league without the commissioner's login sees his
// school's prestige in the locked box, and his Save writes none.
TEST(OptionsScreenForm, AMultiplayerCoachSeesHisPrestigeLocked) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    auto& cfg = *modGlobals::g_oConfig;
    // Set before the screen is loaded, as the form decides on opening which boxes are locked.
    cfg.iMultiplayer = 1;
    auto& team = *modGlobals::g_oTeams->ItemById(cfg.iTeamSelected);
    // 64.25 has more decimals than the box shows. If Save wrote the box's text back, the school
    // would end up with 64.2, and the exact comparison at the end would fail.
    team.dPrestige = 64.25;
    frmMDIMain window;
    QPointer<frmOptions> pForm = dynamic_cast<frmOptions*>(modInterface::LoadScreen("GameOptions"));
    ASSERT_TRUE(pForm);
    EXPECT_FALSE(pForm->txtTeamPrestige->isEnabled());
    EXPECT_FALSE(pForm->cmbTeamPrestige->isEnabled());
    EXPECT_FALSE(pForm->cmbUserTeam->isEnabled());
    EXPECT_EQ(pForm->txtTeamPrestige->text(), "64.2");
    ui_testing::Click(pForm->lblSuspend[2]);
    EXPECT_EQ(pForm->txtTeamPrestige->text(), "64.2") << "a click keeps it shown";
    host.ExpectMessage("Game options saved.");
    ui_testing::Click(pForm->lblSave);
    EXPECT_DOUBLE_EQ(team.dPrestige, 64.25);
    delete pForm.data();
}

} // namespace
