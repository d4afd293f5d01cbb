// The record pages: the top ten of the 38 record categories of one book (the
// league's, a conference's or a team's; game, season or career records).
#include "reports/modScreenReports.h"

#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsLeague.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modGameFlows.h"
#include "platform/OwnFiles.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "reports/modPlayerCard.h"
#include "stats/clsTeamRecordList.h"

#include <array>
#include <stdexcept>

namespace modScreenReports {

namespace fs = std::filesystem;

namespace {

using modHTML::HtmlEscape;

// sField is the key that the record getters take, and it also names the table's anchor on the
// page; sCaption is used for the heading alone.
struct Category {
    const char* sField;
    const char* sCaption;
};
// The blank entry 0 lets category numbers 1 to 38 index the array directly, so 4 is
// QBYardsPassing. The order here is the order of the tables on the page. With fewer entries than
// the stated size, the last ones would hold null pointers, from which no std::string may be built.
constexpr std::array<Category, 39> kCategories{{
    {"", ""},
    {"QBAttempts", "Pass Attempts"},
    {"QBCompletions", "Completions"},
    {"QBLongestPass", "Longest Pass"},
    {"QBYardsPassing", "Yards Passing"},
    {"QBPassingTds", "Passing Tds"},
    {"QBComplPercent", "Completion Percentage"},
    {"QBRating", "QB Rating"},
    {"RBRushes", "Rushes"},
    {"RBYardsRushing", "Yards Rushing"},
    {"RBLongestRun", "Longest Run"},
    {"RBRushTDs", "Rushing TDs"},
    {"RBRushYPC", "Rushing YPC"},
    {"WRReceptions", "Receptions"},
    {"WRYardsReceiving", "Yards Receiving"},
    {"WRLongestRec", "Longest Rec"},
    {"WRRecTDs", "Receiving TDs"},
    {"WRRecYPC", "Receiving YPC"},
    {"OLKeyRunBlocks", "Run Blocks"},
    {"OLPancakes", "Pancakes"},
    {"RetLongPunt", "Longest Punt Return"},
    {"RetAvePunt", "Punt Return Average"},
    {"RetPuntTDs", "Punt Return TDs"},
    {"RetLongKick", "Longest Kick Return"},
    {"RetAveKick", "Kick Return Average"},
    {"RetKickTDs", "Kick Return TDs"},
    {"DefTackles", "Tackles"},
    {"DefSoloTackles", "Solo Tackles"},
    {"DefSacks", "Sacks"},
    {"DefInts", "Interceptions"},
    {"DefTDs", "Defensive TDs"},
    {"PuntGrossAve", "Gross Punting Average"},
    {"PuntNetAve", "Net Punting Average"},
    {"PuntIn20", "Punts Inside 20"},
    {"PuntLong", "Longest Punt"},
    {"FGAttempts", "FG Attempts"},
    {"FGMade", "FG Made"},
    {"FGPercent", "FG Percent"},
    {"FGLong", "Longest FG"},
}};

// An id that is not in the team list gives an empty string, so a record of such a team still gets
// its row.
std::string TeamAbbr(std::int32_t lTeam) {
    const auto p = modGlobals::g_oTeams->ItemById(lTeam);
    return p ? HtmlEscape(p->GetTeamAbbr()) : std::string();
}

// iRank picks the entry in the book and iCategory the field inside that entry. The row has six
// cells, matching the headings in WriteRecordTables.
std::string RecordRow(clsTeamRecord* pBook, std::int16_t iCategory, bool bConfBook, std::int16_t iRank,
                      std::int16_t iKind) {
    const std::string sField = GetRecordFieldName(iCategory);
    std::string sValue = "-", sPlayer = "-", sTeam = "-", sYear = "-", sOpp = "-";
    // A missing book reads as an empty one.
    const clsTeamRecordInd entry = pBook ? pBook->Records(iRank) : clsTeamRecordInd{};
    const double dValue = entry.GetRecordValue(sField);
    // Zero or less counts as no record: the row then keeps its rank and shows five dashes.
    if (dValue > 0) {
        sValue = platform::FormatNumber(platform::RoundTo(dValue, 1));
        sPlayer = HtmlEscape(entry.GetRecordFullName(sField));
        sYear = N(entry.GetRecordYear(sField));
        const std::int16_t iTeam = entry.GetRecordTeam(sField);
        // A game record names its team in every book. A season or career record does so in a
        // conference or league book if a team id is stored; in a team's own book the dash stays.
        if (iKind == 1)
            sTeam = TeamAbbr(iTeam);
        else if (bConfBook && iTeam != 0)
            sTeam = TeamAbbr(iTeam);
        if (iKind == 1) {
            // An opponent id below 1 blanks the cell instead of leaving the dash. Otherwise a home
            // value of 2 gives the bare abbreviation, and other values put @ in front.
            const std::int32_t lOpp = entry.GetRecordOpp(sField);
            if (lOpp < 1)
                sOpp.clear();
            else
                sOpp = (entry.GetRecordHome(sField) == 2 ? "" : "@") + TeamAbbr(lOpp);
        }
    }
    return "<tr><td class=c3>#" + N(iRank) + "</td><td class=c3>" + sValue + "</td><td class=c6><b>" + sPlayer +
           "</b></td><td class=c3>" + sTeam + "</td><td class=c3>" + sYear + "</td><td class=c3>" + sOpp + "</td></tr>";
}

void WriteRecordTables(PageLines& page, bool bConfBook, std::int16_t iKey, std::int16_t iKind) {
    // Slots 1 to 3 hold the team books by kind, and slots 4 to 6 the conference and league books.
    // A team's season book is in slot 2, a conference's in slot 2 + 3 = 5.
    const auto& books = modGlobals::g_oTeamRecords[iKind + (bConfBook ? 3 : 0)];
    // pBook stays in scope for the whole loop because RecordRow gets a bare pointer from it. If
    // there is no book under iKey, the page still gets its 38 tables, filled with dashes.
    const auto pBook = books.ItemById(iKey);
    for (std::int16_t i = 1; i <= 38; ++i) {
        page.push_back("<tr><td width=100% align=center colspan=8>");
        page.push_back("<table cellspacing=1 cellpadding=2 width=70% class=standard>");
        page.push_back("<tr><td class=c2 colspan=6><a name=\"" + GetRecordFieldName(i) + "\"><b>" +
                       GetRecordCaption(i) + "</b></td></tr>");
        page.push_back("<tr><td class=c7 width=8%>Rank</td><td class=c7 width=15%>Value</td>"
                       "<td class=c9 width=39%><b>Player</b></td><td class=c7 width=12%>Team</td>"
                       "<td class=c7 width=12%>Year</td><td class=c7 width=12%>Opp</td></tr>");
        for (std::int16_t r = 1; r <= 10; ++r)
            page.push_back(RecordRow(pBook.get(), i, bConfBook, r, iKind));
        page.insert(page.end(), {"</table>", ""});
    }
}

// A folder inside the save's folder: relative, without "..".
fs::path RecordFolder(std::string& sFolder) {
    // The default is written back through the reference, so the caller sees which folder was used.
    if (sFolder.empty())
        sFolder = "\\reports\\";
    const fs::path relative = platform::MapGamePath(sFolder); // refuses ".."
    // The root name is tested separately because a Windows path such as C:reports has a drive yet
    // does not count as absolute.
    if (relative.is_absolute() || relative.has_root_name())
        throw std::invalid_argument("the folder " + sFolder + " is not inside the save");
    const fs::path folder = modPlayerCard::SavePageFolder(relative.generic_string());
    platform::MakeRealFolder(folder);
    return folder;
}

} // namespace

// The range test comes before the array access, so 0, negative numbers and 39 give an empty
// string.
std::string GetRecordFieldName(std::int16_t i) { return i >= 1 && i <= 38 ? kCategories[static_cast<std::size_t>(i)].sField : ""; }
std::string GetRecordCaption(std::int16_t i) { return i >= 1 && i <= 38 ? kCategories[static_cast<std::size_t>(i)].sCaption : ""; }

// iScope is 1 for the league, 2 for a conference and 3 for a team; iId is not used for the league.
// The kind is checked first because it later indexes the word arrays and the books. Unknown ids
// throw before RecordFolder runs, so they create neither a folder nor a page.
void WriteRecordPages(std::int16_t iScope, std::int16_t iId, std::int16_t iKind, std::string& sFolder) {
    if (iKind < 1 || iKind > 3)
        throw std::invalid_argument("record kind " + N(iKind));
    static const char* kKindWords[] = {"", "Game", "Season", "Career"};
    static const char* kKindFiles[] = {"", "gamerec", "seasonrec", "careerrec"};
    std::string sAbbr, sStem, sLinkLabel;
    if (iScope == 1) {
        sAbbr = HtmlEscape(modGlobals::g_oLeague->GetLeagueAbbr());
        // The stem starts the file name of all three kinds: conference 12 gives conf12gamerec.htm,
        // conf12seasonrec.htm and conf12careerrec.htm.
        sStem = "league";
        sLinkLabel = "League";
    } else if (iScope == 2) {
        const auto p = modGlobals::g_oConferences->ItemById(iId);
        if (!p)
            throw std::runtime_error("conference " + N(iId) + " is not in the league");
        sAbbr = HtmlEscape(p->GetConfAbbr());
        sStem = "conf" + N(iId);
        sLinkLabel = sAbbr;
    } else {
        const auto p = modGlobals::g_oTeams->ItemById(iId);
        if (!p)
            throw std::runtime_error("team " + N(iId) + " is not in the league");
        sAbbr = HtmlEscape(p->GetTeamAbbr());
        sStem = "team" + N(iId);
        sLinkLabel = sAbbr;
    }
    const fs::path folder = RecordFolder(sFolder);
    const std::string sTitle = sAbbr + " " + kKindWords[iKind] + " Records";
    PageLines page;
    Frame f;
    f.sTitle = sTitle;
    f.sCaption = sTitle;
    f.bShortScriptBrace = true;
    f.sLinksRow = "<tr><td class=c3 colspan=3><b>Links: ";
    // The three links name files in the page's own folder, built from the same stem and suffixes
    // as the path saved at the end. Change the naming in both places together.
    for (int k = 1; k <= 3; ++k)
        f.sLinksRow += std::string(k == 1 ? " | " : "| ") +
                       "<a href=" + sStem + kKindFiles[k] + ".htm>" + sLinkLabel + " " + kKindWords[k] + " Records</a>" +
                       (k < 3 ? " | " : "");
    f.sLinksRow += " |</b></td></tr>";
    OpenPage(page, f);
    // This has to follow OpenPage directly, since it drops whatever line was pushed last.
    page.pop_back(); // the record pages run their tables on straight after the header
    // The league's book is kept among the conference books under key 0, which is why scopes 1 and
    // 2 both pass true here.
    WriteRecordTables(page, iScope != 3, iScope == 1 ? std::int16_t{0} : iId, iKind);
    page.push_back("<br>");
    ClosePage(page);
    SavePage(folder / (sStem + kKindFiles[iKind] + ".htm"), page);
}

} // namespace modScreenReports
