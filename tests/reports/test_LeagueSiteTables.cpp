// The league leaders, ranking and team overview pages held against their
// tables and fixed lines written down in data/league_site_tables.txt and
// data/league_site_lines.txt: every title, heading and cell of a leader row
// read from a season line whose counters all differ, every ranking cell from a
// ranking whose fields all differ, and the overview's statistics lines; and
// the Top 25 page's Last cell against data/top25_last_game.txt.
#include "SeasonLineNames.h"
#include "SiteFixture.h"

#include "core/clsConfList.h"
#include "core/clsConference.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "reports/modGameReports.h"
#include "reports/modHTML.h"
#include "reports/modScreenReports.h"
#include "season/clsTeamStanding.h"
#include "stats/clsTeamStats.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"
#include "support/TempFolders.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace site_test;
using namespace season_line_test;
using namespace modScreenReports;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

// The tables of league_site_lines.txt: "[name]" opens one, "# " lines are
// comments, every other line is kept as it stands.
std::map<std::string, std::vector<std::string>> ReadLineTables() {
    // An unreadable file fails the test without stopping it. The map is then empty, and the
    // callers' tables.at(...) throws.
    std::ifstream in(testing_support::TempFolders::SourceFolder() / "tests/reports/data/league_site_lines.txt");
    EXPECT_TRUE(in) << "cannot read league_site_lines.txt";
    std::map<std::string, std::vector<std::string>> tables;
    std::string sTable;
    for (std::string s; std::getline(in, s);) {
        // A file saved with CR LF line ends leaves the CR on the line, and the heading test and
        // the whole-line comparisons below would then miss.
        if (!s.empty() && s.back() == '\r')
            s.pop_back();
        // A lone "#" or "# " followed by text is dropped, but a line such as "#x" is kept as data.
        // Blank lines are dropped too, so front() and back() below have a character to read.
        if (s.empty() || s == "#" || s.rfind("# ", 0) == 0)
            continue;
        // A heading sets the current name and nothing else: "[page lines]" gives "page lines", and
        // its entry appears in the map with its first data line. Lines ahead of any heading would
        // be filed under the empty name.
        if (s.front() == '[' && s.back() == ']') {
            sTable = s.substr(1, s.size() - 2);
            continue;
        }
        tables[sTable].push_back(s);
    }
    return tables;
}

// Splits at runs of white space, so columns may be padded freely in the data file. An empty or
// blank string gives no words.
std::vector<std::string> Words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    return words;
}

// A leader cell: "name", "name:0.0" or "name:0.00" (see the data file).
std::string LeaderCell(const std::string& sValue, const clsPlayerSeasonStats& line) {
    // Without a colon the value is printed by Plain. With one, the part before it names the value
    // and the part after it picks the decimals.
    const auto c = sValue.find(':');
    if (c == std::string::npos)
        return Plain(Read(line, sValue));
    // Two decimals are given for exactly "0.00"; any other suffix counts as one decimal.
    const int iDecimals = sValue.substr(c + 1) == "0.00" ? 2 : 1;
    return platform::FormatNumber(Read(line, sValue.substr(0, c)), iDecimals);
}

std::string C3(const std::string& s) { return "<td class=c3>" + s + "</td>"; }

// Gives the player a season row whose every statistic column holds the value
// fnValue gives for the column's place (the tackles and sacks, which count
// halves, a half more), with one game played, and answers the line it loads.
clsPlayerSeasonStats SeasonRow(const std::string& sTable, const clsPlayer& p,
                               const std::function<double(int)>& fnValue) {
    // Works in three steps: insert a row with just its two ids, read it back to learn the column
    // names, then fill those columns with one UPDATE. The line is loaded from the finished row.
    auto& db = modDatabase::g_dbStats;
    const long long lId = p.Id;
    db.Execute("INSERT INTO " + sTable + " (PlayerId, TeamId) VALUES (?, ?)", {lId, static_cast<long long>(p.Team)});
    const std::string sSelect = "SELECT * FROM " + sTable + " WHERE PlayerId = ?";
    // The column names come from the table itself, so a column added to it gets a value here
    // without a change to this helper.
    const auto blank = db.QueryRow(sSelect, {lId});
    EXPECT_TRUE(blank);
    std::string sSet;
    std::vector<platform::DbValue> values;
    int iColumn = 0;
    // The assignments and their values are gathered in the same pass, which keeps the nth "?" and
    // the nth value together. The id columns are left as inserted, since the row is found again by
    // PlayerId.
    for (const std::string& sColumn : blank->Columns()) {
        if (sColumn == "PlayerId" || sColumn == "Id" || sColumn == "TeamId" || sColumn == "GameId")
            continue;
        // The half is added to the generated value and not to Games. With 20 + 7 * i the third
        // statistic column (i = 2) gets 34, or 34.5 if its name holds Sacks or Tackles.
        const bool bHalves = sColumn.find("Sacks") != std::string::npos || sColumn.find("Tackles") != std::string::npos;
        sSet += (sSet.empty() ? "" : ", ") + sColumn + " = ?";
        // The counter moves only in the branch that calls fnValue, so Games takes no place in the
        // numbering and the statistic columns are counted 0, 1, 2 without a gap.
        values.emplace_back(sColumn == "Games" ? 1.0 : fnValue(iColumn++) + (bHalves ? 0.5 : 0.0));
    }
    // The id goes in last because its "?" stands in the WHERE clause, after those of the SET list.
    values.emplace_back(lId);
    db.Execute("UPDATE " + sTable + " SET " + sSet + " WHERE PlayerId = ?", values);
    clsPlayerSeasonStats line;
    // The expected values are taken from a line loaded out of the database, so they went through
    // storage and LoadRecordsetStats before a test reads them.
    line.LoadRecordsetStats(*db.QueryRow(sSelect, {lId}), 1);
    return line;
}

