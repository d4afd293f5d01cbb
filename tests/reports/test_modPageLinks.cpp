/*
 * Builds two save folders on disk, one of them holding a symbolic link into the other, and runs a
 * table of link texts through ResolveLink as if they stood on a page in the first save's reports
 * folder. Each row gives the expected action and target text; rows to be followed are also checked
 * for the folder of the resolved page.
 */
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
        // An output stream creates a file but not its folder, so the folder has to exist first.
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "<html></html>";
    }
    // By its path the link lies inside the save, but its real location is in the other save. That
    // separates a check of the resolved path from a plain comparison of path text.
    fs::create_symlink(other / "reports", save / "linked");
    // This is the folder of the page, not a page file, so "../playercard/player12.htm" leads to
    // the save's playercard folder.
    const fs::path page = save / "reports";
    const std::vector<fs::path> roots{page, save};
    // Made canonical so that the comparison below still holds when the temporary folder is itself
    // reached through a link.
    const fs::path card = fs::weakly_canonical(save / "playercard" / "player12.htm");

    struct Case {
        std::string sHref;
        eLinkAction eAction;
        std::string sTarget;
    };
    // The box.htm of the other save exists, so its rows are refused for where it lies, not for
    // being absent. "%20" has to be decoded to find "player 13.htm".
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
        // The rows to follow name player12.htm or "player 13.htm", which share the playercard
        // folder, so one expected folder serves them all.
        if (c.eAction == eLinkAction::Follow) {
            EXPECT_EQ(target.page.parent_path(), card.parent_path());
        }
    }
}
