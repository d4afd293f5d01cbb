// A team's seven pages: whole pages against golden files on a league made by
// hand (a school and a player whose names need escaping, an injured player,
// empty chart slots, a player who has left), and the texts of the pages'
// cells from their tables of cases.
#include "CardFixture.h"

#include "core/clsCoach.h"
#include "core/clsCoachList.h"
#include "reports/modGameReports.h"
#include "reports/modPlayerCard.h"
#include "season/clsRanking.h"
#include "season/clsRankingList.h"
#include "season/clsScheduleList.h"
#include "support/ReferenceTables.h"

#include <functional>
#include <map>

namespace {

using namespace card_test;
using namespace modGameReports;

// Splits at CR LF and drops the separators. A file that ends in CR LF yields no empty last line,
// text after the last CR LF is kept as a final line, and an empty file gives an empty vector. A
// lone LF stays inside its line, where it would upset the exact comparisons of the depth chart
// test.
std::vector<std::string> Lines(const fs::path& path) {
    const std::string s = ReadText(path);
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t j = s.find("\r\n", i);
        lines.push_back(s.substr(i, j == std::string::npos ? std::string::npos : j - i));
        if (j == std::string::npos)
            break;
        i = j + 2;
    }
    return lines;
}

// The search goes line by line, so a part that runs over a line end is never found. A match for
// several joined cells therefore also proves that they stand side by side on one line.
bool Has(const std::vector<std::string>& lines, const std::string& sPart) {
    for (const auto& s : lines)
        if (s.find(sPart) != std::string::npos)
            return true;
    return false;
}

// Shared state for the tests below: SetUp gives teams 1 and 2 rankings and the lookup rows, and
// BuildTeam adds team 2's roster, charts, games and season rows for the tests that call it. The
// expected texts are worked out from these numbers, so changing one here changes several tests.
class TeamPages : public CardLeague {
protected:
    // The base SetUp has to run first, because the lines after it already use the setup database,
    // the ranking list and team 2.
    void SetUp() override {
        CardLeague::SetUp();
        // The ids inserted here are the ones BuildTeam stores on the quarterback: 3 in Health and,
        // for the school, 1 in lHS.
        modDatabase::g_dbSetup.Execute("CREATE TABLE Injury (Id INTEGER PRIMARY KEY, BodyPart TEXT, InjuryType TEXT)");
        modDatabase::g_dbSetup.Execute("INSERT INTO Injury VALUES (3, 'Knee', 'Sprain')");
        modDatabase::g_dbSetup.Execute(
            "CREATE TABLE HighSchool (Id INTEGER PRIMARY KEY, HighSchool TEXT, Hometown TEXT, State TEXT)");
        modDatabase::g_dbSetup.Execute("INSERT INTO HighSchool VALUES (1, 'Central', 'Mobile', 'AL')");
        // Both rankings must be in the list before RankingOf is called, since it dereferences what
        // ItemById returns.
        for (std::int16_t t = 1; t <= 2; ++t) {
            auto r = std::make_shared<clsRanking>();
            r->TeamId = t;
            modGlobals::g_oRankings->Add(r);
        }
        // The info row turns these into texts: coach poll 7 is "7th", media poll 26 is "NR",
        // recruiting 31 is "31st", schedule 12 is "12th" and conference 2 is "2nd Place".
        clsRanking& r = RankingOf(2);
        r.CoachPollRank = 7;
        r.MediaPollRank = 26;
        r.RecruitRank = 31;
        r.SchedRank = 12;
        r.ConfRank = 2;
        // Team 2's opponent gets a place inside the top 25, which puts "#4" before its name in the
        // schedule texts.
        RankingOf(1).MediaPollRank = 4;
        Team(2).dPrestige = 72.5;
    }

    // Both helpers return the object the list holds, so a test can change a rank or a prestige in
    // place and call the page code again. The id must be in the list.
    static clsRanking& RankingOf(std::int16_t t) { return *modGlobals::g_oRankings->ItemById(t); }
    static clsTeam& Team(std::int16_t t) { return *modGlobals::g_oTeams->ItemById(t); }

