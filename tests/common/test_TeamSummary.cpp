// The team summary panel's list, rows, schedule strip, mail count and reloads, without widgets.
#include "common/clsTeamSummaryModel.h"

#include "common/modInterfaceRoutes.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitDecision.h"
#include "season/clsRanking.h"
#include "season/clsSchedule.h"
#include "stats/modDBStats.h"
#include "support/TeamFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace roster_test;

// A case starts in 2030, which is also the configured first year, with an open statistics
// database, no chosen summary team and a ranking for teams 1 and 2. The chosen team is a global,
// so it is cleared both before and after a case; otherwise a team picked by one test would still
// be chosen in the next one.
class TeamSummary : public team_test::TeamFixture {
protected:
    // The base setup comes first so that the values set here stand on top of its state and are not
    // overwritten by it.
    void SetUp() override {
        TeamFixture::SetUp();
        modGlobals::g_oConfig->iYear = 2030;
        modGlobals::g_oConfig->iYearStart = 2030;
        modInterface::g_iSummaryTeam = 0;
        OpenStats();
        for (std::int16_t i : {1, 2}) {
            auto r = std::make_shared<clsRanking>();
            r->TeamId = i;
            modGlobals::g_oRankings->Add(r);
        }
    }
    void TearDown() override {
        modInterface::g_iSummaryTeam = 0;
        TeamFixture::TearDown();
    }
    // Gives the shared ranking itself, so what a test assigns is what the next load reads. The
    // result is dereferenced unchecked: use it for teams that have a ranking, as 1 and 2 do from
    // SetUp.
    static clsRanking& Rank(std::int16_t i) { return *modGlobals::g_oRankings->ItemById(i); }
    // Stage and week go into the global configuration before the load, because the rows depend on
    // both. They stay set after the call.
    static clsTeamSummaryModel::Summary Rows(const char* sStage, std::int16_t iWeek) {
        modGlobals::g_oConfig->SetStage(sStage);
        modGlobals::g_oConfig->iWeek = iWeek;
        return clsTeamSummaryModel::LoadTeamSummary(1);
    }
    // Games for team 1 in the given weeks against teams 2, 3, ...
    static void Schedule(const std::vector<int>& weeks) {
        // Opponents are numbered by their place in the list, not by week: with weeks 1, 2, 3, 5
        // the game of week 5 is against team 5, since team 4 was used in week 3.
        std::int16_t iOpp = 2;
        for (int w : weeks) {
            if (!modGlobals::g_oTeams->ItemById(iOpp)) AddTeam(iOpp);
            auto g = std::make_shared<clsSchedule>();
            g->GameId = 500 + w;
            // Team 1 is at home in odd weeks and away in even ones, so the strip has to find the
            // opponent on either side of a game.
            g->HomeId = w % 2 ? 1 : iOpp;
            g->AwayId = w % 2 ? iOpp : 1;
            modGlobals::g_oWeekSchedule[static_cast<std::size_t>(w)].Add(g);
            // The game is entered for both teams, which lets the strip also be drawn from the
            // opponent's side after a click on him.
            Team(1).SetGame(static_cast<std::int16_t>(w), g->GameId);
            Team(iOpp).SetGame(static_cast<std::int16_t>(w), g->GameId);
            ++iOpp;
        }
    }
};

