// What the shell and every screen the router opens show a new player: each
// picture they ask for, loaded through the game's own paths from the program
// folder the build laid out (with every part hovered, so that the lit
// pictures load too), and each screen reading whole in every stage of a
// league's year: texts inside their controls, none over another, all
// readable against what lies under them.
#include "ui/frmMDIMain.h"
#include "ui/frmEmail.h"
#include "ui/frmMenu.h"
#include "ui/frmPlayerCard.h"
#include "ui/frmRecruitCard.h"
#include "ui/frmStage.h"
#include "ui/frmWeekPostseason.h"
#include "ui/frmWeekSchedule.h"
#include "ui/modInterface.h"
#include "ui/modScreenParts.h"

#include "ScreenLayout.h"
#include "UiApp.h"
#include "UiEvents.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "platform/Random.h"
#include "common/modEmails.h"
#include "persistence/modDatabase.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"
#include "season/clsWeekPostseasonModel.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The mouse over each label of the window in turn, as a player's pointer
// passes over the buttons.
void HoverEverything(QWidget* pWindow) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QPointer<QLabel>> labels;
    for (QLabel* pLabel : pWindow->findChildren<QLabel*>())
        labels.emplace_back(pLabel);
    for (const auto& pLabel : labels)
        if (pLabel && pLabel->isVisibleTo(pWindow))
            ui_testing::Hover(pLabel);
}

// Opens the league's frame (each menu of the control panel in turn) and then
// every screen the router has, handing each view to fnCheck with its name.
void VisitEveryScreen(frmMDIMain& window, const std::function<void(const std::string&)>& fnCheck) {
    window.ShowLeague();
    ASSERT_TRUE(window.ControlPanel());
    for (std::int16_t iTab = 1; iTab <= clsMenuModel::kMenus; ++iTab) {
        window.ControlPanel()->ClickTab(iTab);
        fnCheck("the league's frame, menu " + std::to_string(iTab));
    }
    for (const auto& route : modInterface::Routes()) {
        if (!modInterface::HasOpener(route.sKey))
            continue;
        modInterface::LoadScreen(route.sKey);
        fnCheck(route.sKey);
    }
    for (const char* sKey : {"WeekPostseason", "PlayoffGrid"}) {
        modInterface::LoadScreen(sKey, window.WorkArea());
        fnCheck(sKey);
    }

    // The cards and the pop-up the screens open: the user's first player, the
    // best recruit and the newest mail.
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    const auto pTeam = modGlobals::g_oTeams->ItemById(iUser);
    if (pTeam && pTeam->RosterPlayer()->Count() > 0) {
        frmPlayerCard* pCard = frmPlayerCard::ShowCard(window.WorkArea(), pTeam->RosterPlayer()->Item(1)->lId,
                                                       std::to_string(iUser), 0);
        fnCheck("the player card");
        if (pCard)
            pCard->close();
    }
    if (const std::int32_t lRecruit = modGlobals::g_oRecruits->GetDMSRank(1); lRecruit > 0) {
        frmRecruitCard* pCard = frmRecruitCard::ShowCard(window.WorkArea(), lRecruit, std::to_string(iUser));
        fnCheck("the recruit card");
        if (pCard)
            pCard->close();
    }
    if (auto* pInbox = dynamic_cast<frmEmail*>(modInterface::LoadScreen("Email"))) {
        if (!pInbox->lblSubject[1]->text().isEmpty()) {
            ui_testing::Click(pInbox->lblSubject[1]);
            const QPointF inside(3, 3);
            QMouseEvent twice(QEvent::MouseButtonDblClick, inside, pInbox->lblSubject[1]->mapToGlobal(inside),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(pInbox->lblSubject[1], &twice);
            fnCheck("the e-mail pop-up");
            ui_testing::Click(pInbox->lblPopUpButton[3]);
        }
    }
}

// Presses the stage screen's advance button until the league reaches sStage,
// every question on the way answered yes.
void AdvanceTo(frmMDIMain& window, testing_support::ScriptedHost& host, const std::string& sStage) {
    window.ShowLeague();
    host.AnswerEveryQuestion(1);
    for (int i = 0; i < 40 && modGlobals::g_oConfig->GetStage() != sStage; ++i) {
        auto* pStage = dynamic_cast<frmStage*>(modInterface::LoadScreen("Status"));
        ASSERT_TRUE(pStage);
        ui_testing::Click(pStage->lblAdvanceWeek);
    }
    host.AnswerEveryQuestion(0);
    ASSERT_EQ(modGlobals::g_oConfig->GetStage(), sStage);
}

// The week screen's button k (1 plays the week, 2 the rest of the season),
// every question on the way answered yes.
void PressWeekButton(frmMDIMain& window, testing_support::ScriptedHost& host, std::size_t k) {
    auto* pWeek = dynamic_cast<frmWeekSchedule*>(modInterface::LoadScreen("WeekSched", window.WorkArea()));
    ASSERT_TRUE(pWeek);
    host.AnswerEveryQuestion(1);
    ui_testing::Click(pWeek->lblButton[k]);
    host.AnswerEveryQuestion(0);
}

std::string Listed(const std::vector<std::string>& paths) {
    std::string s;
    for (const auto& p : paths)
        s += "\n  " + p;
    return s;
}

} // namespace

