/*
 * Holds the two root folders and turns names into paths below them. Each root is worked out on
 * first use and kept until a setter replaces it. Names written the game's way are split, checked
 * and lower-cased before they are joined to a root, while typed names are reduced to one safe
 * component.
 */
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

fs::path DefaultProgramFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty())
        return fs::current_path();
    return exe.parent_path();
}

fs::path DefaultUserDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "sideline";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "sideline";
    return fs::current_path() / "sideline-data";
}

fs::path& ProgramFolderRef() {
    // Set once, at the first call, so a fallback to the current folder does not follow a later
    // change of directory. A setter assigns to this same object, so references handed out earlier
    // see the new folder.
    static fs::path folder = DefaultProgramFolder();
    return folder;
}

fs::path& UserDataFolderRef() {
    static fs::path folder = DefaultUserDataFolder();
    return folder;
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

} // namespace

const fs::path& ProgramFolder() { return ProgramFolderRef(); }
void SetProgramFolder(const fs::path& folder) { ProgramFolderRef() = folder; }

const fs::path& UserDataFolder() { return UserDataFolderRef(); }
void SetUserDataFolder(const fs::path& folder) { UserDataFolderRef() = folder; }

void EnsureUserFolders() {
    const fs::path& root = UserDataFolder();
    // A folder that already exists is no error here; one that cannot be made throws
    // std::filesystem::filesystem_error.
    for (const char* sub : {"saves", "current", "current/data", "testing", "multiplayer", "gameplan", "gamelogs"})
        fs::create_directories(root / sub);
}

fs::path MapGamePath(const std::string& sGamePath) {
    std::string s = sGamePath;
    // Done before the split, so that a ".." between backslashes is found as well.
    std::replace(s.begin(), s.end(), '\\', '/');
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t slash = s.find('/', start);
        if (slash == std::string::npos)
            slash = s.size();
        std::string part = s.substr(start, slash - start);
        if (part == "..")
            throw std::invalid_argument("path leaves its folder: " + sGamePath);
        // Dropping empty parts keeps the result relative: "\graphics\Fields\" splits into "",
        // "graphics", "Fields", "" and gives graphics/fields. A leading slash left in would make
        // operator/ discard the root.
        if (!part.empty() && part != ".")
            parts.push_back(part);
        start = slash + 1;
    }
    // Every component is lower-cased, the last one too: the game names a folder
    // with or without its closing separator ("\graphics\skins\Default" then "/")
    // and writes file names in mixed case, while everything is installed lower-case.
    fs::path result;
    for (const std::string& part : parts)
        result /= Lower(part);
    return result;
}

fs::path AssetPath(const std::string& sGamePath) { return ProgramFolder() / MapGamePath(sGamePath); }

fs::path DataPath(const std::string& sGamePath) { return UserDataFolder() / MapGamePath(sGamePath); }

std::string SafeFileName(const std::string& sName) {
    std::string out;
    out.reserve(sName.size());
    // Goes byte by byte; bytes from 0x80 up pass unchanged, which keeps UTF-8 text. Different
    // names can end up the same: "a/b" and "a:b" both give "a_b".
    for (unsigned char c : sName) {
        if (c < 0x20 || c == 0x7f)
            continue;
        switch (c) {
        case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
            out += '_';
            break;
        default:
            out += static_cast<char>(c);
        }
    }
    // No name may be ".", ".." or start with a dot (hidden, or a way upward).
    std::size_t first = out.find_first_not_of(". ");
    // For example, "../a:b. " is ".._a_b. " by now, becomes "_a_b. " here and "_a_b" after the
    // loop below.
    out = first == std::string::npos ? std::string() : out.substr(first);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.'))
        out.pop_back();
    if (out.size() > 100) {
        out.resize(100);
        // Never leave half of a UTF-8 character at the cut.
        while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80)
            out.pop_back();
        // The loop took the continuation bytes; this takes the lead byte they belonged to.
        if (!out.empty() && (static_cast<unsigned char>(out.back()) & 0x80))
            out.pop_back();
    }
    // Checked last, since the steps above can use up the whole name, as with "...".
    if (out.empty())
        out.push_back('_');
    return out;
}

fs::path ChildPath(const fs::path& folder, const std::string& sName) { return folder / SafeFileName(sName); }

} // namespace platform
