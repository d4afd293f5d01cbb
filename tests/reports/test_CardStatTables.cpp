// The card's season tables and game log held against the columns written down
// in data/card_stat_tables.txt: every heading, and every cell read from a
// season line whose counters all differ, so a cell that reads the wrong counter
// or getter, or formats it the wrong way, shows.
#include "reports/modPlayerCard.h"
#include "reports/modGameReports.h"

#include "CardFixture.h"
#include "persistence/modDatabase.h"
#include "stats/clsPlayerSeasonStats.h"
#include "support/ReferenceTables.h"
#include "SeasonLineNames.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <sstream>

using card_test::CardLeague;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

namespace fs = std::filesystem;
using namespace season_line_test;

std::string OneDecimal(double d) {
    char s[40];
    std::snprintf(s, sizeof s, "%.1f", std::round(d * 10.0) / 10.0);
    return s;
}

// Takes the quotes off only when both ends have one, so a lone quote comes back unchanged. The
// size test must stand first, since front() on an empty string is undefined.
std::string Unquoted(const std::string& s) {
    return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
}

std::string TwoDecimals(double d) {
    char s[40];
    std::snprintf(s, sizeof s, "%.2f", std::round(d * 100.0) / 100.0);
    return s;
}

// The cell a written value gives for a line (the notation is explained in the data file).
std::string Expected(const std::string& sValue, const Line& l) {
    if (sValue == "none")
        return "";
    // Tokens are split at white space and their texts joined with nothing between, so a quoted
    // piece cannot itself hold a space. The first form that matches wins, which means a "?" token
    // cannot also carry a decimals suffix.
    std::istringstream in(sValue);
    std::string sToken, sOut;
    while (in >> sToken) {
        if (sToken.front() == '"') {
            sOut += Unquoted(sToken);
        } else if (sToken == "-") {
            sOut += "-";
        } else if (const auto q = sToken.find('?'); q != std::string::npos) {
            // For X?Y the cell shows X when Y is at least 1, and a dash otherwise.
            sOut += Read(l, sToken.substr(q + 1)) >= 1 ? Plain(Read(l, sToken.substr(0, q))) : "-";
        } else if (const auto p = sToken.find("+3x"); p != std::string::npos) {
            // For X+3xY the cell shows X plus three times Y: 18 and 4 give 30. The offset of 3
            // steps over the "+3x" itself.
            sOut += Plain(Read(l, sToken.substr(0, p)) + 3 * Read(l, sToken.substr(p + 3)));
        } else if (const auto c2 = sToken.find(":0.00"); c2 != std::string::npos) {
            // Has to be tested before ":0.0", which is also found inside ":0.00" and would print
            // 1.5 where 1.50 is wanted.
            sOut += TwoDecimals(Read(l, sToken.substr(0, c2)));
        } else if (const auto c = sToken.find(":0.0"); c != std::string::npos) {
            sOut += OneDecimal(Read(l, sToken.substr(0, c)));
        } else {
            sOut += Plain(Read(l, sToken));
        }
    }
    return sOut;
}

// Reads numbers up to the first thing that is not one; duplicates fall together, and an empty text
// gives an empty set.
std::set<std::int16_t> Codes(const std::string& s) {
    std::set<std::int16_t> codes;
    std::istringstream in(s);
    for (int i = 0; in >> i;)
        codes.insert(static_cast<std::int16_t>(i));
    return codes;
}

class CardStatTables : public CardLeague {
protected:
    static constexpr std::int32_t kPlayer = 1;

