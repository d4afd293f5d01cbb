// The league editor driven through its real widgets, offscreen, opened by the
// router in the main window.
#include "ui/frmPlayerEdit.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "league/PlayerEditFixture.h"
#include "support/OtherProgramLock.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmMDIMain.h"
#include "ui/modInterface.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <functional>

using ui_testing::Click;
using M = clsPlayerEditModel;

namespace {

// Test bed for the league editor. It fills two teams, opens the main window and asks the router
// for the player editor, so a test starts with that screen loaded and the first team listed. Tests
// click or type on the public widgets of pForm, then compare three places: the widgets, the live
// player objects and the messages caught by the inherited host.
class PlayerEditorForm : public editor_test::EditorFixture {
protected:
    void SetUp() override {
        // Comes first because Qt needs an application object before a widget can be built.
        ui_testing::UiApp();
        editor_test::EditorFixture::SetUp();
        // The zero padding keeps name order equal to id order: 9 gives "Name09" and 10 gives
        // "Name10". Thirty players are also enough to leave the scroll bar enabled.
        for (std::int32_t i = 1; i <= 30; ++i)
            AddNamed(i, 1, "Al", "Name" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        // The second team gets one player, a kicker (position 16), so switching teams must empty
        // the other rows and turn the scroll bar off.
        AddPlayer(99, 2, 16);
        // The window has to exist before LoadScreen is called, since the router opens its screens
        // inside it.
        pWindow = std::make_unique<frmMDIMain>();
        pForm = qobject_cast<frmPlayerEdit*>(modInterface::LoadScreen("PlayerEditor"));
        // The cast gives null for a screen of another class. A fatal failure here keeps googletest
        // from running the test body, so the tests may use pForm unchecked.
        ASSERT_TRUE(pForm);
    }
    void TearDown() override {
        // The window and its screens go before the league is torn down, so no widget outlives the
        // players it shows.
        pWindow.reset();
        editor_test::EditorFixture::TearDown();
    }
    // Sends the key straight to the form, so keyboard focus does not matter offscreen. sendEvent
    // returns after the event is handled, which lets a test check the result on the next line.
    void Key(int iKey, const QString& sText) {
        QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier, sText);
        QCoreApplication::sendEvent(pForm, &press);
    }

    std::unique_ptr<frmMDIMain> pWindow;
    // Becomes null by itself when the form is destroyed, so it cannot dangle if the router
    // replaces the screen.
    QPointer<frmPlayerEdit> pForm;
};

} // namespace

TEST_F(PlayerEditorForm, OpensByTheRouterOnTheUsersTeam) {
    EXPECT_EQ(pWindow->Caption(), "League player editor (2015)");
    EXPECT_EQ(modGlobals::g_iScreen, 55);
    EXPECT_EQ(pForm->geometry(), QRect(233, 36, 782, 630));
    EXPECT_EQ(pForm->cmbTeam->count(), 2);
    EXPECT_EQ(pForm->cmbTeam->currentText(), "Team1");
    // isHidden reads the widget's own flag, whereas isVisible would also require every parent to
    // be on the screen.
    EXPECT_FALSE(pForm->lblName[27]->isHidden());
    EXPECT_EQ(pForm->lblName[1]->text(), "Al Name01");
    EXPECT_EQ(pForm->lblRAT2[1]->text(), "WR");
    EXPECT_TRUE(pForm->dtScrollBar->isEnabled());
    EXPECT_EQ(pForm->txtLastName->text(), "Name01");
    EXPECT_EQ(pForm->cmbPos->currentText(), "Wide Receiver");
    EXPECT_EQ(pForm->cmbRS->currentText(), "No");
    EXPECT_EQ(pForm->cmbHS->currentText(), "Central");
    EXPECT_EQ(pForm->lblSkill[1]->text(), "Hands");
    EXPECT_FALSE(pForm->imgPlayerPoint->isHidden());
}

