#pragma once
// Runs a piece of work in a child process that is killed before its iStep-th
// change to the disk (the durable-files hook counts them), so a test can look
// at what a crash at every step leaves behind.
#include "persistence/modDatabase.h"
#include "platform/DurableFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// Whether the child was killed; a child that ran to its end must have
// succeeded (fnWork answers true), else the test fails. The child opens its own
// connections to the working databases: it must not share the parent's.
inline bool KilledBeforeStep(int iStep, const std::function<bool()>& fnWork) {
    const pid_t pid = ::fork();
    EXPECT_GE(pid, 0);
    if (pid == 0) {
        int n = 0;
        platform::SetFileOperationHook([&](const char*) {
            if (++n == iStep)
                ::kill(::getpid(), SIGKILL);
        });
        modDatabase::OpenSetupDatabase();
        modDatabase::OpenStatsDatabase();
        ::_exit(fnWork() ? 0 : 1);
    }
    int iStatus = 0;
    EXPECT_EQ(::waitpid(pid, &iStatus, 0), pid);
    const bool bKilled = WIFSIGNALED(iStatus) && WTERMSIG(iStatus) == SIGKILL;
    if (!bKilled && !(WIFEXITED(iStatus) && WEXITSTATUS(iStatus) == 0))
        ADD_FAILURE() << "step " << iStep << ": the work failed";
    return bKilled;
}

} // namespace testing_support
