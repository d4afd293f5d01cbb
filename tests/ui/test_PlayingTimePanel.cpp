// The playing-time panel as the game plan screens carry it: captions, boxes of
// three characters, and the three buttons' routines reading what was typed.
#include "UiApp.h"
#include "UiEvents.h"

#include "core/modGlobals.h"
#include "support/ScriptedHost.h"
#include "ui/ctlPlayingTime.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PlayingTimePanel : public ::testing::Test {
protected:
    // Runs before each test, building one team in the global league; its Id of 5 is the key the
    // tests later hand to LoadPT as the text "5".
    void SetUp() override {
        ui_testing::UiApp();
        pForm = std::make_unique<QWidget>();
        // The game plan screens' look: their labels at 11 pixels.
        pForm->setStyleSheet(QStringLiteral("QLabel { font-size: 11px; }"));
        modGlobals::ResetGameData(0);
        auto pTeam = std::make_shared<clsTeam>();
        pTeam->Id = 5;
        modGlobals::g_oTeams->Add(pTeam);
        pTeam->OffDepth()->SetPlayPercentage();
        pTeam->DefDepth()->SetPlayPercentage();
        host.AllowMessages();
    }
    // The league is global, so team 5 would otherwise still be there for the next test.
    void TearDown() override { modGlobals::ResetGameData(0); }
    clsTeam& Team() { return *modGlobals::g_oTeams->ItemById(5); }
    testing_support::ScriptedHost host;
    // Parent of the panels. They are locals of the test body, so they are destroyed before it.
    std::unique_ptr<QWidget> pForm;
};

TEST_F(PlayingTimePanel, DefenceSavesWhatWasTyped) {
    ctlPlayingTime panel(pForm.get(), false);
    // The defence has no box 18, though the offence does; code that walks these arrays must expect
    // null entries.
    EXPECT_EQ(panel.txtStarter[18], nullptr);
    EXPECT_EQ(panel.lblStarter[2]->text(), QStringLiteral("Nose tackle"));
    EXPECT_EQ(panel.lblStarter[19]->text(), QStringLiteral("All starters' playing time"));
    EXPECT_EQ(panel.txtStarter[1]->maxLength(), 3);
    for (bool bOffense : {true, false}) {
        ctlPlayingTime side(pForm.get(), bOffense);
        for (QLabel* pCaption : side.lblStarter)
            if (pCaption) {
                // The form is never shown, so its style sheet's font must be applied by hand;
                // otherwise the width would be measured in the wrong font.
                pCaption->ensurePolished();
                EXPECT_LE(QFontMetrics(pCaption->font()).horizontalAdvance(pCaption->text()),
                          pCaption->contentsRect().width())
                    << pCaption->text().toStdString();
            }
    }
    panel.LoadPT("5");
    EXPECT_EQ(panel.txtStarter[3]->text(), QStringLiteral("100"));
    EXPECT_EQ(panel.txtStarter[19]->text(), QStringLiteral("0"));
    ui_testing::Type(panel.txtStarter[3], QStringLiteral("65"));
    EXPECT_TRUE(panel.SavePT());
    EXPECT_EQ(Team().DefDepth()->PlayRDT, 65);
    EXPECT_EQ(host.Messages().back(), "Your changes have been saved.");

    ui_testing::Type(panel.txtStarter[19], QStringLiteral("80"));
    // Queued before the save because the question comes up inside SavePT. With 80 in box 19, a yes
    // carries 80 to the starters, box 17 and PlayLDE among them.
    host.QueueAnswer(1);
    EXPECT_TRUE(panel.SavePT());
    EXPECT_EQ(panel.txtStarter[17]->text(), QStringLiteral("80"));
    EXPECT_EQ(Team().DefDepth()->PlayLDE, 80);
}

TEST_F(PlayingTimePanel, OffenceSuggestKeepsTheAllStartersBoxAndResetBringsBack) {
    ctlPlayingTime panel(pForm.get(), true);
    panel.LoadPT("5");
    ui_testing::Type(panel.txtStarter[19], QStringLiteral("70"));
    // Fills the boxes without storing them: box 18 shows 90 here, yet the next LoadPT brings back
    // the team's 100.
    panel.SuggestPT();
    EXPECT_EQ(panel.txtStarter[18]->text(), QStringLiteral("90")); // an empty chart
    EXPECT_EQ(panel.txtStarter[19]->text(), QStringLiteral("70"));
    EXPECT_EQ(Team().OffDepth()->PlayPassTE, 100);
    panel.LoadPT("5");
    EXPECT_EQ(panel.txtStarter[18]->text(), QStringLiteral("100"));
    // Text that is no number makes the save return false. With 50 and 40 it succeeds, and iMaxFG
    // holds 22, neither of the typed figures.
    EXPECT_FALSE(panel.SavePT("x", "40"));
    EXPECT_TRUE(panel.SavePT("50", "40"));
    EXPECT_EQ(Team().iMaxFG, 22);
}

} // namespace