    // A game is recorded in three places: the week's schedule, and its id under that week on both
    // teams. All points go in under index 1. A score of 0 to 0 stands for a game not yet played.
    static void AddGame(std::int16_t iWeek, std::int32_t lId, std::int16_t iAway, std::int16_t iHome, std::int16_t iAwayPts,
                        std::int16_t iHomePts) {
        auto g = std::make_shared<clsSchedule>();
        g->GameId = lId;
        g->AwayId = iAway;
        g->HomeId = iHome;
        g->SetAwayScore(1, iAwayPts);
        g->SetHomeScore(1, iHomePts);
        modGlobals::g_oWeekSchedule[iWeek].Add(g);
        Team(iAway).SetGame(iWeek, lId);
        Team(iHome).SetGame(iWeek, lId);
    }

    // Team 2's roster: a quarterback with a name to escape, injured; a
    // suspended back; a kicker; and a roster entry whose player has left.
    void BuildTeam() {
        // The arguments are id, position, team, first name and last name. The two names hold a
        // less-than sign, an apostrophe, an ampersand and double quotes, which the escaping test
        // then looks for.
        clsPlayer& qb = AddPlayer(301, 1, 2, "Jo<e", "O'Neil & \"Sons\"");
        qb.iNumber = 7;
        qb.Height = 74;
        qb.Weight = 215;
        qb.iYear = 3;
        qb.dGPA = 3.1;
        qb.lHS = 1;
        qb.Health = 3;
        qb.InjuryReport = 2;
        qb.TimeInjured = 2;
        clsPlayer& rb = AddPlayer(302, 2, 2, "Al", "Back");
        rb.iNumber = 22;
        rb.iSuspend = 1;
        rb.iYear = 1;
        // The value 2 does not read as "Redshirt"; RosterStatusTexts expects that word for 1 and "
        // OK" for 2.
        rb.iRedshirt = 2;
        clsPlayer& k = AddPlayer(303, 16, 2, "Kip", "Foot");
        // Number 0 is a valid number here and prints as "00".
        k.iNumber = 0;
        // Id 999 is never given to AddPlayer, so this roster entry, the second RB slot and the
        // last season row all point to a player who cannot be found. The pages have to leave him
        // out or show a dash.
        auto gone = std::make_shared<clsRosterPlayer>();
        gone->lId = 999;
        Team(2).RosterPlayer()->Add(gone);
        Team(2).OffDepth()->SetQB(1, 301);
        Team(2).OffDepth()->SetRB(1, 302);
        Team(2).OffDepth()->SetRB(2, 999); // left the league
        Team(2).STDepth()->SetK(1, 303);
        // The quarterback also holds for kicks, so one player stands in two charts; his card is
        // still counted once.
        Team(2).STDepth()->SetHolder(1, 301);
        // From team 2's side week 1 is a 14-35 loss away and week 3 a 31-17 win at home. Week 2
        // gets no game and reads "OPEN".
        AddGame(1, 11, 2, 1, 14, 35);
        AddGame(3, 12, 1, 2, 17, 31);
        AddGame(4, 13, 2, 1, 0, 0);
        // 60 of 100 is 60.0%, and 750 / 100 is 7.5 a throw. The college passer formula gives (8.4
        // * 750 + 330 * 6 + 100 * 60 - 200 * 3) / 100 = 136.8.
        AddSeasonRow(kYear, 301,
                     {{"TeamId", 2}, {"Games", 3}, {"QBAttempts", 100}, {"QBCompletions", 60}, {"QBYardsPassing", 750},
                      {"QBPassingTDs", 6}, {"QBPassingInts", 3}});
        // 457 / 100 is 4.57 a carry and 457 / 9 is 50.78, shown as 50.8. Punt returns give 55 / 4
        // = 13.75, shown as 13.8, and tackles 30 + 12 = 42.
        AddSeasonRow(kYear, 302,
                     {{"TeamId", 2}, {"Games", 9}, {"RBRushes", 100}, {"RBRushingYards", 457}, {"STPuntReturns", 4},
                      {"STPuntRetYards", 55}, {"DefSoloTackles", 30}, {"DefAstTackles", 12}, {"DefSacks", 4.5}});
        // Field goals are 10 / 12 = 83.3%, and points are 30 + 3 * 10 = 60. The kickoffs bring him
        // into the punting table although he has no punts.
        AddSeasonRow(kYear, 303,
                     {{"TeamId", 2}, {"Games", 3}, {"KXPM", 30}, {"KXPA", 31}, {"KFGM29", 10}, {"KFGA29", 12},
                      {"Kickoffs", 20}, {"STPuntReturns", 1}, {"STPuntRetYards", 20}});
        // He has rushing figures of his own, so his absence from the tables must come from the
        // missing player and not from empty statistics.
        AddSeasonRow(kYear, 999, {{"TeamId", 2}, {"Games", 3}, {"RBRushes", 50}, {"RBRushingYards", 300}});
    }
    static fs::path Reports() { return modPlayerCard::SavePageFolder("reports"); }
};

