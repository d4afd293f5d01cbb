// The site as a browser reads it: after a real week of the small league and
// one pass of the menu's site items in their order, every file they wrote is
// reached from the index, every local link, picture and menu entry names a
// file that is there (the control panel's pages of another stage aside, which
// it lists all the same), and the tables hold the rows they should. The pages
// are read by an HTML parser, not by the writer's own notion of its lines.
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

// What a reader reaches from a page by following its links, and the links
// that lead to no file, by the page that holds them (its path under the save).
struct Crawl {
    std::set<fs::path> reached;
    std::map<std::string, std::set<std::string>> dead;
};

Crawl CrawlFrom(const fs::path& save, const fs::path& start) {
    Crawl c;
    std::vector<fs::path> todo{fs::weakly_canonical(start)};
    c.reached.insert(todo.front());
    const fs::path root = fs::weakly_canonical(save);
    while (!todo.empty()) {
        const fs::path page = todo.back();
        todo.pop_back();
        const std::string sExt = page.extension().string();
        if (sExt != ".htm" && sExt != ".html")
            continue;
        for (std::string sLink : Parse(page).links) {
            if (sLink[0] == '#')
                continue;
            EXPECT_EQ(sLink.find(':'), std::string::npos) << page << " links outside the site: " << sLink;
            sLink = sLink.substr(0, sLink.find('#'));
            const fs::path target = (page.parent_path() / sLink).lexically_normal();
            if (!fs::is_regular_file(target)) {
                c.dead[page.lexically_relative(root).generic_string()].insert(sLink);
                continue;
            }
            const fs::path found = fs::weakly_canonical(target);
            if (c.reached.insert(found).second)
                todo.push_back(found);
        }
    }
    return c;
}

int CountLinks(const fs::path& page, const std::string& sStart) {
    const auto links = Parse(page).links;
    return static_cast<int>(std::count_if(links.begin(), links.end(), [&](const std::string& s) { return s.rfind(sStart, 0) == 0; }));
}

// Before the other items have written anything, the league pages link the
// teams' pages and the control panel offers every page of the site.
TEST_F(LeagueSiteLinks, TheLeaguePagesLinkTheTeamsAndTheMenuEveryPageBeforeTheyAreWritten) {
    PlayWeekAndLayAssets();

    host.QueueAnswer(1);
    const ReportResult site = CreateWebsite();
    ASSERT_TRUE(site.Ok()) << site.asFailed.front();
    ASSERT_FALSE(fs::exists(Reports() / "team1.htm"));
    const int iTeams = modGlobals::g_oTeams->Count();
    for (std::int16_t wk = 1; wk <= 21; ++wk)
        EXPECT_EQ(CountLinks(Reports() / ("schedule" + std::to_string(wk) + ".htm"), "team"),
                  2 * modGlobals::g_oWeekSchedule[wk].Count())
            << wk;
    const std::int16_t w = FirstWeek();
    const fs::path week = Reports() / ("schedule" + std::to_string(w) + ".htm");
    EXPECT_EQ(CountLinks(week, "../boxscores/"), modGlobals::g_oWeekSchedule[w].Count());
    EXPECT_EQ(CountLinks(week, "../gamelogs/"), modGlobals::g_oWeekSchedule[w].Count());
    EXPECT_EQ(CountLinks(Reports() / "standings.htm", "team"), iTeams);
    EXPECT_GE(CountLinks(Reports() / "top25.htm", "team"), 2 * std::min(25, iTeams));
    const auto panel = Page("cp.html");
    EXPECT_EQ(CountContaining(panel, "<option disabled"), 0);
    // The team, commits and team-record lists, and the conference records.
    EXPECT_EQ(CountContaining(panel, "value=\"detail?team"), 3 * iTeams);
    EXPECT_EQ(CountContaining(panel, "value=\"detail?conf"), modGlobals::g_oConferences->Count());
    EXPECT_EQ(CountContaining(panel, "value=\"detail?schedule"), 21);
    EXPECT_TRUE(HasLine(panel, "<tr><td class=c6 width=200><a href=oclist.htm target=\"detail\">Available assistants</a></td></tr>"));

    // Rows: a team each on the standings, computer and index pages, 25 on the
    // series page, ten for each of 38 records.
    ASSERT_TRUE(UpdateRecordReports().Ok());
    EXPECT_EQ(Parse(Reports() / "standings.htm").rowsOfTable["all"], iTeams);
    EXPECT_EQ(Parse(Reports() / "cpu.htm").rowsOfTable["all"], iTeams);
    EXPECT_EQ(Parse(Reports() / "rpi.htm").rowsOfTable["all"], iTeams);
    EXPECT_EQ(Parse(Reports() / "dmcs.htm").rowsOfTable["all"], std::min(25, iTeams));
    EXPECT_EQ(Parse(Reports() / "leaguegamerec.htm").rowsOfTable["all"], 380);
    EXPECT_EQ(Parse(Reports() / "team1careerrec.htm").rowsOfTable["all"], 380);
}

