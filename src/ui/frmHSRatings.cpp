#include "ui/frmHSRatings.h"

#include "core/modGlobals.h"

#include <QComboBox>

frmHSRatings::frmHSRatings(QWidget* pParent)
    : frmRecruitListScreen(std::make_unique<clsHSRatingsModel>(), "frmHSRatings", pParent),
      m_model(static_cast<clsHSRatingsModel&>(m_frame)) {
    modGlobals::g_iScreen = kScreenId;
    Render();
}

frmHSRatings* frmHSRatings::Open(QWidget* pParent, clsHSRatingsModel::eMode eMode) {
    auto* pForm = pParent ? pParent->findChild<frmHSRatings*>(QStringLiteral("frmHSRatings"), Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (!pForm) {
        pForm = new frmHSRatings(pParent);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    pForm->hide();
    if (eMode == clsHSRatingsModel::Classes)
        pForm->LoadRecruitRanking();
    else
        pForm->LoadHSRanking();
    for (QComboBox* p : pForm->aBoxes) p->show();
    pForm->show();
    return pForm;
}

void frmHSRatings::LoadHSRanking() {
    m_model.LoadHSRanking();
    Render();
}

void frmHSRatings::LoadRecruitRanking() {
    m_model.LoadRecruitRanking();
    Render();
}
