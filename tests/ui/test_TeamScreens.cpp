// The team summary panel, the roster screen and the player card panel, offscreen, on the small league in
// the main window: the panel steering the roster, a double-click to the card, browsing and a cut.
#include "UiApp.h"
#include "UiEvents.h"
#include "common/modGlobalFunctions.h"
#include "common/modTeamSummary.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "league/modOffseason.h"
#include "persistence/modGameFlows.h"
#include "season/modWeek.h"
#include "WhenOpen.h"
#include "support/ReferenceTables.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedHost.h"
#include "support/SoundRequests.h"
#include "support/TestLeague.h"
#include "ui/dtVisualScrollBar.h"
#include "ui/frmCommonDiag.h"
#include "ui/frmMDIMain.h"
#include "ui/frmMenu.h"
#include "ui/frmPlayerCard.h"
#include "ui/frmRoster.h"
#include "ui/frmTeamSummary.h"
#include "ui/frmTitleBar.h"
#include "ui/modInterface.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QLabel>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

class TeamScreens : public testing::Test {
protected:
    void SetUp() override {
        window.ShowLeague();
        pSummary = window.TeamSummary();
        ASSERT_TRUE(pSummary);
    }
    void TearDown() override { modInterface::g_iSummaryTeam = 0; }

    frmRoster* OpenRoster() { return dynamic_cast<frmRoster*>(modInterface::LoadScreen("Roster")); }

    QApplication& app = ui_testing::UiApp();
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    frmMDIMain window;
    frmTeamSummary* pSummary = nullptr;
};

using TeamSummaryScreen = TeamScreens;
using RosterScreenWindow = TeamScreens;
using PlayerCardPanelWindow = TeamScreens;

void TeamScreensDoubleClick(QWidget* pTarget) {
    const QPointF inside(pTarget->width() / 2.0, pTarget->height() / 2.0);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, inside, pTarget->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(pTarget, &dbl);
}

TEST_F(TeamSummaryScreen, FollowsTheChosenTeam) {
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    const auto& user = *modGlobals::g_oTeams->ItemById(iUser);
    EXPECT_EQ(pSummary->parent(), window.WorkArea());
    EXPECT_EQ(modInterface::SummaryTeam(), iUser);
    EXPECT_EQ(pSummary->lblSchedTeam->text().toStdString(), user.GetTeamAbbr());
    EXPECT_EQ(pSummary->lblRow[1]->text(), "PRESTIGE:");
    EXPECT_EQ(pSummary->lblMessages->text(), QString::number(clsTeamSummaryModel::CountNewEmails()));

    // Choosing another school refills the panel; the return tab goes home.
    const std::int16_t iOther = iUser == 2 ? 3 : 2;
    pSummary->ChooseEntry(pSummary->Model().EntryOf(iOther));
    EXPECT_EQ(modInterface::SummaryTeam(), iOther);
    EXPECT_EQ(pSummary->lblSchedTeam->text().toStdString(), modGlobals::g_oTeams->ItemById(iOther)->GetTeamAbbr());
    ui_testing::Click(pSummary->lblReturn);
    EXPECT_EQ(modInterface::SummaryTeam(), iUser);
    // A pick in the list asks for the beep and is followed.
    {
        testing_support::SoundRequests sounds;
        const int iEntry = pSummary->Model().EntryOf(iOther);
        pSummary->cmbTeam->setCurrentIndex(iEntry);
        emit pSummary->cmbTeam->activated(iEntry);
        EXPECT_EQ(modInterface::SummaryTeam(), iOther);
        EXPECT_EQ(sounds.All(), std::vector<std::string>{"1 \\audio\\interface\\beep.wav"});
    }
    // The core's requests reach the panel.
    pSummary->ChooseEntry(pSummary->Model().EntryOf(iOther));
    modTeamSummary::ResetTeam();
    EXPECT_EQ(modInterface::SummaryTeam(), iUser);
}

TEST_F(TeamSummaryScreen, AScreensBackgroundPutsOutTheShellsHighlights) {
    frmRoster* pRoster = OpenRoster();
    ASSERT_TRUE(pRoster);
    frmMenu* pMenu = window.ControlPanel();
    // A lit schedule line of the summary; the pointer moves on over the roster's background.
    pSummary->lblSchedTeam->setStyleSheet(QStringLiteral("color: black;"));
    ui_testing::Hover(pRoster);
    EXPECT_EQ(pSummary->lblSchedTeam->styleSheet(), QStringLiteral("color: white;"));
    // From the control panel's Save button onto it.
    ui_testing::Hover(pMenu->lblSave);
    ASSERT_FALSE(pMenu->imgFile->pixmap().isNull());
    ui_testing::Hover(pRoster);
    EXPECT_TRUE(pMenu->imgFile->pixmap().isNull());
}

