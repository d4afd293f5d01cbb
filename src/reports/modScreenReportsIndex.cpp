// The site's front door: the frameset index (the control panel beside the
// detail frame, which opens on the Top 25) and the control panel, a fixed menu
// of every page of the site with lists for the per-team, per-week and
// per-conference pages.
#include "reports/modScreenReports.h"

#include "league/modRosterAI.h"
#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsLeague.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "platform/OwnFiles.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "reports/modPlayerCard.h"

namespace modScreenReports {

namespace fs = std::filesystem;

namespace {

using modHTML::HtmlEscape;

// A name longer than 15 characters is listed by its abbreviation.
std::string ShortName(const std::string& sName, const std::string& sAbbr) {
    // The length is measured on the raw name, before escaping, so an ampersand counts as one
    // character and not as its longer escaped form. A name of exactly 15 characters is kept and
    // one of 16 gives way to the abbreviation, whose own length is not checked.
    return HtmlEscape(platform::CharacterCount(sName) > 15 ? sAbbr : sName);
}

// Writes one table row with a drop-down list and its Go button. The name serves as the element's
// id and as the argument of the page's LinkUp script, so it must be unique on the page and hold no
// quotes. Entries are pairs of file and text, and both go in as given, so the caller escapes the
// text.
void SelectList(PageLines& page, const std::string& sName, const std::string& sHeading,
                const std::vector<std::pair<std::string, std::string>>& entries, bool bEmptyAfter = true) {
    page.push_back("<tr><td class=c6 width=200>");
    page.push_back("<select NAME=\"" + sName + "\" id=\"" + sName + "\" onchange=\"javascript:number=this.selectedIndex;\">");
    // The heading takes position 0 of the list, which LinkUp treats as no choice, so pressing Go
    // before picking an entry does nothing. HTML allows an option's end tag to be left out, so the
    // team list without it still works.
    page.push_back("<option selected=\"selected\">" + sHeading + (sName == "Teamlinks" ? "" : "</option>"));
    // The value joins the target frame and the file by a question mark, as in "detail?team12.htm",
    // which LinkUp splits again.
    for (const auto& [sFile, sText] : entries)
        page.push_back("<option value=\"detail?" + sFile + "\">" + sText + "</option>");
    page.insert(page.end(), {"</select>", ""});
    page.push_back("<input TYPE=\"BUTTON\" VALUE=\"Go\" onClick=\"LinkUp('" + sName + "')\">");
    page.push_back("</td></tr>");
    if (bEmptyAfter)
        page.push_back("");
}

std::string Entry(const std::string& sFile, const std::string& sText) {
    // The link names its own target because the panel's base tag would otherwise send it to "cp"
    // and not to the detail frame.
    return "<tr><td class=c6 width=200><a href=" + sFile + " target=\"detail\">" + sText + "</a></td></tr>";
}

} // namespace

void WriteIndexPage(const fs::path& path) {
    // The site's style sheet follows the program's.
    const fs::path sheet = modPlayerCard::SavePageFolder("htmlfiles") / "styles.css";
    // Copied anew each time the index is written, so changes made to the save's copy of the sheet
    // are lost. The pages find it by the relative path ../htmlfiles/styles.css from the reports
    // folder.
    platform::CopyFileReplacing(platform::AssetPath("\\htmlfiles\\styles.css"), sheet);
    // The frame name "detail" is used by the control panel's links and by LinkUp, so it can't be
    // changed here alone. Both frame sources are bare file names, so cp.html and top25.htm have to
    // lie beside the index.
    PageLines page{
        "<html><head><meta charset=utf-8><title>" + HtmlEscape(modGlobals::g_oLeague->GetLeagueAbbr()) + " League Site</title></head>",
        "",
        R"(<frameset rows="*">)",
        R"(<frameset cols="250,*" frameborder="0" framespacing="0" border="0">)",
        R"(<frame name="controlpanel" src="cp.html" scrolling="no" data-target-frame="detail" target="cp">)",
        R"(<frame name="detail" id="detail" src="top25.htm"></frameset>)",
        "<noframes>",
        "  <body>",
        "",
        "  <p>This page only works on browsers that support frames.</p>",
        "",
        "  </body>",
        "  </noframes></frameset></html>"};
    SavePage(path, page);
}

// Every page of the site is listed by its fixed name, written yet or not: the
// team pages, records and cards come from the menu's other site items, and a
// page of another stage (an offseason list in the season) from that stage.
void WriteControlPanel(const fs::path& path) {
    // LinkUp splits the chosen value at the question mark. "detail?schedule7.htm" gives two parts
    // and loads schedule7.htm into top.detail, while a value without the mark replaces the whole
    // window. A second question mark would make three parts, and then nothing happens, so file
    // names must not contain one.
    PageLines page{"<head><meta charset=utf-8><title>Control Panel</title><link rel=stylesheet type=text/css href=../htmlfiles/styles.css>",
                   "",
                   R"(<SCRIPT LANGUAGE="javascript">)",
                   "",
                   "function LinkUp(cname){",
                   "if (document.getElementById(cname).selectedIndex<1){ return; }",
                   "Link=document.getElementById(cname).options[document.getElementById(cname).selectedIndex].value."
                   "split('?');",
                   "if (Link.length==1){",
                   "  window.top.location=Link[0];",
                   "}",
                   "if (Link.length==2){",
                   "  eval('top.'+Link[0]+'.location=Link[1];');",
                   "}",
                   "}",
                   "",
                   "</script>",
                   R"(<base target="cp">)",
                   "</head>",
                   "",
                   R"(<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0 bgcolor="#FFFFFF">)",
                   "",
                   "<table cellspacing=0 cellpadding=0 width=250>",
                   "<tr><td class=c6 width=200>",
                   R"(  <img border=0 src=../htmlfiles/sidelinelogo.jpg width="200" height="83"></td></tr>)",
                   "</table>",
                   "",
                   "<table cellspacing=1 cellpadding=2 width=200 class=standard>",
                   "<tr><td class=c2 width=200>Select team</td></tr>"};
    // One name order for the three team lists.
    std::vector<std::int16_t> aiTeams{0};
    // Slot 0 is only a filler, so the team ids begin at index 1.
    for (const auto& p : *modGlobals::g_oTeams)
        aiTeams.push_back(p->Id);
    // The count passed leaves the filler out: three teams make a vector of four and a count of 3.
    // The sort has to come before the lists are built, since teamEntries reads this vector in the
    // order it finds.
    modRosterAI::SortTeamsByName(aiTeams, static_cast<std::int16_t>(aiTeams.size() - 1), 0);
    // Builds the entries of one list from the shared order. The suffix picks the page: for team
    // 12, "" gives team12.htm, "commits" gives team12commits.htm and "gamerec" gives
    // team12gamerec.htm.
    auto teamEntries = [&](const std::string& sSuffix) {
        std::vector<std::pair<std::string, std::string>> entries;
        for (std::size_t i = 1; i < aiTeams.size(); ++i) {
            const auto p = modGlobals::g_oTeams->ItemById(aiTeams[i]);
            // An id without a team is left out of the list, whereas SiteTeam would throw and lose
            // the whole panel.
            if (p)
                entries.emplace_back("team" + N(p->Id) + sSuffix + ".htm", ShortName(p->GetTeamName(), p->GetTeamAbbr()));
        }
        return entries;
    };
    SelectList(page, "Teamlinks", "Teams", teamEntries(""));
    page.push_back("<tr><td class=c1 width=200>Season</td></tr>");
    std::vector<std::pair<std::string, std::string>> weeks;
    // Weeks 1 to 21 are listed whatever the current week is, from schedule1.htm to schedule21.htm.
    for (int w = 1; w <= 21; ++w)
        weeks.emplace_back("schedule" + N(w) + ".htm", "Week" + N(w));
    SelectList(page, "Weeklinks", "Week schedule", weeks);
    // These names are repeated by hand, so a page that gets another file name must be changed here
    // as well; nothing checks that the two agree.
    page.insert(page.end(), {Entry("standings.htm", "League standings"), Entry("leagueleaders.htm", "League leaders"),
                             Entry("weekleaders.htm", "Weekly leaders"), Entry("top25.htm", "Top 25 polls"),
                             Entry("dmcs.htm", "DMCS/CPU ranking"), ""});
    page.push_back("<tr><td class=c1 width=200>Offseason</td></tr>");
    page.insert(page.end(), {Entry("oclist.htm", "Available assistants"),
                             Entry("transferlist.htm", "Potential player transfers"),
                             Entry("aelist.htm", "Atlantic East recruits"), Entry("selist.htm", "Southeast recruits"),
                             Entry("mwlist.htm", "Midwest recruits"), Entry("gplist.htm", "Great Plains recruits"),
                             Entry("wlist.htm", "West recruits")});
    SelectList(page, "Commitlinks", "Team commits", teamEntries("commits"));
    page.push_back("<tr><td class=c1 width=200>Records</td></tr>");
    page.push_back(Entry("leaguegamerec.htm", "League records"));
    std::vector<std::pair<std::string, std::string>> confs;
    // Conferences keep the order of their collection; only the teams are sorted by name.
    // Conference 3 links to conf3gamerec.htm.
    for (const auto& p : *modGlobals::g_oConferences)
        confs.emplace_back("conf" + N(p->Id) + "gamerec.htm", ShortName(p->GetConfName(), p->GetConfAbbr()));
    SelectList(page, "CRecordlinks", "Conf records", confs, false);
    SelectList(page, "Recordlinks", "Team records", teamEntries("gamerec"));
    // Every list and link above is a row of one table, which is closed only here.
    page.insert(page.end(), {"</table>", "", "</body></html>"});
    SavePage(path, page);
}

} // namespace modScreenReports
