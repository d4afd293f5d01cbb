// What happens to a kick or a return after its chart row, held against
// tests/engine/data/returns_long.txt and punt_bands.txt, written down by hand
// and never from the program: the long kickoff return, the fumble return's
// second draw and cut, the turnover return's stretch, the punt chart by the
// yards to the goal and the long punt's spread, every limit on both sides and
// every draw at both ends.
#include "engine/KickFixture.h"
#include "engine/LimitText.h"
#include "engine/modSTEngine.h"
#include "engine/modSimEngine.h"
#include "stats/clsPlayerStats.h"
#include "support/ReferenceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

using namespace kick_test;
using engine_tests::Drawn;
using engine_tests::Numbers;
using testing_support::ReferenceBand;
using testing_support::ReferenceBlock;
using testing_support::ReferenceFile;
using testing_support::ReferenceInt;
using testing_support::ReferenceWords;

namespace {

// Parsed on the first call and kept for the whole run, so the tests and the block references they
// hold can share one copy.
const ReferenceFile& ReturnFile() {
    static const ReferenceFile file("engine/data/returns_long.txt");
    return file;
}

// Kept the same way as the returns file: one parse, and references into it stay valid.
const ReferenceFile& PuntFile() {
    static const ReferenceFile file("engine/data/punt_bands.txt");
    return file;
}

// "1 to 70" -> {1, 70}.
std::pair<int, int> Span(const std::string& s) {
    // Copies both ends out of the parsed band, so callers can unpack them as lo and hi and try a
    // d100 at each end.
    const auto r = ReferenceBand(s);
    return {r.iLow, r.iHigh};
}

// The side with the ball D yards from the goal it attacks.
void BallAt(int D) {
    // The chart calls take no distance to the goal as an argument. They work from the spot set
    // here, which holds until the next call moves it.
    KickFixture::HomeSnapAt(D);
}

// What a chart call left behind: the yards after its rules, and how many scripted draws it took,
// which shows whether a rule rolled at all.
struct Counted {
    std::int16_t iYards;
    std::size_t nUsed;
};

// Runs the kickoff return chart on row 0 with iPassed already in the yards argument. The chart
// changes that argument in place, so the result is iPassed after the long-return rule alone. The
// scope puts the scripted source in force only for this call.
Counted KickReturn(int iPassed, const std::vector<double>& draws) {
    std::int16_t iYards = static_cast<std::int16_t>(iPassed), iPenalty = 0;
    platform::ScriptedRandom source(draws);
    platform::RandomSourceScope scope(source);
    modSTEngine::KickReturnChart(0, iYards, iPenalty);
    // A leftover draw means a roll the reference expects was never made, which the yards alone
    // might not show.
    EXPECT_EQ(source.Remaining(), 0u) << "kickoff return from " << iPassed << ": draws left over";
    return {iYards, source.Used()};
}

} // namespace

TEST(ReturnLimits, ALongKickoffReturnIsDrawnAgainAboveItsLimit) {
    KickFixture f;
    const ReferenceFile& file = ReturnFile();
    // The limit is read from the words of the block's title, so a change of that wording moves the
    // index.
    const int iLimit = ReferenceInt(file.Block("kickofflong").Word(2));
    // A row no card gives writes nothing, so the yards passed in meet the rule.
    EXPECT_EQ(KickReturn(iLimit, {}).iYards, iLimit) << file.Where(file.Block("kickofflong").iTitleLine);
    // One yard above the limit the d100 is rolled. Exactly one draw also means that a d100 of 1
    // falls in a band that keeps the length, since a band with a range would need a second draw.
    EXPECT_EQ(KickReturn(iLimit + 1, D100(1)).nUsed, 1u) << file.Where(file.Block("kickofflong").iTitleLine);
    const ReferenceBlock& b = file.Block("kickoff");
    // Each band is tried at its lowest and highest d100. 100 yards is passed in so that the rule
    // applies and a kept length is easy to tell from a new one.
    for (std::size_t r = 0; r < b.aRows.size(); ++r) {
        const auto [lo, hi] = Span(b.aRows[r][0]);
        const std::vector<int> drawn = Drawn(b.aRows[r][1]);
        for (int d100 : {lo, hi}) {
            // A band without a range keeps the return as it is: the d100 is used up and 100 stays
            // 100.
            if (drawn.empty()) {
                EXPECT_EQ(KickReturn(100, D100(d100)).iYards, 100) << file.Where(b.aRowLines[r]) << " r " << d100;
                continue;
            }
            for (int v : {drawn[0], drawn[1]})
                EXPECT_EQ(KickReturn(100, Rolls({D100(d100), Range(v, drawn[0], drawn[1])})).iYards, v)
                    << file.Where(b.aRowLines[r]) << " r " << d100 << ", draw " << v;
        }
    }
}

