// The router's table of screen keys, without widgets.
#include "common/modInterfaceRoutes.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <string>

namespace {

// Three schools: 1 the user's, 2 another human one, 3 the computer's.
class ScreenRouterTable : public testing::Test {
protected:
    // Builds the globals the routes read. The user's school is 1, so a test that puts the panel on
    // 2 or 3 can tell from the answer which of the two a route followed.
    void SetUp() override {
        modGlobals::ResetGameData(0);
        // Index 0 is a filler, so that a team's id is its index.
        const char* names[] = {"", "Harbor Point", "Lakeside", "Ridge State"};
        for (std::int16_t id = 1; id <= 3; ++id) {
            auto p = std::make_shared<clsTeam>();
            p->Id = id;
            p->SetTeamName(names[id]);
            modGlobals::g_oTeams->Add(p);
        }
        auto& c = *modGlobals::g_oConfig;
        c.iTeamSelected = 1;
        c.iYear = 2024;
        c.iWeek = 7;
        c.SetStage("Season");
        // 0 means that no school is chosen in the panel.
        modInterface::g_iSummaryTeam = 0;
        modGlobals::g_iCommishLogin = 0;
    }
    // Both values are globals and would carry over into whatever test runs next.
    void TearDown() override {
        modInterface::g_iSummaryTeam = 0;
        modGlobals::g_iCommishLogin = 0;
    }

    // Takes the three steps in order: find the route, work out its team, build the caption for
    // that team. An unknown key gives "(none)", which keeps it apart from a known route whose
    // caption is empty.
    static std::string Caption(const std::string& sKey) {
        const auto route = modInterface::FindRoute(sKey);
        return route ? modInterface::RouteCaption(*route, modInterface::RouteTeam(*route)) : "(none)";
    }
};

TEST_F(ScreenRouterTable, HoldsFiftyFourDistinctKeysMatchedExactly) {
    std::set<std::string> keys;
    for (const auto& r : modInterface::Routes())
        keys.insert(r.sKey);
    // The set drops duplicates, so equal sizes prove that no key occurs twice.
    EXPECT_EQ(keys.size(), modInterface::Routes().size());
    EXPECT_EQ(keys.size(), 54u);
    EXPECT_TRUE(modInterface::FindRoute("Budget"));
    EXPECT_FALSE(modInterface::FindRoute("budget"));
    EXPECT_FALSE(modInterface::FindRoute("Budget "));
    EXPECT_FALSE(modInterface::FindRoute(""));
}

TEST_F(ScreenRouterTable, TeamsFollowTheLeagueKindAndLogin) {
    // Single player, the panel showing school 3: team screens follow the panel,
    // settings screens stay with the user's school.
    modInterface::g_iSummaryTeam = 3;
    // The panel shows 3 and the user has 1, so each number tells which one the route follows; 0 is
    // a route without a team.
    const struct {
        const char* sKey;
        std::int16_t iTeam;
    } single[] = {{"Roster", 3},   {"DepthChart", 3},        {"Staff", 3},   {"Expectation", 3},
                  {"TeamInfo", 3}, {"ReportCard", 3},        {"TeamStats", 3}, {"Budget", 1},
                  {"Scouting", 1}, {"OffForm", 1},           {"SchedOpp", 1}, {"OffGameplan", 1},
                  {"DefPlaybook", 1}, {"Email", 1},          {"TeamHOFArchive", 1}, {"Polls", 0}};
    for (const auto& c : single)
        EXPECT_EQ(modInterface::RouteTeam(*modInterface::FindRoute(c.sKey)), c.iTeam) << c.sKey;
    EXPECT_EQ(Caption("Roster"), "Ridge State roster (2024)");
    EXPECT_EQ(Caption("Budget"), "Harbor Point budget (2024)");
    EXPECT_EQ(Caption("Email"), "Harbor Point email inbox (2024)");

    // A multiplayer league: the settings follow the panel only while the commissioner is in.
    modGlobals::g_oConfig->iMultiplayer = 99;
    modInterface::g_iSummaryTeam = 2;
    EXPECT_EQ(Caption("Budget"), "Harbor Point budget (2024)");
    // The login alone changes the budget caption from Harbor Point to Lakeside. The inbox stays
    // with the user's own school even then.
    modGlobals::g_iCommishLogin = 1;
    EXPECT_EQ(Caption("Budget"), "Lakeside budget (2024)");
    EXPECT_EQ(Caption("OffForm"), "Set Lakeside offensive formations (2024)");
    EXPECT_EQ(Caption("Email"), "Harbor Point email inbox (2024)");
    // No school chosen in the panel yet: the user's.
    modInterface::g_iSummaryTeam = 0;
    EXPECT_EQ(Caption("Budget"), "Harbor Point budget (2024)");
}

TEST_F(ScreenRouterTable, CaptionsAndScreens) {
    EXPECT_EQ(Caption("Status"), "Game status (2024)");
    EXPECT_EQ(Caption("CoachHire"), "Hire/fire assistants (Week 7)");
    EXPECT_EQ(Caption("RecruitVisit"), "Current visit requests by recruits (Week 7)");
    EXPECT_EQ(Caption("RecruitView"), Caption("RecruitMonitor"));
    // Empty and not "(none)": the route exists but has no caption.
    EXPECT_EQ(Caption("Standings"), "");
    EXPECT_EQ(Caption("WeekSched"), "");
    EXPECT_EQ(modInterface::FindRoute("TeamInfo")->sScreen, std::string("frmExpectations"));
    EXPECT_EQ(modInterface::FindRoute("HSArchive")->sScreen, modInterface::FindRoute("RecruitArchive")->sScreen);
    EXPECT_TRUE(modInterface::FindRoute("LeagueLeaders")->bHiddenWhileFilled);
    EXPECT_FALSE(modInterface::FindRoute("Roster")->bHiddenWhileFilled);
    // Two screens are always opened afresh.
    EXPECT_EQ(modInterface::SparedScreen(*modInterface::FindRoute("Status")), "a");
    EXPECT_EQ(modInterface::SparedScreen(*modInterface::FindRoute("GameOptions")), "a");
    EXPECT_EQ(modInterface::SparedScreen(*modInterface::FindRoute("Polls")), "frmPolls");
}

TEST_F(ScreenRouterTable, AwardsByTheCalendar) {
    auto& c = *modGlobals::g_oConfig;
    // Week 15 to 16 is the turn within the season. Outside it the week does not matter: week 2 of
    // training camp already gives the winner.
    const struct {
        const char* sStage;
        std::int16_t iWeek;
        const char* sScreen;
        const char* sCaption;
    } cases[] = {
        {"Season", 15, "frmAwards", "Individual award watch list (Week 15)"},
        {"Season", 16, "frmAwardWinner", "Final award winner (2024)"},
        {"Training Camp", 2, "frmAwardWinner", "Final award winner (2024)"},
        {"Offseason", 9, "frmAwardWinner", "Final award winner (2024)"},
    };
    for (const auto& k : cases) {
        c.SetStage(k.sStage);
        c.iWeek = k.iWeek;
        // The route is looked up again after each change of the calendar, because the screen it
        // names depends on the stage and week at that moment.
        EXPECT_EQ(modInterface::FindRoute("Awards")->sScreen, std::string(k.sScreen)) << k.sStage << k.iWeek;
        EXPECT_EQ(Caption("Awards"), k.sCaption);
    }
}

} // namespace