using ControlPanelWindow = TeamScreens;

// Print report over a screen without a page of its own, or over the team
// leaders (a mode of the stat leaders with none), does nothing beyond the
// mouse-out reset: no page, no message. Sim full season asks first.
TEST_F(ControlPanelWindow, PrintReportWithoutAPageDoesNothingAndSimFullSeasonAsksFirst) {
    frmMenu* pMenu = window.ControlPanel();
    ASSERT_TRUE(pMenu);
    int iPrinted = 0;
    pMenu->fnPrintReport = [&iPrinted](const clsMenuModel::PrintReport&) { ++iPrinted; };
    for (const char* sKey : {"Status", "TeamLeaders"}) {
        ASSERT_TRUE(modInterface::LoadScreen(sKey)) << sKey;
        ui_testing::Click(pMenu->lblPrintReport);
        EXPECT_TRUE(pMenu->imgAdvance->pixmap().isNull()) << sKey;
    }
    EXPECT_EQ(iPrinted, 0);
    EXPECT_TRUE(host.Messages().empty());
    // Sim full season hands the weeks to the computer only after a yes.
    const auto& config = *modGlobals::g_oConfig;
    const std::int16_t iWeek = config.iWeek;
    const std::string sStage = config.GetStage();
    ASSERT_TRUE(pMenu->fnSimSeason);
    host.QueueAnswer(0);
    pMenu->fnSimSeason();
    ASSERT_EQ(host.Questions().size(), 1u);
    EXPECT_EQ(host.Questions()[0].rfind("Are you sure you would like to sim from " + sStage + " week " +
                                            std::to_string(iWeek) + " to next year's Training Camp?",
                                        0),
              0u)
        << host.Questions()[0];
    EXPECT_EQ(config.iWeek, iWeek);
    EXPECT_EQ(config.GetStage(), sStage);
}

// Sim full season stopped while a season week plays: the run ends after that
// week, and the summary strip shows the league's week, not the camp's rows
// nor a record of no games.
TEST_F(ControlPanelWindow, SimFullSeasonStoppedInTheSeasonLeavesTheStripOnTheLeaguesWeek) {
    auto& cfg = *modGlobals::g_oConfig;
    const std::int16_t iUser = cfg.iTeamSelected;
    const auto& user = *modGlobals::g_oTeams->ItemById(iUser);
    std::int16_t iWeek = 0;
    for (std::int16_t w = 6; w >= 2 && iWeek == 0; --w)
        if (user.GetGame(w) > 0) iWeek = w;
    ASSERT_GT(iWeek, 0) << "a week of the user's games";
    ASSERT_EQ(pSummary->lblRow[1]->text(), "PRESTIGE:") << "the camp's rows";
    cfg.SetStage("Season");
    cfg.iWeek = iWeek;
    host.AllowMessages();
    host.AnswerEveryQuestion(1);
    // STOP, as the progress window's button: the rest of the week shows its
    // own progress, which replaces the run's window as the game's host does.
    bool bStopped = false;
    host.OnDoEvents([&] {
        if (bStopped) return;
        bStopped = true;
        modWeek::StopSeasonRun();
        host.ProgressClose();
    });
    window.ControlPanel()->fnSimSeason();
    host.OnDoEvents({});
    EXPECT_EQ(cfg.GetStage(), "Season");
    EXPECT_EQ(cfg.iWeek, iWeek + 1) << "the week under way is finished";
    const auto summary = clsTeamSummaryModel::LoadTeamSummary(iUser);
    EXPECT_NE(summary.asValue[1], "0-0 (0-0)");
    EXPECT_EQ(pSummary->lblRow[1]->text().toStdString(), "RECORD:");
    EXPECT_EQ(pSummary->lblValues[1]->text().toStdString(), summary.asValue[1]);
    EXPECT_EQ(pSummary->lblValues[2]->text().toStdString(), summary.asValue[2]) << "the season's polls";
    EXPECT_EQ(pSummary->lblMessages->text(), QString::number(clsTeamSummaryModel::CountNewEmails()));
}

