// The team pages' driver, the team form of the frame, the player lists the
// pages share and "Update team reports".
#include "reports/modGameReports.h"

#include "common/modInterfaceRoutes.h"
#include "league/modRosterAI.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "persistence/modGameFlows.h"
#include "platform/ErrorWords.h"
#include "platform/Host.h"
#include "reports/modPlayerCard.h"

#include <exception>
#include <set>

namespace modGameReports {

namespace fs = std::filesystem;
using modHTML::HtmlEscape;

namespace {

// The site's pages are laid out for a window 815 pixels wide.
constexpr int kTeamWindowWidth = 815;

// The pages in the order they are written: suffix and writer.
struct TeamPage {
    // Goes between the team number and ".htm"; the empty suffix is the overview's, so its file
    // carries the bare team name.
    const char* sSuffix;
    // Handed on unchanged as the iKind of WriteRosterPage, which numbers its views apart from
    // eTeamPageKind: roster kind 3 is the ratings view, viewer kind 3 the depth chart.
    std::int16_t iRosterKind; // 0: not a roster page
};
// TeamPageFiles and WriteTeamPages both walk this table, so the names listed and the pages written
// stay in step. A new row with roster kind 0 needs its own branch in WriteTeamPages, or the
// statistics writer takes it.
constexpr TeamPage kPages[] = {{"", 0}, {"st", 4}, {"od", 3}, {"a", 2}, {"r", 1}, {"dc", 0}, {"s", 0}};

// Team 12 with "dc" gives team12dc.htm, with "" team12.htm. TeamLinksRow spells the same names by
// hand, so a change of pattern has to be made there too.
std::string PageFile(std::int16_t iTeamId, const char* sSuffix) { return "team" + N(iTeamId) + sSuffix + ".htm"; }


} // namespace

std::vector<std::string> TeamPageFiles(std::int16_t iTeamId) {
    std::vector<std::string> files;
    for (const TeamPage& p : kPages)
        files.push_back(PageFile(iTeamId, p.sSuffix));
    return files;
}

// Owns a run for just this team. The overload below leaves refused cards in the run, so they must
// be moved into the result here, before the run goes out of scope.
ReportResult WriteTeamPages(std::int16_t iKind, std::int16_t iTeamId) {
    CardRun run;
    ReportResult result = WriteTeamPages(iKind, iTeamId, run);
    run.AddFailures(result);
    return result;
}

ReportResult WriteTeamPages(std::int16_t iKind, std::int16_t iTeamId, CardRun& run) {
    ReportResult result;
    // Zero is resolved before the lookup and before a file name is built, so the pages carry the
    // real team's number.
    if (iTeamId == 0)
        iTeamId = modInterface::SummaryTeam();
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeamId);
    if (!pTeam) {
        result.asFailed.push_back("team" + N(iTeamId) + ": the team is not in the league");
        return result;
    }
    // Without the folder no page can be written, so a failure here ends the call with one line in
    // the result instead of seven. It is returned, not thrown, which lets a run over several teams
    // carry on.
    fs::path folder;
    try {
        folder = modScreenReports::ReportsFolder();
    } catch (const std::exception& e) {
        result.asFailed.push_back(std::string("reports: ") + platform::ErrorWords(e));
        return result;
    }
    CardIds cards;
    // Holds only the files finished in this call; the viewer step below looks its page up here.
    std::set<std::string> written;
    for (const TeamPage& p : kPages) {
        const std::string sFile = PageFile(iTeamId, p.sSuffix);
        const fs::path path = folder / sFile;
        // The try sits inside the loop, so an exception costs its own page only and the next
        // suffix still gets its turn.
        try {
            // Made a std::string because == on two const char pointers would compare addresses,
            // not text.
            const std::string sSuffix = p.sSuffix;
            if (sSuffix.empty())
                WriteTeamOverviewPage(iTeamId, path, cards);
            else if (p.iRosterKind > 0)
                WriteRosterPage(iTeamId, path, p.iRosterKind);
            else if (sSuffix == "dc")
                WriteDepthChartPage(iTeamId, path);
            else
                WriteTeamStatsPage(iTeamId, path);
            // Reached only when the writer returned without throwing, so the count and the set
            // agree on what is on disk.
            ++result.iPagesWritten;
            written.insert(sFile);
        } catch (const std::exception& e) {
            result.asFailed.push_back(sFile + ": " + platform::ErrorWords(e));
        }
    }
    // WriteOnly (0) falls outside this range: no window opens, and cards keeps just the injured
    // players the overview added.
    if (iKind >= Overview && iKind <= Stats) {
        // Both arrays are indexed by the viewer kind. Kind 3 picks "dc" and " Depth Chart"; the
        // empty text at 1 is the overview's real suffix, while the one at 0 is a filler that is
        // never read.
        static const char* const kShown[] = {"", "", "r", "dc", "s"};
        static const char* const kCaptions[] = {"", " Team Info", " Team Roster", " Depth Chart", " Team Stats"};
        const std::string sShow = PageFile(iTeamId, kShown[iKind]);
        // Only a page this call wrote is shown: never an older one.
        if (written.count(sShow)) {
            result.sShown = sShow;
            platform::Host().ShowPageWindow((folder / sShow).string(), pTeam->GetTeamName() + kCaptions[iKind],
                                            kTeamWindowWidth);
        }
        // The whole roster is queued even when the page to show failed. An injured player may then
        // stand in the list twice; the run passes over a card it has already written.
        for (const auto& pEntry : *pTeam->RosterPlayer())
            if (pEntry->lId > 0 && modGlobals::g_oPlayers->Exists(pEntry->lId))
                cards.push_back(pEntry->lId);
    }
    modScreenReports::WriteCards(cards, result, run);
    return result;
}

