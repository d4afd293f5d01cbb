// Stand-in until the game shell is built: the screen router, for the keys of the commissioner, training and academic probation screens and the stage screen's caption.
#include "ui/modInterface.h"

#include "core/modGlobals.h"
#include "ui/frmAcademics.h"
#include "ui/frmCommish.h"
#include "ui/frmMain.h"
#include "ui/frmPlayoffGrid.h"
#include "ui/frmTraining.h"
#include "ui/frmWeekPostseason.h"
#include "ui/modUnloadForms.h"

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
    if (!pMain)
        return nullptr;
    const std::string sYear = std::to_string(modGlobals::g_oConfig->iYear);
    if (sKey == "Commish") {
        pMain->SetCaption("Online league settings (" + sYear + ")");
        modUnloadForms::UnloadFormsExcept(pMain->WorkArea(), QStringLiteral("frmCommish"));
        return frmCommish::Open(pMain->WorkArea());
    }
    if (sKey == "Status") {
        pMain->SetCaption("Game Status (" + sYear + ")");
        modUnloadForms::UnloadFormsExcept(pMain->WorkArea(), QStringLiteral("frmStage"));
        modGlobals::g_iScreen = 20;
    }
    return nullptr;
}

} // namespace modInterface
