#include "platform/OwnFiles.h"

#include "platform/BinaryFile.h"
#include "platform/DurableFiles.h"
#include "platform/MappedFile.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

void Put(const fs::path& p, const std::string& s) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << s;
}

// Each test has a user data folder holding a save and, outside it, a file of
// the user's that a planted link points at.
struct OwnFilesTest : ::testing::Test {
    testing_support::TempFolders folders;
    fs::path save = folders.DataFolder() / "saves" / "League";
    fs::path mine = folders.Root() / "mine" / "letter.txt";
    fs::path myFolder = folders.Root() / "mine";

    void SetUp() override {
        Put(mine, "the user's own");
        fs::create_directories(save / "reports");
    }
    std::string Mine() { return testing_support::ReadText(mine); }
};

} // namespace

// Every way the game writes a file, with a link planted at the name it writes
// (the temporary one or the file itself): the write lands in the save folder
// and the user's file is untouched.
TEST_F(OwnFilesTest, AWriteThroughAPlantedLinkReplacesTheLinkAndLeavesItsTargetAlone) {
    const fs::path page = save / "reports" / "top25.htm";
    struct Case {
        const char* sWhat;
        fs::path link;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"a page's temporary name", page.string() + ".new", [&] { WriteFileReplacing(page, "page"); }},
        {"a page itself", page, [&] { WriteFileReplacing(page, "page"); }},
        {"a copy's temporary name", page.string() + ".copying", [&] { CopyFileReplacing(save / "src", page); }},
        {"an atomic write's temporary name", page.string() + ".tmp",
         [&] { WriteFileAtomic(page, {'p', 'a', 'g', 'e'}); }},
        {"a durable write", page, [&] { WriteFileDurable(page, {'p', 'a', 'g', 'e'}); }},
        {"a durable copy", page, [&] { CopyFileDurable(save / "src", page); }},
        {"a stream", page,
         [&] {
             std::ofstream f;
             OpenFreshStream(f, page);
             f << "page";
         }},
    };
    Put(save / "src", "page");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        fs::remove_all(save / "reports");
        fs::create_directories(save / "reports");
        fs::create_symlink(mine, c.link);
        c.write();
        EXPECT_EQ(Mine(), "the user's own");
        EXPECT_FALSE(fs::is_symlink(page));
        EXPECT_EQ(testing_support::ReadText(page), "page");
        EXPECT_FALSE(fs::exists(fs::symlink_status(c.link)) && fs::is_symlink(c.link));
    }
}

// A folder of the save that is a link to one of the user's is refused by name
// before anything is written into it; so is a read of a linked file, a walk
// over a folder holding one, and a folder higher up that is a link.
TEST_F(OwnFilesTest, LinksWhereTheGameKeepsItsOwnFilesOrFoldersAreRefusedByName) {
    fs::create_symlink(myFolder, save / "playercard");
    fs::create_directories(save / "data");
    fs::create_symlink(mine, save / "data" / "y");
    Put(save / "data" / "x", "x");
    struct Case {
        const char* sWhat;
        std::function<void()> act;
        fs::path named;
    };
    const Case cases[] = {
        {"a page into a linked folder", [&] { WriteFileReplacing(save / "playercard" / "player1.htm", "p"); },
         save / "playercard"},
        {"a folder made below a linked one", [&] { MakeRealFolder(save / "playercard" / "deeper"); },
         save / "playercard"},
        {"a durable write into a linked folder", [&] { WriteFileDurable(save / "playercard" / "p", {1}); },
         save / "playercard"},
        {"a linked file read", [&] { ReadFileBytes(save / "data" / "y"); }, save / "data" / "y"},
        {"a linked file copied", [&] { CopyFileStamped(save / "data" / "y", save / "copy"); }, save / "data" / "y"},
        {"a linked file's stamp", [&] { StampOfFile(save / "data" / "y"); }, save / "data" / "y"},
        {"a walk over a folder holding a link", [&] { OwnFilesIn(save / "data"); }, save / "data" / "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        try {
            c.act();
            ADD_FAILURE() << "not refused";
        } catch (const LinkRefused& e) {
            // Named below the user data folder, as a message may quote it; the
            // whole path is kept for the standard error.
            EXPECT_NE(std::string(e.what()).find(ShownPath(c.named) + " is a link"), std::string::npos) << e.what();
            EXPECT_EQ(ShownPath(c.named).rfind("saves/", 0), 0u);
            EXPECT_NE(std::string(e.Whole()).find(c.named.string() + " is a link"), std::string::npos) << e.Whole();
        }
    }
    EXPECT_FALSE(fs::exists(myFolder / "player1.htm"));
    EXPECT_FALSE(fs::exists(myFolder / "deeper"));
    EXPECT_FALSE(fs::exists(myFolder / "p"));
    EXPECT_FALSE(fs::exists(save / "copy"));
    EXPECT_EQ(Mine(), "the user's own");
    EXPECT_EQ(FindLink(save), save / "data" / "y");

    // Without the links, the same folder walks and reads as the game left it.
    fs::remove(save / "data" / "y");
    fs::remove(save / "playercard");
    EXPECT_EQ(OwnFilesIn(save / "data"), std::vector<fs::path>{save / "data" / "x"});
    EXPECT_EQ(FindLink(save), std::nullopt);
    WriteFileReplacing(save / "playercard" / "player1.htm", "p");
    EXPECT_EQ(testing_support::ReadText(save / "playercard" / "player1.htm"), "p");
}