TEST_F(PlayerEditorForm, RowsByClickKeysAndTeam) {
    Click(pForm->lblRAT2[3]);
    EXPECT_EQ(pForm->txtLastName->text(), "Name03");
    const int iTop = pForm->imgPlayerPoint->y();
    Key(Qt::Key_Slash, QStringLiteral("/"));
    // One step down puts entry 2 in row 1. Entry 3, still selected, moves from row 3 to row 2,
    // which is why the pointer's y gets smaller.
    EXPECT_EQ(pForm->lblName[1]->text(), "Al Name02");
    EXPECT_EQ(pForm->txtLastName->text(), "Name03") << "the selection follows its entry";
    EXPECT_LT(pForm->imgPlayerPoint->y(), iTop) << "the pointer follows him up a row";
    Key(Qt::Key_Apostrophe, QStringLiteral("'"));
    EXPECT_EQ(pForm->lblName[1]->text(), "Al Name01");

    // Changing the index of the combo is enough to relist the team, without a click.
    pForm->cmbTeam->setCurrentIndex(1);
    EXPECT_EQ(pForm->lblName[1]->text(), "John Smith");
    EXPECT_TRUE(pForm->lblName[2]->text().isEmpty());
    EXPECT_FALSE(pForm->dtScrollBar->isEnabled());
    EXPECT_EQ(pForm->cmbPos->currentText(), "Kicker");
    // The sixth skill caption must be blank for a kicker; one left over from the wide receiver
    // would show here.
    EXPECT_EQ(pForm->lblSkill[6]->text(), "");
}

TEST_F(PlayerEditorForm, EditSavedByClickAndPositionFollowsTheCombo) {
    Click(pForm->lblName[2]);
    ui_testing::Type(pForm->txtFirstName, QStringLiteral("Zed"));
    ui_testing::Type(pForm->txtAttr[M::Intelligence], QStringLiteral("77"));
    // The position is changed before the skill is typed, because the same box means "Hands" for a
    // receiver and "Kick Accuracy" for a kicker.
    pForm->cmbPos->setCurrentText(QStringLiteral("Kicker"));
    EXPECT_EQ(pForm->lblSkill[1]->text(), "Kick Accuracy");
    EXPECT_EQ(pForm->txtFirstName->text(), "Zed") << "typed boxes outside the grid stay";
    ui_testing::Type(pForm->txtSkill[1][1], QStringLiteral("66"));
    // The expected message is announced before the click, since the save reports while the click
    // is still being handled.
    host.ExpectMessage(M::kSavedMessage);
    Click(pForm->lblSave);
    const clsPlayer& p = roster_test::Player(2);
    EXPECT_EQ(p.GetFirstName(), "Zed");
    EXPECT_EQ(p.PlayerAttr().Intelligence, 77);
    EXPECT_EQ(p.pos, 16);
    EXPECT_EQ(p.PlayerSkills().KickAccuracy, 66);
    EXPECT_EQ(pForm->lblName[2]->text(), "Zed Name02");
    EXPECT_EQ(pForm->lblPos->text(), "K");
}

TEST_F(PlayerEditorForm, RefusalShownThroughTheHostAndResetInjury) {
    ui_testing::Type(pForm->txtWeight, QStringLiteral("500"));
    host.ExpectMessage(M::kWeightMessage);
    Click(pForm->lblSave);
    // A refused save leaves the stored weight at 200, while the box keeps the typed 500 for the
    // user to correct.
    EXPECT_EQ(roster_test::Player(1).Weight, 200);
    EXPECT_EQ(pForm->txtWeight->text(), "500");

    // A reference to the live player, so the injury is set behind the screen's back. The click on
    // his row below makes the form read him again.
    clsPlayer& p = roster_test::Player(1);
    p.Health = 1;
    p.InjuryReport = 2;
    p.TimeInjured = 3;
    Click(pForm->lblName[1]);
    // TimeInjured of 3 is shown as the range 2-4.
    EXPECT_EQ(pForm->lblInjury->text(), "Q (2-4 wks)");
    Click(pForm->lblReset);
    // Reset acts on the player at once; SAVE is not pressed.
    EXPECT_EQ(p.Health, 0);
    EXPECT_EQ(pForm->lblInjury->text(), "OK");
}

