/*
 * Drives the leader screen's model through its openers, selectors, headers and scroll bar, and
 * checks the captions, sort state and rows it reports. The fixture writes season lines for the
 * league's players into the current season's table, after which a test opens a listing and picks a
 * category. Tests that check archive rows also rebuild the stat queries between writing and
 * opening. The last test needs no league and holds the static column table against a written copy.
 */
#include "stats/clsLeadersModel.h"

#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "stats/modDBStats.h"
#include "stats/modStatSupport.h"
#include "support/ReferenceTables.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testing_support;
using Columns = std::vector<std::pair<std::string, double>>;

// The small league in its season, with season lines written for some of its
// players: the first n players of the player list by list order.
class LeaderScreen : public ::testing::Test {
protected:
    // Keeps the ids in list order, so m_players[i] names the same player throughout a test and
    // rank can be checked against index.
    void SetUp() override {
        modGlobals::g_oConfig->SetStage("Season");
        for (const auto& p : *modGlobals::g_oPlayers)
            m_players.push_back(p->Id);
    }

    // The table's name carries the season that the stats code itself works with, so the lines land
    // where the listing reads.
    static std::string Table() { return "PlayerStats" + std::to_string(modStatSupport::StatSeasonYear()); }

    // Replaces the player's season line: ten games and the given counts.
    static void Line(std::int32_t lId, const Columns& values) {
        // The column list and its placeholders grow in step with the parameters, so a value always
        // meets its own column. Column names go into the SQL as text and must be literal names.
        // INSERT OR REPLACE drops the old row, so counts from an earlier call for this player do
        // not survive.
        const auto p = modGlobals::g_oPlayers->ItemById(lId);
        std::string sColumns = "PlayerId, TeamId, FirstName, LastName, pos, Games", sValues = "?, ?, ?, ?, ?, 10";
        std::vector<platform::DbValue> params{static_cast<long long>(lId), p->Team, static_cast<long long>(p->lFirstName),
                                              static_cast<long long>(p->lLastName), p->pos};
        for (const auto& [sColumn, dValue] : values) {
            sColumns += ", " + sColumn;
            sValues += ", ?";
            params.emplace_back(dValue);
        }
        modDatabase::g_dbStats.Execute("INSERT OR REPLACE INTO " + Table() + " (" + sColumns + ") VALUES (" +
                                           sValues + ")",
                                       params);
    }
    // Lines in the column for the first n players, the first with the most.
    void Lines(const std::string& sColumn, int n) {
        // Player i gets 200 - i, so there are no ties and the expected rank is i + 1. The values
        // stay above zero for n up to 200.
        for (int i = 0; i < n; ++i)
            Line(m_players.at(static_cast<std::size_t>(i)), {{sColumn, 200 - i}});
    }

    TestLeague league{eLeague::Small};
    std::vector<std::int32_t> m_players;
    clsLeadersModel model;
};