// The players of the league's teams, the first n of them.
std::vector<const clsPlayer*> RosteredPlayers(std::size_t n) {
    // Keeps the order of g_oPlayers and passes over players whose Team is 0 or less. The result
    // may hold fewer than n, so callers assert its size. The pointers are borrowed: the players
    // stay owned by the list.
    std::vector<const clsPlayer*> players;
    for (const auto& p : *modGlobals::g_oPlayers)
        if (p->Team > 0 && players.size() < n)
            players.push_back(p.get());
    return players;
}

// A sort value as the data file writes it: a sum of names and numbers, or
// the ratio of two such sums.
double SortValue(const std::string& sValue, const clsPlayerSeasonStats& line) {
    // Splits at each "+" and adds up the terms. A term that starts with a digit is a number, any
    // other is looked up in the line: "x+4" with x at 20 gives 24. Terms are not trimmed, so they
    // must be written without blanks around the plus.
    auto sum = [&](const std::string& s) {
        double d = 0;
        std::istringstream in(s);
        for (std::string sTerm; std::getline(in, sTerm, '+');)
            d += std::isdigit(static_cast<unsigned char>(sTerm[0])) ? std::stod(sTerm) : Read(line, sTerm);
        return d;
    };
    // The ratio is split at the first " / ", whose three characters are skipped for the second
    // sum. Both sides are summed before the division, so "a+b / c" means (a + b) / c.
    const auto slash = sValue.find(" / ");
    return slash == std::string::npos ? sum(sValue) : sum(sValue.substr(0, slash)) / sum(sValue.substr(slash + 3));
}

using LeagueSiteTables = SiteLeague;

