// The box score page of a small game with overtime, a kicker and a punter,
// line for line against the page kept in data/, and the escaping of what the
// league's texts put into it.
#include "core/clsName.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "reports/modHTML.h"
#include "stats/modUpdateStats.h"
#include "support/EngineFixture.h"
#include "stats/StatsFixture.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine_test;
using namespace stats_test;
using namespace modSimEngine;

namespace {

// Appends one scoring play to g_oDriveList, so the order of the calls is the order of the plays.
// iHome and iAway are the running score after the play, not the points it brought: the second play
// passes 6 and 7, the third 9 and 7. iTeam is 1 for the home side and 2 for the away side.
void Score(std::int16_t id, std::int16_t q, std::int16_t iClock, std::int16_t iType, std::int16_t iTeam,
           const std::string& sPlay, std::int16_t iHome, std::int16_t iAway) {
    auto d = std::make_shared<clsPossession>();
    d->Id = id;
    d->Quarter = q;
    d->ScoreTime = iClock;
    d->ScoreType = iType;
    d->TeamScore = iTeam;
    d->sScorePlay = sPlay;
    d->HomeScore = iHome;
    d->AwayScore = iAway;
    g_oDriveList.Add(d);
}

// Southport wins 16-10 at Northfield in overtime.
void SmallGame() {
    StartGameState();
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.GameId = kGameId;
    // The first argument is the period and 5 is the overtime, so the away side has 7 + 3 + 6 = 16.
    // The title checked in LeagueTextsReachThePageEscaped shows that sum.
    g.SetAwayScore(1, 7);
    g.SetAwayScore(4, 3);
    g.SetAwayScore(5, 6);
    g.SetHomeScore(2, 10);
    g.lAttendance = 45210;
    g.iTempature = 61;
    g.sWeather = "Rain & wind";
    Home().TeamStanding()->TotalWins = 3;
    Home().TeamStanding()->TotalLosses = 1;
    Away().TeamStanding()->TotalWins = 2;
    Away().TeamStanding()->TotalLosses = 2;

    const std::int32_t qb = Player(Home(), "QB"), rb = Player(Home(), "RB"), wr = Player(Home(), "WR");
    const std::int32_t k = Player(Away(), "K"), p = Player(Away(), "P"), cb = Player(Away(), "CB");
    // This last name holds three characters that HTML reserves, and the third scoring play repeats
    // it. The escaping test therefore meets it both as a player's name and inside a play's text.
    Name(qb, "Al", "Bo<&\"ne");
    Name(rb, "Cy", "Dunn");
    Name(wr, "Ed", "Fox");
    Name(k, "Gus", "Hale");
    Name(p, "Ike", "Judd");
    Name(cb, "Kip", "Lowe");

    // Line makes the player's line on first use, and g_oGameStats keeps it, so the reference
    // outlives the pointer returned here.
    auto& lq = *g_oGameStats.Line(qb);
    lq.iQBAttempts = 20;
    lq.iQBCompletions = 12;
    lq.iQBYardsPassing = 180;
    lq.iQBPassingTDs = 1;
    lq.iQBPassingInts = 1;
    lq.iQBLongestCompl = 40;
    lq.iQBSacked = 2;
    lq.iQBSackedYL = 15;
    lq.iRBRushes = 3;
    lq.iRBRushingYards = -5;
    auto& lr = *g_oGameStats.Line(rb);
    lr.iRBRushes = 10;
    lr.iRBRushingYards = 44;
    lr.iRBRushingTDs = 1;
    lr.iRBLongestRun = 12;
    auto& lw = *g_oGameStats.Line(wr);
    lw.iWRAttempts = 8;
    lw.iWRCatches = 7;
    lw.iWRYardsReceiving = 52;
    lw.iWRYAC = 20;
    lw.iWRReceivingTDs = 1;
    lw.iWRLongestRec = 40;
    lw.iWRDroppedPasses = 1;
    auto& lk = *g_oGameStats.Line(k);
    // The two distance groups add up to 1 + 1 = 2 made of 1 + 2 = 3 tried, which agrees with
    // FGConv and FGAtt of the away team below.
    lk.iKFGA29 = 1;
    lk.iKFGM29 = 1;
    lk.iKFGA49 = 2;
    lk.iKFGM49 = 1;
    lk.iKFGLong = 45;
    lk.iKXPA = 1;
    lk.iKXPM = 1;
    auto& lp = *g_oGameStats.Line(p);
    lp.iPNPunts = 4;
    lp.iPNYards = 170;
    lp.iPNNetYards = 150;
    lp.iPNIn20 = 1;
    lp.iPNLG = 52;
    auto& lc = *g_oGameStats.Line(cb);
    lc.iDefSoloTackles = 5;
    lc.iDefAstTackles = 1;
    lc.iDefSacks = 0.5;
    lc.iDefInts = 1;
    lc.iDefPassDefenses = 2;
    g.lPOG = k;

    // The team totals are set by hand and are not summed from the players' lines. The home lines
    // hold 3 + 10 = 13 rushes while TotalRushes is 15, so the two sources can be told apart on the
    // page.
    auto& h = g_oHomeStats;
    h.FDRun = 8;
    h.FDPass = 6;
    h.ThirdDownConv = 4;
    h.ThirdDownAtt = 11;
    h.NetYardsRushing = 24;
    h.TotalRushes = 15;
    h.NetYardsPassing = 180;
    h.TotalPassCompletions = 12;
    h.TotalPassAttempts = 20;
    h.TotalSacked = 2;
    h.TotalYardsLost = 15;
    h.TotalHadIntercepted = 1;
    h.RushingTds = 1;
    h.ExtraPointsConv = 1;
    h.ExtraPointsAtt = 1;
    h.TimeofPos = 1650;
    auto& a = g_oAwayStats;
    a.TotalPunts = 4;
    a.TotalPuntYardage = 170;
    a.TotalIntReturns = 1;
    a.TotalIntRetYardage = 12;
    a.FGConv = 2;
    a.FGAtt = 3;
    a.RedzoneConv = 2;
    a.RedzoneAtt = 3;
    a.TimeofPos = 1350;

    Score(1, 1, 301, 6, 2, "Kip Lowe 12 YD Int Return (Gus Hale Kick).", 0, 7);
    Score(2, 2, 45, 6, 1, "Cy Dunn 3 YD Run (Gus Hale Kick Failed).", 6, 7);
    Score(3, 2, 2, 3, 1, "Bo<&\"ne 30 YD", 9, 7);
    Score(4, 4, 610, 3, 2, "Gus Hale 45 YD", 9, 10);
    Score(5, 5, 0, 6, 2, "Kip Lowe 20 YD Fumble Return (2 Pts Failed)", 9, 16);
}

// A file that cannot be opened gives an empty list and no error, so the caller has to check for
// that. The newline is dropped from each line.
std::vector<std::string> ReadLines(const std::string& sPath) {
    std::ifstream in(sPath);
    std::vector<std::string> lines;
    for (std::string s; std::getline(in, s);)
        lines.push_back(s);
    return lines;
}

} // namespace