TEST_F(LeaderScreen, EachOpenerSetsItsModeSelectorsHeadersAndDefaultSort) {
    // All openers run on one model in turn, so each has to overwrite the mode, captions and sort
    // state left by the one before.
    model.LoadLeagueLeaders();
    EXPECT_EQ(model.Mode(), clsLeadersModel::LeagueLeaders);
    ASSERT_EQ(model.Categories().size(), 9u);
    EXPECT_EQ(model.Categories()[model.CategoryIndex()], "Passing");
    ASSERT_FALSE(model.SecondItems().empty());
    EXPECT_EQ(model.SecondItems()[0], "League");
    EXPECT_EQ(model.SecondIndex(), 0);
    EXPECT_TRUE(model.SecondShown());
    EXPECT_TRUE(model.ToggleShown());
    EXPECT_TRUE(model.QualifyOn());
    EXPECT_EQ(model.ToggleFile(), "/graphics/screens/misc/toggle-button-lit.gif");
    EXPECT_EQ(model.Heading(), "Individual Passing leaders");
    EXPECT_EQ(model.ColumnHeader(14).sCaption, "Rat");
    EXPECT_EQ(model.ColumnHeader(clsLeadersModel::kTeamColumn).sCaption, "Tm");
    // Direction 1 is the first order of a column, highest value first; 2 is the reverse.
    EXPECT_EQ(model.SortColumn(), 14);
    EXPECT_EQ(model.SortDirection(), 1);

    model.LoadTeamPlayers(1);
    EXPECT_EQ(model.Heading(), "Passing stats");
    // The column at kTeamColumn changes its meaning with the mode: team, games, years of a career,
    // or the year of a season.
    EXPECT_EQ(model.ColumnHeader(clsLeadersModel::kTeamColumn).sCaption, "G");
    EXPECT_FALSE(model.ToggleShown());
    EXPECT_FALSE(model.SecondShown());

    model.LoadTeamLeaders();
    EXPECT_EQ(model.Heading(), "Total Offense leaders");
    EXPECT_EQ(model.ColumnHeader(clsLeadersModel::kNameColumn).sCaption, "Team");
    EXPECT_EQ(model.ColumnHeader(2).sCaption, "Y/G");
    EXPECT_EQ(model.SortColumn(), 2);
    // Each of the league's teams is listed although no lines were written. Twelve rows fit the
    // grid, so the bar is off.
    EXPECT_EQ(model.Rows(), 12);
    EXPECT_FALSE(model.BarEnabled());
    EXPECT_EQ(model.Row(1).sNum, "1.");
    EXPECT_EQ(model.CardPlayerAt(1), 0); // rows of teams open no card
    model.ChooseCategory(9);             // "Scoring"
    EXPECT_EQ(model.Heading(), "Team Scoring leaders");
    // Teams without any stats show "0" in their cells rather than blanks.
    EXPECT_EQ(model.Row(1).asCells[1], "0");
    EXPECT_EQ(model.Row(12).asCells[14], "0");

    model.LoadCareerArchive(0);
    EXPECT_EQ(model.Heading(), "Career passing stats");
    EXPECT_EQ(model.ColumnHeader(clsLeadersModel::kTeamColumn).sCaption, "Years");
    EXPECT_EQ(model.ColumnHeader(2).sCaption, "G");
    EXPECT_EQ(model.ColumnHeader(14).sCaption, "Rat");
    // Passing sorts on its last column, the rating; rushing has no column 14 and falls back to its
    // own default, column 5.
    EXPECT_EQ(model.SortColumn(), 14);
    model.ChooseCategory(1); // "Rushing": a position column, games third
    EXPECT_EQ(model.Heading(), "Career rushing stats");
    EXPECT_EQ(model.ColumnHeader(2).sCaption, "Pos");
    EXPECT_EQ(model.ColumnHeader(14).sCaption, "");
    EXPECT_EQ(model.SortColumn(), 5);

    const auto& cfg = *modGlobals::g_oConfig;
    // With -1 the second selector lists years, from the career start to the current one, which is
    // preselected. With a team id, as in a later test, it lists teams.
    model.LoadSeasonArchive(-1);
    EXPECT_EQ(model.Mode(), clsLeadersModel::YearlyArchive);
    EXPECT_EQ(model.SecondItems().front(), std::to_string(cfg.iCareerStart));
    EXPECT_EQ(model.SecondItems()[model.SecondIndex()], std::to_string(cfg.iYear));
    EXPECT_EQ(model.Heading(), std::to_string(cfg.iYear) + " passing stats");
    EXPECT_EQ(model.ColumnHeader(clsLeadersModel::kTeamColumn).sCaption, "Year");
}

