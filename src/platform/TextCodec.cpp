#include "platform/TextCodec.h"

#include <cstdint>
#include <string>

namespace platform {

namespace {

// Code points of bytes 0x80 to 0x9F; 0 where Windows-1252 leaves the byte undefined.
constexpr char32_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string Cp1252ToUtf8(const std::string& sBytes) { return Cp1252ToUtf8(sBytes.data(), sBytes.size()); }

std::string Cp1252ToUtf8(const char* pBytes, std::size_t n) {
    std::string out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(pBytes[i]);
        if (b < 0x80)
            out += static_cast<char>(b);
        else if (b < 0xA0)
            AppendUtf8(out, kHigh[b - 0x80] ? kHigh[b - 0x80] : U'?');
        else
            AppendUtf8(out, b);
    }
    return out;
}

namespace {

// What the walk gives for a byte that starts no valid character: past every code point.
constexpr char32_t kNoCharacter = 0x110000;

// Walks a UTF-8 text character by character (CharacterAtByte): fn(code
// point, its bytes), with kNoCharacter for a byte that starts no valid one.
template <class Fn>
void ForEachCharacter(std::string_view s, Fn fn) {
    std::size_t i = 0;
    while (i < s.size()) {
        const CharacterAt c = CharacterAtByte(s, i);
        const std::string_view sChar = s.substr(i, c.nBytes);
        char32_t cp = kNoCharacter;
        if (c.bValid) {
            const auto b = static_cast<unsigned char>(sChar[0]);
            cp = c.nBytes == 1 ? b : c.nBytes == 2 ? (b & 0x1F) : c.nBytes == 3 ? (b & 0x0F) : (b & 0x07);
            for (std::size_t k = 1; k < c.nBytes; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(sChar[k]) & 0x3F);
        }
        fn(cp, sChar);
        i += c.nBytes;
    }
}

// A character a label does not show as itself: a control character, a line
// or paragraph separator, or a format character (Unicode's Cc, Zl, Zp and Cf)
// other than the soft hyphen.
bool IsHiddenCharacter(char32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))
        return true;
    if (cp < 0x600)
        return false; // the soft hyphen U+00AD included
    constexpr struct {
        char32_t first, last;
    } kHidden[] = {
        {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},
        {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x206F},
        {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    for (const auto& r : kHidden)
        if (cp >= r.first && cp <= r.last)
            return true;
    return false;
}

// The first nMost characters of a text as a label shows them.
std::string Shown(std::string_view s, std::size_t nMost) {
    std::string out;
    ForEachCharacter(s.substr(0, FirstCharacters(s, nMost).nBytes), [&out](char32_t cp, std::string_view sChar) {
        if (cp == kNoCharacter || IsHiddenCharacter(cp))
            out += '?';
        else
            out += sChar;
    });
    return out;
}

} // namespace

std::string Utf8ToCp1252(const std::string& sUtf8) {
    // Plain ASCII, the common case, is the same in both.
    bool bAscii = true;
    for (const char c : sUtf8)
        bAscii = bAscii && static_cast<unsigned char>(c) < 0x80;
    if (bAscii)
        return sUtf8;
    std::string out;
    out.reserve(sUtf8.size());
    ForEachCharacter(sUtf8, [&out](char32_t cp, std::string_view) { out += cp == kNoCharacter ? '?' : ToCp1252(cp); });
    return out;
}

std::string Cp1252Misfits(const std::string& sUtf8) {
    std::string out;
    ForEachCharacter(sUtf8, [&out](char32_t cp, std::string_view sChar) {
        const bool bFits = cp != kNoCharacter && (cp == U'?' || ToCp1252(cp) != '?');
        // Named as a message shows it: a byte of no character, or one that
        // would turn or break the message, as "?".
        const std::string_view sNamed = cp == kNoCharacter || IsHiddenCharacter(cp) ? std::string_view("?") : sChar;
        if (!bFits && out.find(sNamed) == std::string::npos)
            out += sNamed;
    });
    return out;
}

std::string ListedCharacters(std::string_view sChars) {
    std::string out;
    std::size_t nListed = 0, nMore = 0;
    ForEachCharacter(sChars, [&](char32_t, std::string_view sChar) {
        if (nListed == kListedChars) {
            ++nMore;
            return;
        }
        if (nListed++ > 0)
            out += ", ";
        out += '"' + Shown(sChar, 1) + '"';
    });
    if (nMore > 0)
        out += " and " + std::to_string(nMore) + " more";
    return out;
}

std::string ShownName(std::string_view sName) {
    std::string out = Shown(sName, kShownNameChars);
    if (FirstCharacters(sName, kShownNameChars).nBytes < sName.size())
        out += "…";
    return out;
}

std::string ShownCharacters(std::string_view sName) { return Shown(sName, sName.size()); }

} // namespace platform
