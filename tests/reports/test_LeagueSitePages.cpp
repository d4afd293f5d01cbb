// The league site's pages, each written by its own writer on the small league.
#include "SiteFixture.h"

#include "core/clsCoach.h"
#include "core/clsCoachList.h"
#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "league/clsPlayerTransfer.h"
#include "league/clsPlayerTransferList.h"
#include "persistence/modDatabase.h"
#include "recruiting/clsRecruitList.h"
#include "platform/Paths.h"
#include "stats/clsTeamRecordList.h"
#include "support/ReferenceTables.h"

#include <algorithm>

namespace {

using namespace site_test;
using namespace modScreenReports;

using LeagueSitePages = SiteLeague;

// The frame of a league page, line for line, and its variants.
TEST(LeagueSitePagesFrame, TheFrameLinesOfEachBanner) {
    // These seventeen lines are shared by the League, Schedule, Ranking and Wide banners. The
    // colspan=4 cell is the fifteenth, index 14, which the Team check further down reads by that
    // index.
    const std::vector<std::string> head = {
        "<html>",
        "<head><meta charset=utf-8><title>T</title><link rel=stylesheet type=text/css href=../htmlfiles/styles.css>",
        "<script language=JavaScript type=text/JavaScript>",
        "<!--",
        "function OpenBrowserWindow(theURL,winName,features) { //v2.0",
        "  window.open(theURL,winName,features);",
        "  }",
        "//-->",
        "</script>",
        "</head>",
        "",
        "<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>",
        "",
        "<table cellpadding=10 cellspacing=0>",
        "<tr><td width=100% align=center colspan=4>",
        "",
        "<table cellpadding=0 cellspacing=0 width=100%>"};
    // A raw string keeps the quotes around width and height, while the other attributes on the
    // line are written without quotes.
    const std::string sLogo = R"(  <img border=0 src=../htmlfiles/sidelinecol.jpg width="266" height="111">)";
    struct Case {
        eBanner banner;
        std::vector<std::string> header;
    };
    // The variants differ in where the line breaks fall and which cells are closed. Schedule
    // leaves the caption cell open, Ranking puts it on a line of its own, and Wide uses 276
    // instead of 100 for the first cell and closes the row too.
    const std::vector<Case> cases = {
        {eBanner::League, {"<tr><td class=c8 width=100>", sLogo + "</td><td class=c8><center>C</span></center></td>"}},
        {eBanner::Schedule, {"<tr><td class=c8 width=100>", sLogo + "</td><td class=c8><center>C</span></center>"}},
        {eBanner::Ranking,
         {"<tr><td class=c8 width=100>", sLogo + "</td>", "<td class=c8><center>C</span></center></td>"}},
        {eBanner::Wide,
         {"<tr><td class=c8 width=276>", sLogo + "</td>", "  <td class=c8 width=65%><center>C</span></center></td></tr>"}},
    };
    // The whole page is compared as a list of lines, so an extra, missing or moved line fails as
    // surely as a changed one. The banner's number in the message tells which variant broke.
    for (const Case& c : cases) {
        Frame f;
        f.sTitle = "T";
        f.sCaption = "C";
        f.banner = c.banner;
        f.sLinksRow = LinksRow({{"#a", "A"}, {"b.htm", "B"}});
        PageLines page;
        OpenPage(page, f);
        std::vector<std::string> expected = head;
        expected.insert(expected.end(), c.header.begin(), c.header.end());
        // The links row and the four lines after it are the same for these four banners. Two links
        // give three bars: one before each link and one at the end.
        expected.insert(expected.end(), {"<tr><td class=c3 colspan=3><b>Links:  | <a href=#a>A</a> | <a href=b.htm>B</a> |</b></td></tr>",
                                         "  </td></table>", "</td></tr>", ""});
        EXPECT_EQ(page, expected) << static_cast<int>(c.banner);
    }
    Frame team;
    team.banner = eBanner::Team;
    team.sCaption = "Name";
    team.sSubtitle = "Team Overview";
    team.sHelmet = "ABC-t.gif";
    team.iFirstSpan = 2;
    PageLines page;
    OpenPage(page, team);
    EXPECT_EQ(page[14], "<tr><td width=100% align=center colspan=2>");
    // Counting back from the end ties the check to the closing lines: the banner row, the end of
    // its table, a blank line and the end of the outer cell. A links row written after the banner
    // would push the expected text out of place.
    EXPECT_EQ(std::vector<std::string>(page.end() - 4, page.end()),
              (std::vector<std::string>{"<tr><td class=c8 width=100><img border=0 src=../helmets/ABC-t.gif></td><td "
                                        "class=c8><center>Name<br><font size=3>Team Overview</span></center></td><td "
                                        "class=c3 colspan=1 width=100>",
                                        "</table>", "", "</td></tr>"}));
}

TEST_F(LeagueSitePages, AWeeksScheduleAndItsResults) {
    const std::int16_t iWeek = FirstWeek();
    // The week is used as an index into the schedules and as the configured week, so a result of 0
    // has to stop the test here.
    ASSERT_GT(iWeek, 0);
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    cfg.iWeek = iWeek;
    // This is a reference to the live game, so the spread set below is what the page writer reads.
    clsSchedule& g = *modGlobals::g_oWeekSchedule[iWeek].Item(1);
    // Marking the spread as set keeps the page from working out its own. The -3.5 below then
    // rounds half to even and is written as -4.
    g.iSpreadSet = 1;
    g.dSpread = -3.5;
    CardIds cards;
    // The writer takes the week by reference and may change it, so it gets a copy and iWeek stays
    // constant for the lookups that follow.
    std::int16_t w = iWeek;
    WriteSchedulePage(w, Reports() / "s.htm", 0, cards);
    auto lines = Page("s.htm");
    // rfind with position 0 can match only at the start of the string, which makes this a "starts
    // with" test. The rest of the line, with the style sheet link, is left out of the check.
    EXPECT_EQ(lines[1].rfind("<head><meta charset=utf-8><title>TL - Week " + std::to_string(iWeek) + " Schedule</title>", 0), 0u);
    // The current week's schedule: the spread stands in the home mark cell.
    EXPECT_EQ(CountContaining(lines, "<td class=c6><b></b></td><td class=c6><b><a href=\"team" + std::to_string(g.AwayId) + ".htm"), 1);
    EXPECT_EQ(CountContaining(lines, "<td class=c6><b>-4</b></td><td class=c6><b><a href=\"team" + std::to_string(g.HomeId) + ".htm"), 1);
    // A game not yet played shows dashes where its box score and game log links will stand, so
    // there must be one such pair for each game of the week.
    EXPECT_EQ(CountContaining(lines, "<td class=c3>-</b></td><td class=c6>-</b></td>"),
              modGlobals::g_oWeekSchedule[iWeek].Count());
    // No card ids are collected for this page of unplayed games. The list therefore starts empty
    // for the results page, whose count is checked below.
    EXPECT_TRUE(cards.empty());

    // Played: a win gets the check mark, the winner's points first, a tie none.
    Played(iWeek, 1, 31, 28, 77, "J. Doe");
    // The second game is a tie, so it shows its score but brings no second check mark. The points
    // go in as away first, then home.
    Played(iWeek, 2, 14, 14, 78, "A. Tie");
    WriteSchedulePage(w, Reports() / "s.htm", 1, cards);
    lines = Page("s.htm");
    EXPECT_EQ(CountContaining(lines, "checkmark.jpg"), 1); // the other games wait unplayed at 0-0
    EXPECT_EQ(CountContaining(lines, "<td class=c3><b>31-28</b></td>"), 1);
    EXPECT_EQ(CountContaining(lines, "<td class=c3><b>14-14</b></td>"), 1);
    // Box score and game log file names are both built from the game's own id, not from its place
    // in the week.
    EXPECT_EQ(CountContaining(lines, "<a href=\"../boxscores/Game" + std::to_string(g.GameId) + ".htm\">Click here</a>"), 1);
    EXPECT_EQ(CountContaining(lines, "<a href=\"../gamelogs/GameLog" + std::to_string(g.GameId) + ".txt\">Click here</a></td></tr>"), 1);
    // The results page adds one id per game, unplayed games included. They come in page order, so
    // the first is the 77 given to game 1.
    EXPECT_EQ(cards.size(), static_cast<std::size_t>(modGlobals::g_oWeekSchedule[iWeek].Count()));
    EXPECT_EQ(cards[0], 77);
}

// A site built or a page viewed: the links stay relative into the save (no
// program folder, no absolute path) either way.
TEST_F(LeagueSitePages, ScheduleLinksAreRelativeWhenViewedToo) {
    const std::int16_t iWeek = FirstWeek();
    Played(iWeek, 1, 10, 20, 5, "X");
    CardIds cards;
    std::int16_t w = iWeek;
    WriteSchedulePage(w, Reports() / "s.htm", 0, cards);
    const std::string s = ReadText(Reports() / "s.htm");
    // The checks below look for things that must be absent, and a page without any links would
    // pass them. This one first proves that the played game did produce a link.
    EXPECT_NE(s.find("href=\"../boxscores/Game"), std::string::npos);
    EXPECT_EQ(s.find(platform::ProgramFolder().string()), std::string::npos);
    EXPECT_EQ(s.find(platform::UserDataFolder().string()), std::string::npos);
    // A single backslash anywhere in the page would mean a Windows-style path had got into a link,
    // so the whole text is searched rather than chosen lines.
    EXPECT_EQ(s.find('\\'), std::string::npos);
}

TEST_F(LeagueSitePages, RankedGamesComeFirstAndTheTwentyFifthIsMarked) {
    const std::int16_t iWeek = FirstWeek();
    const auto& games = modGlobals::g_oWeekSchedule[iWeek];
    // With three or more games the last one is neither the first nor the second, so finding it at
    // the top shows that it was moved there.
    ASSERT_GE(games.Count(), 3);
    // Every team starts at 40, outside the top 25, so the two ranks set below are the only ones
    // that can affect the order or the marks.
    for (const auto& p : *modGlobals::g_oRankings)
        p->MediaPollRank = 40;
    const clsSchedule& last = *games.Item(games.Count());
    const clsSchedule& second = *games.Item(2);
    // These two ranks sit on either side of the limit: 25 must be marked and bring its game to the
    // top, 26 must do neither.
    SetMediaRank(last.HomeId, 25);
    SetMediaRank(second.AwayId, 26);
    CardIds cards;
    std::int16_t w = iWeek;
    WriteSchedulePage(w, Reports() / "s.htm", 0, cards);
    const auto lines = Page("s.htm");
    // Game rows are told from headings by their opening cell, class c6. The first match is
    // therefore the first game on the page.
    const auto firstRow = std::find_if(lines.begin(), lines.end(), [](const std::string& s) { return s.rfind("<tr><td class=c6>", 0) == 0; });
    ASSERT_NE(firstRow, lines.end());
    EXPECT_NE(firstRow->find("team" + std::to_string(last.HomeId) + ".htm\">#25 "), std::string::npos);
    EXPECT_EQ(CountContaining(lines, "#26 "), 0);
}

TEST_F(LeagueSitePages, AWeekWithoutGamesIsAScheduleWithoutRows) {
    // Zero stands for "none found yet". The loop ends at the first empty week from 1 to 21, and
    // the assertion below stops the test if every week has games.
    std::int16_t iEmpty = 0;
    for (std::int16_t w = 1; w <= 21 && iEmpty == 0; ++w)
        if (modGlobals::g_oWeekSchedule[w].Count() == 0)
            iEmpty = w;
    ASSERT_GT(iEmpty, 0);
    CardIds cards;
    WriteSchedulePage(iEmpty, Reports() / "e.htm", 1, cards);
    const auto lines = Page("e.htm");
    EXPECT_TRUE(HasLine(lines, "<tr><td class=c2 colspan=8><b>Week " + std::to_string(iEmpty) + " Schedule</b></td></tr>"));
    EXPECT_EQ(CountContaining(lines, "<tr><td class=c6>"), 0);
    // The page must still run to its closing tag when the loop over the games has nothing to do.
    EXPECT_EQ(lines.back(), "</body>");
}

TEST_F(LeagueSitePages, AWeekAfterTheLastIsWrittenAsTheLast) {
    CardIds cards;
    // Week 22 lies one past the last. The writer brings the caller's variable down to 21, which is
    // why it is a plain variable and not a constant. The file keeps the name it was given.
    std::int16_t w = 22;
    WriteSchedulePage(w, Reports() / "schedule22.htm", 1, cards);
    EXPECT_EQ(w, 21);
    EXPECT_EQ(CountContaining(Page("schedule22.htm"), "Week 21"), 3);
}

TEST_F(LeagueSitePages, TheSpreadIsFixedOnFirstShowAndWrittenByItsSign) {
    const std::int16_t iWeek = FirstWeek();
    clsSchedule& g = *modGlobals::g_oWeekSchedule[iWeek].Item(1);
    // Clearing the flag makes the next call work out the spread, store it in the game and set the
    // flag to 1. Later calls read the stored value.
    g.iSpreadSet = 0;
    const std::string sFirst = GetSpreadText(g.GameId, iWeek);
    EXPECT_EQ(g.iSpreadSet, 1);
    const double dFixed = g.dSpread;
    // A large change in the home team's prestige gives a recalculated spread the chance to differ.
    // Both the text and the stored number must stay as they were after the first call.
    Team(g.HomeId).dPrestige += 50;
    EXPECT_EQ(GetSpreadText(g.GameId, iWeek), sFirst);
    EXPECT_EQ(g.dSpread, dFixed);
    struct Case {
        double d;
        const char* s;
    };
    // Halves round to the even number: 2.5 becomes +2, while 3.5 becomes +4. Whatever rounds to
    // zero, such as 0.4, reads " E" with a leading space and no sign.
    for (const Case& c : {Case{2.5, "+2"}, Case{3.5, "+4"}, Case{-3.5, "-4"}, Case{0.4, " E"}, Case{0, " E"}}) {
        // The flag is still 1 from the first call, so the number put here is formatted as it
        // stands and not replaced.
        g.dSpread = c.d;
        EXPECT_EQ(GetSpreadText(g.GameId, iWeek), c.s) << c.d;
    }
}

TEST_F(LeagueSitePages, StandingsByConferenceAndDivisionWithStreaksKeptAsStored) {
    // A losing streak is stored as a negative number and keeps its sign behind the letter, so -2
    // reads "L-2" and not "L2". A winning streak of 3 reads "W3".
    Team(1).TeamStanding()->Streak = -2;
    Team(2).TeamStanding()->Streak = 3;
    WriteStandingsPage(Reports() / "standings.htm");
    const auto lines = Page("standings.htm");
    // The links row follows the database's name order.
    std::string sLinks = "<tr><td class=c3 colspan=3><b>Links: ";
    // The expected row is built from a query sorted by name, so it holds whatever order the
    // conferences have in memory. Each link's anchor is the conference id.
    for (const auto& r : modDatabase::g_dbStats.Query("Select * from Conference Order by ConfName ASC"))
        sLinks += " | <a href=#" + r["Id"].AsText() + ">" + r["ConfName"].AsText() + "</a>";
    EXPECT_TRUE(HasLine(lines, sLinks + " |</b></td></tr>"));
    // The divided conference shows both divisions, each counting from 1.
    EXPECT_EQ(CountContaining(lines, "<td class=c7>Rank</td>"), 3);
    // Three tables each start again at 1: the two divisions and the conference without divisions.
    // The next check counts all twelve teams, so none may be dropped or listed twice.
    EXPECT_EQ(CountContaining(lines, "<tr><td class=c3>1</td>"), 3);
    EXPECT_EQ(CountContaining(lines, "<tr><td class=c3>"), 12);
    EXPECT_EQ(CountContaining(lines, "<td class=c3>L-2</td>"), 1);
    EXPECT_EQ(CountContaining(lines, "<td class=c3>W3</td>"), 1);
    // This name holds characters that HTML reserves. It must appear once in its escaped form and
    // nowhere in its raw form.
    EXPECT_EQ(CountContaining(lines, kOddEscaped), 1);
    EXPECT_EQ(CountContaining(lines, kOddName), 0);
    for (const auto& [i, s] : std::vector<std::pair<std::int16_t, std::string>>{{3, "W3"}, {-2, "L-2"}, {0, "-"}})
        EXPECT_EQ(GetStreakText(i), s);
}

TEST_F(LeagueSitePages, TopTwentyFiveRoundsVotesHalfToEvenAndListsOthersAndTheDropped) {
    auto& r = *modGlobals::g_oRankings;
    // Place i of the media poll is given to team i, and the team's own rank is set to match. Votes
    // run from 99 down to 88, clear of the 36 and 38 looked for below.
    for (std::int16_t i = 1; i <= 12; ++i) {
        r.SetMediaPoll(i, i);
        auto& k = *r.ItemById(i);
        k.MediaPollRank = i;
        k.MediaPollVotes = 100 - i;
        k.PrevMediaRank = 0;
    }
    // Both halves round to the even neighbour, 36.5 to 36 and 37.5 to 38. Team 1 now has the
    // fewest votes yet must still be in row 1, because the rows follow the poll's places and not
    // the votes.
    r.ItemById(1)->MediaPollVotes = 36.5;
    r.ItemById(2)->MediaPollVotes = 37.5;
    // A previous rank past 25 is still shown as a number. Team 1 keeps a previous rank of 0, which
    // is written as "-".
    r.ItemById(3)->PrevMediaRank = 31;
    WriteTop25Page(Reports() / "top25.htm");
    const auto lines = Page("top25.htm");
    EXPECT_TRUE(HasLine(lines, "<tr><td class=c3 colspan=3><b>Links:  | <a href=#Media>Media</a> | <a href=#Coaches>Coaches</a> |</b></td></tr>"));
    const std::string sRow1 = lines[static_cast<std::size_t>(std::find_if(lines.begin(), lines.end(), [](const std::string& s) { return s.rfind("<tr><td class=c3>1.</td>", 0) == 0; }) - lines.begin())];
    EXPECT_NE(sRow1.find("<td class=c3>36</td>"), std::string::npos) << sRow1;
    EXPECT_EQ(CountContaining(lines, "<td class=c3>38</td>"), 1);
    // The closing row tag in the searched text pins the 31 to the last cell, where the previous
    // rank stands.
    EXPECT_EQ(CountContaining(lines, "<td class=c3>31</td></tr>"), 1);
    EXPECT_NE(sRow1.find("<td class=c3>-</td></tr>"), std::string::npos);
    EXPECT_EQ(CountContaining(lines, kOddEscaped), 2); // in both polls
    EXPECT_EQ(CountContaining(lines, kOddName), 0);
}

TEST_F(LeagueSitePages, LastAndNextGamesByStageAndWeek) {
    const std::int16_t iWeek = FirstWeek();
    auto& cfg = *modGlobals::g_oConfig;
    // The away team wins 31-28. The same game then reads as a win on the road for one side and as
    // a home loss for the other.
    clsSchedule& g = Played(iWeek, 1, 31, 28, 7, "P");
    for (const auto& p : *modGlobals::g_oRankings)
        p->MediaPollRank = 40;
    // Only the home team is ranked within the top 25, so "#5" may appear in the away team's text,
    // while the home team's text names its opponent without a rank.
    SetMediaRank(g.HomeId, 5);
    const std::string sHome = Team(g.HomeId).GetTeamName(), sAway = Team(g.AwayId).GetTeamName();
    cfg.SetStage("Season");
    // The last game is looked up before the current week, so the current week has to be one past
    // the game for it to count as played.
    cfg.iWeek = static_cast<std::int16_t>(iWeek + 1);
    EXPECT_EQ(GetLastGameText(g.AwayId, 1), "W, 31-28 at #5 " + modHTML::HtmlEscape(sHome));
    // A team's own points come first, so the loser reads 28-31. A home game has no "at", and an
    // opponent at rank 40 gets no number.
    EXPECT_EQ(GetLastGameText(g.HomeId, 1), "L, 28-31 " + modHTML::HtmlEscape(sAway));
    // Before the week is played: no last game; the next is this game.
    g.lPOG = 0;
    // The current week is now the game's own, so it becomes the next game. The last game reads
    // "OPEN" if there was an earlier week in which the team had no game, and "-" otherwise.
    cfg.iWeek = iWeek;
    EXPECT_EQ(GetLastGameText(g.AwayId, 1), iWeek > 1 && Team(g.AwayId).GetGame(iWeek - 1) == 0 ? "OPEN" : "-");
    EXPECT_EQ(GetNextGameText(g.AwayId, 1), "at #5 " + modHTML::HtmlEscape(sHome));
    // The leading space is part of the result for a home game against an unranked opponent: it
    // stands where "at #5 " does for the away team.
    EXPECT_EQ(GetNextGameText(g.HomeId, 1), " " + modHTML::HtmlEscape(sAway));
    // The offseason: every game done, a team without a week-21 game reads OPEN.
    cfg.SetStage("Offseason");
    cfg.iWeek = 3;
    // The expected text holds only for a team without a game in week 21, so the check is made only
    // when the league's schedule leaves that week free.
    if (Team(g.AwayId).GetGame(21) == 0) {
        EXPECT_EQ(GetNextGameText(g.AwayId, 1), "OPEN");
    }
}

TEST_F(LeagueSitePages, RankingPagesFormatsAndOrders) {
    auto& r = *modGlobals::g_oRankings;
    // The DMCS and computer orders put team i in place i, but the RPI order is reversed, with team
    // 12 in place 1 and team 1 in place 12.
    for (std::int16_t i = 1; i <= 12; ++i) {
        r.SetDMCSPoll(i, i);
        r.SetComputerPoll(i, i);
        r.SetRPIRank(i, static_cast<std::int16_t>(13 - i));
        auto& k = *r.ItemById(i);
        k.CPCSRank = i;
        k.MediaPollRank = i;
        k.MediaPollVotes = 0;
        k.MarginVict = 0.5;
    }
    auto& first = *r.ItemById(1);
    // Team 1 carries the values with special formats: a coaches rank of 30, past the 25th, reads
    // "NR", a full win percentage reads "1.000", and a negative margin keeps its sign.
    first.MediaPollVotes = 1625;
    first.CoachPollRank = 30;
    first.MarginVict = -3.5;
    first.WinPercent = 1;
    first.CPValue = 0.962;
    // Teams 12 and 11 stand on either side of the computer ranking's limit. The expected shares
    // agree with (26 - rank) / 26: rank 25 gives 1/26 = .038, and rank 26 gives .000.
    r.ItemById(12)->CPCSRank = 25;
    r.ItemById(11)->CPCSRank = 26;
    // The second argument picks the series: 1 for the DMCS order, 2 for the computer poll and 3
    // for the RPI.
    WriteRankingPage(Reports() / "dmcs.htm", 1);
    WriteRankingPage(Reports() / "cpu.htm", 2);
    WriteRankingPage(Reports() / "rpi.htm", 3);
    const auto dmcs = Page("dmcs.htm");
    const auto cpu = Page("cpu.htm");
    EXPECT_EQ(CountContaining(dmcs, "<tr><td class=c3>"), 12);
    EXPECT_EQ(CountContaining(cpu, "<tr><td class=c3>"), 12);
    EXPECT_EQ(CountContaining(Page("rpi.htm"), "<tr><td class=c3>"), 12);
    // Finds the first row that starts with the given text. Without a match it returns an empty
    // string, so the search that follows fails as an ordinary expectation and, where it is
    // streamed, the message shows an empty row.
    auto row = [](const std::vector<std::string>& lines, const std::string& sStart) {
        for (const auto& s : lines)
            if (s.rfind(sStart, 0) == 0)
                return s;
        return std::string();
    };
    const std::string s1 = row(dmcs, "<tr><td class=c3>1.</td>");
    EXPECT_NE(s1.find("<td class=c3>1625</td><td class=c3>1.000</td><td class=c3>NR</td>"), std::string::npos) << s1;
    // On the DMCS page the share has no leading zero. On the computer page the value is written in
    // bold as 0.962, with the zero, so the two formats must not be merged.
    EXPECT_NE(s1.find("<td class=c3>.962</td><td class=c3><b>"), std::string::npos) << s1;
    EXPECT_NE(row(dmcs, "<tr><td class=c3>12.</td>").find("<td class=c3>.038</td><td class=c3><b>"), std::string::npos);
    EXPECT_NE(row(dmcs, "<tr><td class=c3>11.</td>").find("<td class=c3>.000</td><td class=c3><b>"), std::string::npos);
    const std::string c1 = row(cpu, "<tr><td class=c3>1.</td>");
    EXPECT_NE(c1.find("<td class=c3><b>0.962</b></td>"), std::string::npos) << c1;
    EXPECT_NE(c1.find("<td class=c3>1.000</td><td class=c3>-3.5</td></tr>"), std::string::npos) << c1;
    // A margin between 0 and 1 drops its leading zero, so 0.5 reads ".5".
    EXPECT_NE(row(cpu, "<tr><td class=c3>2.</td>").find("<td class=c3>.5</td></tr>"), std::string::npos);
    EXPECT_TRUE(HasLine(dmcs, "<td class=c8><center>DMCS ranking</span></center></td>"));
}

TEST_F(LeagueSitePages, AnUncomputedSeriesOrderHasOnlyItsHeadings) {
    // A 0 in a place means that no team holds it. All 25 places are cleared although the small
    // league has only twelve teams.
    for (std::int16_t i = 1; i <= 25; ++i)
        modGlobals::g_oRankings->SetDMCSPoll(i, 0);
    WriteRankingPage(Reports() / "dmcs.htm", 1);
    const auto lines = Page("dmcs.htm");
    EXPECT_EQ(CountContaining(lines, "<tr><td class=c3>"), 0);
    // Without any rows the table must still be closed, or the rest of the page would fall inside
    // it.
    EXPECT_TRUE(HasLine(lines, "</table>"));
}

TEST_F(LeagueSitePages, RecordPagesOfEachScope) {
    // The national game book: a completion mark, a home and an away record.
    auto& nat = modGlobals::g_oTeamRecords[4].ItemById(0)->Records(1);
    // At one decimal 65.25 lies exactly on the half and rounds to the even digit, giving 65.2 and
    // not 65.3.
    nat.SetRecordValue("QBComplPercent", 65.25);
    nat.SetRecordYear("QBComplPercent", 2014);
    nat.SetRecordTeam("QBComplPercent", 3);
    nat.SetRecordOpp("QBComplPercent", 2);
    // The home value decides the opponent's mark: 1 puts "@" before the abbreviation, for a record
    // set away, and the 2 used for the passing yards leaves it bare.
    nat.SetRecordHome("QBComplPercent", 1);
    nat.SetRecordValue("QBYardsPassing", 4512);
    nat.SetRecordOpp("QBYardsPassing", 2);
    nat.SetRecordHome("QBYardsPassing", 2);
    // An empty folder asks for the default, and the writer stores its choice, the reports folder,
    // in this variable. The later calls in this test pass that filled value back in.
    std::string sFolder;
    WriteRecordPages(1, 0, 1, sFolder);
    EXPECT_EQ(sFolder, "\\reports\\");
    const auto lines = Page("leaguegamerec.htm");
    // The script's closing brace has one space before it here, while the frame of the other league
    // pages has two. The record pages keep their own variant.
    EXPECT_EQ(lines[6], " }");
    EXPECT_TRUE(HasLine(lines, "<tr><td class=c3 colspan=3><b>Links:  | <a href=leaguegamerec.htm>League Game Records</a> | | <a href=leagueseasonrec.htm>League Season Records</a> | | <a href=leaguecareerrec.htm>League Career Records</a> |</b></td></tr>"));
    EXPECT_EQ(CountContaining(lines, "<table cellspacing=1 cellpadding=2 width=70% class=standard>"), 38);
    // Thirty-eight categories with ten places each make 380 rows. Two of them were filled above,
    // which leaves the 378 rows of dashes counted at the end of this block.
    EXPECT_EQ(CountContaining(lines, "<tr><td class=c3>#"), 380);
    const std::string sAbbr3 = modHTML::HtmlEscape(Team(3).GetTeamAbbr()), sAbbr2 = modHTML::HtmlEscape(Team(2).GetTeamAbbr());
    EXPECT_EQ(CountContaining(lines, "<td class=c3>65.2</td>"), 1);
    EXPECT_EQ(CountContaining(lines, "<td class=c3>" + sAbbr3 + "</td><td class=c3>2014</td><td class=c3>@" + sAbbr2 + "</td></tr>"), 1);
    EXPECT_EQ(CountContaining(lines, "<td class=c3>4512</td>"), 1);
    // The cell is matched from its opening tag, so the "@" row of the completion record, which
    // ends in the same abbreviation, does not count here.
    EXPECT_EQ(CountContaining(lines, "<td class=c3>" + sAbbr2 + "</td></tr>"), 1);
    EXPECT_EQ(CountContaining(lines, "<td class=c3>-</td><td class=c6><b>-</b></td><td class=c3>-</td><td class=c3>-</td><td class=c3>-</td></tr>"), 378);

    // A team's season book shows "-" for team and opponent; a conference's names the team.
    modGlobals::g_oTeamRecords[2].ItemById(3)->Records(1).SetRecordValue("RBRushes", 300);
    // The same record, 300 rushes by team 3, goes into a team's season book and into a
    // conference's. The two pages can then differ only through their scope.
    modGlobals::g_oTeamRecords[2].ItemById(3)->Records(1).SetRecordTeam("RBRushes", 3);
    modGlobals::g_oTeamRecords[5].ItemById(1)->Records(1).SetRecordValue("RBRushes", 300);
    modGlobals::g_oTeamRecords[5].ItemById(1)->Records(1).SetRecordTeam("RBRushes", 3);
    // The arguments are the scope (1 league, 2 conference, 3 team), the id within that scope, and
    // the span, where 1 is a game and 2 a season.
    WriteRecordPages(3, 3, 2, sFolder);
    WriteRecordPages(2, 1, 2, sFolder);
    const auto team = Page("team3seasonrec.htm");
    const auto row = [](const std::vector<std::string>& lines) {
        for (const auto& s : lines)
            if (s.find("<td class=c3>300</td>") != std::string::npos)
                return s;
        return std::string();
    };
    // The year was never set, so it is written as its stored 0 and not as "-". The team cell shows
    // "-" even though the book holds a team id.
    EXPECT_NE(row(team).find("</b></td><td class=c3>-</td><td class=c3>0</td><td class=c3>-</td></tr>"), std::string::npos) << row(team);
    EXPECT_EQ(team[1].find("<title>" + sAbbr3 + " Season Records</title>") != std::string::npos, true);
    const auto conf = Page("conf1seasonrec.htm");
    EXPECT_NE(row(conf).find("</b></td><td class=c3>" + sAbbr3 + "</td><td class=c3>0</td><td class=c3>-</td></tr>"), std::string::npos) << row(conf);
    EXPECT_EQ(CountContaining(conf, "<a href=conf1careerrec.htm>"), 1);
}

TEST_F(LeagueSitePages, ARecordFolderOutsideTheSaveIsRefused) {
    // The folder climbs out of the save with "..", and the call must throw instead of writing. It
    // is a named string because the writer takes the folder by reference.
    std::string sOut = "..\\..\\elsewhere\\";
    EXPECT_ANY_THROW(WriteRecordPages(1, 0, 1, sOut));
    // Any other folder, rooted or not, is one of the save's own.
    for (std::string sFolder : {std::string("\\archive\\"), std::string("/archive/")}) {
        // Both spellings lead to the same folder, so it is removed before each call. Otherwise the
        // page left by the first spelling would let the second pass without writing anything.
        fs::remove_all(modPlayerCard::SavePageFolder("archive"));
        WriteRecordPages(1, 0, 2, sFolder);
        EXPECT_TRUE(fs::exists(modPlayerCard::SavePageFolder("archive") / "leagueseasonrec.htm")) << sFolder;
    }
    // The categories run from 1 to 38, so 38 is the last with a name, and 39 gives an empty text
    // instead of an error.
    EXPECT_EQ(GetRecordFieldName(38), "FGLong");
    EXPECT_EQ(GetRecordCaption(39), "");
}

// A conference's season page of an empty book, line for line as the page is
// laid down, with the categories in the order written down apart from the code.
TEST_F(LeagueSitePages, ARecordPageLineForLineWithItsCategories) {
    const testing_support::ReferenceTables ref{"tests/reports/data/site_page_tables.txt"};
    const auto& categories = ref.Table("record categories");
    // The loops below take their length from the table. A shortened table would check fewer
    // categories without a word, so its size is settled first.
    ASSERT_EQ(categories.size(), 38u);
    // Captions stand between quotes in the reference file. Dropping the first and last character
    // turns a text of n characters into its inner n - 2.
    const auto unquoted = [](const std::string& s) { return s.substr(1, s.size() - 2); };
    for (const auto& r : categories) {
        // Column 0 holds the category number, column 1 the field name and column 2 the quoted
        // caption. Where() names the cell of the reference file when a check fails.
        const auto i = static_cast<std::int16_t>(r.Int(0));
        EXPECT_EQ(GetRecordFieldName(i), r.Text(1)) << r.Where(1);
        EXPECT_EQ(GetRecordCaption(i), unquoted(r.Text(2))) << r.Where(2);
    }
    // The numbers just below and just past the range, and a negative one, must all give empty
    // texts.
    for (const std::int16_t i : {0, 39, -1}) {
        EXPECT_EQ(GetRecordFieldName(i), "") << i;
        EXPECT_EQ(GetRecordCaption(i), "") << i;
    }

    // The conference is taken by its position, but the page's file name and links use its id, so
    // the id is read from the object and not assumed to be 1.
    auto& conf = *modGlobals::g_oConferences->Item(1);
    conf.SetConfAbbr("XYZ");
    const std::string sId = std::to_string(conf.Id);
    std::string sFolder;
    WriteRecordPages(2, conf.Id, 2, sFolder);
    // The expected page is written out in full and in order: this frame first, then one block per
    // category from the reference table, then the closing tags.
    std::vector<std::string> expected = {
        "<html>",
        "<head><meta charset=utf-8><title>XYZ Season Records</title><link rel=stylesheet type=text/css "
        "href=../htmlfiles/styles.css>",
        "<script language=JavaScript type=text/JavaScript>",
        "<!--",
        "function OpenBrowserWindow(theURL,winName,features) { //v2.0",
        "  window.open(theURL,winName,features);",
        " }",
        "//-->",
        "</script>",
        "</head>",
        "",
        "<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>",
        "",
        "<table cellpadding=10 cellspacing=0>",
        "<tr><td width=100% align=center colspan=4>",
        "",
        "<table cellpadding=0 cellspacing=0 width=100%>",
        "<tr><td class=c8 width=100>",
        R"(  <img border=0 src=../htmlfiles/sidelinecol.jpg width="266" height="111"></td><td class=c8><center>)"
        "XYZ Season Records</span></center></td>",
        "<tr><td class=c3 colspan=3><b>Links:  | <a href=conf" + sId + "gamerec.htm>XYZ Game Records</a> | | <a href=conf" +
            sId + "seasonrec.htm>XYZ Season Records</a> | | <a href=conf" + sId +
            "careerrec.htm>XYZ Career Records</a> |</b></td></tr>",
        "  </td></table>",
        "</td></tr>",
    };
    for (const auto& r : categories) {
        expected.push_back("<tr><td width=100% align=center colspan=8>");
        expected.push_back("<table cellspacing=1 cellpadding=2 width=70% class=standard>");
        // The anchor is the field name, while the visible heading is the caption, so both columns
        // of the reference table are used again here.
        expected.push_back("<tr><td class=c2 colspan=6><a name=\"" + r.Text(1) + "\"><b>" + unquoted(r.Text(2)) +
                           "</b></td></tr>");
        expected.push_back("<tr><td class=c7 width=8%>Rank</td><td class=c7 width=15%>Value</td><td class=c9 "
                           "width=39%><b>Player</b></td><td class=c7 width=12%>Team</td><td class=c7 "
                           "width=12%>Year</td><td class=c7 width=12%>Opp</td></tr>");
        // An empty book still has ten numbered places in each category, with a dash in every other
        // cell.
        for (int k = 1; k <= 10; ++k)
            expected.push_back("<tr><td class=c3>#" + std::to_string(k) +
                               "</td><td class=c3>-</td><td class=c6><b>-</b></td><td class=c3>-</td><td "
                               "class=c3>-</td><td class=c3>-</td></tr>");
        expected.push_back("</table>");
        expected.push_back("");
    }
    for (const char* s : {"<br>", "</td></tr>", "", "</table>", "", "</body>"})
        expected.push_back(s);
    const auto lines = Page("conf" + sId + "seasonrec.htm");
    // A difference in length has to stop the test, because the loop below uses the same index for
    // both lists and could run past the end of the shorter one.
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST_F(LeagueSitePages, TheControlPanelListsEverythingAndTheIndexCopiesTheSheet) {
    // Fifteen characters is the longest name shown in full. The next team's name has sixteen, so
    // its abbreviation is listed instead.
    Team(5).SetTeamName("Exactly15Chars!");
    Team(6).SetTeamName("Sixteen chars ok");
    // This name has five characters but seventeen once escaped. It must still appear as a name, so
    // the length is measured before escaping.
    Team(4).SetTeamName("A<&\"b");
    WriteControlPanel(Reports() / "cp.html");
    WriteIndexPage(Reports() / "index.htm");
    const auto cp = Page("cp.html");
    EXPECT_EQ(CountContaining(cp, "<option value=\"detail?schedule"), 21);
    EXPECT_EQ(CountContaining(cp, "commits.htm\">"), 12);
    // One game record page is listed for each of the twelve teams and for each conference.
    EXPECT_EQ(CountContaining(cp, "gamerec.htm\">"), 12 + modGlobals::g_oConferences->Count());
    // Three matches mean that each team is offered in three of the panel's lists. A change to the
    // lists changes this number for all three names checked here.
    EXPECT_EQ(CountContaining(cp, ">Exactly15Chars!</option>"), 3);
    EXPECT_EQ(CountContaining(cp, ">" + modHTML::HtmlEscape(Team(6).GetTeamAbbr()) + "</option>"), 3);
    EXPECT_EQ(CountContaining(cp, ">A&lt;&amp;&quot;b</option>"), 3);
    EXPECT_EQ(CountContaining(cp, "_blank"), 0);
    // The pages link to ../htmlfiles/styles.css, relative to their own folder, so the sheet must
    // exist inside the save and match the program's own copy.
    EXPECT_EQ(ReadText(modPlayerCard::SavePageFolder("htmlfiles") / "styles.css"),
              ReadText(platform::AssetPath("\\htmlfiles\\styles.css")));
    EXPECT_EQ(Page("index.htm")[5], R"(<frame name="detail" id="detail" src="top25.htm"></frameset>)");
}

TEST_F(LeagueSitePages, WeeklyLeadersOnlyInTheSeasonAfterItsFirstWeek) {
    auto& cfg = *modGlobals::g_oConfig;
    CardIds cards;
    // The first two cases fail on the stage although their weeks are late enough. The third has
    // the right stage but is still in week 1, with no week behind it.
    for (const auto& [sStage, iWeek] : std::vector<std::pair<std::string, std::int16_t>>{{"Training Camp", 3}, {"Offseason", 5}, {"Season", 1}}) {
        cfg.SetStage(sStage);
        cfg.iWeek = iWeek;
        EXPECT_FALSE(WriteWeekLeadersPage(Reports() / "weekleaders.htm", cards)) << sStage;
    }
    // A refusal must also leave no file behind. None of the three calls may have created the page
    // before returning false.
    EXPECT_FALSE(fs::exists(Reports() / "weekleaders.htm"));
    EXPECT_EQ(GetWeekResult(1, 0), "0");
}

TEST_F(LeagueSitePages, WeeklyLeadersReadTheWeekJustPlayed) {
    const std::int16_t iWeek = FirstWeek();
    clsSchedule& g = Played(iWeek, 1, 28, 21, 7, "P");
    for (const auto& p : *modGlobals::g_oRankings)
        p->MediaPollRank = 40;
    SetMediaRank(g.HomeId, 3);
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    // The page reads the week before the current one, so the current week is set one past the game
    // whose statistics are stored.
    cfg.iWeek = static_cast<std::int16_t>(iWeek + 1);
    // Two passers and a kicker of the away team in the week's table.
    std::vector<std::int32_t> roster;
    // The first two players found on the away team are taken whatever their position, because the
    // rows inserted below decide which tables they appear in.
    for (const auto& p : *modGlobals::g_oPlayers)
        if (p->Team == g.AwayId && roster.size() < 2)
            roster.push_back(p->Id);
    ASSERT_EQ(roster.size(), 2u);
    auto& db = modDatabase::g_dbStats;
    const std::string sTable = "Week" + std::to_string(iWeek) + "Stats";
    // The weekly table belongs to the league's database and may not exist yet. The test is then
    // skipped, since there is nowhere to store the rows.
    if (!db.TableExists(sTable))
        GTEST_SKIP() << "no weekly table in this league";
    db.Execute("INSERT INTO " + sTable + " (PlayerId, QBYardsPassing, QBAttempts, QBCompletions, DefSacks) VALUES (?, 250, 30, 20, 1.5)", {static_cast<long long>(roster[0])});
    db.Execute("INSERT INTO " + sTable + " (PlayerId, QBYardsPassing, QBAttempts, QBCompletions, DefSacks) VALUES (?, 300, 30, 20, 2)", {static_cast<long long>(roster[1])});
    // This row has the most passing yards but belongs to no player of the league. It must be
    // passed over without using up rank 1.
    db.Execute("INSERT INTO " + sTable + " (PlayerId, QBYardsPassing) VALUES (999999, 900)");
    CardIds cards;
    ASSERT_TRUE(WriteWeekLeadersPage(Reports() / "weekleaders.htm", cards));
    const auto lines = Page("weekleaders.htm");
    const std::string sResult = "W, 28-21 at #3 " + modHTML::HtmlEscape(Team(g.HomeId).GetTeamName());
    // The second player leads twice, with 300 yards against 250 and with 2 sacks against 1.5.
    EXPECT_EQ(CountContaining(lines, "<tr><td class=c3>1</td><td class=c6><b><a href=\"../playercard/player" + std::to_string(roster[1])), 2);
    // Two players in two tables make four rows, and each repeats the result of the team's game.
    EXPECT_EQ(CountContaining(lines, sResult), 4);
    EXPECT_EQ(CountContaining(lines, "</td><td class=c3>1.5</td>"), 1);
    EXPECT_EQ(CountContaining(lines, "player999999"), 0);
    // Ids are added as the rows are written, passing first and then sacks, and a player listed in
    // two tables appears twice. The list is not reduced to distinct players.
    EXPECT_EQ(cards, (CardIds{roster[1], roster[0], roster[1], roster[0]}));
}

TEST_F(LeagueSitePages, LeadersOfTheSeasonWithStrictQualifiers) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    // The season's statistics are kept in a table named after the year in which the season starts.
    const std::string sTable = "PlayerStats" + std::to_string(cfg.iYearStart);
    auto& db = modDatabase::g_dbStats;
    CardIds cards;
    // The first call runs before any rows are added. It shows that the headings do not depend on
    // the data and leaves the card list empty for the second call.
    WriteLeadersPage(Reports() / "leagueleaders.htm", cards);
    auto lines = Page("leagueleaders.htm");
    // Before any game: nine tables of headings only.
    EXPECT_EQ(CountContaining(lines, "<td class=c7 width=2%>Rank</td>"), 9);
    EXPECT_EQ(CountContaining(lines, "<tr><td class=c3>"), 0);
    EXPECT_TRUE(cards.empty());
    if (!db.TableExists(sTable))
        GTEST_SKIP() << "no season table yet";
    std::vector<std::int32_t> ids;
    for (const auto& p : *modGlobals::g_oPlayers)
        if (p->Team > 0 && ids.size() < 3)
            ids.push_back(p->Id);
    // 25 rushes in two games qualify, 24 do not; the first also kicks.
    db.Execute("INSERT INTO " + sTable + " (PlayerId, TeamId, Games, RBRushes, RBRushingYards, KFGM29, KFGA29) VALUES (?, 1, 2, 25, 114, 1, 1)", {static_cast<long long>(ids[0])});
    // Over two games 24 rushes are exactly 12 a game and do not qualify, while 25 make 12.5 and
    // do. This player's 300 yards would otherwise put him ahead of the first player's 114.
    db.Execute("INSERT INTO " + sTable + " (PlayerId, TeamId, Games, RBRushes, RBRushingYards) VALUES (?, 1, 2, 24, 300)", {static_cast<long long>(ids[1])});
    WriteLeadersPage(Reports() / "leagueleaders.htm", cards);
    lines = Page("leagueleaders.htm");
    const clsPlayer& p0 = *modGlobals::g_oPlayers->ItemById(ids[0]);
    const std::string sLink = "<tr><td class=c3>1</td><td class=c6><b><a href=\"../playercard/player" + std::to_string(ids[0]) + ".htm\">";
    // Rushing names the position, kicking does not; yards per carry has two decimals, per game one.
    EXPECT_EQ(CountContaining(lines, sLink + modHTML::HtmlEscape(p0.GetPos()) + " " + modHTML::HtmlEscape(p0.GetAbbrName()) + "</a></b></td>"), 1);
    EXPECT_EQ(CountContaining(lines, sLink + modHTML::HtmlEscape(p0.GetAbbrName()) + "</a></b></td>"), 1);
    // The averages follow from the row inserted above: 114 yards in 2 games is 57.0, and 114 yards
    // on 25 rushes is 4.56.
    EXPECT_EQ(CountContaining(lines, "<td class=c3>2</td><td class=c3>25</td><td class=c3>114</td><td class=c3>57.0</td><td class=c3>4.56</td>"), 1);
    EXPECT_EQ(CountContaining(lines, "player" + std::to_string(ids[1])), 0);
    // The first player is listed once for rushing and once for kicking, so his id stands in the
    // list twice.
    EXPECT_EQ(cards, (CardIds{ids[0], ids[0]}));
}

TEST_F(LeagueSitePages, CoordinatorsBySalaryWithTheirLastSeason) {
    auto& coaches = *modGlobals::g_oCoaches;
    // Coaches without a team who already hold job 2 are moved to another job, so that the exact
    // order checked below contains only the three added here.
    for (const auto& p : coaches)
        if (p->Team == 0 && p->iJob == 2)
            p->iJob = 4; // out of the way
    auto add = [&](std::int32_t lId, std::int32_t lSalary) {
        auto p = std::make_shared<clsCoach>();
        p->Id = lId;
        p->iJob = 2;
        p->SalaryReq = lSalary;
        coaches.Add(p);
    };
    add(900001, 100000); // A
    add(900002, 100000); // B
    add(900003, 200000); // C
    // The highest salary comes first. A and B ask for the same, and B, added later and with the
    // higher id, stands ahead of A.
    EXPECT_EQ(CoordinatorOrder(2), (std::vector<std::int32_t>{900003, 900002, 900001}));
    // The salary changes after the order has been checked. It gives the page an amount below
    // 100,000 to format with its thousands comma.
    coaches.ItemById(900002)->SalaryReq = 85000;
    WriteCoordinatorPage(Reports() / "dclist.htm", 2);
    const auto lines = Page("dclist.htm");
    EXPECT_EQ(CountContaining(lines, "<td class=c6><center><b>$85,000</center></b></td>"), 1);
    EXPECT_EQ(CountContaining(lines, "<td class=c6><center><b>$200,000</center></b></td>"), 1);
    EXPECT_EQ(CountContaining(lines, "<td class=c9><center>" + std::to_string(modGlobals::g_oConfig->iYearStart - 1) + " Team</center></td>"), 1);
    // This is a lower bound, because other cells on the page may be empty in the same way. The
    // three added coaches account for at least three.
    EXPECT_GE(CountContaining(lines, "</b></td><td class=c6><center></center></td>"), 3); // no last-season row
    EXPECT_EQ(CountContaining(lines, "</td><td class=c6><center>-</center></td>"), 3);
}

TEST_F(LeagueSitePages, RecruitsByRegionOfTheirStateInRankingOrder) {
    auto& recruits = *modGlobals::g_oRecruits;
    // Every ranking place is emptied first, so the pages can list only the recruits given a place
    // below.
    for (std::int16_t p = 1; p <= clsRecruitList::kRankPlaces; ++p)
        recruits.SetDMSRank(p, 0);
    std::vector<std::int32_t> ids;
    for (const auto& p : recruits)
        if (ids.size() < 6)
            ids.push_back(p->Id);
    if (ids.size() < 6)
        GTEST_SKIP() << "the league has no recruit class now";
    // The first and last recruits share state 15 and so fall in the same region. The other four
    // states must each land in a different one of the remaining regions.
    const std::int16_t aiStates[] = {15, 16, 30, 39, 40, 15};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto& r = *recruits.ItemById(ids[i]);
        r.iState = aiStates[i];
        // The last recruit gets rank 12 and the first five get 40 to 44. Listed by rank, the last
        // must come before the first, the reverse of the order in which they were picked.
        r.iDMRank = static_cast<std::int16_t>(i == 5 ? 12 : 40 + i);
        recruits.SetDMSRank(r.iDMRank, ids[i]);
    }
    // Place 3 points to an id that is not in the recruit list. The writers must skip it, and it
    // adds no row to the counts below.
    recruits.SetDMSRank(3, 987654); // a ranked recruit who has left
    // Regions count from 1, so the empty name at index 0 lets the region number serve directly as
    // the index.
    const char* files[] = {"", "aelist.htm", "selist.htm", "mwlist.htm", "gplist.htm", "wlist.htm"};
    for (std::int16_t iRegion = 1; iRegion <= 5; ++iRegion)
        WriteRegionRecruitPage(Reports() / files[iRegion], iRegion);
    const auto ae = Page("aelist.htm");
    EXPECT_EQ(CountContaining(ae, "<tr><td class=c6>"), 2);
    // Both searches run over the same list of lines, so comparing the iterators compares positions
    // on the page: rank 12 has to stand above rank 40.
    EXPECT_LT(std::find_if(ae.begin(), ae.end(), [](const std::string& s) { return s.rfind("<tr><td class=c6><center>12<", 0) == 0; }),
              std::find_if(ae.begin(), ae.end(), [](const std::string& s) { return s.rfind("<tr><td class=c6><center>40<", 0) == 0; }));
    for (std::int16_t iRegion = 2; iRegion <= 5; ++iRegion)
        EXPECT_EQ(CountContaining(Page(files[iRegion]), "<tr><td class=c6>"), 1) << iRegion;
    EXPECT_TRUE(HasLine(ae, "<tr><td class=c3 colspan=3><b>Links:  | <a href=aelist.htm>Atlantic East</a> | <a href=selist.htm>Southeast</a> | <a href=mwlist.htm>Midwest</a> | <a href=gplist.htm>Great Plains</a> | <a href=wlist.htm>West</a> |</b></td></tr>"));

