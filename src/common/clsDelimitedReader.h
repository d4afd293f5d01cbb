#pragma once
// Reads a text file item by item the way the game's name files and ini file are
// written: an item ends at a comma or at the end of a line, an item in double
// quotes may hold commas and comes without its quotes, blanks around an unquoted
// item are dropped, and an empty line gives one empty item.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class clsDelimitedReader {
public:
    explicit clsDelimitedReader(std::string sContent) : m_sText(std::move(sContent)) {}
    // The largest file read: far above any name or settings file, so that a
    // replaced file cannot keep the program reading.
    static constexpr std::uintmax_t kMostSize = 8 << 20;
    // The whole file, or nothing when it cannot be opened or is larger than kMostSize.
    static std::optional<clsDelimitedReader> Open(const std::filesystem::path& path);

    // Items remain while the end of the text has not been reached.
    bool AtEnd() const { return m_pos >= m_sText.size(); }
    // The next item; an empty text at the end.
    std::string ReadItem();

private:
    std::string m_sText;
    std::size_t m_pos = 0;
};
