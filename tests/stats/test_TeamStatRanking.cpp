#include "stats/modStatSupport.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using Ids = std::vector<std::int32_t>;

// Three teams in list order 1, 2, 3: teams 1 and 2 in conference 1, team 3 in
// conference 2. Every figure starts at 0.
class TeamStatRanking : public ::testing::Test {
protected:
    void SetUp() override {
        for (std::int16_t i : {1, 2, 3}) {
            auto p = std::make_shared<clsTeam>();
            p->Id = i;
            p->iConference = i == 3 ? 2 : 1;
            p->SetTeamName("School " + std::to_string(i));
            modGlobals::g_oTeams->Add(p);
        }
    }
    void TearDown() override { modGlobals::g_oTeams.Release(); }

    static clsTeam& Team(int i) { return *modGlobals::g_oTeams->ItemById(i); }
    static clsTeamStats& Own(int i) { return *Team(i).TeamStats(); }
    static clsTeamStats& Opp(int i) { return *Team(i).OppTeamStats(); }

    static Ids Rank(std::int16_t iColumn, const std::string& sCategory, std::int16_t iDirection = 1,
                    std::int16_t iConference = 0) {
        std::vector<std::int32_t> alIds{9, 9};
        std::int16_t iCount = -1;
        modStatSupport::GetTeamStatLeaders(iColumn, sCategory, iDirection, alIds, iCount, iConference);
        EXPECT_EQ(static_cast<std::size_t>(iCount) + 1, alIds.size());
        return Ids(alIds.begin() + 1, alIds.end());
    }
    static std::string Cell(const std::string& sCategory, std::int16_t iColumn, int iTeam) {
        return modStatSupport::GetTeamStatCell(modStatSupport::TeamCategoryIndex(sCategory), iColumn, Team(iTeam));
    }
};

TEST_F(TeamStatRanking, BeforeTheFirstGameEveryColumnKeepsTheListOrder) {
    for (std::int16_t iCategory = 1; iCategory <= modStatSupport::kTeamCategories; ++iCategory) {
        const std::string sCategory = modStatSupport::TeamCategoryName(iCategory);
        for (std::int16_t iColumn = 1; iColumn <= 14; ++iColumn)
            for (std::int16_t iDirection : {1, 2})
                EXPECT_EQ(Rank(iColumn, sCategory, iDirection), (Ids{1, 2, 3})) << sCategory << " " << iColumn;
    }
    const std::vector<std::tuple<const char*, std::int16_t, const char*>> cells{
        {"Total Offense", 1, "0"},  {"Total Offense", 2, "0.0"}, {"Total Offense", 7, "0.0"},
        {"Total Offense", 14, "0:00"}, {"Rushing Offense", 4, "0.00"}, {"Rushing Offense", 11, ""},
        {"Turnover Margin", 7, "+0"}, {"Scoring", 1, "0"}, {"Scoring", 10, "0"}, {"Scoring", 14, "0"},
        {"Returns", 10, ""},
    };
    for (const auto& [sCategory, iColumn, sCell] : cells)
        EXPECT_EQ(Cell(sCategory, iColumn, 1), sCell) << sCategory << " " << iColumn;
}

