/*
 * Stands in for the user and the game's windows: it installs itself as the platform's host,
 * answers from queues the test fills and records what it was asked or shown. Calls return at once,
 * with no real waiting. Unexpected questions and messages fail the test as they happen, and
 * leftover answers or expected messages fail it when the host is destroyed. All three game waits
 * pass through NextWaitEnd, which decides how each one ends.
 */
#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

#include <sstream>

namespace testing_support {

ScriptedHost::ScriptedHost() { platform::SetHost(this); }

ScriptedHost::~ScriptedHost() {
    // Unregistered before the checks, so the platform no longer points at an object that is going
    // away.
    platform::SetHost(nullptr);
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " queued answer(s) were never asked for";
    EXPECT_TRUE(m_expected.empty()) << "expected message never shown: " << (m_expected.empty() ? "" : m_expected.front());
}

void ScriptedHost::ShowMessage(const std::string& sText) {
    m_messages.push_back(sText);
    // Expected messages are matched in order, by containment. An expectation is used up even when
    // the text differs, so one wrong message does not shift the ones after it.
    if (!m_expected.empty()) {
        EXPECT_NE(sText.find(m_expected.front()), std::string::npos)
            << "message \"" << sText << "\" does not contain \"" << m_expected.front() << "\"";
        m_expected.pop_front();
        return;
    }
    if (!m_bAllowMessages)
        ADD_FAILURE() << "unexpected message: " << sText;
}

int ScriptedHost::AskYesNo(const std::string& sText) {
    m_questions.push_back(sText);
    // Queued answers go first; the standing answer applies once the queue is empty, and a negative
    // value means there is none. Without either, the question fails the test and gets 0.
    if (m_answers.empty() && m_iEveryAnswer >= 0)
        return m_iEveryAnswer;
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << sText;
        return 0;
    }
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void ScriptedHost::ProgressOpen(long lMax, const std::string& sMessage) {
    EXPECT_FALSE(m_bProgressOpen) << "a progress window was opened over another";
    m_bProgressOpen = true;
    ++m_iProgressOpens;
    m_progressOpenings.emplace_back(lMax, sMessage);
}

void ScriptedHost::ProgressLimit(long lMax, bool bRestart) {
    // Limits set while no window is open are dropped, whereas messages and ticks are recorded
    // regardless.
    if (m_bProgressOpen)
        m_progressLimits.emplace_back(lMax, bRestart);
}

void ScriptedHost::ProgressMessage(const std::string& sMessage) { m_progressMessages.push_back(sMessage); }

void ScriptedHost::ProgressTick(long lTicks) { m_lTicks += lTicks; }

void ScriptedHost::ProgressClose() { m_bProgressOpen = false; }

void ScriptedHost::OpenGameScreen() {
    EXPECT_FALSE(m_bScreenOpen) << "a game screen was opened over another";
    m_bScreenOpen = true;
    ++m_iScreensOpened;
}

void ScriptedHost::CloseGameScreen() { m_bScreenOpen = false; }

platform::eWaitEnd ScriptedHost::NextWaitEnd(const std::string& sWait) {
    m_waits.push_back(sWait);
    // Runs before the queue is read, so the callback can still decide how this very wait ends by
    // queuing an end or asking to abandon.
    if (m_onWait)
        m_onWait(sWait);
    if (!m_waitEnds.empty()) {
        const platform::eWaitEnd e = m_waitEnds.front();
        m_waitEnds.pop_front();
        return e;
    }
    return AbandonRequested() ? platform::eWaitEnd::Abandon : platform::eWaitEnd::GoOn;
}

platform::eWaitEnd ScriptedHost::WaitForGameStart() { return NextWaitEnd("start"); }

platform::eWaitEnd ScriptedHost::PaceGame(double dSeconds, const std::function<bool()>&) {
    std::ostringstream s;
    // The pace becomes part of the recorded wait, such as "pace 0.5". The callback passed in is
    // never called.
    s << "pace " << dSeconds;
    return NextWaitEnd(s.str());
}

platform::PlayCall ScriptedHost::PromptPlayCall(const std::string&) {
    platform::PlayCall call;
    // The call is taken before the wait, so it is used up even if the wait ends in an abandon.
    // With no call queued, a default PlayCall is returned.
    if (!m_calls.empty()) {
        call = m_calls.front();
        m_calls.pop_front();
    }
    const platform::eWaitEnd eEnd = NextWaitEnd("prompt");
    // Only an end other than GoOn overwrites the call's own eEnd, so an end scripted in the call
    // itself survives a normal wait.
    if (eEnd != platform::eWaitEnd::GoOn)
        call.eEnd = eEnd;
    return call;
}

} // namespace testing_support