// Sim full season and Sim multiple seasons at the season's end, the new
// year's first write refused as a failing disk refuses it: the new year is
// undone from its restore point (the league installed anew), the run ends
// there and the window tells where the league stands, on the league put back.
TEST_F(ControlPanelWindow, ASeasonSimWhoseNewYearIsRefusedEndsOnTheLeaguePutBack) {
    struct Case {
        const char* sItem;
        std::function<void(frmMenu&)> fnRun;
    };
    const Case cases[] = {
        {"Sim full season", [](frmMenu& menu) { menu.fnSimSeason(); }},
        {"Sim multiple seasons",
         [](frmMenu& menu) {
             ui_testing::WhenOpen<frmCommonDiag>(
                 [](frmCommonDiag& d) {
                     d.txtPassword->setText(QStringLiteral("3"));
                     ui_testing::Click(d.lblYes);
                 },
                 [](frmCommonDiag& d) { d.RightButton(); });
             menu.fnSimSeasons();
         }},
    };
    frmMenu* pMenu = window.ControlPanel();
    ASSERT_TRUE(pMenu);
    ASSERT_EQ(modGameFlows::SaveNewLeague(), 1);
    const std::string sSave = modGameFlows::g_sSaveFolder;
    host.AllowMessages();
    host.AnswerEveryQuestion(1);
    testing_support::RefusingDisk disk;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sItem);
        ASSERT_EQ(modGameFlows::LoadSave(sSave), 1);
        {
            auto& cfg = *modGlobals::g_oConfig;
            cfg.iAutosave = 0;
            cfg.SetStage("Season");
            cfg.iWeek = 22;
            cfg.iSeason = 1;
        }
        const std::int16_t iYear = modGlobals::g_oConfig->iYear;
        modWeek::Services().RollOverYear = [&disk] {
            disk.RefuseFromNow();
            modOffseason::RollOverYear();
        };
        const std::size_t nBefore = host.Messages().size();
        c.fnRun(*pMenu);
        disk.Lift();
        modWeek::Services().RollOverYear = modOffseason::RollOverYear;

        EXPECT_TRUE(modGlobals::LeagueIsWhole());
        const std::vector<std::string> told(host.Messages().begin() + static_cast<std::ptrdiff_t>(nBefore),
                                            host.Messages().end());
        ASSERT_EQ(told.size(), 2u);
        EXPECT_EQ(told[0].rfind("The new year could not be started (", 0), 0u) << told[0];
        EXPECT_EQ(told[1], "The sim is over after 0 seasons: the league is in Season week 22 (" +
                               std::to_string(iYear) + ").");
        EXPECT_EQ(modGlobals::g_oConfig->GetStage(), "Season");
        EXPECT_EQ(modGlobals::g_oConfig->iYear, iYear);
        EXPECT_EQ(modSimEngine::g_iSimSeason, 0);
    }
}

// Offseason week 18, the player training, belongs to the recruiting stage:
// the control panel's stage picture reads recruiting from week 8 on.
TEST_F(ControlPanelWindow, TheStagePictureReadsRecruitingThroughThePlayerTraining) {
    frmMenu* pMenu = window.ControlPanel();
    ASSERT_TRUE(pMenu);
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Offseason");
    auto badge = [&](std::int16_t iWeek) {
        cfg.iWeek = iWeek;
        pMenu->UpdateMenuStage();
        return pMenu->imgStage->pixmap().toImage();
    };
    const QImage recruiting = badge(8);
    ASSERT_FALSE(recruiting.isNull());
    EXPECT_NE(badge(7), recruiting);
    EXPECT_EQ(badge(17), recruiting);
    EXPECT_EQ(badge(18), recruiting);
}

