#include "league/modOffseasonRestore.h"

#include "persistence/modBinary.h"
#include "persistence/modDatabase.h"
#include "platform/OwnFiles.h"

#include <cstdint>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace modOffseason {

RolloverRestorePoint::RolloverRestorePoint() {
    auto& db = modDatabase::g_dbStats;
    if (!db.IsOpen() || db.InTransaction())
        return;
    try {
        m_copy = db.Path();
        m_copy += ".rollover";
        m_league = db.Path();
        m_league += ".rollover-league";
        std::error_code ec;
        std::filesystem::remove(m_copy, ec);
        std::filesystem::remove(m_league, ec);
        // Outside a transaction a working file with a rollback journal is
        // whole on its own (every commit is in the file): its bytes are the
        // copy. A copy rebuilt by the database cost in proportion to every
        // season the league has kept. A write-ahead log would hold commits
        // apart, so there the database makes the copy.
        if (db.QueryValue("PRAGMA journal_mode").AsText() != "wal") {
            db.WriteHeldRows(); // the copy is of the file's bytes: nothing may be held apart from them
            platform::CopyFileReplacing(db.Path(), m_copy);
        }
        else
            db.Execute("VACUUM INTO ?", {m_copy.string()});
        // The league's bytes go to the disk a piece at a time as they are made:
        // held in memory through the whole new year, an old league's save
        // (every player it ever had) would raise the year's peak by its size.
        std::ofstream out(m_league, std::ios::binary | std::ios::trunc);
        modBinary::WriteSaveFile([&out](const std::uint8_t* p, std::size_t n) {
            out.write(reinterpret_cast<const char*>(p), static_cast<std::streamsize>(n));
        });
        out.close();
        if (!out)
            throw std::runtime_error("the league before the new year could not be written");
        m_bTaken = true;
    } catch (const std::exception&) {
        std::error_code ec;
        std::filesystem::remove(m_copy, ec);
        std::filesystem::remove(m_league, ec);
    }
}

RolloverRestorePoint::~RolloverRestorePoint() {
    std::error_code ec;
    if (!m_copy.empty())
        std::filesystem::remove(m_copy, ec);
    if (!m_league.empty())
        std::filesystem::remove(m_league, ec);
}

void RolloverRestorePoint::Restore() {
    if (!m_bTaken)
        return;
    auto& db = modDatabase::g_dbStats;
    const std::filesystem::path path = db.Path().empty() ? modDatabase::StatsDatabasePath() : db.Path();
    db.Close();
    std::filesystem::rename(m_copy, path);
    modDatabase::OpenWorking(db, path);
    const auto save = modBinary::CheckSaveFile(modBinary::ReadSaveFileBytes(m_league),
                                               "the league before the new year", db, modDatabase::g_dbSetup);
    modBinary::InstallGame(save);
    m_bTaken = false;
}

} // namespace modOffseason
