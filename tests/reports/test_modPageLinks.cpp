#include "reports/modPageLinks.h"

#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using modPageLinks::eLinkAction;

// A page of a save links its neighbours; nothing else a page can name is
// shown in the page window, and only web addresses leave it (for the desktop's
// browser).
TEST(PageLinks, OnlyPagesOfTheSaveAreFollowed) {
    testing_support::TempFolders folders;
    const fs::path save = folders.DataFolder() / "saves" / "My League";
    const fs::path other = folders.DataFolder() / "saves" / "Other";
    for (const fs::path& p : {save / "reports" / "box.htm", save / "playercard" / "player12.htm",
                              save / "playercard" / "player 13.htm", other / "reports" / "box.htm"}) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "<html></html>";
    }
    fs::create_symlink(other / "reports", save / "linked");
    const fs::path page = save / "reports";
    const std::vector<fs::path> roots{page, save};
    const fs::path card = fs::weakly_canonical(save / "playercard" / "player12.htm");

    struct Case {
        std::string sHref;
        eLinkAction eAction;
        std::string sTarget;
    };
    const Case cases[] = {
        {"../playercard/player12.htm", eLinkAction::Follow, ""},
        {" ../playercard/player12.htm#games ", eLinkAction::Follow, ""},
        {"..\\playercard\\player12.htm", eLinkAction::Follow, ""},
        {"../playercard/player%2013.htm", eLinkAction::Follow, ""},
        {"file://" + card.string(), eLinkAction::Follow, ""},
        {"#top", eLinkAction::Anchor, "top"},
        {"https://example.org/league", eLinkAction::OpenOutside, "https://example.org/league"},
        {"HTTP://example.org", eLinkAction::OpenOutside, "HTTP://example.org"},
        {"mailto:coach@example.org", eLinkAction::Nothing, ""},
        {"javascript:history.go(-1)", eLinkAction::Nothing, ""},
        {"ftp://example.org/file", eLinkAction::Nothing, ""},
        {"file:///etc/passwd", eLinkAction::Nothing, ""},
        {"/etc/passwd", eLinkAction::Nothing, ""},
        {"../../Other/reports/box.htm", eLinkAction::Nothing, ""},
        {"../linked/box.htm", eLinkAction::Nothing, ""}, // through a link to another save
        {"file://server/share/page.htm", eLinkAction::Nothing, ""},
        {"../playercard/player99.htm", eLinkAction::Nothing, ""}, // no such page
        {"../playercard", eLinkAction::Nothing, ""},               // a folder
        {"../playercard/player12.htm%00.png", eLinkAction::Nothing, ""},
        {"", eLinkAction::Nothing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sHref);
        const auto target = modPageLinks::ResolveLink(c.sHref, page, roots);
        EXPECT_EQ(target.eAction, c.eAction);
        EXPECT_EQ(target.sTarget, c.sTarget);
        if (c.eAction == eLinkAction::Follow)
            EXPECT_EQ(target.page.parent_path(), card.parent_path());
    }
}

// A folder asked after name by name answers as FileThere does for the whole
// path: whatever form the folder is given in, for files there and not, a
// folder rather than a file, a link to a file, and while files or folders are
// promised.
TEST(PageLinks, AFolderAskedNameByNameAnswersAsTheWholePathDoes) {
    testing_support::TempFolders folders;
    const fs::path cards = folders.DataFolder() / "saves" / "My League" / "playercard";
    fs::create_directories(cards / "player9.htm"); // a folder, not a card
    std::ofstream(cards / "player12.htm") << "<html></html>";
    fs::create_symlink(cards / "player12.htm", cards / "player15.htm"); // a link, followed to the card
    const fs::path other = folders.DataFolder() / "saves" / "My League" / "reports";
    fs::create_directories(other);

    const std::vector<fs::path> forms = {cards, cards / "", cards / "." / "", cards.parent_path() / "reports" / ".." / "playercard"};
    const std::vector<std::string> names = {"player12.htm", "player13.htm", "player9.htm", "player14.htm",
                                            "player15.htm"};
    auto expectSame = [&](const char* sWhen) {
        for (const fs::path& folder : forms) {
            const modPageLinks::FolderFiles files(folder);
            for (const std::string& sName : names)
                EXPECT_EQ(files.There(sName), modPageLinks::FileThere(folder / sName))
                    << sWhen << ": " << folder << " " << sName;
        }
    };
    expectSame("nothing promised");
    EXPECT_TRUE(modPageLinks::FolderFiles(cards).There("player12.htm"));
    EXPECT_FALSE(modPageLinks::FolderFiles(cards).There("player13.htm"));
    EXPECT_FALSE(modPageLinks::FolderFiles(cards).There("player9.htm"));
    {
        const modPageLinks::PromisedFiles promised({cards / "player13.htm"});
        expectSame("a card promised");
        EXPECT_TRUE(modPageLinks::FolderFiles(cards).There("player13.htm"));
        EXPECT_FALSE(modPageLinks::FolderFiles(cards).There("player14.htm"));
    }
    {
        const modPageLinks::PromisedFiles promised({other}, true);
        expectSame("another folder promised");
        EXPECT_FALSE(modPageLinks::FolderFiles(cards).There("player14.htm"));
    }
    {
        const modPageLinks::PromisedFiles promised({cards / ""}, true);
        expectSame("the folder promised");
        EXPECT_TRUE(modPageLinks::FolderFiles(cards).There("player14.htm"));
    }
    EXPECT_FALSE(modPageLinks::FolderFiles(cards).There("player14.htm"));
}

// A folder that is not there holds nothing, so its names need not be asked
// after, unless something in it is promised; a folder that is there may hold
// anything, even when it holds nothing yet.
TEST(PageLinks, AFolderMayHoldFilesOnlyWhenItIsThereOrSomethingIsPromised) {
    testing_support::TempFolders folders;
    const fs::path missing = folders.DataFolder() / "saves" / "My League" / "playercard";
    const fs::path empty = folders.DataFolder() / "saves" / "My League" / "boxscores";
    fs::create_directories(empty);
    const fs::path file = folders.DataFolder() / "saves" / "My League" / "notes.txt";
    std::ofstream(file) << "not a folder";

    EXPECT_FALSE(modPageLinks::FolderFiles(missing).MayHold());
    EXPECT_FALSE(modPageLinks::FolderFiles(missing / "").MayHold());
    EXPECT_FALSE(modPageLinks::FolderFiles(file).MayHold());
    EXPECT_TRUE(modPageLinks::FolderFiles(empty).MayHold());
    {
        const modPageLinks::PromisedFiles promised({missing / "player3.htm"});
        const modPageLinks::FolderFiles cards(missing);
        EXPECT_TRUE(cards.MayHold());
        EXPECT_TRUE(cards.There("player3.htm"));
    }
    {
        const modPageLinks::PromisedFiles promised({missing}, true);
        EXPECT_TRUE(modPageLinks::FolderFiles(missing).MayHold());
    }
    EXPECT_FALSE(modPageLinks::FolderFiles(missing).MayHold());
}
