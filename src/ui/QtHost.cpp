#include "ui/QtHost.h"

#include "engine/modSimEngine.h"
#include "season/modWeek.h"
#include "ui/frmCommonDiag.h"
#include "ui/frmHTML.h"
#include "ui/frmLoading.h"
#include "ui/modMainWindowScreens.h"
#include "ui/frmPBP.h"
#include "ui/frmTitleBar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

// Messages and questions go through the game's own in-game dialog.
void QtHost::ShowMessage(const std::string& sText) { frmCommonDiag::LoadOKMessage(sText); }

int QtHost::AskYesNo(const std::string& sText) { return frmCommonDiag::LoadYesNoMessage(sText); }

void QtHost::ShowPageWindow(const std::string& sPath, const std::string& sCaption, int iWidth, bool bHtml) {
    frmHTML::ShowHTMLReport(m_pMainWindow, sPath, sCaption, iWidth, bHtml);
}

void QtHost::ProgressOpen(long lMax, const std::string& sMessage) {
    // A window replaced by the next one goes at once.
    m_progressShown.invalidate();
    ProgressClose();
    // While the window is up no second operation may start: the main window
    // is disabled and gets back the state it had before.
    if (m_pMainWindow) {
        m_bMainWasEnabled = m_pMainWindow->isEnabled();
        m_pMainWindow->setEnabled(false);
        // The page windows stay usable beside the game.
        for (QWidget* pPage : m_pMainWindow->findChildren<QWidget*>(QStringLiteral("frmHTML"), Qt::FindDirectChildrenOnly))
            pPage->setEnabled(true);
    }
    // A multi-week run shows the window with the stop button. Both are
    // windows of their own over the work area, so the stop button stays
    // usable while the main window is disabled.
    frmLoading* pWindow = modSimEngine::g_iNoProgress == 1 ? new frmSimming(m_pMainWindow) : new frmLoading(m_pMainWindow);
    pWindow->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    if (m_pMainWindow)
        pWindow->move(m_pMainWindow->mapToGlobal(QPoint(frmLoading::kLeft, frmLoading::kTop)));
    pWindow->ResetProgress(static_cast<std::int32_t>(lMax > 0 ? lMax : 0));
    pWindow->SetMessage(sMessage);
    pWindow->setEnabled(true);
    m_pProgress = pWindow;
    pWindow->show();
    // Drawn before the work starts, so that even a short operation (a save)
    // shows the player what it is doing.
    pWindow->repaint();
    LetEventsThrough();
    m_progressShown.start();
}

void QtHost::ProgressMessage(const std::string& sMessage) {
    if (m_pProgress)
        m_pProgress->SetMessage(sMessage);
    LetEventsThrough();
}

void QtHost::ProgressTick(long lTicks) {
    if (!m_pProgress) {
        DoEvents();
        return;
    }
    // The window lets waiting events through at each tick.
    std::int32_t lStep = static_cast<std::int32_t>(lTicks);
    m_pProgress->IncrementWait(lStep);
}

void QtHost::ProgressLimit(long lMax, bool bRestart) {
    if (!m_pProgress)
        return;
    if (bRestart) {
        m_pProgress->ResetProgress(static_cast<std::int32_t>(lMax > 0 ? lMax : 0));
    } else {
        // The next tick draws the bar against its new length.
        m_pProgress->Progress().g_lMax = static_cast<std::int32_t>(lMax > 0 ? lMax : 1);
    }
}

void QtHost::ProgressClose() {
    if (m_pProgress) {
        // A window that would flash by too fast to be read stays up a moment
        // (no one looks at an offscreen one). Input waits until it is gone.
        constexpr qint64 kLeastShownMs = 400;
        const qint64 lShown = m_progressShown.isValid() ? m_progressShown.elapsed() : kLeastShownMs;
        if (lShown < kLeastShownMs && QGuiApplication::platformName() != QStringLiteral("offscreen")) {
            QEventLoop wait;
            QTimer::singleShot(static_cast<int>(kLeastShownMs - lShown), &wait, &QEventLoop::quit);
            wait.exec(QEventLoop::ExcludeUserInputEvents);
        }
        m_pProgress->Progress().g_lValue = m_pProgress->Progress().g_lMax;
        m_pProgress->close();
        m_pProgress->deleteLater();
        m_pProgress = nullptr;
        if (m_pMainWindow)
            m_pMainWindow->setEnabled(m_bMainWasEnabled);
    }
}

void QtHost::DoEvents() {
    // The game's long work asks for this thousands of times a game (each line
    // of its log, each player a leader is looked for among), and Qt's look for
    // waiting events costs some microseconds each time: more than the game's
    // own work. They are let through at most every few milliseconds, sooner
    // than a player can tell.
    constexpr qint64 kEveryMs = 8;
    if (!m_eventsLet.isValid() || m_eventsLet.elapsed() >= kEveryMs)
        LetEventsThrough();
}

void QtHost::LetEventsThrough() {
    QApplication::processEvents(QEventLoop::AllEvents);
    m_eventsLet.start();
}

