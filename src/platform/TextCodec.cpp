#include "platform/TextCodec.h"

#include <cstdint>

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

// Walks a UTF-8 text character by character: fn(code point, its bytes), with
// U+FFFD for a byte that starts no valid character.
template <class Fn>
void ForEachCharacter(const std::string& sUtf8, Fn fn) {
    std::size_t i = 0;
    const std::size_t n = sUtf8.size();
    while (i < n) {
        const unsigned char b = static_cast<unsigned char>(sUtf8[i]);
        char32_t cp;
        std::size_t len;
        if (b < 0x80) { cp = b; len = 1; }
        else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; len = 2; }
        else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; len = 3; }
        else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; len = 4; }
        else { fn(U'\uFFFD', sUtf8.substr(i, 1)); ++i; continue; }
        if (i + len > n) { fn(U'\uFFFD', sUtf8.substr(i)); break; }
        bool bValid = true;
        for (std::size_t k = 1; k < len; ++k) {
            const unsigned char c = static_cast<unsigned char>(sUtf8[i + k]);
            if ((c & 0xC0) != 0x80) { bValid = false; break; }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!bValid) { fn(U'\uFFFD', sUtf8.substr(i, 1)); ++i; continue; }
        fn(cp, sUtf8.substr(i, len));
        i += len;
    }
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
    ForEachCharacter(sUtf8, [&out](char32_t cp, const std::string&) { out += cp == U'\uFFFD' ? '?' : ToCp1252(cp); });
    return out;
}

std::string Cp1252Misfits(const std::string& sUtf8) {
    std::string out;
    ForEachCharacter(sUtf8, [&out](char32_t cp, const std::string& sChar) {
        const bool bFits = cp != U'\uFFFD' && (cp == U'?' || ToCp1252(cp) != '?');
        if (!bFits && out.find(sChar) == std::string::npos)
            out += sChar;
    });
    return out;
}

std::string ShownName(std::string_view sName) {
    const CharacterSpan span = FirstCharacters(sName, kShownNameChars);
    std::string out(sName.substr(0, span.nBytes));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    if (span.nBytes < sName.size())
        out += "…";
    return out;
}

} // namespace platform