TEST_F(TeamStatRanking, EachColumnRanksItsBestFirst) {
    // Yards per game: 300, 450 and 200 gained; allowed the other way round.
    for (int i : {1, 2, 3}) {
        Own(i).Games = 2;
        Opp(i).Games = 2;
    }
    Own(1).NetYardsPassing = 600;
    Own(2).NetYardsPassing = 900;
    Own(3).NetYardsPassing = 400;
    Opp(1).NetYardsPassing = 500;
    Opp(2).NetYardsPassing = 300;
    Opp(3).NetYardsPassing = 700;
    EXPECT_EQ(Rank(2, "Total Offense"), (Ids{2, 1, 3}));
    EXPECT_EQ(Rank(2, "Total Defense"), (Ids{2, 1, 3}));
    EXPECT_EQ(Rank(2, "Total Defense", 2), (Ids{3, 1, 2}));
    EXPECT_EQ(Rank(2, "Total Offense", 1, 1), (Ids{2, 1}));
    EXPECT_EQ(Rank(2, "Total Offense", 1, 5), Ids{});
    EXPECT_EQ(Rank(0, "Total Offense"), Ids{});

    // Penalties: the least penalised first; drops and sacks fewest first on
    // offence, most first on defence.
    Own(1).TotalPenalties = 9;
    Own(2).TotalPenalties = 4;
    Own(3).TotalPenalties = 6;
    EXPECT_EQ(Rank(11, "Total Offense"), (Ids{2, 3, 1}));
    for (std::int16_t iColumn : {12, 13, 14}) {
        for (int i : {1, 2, 3}) {
            auto& own = Own(i);
            auto& opp = Opp(i);
            const std::int16_t v = static_cast<std::int16_t>(i == 1 ? 5 : i == 2 ? 1 : 3);
            (iColumn == 12 ? own.Drops : iColumn == 13 ? own.TotalSacked : own.TotalYardsLost) = v;
            (iColumn == 12 ? opp.Drops : iColumn == 13 ? opp.TotalSacked : opp.TotalYardsLost) = v;
        }
        EXPECT_EQ(Rank(iColumn, "Passing Offense"), (Ids{2, 3, 1})) << iColumn;
        EXPECT_EQ(Rank(iColumn, "Passing Defense"), (Ids{1, 3, 2})) << iColumn;
    }

    // Giveaways rank the most first; the margin shows its sign.
    Own(1).TotalHadIntercepted = 3;
    Own(1).TotalFumblesLost = 2;
    Opp(1).TotalHadIntercepted = 1;
    Own(2).TotalHadIntercepted = 1;
    Opp(2).TotalFumblesLost = 1;
    Opp(3).TotalHadIntercepted = 2;
    EXPECT_EQ(Rank(4, "Turnover Margin"), (Ids{1, 2, 3}));
    EXPECT_EQ(Rank(7, "Turnover Margin"), (Ids{3, 2, 1}));
    EXPECT_EQ(Cell("Turnover Margin", 7, 1), "-4");
    EXPECT_EQ(Cell("Turnover Margin", 7, 2), "+0");
    EXPECT_EQ(Cell("Turnover Margin", 7, 3), "+2");

    // A column the category leaves empty ranks every team level.
    Own(3).TotalPuntReturns = 4;
    EXPECT_EQ(Rank(12, "Returns"), (Ids{1, 2, 3}));
    EXPECT_EQ(Rank(1, "Returns"), (Ids{3, 2, 1})); // the exchange moved team 1 behind team 2
}

TEST_F(TeamStatRanking, ScoringPerGameAndShownFigures) {
    auto& r1 = *Team(1).TeamStanding();
    r1.PtsFor = 27;
    r1.PtsAllowed = 30;
    r1.TotalWins = 1;
    r1.TotalLosses = 1;
    auto& r2 = *Team(2).TeamStanding();
    r2.PtsFor = 20;
    r2.TotalWins = 3;
    const auto iScoring = modStatSupport::TeamCategoryIndex("Scoring");
    EXPECT_DOUBLE_EQ(modStatSupport::GetTeamStatScore(iScoring, 1, Team(1)), 13.5);
    EXPECT_DOUBLE_EQ(modStatSupport::GetTeamStatScore(iScoring, 1, Team(2)), 6.67);
    EXPECT_DOUBLE_EQ(modStatSupport::GetTeamStatScore(iScoring, 1, Team(3)), 0);
    EXPECT_EQ(Cell("Scoring", 1, 1), "13.5");
    EXPECT_EQ(Cell("Scoring", 1, 2), "6.7");
    EXPECT_EQ(Cell("Scoring", 14, 1), "-1.5");
    EXPECT_EQ(Rank(1, "Scoring"), (Ids{1, 2, 3}));
    EXPECT_EQ(Rank(10, "Scoring"), (Ids{2, 3, 1})); // fewest allowed first

    // Percentages: exactly 100 without a decimal; time of possession per game.
    Own(1).FGConv = 4;
    Own(1).FGAtt = 4;
    Own(2).FGConv = 2;
    Own(2).FGAtt = 3;
    EXPECT_EQ(Cell("Kicking", 3, 1), "100");
    EXPECT_EQ(Cell("Kicking", 3, 2), "66.7");
    Own(1).Games = 2;
    Own(1).TimeofPos = 3691; // 30:45.5 a game
    EXPECT_EQ(Cell("Total Offense", 14, 1), "30:46");
    EXPECT_EQ(modStatSupport::FormatPer(0, "0.0"), "0.0");
}

