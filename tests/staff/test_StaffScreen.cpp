// The coaching staff screen's model on hand-made coaches and a statistics
// database holding their histories: the head coach panel and grid, the
// assistant by post with his dots, a vacant post, and the bars' carry-over.
#include "StaffData.h"

#include "core/clsCoach.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "staff/clsStaffModel.h"
#include "support/RosterFixture.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

using namespace staff_test;

namespace {

// Each test starts with teams 1 to 3, a fresh statistics database and four coaches at team 1: 10
// is the head coach, 11 the offensive coordinator, 12 the defensive coordinator and 13 the special
// teams coach. The history tables start without seasons, so a test adds what it needs before it
// calls LoadStaff.
class StaffScreen : public ::testing::Test {
protected:
    testing_support::TempFolders folders;
    void SetUp() override {
        // The reset comes before the config reference is taken and before teams and coaches are
        // added, so nothing from an earlier test remains.
        modGlobals::ResetGameData(0);
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iYear = 2040;
        cfg.iWeek = 3;
        cfg.SetStage("Offseason");
        modDatabase::g_dbStats.Open(folders.DataFolder() / "stats.dat", true);
        // The tables come from the template schema rather than from a copy in the test, so the
        // model's queries run against the same column names.
        std::ifstream in(testing_support::TempFolders::SourceFolder() / "data/template/stats/00_schema.sql");
        std::stringstream ss;
        ss << in.rdbuf();
        modDatabase::g_dbStats.ExecuteScript(ss.str());
        for (std::int16_t t = 1; t <= 3; ++t)
            roster_test::AddTeam(t);
        clsTeam& team = roster_test::Team(1);
        team.HeadCoach = Coach(10, 4).Id;
        team.OffCoord = Coach(11, 1).Id;
        team.DefCoord = Coach(12, 2).Id;
        team.STCoach = Coach(13, 3).Id;
    }
    void TearDown() override {
        // TearDown runs before the folders member is destroyed, so the database file is closed by
        // then.
        modDatabase::g_dbStats.Close();
        modGlobals::ResetGameData(0);
    }
    // Adds a coach to the global list and returns a reference to him. The list shares ownership,
    // so the reference stays good after the local pointer is gone. Born in 1990 and seen in 2040
    // he is 50, which with 12 years of experience gives the "50 (12)" expected below.
    static clsCoach& Coach(std::int32_t lId, std::int16_t iJob) {
        auto p = std::make_shared<clsCoach>();
        p->Id = lId;
        p->Team = 1;
        p->iJob = iJob;
        p->iBirthYear = 1990;
        p->iExperience = 12;
        p->iCollege = 2;
        modGlobals::g_oCoaches->Add(p);
        return *p;
    }
    // n seasons of a head coach from 2001 on, at team 1 (the wins count the season).
    static void HeadSeasons(std::int32_t lCoach, int n) {
        // Season s has s wins and 1 loss, so both the year and the record tell which entry a grid
        // row shows.
        for (int s = 1; s <= n; ++s)
            modDatabase::g_dbStats.Execute(
                "INSERT INTO TeamHistory (CoachId, TeamId, Season, SeasonWins, SeasonLosses, ConfWins, ConfLosses, "
                "OffenseYards, OffenseRank, DefenseYards, DefenseRank, Result) VALUES (?, 1, ?, ?, 1, 7, 1, 412.5, 3, 300, 9, 'Bowl win')",
                {lCoach, 2000 + s, s});
    }
    // n seasons of a coordinator in his post's table, each with the team's season row.
    static void PostSeasons(const char* sTable, std::int32_t lCoach, int n, int iFirst = 2001) {
        // The team rows belong to team 2 and coach 0, which keeps them out of the head coach's
        // history. Calls within one test use separate years, since overlapping ones would give
        // team 2 two rows for the same season.
        for (int s = iFirst; s < iFirst + n; ++s) {
            // The table name is joined into the text because SQL parameters can stand for values
            // but not for names.
            modDatabase::g_dbStats.Execute(std::string("INSERT INTO ") + sTable +
                                               " (CoachId, TeamId, Season) VALUES (?, 2, ?)",
                                           {lCoach, s});
            modDatabase::g_dbStats.Execute("INSERT INTO TeamHistory (CoachId, TeamId, Season, SeasonWins, SeasonLosses, "
                                           "ConfWins, ConfLosses, OffenseYards, OffenseRank, DefenseYards, DefenseRank) "
                                           "VALUES (0, 2, ?, 6, 6, 4, 4, 350, 40, 280, 12)",
                                           {s});
        }
    }
};

TEST_F(StaffScreen, TheHeadCoachPanelAndGrid) {
    clsCoach& hc = *modGlobals::g_oCoaches->ItemById(10);
    hc.Salary = 95000;
    // 57.25 is exact in binary, so one decimal is a tie. The expected text takes the even digit,
    // 57.2, not 57.3.
    hc.dPrestige = 57.25;
    HeadSeasons(10, 3);
    clsStaffModel m;
    m.LoadStaff("1");
    // Amounts below 100000 keep six digits, with a leading zero.
    EXPECT_EQ(m.sSalary, "$095,000");
    EXPECT_EQ(m.sPrestige, "57.2");
    EXPECT_EQ(m.sAge, "50 (12)");
    EXPECT_EQ(m.sAlma, "T2");
    // Totals over three seasons: 1 + 2 + 3 = 6 wins and 3 losses, with 3 x 7 = 21 conference wins
    // and 3 losses.
    EXPECT_EQ(m.sRecord, "6-3 (21-3)");
    // The result text "Bowl win" in the season rows does not count towards this record.
    EXPECT_EQ(m.sPostseason, "0-0");
    // Grid rows count from 1 and begin with the oldest season.
    EXPECT_EQ(m.aHead[1].sYear, "2001");
    EXPECT_EQ(m.aHead[1].sTeam, "Team1 Owls");
    EXPECT_EQ(m.aHead[1].sRecord, "1-1 (7-1)");
    EXPECT_EQ(m.aHead[3].sRole, "HC");
    EXPECT_EQ(m.aHead[3].sOffense, "412.5 (3)");
    EXPECT_EQ(m.aHead[3].sDefense, "300 (9)");
    EXPECT_EQ(m.aHead[3].sResult, "Bowl win");
    EXPECT_TRUE(m.aHead[4].sYear.empty());
    EXPECT_FALSE(m.headBar.bEnabled);
    EXPECT_EQ(clsStaffModel::Prestige(57), "57");
}

// The grid shows 16 seasons, so the bar is needed from 17 on. Its value is the first entry shown
// and its maximum is n - 15: 17 seasons give 2, 30 give 15. While the bar is off the maximum stays
// at 2.
TEST_F(StaffScreen, TheHeadCoachBarBy16And17And30Seasons) {
    struct Case {
        int n;
        bool bEnabled;
        std::int32_t lMax;
    };
    for (const Case c : {Case{0, false, 2}, Case{16, false, 2}, Case{17, true, 2}, Case{30, true, 15}}) {
        // The cases share one database, so the seasons of the case before must go first.
        modDatabase::g_dbStats.Execute("DELETE FROM TeamHistory");
        HeadSeasons(10, c.n);
        clsStaffModel m;
        m.LoadStaff("1");
        SCOPED_TRACE(c.n);
        EXPECT_EQ(m.headBar.bEnabled, c.bEnabled);
        EXPECT_EQ(m.headBar.lMax, c.lMax);
        EXPECT_EQ(m.headBar.lValue, 1);
        EXPECT_EQ(m.aHead[1].sYear, c.n ? "2001" : "");
        EXPECT_EQ(m.aHead[16].sYear, c.n >= 16 ? "2016" : "");
        if (c.n == 30) {
            // The maximum brings the last season into the last row: entries 15 to 30 are 2015 to
            // 2030.
            m.ScrollHead(15);
            EXPECT_EQ(m.aHead[1].sYear, "2015");
            EXPECT_EQ(m.aHead[16].sYear, "2030");
        }
    }
}

TEST_F(StaffScreen, EachPostsLinesDotsAndGrid) {
    // Pointers to members let the loop below set all these ratings by one assignment.
    std::map<std::string, std::int16_t clsCoach::*> fields = {
        {"Motivation", &clsCoach::Motivation}, {"OffGameplan", &clsCoach::OffGameplan},
        {"DefGameplan", &clsCoach::DefGameplan}, {"ScoutQB", &clsCoach::ScoutQB}, {"ScoutRB", &clsCoach::ScoutRB},
        {"ScoutWR", &clsCoach::ScoutWR}, {"ScoutOL", &clsCoach::ScoutOL}, {"ScoutDL", &clsCoach::ScoutDL},
        {"ScoutLB", &clsCoach::ScoutLB}, {"ScoutDB", &clsCoach::ScoutDB}, {"ScoutST", &clsCoach::ScoutST},
        {"DevQB", &clsCoach::DevQB}, {"DevRB", &clsCoach::DevRB}, {"DevWR", &clsCoach::DevWR},
        {"DevOL", &clsCoach::DevOL}, {"DevDL", &clsCoach::DevDL}, {"DevLB", &clsCoach::DevLB},
        {"DevDB", &clsCoach::DevDB}, {"DevST", &clsCoach::DevST}};
    // A scale row holds the scale's name, a value and the words for it. A line row holds the post,
    // the line number, a field or "-", the scale's name and the caption.
    const auto scales = Rows("screens.txt", "scale");
    const auto lines = Rows("screens.txt", "line");
    PostSeasons("OffCoord", 11, 2);
    PostSeasons("DefCoord", 12, 1, 2005);
    PostSeasons("STCoach", 13, 1, 2006);
    // With no WHERE clause both seasons of the coordinator get these figures, so either grid row
    // could be checked against them.
    modDatabase::g_dbStats.Execute("UPDATE OffCoord SET RushingYards = 150.5, RushingRank = 7, PassingYards = 220, "
                                   "PassingRank = 30, SeasonPoints = 31, PointsRank = 2");
    modDatabase::g_dbStats.Execute("UPDATE STCoach SET PuntNet = 38.5, PuntNetRank = 4, PuntRetAve = 9, "
                                   "PuntRetRank = 50, KickRetAve = 22.25, KickRetRank = 8");
    // Every scale edge, on every line, on each post.
    for (const auto& s : scales) {
        const auto iValue = static_cast<std::int16_t>(std::stoi(s[1]));
        for (std::int32_t lCoach : {11, 12, 13}) {
            clsCoach& c = *modGlobals::g_oCoaches->ItemById(lCoach);
            // All the ratings get the same value, so a line's word depends on its scale and not on
            // which rating it reads.
            for (const auto& [sName, pField] : fields)
                c.*pField = iValue;
        }
        clsStaffModel m;
        m.LoadStaff("1");
        for (std::int16_t iPost = 1; iPost <= 3; ++iPost) {
            // kPosts counts from 0, while iAstType and the posts in the text file count from 1.
            m.ChoosePost(clsStaffModel::kPosts[static_cast<std::size_t>(iPost - 1)]);
            ASSERT_EQ(m.iAstType, iPost);
            for (const auto& w : lines) {
                if (std::stoi(w[0]) != iPost)
                    continue;
                const auto& line = m.aLine[static_cast<std::size_t>(std::stoi(w[1]))];
                SCOPED_TRACE("post " + w[0] + " line " + w[1] + " value " + s[1]);
                // A "-" row is a line this post does not use. It must be blank, even though the
                // post chosen before may have filled it.
                if (w[2] == "-") {
                    EXPECT_TRUE(line.sCaption.empty());
                    EXPECT_TRUE(line.dot.sPath.empty());
                    continue;
                }
                // The rows were split into words, so captions and scale words of several words are
                // joined again with single spaces.
                std::string sCaption, sWord;
                for (std::size_t i = 4; i < w.size(); ++i)
                    sCaption += (i > 4 ? " " : "") + w[i];
                for (std::size_t i = 2; i < s.size(); ++i)
                    sWord += (i > 2 ? " " : "") + s[i];
                EXPECT_EQ(line.sCaption, sCaption);
                // The caption is checked for every scale row, but the word only where the line
                // uses the scale that the value belongs to.
                if (w[3] == s[0]) {
                    EXPECT_EQ(line.dot.sWord, sWord);
                }
            }
        }
    }
    // No post is chosen here: LoadStaff itself opens on the offensive coordinator, as the role
    // "OC" shows.
    clsStaffModel m;
    m.LoadStaff("1");
    EXPECT_EQ(m.sPrefCaption, "Pref offense");
    EXPECT_EQ(m.aAst[1].sRole, "OC");
    EXPECT_EQ(m.aAst[2].sYear, "2002");
    EXPECT_EQ(m.aAst[1].sTeam, "Team2 Owls");
    EXPECT_EQ(m.aAst[1].sRecord, "6-6 (4-4)");
    // The figures count from 0 and the headers from 1, so asStat[0] stands under asStatHeader[1].
    // This one comes from the team's season row, the next from the coordinator's own table.
    EXPECT_EQ(m.aAst[1].asStat[0], "350 (40)");
    EXPECT_EQ(m.aAst[1].asStat[1], "150.5 (7)");
    EXPECT_EQ(m.aAst[1].asStat[3], "31 (2)");
    m.ChoosePost("Defensive coordinator");
    EXPECT_EQ(m.asStatHeader[1], "Defense");
    EXPECT_EQ(m.aAst[1].sRole, "DC");
    EXPECT_EQ(m.aAst[1].asStat[0], "280 (12)");
    // The defensive coordinator has one season, so the second row must lose the 2002 it showed for
    // the offence.
    EXPECT_TRUE(m.aAst[2].sYear.empty());
    m.ChoosePost("Special teams coach");
    EXPECT_TRUE(m.sPrefCaption.empty());
    EXPECT_TRUE(m.sAstPref.empty());
    EXPECT_EQ(m.asStatHeader[1], "Net punt");
    // Special teams fill three figure columns, so the fourth header and asStat[3] are blank.
    EXPECT_TRUE(m.asStatHeader[4].empty());
    EXPECT_EQ(m.aAst[1].sRole, "ST");
    EXPECT_EQ(m.aAst[1].asStat[0], "38.5 (4)");
    EXPECT_EQ(m.aAst[1].asStat[2], "22.25 (8)");
    EXPECT_TRUE(m.aAst[1].asStat[3].empty());
}

// The assistant grid's columns by post, from a season whose every figure differs.
TEST_F(StaffScreen, AssistantGridColumnsAsWrittenDown) {
    // The prefix names the source: "h." is the team's season row, "t." the post's own table. The
    // text file uses the same keys for its columns.
    const std::map<std::string, double> values = {
        {"h.OffenseYards", 407}, {"h.OffenseRank", 10}, {"h.DefenseYards", 509.5}, {"h.DefenseRank", 11},
        {"t.RushingYards", 101.5}, {"t.RushingRank", 2}, {"t.PassingYards", 203}, {"t.PassingRank", 4},
        {"t.SeasonPoints", 30.5}, {"t.PointsRank", 6}, {"t.PuntNet", 41.5}, {"t.PuntNetRank", 7},
        {"t.PuntRetAve", 9.25}, {"t.PuntRetRank", 8}, {"t.KickRetAve", 21.75}, {"t.KickRetRank", 9}};
    // A key missing from the map throws instead of binding a wrong figure.
    const auto v = [&](const char* s) { return platform::DbValue(values.at(s)); };
    auto& db = modDatabase::g_dbStats;
    db.Execute("INSERT INTO TeamHistory (CoachId, TeamId, Season, SeasonWins, SeasonLosses, ConfWins, ConfLosses, "
               "OffenseYards, OffenseRank, DefenseYards, DefenseRank) VALUES (0, 2, 2005, 8, 4, 5, 3, ?, ?, ?, ?)",
               {v("h.OffenseYards"), v("h.OffenseRank"), v("h.DefenseYards"), v("h.DefenseRank")});
    // Both coordinators get the same figures for the same team and season, so what differs between
    // their grids is the choice of columns.
    for (const auto& [sTable, lCoach] : {std::pair{"OffCoord", 11}, std::pair{"DefCoord", 12}})
        db.Execute(std::string("INSERT INTO ") + sTable +
                       " (CoachId, TeamId, Season, RushingYards, RushingRank, PassingYards, PassingRank, SeasonPoints, "
                       "PointsRank) VALUES (?, 2, 2005, ?, ?, ?, ?, ?, ?)",
                   {lCoach, v("t.RushingYards"), v("t.RushingRank"), v("t.PassingYards"), v("t.PassingRank"),
                    v("t.SeasonPoints"), v("t.PointsRank")});
    db.Execute("INSERT INTO STCoach (CoachId, TeamId, Season, PuntNet, PuntNetRank, PuntRetAve, PuntRetRank, "
               "KickRetAve, KickRetRank) VALUES (13, 2, 2005, ?, ?, ?, ?, ?, ?)",
               {v("t.PuntNet"), v("t.PuntNetRank"), v("t.PuntRetAve"), v("t.PuntRetRank"), v("t.KickRetAve"),
                v("t.KickRetRank")});
    // %.15g drops trailing zeros, so 407 gives "407" and 509.5 gives "509.5", the form the grid is
    // expected to use.
    const auto text = [](double d) {
        char s[40];
        std::snprintf(s, sizeof s, "%.15g", d);
        return std::string(s);
    };
    std::map<std::string, std::string> roles;
    for (const auto& w : Rows("screens.txt", "role"))
        roles[w[0]] = w[1];
    clsStaffModel m;
    m.LoadStaff("1");
    for (const auto& w : Rows("screens.txt", "astcol")) {
        m.ChoosePost(clsStaffModel::kPosts[static_cast<std::size_t>(std::stoi(w[0]) - 1)]);
        const auto iCol = static_cast<std::size_t>(std::stoi(w[1]));
        std::string sHeader;
        for (std::size_t i = 4; i < w.size(); ++i)
            sHeader += (i > 4 ? " " : "") + w[i];
        SCOPED_TRACE("post " + w[0] + " column " + w[1]);
        EXPECT_EQ(m.asStatHeader[iCol], sHeader);
        // Figure and rank are two keys of the row: h.OffenseYards with h.OffenseRank must read
        // "407 (10)". A "-" means the column stays empty for this post.
        EXPECT_EQ(m.aAst[1].asStat[iCol - 1],
                  w[2] == "-" ? std::string() : text(values.at(w[2])) + " (" + text(values.at(w[3])) + ")");
        EXPECT_EQ(m.aAst[1].sRole, roles.at(w[0]));
        EXPECT_EQ(m.aAst[1].sRecord, "8-4 (5-3)");
        EXPECT_EQ(m.aAst[1].sYear, "2005");
    }
}

// This grid shows 14 seasons, so the maximum is n - 13: 30 seasons give 17, 20 give 7 and 15 give
// 2. The three posts use years a century apart, so a year also tells whose list is shown.
TEST_F(StaffScreen, TheAssistantsBarBy14And15AndItsCarryOver) {
    PostSeasons("OffCoord", 11, 30);
    PostSeasons("DefCoord", 12, 20, 2101);
    PostSeasons("STCoach", 13, 14, 2201);
    clsStaffModel m;
    m.LoadStaff("1");
    EXPECT_TRUE(m.astBar.bEnabled);
    EXPECT_EQ(m.astBar.lMax, 17);
    m.ScrollAst(10);
    EXPECT_EQ(m.aAst[1].sYear, "2010");
    // Scrolled to entry 10 of 30, a list of 20 starts at its entry 7.
    m.ChoosePost("Defensive coordinator");
    // The old position 10 is past the new maximum, so it is cut to 7. Entries 7 to 20 then fill
    // the 14 rows, 2107 to 2120.
    EXPECT_EQ(m.astBar.lMax, 7);
    EXPECT_EQ(m.astBar.lValue, 7);
    EXPECT_EQ(m.aAst[1].sYear, "2107");
    EXPECT_EQ(m.aAst[14].sYear, "2120");
    // 14 fit: the bar is off and the list starts at 1.
    m.ChoosePost("Special teams coach");
    EXPECT_FALSE(m.astBar.bEnabled);
    EXPECT_EQ(m.astBar.lValue, 1);
    EXPECT_EQ(m.aAst[1].sYear, "2201");
    EXPECT_EQ(m.aAst[14].sYear, "2214");
    // 15: maximum 2, and 2 shows entries 2 to 15.
    PostSeasons("STCoach", 13, 1, 2215);
    // Choosing the post that is already shown must read its seasons again, or the one just added
    // would be missing.
    m.ChoosePost("Special teams coach");
    EXPECT_TRUE(m.astBar.bEnabled);
    EXPECT_EQ(m.astBar.lMax, 2);
    m.ScrollAst(2);
    EXPECT_EQ(m.aAst[1].sYear, "2202");
    EXPECT_EQ(m.aAst[14].sYear, "2215");
}

TEST_F(StaffScreen, AVacantPostIsEmptiedAndAFilledOneShowsAgain) {
    PostSeasons("OffCoord", 11, 3);
    // An id of 0 marks a vacant post. Both are emptied before LoadStaff, which reads the team's
    // posts.
    roster_test::Team(1).DefCoord = 0;
    roster_test::Team(1).HeadCoach = 0;
    clsStaffModel m;
    m.LoadStaff("1");
    EXPECT_EQ(m.sHeadName, "-");
    EXPECT_TRUE(m.aHead[1].sYear.empty());
    m.ChoosePost("Defensive coordinator");
    // A vacant assistant post has an empty name, unlike the head coach's, which shows "-".
    EXPECT_TRUE(m.sAstName.empty());
    EXPECT_FALSE(m.bAstCaptions);
    EXPECT_TRUE(m.aLine[1].sCaption.empty());
    EXPECT_TRUE(m.aLine[1].dot.sPath.empty());
    EXPECT_TRUE(m.asStatHeader[1].empty());
    EXPECT_TRUE(m.aAst[1].sYear.empty());
    // With no seasons to scroll through, the request for entry 2 must leave the bar at 1.
    m.ScrollAst(2);
    EXPECT_EQ(m.astBar.lValue, 1);
    m.ChoosePost("Offensive coordinator");
    EXPECT_TRUE(m.bAstCaptions);
    EXPECT_EQ(m.aLine[1].sCaption, "Motivation");
    EXPECT_EQ(m.asStatHeader[1], "Offense");
    // The list starts at entry 1 again, so row 3 holds the last of the seasons 2001 to 2003. The
    // scroll tried on the vacant post has left no trace.
    EXPECT_EQ(m.aAst[3].sYear, "2003");
}

} // namespace
