#include "platform/DurableFiles.h"

#include "platform/BinaryFile.h"
#include "platform/TextCodec.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace platform;
namespace fs = std::filesystem;

TEST(DurableFiles, WritesAndCopiesGiveTheStampOfTheFileOnDisk) {
    testing_support::TempFolders folders;
    const std::string s = "123456789";
    const std::vector<std::uint8_t> bytes(s.begin(), s.end());
    EXPECT_EQ(Crc32(bytes), 0xCBF43926u); // the CRC-32 check value
    EXPECT_EQ(Crc32(bytes.data() + 4, 5, Crc32(bytes.data(), 4)), 0xCBF43926u);

    std::vector<std::string> steps;
    SetFileOperationHook([&](const char* sWhat) { steps.emplace_back(sWhat); });
    const fs::path a = folders.DataFolder() / "a.bin";
    const fs::path b = folders.DataFolder() / "b.bin";
    const FileStamp written = WriteFileDurable(a, bytes);
    const FileStamp copied = CopyFileDurable(a, b);
    RenameDurable(b, folders.DataFolder() / "c.bin");
    SyncFolder(folders.DataFolder());
    SetFileOperationHook(nullptr);
    EXPECT_EQ(written, (FileStamp{9, 0xCBF43926u}));
    EXPECT_EQ(copied, written);
    EXPECT_EQ(StampOfFile(folders.DataFolder() / "c.bin"), written);
    EXPECT_EQ(steps, (std::vector<std::string>{"write", "copy", "rename", "sync folder"}));
    EXPECT_THROW(CopyFileDurable(folders.DataFolder() / "missing", b), FileFormatError);
}

// Blocks of 64 bytes and more take the processor's carry-less multiply where
// it has one; zlib's byte tables are the reference for every length around the
// fold's steps (16 and 64 bytes), any alignment, any running value and pieces.
TEST(DurableFiles, ChecksumsOfLongBlocksAgreeWithZlib) {
    std::mt19937 gen(7);
    std::vector<std::uint8_t> bytes((1u << 20) + 100);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(gen());
    const auto zlibCrc = [&](std::size_t nAt, std::size_t n, std::uint32_t lStart) {
        return static_cast<std::uint32_t>(::crc32(lStart, bytes.data() + nAt, static_cast<uInt>(n)));
    };
    for (std::size_t n = 0; n <= 300; ++n)
        for (std::size_t nAt : {0u, 1u, 7u, 15u})
            for (std::uint32_t lStart : {0u, 0xCBF43926u, 0xFFFFFFFFu})
                ASSERT_EQ(Crc32(bytes.data() + nAt, n, lStart), zlibCrc(nAt, n, lStart)) << n << " at " << nAt;
    const std::size_t nAll = bytes.size() - 3;
    EXPECT_EQ(Crc32(bytes.data() + 3, nAll), zlibCrc(3, nAll, 0));
    std::uint32_t lPieces = 0;
    for (std::size_t nAt = 0; nAt < bytes.size(); nAt += 4099)
        lPieces = Crc32(bytes.data() + nAt, std::min<std::size_t>(4099, bytes.size() - nAt), lPieces);
    EXPECT_EQ(lPieces, Crc32(bytes));
    EXPECT_EQ(Crc32(bytes), zlibCrc(0, bytes.size(), 0));
    const std::string s(100, 'a');
    EXPECT_EQ(Crc32(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()), 0xAF707A64u);
}

TEST(TextCodec, NamesTheCharactersTheFilesCannotHold) {
    const std::pair<const char*, const char*> cases[] = {
        {"Small League", ""},
        {"Caf\xC3\xA9 \xE2\x82\xAC 100?", ""},              // é and the euro sign are held
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE6\x97\xA5", "\xE6\x97\xA5\xE6\x9C\xAC"}, // each character once
        {"A \xF0\x9F\x98\x80 league", "\xF0\x9F\x98\x80"}, // an emoji
        {"bad \xFF byte", "?"},                           // no character at all, named as a message shows it
        {"Recv\xE2\x80\xAE" "tad \xE2\x80\xA8", "?"},        // nor one that would turn or break the message
    };
    for (const auto& [sName, sMisfits] : cases)
        EXPECT_EQ(Cp1252Misfits(sName), sMisfits) << sName;
}