TEST_F(TeamPages, TheSevenPagesMatchTheirGoldenPages) {
    BuildTeam();
    const ReportResult r = WriteTeamPages(WriteOnly, 2);
    // The streamed text is evaluated only when the assertion fails, so front() is not called on
    // the empty list of a good run.
    ASSERT_TRUE(r.Ok()) << r.asFailed.front();
    EXPECT_EQ(r.iPagesWritten, 7);
    for (const std::string& sFile : TeamPageFiles(2))
        ExpectGolden(Reports() / sFile, sFile);
    // Kind 0 shows nothing; the injured player's card is written for his link.
    EXPECT_TRUE(host.windows.empty());
    EXPECT_TRUE(fs::exists(modPlayerCard::CardPath(301)));
    // The back is on the same roster but healthy; a suspension alone does not get him a card here.
    EXPECT_FALSE(fs::exists(modPlayerCard::CardPath(302)));
}

TEST_F(TeamPages, NamesUsersTypeAreEscapedAndTheHelmetIsTheSavesFile) {
    BuildTeam();
    ASSERT_TRUE(WriteTeamPages(WriteOnly, 2).Ok());
    for (const std::string& sFile : TeamPageFiles(2)) {
        const auto lines = Lines(Reports() / sFile);
        // The ampersand of the school's name is also in the helmet's file name, so it has to be
        // escaped inside the attribute too.
        EXPECT_TRUE(Has(lines, "<img border=0 src=../helmets/p&amp;o-t.gif>")) << sFile;
        EXPECT_TRUE(Has(lines, "Pine &amp; Oak Owls")) << sFile;
        // Looking for the bare forms as well catches a page that escapes a name in one place and
        // prints it raw in another.
        EXPECT_FALSE(Has(lines, "Pine & Oak")) << sFile;
        EXPECT_FALSE(Has(lines, "Jo<e")) << sFile;
    }
    EXPECT_TRUE(Has(Lines(Reports() / "team2r.htm"), "Jo&lt;e O&#39;Neil &amp; &quot;Sons&quot; (S)</a>"));
}

TEST_F(TeamPages, DepthChartRowsShowDashesForEmptyOrDepartedEntries) {
    BuildTeam();
    WriteDepthChartPage(2, Reports() / "dc.htm");
    const auto lines = Lines(Reports() / "dc.htm");
    // No entry links to a card that cannot exist.
    EXPECT_FALSE(Has(lines, "player0.htm"));
    // The second RB slot still holds 999, so a link built from the slot without looking the player
    // up would show here.
    EXPECT_FALSE(Has(lines, "player999.htm"));
    // First row of the first group: the quarterback, the back, then dashes.
    EXPECT_TRUE(Has(lines, "<tr><td class=c3><a href=\"../playercard/player301.htm\">J. O&#39;Neil &amp; &quot;Sons&quot;</a></td>"
                           "<td class=c3><a href=\"../playercard/player302.htm\">A. Back</a></td><td class=c3>-</td>"));
    // Row 2 of the first group: the departed back reads as a dash.
    EXPECT_TRUE(Has(lines, "<tr><td class=c3>-</td><td class=c3>-</td><td class=c3>-</td><td class=c3>-</td>"
                           "<td class=c3>-</td><td class=c3>-</td></tr>"));
    // Coverage rows below the first are empty cells; the sixth column of the secondary is always empty.
    EXPECT_TRUE(Has(lines, "<tr><td class=c3></td><td class=c3></td><td class=c3></td><td class=c3></td>"
                           "<td class=c3></td><td class=c3></td></tr>"));
    EXPECT_TRUE(Has(lines, "<td class=c7>NICKEL DB (2)</td><td class=c7></td></tr>"));
}