// The box takes up to 12 letters and shows them in capitals, the list takes up to 14 as they are
// written; a longer name gives way to the short text T1. The nickname is cut to 15 letters instead
// of being replaced.
TEST_F(TeamSummary, NamesInTheBoxAndInTheList) {
    const struct {
        const char* sName;
        const char* sBox;
        const char* sEntry;
    } cases[] = {{"Twelve Chars", "TWELVE CHARS", "Twelve Chars"},
                 {"Thirteen Char", "T1", "Thirteen Char"},
                 {"Fourteen Chars", "T1", "Fourteen Chars"},
                 {"Fifteen Letters", "T1", "T1"},
                 // Letters are counted, not bytes: "\u00c9" takes two.
                 {"\u00c9coles du No", "\u00c9COLES DU NO", "\u00c9coles du No"},
                 {"\u00c9coles du Nord", "T1", "\u00c9coles du Nord"},
                 {"\u00c9coles du Norde", "T1", "T1"}};
    for (const auto& c : cases) {
        Team(1).SetTeamName(c.sName);
        Team(1).SetNickname("Sixteen Letters!");
        const auto s = clsTeamSummaryModel::LoadTeamSummary(1);
        EXPECT_EQ(s.sTeam, c.sBox) << c.sName;
        EXPECT_EQ(s.sNick, "SIXTEEN LETTERS");
        clsTeamSummaryModel m;
        m.LoadComboTeam();
        EXPECT_EQ(m.aEntries[static_cast<std::size_t>(m.EntryOf(1))].sText, c.sEntry) << c.sName;
    }
    // The nickname is cut by letters, never inside an accented one.
    Team(1).SetNickname("Les Ph\u00e9nix d'\u00c9t\u00e9"); // 16 letters, 19 bytes
    // The capitals step leaves accented letters as they are, so the small accented e inside PHéNIX
    // stays small. A cut after 15 bytes would fall in the middle of the two-byte capital É.
    EXPECT_EQ(clsTeamSummaryModel::LoadTeamSummary(1).sNick, "LES PH\u00e9NIX D'\u00c9T");
}

TEST_F(TeamSummary, TeamsShowingTheSameTextStayTwoEntries) {
    Team(1).SetTeamName("State");
    Team(2).SetTeamName("State");
    AddTeam(3).SetTeamName("Alpha");
    clsTeamSummaryModel m;
    m.LoadComboTeam();
    ASSERT_EQ(m.aEntries.size(), 3u);
    // The list is ordered by its text, so Alpha of team 3 comes first. The two equal texts follow
    // at places 1 and 2, and EntryOf must tell them apart by team number.
    EXPECT_EQ(m.aEntries[0].iTeam, 3);
    EXPECT_EQ(m.EntryOf(1), 1);
    EXPECT_EQ(m.EntryOf(2), 2);
    EXPECT_TRUE(m.ChooseTeam(2));
    EXPECT_EQ(clsTeamSummaryModel::ChosenTeam(), 2);
}

TEST_F(TeamSummary, RowsByStage) {
    Team(1).dPrestige = 62.5;
    Team(1).TeamStanding()->TotalWins = 7;
    Team(1).TeamStanding()->TotalLosses = 2;
    Team(1).TeamStanding()->ConfWins = 4;
    Team(1).TeamStanding()->ConfLosses = 1;
    // 25 is the last poll place shown as a number and 26 reads NR. Recruiting rank 40 and schedule
    // rank 45 still show, so that limit does not hold for them.
    Rank(1).MediaPollRank = 25;
    Rank(1).CoachPollRank = 26;
    Rank(1).RecruitRank = 40;
    Rank(1).ConfRank = 3;
    Rank(1).SchedRank = 45;
    Rank(1).DMCSRank = 30;
    Rank(1).CPCSRank = 31;
    Rank(1).OffenseRank = 12;
    Rank(1).DefenseRank = 40;

    auto s = Rows("Training Camp", 1);
    EXPECT_EQ(s.asCaption[1], "PRESTIGE:");
    // A prestige of 62.5 is shown as 62, not rounded up.
    EXPECT_EQ(s.asValue[1], "Above Ave. (62)");
    EXPECT_EQ(s.asValue[2], "#25");
    EXPECT_EQ(s.asValue[3], "NR");
    EXPECT_EQ(s.asValue[4], "#40");
    EXPECT_EQ(s.asValue[5], "3rd Place");
    EXPECT_EQ(s.asValue[6], "45th");
    EXPECT_EQ(s.asValue[8], "-");

    modDBStats::CreatePlayerStatsTable(2030);
    s = Rows("Season", 4);
    EXPECT_EQ(s.asValue[1], "7-2 (4-1)");
    EXPECT_EQ(s.asValue[2], "#25 M, NR C");
    // The ranks are already set here, but in week 4 and without yards the rows show dashes in
    // their place.
    EXPECT_EQ(s.asValue[3], "- DM, - CPU");
    EXPECT_EQ(s.asValue[4], "-/-");
    // Both the yards and the week change before the next load. Then DMCSRank 30 reads NR while
    // CPCSRank 31 reads #31, so the two halves of that row do not share one limit.
    Rank(1).OffenseYards = 300;
    Rank(1).DefenseYards = 250;
    s = Rows("Season", 5);
    EXPECT_EQ(s.asValue[3], "NR DM, #31 CPU");
    EXPECT_EQ(s.asValue[4], "#12/ #40");
}

