#pragma once
// The Qt shell's host: the core's messages, questions and progress reach the
// screen through it.
#include "platform/Host.h"
#include "ui/frmLoading.h"

#include <QElapsedTimer>
#include <QPointer>

#include <utility>
#include <vector>

class QEventLoop;
class QWidget;
class frmPBP;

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
    void ProgressLimit(long lMax, bool bRestart) override;
    void DoEvents() override;
    void Wait(double dSeconds) override;
    void ShowPageWindow(const std::string& sPath, const std::string& sCaption, int iWidth, bool bHtml) override;

    // The watched game. Each wait runs a nested event loop that ends on its
    // timer or when the game screen (or the shell) answers below.
    void OpenGameScreen() override;
    void CloseGameScreen() override;
    void ShowGameValue(const platform::GameScreenValue& value) override;
    void ShowGameText(const std::string& sText, int iMode) override;
    platform::eWaitEnd WaitForGameStart() override;
    platform::eWaitEnd PaceGame(double dSeconds, const std::function<bool()>& bPaused) override;
    platform::PlayCall PromptPlayCall(const std::string& sPrompt) override;
    void RequestAbandon() override;
    // The week screen in front follows the games of a simulated week.
    void WeekGamePlayed(std::int32_t lListPos) override {
        if (g_fnWeekGamePlayed)
            g_fnWeekGamePlayed(lListPos);
    }
    static inline std::function<void(std::int32_t)> g_fnWeekGamePlayed;
    void ClearAbandon() override;

    // The game screen's answers to the current wait.
    void PressStart() override;
    void PressFinish() override;
    void Resume() override;
    void AnswerPlayCall(const platform::PlayCall& call) override;
    bool IsWaiting() const override { return m_pLoop != nullptr; }
    bool IsPrompting() const override { return m_pLoop != nullptr && m_bPrompt; }
    // The screen that answers the waits above. Without one nothing could start
    // a watched game by hand, so it runs on unseen. OpenGameScreen makes the
    // game screen and sets it here.
    void SetGameScreen(QWidget* pScreen) { m_pGameScreen = pScreen; }
    frmPBP* GameScreen() const;

private:
    // Runs a nested loop until an answer ends it or, with dSeconds >= 0, the
    // time is up; returns the answer (GoOn when the time ran out).
    platform::eWaitEnd RunWait(double dSeconds);
    void EndWait(platform::eWaitEnd eEnd);

    QEventLoop* m_pLoop = nullptr;
    platform::eWaitEnd m_eAnswer = platform::eWaitEnd::GoOn;
    bool m_bAnswered = false;
    bool m_bPrompt = false;
    platform::PlayCall m_call;

    // The shell's panels put out of reach while a game is watched, with the
    // enabled state each had.
    void DisableShell();
    void LetEventsThrough();
    void RestoreShell();

    QWidget* m_pMainWindow;
    QPointer<QWidget> m_pGameScreen;
    QPointer<frmPBP> m_pPBP;       // the game screen of the watched game
    std::vector<std::pair<QPointer<QWidget>, bool>> m_shell;
    QPointer<frmLoading> m_pProgress; // the progress window up now
    QElapsedTimer m_progressShown;    // since the progress window came up
    QElapsedTimer m_eventsLet;        // since DoEvents last let the waiting events through
    bool m_bMainWasEnabled = true;
};