ReportResult UpdateTeamReports() {
    ReportResult all;
    const auto& cfg = *modGlobals::g_oConfig;
    const std::int16_t iTeams = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    // Both ends count: weeks 8 and 17 of the offseason still get the commits pages, weeks 7 and 18
    // do not.
    const bool bCommits = cfg.GetStage() == "Offseason" && cfg.iWeek >= 8 && cfg.iWeek <= 17;
    CardRun cardRun; // a card written once, one refused tried again by a later team's pages
    {
        // The enclosing braces end the progress scope before the failures are gathered and a
        // message is shown.
        platform::ProgressScope progress(iTeams, "Updating team reports");
        for (std::int16_t t = 1; t <= iTeams; ++t) {
            // Sharing cardRun is what keeps a player linked from several teams' pages from being
            // written again each time.
            const ReportResult r = WriteTeamPages(WriteOnly, t, cardRun);
            all.asFailed.insert(all.asFailed.end(), r.asFailed.begin(), r.asFailed.end());
            all.iPagesWritten += r.iPagesWritten;
            all.iCardsWritten += r.iCardsWritten;
            // WriteTeamPages has already reported a number that names no team; the check keeps a
            // second failure for its commits page out of the list.
            if (bCommits && modGlobals::g_oTeams->Exists(t)) {
                const std::string sFile = "team" + N(t) + "commits.htm";
                try {
                    modScreenReports::WriteCommitsPage(modScreenReports::ReportsFolder() / sFile, t);
                    ++all.iPagesWritten;
                } catch (const std::exception& e) {
                    all.asFailed.push_back(sFile + ": " + platform::ErrorWords(e));
                }
            }
            // Ticks for a failed team as well, so the bar still reaches the iTeams steps it was
            // opened with.
            progress.Tick();
        }
    }
    // The refused cards after the failed pages.
    cardRun.AddFailures(all);
    // Pages that failed are named; a run that wrote them all ends quietly.
    if (!all.Ok())
        platform::Host().ShowMessage(modScreenReports::FailedPagesAndCardsMessage("The team reports", all));
    return all;
}

