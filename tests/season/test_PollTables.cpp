// The polls, the weekly rankings and the point spread held against the copy in
// data/poll_tables.txt: every band at both edges of its week, rank and loss
// ranges, every weight through a one-term probe, and the spread's shaded
// bands with the scripted draw on both ends of each range.
#include "season/PollBands.h"
#include "season/RankingFixture.h"
#include "season/modRanking.h"
#include "platform/Random.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace modRanking::bands;
using namespace testing_support::cells;
using Range = std::pair<int, int>;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// The table object is built on the first call and lives until the program ends, so all tests share
// one copy.
const ReferenceTables& PollRef() {
    static const ReferenceTables ref("tests/season/data/poll_tables.txt");
    return ref;
}

// Both ends of every range of a cell.
std::vector<int> Edges(const std::string& sCell) {
    // Ranges 1 to 3 and 7 to 7 give 1, 3, 7: a range of a single value is listed once, so it is
    // not tested twice.
    std::vector<int> out;
    for (const auto& [lo, hi] : Ranges(sCell)) {
        out.push_back(lo);
        if (hi != lo)
            out.push_back(hi);
    }
    return out;
}

// Both ends of a range count as inside, and a cell without ranges holds nothing.
bool In(const std::string& sCell, int i) {
    for (const auto& [lo, hi] : Ranges(sCell))
        if (i >= lo && i <= hi)
            return true;
    return false;
}

// Takes the first range and ignores later ones. The cell must hold at least one, since front()
// needs an element.
Range DrawOf(const std::string& sCell) { return Ranges(sCell).front(); }

std::string Show(DrawRange r) { return std::to_string(r.iLow) + ".." + std::to_string(r.iHigh); }

// The columns of last week's rank bands.
std::vector<std::string> RankBands() { return PollRef().Table("rank_bands").front().asCells; }

} // namespace

TEST(PollTables, ScoreWeightsOfBothPollsPlayedOrNot) {
    // Each term probed alone: the score with one input moved less the score without it.
    for (const ReferenceRow& row : PollRef().Table("poll_score")) {
        // Any text other than "media" selects poll 2.
        const std::int16_t iPoll = row.Text(0) == "media" ? 1 : 2;
        const bool bPlayed = row.Text(1) == "yes";
        // The number of teams for the probes. A schedule rank SR equal to n makes the schedule
        // term vanish, so n also serves as the neutral rank.
        const int n = 120;
        auto score = [&](double TP, int SR, double P, double WP, double S) {
            return PollScore(iPoll, bPlayed, TP, n, SR, P, WP, S);
        };
        // With the other terms at zero, what is left is the constant of column 5, which depends on
        // the poll and on whether the team played.
        const double dBase = score(0, n, 0, 0, 0);
        EXPECT_NEAR(dBase, row.Real(5), 1e-9) << row.Where(5);
        // 1000 points are scaled to 1000 / 100 * 0.8 = 8 before the weight of column 2 applies.
        EXPECT_NEAR(score(1000, n, 0, 0, 0) - dBase, 1000 / 100.0 * 0.8 * row.Real(2), 1e-9) << row.Where(2);
        // The term grows as the rank gets better: rank 83 of 120 is worth 37 times the weight.
        EXPECT_NEAR(score(0, n - 37, 0, 0, 0) - dBase, 37 * row.Real(3), 1e-9) << row.Where(3);
        // Column 4 is a divisor, unlike the other columns, which multiply.
        EXPECT_NEAR(score(0, n, 60, 0, 0) - dBase, 60 / row.Real(4), 1e-9) << row.Where(4);
        EXPECT_NEAR(score(0, n, 0, 0.75, 0) - dBase, 0.75 * row.Real(6), 1e-9) << row.Where(6);
        EXPECT_NEAR(score(0, n, 0, 0, 400) - dBase, 400 * row.Real(7), 1e-9) << row.Where(7);
    }
}