    void SetUp() override {
        // This override takes the place of the base SetUp, so the base must be called by hand, and
        // first.
        CardLeague::SetUp();
        // Every column of the player's season row gets its own value; the
        // defence's tackles and sacks, which count halves, get a half.
        AddSeasonRow(kYear, kPlayer, {});
        const std::string sTable = "PlayerStats" + std::to_string(kYear);
        const std::string sSelect = "SELECT * FROM " + sTable + " WHERE PlayerId = ?";
        // The row is read back for its column names, so a column added to the table gets a value
        // here without a change to the test.
        const auto blank = modDatabase::g_dbStats.QueryRow(sSelect, {static_cast<long long>(kPlayer)});
        ASSERT_TRUE(blank);
        std::string sSet;
        std::vector<platform::DbValue> values;
        // Columns get 11, 18, 25 and so on, with 0.5 added for the halves. The step of 7 is larger
        // than the half, so no two columns can meet.
        double dNext = 11;
        for (const std::string& sColumn : blank->Columns()) {
            // The key columns keep what they hold: the UPDATE and the second SELECT find the row
            // by PlayerId. They do not use up a number either.
            if (sColumn == "PlayerId" || sColumn == "Id" || sColumn == "TeamId" || sColumn == "GameId")
                continue;
            const bool bHalves = sColumn.find("Sacks") != std::string::npos ||
                                 sColumn.find("Tackles") != std::string::npos;
            sSet += (sSet.empty() ? "" : ", ") + sColumn + " = ?";
            // Pushed in the order of the question marks in sSet; the player's id goes last, for
            // the one in the WHERE clause.
            values.emplace_back(dNext + (bHalves ? 0.5 : 0.0));
            dNext += 7;
        }
        values.emplace_back(static_cast<long long>(kPlayer));
        modDatabase::g_dbStats.Execute("UPDATE " + sTable + " SET " + sSet + " WHERE PlayerId = ?", values);
        // Read again after the update, so the line is loaded from what the database stored and not
        // from the numbers sent.
        const auto row = modDatabase::g_dbStats.QueryRow(sSelect, {static_cast<long long>(kPlayer)});
        ASSERT_TRUE(row);
        line.LoadRecordsetStats(*row, 1);
        // Each counter the tables name holds a value of its own, so a cell
        // that reads the wrong one cannot match by chance.
        std::map<double, std::string> seen;
        for (const auto& [sName, counter] : Counters()) {
            const double d = counter.Get(line);
            EXPECT_NE(d, 0) << sName << " was given no value";
            // emplace leaves an existing entry as it is, so on a clash it->second still names the
            // counter that held the value first.
            const auto [it, bNew] = seen.emplace(d, sName);
            EXPECT_TRUE(bNew) << sName << " and " << it->second << " hold the same value";
        }
    }

    const ReferenceTables ref{"tests/reports/data/card_stat_tables.txt"};
    Line line;
};

// Sets one counter at a time to 1 on a fresh line and asks each category whether it has anything
// to show. The answer must be 1 just for the counters listed in the third column of the titles
// table, and 0 for a line with nothing set.
TEST_F(CardStatTables, EachCategoryOpensOnItsOwnCountersAlone) {
    for (const ReferenceRow& r : ref.Table("titles")) {
        const auto iCategory = static_cast<std::int16_t>(r.Int(0));
        std::set<std::string> opens;
        std::istringstream in(r.Text(2));
        for (std::string s; in >> s;)
            opens.insert(s);
        EXPECT_EQ(modPlayerCard::HasCategoryStats(iCategory, Line{}), 0) << r.Where(0);
        for (const auto& [sName, counter] : Counters()) {
            Line one;
            counter.Set(one, 1);
            EXPECT_EQ(modPlayerCard::HasCategoryStats(iCategory, one), opens.count(sName) ? 1 : 0)
                << r.Where(2) << ": " << sName << " alone";
        }
    }
    // Categories run from 1 to 9, so the numbers on either side must give 0 even for a line full
    // of values.
    EXPECT_EQ(modPlayerCard::HasCategoryStats(0, line), 0);
    EXPECT_EQ(modPlayerCard::HasCategoryStats(10, line), 0);
}