// Gives one player a season line, writes the page, then rebuilds each table's title, heading and
// leader row from the reference tables and compares them as whole lines. A cell that reads a
// neighbouring column shows a different number.
TEST_F(LeagueSiteTables, LeaderTablesTitlesHeadingsAndEveryCell) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    // The season's statistics table is named after its starting year, and SeasonRow fills the row
    // in that table.
    const std::string sTable = "PlayerStats" + std::to_string(cfg.iYearStart);
    auto& db = modDatabase::g_dbStats;
    ASSERT_TRUE(db.TableExists(sTable));
    const auto players = RosteredPlayers(1);
    ASSERT_EQ(players.size(), 1u);
    const clsPlayer* pLeader = players[0];
    const long long lId = pLeader->Id;
    // Every column of his season row its own value.
    const clsPlayerSeasonStats line = SeasonRow(sTable, *pLeader, [](int i) { return 20.0 + 7 * i; });
    // The expected row carries a literal 1 in the GS column, which rests on this. The statistic
    // columns filled by SeasonRow hold 20 or more, so a cell taken from one of those would not
    // read 1.
    ASSERT_EQ(line.iGames, 1);

    CardIds cards;
    WriteLeadersPage(Reports() / "leagueleaders.htm", cards);
    const auto lines = Page("leagueleaders.htm");

    const ReferenceTables ref("tests/reports/data/league_site_tables.txt");
    // Groups the column rows by their category number, keeping the file's order within each group;
    // that order is the order of the cells. The map holds pointers to the rows, so ref must
    // outlive it.
    std::map<std::int32_t, std::vector<const ReferenceRow*>> columns;
    for (const ReferenceRow& r : ref.Table("leader columns"))
        columns[r.Int(0)].push_back(&r);
    const auto* pTeam = modGlobals::g_oTeams->ItemById(pLeader->Team).get();
    ASSERT_NE(pTeam, nullptr);
    // Each title is searched for from just behind the previous one, so the tables must stand on
    // the page in the order of the reference rows.
    std::size_t iFrom = 0;
    for (const ReferenceRow& r : ref.Table("leader categories")) {
        const auto& cols = columns[r.Int(0)];
        // The four extra columns are Rank, Player, Tm and GS, which every table starts with. A
        // category with six columns of its own therefore spans ten.
        EXPECT_EQ(static_cast<std::int32_t>(cols.size()) + 4, r.Int(3)) << r.Where(3);
        const std::string sTitle = "<tr><td class=c2 colspan=" + r.Text(3) + "><a name=\"" + r.Text(1) + "\"><b>" +
                                   r.Text(2) + "</b></td></tr>";
        const auto it = std::find(lines.begin() + static_cast<std::ptrdiff_t>(iFrom), lines.end(), sTitle);
        ASSERT_NE(it, lines.end()) << r.Where(2) << ": no title row " << sTitle << " after the previous table";
        const auto i = static_cast<std::size_t>(it - lines.begin());
        // The checks below read as far as lines[i + 5]. Without this stop a page cut short would
        // be read past its end.
        ASSERT_LT(i + 5, lines.size());
        EXPECT_EQ(lines[i - 1], "<table cellspacing=1 cellpadding=2 width=100% class=standard>") << r.Where(0);
        std::string sHead = "<tr><td class=c7 width=2%>Rank</td><td class=c9 width=15%><b>Player</b></td>"
                            "<td class=c7 width=2%>Tm</td><td class=c7 width=1%>GS</td>";
        // The row begins with rank, linked name, team and the 1 for games. The position goes
        // before the name just where the category's fifth field says "yes".
        std::string sRow = "<tr><td class=c3>1</td><td class=c6><b><a href=\"../playercard/player" +
                           std::to_string(lId) + ".htm\">" +
                           (r.Text(4) == "yes" ? modHTML::HtmlEscape(pLeader->GetPos()) + " " : std::string()) +
                           modHTML::HtmlEscape(pLeader->GetAbbrName()) + "</a></b></td>" +
                           C3(modHTML::HtmlEscape(pTeam->GetTeamAbbr())) + C3("1");
        // Heading and cell are added from the same reference row, so a label and its value cannot
        // drift apart in the expectation.
        for (const ReferenceRow* c : cols) {
            sHead += "<td class=c7>" + c->Text(1) + "</td>";
            sRow += C3(LeaderCell(c->Text(2), line));
        }
        EXPECT_EQ(lines[i + 1], sHead + "</tr>") << r.Where(0);
        EXPECT_EQ(lines[i + 2], sRow + "</tr>") << r.Where(0);
        // The closing tag must come directly after the first row. This is what shows that no
        // second player is listed.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(i + 3),
                                           lines.begin() + static_cast<std::ptrdiff_t>(i + 6)),
                  (std::vector<std::string>{"</table>", "", "<br>"}))
            << r.Where(0) << ": the leader alone, then the table's close";
        // Starts one past the title just found, so the next search cannot find the same line
        // again.
        iFrom = i + 1;
    }
    // The page hands back the ids of the players it links. The same leader is expected nine times
    // over, so repeats are kept and not merged.
    EXPECT_EQ(cards, CardIds(9, static_cast<std::int32_t>(lId)));
}