// Every slot's entries held by players of their own (named by their ids), so
// each cell of the page shows which entry of which slot it reads; the columns
// and rows are held against the tables written down apart from the code.
TEST_F(TeamPages, DepthChartColumnsAndRowsAsWrittenDown) {
    using Chart = std::function<void(clsTeam&, std::int16_t, std::int32_t)>;
// The # turns the slot name into text and ## builds the setter's name, so OFF(QB) becomes the key
// "off QB" and a lambda calling SetQB with an entry and a player id. The word before the space
// matches the chart column of the reference table.
#define OFF(N) {"off " #N, [](clsTeam& t, std::int16_t e, std::int32_t l) { t.OffDepth()->Set##N(e, l); }}
#define DEF(N) {"def " #N, [](clsTeam& t, std::int16_t e, std::int32_t l) { t.DefDepth()->Set##N(e, l); }}
#define ST(N) {"st " #N, [](clsTeam& t, std::int16_t e, std::int32_t l) { t.STDepth()->Set##N(e, l); }}
    // A slot named in the table but absent here stops the test at the find below, so a new depth
    // chart column needs an entry in this map.
    const std::map<std::string, Chart> setters = {
        OFF(QB), OFF(RB), OFF(FB), OFF(SE), OFF(FL), OFF(TE), OFF(LT), OFF(LG), OFF(C), OFF(RG), OFF(RT),
        OFF(Wingback), OFF(ShortQB), OFF(ShortRB), OFF(ThirdRB), OFF(PassFB), OFF(ThirdWR), OFF(PassTE),
        DEF(LDE), DEF(LDT), DEF(RDT), DEF(RDE), DEF(PDE), DEF(PDT), DEF(DLDepth), DEF(SLB), DEF(WLB), DEF(MLB),
        DEF(RILB), DEF(LBDepth), DEF(PCB), DEF(SCB), DEF(FS), DEF(SS), DEF(DBDepth),
        ST(Holder), ST(K), ST(P), ST(KO), ST(LS), ST(KR), ST(PR)};
#undef OFF
#undef DEF
#undef ST
    const testing_support::ReferenceTables ref{"tests/reports/data/site_page_tables.txt"};
    // Drops the first and last character without looking at them, so titles and captions must
    // stand in quotes in the table.
    const auto unquoted = [](const std::string& s) { return s.substr(1, s.size() - 2); };
    clsTeam& team = Team(1);
    // The current value serves as slot content, player id, last name and held entry, and is then
    // raised once, so no two entries share an id.
    std::int32_t lNext = 1000;
    // The player of each entry a column can read: key "group column entry".
    std::map<std::string, std::int32_t> held;
    std::map<int, std::vector<std::string>> captions;
    std::map<int, std::string> blocks;
    for (const auto& r : ref.Table("depth chart columns")) {
        const int g = r.Int(1), c = r.Int(2);
        blocks[g] = unquoted(r.Text(0));
        // The caption is kept before the check for "none", because a column without a slot still
        // has a caption cell. Captions are appended in table order, so the table must list a
        // group's columns from left to right.
        captions[g].push_back(unquoted(r.Text(3)));
        const std::string sChart = r.Text(4);
        const std::string sKey = std::to_string(g) + " " + std::to_string(c) + " ";
        if (sChart == "none")
            continue;
        if (sChart == "cov") {
            // The setter takes a place number where the others take an entry. A place holds one
            // player, so its key ends in entry 1.
            const auto iPlace = static_cast<std::int16_t>(r.Int(5));
            team.STDepth()->SetCoverage(iPlace, lNext);
            AddPlayer(lNext, 11, 1, "X", std::to_string(lNext));
            held[sKey + "1"] = lNext++;
            continue;
        }
        const auto it = setters.find(sChart + " " + r.Text(5));
        ASSERT_NE(it, setters.end()) << r.Where(5);
        // Every entry the chart holds, the unseen fifth (third) one too.
        for (std::int16_t e = 1; e <= (sChart == "st" ? 3 : 5); ++e) {
            // With the hidden entries filled too, a page that reads one entry too far shows a
            // wrong id and not an empty cell that could pass for a right one.
            it->second(team, e, lNext);
            AddPlayer(lNext, 11, 1, "X", std::to_string(lNext));
            held[sKey + std::to_string(e)] = lNext++;
        }
    }
    // A page that read past the eleventh place would show this id, which no expected row contains.
    team.STDepth()->SetCoverage(12, lNext); // the twelfth place is never shown
    AddPlayer(lNext, 11, 1, "X", std::to_string(lNext));

    WriteDepthChartPage(1, Reports() / "dc.htm");
    const auto lines = Lines(Reports() / "dc.htm");
    const auto cellText = [](std::int32_t lId) {
        return "<td class=c3><a href=\"../playercard/player" + std::to_string(lId) + ".htm\">X. " +
               std::to_string(lId) + "</a></td>";
    };
    std::map<int, std::vector<std::string>> rows;
    for (const auto& r : ref.Table("depth chart rows")) {
        const int g = r.Int(0);
        std::string s = "<tr>";
        for (int c = 1; c <= 6; ++c) {
            // Index 0 holds the group and the six cells start at index 2, so column 1 is read at c
            // + 1 = 2.
            const std::string& sCell = r.Text(static_cast<std::size_t>(c + 1));
            // A cell says "empty", "dash" or an entry number. Entry 2 in column 3 of group 1 is
            // looked up as "1 3 2"; at() throws, and so fails the test, if no such entry was
            // filled.
            if (sCell == "empty")
                s += "<td class=c3></td>";
            else if (sCell == "dash")
                s += "<td class=c3>-</td>";
            else
                s += cellText(held.at(std::to_string(g) + " " + std::to_string(c) + " " + sCell));
        }
        rows[g].push_back(s + "</tr>");
    }
    // Each block's title, then its groups: the caption row and four player rows.
    std::size_t i = 0;
    // Moves i forward, never back, and leaves it on the matching line. Blocks out of order are
    // therefore reported as not found.
    const auto find = [&](const std::string& s) {
        while (i < lines.size() && lines[i] != s)
            ++i;
        return i < lines.size();
    };
    for (int g = 1; g <= 9; ++g) {
        // Three groups make a block, so groups 1, 4 and 7 begin with a title line. The other
        // groups must follow the one before with no line between.
        if (g % 3 == 1) {
            ASSERT_TRUE(find("<tr><td class=c2 colspan=6><b><center>" + blocks[g] + "</center></b></td></tr>"))
                << "block " << blocks[g];
        }
        std::string sCaptions = "<tr>";
        for (const auto& sCaption : captions[g])
            sCaptions += "<td class=c7>" + sCaption + "</td>";
        // Steps to the next line and checks that it exists before lines[i] is read; the macro
        // evaluates ++i once.
        ASSERT_LT(++i, lines.size());
        EXPECT_EQ(lines[i], sCaptions + "</tr>") << "group " << g;
        ASSERT_EQ(rows[g].size(), 4u);
        for (int r = 0; r < 4; ++r) {
            ASSERT_LT(++i, lines.size());
            EXPECT_EQ(lines[i], rows[g][static_cast<std::size_t>(r)]) << "group " << g << " row " << r + 1;
        }
    }
    // Reading captions[g] above creates an entry for a group the table lacks, so a count other
    // than 9 here means a group number outside 1 to 9.
    EXPECT_EQ(captions.size(), 9u);
}