// "Total Defense" reads the opponents' record in every column, the clock
// included, and lists the teams by the time it shows.
TEST_F(TeamStatRanking, TotalDefenseShowsTheOpponentsTimeOfPossession) {
    for (int i : {1, 2, 3}) {
        Own(i).Games = 2;
        Opp(i).Games = 2;
    }
    Own(1).TimeofPos = 1200;
    Opp(1).TimeofPos = 2400;
    Own(2).TimeofPos = 3000;
    Opp(2).TimeofPos = 1800;
    EXPECT_EQ(Cell("Total Offense", 14, 1), "10:00");
    EXPECT_EQ(Cell("Total Defense", 14, 1), "20:00");
    EXPECT_EQ(Cell("Total Defense", 14, 2), "15:00");
    // Least time given up first: team 3, then 2, then 1.
    EXPECT_EQ(Rank(14, "Total Defense"), (Ids{3, 2, 1}));
    EXPECT_EQ(Rank(14, "Total Offense"), (Ids{2, 1, 3}));
}

// The time-of-possession cell at 0, 1 and 2 games against the copy written
// down apart from the code, in both categories that show it; the record the
// category does not read holds figures no row shows.
TEST_F(TeamStatRanking, TimeOfPossessionFollowsTheWrittenTable) {
    const testing_support::ReferenceTables ref("tests/stats/data/team_leader_columns.txt");
    for (const auto& row : ref.Table("time of possession")) {
        ASSERT_EQ(row.Size(), 4u) << row.Where(0);
        for (const char* sCategory : {"Total Offense", "Total Defense"}) {
            const bool bOwn = sCategory == std::string("Total Offense");
            clsTeamStats& read = bOwn ? Own(1) : Opp(1);
            clsTeamStats& other = bOwn ? Opp(1) : Own(1);
            read.Games = static_cast<std::int16_t>(row.Int(0));
            read.TimeofPos = row.Int(1);
            other.Games = 3;
            other.TimeofPos = 100;
            EXPECT_EQ(Cell(sCategory, 14, 1), row.Text(2)) << row.Where(2) << " " << sCategory;
            EXPECT_DOUBLE_EQ(modStatSupport::GetTeamStatScore(modStatSupport::TeamCategoryIndex(sCategory), 14, Team(1)),
                             row.Real(3))
                << row.Where(3) << " " << sCategory;
        }
    }
}

// Every column of every team category, header, tooltip, format and the order
// of a first click, against the copy written down apart from the code; a
// column the copy does not list is empty.
TEST(TeamStatColumns, FollowTheWrittenTable) {
    using F = modStatSupport::eTeamFormat;
    const testing_support::ReferenceTables ref("tests/stats/data/team_leader_columns.txt");
    // Per-game points read "0" without games, which the copy tells in its value
    // text; their figure is the one-decimal one all the same.
    const std::map<std::string, std::set<F>> kFormats = {
        {"integer", {F::Integer}},   {"0.0", {F::OneDecimal, F::PerGame}}, {"0.00", {F::TwoDecimals}},
        {"percent", {F::Percent}},   {"clock text", {F::Clock}},          {"text", {F::Margin}}};
    std::set<std::pair<int, int>> listed;
    for (const auto& row : ref.Table("team columns")) {
        ASSERT_EQ(row.Size(), 6u) << row.Where(0);
        const auto iCategory = static_cast<std::int16_t>(row.Int(0));
        const auto iColumn = static_cast<std::int16_t>(row.Int(1));
        listed.insert({iCategory, iColumn});
        const auto h = modStatSupport::GetTeamStatHeader(iCategory, iColumn);
        EXPECT_EQ(std::string(h.sCaption), row.Text(2)) << row.Where(2);
        EXPECT_EQ(std::string(h.sTip), row.Text(3)) << row.Where(3);
        ASSERT_TRUE(kFormats.count(row.Text(4))) << row.Where(4);
        EXPECT_TRUE(kFormats.at(row.Text(4)).count(h.eFormat)) << row.Where(4);
        EXPECT_EQ(h.bHighFirst, row.Text(5) == "high first") << row.Where(5);
    }
    for (std::int16_t c = 1; c <= modStatSupport::kTeamCategories; ++c)
        for (std::int16_t k = 1; k <= modStatSupport::kTeamStatColumns; ++k)
            if (!listed.count({c, k})) {
                const auto h = modStatSupport::GetTeamStatHeader(c, k);
                EXPECT_STREQ(h.sCaption, "") << c << "/" << k;
                EXPECT_STREQ(h.sTip, "") << c << "/" << k;
                EXPECT_EQ(h.eFormat, F::Empty) << c << "/" << k;
            }
}

} // namespace