TEST_F(CardStatTables, SeasonTablesHeadingsCellsAndTitles) {
    std::map<std::int16_t, std::string> titles;
    for (const ReferenceRow& r : ref.Table("titles"))
        titles[static_cast<std::int16_t>(r.Int(0))] = Unquoted(r.Text(1));
    std::map<std::int16_t, int> columns;
    for (const ReferenceRow& r : ref.Table("season")) {
        const auto iCategory = static_cast<std::int16_t>(r.Int(0));
        const auto iCol = static_cast<std::size_t>(r.Int(1));
        ++columns[iCategory];
        // Two positions other than the quarterback's must get the same headings; position 1 has
        // its own rushing headings, checked further down.
        for (const std::int16_t iPos : {std::int16_t{2}, std::int16_t{4}}) {
            modPlayerCard::StatCells headings;
            modPlayerCard::FillStatHeaders(iCategory, headings, iPos);
            EXPECT_EQ(headings[iCol], Unquoted(r.Text(2))) << r.Where(2);
            EXPECT_EQ(headings[1] + "|" + headings[2] + "|" + headings[3], "Year|GP|GS");
        }
        modPlayerCard::StatCells cells;
        modPlayerCard::FillStatRow(iCategory, cells, kYear, line);
        EXPECT_EQ(cells[iCol], Expected(r.Text(3), line)) << r.Where(3);
        EXPECT_EQ(cells[1] + "|" + cells[2] + "|" + cells[3],
                  std::to_string(kYear) + "|" + Plain(line.iGames) + "|" + Plain(line.iGameStart));
        // A year of 0 marks the totals row, which shows "Total" in place of the year.
        modPlayerCard::FillStatRow(iCategory, cells, 0, line);
        EXPECT_EQ(cells[1], "Total");
    }
    // Columns 4 to 16 make 13 rows for each category. A category the table leaves out counts as 0
    // and fails here.
    for (std::int16_t c = 1; c <= 9; ++c)
        EXPECT_EQ(columns[c], 13) << "category " << c << " lists columns 4 to 16";

    // The rushing table of a quarterback's card names the sack columns.
    for (const ReferenceRow& r : ref.Table("rushing quarterback")) {
        modPlayerCard::StatCells headings;
        modPlayerCard::FillStatHeaders(2, headings, 1);
        EXPECT_EQ(headings[static_cast<std::size_t>(r.Int(0))], Unquoted(r.Text(1))) << r.Where(1);
    }
    // Without a sack the rushing table's sack cells are dashes.
    Line noSack = line;
    noSack.iQBSacked = 0;
    modPlayerCard::StatCells cells;
    modPlayerCard::FillStatRow(2, cells, kYear, noSack);
    // Cells 14 and 15 are joined, so two single dashes read as "--".
    EXPECT_EQ(cells[14] + cells[15], "--");

    // The titles stand over the tables, in category order.
    modPlayerCard::PageLines page;
    // Filled in by the call: it goes in as 0 and must come back as the year of the row that SetUp
    // added.
    std::int16_t iFirst = 0;
    modPlayerCard::WriteSeasonStats(page, kPlayer, 4, iFirst, static_cast<std::int16_t>(kYear - 5));
    std::vector<std::string> shown, expected;
    for (const std::string& s : page)
        if (s.rfind("<tr><td class=c2 colspan=16><b>", 0) == 0)
            shown.push_back(s);
    // The map walks the categories in rising number, so the expected order does not hang on the
    // order of the rows in the data file.
    for (const auto& [c, sTitle] : titles)
        expected.push_back("<tr><td class=c2 colspan=16><b>" + sTitle + "</b></td></tr>");
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(iFirst, kYear);
}