    // The commits page of a team lists its own in ranking order.
    recruits.ItemById(ids[0])->iCommitted = 3;
    // Two recruits have chosen team 3. The one committed to team 4 on the next line must not be
    // counted on team 3's page.
    recruits.ItemById(ids[5])->iCommitted = 3;
    recruits.ItemById(ids[1])->iCommitted = 4;
    WriteCommitsPage(Reports() / "team3commits.htm", 3);
    const auto commits = Page("team3commits.htm");
    EXPECT_EQ(CountContaining(commits, "<tr><td class=c3><center>"), 2);
    EXPECT_TRUE(HasLine(commits, "  </table>"));
    // Team 3 is the one with the reserved characters in its name, so this heading also shows that
    // the name is escaped here.
    EXPECT_TRUE(HasLine(commits, std::string("<tr><td class=c2 colspan=12><b>Players committed to ") + kOddEscaped + "</b></td></tr>"));
}

TEST_F(LeagueSitePages, TransferCandidatesByPositionAndValue) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.iOverallType = 1;
    auto& transfers = *modGlobals::g_oTransfers;
    std::vector<std::int32_t> ids;
    // At most four players on a team are taken, from positions 1 and 17. The order checked later
    // can then involve two positions far apart.
    for (const auto& p : *modGlobals::g_oPlayers)
        if (p->Team > 0 && ids.size() < 4 && (p->pos == 1 || p->pos == 17))
            ids.push_back(p->Id);
    // The last of these players is marked as decided below. At least three are needed so that two
    // remain to be compared.
    ASSERT_GE(ids.size(), 3u);
    for (const std::int32_t lId : ids) {
        auto t = std::make_shared<clsPlayerTransfer>();
        t->Id = lId;
        transfers.Add(t);
        modGlobals::g_oPlayers->ItemById(lId)->iTransfer = 1;
    }
    // A value of 1 marks a player who is still a candidate. With 2 he stays in the transfer list
    // but must be left out of the order.
    modGlobals::g_oPlayers->ItemById(ids.back())->iTransfer = 2; // decided
    // A candidate whose player the league no longer has is passed over.
    auto gone = std::make_shared<clsPlayerTransfer>();
    gone->Id = 999999;
    // The id has to be unknown to the league, otherwise the entry would not test a player who is
    // gone.
    ASSERT_FALSE(modGlobals::g_oPlayers->ItemById(gone->Id));
    transfers.Add(gone);
    const auto order = TransferListOrder();
    EXPECT_EQ(order.size(), ids.size() - 1);
    // Positions may repeat but not go down from one entry to the next. The loop starts at 1
    // because each entry is compared with the one before it.
    for (std::size_t i = 1; i < order.size(); ++i)
        EXPECT_LE(modGlobals::g_oPlayers->ItemById(order[i - 1])->pos, modGlobals::g_oPlayers->ItemById(order[i])->pos);
    CardIds cards;
    WriteTransferListPage(Reports() / "transferlist.htm", cards);
    // The page must show the candidates in the order that TransferListOrder returns, one card id
    // and one row for each.
    EXPECT_EQ(cards, order);
    EXPECT_EQ(CountContaining(Page("transferlist.htm"), "<tr><td class=c6><center>"), static_cast<int>(order.size()));
}

