/*
 * Turns a router key into an open screen. LoadScreen resets the title bar's card, gives up when no
 * league year is set, answers the few keys outside the route table itself, and for the rest finds
 * the route and its team and calls the opener stored under the key. With the main window up it
 * first sets the caption and closes the other screens, so an opener finds just what was spared;
 * the player transfer opener does the closing itself through a callback. The openers sit in one
 * map shared with RegisterOpener and HasOpener.
 */
#include "ui/modInterface.h"

#include "core/modGlobals.h"
#include "ui/frmAcademics.h"
#include "ui/frmBudget.h"
#include "ui/frmBudgetService.h"
#include "ui/frmAwardWinner.h"
#include "ui/frmAwards.h"
#include "ui/frmCPUPolls.h"
#include "ui/frmCoachHire.h"
#include "ui/frmCommish.h"
#include "ui/frmDefFormation.h"
#include "ui/frmDefStrategy.h"
#include "ui/frmDepthChart.h"
#include "ui/frmEmail.h"
#include "ui/frmExpectations.h"
#include "ui/frmHistoryArchive.h"
#include "ui/frmLeaders.h"
#include "ui/frmOffFormation.h"
#include "ui/frmWeekLeaders.h"
#include "ui/modMainWindowScreens.h"
#include "ui/frmMenu.h"
#include "ui/frmOffPlaybook.h"
#include "ui/frmDefPlaybook.h"
#include "ui/frmOffStrategy.h"
#include "ui/frmOptions.h"
#include "ui/frmPlayerEdit.h"
#include "ui/frmPlayerTransfer.h"
#include "ui/frmPlayoffGrid.h"
#include "ui/frmPolls.h"
#include "ui/frmHSRatings.h"
#include "ui/frmRecruitPlayer.h"
#include "ui/frmRecruitView.h"
#include "ui/frmRecruitVisit.h"
#include "ui/frmWatchList.h"
#include "ui/frmReportCard.h"
#include "ui/frmRoster.h"
#include "ui/frmScheduleOpp.h"
#include "ui/frmStaff.h"
#include "ui/frmStage.h"
#include "ui/frmStandings.h"
#include "ui/frmTeamSummary.h"
#include "ui/frmTitleBar.h"
#include "ui/frmTraining.h"
#include "ui/frmOffGameplan.h"
#include "ui/frmDefGameplan.h"
#include "ui/frmWeekPostseason.h"
#include "ui/frmWeekSchedule.h"
#include "ui/modNavigationScreens.h"
#include "ui/modUnloadForms.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <map>

