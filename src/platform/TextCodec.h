#pragma once
// Texts live in memory as UTF-8 and on disk (save, coach and game-plan files) as
// Windows-1252, one byte a character.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The first nChars characters of a UTF-8 text (the whole text when it has
// fewer): how many bytes they take and how many characters they are. A
// character is its first byte and the continuation bytes after it, so a text
// cut at nBytes never ends inside one. Names, abbreviations and every text a
// box, a pool or a fixed field holds are cut this way: by characters, as the
// player counts them, not by bytes.
struct CharacterSpan {
    std::size_t nBytes = 0;
    std::size_t nChars = 0;
};
constexpr CharacterSpan FirstCharacters(std::string_view s, std::size_t nChars) noexcept {
    CharacterSpan span;
    while (span.nBytes < s.size() && span.nChars < nChars) {
        ++span.nBytes;
        while (span.nBytes < s.size() && (static_cast<unsigned char>(s[span.nBytes]) & 0xC0) == 0x80)
            ++span.nBytes; // continuation bytes of the same character
        ++span.nChars;
    }
    return span;
}
// A text cut to its first nChars characters.
inline std::string LeftCharacters(std::string_view s, std::size_t nChars) {
    return std::string(s.substr(0, FirstCharacters(s, nChars).nBytes));
}
// How many characters a text holds.
constexpr std::size_t CharacterCount(std::string_view s) noexcept { return FirstCharacters(s, s.size()).nChars; }

// A name from outside the game (a folder, a line or a file name of a save, a
// typed text) as a message quotes it: control characters as "?", and a name
// longer than kShownNameChars characters cut at a whole character with "…"
// after it. A message never carries more of a name than it can show.
inline constexpr std::size_t kShownNameChars = 60;
std::string ShownName(std::string_view sName);

// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(const std::string& sUtf8);
std::string Cp1252ToUtf8(const std::string& sBytes);
std::string Cp1252ToUtf8(const char* pBytes, std::size_t n);

// The characters of a text that Windows-1252 cannot hold, each once, in the order
// they first appear (as UTF-8); empty when the whole text can be stored.
std::string Cp1252Misfits(const std::string& sUtf8);

} // namespace platform