TEST(BoxScore, SmallGameMatchesTheKeptPage) {
    EngineFixture f;
    SmallGame();
    const auto page = modUpdateStats::BuildBoxScore();
    const auto golden = ReadLines(testing_support::TempFolders::SourceFolder().string() + "/tests/stats/data/boxscore_small_game.htm");
    // Stops here when the kept page is absent, which names the cause better than a mismatch on the
    // first line would.
    ASSERT_FALSE(golden.empty());
    // Runs to the longer of the two pages, so an extra or a lacking line at the end also fails.
    // With 3 lines built and 4 kept, index 3 compares "<missing>" with the fourth kept line. The
    // first difference ends the test.
    for (std::size_t i = 0; i < std::max(page.size(), golden.size()); ++i)
        ASSERT_EQ(i < page.size() ? page[i] : "<missing>", i < golden.size() ? golden[i] : "<missing>")
            << "line " << i + 1;
}

TEST(BoxScore, LeagueTextsReachThePageEscaped) {
    EngineFixture f;
    SmallGame();
    // Must come after SmallGame and before the page is built, because the page takes the name when
    // it is built.
    Away().SetTeamName("South<port> & \"Co\"");
    std::string sPage;
    for (const auto& s : modUpdateStats::BuildBoxScore())
        sPage += s + "\n";
    EXPECT_EQ(sPage.find("South<port>"), std::string::npos);
    EXPECT_NE(sPage.find("<title>South&lt;port&gt; &amp; &quot;Co&quot;: 16"), std::string::npos);
    EXPECT_EQ(sPage.find("Bo<&"), std::string::npos);
    EXPECT_NE(sPage.find("Bo&lt;&amp;&quot;ne"), std::string::npos);
    EXPECT_NE(sPage.find("Rain &amp; wind"), std::string::npos);
}

// The escape adds to what stands: each of the five characters as its
// reference, the text between them whole, at either end or side by side.
TEST(BoxScore, EscapingAddsEveryReferenceAfterWhatStands) {
    // A reference must not be escaped a second time: if "&" were replaced after "<", then "<b>"
    // would come out as "&amp;lt;b&amp;gt;".
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"&", "&amp;"},
        {"<b>", "&lt;b&gt;"},
        {"O'Neil \"Ace\"", "O&#39;Neil &quot;Ace&quot;"},
        {"&&x'", "&amp;&amp;x&#39;"},
    };
    for (const auto& [sIn, sOut] : cases) {
        // The text already in s shows that AppendHtmlEscaped adds to its target and does not
        // overwrite it.
        std::string s = "row:";
        modHTML::AppendHtmlEscaped(s, sIn);
        EXPECT_EQ(s, std::string("row:") + sOut) << sIn;
        EXPECT_EQ(modHTML::HtmlEscape(sIn), sOut) << sIn;
    }
}

TEST(BoxScore, ALineOfAPlayerNoLongerInTheLeagueGetsNoRow) {
    EngineFixture f;
    SmallGame();
    auto pStranger = g_oGameStats.Line(424242);
    // No player has this id, so the line made for it gets no team by itself. The side is set by
    // hand to make the line look like one of the home team's.
    pStranger->TeamId = kHome;
    pStranger->iQBAttempts = 5;
    // 900 yards beat the 180 of the home quarterback, so a choice of leaders by yards alone would
    // pick this id and fail the last check.
    pStranger->iQBYardsPassing = 900;
    modGlobals::g_oGameInfo->lPOG = 424242;
    std::string sPage;
    for (const auto& s : modUpdateStats::BuildBoxScore())
        sPage += s + "\n";
    EXPECT_EQ(sPage.find("player424242"), std::string::npos);
    EXPECT_EQ(sPage.find("Player of the Game"), std::string::npos);
    modUpdateStats::SetGameLeaders();
    EXPECT_NE(modGlobals::g_oWeekSchedule[kWeek].ItemById(kGameId)->lHomePassP, 424242);
}