// A sentence lists characters each quoted and apart, so that none turns,
// breaks or runs into the words around it, and at most kListedChars of them.
TEST(TextCodec, ListsCharactersEachQuotedAndBounded) {
    std::string s20, s21, sLong;
    for (int i = 0; i < 20; ++i)
        s20 += "\xD0" + std::string(1, static_cast<char>(0x90 + i)); // А, Б, ...
    s21 = s20 + "\xE2\x86\x92";
    sLong = s20 + std::string(5000, '\x80'); // strays, a character each
    std::string sListed20;
    for (int i = 0; i < 20; ++i)
        sListed20 += (i ? ", \"\xD0" : "\"\xD0") + std::string(1, static_cast<char>(0x90 + i)) + "\"";
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"\xD0\x98", "\"\xD0\x98\""},
        {"\xE5\x8C\x97\xF0\x9F\x98\x80", "\"\xE5\x8C\x97\", \"\xF0\x9F\x98\x80\""},
        {"\xE2\x80\xAE\xE2\x80\xA8\xFF\n", "\"?\", \"?\", \"?\", \"?\""}, // override, separator, no character, newline
        {s20, sListed20},
        {s21, sListed20 + " and 1 more"},
        {sLong, sListed20 + " and 5000 more"},
    };
    for (const auto& [sChars, sListed] : cases)
        EXPECT_EQ(ListedCharacters(sChars), sListed) << sChars.substr(0, 12);
}