// Another program holds one of the league's databases while the coach picks
// another player, by his row or by his team: the pick is refused in words and
// the editor still shows and selects the player it showed, every box and the
// card his. Once the lock has gone, SAVE writes that player's boxes into him
// again, and the player picked is as he was.
TEST_F(PlayerEditorForm, APickBrokenOffByALockLeavesThePlayerShownAndSaveWritesNoOther) {
    // Player 2 gets a number, height and speed unlike player 1's (10, 6-2 and 50), so a box filled
    // from the wrong player is noticed.
    clsPlayer& b = roster_test::Player(2);
    b.iNumber = 22;
    b.Height = 70;
    b.PlayerAttr().Speed = 71;
    roster_test::Player(99).iNumber = 33;
    // Folds a player's checked fields into one string, read live by id at each call. Two calls
    // around an action show whether one of those fields changed, and a failure prints both
    // versions.
    const auto face = [](std::int32_t lId) {
        const clsPlayer& p = roster_test::Player(lId);
        return p.GetFullName() + " #" + std::to_string(p.iNumber) + " " + std::to_string(p.Height) + "in speed " +
               std::to_string(p.PlayerAttr().Speed) + " pos " + std::to_string(p.pos) + " school " +
               std::to_string(p.lHS) + " year " + std::to_string(p.iYear);
    };
    struct Case {
        const char* sName;
        const char* sFile; // the database another program holds
        // Kept as a function so that the pick runs later, while the lock is held.
        std::function<void()> fnPick;
        std::int32_t lPicked;
    };
    const Case cases[] = {
        {"a row, the statistics held (the team colours)", "stats.dat", [this] { Click(pForm->lblName[2]); }, 2},
        {"a row, the setup held (the home state)", "setup.dat", [this] { Click(pForm->lblRAT2[2]); }, 2},
        {"a team, the statistics held", "stats.dat", [this] { pForm->cmbTeam->setCurrentIndex(1); }, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sName);
        // Each case starts again from player 1, whatever the case before it left selected.
        Click(pForm->lblName[1]);
        ASSERT_EQ(pForm->Model().SelectedId(), 1);
        // Both snapshots are taken before the pick, so they hold the values that must survive it
        // and the save.
        const std::string sShown = face(1), sPicked = face(c.lPicked);
        host.ExpectMessage("That could not be done: another program holds the league's files");
        {
            // The lock lasts until the end of this inner block, so the pick meets it and the SAVE
            // further down does not.
            testing_support::OtherProgramLock other(folders.DataFolder() / c.sFile,
                                                    testing_support::OtherProgramLock::eHold::Writing);
            c.fnPick();
        }
        EXPECT_EQ(pForm->Model().SelectedId(), 1);
        EXPECT_EQ(pForm->Model().PointerRow(), 1);
        EXPECT_EQ(pForm->cmbTeam->currentText(), "Team1");
        EXPECT_EQ(pForm->lblName[1]->text(), "Al Name01");
        EXPECT_EQ(pForm->lblPlayerName->text(), "Al Name01");
        EXPECT_EQ(pForm->txtLastName->text(), "Name01");
        EXPECT_EQ(pForm->txtNumber->text(), "10");
        EXPECT_EQ(pForm->txtHeight->text(), "6-2");
        EXPECT_EQ(pForm->txtAttr[M::Speed]->text(), "50");
        EXPECT_EQ(pForm->cmbPos->currentText(), "Wide Receiver");
        EXPECT_EQ(pForm->cmbState->currentText(), "Ohio");

        host.ExpectMessage(M::kSavedMessage);
        Click(pForm->lblSave);
        // If the pick had moved the selection but left the boxes, SAVE would now write player 1's
        // values into the picked player.
        EXPECT_EQ(face(c.lPicked), sPicked);
        EXPECT_EQ(face(1), sShown);
    }
}

namespace {

// Adds three coordinators to the first team. The base set-up has already opened the player editor,
// so each test loads the coach editor itself and finds these coaches there.
class CoachEditorForm : public PlayerEditorForm {
protected:
    void SetUp() override {
        PlayerEditorForm::SetUp();
        // The team names its coordinators by id, and AddCoach below creates the same ids: j = 1,
        // 2, 3 gives coaches 11, 12 and 13 with roles offence, defence and special teams.
        roster_test::Team(1).OffCoord = 11;
        roster_test::Team(1).DefCoord = 12;
        roster_test::Team(1).STCoach = 13;
        for (std::int16_t j = 1; j <= 3; ++j) AddCoach(10 + j, 1, j);
    }
};

} // namespace