// The lists under a poll need teams past the 25th: the full league.
class LeagueSitePollLists : public ::testing::Test {
protected:
    // The league is a member and is therefore built before SetUp runs, so the global league can be
    // given its abbreviation here.
    void SetUp() override {
        host.AllowMessages();
        modGlobals::g_oLeague->SetLeagueAbbr("TL");
    }
    // Members are built in the order they are declared and destroyed in reverse, so the league
    // exists before the host and outlives it.
    testing_support::TestLeague league{testing_support::eLeague::Default};
    SiteHost host;
};

TEST_F(LeagueSitePollLists, OthersReceivingVotesStopAtTheFirstWithoutAndTheDroppedKeepTheCurrentOrder) {
    auto& r = *modGlobals::g_oRankings;
    const auto iTeams = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    // Teams 26 to 31 are given votes or previous ranks below, so the league must be large enough
    // for all of them to exist.
    ASSERT_GT(iTeams, 32);
    for (std::int16_t i = 1; i <= iTeams; ++i) {
        r.SetMediaPoll(i, i);
        r.SetCoachPoll(i, i);
        auto& k = *r.ItemById(i);
        k.MediaPollRank = k.CoachPollRank = i;
        // Teams 1 to 25 get 999 down to 975 votes and the rest get none, in both polls. The votes
        // added below for the media poll are thus the only ones past 25th place.
        k.MediaPollVotes = k.CoachPollVotes = i <= 25 ? 1000 - i : 0;
        k.PrevMediaRank = k.PrevCoachRank = 0;
    }
    // Media: 26th and 27th have votes, 28th none, so the 29th's are not listed;
    // the 27th and 30th were ranked, the 31st was 26th before.
    r.ItemById(26)->MediaPollVotes = 37.5;
    r.ItemById(27)->MediaPollVotes = 12;
    r.ItemById(29)->MediaPollVotes = 5;
    // Only a previous rank within the top 25 counts as dropped out. The 17 and 25 given here
    // qualify, while the 26 given to team 31 does not.
    r.ItemById(27)->PrevMediaRank = 17;
    r.ItemById(30)->PrevMediaRank = 25;
    r.ItemById(31)->PrevMediaRank = 26;
    WriteTop25Page(modPlayerCard::SavePageFolder("reports") / "top25.htm");
    const auto lines = ReadLines(modPlayerCard::SavePageFolder("reports") / "top25.htm");
    auto link = [](std::int16_t i) {
        return "<a href=\"team" + std::to_string(i) + ".htm\">" +
               modHTML::HtmlEscape(modGlobals::g_oTeams->ItemById(i)->GetTeamName()) + "</a>";
    };
    std::vector<std::string> lists;
    // Each list stands on the line after its heading. The condition i + 1 < lines.size() keeps
    // that next line within range and, unlike size() - 1, cannot wrap round on an empty page.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].rfind("<tr><td class=c9 colspan=10><b>", 0) == 0)
            lists.push_back(lines[i + 1]);
    // The four lists come as others and dropped for the media poll, then the same for the coaches.
    // Team 27 is in both media lists, since it has 12 votes and was 17th. The 37.5 votes of team
    // 26 are rounded to 38, and team 29 is missing because the list ended at team 28.
    EXPECT_EQ(lists, (std::vector<std::string>{
                         "<tr><td class=c6 colspan=10>" + link(26) + " 38, " + link(27) + " 12</td></tr>",
                         "<tr><td class=c6 colspan=10>" + link(27) + " (17), " + link(30) + " (25)</td></tr>",
                         // The coaches poll: nobody past the 25th with votes, nobody dropped.
                         "<tr><td class=c6 colspan=10></td></tr>", "<tr><td class=c6 colspan=10></td></tr>"}));
}

} // namespace
