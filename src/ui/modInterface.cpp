// Stand-in until the game shell is built: the screen router, which knows the commissioner screen and the stage screen's caption.
#include "ui/modInterface.h"

#include "core/modGlobals.h"
#include "ui/frmCommish.h"
#include "ui/frmMain.h"
#include "ui/modUnloadForms.h"

namespace modInterface {

void LoadScreen(const std::string& sKey) {
    frmMain* pMain = frmMain::Current();
    if (!pMain)
        return;
    const std::string sYear = std::to_string(modGlobals::g_oConfig->iYear);
    if (sKey == "Commish") {
        pMain->SetCaption("Online league settings (" + sYear + ")");
        modUnloadForms::UnloadFormsExcept(pMain->WorkArea(), QStringLiteral("frmCommish"));
        frmCommish::Open(pMain->WorkArea());
    } else if (sKey == "Status") {
        pMain->SetCaption("Game Status (" + sYear + ")");
        modUnloadForms::UnloadFormsExcept(pMain->WorkArea(), QStringLiteral("frmStage"));
        modGlobals::g_iScreen = 20;
    }
}

} // namespace modInterface