TEST_F(CoachEditorForm, FromThePlayerEditorToTheCoachEditorAndBack) {
    // Would turn null if the router destroyed the player editor, so the comparison below proves
    // that the same widget is reused.
    QPointer<frmPlayerEdit> pPlayerForm = pForm;
    auto* pCoachForm = qobject_cast<frmPlayerEdit*>(modInterface::LoadScreen("CoachEditor"));
    ASSERT_TRUE(pCoachForm);
    EXPECT_EQ(pCoachForm->Label1->text(), "Select coordinator");
    EXPECT_EQ(pCoachForm, pPlayerForm.data()) << "the open editor switches to coach mode";
    EXPECT_EQ(pWindow->Caption(), "League coach editor (2015)");
    EXPECT_EQ(modGlobals::g_iScreen, 55);
    EXPECT_TRUE(pCoachForm->fraPlayer->isHidden());
    EXPECT_FALSE(pCoachForm->fraCoach->isHidden());
    EXPECT_EQ(pCoachForm->lblRAT2[0]->text(), "Role");
    EXPECT_EQ(pCoachForm->lblName[1]->text(), "John Smith");
    EXPECT_EQ(pCoachForm->lblRAT2[3]->text(), "ST");
    EXPECT_TRUE(pCoachForm->lblName[4]->text().isEmpty());
    EXPECT_EQ(pCoachForm->txtCoachRole->text(), "Off Coordinator");
    EXPECT_EQ(pCoachForm->cmbPref->currentText(), "Vertical Passing");
    EXPECT_EQ(pCoachForm->cmbAlmaMater->currentText(), "Team2");
    EXPECT_FALSE(pCoachForm->txtScout[4]->isHidden());

    // The special teams coordinator has no preferred scheme and fewer scouting and development
    // boxes, so the unused ones must be hidden.
    Click(pCoachForm->lblName[3]);
    EXPECT_EQ(pCoachForm->txtCoachRole->text(), "ST Coordinator");
    EXPECT_TRUE(pCoachForm->cmbPref->isHidden());
    EXPECT_EQ(pCoachForm->lblScout[1]->text(), "Scout ST");
    EXPECT_TRUE(pCoachForm->txtScout[2]->isHidden());
    EXPECT_TRUE(pCoachForm->lblDev[2]->isHidden());

    pForm = qobject_cast<frmPlayerEdit*>(modInterface::LoadScreen("PlayerEditor"));
    ASSERT_TRUE(pForm);
    EXPECT_EQ(pWindow->Caption(), "League player editor (2015)");
    EXPECT_FALSE(pForm->fraPlayer->isHidden());
    EXPECT_EQ(pForm->lblRAT2[0]->text(), "Pos");
    EXPECT_EQ(pForm->lblRAT2[1]->text(), "WR");
}

TEST_F(CoachEditorForm, SaveByClickAndARefusal) {
    auto* pCoachForm = qobject_cast<frmPlayerEdit*>(modInterface::LoadScreen("CoachEditor"));
    ASSERT_TRUE(pCoachForm);
    Click(pCoachForm->lblRAT2[2]);
    ui_testing::Type(pCoachForm->txtSalary, QStringLiteral("1000000"));
    host.ExpectMessage(clsCoachEditModel::kSalaryHighMessage);
    Click(pCoachForm->lblSave);
    // The refusal leaves both the stored salary and the selection alone, so the next entries still
    // go to coach 12.
    EXPECT_EQ(Coach(12).Salary, 250000);

    ui_testing::Type(pCoachForm->txtSalary, QStringLiteral("450000"));
    ui_testing::Type(pCoachForm->txtCoachLastName, QStringLiteral("Walker"));
    pCoachForm->cmbPref->setCurrentText(QStringLiteral("4-2-5"));
    ui_testing::Type(pCoachForm->txtDev[3], QStringLiteral("88"));
    host.ExpectMessage(clsPlayerEditModel::kSavedMessage);
    Click(pCoachForm->lblSave);
    EXPECT_EQ(Coach(12).Salary, 450000);
    EXPECT_EQ(Coach(12).GetLastName(), "Walker");
    // The scheme is stored as a number: "4-2-5" becomes 7.
    EXPECT_EQ(Coach(12).PrefDefense, 7);
    EXPECT_EQ(Coach(12).DevDB, 88);
    EXPECT_EQ(pCoachForm->lblName[2]->text(), "John Walker");
    EXPECT_EQ(pCoachForm->txtCoachRole->text(), "Off Coordinator") << "the relisted team shows its first row";
}
