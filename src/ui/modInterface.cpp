// Stand-in until the game shell is built: the screen router, for the keys of the commissioner, training, academic probation, standings, polls, computer rankings, week and report card screens and the stage screen's caption.
#include "ui/modInterface.h"

#include "core/modGlobals.h"
#include "ui/frmAcademics.h"
#include "ui/frmCPUPolls.h"
#include "ui/frmCommish.h"
#include "ui/frmMain.h"
#include "ui/frmPlayoffGrid.h"
#include "ui/frmPolls.h"
#include "ui/frmReportCard.h"
#include "ui/frmStandings.h"
#include "ui/frmTraining.h"
#include "ui/frmWeekPostseason.h"
#include "ui/frmWeekSchedule.h"
#include "ui/modNavigationScreens.h"
#include "ui/modUnloadForms.h"

#include <QComboBox>
#include <QPointer>

namespace modInterface {

QWidget* ShowReportCard(const std::string& sTeamId, QWidget* pParent) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    frmMain* pMain = frmMain::Current();
    QWidget* pArea = pMain ? pMain->WorkArea() : pParent;
    if (pMain) {
        pMain->SetCaption((pTeam ? pTeam->GetTeamName() : std::string()) + " Evaluation (" +
                          std::to_string(modGlobals::g_oConfig->iYear) + ")");
        modUnloadForms::UnloadFormsExcept(pArea, QStringLiteral("frmReportCard"));
    }
    frmReportCard* pCard = pArea ? pArea->findChild<frmReportCard*>(QStringLiteral("frmReportCard")) : nullptr;
    if (!pCard) {
        pCard = new frmReportCard(pArea);
        pCard->setAttribute(Qt::WA_DeleteOnClose);
    }
    pCard->g_sTeamId = sTeamId;
    modNavigation::LoadTeamHeader(sTeamId, pCard);
    pCard->LoadReportCard();
    pCard->show();
    return pCard;
}

QWidget* LoadScreen(const std::string& sKey, QWidget* pParent) {
    if (sKey == "ReportCard")
        return ShowReportCard(std::to_string(modGlobals::g_oConfig->iTeamSelected), pParent);
    if (sKey == "Training")
        return frmTraining::Open(pParent);
    if (sKey == "AcademicProbation")
        return frmAcademics::Open(pParent);
    if (sKey == "PlayoffGrid")
        return frmPlayoffGrid::Open(pParent);
    frmMain* pMain = frmMain::Current();
    if (sKey == "WeekPostseason") {
        // The twin shares the work area with the regular-season screen, which
        // stays loaded behind it: each hands the other the weeks it does not list.
        QWidget* pArea = pMain ? pMain->WorkArea() : pParent;
        QPointer<QWidget> pHome(pArea);
        frmWeekPostseason::g_fnShowRegularWeek = [pHome](std::int16_t iWeek) {
            if (!pHome)
                return;
            auto* pWeek = pHome->findChild<frmWeekSchedule*>(QString(), Qt::FindDirectChildrenOnly);
            if (!pWeek)
                pWeek = frmWeekSchedule::Open(pHome);
            if (pWeek)
                pWeek->ShowWeek(iWeek);
        };
        if (pArea)
            if (auto* pOpen = pArea->findChild<frmWeekPostseason*>(QString(), Qt::FindDirectChildrenOnly))
                return pOpen;
        return frmWeekPostseason::Open(pArea);
    }
    if (sKey == "WeekSched") {
        QWidget* pArea = pMain ? pMain->WorkArea() : pParent;
        if (pMain)
            modUnloadForms::UnloadFormsExcept(pArea, QString());
        return frmWeekSchedule::Open(pArea);
    }
    if (!pMain)
        return nullptr;
    const std::string sYear = std::to_string(modGlobals::g_oConfig->iYear);
    if (sKey == "Commish") {
        pMain->SetCaption("Online league settings (" + sYear + ")");
        modUnloadForms::UnloadFormsExcept(pMain->WorkArea(), QStringLiteral("frmCommish"));
        return frmCommish::Open(pMain->WorkArea());
    }
    if (sKey == "Standings") {
        modUnloadForms::UnloadFormsExcept(pMain->WorkArea(), QStringLiteral("frmStandings"));
        if (auto* pOpen = pMain->WorkArea()->findChild<frmStandings*>(QStringLiteral("frmStandings"))) {
            pOpen->hide();
            pOpen->LoadStandings();
            pOpen->cmbConference->show();
            pOpen->show();
            return pOpen;
        }
        return frmStandings::Open(pMain->WorkArea());
    }
    if (sKey == "Polls") {
        modUnloadForms::UnloadFormsExcept(pMain->WorkArea(), QStringLiteral("frmPolls"));
        if (auto* pOpen = pMain->WorkArea()->findChild<frmPolls*>(QStringLiteral("frmPolls")))
            return pOpen;
        return frmPolls::Open(pMain->WorkArea());
    }
    if (sKey == "CPUPolls") {
        modUnloadForms::UnloadFormsExcept(pMain->WorkArea(), QStringLiteral("frmCPUPolls"));
        if (auto* pOpen = pMain->WorkArea()->findChild<frmCPUPolls*>(QStringLiteral("frmCPUPolls")))
            return pOpen;
        return frmCPUPolls::Open(pMain->WorkArea());
    }
    if (sKey == "Status") {
        pMain->SetCaption("Game Status (" + sYear + ")");
        modUnloadForms::UnloadFormsExcept(pMain->WorkArea(), QStringLiteral("frmStage"));
        modGlobals::g_iScreen = 20;
    }
    return nullptr;
}

} // namespace modInterface
