#pragma once
// The progress window of long operations: a message, a bar and a percentage,
// in the main window's work area. frmSimming, the multi-week window, adds the
// stop button. Both count through clsProgressModel.
#include "common/clsProgressModel.h"

#include <QWidget>

#include <string>

class QLabel;

class frmLoading : public QWidget {
    Q_OBJECT
public:
    explicit frmLoading(QWidget* pParent = nullptr) : frmLoading(pParent, false) {}
    ~frmLoading() override;

    // Where both windows stand in the work area.
    static constexpr int kLeft = 260, kTop = 213, kWidth = 260, kHeight = 96;

    void ResetProgress(std::int32_t lMax);
    virtual void SetMessage(const std::string& sMessage);
    // Counts a step, lets waiting events through and shows the count.
    void IncrementWait(std::int32_t& lValue);

    clsProgressModel& Progress() { return m_progress; }

    QLabel* lblAction = nullptr;
    QLabel* lblPercent = nullptr;
    QLabel* imgProgress1 = nullptr; // the bar's background
    QLabel* imgProgress2 = nullptr; // its filled part

protected:
    frmLoading(QWidget* pParent, bool bEveryTick);
    void ShowProgress(bool bDrawBar);

    clsProgressModel m_progress;
};

class frmSimming : public frmLoading {
    Q_OBJECT
public:
    explicit frmSimming(QWidget* pParent = nullptr);
    ~frmSimming() override;

    // Also brings the window to the front of the work area.
    void SetMessage(const std::string& sMessage) override;
    // The stop button: while a run is on, after the user's yes, the run ends
    // once the week in play is over.
    void Stop();

    QLabel* lblStop = nullptr;
    QLabel* imgStop = nullptr;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
    void LightStop(bool bLit);
};