TEST(PollTables, SchedulePenaltyAndResultCategoriesAtTheirEdges) {
    for (const ReferenceRow& row : PollRef().Table("schedule_penalty"))
        for (const int W : Edges(row.Text(1)))
            for (const int SR : Edges(row.Text(2)))
                EXPECT_EQ(SchedulePenalty(row.Text(0) == "yes", W, SR), row.Int(3))
                    << row.Where(3) << " week " << W << " schedule rank " << SR;

    for (const ReferenceRow& row : PollRef().Table("result_category")) {
        // Results are coded 1 for won, -1 for lost and 0 for any other text.
        const int iResult = row.Text(0) == "won" ? 1 : row.Text(0) == "lost" ? -1 : 0;
        for (const int iGrade : Edges(row.Text(1))) {
            EXPECT_EQ(ResultCategory(iResult, iGrade), row.Int(2)) << row.Where(2) << " grade " << iGrade;
            // The bonus is looked up from the table's category, not from the computed one, so a
            // wrong category does not also show up as a wrong bonus.
            EXPECT_EQ(ResultBonus(row.Int(2)), row.Int(3)) << row.Where(3);
        }
    }
}

TEST(PollTables, ClimbBasePlacesRestraintAndRecordBonus) {
    const auto bands = RankBands();
    for (const ReferenceRow& row : PollRef().Table("climb_base")) {
        const int iCat = row.Int(0);
        for (std::size_t b = 0; b < bands.size(); ++b) {
            // A copy, because the star is cut off below. Column 2 + b belongs to rank band b, so
            // the cells must stand in the order of the rank_bands row.
            std::string sCell = row.Text(2 + b);
            // A trailing star marks the cells where ClimbRestraint must hold. It has to go before
            // the rest is read as a range.
            const bool bStar = !sCell.empty() && sCell.back() == '*';
            if (bStar)
                sCell.pop_back();
            const auto [lo, hi] = DrawOf(sCell);
            for (const int W : Edges(row.Text(1)))
                for (const int k : Edges(bands[b])) {
                    const DrawRange got = ClimbBase(iCat, W, k);
                    EXPECT_TRUE(got.iLow == lo && got.iHigh == hi)
                        << row.Where(2 + b) << " week " << W << " k " << k << ": " << Show(got);
                    EXPECT_EQ(ClimbRestraint(iCat, k), bStar) << row.Where(2 + b) << " k " << k;
                }
        }
    }

    const auto& bonus = PollRef().Table("record_bonus");
    // Runs through all weeks and 0 to 5 losses instead of the listed rows only, so combinations
    // the table leaves out are checked to give 0.
    for (int W = 1; W <= 21; ++W)
        for (const std::string& sBand : bands)
            for (const int k : Edges(sBand))
                for (int L = 0; L <= 5; ++L)
                    for (const bool bMajor : {true, false}) {
                        // Stays 0 when no row covers the rank and week, and for 4 or 5 losses,
                        // which have no column.
                        int iWant = 0;
                        std::string sWhere = "no row: nothing";
                        for (const ReferenceRow& row : bonus)
                            if (In(row.Text(0), k) && In(row.Text(1), W) && L <= 3) {
                                const std::string& s = row.Text(2 + static_cast<std::size_t>(L));
                                // A cell such as "3/2" gives 3 for a major team, as stoi stops at
                                // the slash, and 2 for the others. Without a slash, find returns
                                // npos and npos + 1 wraps to 0, so both kinds read the whole cell.
                                iWant = s == "-" ? 0 : std::stoi(s.substr(bMajor ? 0 : s.find('/') + 1));
                                sWhere = row.Where(2 + static_cast<std::size_t>(L));
                            }
                        EXPECT_EQ(RecordBonus(k, W, L, bMajor), iWant)
                            << sWhere << " week " << W << " k " << k << " losses " << L << " major " << bMajor;
                    }
}

