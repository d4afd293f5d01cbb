#pragma once
// The computer rankings screen (screen id 26, router key "CPUPolls"): the
// championship-series top 25 with its parts, or every team by computer rating
// or RPI under a scroll bar. All it knows lives in clsCPUPollsModel; the form
// draws it and passes on the chooser, scroll bar, wheel and keys.
#include "season/clsCPUPollsModel.h"

#include "ui/frmListScreen.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class dtVisualScrollBar;

class frmCPUPolls : public frmListScreen {
    Q_OBJECT
public:
    static constexpr int kRows = clsCPUPollsModel::kRows;
    using Column = std::array<QLabel*, kRows + 1>;

    static constexpr std::int16_t kScreenId = 26;

    explicit frmCPUPolls(QWidget* pParent = nullptr);
    ~frmCPUPolls() override;

    // What the router does for "CPUPolls": the championship-series view, shown.
    static frmCPUPolls* Open(QWidget* pParent = nullptr);
    void LoadPoll();
    // A wheel turn from the main window's hook.
    void scrollmove(std::int32_t lDelta) override;
    void ScrollListUp() override;
    void ScrollListDown() override;

    clsCPUPollsModel& Model() { return m_model; }

    // lblNum, lblName, lblConf, lblRecord, lblRat1 to lblRat11, in that order.
    std::array<Column, clsCPUPollsModel::kColumns> columns{};
    QComboBox* cmbPoll = nullptr;
    dtVisualScrollBar* dtScrollBar = nullptr;
    QLabel* lblPoll = nullptr;
    QLabel* lblMedia = nullptr;
    QLabel* lblCoach = nullptr;
    QLabel* lblCPU = nullptr;
    QLabel* lblCloseButton = nullptr;
    QLabel* imgBottomClose = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    void Render();
    void FocusScrollBar();

    clsCPUPollsModel m_model;
    bool m_bRendering = false;
};