TEST_F(ScreenRouterTable, EveryKeyHeldAgainstTheWrittenCopy) {
    const testing_support::ReferenceTables ref("tests/common/data/router_table.txt");
    const char* const names[] = {"", "Harbor Point", "Lakeside", "Ridge State"};
    // Panel on 3 and user on 1, so that the two kinds of team cannot be confused.
    modInterface::g_iSummaryTeam = 3;
    for (const auto& row : ref.Table("routes")) {
        const std::string sKey = row.Text(0);
        const auto route = modInterface::FindRoute(sKey);
        ASSERT_TRUE(route) << row.Where(0);
        EXPECT_EQ(route->sScreen, row.Text(3)) << row.Where(3);
        EXPECT_EQ(route->bHiddenWhileFilled, row.Text(4) == "yes") << row.Where(4);
        // The working team follows the panel only in a multiplayer league with
        // the commissioner logged in; the user's team never does.
        const std::string& sTeam = row.Text(1);
        // Each row is checked twice, first in single player and then in a multiplayer league with
        // the commissioner logged in.
        for (const bool bCommish : {false, true}) {
            modGlobals::g_oConfig->iMultiplayer = bCommish ? 1 : 0;
            modGlobals::g_iCommishLogin = bCommish ? 1 : 0;
            // S is the panel's school, U the user's, and W the working team, which gives 1 on the
            // first pass and 3 on the second. Any other mark expects 0, no team.
            const std::int16_t iWant = sTeam == "S" ? 3 : sTeam == "U" ? 1 : sTeam == "W" ? (bCommish ? 3 : 1) : 0;
            const std::int16_t iTeam = modInterface::RouteTeam(*route);
            EXPECT_EQ(iTeam, iWant) << row.Where(1) << (bCommish ? " with the commissioner" : "");
            // "-" stands for an empty caption. Other captions are written with one enclosing
            // character at each end, which is cut off here.
            std::string sWant = row.Text(2) == "-" ? std::string() : row.Text(2).substr(1, row.Text(2).size() - 2);
            // Fills the placeholders with the fixture's year and week and the name of the route's
            // team. A route without a team takes the user's school for {name}. Only the first
            // occurrence of each placeholder is replaced.
            for (const auto& [sField, sValue] : {std::pair<std::string, std::string>{"{name}", names[iTeam > 0 ? iTeam : 1]},
                                                 {"{year}", "2024"}, {"{week}", "7"}})
                if (const auto at = sWant.find(sField); at != std::string::npos)
                    sWant.replace(at, sField.size(), sValue);
            EXPECT_EQ(modInterface::RouteCaption(*route, iTeam), sWant) << row.Where(2);
        }
    }
}