// Six leaders whose every column orders them differently: each table lists
// them by its own value alone, highest first.
TEST_F(LeagueSiteTables, EachLeaderTableOrdersByItsOwnValue) {
    auto& cfg = *modGlobals::g_oConfig;
    cfg.SetStage("Season");
    const std::string sTable = "PlayerStats" + std::to_string(cfg.iYearStart);
    ASSERT_TRUE(modDatabase::g_dbStats.TableExists(sTable));
    const auto players = RosteredPlayers(6);
    ASSERT_EQ(players.size(), 6u);
    // lines[p] belongs to players[p]; the pairing of value and id further down relies on this
    // shared index.
    std::vector<clsPlayerSeasonStats> lines;
    for (std::size_t p = 0; p < players.size(); ++p)
        lines.push_back(SeasonRow(sTable, *players[p], [p](int i) {
            // A different order of the six in every column, every value 20 or more.
            const int n = static_cast<int>(p);
            // Worked for the first column (i = 0): player 0 gives 3 * 7 = 21, so 41, and player 1
            // gives 10 * 18 = 180, so 200. In the second, player 0 gives 16 * 12 = 192, so 212,
            // and player 1 gives 23 * 23 = 529, which leaves 140, so 160. The two have changed
            // places. The remainder keeps the values between 20 and 408.
            return 20.0 + static_cast<double>(((n * 7 + i * 13 + 3) * (n * 11 + i * 5 + 7)) % 389);
        }));
    CardIds cards;
    WriteLeadersPage(Reports() / "leagueleaders.htm", cards);
    const auto page = Page("leagueleaders.htm");
    const ReferenceTables ref("tests/reports/data/league_site_tables.txt");
    std::size_t iFrom = 0;
    for (const ReferenceRow& r : ref.Table("leader categories")) {
        // The expected order is worked out from the sort rule in the reference row's sixth field,
        // not from the cells the page prints.
        std::vector<std::pair<double, std::int32_t>> byValue;
        for (std::size_t p = 0; p < players.size(); ++p)
            byValue.emplace_back(SortValue(r.Text(5), lines[p]), players[p]->Id);
        std::sort(byValue.begin(), byValue.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // The sort compares values alone, so tied players would come out in no fixed order and the
        // comparison would mean nothing. After sorting, equal values are neighbours, so checking
        // neighbours is enough.
        for (std::size_t i = 1; i < byValue.size(); ++i)
            ASSERT_NE(byValue[i - 1].first, byValue[i].first) << r.Where(5) << ": two leaders tie";
        std::vector<std::int32_t> expected, shown;
        for (const auto& [d, lId] : byValue)
            expected.push_back(lId);
        const std::string sTitle = "<a name=\"" + r.Text(1) + "\">";
        std::size_t i = iFrom;
        while (i < page.size() && page[i].find(sTitle) == std::string::npos)
            ++i;
        ASSERT_LT(i, page.size()) << r.Where(1);
        // Skips the title and the heading row to reach the first player, then reads rows up to the
        // table's end. A row without a card link stops the test.
        for (i += 2; i < page.size() && page[i] != "</table>"; ++i) {
            const auto at = page[i].find("playercard/player");
            ASSERT_NE(at, std::string::npos) << page[i];
            // "playercard/player" is 17 characters long, so the text from there starts with the
            // id. std::stoi stops at the first character that is no digit: "123.htm" gives 123.
            shown.push_back(std::stoi(page[i].substr(at + 17)));
        }
        // Comparing whole vectors also catches a leader who is missing or listed twice, not just a
        // wrong order.
        EXPECT_EQ(shown, expected) << r.Where(5);
        iFrom = i;
    }
}

// A ranking cell as the data file writes it.
std::string RankingCell(const std::string& sValue, const clsRanking& r) {
    // Turns the data file's short notation into a table cell. After an optional "bold" comes a
    // field name or "share", then how to print it: nothing, "NR", "round", "round/" with a divisor
    // and a pattern, or a pattern alone.
    const std::map<std::string, double> fields = {
        {"MediaPollRank", r.MediaPollRank}, {"MediaPollVotes", r.MediaPollVotes}, {"CoachPollRank", r.CoachPollRank},
        {"CoachPollVotes", r.CoachPollVotes}, {"CPCSRank", r.CPCSRank},          {"CPValue", r.CPValue},
        {"DMCSValue", r.DMCSValue},         {"PrevDMCSRank", r.PrevDMCSRank},   {"RPIValue", r.RPIValue},
        {"RPIRank", r.RPIRank},             {"SchedStr", r.SchedStr},           {"SchedRank", r.SchedRank},
        {"WinPercent", r.WinPercent},       {"OppWinPer", r.OppWinPer},         {"OppOppWinPer", r.OppOppWinPer},
        {"MarginVict", r.MarginVict}};
    std::vector<std::string> w = Words(sValue);
    // "bold" counts only as the first word. It is removed here so that the field name is w[0] in
    // either case.
    const bool bBold = !w.empty() && w[0] == "bold";
    if (bBold)
        w.erase(w.begin());
    auto text = [&]() -> std::string {
        if (w.empty())
            return "?";
        // The share falls with the rank: rank 5 gives (26 - 5) / 26 = 21 / 26, about 0.808, and
        // rank 25 gives 1 / 26. From rank 26 on the cell is the fixed text ".000" and the pattern
        // is not used.
        if (w[0] == "share")
            return r.CPCSRank <= 25 ? platform::FormatPattern((26.0 - r.CPCSRank) / 26, w.at(1)) : ".000";
        // A misspelt field name fails the test by name here, where a default of zero would show up
        // just as a puzzling cell.
        const auto it = fields.find(w[0]);
        if (it == fields.end()) {
            ADD_FAILURE() << "the table names an unknown ranking field " << w[0];
            return "?";
        }
        const double d = it->second;
        if (w.size() == 1)
            return Plain(d);
        // Ranks from 26 up print as "NR". In the ranking test below a MediaPollRank of 30 takes
        // this way, while a CoachPollRank of 7 is printed as a number.
        if (w[1] == "NR")
            return d >= 26 ? "NR" : Plain(d);
        // The two vote counts of the ranking test go opposite ways: 1300.5 becomes 1300 and 763.5
        // becomes 764. Rounding halves up would give 1301 for the first.
        if (w[1] == "round")
            return Plain(std::nearbyint(d)); // the default rounding: a half to the even neighbour
        // The value is rounded first and divided afterwards: 1300.5 under "round/100" is 1300 /
        // 100 = 13, not 13.005. The divisor starts after the six characters of "round/", and the
        // pattern must follow as a third word, or at() throws.
        if (w[1].rfind("round/", 0) == 0)
            return platform::FormatPattern(std::nearbyint(d) / std::stod(w[1].substr(6)), w.at(2));
        return platform::FormatPattern(d, w[1]);
    };
    return bBold ? "<td class=c3><b>" + text() + "</b></td>" : C3(text());
}

TEST_F(LeagueSiteTables, RankingRowsEveryCellFromItsOwnField) {
    auto& rankings = *modGlobals::g_oRankings;
    // A reference to the live entry, not a copy: the values set below are what the page writer
    // reads and what RankingCell later prints.
    clsRanking& r = *rankings.ItemById(1);
    // Each field its own value; the votes sit on halves, which go to the even neighbour.
    r.MediaPollRank = 30;
    r.MediaPollVotes = 1300.5;
    r.CoachPollRank = 7;
    r.CoachPollVotes = 763.5;
    // A rank of 25 or better, so that the "share" cell is worked out and not replaced by its fixed
    // text.
    r.CPCSRank = 5;
    r.CPValue = 0.8765;
    r.DMCSValue = 0.9123;
    r.PrevDMCSRank = 9;
    r.RPIValue = 0.6123;
    r.RPIRank = 11;
    r.SchedStr = 0.5432;
    r.SchedRank = 14;
    r.WinPercent = 0.75;
    r.OppWinPer = 0.625;
    r.OppOppWinPer = 0.5612;
    r.MarginVict = 12.34;
    // Team 1 takes first place in all three lists, so a single set of field values serves the "1."
    // row of each page.
    rankings.SetDMCSPoll(1, 1);
    rankings.SetComputerPoll(1, 1);
    rankings.SetRPIRank(1, 1);
    const clsTeam& t = Team(1);
    const auto pConf = modGlobals::g_oConferences->ItemById(t.iConference);
    ASSERT_NE(pConf, nullptr);
    const auto s = t.TeamStanding();
    // The cells the three pages share: place, linked team name, conference and the record, written
    // as wins-losses with the conference record in brackets.
    const std::string sCommon = "<tr><td class=c3>1.</td><td class=c6><b><a href=\"team1.htm\">" +
                                modHTML::HtmlEscape(t.GetTeamName()) + "</a></b></td>" +
                                C3(modHTML::HtmlEscape(pConf->GetConfAbbr())) +
                                C3(std::to_string(s->TotalWins) + "-" + std::to_string(s->TotalLosses) + " (" +
                                   std::to_string(s->ConfWins) + "-" + std::to_string(s->ConfLosses) + ")");
    std::map<std::string, std::string> expected = {{"1", sCommon}, {"2", sCommon}, {"3", sCommon}};
    const auto tables = ReadLineTables();
    // Each row reads "page number | cell". The cells are appended in file order, so the order of
    // the rows sets the order of the columns on each page.
    for (const std::string& sRow : tables.at("ranking columns")) {
        const auto bar = sRow.find(" | ");
        ASSERT_NE(bar, std::string::npos) << sRow;
        expected[sRow.substr(0, bar)] += RankingCell(sRow.substr(bar + 3), r);
    }
    // The kinds count from 1, so the first entry just fills index 0.
    const char* const kFiles[] = {"", "dmcs.htm", "cpu.htm", "rpi.htm"};
    for (std::int16_t iKind = 1; iKind <= 3; ++iKind) {
        WriteRankingPage(Reports() / kFiles[iKind], iKind);
        const auto lines = Page(kFiles[iKind]);
        const auto it = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& x) { return x.rfind("<tr><td class=c3>1.</td>", 0) == 0; });
        ASSERT_NE(it, lines.end()) << kFiles[iKind];
        // The whole row is compared, so a cell too many, one missing or two swapped fail as well
        // as a wrong value.
        EXPECT_EQ(*it, expected[std::to_string(iKind)] + "</tr>") << kFiles[iKind];
    }
}