TEST(ReturnLimits, TheFumbleReturnsSecondDrawOfItsRowAndItsCut) {
    KickFixture f;
    const ReferenceFile& file = ReturnFile();
    // From 99 yards out, a return of up to 99 is not past the goal line, so the cut stays out of
    // the way while the row draws are tested.
    BallAt(99);
    // Which rows are drawn again: one d100 more before the cut's.
    const ReferenceBlock& rows = file.Block("fumblerows");
    for (std::size_t r = 0; r < rows.aRows.size(); ++r) {
        const auto [lo, hi] = Span(rows.aRows[r][0]);
        const bool bAgain = rows.aRows[r][1] == "yes";
        for (int iRow = lo; iRow <= hi; ++iRow) {
            std::int32_t lRow = iRow;
            std::int16_t iYards = 0, iPenalty = 0;
            // Two draws are scripted for every row, and the count used tells the rows apart: one
            // for the cut's roll, two when the row is drawn again. An unused draw is expected
            // here, so only Used is checked.
            platform::ScriptedRandom source(Rolls({D100(1), D100(1)}));
            platform::RandomSourceScope scope(source);
            modSTEngine::FumbleReturnChart(lRow, iYards, iPenalty);
            EXPECT_EQ(source.Used(), bAgain ? 2u : 1u) << file.Where(rows.aRowLines[r]) << " row " << iRow;
            // A d100 of 1 on the second draw must leave the row number alone, even for a row that
            // is drawn again.
            EXPECT_EQ(lRow, iRow) << file.Where(rows.aRowLines[r]) << " row " << iRow;
        }
    }
    // The second draw by its d100, from a row that is drawn again.
    const ReferenceBlock& reroll = file.Block("fumblereroll");
    // Any row marked yes in the block above would do. It is also the value expected back when the
    // second draw keeps the row.
    const std::int32_t lAgain = 9;
    for (std::size_t r = 0; r < reroll.aRows.size(); ++r) {
        const auto [lo, hi] = Span(reroll.aRows[r][0]);
        const std::vector<int> drawn = Drawn(reroll.aRows[r][1]);
        for (int d100 : {lo, hi}) {
            // With no range in the band, the only expected result is the starting row 9. Otherwise
            // both ends of the range are tried.
            const std::vector<int> values = drawn.empty() ? std::vector<int>{static_cast<int>(lAgain)} : drawn;
            for (int v : values) {
                std::int32_t lRow = lAgain;
                std::int16_t iYards = 0, iPenalty = 0;
                // The order matters: the second draw's d100, then the new row if the band has a
                // range, and last the cut's own d100, which is rolled in both cases.
                WithDraws(drawn.empty() ? Rolls({D100(d100), D100(1)}) : Rolls({D100(d100), Range(v, drawn[0], drawn[1]), D100(1)}),
                          [&] { modSTEngine::FumbleReturnChart(lRow, iYards, iPenalty); });
                EXPECT_EQ(lRow, v) << file.Where(reroll.aRowLines[r]) << " r " << d100 << ", draw " << v;
            }
        }
    }
    // Past the goal line: cut short above the d100 limit, never below 0.
    const ReferenceBlock& cut = file.Block("fumblecut");
    // Both numbers are taken from the title's words: the d100 above which the cut applies, and the
    // yards short of the goal it leaves.
    const int iAbove = ReferenceInt(cut.Word(2)), iBy = ReferenceInt(cut.Word(4));
    // Row 0 again leaves the passed yards for the rule to judge, so D, the length and the d100 can
    // each be set freely. Each call moves the ball.
    const auto Cut = [&](int D, int iPassed, int d100) {
        BallAt(D);
        std::int32_t lRow = 0;
        std::int16_t iYards = static_cast<std::int16_t>(iPassed), iPenalty = 0;
        WithDraws(D100(d100), [&] { modSTEngine::FumbleReturnChart(lRow, iYards, iPenalty); });
        return static_cast<int>(iYards);
    };
    const std::string where = file.Where(cut.iTitleLine);
    // 31 yards from 30 out is one past the goal line. A d100 one above the limit cuts it to iBy
    // yards short of the goal, and a d100 on the limit leaves the full 31.
    EXPECT_EQ(Cut(30, 31, iAbove + 1), 30 - iBy) << where;
    EXPECT_EQ(Cut(30, 31, iAbove), 31) << where;
    EXPECT_EQ(Cut(30, 30, iAbove + 1), 30) << where << ": the goal line itself is not past it";
    // Here D minus iBy is -5, so the result can only be 0 if it is clamped.
    EXPECT_EQ(Cut(iBy - 5, iBy, 100), 0) << where << ": never below 0";
}