TEST(TextCodec, CutsAtWholeCharacters) {
    // "é" is two bytes, "ж" two, "€" three, the emoji four. A byte that starts
    // no valid character is one of its own: a stray continuation byte, a lead
    // byte cut short or followed by the wrong bytes, an overlong form, a
    // surrogate, a byte past U+10FFFF or one UTF-8 never holds.
    const std::string sStrays = "x" + std::string(999'999, '\x80'); // one letter, a million bytes
    struct Case {
        std::string sText;
        std::size_t nChars;
        std::string sLeft;
        std::size_t nCount; // characters in the whole text
    } const cases[] = {
        {"Abcdefghijklmn\xC3\xA9", 15, "Abcdefghijklmn\xC3\xA9", 15},                   // 15 characters, 16 bytes
        {"Abcdefghijklmn\xC3\xA9x", 15, "Abcdefghijklmn\xC3\xA9", 16},                  // the 16th goes
        {"\xD0\xB6\xD0\xB6\xD0\xB6", 2, "\xD0\xB6\xD0\xB6", 3},                         // never half of a letter
        {"\xE2\x82\xAC" "1", 1, "\xE2\x82\xAC", 2},
        {"\xF0\x9F\x98\x80x", 1, "\xF0\x9F\x98\x80", 2},
        {"\xF4\x8F\xBF\xBF", 1, "\xF4\x8F\xBF\xBF", 1},                              // U+10FFFF, the last
        {"", 3, "", 0},
        {"abc", 0, "", 3},
        {"\x80\x80" "ab", 2, "\x80\x80", 4},                                          // strays
        {sStrays, 3, "x\x80\x80", 1'000'000},
        {"\xF0\x9F\x98\x80\x80\x80", 2, "\xF0\x9F\x98\x80\x80", 3},                    // at most three follow a lead
        {"\xE2\x82" "a", 1, "\xE2", 3},                                               // a lead byte cut short
        {"\xE2\x82", 1, "\xE2", 2},                                                   // ... at the end
        {"\xC0\xAF" "a", 1, "\xC0", 3},                                               // an overlong "/"
        {"\xE0\x80\xAF", 1, "\xE0", 3},
        {"\xED\xA0\x80", 1, "\xED", 3},                                               // a surrogate
        {"\xF4\x90\x80\x80", 1, "\xF4", 4},                                           // past U+10FFFF
        {"\xFF\xFE" "a", 2, "\xFF\xFE", 3},
    };
    for (const Case& c : cases) {
        const std::string sShort = c.sText.substr(0, 12);
        EXPECT_EQ(LeftCharacters(c.sText, c.nChars), c.sLeft) << sShort;
        EXPECT_EQ(FirstCharacters(c.sText, c.nChars).nBytes, c.sLeft.size()) << sShort;
        EXPECT_EQ(FirstCharacters(c.sText, c.nChars).nChars, std::min(c.nChars, c.nCount)) << sShort;
        EXPECT_EQ(CharacterCount(c.sText), c.nCount) << sShort;
    }
    EXPECT_EQ(CharacterCount("\xD0\x90\xD0\xBB\xD0\xB5\xD0\xBA"), 4u);
}

// Every text the game makes of Windows-1252 (its files' texts) is valid: a
// character a byte, shown and stored back exactly as before.
TEST(TextCodec, ATextTheGameConvertedReadsAsItDid) {
    std::string sBytes;
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != 0x7F)
            sBytes += static_cast<char>(b);
    const std::string sText = Cp1252ToUtf8(sBytes);
    EXPECT_EQ(CharacterCount(sText), sBytes.size());
    EXPECT_EQ(ShownCharacters(sText), sText); // the soft hyphen and the no-break space too
    EXPECT_EQ(Cp1252Misfits(sText), "");
    // The five bytes Windows-1252 leaves undefined came in as "?" already.
    std::string sStored = sBytes;
    for (const char c : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        std::replace(sStored.begin(), sStored.end(), c, '?');
    EXPECT_EQ(Utf8ToCp1252(sText), sStored);
}

TEST(TextCodec, AQuotedNameIsBoundedAndShowsNoControlCharacter) {
    const std::string s60 = std::string(59, 'a') + "\xC3\xA9";
    const struct {
        std::string sName, sShown;
    } cases[] = {
        {"<h1>EVIL FOLDER", "<h1>EVIL FOLDER"}, // a label shows the characters
        {"two\nlines\tand\x1b[31m", "two?lines?and?[31m"},
        {s60, s60},                                         // 60 characters: whole
        {s60 + "b", s60 + "\xE2\x80\xA6"},                  // 61: cut, and marked
        {std::string(59, 'a') + "\xD0\xB6\xD0\xB6", std::string(59, 'a') + "\xD0\xB6\xE2\x80\xA6"},
        // A name cannot turn the message around it, break its line or hide a
        // part of itself: direction marks, line separators and C1 read "?".
        {"Recv\xE2\x80\xAE" "tad.txt", "Recv?tad.txt"},
        {"Recv\xE2\x80\xA8" "The save loaded whole.", "Recv?The save loaded whole."},
        {"bad \xFF\xC0\xAF byte", "bad ??? byte"}, // bytes of no character
        {"x" + std::string(999'999, '\x80'), "x" + std::string(59, '?') + "\xE2\x80\xA6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownName(c.sName), c.sShown) << c.sName.substr(0, 80);
    const std::string sHuge(1'000'000, 'x');
    EXPECT_EQ(ShownName(sHuge).size(), kShownNameChars + 3);

    // Each control and format character between two letters, and what stays.
    auto utf8 = [](char32_t cp) {
        std::string s;
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
        return s;
    };
    const char32_t hidden[] = {0x00,   0x1F,   0x7F,   0x80,   0x85,   0x9F,   0x061C, 0x180E, 0x200B,
                               0x200D, 0x200E, 0x200F, 0x2028, 0x2029, 0x202A, 0x202C, 0x202E, 0x2060,
                               0x2066, 0x2069, 0x206F, 0xFEFF, 0xFFF9, 0xE0001, 0xE0041, 0xE007F};
    for (const char32_t cp : hidden) {
        const std::string sName = "a" + utf8(cp) + "b";
        EXPECT_EQ(ShownName(sName), "a?b") << std::hex << static_cast<unsigned>(cp);
        EXPECT_EQ(ShownCharacters(sName), "a?b") << std::hex << static_cast<unsigned>(cp);
    }
    const char32_t kept[] = {0x20, 0x7E, 0xA0, 0xAD, 0xE9, 0x2013, 0x2027, 0x202F, 0x205F, 0x20AC, 0xFFFD, 0x1F600};
    for (const char32_t cp : kept) {
        const std::string sName = "a" + utf8(cp) + "b";
        EXPECT_EQ(ShownName(sName), sName) << std::hex << static_cast<unsigned>(cp);
    }
    // The whole name, as a list shows it, is never cut.
    const std::string sLong = std::string(80, 'n') + "\xE2\x81\xA6";
    EXPECT_EQ(ShownCharacters(sLong), std::string(80, 'n') + "?");
}
