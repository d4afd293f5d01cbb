// The training screen driven through its real widgets, offscreen.
#include "ui/frmTraining.h"

#include "UiApp.h"
#include "UiEvents.h"
#include "league/DevFixture.h"
#include "support/TempFolders.h"
#include "ui/dtVisualScrollBar.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

using ui_testing::Click;
using ui_testing::Enter;
using ui_testing::Hover;

namespace {

// The user's team 1: two quarterbacks (ids 1, 2) and 22 running backs (ids 3-24).
class TrainingForm : public ::testing::Test {
protected:
    // The players are added before the form opens, so its first list is complete. The id is part
    // of the first name, which lets the tests tell from a label which player a row shows.
    TrainingForm() {
        ui_testing::UiApp();
        league.AddTeam(1, 70);
        modGlobals::g_oConfig->iTeamSelected = 1;
        modGlobals::g_oConfig->iYear = 2011;
        for (std::int32_t lId = 1; lId <= 24; ++lId) {
            clsPlayer& p = league.AddPlayer(lId, lId <= 2 ? 1 : 2);
            league_test::DevLeague::NamePlayer(p, "Sam" + std::to_string(lId), "Reyes");
        }
        pForm = frmTraining::Open();
    }
    ~TrainingForm() override { delete pForm.data(); }
    clsPlayer& Player(std::int32_t lId) { return *modGlobals::g_oPlayers->ItemById(lId); }
    // Types the four efforts into boxes 1 to 4, shifted by one from the array. Box 5 is left alone
    // because it shows their total.
    void TypeSplit(std::array<const char*, 4> texts) {
        for (std::size_t i = 0; i < 4; ++i) Enter(pForm->txtTrain[i + 1], QString::fromLatin1(texts[i]));
    }

    league_test::DevLeague league;
    QPointer<frmTraining> pForm;
};

TEST_F(TrainingForm, OpensOnTheQuarterbacks) {
    EXPECT_EQ(modGlobals::g_iScreen, 42);
    EXPECT_EQ(pForm->windowTitle(), "Offseason training screen (2011)");
    EXPECT_TRUE(pForm->cmbPos->isVisible());
    EXPECT_EQ(pForm->cmbPos->count(), 9);
    EXPECT_EQ(pForm->cmbPos->itemText(7), "Defensive back");
    EXPECT_TRUE(pForm->txtTrain[5]->isVisible());
    EXPECT_EQ(pForm->lblGridName[0]->text(), "Name");
    EXPECT_EQ(pForm->lblGridName[2]->text(), "Sam2 Reyes");
    // Row 0 holds the headings, so the two quarterbacks fill rows 1 and 2 and row 3 stays blank.
    EXPECT_EQ(pForm->lblGridName[3]->text(), "");
    EXPECT_EQ(pForm->lblName->text(), "Sam1 Reyes, QB");
    // The count covers the whole team of 24, not just the group listed.
    EXPECT_EQ(pForm->lblTrainCount->text(), "0 / 24");
    EXPECT_FALSE(pForm->imgPointer->isHidden());
    EXPECT_FALSE(pForm->dtScrollBar->isEnabled());
}

TEST_F(TrainingForm, TypedBoxesAreCheckedAndSaved) {
    TypeSplit({"25", "25", "25", "25"});
    EXPECT_EQ(pForm->txtTrain[5]->text(), "100");
    league.host.ExpectMessage("Your changes have been saved.");
    Click(pForm->lblButton[3]);
    EXPECT_EQ(Player(1).GetTraining(4), 25);
    EXPECT_EQ(pForm->lblTrainCount->text(), "1 / 24");

    // Text that is not a number becomes 0, so the total is 30 + 30 + 30 + 0 = 90 and the save is
    // refused.
    TypeSplit({"30", "30", "30", "a word"});
    EXPECT_EQ(pForm->txtTrain[4]->text(), "0");
    EXPECT_EQ(pForm->txtTrain[5]->text(), "90");
    league.host.ExpectMessage("The total training effort needs to equal 100.");
    Click(pForm->lblButton[3]);

    // These add up to 100, so the total rule is met and the negative value alone causes the
    // refusal. Player 1 keeps the 25 saved earlier.
    TypeSplit({"110", "-10", "0", "0"});
    league.host.ExpectMessage("You cannot have a negative value for training.");
    Click(pForm->lblButton[3]);
    EXPECT_EQ(Player(1).GetTraining(1), 25);

    // Halves round to the even number: 12.5 becomes 12 and 37.5 becomes 38, so the stored efforts
    // still total 12 + 12 + 38 + 38 = 100.
    TypeSplit({"12.5", "12.5", "37.5", "37.5"});
    league.host.ExpectMessage("Your changes have been saved.");
    Click(pForm->lblButton[3]);
    EXPECT_EQ(Player(1).GetTraining(1), 12);
    EXPECT_EQ(Player(1).GetTraining(3), 38);

    Click(pForm->lblButton[2]);
    EXPECT_EQ(pForm->txtTrain[1]->text(), "0");
}

TEST_F(TrainingForm, ApplyGloballyToTheGroupThatScrolls) {
    pForm->cmbPos->setCurrentIndex(1);
    EXPECT_EQ(pForm->lblGridName[1]->text(), "Sam3 Reyes");
    EXPECT_TRUE(pForm->dtScrollBar->isEnabled());
    // With the list starting at its third player, row 20 shows player 3 + 20 - 1 = 22, the last
    // running back, whose id is 24.
    pForm->dtScrollBar->SetValue(3);
    EXPECT_EQ(pForm->lblGridName[20]->text(), "Sam24 Reyes");
    Click(pForm->lblGridName[20]);
    EXPECT_EQ(pForm->lblName->text(), "Sam24 Reyes, RB");

    TypeSplit({"40", "30", "20", "10"});
    // An answer of 0 declines the question, and player 3 must then still have no training.
    league.host.QueueAnswer(0);
    Click(pForm->lblButton[4]);
    EXPECT_EQ(Player(3).GetTraining(1), 0);
    league.host.QueueAnswer(1);
    league.host.ExpectMessage("Your changes have been saved globally.");
    Click(pForm->lblButton[4]);
    EXPECT_EQ(Player(3).GetTraining(1), 40);
    EXPECT_EQ(Player(24).GetTraining(4), 10);
    // The quarterbacks lie outside the group on show, so they stay untouched and the count is 22,
    // not 24.
    EXPECT_EQ(Player(1).GetTraining(1), 0);
    EXPECT_EQ(pForm->lblTrainCount->text(), "22 / 24");
}

TEST_F(TrainingForm, SuggestAllAndTheLitButtons) {
    league.host.ExpectMessage("Training suggestions complete.");
    Click(pForm->lblSuggestAll);
    // Unlike the global save, the suggestions reach both positions, whichever group is listed.
    EXPECT_EQ(pForm->lblTrainCount->text(), "24 / 24");
    EXPECT_EQ(pForm->txtTrain[5]->text(), "100");

    Hover(pForm->lblButton[2]);
    EXPECT_FALSE(pForm->imgButtons->pixmap().isNull());
    // The buttons and Suggest All light through separate pictures, so moving between them must put
    // one out as it lights the other; the form's background puts out the last.
    Hover(pForm->lblSuggestAll);
    EXPECT_TRUE(pForm->imgButtons->pixmap().isNull());
    EXPECT_FALSE(pForm->imgSuggestAll->pixmap().isNull());
    Hover(pForm);
    EXPECT_TRUE(pForm->imgSuggestAll->pixmap().isNull());
}

} // namespace
