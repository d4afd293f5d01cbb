// Counts the process's disk syncs by standing in front of the C library's own:
// an executable's definition of a function wins over the shared libraries'
// (SQLite's connections reach it too), and each call goes on to the next
// definition, the library's, so nothing else changes.
#include "support/DiskSyncs.h"

#include <dlfcn.h>

#include <atomic>

namespace {

std::atomic<long> g_lSyncs{0};

using SyncFunction = int (*)(int);

SyncFunction Next(const char* sName) { return reinterpret_cast<SyncFunction>(::dlsym(RTLD_NEXT, sName)); }

} // namespace

extern "C" int fsync(int fd) {
    static const SyncFunction real = Next("fsync");
    ++g_lSyncs;
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static const SyncFunction real = Next("fdatasync");
    ++g_lSyncs;
    return real(fd);
}

namespace bench_support {

long DiskSyncs() { return g_lSyncs.load(); }

} // namespace bench_support
