/*
 * Checks how names written by the game and names typed by a user become paths. The first are
 * mapped as whole relative paths, the second reduced to a single file name inside a given folder.
 * Tests that resolve real folders create TempFolders first and compare against its data and
 * program folders.
 */
#include "platform/Paths.h"

#include "support/TempFolders.h"

#include <gtest/gtest.h>

using namespace platform;
namespace fs = std::filesystem;

TEST(Paths, GamePathsMapToLowerCaseNamesWithForwardSlashes) {
    EXPECT_EQ(MapGamePath("\\saves\\"), fs::path("saves"));
    EXPECT_EQ(MapGamePath("\\graphics\\Skins\\Default\\CloseBtn.jpg"), fs::path("graphics/skins/default/closebtn.jpg"));
    // A folder named without its closing separator maps like one named with it,
    // so a file appended afterwards lands in the installed folder.
    EXPECT_EQ(MapGamePath("\\graphics\\skins\\Default"), fs::path("graphics/skins/default"));
    EXPECT_EQ(MapGamePath("\\graphics\\Fields\\FieldNormal.JPG"), fs::path("graphics/fields/fieldnormal.jpg"));
    EXPECT_EQ(MapGamePath("Names\\firstnames.txt"), fs::path("names/firstnames.txt"));
    EXPECT_EQ(MapGamePath("current\\data\\"), fs::path("current/data"));
    // Climbing out with .. is refused by an exception, not trimmed to something that fits.
    EXPECT_THROW(MapGamePath("\\saves\\..\\..\\etc"), std::invalid_argument);
}

TEST(Paths, TypedNamesCannotLeaveTheirFolder) {
    testing_support::TempFolders folders;
    const fs::path saves = DataPath("\\saves\\");
    // The explicit length of 8 keeps the bytes after the embedded NUL, where a plain literal would
    // end at "nul".
    for (const std::string& typed : std::vector<std::string>{"../../etc/passwd", "..", ".", "/abs/path", "a/b\\c", "..\\up", "", "  ", "...",
                              std::string("nul\0byte", 8), "tab\there", "con:name?*"}) {
        const std::string safe = SafeFileName(typed);
        EXPECT_FALSE(safe.empty()) << typed;
        EXPECT_EQ(safe.find('/'), std::string::npos) << typed;
        EXPECT_EQ(safe.find('\\'), std::string::npos) << typed;
        EXPECT_NE(safe, "..");
        EXPECT_NE(safe.front(), '.') << typed;
        const fs::path child = ChildPath(saves, typed);
        // Equality holds for a direct child alone, and relies on DataPath having dropped the
        // closing separator.
        EXPECT_EQ(child.parent_path(), saves) << typed;
    }
    // Unlike mapped game paths, ordinary typed names keep their capitals and spaces.
    EXPECT_EQ(SafeFileName("My League 2027"), "My League 2027");
    EXPECT_EQ(SafeFileName("ABC_John_Smith.jpg"), "ABC_John_Smith.jpg");
}

TEST(Paths, UserFoldersAreMadeUnderTheDataFolder) {
    testing_support::TempFolders folders;
    EnsureUserFolders();
    for (const char* sub : {"saves", "current/data", "testing", "multiplayer", "gameplan", "gamelogs"})
        EXPECT_TRUE(fs::is_directory(folders.DataFolder() / sub)) << sub;
    EXPECT_EQ(AssetPath("graphics\\x.png"), folders.ProgramFolder() / "graphics/x.png");
}
