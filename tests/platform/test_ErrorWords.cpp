// The words of an error, as a message to the coach gives them: the databases'
// failures met for real (another program's lock, a full disk, a file that is
// no database) and as their texts read, a full disk outside the databases,
// and the game's own words passed on as they are. No statement reaches them.
#include "platform/BinaryFile.h"
#include "platform/Database.h"
#include "platform/ErrorWords.h"

#include "support/FullDisk.h"
#include "support/OtherProgramLock.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <typeinfo>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The words of what the step throws; empty when it throws nothing.
std::string WordsOf(const std::function<void()>& fnStep) {
    // The exception is caught by reference to its base, so ErrorWords still sees the type that was
    // thrown. Since a step that throws nothing gives "", any case below that expects words fails
    // when its failure does not happen.
    try {
        fnStep();
    } catch (const std::exception& e) {
        return platform::ErrorWords(e);
    }
    return {};
}

// One Database object goes through the cases in turn. The table is made first, while nothing holds
// the file, because the cases after it need something to read and write. Each hold lives in its
// own braces and ends there, before the next case begins.
TEST(ErrorWords, TheDatabasesFailuresMetForRealAreToldInWords) {
    testing_support::TempFolders folders;
    const fs::path path = folders.DataFolder() / "stats.dat";
    platform::Database db;
    // The second argument is true for a file that does not exist yet. The last case of this test
    // opens a missing file without it and expects the open to fail.
    db.Open(path, true);
    db.ExecuteScript("CREATE TABLE Names (Id INTEGER PRIMARY KEY, Name TEXT)");
    {
        testing_support::OtherProgramLock other(path, testing_support::OtherProgramLock::eHold::Writing);
        // While the other side is writing, even a plain read has to fail, so this step is a
        // SELECT.
        EXPECT_EQ(WordsOf([&] { db.Query("SELECT Name FROM Names"); }), "another program holds the league's files");
    }
    {
        // A hold for reading is expected to stop a change, so this step inserts where the one
        // before only read.
        testing_support::OtherProgramLock other(path, testing_support::OtherProgramLock::eHold::Reading);
        EXPECT_EQ(WordsOf([&] { db.Execute("INSERT INTO Names (Name) VALUES (?)", {"Quincey"}); }),
                  "another program holds the league's files");
    }
    {
        testing_support::FullDisk disk(db);
        disk.Fill();
        // The name is long on purpose. A short one could fit in the free room of a page the file
        // already has, while 9000 bytes need more than two pages of SQLite's usual 4096, so the
        // file has to grow.
        EXPECT_EQ(WordsOf([&] { db.Execute("INSERT INTO Names (Name) VALUES (?)", {std::string(9000, 'x')}); }),
                  "the disk is full");
    }
    // The same object opens another file next, so stats.dat is closed first, after the full disk's
    // scope has ended.
    db.Close();
    const fs::path junk = folders.DataFolder() / "setup.dat";
    // The stream is a temporary, destroyed at the end of this statement, so all 4096 bytes are
    // written and the file is closed before the database opens it.
    std::ofstream(junk) << std::string(4096, 'j');
    // Open and query form one step because SQLite may not read a file's header until the first
    // statement. Whichever of the two throws, the words must be the same.
    EXPECT_EQ(WordsOf([&] {
                  db.Open(junk);
                  db.Query("SELECT count(*) FROM sqlite_master");
              }),
              "the league's files are damaged");
    db.Close();
    EXPECT_EQ(WordsOf([&] { db.Open(folders.DataFolder() / "gone.dat"); }), "the league's files could not be opened");
}