TEST(ScreenPictures, EveryPictureTheShellAndItsScreensNameIsInstalled) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    testing_support::ScriptedHost host;
    host.AllowMessages();
    host.AnswerEveryQuestion(0);
    modScreenParts::ClearMissingPictures();

    frmMDIMain window;
    window.show();
    HoverEverything(&window);
    EXPECT_EQ(modScreenParts::MissingPictures(), std::vector<std::string>()) << "the title screen:"
                                                                            << Listed(modScreenParts::MissingPictures());

    VisitEveryScreen(window, [&](const std::string& sView) {
        HoverEverything(&window);
        EXPECT_EQ(modScreenParts::MissingPictures(), std::vector<std::string>())
            << sView << ":" << Listed(modScreenParts::MissingPictures());
        modScreenParts::ClearMissingPictures();
    });
}

TEST(ScreenPictures, EveryScreenReadsWholeThroughTheYear) {
    ui_testing::UiApp();
    testing_support::TestLeague league(testing_support::eLeague::Small);
    // The season's games replay the same way every run.
    platform::Randomize(20261219);
    // The user's school in the shipped league's hardest colours: crimson with
    // navy, over a dark shade of crimson.
    modDatabase::g_dbStats.Execute("UPDATE Teams SET PrimR = 190, PrimG = 20, PrimB = 60, SecR = 16, SecG = 24, SecB = 64, "
                                   "PShadeR = 104, PShadeG = 11, PShadeB = 33 WHERE Id = " +
                                   std::to_string(modGlobals::g_oConfig->iTeamSelected));
    testing_support::ScriptedHost host;
    host.AllowMessages();
    host.AnswerEveryQuestion(0);
    frmMDIMain window;
    window.show();
    const auto check = [&](const std::string& sStage, const std::string& sView) {
        const auto faults = ui_testing::LayoutFaults(&window);
        EXPECT_TRUE(faults.empty()) << sStage << ", " << sView << ":" << Listed(faults);
    };
    check("before a league", "the title screen");

    // Training Camp as the league opens.
    VisitEveryScreen(window, [&](const std::string& sView) { check("Training Camp", sView); });

    // The season with a week played: results, leaders and polls to show.
    AdvanceTo(window, host, "Season");
    PressWeekButton(window, host, 1);
    ASSERT_EQ(modGlobals::g_oConfig->iWeek, 2);
    VisitEveryScreen(window, [&](const std::string& sView) { check("Season week 2", sView); });

    // The postseason: the rest of the regular season played, then the last
    // week's games and the selection of the bowls.
    PressWeekButton(window, host, 2);
    host.AnswerEveryQuestion(1);
    for (int i = 0; i < 3 && modGlobals::g_oConfig->iWeek <= 18; ++i) {
        auto* pBowls = dynamic_cast<frmWeekPostseason*>(modInterface::LoadScreen("WeekPostseason", window.WorkArea()));
        ASSERT_TRUE(pBowls);
        ui_testing::Click(pBowls->lblButton[1]);
    }
    host.AnswerEveryQuestion(0);
    ASSERT_GE(modGlobals::g_oConfig->iWeek, 18);
    VisitEveryScreen(window, [&](const std::string& sView) {
        check("postseason week " + std::to_string(modGlobals::g_oConfig->iWeek), sView);
    });
    // The bowls already played, as their results show, every page of each week.
    int iResultWeeks = 0;
    for (int w = clsWeekPostseasonModel::kFirstWeek; w < modGlobals::g_oConfig->iWeek; ++w) {
        auto* pBowls = dynamic_cast<frmWeekPostseason*>(modInterface::LoadScreen("WeekPostseason", window.WorkArea()));
        ASSERT_TRUE(pBowls);
        pBowls->ShowWeek(w);
        if (!pBowls->isVisible())
            continue;
        ++iResultWeeks;
        for (int iPage = 0; iPage < 4; ++iPage) {
            check("postseason results", "week " + std::to_string(w) + ", page " + std::to_string(iPage + 1));
            pBowls->ScrollListDown();
        }
    }
    EXPECT_GT(iResultWeeks, 0);

    // The offseason of the same league, with what a full-sized league holds
    // and the small one does not: recruit ranks of four digits and a sender
    // with the longest title and names the name lists have.
    modGlobals::g_oConfig->SetStage("Offseason");
    modGlobals::g_oConfig->iWeek = 1;
    ASSERT_GT(modGlobals::g_oRecruits->Count(), 0);
    for (const auto& pRecruit : *modGlobals::g_oRecruits) {
        pRecruit->iDMRank = static_cast<std::int16_t>(std::min(9999, pRecruit->iDMRank + 2000));
        pRecruit->iDMRegion = static_cast<std::int16_t>(std::min(9999, pRecruit->iDMRegion + 1000));
        pRecruit->iDMPosition = static_cast<std::int16_t>(std::min(9999, pRecruit->iDMPosition + 1000));
    }
    modEmails::AddEmail("Def Coordinator Christopher Christensen", "Opting out of my contract", "I am leaving.", 1,
                        "Offseason", 1, modGlobals::g_oConfig->iTeamSelected, 1, 0, 0);
    VisitEveryScreen(window, [&](const std::string& sView) { check("Offseason", sView); });
}
