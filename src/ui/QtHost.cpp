#include "ui/QtHost.h"

#include "ui/frmCommonDiag.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

// Messages and questions go through the game's own in-game dialog.
void QtHost::ShowMessage(const std::string& sText) { frmCommonDiag::LoadOKMessage(sText); }

int QtHost::AskYesNo(const std::string& sText) { return frmCommonDiag::LoadYesNoMessage(sText); }

void QtHost::ProgressOpen(long lMax, const std::string& sMessage) {
    ProgressClose();
    // While the window is up no second operation may start: the main window
    // is disabled and gets back the state it had before.
    if (m_pMainWindow) {
        m_bMainWasEnabled = m_pMainWindow->isEnabled();
        m_pMainWindow->setEnabled(false);
    }
    m_pProgress = new QProgressDialog(QString::fromStdString(sMessage), QString(), 0,
                                      static_cast<int>(lMax > 0 ? lMax : 0), m_pMainWindow);
    m_pProgress->setWindowModality(Qt::NonModal);
    m_pProgress->setMinimumDuration(0);
    m_pProgress->setAutoClose(false);
    m_pProgress->setAutoReset(false);
    m_pProgress->setValue(0);
    m_pProgress->show();
    DoEvents();
}

void QtHost::ProgressMessage(const std::string& sMessage) {
    if (m_pProgress)
        m_pProgress->setLabelText(QString::fromStdString(sMessage));
    DoEvents();
}

void QtHost::ProgressTick(long lTicks) {
    if (m_pProgress) {
        const int next = m_pProgress->value() + static_cast<int>(lTicks);
        m_pProgress->setValue(next > m_pProgress->maximum() ? m_pProgress->maximum() : next);
    }
    DoEvents();
}

void QtHost::ProgressClose() {
    if (m_pProgress) {
        m_pProgress->close();
        m_pProgress->deleteLater();
        m_pProgress = nullptr;
        if (m_pMainWindow)
            m_pMainWindow->setEnabled(m_bMainWasEnabled);
    }
}

void QtHost::DoEvents() { QApplication::processEvents(QEventLoop::AllEvents); }

void QtHost::Wait(double dSeconds) {
    // A monotonic timer, so the wait is never cut short by the clock passing midnight.
    QElapsedTimer timer;
    timer.start();
    const qint64 ms = static_cast<qint64>(dSeconds * 1000.0);
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}
