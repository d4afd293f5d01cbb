/*
 * Checks the award watch page through its model: which awards are listed in which week, what the
 * columns hold, and how rows sort, page and open player cards. The fixture builds a small league,
 * and the tests put candidates into the shared finalist lists and season lines into the statistics
 * database. The model reads those shared places, so a test changes them first and then calls
 * LoadAwardWatch or ChooseAward to have them picked up. LoadAwardWatch also settles the list of
 * awards and has to run again after the week changes. Header clicks and scrolling come last and
 * act on the award then open.
 */
#include "season/clsAwardWatchModel.h"

#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "stats/StatsFixture.h"
#include "support/TempFolders.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace testing_support;
using Columns = std::vector<std::pair<std::string, double>>;

// The small league in week 5 of its season; candidates are put on the award
// lists by hand and given season lines of their own.
class AwardWatch : public ::testing::Test {
protected:
    // Week 5 lies before week 13, when the combined awards join the list, so a test that needs
    // them sets the week itself. The ids keep the league's own order, and Candidates takes them
    // from the front.
    void SetUp() override {
        auto& cfg = *modGlobals::g_oConfig;
        cfg.SetStage("Season");
        cfg.iWeek = 5;
        for (const auto& p : *modGlobals::g_oPlayers)
            m_players.push_back(p->Id);
    }

    static std::string Table() { return "PlayerStats" + std::to_string(modStatSupport::StatSeasonYear()); }

