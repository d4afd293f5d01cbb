/*
 * Turns the raw text of a clicked link into an action, starting from Nothing, so every early
 * return leaves the click without effect. The scheme is read first and settles web addresses and
 * refused schemes; what remains is stripped, decoded and made canonical in that order. Only then
 * is the file tested against the roots, because the test compares resolved paths.
 */
#include "reports/modPageLinks.h"

#include <algorithm>
#include <cctype>

namespace modPageLinks {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for a negative char, which bytes above 127 can be.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The scheme of an address ("http" of "http://..."); empty for a path.
std::string SchemeOf(const std::string& s) {
    // A colon at index 1 is taken for a drive letter, so "C:/a.htm" has no scheme and goes on as a
    // path.
    const std::size_t nColon = s.find(':');
    if (nColon == std::string::npos || nColon < 2 || !std::isalpha(static_cast<unsigned char>(s[0])))
        return std::string();
    for (std::size_t i = 1; i < nColon; ++i) {
        const char c = s[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return std::string();
    }
    return Lower(s.substr(0, nColon));
}

// %XX escapes decoded; a zero byte or a broken escape gives nothing.
bool Decode(const std::string& s, std::string& sOut) {
    sOut.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            sOut += s[i];
            continue;
        }
        // Both digits must lie within the text: "%41" becomes "A", while "%4" at the end fails the
        // whole link.
        if (i + 2 >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(s[i + 2])))
            return false;
        const char c = static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
        if (c == '\0')
            return false;
        sOut += c;
        i += 2;
    }
    return true;
}

bool Inside(const fs::path& p, const fs::path& root) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec || base.empty())
        return false;
    const fs::path rel = p.lexically_relative(base);
    return !rel.empty() && *rel.begin() != "..";
}

} // namespace

LinkTarget ResolveLink(const std::string& sHref, const fs::path& pageFolder, const std::vector<fs::path>& roots) {
    LinkTarget t;
    const std::size_t nFirst = sHref.find_first_not_of(" \t\r\n");
    if (nFirst == std::string::npos)
        return t;
    std::string s = sHref.substr(nFirst, sHref.find_last_not_of(" \t\r\n") - nFirst + 1);
    if (s.front() == '#') {
        t.eAction = eLinkAction::Anchor;
        t.sTarget = s.substr(1);
        return t;
    }
    const std::string sScheme = SchemeOf(s);
    if (sScheme == "http" || sScheme == "https") {
        t.eAction = eLinkAction::OpenOutside;
        t.sTarget = s;
        return t;
    }
    if (sScheme == "file") {
        s = s.substr(5);
        if (s.rfind("//localhost/", 0) == 0)
            s = s.substr(11);
        else if (s.rfind("//", 0) == 0 && s.rfind("///", 0) != 0)
            return t; // a file on another machine
        else if (s.rfind("//", 0) == 0)
            s = s.substr(2);
    } else if (!sScheme.empty()) {
        return t; // mailto, javascript and every other scheme
    }
    // The page's own address: the path without its query and anchor.
    std::string sPath;
    // The cut comes before decoding, so an escaped "%23" stays part of the file name instead of
    // starting an anchor.
    if (!Decode(s.substr(0, s.find_first_of("?#")), sPath) || sPath.empty())
        return t;
    std::replace(sPath.begin(), sPath.end(), '\\', '/');
    std::error_code ec;
    // Resolves ".." and symbolic links, so the roots are checked against where the link really
    // leads.
    const fs::path page = fs::weakly_canonical(fs::path(sPath).is_absolute() ? fs::path(sPath) : pageFolder / sPath, ec);
    if (ec || !fs::is_regular_file(page, ec))
        return t;
    if (std::none_of(roots.begin(), roots.end(), [&](const fs::path& root) { return Inside(page, root); }))
        return t;
    t.eAction = eLinkAction::Follow;
    t.page = page;
    return t;
}

} // namespace modPageLinks
