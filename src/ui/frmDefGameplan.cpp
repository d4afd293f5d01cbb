#include "ui/frmDefGameplan.h"

#include "core/modGlobals.h"

#include <QComboBox>

frmDefGameplan::frmDefGameplan(QWidget* pParent) : frmGameplanBase(pParent, false) {}

frmDefGameplan* frmDefGameplan::Open(QWidget* pArea, std::int16_t iTeam) {
    auto* pForm = pArea ? pArea->findChild<frmDefGameplan*>(QStringLiteral("frmDefGameplan"), Qt::FindDirectChildrenOnly)
                        : nullptr;
    if (!pForm) {
        pForm = new frmDefGameplan(pArea);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    modGlobals::g_iScreen = kScreenId;
    pForm->g_sTeamId = std::to_string(iTeam);
    pForm->LoadDefGameplan();
    pForm->show();
    pForm->cmbGameplan->setFocus();
    return pForm;
}
