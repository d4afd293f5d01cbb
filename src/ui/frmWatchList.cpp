/*
 * Hands a watch-list grid model to the base form and keeps a typed reference to that same object;
 * Open loads the screen hidden, fills it through LoadWatchList and only then shows it.
 */
#include "ui/frmWatchList.h"

#include "core/modGlobals.h"

frmWatchList::frmWatchList(QWidget* pParent)
    : frmRecruitListScreen(std::make_unique<clsRecruitGridModel>(clsRecruitGridModel::eScreen::WatchList),
                           "frmWatchList", pParent),
      m_model(static_cast<clsRecruitGridModel&>(m_frame)) {
    modGlobals::g_iScreen = kScreenId;
    Render();
}

frmWatchList* frmWatchList::Open(QWidget* pParent) {
    auto* pForm = LoadHidden<frmWatchList>(pParent, "frmWatchList");
    pForm->LoadWatchList();
    pForm->ShowFilled();
    return pForm;
}

void frmWatchList::LoadWatchList() {
    m_model.Open();
    Render();
}