TEST_F(LeagueSiteTables, EveryFixedLineStandsInItsPage) {
    // The pages, with a season row for the leaders and a ranked team for the polls.
    modGlobals::g_oConfig->SetStage("Season");
    CardIds cards;
    WriteLeadersPage(Reports() / "leagueleaders.htm", cards);
    WriteTop25Page(Reports() / "top25.htm");
    WriteRankingPage(Reports() / "dmcs.htm", 1);
    WriteRankingPage(Reports() / "cpu.htm", 2);
    WriteRankingPage(Reports() / "rpi.htm", 3);
    modGameReports::WriteTeamOverviewPage(1, Reports() / "team1.htm", cards);
    std::string sPage;
    std::vector<std::string> lines;
    int iChecked = 0;
    const auto tables = ReadLineTables();
    for (const std::string& s : tables.at("page lines")) {
        // "@ " names the page that the following lines belong to. The page is read once here and
        // kept until the next "@ " line.
        if (s.rfind("@ ", 0) == 0) {
            sPage = s.substr(2);
            lines = Page(sPage);
            ASSERT_FALSE(lines.empty()) << sPage << " was not written";
            continue;
        }
        // A missing line is reported without ending the loop, so one run names every line that is
        // absent.
        EXPECT_TRUE(HasLine(lines, s)) << sPage << " has no line " << s;
        ++iChecked;
    }
    // With a table that holds nothing but "@ " lines the loop would pass without having compared
    // anything.
    EXPECT_GT(iChecked, 0) << "the data file lists no page lines";
}