// A copy bounded by what its kind of file can hold stops before anything is
// written when the source is larger, however large it is.
TEST_F(OwnFilesTest, ABoundedCopyOfAFileTooLargeWritesNothing) {
    const fs::path big = save / "setup.dat";
    Put(big, "");
    fs::resize_file(big, std::uintmax_t{2} << 30); // sparse: nothing of it is on the disk
    EXPECT_THROW(CopyFileStamped(big, save / "copy", 1 << 20), FileTooLarge);
    EXPECT_FALSE(fs::exists(save / "copy"));
    // Its refusal names a received file as a message may show it; the whole
    // path is kept for the standard error.
    const fs::path named = save / "data" / "a\xE2\x80\xAEtad.txt\nb";
    Put(named, "12345");
    try {
        CopyFileStamped(named, save / "copy", 4);
        ADD_FAILURE() << "not refused";
    } catch (const FileTooLarge& e) {
        EXPECT_EQ(std::string(e.what()), "saves/League/data/a?tad.txt?b is larger than such a file can be: 5 bytes "
                                         "where it holds at most 4");
        EXPECT_EQ(std::string(e.Whole()).rfind(named.string(), 0), 0u) << e.Whole();
    }
    Put(big, "small");
    EXPECT_EQ(CopyFileStamped(big, save / "copy", 5).nSize, 5u);
}

// A mapped file read front to back hands back the pages behind it; whatever is
// read again afterwards is still the file's, a larger file than allowed is
// refused before it is mapped, and a link is not followed.
TEST_F(OwnFilesTest, AMappedFileReadsTheSameAfterItsPagesAreHandedBack) {
    const fs::path file = save / "league.sav";
    std::string sBytes(3 * 4096 + 100, '\0');
    for (std::size_t i = 0; i < sBytes.size(); ++i)
        sBytes[i] = static_cast<char>(i * 7 % 251);
    Put(file, sBytes);
    const MappedFile mapped(file, sBytes.size());
    ASSERT_EQ(mapped.Size(), sBytes.size());
    const auto same = [&] { return std::equal(sBytes.begin(), sBytes.end(), mapped.Data(), [](char c, std::uint8_t b) {
                                 return static_cast<std::uint8_t>(c) == b;
                             }); };
    EXPECT_TRUE(same());
    mapped.Release(0, 2 * 4096 + 10);
    mapped.Release(2 * 4096 + 10, sBytes.size() + 4096); // past the end: as far as the end
    EXPECT_TRUE(same()) << "read again from the file";
    mapped.Release(0, sBytes.size());
    EXPECT_TRUE(same()) << "a second pass hands back the same pages again";

    EXPECT_THROW(MappedFile(file, sBytes.size() - 1), FileTooLarge);
    fs::create_symlink(mine, save / "linked.sav");
    EXPECT_THROW(MappedFile(save / "linked.sav", 1 << 20), LinkRefused);
}

