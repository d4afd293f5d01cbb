#pragma once
// The academic probation screen (screen id 45, router key "AcademicProbation"):
// the user's players under 2.00 with a study hall hours box each, and the hours
// left in the season pool. All it knows lives in clsAcademicsModel; the form
// draws that state and passes each typed box, click and double click on.
#include "league/clsAcademicsModel.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;

class frmAcademics : public QWidget {
    Q_OBJECT
public:
    explicit frmAcademics(QWidget* pParent = nullptr);
    ~frmAcademics() override;

    // What the router does for "AcademicProbation": the caption, the list of
    // the user's team loaded while hidden, then the form shown.
    static frmAcademics* Open(QWidget* pParent = nullptr);
    void LoadAcademicList();

    clsAcademicsModel& Model() { return m_model; }

    static constexpr int kRows = clsAcademicsModel::kRows;
    // Element 0 is the column heading where the column has one.
    std::array<QLabel*, kRows + 1> lblNum{}, lblName{}, lblPos{}, lblHt{}, lblWt{}, lblSchol{}, imgRosterPlayer{},
        lblOvr{}, lblPot{}, imgStatus{}, lblGPA{}, lblWE{}, lblInt{}, lblRole{}, lblStats{};
    std::array<QLineEdit*, kRows + 1> txtHours{};
    QLabel* lblStatus = nullptr;
    QLabel* lblHours = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblButton = nullptr;
    QLabel* imgButton = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    QLabel* NewLabel(const QString& sName, const QRect& place, bool bWatched);
    void Render();
    void ShowSaveLit(bool bLit);
    template <class Fn>
    void Act(Fn&& fn);

    clsAcademicsModel m_model;
    bool m_bRendering = false;
};
