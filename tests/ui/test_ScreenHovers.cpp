// The mouse over the screens' buttons, offscreen in the main window on the
// small league: a button's lit picture stays while the mouse is over the
// button, whatever lies under it, and goes out when the mouse moves on over
// its screen's bare ground.
#include "ui/frmMDIMain.h"
#include "ui/frmPlayerCard.h"
#include "ui/modInterface.h"

#include "HoverTable.h"
#include "UiApp.h"
#include "UiEvents.h"
#include "core/clsCoach.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "league/clsPlayerTransferList.h"
#include "league/modOffseason.h"
#include "persistence/modDatabase.h"
#include "platform/Paths.h"
#include "stats/modDBStats.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <functional>
#include <memory>
#include <string>
#include <vector>


namespace {

std::string Asset(const std::string& sGamePath) { return platform::AssetPath(sGamePath).string(); }
std::string Skin(const std::string& sFile) { return modGlobals::g_sSkinPath + sFile; }

class ScreenHovers : public ::testing::Test {
protected:
    ScreenHovers() {
        host.AllowMessages();
        host.AnswerEveryQuestion(0);
        window.show();
    }
    void AtWeek(const char* sStage, std::int16_t iWeek) {
        modGlobals::g_oConfig->SetStage(sStage);
        modGlobals::g_oConfig->iWeek = iWeek;
    }

    QApplication& app = ui_testing::UiApp();
    testing_support::TestLeague league{testing_support::eLeague::Small};
    testing_support::ScriptedHost host;
    frmMDIMain window;
};

// A screen of the table: how it is opened in the league's week, and its
// hover lines.
struct Screen {
    const char* sStage;
    std::int16_t iWeek;
    const char* sName;
    std::function<QWidget*(frmMDIMain&)> fnOpen;
    std::vector<ui_testing::HoverLine> hovers;
};

QWidget* Route(const std::string& sKey) { return modInterface::LoadScreen(sKey); }

// The screen's label of that name clicked first (a row picked for a button
// that acts on it).
std::function<QWidget*(frmMDIMain&)> RouteAndClick(const std::string& sKey, const char* sRow) {
    return [sKey, sRow](frmMDIMain&) {
        QWidget* pScreen = Route(sKey);
        auto* pRow = pScreen ? pScreen->findChild<QLabel*>(QString::fromLatin1(sRow)) : nullptr;
        if (pRow)
            ui_testing::Click(pRow);
        else
            ADD_FAILURE() << sKey << ": no " << sRow;
        return pScreen;
    };
}

} // namespace

// The title screen, before a league is open: each button lights its place of
// the menu.
TEST_F(ScreenHovers, TheTitleScreensMenuLightsUnderTheMouse) {
    QWidget* pOpen = window.findChild<QWidget*>(QStringLiteral("frmOpen"));
    ASSERT_TRUE(pOpen);
    ui_testing::ExpectHoverTable(pOpen,
                                 {{"lblCreateLeague", "imgMenu", Asset("/graphics/screens/intro/buttons1lit.jpg")},
                                  {"lblLoadSavedGame", "imgMenu", Asset("/graphics/screens/intro/buttons2lit.jpg")},
                                  {"lblExitGame", "imgMenu", Asset("/graphics/screens/intro/buttons6lit.jpg")}},
                                 "the title screen");
}