// The walk for links goes into every folder of the save, however deep, and
// finds a link of any kind (to a file, to a folder, to nothing) wherever it
// lies; it never walks into a linked folder, and the save folder itself may be
// the link.
TEST_F(OwnFilesTest, TheWalkForLinksFindsOneAtAnyDepthAndOfAnyKind) {
    for (int i = 0; i < 50; ++i)
        Put(save / "boxscores" / ("game" + std::to_string(i) + ".htm"), "box");
    Put(save / "stats" / "one" / "two" / "three.txt", "deep");
    EXPECT_EQ(FindLink(save), std::nullopt);
    struct Case {
        const char* sWhat;
        fs::path link;
        fs::path target;
    };
    const Case cases[] = {
        {"to a file, deep down", save / "stats" / "one" / "two" / "l", mine},
        {"to a folder", save / "stats" / "one" / "dir", myFolder},
        {"to nothing", save / "boxscores" / "gone.htm", folders.Root() / "nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        fs::create_symlink(c.target, c.link);
        EXPECT_EQ(FindLink(save), c.link);
        fs::remove(c.link);
    }
    // A link inside the linked folder's target is not the save's.
    fs::create_symlink(mine, myFolder / "inner");
    fs::create_symlink(myFolder, save / "reports" / "outside");
    EXPECT_EQ(FindLink(save), save / "reports" / "outside");
    fs::remove(save / "reports" / "outside");
    EXPECT_EQ(FindLink(save), std::nullopt);
    const fs::path linked = folders.DataFolder() / "saves" / "Linked";
    fs::create_symlink(save, linked);
    EXPECT_EQ(FindLink(linked), linked);
}

// A walk that cannot see every folder says so instead of passing one over: a
// link may lie below it. Past the depth the game makes, a tree is refused
// before it is walked to its end, so no depth is too deep to be checked and
// none costs the open files it would take.
TEST_F(OwnFilesTest, TheWalkForLinksRefusesATreeItCannotSeeWhole) {
    // Made a level at a time through the folder above, as a received tree may
    // be deeper than a path can name.
    auto deep = [this](const char* sTop, std::size_t nLevels) {
        fs::path p = save / sTop;
        fs::create_directory(p);
        int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY);
        for (std::size_t i = 1; i < nLevels; ++i) {
            EXPECT_EQ(::mkdirat(fd, "d", 0700), 0);
            const int fdNext = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
            ::close(fd);
            fd = fdNext;
            p /= "d";
        }
        EXPECT_EQ(::symlinkat(mine.c_str(), fd, "l"), 0);
        ::close(fd);
        return p / "l";
    };
    // Down to the bound, the link is found; the save folder is the first level.
    const fs::path link = deep("ok", kMostFolderDepth - 1);
    EXPECT_EQ(FindLink(save), link);
    fs::remove_all(save / "ok");
    for (const std::size_t nLevels : {kMostFolderDepth, std::size_t{200}}) {
        SCOPED_TRACE(nLevels);
        deep("deep", nLevels);
        try {
            FindLink(save);
            ADD_FAILURE() << "a tree past the bound was walked";
        } catch (const LinkRefused&) {
            ADD_FAILURE() << "the walk went past the bound";
        } catch (const FileFormatError& e) {
            EXPECT_NE(std::string(e.what()).find("folders deep"), std::string::npos) << e.what();
        }
        fs::remove_all(save / "deep");
    }

    // Out of open files, the folder the walk cannot open refuses the walk.
    const fs::path shallow = deep("shallow", 30);
    EXPECT_EQ(FindLink(save), shallow);
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    int iFree = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(iFree, 0);
    ::close(iFree);
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(iFree + 10);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::string sError;
    try {
        FindLink(save);
    } catch (const FileFormatError& e) {
        sError = e.what();
    }
    ::setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_NE(sError.find("cannot open the folder"), std::string::npos) << sError;
}

// A removal takes a tree whole, however deep, holding a folder or two open at a
// time, and never goes through a link: a link in the tree, or the path itself
// as one, goes itself and what it points at stays.
TEST_F(OwnFilesTest, RemovingATreeTakesItWholeAndNeverGoesThroughALink) {
    Put(save / "reports" / "top25.htm", "page");
    Put(myFolder / "kept" / "note.txt", "the user's own");
    fs::create_symlink(mine, save / "reports" / "letter");
    fs::create_directory_symlink(myFolder, save / "mine");
    ASSERT_EQ(::mkfifo((save / "pipe").c_str(), 0644), 0);
    // Deeper than the open files the walk is allowed, made a level at a time.
    int fd = ::open(save.c_str(), O_RDONLY | O_DIRECTORY);
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(::mkdirat(fd, "d", 0700), 0);
        const int fdNext = ::openat(fd, "d", O_RDONLY | O_DIRECTORY);
        ::close(fd);
        fd = fdNext;
    }
    ASSERT_EQ(::symlinkat(myFolder.c_str(), fd, "deep link"), 0);
    ::close(fd);
    const std::size_t nMine = std::distance(fs::recursive_directory_iterator(myFolder), {});
    rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    const int iFree = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(iFree, 0);
    ::close(iFree);
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(iFree + 10);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::string sError;
    try {
        RemoveTree(save);
    } catch (const FileFormatError& e) {
        sError = e.what();
    }
    ::setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_EQ(sError, "");
    EXPECT_FALSE(fs::exists(fs::symlink_status(save)));
    EXPECT_EQ(Mine(), "the user's own");
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(myFolder), {}), nMine);

    const fs::path linked = folders.DataFolder() / "saves" / "Linked";
    fs::create_directory_symlink(myFolder, linked);
    RemoveTree(linked);
    EXPECT_FALSE(fs::exists(fs::symlink_status(linked)));
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(myFolder), {}), nMine);
    EXPECT_NO_THROW(RemoveTree(save)); // nothing there
}
