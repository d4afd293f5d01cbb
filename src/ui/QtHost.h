#pragma once
// The Qt shell's host: the core's messages, questions and progress reach the
// screen through it.
#include "platform/Host.h"

#include <QPointer>
#include <QProgressDialog>

class QWidget;

class QtHost : public platform::IHost {
public:
    explicit QtHost(QWidget* pMainWindow = nullptr) : m_pMainWindow(pMainWindow) {}
    void SetMainWindow(QWidget* pMainWindow) { m_pMainWindow = pMainWindow; }

    void ShowMessage(const std::string& sText) override;
    int AskYesNo(const std::string& sText) override;
    void ProgressOpen(long lMax, const std::string& sMessage) override;
    void ProgressMessage(const std::string& sMessage) override;
    void ProgressTick(long lTicks) override;
    void ProgressClose() override;
    void DoEvents() override;
    void Wait(double dSeconds) override;

private:
    QWidget* m_pMainWindow;
    QPointer<QProgressDialog> m_pProgress;
    bool m_bMainWasEnabled = true;
};
