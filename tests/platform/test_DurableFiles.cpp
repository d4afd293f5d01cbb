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
        {"bad \xFF byte", "\xFF"},                         // no character at all
    };
    for (const auto& [sName, sMisfits] : cases)
        EXPECT_EQ(Cp1252Misfits(sName), sMisfits) << sName;
}

TEST(TextCodec, CutsAtWholeCharacters) {
    // "é" is two bytes, "ж" two, "€" three, the emoji four; stray
    // continuation bytes go with the byte before them.
    struct Case {
        std::string sText;
        std::size_t nChars;
        std::string sLeft;
    } const cases[] = {
        {"Abcdefghijklmn\xC3\xA9", 15, "Abcdefghijklmn\xC3\xA9"},                       // 15 characters, 16 bytes
        {"Abcdefghijklmn\xC3\xA9x", 15, "Abcdefghijklmn\xC3\xA9"},                      // the 16th goes
        {"\xD0\xB6\xD0\xB6\xD0\xB6", 2, "\xD0\xB6\xD0\xB6"},                           // never half of a letter
        {"\xE2\x82\xAC" "1", 1, "\xE2\x82\xAC"},
        {"\xF0\x9F\x98\x80x", 1, "\xF0\x9F\x98\x80"},
        {"\x80\x80" "ab", 2, "\x80\x80" "a"},
        {"", 3, ""},
        {"abc", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LeftCharacters(c.sText, c.nChars), c.sLeft) << c.sText;
        EXPECT_EQ(FirstCharacters(c.sText, c.nChars).nBytes, c.sLeft.size()) << c.sText;
    }
    EXPECT_EQ(CharacterCount("Abcdefghijklmn\xC3\xA9"), 15u);
    EXPECT_EQ(CharacterCount("\xD0\x90\xD0\xBB\xD0\xB5\xD0\xBA"), 4u);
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShownName(c.sName), c.sShown) << c.sName;
    const std::string sHuge(1'000'000, 'x');
    EXPECT_EQ(ShownName(sHuge).size(), kShownNameChars + 3);
}
