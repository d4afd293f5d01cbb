#include "ui/frmOffGameplan.h"

#include "core/modGlobals.h"

#include <QComboBox>

frmOffGameplan::frmOffGameplan(QWidget* pParent) : frmGameplanBase(pParent, true) {}

frmOffGameplan* frmOffGameplan::Open(QWidget* pArea, std::int16_t iTeam) {
    auto* pForm = pArea ? pArea->findChild<frmOffGameplan*>(QStringLiteral("frmOffGameplan"), Qt::FindDirectChildrenOnly)
                        : nullptr;
    if (!pForm) {
        pForm = new frmOffGameplan(pArea);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    modGlobals::g_iScreen = kScreenId;
    pForm->g_sTeamId = std::to_string(iTeam);
    pForm->LoadOffGameplan();
    pForm->show();
    pForm->cmbGameplan->setFocus();
    return pForm;
}
