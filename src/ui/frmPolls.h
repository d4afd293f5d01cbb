#pragma once
// The polls screen (screen id 22, router key "Polls"): the media or coaches
// top 25 with results and next games, the others receiving votes and the
// teams that dropped out. All it knows lives in clsPollsModel; the form draws it.
#include "season/clsPollsModel.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;

class frmPolls : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = clsPollsModel::kRows;

    explicit frmPolls(QWidget* pParent = nullptr);
    ~frmPolls() override;

    // What the router does for "Polls": the media poll, shown.
    static frmPolls* Open(QWidget* pParent = nullptr);
    void LoadPoll();

    clsPollsModel& Model() { return m_model; }

    std::array<QLabel*, kRows + 1> lblNum{}, lblName{}, lblConf{}, lblRecord{}, lblPoints{}, lblTop25{}, lblSOS{},
        lblPrev{}, lblLast{}, lblNext{};
    QComboBox* cmbPoll = nullptr;
    QLabel* lblPoll = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVotes = nullptr;
    QLabel* lblStatic = nullptr;
    QLabel* lblDropped = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void Render();

    clsPollsModel m_model;
    bool m_bRendering = false;
};
