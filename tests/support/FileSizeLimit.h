#pragma once
// A disk with no room left for the files the game writes: while this lives
// the process may write no file past its first nBytes bytes (RLIMIT_FSIZE,
// with SIGXFSZ ignored), so each write beyond them fails (EFBIG) as a write
// to a full disk does, while files are still made, renamed and removed. The
// limit and the signal's handling go back as this goes.
#include <sys/resource.h>

#include <csignal>

namespace testing_support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t nBytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_pfnOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = m_old;
        tight.rlim_cur = nBytes;
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_pfnOldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_pfnOldHandler)(int) = SIG_DFL;
};

} // namespace testing_support
