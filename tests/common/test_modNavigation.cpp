/*
 * Checks the start-up and picture helpers against real files written to temporary program and data
 * folders. The ini tests read the large-window flag, the name tests fill the first and last name
 * pools from two text files and the name tables, and the remaining ones look up helmet and rating
 * dot pictures. The flag, the pools and the statistics database are globals, so the tests that
 * change them set them back at their end.
 */
#include "common/modNavigation.h"

#include "common/clsDelimitedReader.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Paths.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Parent folders are made first, because opening a stream does not create them. Binary mode keeps
// "\n" and "\r\n" exactly as the case spells them. The stream is a temporary that closes at the
// end of the statement, so the text is in the file before the code under test reads it.
void Write(const std::filesystem::path& path, const std::string& sText) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << sText;
}

} // namespace

TEST(modNavigation, IniFirstKeyLineDecidesTheLargeWindow) {
    testing_support::TempFolders folders;
    const auto ini = folders.ProgramFolder() / "sideline.ini";
    struct Case { const char* text; std::int16_t want; };
    // The value is compared without regard to case, and only an exact "false" gives 0; another
    // value, even "no" or one with a leading blank, gives 1. A section heading does not count as a
    // key line.
    const Case cases[] = {
        {"[Settings]\nLargeWindow=false\n", 0},
        {"Window=FALSE\n", 0},                  // the key is not looked at
        {"LargeWindow=FALSE", 0},               // last item without a line end
        {"LargeWindow=no\n", 1},
        {"LargeWindow= FALSE\n", 1},            // the value begins with a blank
        {"\r\n[A]\r\nLargeWindow=TRUE\r\nOther=FALSE\r\n", 1}, // only the first key line counts
        {"FALSE\n", 0},                         // no "=": the whole item is the value
        {"[Settings]\n", 7},                    // no key line: unchanged
        {"", 7},
    };
    for (const Case& c : cases) {
        Write(ini, c.text);
        // The flag passed in is 7, a value the reader does not produce itself, so getting 7 back
        // shows that nothing was decided.
        EXPECT_EQ(modNavigation::ReadLargeWindowFlag(ini, 7), c.want) << c.text;
    }
    std::filesystem::remove(ini);
    modGlobals::g_iLargeWindow = 1;
    modNavigation::ReadIniFile();
    EXPECT_EQ(modGlobals::g_iLargeWindow, 1) << "a missing file leaves the flag";
    Write(ini, "LargeWindow=False\n");
    modNavigation::ReadIniFile();
    EXPECT_EQ(modGlobals::g_iLargeWindow, 0);
    // Back to 1, the value the flag was given before the ini file was written, so that the 0 read
    // from it does not reach later tests.
    modGlobals::g_iLargeWindow = 1;
}

// A league's name pools from the two name files and the name tables.
class NameFiles : public ::testing::Test {
protected:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat", true);
        // The three table rows each serve one case: Mike is also in the name file with another
        // weight, Zeke has no weight, and Abe is known to the table alone. Names compare without
        // regard to case through NOCASE.
        modDatabase::g_dbStats.ExecuteScript(
            "CREATE TABLE FirstNames (Id INTEGER PRIMARY KEY AUTOINCREMENT, FName TEXT NOT NULL COLLATE NOCASE, Chances INTEGER);"
            "CREATE INDEX IndexFName_FirstNames ON FirstNames (FName);"
            "CREATE TABLE LastNames (Id INTEGER PRIMARY KEY AUTOINCREMENT, LName TEXT NOT NULL COLLATE NOCASE, Chances INTEGER);"
            "CREATE INDEX IndexLName_LastNames ON LastNames (LName);"
            "INSERT INTO FirstNames (FName, Chances) VALUES ('Mike', 9), ('Zeke', NULL), ('Abe', 4);");
    }
    // The database is closed here because its file lies in the folders member, which is destroyed
    // only after TearDown.
    void TearDown() override {
        modDatabase::g_dbStats.Close();
        modGlobals::ResetGameData(0);
    }
    // name -> weight of the first-name pool
    std::map<std::string, std::int16_t> FirstNames() {
        // A map makes the comparison independent of the pool's order. A name that stood in the
        // pool twice would show up once here, with its later weight.
        std::map<std::string, std::int16_t> m;
        for (const auto& p : *modGlobals::g_oFirstNames) m[p->GetName()] = p->iChances;
        return m;
    }
    void WriteNames(const std::string& sFirst, const std::string& sLast) {
        Write(folders.ProgramFolder() / "names" / "firstnames.txt", sFirst);
        Write(folders.ProgramFolder() / "names" / "lastnames.txt", sLast);
    }
    testing_support::TempFolders folders;
};

