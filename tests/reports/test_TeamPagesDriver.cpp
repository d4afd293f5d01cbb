// The team pages on the small league: national ranks, the driver through the
// scripted host (files, caption, the summary panel's team, cards only when a
// page is shown) and "Update team reports".
#include "SiteFixture.h"

#include "common/modInterfaceRoutes.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "reports/modGameReports.h"
#include "season/clsTeamStanding.h"
#include "stats/clsTeamStats.h"
#include "support/ReferenceTables.h"

#include <functional>
#include <map>
#include <set>

namespace {

using namespace site_test;
using namespace modGameReports;

using NationalStatRank = SiteLeague;
using TeamPagesDriver = SiteLeague;

TEST_F(NationalStatRank, ANewLeagueRanksByTheTeamListAndAnUnknownTeamIsZero) {
    const auto& teams = *modGlobals::g_oTeams;
    // With no games played the teams are level in these categories, and level teams keep the order
    // of the team list, so the rank equals the position i.
    for (std::int16_t c : {1, 5, 9, 10, 17})
        for (std::int16_t i = 1; i <= teams.Count(); ++i)
            EXPECT_EQ(GetNationalStatRank(static_cast<std::int16_t>(teams.Item(i)->Id), c), i) << c;
    // Real ranks start at 1, so 0 marks a question without an answer: here an unknown team, and
    // below a category past the seventeenth.
    EXPECT_EQ(GetNationalStatRank(999, 1), 0);
    EXPECT_EQ(GetNationalStatRank(1, 18), 0);
}

// Every team's counts differ, so each of the seventeen values orders the
// teams its own way; each category's ranks are held against the value and the
// direction written down apart from the code.
TEST_F(NationalStatRank, EachCategoryRanksByItsWrittenValueAndDirection) {
    const auto& teams = *modGlobals::g_oTeams;
    const int n = teams.Count();
    for (int k = 1; k <= n; ++k) {
        // The shuffle gives distinct values as long as n + 1 is not a multiple of 5. With n = 10,
        // for example, k = 1, 2 and 3 give 6, 11 and 5. Values run up to n + 1.
        clsTeam& t = *teams.Item(k);
        // Orders that differ by value: k, its reverse, and a shuffle of both.
        const int up = k, down = n + 1 - k, mix = (k * 5) % (n + 1) + 1;
        auto s = t.TeamStanding();
        // One to three wins and two losses make 3 to 5 games, so points in total and points per
        // game need not put the teams in the same order.
        s->TotalWins = static_cast<std::int16_t>(1 + k % 3);
        s->TotalLosses = 2;
        s->PtsFor = static_cast<std::int16_t>(40 + 13 * mix);
        s->PtsAllowed = static_cast<std::int16_t>(30 + 11 * down);
        for (int side = 0; side < 2; ++side) {
            clsTeamStats& ts = side == 0 ? *t.TeamStats() : *t.OppTeamStats();
            // The three orders change places between a team's own statistics and its opponents',
            // so a category that reads the wrong side gets different ranks.
            const int a = side == 0 ? up : down, b = side == 0 ? mix : up, c = side == 0 ? down : mix;
            ts.Games = static_cast<std::int16_t>(3 + (a + b) % 4);
            ts.TotalRushes = static_cast<std::int16_t>(100 + 17 * c);
            // The square makes the yards grow faster than the rushes and games they are divided
            // by. It also limits the league: 300 + 61 * 23 * 23 = 32569 still fits 16 bits, but 24
            // teams would overflow.
            ts.NetYardsRushing = static_cast<std::int16_t>(300 + 61 * a * a);
            ts.TotalPassAttempts = static_cast<std::int16_t>(120 + 19 * b);
            ts.TotalPassCompletions = static_cast<std::int16_t>(50 + 7 * c);
            ts.NetYardsPassing = static_cast<std::int16_t>(500 + 83 * b);
        }
        // Margins from -5 to +6, +0 among them.
        t.TeamStats()->TotalHadIntercepted = 6;
        // Interceptions thrown count against a team and fumbles lost by its opponents count for
        // it, so the margin is mix - 6, and a mix of 6 gives +0.
        t.OppTeamStats()->TotalFumblesLost = static_cast<std::int16_t>(mix);
    }
    using Value = std::function<double(const clsTeam&, const std::string&)>;
    // Values that do not come from the statistics objects. The turnover margin is a text such as
    // "+1", which std::stod reads with its sign.
    const std::map<std::string, Value> sources = {
        {"standing", [](const clsTeam& t, const std::string& s) {
             return s == "GetPPG" ? t.TeamStanding()->GetPPG() : t.TeamStanding()->GetPPGAllowed();
         }},
        {"team", [](const clsTeam& t, const std::string&) { return std::stod(t.GetTurnoverMargin()); }},
    };
    // One map serves both "own" and "opp" rows; the lambda below chooses which statistics object
    // is passed in.
    const std::map<std::string, std::function<double(const clsTeamStats&)>> stats = {
        {"GetYardsPerGame", [](const clsTeamStats& s) { return s.GetYardsPerGame(); }},
        {"TotalRushes", [](const clsTeamStats& s) { return static_cast<double>(s.TotalRushes); }},
        {"GetRushingYardsPerGame", [](const clsTeamStats& s) { return s.GetRushingYardsPerGame(); }},
        {"GetAveragePerRush", [](const clsTeamStats& s) { return s.GetAveragePerRush(); }},
        {"TotalPassAttempts", [](const clsTeamStats& s) { return static_cast<double>(s.TotalPassAttempts); }},
        {"GetPassingYardsPerGame", [](const clsTeamStats& s) { return s.GetPassingYardsPerGame(); }},
        {"GetCompletionPercent", [](const clsTeamStats& s) { return s.GetCompletionPercent(); }},
    };
    const testing_support::ReferenceTables ref{"tests/reports/data/site_page_tables.txt"};
    const auto& categories = ref.Table("national rank categories");
    ASSERT_EQ(categories.size(), 17u);
    for (const auto& r : categories) {
        // The columns are category number, source, value name and direction, and a direction other
        // than "highest" counts as lowest first.
        const auto iCategory = static_cast<std::int16_t>(r.Int(0));
        const std::string sSource = r.Text(1), sValue = r.Text(2);
        const bool bHighest = r.Text(3) == "highest";
        const auto value = [&](const clsTeam& t) {
            if (sSource == "own" || sSource == "opp") {
                const auto it = stats.find(sValue);
                // ADD_FAILURE is used because this lambda returns a number, while the ASSERT
                // macros need a function returning void. The 0.0 lets the run go on to the next
                // check.
                if (it == stats.end()) {
                    ADD_FAILURE() << r.Where(2);
                    return 0.0;
                }
                return it->second(sSource == "own" ? *t.TeamStats() : *t.OppTeamStats());
            }
            return sources.at(sSource)(t, sValue);
        };
        std::vector<double> values;
        for (int k = 1; k <= n; ++k)
            values.push_back(value(*teams.Item(k)));
        // Two equal values would leave the order of their teams open, and the count below would
        // give both the same rank, so the category is checked only when all values differ.
        ASSERT_EQ(std::set<double>(values.begin(), values.end()).size(), values.size())
            << r.Where(2) << ": the fixture gives two teams one value";
        for (int k = 1; k <= n; ++k) {
            // A team's rank is the number of teams strictly better plus one. With 5, 8 and 6 and
            // the highest best, the team with 6 has one above it and ranks second.
            int iBetter = 0;
            for (const double d : values)
                iBetter += bHighest ? d > values[k - 1] : d < values[k - 1];
            EXPECT_EQ(GetNationalStatRank(static_cast<std::int16_t>(teams.Item(k)->Id), iCategory), iBetter + 1)
                << r.Where(0) << " team " << k;
        }
    }
}

TEST_F(NationalStatRank, BestIsHighestForOwnPlayAndLowestForOpponents) {
    const std::int16_t n = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    // Points for and against both rise with the team number while rushes against fall. Team n is
    // therefore best at scoring and against the run, and team 1 is best at points allowed.
    for (std::int16_t t = 1; t <= n; ++t) {
        auto s = Team(t).TeamStanding();
        s->TotalWins = 2;
        s->PtsFor = static_cast<std::int16_t>(20 + t);
        s->PtsAllowed = static_cast<std::int16_t>(20 + t);
        Team(t).OppTeamStats()->TotalRushes = static_cast<std::int16_t>(100 - t);
    }
    EXPECT_EQ(GetNationalStatRank(n, 1), 1);  // most points scored
    EXPECT_EQ(GetNationalStatRank(1, 1), n);
    EXPECT_EQ(GetNationalStatRank(1, 10), 1); // fewest allowed
    EXPECT_EQ(GetNationalStatRank(n, 12), 1); // fewest rushes against
    EXPECT_EQ(GetNationalStatRank(1, 12), n);
    // Margins +1, +0 and -1: +0 between the two (the sort's exchanges order the level teams).
    Team(3).TeamStats()->TotalHadIntercepted = 1; // -1
    Team(5).OppTeamStats()->TotalFumblesLost = 1; // +1
    EXPECT_EQ(Team(5).GetTurnoverMargin(), "+1");
    EXPECT_EQ(GetNationalStatRank(5, 9), 1);
    // The level teams may stand in any order among themselves, so the test holds team 1 strictly
    // between first and last and names no exact rank.
    EXPECT_GT(GetNationalStatRank(1, 9), 1);
    EXPECT_LT(GetNationalStatRank(1, 9), n);
    EXPECT_EQ(GetNationalStatRank(3, 9), n);
}

TEST_F(TeamPagesDriver, TeamZeroIsTheSummaryPanelsTeamAndTheFolderIsMade) {
    // Removing the folder shows that the call makes it again and that the files found below are
    // new.
    fs::remove_all(Reports());
    modInterface::g_iSummaryTeam = 3;
    const ReportResult r = WriteTeamPages(DepthChart, 0);
    EXPECT_TRUE(r.Ok()) << (r.asFailed.empty() ? "" : r.asFailed.front());
    for (const char* s : {"team3.htm", "team3st.htm", "team3od.htm", "team3a.htm", "team3r.htm", "team3dc.htm",
                          "team3s.htm"}) {
        // The file must exist before Page reads it, so a missing page ends the test here with its
        // name.
        ASSERT_TRUE(fs::exists(Reports() / s)) << s;
        // Every page links the same seven pages of its own team.
        EXPECT_TRUE(HasLine(Page(s), "<tr><td class=c3 colspan=3><b>Links:  | <a href=team3a.htm>Attributes</a> | "
                                     "<a href=team3dc.htm>Depth Chart</a> | <a href=team3od.htm>Off/Def Ratings</a> | "
                                     "<a href=team3.htm>Overview</a> | <a href=team3r.htm>Roster</a> | "
                                     "<a href=team3st.htm>Special Teams Ratings</a> | <a href=team3s.htm>Stats</a> "
                                     "|</b></td></tr>"))
            << s;
    }
    ASSERT_EQ(host.windows.size(), 1u);
    // The caption carries the team's name as it is, without the escaping used in the pages.
    EXPECT_EQ(host.windows[0].sCaption, std::string(kOddName) + " Depth Chart");
    EXPECT_EQ(host.windows[0].sPath, (Reports() / "team3dc.htm").string());
    // Every roster player's card, once each; the cards after the window, breathing after each.
    int iRoster = 0;
    // Roster entries whose player is no longer in the player list get no card, so they are left
    // out of the expected count.
    for (const auto& e : *Team(3).RosterPlayer())
        if (modGlobals::g_oPlayers->Exists(e->lId)) {
            ++iRoster;
            EXPECT_TRUE(fs::exists(modPlayerCard::CardPath(e->lId)));
        }
    EXPECT_EQ(r.iCardsWritten, iRoster);
    EXPECT_GE(host.DoEventsCalls(), iRoster);
    // A second request opens a second window.
    WriteTeamPages(DepthChart, 0);
    EXPECT_EQ(host.windows.size(), 2u);
}

TEST_F(TeamPagesDriver, KindZeroWritesOnlyThePagesAndTheInjuredCards) {
    // An injured player of team 4 and a healthy one.
    const auto& roster = *Team(4).RosterPlayer();
    clsPlayer& hurt = *modGlobals::g_oPlayers->ItemById(roster.Item(1)->lId);
    hurt.Health = 1;
    hurt.InjuryReport = 2;
    hurt.TimeInjured = 2;
    const std::int32_t lHealthy = roster.Item(2)->lId;
    // With the card folder gone, a card found after the call must have been written by it, and the
    // healthy player's missing card means something.
    fs::remove_all(modPlayerCard::SavePageFolder("playercard"));
    const ReportResult r = WriteTeamPages(WriteOnly, 4);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.iPagesWritten, 7);
    EXPECT_TRUE(host.windows.empty());
    EXPECT_TRUE(fs::exists(modPlayerCard::CardPath(hurt.Id)));
    EXPECT_FALSE(fs::exists(modPlayerCard::CardPath(lHealthy)));
    EXPECT_EQ(r.iCardsWritten, 1);
    // Each roster page has one row for each roster player.
    int iRows = 0;
    // A row is counted once by its opening cell and card link together, so links on other lines of
    // the page do not add to the count.
    for (const std::string& s : Page("team4r.htm"))
        if (s.rfind("<tr><td class=c3>", 0) == 0 && s.find("playercard/player") != std::string::npos)
            ++iRows;
    EXPECT_EQ(iRows, roster.Count());
}

