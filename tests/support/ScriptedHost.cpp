#include "support/ScriptedHost.h"

#include <gtest/gtest.h>

namespace testing_support {

ScriptedHost::ScriptedHost() { platform::SetHost(this); }

ScriptedHost::~ScriptedHost() {
    platform::SetHost(nullptr);
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " queued answer(s) were never asked for";
    EXPECT_TRUE(m_expected.empty()) << "expected message never shown: " << (m_expected.empty() ? "" : m_expected.front());
}

void ScriptedHost::ShowMessage(const std::string& sText) {
    m_messages.push_back(sText);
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
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << sText;
        return 0;
    }
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

void ScriptedHost::ProgressOpen(long, const std::string&) {
    EXPECT_FALSE(m_bProgressOpen) << "a progress window was opened over another";
    m_bProgressOpen = true;
}

void ScriptedHost::ProgressMessage(const std::string&) {}

void ScriptedHost::ProgressTick(long lTicks) { m_lTicks += lTicks; }

void ScriptedHost::ProgressClose() { m_bProgressOpen = false; }

} // namespace testing_support