    // Writes a season line of ten games with the named statistics. Column names are joined into
    // the statement while values are bound, so the two strings and the parameters must grow in
    // step: one name, one question mark and one value a turn.
    static void Line(std::int32_t lId, const Columns& values) {
        // The player must still be in the league, because his team, names and position are copied
        // from his record into the line.
        const auto p = modGlobals::g_oPlayers->ItemById(lId);
        std::string sColumns = "PlayerId, TeamId, FirstName, LastName, pos, Games", sValues = "?, ?, ?, ?, ?, 10";
        std::vector<platform::DbValue> params{static_cast<long long>(lId), p->Team,
                                              static_cast<long long>(p->lFirstName),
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
    // Puts the first n players of the league's list on the award's list.
    void Candidates(std::int16_t iAward, std::size_t n) {
        auto& list = modGlobals::g_oAwardFinalists[iAward];
        // Starting from an empty list lets a test call this twice for one award without keeping
        // the earlier candidates.
        list = clsWatchList{};
        for (std::size_t i = 0; i < n; ++i) {
            auto p = std::make_shared<clsWatch>();
            // A league with fewer than n players makes at() throw, which fails the test instead of
            // shortening the list.
            p->Id = m_players.at(i);
            list.Add(p);
        }
    }
    // The award's entry in the list.
    std::int16_t IndexOf(std::int16_t iAward) const {
        // An award's place is not its id: from week 13 awards 12 and 13 stand in front and push
        // award 1 to index 2. Tests therefore look the index up here before ChooseAward.
        const auto& awards = model.Awards();
        for (std::size_t i = 0; i < awards.size(); ++i)
            if (awards[i].iId == iAward)
                return static_cast<std::int16_t>(i);
        // The failure is recorded but does not stop the test, which goes on with the first award.
        ADD_FAILURE() << "award " << iAward << " not listed";
        return 0;
    }
    std::vector<std::int32_t> Shown() const {
        // Candidates are counted from 1, so element 0 is skipped. The vector returned here is
        // counted from 0, in the order of the rows on the page.
        return {model.Candidates().begin() + 1, model.Candidates().end()};
    }

    // The league is declared before the model, so it is built first and destroyed last, and the
    // global lists exist for as long as the model does.
    TestLeague league{eLeague::Small};
    std::vector<std::int32_t> m_players;
    clsAwardWatchModel model;
};

TEST_F(AwardWatch, ListsThePositionAwardsThenTheCombinedOnesFirstFromWeek13) {
    model.LoadAwardWatch();
    ASSERT_EQ(model.Awards().size(), 11u);
    // Before week 13 the id is simply the index plus one.
    for (std::size_t i = 0; i < 11; ++i)
        EXPECT_EQ(model.Awards()[i].iId, static_cast<std::int16_t>(i + 1));
    EXPECT_EQ(model.AwardIndex(), 0);
    // The award's own name ends in "Award": the heading does not say it twice.
    EXPECT_EQ(model.Awards()[0].sName, "Field General Award");
    EXPECT_EQ(model.Heading(), "Field General Award");

    // The new week shows only after another load, which rebuilds the award list and opens its
    // first entry, now award 12.
    modGlobals::g_oConfig->iWeek = 13;
    model.LoadAwardWatch();
    std::vector<std::int16_t> ids;
    for (const auto& a : model.Awards())
        ids.push_back(a.iId);
    EXPECT_EQ(ids, (std::vector<std::int16_t>{12, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(model.AwardType(), 12);
    EXPECT_EQ(model.SortColumn(), 0); // the opening order is no header's
    EXPECT_EQ(model.ColumnHeader(clsAwardWatchModel::kNameColumn).sCaption, "Player");
    EXPECT_EQ(model.ColumnHeader(clsAwardWatchModel::kTeamColumn).sCaption, "Tm");
}

// The columns of every award against the list written down apart from the code.
TEST_F(AwardWatch, ColumnsMatchTheWrittenTable) {
    std::ifstream in(TempFolders::SourceFolder().string() + "/tests/season/data/award_watch_columns.txt");
    ASSERT_TRUE(in);
    std::map<std::pair<int, int>, std::vector<std::string>> expected;
    for (std::string sLine; std::getline(in, sLine);) {
        if (sLine.empty() || sLine[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream ss(sLine);
        // A row is award, column, caption, tip, a fifth field not compared here, and the form
        // code. Reading up to a bar drops an empty last field, so the check for six fields also
        // demands a form code.
        for (std::string s; std::getline(ss, s, '|');)
            f.push_back(s);
        ASSERT_EQ(f.size(), 6u) << sLine;
        expected[{std::stoi(f[0]), std::stoi(f[1])}] = f;
    }
    // Rows are keyed by award and column, so a repeated key would overwrite the first and show up
    // as a lower count. The grid has 13 x 14 = 182 cells, which leaves at least 16 for the blank
    // check below.
    ASSERT_EQ(expected.size(), 166u);
    using F = modStatSupport::eStatForm;
    const std::map<std::string, F> forms{{"I", F::Integer}, {"N", F::Number}, {"0.0", F::OneDecimal},
                                         {"0.00", F::TwoDecimals}};
    for (std::int16_t t = 1; t <= 13; ++t)
        for (std::int16_t c = 1; c <= 14; ++c) {
            const auto& col = clsAwardWatchModel::WatchColumn(t, c);
            const auto it = expected.find({t, c});
            if (it == expected.end()) {
                // A cell the file does not name must be wholly blank: no value function, no
                // caption and no tip.
                EXPECT_EQ(col.fnValue, nullptr) << t << "/" << c;
                EXPECT_STREQ(col.sCaption, "") << t << "/" << c;
                EXPECT_STREQ(col.sTip, "") << t << "/" << c;
                continue;
            }
            EXPECT_EQ(col.sCaption, it->second[2]) << t << "/" << c;
            EXPECT_EQ(col.sTip, it->second[3]) << t << "/" << c;
            // at() throws on a form code missing from the map, so a misspelt code in the file
            // fails the test.
            EXPECT_EQ(col.eForm, forms.at(it->second[5])) << t << "/" << c;
        }
}

TEST_F(AwardWatch, EachAwardOpensOnItsDefaultColumn) {
    // The quarterbacks open on their rushing touchdowns, the last column.
    const std::vector<std::pair<std::int16_t, std::int16_t>> cases{
        {1, 14}, {2, 2}, {3, 3}, {4, 3}, {5, 1}, {6, 4}, {7, 1}, {8, 1}, {9, 9}, {10, 3}, {11, 3}, {12, 21}, {13, 21}};
    for (const auto& [iAward, iColumn] : cases)
        EXPECT_EQ(clsAwardWatchModel::DefaultWatchColumn(iAward), iColumn) << iAward;

    Candidates(1, 2);
    // The second player completes 90 percent against 50, so an order by completions would put him
    // first. Only the rushing touchdowns, 3 against 0, favour the first player.
    Line(m_players[0], {{"QBAttempts", 10}, {"QBCompletions", 5}, {"RBRushingTDs", 3}});
    Line(m_players[1], {{"QBAttempts", 10}, {"QBCompletions", 9}, {"RBRushingTDs", 0}});
    model.LoadAwardWatch();
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{m_players[0], m_players[1]})); // the more rushing touchdowns first
}

TEST_F(AwardWatch, CellsWithAndWithoutASeasonLine) {
    Candidates(6, 2);
    Line(m_players[0], {{"DefSoloTackles", 3.5}, {"DefAstTackles", 1}, {"DefSacks", 12}});
    model.LoadAwardWatch();
    model.ChooseAward(IndexOf(6));
    // The two rows are told apart by id, so the cell checks do not depend on which one the sort
    // puts on top.
    const auto& lined = model.Row(1).lId == m_players[0] ? model.Row(1) : model.Row(2);
    const auto& bare = model.Row(1).lId == m_players[0] ? model.Row(2) : model.Row(1);
    // Solo and assisted tackles are added, 3.5 + 1 = 4.5. Whole numbers carry no decimals, as the
    // 12 sacks show, and a statistic left out of the line reads 0 and not a dash.
    EXPECT_EQ(lined.asCells[1], "4.5");
    EXPECT_EQ(lined.asCells[4], "12");
    EXPECT_EQ(lined.asCells[5], "0");
    for (std::size_t c = 1; c <= 14; ++c)
        EXPECT_EQ(bare.asCells[c], "-") << c;
    EXPECT_FALSE(bare.sName.empty());
    EXPECT_FALSE(bare.sDot.empty());

    Candidates(1, 1);
    Line(m_players[0], {{"QBAttempts", 30}, {"QBCompletions", 18}});
    // The list and the line were changed after the load, so choosing the award has to read both
    // afresh. 18 of 30 gives 60.0, with the decimal kept even when it is zero.
    model.ChooseAward(IndexOf(1));
    EXPECT_EQ(model.Row(1).asCells[3], "60.0");

    // A row-less kicker, punter and lineman: "-" where the award has columns.
    for (const auto& [iAward, iFilled] : std::vector<std::pair<std::int16_t, std::size_t>>{{9, 13}, {10, 10}, {5, 6}}) {
        Candidates(iAward, 3);
        model.ChooseAward(IndexOf(iAward));
        const auto& row = model.Row(3); // players 2 and 3 have no line
        for (std::size_t c = 1; c <= 14; ++c)
            EXPECT_EQ(row.asCells[c], c <= iFilled ? "-" : "") << iAward << "/" << c;
        EXPECT_EQ(model.ColumnHeader(static_cast<std::int16_t>(iFilled + 1)).sCaption, "") << iAward;
        EXPECT_NE(model.ColumnHeader(static_cast<std::int16_t>(iFilled)).sCaption, "") << iAward;
    }
}

TEST_F(AwardWatch, OwnPlayersStandOutAndLeaversArePassedOver) {
    const std::int16_t iUser = modGlobals::g_oConfig->iTeamSelected;
    Candidates(2, 6);
    const std::int32_t lGone = m_players[5];
    // He is deleted from the league but his id stays on the finalist list, so the load meets an id
    // with no player and six candidates give five rows.
    modGlobals::g_oPlayers->Delete(std::to_string(lGone));
    model.LoadAwardWatch();
    model.ChooseAward(IndexOf(2));
    EXPECT_EQ(model.Rows(), 5);
    for (std::int16_t r = 1; r <= 5; ++r) {
        const auto p = modGlobals::g_oPlayers->ItemById(model.Row(r).lId);
        ASSERT_TRUE(p);
        EXPECT_EQ(model.Row(r).bOwn, p->Team == iUser) << r;
    }
    // Row 6 is past the last candidate and row 0 is before the first; both answer 0, meaning no
    // card.
    EXPECT_EQ(model.CardPlayerAt(6), 0);
    EXPECT_EQ(model.CardPlayerAt(0), 0);
}

TEST_F(AwardWatch, SortsAreStableAndTurnRound) {
    // Running backs: yards 100, 300, 300, 200, -20 and one without a line.
    Candidates(2, 6);
    // The sixth candidate gets no line. He sorts as zero, which puts him below 100 yards but above
    // the player with -20.
    const Columns lines[] = {{{"RBRushingYards", 100}, {"RBRushingTDs", 1}},
                             {{"RBRushingYards", 300}, {"RBRushingTDs", 2}},
                             {{"RBRushingYards", 300}, {"RBRushingTDs", 1}},
                             {{"RBRushingYards", 200}, {"RBRushingTDs", 2}},
                             {{"RBRushingYards", -20}, {"RBRushingTDs", 0}}};
    for (std::size_t i = 0; i < 5; ++i)
        Line(m_players[i], lines[i]);
    const auto& P = m_players;
    model.LoadAwardWatch();
    model.ChooseAward(IndexOf(2)); // on yards
    // Players 1 and 2 tie on 300 yards and stay in the order of the candidate list.
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{P[1], P[2], P[3], P[0], P[5], P[4]}));
    // Touchdowns keep the yards' order among equals.
    model.ClickHeader(6);
    EXPECT_EQ(model.SortDirection(), 1);
    // Going in as 1, 2, 3, 0, 5, 4 with touchdowns 2, 1, 2, 1, 0, 0, the players with two come out
    // as 1, 3 and those with one as 2, 0.
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{P[1], P[3], P[2], P[0], P[5], P[4]}));
    model.ClickHeader(6);
    EXPECT_EQ(model.SortDirection(), 2);
    // Turning round is a fresh stable sort with the lowest first, not a reversal. The ties keep
    // their order (5, 4, then 2, 0, then 1, 3), where a reversed list would begin 4, 5.
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{P[5], P[4], P[2], P[0], P[1], P[3]}));
    model.ClickHeader(6);
    EXPECT_EQ(model.SortDirection(), 1);
    // A click on another column starts again at direction 1, where a further click on column 6
    // would have given 2.
    model.ClickHeader(2);
    EXPECT_EQ(model.SortDirection(), 1);
    EXPECT_EQ(model.SortColumn(), 2);
    // A blank column keeps the order either way.
    Candidates(5, 3);
    model.ChooseAward(IndexOf(5));
    const auto before = Shown();
    // Award 5 fills six columns, so column 9 has nothing to compare and the rows all tie.
    model.ClickHeader(9);
    EXPECT_EQ(Shown(), before);
    model.ClickHeader(9);
    EXPECT_EQ(Shown(), before);
}