TEST(PollTables, DropBaseLossesAndTheWeekSixteenCap) {
    const auto bands = RankBands();
    for (const ReferenceRow& row : PollRef().Table("drop_base"))
        for (std::size_t b = 0; b < bands.size(); ++b) {
            // As in the climb table, the rank bands start at column 2.
            const auto [lo, hi] = DrawOf(row.Text(2 + b));
            for (const int W : Edges(row.Text(1)))
                for (const int k : Edges(bands[b])) {
                    // Only the range of the draw is compared, so no random number is needed here.
                    const DrawRange got = DropBase(row.Int(0), W, k);
                    EXPECT_TRUE(got.iLow == lo && got.iHigh == hi)
                        << row.Where(2 + b) << " week " << W << " k " << k << ": " << Show(got);
                }
        }

    // Losses 0 to 6 read the columns 0..4 and "5 or more"; rows not listed give nothing.
    auto byLosses = [](const std::string& sTable, auto fn, int iExtra) {
        // The ranks below sit on both sides of the steps at 5, 10, 20 and 30. Each is tried in all
        // 21 weeks, listed in the table or not.
        for (int W = 1; W <= 21; ++W)
            for (const int k : {1, 4, 5, 9, 10, 19, 20, 29, 30, 50})
                for (int L = 0; L <= 6; ++L) {
                    // The flat extra applies even where no row matches, so an unlisted rank or
                    // week expects iExtra alone.
                    int iWant = iExtra;
                    std::string sWhere = "no row";
                    for (const ReferenceRow& row : PollRef().Table(sTable))
                        if (In(row.Text(0), k) && In(row.Text(1), W)) {
                            // Six losses read the same column as five, because min(L, 5) stops at
                            // column 7. Rows that overlap would add up, since the value is added
                            // and not assigned.
                            iWant += row.Int(2 + static_cast<std::size_t>(std::min(L, 5)));
                            sWhere = row.Where(2 + static_cast<std::size_t>(std::min(L, 5)));
                        }
                    EXPECT_EQ(fn(k, W, L), iWant) << sTable << " " << sWhere << " week " << W << " k " << k
                                                  << " losses " << L;
                }
    };
    byLosses("holder_drop", [](int k, int W, int L) { return HolderDrop(k, W, L); }, 0);
    byLosses("loser_losses", [](int k, int W, int L) { return LoserLossDrop(k, W, L, true); }, 0);
    // With the last argument false, the same table applies plus the one flat amount from
    // loser_other.
    byLosses("loser_losses", [](int k, int W, int L) { return LoserLossDrop(k, W, L, false); },
             PollRef().Table("loser_other").front().Int(0));

    const int iCap = PollRef().Table("week16_drop_cap").front().Int(0);
    // The weeks on either side of 16 show that the cap holds for that week alone: a drop of iCap +
    // 1 is cut to iCap in week 16 and passes unchanged in 15 and 17.
    for (const int W : {15, 16, 17}) {
        EXPECT_EQ(CapDrop(iCap, W), iCap);
        EXPECT_EQ(CapDrop(iCap + 1, W), W == 16 ? iCap : iCap + 1) << "week " << W;
        // A negative drop becomes 0 in all three weeks, so a drop cannot turn into a climb.
        EXPECT_EQ(CapDrop(-1, W), 0);
    }
}

TEST(PollTables, PointsFirstShareAndItsFallDownTheTable) {
    const auto points = PollRef().ByKey("poll_points");
    EXPECT_EQ(modRanking::kMaxMediaVotes, points.at("media").Real(1));
    EXPECT_EQ(modRanking::kMaxCoachVotes, points.at("coaches").Real(1));
    for (const auto& [sPoll, row] : points) {
        const auto [lo, hi] = DrawOf(row.Text(2));
        // FirstShare takes no poll, so the rows of both polls must hold the same range.
        EXPECT_TRUE(FirstShare().iLow == lo && FirstShare().iHigh == hi) << row.Where(2) << ": " << Show(FirstShare());
    }
    for (const ReferenceRow& row : PollRef().Table("share_cut"))
        for (const int i : Edges(row.Text(0)))
            for (const int iShare : Edges(row.Text(1)))
                for (const bool bMedia : {true, false}) {
                    // Media cuts stand in column 2 and coaches' cuts in column 3 of the same row.
                    const std::size_t iCol = bMedia ? 2 : 3;
                    const auto [lo, hi] = DrawOf(row.Text(iCol));
                    const DrawRange got = ShareCut(i, iShare, bMedia);
                    EXPECT_TRUE(got.iLow == lo && got.iHigh == hi)
                        << row.Where(iCol) << " rank " << i << " share " << iShare << ": " << Show(got);
                }
}