TEST_F(TeamPages, InfoRowAndScheduleTexts) {
    BuildTeam();
    const auto info = TeamInfoValues(2);
    EXPECT_EQ(info, (std::vector<std::string>{"0-0", "7th", "NR", "31st", "High (72)", "12th", "2nd Place"}));
    struct Prestige {
        double d;
        const char* s;
    };
    // Halves go to the even number: 72.5 gives 72 and 73.5 gives 74. The word follows the rounded
    // number, so 29.9 becomes 30 and reads "Low", while 29 reads "Very Low".
    for (const Prestige& p : {Prestige{72.5, "High (72)"}, Prestige{73.5, "High (74)"}, Prestige{30, "Low (30)"},
                              Prestige{29.9, "Low (30)"}, Prestige{29, "Very Low (29)"},
                              Prestige{69.6, "High (70)"}}) {
        Team(2).dPrestige = p.d;
        EXPECT_EQ(TeamInfoValues(2)[4], p.s) << p.d;
    }
    // Place 25 is still shown, where 26 read "NR". The recruiting rank has no such cut at 25, and
    // 111 takes "th" in spite of its last digit.
    RankingOf(2).CoachPollRank = 25;
    RankingOf(2).RecruitRank = 111;
    EXPECT_EQ(TeamInfoValues(2)[1], "25th");
    EXPECT_EQ(TeamInfoValues(2)[3], "111th");

    std::vector<std::string> opp, score;
    // The index is the week. The second call below reuses both vectors and index 3 still means
    // week 3, so the function replaces the old rows and does not append to them.
    FillScheduleRows(2, opp, score);
    // Week 1 away loss, week 2 open, week 3 home win, week 4 away and unplayed against the 4th team.
    EXPECT_EQ(opp[1], "at #4 Bayside");
    // The higher score comes first whoever won, so team 2's 14 to 35 reads "L 35-14".
    EXPECT_EQ(score[1], "L 35-14");
    EXPECT_EQ(opp[2], "OPEN");
    EXPECT_EQ(score[2], "-");
    EXPECT_EQ(opp[3], "#4 Bayside");
    EXPECT_EQ(score[3], "W 31-17");
    EXPECT_EQ(opp[4], "at #4 Bayside");
    EXPECT_EQ(score[4], "-");
    RankingOf(1).MediaPollRank = 26;
    FillScheduleRows(2, opp, score);
    EXPECT_EQ(opp[3], "Bayside");
}

