#include "ui/frmRecruitView.h"

#include "platform/Host.h"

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

void frmRecruitView::DoubleClickName(std::int16_t iRow) {
    if (const std::string sWhy = m_model.CardClosedMessage(iRow); !sWhy.empty()) {
        platform::Host().ShowMessage(sWhy);
        return;
    }
    frmRecruitListScreen::DoubleClickName(iRow);
}
