// The postseason week screen and the playoff bracket offscreen: the router
// opens them, the capsules show the model's page, the keys page, the play
// toggle marks a game, a week chosen before 16 goes back to the regular
// screen, and a week is simulated through the scripted host.
#include "ui/frmPlayoffGrid.h"
#include "ui/frmWeekPostseason.h"

#include "SchoolColours.h"
#include "ScreenLayout.h"
#include "UiApp.h"
#include "UiEvents.h"
#include "common/modTeamSummary.h"
#include "core/clsOptions.h"
#include "core/clsWatchList.h"
#include "season/PostseasonFixture.h"
#include "persistence/modDatabase.h"
#include "season/clsWeekScheduleModel.h"
#include "support/OtherProgramLock.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmTitleBar.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

using season_test::PostseasonLeague;
using ui_testing::Click;

namespace {

void WeekPostseasonKey(QWidget* pTarget, int iKey) {
    QKeyEvent press(QEvent::KeyPress, iKey, Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &press);
}

} // namespace

TEST(PostseasonWeekScreen, ShowsPagesOfBowlsPagesByKeyAndHandsEarlyWeeksBack) {
    ui_testing::UiApp();
    PostseasonLeague league;
    league.Conference(1);
    league.AddTeams(1, 1, 12);
    for (std::int16_t t = 1; t <= 12; ++t)
        PostseasonLeague::Rank(t).MediaPollRank = static_cast<std::int16_t>(30 + t);
    PostseasonLeague::Bowl(4, "Plain Bowl", 19, 0, 1e6);
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iWeek = 19;
    cfg.iTeamSelected = 1;
    for (std::int16_t t = 1; t <= 11; t += 2) {
        const std::array<std::int16_t, 3> aiSlots{0, t, static_cast<std::int16_t>(t + 1)};
        std::int16_t w = 19;
        ASSERT_TRUE(modSchedule::AddGame(w, 1, 2, 6, 13.0, -1, aiSlots, {}, 4, 0));
    }
    QWidget parent;
    auto* pScreen = dynamic_cast<frmWeekPostseason*>(modInterface::LoadScreen("WeekPostseason", &parent));
    ASSERT_NE(pScreen, nullptr);
    EXPECT_EQ(modGlobals::g_iScreen, 38);
    EXPECT_EQ(pScreen->cmbWeek->currentText(), QStringLiteral("Week 19"));
    EXPECT_EQ(pScreen->lblTitle->text(), QStringLiteral("Week 19 Schedule (2012)"));
    EXPECT_EQ(pScreen->lblBowlName[1]->text(), QStringLiteral("Plain Bowl"));
    EXPECT_EQ(pScreen->lblPlay[1]->text(), QStringLiteral("Play"));
    EXPECT_EQ(pScreen->lblHome[1]->text().left(10), QStringLiteral(" School 2 "));
    // Six games: the bar runs to 3 and the slash key pages down.
    ASSERT_TRUE(pScreen->dtScrollBar->Enabled());
    EXPECT_EQ(pScreen->dtScrollBar->Max(), 3);
    WeekPostseasonKey(pScreen, Qt::Key_Slash);
    EXPECT_EQ(pScreen->Model().iFirst, 2);
    EXPECT_EQ(pScreen->lblHome[1]->text().left(10), QStringLiteral(" School 4 "));
    WeekPostseasonKey(pScreen, Qt::Key_Apostrophe);
    EXPECT_EQ(pScreen->Model().iFirst, 1);

    // The play toggle marks the game and unmarks it again.
    Click(pScreen->lblPlayAction[1]);
    EXPECT_EQ(modGlobals::g_oWatchGames->Count(), 1);
    Click(pScreen->lblPlayAction[1]);
    EXPECT_EQ(modGlobals::g_oWatchGames->Count(), 0);

    // The bracket: nothing in this format; its overlay on its own shows the lines.
    Click(pScreen->lblButton[3]);
    EXPECT_EQ(parent.findChild<frmPlayoffGrid*>(), nullptr);
    auto* pGrid = dynamic_cast<frmPlayoffGrid*>(modInterface::LoadScreen("PlayoffGrid", &parent));
    ASSERT_NE(pGrid, nullptr);
    EXPECT_EQ(frmTitleBar::g_iPlayerCard, 4);
    EXPECT_EQ(pGrid->lblRound[5]->text(), QStringLiteral("League Champion"));
    EXPECT_TRUE(pGrid->lblPlayoff[1]->text().isEmpty());
    delete pGrid;

    // Week 15 belongs to the regular-season screen.
    std::int16_t iHanded = 0;
    frmWeekPostseason::g_fnShowRegularWeek = [&](std::int16_t w) { iHanded = w; };
    pScreen->cmbWeek->activated(14);
    frmWeekPostseason::g_fnShowRegularWeek = nullptr;
    EXPECT_EQ(iHanded, 15);
    EXPECT_EQ(modGlobals::g_iScreen, 21);
    EXPECT_FALSE(pScreen->isVisible());
}

