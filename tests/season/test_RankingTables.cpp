// The rankings' bands held against the copy in data/ranking_tables.txt: the
// letter of every season grade, and the fans' place, win and prestige bands at
// both edges with the weights of their score.
#include "season/RankingBands.h"
#include "season/modRanking.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

using namespace modRanking::bands;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// The file is read on the first call and the same tables serve the later ones, so rows may be held
// by reference or pointer for a whole test.
const ReferenceTables& RankingRef() {
    static const ReferenceTables ref("tests/season/data/ranking_tables.txt");
    return ref;
}

} // namespace

TEST(RankingTables, LetterOfEveryGrade) {
    const auto& rows = RankingRef().Table("letter_grade");
    // The scan takes the first row whose limit the grade reaches, so the file has to list limits
    // from the highest down. A row marked "-" has no limit, and the last row catches a grade that
    // reaches none.
    for (int g = -5; g <= 110; ++g) {
        const ReferenceRow* pRow = &rows.back();
        for (const ReferenceRow& row : rows)
            if (row.Text(0) != "-" && g >= row.Int(0)) {
                pRow = &row;
                break;
            }
        EXPECT_EQ(modRanking::GetLetterGrade(static_cast<std::int16_t>(g)), pRow->Text(1)) << pRow->Where(1) << " grade " << g;
    }
}

TEST(RankingTables, FansPlaceWinAndPrestigeBandsAtBothEdges) {
    const ReferenceRow& top = RankingRef().Table("fan_place").front();
    for (const double n : {40.0, 120.0}) {
        EXPECT_EQ(PlaceBand(static_cast<std::int16_t>(top.Int(0)), n), top.Int(1)) << top.Where(0);
        const auto& shares = RankingRef().Table("fan_place_share");
        // The loop stops one short because it also reads row i + 1. The upper edge of a band is
        // exclusive: a share of 0.25 with n = 40 would put the edge at 10, so place 9 belongs to
        // row i and place 10 to row i + 1.
        for (std::size_t i = 0; i + 1 < shares.size(); ++i) {
            // The last place below n x share, and the place at it (a whole number for these n).
            const int iAt = static_cast<int>(n * shares[i].Real(0) + 0.5);
            // Places up to the fixed top row belong to that row whatever n is, so a share edge
            // falling inside it is skipped.
            if (iAt - 1 > top.Int(0)) {
                EXPECT_EQ(PlaceBand(static_cast<std::int16_t>(iAt - 1), n), shares[i].Int(1)) << shares[i].Where(1) << " n " << n;
            }
            if (iAt > top.Int(0)) {
                EXPECT_EQ(PlaceBand(static_cast<std::int16_t>(iAt), n), shares[i + 1].Int(1)) << shares[i + 1].Where(1) << " n " << n;
            }
        }
        EXPECT_EQ(PlaceBand(static_cast<std::int16_t>(n), n), shares.back().Int(1));
    }

    const auto& win = RankingRef().Table("fan_win");
    EXPECT_EQ(WinBand(1.0), win.front().Int(1)) << win.front().Where(1);
    EXPECT_EQ(WinBand(0.99), win[1].Int(1)) << win[1].Where(1);
    // These limits are exclusive, so a value equal to a row's limit already takes the next row's
    // band.
    for (std::size_t i = 1; i + 1 < win.size(); ++i) {
        EXPECT_EQ(WinBand(win[i].Real(0) + 0.001), win[i].Int(1)) << win[i].Where(1) << " just above";
        EXPECT_EQ(WinBand(win[i].Real(0)), win[i + 1].Int(1)) << win[i + 1].Where(1) << " at the edge above";
    }
    EXPECT_EQ(WinBand(0), win.back().Int(1));

    const auto& pres = RankingRef().Table("fan_prestige");
    // The top limit differs from those below it: 80 itself is in the first band, and 79.99 drops
    // to the second.
    EXPECT_EQ(PrestigeBand(80), pres.front().Int(1)) << pres.front().Where(1);
    EXPECT_EQ(PrestigeBand(79.99), pres[1].Int(1)) << pres[1].Where(1);
    for (std::size_t i = 1; i + 1 < pres.size(); ++i) {
        EXPECT_EQ(PrestigeBand(pres[i].Real(0) + 0.01), pres[i].Int(1)) << pres[i].Where(1) << " just above";
        EXPECT_EQ(PrestigeBand(pres[i].Real(0)), pres[i + 1].Int(1)) << pres[i + 1].Where(1) << " at the edge above";
    }
    EXPECT_EQ(PrestigeBand(0), pres.back().Int(1));
}

TEST(RankingTables, FansScoreWeightsAndTheNewInterest) {
    const auto score = RankingRef().ByKey("fan_score");
    const double T = 65, V = 85, D = 40, P = 55;
    // Five games and four are the two sides of the switch between weight rows.
    for (const auto& [iGames, sKey] : {std::pair{5, "5 or more"}, std::pair{4, "fewer"}}) {
        const ReferenceRow& w = score.at(sKey);
        // The file's weights come in the order P, V, T, D with the divisor last, while FanScore
        // takes T, V, D, P.
        const double dWant = (w.Real(1) * P + w.Real(2) * V + w.Real(3) * T + w.Real(4) * D) / w.Real(5);
        EXPECT_NEAR(FanScore(T, V, D, P, static_cast<std::int16_t>(iGames)), dWant, 1e-9) << w.Where(0);
    }
    const auto fresh = RankingRef().ByKey("fan_new");
    for (const auto& [bSeason, sKey] : {std::pair{true, "season"}, std::pair{false, "out of season"}}) {
        const ReferenceRow& w = fresh.at(sKey);
        EXPECT_NEAR(FanInterest(bSeason, 70, 50, 30), w.Real(1) * 70 + w.Real(2) * 50 + w.Real(3) * 30, 1e-9) << w.Where(0);
    }
}