TEST_F(LeaderScreen, HeaderClicksReverseAndTheToggleStartsOver) {
    // Gives the first three players 200, 199 and 198 solo tackles, so they are the only rows in
    // the defense listing.
    Lines("DefSoloTackles", 3);
    model.LoadLeagueLeaders();
    model.ChooseCategory(7); // "Defense", listed on total tackles
    EXPECT_EQ(model.SortColumn(), 1);
    EXPECT_EQ(model.CardPlayerAt(1), m_players[0]);
    EXPECT_EQ(model.Row(1).asCells[2], "200");
    EXPECT_EQ(model.Row(3).sNum, "3.");
    // Row 4 is past the three listed players and row 0 is above the grid; both answer 0.
    EXPECT_EQ(model.CardPlayerAt(4), 0);
    EXPECT_EQ(model.CardPlayerAt(0), 0);

    // The first click on a column that is not the current one gives direction 1; further clicks on
    // it flip between 2 and 1.
    for (std::int16_t iExpected : {1, 2, 1}) {
        model.ClickHeader(2);
        EXPECT_EQ(model.SortDirection(), iExpected);
    }
    model.ClickHeader(2);
    EXPECT_EQ(model.CardPlayerAt(1), m_players[2]); // fewest solo tackles first
    model.ClickHeader(clsLeadersModel::kNameColumn); // names do not sort here
    EXPECT_EQ(model.SortColumn(), 2);

    // The toggle lists again from the category's default column and direction, dropping column 2
    // and its reversed order, while the category itself stays.
    model.ToggleQualify();
    EXPECT_FALSE(model.QualifyOn());
    EXPECT_EQ(model.SortColumn(), 1);
    EXPECT_EQ(model.SortDirection(), 1);
    EXPECT_EQ(model.Heading(), "Individual Defense leaders");

    // Choosing the category of the same default column lists in direction 1 again.
    model.ClickHeader(1);
    EXPECT_EQ(model.SortDirection(), 2);
    model.ChooseCategory(8);
    model.ChooseCategory(7);
    EXPECT_EQ(model.SortDirection(), 1);
}

TEST_F(LeaderScreen, PagingFollowsTheListingsLength) {
    Lines("DefSoloTackles", 100);
    model.LoadLeagueLeaders();
    model.ChooseCategory(7);
    ASSERT_EQ(model.Rows(), 100);
    EXPECT_TRUE(model.BarEnabled());
    // The grid shows 34 rows, so the last position is 100 - 34 + 1 = 67, with row 100 on the last
    // line.
    EXPECT_EQ(model.BarMax(), 67);
    model.ScrollTo(67);
    EXPECT_EQ(model.Row(1).sNum, "67.");
    EXPECT_EQ(model.Row(34).sNum, "100.");
    EXPECT_EQ(model.CardPlayerAt(34), m_players[99]);
    // A negative step moves down the list, a positive one up. Both are tried against the end they
    // would run past, then -1 moves from 1 to 2.
    model.ScrollBy(-1);
    EXPECT_EQ(model.BarValue(), 67);
    model.ScrollTo(1);
    model.ScrollBy(1);
    EXPECT_EQ(model.BarValue(), 1);
    model.ScrollBy(-1);
    EXPECT_EQ(model.Row(1).sNum, "2.");

    // 35 rows page once; 34 never move.
    for (int i = 0; i < 35; ++i)
        Line(m_players[static_cast<std::size_t>(i)], {{"DefInts", 50 - i}});
    // Replacing the lines removed these players' tackles and gave them interceptions, so this
    // category lists 35 rows and the last position is 35 - 34 + 1 = 2.
    model.ChooseCategory(8);
    EXPECT_EQ(model.BarMax(), 2);
    model.ScrollTo(2);
    EXPECT_EQ(model.Row(34).sNum, "35.");
    // The new line has no interceptions, which leaves 34 rows. Choosing the same category again
    // runs the query anew, so the change is seen.
    Line(m_players[34], {{"DefSoloTackles", 1}});
    model.ChooseCategory(8);
    EXPECT_FALSE(model.BarEnabled());
    EXPECT_EQ(model.BarMax(), 2);
    // With the bar off the position does not move, although 2 is within BarMax.
    model.ScrollTo(2);
    EXPECT_EQ(model.BarValue(), 1);
    EXPECT_EQ(model.Row(34).sNum, "34.");
}

