/*
 * Runs the navigation helpers on bare widgets: plain labels and frames carry the object names the
 * helpers look for, and the outcome is read back from text, palette, pixmap and tool tip. Team
 * data comes from two places that must agree on id 3, the Teams table for colours and the global
 * collections for names and ranks. The close-button test steers through global screen state
 * instead of arguments. Those globals outlive a test, so what is changed is reset at its end.
 */
#include "ui/modNavigationScreens.h"

#include "UiApp.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "support/TempFolders.h"
#include "ui/frmTitleBar.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPixmap>

#include <string>
#include <utility>

namespace {

// The screen owns the label through Qt's parent link, so nobody deletes it; findChild sees it only
// by the object name set here.
QLabel* AddLabel(QWidget& screen, const char* sName) {
    auto* l = new QLabel(&screen);
    l->setObjectName(sName);
    return l;
}

} // namespace

TEST(modNavigationScreens, TeamBannerAndHeader) {
    ui_testing::UiApp();
    testing_support::TempFolders folders;
    modGlobals::ResetGameData(0);
    modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat", true);
    modDatabase::g_dbStats.ExecuteScript(
        "CREATE TABLE Teams (Id INTEGER, PrimR, PrimG, PrimB, SecR, SecG, SecB, PShadeR, PShadeG, PShadeB, TextR, TextG, TextB, StadiumName);"
        "INSERT INTO Teams VALUES (3, 200, 0, 0, 0, 0, 0, 0, 0, 0, 10, 20, 30, 'Bowl');");
    auto team = std::make_shared<clsTeam>();
    team->Id = 3;
    team->SetTeamAbbr("hcu");
    team->SetTeamName("Harbor City");
    team->SetNickname("Gulls");
    // A half on purpose: the header is expected to show 72, not 73.
    team->dPrestige = 72.5;
    modGlobals::g_oTeams->Add(team);
    auto rank = std::make_shared<clsRanking>();
    rank->TeamId = 3;
    // 25 and 26 straddle the poll limit: the first prints as "25th", the second as "NR". The 13
    // further down covers the teens, which take "th" and not "rd".
    rank->CoachPollRank = 25;
    rank->MediaPollRank = 26;
    rank->SchedRank = 2;
    rank->ConfRank = 1;
    rank->RecruitRank = 13;
    modGlobals::g_oRankings->Add(rank);

    QWidget screen;
    for (const char* name : {"lblTeamAbbr", "lblTeamMarquee", "imgLogo", "lblCoachPoll", "lblMediaPoll", "lblPrestige",
                             "lblSOS", "lblConfProj", "lblRecruitRank", "Label2_0", "Label2_1", "Label2_2", "Label2_3",
                             "Label2_4", "Label2_5"})
        AddLabel(screen, name);
    for (const char* name : {"shColor_1", "shColor_2"}) (new QFrame(&screen))->setObjectName(name);
    // Taken before any load, so that the caption can be shown to keep its colour through the
    // marquee call and lose it in the header call.
    const QColor before = screen.findChild<QLabel*>("Label2_1")->palette().color(QPalette::WindowText);

    modNavigation::LoadTeamMarquee("3", &screen, 1);
    auto* abbr = screen.findChild<QLabel*>("lblTeamAbbr");
    EXPECT_EQ(abbr->text(), "HCU ");
    EXPECT_TRUE(abbr->alignment() & Qt::AlignRight);
    const QString name = "HARBOR CITY GULLS";
    const QString four = "    ";
    // Nine copies of the name, four spaces apart except for two after the sixth.
    EXPECT_EQ(screen.findChild<QLabel*>("lblTeamMarquee")->text(),
              name + four + name + four + name + four + name + four + name + four + name + "  " + name + four + name + four + name);
    EXPECT_EQ(screen.findChild<QLabel*>("lblTeamMarquee")->palette().color(QPalette::WindowText), QColor(10, 20, 30));
    // No secondary colour: white; the defence screens keep members 1 and 2.
    EXPECT_EQ(screen.findChild<QLabel*>("Label2_0")->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(screen.findChild<QLabel*>("Label2_1")->palette().color(QPalette::WindowText), before);
    EXPECT_EQ(screen.findChild<QFrame*>("shColor_1")->palette().color(QPalette::Window), QColor(200, 0, 0));
    EXPECT_EQ(screen.findChild<QFrame*>("shColor_2")->palette().color(QPalette::Window), QColor(0, 0, 0));

    // Four letters centre the abbreviation, where three were padded with a space and
    // right-aligned.
    team->SetTeamAbbr("HCSU");
    modNavigation::LoadTeamHeader("3", &screen);
    EXPECT_TRUE(abbr->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(screen.findChild<QLabel*>("Label2_1")->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(screen.findChild<QLabel*>("lblCoachPoll")->text(), "25th");
    EXPECT_EQ(screen.findChild<QLabel*>("lblMediaPoll")->text(), "NR");
    EXPECT_EQ(screen.findChild<QLabel*>("lblPrestige")->text(), "High (72)");
    EXPECT_EQ(screen.findChild<QLabel*>("lblSOS")->text(), "2nd");
    EXPECT_EQ(screen.findChild<QLabel*>("lblConfProj")->text(), "1st Place");
    EXPECT_EQ(screen.findChild<QLabel*>("lblRecruitRank")->text(), "13th");

    // A secondary colour too dark for the screen's background is lightened,
    // its hue kept; a light one is shown as it is.
    for (const auto& [iRed, iLightness] : {std::pair{40, 110}, std::pair{240, 120}}) {
        modDatabase::g_dbStats.Execute("UPDATE Teams SET SecR = " + std::to_string(iRed));
        modNavigation::LoadTeamMarquee("3", &screen, 0);
        const QColor shown = abbr->palette().color(QPalette::WindowText);
        EXPECT_EQ(shown.hslHue(), 0) << iRed;
        EXPECT_EQ(shown.lightness(), iLightness) << iRed;
    }

    // Closed before the temporary folders go out of scope, since stats.dat lies in them.
    modDatabase::g_dbStats.Close();
    modGlobals::ResetGameData(0);
}

TEST(modNavigationScreens, CloseButtonHoverFollowsTheScreenInView) {
    ui_testing::UiApp();
    testing_support::TempFolders folders;
    QPixmap lit(4, 4);
    lit.fill(Qt::yellow);
    // The explicit format overrides the suffix, so the file holds PNG data under a .jpg name; Qt
    // can recognise an image by its content.
    lit.save(QString::fromStdString((folders.Root() / "closebuttonlit.jpg").string()), "PNG");
    lit.save(QString::fromStdString((folders.Root() / "closebuttonbottomlit.jpg").string()), "PNG");
    const std::string sOldSkin = modGlobals::g_sSkinPath;
    modGlobals::g_sSkinPath = folders.Root().string() + "/";

    QWidget titleBar, roster, card;
    titleBar.setObjectName("frmTitleBar");
    roster.setObjectName("frmRoster");
    card.setObjectName("frmPlayerCard");
    QLabel* title = AddLabel(titleBar, "imgMinClose");
    // Both bottom buttons share one object name, so only the window's name tells them apart.
    QLabel* rosterClose = AddLabel(roster, "imgBottomClose");
    QLabel* cardClose = AddLabel(card, "imgBottomClose");

    modGlobals::g_iScreen = 9; // no bottom close button
    modNavigation::LightCloseButton();
    EXPECT_FALSE(title->pixmap().isNull());
    EXPECT_TRUE(rosterClose->pixmap().isNull());
    modNavigation::UnlightCloseButton();
    EXPECT_TRUE(title->pixmap().isNull());

    modGlobals::g_iScreen = 2;
    modNavigation::LightCloseButton();
    EXPECT_FALSE(rosterClose->pixmap().isNull());
    modNavigation::UnlightCloseButton();
    EXPECT_TRUE(rosterClose->pixmap().isNull());

    // The screen id is still 2, which lit the roster's button a moment ago; now that one must stay
    // dark.
    frmTitleBar::g_iPlayerCard = 1; // the card overlay wins over the screen below
    modNavigation::LightCloseButton();
    EXPECT_FALSE(cardClose->pixmap().isNull());
    EXPECT_TRUE(rosterClose->pixmap().isNull());
    frmTitleBar::g_iPlayerCard = 0;
    modGlobals::g_iScreen = 0;
    modGlobals::g_sSkinPath = sOldSkin;
}

TEST(modNavigationScreens, RatingDotSetsTheTip) {
    ui_testing::UiApp();
    QLabel dot;
    // One call yields both results: the returned picture path and the tip set on the label. Only
    // the path's ending is compared, leaving the folder open.
    const std::string sPath = modNavigation::GetPercentRatingImage(85.0, &dot);
    EXPECT_EQ(dot.toolTip(), "Very Good");
    EXPECT_TRUE(sPath.ends_with("blue-dot.gif"));
}
