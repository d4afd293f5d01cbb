#include "platform/BinaryFile.h"

#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;
namespace fs = std::filesystem;

namespace {
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
} // namespace

TEST(BinaryFile, WritesLittleEndianFieldsAndReadsThemBack) {
    BinaryWriter w;
    w.WriteInt16(-2);
    w.WriteInt32(0x01020304);
    w.WriteBool(true);
    w.WriteBool(false);
    w.WriteDouble(1.5);
    w.WriteSingle(2.25f);
    w.WriteFixedText("Jos\xC3\xA9", 6); // é is one byte on disk
    w.WriteFixedText("Longer than four", 4);
    w.WriteText("Sideline");
    const auto& b = w.Bytes();
    ASSERT_EQ(b.size(), 2u + 4 + 2 + 2 + 8 + 4 + 6 + 4 + 2 + 8);
    EXPECT_EQ(b[0], 0xFE);
    EXPECT_EQ(b[1], 0xFF);
    EXPECT_EQ(b[2], 0x04);
    EXPECT_EQ(b[5], 0x01);
    EXPECT_EQ(b[6], 0xFF); // true is -1
    EXPECT_EQ(b[7], 0xFF);
    EXPECT_EQ(b[25], 0xE9); // é in Windows-1252
    EXPECT_EQ(b[26], ' ');  // padding

    BinaryReader r(b);
    EXPECT_EQ(r.ReadInt16(), -2);
    EXPECT_EQ(r.ReadInt32(), 0x01020304);
    EXPECT_TRUE(r.ReadBool());
    EXPECT_FALSE(r.ReadBool());
    EXPECT_EQ(r.ReadDouble(), 1.5);
    EXPECT_EQ(r.ReadSingle(), 2.25f);
    EXPECT_EQ(r.ReadFixedText(6), "Jos\xC3\xA9  ");
    EXPECT_EQ(r.ReadFixedText(4), "Long");
    EXPECT_EQ(r.ReadText(), "Sideline");
    EXPECT_TRUE(r.AtEnd());
}

TEST(BinaryFile, TruncatedOrDamagedInputIsAnErrorNotACrash) {
    BinaryWriter w;
    w.WriteInt32(7);
    w.WriteText("abcdef");
    std::vector<std::uint8_t> bytes = w.Bytes();
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        BinaryReader r(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut));
        EXPECT_THROW({ r.ReadInt32(); r.ReadText(); }, FileFormatError) << "cut at " << cut;
    }
    // A negative text length.
    BinaryReader neg({0x00, 0x80});
    EXPECT_THROW(neg.ReadText(), FileFormatError);
    // A count read from the file can be checked against what is left.
    BinaryReader small({1, 2, 3});
    EXPECT_THROW(small.Require(1000000), FileFormatError);
    EXPECT_THROW(BinaryReader::FromFile("/nonexistent/file.sav"), FileFormatError);
}

TEST(BinaryFile, FailedWriteLeavesThePreviousFileIntact) {
    testing_support::TempFolders folders;
    const fs::path target = folders.DataFolder() / "league.sav";
    BinaryWriter good;
    good.WriteText("the last good save");
    good.SaveTo(target);
    ASSERT_EQ(ReadAll(target).substr(2), "the last good save");

    // The writing fails midway through the records: nothing reaches the disk.
    try {
        BinaryWriter partial;
        partial.WriteText("half a save");
        partial.WriteText(std::string(40000, 'x')); // too long for its length field
        partial.SaveTo(target);
        FAIL() << "the oversized text should have failed";
    } catch (const FileFormatError&) {
    }
    EXPECT_EQ(ReadAll(target).substr(2), "the last good save");

    // The file system refuses the temporary file: the old file stays, no litter.
    fs::create_directory(target.string() + ".tmp");
    BinaryWriter other;
    other.WriteText("new");
    EXPECT_THROW(other.SaveTo(target), FileFormatError);
    EXPECT_EQ(ReadAll(target).substr(2), "the last good save");
}
