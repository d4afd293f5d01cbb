// The parts of a card that are numbers and words: the status cell, the key
// statistics, the morale phrase, the season tables and the game log.
#include "reports/modPlayerCard.h"

#include "CardFixture.h"
#include "core/clsCoach.h"
#include "core/clsCoachList.h"
#include "season/clsSchedule.h"
#include "season/clsScheduleList.h"
#include "stats/clsPlayerSeasonStats.h"

#include <algorithm>

using card_test::CardLeague;
using card_test::Columns;

namespace {

// Calls the card's number and text builders directly and compares their output with exact strings,
// so a change of cell order, rounding or markup shows up here. Tests seed season rows, week rows
// or players through the inherited fixture, then call modPlayerCard with an id or a position,
// since the builders look the data up themselves. The helpers reduce a result to something short
// to compare: a joined string, the page lines or a lookup of one line. The game log fixture
// further down derives from this class and reuses them.
class PlayerCardPageStats : public CardLeague {
protected:
    // The texts are counted from 1, so slot 0 is left out and five values give a string such as
    // "9|4.5|0|0|5". An empty slot still leaves its separator, which keeps a shifted value
    // visible.
    static std::string Joined(const modPlayerCard::KeyStatTexts& as) {
        std::string s;
        for (std::size_t i = 1; i <= 5; ++i)
            s += (i > 1 ? "|" : "") + as[i];
        return s;
    }
    static std::vector<std::string> Section(std::int32_t lId, std::int16_t iPos, std::int16_t iStart,
                                            std::int16_t* piFirst = nullptr) {
        modPlayerCard::PageLines page;
        // Starts at -1, which is neither a year nor the 0 expected when no season is found, so a
        // test can tell that WriteSeasonStats really set it.
        std::int16_t iFirst = -1;
        modPlayerCard::WriteSeasonStats(page, lId, iPos, iFirst, iStart);
        if (piFirst)
            *piFirst = iFirst;
        return page;
    }
    // Matches a whole line, not a part of one, so the expected row must hold all its cells in
    // order.
    static bool Has(const std::vector<std::string>& page, const std::string& sLine) {
        return std::find(page.begin(), page.end(), sLine) != page.end();
    }
};

TEST_F(PlayerCardPageStats, StatusCellByHealthAndWeeksLeft) {
    struct Case {
        std::int16_t iHealth, iReport;
        double dWeeks;
        const char* sExpected;
    };
    // Health 0 gives OK whatever the report and weeks say. Otherwise the report picks the letter
    // and the range is one week either side: 3 weeks reads 2-4 and 2.5 reads 1.5-3.5. At 0.5 the
    // lower end would fall below zero, and a question mark is expected instead. Report 5 with 6
    // weeks reads as the whole year, without a range.
    const Case cases[] = {
        {0, 2, 3, "OK"},       {3, 2, 3, "Q(2-4)"},   {3, 3, 2.5, "D(1.5-3.5)"},
        {3, 2, 0.5, "Q(?)"},   {3, 5, 6, "O (Year)"}, {3, 7, 0.5, "C(?)"},
    };
    // One player serves all the cases. The reference must be to the stored player, because
    // GetStatusText finds him by id and has to see the changes made in the loop.
    clsPlayer& p = AddPlayer(1, 1, 1, "A", "B");
    for (const Case& c : cases) {
        p.Health = c.iHealth;
        p.InjuryReport = c.iReport;
        p.TimeInjured = c.dWeeks;
        EXPECT_EQ(modPlayerCard::GetStatusText(1), c.sExpected) << c.iReport << " " << c.dWeeks;
    }
}

TEST_F(PlayerCardPageStats, KeyStatisticsOfThisSeasonAndOfACareer) {
    struct Case {
        const char* sPos;
        Columns row;
        const char* sCurrent;
        const char* sCareer;
    };
    // Passer rating: (8.4 * 60 yards + 100 * 10 completions) / 10 attempts = 150.4; with no
    // attempts it is 0, not a division by zero. The back's 5 touchdowns are 3 rushing plus 2
    // receiving. The kicker made 1 of 1 + 2 = 3 field goals and 2 of 3 extra points, so he has 2 +
    // 3 * 1 = 5 points. Season values keep their plain number text, while career ratios have fixed
    // decimals: 4.5 against 4.50, 66.6666666666667 against 66.7.
    const Case cases[] = {
        {"QB", {{"QBYardsPassing", 0}}, "0|0|0|0|0", "0.0|0|0.0|0|0"},
        {"QB", {{"QBAttempts", 10}, {"QBCompletions", 10}, {"QBYardsPassing", 60}}, "150.4|60|100|0|0",
         "150.4|60|100.0|0|0"},
        {"RB", {{"RBRushes", 2}, {"RBRushingYards", 9}, {"RBRushingTDs", 3}, {"WRReceivingTDs", 2}}, "9|4.5|0|0|5",
         "9|4.50|0|0|5"},
        {"DE", {{"DefSacks", 4.5}, {"DefSoloTackles", 3}, {"DefAstTackles", 1}}, "4.5|0|4|0|0", "4.5|0|4|0|0"},
        {"OLB", {{"DefSacks", 4}}, "0|4|0|0|0", "0|4|0|0|0"},
        {"K", {{"KXPM", 2}, {"KXPA", 3}, {"KFGM29", 1}, {"KFGA29", 1}, {"KFGA39", 2}}, "1|3|0|66.6666666666667|5",
         "1|3|0|66.7|5"},
        {"P", {{"PUPunts", 4}, {"PUYards", 170}, {"PUNetYards", 150}}, "42.5|37.5|0|0|0", "42.5|37.5|0|0|0"},
    };
    // Each case gets its own player id, so the row of an earlier case can't add to the career
    // totals of a later one.
    std::int32_t lId = 0;
    for (const Case& c : cases) {
        ++lId;
        AddSeasonRow(kYear, lId, c.row);
        modPlayerCard::KeyStatTexts asCurrent, asCareer;
        modPlayerCard::GetKeyStatValues(lId, c.sPos, asCurrent);
        modPlayerCard::GetCareerKeyStatValues(lId, c.sPos, asCareer, kYear);
        EXPECT_EQ(Joined(asCurrent), c.sCurrent) << c.sPos << " " << lId;
        EXPECT_EQ(Joined(asCareer), c.sCareer) << c.sPos << " " << lId;
    }
}

TEST_F(PlayerCardPageStats, KeyStatisticsLeaveTheListWhenThereIsNothingToShow) {
    AddSeasonRow(kYear, 1, {{"QBYardsPassing", 10}});
    modPlayerCard::KeyStatTexts as;
    // The marker shows whether a call wrote to a slot: an untouched one still reads x, a cleared
    // one would be empty.
    as.fill("x");
    // None of these is matched as a position with key statistics, and "qb" shows that the match
    // depends on case. Player 1 does have a row, so it is the position alone that stops the
    // values.
    for (const char* sPos : {"AL", "", "qb"}) {
        modPlayerCard::GetKeyStatCaptions(sPos, as);
        modPlayerCard::GetKeyStatValues(1, sPos, as);
        modPlayerCard::GetCareerKeyStatValues(1, sPos, as, kYear);
        EXPECT_EQ(Joined(as), "x|x|x|x|x") << sPos;
    }
    // No row this season: the values stay as the caller set them.
    modPlayerCard::GetKeyStatValues(2, "QB", as);
    EXPECT_EQ(Joined(as), "x|x|x|x|x");
    // A known position overwrites all five markers, which shows that the earlier x values were not
    // just a result of the array being out of reach.
    modPlayerCard::GetKeyStatCaptions("SS", as);
    EXPECT_EQ(Joined(as), "TAK|SACK|PD|INT|TD");
}

// The window reaches back before the league's first season: those seasons are
// passed over, and the totals are of the rows found, ratios of the totals.
TEST_F(PlayerCardPageStats, CareerWindowSkipsSeasonsWithoutATable) {
    // The year between the two gets no row. The rows found add up to 3 + 1 = 4 rushes and 10 + 8 =
    // 18 yards, so the average is 18 / 4 = 4.50; averaging the two seasons' own ratios, 3.33 and
    // 8, would give 5.67.
    AddSeasonRow(kYear - 2, 1, {{"RBRushes", 3}, {"RBRushingYards", 10}});
    AddSeasonRow(kYear, 1, {{"RBRushes", 1}, {"RBRushingYards", 8}, {"RBLongestRun", 8}});
    modPlayerCard::KeyStatTexts as;
    modPlayerCard::GetCareerKeyStatValues(1, "RB", as, kYear);
    EXPECT_EQ(Joined(as), "18|4.50|8|0|0");
}

TEST_F(PlayerCardPageStats, MoralePhrase) {
    clsPlayer& p = AddPlayer(1, 1, 1, "Sam", "Hill");
    // No morale comment has been set yet, so the built-in sentence is used, with the full name.
    // The tokens in a stored phrase give the first name only.
    EXPECT_EQ(modPlayerCard::GetMoralePhrase(1), "Sam Hill is taking it week by week.");
    // The first phrase repeats [PLAYER] to check that every occurrence is replaced. No coach is
    // added here, so his token becomes empty text and leaves "trusts ." behind. The second phrase
    // uses lower case, which is not a token and stays as written.
    modDatabase::g_dbSetup.Execute("INSERT INTO Morale (Id, Phrase) VALUES "
                                   "(1, '[PLAYER] likes [TEAMNAME] and [CONF]; [PLAYER] trusts [COACHNAME].'),"
                                   "(2, '[player] is fine.')");
    p.MoraleComment = 1;
    EXPECT_EQ(modPlayerCard::GetMoralePhrase(1), "Sam likes Bayside and MAG; Sam trusts .");
    p.MoraleComment = 2;
    EXPECT_EQ(modPlayerCard::GetMoralePhrase(1), "[player] is fine.");
    // There is no phrase with id 3; the result is empty text and not the built-in sentence, which
    // belongs to a player without a comment number.
    p.MoraleComment = 3;
    EXPECT_EQ(modPlayerCard::GetMoralePhrase(1), "");
}

TEST_F(PlayerCardPageStats, FreshmanHasOneSeasonRowAndAnEqualTotal) {
    AddSeasonRow(kYear, 1, {{"Games", 2}, {"GameStarted", 1}, {"WRCatches", 3}, {"WRAttempts", 4},
                            {"WRYardsReceiving", 25}, {"WRDroppedPasses", 1}});
    std::int16_t iFirst = 0;
    // The window opens five years back but only this year has a row, so the first season reported
    // is kYear and not the start of the window.
    const auto page = Section(1, 4, kYear - 5, &iFirst);
    EXPECT_EQ(iFirst, kYear);
    // The whole block is compared, blank lines included. The ratios are 25 / 2 games = 12.5 yards
    // per game, 25 / 3 catches = 8.3 yards per catch and 1 drop / 4 attempts = 25.0 percent. With
    // a single season the total row differs only in its first cell.
    const std::vector<std::string> expected = {
        "<tr valign=top>",
        "<td width=100% align=center colspan=4>",
        "",
        "<table cellspacing=1 cellpadding=2 width=100% class=standard>",
        "<tr><td class=c2 colspan=16><b>Receiving Statistics</b></td></tr>",
        "<tr><td class=c7>Year</td><td class=c7>GP</td><td class=c7>GS</td><td class=c7>Att</td><td class=c7>Rec</td>"
        "<td class=c7>Yds</td><td class=c7>YPG</td><td class=c7>YPC</td><td class=c7>YAC</td><td class=c7>Lng</td>"
        "<td class=c7>TD</td><td class=c7>GC</td><td class=c7>Drp</td><td class=c7>Drp%</td><td class=c7>IR</td>"
        "<td class=c7></td></tr>",
        "<tr><td class=c7>2017</td><td class=c7>2</td><td class=c7>1</td><td class=c7>4</td><td class=c7>3</td>"
        "<td class=c7>25</td><td class=c7>12.5</td><td class=c7>8.3</td><td class=c7>0</td><td class=c7>0</td>"
        "<td class=c7>0</td><td class=c7>0</td><td class=c7>1</td><td class=c7>25.0</td><td class=c7>0</td>"
        "<td class=c7>-</td></tr>",
        "<tr><td class=c7>Total</td><td class=c7>2</td><td class=c7>1</td><td class=c7>4</td><td class=c7>3</td>"
        "<td class=c7>25</td><td class=c7>12.5</td><td class=c7>8.3</td><td class=c7>0</td><td class=c7>0</td>"
        "<td class=c7>0</td><td class=c7>0</td><td class=c7>1</td><td class=c7>25.0</td><td class=c7>0</td>"
        "<td class=c7>-</td></tr>",
        "</table>",
        "",
        "</td></tr>",
        "",
    };
    EXPECT_EQ(page, expected);
}

TEST_F(PlayerCardPageStats, TablesOnlyForCategoriesWithActivityInOrder) {
    // Field goals without an extra point make no kicking table; kickoffs alone make a punting table.
    AddSeasonRow(kYear, 1, {{"Games", 4}, {"KFGM29", 2}, {"KFGA29", 2}, {"Kickoffs", 5}, {"KOYards", 300},
                            {"KTB", 2}, {"DefSoloTackles", 0.5}, {"RBRushes", 1}});
    const auto page = Section(1, 16, kYear - 5);
    std::vector<std::string> titles;
    // Picks out the title rows. The prefix is 31 characters long, so the title starts at 31 and
    // runs up to the closing tag; a change to the title markup means changing both the prefix and
    // that number.
    for (const auto& s : page)
        if (s.rfind("<tr><td class=c2 colspan=16><b>", 0) == 0)
            titles.push_back(s.substr(31, s.find("</b>") - 31));
    // Half a solo tackle is enough activity for a defensive table, so the check must not cut the
    // value to a whole number.
    EXPECT_EQ(titles, (std::vector<std::string>{"Rushing Statistics", "Defensive Statistics", "Punting Statistics"}));
    // With no punts the two averages show 0.0 instead of dividing by zero, and the kickoff figures
    // fill the last three cells.
    EXPECT_TRUE(Has(page, "<tr><td class=c7>2017</td><td class=c7>4</td><td class=c7>0</td><td class=c7>0</td>"
                          "<td class=c7>0</td><td class=c7>0.0</td><td class=c7>0.0</td><td class=c7>0</td>"
                          "<td class=c7>0</td><td class=c7>0</td><td class=c7>0</td><td class=c7>0</td>"
                          "<td class=c7>0</td><td class=c7>5</td><td class=c7>300</td><td class=c7>2</td></tr>"));
    EXPECT_TRUE(Has(page, "<tr><td class=c7>2017</td><td class=c7>4</td><td class=c7>0</td><td class=c7>0.5</td>"
                          "<td class=c7>0.5</td><td class=c7>0</td><td class=c7>0</td><td class=c7>0</td>"
                          "<td class=c7>0</td><td class=c7>0</td><td class=c7>0</td><td class=c7>0</td>"
                          "<td class=c7>0</td><td class=c7>0</td><td class=c7>0</td><td class=c7>-</td></tr>"));
    // Nobody's rows: no table, and no first season.
    std::int16_t iFirst = -1;
    // Player 2 has no rows at all, so not even the opening table markup is written.
    EXPECT_TRUE(Section(2, 1, kYear - 5, &iFirst).empty());
    EXPECT_EQ(iFirst, 0);
}

// The total row counts the games of every season found, also those without
// activity in the table's category, and its ratios come from the totals.
TEST_F(PlayerCardPageStats, TotalRowCountsEverySeasonsGames) {
    // This season has blocks but no rushes: it earns no rushing row of its own, yet its 10 games
    // must reach the total. 10 + 2 = 12 games, and 18 yards / 12 = 1.5 per game; leaving them out
    // would give 9.0.
    AddSeasonRow(kYear - 1, 1, {{"Games", 10}, {"OLRunBlocks", 4}});
    AddSeasonRow(kYear, 1, {{"Games", 2}, {"RBRushes", 4}, {"RBRushingYards", 18}, {"QBSacked", 1}, {"QBSackedYL", 7}});
    const auto page = Section(1, 1, kYear - 5);
    EXPECT_TRUE(Has(page, "<tr><td class=c7>Year</td><td class=c7>GP</td><td class=c7>GS</td><td class=c7>Rush</td>"
                          "<td class=c7>Yds</td><td class=c7>YPG</td><td class=c7>YPC</td><td class=c7>Lng</td>"
                          "<td class=c7>TD</td><td class=c7>CR</td><td class=c7>MH</td><td class=c7>Fum</td>"
                          "<td class=c7>FLost</td><td class=c7>Sack</td><td class=c7>YL</td><td class=c7></td></tr>"));
    // Yards per carry 4.5 shows 4.5; yards per game over the twelve games of both seasons.
    EXPECT_TRUE(Has(page, "<tr><td class=c7>Total</td><td class=c7>12</td><td class=c7>0</td><td class=c7>4</td>"
                          "<td class=c7>18</td><td class=c7>1.5</td><td class=c7>4.5</td><td class=c7>0</td>"
                          "<td class=c7>0</td><td class=c7>0</td><td class=c7>0</td><td class=c7>0</td>"
                          "<td class=c7>0</td><td class=c7>1</td><td class=c7>7</td><td class=c7>-</td></tr>"));
    // Another position's rushing table has no sack headings.
    modPlayerCard::StatCells as;
    // Cells are counted from 1, so 14 and 15 are the places where the position 1 table above has
    // Sack and YL. They must be empty here, not left out, to keep the row at sixteen cells.
    modPlayerCard::FillStatHeaders(2, as, 2);
    EXPECT_EQ(as[14], "");
    EXPECT_EQ(as[15], "");
}

TEST_F(PlayerCardPageStats, RatiosOfASeasonRow) {
    AddSeasonRow(kYear, 1, {{"QBAttempts", 2}, {"QBPassingInts", 2}, {"QBYardsPassing", -10}});
    modPlayerCard::StatCells as;
    clsPlayerSeasonStats line;
    line.iQBAttempts = 2;
    line.iQBPassingInts = 2;
    line.iQBYardsPassing = -10;
    modPlayerCard::FillStatRow(1, as, kYear, line);
    // The rating has no lower limit: (8.4 * -10 - 200 * 2) / 2 = -242.0. The cell below it joins
    // completions and attempts as "0-2".
    EXPECT_EQ(as[16], "-242.0");
    EXPECT_EQ(as[4], "0-2");
    // Yards per carry kept to two decimals shows one, its half rounded away from zero.
    line.iRBRushes = 4;
    // 17 / 4 = 4.25 and must show 4.3; rounding halves to the even digit would give 4.2. The run
    // with -17 checks that the same rule holds below zero, giving -4.3 and not -4.2.
    line.iRBRushingYards = 17;
    modPlayerCard::FillStatRow(2, as, kYear, line);
    EXPECT_EQ(as[7], "4.3");
    line.iRBRushingYards = -17;
    modPlayerCard::FillStatRow(2, as, kYear, line);
    EXPECT_EQ(as[7], "-4.3");
}

// --- Game log ---

class PlayerCardPageLog : public PlayerCardPageStats {
protected:
    // Puts a finished game into the global schedule of its week. The game id has to equal the
    // GameId of the player's week row, as that is what ties a line of statistics to an opponent
    // and a result. The whole score goes into one scoring slot, so it is also the final score.
    void AddGame(std::int16_t iWeek, std::int32_t lGame, std::int16_t iAway, std::int16_t iHome, std::int16_t iAwayPts,
                 std::int16_t iHomePts) {
        auto g = std::make_shared<clsSchedule>();
        g->GameId = lGame;
        g->AwayId = iAway;
        g->HomeId = iHome;
        g->SetAwayScore(1, iAwayPts);
        g->SetHomeScore(1, iHomePts);
        modGlobals::g_oWeekSchedule[iWeek].Add(g);
    }
    static std::vector<std::string> Log(std::int32_t lId, std::int16_t iPos) {
        modPlayerCard::PageLines page;
        modPlayerCard::WriteGameLogs(page, lId, iPos, 0);
        return page;
    }
    // The first cells (week, opponent, result) of each row after the headings.
    static std::vector<std::string> Rows(const std::vector<std::string>& page) {
        std::vector<std::string> rows;
        // Rows begin at index 6, after five opening lines and the heading row, and the last three
        // lines close the table. A page with headings only has 9 lines and so yields no rows.
        for (std::size_t i = 6; i + 3 < page.size(); ++i) {
            const std::string& s = page[i];
            std::string sCells;
            std::size_t at = 0;
            for (int c = 0; c < 3; ++c) {
                // The cell tag is 13 characters long, so this lands on the cell's text. Searching
                // on from the last position is what moves the loop to the next cell.
                at = s.find("<td class=c7>", at) + 13;
                sCells += (c ? "," : "") + s.substr(at, s.find("</td>", at) - at);
            }
            rows.push_back(sCells);
        }
        return rows;
    }
};

TEST_F(PlayerCardPageLog, WeeksWithALineThenTheSeasonTotal) {
    // The player is on team 1, so week 1 is an away game, marked with @, and weeks 2 and 21 are
    // home games. The opponent's name holds an ampersand, which must come out escaped for the
    // page.
    AddPlayer(1, 2, 1, "A", "B");
    AddGame(1, 11, 1, 2, 21, 14);
    AddGame(2, 12, 2, 1, 10, 10);
    AddGame(21, 13, 2, 1, 0, 3);
    AddRow("Week1Stats", 1, {{"GameId", 11}, {"RBRushes", 4}, {"RBRushingYards", 18}});
    AddRow("Week2Stats", 1, {{"GameId", 12}});
    // No game 99 is scheduled, so this week keeps its row but shows dashes for opponent and
    // result. Week 2 has a row without any activity and is listed too, while weeks with no row are
    // passed over.
    AddRow("Week3Stats", 1, {{"GameId", 99}});
    AddRow("Week21Stats", 1, {{"GameId", 13}});
    AddSeasonRow(kYear, 1, {{"Games", 4}, {"RBRushes", 4}, {"RBRushingYards", 18}});
    modGlobals::g_oConfig->iWeek = 22;
    const auto page = Log(1, 2);
    EXPECT_EQ(page[4], "<tr><td class=c2 colspan=16><b>Game Logs</b></td></tr>");
    EXPECT_EQ(Rows(page), (std::vector<std::string>{"1,@P&amp;O,W", "2,P&amp;O,L", "3,-,-", "21,P&amp;O,W",
                                                    "Total,-,-"}));
    // A week line has no games played, so its yards per game are 0; the total has the season's.
    EXPECT_EQ(page[6], "<tr><td class=c7>1</td><td class=c7>@P&amp;O</td><td class=c7>W</td><td class=c7>4</td>"
                       "<td class=c7>18</td><td class=c7>4.5</td><td class=c7>0</td><td class=c7>0</td>"
                       "<td class=c7>0</td><td class=c7>0</td><td class=c7>0</td><td class=c7>0</td>"
                       "<td class=c7>0</td><td class=c7>0</td><td class=c7>0</td><td class=c7>0</td></tr>");
    // Index 10 is the total, after four week rows from 6 on. Its two ratios happen to be equal: 18
    // yards / 4 games and 18 yards / 4 rushes.
    EXPECT_NE(page[10].find("<td class=c7>4.5</td><td class=c7>4.5</td>"), std::string::npos);
}

TEST_F(PlayerCardPageLog, OutsideTheSeasonOnlyTheHeadings) {
    AddPlayer(1, 6, 1, "A", "B");
    AddRow("Week1Stats", 1, {{"GameId", 11}});
    AddSeasonRow(kYear, 1, {{"Games", 1}});
    // Both a week row and a season row exist, so it is the stage alone that keeps the week lines
    // and the total off the page.
    modGlobals::g_oConfig->SetStage("Training Camp");
    const auto page = Log(1, 6);
    ASSERT_EQ(page.size(), 9u);
    EXPECT_EQ(page[5], "<tr><td class=c7>Week</td><td class=c7>Opp</td><td class=c7>Res</td><td class=c7>KRB</td>"
                       "<td class=c7>Pan</td><td class=c7>SA</td><td class=c7>Hold</td><td class=c7>FS</td>"
                       "<td class=c7>MB</td><td class=c7></td><td class=c7></td><td class=c7></td><td class=c7></td>"
                       "<td class=c7></td><td class=c7></td><td class=c7></td></tr>");
}

TEST_F(PlayerCardPageLog, SeasonWithoutARowShowsADashTotal) {
    AddPlayer(1, 17, 1, "A", "B");
    // The stage is left as the fixture set it, so the total row is written even though there is no
    // season row: 9 fixed lines plus this one make 10. Dashes fill it, so missing data doesn't
    // look like a season of zeros.
    modGlobals::g_oConfig->iWeek = 1;
    const auto page = Log(1, 17);
    ASSERT_EQ(page.size(), 10u);
    EXPECT_EQ(page[6], "<tr><td class=c7>Total</td><td class=c7>-</td><td class=c7>-</td><td class=c7>-</td>"
                       "<td class=c7>-</td><td class=c7>-</td><td class=c7>-</td><td class=c7>-</td>"
                       "<td class=c7>-</td><td class=c7>-</td><td class=c7>-</td><td class=c7>-</td>"
                       "<td class=c7>-</td><td class=c7>-</td><td class=c7>-</td><td class=c7>-</td></tr>");
}

// Career totals begin with the first row found, whatever the line held.
TEST_F(PlayerCardPageLog, CareerTotalsStartFromTheFirstRowFound) {
    AddSeasonRow(kYear - 1, 1, {{"Games", 3}, {"RBRushingYards", 30}, {"RBLongestRun", 20}});
    AddSeasonRow(kYear, 1, {{"Games", 2}, {"RBRushingYards", 12}, {"RBLongestRun", 9}});
    clsPlayerSeasonStats line;
    // Left-over value that must not be counted: the result is 30 + 12 = 42, not 542. Counts are
    // added up, but the longest run is the larger of 20 and 9, not their sum.
    line.iRBRushingYards = 500;
    modPlayerCard::LoadCareerStats(1, line, kYear - 2, kYear);
    EXPECT_EQ(line.iRBRushingYards, 42);
    EXPECT_EQ(line.iGames, 5);
    EXPECT_EQ(line.iRBLongestRun, 20);
}

} // namespace