TEST_F(TeamSummary, OffseasonCommitmentsBudgetsAndScholarships) {
    Team(1).StaffBudget = 1250000;
    Team(1).RecBudget = 5000;
    Team(1).CurRecBudget = 4000;
    // Three recruits: one committed here and offered, one committed elsewhere
    // but offered, one committed here without a decision of the team's.
    for (std::int32_t lId : {1, 2, 3}) {
        auto r = std::make_shared<clsRecruit>();
        r->Id = lId;
        r->iCommitted = lId == 2 ? 2 : 1;
        modGlobals::g_oRecruits->Add(r);
    }
    for (std::int32_t lId : {1, 2}) {
        auto d = std::make_shared<clsRecruitDecision>();
        d->lId = lId;
        d->iOffer = 1;
        Team(1).Add(d);
    }
    for (int i = 1; i <= 60; ++i) AddPlayer(i, 1, 4).iScholarship = i <= 55 ? 1 : 0;
    // The commitment count goes through three steps: 0 up to week 8, then 1 in week 9 for the
    // recruit who is both committed here and offered, then 2 in week 18, when the one without a
    // decision counts too. The recruiting money is RecBudget in week 7, CurRecBudget in weeks 8
    // and 9, and zero in week 18.
    const struct {
        std::int16_t iWeek;
        const char *sCommit, *sRecr;
    } weeks[] = {{7, "0", "$5,000 per week"}, {8, "0", "$4,000 per week"}, {9, "1", "$4,000 per week"},
                 {18, "2", "$0 per week"}};
    for (const auto& w : weeks) {
        const auto s = Rows("Offseason", w.iWeek);
        EXPECT_EQ(s.asValue[4], w.sCommit) << w.iWeek;
        EXPECT_EQ(s.asValue[6], w.sRecr) << w.iWeek;
        EXPECT_EQ(s.asValue[5], "$1,250,000");
    }
    // This row counts the whole roster, including the five players without a scholarship.
    EXPECT_EQ(Rows("Offseason", 1).asValue[8], "60 players on the roster");
    for (std::int32_t lId = 3; lId <= 8; ++lId) { // eight offers out in all
        auto d = std::make_shared<clsRecruitDecision>();
        d->lId = 100 + lId;
        d->iOffer = 2;
        Team(1).Add(d);
    }
    ASSERT_EQ(Team(1).GetTotalScholarships(), 55);
    EXPECT_EQ(Rows("Offseason", 1).asValue[7], "3 remaining scholarships");
    // Five more scholarships are more than the three remaining, and the row stops at 0 instead of
    // turning negative.
    for (int i = 56; i <= 60; ++i) Player(i).iScholarship = 1;
    EXPECT_EQ(Rows("Offseason", 1).asValue[7], "0 remaining scholarships");
}

TEST_F(TeamSummary, ScheduleStripAndItsArrows) {
    Schedule({1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13}); // twelve games, a bye in week 4
    clsTeamSummaryModel m;
    m.LoadSummaryOptions();
    // Tabs 1 to 11 show eleven games at a time, so twelve games leave room for exactly one step to
    // the right: offset 0 shows games 1 to 11, offset 1 shows games 2 to 12.
    EXPECT_EQ(m.g_iStripGames, 12);
    EXPECT_EQ(m.asTabs[1], "T2");
    EXPECT_EQ(m.asTabs[11], "T12");
    EXPECT_FALSE(m.CanScrollLeft());
    EXPECT_TRUE(m.CanScrollRight());
    m.ScrollRight();
    EXPECT_EQ(m.asTabs[1], "T3");
    EXPECT_EQ(m.asTabs[11], "T13");
    EXPECT_FALSE(m.CanScrollRight());
    // A scroll past the end is ignored and the offset stays at 1.
    m.ScrollRight();
    EXPECT_EQ(m.g_iSchedOffset, 1);

    // An opponent click: his team, from its first game; the own-team tab
    // returns to him after a choice in the list.
    EXPECT_TRUE(m.ClickOpponent(1));
    // The click counts from the scrolled strip: with offset 1 the first tab is the second game,
    // against team 3, not team 2.
    EXPECT_EQ(clsTeamSummaryModel::ChosenTeam(), 3);
    EXPECT_EQ(m.g_iSchedOffset, 0);
    m.UpdateTabs();
    EXPECT_EQ(m.sStripTeam, "T3");
    // Team 3 has a single game, the one against team 1, so the tabs after the first are empty.
    EXPECT_EQ(m.asTabs[1], "T1");
    EXPECT_EQ(m.asTabs[2], "-");
    EXPECT_FALSE(m.ClickOpponent(2)); // an empty tab does nothing
    m.ChooseTeam(5);
    EXPECT_TRUE(m.ClickStripTeam());
    EXPECT_EQ(clsTeamSummaryModel::ChosenTeam(), 3);
    EXPECT_TRUE(m.ResetTeam());
    EXPECT_EQ(clsTeamSummaryModel::ChosenTeam(), 1);
}

