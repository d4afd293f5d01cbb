// The site as a browser reads it: after a real week of the small league and
// the site's actions in either order, every link, picture and menu entry of
// every page names a file that is there (a page not yet written is shown
// without its link and linked once the page is written again), and the tables
// hold the rows they should. The pages are read by an HTML parser, not by the
// writer's own notion of its lines.
#include "SiteFixture.h"

#include "common/modNavigation.h"
#include "core/clsConfList.h"
#include "persistence/modGameFlows.h"
#include "reports/modGameReports.h"
#include "engine/modSimEngine.h"
#include "platform/Paths.h"
#include "support/TextPattern.h"

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace {

using namespace site_test;
using namespace modScreenReports;

struct ParsedPage {
    std::vector<std::string> links; // every href and src, and the page a menu entry opens
    std::map<std::string, int> rowsOfTable; // rows of each table with a named anchor in its first row
};

std::string Attr(xmlNode* n, const char* sName) {
    xmlChar* p = xmlGetProp(n, reinterpret_cast<const xmlChar*>(sName));
    if (!p)
        return {};
    std::string s(reinterpret_cast<const char*>(p));
    xmlFree(p);
    return s;
}

ParsedPage Parse(const fs::path& path) {
    ParsedPage page;
    const std::string sText = ReadText(path);
    htmlDocPtr doc = htmlReadMemory(sText.data(), static_cast<int>(sText.size()), path.string().c_str(), "utf-8",
                                    HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    if (!doc)
        return page;
    std::function<void(xmlNode*)> walk = [&](xmlNode* n) {
        for (; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE)
                continue;
            for (const char* s : {"href", "src"}) {
                const std::string v = Attr(n, s);
                if (!v.empty())
                    page.links.push_back(v);
            }
            // The control panel's lists open "detail?page" in the detail frame.
            if (xmlStrcmp(n->name, BAD_CAST "option") == 0) {
                const std::string v = Attr(n, "value");
                if (v.rfind("detail?", 0) == 0)
                    page.links.push_back(v.substr(7));
            }
            walk(n->children);
        }
    };
    walk(xmlDocGetRootElement(doc));
    // The data rows of every table: rows whose first cell is a place ("1", "#1", "1.").
    std::function<void(xmlNode*, int*)> rows = [&](xmlNode* n, int* pCount) {
        for (; n; n = n->next) {
            if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST "tr") == 0 && pCount) {
                xmlNode* td = n->children;
                while (td && td->type != XML_ELEMENT_NODE)
                    td = td->next;
                if (td) {
                    xmlChar* c = xmlNodeGetContent(td);
                    const std::string s(c ? reinterpret_cast<const char*>(c) : "");
                    xmlFree(c);
                    if (testing_support::MatchesWhole(s, "#?[0-9]+\\.?"))
                        ++*pCount;
                }
            }
            rows(n->children, pCount);
        }
    };
    int iRows = 0;
    rows(xmlDocGetRootElement(doc), &iRows);
    page.rowsOfTable["all"] = iRows;
    xmlFreeDoc(doc);
    return page;
}

