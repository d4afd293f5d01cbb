#pragma once
// A host for tests: records every message, question and progress step, answers
// questions from a queue, and fails the test on a dialog nobody expected.
#include "platform/Host.h"

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class ScriptedHost : public platform::IHost {
public:
    // Installs itself as the host; the destructor restores the headless host and
    // fails the test if queued answers or expected messages were not used.
    ScriptedHost();
    ~ScriptedHost() override;

    // The next yes-or-no question is answered with this (1 yes, 0 no).
    void QueueAnswer(int iAnswer) { m_answers.push_back(iAnswer); }
    // Every question once the queue is empty gets this answer (for whole watched
    // games, where the dice decide how many questions come).
    void AnswerEveryQuestion(int iAnswer) { m_iEveryAnswer = iAnswer; }
    // The next OK message must contain this text.
    void ExpectMessage(const std::string& sContains) { m_expected.push_back(sContains); }
    // Any OK message is accepted and recorded.
    void AllowMessages(bool bAllow = true) { m_bAllowMessages = bAllow; }

    const std::vector<std::string>& Messages() const { return m_messages; }
    const std::vector<std::string>& Questions() const { return m_questions; }
    long ProgressTicks() const { return m_lTicks; }
    // Every message line the progress window was given, in order.
    const std::vector<std::string>& ProgressMessages() const { return m_progressMessages; }
    bool ProgressOpen() const { return m_bProgressOpen; }
    int ProgressWindowsOpened() const { return m_iProgressOpens; }
    // The maximum and the message of every progress window opened, in order.
    const std::vector<std::pair<long, std::string>>& ProgressOpenings() const { return m_progressOpenings; }
    // Every new maximum given to an open progress window, and whether its bar started again.
    const std::vector<std::pair<long, bool>>& ProgressLimits() const { return m_progressLimits; }
    int DoEventsCalls() const { return m_iDoEvents; }
    double WaitedSeconds() const { return m_dWaited; }

    void ShowMessage(const std::string& sText) override;
    int AskYesNo(const std::string& sText) override;
    void ProgressOpen(long lMax, const std::string& sMessage) override;
    void ProgressMessage(const std::string& sMessage) override;
    void ProgressTick(long lTicks) override;
    void ProgressClose() override;
    void ProgressLimit(long lMax, bool bRestart) override;
    void DoEvents() override {
        ++m_iDoEvents;
        if (m_onDoEvents) m_onDoEvents();
    }
    // Runs at each breath the core takes (a stop pressed in a running week).
    void OnDoEvents(std::function<void()> fn) { m_onDoEvents = std::move(fn); }
    // The list position of every game of a simulated week, as each ended.
    void WeekGamePlayed(std::int32_t lListPos) override { m_weekGames.push_back(lListPos); }
    const std::vector<std::int32_t>& WeekGames() const { return m_weekGames; }
    void Wait(double dSeconds) override { m_dWaited += dSeconds; }

    // --- The watched game ---
    // How the next start or pace wait ends; without a queued end a wait goes on
    // (or ends in "abandon" once leaving was asked for).
    void QueueWaitEnd(platform::eWaitEnd eEnd) { m_waitEnds.push_back(eEnd); }
    // The next play-call prompt's answer; without one the prompt brings no call.
    void QueuePlayCall(platform::PlayCall call) { m_calls.push_back(call); }
    // Runs at every wait, before it ends, with its record ("start", "pace 2",
    // "prompt"): the test plays the screen there (writes the watch state,
    // presses finish or leaves).
    void OnWait(std::function<void(const std::string&)> fn) { m_onWait = std::move(fn); }
    // Every wait in order, as "start", "pace <seconds>" and "prompt".
    const std::vector<std::string>& Waits() const { return m_waits; }
    const std::vector<platform::GameScreenValue>& GameValues() const { return m_values; }
    const std::vector<std::string>& GameTexts() const { return m_texts; }
    // The place each game text went to, in step with GameTexts(): 0 the
    // commentary line, 1 the result line, 2 the penalty line.
    const std::vector<int>& GameTextTargets() const { return m_textTargets; }
    int GameScreensOpened() const { return m_iScreensOpened; }
    bool GameScreenOpen() const { return m_bScreenOpen; }

    void OpenGameScreen() override;
    void CloseGameScreen() override;
    void ShowGameValue(const platform::GameScreenValue& value) override { m_values.push_back(value); }
    void ShowGameText(const std::string& sText, int iTarget) override {
        m_texts.push_back(sText);
        m_textTargets.push_back(iTarget);
    }
    platform::eWaitEnd WaitForGameStart() override;
    platform::eWaitEnd PaceGame(double dSeconds, const std::function<bool()>& bPaused) override;
    platform::PlayCall PromptPlayCall(const std::string& sPrompt) override;

private:
    std::deque<int> m_answers;
    std::deque<std::string> m_expected;
    bool m_bAllowMessages = false;
    std::vector<std::int32_t> m_weekGames;
    int m_iEveryAnswer = -1;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_questions;
    long m_lTicks = 0;
    std::vector<std::string> m_progressMessages;
    bool m_bProgressOpen = false;
    int m_iProgressOpens = 0;
    std::vector<std::pair<long, std::string>> m_progressOpenings;
    std::vector<std::pair<long, bool>> m_progressLimits;
    int m_iDoEvents = 0;
    double m_dWaited = 0;

    platform::eWaitEnd NextWaitEnd(const std::string& sWait);
    std::deque<platform::eWaitEnd> m_waitEnds;
    std::deque<platform::PlayCall> m_calls;
    std::function<void(const std::string&)> m_onWait;
    std::function<void()> m_onDoEvents;
    std::vector<std::string> m_waits;
    std::vector<platform::GameScreenValue> m_values;
    std::vector<std::string> m_texts;
    std::vector<int> m_textTargets;
    int m_iScreensOpened = 0;
    bool m_bScreenOpen = false;
};

} // namespace testing_support
