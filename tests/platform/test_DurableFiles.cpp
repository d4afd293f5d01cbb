#include "platform/DurableFiles.h"

#include "platform/BinaryFile.h"
#include "platform/TextCodec.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <fstream>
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
