/*
 * Shows one of two ranking lists: Open gets the form hidden, has the model load the chosen list,
 * redraws and only then shows it.
 */
#include "ui/frmHSRatings.h"

#include "core/modGlobals.h"

// The base receives the model, and m_model is a typed reference to it; the cast holds because this
// constructor passes that very type.
frmHSRatings::frmHSRatings(QWidget* pParent)
    : frmRecruitListScreen(std::make_unique<clsHSRatingsModel>(), "frmHSRatings", pParent),
      m_model(static_cast<clsHSRatingsModel&>(m_frame)) {
    modGlobals::g_iScreen = kScreenId;
    Render();
}

frmHSRatings* frmHSRatings::Open(QWidget* pParent, clsHSRatingsModel::eMode eMode) {
    auto* pForm = LoadHidden<frmHSRatings>(pParent, "frmHSRatings");
    if (eMode == clsHSRatingsModel::Classes)
        pForm->LoadRecruitRanking();
    else
        pForm->LoadHSRanking();
    pForm->ShowFilled();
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