// A numeric locale whose decimal mark is a comma, as many a player's desktop
// has (the game's application takes the desktop's locale): an installed one,
// else one made from the system's locale sources; none when neither can be had.
locale_t CommaDecimalLocale() {
    // newlocale gives null for a locale that is not installed, and the next name is tried. The
    // caller owns the result and has to free it.
    for (const char* s : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        if (locale_t loc = newlocale(LC_NUMERIC_MASK, s, static_cast<locale_t>(nullptr)))
            return loc;
    namespace fs = std::filesystem;
    if (!fs::exists("/usr/share/i18n/locales/de_DE"))
        return static_cast<locale_t>(nullptr);
    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("sideline_locale_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string sMake = "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // The exit code is not used, because newlocale below shows whether a usable locale was made.
    [[maybe_unused]] const int rc = std::system(sMake.c_str());
    ::setenv("LOCPATH", folder.c_str(), 1);
    // LOCPATH is set only around this call, so that the lookup finds the new folder and later
    // lookups go back to the system's own.
    locale_t loc = newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    ::unsetenv("LOCPATH");
    std::error_code ec;
    // With an error code passed in, a failed removal does not throw and the locale is still
    // returned.
    fs::remove_all(folder, ec);
    return loc;
}

// The numeric keys are the statistics themselves: a completion rate of 60.5
// comes before one of 60.0 under any desktop locale, where a key read back
// from the shown "60.5" through a comma locale would make them tie.
TEST_F(AwardWatch, NumericKeysAreTheStatisticsWithTheirFractions) {
    Candidates(1, 3);
    Line(m_players[0], {{"QBAttempts", 30}, {"QBCompletions", 18}});   // 60.0
    Line(m_players[1], {{"QBAttempts", 200}, {"QBCompletions", 121}}); // 60.5
    Line(m_players[2], {{"QBAttempts", 20}, {"QBCompletions", 11}});   // 55.0
    const auto& P = m_players;
    const std::vector<std::int32_t> expected{P[1], P[0], P[2]};
    model.LoadAwardWatch();
    model.ChooseAward(IndexOf(1));
    // The award opens on column 14, so this first click on column 3 sorts highest first.
    model.ClickHeader(3); // Cmp%
    EXPECT_EQ(Shown(), expected);
    const locale_t comma = CommaDecimalLocale();
    if (comma == static_cast<locale_t>(nullptr)) {
        ADD_FAILURE() << "no locale with a decimal comma could be had";
        return;
    }
    // Lowest first, in the desktop's locale.
    const locale_t old = uselocale(comma);
    model.ClickHeader(3);
    uselocale(old);
    freelocale(comma);
    EXPECT_EQ(model.SortDirection(), 2);
    // If 60.5 were read as 60, players 1 and 0 would tie and keep their order, giving 2, 1, 0. The
    // expected 2, 0, 1 needs the fraction.
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{P[2], P[0], P[1]}));
}