// The overview's statistics lines, on a team whose every figure differs.
TEST_F(LeagueSiteTables, OverviewStatisticsLinesReadTheirValuesAndCategories) {
    // These are references into the live team, so the figures set here are the ones the overview
    // page is written from. They must be set before WriteTeamOverviewPage runs.
    clsTeam& t = Team(1);
    clsTeamStats& own = *t.TeamStats();
    clsTeamStats& opp = *t.OppTeamStats();
    own.Games = 3;
    own.NetYardsRushing = 401;
    own.TotalRushes = 97;
    own.NetYardsPassing = 613;
    own.TotalPassCompletions = 41;
    own.TotalPassAttempts = 77;
    own.TotalHadIntercepted = 2;
    own.TotalFumblesLost = 1;
    opp.Games = 3;
    opp.NetYardsRushing = 211;
    opp.TotalRushes = 83;
    opp.NetYardsPassing = 287;
    opp.TotalPassCompletions = 29;
    opp.TotalPassAttempts = 59;
    opp.TotalHadIntercepted = 5;
    opp.TotalFumblesLost = 3;
    clsTeamStanding& st = *t.TeamStanding();
    st.TotalWins = 2;
    st.TotalLosses = 1;
    st.PtsFor = 95;
    st.PtsAllowed = 52;
    using Get = std::function<double(const clsTeamStats&)>;
    // Each getter takes the statistics object as an argument, so the same name serves the offense
    // column with the team's own figures and the defense column with its opponents'.
    const std::map<std::string, Get> stats = {
        {"GetYardsPerGame", [](const clsTeamStats& s) { return s.GetYardsPerGame(); }},
        {"TotalRushes", [](const clsTeamStats& s) { return static_cast<double>(s.TotalRushes); }},
        {"GetRushingYardsPerGame", [](const clsTeamStats& s) { return s.GetRushingYardsPerGame(); }},
        {"GetAveragePerRush", [](const clsTeamStats& s) { return s.GetAveragePerRush(); }},
        {"TotalPassAttempts", [](const clsTeamStats& s) { return static_cast<double>(s.TotalPassAttempts); }},
        {"GetPassingYardsPerGame", [](const clsTeamStats& s) { return s.GetPassingYardsPerGame(); }},
        {"GetCompletionPercent", [](const clsTeamStats& s) { return s.GetCompletionPercent(); }},
    };
    // The three names handled first come from the standing or the team and ignore s. The turnover
    // margin is delivered as text and is turned back into a number, so it can be formatted like
    // the rest.
    auto value = [&](const std::string& sName, const clsTeamStats& s) -> double {
        if (sName == "GetPPG")
            return st.GetPPG();
        if (sName == "GetPPGAllowed")
            return st.GetPPGAllowed();
        if (sName == "GetTurnoverMargin")
            return std::stod(t.GetTurnoverMargin());
        const auto it = stats.find(sName);
        if (it == stats.end()) {
            ADD_FAILURE() << "the table names an unknown value " << sName;
            return 0;
        }
        return it->second(s);
    };
    CardIds cards;
    modGameReports::WriteTeamOverviewPage(1, Reports() / "team1.htm", cards);
    const auto lines = Page("team1.htm");
    const ReferenceTables ref("tests/reports/data/league_site_tables.txt");
    std::vector<std::string> expected, shown;
    for (const ReferenceRow& r : ref.Table("overview stats")) {
        // A cell is the value and the team's national rank in the given category, as in "12.3
        // (#4)". "whole" prints the value by Plain; any other word gives it one decimal.
        auto cell = [&](const std::string& sName, const clsTeamStats& s, std::int32_t iCategory) {
            const double d = value(sName, s);
            return (r.Text(3) == "whole" ? Plain(d) : platform::FormatPattern(d, "0.0")) + " (#" +
                   std::to_string(modGameReports::GetNationalStatRank(1, static_cast<std::int16_t>(iCategory))) + ")";
        };
        // A "-" in the defense field stands for itself, without a rank. The sixth field is not
        // read in that case.
        expected.push_back("<tr><td class=c3>" + r.Text(0) + "</td><td class=c3>" + cell(r.Text(1), own, r.Int(4)) +
                           "</td><td class=c3>" + (r.Text(2) == "-" ? "-" : cell(r.Text(2), opp, r.Int(5))) +
                           "</td></tr>");
    }
    const auto it = std::find(lines.begin(), lines.end(), "<tr><td class=c7></td><td class=c7>OFFENSE</td><td class=c7>DEFENSE</td></tr>");
    ASSERT_NE(it, lines.end());
    shown.assign(it + 1, std::min(lines.end(), it + 1 + static_cast<std::ptrdiff_t>(expected.size())));
    EXPECT_EQ(shown, expected);
    // The figures differ from line to line, so a line reading another's value shows.
    EXPECT_EQ(std::set<std::string>(expected.begin(), expected.end()).size(), expected.size());
}

