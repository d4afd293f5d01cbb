#pragma once
// The award watch list (screen id 40): one award's candidates at a time with
// the season statistics the award is judged on, in the 34-row leader grid.
// All it knows lives in clsAwardWatchModel; the form draws that state and
// hands every choice, header click, double click, wheel turn and key on.
#include "season/clsAwardWatchModel.h"
#include "ui/frmListScreen.h"

#include <cstdint>

class QComboBox;
class QLabel;
class ctlLeaderGrid;

class frmAwards : public frmListScreen {
    Q_OBJECT
public:
    static constexpr std::int16_t kScreenId = clsAwardWatchModel::kScreenId;

    explicit frmAwards(QWidget* pParent = nullptr);
    ~frmAwards() override;

    // What the router does for "Awards" in the season's weeks: the open screen
    // (kept) or a new one, its award list rebuilt and the first award shown.
    static frmAwards* Open(QWidget* pArea);

    clsAwardWatchModel& Model() { return m_model; }

    void ScrollListUp() override;
    void ScrollListDown() override;

    QLabel* imgBackground = nullptr;
    QComboBox* cmbAward = nullptr;
    QLabel* lblHeader = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;
    ctlLeaderGrid* grdLeaders = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    void Render();

    clsAwardWatchModel m_model;
    bool m_bRendering = false;
};
