#pragma once
// Records every sound the game asks for while it lives, as "flag path" lines
// ("1 \audio\interface\beep.wav"), and stops listening when it goes.
#include "common/modAudio.h"

#include <string>
#include <vector>

namespace testing_support {

class SoundRequests {
public:
    SoundRequests() {
        modAudio::SetListener([this](bool bFlag, const std::string& sPath) {
            m_requests.push_back(std::string(bFlag ? "1 " : "0 ") + sPath);
        });
    }
    ~SoundRequests() { modAudio::SetListener({}); }
    SoundRequests(const SoundRequests&) = delete;
    SoundRequests& operator=(const SoundRequests&) = delete;

    const std::vector<std::string>& All() const { return m_requests; }
    void Clear() { m_requests.clear(); }

private:
    std::vector<std::string> m_requests;
};

} // namespace testing_support
