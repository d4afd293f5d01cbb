#pragma once
// Points the program folder and the user data folder at fresh temporary folders
// for one test, and puts the previous ones back afterwards. AssetSource() is the
// program folder the build laid out, with the templates, names and pictures.
#include <filesystem>
#include <string>

namespace testing_support {

class TempFolders {
public:
    // The folders lie under base when it is given and exists, else under the
    // system's temporary folder.
    explicit TempFolders(const std::filesystem::path& base = {});
    ~TempFolders();
    TempFolders(const TempFolders&) = delete;
    TempFolders& operator=(const TempFolders&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    const std::filesystem::path& ProgramFolder() const { return m_program; }
    const std::filesystem::path& DataFolder() const { return m_data; }
    // The program folder laid out by the build.
    static std::filesystem::path AssetSource();
    // The project's source folder (test data, templates, golden files).
    static std::filesystem::path SourceFolder();

private:
    std::filesystem::path m_root, m_program, m_data;
    std::filesystem::path m_oldProgram, m_oldData;
};

// The built program folder as the program folder, a temporary user data folder.
class BuiltProgramFolder : public TempFolders {
public:
    BuiltProgramFolder();
};

// A file's whole content, byte for byte (empty when it cannot be read).
std::string ReadText(const std::filesystem::path& path);

} // namespace testing_support