// The panel's controls stand where the written copy puts them (twips, 15 to a
// pixel), and its item lines take the copy's colours.
TEST_F(ControlPanelWindow, ControlsAndLineColoursHeldAgainstTheWrittenCopy) {
    frmMenu* pMenu = window.ControlPanel();
    ASSERT_TRUE(pMenu);
    const testing_support::ReferenceTables ref("tests/common/data/control_panel.txt");
    auto px = [](const testing_support::ReferenceRow& row, std::size_t i) { return row.Int(i) / 15; };
    for (const auto& row : ref.Table("controls")) {
        const QString sName = QString::fromStdString(row.Text(0));
        auto* pControl = sName == "frmMenu" ? pMenu : pMenu->findChild<QWidget*>(sName);
        ASSERT_TRUE(pControl) << row.Where(0);
        EXPECT_EQ(pControl->geometry(), QRect(px(row, 1), px(row, 2), px(row, 3), px(row, 4))) << row.Where(1);
    }
    for (const auto& row : ref.Table("item tops")) {
        const QLabel* pLine = pMenu->lblItem[static_cast<std::size_t>(row.Int(0))];
        EXPECT_EQ(pLine->geometry().topLeft(), QPoint(225 / 15, px(row, 1))) << row.Where(1);
        EXPECT_EQ(pLine->height(), 195 / 15) << row.Where(1);
    }
    for (QWidget* p : {static_cast<QWidget*>(pMenu->imgFile), static_cast<QWidget*>(pMenu->imgAdvance),
                       static_cast<QWidget*>(pMenu->imgStage)})
        EXPECT_EQ(p->toolTip(), "View Game Status screen") << p->objectName().toStdString();
    std::map<std::string, QString> colours;
    for (const auto& row : ref.Table("colours"))
        colours[row.Text(0)] = QColor(row.Int(1), row.Int(2), row.Int(3)).name();
    // Training Camp week 2: "Set schedule" in the scheduling shade, the
    // formations enabled; week 1: the formations dimmed.
    auto& config = *modGlobals::g_oConfig;
    config.SetStage("Training Camp");
    for (const std::int16_t iWeek : {std::int16_t{2}, std::int16_t{1}}) {
        config.iWeek = iWeek;
        pMenu->Model().iMenu = clsMenuModel::Camp;
        pMenu->LoadMenuItems();
        auto colourOf = [pMenu](int i) { return pMenu->lblItem[static_cast<std::size_t>(i)]->styleSheet(); };
        EXPECT_TRUE(colourOf(1).contains(colours.at("normal"))) << colourOf(1).toStdString();
        EXPECT_TRUE(colourOf(11).contains(colours.at(iWeek == 2 ? "dimmed (scheduling)" : "dimmed")))
            << iWeek << " " << colourOf(11).toStdString();
        EXPECT_TRUE(colourOf(8).contains(colours.at(iWeek == 2 ? "normal" : "dimmed"))) << iWeek;
    }
}

// The pointer moves beside an item under the mouse; a heading leaves it where
// it is; a line a shorter menu left empty, whose flag is still set, puts it out.
TEST_F(ControlPanelWindow, PointerFollowsItemsAndGoesOutOverAnEmptyLineStillFlagged) {
    frmMenu* pMenu = window.ControlPanel();
    ASSERT_TRUE(pMenu);
    auto& config = *modGlobals::g_oConfig;
    config.SetStage("Training Camp");
    config.iWeek = 3;
    auto& model = pMenu->Model();
    model.iMenu = clsMenuModel::Season;
    pMenu->LoadMenuItems();
    ui_testing::Hover(pMenu->lblItem[24]);
    EXPECT_FALSE(pMenu->imgPointer[2]->isHidden());
    EXPECT_EQ(pMenu->imgPointer[2]->y(), clsMenuModel::PointerTop(24) / 15);
    ui_testing::Hover(pMenu->lblItem[20]); // the MEDIA heading
    EXPECT_FALSE(pMenu->imgPointer[2]->isHidden());
    ui_testing::Hover(pMenu->lblItem[21]);
    EXPECT_TRUE(pMenu->imgPointer[2]->isHidden());
    EXPECT_FALSE(pMenu->imgPointer[1]->isHidden());
    // The Camp menu has 13 lines; line 24 keeps the Season menu's flag.
    model.iMenu = clsMenuModel::Camp;
    pMenu->LoadMenuItems();
    ui_testing::Hover(pMenu->lblItem[2]);
    ASSERT_FALSE(pMenu->imgPointer[2]->isHidden());
    ASSERT_EQ(model.aiItemEnabled[24], 1);
    ui_testing::Hover(pMenu->lblItem[24]);
    EXPECT_TRUE(pMenu->imgPointer[1]->isHidden());
    EXPECT_TRUE(pMenu->imgPointer[2]->isHidden());
    // Line 14 kept the flag of the Season menu's heading there: 0, the pointer stays.
    ui_testing::Hover(pMenu->lblItem[2]);
    ui_testing::Hover(pMenu->lblItem[14]);
    EXPECT_FALSE(pMenu->imgPointer[2]->isHidden());
}