TEST_F(TeamPagesDriver, UpdateTeamReportsWritesEveryTeamAndTheCommitsInTheirWeeks) {
    auto& cfg = *modGlobals::g_oConfig;
    // In week 9 of this stage each team also gets a commits page, which makes 7 + 1 = 8 pages a
    // team.
    cfg.SetStage("Offseason");
    cfg.iWeek = 9;
    const ReportResult r = UpdateTeamReports();
    EXPECT_TRUE(r.Ok()) << (r.asFailed.empty() ? "" : r.asFailed.front());
    const std::int16_t n = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    EXPECT_EQ(r.iPagesWritten, 8 * n);
    // A run that wrote every page ends without a message.
    EXPECT_TRUE(host.Messages().empty()) << host.Messages().front();
    for (std::int16_t t = 1; t <= n; ++t) {
        EXPECT_TRUE(fs::exists(Reports() / ("team" + std::to_string(t) + "s.htm")));
        EXPECT_TRUE(fs::exists(Reports() / ("team" + std::to_string(t) + "commits.htm")));
    }
    EXPECT_TRUE(host.windows.empty());
    cfg.iWeek = 18;
    // The commits page of the first run is removed, since a leftover file would hide whether week
    // 18 writes one. That week the count falls back to 7 a team.
    fs::remove(Reports() / "team1commits.htm");
    EXPECT_EQ(UpdateTeamReports().iPagesWritten, 7 * n);
    EXPECT_FALSE(fs::exists(Reports() / "team1commits.htm"));
}

} // namespace