TEST_F(NameFiles, SixHeadingsThenPairsThenTheTableRows) {
    // Items are read one after another, with commas and line ends both separating them. Six
    // first-name headings are skipped, but only five for last names; after that the items are
    // taken in pairs of name and weight.
    WriteNames("FirstName,Chances,Set,Version,Count,Notes\nJohn,5\nMike,3\n\"Lee, Jr\",2\nJohn,8\nAl,abc\nBo,70000\n",
               "LastName,Chances,Set,Version,Count\nSmith,12\n");
    modNavigation::LoadNameFiles();
    const auto names = FirstNames();
    EXPECT_EQ(names.at("John"), 5) << "a repeated name keeps its first weight";
    EXPECT_EQ(names.at("Mike"), 3) << "the file's weight, not the table's";
    EXPECT_EQ(names.at("Lee, Jr"), 2) << "a quoted item may hold a comma";
    EXPECT_EQ(names.at("Al"), 0);
    // 70000 does not fit the 16-bit weight and becomes 0, like the text "abc", instead of wrapping
    // round to 4464.
    EXPECT_EQ(names.at("Bo"), 0);
    EXPECT_EQ(names.at("Zeke"), 1) << "an empty Chances reads as 1";
    EXPECT_EQ(names.at("Abe"), 4);
    // Five different names come from the file and two, Zeke and Abe, from the table alone; John's
    // repeat and the table's Mike add none.
    EXPECT_EQ(names.size(), 7u);
    // New names became rows; the pool's ids are the table's.
    const auto row = modDatabase::g_dbStats.QueryRow("SELECT Id, Chances FROM FirstNames WHERE FName = 'John'");
    ASSERT_TRUE(row);
    // The new row is stored without a weight; the 5 from the file lives in the pool alone.
    EXPECT_TRUE((*row)["Chances"].IsNull());
    EXPECT_EQ(modGlobals::g_oFirstNames->ItemById((*row)["Id"].AsLong())->GetName(), "John");
    ASSERT_EQ(modGlobals::g_oLastNames->Count(), 1);
    EXPECT_EQ(modGlobals::g_oLastNames->Item(1)->GetName(), "Smith");
    EXPECT_EQ(modGlobals::g_oLastNames->Item(1)->iChances, 12);

    // A second run adds nothing new and changes no weight.
    modNavigation::LoadNameFiles();
    // John now has a table row with an empty weight, which by itself would read as 1. That he
    // still has 5 shows that the file's weight goes before the table's on later runs too.
    EXPECT_EQ(FirstNames(), names);
}

TEST_F(NameFiles, SevenHeadingsShiftThePairsAndLastNamesSkipFive) {
    // Skipping six items leaves the seventh heading as the first name. The pairs become g with
    // John, 5 with Mike, and 3 with nothing after it. Words in the weight place are not numbers
    // and give 0.
    WriteNames("a\nb\nc\nd\ne\nf\ng\nJohn\n5\nMike\n3\n", "A,B,C,D,E\nJones,7\n");
    modNavigation::LoadNameFiles();
    const auto names = FirstNames();
    EXPECT_EQ(names.at("g"), 0);   // its weight item is John
    EXPECT_EQ(names.at("5"), 0);   // its weight item is Mike
    EXPECT_EQ(names.count("3"), 0u) << "a name without a weight is not taken";
    EXPECT_EQ(names.count("John"), 0u);
    EXPECT_EQ(modGlobals::g_oLastNames->Item(1)->GetName(), "Jones");
}

TEST_F(NameFiles, MissingFirstNameFileLoadsNothing) {
    Write(folders.ProgramFolder() / "names" / "lastnames.txt", "A,B,C,D,E\nJones,7\n");
    modNavigation::LoadNameFiles();
    // Not even the table's Mike, Zeke and Abe are loaded, and the last names are left out although
    // their file is there.
    EXPECT_EQ(modGlobals::g_oFirstNames->Count(), 0);
    EXPECT_EQ(modGlobals::g_oLastNames->Count(), 0);
}

// A name file larger than any real one (a replaced file) is not read at all:
// the last names here are a sparse file of gigabytes.
TEST_F(NameFiles, AnOversizedNameFileIsNotRead) {
    WriteNames("FirstName,Chances,Set,Version,Count,Notes\nJohn,5\n", "A,B,C,D,E\nJones,7\n");
    namespace fs = std::filesystem;
    const fs::path first = folders.ProgramFolder() / "names" / "firstnames.txt";
    const fs::path last = folders.ProgramFolder() / "names" / "lastnames.txt";
    // Growing a file this way fills it with zero bytes after the names. One byte over the limit is
    // already too much.
    fs::resize_file(first, clsDelimitedReader::kMostSize + 1);
    // The shift is done in a 64-bit type because four gigabytes do not fit into a 32-bit int.
    fs::resize_file(last, std::uintmax_t{4} << 30);
    modNavigation::LoadNameFiles();
    EXPECT_EQ(modGlobals::g_oFirstNames->Count(), 0);
    EXPECT_EQ(modGlobals::g_oLastNames->Count(), 0);
    // With the first-name file back at the limit its names load, while the last-name file is still
    // too large and leaves its pool empty. One oversized file thus does not hold back the other
    // here.
    fs::resize_file(first, clsDelimitedReader::kMostSize); // at the limit it is read
    modNavigation::LoadNameFiles();
    EXPECT_EQ(FirstNames().at("John"), 5);
    EXPECT_EQ(modGlobals::g_oLastNames->Count(), 0);
}