// New and Load ask first; a no leaves the league and the panel's lines as they were.
TEST_F(ControlPanelWindow, NewAndLoadAskTheirQuestionsAndANoChangesNothing) {
    frmMenu* pMenu = window.ControlPanel();
    ASSERT_TRUE(pMenu);
    const testing_support::ReferenceTables ref("tests/common/data/control_panel.txt");
    std::map<std::string, std::string> questions;
    for (const auto& row : ref.Table("questions"))
        questions[row.Text(0)] = row.Text(1).substr(1, row.Text(1).size() - 2);
    const QString sLine2 = pMenu->lblItem[2]->text();
    ASSERT_FALSE(sLine2.isEmpty());
    const long lTeams = modGlobals::g_oTeams->Count();
    host.QueueAnswer(0);
    ui_testing::Click(pMenu->lblNew);
    host.QueueAnswer(0);
    ui_testing::Click(pMenu->lblLoad);
    ASSERT_EQ(host.Questions().size(), 2u);
    EXPECT_EQ(host.Questions()[0], questions.at("New"));
    EXPECT_EQ(host.Questions()[1], questions.at("Load"));
    EXPECT_EQ(pMenu->lblItem[2]->text(), sLine2);
    EXPECT_EQ(modGlobals::g_oTeams->Count(), lTeams);
}

// The commissioner logs in from the Online menu through the password prompt
// as written; his three tools are usable at once, without another tab click.
TEST_F(ControlPanelWindow, CommissionerLoginEnablesHisItemsAtOnce) {
    frmMenu* pMenu = window.ControlPanel();
    ASSERT_TRUE(pMenu);
    const testing_support::ReferenceTables ref("tests/common/data/control_panel.txt");
    const std::string sPrompt = ref.ByKey("other texts").at("commissioner password prompt").Text(1);
    modGlobals::g_oConfig->iMultiplayer = 4321;
    modGlobals::g_iCommishLogin = 0;
    pMenu->ClickTab(clsMenuModel::Online);
    ASSERT_EQ(pMenu->Model().iMenu, clsMenuModel::Online);
    for (const std::size_t i : {5u, 6u, 7u})
        EXPECT_EQ(pMenu->Model().aiItemEnabled[i], 0) << i;
    QString sShown;
    ui_testing::WhenOpen<frmCommonDiag>(
        [&sShown](frmCommonDiag& d) {
            sShown = d.lblMessage->text();
            d.txtPassword->setText(QStringLiteral("4321"));
            ui_testing::Click(d.lblYes);
        },
        [](frmCommonDiag& d) { d.RightButton(); });
    ui_testing::Click(pMenu->lblItem[4]);
    EXPECT_EQ(sShown.toStdString(), sPrompt.substr(1, sPrompt.size() - 2));
    EXPECT_EQ(modGlobals::g_iCommishLogin, 1);
    for (const std::size_t i : {5u, 6u, 7u}) {
        EXPECT_EQ(pMenu->Model().aiItemEnabled[i], 1) << i;
        EXPECT_EQ(pMenu->Model().lines[i].colour, clsMenuModel::eColour::Normal) << i;
    }
    EXPECT_EQ(pMenu->Model().iBusy, 0);
    modGlobals::g_iCommishLogin = 0;
}

