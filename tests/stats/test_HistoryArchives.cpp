/*
 * Drives the history archive model over rows written straight into the stats database and reads
 * the resulting grid back as text. Each test writes its bowl games or team seasons, calls Load to
 * fill the selectors and the grid, then picks entries by list index, clicks headers or scrolls.
 * The config and the database are globals shared with the model, so a change to either shows once
 * the model loads or queries again. One test compares the tail of the SQL statement itself with
 * orders kept in a text file.
 */
#include "stats/clsHistoryArchiveModel.h"

#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "support/TempFolders.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace testing_support;
using M = clsHistoryArchiveModel;

// The small league over the seasons 2014 and 2015 (only 2015 has a season
// table), with its bowls' history and three teams' histories written by hand.
// Bowl 900 is "Farmer's Bowl".
class HistoryArchives : public ::testing::Test {
protected:
    // Runs after the league member has been built, so the config, player list and database it
    // touches already exist.
    void SetUp() override {
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iCareerStart = 2014;
        m_iYear = cfg.iYear;
        auto& db = modDatabase::g_dbStats;
        // The names are chosen against the ids: Alpha Bowl has the higher id but sorts first, so
        // an order by name cannot be mistaken for one by id. The doubled apostrophe is SQL quoting
        // and is stored as one.
        db.Execute("INSERT INTO BowlGames (Id, Name) VALUES (900, 'Farmer''s Bowl'), (901, 'Alpha Bowl')");
        db.Execute("UPDATE Teams SET SchoolName = 'St. Mary''s' WHERE Id = 3");
        // Takes the first listed player of team 1; once m_lPOG is set, the second condition keeps
        // later players from replacing him.
        for (const auto& p : *modGlobals::g_oPlayers)
            if (p->Team == 1 && m_lPOG == 0)
                m_lPOG = p->Id;
        const auto p = modGlobals::g_oPlayers->ItemById(m_lPOG);
        // The bowl grid names the player of the game from this season line, so without it his cell
        // would show "-". The name columns take the numeric ids held by the player, not text.
        db.Execute("INSERT OR REPLACE INTO PlayerStats" + std::to_string(m_iYear) +
                       " (PlayerId, TeamId, FirstName, LastName, pos, Games) VALUES (?, 1, ?, ?, ?, 1)",
                   {static_cast<long long>(m_lPOG), static_cast<long long>(p->lFirstName),
                    static_cast<long long>(p->lLastName), p->pos});
    }

    // A decided game: bowl, season, teams, scores, winner, player, code.
    static void Game(int iBowl, int iYear, int t1, int t2, int s1, int s2, long long lPOG, int iCode) {
        // The winner is derived from the scores: 24 to 31 stores team 2. Equal scores would store
        // the second team too, so callers pass decided games.
        modDatabase::g_dbStats.Execute("INSERT INTO BowlHistory (BowlId, Year, Team1, Team2, Team1Score, Team2Score, "
                                       "Winner, POG, Playoffs) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                       {iBowl, iYear, t1, t2, s1, s2, s1 > s2 ? t1 : t2, lPOG, iCode});
    }
    static void Season(int iTeam, int iYear, int iWins, int iLosses, int iPoll) {
        // iPoll lands in CoachPoll; the names and the two champion flags get fixed values because
        // no test here looks at them.
        modDatabase::g_dbStats.Execute(
            "INSERT INTO TeamHistory (TeamId, Season, FirstName, LastName, SeasonWins, SeasonLosses, CoachPoll, "
            "ConfChamp, LeagueChamp, Result) VALUES (?, ?, 1, 1, ?, ?, ?, 0, 0, '')",
            {iTeam, iYear, iWins, iLosses, iPoll});
    }
    // Turns an entry's text into the index that ChooseYear and ChooseSecond take. A missing text
    // records a failure but still returns 0, so the test runs on with the first entry. With
    // duplicate texts the first one wins.
    static std::int16_t Entry(const std::vector<M::ListEntry>& list, const std::string& sText) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].sText == sText)
                return static_cast<std::int16_t>(i);
        ADD_FAILURE() << sText << " not listed";
        return 0;
    }
    // Reads one column of the rows on screen. Rows() counts the whole listing and may exceed the
    // grid, so the loop also stops at kRows; rows count from 1, columns from 0.
    static std::vector<std::string> Column(const M& m, std::size_t c) {
        std::vector<std::string> out;
        for (std::int16_t r = 1; r <= m.Rows() && r <= M::kRows; ++r)
            out.push_back(m.Row(r).asCells.at(c));
        return out;
    }

    TestLeague league{eLeague::Small};
    std::int16_t m_iYear = 0;
    std::int32_t m_lPOG = 0;
};