TEST(PollTables, OpponentGradesAndTheBlowoutMargin) {
    const int iMargin = PollRef().Table("blowout_margin").front().Int(0);
    for (const ReferenceRow& row : PollRef().Table("opponent_grade"))
        for (const int iPlace : Edges(row.Text(0))) {
            const int iGrade = row.Int(1);
            // The grade by place alone is the base from which the GradeGame checks below are
            // worked out.
            EXPECT_EQ(OpponentGrade(iPlace), iGrade) << row.Where(1) << " place " << iPlace;
            // A win or loss by the margin keeps the grade; one point more moves a grade above 0.
            std::int16_t iResult = 0;
            // The margin itself is not yet a blowout. Were it 20, a 40 to 20 win would keep the
            // grade and 41 to 20 would be the first to move it.
            EXPECT_EQ(GradeGame(20 + iMargin, 20, iPlace, iResult), iGrade) << row.Where(1);
            // iResult is written by the call above. The one variable is reused, so each check must
            // directly follow the call it belongs to.
            EXPECT_EQ(iResult, 1);
            EXPECT_EQ(GradeGame(21 + iMargin, 20, iPlace, iResult), iGrade > 0 ? iGrade + 1 : iGrade) << row.Where(1);
            EXPECT_EQ(GradeGame(20, 20 + iMargin, iPlace, iResult), iGrade) << row.Where(1);
            EXPECT_EQ(iResult, -1);
            // A heavy loss takes one off, so grade 3 becomes 2, while grades of 0 or below stay as
            // they are.
            EXPECT_EQ(GradeGame(20, 21 + iMargin, iPlace, iResult), iGrade > 0 ? iGrade - 1 : iGrade) << row.Where(1);
            EXPECT_EQ(GradeGame(17, 17, iPlace, iResult), iGrade) << "a tie is a loss";
            EXPECT_EQ(iResult, -1);
        }
}

TEST(PollTables, ScheduleRpiComputerRatingAndSeriesWeights) {
    const auto w = PollRef().ByKey("schedule_strength");
    const ReferenceRow& s = w.at("schedule");
    // One input is set at a time and the others stay 0, so each result is a single weight times
    // 0.6.
    EXPECT_NEAR(ScheduleStrength(0.6, 0), 0.6 * s.Real(2), 1e-12) << s.Where(2);
    EXPECT_NEAR(ScheduleStrength(0, 0.6), 0.6 * s.Real(3), 1e-12) << s.Where(3);
    const ReferenceRow& r = w.at("rpi");
    EXPECT_NEAR(RPIValue(0.6, 0, 0), 0.6 * r.Real(1), 1e-12) << r.Where(1);
    EXPECT_NEAR(RPIValue(0, 0.6, 0), 0.6 * r.Real(2), 1e-12) << r.Where(2);
    EXPECT_NEAR(RPIValue(0, 0, 0.6), 0.6 * r.Real(3), 1e-12) << r.Where(3);

    const ReferenceRow& c = PollRef().Table("computer_rating").front();
    const int iCap = c.Int(0);
    const double R = 0.6, oR = 0.45;
    // The expected factor is squared. With 0.6 against 0.45, a win counts 0.85 * 0.85 = 0.7225 and
    // a loss 1.15 * 1.15 = 1.3225: beating a weaker team earns less, and losing to it costs more.
    const double dWin = (1 - (R - oR)) * (1 - (R - oR)), dLoss = (1 - (oR - R)) * (1 - (oR - R));
    // Tries the margin just below, at and just above the cap. From iCap on, a bigger win must add
    // nothing.
    for (const int iMargin : {1, iCap - 1, iCap, iCap + 1, 70})
        EXPECT_NEAR(GameValue(iMargin, R, oR), std::min(iMargin, iCap) * dWin, 1e-9) << c.Where(0) << " by " << iMargin;
    // A margin of 0 gives 0 whichever factor applies. Losses are capped at -iCap, the mirror image
    // of wins.
    for (const int iMargin : {0, -1, -iCap, -iCap - 1, -70})
        EXPECT_NEAR(GameValue(iMargin, R, oR), std::max(iMargin, -iCap) * dLoss, 1e-9) << c.Where(0) << " by " << iMargin;
    // Passing column 5 as the fourth argument cancels the last term, which is measured as the
    // distance below that value, so the base must be 0.
    const double dBase = ComputerRating(0, 0, 0, c.Int(5), 0);
    EXPECT_NEAR(dBase, 0, 1e-12) << c.Where(5);
    // An input of 0.5 counts as 0.25 before its weight, unlike the 10 and the 7 below, which enter
    // as they are.
    EXPECT_NEAR(ComputerRating(0.5, 0, 0, c.Int(5), 0), 0.25 * c.Real(1), 1e-9) << c.Where(1);
    EXPECT_NEAR(ComputerRating(0, 10, 0, c.Int(5), 0), 10 * c.Real(2), 1e-9) << c.Where(2);
    EXPECT_NEAR(ComputerRating(0, 0, 7, c.Int(5), 0), 7 * c.Real(3), 1e-9) << c.Where(3);
    EXPECT_NEAR(ComputerRating(0, 0, 0, c.Int(5), 0.5), 0.5 * c.Real(4), 1e-9) << c.Where(4);
    // The fourth argument is now 2, so the term is worth column 5 less 2, times column 6.
    EXPECT_NEAR(ComputerRating(0, 0, 0, 2, 0), (c.Int(5) - 2) * c.Real(6), 1e-9) << c.Where(6);

    const ReferenceRow& d = PollRef().Table("series_value").front();
    // Each weight is kept as a fraction in two columns, the numerator followed by the divisor.
    EXPECT_NEAR(SeriesValue(1000, 0, 0), 1000 * d.Real(0) / d.Real(1), 1e-12) << d.Where(0);
    EXPECT_NEAR(SeriesValue(0, 1000, 0), 1000 * d.Real(2) / d.Real(3), 1e-12) << d.Where(2);
    const auto [lo, hi] = DrawOf(d.Text(4));
    for (const int iRank : {lo - 1, lo, hi, hi + 1}) {
        // Inside the range the value falls by the same step with each rank. The neighbours lo - 1
        // and hi + 1 must give exactly nothing, so the range is closed at both ends.
        const double dWant = iRank >= lo && iRank <= hi ? (d.Real(5) - iRank) * d.Real(6) / d.Real(7) : 0;
        EXPECT_NEAR(SeriesValue(0, 0, iRank), dWant, 1e-12) << d.Where(4) << " computer rank " << iRank;
    }
}

