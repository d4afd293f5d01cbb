#include "league/modOffseasonRestore.h"

#include "persistence/modBinary.h"
#include "persistence/modDatabase.h"

#include <exception>
#include <system_error>

namespace modOffseason {

RolloverRestorePoint::RolloverRestorePoint() {
    auto& db = modDatabase::g_dbStats;
    if (!db.IsOpen() || db.InTransaction())
        return;
    try {
        m_copy = db.Path();
        m_copy += ".rollover";
        std::error_code ec;
        std::filesystem::remove(m_copy, ec);
        // A copy made by the database itself is whole even while it is open.
        db.Execute("VACUUM INTO ?", {m_copy.string()});
        m_bytes = modBinary::BuildSaveFile();
        m_bTaken = true;
    } catch (const std::exception&) {
        std::error_code ec;
        std::filesystem::remove(m_copy, ec);
        m_bytes.clear();
    }
}

RolloverRestorePoint::~RolloverRestorePoint() {
    if (!m_copy.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_copy, ec);
    }
}

void RolloverRestorePoint::Restore() {
    if (!m_bTaken)
        return;
    auto& db = modDatabase::g_dbStats;
    const std::filesystem::path path = db.Path().empty() ? modDatabase::StatsDatabasePath() : db.Path();
    db.Close();
    std::filesystem::rename(m_copy, path);
    modDatabase::OpenWorking(db, path);
    const auto save = modBinary::CheckSaveFile(std::move(m_bytes), "the league before the new year", db,
                                               modDatabase::g_dbSetup);
    modBinary::InstallGame(save);
    m_bTaken = false;
}

} // namespace modOffseason
