#pragma once
// A disk that refuses the databases' writes from a chosen one on, as a full or
// failing disk does: each statement that writes then fails with "disk I/O
// error in: ..." until the refusal is lifted. It keeps the text of every write
// it is asked about, so a test can find the steps of an action in one run and
// break the action off at each of them in the next.
#include "platform/Database.h"

#include <string>
#include <vector>

namespace testing_support {

class RefusingDisk {
public:
    RefusingDisk() {
        platform::Database::SetWriteRefusal([this](const std::string& sSql) {
            m_asWrites.push_back(sSql);
            if (m_nFrom > 0 && m_asWrites.size() >= m_nFrom)
                m_bRefusing = true;
            if (m_bRefusing)
                ++m_nRefused;
            return m_bRefusing;
        });
    }
    ~RefusingDisk() { platform::Database::SetWriteRefusal({}); }
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    // Every write from now on is refused.
    void RefuseFromNow() { m_bRefusing = true; }
    // Every write from the nth one asked about (counted from 1) on is refused.
    void RefuseFromWrite(std::size_t n) { m_nFrom = n; }
    // The disk takes writes again.
    void Lift() {
        m_bRefusing = false;
        m_nFrom = 0;
    }
    // Every write asked about, let through or refused, in order.
    const std::vector<std::string>& Writes() const { return m_asWrites; }
    std::size_t Refused() const { return m_nRefused; }

private:
    std::vector<std::string> m_asWrites;
    std::size_t m_nFrom = 0;
    std::size_t m_nRefused = 0;
    bool m_bRefusing = false;
};

} // namespace testing_support