TEST(PollTables, PreseasonPollValuesAndRecruitClassWeights) {
    for (const ReferenceRow& row : PollRef().Table("preseason_poll")) {
        const std::int16_t iPoll = row.Text(0) == "media" ? 1 : 2;
        // Equal values of 120 for the third and fourth arguments cancel the rank term and leave
        // the poll's constant.
        const double dBase = PreseasonPollValue(iPoll, 0, 120, 120, 0);
        EXPECT_NEAR(dBase, row.Real(2), 1e-9) << row.Where(2);
        // 900 points count as 9, a hundredth, before the weight.
        EXPECT_NEAR(PreseasonPollValue(iPoll, 900, 120, 120, 0) - dBase, 9 * row.Real(1), 1e-9) << row.Where(1);
        // 120 - 83 = 37 places above the neutral rank.
        EXPECT_NEAR(PreseasonPollValue(iPoll, 0, 120, 83, 0) - dBase, 37 * row.Real(3), 1e-9) << row.Where(3);
        EXPECT_NEAR(PreseasonPollValue(iPoll, 0, 120, 120, 60) - dBase, 60 * row.Real(4), 1e-9) << row.Where(4);
    }

    const auto w = PollRef().ByKey("recruit_class");
    const ReferenceRow& deep = w.at("deep");
    const ReferenceRow& shallow = w.at("shallow");
    // The third argument does two jobs: above 0 it selects the deep weights, and it is itself
    // weighted by column 3. At 1 it therefore adds deep.Real(3) once.
    EXPECT_NEAR(RecruitClassPoints(700, 0, 1), 700 * deep.Real(1) + deep.Real(3), 1e-9) << deep.Where(1);
    EXPECT_NEAR(RecruitClassPoints(0, 700, 1), 700 * deep.Real(2) + deep.Real(3), 1e-9) << deep.Where(2);
    EXPECT_NEAR(RecruitClassPoints(0, 0, 700), 700 * deep.Real(3), 1e-9) << deep.Where(3);
    // A third argument of 0 switches to the shallow weights, which have no third term here.
    EXPECT_NEAR(RecruitClassPoints(700, 0, 0), 700 * shallow.Real(1), 1e-9) << shallow.Where(1);
    EXPECT_NEAR(RecruitClassPoints(0, 700, 0), 700 * shallow.Real(2), 1e-9) << shallow.Where(2);
}