TEST(modNavigation, HelmetPathsFallBackToTheDefault) {
    testing_support::TempFolders folders;
    const auto team = folders.ProgramFolder() / "graphics" / "helmets" / "team";
    const auto black = folders.ProgramFolder() / "graphics" / "helmets" / "black";
    // With no picture in the folder, not even the default, the path is empty.
    EXPECT_EQ(modNavigation::GetHelmetPath("New Team"), "");
    Write(team / "default.gif", "x");
    EXPECT_EQ(modNavigation::GetHelmetPath("New Team"), (team / "default.gif").string());
    Write(team / "new_team-t.gif", "x");
    // The file name is made from the team name in small letters with an underscore for the blank,
    // followed by "-t.gif". Once that file exists it goes before the default.
    EXPECT_EQ(modNavigation::GetHelmetPath("New Team"), (team / "new_team-t.gif").string());
    Write(black / "abc.gif", "x");
    EXPECT_EQ(modNavigation::GetBlackHelmetPath("ABC"), (black / "abc.gif").string());
    // An edited abbreviation never reaches outside the helmet folder.
    Write(folders.ProgramFolder() / "graphics" / "helmets" / "x.gif", "x");
    // The file x.gif does exist one folder up, so the empty path comes from refusing the name and
    // not from a missing picture.
    EXPECT_EQ(modNavigation::GetBlackHelmetPath("../x"), "");
}

TEST(modNavigation, RatingDotsByBand) {
    using modNavigation::RatingDot;
    // Compares the bare file name, so the table stays free of folders; the folder is checked once,
    // at the end.
    auto file = [](const RatingDot& d) { return std::filesystem::path(d.sPath).filename().string(); };
    struct Case { RatingDot dot; const char* file; const char* word; };
    // Values lie on both sides of a band's edge. Plain ratings change at halves: 1.49 is red, 1.5
    // orange. Scout levels run the other way, with 1 the best, and 0 or a level between whole
    // numbers gives red. Gameplan turns blue at 81 and leaves red at 36, develop does so at 91 and
    // 56, and percent as soon as 79 and 29 are passed. For service ranks 2 is yellow and 3 red,
    // while 0, 1 and 4 are blue.
    const Case cases[] = {
        {modNavigation::GetRatingImage(1.49), "red-dot.gif", "Poor"},
        {modNavigation::GetRatingImage(1.5), "orange-dot.gif", "Below Average"},
        {modNavigation::GetRatingImage(4.49), "green-dot.gif", "Good"},
        {modNavigation::GetRatingImage(4.5), "blue-dot.gif", "Very Good"},
        {modNavigation::GetRatingImage(-2), "red-dot.gif", "Poor"},
        {modNavigation::GetScoutLevelImage(5), "red-dot.gif", "Poor"},
        {modNavigation::GetScoutLevelImage(0), "red-dot.gif", "Poor"},
        {modNavigation::GetScoutLevelImage(2.5), "red-dot.gif", "Poor"},
        {modNavigation::GetScoutLevelImage(4), "orange-dot.gif", "Below Average"},
        {modNavigation::GetScoutLevelImage(1), "blue-dot.gif", "Very Good"},
        {modNavigation::GetGameplanRatingImage(80), "green-dot.gif", "Good"},
        {modNavigation::GetGameplanRatingImage(81), "blue-dot.gif", "Very Good"},
        {modNavigation::GetGameplanRatingImage(36), "orange-dot.gif", "Below Average"},
        {modNavigation::GetGameplanRatingImage(35), "red-dot.gif", "Poor"},
        {modNavigation::GetDevelopRatingImage(90), "green-dot.gif", "Good"},
        {modNavigation::GetDevelopRatingImage(91), "blue-dot.gif", "Very Good"},
        {modNavigation::GetDevelopRatingImage(56), "orange-dot.gif", "Below Average"},
        {modNavigation::GetDevelopRatingImage(55), "red-dot.gif", "Poor"},
        {modNavigation::GetPercentRatingImage(79), "green-dot.gif", "Good"},
        {modNavigation::GetPercentRatingImage(79.5), "blue-dot.gif", "Very Good"},
        {modNavigation::GetPercentRatingImage(29.5), "orange-dot.gif", "Below Average"},
        {modNavigation::GetPercentRatingImage(29), "red-dot.gif", "Poor"},
        {modNavigation::GetServiceRankImage(1), "blue-dot.gif", "Very Good"},
        {modNavigation::GetServiceRankImage(0), "blue-dot.gif", "Very Good"},
        {modNavigation::GetServiceRankImage(4), "blue-dot.gif", "Very Good"},
        {modNavigation::GetServiceRankImage(2), "yellow-dot.gif", "Average"},
        {modNavigation::GetServiceRankImage(3), "red-dot.gif", "Poor"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file(c.dot), c.file) << c.word;
        EXPECT_EQ(c.dot.sWord, c.word);
    }
    EXPECT_EQ(std::filesystem::path(cases[0].dot.sPath).parent_path(),
              platform::ProgramFolder() / "graphics" / "screens" / "misc");
}