TEST_F(RosterScreenWindow, FollowsTheTeamChangeAndOpensTheCard) {
    frmRoster* pRoster = OpenRoster();
    ASSERT_TRUE(pRoster);
    EXPECT_EQ(modGlobals::g_iScreen, 2);
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    EXPECT_EQ(pRoster->Model().g_sTeamId, std::to_string(iUser));
    EXPECT_TRUE(pRoster->dtScrollBar->Enabled()); // a full roster is longer than thirty rows
    EXPECT_FALSE(pRoster->lblName[1]->text().isEmpty());

    const std::int16_t iOther = iUser == 2 ? 3 : 2;
    pSummary->ChooseEntry(pSummary->Model().EntryOf(iOther));
    EXPECT_EQ(OpenRoster(), pRoster); // the same screen, filled for the new team
    EXPECT_EQ(pRoster->Model().g_sTeamId, std::to_string(iOther));
    EXPECT_EQ(pRoster->Model().g_sColSort, "Status");

    // A double-click on a name opens that player's card over the roster; the
    // card's buttons walk the list.
    TeamScreensDoubleClick(pRoster->lblName[2]);
    auto* pCard = window.WorkArea()->findChild<frmPlayerCard*>(QStringLiteral("frmPlayerCard"));
    ASSERT_TRUE(pCard);
    EXPECT_FALSE(pCard->isHidden());
    EXPECT_EQ(frmTitleBar::g_iPlayerCard, 1);
    EXPECT_EQ(pCard->Model().lCardPlayerId, pRoster->Model().g_lPlayerIds[2]);
    EXPECT_EQ(pCard->Model().g_sTeamId, std::to_string(iOther));
    ui_testing::Click(pCard->lblDn);
    EXPECT_EQ(pCard->Model().lCardPlayerId, pRoster->Model().g_lPlayerIds[3]);
    ui_testing::Click(pCard->lblTop);
    EXPECT_EQ(pCard->Model().lCardPlayerId, pRoster->Model().g_lPlayerIds[1]);
    ui_testing::Click(pCard->lblUp); // already first
    EXPECT_EQ(pCard->Model().lCardPlayerId, pRoster->Model().g_lPlayerIds[1]);
    EXPECT_FALSE(pCard->lblName->text().isEmpty());

    // Another screen hides the card.
    modInterface::LoadScreen("Status");
    EXPECT_TRUE(pCard->isHidden());
}

TEST_F(RosterScreenWindow, CutsWithYes) {
    ASSERT_EQ(modGlobals::g_oConfig->GetStage(), "Training Camp");
    frmRoster* pRoster = OpenRoster();
    ASSERT_TRUE(pRoster);
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    // A player whose position keeps its minimum without him.
    int iRow = 0;
    for (int r = 1; r <= 30 && !iRow; ++r) {
        const auto p = modGlobals::g_oPlayers->ItemById(pRoster->Model().g_lPlayerIds[static_cast<std::size_t>(r)]);
        if (p && modGlobalFunctions::PositionDepthIsEnough(p->pos, iUser, 0) == 1) iRow = r;
    }
    ASSERT_GT(iRow, 0);
    const std::int32_t lCut = pRoster->Model().g_lPlayerIds[static_cast<std::size_t>(iRow)];
    const std::int16_t iBefore = pRoster->Model().g_iMax;
    ui_testing::Click(pRoster->lblNum[static_cast<std::size_t>(iRow)]);
    EXPECT_FALSE(pRoster->imgPlayerPoint->isHidden());
    EXPECT_TRUE(pRoster->lblButton[1]->isEnabled());
    host.QueueAnswer(1);
    ui_testing::Click(pRoster->lblButton[1]);
    EXPECT_FALSE(modGlobals::g_oPlayers->ItemById(lCut));
    EXPECT_EQ(pRoster->Model().g_iMax, iBefore - 1);
    // The pointer stays on his row, now held by the next player in the order.
    EXPECT_FALSE(pRoster->imgPlayerPoint->isHidden());
    EXPECT_EQ(pRoster->Model().lSelected, pRoster->Model().g_lPlayerIds[static_cast<std::size_t>(iRow)]);
    EXPECT_EQ(host.Questions().size(), 1u);
}

TEST_F(PlayerCardPanelWindow, FromTheDepthChartDoesNotBrowse) {
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    const auto pTeam = modGlobals::g_oTeams->ItemById(iUser);
    const std::int32_t lId = pTeam->RosterPlayer()->Item(1)->lId;
    frmPlayerCard* pCard = frmPlayerCard::ShowCard(nullptr, lId, std::to_string(iUser), 0);
    ASSERT_TRUE(pCard);
    EXPECT_EQ(pCard->parent(), window.WorkArea());
    EXPECT_EQ(pCard->lblName->text().toStdString(), modGlobals::g_oPlayers->ItemById(lId)->GetFullName());
    EXPECT_EQ(pCard->cmbStatType->currentText(), "Season");
    ui_testing::Click(pCard->lblDn);
    EXPECT_EQ(pCard->Model().lCardPlayerId, lId);
    // The title bar's overlay button hides it, never closes it.
    window.TitleBar()->CloseOverlay(true);
    EXPECT_TRUE(pCard->isHidden());
    EXPECT_EQ(frmPlayerCard::ShowCard(nullptr, lId, std::to_string(iUser), 0), pCard);
}

} // namespace