TEST_F(LeaderScreen, SelectorsRelistByMode) {
    Line(m_players[0], {{"QBAttempts", 150}, {"QBCompletions", 90}});
    Line(m_players[1], {{"QBAttempts", 50}, {"QBCompletions", 20}}); // no qualifier
    // Has to follow the lines above and precede the opening of an archive whose rows are checked.
    modDBStats::RebuildStatQueries();
    model.LoadSeasonArchive(-1);
    // With the qualify switch on, 150 attempts are listed and 50 are not.
    ASSERT_EQ(model.Rows(), 1);
    model.ClickHeader(14);
    EXPECT_EQ(model.SortDirection(), 2);
    model.ChooseSecond(model.SecondIndex()); // a year always lists again
    EXPECT_EQ(model.SortDirection(), 1);

    const std::int16_t iTeam = modGlobals::g_oPlayers->ItemById(m_players[0])->Team;
    model.LoadSeasonArchive(iTeam);
    EXPECT_EQ(model.Rows(), 1);
    model.ClickHeader(14);
    model.ChooseSecond(model.SecondIndex()); // the same team: nothing
    EXPECT_EQ(model.SortDirection(), 2);
    // Any index other than the current one will do: 0, or 1 when 0 is already chosen.
    const std::int16_t iOther = model.SecondIndex() == 0 ? 1 : 0;
    model.ChooseSecond(iOther);
    EXPECT_EQ(model.SortDirection(), 1);
    // Even if the second player belongs to this team, his 50 attempts keep him off the list.
    EXPECT_EQ(model.Rows(), 0);
    EXPECT_NE(model.Heading().find(" single season passing stats"), std::string::npos);

    // A category without qualifiers clears only the statement builder's copy
    // of the flag: the toggle stays lit, and passing lists qualifiers again.
    model.LoadCareerArchive(0);
    ASSERT_TRUE(model.QualifyOn());
    model.ChooseCategory(4); // "Kicking"
    EXPECT_TRUE(model.QualifyOn());
    model.ChooseCategory(0);
    EXPECT_TRUE(model.QualifyOn());
    // Had the switch been lost on the way through kicking, the player with 50 attempts would be
    // listed too.
    EXPECT_EQ(model.Rows(), 1);
}

TEST_F(LeaderScreen, CareerYearsComeFromTheLastTeamsRoster) {
    // Attempts of 300, 299 and 298 fix the order of the rows once the list is sorted on them.
    for (int i = 0; i < 3; ++i)
        Line(m_players[static_cast<std::size_t>(i)], {{"QBAttempts", 300 - i}, {"QBCompletions", 100}});
    modDBStats::RebuildStatQueries();
    // The roster rows of the first two; the third has none on his last team.
    auto set = [](std::int32_t lId, int iFinish) {
        const auto p = modGlobals::g_oPlayers->ItemById(lId);
        modDatabase::g_dbStats.Execute("UPDATE Team" + std::to_string(p->Team) +
                                           "Players SET StartYear = 2031, FinishYear = ? WHERE PlayerId = ?",
                                       {iFinish, static_cast<long long>(lId)});
    };
    set(m_players[0], 0);
    set(m_players[1], 2034);
    const auto p2 = modGlobals::g_oPlayers->ItemById(m_players[2]);
    // Without a roster row there are no years to read, yet the player must still be listed, with
    // "-" in their place.
    modDatabase::g_dbStats.Execute("DELETE FROM Team" + std::to_string(p2->Team) + "Players WHERE PlayerId = ?",
                                   {static_cast<long long>(m_players[2])});
    model.LoadCareerArchive(0);
    model.ClickHeader(3); // attempts, most first
    ASSERT_EQ(model.Rows(), 3);
    EXPECT_EQ(model.Row(1).sTeam, "31-?");
    EXPECT_EQ(model.Row(2).sTeam, "31-34");
    EXPECT_EQ(model.Row(3).sTeam, "-");
    EXPECT_EQ(model.CardPlayerAt(2), m_players[1]);
    const auto p = modGlobals::g_oPlayers->ItemById(m_players[0]);
    // The grid shortens the first name to its initial, followed by a space and the full last name.
    EXPECT_EQ(model.Row(1).sName, p->GetFirstName().substr(0, 1) + " " + p->GetLastName());
}