// A real week of the small league, and what a save lays beside the pages.
class LeagueSiteLinks : public SiteLeague {
protected:
    // A real week of the small league, and what a save lays beside the pages
    // (the style sheet and pictures, the helmets).
    void PlayWeekAndLayAssets() {
        everyPage.reset(); // the site as it is written
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iAutosave = 0;
        cfg.SetStage("Season");
        modGlobals::g_oOptions->SetHumanGameplanAI(0, cfg.iTeamSelected);
        modGlobals::g_oOptions->SetHumanRosterAI(0, cfg.iTeamSelected);
        cfg.iWeek = FirstWeek();
        modSimEngine::SimWeek();
        ASSERT_TRUE(modSimEngine::g_asFailedGames.empty());
        const fs::path assets = modPlayerCard::SavePageFolder("htmlfiles");
        fs::create_directories(assets);
        for (const char* s : {"styles.css", "sidelinecol.jpg", "sidelinelogo.jpg", "checkmark.jpg"})
            fs::copy_file(platform::AssetPath(std::string("\\htmlfiles\\") + s), assets / s,
                          fs::copy_options::overwrite_existing);
        const fs::path helmets = modPlayerCard::SavePageFolder("helmets");
        fs::create_directories(helmets);
        for (const auto& t : *modGlobals::g_oTeams)
            fs::copy_file(modNavigation::GetHelmetPath(t->GetTeamAbbr()),
                          helmets / modGameFlows::SaveHelmetName(t->GetTeamAbbr()), fs::copy_options::overwrite_existing);
        // The faces the cards show, which a save copies from the program's.
        const fs::path faces = modPlayerCard::SavePageFolder("fac");
        if (!fs::exists(faces))
            fs::create_directory_symlink(platform::AssetPath("\\graphics\\fac"), faces);
    }
};

// Every local link of every page in the folder names a file that is there.
void ExpectNoDeadLink(const fs::path& folder, int& iPages) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string sName = entry.path().filename().string();
        if (sName.find(".htm") == std::string::npos)
            continue;
        ++iPages;
        for (const std::string& sLink : Parse(entry.path()).links) {
            if (sLink[0] == '#' || sLink == "cp" || sLink == "detail")
                continue;
            ASSERT_EQ(sLink.find(':'), std::string::npos) << sName << " links outside the site: " << sLink;
            EXPECT_TRUE(fs::exists(folder / sLink)) << folder.filename() << "/" << sName << " -> " << sLink;
        }
    }
}

int CountLinks(const fs::path& page, const std::string& sStart) {
    const auto links = Parse(page).links;
    return static_cast<int>(std::count_if(links.begin(), links.end(), [&](const std::string& s) { return s.rfind(sStart, 0) == 0; }));
}

TEST_F(LeagueSiteLinks, TheLeaguePagesLinkOnlyWhatIsWrittenAndLinkTheTeamPagesOnceWrittenAgain) {
    PlayWeekAndLayAssets();

    host.QueueAnswer(1);
    const ReportResult site = CreateWebsite();
    ASSERT_TRUE(site.Ok()) << site.asFailed.front();
    ASSERT_TRUE(UpdateRecordReports().Ok());
    int iPages = 0;
    ExpectNoDeadLink(Reports(), iPages);
    EXPECT_GT(iPages, 20);
    // No team page yet: the schools are named without links, the menu lists
    // them without letting them be chosen, and the week's results link the box
    // scores and game logs the week's games wrote.
    const std::int16_t w = FirstWeek();
    const fs::path week = Reports() / ("schedule" + std::to_string(w) + ".htm");
    EXPECT_EQ(CountLinks(week, "team"), 0);
    EXPECT_EQ(CountLinks(week, "../boxscores/"), modGlobals::g_oWeekSchedule[w].Count());
    EXPECT_EQ(CountLinks(week, "../gamelogs/"), modGlobals::g_oWeekSchedule[w].Count());
    const auto panel = Page("cp.html");
    // The team, commits and team-record lists, and the conference records
    // (Update record reports wrote them after the menu).
    EXPECT_EQ(CountContaining(panel, "<option disabled>"),
              3 * modGlobals::g_oTeams->Count() + modGlobals::g_oConferences->Count());
    EXPECT_EQ(CountContaining(panel, "value=\"detail?schedule"), 21);
    EXPECT_TRUE(HasLine(panel, "<tr><td class=c6 width=200>Available assistants</td></tr>"));

    // Rows: a team each on the standings, computer and index pages, 25 on the
    // series page, ten for each of 38 records.
    const int iTeams = modGlobals::g_oTeams->Count();
    EXPECT_EQ(Parse(Reports() / "standings.htm").rowsOfTable["all"], iTeams);
    EXPECT_EQ(Parse(Reports() / "cpu.htm").rowsOfTable["all"], iTeams);
    EXPECT_EQ(Parse(Reports() / "rpi.htm").rowsOfTable["all"], iTeams);
    EXPECT_EQ(Parse(Reports() / "dmcs.htm").rowsOfTable["all"], std::min(25, iTeams));
    EXPECT_EQ(Parse(Reports() / "leaguegamerec.htm").rowsOfTable["all"], 380);
    EXPECT_EQ(Parse(Reports() / "team1careerrec.htm").rowsOfTable["all"], 380);

    // Once the team pages are written, the site written again links them.
    ASSERT_TRUE(modGameReports::UpdateTeamReports().Ok());
    host.QueueAnswer(1);
    ASSERT_TRUE(CreateWebsite().Ok());
    for (std::int16_t wk = 1; wk <= 21; ++wk)
        EXPECT_EQ(CountLinks(Reports() / ("schedule" + std::to_string(wk) + ".htm"), "team"),
                  2 * modGlobals::g_oWeekSchedule[wk].Count())
            << wk;
    EXPECT_EQ(CountLinks(Reports() / "standings.htm", "team"), iTeams);
    EXPECT_EQ(CountContaining(Page("cp.html"), "value=\"detail?team"), 2 * iTeams); // team and record lists
    iPages = 0;
    ExpectNoDeadLink(Reports(), iPages);
}