namespace modInterface {

namespace {

// Matches both the type and the object name, and looks at direct children alone, so a screen
// nested inside another widget is not found. A null area gives nullptr, and the caller then goes
// on to open a new screen.
template <class TScreen>
TScreen* OpenChild(QWidget* pArea, const char* sName) {
    return pArea ? pArea->findChild<TScreen*>(QString::fromLatin1(sName), Qt::FindDirectChildrenOnly) : nullptr;
}

// The map is filled on the first call, whichever function makes it. A registration therefore comes
// after the built-in entries and cannot be overwritten by them.
std::map<std::string, Opener>& Openers() {
    static std::map<std::string, Opener> openers = [] {
        std::map<std::string, Opener> m;
        m["Training"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) { return frmTraining::Open(pArea); };
        m["OffGameplan"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            return frmOffGameplan::Open(pArea, iTeam);
        };
        m["DefGameplan"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            return frmDefGameplan::Open(pArea, iTeam);
        };
        m["AcademicProbation"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) {
            return frmAcademics::Open(pArea);
        };
        m["Commish"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) { return frmCommish::Open(pArea); };
        m["PlayerTransfer"] = [](QWidget* pArea, const ScreenRoute& route, std::int16_t) {
            // The list is filled while the previous screen is still up; the
            // others close only then (see LoadScreen).
            return frmPlayerTransfer::Open(pArea, [pArea, route] {
                // LoadScreen skips its own closing step for this key, so the previous screen stays
                // up until this callback runs. The route is copied into the callback, which then
                // does not depend on the reference the opener was given.
                if (modMainWindow::IsUp())
                    modUnloadForms::UnloadFormsExcept(pArea, QString::fromStdString(SparedScreen(route)));
            });
        };
        m["PlayerRecruit"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            return frmRecruitPlayer::Open(pArea);
        };
        // The key is not captured because both keys open the same screen in the same way.
        for (const char* sKey : {"RecruitView", "RecruitMonitor"})
            m[sKey] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* { return frmRecruitView::Open(pArea); };
        m["WatchList"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* { return frmWatchList::Open(pArea); };
        m["RecruitVisit"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            return frmRecruitVisit::Open(pArea);
        };
        m["HSArchive"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            return frmHSRatings::Open(pArea, clsHSRatingsModel::HighSchools);
        };
        m["RecruitArchive"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            return frmHSRatings::Open(pArea, clsHSRatingsModel::Classes);
        };
        m["PlayerEditor"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) { return frmPlayerEdit::Open(pArea); };
        m["CoachEditor"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) {
            return frmPlayerEdit::OpenCoach(pArea);
        };
        m["Standings"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            if (auto* pOpen = OpenChild<frmStandings>(pArea, "frmStandings")) {
                // The screen is hidden during the reload so that no half-filled table shows. The
                // conference combo needs its own show, since showing a parent does not bring back
                // a child that was hidden explicitly.
                pOpen->hide();
                pOpen->LoadStandings();
                pOpen->cmbConference->show();
                pOpen->show();
                return pOpen;
            }
            return frmStandings::Open(pArea);
        };
        // An open poll screen comes back as it stands, with no reload; the same holds for CPUPolls
        // below.
        m["Polls"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            if (auto* pOpen = OpenChild<frmPolls>(pArea, "frmPolls"))
                return pOpen;
            return frmPolls::Open(pArea);
        };
        m["CPUPolls"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            if (auto* pOpen = OpenChild<frmCPUPolls>(pArea, "frmCPUPolls"))
                return pOpen;
            return frmCPUPolls::Open(pArea);
        };
        m["WeekSched"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            auto* pWeek = OpenChild<frmWeekSchedule>(pArea, "frmWeekSchedule");
            if (!pWeek)
                return frmWeekSchedule::Open(pArea);
            // The open pair stays as it is, each on the week it shows: only
            // which of the two is in front follows the league's week. The
            // screens keep the current-screen id themselves.
            auto* pTwin = OpenChild<frmWeekPostseason>(pArea, "frmWeekPostseason");
            const std::int16_t iWeek = modGlobals::g_oConfig->iWeek;
            // With the last regular week at 15, league week 17 brings the twin to the front and
            // league week 15 the schedule. Without a loaded twin the schedule is shown even in
            // week 17. A league week past the postseason's last one is cut down to that last week
            // before the twin gets it.
            if (iWeek > clsWeekScheduleModel::kLastRegularWeek && pTwin) {
                pWeek->hide();
                // A twin that has not been handed a week of its own since it
                // was loaded (or has handed one back) would show an empty page
                // under a regular week's name: it shows the league's week.
                if (pTwin->Model().Week() < clsWeekPostseasonModel::kFirstWeek)
                    pTwin->ShowWeek(std::min<int>(iWeek, clsWeekPostseasonModel::kLastWeek));
                pTwin->show();
                return pTwin;
            }
            if (pTwin)
                pTwin->hide();
            pWeek->show();
            return pWeek;
        };
        m["Status"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            return frmStage::Open(pArea);
        };
        m["Roster"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            // This screen takes the team as text, the form in which ShowReportCard looks teams up;
            // others, such as the depth chart, take the number.
            return frmRoster::Open(pArea, std::to_string(iTeam));
        };
        m["DepthChart"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            return frmDepthChart::Open(pArea, iTeam);
        };
        m["Email"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* { return frmEmail::Open(pArea); };
        m["GameOptions"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            return frmOptions::Open(pArea);
        };
        m["ReportCard"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            // ShowReportCard sets a caption and closes screens again, because it can also be
            // called without LoadScreen. Its caption replaces the one from the route.
            return ShowReportCard(std::to_string(iTeam), pArea);
        };
        // The lambdas keep the key as a plain pointer. That holds after the loop because each one
        // points at a string literal, which lives as long as the program; a pointer into a
        // temporary string would dangle.
        for (const char* sKey : {"LeagueLeaders", "TeamStats", "TeamLeaders", "SeasonArchive", "CareerArchive",
                                 "YearlyArchive", "TeamSeasonArchive", "TeamCareerArchive"})
            m[sKey] = [sKey](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
                return frmLeaders::Open(pArea, sKey, iTeam);
            };
        m["WeekLeader"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            return frmWeekLeaders::Open(pArea);
        };
        m["Budget"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            return frmBudget::Open(pArea, std::to_string(iTeam));
        };
        m["Scouting"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            return frmBudgetService::Open(pArea, std::to_string(iTeam));
        };
        m["Staff"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            return frmStaff::Open(pArea, std::to_string(iTeam));
        };
        for (const char* sKey : {"Expectation", "TeamInfo"})
            m[sKey] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
                // Without the main window's work area there is nowhere to show them.
                return pArea ? frmExpectations::Open(pArea, std::to_string(iTeam)) : nullptr;
            };
        m["CoachHire"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            return pArea ? frmCoachHire::Open(pArea) : nullptr;
        };
        m["Awards"] = [](QWidget* pArea, const ScreenRoute& route, std::int16_t) -> QWidget* {
            // The route's screen name decides here, not the key. Building a std::string makes this
            // a comparison of text even where sScreen is a plain character pointer.
            if (route.sScreen == std::string("frmAwards"))
                return frmAwards::Open(pArea);
            return frmAwardWinner::Open(pArea, false);
        };
        m["ArchiveAward"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            return frmAwardWinner::Open(pArea, true);
        };
        for (const char* sKey :
             {"BowlArchive", "TeamPerformanceArchive", "TeamRankingsArchive", "TeamLeadersArchive", "TeamHOFArchive"})
            m[sKey] = [sKey](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
                return frmHistoryArchive::Open(pArea, sKey, iTeam);
            };
        m["OffStrategy"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            return frmOffStrategy::Open(pArea, iTeam);
        };
        m["DefStrategy"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            return frmDefStrategy::Open(pArea, iTeam);
        };
        m["OffForm"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            return frmOffFormation::Open(pArea, iTeam);
        };
        m["DefForm"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            return frmDefFormation::Open(pArea, iTeam);
        };
        m["SchedOpp"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t) -> QWidget* {
            return frmScheduleOpp::Open(pArea);
        };
        m["OffPlaybook"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            return frmOffPlaybook::Open(pArea, std::to_string(iTeam));
        };
        m["DefPlaybook"] = [](QWidget* pArea, const ScreenRoute&, std::int16_t iTeam) -> QWidget* {
            return frmDefPlaybook::Open(pArea, std::to_string(iTeam));
        };
        return m;
    }();
    return openers;
}

// Returns the open twin if there is one, with its visibility unchanged whatever bShown says;
// bShown matters just for a new one. The way back to the week screen is installed first, so it is
// in place while a new twin loads.
QWidget* LoadPostseasonTwin(QWidget* pArea, bool bShown) {
    // The twin shares the work area with the regular-season screen, which
    // stays loaded behind it: each hands the other the weeks it does not list.
    QPointer<QWidget> pHome(pArea);
    // This callback is static and can outlive the work area. The QPointer turns null when the area
    // is destroyed, and a call after that does nothing. Each load replaces the callback, so the
    // latest area counts.
    frmWeekPostseason::g_fnShowRegularWeek = [pHome](std::int16_t iWeek) {
        if (!pHome)
            return;
        // An empty name matches any object name, so the type alone picks the screen.
        auto* pWeek = pHome->findChild<frmWeekSchedule*>(QString(), Qt::FindDirectChildrenOnly);
        if (!pWeek)
            pWeek = frmWeekSchedule::Open(pHome);
        if (pWeek)
            pWeek->ShowWeek(iWeek);
    };
    if (pArea)
        if (auto* pOpen = pArea->findChild<frmWeekPostseason*>(QString(), Qt::FindDirectChildrenOnly))
            return pOpen;
    return bShown ? frmWeekPostseason::Open(pArea) : frmWeekPostseason::Load(pArea);
}

} // namespace

QWidget* ShowReportCard(const std::string& sTeamId, QWidget* pParent) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    const bool bMain = modMainWindow::IsUp();
    QWidget* pArea = bMain ? modMainWindow::WorkArea() : pParent;
    if (bMain) {
        // A team named Central in 2030 gives "Central Evaluation (2030)". If the lookup finds no
        // team, the name part is empty and the rest still appears.
        modMainWindow::SetCaption((pTeam ? pTeam->GetTeamName() : std::string()) + " Evaluation (" +
                          std::to_string(modGlobals::g_oConfig->iYear) + ")");
        // Sparing this name keeps an open card alive for the search that follows.
        modUnloadForms::UnloadFormsExcept(pArea, QStringLiteral("frmReportCard"));
    }
    frmReportCard* pCard = pArea ? pArea->findChild<frmReportCard*>(QStringLiteral("frmReportCard")) : nullptr;
    if (!pCard) {
        pCard = new frmReportCard(pArea);
        // Closing the card deletes it, so a later call builds a new one.
        pCard->setAttribute(Qt::WA_DeleteOnClose);
    }
    // LoadReportCard takes no team, so the id has to be on the card before it runs.
    pCard->g_sTeamId = sTeamId;
    modNavigation::LoadTeamHeader(sTeamId, pCard);
    pCard->LoadReportCard();
    pCard->show();
    return pCard;
}

// LoadScreen consults the route table before this map, so an opener stored under a key the table
// lacks is not reached.
void RegisterOpener(const std::string& sKey, Opener opener) { Openers()[sKey] = std::move(opener); }

// Answers for the map alone: a key that LoadScreen handles itself, such as PlayoffGrid, gives
// false unless it has been registered.
bool HasOpener(const std::string& sKey) { return Openers().count(sKey) != 0; }

QWidget* LoadScreen(const std::string& sKey, QWidget* pParent) {
    frmTitleBar::g_iPlayerCard = 0;
    // The hook may be unset, and calling an empty std::function throws.
    if (frmTitleBar::g_fnClearOverlay)
        frmTitleBar::g_fnClearOverlay();
    // No league: nothing to show a screen of.
    if (modGlobals::g_oConfig->iYear <= 0)
        return nullptr;
    const bool bMain = modMainWindow::IsUp();
    QWidget* pArea = bMain ? modMainWindow::WorkArea() : pParent;
    // These keys return before the caption and closing steps, so the week screen stays open beside
    // its twin and the bracket can lie over what is already there.
    if (sKey == frmWeekSchedule::kPostseasonKey)
        return LoadPostseasonTwin(pArea, true);
    if (sKey == frmWeekSchedule::kPostseasonLoadKey)
        return LoadPostseasonTwin(pArea, false);
    if (sKey == "PlayoffGrid")
        return frmPlayoffGrid::Open(pParent);
    const auto route = FindRoute(sKey);
    // An unknown key leaves here before anything is closed, so the open screens, the caption and
    // the screen id stay as they were.
    if (!route)
        return nullptr;
    const std::int16_t iTeam = RouteTeam(*route);
    if (bMain) {
        // An empty caption leaves the title bar's text alone.
        const std::string sCaption = RouteCaption(*route, iTeam);
        if (!sCaption.empty())
            modMainWindow::SetCaption(sCaption);
        // Closing comes before opening. The spared screen survives it, and openers that reuse an
        // open screen, such as Standings and Polls, rely on that.
        if (sKey != "PlayerTransfer")
            modUnloadForms::UnloadFormsExcept(pArea, QString::fromStdString(SparedScreen(*route)));
    }
    // Looked up with find because operator[] would insert an empty opener for a missing key, and
    // HasOpener would then report it as present.
    const auto it = Openers().find(sKey);
    if (it == Openers().end()) {
        // Its screen is not built yet: the work area stays empty.
        modGlobals::g_iScreen = 0;
        return nullptr;
    }
    return it->second(pArea, *route, iTeam);
}

void ResetHighlights() {
    if (modGlobals::g_oTeams->Count() == 0)
        return;
    if (modMainWindow::IsUp()) {
        // Summary panel and control panel are tested separately, so the lack of one does not keep
        // the other from being reset.
        if (frmTeamSummary* pSummary = modMainWindow::TeamSummary()) {
            pSummary->StripWhite();
            pSummary->LoadTab(0);
            pSummary->LoadEmailTab();
        }
        if (frmMenu* pMenu = modMainWindow::ControlPanel())
            pMenu->ResetMenu();
    }
    // Runs without the main window too, since a screen opened in a plain parent can also have a
    // lit close button.
    modNavigation::UnlightCloseButton();
}

} // namespace modInterface