// The Top 25 page's Last cell held against the written copy: the week the
// walk back begins below in every stage, at both edges of its weeks; what
// each kind of week reads, at both edges of its weeks; and the text of a
// played game in either poll. The school (team 1) stands first in both polls
// and, unless a row says otherwise, beat team 2 at home in every week w, by
// 10 + w to w, so that the cell names the week it read.
TEST_F(LeagueSiteTables, TopTwentyFiveLastGameHeldAgainstTheWrittenCopy) {
    const ReferenceTables ref("tests/reports/data/top25_last_game.txt");
    auto& cfg = *modGlobals::g_oConfig;
    auto& rankings = *modGlobals::g_oRankings;
    const auto iTeams = static_cast<std::int16_t>(modGlobals::g_oTeams->Count());
    // Place and rank field are set apart: team i stands at place i, but its rank field reads 40,
    // which is outside the ranked teams, so the opponent's name is expected without a rank. The
    // fields are written last, so that 40 stands whatever the poll calls leave there.
    for (std::int16_t i = 1; i <= iTeams; ++i) {
        rankings.SetMediaPoll(i, i);
        rankings.SetCoachPoll(i, i);
        rankings.ItemById(i)->MediaPollRank = 40;
        rankings.ItemById(i)->CoachPollRank = 40;
    }
    constexpr std::int32_t kGame = 90000; // the school's game of week w is kGame + w
    // Puts the 21 weeks back to the standard games. It runs ahead of every case because cases take
    // games away, mark them unplayed or change the teams and scores. A game already in the list is
    // reused, so repeated calls add no second entry.
    const auto schedule = [&] {
        for (std::int16_t w = 1; w <= 21; ++w) {
            auto& list = modGlobals::g_oWeekSchedule[w];
            auto g = list.ItemById(kGame + w);
            if (!g) {
                g = std::make_shared<clsSchedule>();
                g->GameId = kGame + w;
                list.Add(g);
            }
            g->HomeId = 1;
            g->AwayId = 2;
            g->SetHomeScore(1, static_cast<std::int16_t>(10 + w));
            g->SetAwayScore(1, w);
            g->lPOG = 1;
            Team(1).SetGame(w, kGame + w);
        }
    };
    // The expected cell for week w: week 4 reads "W, 14-4 " and the opponent's name. Below week 1
    // there is no game left to find, and the cell is a dash.
    const auto weekText = [](int w) {
        return w < 1 ? std::string("-")
                     : "W, " + std::to_string(10 + w) + "-" + std::to_string(w) + " " +
                           modHTML::HtmlEscape(Team(2).GetTeamName());
    };
    // The Last cell of the school's row in the poll's table: Team, Last and
    // Next are the row's cells of class c6.
    const auto lastCell = [this](int iPoll) {
        WriteTop25Page(Reports() / "top25.htm");
        const std::string kCell = "<td class=c6>";
        // Both polls have a row that starts with "1.", so the rows are counted: the first belongs
        // to poll 1, the second to poll 2. The count moves only on such rows.
        int n = 0;
        for (const std::string& s : Page("top25.htm"))
            if (s.rfind("<tr><td class=c3>1.</td>", 0) == 0 && ++n == iPoll) {
                // The first c6 cell is the team's and the second is Last. The inner find locates
                // the first; searching on from one character later gives the second.
                const auto b = s.find(kCell, s.find(kCell) + 1) + kCell.size();
                return s.substr(b, s.find("</td>", b) - b);
            }
        ADD_FAILURE() << "poll " << iPoll << " has no first row";
        return std::string();
    };

    for (const ReferenceRow& row : ref.Table("last game start")) {
        const auto [iFirst, iLast] = testing_support::cells::Band(row.Text(1));
        // A band of a single week has equal edges and is simply tried twice.
        for (const int iWeek : {iFirst, iLast}) {
            schedule();
            cfg.SetStage(row.Text(0));
            cfg.iWeek = static_cast<std::int16_t>(iWeek);
            // The reference row gives the walk's start as "current" or as a fixed week. The first
            // week read is the one before it: a start at 5 expects week 4, the 14-4 game.
            const int iFrom = row.Text(2) == "current" ? iWeek : row.Int(2);
            EXPECT_EQ(lastCell(1), weekText(iFrom - 1)) << row.Where(2) << " week " << iWeek;
        }
    }

    for (const ReferenceRow& row : ref.Table("last game weeks")) {
        const auto [iFirst, iLast] = testing_support::cells::Band(row.Text(1));
        for (const int w : {iFirst, iLast}) {
            schedule();
            const std::string& sGame = row.Text(0);
            if (sGame == "none")
                Team(1).SetGame(static_cast<std::int16_t>(w), 0);
            else if (sGame == "not yet played")
                modGlobals::g_oWeekSchedule[w].ItemById(kGame + w)->lPOG = 0;
            else if (sGame == "not in the week's list") // another week's played game
                Team(1).SetGame(static_cast<std::int16_t>(w), kGame + w % 21 + 1);
            else
                ASSERT_EQ(sGame, "played") << row.Where(0);
            cfg.SetStage("Season");
            // With the season at week w + 1 the walk back starts at w, the week the case has
            // altered.
            cfg.iWeek = static_cast<std::int16_t>(w + 1);
            const std::string& sCell = row.Text(2);
            // "the week before" expects the walk to pass over week w and read w - 1, which at w =
            // 1 is the dash. Any other wording is the cell's own text.
            const std::string sExpected = sCell == "its game"          ? weekText(w)
                                          : sCell == "the week before" ? weekText(w - 1)
                                                                       : sCell;
            EXPECT_EQ(lastCell(1), sExpected) << row.Where(2) << " week " << w;
        }
    }

    // The opponent is team 3, whose name the page escapes; his rank in the
    // other poll is one of the ranked, so that the wrong poll's shows.
    for (const ReferenceRow& row : ref.Table("last game text")) {
        schedule();
        const int iPoll = row.Int(0);
        const bool bAway = row.Text(1) == "away";
        const auto iOwn = static_cast<std::int16_t>(row.Int(2)), iOther = static_cast<std::int16_t>(row.Int(3));
        clsSchedule& g = *modGlobals::g_oWeekSchedule[1].ItemById(kGame + 1);
        // The school changes sides while its score goes with it: an away row of 20 to 17 becomes a
        // home score of 17 and an away score of 20.
        g.HomeId = bAway ? 3 : 1;
        g.AwayId = bAway ? 1 : 3;
        g.SetHomeScore(1, bAway ? iOther : iOwn);
        g.SetAwayScore(1, bAway ? iOwn : iOther);
        const auto iRank = static_cast<std::int16_t>(row.Int(4));
        rankings.ItemById(3)->MediaPollRank = iPoll == 1 ? iRank : std::int16_t{12};
        rankings.ItemById(3)->CoachPollRank = iPoll == 2 ? iRank : std::int16_t{12};
        cfg.SetStage("Season");
        // Week 2 leaves week 1, the game just changed, as the first one the walk reads.
        cfg.iWeek = 2;
        std::string sExpected = row.Text(5);
        // The expected text is quoted in the data file so that blanks at its ends can be seen and
        // kept. The quotes are taken off before comparing.
        ASSERT_TRUE(sExpected.size() >= 2 && sExpected.front() == '"' && sExpected.back() == '"') << row.Where(5);
        sExpected = sExpected.substr(1, sExpected.size() - 2);
        // The row must contain the five characters "{opp}"; without them replace would throw. The
        // name is put in already escaped, as the page writes it.
        sExpected.replace(sExpected.find("{opp}"), 5, kOddEscaped);
        EXPECT_EQ(lastCell(iPoll), sExpected) << row.Where(5);
    }
}

} // namespace