// The screens' own buttons, each screen in a week it acts in.
TEST_F(ScreenHovers, EachScreensButtonsStayLitWhileTheMouseIsOverThem) {
    window.ShowLeague();
    const auto playerCard = [](frmMDIMain& w) -> QWidget* {
        const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
        const auto pTeam = modGlobals::g_oTeams->ItemById(iUser);
        return frmPlayerCard::ShowCard(w.WorkArea(), pTeam->RosterPlayer()->Item(1)->lId, std::to_string(iUser), 0);
    };
    const std::vector<Screen> screens = {
        {"Training Camp", 1, "the summary strip",
         [](frmMDIMain& w) { return w.findChild<QWidget*>(QStringLiteral("frmTeamSummary")); },
         {{"lblSchedOpp_1", "imgTabs", Skin("teamsummarytab1lit.jpg")},
          {"lblSchedOpp_11", "imgTabs", Skin("teamsummarytab11lit.jpg")},
          {"lblReturn", "imgTabs", Skin("teamsummarytabreturnlit.jpg")},
          {"lblSchedTeam", "imgTabs", Skin("teamsummarytabcurrentlit.jpg")},
          {"lblEmail", "imgTabs", Skin("emailtablit.jpg")}}},
        {"Training Camp", 1, "the stage screen", [](frmMDIMain&) { return Route("Status"); },
         {{"lblAdvanceWeek", "imgAdvanceWeek", Asset("/graphics/screens/status/advanceweeklit.jpg")}}},
        {"Training Camp", 1, "the roster", RouteAndClick("Roster", "lblName_1"),
         {{"lblButton_1", "imgButtons", Asset("/graphics/screens/roster/cutplayerlit.jpg")}}},
        {"Training Camp", 1, "the player card", playerCard,
         {{"lblTop", "imgButtons", Asset("/graphics/screens/playercard/buttontoplit.jpg")}}},
        {"Training Camp", 1, "the offensive playbook", [](frmMDIMain&) { return Route("OffPlaybook"); },
         {{"lblButton_1", "imgButtons", Asset("/graphics/screens/playbook/resetlit.jpg")},
          {"lblButton_2", "imgButtons", Asset("/graphics/screens/playbook/savechangeslit.jpg")}}},
        {"Training Camp", 1, "the player editor", [](frmMDIMain&) { return Route("PlayerEditor"); },
         {{"lblSave", "imgButtons", Asset("/graphics/screens/Editor/saveplayerlit.jpg")},
          {"lblReset", "imgButtons", Asset("/graphics/screens/Editor/resetinjurylit.jpg")}}},
        // Its scouting paragraph puts out the shell's highlights, as its ground does.
        {"Training Camp", 1, "the bidding screen", [](frmMDIMain&) { return Route("SchedOpp"); },
         {{"lblSchedOpp_1", "imgTabs", Skin("teamsummarytab1lit.jpg"), "lblStrWeakness"}}},
        {"Training Camp", 1, "the inbox", [](frmMDIMain&) { return Route("Email"); },
         {{"lblDelete", "imgEmailButton", Asset("/graphics/screens/emails/deletelit.jpg")},
          {"lblPrint", "imgEmailButton", Asset("/graphics/screens/emails/printlit.jpg")}}},
        {"Season", 1, "the week screen", [](frmMDIMain&) { return Route("WeekSched"); },
         // Its ground leaves them lit: the picture around them puts them out.
         {{"lblButton_1", "imgButtons", Asset("/graphics/screens/weekschedule/simweeklit.jpg"), "imgButtons"},
          {"lblButton_2", "imgButtons", Asset("/graphics/screens/weekschedule/simseasonlit.jpg"), "imgButtons"}}},
        {"Offseason", 2, "the transfer screen", RouteAndClick("PlayerTransfer", "lblGridName_1"),
         {{"lblOffer", "imgRemoveOffer", Asset("/graphics/screens/transfer/offerscholarshiplit.jpg")}}},
        {"Offseason", 2, "the hiring screen", RouteAndClick("CoachHire", "lblAstName_1"),
         {{"lblButton", "imgButton", Asset("/graphics/screens/coachhire/makeofferlit.jpg")}}},
    };
    // Coaches to hire and players to take on in the offseason.
    for (int i = 0; i < 3; ++i) {
        auto c = std::make_shared<clsCoach>();
        c->Id = 900000 + i;
        c->iJob = 2;
        c->SalaryReq = 400000;
        c->iBirthYear = static_cast<std::int16_t>(modGlobals::g_oConfig->iYear - 45);
        c->lFirstName = c->lLastName = i + 1;
        modGlobals::g_oCoaches->Add(c);
    }
    for (const Screen& screen : screens) {
        if (modGlobals::g_oConfig->GetStage() != screen.sStage || modGlobals::g_oConfig->iWeek != screen.iWeek) {
            AtWeek(screen.sStage, screen.iWeek);
            if (std::string(screen.sStage) == "Offseason") {
                // The table of the season just played, which the rollover
                // into the offseason leaves beside the new one.
                const auto iLast = static_cast<std::int16_t>(modGlobals::g_oConfig->iYearStart - 1);
                if (!modDatabase::g_dbStats.TableExists("PlayerStats" + std::to_string(iLast)))
                    modDBStats::CreatePlayerStatsTable(iLast);
                modOffseason::PickTransferCandidates();
            }
        }
        QWidget* pScreen = screen.fnOpen(window);
        ASSERT_TRUE(pScreen) << screen.sName;
        ui_testing::ExpectHoverTable(pScreen, screen.hovers, screen.sName, &window);
    }
}

// Every screen with a bottom close button: over it, it and the title bar's
// close button light; over the screen's ground both go out.
TEST_F(ScreenHovers, EveryScreensCloseButtonStaysLitWhileTheMouseIsOverIt) {
    window.ShowLeague();
    int iScreens = 0;
    for (const auto& route : modInterface::Routes()) {
        if (!modInterface::HasOpener(route.sKey))
            continue;
        QWidget* pScreen = modInterface::LoadScreen(route.sKey);
        if (!pScreen || !pScreen->findChild<QLabel*>(QStringLiteral("lblCloseButton")) ||
            !pScreen->findChild<QLabel*>(QStringLiteral("imgBottomClose")))
            continue;
        ++iScreens;
        ui_testing::ExpectHoverTable(pScreen,
                                     {{"lblCloseButton", "imgBottomClose", Skin("closebuttonbottomlit.jpg")},
                                      {"lblCloseButton", "imgMinClose", Skin("closebuttonlit.jpg")}},
                                     route.sKey, &window);
    }
    EXPECT_GT(iScreens, 0);
}