// The whole site in one pass of the menu's items in their order (Create
// website, Update team reports, Update record reports, Update player cards):
// from the index a reader reaches every page, card, box score and game log
// written, and no link leads nowhere but the control panel's entries for the
// pages of the offseason, which it lists in every stage. The box scores,
// written after their games and before any card, link their players' cards.
class WholeSite : public LeagueSiteLinks {};

TEST_F(WholeSite, OnePassOfTheMenuLeavesEveryFileReachableFromTheIndexAndNoDeadLink) {
    PlayWeekAndLayAssets();

    host.QueueAnswer(1);
    ASSERT_TRUE(CreateWebsite().Ok());
    const ReportResult teams = modGameReports::UpdateTeamReports();
    ASSERT_TRUE(teams.Ok()) << teams.asFailed.front();
    ASSERT_TRUE(UpdateRecordReports().Ok());
    host.QueueAnswer(1);
    ASSERT_TRUE(UpdatePlayerCards().Ok());

    const fs::path save = Reports().parent_path();
    const Crawl crawl = CrawlFrom(save, Reports() / "index.htm");
    std::set<std::string> offseason = {"oclist.htm", "transferlist.htm", "aelist.htm", "selist.htm",
                                       "mwlist.htm", "gplist.htm",       "wlist.htm"};
    for (const auto& t : *modGlobals::g_oTeams)
        offseason.insert("team" + std::to_string(t->Id) + "commits.htm");
    const std::map<std::string, std::set<std::string>> expectedDead = {{"reports/cp.html", offseason}};
    EXPECT_EQ(crawl.dead, expectedDead);

    std::map<std::string, int> written, unreached;
    for (const char* sFolder : {"reports", "playercard", "boxscores", "gamelogs"}) {
        for (const auto& e : fs::recursive_directory_iterator(save / sFolder)) {
            if (!e.is_regular_file())
                continue;
            ++written[sFolder];
            if (!crawl.reached.count(fs::weakly_canonical(e.path()))) {
                ++unreached[sFolder];
                ADD_FAILURE() << "not reached from the index: " << e.path().lexically_relative(save);
                if (unreached[sFolder] > 5)
                    break;
            }
        }
    }
    EXPECT_TRUE(unreached.empty());
    const int iTeams = modGlobals::g_oTeams->Count();
    const int iGames = modGlobals::g_oWeekSchedule[FirstWeek()].Count();
    EXPECT_GT(written["reports"], 10 * iTeams);
    EXPECT_GT(written["playercard"], 40 * iTeams);
    EXPECT_EQ(written["boxscores"], iGames);
    EXPECT_EQ(written["gamelogs"], iGames);

    // Every player's row of a box score (his name, then centred figures) links his card.
    for (const auto& e : fs::directory_iterator(save / "boxscores")) {
        int iRows = 0, iLinked = 0;
        for (const std::string& s : ReadLines(e.path())) {
            if (s.rfind("<tr><td class=c6>", 0) != 0 || s.rfind("<tr><td class=c6><center>", 0) == 0 ||
                s.find("</td><td class=c6><center>") == std::string::npos)
                continue;
            ++iRows;
            iLinked += s.rfind("<tr><td class=c6><a href=\"../playercard/player", 0) == 0 ? 1 : 0;
        }
        EXPECT_GT(iRows, 20) << e.path().filename();
        EXPECT_EQ(iLinked, iRows) << e.path().filename();
    }
    // The team pages link every roster player's card.
    for (const auto& t : *modGlobals::g_oTeams) {
        const std::string sId = std::to_string(t->Id);
        int iPlayers = 0;
        for (const auto& p : *t->RosterPlayer())
            iPlayers += modGlobals::g_oPlayers->Exists(p->lId) ? 1 : 0;
        for (const char* s : {"r", "a", "od", "st"})
            EXPECT_EQ(CountLinks(Reports() / ("team" + sId + s + ".htm"), "../playercard/"), iPlayers) << sId << s;
        // The overview's schedule: fifteen rows whose first cell is the week.
        EXPECT_EQ(Parse(Reports() / ("team" + sId + ".htm")).rowsOfTable["all"], 15) << sId;
    }
}

} // namespace
