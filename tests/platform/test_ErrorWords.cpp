// The words of an error, as a message to the coach gives them: the databases'
// failures met for real (another program's lock, a full disk, a file that is
// no database) and as their texts read, a full disk outside the databases,
// and the game's own words passed on as they are. No statement reaches them.
#include "platform/Database.h"
#include "platform/ErrorWords.h"

#include "support/FullDisk.h"
#include "support/OtherProgramLock.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The words of what the step throws; empty when it throws nothing.
std::string WordsOf(const std::function<void()>& fnStep) {
    try {
        fnStep();
    } catch (const std::exception& e) {
        return platform::ErrorWords(e);
    }
    return {};
}

TEST(ErrorWords, TheDatabasesFailuresMetForRealAreToldInWords) {
    testing_support::TempFolders folders;
    const fs::path path = folders.DataFolder() / "stats.dat";
    platform::Database db;
    db.Open(path, true);
    db.ExecuteScript("CREATE TABLE Names (Id INTEGER PRIMARY KEY, Name TEXT)");
    {
        testing_support::OtherProgramLock other(path, testing_support::OtherProgramLock::eHold::Writing);
        EXPECT_EQ(WordsOf([&] { db.Query("SELECT Name FROM Names"); }), "another program holds the league's files");
    }
    {
        testing_support::OtherProgramLock other(path, testing_support::OtherProgramLock::eHold::Reading);
        EXPECT_EQ(WordsOf([&] { db.Execute("INSERT INTO Names (Name) VALUES (?)", {"Quincey"}); }),
                  "another program holds the league's files");
    }
    {
        testing_support::FullDisk disk(db);
        disk.Fill();
        EXPECT_EQ(WordsOf([&] { db.Execute("INSERT INTO Names (Name) VALUES (?)", {std::string(9000, 'x')}); }),
                  "the disk is full");
    }
    db.Close();
    const fs::path junk = folders.DataFolder() / "setup.dat";
    std::ofstream(junk) << std::string(4096, 'j');
    EXPECT_EQ(WordsOf([&] {
                  db.Open(junk);
                  db.Query("SELECT count(*) FROM sqlite_master");
              }),
              "the league's files are damaged");
    db.Close();
    EXPECT_EQ(WordsOf([&] { db.Open(folders.DataFolder() / "gone.dat"); }), "the league's files could not be opened");
}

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
        EXPECT_EQ(platform::ErrorWords(platform::DatabaseError(c.sError)), c.sWords) << c.sError;
        EXPECT_EQ(platform::ErrorWords(platform::TransactionLost(c.sError)), c.sWords) << c.sError;
        EXPECT_EQ(platform::DatabaseErrorWords(c.sError), c.sWords) << c.sError;
    }
}

TEST(ErrorWords, AFullDiskElsewhereSaysSoAndTheGamesOwnWordsPassAsTheyAre) {
    EXPECT_EQ(platform::ErrorWords(fs::filesystem_error("cannot copy", "/a", "/b",
                                                        std::make_error_code(std::errc::no_space_on_device))),
              "the disk is full");
    EXPECT_EQ(platform::ErrorWords(std::system_error(std::make_error_code(std::errc::no_space_on_device), "write")),
              "the disk is full");
    const fs::filesystem_error denied("cannot copy", "/a", std::make_error_code(std::errc::permission_denied));
    EXPECT_EQ(platform::ErrorWords(denied), denied.what());
    const std::string sOwn = "the first name \"Quincey\" could not be stored, so nothing of the edit was kept "
                             "(the disk is full)";
    EXPECT_EQ(platform::ErrorWords(std::runtime_error(sOwn)), sOwn);
    EXPECT_EQ(platform::ErrorWords(std::bad_alloc()), "there was not enough memory");
}

} // namespace
