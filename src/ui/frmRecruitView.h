#pragma once
// The recruit view (screen id 24, router keys "RecruitView" and
// "RecruitMonitor"): the whole class in national rank order with the
// region, state and position filters. All it knows lives in
// clsRecruitViewModel; the recruit card pages through its list (referrer 1)
// and repaints it after an offer.
#include "recruiting/clsRecruitViewModel.h"

#include "ui/frmRecruitListScreen.h"

class frmRecruitView : public frmRecruitListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsRecruitViewModel::kScreenId;

    explicit frmRecruitView(QWidget* pParent = nullptr);

    // What the router does: the view loaded and filled (or the one open kept
    // with its filters, list and page) and shown.
    static frmRecruitView* Open(QWidget* pParent);

    clsRecruitViewModel& Model() { return m_model; }

protected:
    clsRecruitListModel* RecruitModel() override { return &m_model; }

private:
    clsRecruitViewModel& m_model;
};