TEST(ReturnLimits, TheTurnoverReturnsZeroCutAndStretch) {
    const ReferenceFile& file = ReturnFile();
    const ReferenceBlock& b = file.Block("turnover");
    // Each rule name maps to two texts: index 0 for the fumble return and index 1 for the
    // interception return.
    std::map<std::string, std::vector<std::string>> rules;
    for (const auto& row : b.aRows)
        rules[row[0]] = {row[1], row[2]};
    // The first of the rows that a roll reaches on a defensive-return card,
    // with the card's grade and the row's yards on the reference's chart.
    const ReferenceFile& charts = ReferenceFile("engine/data/special_teams_charts.txt");
    const ReferenceBlock& returns = charts.Block("returns");
    struct Reach {
        std::int16_t iGrade, iRow;
        int iYards;
    };
    using Card = std::int16_t (*)(std::int32_t);
    // Highest grade first, because the search takes the first card that gives a wanted row.
    const std::vector<std::pair<std::int16_t, Card>> cards = {{5, modCardsST::ReadCardDefRet5}, {4, modCardsST::ReadCardDefRet4},
                                                              {3, modCardsST::ReadCardDefRet3}, {2, modCardsST::ReadCardDefRet2},
                                                              {1, modCardsST::ReadCardDefRet1}};
    // Finds a grade and row that a real roll can produce, since the return routines read the row
    // off a card. It tries the rolls 11 to 66 with both digits from 1 to 6. The grade counts
    // before the order of the rows, so a later row on card 5 wins over the first row on card 4.
    // Chart row n is stored at index n - 1.
    const auto Reachable = [&](const std::vector<std::int16_t>& rows, const std::string& sChart) {
        const auto head = std::find(returns.aHead.begin(), returns.aHead.end(), sChart);
        EXPECT_NE(head, returns.aHead.end()) << sChart;
        const std::size_t c = static_cast<std::size_t>(head - returns.aHead.begin());
        for (const auto& [iGrade, card] : cards)
            for (std::int16_t iRow : rows)
                for (int t = 1; t <= 6; ++t)
                    for (int u = 1; u <= 6; ++u)
                        if (card(10 * t + u) == iRow)
                            return Reach{iGrade, iRow, ReferenceInt(returns.aRows[static_cast<std::size_t>(iRow - 1)][c])};
        ADD_FAILURE() << "no roll reaches any of the rows on any card";
        return Reach{0, 0, 0};
    };
    // Rows that the fumble chart does not draw again, but for the zero rows.
    const Reach zero = Reachable({9, 10, 11, 12, 13, 19, 20, 21, 22, 24, 25, 26, 27, 28, 29, 30}, "Fumble return");
    const Reach shortFumble = Reachable({8, 18, 17, 14, 7}, "Fumble return");
    const Reach shortInt = Reachable({10, 12, 11, 9, 8}, "Interception return");
    const Reach longest = Reachable({1}, "Fumble return");
    // The cases below rest on these two lengths, so the test stops here if the chart no longer
    // gives them.
    ASSERT_EQ(zero.iYards, 0);
    ASSERT_EQ(longest.iYards, 100);
    // Plays one whole turnover return and gives back iTOReturn. The returner's card grade decides
    // which card is read, and his season record supplies the touchdown count that the cut and the
    // stretch depend on. The record must carry his id. Away returns on Home's field, with D as the
    // distance the expected results are measured from.
    const auto Return = [&](bool bInterception, int iTDs, int D, const Reach& reach, const std::vector<double>& after) {
        KickFixture f;
        const std::int32_t lReturner = kAwayUnit + Cov + 1;
        P(lReturner).CardDefRet = reach.iGrade;
        auto s = std::make_shared<clsPlayerStats>();
        s->PlayerId = lReturner;
        s->iDefTDs = static_cast<std::int16_t>(iTDs);
        modSimEngine::g_oSeasonStats.Add(s);
        clsGameInfo& g = G();
        g.sTeamWBall = "Away";
        g.sField = "Home";
        g.iYardline = static_cast<std::int16_t>(D);
        const Card card = std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c.first == reach.iGrade; })->second;
        // The card roll that yields the wanted row comes first, then the draws of the chart and of
        // the turnover rules.
        WithDraws(Rolls({RollFor(card, reach.iRow), after}), [&] {
            if (bInterception)
                modSimEngine::ComputeInterceptionReturn(lReturner);
            else
                modSimEngine::ComputeFumbleReturn(lReturner);
        });
        return static_cast<int>(g.iTOReturn);
    };
    {
        const std::string& rule = rules.at("a chart return of 0")[0];
        // The rule text holds both the d100 limit, as its first number, and the range that is
        // drawn above it.
        const int iAbove = Numbers(rule).at(0);
        const std::vector<int> drawn = Drawn(rule);
        // The zero rows are drawn again (kept on a d100 of 1), then the chart's cut.
        const std::vector<double> chart = Rolls({D100(1), D100(1)});
        // Two season touchdowns keep the short-return stretch out of this case. On the limit the
        // return stays 0, and one above it the range is drawn.
        EXPECT_EQ(Return(false, 2, 50, zero, Rolls({chart, D100(iAbove)})), 0) << rule;
        for (int v : drawn)
            EXPECT_EQ(Return(false, 2, 50, zero, Rolls({chart, D100(iAbove + 1), Range(v, drawn[0], drawn[1])})), v)
                << rule << " draw " << v;
    }
    // The same index picks the rule's column and the kind of return.
    for (int c : {0, 1}) {
        const bool bInterception = c == 1;
        const std::string& cutRule = rules.at("a scoring return cut short")[static_cast<std::size_t>(c)];
        const std::vector<int> drawn = Drawn(cutRule);
        for (int v : drawn)
            for (int D : {30, 12}) {
                // Four season touchdowns cut on a d100 of 1 either way.
                const std::vector<double> draws = bInterception ? Rolls({D100(1), Range(v, drawn[0], drawn[1])})
                                                                : Rolls({D100(1), D100(1), Range(v, drawn[0], drawn[1])});
                // The drawn yards come off the distance to the goal and stop at 0: a draw of 15
                // would give 15 from 30 yards, but 0 from 12.
                EXPECT_EQ(Return(bInterception, 4, D, longest, draws), std::max(D - v, 0)) << cutRule << " from " << D << ", draw " << v;
            }
        const std::string& stretch = rules.at("short return, 0 or 1 season touchdowns")[static_cast<std::size_t>(c)];
        const int iAbove = Numbers(stretch).at(0);
        // A rule ending in ": D" stretches the return to the goal line; otherwise its last number
        // is the new length.
        const bool bToGoal = stretch.ends_with(": D");
        const int D = 60;
        // 0 and 1 are inside the rule, and 2 is the first count outside it.
        for (int iTDs : {0, 1, 2}) {
            const Reach& reach = bInterception ? shortInt : shortFumble;
            const int iShort = reach.iYards;
            const auto Draws = [&](int d100) {
                return bInterception ? Rolls({D100(d100)}) : Rolls({D100(1), D100(d100)});
            };
            if (iTDs > 1) {
                // No stretch: no draw after the chart's own.
                EXPECT_EQ(Return(bInterception, iTDs, D, reach, bInterception ? std::vector<double>{} : D100(1)), iShort) << stretch;
                continue;
            }
            EXPECT_EQ(Return(bInterception, iTDs, D, reach, Draws(iAbove)), iShort) << stretch << " r " << iAbove;
            EXPECT_EQ(Return(bInterception, iTDs, D, reach, Draws(iAbove + 1)), bToGoal ? D : Numbers(stretch).back())
                << stretch << " r " << iAbove + 1;
        }
    }
}

