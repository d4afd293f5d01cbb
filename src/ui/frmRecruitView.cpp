/*
 * Hands a new clsRecruitViewModel to the base screen, keeps a typed reference to it, and loads and
 * draws it before Open shows it.
 */
#include "ui/frmRecruitView.h"

frmRecruitView::frmRecruitView(QWidget* pParent)
    : frmRecruitListScreen(std::make_unique<clsRecruitViewModel>(), "frmRecruitView", pParent),
      m_model(static_cast<clsRecruitViewModel&>(m_frame)) {
    m_model.Load();
    Render();
}

frmRecruitView* frmRecruitView::Open(QWidget* pParent) {
    auto* pForm = LoadHidden<frmRecruitView>(pParent, "frmRecruitView");
    pForm->ShowFilled();
    return pForm;
}