TEST_F(AwardWatch, NamesSortRunTogetherWithoutCase) {
    Candidates(12, 3);
    stats_test::Name(m_players[0], "Z", "Ab");
    stats_test::Name(m_players[1], "A", "Abc");
    stats_test::Name(m_players[2], "a", "ABC");
    modGlobals::g_oConfig->iWeek = 13;
    model.LoadAwardWatch(); // the combined award, on names
    // Without case the last two players have the same letters, so they tie and keep list order.
    // Player 0 comes after them whichever name is joined first: "abz" after "abca", or "zab" after
    // "aabc".
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{m_players[1], m_players[2], m_players[0]}));
    model.ClickHeader(clsAwardWatchModel::kNameColumn);
    model.ClickHeader(clsAwardWatchModel::kNameColumn);
    // The second click turns the order round, yet the tied pair still stands as 1, 2.
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{m_players[0], m_players[1], m_players[2]}));
}

TEST_F(AwardWatch, PagesThirtyFourRowsAtATime) {
    // The bar's maximum is the last useful top row, n - 34 + 1: 35 players give 2 and 50 give 17.
    // With 34 everything fits, so the bar is disabled, though its maximum still reads 2.
    for (const auto& [n, bEnabled, lMax] :
         std::vector<std::tuple<std::size_t, bool, std::int32_t>>{{34, false, 2}, {35, true, 2}, {50, true, 17}}) {
        Candidates(12, n);
        modGlobals::g_oConfig->iWeek = 13;
        model.LoadAwardWatch();
        ASSERT_EQ(model.Rows(), static_cast<std::int32_t>(n));
        EXPECT_EQ(model.BarEnabled(), bEnabled) << n;
        EXPECT_EQ(model.BarMax(), lMax) << n;
        // Five past the end must be held at the maximum, or at 1 when the bar is disabled.
        model.ScrollTo(lMax + 5);
        const std::int32_t lTop = bEnabled ? lMax : 1;
        EXPECT_EQ(model.BarValue(), lTop) << n;
        EXPECT_EQ(model.Row(1).lId, model.Candidates()[static_cast<std::size_t>(lTop)]) << n;
        // The last row on the page is the last candidate, as top + 33 = n: 1 + 33 = 34, 2 + 33 =
        // 35 and 17 + 33 = 50.
        EXPECT_EQ(model.Row(34).lId, model.Candidates()[n]) << n;
        model.ScrollBy(-1); // at the end nothing moves
        EXPECT_EQ(model.BarValue(), lTop) << n;
        model.ClickHeader(1); // a sort returns to the top
        EXPECT_EQ(model.BarValue(), 1) << n;
    }
}

} // namespace
