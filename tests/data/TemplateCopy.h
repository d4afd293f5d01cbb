#pragma once
// Fresh copies of the built league templates (psetup.dat, pstats.dat) as the
// working databases current/setup.dat and current/stats.dat of a temporary
// user data folder, opened, so a test may change them freely.
#include "persistence/modDatabase.h"
#include "platform/Database.h"
#include "platform/Paths.h"
#include "support/TempFolders.h"

#include <filesystem>

namespace testing_support {

class TemplateCopy {
public:
    TemplateCopy() {
        namespace fs = std::filesystem;
        const fs::path source = TempFolders::AssetSource();
        platform::EnsureUserFolders();
        fs::copy_file(source / "psetup.dat", modDatabase::SetupDatabasePath());
        fs::copy_file(source / "pstats.dat", modDatabase::StatsDatabasePath());
        m_setup.Open(modDatabase::SetupDatabasePath());
        m_stats.Open(modDatabase::StatsDatabasePath());
    }

    platform::Database& Setup() { return m_setup; }
    platform::Database& Stats() { return m_stats; }

private:
    TempFolders m_folders;
    platform::Database m_setup;
    platform::Database m_stats;
};

} // namespace testing_support
