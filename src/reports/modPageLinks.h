#pragma once
// What a click on a link of a shown page does. The pages are files of the
// open save, written by the game but lying in a folder that other players copy
// and hand around, so a link is followed only to another page inside the
// folders pages come from; a web address opens in the desktop's own browser,
// and anything else (another scheme, a file elsewhere, a page that is not
// there) does nothing, so the window never loses the page it shows.
#include <filesystem>
#include <string>
#include <string_view>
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

// What a written page may link. The site is built by several actions (Create
// website, Update team reports, Update record reports, Update player cards)
// in whatever order the player likes, so a page links another file only when
// a reader can follow the link: the file is there as the page is written, or
// the action writing the page writes it before it ends (a promise held for the
// action's length). Otherwise the page shows the same text without the link;
// the link appears when the page is next written.
bool FileThere(const std::filesystem::path& file);

// The files of one folder asked after one by one, each answered as
// FileThere(folder / name) answers for a plain file name (no separator, no
// "." or ".."). A box score asks after some seventy players' cards, and making
// and normalising each card's whole path cost more than writing its row: the
// folder is normalised once, and while nothing is promised a name is only
// added to it before the file is looked at.
class FolderFiles {
public:
    explicit FolderFiles(const std::filesystem::path& folder);
    bool There(std::string_view sFileName) const;
    // False when nothing is promised and the folder was not there when this
    // was made: then no name needs making to be asked after (a league whose
    // cards were never written has no card folder).
    bool MayHold() const;

private:
    std::filesystem::path m_folder; // normalised
    std::string m_sPrefix;          // the folder's text with its closing separator
    bool m_bFolderThere = false;    // a folder (or a link to one) when this was made
};

class PromisedFiles {
public:
    // bFolders: the paths are folders, and every file directly in one is promised.
    explicit PromisedFiles(std::vector<std::filesystem::path> files, bool bFolders = false);
    ~PromisedFiles();
    PromisedFiles(const PromisedFiles&) = delete;
    PromisedFiles& operator=(const PromisedFiles&) = delete;

private:
    std::vector<std::filesystem::path> m_files;
    bool m_bFolders = false;
};

// sOpenTag + sInner + "</a>" when the file is there, else sInner alone.
std::string LinkIfThere(const std::filesystem::path& file, const std::string& sOpenTag, const std::string& sInner);

} // namespace modPageLinks