TEST(PuntLimits, TheYardsToTheGoalPickThePuntChart) {
    KickFixture f;
    const ReferenceFile& file = PuntFile();
    const ReferenceBlock& b = file.Block("band");
    const ReferenceFile& charts = ReferenceFile("engine/data/special_teams_charts.txt");
    const ReferenceBlock& punts = charts.Block("punts");
    // Rows whose cells are fixed and short in every chart: the cell names its chart.
    for (std::size_t iRowIndex : {0u, 6u}) {
        const auto& cells = punts.aRows[iRowIndex];
        for (std::size_t r = 0; r < b.aRows.size(); ++r) {
            // Bands and chart columns are paired by position, with column 0 holding the row
            // number. If the order differs, the cells below would come from the wrong chart, so
            // the test stops.
            ASSERT_EQ(b.aRows[r][1], punts.aHead[r + 1]) << file.Where(b.aRowLines[r]);
            const auto words = ReferenceWords(cells[r + 1]);
            for (int y : ReferenceBand(b.aRows[r][0]).Edges(13)) {
                BallAt(y);
                std::int16_t iDistance = 0, iPenalty = 0;
                std::string sCode;
                // No draws are scripted because the chosen cells are fixed, so distance and code
                // depend only on the chart picked by the spot.
                WithDraws({}, [&] { modSTEngine::ReadPuntChart(static_cast<std::int32_t>(iRowIndex + 1), iDistance, sCode, iPenalty); });
                EXPECT_EQ(iDistance, ReferenceInt(words[0])) << file.Where(b.aRowLines[r]) << " from " << y << " yards";
                EXPECT_EQ("\"" + sCode + "\"", words[1]) << file.Where(b.aRowLines[r]) << " from " << y << " yards";
            }
        }
    }
}

