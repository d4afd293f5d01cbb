#include "ui/frmWatchList.h"

#include "core/modGlobals.h"

#include <QComboBox>

frmWatchList::frmWatchList(QWidget* pParent)
    : frmRecruitListScreen(std::make_unique<clsRecruitGridModel>(clsRecruitGridModel::eScreen::WatchList),
                           "frmWatchList", pParent),
      m_model(static_cast<clsRecruitGridModel&>(m_frame)) {
    modGlobals::g_iScreen = kScreenId;
    Render();
}

frmWatchList* frmWatchList::Open(QWidget* pParent) {
    auto* pForm = pParent ? pParent->findChild<frmWatchList*>(QStringLiteral("frmWatchList"), Qt::FindDirectChildrenOnly)
                          : nullptr;
    if (!pForm) {
        pForm = new frmWatchList(pParent);
        pForm->setAttribute(Qt::WA_DeleteOnClose);
    }
    pForm->hide();
    pForm->LoadWatchList();
    for (QComboBox* p : pForm->aBoxes) p->show();
    pForm->show();
    return pForm;
}

void frmWatchList::LoadWatchList() {
    m_model.Open();
    Render();
}
