// The site as a browser reads it: after a real week of the small league,
// Create website and Update record reports, every link and picture of the
// league pages names a file that was written (the team pages, written with the
// team site, and the pages of other stages excepted), and the tables hold the
// rows they should. The pages are read by an HTML parser, not by the writer's
// own notion of its lines.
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
    std::vector<std::string> links; // every href and src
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
    }
};

TEST_F(LeagueSiteLinks, EveryLinkOfTheLeaguePagesNamesAWrittenFile) {
    PlayWeekAndLayAssets();

    host.QueueAnswer(1);
    const ReportResult site = CreateWebsite();
    ASSERT_TRUE(site.Ok()) << site.asFailed.front();
    ASSERT_TRUE(UpdateRecordReports().Ok());

    const std::string teamPage = "team[0-9]+(r|a|od|st|dc|s|commits)?\\.htm";
    const std::set<std::string> otherStages = {"oclist.htm", "dclist.htm", "stlist.htm", "transferlist.htm",
                                               "aelist.htm", "selist.htm", "mwlist.htm", "gplist.htm", "wlist.htm"};
    int iPages = 0;
    for (const auto& entry : fs::directory_iterator(Reports())) {
        const std::string sName = entry.path().filename().string();
        if (sName.find(".htm") == std::string::npos || testing_support::MatchesWhole(sName, teamPage) || sName == "email.htm")
            continue;
        ++iPages;
        for (const std::string& sLink : Parse(entry.path()).links) {
            if (sLink[0] == '#' || sLink == "cp" || sLink == "detail")
                continue;
            ASSERT_EQ(sLink.find(':'), std::string::npos) << sName << " links outside the site: " << sLink;
            if (testing_support::MatchesWhole(sLink, teamPage) || otherStages.count(sLink))
                continue;
            EXPECT_TRUE(fs::exists(Reports() / sLink)) << sName << " -> " << sLink;
        }
    }
    EXPECT_GT(iPages, 20);

    // Rows: a team each on the standings, computer and index pages, 25 on the
    // series page, a game each on a week's page, ten for each of 38 records.
    const int iTeams = modGlobals::g_oTeams->Count();
    EXPECT_EQ(Parse(Reports() / "standings.htm").rowsOfTable["all"], iTeams);
    EXPECT_EQ(Parse(Reports() / "cpu.htm").rowsOfTable["all"], iTeams);
    EXPECT_EQ(Parse(Reports() / "rpi.htm").rowsOfTable["all"], iTeams);
    EXPECT_EQ(Parse(Reports() / "dmcs.htm").rowsOfTable["all"], std::min(25, iTeams));
    EXPECT_EQ(Parse(Reports() / "leaguegamerec.htm").rowsOfTable["all"], 380);
    EXPECT_EQ(Parse(Reports() / "team1careerrec.htm").rowsOfTable["all"], 380);
    for (std::int16_t w = 1; w <= 21; ++w) {
        const auto links = Parse(Reports() / ("schedule" + std::to_string(w) + ".htm")).links;
        const auto iTeamLinks = std::count_if(links.begin(), links.end(), [](const std::string& s) { return s.rfind("team", 0) == 0; });
        EXPECT_EQ(iTeamLinks, 2 * modGlobals::g_oWeekSchedule[w].Count()) << w;
    }
}

// The whole site with the team pages and every card: every link and picture
// of every page under reports names a written file (the league pages of other
// stages excepted); each roster page has a row for each roster player and the
// overview fifteen schedule rows.
class WholeSite : public LeagueSiteLinks {};

TEST_F(WholeSite, EveryLinkOfEveryPageNamesAWrittenFile) {
    PlayWeekAndLayAssets();
    const fs::path helmets = modPlayerCard::SavePageFolder("helmets");
    fs::create_directories(helmets);
    for (const auto& t : *modGlobals::g_oTeams)
        fs::copy_file(modNavigation::GetHelmetPath(t->GetTeamAbbr()),
                      helmets / modGameFlows::SaveHelmetName(t->GetTeamAbbr()), fs::copy_options::overwrite_existing);

    host.QueueAnswer(1);
    ASSERT_TRUE(CreateWebsite().Ok());
    const ReportResult teams = modGameReports::UpdateTeamReports();
    ASSERT_TRUE(teams.Ok()) << teams.asFailed.front();
    ASSERT_TRUE(UpdateRecordReports().Ok());
    host.QueueAnswer(1);
    ASSERT_TRUE(UpdatePlayerCards().Ok());

    const std::set<std::string> otherStages = {"oclist.htm", "dclist.htm", "stlist.htm", "transferlist.htm",
                                               "aelist.htm", "selist.htm", "mwlist.htm", "gplist.htm", "wlist.htm"};
    const std::string commits = "team[0-9]+commits\\.htm";
    int iPages = 0;
    for (const auto& entry : fs::directory_iterator(Reports())) {
        const std::string sName = entry.path().filename().string();
        if (sName.find(".htm") == std::string::npos)
            continue;
        ++iPages;
        for (const std::string& sLink : Parse(entry.path()).links) {
            if (sLink[0] == '#' || sLink == "cp" || sLink == "detail")
                continue;
            ASSERT_EQ(sLink.find(':'), std::string::npos) << sName << " links outside the site: " << sLink;
            if (otherStages.count(sLink) || testing_support::MatchesWhole(sLink, commits))
                continue;
            EXPECT_TRUE(fs::exists(Reports() / sLink)) << sName << " -> " << sLink;
        }
    }
    EXPECT_GT(iPages, 7 * modGlobals::g_oTeams->Count());
    for (const auto& t : *modGlobals::g_oTeams) {
        const std::string sId = std::to_string(t->Id);
        int iPlayers = 0;
        for (const auto& e : *t->RosterPlayer())
            iPlayers += modGlobals::g_oPlayers->Exists(e->lId) ? 1 : 0;
        for (const char* s : {"r", "a", "od", "st"}) {
            const auto links = Parse(Reports() / ("team" + sId + s + ".htm")).links;
            EXPECT_EQ(std::count_if(links.begin(), links.end(),
                                    [](const std::string& l) { return l.rfind("../playercard/", 0) == 0; }),
                      iPlayers)
                << sId << s;
        }
        // The overview's schedule: fifteen rows whose first cell is the week.
        EXPECT_EQ(Parse(Reports() / ("team" + sId + ".htm")).rowsOfTable["all"], 15) << sId;
    }
}

} // namespace