TEST_F(TeamPages, RosterStatusTexts) {
    clsPlayer& p = AddPlayer(401, 1, 1, "A", "B");
    struct Case {
        std::int16_t iRedshirt, iTransfer, iSuspend, iHealth, iReport;
        double dTime;
        const char* sText;
    };
    // The first row is injured as well, which shows that "Redshirt" goes before an injury. Reports
    // 5 and 7 read "Year" whatever the time; otherwise the weeks run from one below the time to
    // one above, so 3 gives "2-4".
    const Case cases[] = {
        {1, 0, 0, 3, 2, 2, "Redshirt"},      {0, 2, 0, 0, 0, 0, "Transfer"},
        {0, 0, 1, 0, 0, 0, "Suspended"},     {0, 0, 0, 0, 0, 0, " OK"},
        {0, 0, 0, 3, 5, 2, " O (Year)"},     {0, 0, 0, 3, 7, 0, " O (Year)"},
        {0, 0, 0, 3, 2, 3, " Q (2-4 wks)"},  {0, 0, 0, 3, 2, 1, " Q (0-2 wks)"},
        {0, 0, 0, 3, 0, 2, "  (1-3 wks)"},   {2, 0, 0, 0, 0, 0, " OK"},
    };
    for (const Case& c : cases) {
        // One player serves all rows, so all six fields are set on each pass; a value left from
        // the row before could decide the text.
        p.iRedshirt = c.iRedshirt;
        p.iTransfer = c.iTransfer;
        p.iSuspend = c.iSuspend;
        p.Health = c.iHealth;
        p.InjuryReport = c.iReport;
        p.TimeInjured = c.dTime;
        EXPECT_EQ(RosterStatusText(401), c.sText) << c.sText;
    }
    EXPECT_EQ(UniformNumber(7), "07");
    EXPECT_EQ(UniformNumber(0), "00");
    EXPECT_EQ(UniformNumber(10), "10");
}

