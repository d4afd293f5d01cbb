#pragma once
// A database that fills for real: its pages held at the count they stand at,
// so that SQLite fails a write needing another page as it does on a full disk
// ("database or disk is full") and, for most writes, gives up the whole open
// transaction by itself. It takes pages again when lifted or when this goes.
// The limit is set on SQLite's own connection, past the game's wrapper, so
// that it can be set from inside a statement's run (a watch of the writes).
#include "platform/Database.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <string>

namespace testing_support {

class FullDisk {
public:
    explicit FullDisk(platform::Database& db) : m_db(db) {}
    ~FullDisk() { Lift(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void Fill() {
        auto& raw = m_db.Raw();
        const long long lPages = raw.execAndGet("PRAGMA page_count").getInt64();
        raw.execAndGet("PRAGMA max_page_count = " + std::to_string(lPages));
        m_bFull = true;
    }
    void Lift() {
        if (m_bFull && m_db.IsOpen())
            m_db.Raw().execAndGet("PRAGMA max_page_count = 1073741823");
        m_bFull = false;
    }
    bool Full() const { return m_bFull; }

private:
    platform::Database& m_db;
    bool m_bFull = false;
};

} // namespace testing_support
