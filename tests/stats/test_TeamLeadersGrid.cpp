// The team leaders grid held whole: every cell of every column of every
// category, and the order of every listing, against figures worked out here
// from the statistics themselves, over a league whose own and opponents'
// figures differ in every column, at 0, 1 and 2 games.
#include "stats/clsLeadersModel.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "stats/clsTeamStats.h"
#include "support/ReferenceTables.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testing_support;

// A cell as the grid shows it and the number the column orders it on.
struct Cell {
    std::string sShown;
    double dOrder = 0;
};

// n / d to one decimal, as tenths, an exact half going to the even digit.
long long Tenths(long long n, long long d) {
    const bool bNegative = (n < 0) != (d < 0);
    const long long num = std::llabs(n) * 10, den = std::llabs(d);
    long long q = num / den;
    const long long r2 = (num % den) * 2;
    if (r2 > den || (r2 == den && q % 2 == 1))
        ++q;
    return bNegative ? -q : q;
}

std::string TenthsText(long long t, int iDecimals) {
    const long long a = std::llabs(t);
    std::string s = (t < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
    return iDecimals == 2 ? s + "0" : s;
}

Cell Whole(long long v) { return {std::to_string(v), static_cast<double>(v)}; }

// A ratio of the statistics record: 0 when the divisor is 0 or less, else to
// one decimal; shown with one decimal (two for yards per carry).
Cell Ratio(long long n, long long d, int iDecimals = 1) {
    const long long t = d <= 0 ? 0 : Tenths(n, d);
    return {TenthsText(t, iDecimals), static_cast<double>(t) / 10};
}

// A percentage: one decimal, exactly 100 without one.
Cell Percent(long long n, long long d) {
    Cell c = Ratio(n * 100, d);
    if (c.sShown == "100.0")
        c.sShown = "100";
    return c;
}

std::string TwoDigits(long long v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Time with the ball per game, rounded to whole seconds as minutes and
// seconds; ordered on the seconds unrounded. The league holds no half second
// that the two ways of rounding a half would tell apart.
Cell Clock(const clsTeamStats& s) {
    if (s.Games < 1)
        return {"0:00", 0};
    const long long secs = (s.TimeofPos * 2 + s.Games) / (2 * s.Games); // a half goes up
    return {TwoDigits(secs / 60) + ":" + TwoDigits(secs % 60), static_cast<double>(s.TimeofPos) / s.Games};
}

// Points per game of the record: "0" without games, else one decimal; ordered
// to two decimals (the league's games give no more than one).
Cell PerGame(long long points, long long games) {
    if (games < 1)
        return {"0", 0};
    const long long t = Tenths(points, games);
    return {TenthsText(t, 1), static_cast<double>(points) / games};
}

long long Touchdowns(const clsTeamStats& s) { return s.RushingTds + s.PassingTds + s.KRTDs + s.PRTDs + s.DefTDs; }

// The cell of a category's column for a team; nothing for a column the
// category leaves empty.
std::pair<bool, Cell> Expected(int iCategory, int iColumn, const clsTeam& t) {
    const clsTeamStats& own = *t.TeamStats();
    const clsTeamStats& opp = *t.OppTeamStats();
    const clsTeamStanding& rec = *t.TeamStanding();
    const clsTeamStats& s = iCategory >= 4 && iCategory <= 6 ? opp : own;
    const auto Some = [](Cell c) { return std::pair<bool, Cell>{true, std::move(c)}; };
    switch (iCategory) {
    case 1:
    case 4:
        switch (iColumn) {
        case 1: return Some(Whole(s.TotalRushes + s.TotalPassAttempts + s.TotalSacked));
        case 2: return Some(Ratio(s.NetYardsPassing + s.NetYardsRushing, s.Games));
        case 3:
            return Some(Ratio(s.NetYardsPassing + s.NetYardsRushing, s.TotalRushes + s.TotalPassAttempts + s.TotalSacked));
        case 4: return Some(Ratio(s.FDRun + s.FDPass + s.FDPen, s.Games));
        case 5: return Some(Whole(s.ThirdDownConv));
        case 6: return Some(Whole(s.ThirdDownAtt));
        case 7: return Some(Percent(s.ThirdDownConv, s.ThirdDownAtt));
        case 8: return Some(Whole(s.RedzoneConv));
        case 9: return Some(Whole(s.RedzoneAtt));
        case 10: return Some(Percent(s.RedzoneConv, s.RedzoneAtt));
        case 11: return Some(Whole(s.TotalPenalties));
        case 12: return Some(Whole(s.TotalPenaltyYards));
        case 13: return Some(Percent(s.FourthDownConv, s.FourthDownAtt));
        case 14: return Some(Clock(s));
        }
        break;
    case 2:
    case 5:
        switch (iColumn) {
        case 1: return Some(Whole(s.TotalPassAttempts));
        case 2: return Some(Ratio(s.TotalPassAttempts, s.Games));
        case 3: return Some(Whole(s.TotalPassCompletions));
        case 4: return Some(Percent(s.TotalPassCompletions, s.TotalPassAttempts));
        case 5: return Some(Whole(s.NetYardsPassing));
        case 6: return Some(Ratio(s.NetYardsPassing, s.Games));
        case 7: return Some(Whole(s.FDPass));
        case 8: return Some(Ratio(s.NetYardsPassing, s.TotalPassAttempts));
        case 9: return Some(Whole(s.PassingTds));
        case 10: return Some(Whole(s.TotalHadIntercepted));
        case 11: return Some(Whole(s.Pancakes));
        case 12: return Some(Whole(s.Drops));
        case 13: return Some(Whole(s.TotalSacked));
        case 14: return Some(Whole(s.TotalYardsLost));
        }
        break;
    case 3:
    case 6:
        switch (iColumn) {
        case 1: return Some(Whole(s.TotalRushes));
        case 2: return Some(Ratio(s.TotalRushes, s.Games));
        case 3: return Some(Whole(s.NetYardsRushing));
        case 4: return Some(Ratio(s.NetYardsRushing, s.TotalRushes, 2));
        case 5: return Some(Ratio(s.NetYardsRushing, s.Games));
        case 6: return Some(Whole(s.FDRun));
        case 7: return Some(Whole(s.RushingTds));
        case 8: return Some(Whole(s.KRB));
        case 9: return Some(Whole(s.TotalFumbles));
        case 10: return Some(Whole(s.TotalFumblesLost));
        }
        break;
    case 7:
        switch (iColumn) {
        case 1: return Some(Whole(own.FGConv));
        case 2: return Some(Whole(own.FGAtt));
        case 3: return Some(Percent(own.FGConv, own.FGAtt));
        case 4: return Some(Whole(own.ExtraPointsConv));
        case 5: return Some(Whole(own.ExtraPointsAtt));
        case 6: return Some(Percent(own.ExtraPointsConv, own.ExtraPointsAtt));
        case 7: return Some(Whole(3 * own.FGConv + own.ExtraPointsConv));
        case 8: return Some(Whole(own.TotalPunts));
        case 9: return Some(Ratio(own.TotalPuntYardage, own.TotalPunts));
        case 10: return Some(Ratio(own.TotalPuntNet, own.TotalPunts));
        case 11: return Some(Whole(opp.TotalPuntReturns));
        case 12: return Some(Whole(opp.PRTDs));
        case 13: return Some(Whole(opp.KRTDs));
        }
        break;
    case 8:
        switch (iColumn) {
        case 1: return Some(Whole(own.TotalPuntReturns));
        case 2: return Some(Ratio(own.TotalPuntRetYardage, own.TotalPuntReturns));
        case 3: return Some(Whole(own.PRTDs));
        case 4: return Some(Whole(own.TotalKickReturns));
        case 5: return Some(Ratio(own.TotalKickRetYardage, own.TotalKickReturns));
        case 6: return Some(Whole(own.KRTDs));
        case 7: return Some(Whole(own.TotalIntReturns));
        case 8: return Some(Ratio(own.TotalIntRetYardage, own.TotalIntReturns));
        case 9: return Some(Whole(own.DefTDs));
        }
        break;
    case 9: {
        const long long takeaways = opp.TotalFumblesLost + opp.TotalHadIntercepted;
        const long long giveaways = own.TotalFumblesLost + own.TotalHadIntercepted;
        switch (iColumn) {
        case 1: return Some(Whole(takeaways));
        case 2: return Some(Whole(opp.TotalHadIntercepted));
        case 3: return Some(Whole(opp.TotalFumblesLost));
        case 4: return Some(Whole(giveaways));
        case 5: return Some(Whole(own.TotalHadIntercepted));
        case 6: return Some(Whole(own.TotalFumblesLost));
        case 7: {
            const long long net = takeaways - giveaways;
            return Some({(net >= 0 ? "+" : "") + std::to_string(net), static_cast<double>(net)});
        }
        }
        break;
    }
    case 10: {
        const long long games = rec.TotalWins + rec.TotalLosses;
        switch (iColumn) {
        case 1: return Some(PerGame(rec.PtsFor, games));
        case 2: return Some(Whole(Touchdowns(own)));
        case 3: return Some(Whole(own.RushingTds));
        case 4: return Some(Whole(own.PassingTds));
        case 5: return Some(Whole(own.PRTDs));
        case 6: return Some(Whole(own.KRTDs));
        case 7: return Some(Whole(own.DefTDs));
        case 8: return Some(Whole(own.ExtraPointsConv));
        case 9: return Some(Whole(own.FGConv));
        case 10: return Some(PerGame(rec.PtsAllowed, games));
        case 11: return Some(Whole(Touchdowns(opp)));
        case 12: return Some(Whole(opp.RushingTds));
        case 13: return Some(Whole(opp.PassingTds));
        case 14: return Some(PerGame(rec.PtsFor - rec.PtsAllowed, games));
        }
        break;
    }
    }
    return {false, Cell{}};
}

// Each category's column of first listing.
constexpr std::array<std::int16_t, 11> kDefaultColumn{0, 2, 5, 3, 2, 5, 3, 7, 2, 7, 1};

// The figures of the team at list position a (from 1), on its own side (o 0)
// or its opponents' (o 1): every figure differs between the two sides, and
// between teams, with a few at the edges (a kick percentage of exactly 100 and
// one on a half, a divisor of 0, a yardage of four digits, two times with the
// ball a second apart that show alike at two games).
void Figures(clsTeamStats& s, int a, int o) {
    const auto I = [](int v) { return static_cast<std::int16_t>(v); };
    s.FDRun = I(10 + a + 2 * o);
    s.FDPass = I(12 + 2 * a + 3 * o);
    s.FDPen = I(2 + a % 3 + o);
    s.ThirdDownAtt = I(20 + a + 5 * o);
    s.ThirdDownConv = I(5 + (a * 7) % 13 + o);
    s.FourthDownAtt = I(3 + a % 5 + o);
    s.FourthDownConv = I(a % 4 + o);
    s.NetYardsRushing = I(300 + 37 * a + 61 * o);
    s.TotalRushes = I(60 + 3 * a + 2 * o);
    s.NetYardsPassing = I(500 + 53 * a + 17 * o);
    s.TotalPassAttempts = I(50 + 4 * a + 3 * o);
    s.TotalPassCompletions = I(25 + 3 * a + o);
    s.TotalSacked = I(2 + a % 6 + o);
    s.TotalYardsLost = I(10 + 3 * a + 2 * o);
    s.TotalPunts = I(8 + a % 7 + o);
    s.TotalPuntYardage = I(320 + 13 * a + 7 * o);
    s.TotalPuntNet = I(280 + 11 * a + 5 * o);
    s.TotalPuntReturns = I(4 + a % 6 + o);
    s.TotalPuntRetYardage = I(30 + 9 * a + 4 * o);
    s.TotalKickReturns = I(6 + a % 5 + o);
    s.TotalKickRetYardage = I(120 + 17 * a + 6 * o);
    s.TotalIntReturns = I(1 + a % 4 + o);
    s.TotalIntRetYardage = I(5 + 7 * a + 3 * o);
    s.TotalPenalties = I(10 + a % 9 + o);
    s.TotalPenaltyYards = I(80 + 6 * a + 5 * o);
    s.TotalFumbles = I(4 + a % 4 + o);
    s.KRB = I(15 + a + o);
    s.Pancakes = I(20 + 2 * a + o);
    s.Drops = I(1 + a % 5 + o);
    s.RushingTds = I(2 + a % 6 + o);
    s.PassingTds = I(3 + a % 7 + o);
    s.KRTDs = I(a % 3 + o);
    s.PRTDs = I(a % 2 + o);
    s.DefTDs = I(a % 4 + o);
    s.ExtraPointsAtt = I(10 + a + o);
    s.ExtraPointsConv = I(s.ExtraPointsAtt - a % 3 - o); // 100 on its own side for every third team
    s.FGAtt = I(4 + a % 8 + 2 * o);
    s.FGConv = I(s.FGAtt - a % 4);
    if (o == 0 && a == 2) {
        s.FGAtt = 16; // 6.25 shows 6.2
        s.FGConv = 1;
    } else if (o == 0 && a == 4) {
        s.FGAtt = 0; // no attempt: 0.0
        s.FGConv = 0;
    }
    s.RedzoneAtt = I(8 + a + o);
    s.RedzoneConv = I(4 + a / 2 + o);
    s.TimeofPos = a == 1 ? 3691 + 15 * o : a == 2 ? 3692 + 15 * o : 1700 + 42 * a + 14 * o;
    // Interceptions and fumbles lost, own and allowed, giving margins below,
    // at and above 0.
    constexpr int kTurnovers[13][4] = {{0, 0, 0, 0}, {3, 2, 1, 0}, {1, 0, 0, 1}, {0, 1, 2, 3}, {2, 2, 1, 3},
                                       {4, 1, 2, 0}, {1, 3, 3, 2}, {2, 0, 4, 1}, {0, 2, 1, 0}, {5, 1, 3, 2},
                                       {1, 1, 2, 0}, {3, 0, 0, 1}, {2, 3, 4, 2}};
    s.TotalHadIntercepted = I(kTurnovers[a][2 * o]);
    s.TotalFumblesLost = I(kTurnovers[a][2 * o + 1]);
}

class TeamLeadersGrid : public ::testing::Test {
protected:
    void SetUp() override {
        int a = 0;
        for (const auto& p : *modGlobals::g_oTeams) {
            m_teams.push_back(p);
            ++a;
            Figures(*p->TeamStats(), a, 0);
            Figures(*p->OppTeamStats(), a, 1);
            p->TeamStanding()->PtsFor = static_cast<std::int16_t>(140 + 9 * a);
            p->TeamStanding()->PtsAllowed = static_cast<std::int16_t>(230 - 8 * a);
        }
    }

    // Own games, opponents' games and the record's games of every team.
    void Games(int iOwn, int iOpp, int iRecord) {
        int a = 0;
        for (const auto& p : m_teams) {
            ++a;
            p->TeamStats()->Games = static_cast<std::int16_t>(iOwn);
            p->OppTeamStats()->Games = static_cast<std::int16_t>(iOpp);
            auto& r = *p->TeamStanding();
            r.TotalWins = static_cast<std::int16_t>(iRecord == 2 ? 1 : iRecord == 1 ? a % 2 : 0);
            r.TotalLosses = static_cast<std::int16_t>(iRecord - r.TotalWins);
        }
    }

    TestLeague league{eLeague::Small};
    std::vector<std::shared_ptr<clsTeam>> m_teams; // in list order
    clsLeadersModel model;
};

TEST_F(TeamLeadersGrid, EveryCellAndOrderFollowsTheStatistics) {
    const ReferenceTables ref("tests/stats/data/team_leader_columns.txt");
    std::map<std::pair<int, int>, const ReferenceRow*> columns;
    for (const auto& row : ref.Table("team columns"))
        columns[{row.Int(0), row.Int(1)}] = &row;
    ASSERT_GE(m_teams.size(), 12u);
    ASSERT_LE(m_teams.size(), static_cast<std::size_t>(clsLeadersModel::kRows));

    // The league's sides differ in every column: a category read from the
    // wrong side shows other figures.
    Games(2, 2, 2);
    for (int c = 1; c <= 3; ++c)
        for (int k = 1; k <= 14; ++k)
            if (Expected(c, k, *m_teams[0]).first) {
                for (const auto& p : m_teams)
                    EXPECT_NE(Expected(c, k, *p).second.sShown, Expected(c + 3, k, *p).second.sShown)
                        << "the league's figures: category " << c << " column " << k << ", team " << p->Id;
            }

    const int kGames[][3] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 1, 2}, {1, 2, 0}, {2, 0, 1}};
    for (const auto& games : kGames) {
        Games(games[0], games[1], games[2]);
        const std::string sGames = "games own " + std::to_string(games[0]) + ", opponents " +
                                   std::to_string(games[1]) + ", record " + std::to_string(games[2]);
        model.LoadTeamLeaders();
        for (std::int16_t iCategory = 1; iCategory <= 10; ++iCategory) {
            model.ChooseCategory(static_cast<std::int16_t>(iCategory - 1));
            for (std::int16_t k = 1; k <= 14; ++k) {
                const auto it = columns.find({iCategory, k});
                const std::string sCaption = it == columns.end() ? "" : it->second->Text(2);
                const std::string sTip = it == columns.end() ? "" : it->second->Text(3);
                EXPECT_EQ(model.ColumnHeader(k).sCaption, sCaption) << "category " << iCategory << " column " << k;
                EXPECT_EQ(model.ColumnHeader(k).sTip, sTip) << "category " << iCategory << " column " << k;
            }
            // The listing as opened, then every column clicked twice.
            std::vector<std::pair<std::int16_t, std::int16_t>> listings{{kDefaultColumn[iCategory], 1}};
            std::int16_t iLast = kDefaultColumn[iCategory];
            for (std::int16_t k = 1; k <= 14; ++k) {
                listings.emplace_back(k, k == iLast ? 2 : 1);
                listings.emplace_back(k, k == iLast ? 1 : 2);
                iLast = k;
            }
            for (std::size_t l = 0; l < listings.size(); ++l) {
                const auto [iColumn, iDirection] = listings[l];
                if (l > 0)
                    model.ClickHeader(iColumn);
                const std::string sWhere = sGames + ", category " + std::to_string(iCategory) + ", ordered on " +
                                           std::to_string(iColumn) + " direction " + std::to_string(iDirection);
                ASSERT_EQ(model.SortColumn(), iColumn) << sWhere;
                ASSERT_EQ(model.SortDirection(), iDirection) << sWhere;

                // The order: a selection sort of the team list on the
                // column's number, the first of equals kept in front.
                const auto col = columns.find({iCategory, iColumn});
                const bool bHighFirst = col == columns.end() || col->second->Text(5) == "high first";
                const bool bHigh = (iDirection == 1) == bHighFirst;
                std::vector<std::shared_ptr<clsTeam>> order = m_teams;
                for (std::size_t i = 0; i + 1 < order.size(); ++i) {
                    std::size_t best = i;
                    for (std::size_t j = i + 1; j < order.size(); ++j) {
                        const double dj = Expected(iCategory, iColumn, *order[j]).second.dOrder;
                        const double db = Expected(iCategory, iColumn, *order[best]).second.dOrder;
                        if (bHigh ? dj > db : dj < db)
                            best = j;
                    }
                    std::swap(order[i], order[best]);
                }
                ASSERT_EQ(model.Rows(), static_cast<std::int32_t>(order.size())) << sWhere;
                for (std::size_t p = 0; p < order.size(); ++p) {
                    const auto& row = model.Row(static_cast<std::int16_t>(p + 1));
                    const clsTeam& t = *order[p];
                    const std::string sRow = sWhere + ", row " + std::to_string(p + 1);
                    EXPECT_EQ(row.sNum, std::to_string(p + 1) + ".") << sRow;
                    ASSERT_EQ(row.sName, t.GetTeamName()) << sRow;
                    EXPECT_EQ(row.sTeam, std::to_string(t.TeamStats()->Games)) << sRow;
                    EXPECT_EQ(row.sDot, "") << sRow;
                    for (std::int16_t k = 1; k <= 14; ++k) {
                        const auto [bShown, cell] = Expected(iCategory, k, t);
                        EXPECT_EQ(bShown, columns.count({iCategory, k}) == 1) << sRow << " column " << k;
                        EXPECT_EQ(row.asCells[static_cast<std::size_t>(k)], bShown ? cell.sShown : "")
                            << sRow << " column " << k;
                    }
                }
                for (std::int16_t r = static_cast<std::int16_t>(order.size() + 1); r <= clsLeadersModel::kRows; ++r) {
                    const auto& row = model.Row(r);
                    EXPECT_TRUE(row.sNum.empty() && row.sName.empty() && row.sTeam.empty()) << sWhere << " row " << r;
                    for (const std::string& s : row.asCells)
                        EXPECT_EQ(s, "") << sWhere << " row " << r;
                }
            }
        }
    }
}

} // namespace