TEST_F(LeaderScreen, SummaryTeamRelistsOnlyTheTeamListing) {
    model.LoadTeamPlayers(1);
    // The result tells whether the listing was made again for the new team. League leaders do not
    // depend on the summary's team, so there the call returns false.
    EXPECT_TRUE(model.SummaryTeamChanged(2));
    EXPECT_EQ(model.TeamId(), 2);
    model.LoadLeagueLeaders();
    EXPECT_FALSE(model.SummaryTeamChanged(3));
}

TEST_F(LeaderScreen, AnArchiveThatCannotBeReadListsNothingAndSaysSo) {
    Line(m_players[0], {{"QBAttempts", 150}});
    modDBStats::RebuildStatQueries();
    model.LoadSeasonArchive(0);
    // A row must be on screen first, so that the failure below is seen to clear it.
    ASSERT_EQ(model.Rows(), 1);
    ASSERT_FALSE(model.Row(1).sName.empty());

    // Without its view the rushing query fails, while passing could still be read.
    modDatabase::g_dbStats.Execute("DROP VIEW SeasonRushingStats");
    // Has to exist before the category is chosen, since it catches the message raised during that
    // call.
    ScriptedHost host;
    host.ExpectMessage("could not be read");
    model.ChooseCategory(1);
    EXPECT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(model.Rows(), 0);
    EXPECT_TRUE(model.Row(1).sName.empty());
    EXPECT_EQ(model.CardPlayerAt(1), 0);
    EXPECT_FALSE(model.BarEnabled());
}

// Every column of the nine individual categories, header, tooltip and form,
// against the copy written down apart from the code; a column the copy does
// not list is blank.
TEST(LeaderColumns, FollowTheWrittenTable) {
    using F = modStatSupport::eStatForm;
    const ReferenceTables ref("tests/stats/data/leader_columns.txt");
    // Maps the words used in the written copy to the form values. An unknown word stops the test
    // at the assertion, before at() could throw.
    const std::map<std::string, F> kForms = {
        {"integer", F::Integer}, {"0.0", F::OneDecimal}, {"0.00", F::TwoDecimals}, {"number", F::Number}};
    // Remembers which cells the copy names, so the second pass can demand that all others are
    // blank.
    std::set<std::pair<int, int>> listed;
    for (const auto& row : ref.Table("leader columns")) {
        // The five fields are category, column, caption, tooltip and form.
        ASSERT_EQ(row.Size(), 5u) << row.Where(0);
        const auto iCategory = static_cast<std::int16_t>(row.Int(0));
        const auto iColumn = static_cast<std::int16_t>(row.Int(1));
        listed.insert({iCategory, iColumn});
        const auto& col = modStatSupport::GetLeaderColumn(iCategory, iColumn);
        EXPECT_EQ(std::string(col.sCaption), row.Text(2)) << row.Where(2);
        EXPECT_EQ(std::string(col.sTip), row.Text(3)) << row.Where(3);
        ASSERT_TRUE(kForms.count(row.Text(4))) << row.Where(4);
        EXPECT_EQ(col.eForm, kForms.at(row.Text(4))) << row.Where(4);
        EXPECT_NE(col.fnValue, nullptr) << row.Where(0);
    }
    // Categories count from 1 here, whereas the model's selector counts from 0.
    for (std::int16_t c = 1; c <= modStatSupport::kLeaderCategories; ++c)
        for (std::int16_t k = 1; k <= 14; ++k)
            if (!listed.count({c, k})) {
                const auto& col = modStatSupport::GetLeaderColumn(c, k);
                // Compares the characters; the captions are C strings, and == would compare their
                // addresses.
                EXPECT_STREQ(col.sCaption, "") << c << "/" << k;
                EXPECT_EQ(col.fnValue, nullptr) << c << "/" << k;
                EXPECT_EQ(col.eForm, F::Blank) << c << "/" << k;
            }
}

} // namespace