// The whole site in the order a player first finds the actions (Create
// website, Update team reports, Update record reports, Update player cards):
// no page of the reports, the cards or the box scores links a missing file.
// The team pages written once the cards are there link every roster player.
class WholeSite : public LeagueSiteLinks {};

TEST_F(WholeSite, NoPageLinksAMissingFileWhateverTheOrderOfTheActions) {
    PlayWeekAndLayAssets();

    host.QueueAnswer(1);
    ASSERT_TRUE(CreateWebsite().Ok());
    const ReportResult teams = modGameReports::UpdateTeamReports();
    ASSERT_TRUE(teams.Ok()) << teams.asFailed.front();
    ASSERT_TRUE(UpdateRecordReports().Ok());
    host.QueueAnswer(1);
    ASSERT_TRUE(UpdatePlayerCards().Ok());

    auto expectWhole = [&] {
        int iPages = 0;
        ExpectNoDeadLink(Reports(), iPages);
        EXPECT_GT(iPages, 7 * modGlobals::g_oTeams->Count());
        int iCards = 0;
        ExpectNoDeadLink(modPlayerCard::SavePageFolder("playercard"), iCards);
        EXPECT_GT(iCards, 100);
        int iBoxScores = 0;
        ExpectNoDeadLink(modPlayerCard::SavePageFolder("boxscores"), iBoxScores);
        EXPECT_EQ(iBoxScores, modGlobals::g_oWeekSchedule[FirstWeek()].Count());
    };
    expectWhole();
    // The team pages were written before most cards (Create website wrote only
    // those its leaders and results link): the other players are named unlinked.
    EXPECT_LT(CountLinks(Reports() / "team1r.htm", "../playercard/"), modGlobals::g_oTeams->ItemById(1)->RosterPlayer()->Count() / 2);

    ASSERT_TRUE(modGameReports::UpdateTeamReports().Ok());
    expectWhole();
    for (const auto& t : *modGlobals::g_oTeams) {
        const std::string sId = std::to_string(t->Id);
        int iPlayers = 0;
        for (const auto& e : *t->RosterPlayer())
            iPlayers += modGlobals::g_oPlayers->Exists(e->lId) ? 1 : 0;
        for (const char* s : {"r", "a", "od", "st"})
            EXPECT_EQ(CountLinks(Reports() / ("team" + sId + s + ".htm"), "../playercard/"), iPlayers) << sId << s;
        // The overview's schedule: fifteen rows whose first cell is the week.
        EXPECT_EQ(Parse(Reports() / ("team" + sId + ".htm")).rowsOfTable["all"], 15) << sId;
    }
}

} // namespace
