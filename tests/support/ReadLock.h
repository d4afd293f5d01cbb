#pragma once
// Another program reading a database file, as a database viewer, a backup
// tool or a second copy of the game does: a connection of its own, inside a
// read transaction that has read the file, holds the file's shared lock. No
// other connection can commit to the file meanwhile: SQLite refuses the commit
// ("database is locked") and leaves its transaction open. Lift lets go.
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_support {

class ReadLock {
public:
    explicit ReadLock(const std::filesystem::path& path) {
        if (sqlite3_open_v2(path.string().c_str(), &m_pDb, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            const std::string sError = m_pDb ? sqlite3_errmsg(m_pDb) : "out of memory";
            sqlite3_close(m_pDb);
            throw std::runtime_error("cannot open " + path.string() + ": " + sError);
        }
        if (sqlite3_exec(m_pDb, "BEGIN; SELECT COUNT(*) FROM sqlite_master;", nullptr, nullptr, nullptr) != SQLITE_OK) {
            const std::string sError = sqlite3_errmsg(m_pDb);
            sqlite3_close(m_pDb);
            throw std::runtime_error("cannot read " + path.string() + ": " + sError);
        }
    }
    ~ReadLock() { Lift(); }
    ReadLock(const ReadLock&) = delete;
    ReadLock& operator=(const ReadLock&) = delete;

    void Lift() {
        if (!m_pDb)
            return;
        sqlite3_exec(m_pDb, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(m_pDb);
        m_pDb = nullptr;
    }

private:
    sqlite3* m_pDb = nullptr;
};

} // namespace testing_support