// The comparison is for the whole text, so a piece of the statement after " in: " left in the
// words fails the case. The cause counts for more than how the text begins: "cannot open ...: disk
// I/O error" is told as a read or write failure, while "cannot open ... safely" is told as a
// failed open.
TEST(ErrorWords, EachKindOfTheDatabasesTextsHasItsWordsWithoutTheStatement) {
    const struct {
        const char* sError;
        const char* sWords;
    } cases[] = {
        {"database is locked in: SELECT TeamId FROM OffCoord WHERE Season = ?", "another program holds the league's files"},
        {"database table is locked in: DELETE FROM Emails", "another program holds the league's files"},
        {"database schema is locked: main in: CREATE TABLE x (a)", "another program holds the league's files"},
        {"locking protocol in: BEGIN", "another program holds the league's files"},
        {"database or disk is full in: INSERT INTO FirstNames (FName) VALUES (?)", "the disk is full"},
        {"disk I/O error in: DELETE FROM Emails WHERE Id = ?", "the league's files could not be read or written"},
        {"disk I/O error", "the league's files could not be read or written"},
        {"attempt to write a readonly database in: UPDATE League SET LeagueName = ?",
         "the league's files may not be written"},
        {"access permission denied", "the league's files may not be written"},
        {"out of memory in: SELECT * FROM Players", "there was not enough memory"},
        {"string or blob too big in: INSERT INTO Emails (Message) VALUES (?)", "there was not enough memory"},
        {"file is not a database in: PRAGMA quick_check(1)", "the league's files are damaged"},
        {"database disk image is malformed in: SELECT * FROM Teams", "the league's files are damaged"},
        {"no such table: Teams in: SELECT Id FROM Teams", "the league's files are damaged"},
        {"no such column: PrimR in: SELECT PrimR FROM Teams", "the league's files are damaged"},
        {"table Teams has no column named Abbr in: INSERT INTO Teams (Abbr) VALUES (?)",
         "the league's files are damaged"},
        {"not authorized in: SELECT * FROM Teams", "the league's files are damaged"},
        {"no column named School", "the league's files are damaged"},
        {"unable to open database file in: SELECT 1", "the league's files could not be opened"},
        {"database file not found: /home/coach/.sideline/current/stats.dat", "the league's files could not be opened"},
        {"cannot open /home/coach/.sideline/current/stats.dat safely", "the league's files could not be opened"},
        {"cannot open /home/coach/.sideline/current/stats.dat: disk I/O error",
         "the league's files could not be read or written"},
        {"the database is not open", "the league's files could not be opened"},
        {"UNIQUE constraint failed: FirstNames.FName in: INSERT INTO FirstNames (FName) VALUES (?)",
         "the league's database refused the change"},
        {"SQL logic error in: SELECT 1", "the league's database could not do it"},
        {"interrupted in: SELECT * FROM Players", "the league's database could not do it"},
    };
    for (const auto& c : cases) {
        // Each text goes in three ways, as a DatabaseError, as a TransactionLost and as a bare
        // string, and all three must come out alike. A new kind of text needs only a row in the
        // table.
        EXPECT_EQ(platform::ErrorWords(platform::DatabaseError(c.sError)), c.sWords) << c.sError;
        EXPECT_EQ(platform::ErrorWords(platform::TransactionLost(c.sError)), c.sWords) << c.sError;
        EXPECT_EQ(platform::DatabaseErrorWords(c.sError), c.sWords) << c.sError;
    }
}

TEST(ErrorWords, AFullDiskElsewhereSaysSoAndTheGamesOwnWordsPassAsTheyAre) {
    // This code is of the generic category, while the next test builds its codes in the system
    // category. A full disk has to be recognised in both.
    EXPECT_EQ(platform::ErrorWords(fs::filesystem_error("cannot copy", "/a", "/b",
                                                        std::make_error_code(std::errc::no_space_on_device))),
              "the disk is full");
    EXPECT_EQ(platform::ErrorWords(std::system_error(std::make_error_code(std::errc::no_space_on_device), "write")),
              "the disk is full");
    // The sentence already ends with the words for a full disk. It must come back whole, not
    // shortened to the part in brackets.
    const std::string sOwn = "the first name \"Quincey\" could not be stored, so nothing of the edit was kept "
                             "(the disk is full)";
    EXPECT_EQ(platform::ErrorWords(std::runtime_error(sOwn)), sOwn);
    // bad_alloc is no runtime_error, and its own text differs between libraries, so it gets the
    // same words as a database that ran out of memory.
    EXPECT_EQ(platform::ErrorWords(std::bad_alloc()), "there was not enough memory");
}

