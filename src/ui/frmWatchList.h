#pragma once
// The watch list (screen id 37, router key "WatchList"): the user's watched
// recruits in the five views of the recruit grid, yellow where the team
// holds a stake. All it knows lives in clsRecruitGridModel; the card opened
// from a row does not page (referrer 0) and repaints this list after an offer.
#include "recruiting/clsRecruitGridModel.h"

#include "ui/frmRecruitListScreen.h"

class frmWatchList : public frmRecruitListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = 37;

    explicit frmWatchList(QWidget* pParent = nullptr);

    // What the router does: the screen loaded hidden, LoadWatchList, the boxes shown.
    static frmWatchList* Open(QWidget* pParent);
    void LoadWatchList();

    clsRecruitGridModel& Model() { return m_model; }

protected:
    clsRecruitListModel* RecruitModel() override { return &m_model; }

private:
    clsRecruitGridModel& m_model;
};