TEST_F(TeamPages, RatingsAreSeenAtTheUsersLevels) {
    // The user's team 1 has no coordinators (grade 4 for its own players); its
    // college scouting sees offence at level 1 and defence at level 5.
    Team(1).SetScoutCollegeSalary(1, 75000);
    Team(1).SetScoutCollegeSalary(2, 0);
    struct Case {
        std::int32_t lId;
        std::int16_t iPos, iTeam;
        const char* sWorkEthic;
    };
    // Work ethic at level i is 10 + i, so the last digit names the level used: 4 for the user's
    // own quarterback, 1 for the other team's quarterback and 5 for its defender.
    const Case cases[] = {{501, 1, 1, "14"}, {502, 1, 2, "11"}, {503, 9, 2, "15"}};
    for (const Case& c : cases) {
        clsPlayer& p = AddPlayer(c.lId, c.iPos, c.iTeam, "P", std::to_string(c.lId));
        for (std::int16_t i = 1; i <= 5; ++i)
            p.PlayerAttr().SetWorkEthic(static_cast<std::int16_t>(10 + i), i);
    }
    for (const Case& c : cases) {
        const fs::path page = Reports() / ("r" + std::to_string(c.iTeam) + ".htm");
        WriteRosterPage(c.iTeam, page, 1);
        bool bFound = false;
        for (const std::string& s : Lines(page))
            if (s.find("player" + std::to_string(c.lId) + ".htm") != std::string::npos) {
                bFound = true;
                // GPA, then WE and INT.
                EXPECT_NE(s.find("<td class=c3>0.00</td><td class=c3>" + std::string(c.sWorkEthic) + "</td>"),
                          std::string::npos)
                    << c.lId << ": " << s;
            }
        // Without this check a page that lacks the player's row would pass, as the comparison
        // inside the loop would never run.
        EXPECT_TRUE(bFound) << c.lId;
    }
}

TEST_F(TeamPages, SnappingAndReturningAreSeenAtThePositionsLevelToo) {
    // The user's quarterbacks are seen at his coordinator's grade 2; his
    // special-teams coach would see at 5.
    auto coord = std::make_shared<clsCoach>();
    coord->Id = 1;
    coord->ScoutQB = 2;
    auto st = std::make_shared<clsCoach>();
    st->Id = 2;
    st->ScoutST = 5;
    modGlobals::g_oCoaches->Add(coord);
    modGlobals::g_oCoaches->Add(st);
    // The team refers to its coaches by Id, so these numbers must equal the Ids given above.
    Team(1).OffCoord = 1;
    Team(1).STCoach = 2;
    clsPlayer& p = AddPlayer(511, 1, 1, "P", "511");
    for (std::int16_t l = 1; l <= 5; ++l) {
        // The tens digit is the level and the units digit the skill: at level 2 snapping is 21,
        // kick return 22 and punt return 23.
        p.PlayerSkills().SetLongSnapping(static_cast<std::int16_t>(10 * l + 1), l);
        p.PlayerSkills().SetPuntReturn(static_cast<std::int16_t>(10 * l + 3), l);
        p.PlayerSkills().SetKickReturn(static_cast<std::int16_t>(10 * l + 2), l);
    }
    const fs::path page = Reports() / "st1.htm";
    WriteRosterPage(1, page, 4);
    bool bFound = false;
    for (const std::string& s : Lines(page))
        if (s.find("player511.htm") != std::string::npos) {
            bFound = true;
            EXPECT_NE(s.find("<td class=c3>21</td>"), std::string::npos) << s;
            EXPECT_NE(s.find("<td class=c3>23</td><td class=c3>22</td>"), std::string::npos) << s;
            // 52 would be the kick return at level 5, the grade of the special-teams coach.
            EXPECT_EQ(s.find("<td class=c3>52</td>"), std::string::npos) << s;
        }
    EXPECT_TRUE(bFound);
}

