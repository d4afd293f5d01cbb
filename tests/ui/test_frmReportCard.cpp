// The season report card screen, offscreen, opened by its router key on the
// small league after the season's grading.
#include "ui/frmReportCard.h"

#include "UiApp.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/frmMDIMain.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QLabel>

TEST(ReportCardScreen, OpensOnTheUsersTeamWithItsGradesAndSchedule) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    frmMDIMain window;
    const auto& cfg = *modGlobals::g_oConfig;
    clsTeam& team = *modGlobals::g_oTeams->ItemById(cfg.iTeamSelected);
    for (std::int16_t i = 1; i <= 5; ++i)
        team.SetGrades(i, i);
    team.SetGrades(6, 93);

    auto* pCard = dynamic_cast<frmReportCard*>(modInterface::LoadScreen("ReportCard"));
    ASSERT_TRUE(pCard);
    EXPECT_EQ(pCard->parent(), window.WorkArea());
    EXPECT_EQ(modGlobals::g_iScreen, 53);
    EXPECT_EQ(window.Caption(), team.GetTeamName() + " Evaluation (" + std::to_string(cfg.iYear) + ")");
    // Each grade shows its letter's badge.
    const char* asLetters[] = {"", "A", "B", "C", "D", "F", "A+"};
    for (std::size_t g = 1; g <= 6; ++g) {
        EXPECT_EQ(pCard->Model().asLetter[g], asLetters[g]) << g;
        EXPECT_EQ(pCard->Model().asPicture[g], std::string("/graphics/screens/reportcard/") + asLetters[g] + ".jpg");
        EXPECT_FALSE(pCard->imgEval[g]->pixmap().isNull()) << g;
    }
    EXPECT_FALSE(pCard->lblExpectations->text().isEmpty());
    // The small league plays from week 4: the weeks before are open, the games
    // after not played yet.
    EXPECT_EQ(pCard->lblOpp[1]->text(), "OPEN");
    int iGames = 0;
    for (std::size_t w = 4; w <= 15; ++w)
        if (pCard->lblOpp[w]->text() != "OPEN") {
            ++iGames;
            EXPECT_EQ(pCard->lblResult[w]->text(), "-");
        }
    EXPECT_GT(iGames, 0);

    // Opened again for another team, the same card is filled afresh.
    auto* pAgain = modInterface::ShowReportCard("2");
    EXPECT_EQ(pAgain, pCard);
    EXPECT_EQ(pCard->g_sTeamId, "2");
    EXPECT_EQ(pCard->Model().asLetter[1], "F"); // never graded
}
