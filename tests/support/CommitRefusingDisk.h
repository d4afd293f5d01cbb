#pragma once
// A disk that refuses a commit's page writes, as one over a file-size or quota
// limit, or failing, does: while a chosen commit of a connection runs, the
// process may write no file past its first page (RLIMIT_FSIZE, with SIGXFSZ
// ignored), so the commit's writes of its pages fail ("disk I/O error") and
// SQLite undoes the transaction. The limit is set as SQLite starts the commit
// (its commit hook, before any page is written) and lifted as the committing
// statement ends, so nothing else the test process writes, before or after,
// meets it. The commits refused are those of statements (a COMMIT, the
// outermost savepoint's RELEASE, a write outside a transaction) whose text
// the test accepts; every one by default. The hooks are set on SQLite's own
// connection, past the game's wrapper, and go with this.
#include "platform/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class CommitRefusingDisk {
public:
    using Which = std::function<bool(const std::string& sCommitting)>;
    explicit CommitRefusingDisk(platform::Database& db, Which fnWhich = {})
        : m_db(db), m_pHandle(db.Raw().getHandle()), m_fnWhich(std::move(fnWhich)) {
        m_lFirstPage = static_cast<rlim_t>(db.Raw().execAndGet("PRAGMA page_size").getInt64());
        getrlimit(RLIMIT_FSIZE, &m_limit);
        m_pfnSignal = std::signal(SIGXFSZ, SIG_IGN);
        sqlite3_commit_hook(m_pHandle, &CommitRefusingDisk::Committing, this);
        sqlite3_trace_v2(m_pHandle, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &CommitRefusingDisk::Traced, this);
    }
    ~CommitRefusingDisk() {
        LiftLimit();
        // The connection may have been closed, or closed and opened anew.
        if (m_db.IsOpen() && m_db.Raw().getHandle() == m_pHandle) {
            sqlite3_commit_hook(m_pHandle, nullptr, nullptr);
            sqlite3_trace_v2(m_pHandle, 0, nullptr, nullptr);
        }
        std::signal(SIGXFSZ, m_pfnSignal);
    }
    CommitRefusingDisk(const CommitRefusingDisk&) = delete;
    CommitRefusingDisk& operator=(const CommitRefusingDisk&) = delete;

    // The texts of the statements whose commits were refused, in order.
    const std::vector<std::string>& Refused() const { return m_asRefused; }
    // The texts of every commit, refused or let through, in order.
    const std::vector<std::string>& Commits() const { return m_asCommits; }

private:
    static int Committing(void* p) {
        auto& self = *static_cast<CommitRefusingDisk*>(p);
        self.m_asCommits.push_back(self.m_sRunning);
        if (self.m_fnWhich && !self.m_fnWhich(self.m_sRunning))
            return 0;
        self.m_asRefused.push_back(self.m_sRunning);
        rlimit limit = self.m_limit;
        limit.rlim_cur = self.m_lFirstPage;
        setrlimit(RLIMIT_FSIZE, &limit);
        self.m_bLimited = true;
        return 0; // the commit goes on, and its writes fail
    }
    static int Traced(unsigned iEvent, void* p, void* pStatement, void* pText) {
        auto& self = *static_cast<CommitRefusingDisk*>(p);
        // The committing statement has ended (or, to be safe, another begins).
        self.LiftLimit();
        if (iEvent == SQLITE_TRACE_STMT) {
            const char* sText = static_cast<const char*>(pText);
            // A trigger's program is told as a comment: its statement stays the one running.
            if (sText && !(sText[0] == '-' && sText[1] == '-')) {
                const char* sSql = sqlite3_sql(static_cast<sqlite3_stmt*>(pStatement));
                self.m_sRunning = sSql ? sSql : sText;
            }
        }
        return 0;
    }
    void LiftLimit() {
        if (!m_bLimited)
            return;
        setrlimit(RLIMIT_FSIZE, &m_limit);
        m_bLimited = false;
    }

    // The size of the file's first page: its header may be written, no other page.
    rlim_t m_lFirstPage = 4096;
    platform::Database& m_db;
    sqlite3* m_pHandle;
    Which m_fnWhich;
    rlimit m_limit{};
    void (*m_pfnSignal)(int) = SIG_DFL;
    bool m_bLimited = false;
    std::string m_sRunning;
    std::vector<std::string> m_asRefused;
    std::vector<std::string> m_asCommits;
};

} // namespace testing_support