TEST_F(TeamPages, StatisticsRowsAndOrder) {
    BuildTeam();
    WriteTeamStatsPage(2, Reports() / "s.htm");
    const auto lines = Lines(Reports() / "s.htm");
    auto c = [](const std::string& s) { return "<td class=c6><center>" + s + "</center></td>"; };
    // Passer: 60.0%, 7.5 a throw, rating 136.8.
    EXPECT_TRUE(Has(lines, c("100") + c("60") + c("60.0%") + c("750") + c("7.5") + c("6") + c("3")));
    EXPECT_TRUE(Has(lines, c("136.8") + "</tr>"));
    // Rusher: 4.57 a carry, 50.8 a game over nine games.
    EXPECT_TRUE(Has(lines, c("9") + c("100") + c("457") + c("50.8") + c("4.57")));
    // Kicker: XP 30-31, FG% 83.3, 60 points; in the punting table for his kickoffs.
    EXPECT_TRUE(Has(lines, c("30-31") + c("10-12") + c("0-0") + c("0-0") + c("0-0") + c("83.3%") + c("0") + c("60")));
    EXPECT_TRUE(Has(lines, c("0") + c("0.0") + c("0.0") + c("0") + c("0") + c("0") + "</tr>"));
    // Tackles and half sacks.
    EXPECT_TRUE(Has(lines, c("42") + c("30") + c("12") + c("4.5")));
    // The player who left is in no table.
    EXPECT_FALSE(Has(lines, "player999"));
    // Returners: none returns kickoffs; the back (13.8 a return) above the kicker (20.0 on one).
    std::size_t iKick = 0, iPunt = 0, iBack = 0, iKicker = 0;
    // Both players also stand in earlier tables, so their links count only once the punt return
    // caption has been passed. An index of 0 means not found yet, which keeps the first hit for
    // each player.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find("Kick Return Stats") != std::string::npos) iKick = i;
        if (lines[i].find("Punt Return Stats") != std::string::npos) iPunt = i;
        if (iPunt && !iBack && lines[i].find("player302") != std::string::npos) iBack = i;
        if (iPunt && !iKicker && lines[i].find("player303") != std::string::npos) iKicker = i;
    }
    // This has to hold before the subtraction below, because the indexes are unsigned and would
    // wrap.
    ASSERT_GT(iPunt, iKick);
    EXPECT_EQ(iPunt - iKick, 7u); // caption, header, the closing lines and the next table: no rows
    // The back has the lower average but more returns (4 against 1) and more yards (55 against
    // 20), so the table is not ordered by average.
    EXPECT_LT(iBack, iKicker);
    EXPECT_TRUE(Has(lines, "<tr><td class=c2 colspan=16><b>2017 Passing Stats</b></td></tr>"));
}

TEST_F(TeamPages, ViewerKindsShowTheirPageAndWriteTheRostersCards) {
    BuildTeam();
    struct Case {
        std::int16_t iKind;
        const char* sFile;
        const char* sCaption;
    };
    // The window caption is plain text, so the ampersand stays bare here, unlike in the pages.
    const Case cases[] = {{1, "team2.htm", "Pine & Oak Team Info"},
                          {2, "team2r.htm", "Pine & Oak Team Roster"},
                          {3, "team2dc.htm", "Pine & Oak Depth Chart"},
                          {4, "team2s.htm", "Pine & Oak Team Stats"}};
    for (const Case& c : cases) {
        // The windows and the kicker's card are cleared on each pass, so what is found afterwards
        // comes from this kind's call.
        host.windows.clear();
        fs::remove(modPlayerCard::CardPath(303));
        const ReportResult r = WriteTeamPages(c.iKind, 2);
        EXPECT_TRUE(r.Ok());
        ASSERT_EQ(host.windows.size(), 1u);
        EXPECT_EQ(host.windows[0].sPath, (Reports() / c.sFile).string());
        EXPECT_EQ(host.windows[0].sCaption, c.sCaption);
        EXPECT_EQ(host.windows[0].iWidth, 815);
        EXPECT_TRUE(fs::exists(modPlayerCard::CardPath(303)));
        // The roster entry 999 gets no card, and the quarterback, who also gets one for his
        // injury, is not counted twice.
        EXPECT_EQ(r.iCardsWritten, 3); // the three listed players, each once
    }
}

TEST_F(TeamPages, AFailingPageIsNamedAndTheOthersAreWritten) {
    BuildTeam();
    // The statistics page cannot take the place of what stands at its name.
    fs::create_directories(Reports() / "team2s.htm" / "x");
    const ReportResult r = WriteTeamPages(Stats, 2);
    ASSERT_EQ(r.asFailed.size(), 1u) << r.asFailed.back();
    // Searching backwards from position 0 tests for a prefix: the entry must begin with the file
    // name, and the rest of the message is left open.
    EXPECT_EQ(r.asFailed[0].rfind("team2s.htm: ", 0), 0u) << r.asFailed[0];
    EXPECT_EQ(r.iPagesWritten, 6);
    EXPECT_TRUE(fs::is_directory(Reports() / "team2s.htm"));
    EXPECT_TRUE(fs::exists(Reports() / "team2dc.htm"));
    EXPECT_TRUE(host.windows.empty()); // the page asked for was not written
    EXPECT_TRUE(fs::exists(modPlayerCard::CardPath(302))); // the cards still are
    EXPECT_FALSE(WriteTeamPages(WriteOnly, 77).Ok());
}

} // namespace
