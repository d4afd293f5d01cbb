#pragma once
// What a click on a link of a shown page does. The pages are files of the
// open save, written by the game but lying in a folder that other players copy
// and hand around, so a link is followed only to another page inside the
// folders pages come from; a web address opens in the desktop's own browser,
// and anything else (another scheme, a file elsewhere, a page that is not
// there) does nothing, so the window never loses the page it shows.
#include <filesystem>
#include <string>
#include <vector>

namespace modPageLinks {

enum class eLinkAction {
    Nothing,     // the click is passed over
    Anchor,      // a place on the same page (sTarget: the anchor's name)
    Follow,      // another page (page: its file)
    OpenOutside, // a web address for the desktop's browser (sTarget: the address)
};

struct LinkTarget {
    eLinkAction eAction = eLinkAction::Nothing;
    std::filesystem::path page;
    std::string sTarget;
};

// sHref: the link as the page gives it; pageFolder: the folder of the page
// shown, against which a relative link resolves; roots: the folders whose
// pages may be shown.
LinkTarget ResolveLink(const std::string& sHref, const std::filesystem::path& pageFolder,
                       const std::vector<std::filesystem::path>& roots);

} // namespace modPageLinks
