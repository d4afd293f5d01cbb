/*
 * Redirects the process-wide program and data folders for the lifetime of an object, which
 * remembers the pair it found and restores it at the end. Nested objects must therefore end in
 * reverse order of creation.
 */
#include "support/TempFolders.h"

#include "platform/Paths.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

TempFolders::TempFolders(const fs::path& base)
    : m_oldProgram(platform::ProgramFolder()), m_oldData(platform::UserDataFolder()) {
    static std::atomic<int> counter{0};
    std::error_code ec;
    // Process id and counter keep names apart: the third object of process 4711 gets
    // "sideline-test-4711-2".
    m_root = (!base.empty() && fs::is_directory(base, ec) ? base : fs::temp_directory_path()) /
             ("sideline-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // An ended process with the same id may have left this folder behind.
    fs::remove_all(m_root);
    m_program = m_root / "program";
    m_data = m_root / "data";
    fs::create_directories(m_program);
    fs::create_directories(m_data);
    platform::SetProgramFolder(m_program);
    platform::SetUserDataFolder(m_data);
}

TempFolders::~TempFolders() {
    platform::SetProgramFolder(m_oldProgram);
    platform::SetUserDataFolder(m_oldData);
    std::error_code ec;
    // The error code form does not throw on a failed removal, which in a destructor would end the
    // test program.
    fs::remove_all(m_root, ec);
}

fs::path TempFolders::AssetSource() { return fs::path(SIDELINE_PROGRAM_DIR); }

fs::path TempFolders::SourceFolder() { return fs::path(SIDELINE_SOURCE_DIR); }

BuiltProgramFolder::BuiltProgramFolder() { platform::SetProgramFolder(AssetSource()); }

std::string ReadText(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace testing_support