// Each row of the log table lists the positions it holds for, so one row is checked once per
// position, for both kinds of heading and for the season row's cell.
TEST_F(CardStatTables, GameLogColumnsByPositionGroup) {
    std::map<std::int16_t, int> columns;
    clsPlayer& player = AddPlayer(kPlayer, 1, 1, "Pat", "Rowe");
    for (const ReferenceRow& r : ref.Table("log")) {
        const auto iCol = static_cast<std::size_t>(r.Int(1));
        for (const std::int16_t iPos : Codes(r.Text(0))) {
            ++columns[iPos];
            modPlayerCard::StatCells headings;
            // The filler shows up a heading that is never written, which would otherwise pass for
            // an empty one.
            headings.fill("?");
            modPlayerCard::FillGameLogHeaders(iPos, headings, 0);
            EXPECT_EQ(headings[iCol], Unquoted(r.Text(2))) << r.Where(2) << " position " << iPos;
            EXPECT_EQ(headings[1] + "|" + headings[2] + "|" + headings[3], "Week|Opp|Res");
            modPlayerCard::FillGameLogHeaders(iPos, headings, 1);
            EXPECT_EQ(headings[1] + "|" + headings[2] + "|" + headings[3], "Year|GP|GS");

            // The season row of the game log reads the season line; the
            // player's position picks the columns.
            player.pos = iPos;
            modPlayerCard::StatCells cells;
            // The call gets only the player's id and the year, so the position must be set on the
            // player beforehand. Its cells can be compared with line because both come from the
            // same database row.
            modPlayerCard::FillGameLogRow(kPlayer, kYear, cells, 1);
            EXPECT_EQ(cells[iCol], Expected(r.Text(3), line)) << r.Where(3) << " position " << iPos;
            EXPECT_EQ(cells[1], std::to_string(kYear));
        }
    }
    for (std::int16_t iPos = 1; iPos <= 17; ++iPos)
        EXPECT_EQ(columns[iPos], 13) << "position " << iPos << " lists columns 4 to 16";
}