namespace {

// --- Position ratings and the levels they are seen at ---

TEST_F(PlayerCardPageStats, PositionRatingListsByPosition) {
    // Each number is how many rating names the position has. Positions that are not matched, "qb"
    // in lower case among them, must get none.
    const std::pair<const char*, int> cases[] = {{"QB", 9},  {"RB", 9}, {"FB", 9}, {"WR", 9}, {"TE", 10},
                                                 {"OT", 7},  {"C", 7},  {"DT", 8}, {"ILB", 10}, {"FS", 8},
                                                 {"K", 8},   {"P", 8},  {"AL", 0}, {"", 0},    {"qb", 0}};
    for (const auto& [sPos, iCount] : cases) {
        modPlayerCard::RatingTexts as;
        as.fill("x");
        modPlayerCard::GetPositionRatingNames(sPos, as);
        // Skips slot 0 and counts only slots that were given a name, whether the unused ones were
        // cleared or left with the marker.
        const auto n = std::count_if(as.begin() + 1, as.end(), [](const std::string& s) { return !s.empty() && s != "x"; });
        EXPECT_EQ(n, iCount) << sPos;
        if (iCount > 0) {
            // The last name is the same for every listed position, so finding it at the expected
            // count also shows that the names have no gap before it.
            EXPECT_EQ(as[static_cast<std::size_t>(iCount)], "Adaptability") << sPos;
        }
    }
    modPlayerCard::RatingTexts as;
    modPlayerCard::GetPositionRatingNames("P", as);
    EXPECT_EQ(as[1] + "," + as[2] + "," + as[3] + "," + as[4] + "," + as[5],
              "Punt Accuracy,Punt Length,Kickoff Length,Kick Accuracy,Kick Strength");
}

// The user sees his own quarterback at his coordinator's grade and the return
// skills at the special-teams coach's; another team's player at his college
// scouting's grade for every value.
TEST_F(PlayerCardPageStats, CardShowsRatingsAtTheUsersScoutingLevels) {
    auto coord = std::make_shared<clsCoach>();
    coord->Id = 1;
    coord->ScoutQB = 2;
    auto st = std::make_shared<clsCoach>();
    st->Id = 2;
    st->ScoutST = 4;
    modGlobals::g_oCoaches->Add(coord);
    modGlobals::g_oCoaches->Add(st);
    // Must be a reference to the stored team, or the two coach ids set below would not reach the
    // page writer.
    clsTeam& user = *modGlobals::g_oTeams->ItemById(1);
    user.OffCoord = 1;
    user.STCoach = 2;
    // Makes each rating tell where it came from: the tens digit is the scouting level and the last
    // digit the skill. Passing accuracy at level 2 is 21 and kick return at level 4 is 42.
    const auto Rate = [](clsPlayer& p, std::int16_t iLevel, std::int16_t iBase) {
        p.PlayerSkills().SetPassAccuracy(iBase + 1, iLevel);
        p.PlayerSkills().SetKickReturn(iBase + 2, iLevel);
        p.PlayerAttr().SetArmStrength(iBase + 3, iLevel);
    };
    for (std::int32_t lId : {101, 102}) {
        clsPlayer& p = AddPlayer(lId, 1, lId == 101 ? 1 : 2, "A", "B");
        for (std::int16_t l = 1; l <= 5; ++l)
            Rate(p, l, static_cast<std::int16_t>(10 * l));
    }
    // Writes the card again on each call, so a change to a rating or to the league's settings
    // shows in the next value read. The value is the text between the caption's cell markup and
    // the next tag.
    const auto Cell = [](std::int32_t lId, const std::string& sCaption) {
        modPlayerCard::WritePlayerCard(lId);
        const std::string sPage = card_test::ReadText(modPlayerCard::CardPath(lId));
        const std::string sOpen = "<b>" + sCaption + ":</b></td><td class=c3><center>";
        const auto at = sPage.find(sOpen) + sOpen.size();
        return sPage.substr(at, sPage.find('<', at) - at);
    };
    // His passing and arm strength come from level 2 and his kick return from level 4, so one card
    // mixes two coaches' grades. The other team's player below reads level 5 in all three.
    EXPECT_EQ(Cell(101, "Passing Accuracy"), "21");
    EXPECT_EQ(Cell(101, "Arm Strength"), "23");
    EXPECT_EQ(Cell(101, "Kick Return"), "42");
    EXPECT_EQ(Cell(102, "Passing Accuracy"), "51");
    EXPECT_EQ(Cell(102, "Arm Strength"), "53");
    EXPECT_EQ(Cell(102, "Kick Return"), "52");
    // Ratings shown as tenths round as the league's display does.
    modGlobals::g_oConfig->iRatingType = 3;
    // The rating is replaced at level 5, the one this player is seen at. 87 is 8.7 in tenths and
    // shows as 9, where cutting off the fraction would give 8.
    modGlobals::g_oPlayers->ItemById(102)->PlayerSkills().SetPassAccuracy(87, 5);
    EXPECT_EQ(Cell(102, "Passing Accuracy"), "9");
}

} // namespace