// What the disk refuses outside the databases is told by its kind, as the
// full disk is: the path and the system's own text go to the standard error
// alone, whether the game's file routines or std::filesystem met it.
TEST(ErrorWords, WhatTheDiskRefusesIsToldInWordsAndItsPathGoesToTheStandardError) {
    const std::string sPath = "/home/coach/.sideline/saves/Dynasty/players/player23.htm.new";
    // Some codes share their words, as ENOSPC and EDQUOT do. ELOOP stands for a code without a
    // specific cause in words, and gets the general sentence.
    const struct {
        int iErrno;
        const char* sWords;
    } cases[] = {
        {ENOSPC, "the disk is full"},
        {EDQUOT, "the disk is full"},
        {EFBIG, "a file would be larger than the disk allows"},
        {EIO, "the disk could not be read or written"},
        {EROFS, "the disk may not be written"},
        {EACCES, "the game is not allowed to read or write the files"},
        {EPERM, "the game is not allowed to read or write the files"},
        {ENOENT, "a file or folder is missing"},
        {ENAMETOOLONG, "a name is longer than the disk allows"},
        {EMFILE, "too many files are open"},
        {ELOOP, "a file could not be read or written"},
    };
    for (const auto& c : cases) {
        // strerror may reuse its buffer on a later call, so the text is copied into a string
        // before anything else runs.
        const std::string sSystem = std::strerror(c.iErrno);
        const std::error_code code(c.iErrno, std::system_category());
        const platform::SystemFileError own("cannot write " + sPath, c.iErrno);
        const fs::filesystem_error library("cannot copy", sPath, code);
        const std::system_error plain(code, "write");
        // The casts give the three pointers one type. Without them the braced list has no common
        // element type and the loop does not compile.
        for (const std::exception* p : {static_cast<const std::exception*>(&own),
                                        static_cast<const std::exception*>(&library),
                                        static_cast<const std::exception*>(&plain)}) {
            // GoogleTest allows one capture of the standard error at a time, so each is ended by
            // its Get call before the next begins. The words are kept in a variable and checked
            // after the capture is over.
            testing::internal::CaptureStderr();
            const std::string sWords = platform::ErrorWords(*p);
            const std::string sStandardError = testing::internal::GetCapturedStderr();
            EXPECT_EQ(sWords, c.sWords) << p->what();
            EXPECT_NE(sStandardError.find(sSystem), std::string::npos) << sStandardError;
            // The plain system_error was built with "write" and no path, so only the system's own
            // text can be looked for there.
            if (p != &plain) {
                EXPECT_NE(sStandardError.find(sPath), std::string::npos) << sStandardError;
            }
        }
    }
    // A refusal that quotes a path in part keeps its words; its whole text,
    // the full path, goes to the standard error.
    const platform::FileFormatError quoted("Dynasty/d/l is a link", sPath + "/d/l is a link");
    // The two-argument FileFormatError carries the short words first and the whole text second.
    // The short words are returned, and the second text must turn up in the capture.
    testing::internal::CaptureStderr();
    EXPECT_EQ(platform::ErrorWords(quoted), "Dynasty/d/l is a link");
    EXPECT_NE(testing::internal::GetCapturedStderr().find(sPath + "/d/l is a link"), std::string::npos);
}

// What the standard library raises by itself reached the coach as its own
// text ("vector::_M_range_check: __n (which is 7) >= this->size() ..."). It
// is now an error the game did not expect, its text on the standard error.
TEST(ErrorWords, WhatTheLibraryRaisesByItselfIsToldInWordsAndItsTextGoesToTheStandardError) {
    std::vector<int> v(3);
    std::optional<int> none;
    // The kinds differ in their base: at() and stoi throw out_of_range, a logic_error; value() and
    // bad_cast derive from std::exception; overflow, range and underflow errors are
    // runtime_errors, as the game's own are. Telling the last group apart takes more than a check
    // for runtime_error.
    const std::function<void()> steps[] = {
        [&] { (void)v.at(7); },
        [&] { (void)none.value(); },
        [] { (void)std::stoi("99999999999999999999"); },
        [] { throw std::logic_error("commentary has no sentence 4"); },
        [] { throw std::overflow_error("bitset::to_ulong"); },
        [] { throw std::range_error("wstring_convert::from_bytes"); },
        [] { throw std::underflow_error("below the least"); },
        [] { throw std::bad_cast(); },
    };
    for (const auto& step : steps) {
        // The step runs once just to learn its text, which depends on the library, and again below
        // under the capture. A step must therefore throw the same each time; these leave v and
        // none unchanged.
        std::string sWhat;
        try {
            step();
        } catch (const std::exception& e) {
            sWhat = e.what();
        }
        // An empty text would be found in any output, and the search below would then prove
        // nothing.
        ASSERT_FALSE(sWhat.empty());
        testing::internal::CaptureStderr();
        const std::string sWords = WordsOf(step);
        const std::string sStandardError = testing::internal::GetCapturedStderr();
        EXPECT_EQ(sWords, "the game met an error it did not expect") << sWhat;
        EXPECT_NE(sStandardError.find(sWhat), std::string::npos) << sStandardError;
    }
    // The game's own errors keep their words: a refusal, and a runtime_error of a kind of its own.
    struct Own : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // Own is a type ErrorWords cannot know by name, so its words pass only if classes derived from
    // runtime_error are let through in general, not just runtime_error itself.
    EXPECT_EQ(platform::ErrorWords(Own("the roster is full")), "the roster is full");
    // With the one-argument form, the text given is itself what the coach reads.
    EXPECT_EQ(platform::ErrorWords(platform::FileFormatError("Dynasty.sav is damaged")), "Dynasty.sav is damaged");
}

} // namespace