// Another program holds the statistics while the coach pages the week's
// games (a school's colours refused): the page is refused in words and the
// screen keeps the page it showed, still painting and answering; once the lock
// has gone, the play toggle of a capsule marks the game the capsule shows.
TEST(PostseasonWeekScreen, APageBrokenOffByALockLeavesTheGamesShownToBeMarked) {
    ui_testing::UiApp();
    PostseasonLeague league;
    league.Conference(1);
    league.AddTeams(1, 1, 12);
    PostseasonLeague::Bowl(4, "Plain Bowl", 19, 0, 1e6);
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iWeek = 19;
    cfg.iTeamSelected = 1;
    for (std::int16_t t = 1; t <= 11; t += 2) {
        const std::array<std::int16_t, 3> aiSlots{0, t, static_cast<std::int16_t>(t + 1)};
        std::int16_t w = 19;
        ASSERT_TRUE(modSchedule::AddGame(w, 1, 2, 6, 13.0, -1, aiSlots, {}, 4, 0));
    }
    QWidget parent;
    auto* pScreen = dynamic_cast<frmWeekPostseason*>(modInterface::LoadScreen("WeekPostseason", &parent));
    ASSERT_NE(pScreen, nullptr);
    const QString sShown = pScreen->lblHome[1]->text();
    const std::int32_t lShown = pScreen->Model().CapsuleGames()[1];
    league.Host().ExpectMessage("That could not be done: another program holds the league's files");
    {
        testing_support::OtherProgramLock other(modDatabase::g_dbStats.Path(),
                                                testing_support::OtherProgramLock::eHold::Writing);
        WeekPostseasonKey(pScreen, Qt::Key_Slash);
    }
    EXPECT_EQ(pScreen->Model().iFirst, 1);
    EXPECT_EQ(pScreen->dtScrollBar->Value(), 1);
    EXPECT_EQ(pScreen->lblHome[1]->text(), sShown);
    EXPECT_TRUE(pScreen->updatesEnabled()) << "the screen still paints";
    EXPECT_EQ(modGlobals::g_iReady, 1) << "the screen still answers";

    Click(pScreen->lblPlayAction[1]);
    ASSERT_EQ(modGlobals::g_oWatchGames->Count(), 1);
    EXPECT_TRUE(clsWeekScheduleModel::IsWatched(lShown));
    WeekPostseasonKey(pScreen, Qt::Key_Slash);
    EXPECT_EQ(pScreen->Model().iFirst, 2) << "and pages once the lock has gone";
}

