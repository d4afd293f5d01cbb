#pragma once
// A host for tests: records every message, question and progress step, answers
// questions from a queue, and fails the test on a dialog nobody expected.
#include "platform/Host.h"

#include <deque>
#include <string>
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
    // The next OK message must contain this text.
    void ExpectMessage(const std::string& sContains) { m_expected.push_back(sContains); }
    // Any OK message is accepted and recorded.
    void AllowMessages(bool bAllow = true) { m_bAllowMessages = bAllow; }

    const std::vector<std::string>& Messages() const { return m_messages; }
    const std::vector<std::string>& Questions() const { return m_questions; }
    long ProgressTicks() const { return m_lTicks; }
    bool ProgressOpen() const { return m_bProgressOpen; }
    int DoEventsCalls() const { return m_iDoEvents; }
    double WaitedSeconds() const { return m_dWaited; }

    void ShowMessage(const std::string& sText) override;
    int AskYesNo(const std::string& sText) override;
    void ProgressOpen(long lMax, const std::string& sMessage) override;
    void ProgressMessage(const std::string& sMessage) override;
    void ProgressTick(long lTicks) override;
    void ProgressClose() override;
    void DoEvents() override { ++m_iDoEvents; }
    void Wait(double dSeconds) override { m_dWaited += dSeconds; }

private:
    std::deque<int> m_answers;
    std::deque<std::string> m_expected;
    bool m_bAllowMessages = false;
    std::vector<std::string> m_messages;
    std::vector<std::string> m_questions;
    long m_lTicks = 0;
    bool m_bProgressOpen = false;
    int m_iDoEvents = 0;
    double m_dWaited = 0;
};

} // namespace testing_support
