// The frame every league and team page shares: the head with the style sheet
// and the window-opening script, the outer table, the header row with its
// picture and caption, the optional links row and the closing lines. The odd
// tags (a "</span>" that closes nothing, an unclosed font) are kept: pages of
// older saves look the same beside new ones.
#include "reports/modScreenReports.h"

#include "platform/OwnFiles.h"

#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "reports/modPlayerCard.h"

#include <stdexcept>

namespace modScreenReports {

namespace fs = std::filesystem;

// Appends the frame from the html tag down to the end of the header table's own row. The body and
// the outer table stay open, so the caller goes on with OpenContentRow and must end with ClosePage
// or ClosePageWithTable, which close them. Lines are added at the end of the page, and nothing
// already in it is cleared.
void OpenPage(PageLines& page, const Frame& f) {
    page.insert(page.end(),
                {"<html>",
                 "<head><meta charset=utf-8><title>" + f.sTitle + "</title><link rel=stylesheet type=text/css href=../htmlfiles/styles.css>",
                 "<script language=JavaScript type=text/JavaScript>", "<!--",
                 "function OpenBrowserWindow(theURL,winName,features) { //v2.0", "  window.open(theURL,winName,features);",
                 f.bShortScriptBrace ? " }" : "  }", "//-->", "</script>", "</head>", "",
                 "<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>", "", "<table cellpadding=10 cellspacing=0>",
                 "<tr><td width=100% align=center colspan=" + std::to_string(f.iFirstSpan) + ">", "",
                 "<table cellpadding=0 cellspacing=0 width=100%>"});
    // Shared by every banner except the team form, which shows a picture from the helmets folder
    // instead.
    const std::string sLogo = R"(  <img border=0 src=../htmlfiles/sidelinecol.jpg width="266" height="111">)";
    switch (f.banner) {
    case eBanner::League:
        page.push_back("<tr><td class=c8 width=100>");
        page.push_back(sLogo + "</td><td class=c8><center>" + f.sCaption + "</span></center></td>");
        break;
    case eBanner::Schedule:
        page.push_back("<tr><td class=c8 width=100>");
        // The caption cell stays open here, and the closing cell tag at the start of the default
        // sBannerEnd ends it.
        page.push_back(sLogo + "</td><td class=c8><center>" + f.sCaption + "</span></center>");
        break;
    case eBanner::Ranking:
        page.push_back("<tr><td class=c8 width=100>");
        page.push_back(sLogo + "</td>");
        page.push_back("<td class=c8><center>" + f.sCaption + "</span></center></td>");
        break;
    case eBanner::Wide:
        page.push_back("<tr><td class=c8 width=276>");
        page.push_back(sLogo + "</td>");
        page.push_back("  <td class=c8 width=65%><center>" + f.sCaption + "</span></center></td></tr>");
        break;
    case eBanner::Team:
        page.push_back("<tr><td class=c8 width=100><img border=0 src=../helmets/" + f.sHelmet +
                       "></td><td class=c8><center>" + f.sCaption + "<br><font size=3>" + f.sSubtitle +
                       "</span></center></td><td class=c3 colspan=1 width=100>");
        break;
    }
    // The links line is a table row, so it has to go in before the header table is closed below.
    // An empty text adds no line at all.
    if (!f.sLinksRow.empty())
        page.push_back(f.sLinksRow);
    // The team form ends with fixed lines and ignores sBannerEnd; the other banners write it.
    if (f.banner == eBanner::Team)
        page.insert(page.end(), {"</table>", "", "</td></tr>"});
    else
        page.insert(page.end(), {f.sBannerEnd, "</td></tr>", ""});
}

void OpenContentRow(PageLines& page, int iSpan) {
    page.push_back("<tr><td width=100% align=center colspan=" + std::to_string(iSpan) + ">");
}

void ClosePage(PageLines& page) { page.insert(page.end(), {"</td></tr>", "", "</table>", "", "</body>"}); }

// For a page that opened a table with ContentTable and has not ended it: one more table tag goes
// first, then the same closing as ClosePage.
void ClosePageWithTable(PageLines& page) {
    page.insert(page.end(), {"</table>", "", "</td></tr>", "", "</table>", "", "</body>"});
}

std::string ContentTable() { return "<table cellspacing=1 cellpadding=2 width=100% class=standard>"; }

std::string LinksRow(const std::vector<std::pair<std::string, std::string>>& links) {
    std::string s = "<tr><td class=c3 colspan=3><b>Links: ";
    // The separator stands before each link and the last one is added after the loop, so two links
    // give "| A | B |" and an empty list still gives a row with a single bar. Targets are written
    // without quotes, so they must hold no spaces.
    for (const auto& [sTarget, sLabel] : links)
        s += " | <a href=" + sTarget + ">" + sLabel + "</a>";
    return s + " |</b></td></tr>";
}

// Team 12 links to team12.htm. The name is escaped here, so callers pass it raw; the id is not
// looked up.
std::string TeamCell(std::int16_t iTeam, const std::string& sName) {
    const std::string sFile = "team" + std::to_string(iTeam) + ".htm";
    return "<td class=c6><b><a href=\"" + sFile + "\">" + modHTML::HtmlEscape(sName) + "</a></b></td>";
}

const clsTeam& SiteTeam(std::int32_t lTeam) {
    // Throwing here stops a page while it is still being built, before SavePage is reached. The
    // answer is a reference, so it should not be kept after the team leaves the list.
    const auto p = modGlobals::g_oTeams->ItemById(lTeam);
    if (!p)
        throw std::runtime_error("team " + std::to_string(lTeam) + " is not in the league");
    return *p;
}

fs::path ReportsFolder() {
    // The folder is worked out and made on each call, so the answer follows the save that is open
    // at that moment.
    const fs::path folder = modPlayerCard::SavePageFolder("reports");
    platform::MakeRealFolder(folder);
    return folder;
}

void SavePage(const fs::path& path, const PageLines& page) { modPlayerCard::WritePage(path, page); }

} // namespace modScreenReports