TEST(PollTables, SpreadByWeekBeforeShading) {
    for (const ReferenceRow& row : PollRef().Table("spread_week"))
        for (const int W : Edges(row.Text(0))) {
            // With all other inputs at 0, the spread is the home term of column 4 alone. It is
            // taken off again in the checks that follow.
            const double dHome = row.Real(4);
            EXPECT_NEAR(RawSpread(W, 0, 0, 0, 0), dHome, 1e-12) << row.Where(4) << " week " << W;
            // The term is the second value less the first, 460 - 100 = 360, and column 1 divides
            // it.
            EXPECT_NEAR(RawSpread(W, 100, 460, 0, 0) - dHome, 360 / row.Real(1), 1e-12) << row.Where(1) << " week " << W;
            // A dash means that ranks do not count in those weeks. It is tested first, so it is
            // not read as a number.
            const double dRank = row.Text(2) == "-" ? 0 : 7 / row.Real(2);
            EXPECT_NEAR(RawSpread(W, 0, 0, 7, 0) - dHome, dRank, 1e-12) << row.Where(2) << " week " << W;
            EXPECT_NEAR(RawSpread(W, 0, 0, 0, 12) - dHome, 12 / row.Real(3), 1e-12) << row.Where(3) << " week " << W;
        }
}

namespace {

// "(a, b]" as its two ends and whether each is closed.
struct Interval {
    // The open or closed state is kept for each end, because neighbouring bands share a limit that
    // belongs to just one of them.
    double lo, hi;
    bool bLoClosed, bHiClosed;
};
Interval IntervalOf(const std::string& s) {
    const auto iComma = s.find(',');
    // For "(3, 7]" the comma is at 2: the first part is "3" and the second " 7", whose leading
    // blank stod skips. The outer characters must be brackets, as they are cut off unread and only
    // '[' and ']' count as closed.
    return {std::stod(s.substr(1, iComma - 1)), std::stod(s.substr(iComma + 1, s.size() - iComma - 2)), s.front() == '[',
            s.back() == ']'};
}
// The values just inside both ends.
std::vector<double> Inside(const Interval& iv) {
    // An open end is replaced by a value 0.01 inside it, a closed one is used as it is: "(3, 7]"
    // gives 3.01 and 7.
    const double e = 0.01;
    return {iv.bLoClosed ? iv.lo : iv.lo + e, iv.bHiClosed ? iv.hi : iv.hi - e};
}

} // namespace

TEST(PollTables, SpreadLevelsAndShadingAtEveryEdgeWithBothEndsOfEachDraw) {
    const auto& gaps = PollRef().Table("spread_gap");
    for (const ReferenceRow& row : PollRef().Table("spread_bands")) {
        for (const double S : Inside(IntervalOf(row.Text(0))))
            for (std::size_t g = 0; g < gaps.size(); ++g)
                for (const double D : Inside(IntervalOf(gaps[g].Text(0)))) {
                    // Row g of spread_gap belongs to column 2 + g of spread_bands, so the two
                    // tables must keep the same order.
                    const std::size_t iCol = 2 + g; // the gap classes in the file's order
                    const std::string& sCell = row.Text(iCol);
                    // The spread's fixed part, its sign to the draw and the draw's range.
                    double dFixed = 0;
                    // Stays 0 for a cell without a draw, which then expects the fixed part alone.
                    int iSign = 0;
                    Range draw{0, 0};
                    std::size_t iAt = 0;
                    // A leading S keeps the raw spread as the fixed part. Other cells begin with a
                    // number that replaces it.
                    if (sCell[0] == 'S') {
                        dFixed = S;
                        iAt = 1;
                    } else {
                        // The search starts at 1 so that the minus of a negative number is not
                        // taken for the sign of the draw. For "-3" it finds nothing, and substr
                        // then takes the whole cell.
                        iAt = sCell.find_first_of("+-", 1);
                        dFixed = std::stod(sCell.substr(0, iAt));
                    }
                    // Fails for a plain "S" and also when nothing was found, as npos is larger
                    // than any size.
                    if (iAt < sCell.size()) {
                        iSign = sCell[iAt] == '+' ? 1 : -1;
                        draw = DrawOf(sCell.substr(iAt + 1));
                    }
                    // Without a draw both ends are 0, and the same check simply runs twice.
                    for (const int iDrawn : {draw.first, draw.second}) {
                        std::vector<double> draws;
                        if (iSign != 0)
                            draws.push_back(ranking_test::Draw(iDrawn, draw.first, draw.second));
                        platform::ScriptedRandom rnd(draws);
                        // Installed before ShadeSpread is called. Being declared after rnd, the
                        // scope ends first and does not outlive the source it refers to.
                        platform::RandomSourceScope scope(rnd);
                        // A marker to show whether ShadeSpread writes the level: in rows with
                        // "none" it must still be 99 afterwards.
                        std::int16_t iLevel = 99;
                        const double dGot = ShadeSpread(S, D, iLevel);
                        // For a fixed part of -3, a minus sign and a drawn 2, the result must be
                        // -5.
                        EXPECT_NEAR(dGot, dFixed + iSign * iDrawn, 1e-9)
                            << row.Where(iCol) << " raw " << S << " gap " << D << " drawn " << iDrawn;
                        EXPECT_EQ(iLevel, row.Text(1) == "none" ? 99 : row.Int(1)) << row.Where(1) << " raw " << S;
                        // The scripted draw must have been used up, so a result that is right
                        // without drawing still fails.
                        EXPECT_EQ(rnd.Remaining(), 0u) << row.Where(iCol) << " raw " << S;
                    }
                }
    }
}

