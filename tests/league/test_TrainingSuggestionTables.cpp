// The suggested training split held against the copy in
// data/training_suggestion_tables.txt: each share's bands at both edges, the
// raising and lowering passes over every mix of the bands, the worked splits
// and the last class year that gets a suggestion.
#include "league/DevFixture.h"
#include "league/modOffseason.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace league_test;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

const ReferenceTables& TrainingRef() {
    static const ReferenceTables ref("tests/league/data/training_suggestion_tables.txt");
    return ref;
}

using Split = std::array<int, 5>; // shares 1 to 4 at their index

class TrainingSuggestionTables : public ::testing::Test {
protected:
    // The split suggested for the gaps (raw scale: the star gap is the gap of the overall values).
    Split Suggest(double dStarGap, int iWeightGap, int iIntelligence, int iYear = 2) {
        clsPlayer& p = league.AddPlayer(++m_lId, 2, 0, static_cast<std::int16_t>(iYear));
        p.SetCurrValue(50, 1);
        p.RestoreFutureValue(50 + dStarGap, 1);
        p.Weight = 200;
        p.iTargetWeight = static_cast<std::int16_t>(200 + iWeightGap);
        p.PlayerAttr().Intelligence = static_cast<std::int16_t>(iIntelligence);
        for (std::int16_t i = 1; i <= 4; ++i)
            p.SetTraining(i, 7);
        modOffseason::SuggestTraining(p.Id);
        return {0, p.GetTraining(1), p.GetTraining(2), p.GetTraining(3), p.GetTraining(4)};
    }
    DevLeague league;

private:
    std::int32_t m_lId = 0;
};

// The share of a band table whose first column is "above" (strictly).
int ShareAbove(const char* sTable, double dGap) {
    for (const ReferenceRow& row : TrainingRef().Table(sTable))
        if (row.Text(0) == "-" || dGap > row.Real(0))
            return row.Int(1);
    return -1;
}
int AcademicsShare(int iIntelligence) {
    for (const ReferenceRow& row : TrainingRef().Table("academics"))
        if ((row.Text(0) == "-" || iIntelligence >= row.Int(0)) && (row.Text(1) == "-" || iIntelligence <= row.Int(1)))
            return row.Int(2);
    return -1;
}

// The raising and lowering passes of the reference on three shares.
Split Passes(Split s) {
    const auto raise = TrainingRef().ByKey("raise"), lower = TrainingRef().ByKey("lower");
    int n = s[1] + s[2] + s[3];
    if (n < raise.at("sum below").Int(1))
        for (std::size_t i = 1; i <= 3; ++i) {
            const int k = raise.at("order").Int(i);
            if (s[k] < raise.at("share below").Int(1)) {
                s[k] += raise.at("step").Int(1);
                n += raise.at("step").Int(1);
            }
        }
    if (n > lower.at("sum above").Int(1))
        for (std::size_t i = 1; i <= 3; ++i) {
            const int k = lower.at("order").Int(i);
            if (s[k] > lower.at("share above").Int(1)) {
                s[k] -= lower.at("step").Int(1);
                n -= lower.at("step").Int(1);
            }
            if (n < lower.at("sum above").Int(1))
                break;
        }
    s[4] = 100 - n;
    return s;
}

} // namespace

TEST_F(TrainingSuggestionTables, EachShareAtBothEdgesOfItsBands) {
    // The other two gaps give 25 each, so that the sum needs neither pass.
    const double dMidStar = 1.0;
    const int iMidWeight = 10, iMidIntelligence = 50;
    for (const ReferenceRow& row : TrainingRef().Table("academics"))
        for (const char* sEdge : {"from", "to"}) {
            const std::size_t iCol = sEdge[0] == 'f' ? 0 : 1;
            if (row.Text(iCol) == "-")
                continue;
            EXPECT_EQ(Suggest(dMidStar, iMidWeight, row.Int(iCol))[3], row.Int(2)) << row.Where(iCol);
        }
    for (const ReferenceRow& row : TrainingRef().Table("strength")) {
        if (row.Text(0) == "-")
            continue;
        const int g = row.Int(0);
        for (const int iSign : {1, -1}) {
            EXPECT_EQ(Suggest(dMidStar, iSign * (g + 1), iMidIntelligence)[2], row.Int(1)) << row.Where(0) << " gap " << iSign * (g + 1);
            EXPECT_EQ(Suggest(dMidStar, iSign * g, iMidIntelligence)[2], ShareAbove("strength", g)) << row.Where(0) << " gap " << iSign * g;
            EXPECT_NE(ShareAbove("strength", g), row.Int(1)) << row.Where(0) << ": the edge cannot be told";
        }
    }
    for (const ReferenceRow& row : TrainingRef().Table("football")) {
        if (row.Text(0) == "-")
            continue;
        const double g = row.Real(0);
        EXPECT_EQ(Suggest(g + 0.01, iMidWeight, iMidIntelligence)[1], row.Int(1)) << row.Where(0) << " gap just above";
        EXPECT_EQ(Suggest(g, iMidWeight, iMidIntelligence)[1], ShareAbove("football", g)) << row.Where(0) << " gap on it";
    }
}

TEST_F(TrainingSuggestionTables, TheRaisingAndLoweringPassesOverEveryMixOfBands) {
    // A value inside every band of each share.
    std::vector<double> stars;
    std::vector<int> weights, minds;
    for (const ReferenceRow& row : TrainingRef().Table("football"))
        stars.push_back(row.Text(0) == "-" ? 0.2 : row.Real(0) + 0.25);
    for (const ReferenceRow& row : TrainingRef().Table("strength"))
        weights.push_back(row.Text(0) == "-" ? 2 : row.Int(0) + 2);
    for (const ReferenceRow& row : TrainingRef().Table("academics"))
        minds.push_back(row.Text(0) == "-" ? row.Int(1) : row.Int(0));
    const int iCap = TrainingRef().ByKey("raise").at("share below").Int(1);
    for (const double s : stars)
        for (const int w : weights)
            for (const int m : minds) {
                const Split want = Passes({0, ShareAbove("football", s), ShareAbove("strength", w), AcademicsShare(m), 0});
                const Split got = Suggest(s, w, m);
                if (want[4] < 0) {
                    // Every share at the cap: one pass cannot bring the sum to 100; any
                    // whole split without a negative share is fine.
                    EXPECT_EQ(want[1] + want[2] + want[3], 3 * iCap - 15) << "only all three at the cap stay above the limit";
                    EXPECT_EQ(got[1] + got[2] + got[3] + got[4], 100);
                    EXPECT_GE(got[4], 0);
                    continue;
                }
                EXPECT_EQ(got, want) << "star gap " << s << ", weight gap " << w << ", intelligence " << m;
            }
}

TEST_F(TrainingSuggestionTables, TheWorkedSplits) {
    for (const ReferenceRow& row : TrainingRef().Table("examples")) {
        const Split got = Suggest(row.Real(0), row.Int(1), row.Int(2));
        for (std::size_t i = 1; i <= 4; ++i)
            EXPECT_EQ(got[i], row.Int(2 + i)) << row.Where(2 + i);
    }
}

TEST_F(TrainingSuggestionTables, TheLastClassYearSuggested) {
    const ReferenceRow& row = TrainingRef().Table("year").front();
    EXPECT_NE(Suggest(2.5, 25, 30, row.Int(1))[1], 7) << row.Where(1);
    EXPECT_EQ(Suggest(2.5, 25, 30, row.Int(1) + 1), (Split{0, 7, 7, 7, 7})) << row.Where(1);
}