// Every capsule of the screen's picture shows whole beside the scroll bar
// that pages them, in both backgrounds, and so does every text of a full
// page of capsules, with every school of the shipped league and with the
// widest name on every team; the check sees the capsules' rims (the bar
// moved over the right-hand ones' is found).
TEST(PostseasonWeekScreen, TheCapsulesStandWholeBesideTheScrollBar) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    cfg.iWeek = 19;
    std::vector<std::int16_t> ids;
    for (std::int32_t i = 1; i <= modGlobals::g_oTeams->Count(); ++i)
        ids.push_back(modGlobals::g_oTeams->Item(i)->Id);
    ASSERT_EQ(ids.size(), 12u);
    // Six bowls, the longest name and the title game among them: two pages.
    const std::int16_t kBowls[6] = {24, 1, 2, 14, 20, 33};
    for (std::size_t g = 0; g < 6; ++g) {
        const std::array<std::int16_t, 3> aiSlots{0, ids[2 * g], ids[2 * g + 1]};
        std::int16_t w = 19;
        ASSERT_TRUE(modSchedule::AddGame(w, 1, 2, 6, 13.0, -1, aiSlots, {}, kBowls[g], 0));
    }
    const std::vector<ui_testing::School> schools = ui_testing::ShippedSchools();
    ui_testing::School widest;
    for (const auto& school : schools)
        if (school.sName.size() > widest.sName.size())
            widest = school;
    for (const std::int16_t iPostseason : {0, 1}) {
        cfg.iPostseason = iPostseason;
        QWidget parent;
        parent.resize(1100, 700);
        auto* pScreen = frmWeekPostseason::Open(&parent);
        parent.show();
        ASSERT_FALSE(pScreen->imgBackground->pixmap().isNull());
        ASSERT_TRUE(pScreen->dtScrollBar->isVisible());
        ui_testing::MarkSchoolTexts(*pScreen);
        for (std::size_t iGroup = 0; iGroup <= schools.size() / ids.size(); ++iGroup) {
            for (std::size_t k = 0; k < ids.size(); ++k)
                ui_testing::Dress(ids[k], iGroup < schools.size() / ids.size() ? schools[iGroup * ids.size() + k] : widest);
            pScreen->Model().ChooseFilter(0);
            pScreen->LoadWeek();
            for (int iPage = 1; iPage <= 2; ++iPage) {
                ASSERT_FALSE(pScreen->lblBowlName[4]->text().isEmpty()) << "a full page";
                auto faults = ui_testing::ScreenLayoutFaults(&parent);
                for (const auto& sFault : ui_testing::DrawnBoxFaults(&parent))
                    faults.push_back(sFault);
                EXPECT_TRUE(faults.empty()) << "format " << iPostseason << ", schools from " << iGroup * ids.size()
                                            << ", page " << iPage << ":" << ui_testing::FaultLines(faults);
                pScreen->ScrollListDown();
                pScreen->ScrollListDown();
            }
        }
        const auto* pRight = pScreen->findChild<QWidget*>(QStringLiteral("capsule2"));
        ASSERT_NE(pRight, nullptr);
        pScreen->dtScrollBar->move(pRight->geometry().right() - 4, pScreen->dtScrollBar->y());
        EXPECT_EQ(ui_testing::DrawnBoxFaults(&parent).size(), 2u) << "format " << iPostseason;
    }
}

TEST(PostseasonWeekScreen, SimulatesTheWeekThroughTheHostAndNoChangesNothing) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    cfg.iPostseason = 0;
    cfg.iWeek = 19;
    modGlobals::g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
    const std::array<std::int16_t, 3> aiSlots{0, 9, 1};
    std::int16_t w = 19;
    ASSERT_TRUE(modSchedule::AddGame(w, 1, 2, 6, 13.0, -1, aiSlots, {}, 10, 0));
    QWidget parent;
    auto* pScreen = frmWeekPostseason::Open(&parent);
    pScreen->Model().ChooseFilter(0);
    pScreen->LoadWeek();
    ASSERT_EQ(pScreen->lblPlay[1]->text(), QStringLiteral("Play"));

    host.QueueAnswer(0);
    Click(pScreen->lblButton[2]);
    EXPECT_EQ(cfg.iWeek, 19);
    ASSERT_EQ(host.Questions().size(), 1u);
    EXPECT_EQ(host.Questions()[0], "Are you sure you would like to sim the postseason?");

    Click(pScreen->lblButton[1]);
    EXPECT_EQ(cfg.iWeek, 20);
    EXPECT_EQ(host.WeekGames(), (std::vector<std::int32_t>{1}));
    // The screen ends on the results of the week just played.
    EXPECT_EQ(pScreen->Model().Week(), 19);
    EXPECT_EQ(pScreen->lblTitle->text(), QStringLiteral("Week 19 Results (%1)").arg(cfg.iYear));
    EXPECT_EQ(pScreen->lblPlay[1]->text(), QStringLiteral("Box score"));
    EXPECT_EQ(pScreen->lblAData[4]->text(), QStringLiteral("Player of the game"));
    EXPECT_EQ(pScreen->Model().iSimBusy, 0);
    // The game log opens in a plain window captioned with the teams.
    Click(pScreen->lblActionLog[1]);
    ASSERT_NE(pScreen->LastDocumentWindow(), nullptr);
    EXPECT_TRUE(pScreen->LastDocumentWindow()->windowTitle().startsWith(QStringLiteral("Game log - ")));
    delete pScreen->LastDocumentWindow();

    // The rest of the postseason: the summary panel follows every week, then once more at the end.
    std::vector<std::int16_t> summaryWeeks;
    modTeamSummary::SetHandlers({.fnLoadTeamSummary = [&] { summaryWeeks.push_back(cfg.iWeek); }});
    pScreen->Model().ChooseWeek(20); // the buttons act on the current week only
    host.QueueAnswer(1);
    Click(pScreen->lblButton[2]);
    modTeamSummary::SetHandlers({});
    EXPECT_EQ(cfg.iWeek, 22);
    EXPECT_EQ(summaryWeeks, (std::vector<std::int16_t>{21, 22, 22}));
}