// A team's statistics page from the same season line: every table's caption,
// headers and cells against the tables written down apart from the code. A
// second player with punt returns alone is listed in both return tables but
// has a row only in the punt returns'.
TEST_F(CardStatTables, TeamStatisticsPageTablesAndCells) {
    const ReferenceTables site{"tests/reports/data/site_page_tables.txt"};
    const std::string sTable = "PlayerStats" + std::to_string(kYear);
    // SetUp skips TeamId, so the row has to be put on team 1 here for that team's page.
    modDatabase::g_dbStats.Execute("UPDATE " + sTable + " SET TeamId = 1 WHERE PlayerId = ?",
                                   {static_cast<long long>(kPlayer)});
    clsPlayer& player = AddPlayer(kPlayer, 1, 1, "Pat", "Rowe");
    player.iNumber = 12;
    clsPlayer& returner = AddPlayer(2, 15, 1, "Ray", "Punt");
    returner.iNumber = 4;
    AddSeasonRow(kYear, 2, {{"TeamId", 1}, {"Games", 5}, {"STPuntReturns", 3}, {"STPuntRetYards", 17}});
    const fs::path page = modPlayerCard::SavePageFolder("reports") / "team1s.htm";
    modGameReports::WriteTeamStatsPage(1, page);
    std::vector<std::string> lines;
    {
        std::istringstream in(testing_support::ReadText(page));
        // getline splits at the LF and leaves the CR, which is cut off so that lines compare
        // whole.
        for (std::string s; std::getline(in, s);)
            lines.push_back(s.empty() || s.back() != '\r' ? s : s.substr(0, s.size() - 1));
    }
    const auto cell = [](const std::string& s) { return "<td class=c6><center>" + s + "</center></td>"; };
    // Holds pointers and not copies, so the rows must stay in place as long as the map is used.
    std::map<std::int16_t, std::vector<const ReferenceRow*>> columns;
    for (const ReferenceRow& r : site.Table("team stats columns"))
        columns[static_cast<std::int16_t>(r.Int(0))].push_back(&r);
    // Kept from one table to the next, so the search only moves forward and the page must show the
    // tables in the order of the reference.
    std::size_t i = 0;
    for (const ReferenceRow& t : site.Table("team stats tables")) {
        const auto iTable = static_cast<std::int16_t>(t.Int(0));
        const auto& cols = columns[iTable];
        // The caption spans the listed columns and the four fixed ones (#, POS, NAME, G): 9 listed
        // columns need a colspan of 13.
        ASSERT_EQ(static_cast<int>(cols.size()) + 4, t.Int(2)) << t.Where(2);
        // Year and title are joined with nothing between, so the quoted title brings its own
        // leading space.
        const std::string sCaption = "<tr><td class=c2 colspan=" + t.Text(2) + "><b>" + std::to_string(kYear) +
                                     Unquoted(t.Text(1)) + "</b></td></tr>";
        while (i < lines.size() && lines[i] != sCaption)
            ++i;
        // Covers a caption that was not found as well as one with no line after it, before lines[i
        // + 1] is read below.
        ASSERT_LT(i + 1, lines.size()) << t.Where(1) << ": no caption " << sCaption;
        EXPECT_EQ(lines[i - 1], "<table cellspacing=1 cellPadding=2 width=100% class=standard>") << t.Where(1);
        std::string sHead = "<tr><td class=c7>#</td><td class=c7>POS</td><td class=c7>NAME</td><td class=c7>G</td>";
        std::string sRow = cell("12") + cell(player.GetPos()) +
                           "<td class=c6><a href=\"../playercard/player1.htm\">Pat Rowe</a></td>" +
                           cell(Plain(line.iGames));
        for (std::size_t k = 0; k < cols.size(); ++k) {
            // Listed columns are numbered from 5, after the four fixed ones; this also holds the
            // reference rows to their order.
            EXPECT_EQ(cols[k]->Int(1), static_cast<int>(k) + 5) << cols[k]->Where(1);
            sHead += "<td class=c7>" + Unquoted(cols[k]->Text(2)) + "</td>";
            sRow += cell(Expected(cols[k]->Text(3), line));
        }
        EXPECT_EQ(lines[i + 1], sHead + "</tr>") << t.Where(1);
        // The table's rows, up to its closing.
        std::vector<std::string> rows;
        // Line i is the caption and i + 1 the headings, so the players' rows begin at i + 2.
        for (std::size_t k = i + 2; k < lines.size() && lines[k] != "</table>"; ++k)
            if (!lines[k].empty())
                rows.push_back(lines[k]);
        // Looked for anywhere among the rows, so the order of the players is left open.
        EXPECT_NE(std::find(rows.begin(), rows.end(), "<tr>" + sRow + "</tr>"), rows.end())
            << t.Where(1) << ": no row " << sRow;
        // Only the tables with an "only when" counter it holds list the returner.
        const bool bReturner = std::any_of(rows.begin(), rows.end(), [](const std::string& s) {
            return s.find(">Ray Punt</a>") != std::string::npos;
        });
        EXPECT_EQ(bReturner, t.Text(5) == "iPuntReturns") << t.Where(5);
        // One row for the first player, and a second where the returner is listed; a further row
        // fails.
        EXPECT_EQ(rows.size(), bReturner ? 2u : 1u) << t.Where(1);
        i += 2;
    }

    // In the offseason the captions carry the new year over the finished season's rows.
    auto& cfg = *modGlobals::g_oConfig;
    // The statistics stay in the table of kYear while the configuration moves on a year. The new
    // year in the caption together with the player's name shows that the page still reads the
    // finished season.
    cfg.SetStage("Offseason");
    cfg.iYear = static_cast<std::int16_t>(kYear + 1);
    cfg.iYearStart = static_cast<std::int16_t>(kYear + 1);
    modGameReports::WriteTeamStatsPage(1, page);
    const std::string sOff = testing_support::ReadText(page);
    EXPECT_NE(sOff.find("<b>" + std::to_string(kYear + 1) + " Passing Stats</b>"), std::string::npos);
    EXPECT_NE(sOff.find(">Pat Rowe</a>"), std::string::npos);
}

} // namespace