TEST_F(HistoryArchives, BowlListsFiltersAndMarks) {
    // SetUp puts the career start at 2014, so the year list is "All" followed by these two
    // seasons, and index 2 is y1.
    const int y0 = m_iYear - 1, y1 = m_iYear;
    // A sixteen-team season, then a four-team season whose final is code 5.
    Game(900, y0, 1, 2, 24, 31, 0, 18);
    Game(901, y0, 3, 4, 10, 7, 0, 20);
    Game(901, y0, 5, 6, 21, 14, 0, 21);
    Game(900, y1, 1, 3, 35, 0, m_lPOG, 4);
    Game(901, y1, 2, 4, 14, 3, 0, 5);
    Game(900, y1, 5, 6, 14, 3, 0, 1);
    Game(901, y1, 7, 8, 9, 6, 0, 0);
    M m(M::Bowl);
    m.Load();
    EXPECT_EQ(m.Heading(), "Bowl history");
    ASSERT_EQ(m.Years().size(), 3u);
    EXPECT_EQ(m.Years()[0].sText, "All");
    EXPECT_EQ(m.Years()[2].lValue, y1);
    // Index 0 is the entry for no filter; the two fixed entries come next, ahead of the bowls. The
    // caption of entry 2 depends on the postseason setting changed further down.
    EXPECT_EQ(m.Seconds()[1].sText, "Championship");
    EXPECT_EQ(m.Seconds()[2].sText, "DMCS");
    EXPECT_EQ(m.Rows(), 7);
    // Default order: year, bowl name, code.
    EXPECT_EQ(Column(m, 1), (std::vector<std::string>{"Alpha Bowl (R3)", "Alpha Bowl (CH)", "Farmer's Bowl (R1)",
                                                      "Alpha Bowl", "Alpha Bowl (CH)", "Farmer's Bowl (DMCS)",
                                                      "Farmer's Bowl (DMCS)"}));
    // Row 3 is the game stored as team 1 with 24 and team 2 with 31, so both the score and the
    // winner's cell must come from the winner's side, not from the stored order.
    EXPECT_EQ(m.Row(3).asCells[4], "31 - 24"); // the higher score first
    EXPECT_EQ(m.Row(3).asCells[5], modGlobals::g_oTeams->ItemById(2)->GetTeamName());
    // The player of the game: named from his season, else "-"; only his cell opens a card.
    EXPECT_EQ(m.Row(1).asCells[6], "-");
    EXPECT_EQ(m.CardPlayerAt(1, 6), 0);
    const auto p = modGlobals::g_oPlayers->ItemById(m_lPOG);
    // Row 7 is the game with code 4: within y1 both Alpha Bowl games come first, then the Farmer's
    // Bowl game with code 1, then this one.
    EXPECT_EQ(m.Row(7).asCells[6], p->GetPos() + " " + p->GetFirstName() + " " + p->GetLastName() + " (" +
                                       modGlobals::g_oTeams->ItemById(1)->GetTeamAbbr() + ")");
    EXPECT_EQ(m.CardPlayerAt(7, 6), m_lPOG);
    EXPECT_EQ(m.CardPlayerAt(7, 1), 0);
    // Row 0 lies outside the grid and answers 0, the value for no card.
    EXPECT_EQ(m.CardPlayerAt(0, 6), 0);

    // Each filter, by season and by entry; the bowl's apostrophe is bound.
    const std::vector<std::tuple<std::string, std::string, std::size_t>> cases{
        {"All", "Championship", 2}, {std::to_string(y1), "Championship", 1}, {"All", "DMCS", 3},
        {"All", "Farmer's Bowl", 3}, {std::to_string(y0), "Farmer's Bowl", 1}, {std::to_string(y1), "All", 4},
    };
    // Both selectors are set in each round, so no case inherits a filter from the one before.
    // "DMCS" finds three games although two rows carry that mark, so the filter is wider than the
    // mark.
    for (const auto& [sYear, sSecond, n] : cases) {
        m.ChooseYear(Entry(m.Years(), sYear));
        m.ChooseSecond(Entry(m.Seconds(), sSecond));
        EXPECT_EQ(m.Rows(), static_cast<std::int32_t>(n)) << sYear << " " << sSecond;
    }
    // The four-team final is the season's title game, not its semifinal.
    m.ChooseYear(Entry(m.Years(), std::to_string(y1)));
    m.ChooseSecond(Entry(m.Seconds(), "Championship"));
    EXPECT_EQ(Column(m, 1), (std::vector<std::string>{"Alpha Bowl (CH)"}));

    // The setting is picked up by Load, which rebuilds the second list. It also drops the season
    // chosen above: the three games counted below all belong to y0, while y1 was selected.
    modGlobals::g_oConfig->iPostseason = 1;
    m.Load();
    EXPECT_EQ(m.Seconds()[2].sText, "Playoffs");
    m.ChooseSecond(2);
    EXPECT_EQ(m.Rows(), 3); // codes 18, 20 and 21
}