TEST(PollTables, PlacesTieBreaksAndTheTopSixByRecord) {
    const auto limits = PollRef().ByKey("poll_limits");
    EXPECT_EQ(kLowerTableFrom, limits.at("lower table sorted by score from").Int(1));
    EXPECT_EQ(kMovedPlaces, limits.at("climbers and droppers through").Int(1));
    EXPECT_EQ(kLoserFloorThrough, limits.at("losers held below their old rank through").Int(1));
    EXPECT_EQ(kClosingSortFrom, limits.at("closing sort by score from").Int(1));

    const auto& rows = PollRef().Table("tie_breaks");
    // Must hold before the loop, which reads kTieBreaks by row number and would otherwise run past
    // its end. Entries and rows are compared in order, so their sequence matters too.
    ASSERT_EQ(std::size(kTieBreaks), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [lo, hi] = Band(rows[i].Text(0));
        const TieBreak& tb = kTieBreaks[i];
        EXPECT_TRUE(tb.iWeekFrom == lo && tb.iWeekTo == hi) << rows[i].Where(0);
        EXPECT_EQ(tb.iFrom, rows[i].Int(1)) << rows[i].Where(1);
        EXPECT_EQ(tb.iTo, rows[i].Int(2)) << rows[i].Where(2);
        EXPECT_EQ(tb.iMargin, rows[i].Int(3)) << rows[i].Where(3);
    }
    const ReferenceRow& weak = PollRef().Table("weak_schedule").front();
    EXPECT_EQ(kWeakScheduleWeekFrom, Band(weak.Text(0)).first) << weak.Where(0);
    EXPECT_EQ(kWeakScheduleWeekTo, Band(weak.Text(0)).second) << weak.Where(0);
    EXPECT_EQ(kWeakScheduleTop, weak.Int(1)) << weak.Where(1);
    EXPECT_EQ(kWeakScheduleAbove, weak.Int(2)) << weak.Where(2);

    for (const ReferenceRow& row : PollRef().Table("top_by_record")) {
        // There is one constant for all weeks, so each row must carry the same number in column 1.
        EXPECT_EQ(kTopByRecord, row.Int(1)) << row.Where(1);
        for (const int W : Edges(row.Text(0)))
            for (const int iLower : {-3, -1, 0, 1, 3})
                for (const int iUpper : {-3, -1, 0, 1, 3})
                    for (const int iLowerLosses : {0, 1, 2}) {
                        // The upper team is given 1 loss in the call below, so only a lower team
                        // with 0 losses has fewer. Equal records do not move up.
                        const bool bFewer = iLowerLosses < 1;
                        // The row's text picks the rule. With fewer losses and categories 1
                        // against 3, "at least the upper's" refuses the move, while the last rule
                        // allows it because 1 is above 0.
                        const bool bWant = row.Text(2) == "never"                  ? false
                                           : row.Text(2) == "at least the upper's" ? bFewer && iLower >= iUpper
                                                                                    : bFewer && iLower > 0;
                        EXPECT_EQ(TopSixMovesUp(W, iLowerLosses, 1, iLower, iUpper), bWant)
                            << row.Where(2) << " week " << W << " categories " << iLower << "/" << iUpper << " losses "
                            << iLowerLosses << " to 1";
                    }
    }
}