TEST(PuntLimits, ALongPuntSpreadsAndTheLongDownedRowDrawsTwoWays) {
    KickFixture f;
    const ReferenceFile& file = PuntFile();
    BallAt(40);
    // With row 0 the passed length reaches the spread rule unchanged; with a real row the chart
    // sets the length first.
    const auto Punt = [&](std::int32_t lRow, int iPassed, const std::vector<double>& draws) {
        std::int16_t iDistance = static_cast<std::int16_t>(iPassed), iPenalty = 0;
        std::string sCode;
        WithDraws(draws, [&] { modSTEngine::ReadPuntChart(lRow, iDistance, sCode, iPenalty); });
        return static_cast<int>(iDistance);
    };
    const ReferenceBlock& spread = file.Block("spread");
    for (std::size_t r = 0; r < spread.aRows.size(); ++r) {
        const auto& row = spread.aRows[r];
        const auto band = ReferenceBand(row[0]);
        const std::string where = file.Where(spread.aRowLines[r]);
        // An open lower end is marked by INT_MIN and has no edge to test, so the upper end is
        // used. Other bands are tested at their lower end.
        const int iEdge = band.iLow == INT_MIN ? band.iHigh : band.iLow;
        // No d100 span means a fixed change: the punt is altered without a draw.
        if (row[1].empty()) {
            EXPECT_EQ(Punt(0, iEdge, {}), iEdge + ReferenceInt(row[2])) << where;
            continue;
        }
        const auto [lo, hi] = Span(row[1]);
        const std::vector<int> drawn = Drawn(row[2]);
        // The draw itself is positive, and a leading minus in the text makes it shorten the punt.
        // From an edge of 55, a draw of 3 would give 52 with the minus and 58 without.
        const int iSign = row[2].front() == '-' ? -1 : 1;
        for (int d100 : {lo, hi})
            for (int v : drawn)
                EXPECT_EQ(Punt(0, iEdge, Rolls({D100(d100), Range(v, drawn[0], drawn[1])})), iEdge + iSign * v)
                    << where << " r " << d100 << ", draw " << v;
    }
    // Row 2 from 86 yards or more: drawn two ways, then spread like any punt.
    BallAt(90);
    const ReferenceBlock& downed = file.Block("longdowned");
    for (std::size_t r = 0; r < downed.aRows.size(); ++r) {
        const auto [lo, hi] = Span(downed.aRows[r][0]);
        const std::vector<int> drawn = Drawn(downed.aRows[r][1]);
        for (int d100 : {lo, hi})
            for (int v : drawn) {
                // A length above 54 spreads: r 1 and a draw of 1 add a yard.
                const bool bSpread = v > 54;
                std::vector<double> draws = Rolls({D100(d100), Range(v, drawn[0], drawn[1])});
                if (bSpread)
                    draws = Rolls({draws, D100(1), Range(1, 1, 4)});
                // A drawn length of 54 stays 54 and takes no more draws, while 55 takes two more
                // and ends at 56.
                EXPECT_EQ(Punt(2, 0, draws), v + (bSpread ? 1 : 0))
                    << file.Where(downed.aRowLines[r]) << " r " << d100 << ", draw " << v;
            }
    }
}
