#pragma once
// Another program holding one of the league's database files, as a database
// viewer, a backup tool or a second copy of the game would: a connection of
// its own, past the game's wrapper. Reading holds a SHARED lock (the game may
// read, but no write of the game can commit); Writing holds an EXCLUSIVE one
// (not even a read of the game gets through). The lock goes when this does
// or when it is let go.
#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <optional>

namespace testing_support {

class OtherProgramLock {
public:
    enum class eHold { Reading, Writing };
    OtherProgramLock(const std::filesystem::path& file, eHold eHow)
        : m_db(std::in_place, file.string(), SQLite::OPEN_READWRITE) {
        if (eHow == eHold::Writing) {
            m_db->exec("BEGIN EXCLUSIVE");
        } else {
            m_db->exec("BEGIN");
            m_db->execAndGet("SELECT count(*) FROM sqlite_master");
        }
    }
    ~OtherProgramLock() { LetGo(); }
    OtherProgramLock(const OtherProgramLock&) = delete;
    OtherProgramLock& operator=(const OtherProgramLock&) = delete;

    void LetGo() {
        if (m_db)
            m_db->exec("ROLLBACK");
        m_db.reset();
    }

private:
    std::optional<SQLite::Database> m_db;
};

} // namespace testing_support
