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
    // Bytes looked at in place are checked the same way.
    EXPECT_THROW(small.Peek(4), FileFormatError);
    small.Skip(2);
    EXPECT_EQ(*small.Peek(1), 3);
    EXPECT_THROW(small.Skip(2), FileFormatError);
    EXPECT_THROW(BinaryReader::FromFile("/nonexistent/file.sav"), FileFormatError);
}

TEST(BinaryFile, AFileIsReadWholeAndAReaderCanBorrowItsBytes) {
    testing_support::TempFolders folders;
    const fs::path p = folders.DataFolder() / "big.bin";
    std::vector<std::uint8_t> bytes(3 * 65536 + 17);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    WriteFileAtomic(p, bytes);
    EXPECT_EQ(ReadFileBytes(p), bytes);
    std::ofstream(folders.DataFolder() / "empty.bin");
    EXPECT_TRUE(ReadFileBytes(folders.DataFolder() / "empty.bin").empty());
    // A largest size: at it the file is read, above it refused by its size.
    EXPECT_EQ(ReadFileBytes(p, bytes.size()), bytes);
    EXPECT_THROW(ReadFileBytes(p, bytes.size() - 1), FileTooLarge);
    fs::resize_file(p, std::uintmax_t{64} << 30); // never read: it would not fit in memory
    EXPECT_THROW(ReadFileBytes(p, bytes.size()), FileTooLarge);

    // A copy of a reader over its own bytes reads its own copy; one over
    // borrowed bytes reads them where they are.
    BinaryReader owner(bytes, "big.bin");
    owner.Skip(2);
    BinaryReader copy(owner);
    EXPECT_EQ(copy.ReadByte(), bytes[2]);
    EXPECT_EQ(owner.Position(), 2u);
    BinaryReader borrowed(bytes.data(), bytes.size(), "big.bin");
    EXPECT_EQ(borrowed.Peek(1), bytes.data());
    EXPECT_EQ(borrowed.Remaining(), bytes.size());

    // The writer hands its bytes over and starts empty.
    BinaryWriter w;
    w.Reserve(8);
    std::uint8_t* q = w.Extend(4);
    EXPECT_EQ(q[0] | q[1] | q[2] | q[3], 0);
    q[1] = 9;
    w.WriteInt16(5);
    w.Truncate(4);
    const auto taken = w.Take();
    EXPECT_EQ(taken, (std::vector<std::uint8_t>{0, 9, 0, 0}));
    EXPECT_EQ(w.Size(), 0u);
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

// A file refused before it is written (its folder a link planted in a
// received save) named the full path, the received folder's name unshown, in
// the text a message quotes. It is now quoted below the user data folder,
// shown; the full path is in the whole text, for the standard error.
TEST(BinaryFile, AFileRefusedBeforeItIsWrittenIsQuotedBelowTheDataFolder) {
    testing_support::TempFolders folders;
    const fs::path elsewhere = folders.Root() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::create_directories(folders.DataFolder() / "saves");
    const fs::path link = folders.DataFolder() / "saves" / "Dyn\u202Easty";
    fs::create_directory_symlink(elsewhere, link);
    try {
        WriteFileAtomic(link / "Dynasty.sav", {1, 2, 3});
        FAIL() << "written through a link";
    } catch (const FileFormatError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "cannot write saves/Dyn?asty/Dynasty.sav: saves/Dyn?asty is a link, where the game keeps a folder "
                  "of its own");
        ASSERT_TRUE(e.HasWhole());
        EXPECT_NE(std::string(e.Whole()).find("cannot write " + (link / "Dynasty.sav").string()), std::string::npos);
    }
    EXPECT_TRUE(fs::is_empty(elsewhere));
}