// --- The team form of the frame ---

std::string TeamLinksRow(std::int16_t iTeamId) {
    // The links run alphabetically by caption, not in the order of kPages. A page added to that
    // table needs its link here as well.
    const std::string t = "team" + N(iTeamId);
    return modScreenReports::LinksRow({{t + "a.htm", "Attributes"},
                                       {t + "dc.htm", "Depth Chart"},
                                       {t + "od.htm", "Off/Def Ratings"},
                                       {t + ".htm", "Overview"},
                                       {t + "r.htm", "Roster"},
                                       {t + "st.htm", "Special Teams Ratings"},
                                       {t + "s.htm", "Stats"}});
}

void OpenTeamPage(PageLines& page, std::int16_t iTeamId, const std::string& sTitleSuffix, const std::string& sSubtitle,
                  int iFirstSpan) {
    const clsTeam& t = modScreenReports::SiteTeam(iTeamId);
    modScreenReports::Frame f;
    f.banner = modScreenReports::eBanner::Team;
    // The suffix is joined as it comes, so callers pass it with its own leading blank, as in "
    // Overview".
    f.sTitle = "Sideline - " + N(modGlobals::g_oConfig->iYear) + " " + HtmlEscape(t.GetFullTeamName()) + sTitleSuffix;
    // The picture the save holds, named as the box scores link it.
    f.sHelmet = HtmlEscape(modGameFlows::SaveHelmetName(t.GetTeamAbbr()));
    f.sCaption = HtmlEscape(t.GetTeamName());
    f.sSubtitle = sSubtitle;
    f.iFirstSpan = iFirstSpan;
    f.sLinksRow = TeamLinksRow(iTeamId);
    modScreenReports::OpenPage(page, f);
}

std::string UniformNumber(std::int16_t iNumber) {
    // The lower bound keeps a negative number from getting a zero in front of its sign; 0 becomes
    // 00 and 10 stays 10.
    return iNumber >= 0 && iNumber < 10 ? '0' + N(iNumber) : N(iNumber);
}

std::string CardLink(std::int32_t lPlayerId, const std::string& sText) {
    // The path is relative to the folder of the page that holds the link: one level up, then into
    // playercard. Player 57 gives ../playercard/player57.htm.
    return "<a href=\"../playercard/player" + N(lPlayerId) + ".htm\">" + HtmlEscape(sText) + "</a>";
}

// --- The player lists ---

namespace {

std::vector<SortEntry> ListPlayers(std::int16_t iTeamId, std::int16_t& iCount, bool bInjuredOnly) {
    const clsTeam& t = modScreenReports::SiteTeam(iTeamId);
    // Starts with one blank element so that players begin at index 1, as the callers' loops
    // expect. Three players make a size of 4 and an iCount of 3.
    std::vector<SortEntry> list(1);
    for (const auto& pEntry : *t.RosterPlayer()) {
        // A player who has left the league is passed over, not an error.
        const auto pPlayer = pEntry->lId > 0 ? modGlobals::g_oPlayers->ItemById(pEntry->lId) : nullptr;
        // Health above 0 is what marks a player as injured here; 0 or less keeps him off the
        // injured list.
        if (!pPlayer || (bInjuredOnly && pPlayer->Health <= 0))
            continue;
        list.push_back({pPlayer->Id, 0});
    }
    iCount = static_cast<std::int16_t>(list.size() - 1);
    // With nobody listed only the blank element remains, and the sort is not called.
    if (iCount > 0)
        modRosterAI::SortPlayersByPosition(list, iCount);
    return list;
}

} // namespace

std::vector<SortEntry> ListRosterPlayers(std::int16_t iTeamId, std::int16_t& iCount) {
    return ListPlayers(iTeamId, iCount, false);
}

std::vector<SortEntry> ListInjuredPlayers(std::int16_t iTeamId, std::int16_t& iCount) {
    return ListPlayers(iTeamId, iCount, true);
}

} // namespace modGameReports
