#include "ui/frmRecruitView.h"

#include <QComboBox>

frmRecruitView::frmRecruitView(QWidget* pParent)
    : frmRecruitListScreen(std::make_unique<clsRecruitViewModel>(), "frmRecruitView", pParent),
      m_model(static_cast<clsRecruitViewModel&>(m_frame)) {
    m_model.Load();
    Render();
}

frmRecruitView* frmRecruitView::Open(QWidget* pParent) {
    auto* pForm = pParent ? pParent->findChild<frmRecruitView*>(QStringLiteral("frmRecruitView"),
                                                                Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (!pForm) {
        pForm = new frmRecruitView(pParent);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    for (QComboBox* p : pForm->aBoxes) p->show();
    pForm->show();
    return pForm;
}
