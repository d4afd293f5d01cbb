#pragma once
// The official visits screen (screen id 39, router key "RecruitVisit"): the
// week's visit candidates of the user's team in the recruit grid, green when
// booked this week, yellow for any other stake, the visits left of five and
// the button that books or clears the selected recruit's visit. All it knows
// lives in clsRecruitGridModel; the card pages through its list (referrer 2).
#include "recruiting/clsRecruitGridModel.h"

#include "ui/frmRecruitListScreen.h"

class frmRecruitVisit : public frmRecruitListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = 39;

    explicit frmRecruitVisit(QWidget* pParent = nullptr);

    // What the router does: the screen loaded hidden, LoadVisitList, the boxes shown.
    static frmRecruitVisit* Open(QWidget* pParent);
    void LoadVisitList();
    // A key pressed on the screen or forwarded by the shell: every key but the
    // two scroll keys (which the frame takes first) presses the visit button,
    // Tab and Shift+Tab too (the frame takes them before Qt moves the focus).
    void ExtKeyDown(int iKey) override;

    clsRecruitGridModel& Model() { return m_model; }

    QLabel *lblVisits = nullptr, *imgButton = nullptr, *lblButton = nullptr;

protected:
    clsRecruitListModel* RecruitModel() override { return &m_model; }
    void RenderOwn() override;
    void HoverBackground() override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    clsRecruitGridModel& m_model;
};
