#pragma once
// Texts live in memory as UTF-8 and on disk (save, coach and game-plan files) as
// Windows-1252, one byte a character.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The one walk of a UTF-8 text, which every cut, count and reading of its
// characters shares: the character that starts at byte nAt is its lead byte
// and as many continuation bytes as that announces (at most three), in the
// ranges UTF-8 allows. A byte that starts no such character (a stray
// continuation byte, a lead byte cut short or followed by the wrong bytes, an
// overlong form, a surrogate, a byte no UTF-8 text holds) is a character of
// its own, one byte long and not valid: a received name of one letter and a
// million continuation bytes is a million and one characters, never one.
// Every text the game writes itself is valid UTF-8 and reads as it always has.
struct CharacterAt {
    std::size_t nBytes = 1;
    bool bValid = false;
};
constexpr CharacterAt CharacterAtByte(std::string_view s, std::size_t nAt) noexcept {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[nAt + k]); };
    const unsigned char b = byte(0);
    if (b < 0x80)
        return {1, true};
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF; // the range of the byte after the lead byte
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0)
            lo = 0xA0; // no overlong form
        else if (b == 0xED)
            hi = 0x9F; // no surrogate
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0)
            lo = 0x90; // no overlong form
        else if (b == 0xF4)
            hi = 0x8F; // nothing past U+10FFFF
    } else {
        return {1, false};
    }
    if (s.size() - nAt < n || byte(1) < lo || byte(1) > hi)
        return {1, false};
    for (std::size_t k = 2; k < n; ++k)
        if ((byte(k) & 0xC0) != 0x80)
            return {1, false};
    return {n, true};
}

// The first nChars characters of a UTF-8 text (the whole text when it has
// fewer): how many bytes they take and how many characters they are, read by
// the walk above, so a text cut at nBytes never ends inside a character.
// Names, abbreviations and every text a box, a pool or a fixed field holds
// are cut this way: by characters, as the player counts them, not by bytes.
struct CharacterSpan {
    std::size_t nBytes = 0;
    std::size_t nChars = 0;
};
constexpr CharacterSpan FirstCharacters(std::string_view s, std::size_t nChars) noexcept {
    CharacterSpan span;
    while (span.nBytes < s.size() && span.nChars < nChars) {
        span.nBytes += CharacterAtByte(s, span.nBytes).nBytes;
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
// typed text) as a message quotes it: every character a label would not show
// as itself as "?" (see ShownCharacters), and a name longer than
// kShownNameChars characters cut at a whole character with "…" after it. A
// message never carries more of a name than it can show.
inline constexpr std::size_t kShownNameChars = 60;
std::string ShownName(std::string_view sName);
// The same, whole: a name a list shows (the save folders to load). Each byte
// that starts no valid character, each control character (C0, DEL and C1),
// the line and paragraph separators and each format character (the direction
// marks, embeddings, overrides and isolates, the zero-width characters, the
// byte order mark, the tags) reads "?", so that no name can turn the text
// around it, break its line or hide a part of itself. The soft hyphen, which
// Windows-1252 holds and a name the game saved may carry, stays.
std::string ShownCharacters(std::string_view sName);

// Characters that Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(const std::string& sUtf8);
std::string Cp1252ToUtf8(const std::string& sBytes);
std::string Cp1252ToUtf8(const char* pBytes, std::size_t n);

// The characters of a text that Windows-1252 cannot hold, each once, in the order
// they first appear (as UTF-8), named as a message shows them (a byte of no
// character and a character ShownCharacters hides as "?"); empty when the
// whole text can be stored.
std::string Cp1252Misfits(const std::string& sUtf8);

// The characters of a text (Cp1252Misfits' list, say) as a sentence lists
// them: each shown as ShownCharacters shows it, in double quotes, separated
// by ", ", so that no run of them reads as a word; at most kListedChars of
// them, the rest counted after them (" and 3 more"). Empty for an empty text.
inline constexpr std::size_t kListedChars = 20;
std::string ListedCharacters(std::string_view sChars);

} // namespace platform
