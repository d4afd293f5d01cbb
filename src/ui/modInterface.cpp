// Stand-in until the game shell is built: the screen router, for the keys of the commissioner, training, academic probation, standings, polls, computer rankings and week screens and the stage screen's caption.
#include "ui/modInterface.h"

#include "core/modGlobals.h"
#include "ui/frmAcademics.h"
#include "ui/frmCPUPolls.h"
#include "ui/frmCommish.h"
#include "ui/frmMain.h"
#include "ui/frmPlayoffGrid.h"
#include "ui/frmPolls.h"
#include "ui/frmStandings.h"
#include "ui/frmTraining.h"
#include "ui/frmWeekPostseason.h"
#include "ui/frmWeekSchedule.h"
#include "ui/modUnloadForms.h"

#include <QComboBox>

namespace modInterface {

QWidget* LoadScreen(const std::string& sKey, QWidget* pParent) {
    if (sKey == "Training")
        return frmTraining::Open(pParent);
    if (sKey == "AcademicProbation")
        return frmAcademics::Open(pParent);
    if (sKey == "WeekPostseason")
        return frmWeekPostseason::Open(pParent);
    if (sKey == "PlayoffGrid")
        return frmPlayoffGrid::Open(pParent);
    frmMain* pMain = frmMain::Current();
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