// The flag says whether the season had a four-team playoff. It decides code 4, which is the title
// game without it and a semifinal with it.
TEST_F(HistoryArchives, MarksByCode) {
    const std::vector<std::tuple<std::int16_t, bool, std::string>> cases{
        {0, false, ""},       {21, false, " (CH)"},   {4, false, " (CH)"},    {4, true, " (DMCS)"},
        {5, true, " (CH)"},   {1, false, " (DMCS)"},  {3, true, " (DMCS)"},   {18, false, " (R1)"},
        {19, false, " (R2)"}, {20, false, " (R3)"},
    };
    for (const auto& [iCode, bFour, sMark] : cases)
        EXPECT_EQ(M::BowlMark(iCode, bFour), sMark) << iCode << " " << bFour;
}

// Every header's two clicks against the orders written down apart from the code.
TEST_F(HistoryArchives, HeaderClicksFollowTheWrittenOrders) {
    std::ifstream in(TempFolders::SourceFolder().string() + "/tests/stats/data/history_archive_orders.txt");
    ASSERT_TRUE(in);
    // Keyed by archive kind and header code; the value holds the order after the first click and
    // the order after the second.
    std::map<std::pair<int, int>, std::pair<std::string, std::string>> orders;
    for (std::string sLine; std::getline(in, sLine);) {
        if (sLine.empty() || sLine[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream ss(sLine);
        for (std::string s; std::getline(ss, s, '|');)
            f.push_back(s);
        // Splitting on the bar yields no field after a trailing one, so a line without a second
        // order gives fewer than four fields. Padding keeps f[3] readable.
        f.resize(4);
        orders[{std::stoi(f[0]), std::stoi(f[1])}] = {f[2], f[3]};
    }
    // Keys repeated in the file would collapse in the map, so this count catches duplicates as
    // well as a file cut short.
    ASSERT_EQ(orders.size(), 37u);
    // The size test comes first because the subtraction is unsigned and would wrap for a statement
    // shorter than the expected ending.
    auto ends = [](const std::string& s, const std::string& sEnd) {
        return s.size() >= sEnd.size() && s.compare(s.size() - sEnd.size(), sEnd.size(), sEnd) == 0;
    };
    for (M::eKind e : {M::Bowl, M::TeamPerformance, M::TeamRankings, M::TeamLeaders}) {
        M m(e);
        m.Load();
        std::vector<platform::DbValue> params;
        // The default orders sit under the pseudo kinds 47, for bowls, and 48, for the other
        // three, with header code 0. They never match a real header in the loop below.
        const std::string sDefault = orders.at({e == M::Bowl ? 47 : 48, 0}).first;
        EXPECT_TRUE(ends(m.Statement(true, params), sDefault)) << e;
        int nSorted = 0;
        for (const auto& c : m.Columns()) {
            const auto it = orders.find({e, c.iCode});
            // A column with code 0 does not sort and is passed over. One with any other code but
            // no written order fails here.
            if (c.iCode == 0 || it == orders.end()) {
                EXPECT_EQ(c.iCode, 0) << e << " " << c.sCaption << " sorts without a written order";
                continue;
            }
            ++nSorted;
            // Three clicks show that the header alternates: first order, second order, then the
            // first again.
            for (const std::string& sExpected : {it->second.first, it->second.second, it->second.first}) {
                m.ClickHeader(c.iCode);
                EXPECT_TRUE(ends(m.Statement(false, params), sExpected)) << e << "/" << c.iCode;
            }
        }
        // Counts the file's orders for this kind, so an order written for a header that the model
        // lacks fails too, not just the reverse.
        int nWritten = 0;
        for (const auto& [key, value] : orders)
            nWritten += key.first == e && key.second > 0;
        EXPECT_EQ(nSorted, nWritten) << e;
        // A header that does not sort leaves the order.
        const std::string sBefore = m.Statement(false, params);
        m.ClickHeader(0);
        EXPECT_EQ(m.Statement(false, params), sBefore);
    }
}

TEST_F(HistoryArchives, ListChoicesKeepOrResetTheOrder) {
    for (int t = 1; t <= 3; ++t) {
        // Team 3 gets 8-3 at poll 3 in the first season and 6-6 at poll 1 in the second, so season
        // order and poll order disagree for it.
        Season(t, m_iYear - 1, 5 + t, 6 - t, t);
        Season(t, m_iYear, 9 - t, 3 + t, 4 - t);
    }
    M team(M::TeamRankings);
    team.Load();
    ASSERT_EQ(team.Rows(), 6);
    EXPECT_EQ(Column(team, 0)[0], std::to_string(m_iYear - 1));
    EXPECT_LT(Column(team, 1)[0], Column(team, 1)[1]); // by school within a season
    team.ClickHeader(4); // the coaches' poll, best first
    EXPECT_EQ(Column(team, 3)[0], "1");
    team.ChooseSecond(Entry(team.Seconds(), "St. Mary's"));
    // The school filter lists its seasons in the default order.
    EXPECT_EQ(Column(team, 0), (std::vector<std::string>{std::to_string(m_iYear - 1), std::to_string(m_iYear)}));
    EXPECT_EQ(Column(team, 2), (std::vector<std::string>{"8-3", "6-6"}));
    team.ChooseSecond(0);
    // Column 4 was clicked before the filter was chosen, so this counts as its second click
    // although the school's listing did not use that order.
    team.ClickHeader(4); // the remembered column goes on to its second order
    EXPECT_EQ(Column(team, 3)[0], "3");

    Game(900, m_iYear, 1, 2, 3, 0, 0, 0);
    Game(901, m_iYear, 1, 2, 30, 20, 0, 0);
    M bowl(M::Bowl);
    bowl.Load();
    bowl.ClickHeader(5); // the most points first
    EXPECT_EQ(Column(bowl, 4)[0], "30 - 20");
    bowl.ChooseYear(Entry(bowl.Years(), std::to_string(m_iYear)));
    EXPECT_EQ(Column(bowl, 4)[0], "30 - 20"); // the bowl archive keeps it
}

TEST_F(HistoryArchives, PagingKeepsTheThumbAfterANewQuery) {
    // Twelve teams over four seasons: 48 rows.
    modGlobals::g_oConfig->iCareerStart = static_cast<std::int16_t>(m_iYear - 3);
    for (int y = m_iYear - 3; y <= m_iYear; ++y)
        for (int t = 1; t <= 12; ++t)
            Season(t, y, t, 12 - t, t);
    M m(M::TeamPerformance);
    m.Load();
    ASSERT_EQ(m.Rows(), 48);
    EXPECT_TRUE(m.BarEnabled());
    // The bar's value is the first row shown. With 34 rows on screen, 48 - 34 + 1 = 15 is the last
    // position, showing rows 15 to 48.
    EXPECT_EQ(m.BarMax(), 15);
    m.ScrollTo(10);
    // The same 48 rows come back in another order, so position 10 is still within range.
    m.ClickHeader(1);
    EXPECT_EQ(m.BarValue(), 10); // the thumb stays where it was
    m.ScrollTo(99);
    EXPECT_EQ(m.BarValue(), 15);
    // At position 15 the last grid line holds row 48, so the clamped position must leave no blank
    // line.
    EXPECT_FALSE(m.Row(34).asCells[1].empty());
    m.ChooseYear(1); // 12 rows: from the top, the bar off
    EXPECT_EQ(m.Rows(), 12);
    EXPECT_EQ(m.BarValue(), 1);
    EXPECT_FALSE(m.BarEnabled());
    // The maximum stays at 2 while the bar is off, so BarEnabled, not BarMax, tells whether the
    // list can move.
    EXPECT_EQ(m.BarMax(), 2);
    EXPECT_TRUE(m.Row(13).asCells[1].empty());
    m.ScrollBy(-1);
    EXPECT_EQ(m.BarValue(), 1);
    m.ChooseYear(0); // the grid was not full: back at the top
    EXPECT_EQ(m.BarValue(), 1);
}

} // namespace

// The school list filters by the school itself: two schools that now share a
// name keep their own seasons apart.
TEST_F(HistoryArchives, TwoSchoolsOfOneNameKeepTheirOwnSeasons) {
    // SetUp has already given team 3 this name; now team 2 shares it.
    modDatabase::g_dbStats.Execute("UPDATE Teams SET SchoolName = 'St. Mary''s' WHERE Id = 2");
    Season(2, m_iYear, 7, 5, 2);
    Season(3, m_iYear - 1, 4, 8, 9);
    Season(3, m_iYear, 10, 2, 1);
    M team(M::TeamRankings);
    team.Load();
    ASSERT_EQ(team.Rows(), 3);
    // Entry would return just the first of the two, so both indexes are collected here.
    std::vector<std::int16_t> named;
    for (std::size_t i = 0; i < team.Seconds().size(); ++i)
        if (team.Seconds()[i].sText == "St. Mary's")
            named.push_back(static_cast<std::int16_t>(i));
    ASSERT_EQ(named.size(), 2u);
    // Keyed by the entry's value, the team id, so the check does not depend on which namesake is
    // listed first.
    std::map<std::int32_t, std::vector<std::string>> records;
    for (const auto i : named) {
        team.ChooseSecond(i);
        records[team.Seconds()[i].lValue] = Column(team, 2);
    }
    // A filter by name would give both entries all three seasons; each must show its own team's
    // alone.
    EXPECT_EQ(records[2], (std::vector<std::string>{"7-5"}));
    EXPECT_EQ(records[3], (std::vector<std::string>{"4-8", "10-2"}));
}