TEST_F(TeamSummary, EightGamesLeaveTheLastTabsEmpty) {
    Schedule({1, 2, 3, 4, 5, 6, 7, 8});
    clsTeamSummaryModel m;
    m.LoadSummaryOptions();
    // Eight games fit into the eleven tabs: the eighth opponent is team 9, tabs 9 to 11 hold a
    // dash and neither arrow has anywhere to go.
    EXPECT_EQ(m.asTabs[8], "T9");
    EXPECT_EQ(m.asTabs[9], "-");
    EXPECT_EQ(m.asTabs[11], "-");
    EXPECT_FALSE(m.CanScrollLeft());
    EXPECT_FALSE(m.CanScrollRight());
}

// The corner counts the unread mail to the user's own team: neither the mail
// to every team (which the inbox lists) nor another team's.
TEST_F(TeamSummary, UnreadMailOfTheUsersTeamOnly) {
    EXPECT_EQ(clsTeamSummaryModel::CountNewEmails(), 0); // no table: no mail
    // Three unread messages are for team 1 and one for team 2. The rows with TeamId 0 are the mail
    // to every team; counting them would give 4 and 2.
    OpenStats("CREATE TABLE Emails (Id INTEGER PRIMARY KEY, TeamId INTEGER, Read INTEGER);"
              "INSERT INTO Emails (TeamId, Read) VALUES (1, 0), (1, 0), (1, 0), (1, 1), (0, 0), (0, 1), (2, 0);");
    EXPECT_EQ(clsTeamSummaryModel::CountNewEmails(), 3);
    modGlobals::g_oConfig->iTeamSelected = 2;
    EXPECT_EQ(clsTeamSummaryModel::CountNewEmails(), 1);
    modGlobals::g_oConfig->iTeamSelected = 3;
    EXPECT_EQ(clsTeamSummaryModel::CountNewEmails(), 0) << "only mail to every team is unread";
}

TEST_F(TeamSummary, ReloadByScreenAndLogin) {
    using R = clsTeamSummaryModel::eReload;
    const struct {
        std::int16_t iScreen, iLeaders;
        bool bCommish;
        R eWhat;
        const char* sKey;
    } cases[] = {{2, 0, false, R::Route, "Roster"},     {1, 0, false, R::Route, "DepthChart"},
                 {3, 0, false, R::Nothing, ""},         {3, 0, true, R::Route, "Budget"},
                 {28, 0, false, R::Route, "Staff"},     {32, 0, true, R::Nothing, ""},
                 {25, 1, false, R::Nothing, ""},        {25, 2, false, R::Leaders, ""},
                 {21, 0, true, R::Nothing, ""},         {33, 0, true, R::Route, "DefPlaybook"}};
    for (const auto& c : cases) {
        // The commissioner case sets a multiplayer value and the login together. Screen 3 shows
        // the difference: nothing without them, the Budget route with them.
        modGlobals::g_oConfig->iMultiplayer = c.bCommish ? 7 : 0;
        modGlobals::g_iCommishLogin = c.bCommish ? 1 : 0;
        const auto r = clsTeamSummaryModel::ReloadFor(c.iScreen, c.iLeaders);
        EXPECT_EQ(r.eWhat, c.eWhat) << c.iScreen;
        EXPECT_EQ(r.sKey, c.sKey) << c.iScreen;
    }
    // The last case leaves the multiplayer value at 7, so it is put back to 0 here.
    modGlobals::g_oConfig->iMultiplayer = 0;
}

} // namespace