void QtHost::Wait(double dSeconds) {
    // A monotonic timer, so the wait is never cut short by the clock passing midnight.
    QElapsedTimer timer;
    timer.start();
    const qint64 ms = static_cast<qint64>(dSeconds * 1000.0);
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// ---------------------------------------------------------------- the watched game

frmPBP* QtHost::GameScreen() const { return m_pPBP; }

void QtHost::DisableShell() {
    m_shell.clear();
    QWidget* pArea = modMainWindow::WorkAreaOf(m_pMainWindow);
    if (!pArea)
        return;
    // No other league work can start under the game; the title bar stays live.
    QWidget* pTitleBar = modMainWindow::TitleBarOf(m_pMainWindow);
    for (QObject* pChild : pArea->children()) {
        auto* pWidget = qobject_cast<QWidget*>(pChild);
        if (!pWidget || pWidget == pTitleBar)
            continue;
        m_shell.emplace_back(pWidget, pWidget->isEnabled());
        pWidget->setEnabled(false);
    }
}

void QtHost::RestoreShell() {
    for (auto& [pWidget, bEnabled] : m_shell)
        if (pWidget)
            pWidget->setEnabled(bEnabled);
    m_shell.clear();
}

void QtHost::OpenGameScreen() {
    CloseGameScreen();
    m_pPBP = new frmPBP(*this, m_pMainWindow);
    if (m_pMainWindow)
        m_pPBP->move(m_pMainWindow->mapToGlobal(QPoint(0, 0)));
    m_pGameScreen = m_pPBP;
    DisableShell();
}

void QtHost::CloseGameScreen() {
    if (m_pPBP) {
        m_pPBP->hide();
        m_pPBP->deleteLater();
        if (m_pGameScreen == m_pPBP)
            m_pGameScreen = nullptr;
        m_pPBP = nullptr;
    }
    RestoreShell();
}

void QtHost::ShowGameValue(const platform::GameScreenValue& value) {
    if (m_pPBP)
        m_pPBP->ShowValue(value);
}

void QtHost::ShowGameText(const std::string& sText, int iMode) {
    if (m_pPBP)
        m_pPBP->ShowText(sText, iMode);
}

platform::eWaitEnd QtHost::RunWait(double dSeconds) {
    if (AbandonRequested())
        return platform::eWaitEnd::Abandon;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, [this] { EndWait(platform::eWaitEnd::GoOn); });
    m_pLoop = &loop;
    m_bAnswered = false;
    m_eAnswer = platform::eWaitEnd::GoOn;
    if (dSeconds >= 0)
        timer.start(static_cast<int>(dSeconds * 1000.0));
    // An application that is ending runs no loop: exec returns at once, and
    // a paused game or a prompt would ask again at full speed for ever. The
    // game is given up instead.
    const bool bRefused = loop.exec() < 0;
    m_pLoop = nullptr;
    return AbandonRequested() || bRefused ? platform::eWaitEnd::Abandon : m_eAnswer;
}

void QtHost::EndWait(platform::eWaitEnd eEnd) {
    if (!m_pLoop || m_bAnswered)
        return;
    m_bAnswered = true;
    m_eAnswer = eEnd;
    m_pLoop->quit();
}

platform::eWaitEnd QtHost::WaitForGameStart() {
    if (!m_pGameScreen)
        return AbandonRequested() ? platform::eWaitEnd::Abandon : platform::eWaitEnd::Finish;
    if (m_pPBP) {
        m_pPBP->show();
        m_pPBP->raise();
    }
    return RunWait(-1);
}

platform::eWaitEnd QtHost::PaceGame(double dSeconds, const std::function<bool()>& bPaused) {
    platform::eWaitEnd eEnd = RunWait(dSeconds);
    // While paused the game stays until the screen lifts the pause (Resume).
    while (eEnd == platform::eWaitEnd::GoOn && bPaused && bPaused())
        eEnd = RunWait(-1);
    return eEnd;
}

platform::PlayCall QtHost::PromptPlayCall(const std::string& /*sPrompt*/) {
    m_call = platform::PlayCall{};
    if (m_pPBP)
        m_pPBP->BeginPrompt();
    platform::PlayCall call;
    m_bPrompt = true;
    call.eEnd = RunWait(-1);
    m_bPrompt = false;
    if (call.eEnd == platform::eWaitEnd::GoOn) {
        call.eCall = m_call.eCall;
        call.iPlayId = m_call.iPlayId;
    }
    return call;
}

void QtHost::RequestAbandon() {
    platform::IHost::RequestAbandon();
    EndWait(platform::eWaitEnd::Abandon);
}

void QtHost::ClearAbandon() { platform::IHost::ClearAbandon(); }

void QtHost::PressStart() { EndWait(platform::eWaitEnd::GoOn); }
void QtHost::PressFinish() { EndWait(platform::eWaitEnd::Finish); }
void QtHost::Resume() { EndWait(platform::eWaitEnd::GoOn); }

void QtHost::AnswerPlayCall(const platform::PlayCall& call) {
    m_call = call;
    EndWait(platform::eWaitEnd::GoOn);
}
