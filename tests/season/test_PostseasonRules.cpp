// The postseason's selection rules held against the copy in
// data/postseason_rules.txt: the series numbers of every year, the wins and
// scores of the ordinary bowls at their edges, the series pools' scores and
// limits, the sixteen-team seed scores and every slot and game of the bracket.
#include "season/PostseasonBands.h"
#include "season/modPostseason.h"
#include "support/ReferenceCells.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace modPostseason::bands;
using namespace testing_support::cells;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// The tables are read on the first call and kept for the whole run, so the references to rows that
// the tests hold stay valid.
const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/season/data/postseason_rules.txt");
    return ref;
}

// "2000 - place" as 2000.
double Base(const ReferenceRow& row, std::size_t iCol) {
    // Cuts the cell at the marker, so only the number in front of it is parsed. A cell without the
    // marker is passed to stod whole, and one that does not start with a number throws.
    const std::string& s = row.Text(iCol);
    return std::stod(s.substr(0, s.find(" - place")));
}

} // namespace

TEST(PostseasonRules, SeriesNumbersOfEveryYearRemainder) {
    // Column 0 is the year's remainder by 4 and columns 1 to 4 are the numbers of the four bowls.
    // 2020 to 2023 give remainders 0 to 3; 2101 gives 1 again, far from the others, to show that
    // only the remainder counts.
    for (const ReferenceRow& row : Ref().Table("series_numbers"))
        for (const int iYear : {2020, 2021, 2022, 2023, 2101})
            if (iYear % 4 == row.Int(0)) {
                const auto got = modPostseason::SeriesNumbersForYear(static_cast<std::int16_t>(iYear));
                for (std::size_t i = 0; i < 4; ++i)
                    EXPECT_EQ(got[i], row.Int(1 + i)) << row.Where(1 + i) << " year " << iYear;
            }
}

TEST(PostseasonRules, BowlWinsAndTheAtLargeOrderAtTheirEdges) {
    const auto wins = Ref().ByKey("bowl_wins");
    EXPECT_EQ(kPresetWins, wins.at("preset").Int(1)) << wins.at("preset").Where(1);
    EXPECT_EQ(kTieInWins, wins.at("tie-in").Int(1)) << wins.at("tie-in").Where(1);
    EXPECT_EQ(kAtLargeWins, wins.at("at large").Int(1)) << wins.at("at large").Where(1);
    EXPECT_EQ(kTieInOrders, Band(Ref().Table("tie_in_orders").front().Text(0)).second);

    for (const ReferenceRow& row : Ref().Table("at_large_score")) {
        const auto [lo, hi] = Band(row.Text(0));
        for (const int W : {lo, hi})
            for (const double P : {0.0, 55.5, 100.0})
                for (const int C : {1, 37, 200}) {
                    // A dash in column 3 marks a row scored by weights, whose columns 1 and 2
                    // multiply the prestige shortfall and the computer place plus 20. With weights
                    // 0.3 and 0.7, prestige 90 and place 20 give 3 + 28 = 31. Other rows add the
                    // fixed amount in column 3 to the computer place.
                    const double dWant = row.Text(3) == "-" ? (100 - P) * row.Real(1) + (C + 20) * row.Real(2)
                                                            : C + row.Real(3);
                    EXPECT_NEAR(AtLargeScore(static_cast<std::int16_t>(W), P, static_cast<std::int16_t>(C)), dWant, 1e-9)
                        << row.Where(1) << " wins " << W << " prestige " << P << " computer place " << C;
                }
    }
}

TEST(PostseasonRules, SeriesPoolScoresAndLimits) {
    const auto pool = Ref().ByKey("series_pool");
    const ReferenceRow& ranked = pool.at("champion ranked");
    // The computer place of 40 must have no effect while the champion has a place in the ranking.
    for (const int iPlace : {Band(ranked.Text(1)).first, Band(ranked.Text(1)).second})
        EXPECT_EQ(ChampionScore(static_cast<std::int16_t>(iPlace), 40), iPlace) << ranked.Where(3);
    const ReferenceRow& unranked = pool.at("champion unranked");
    // Place 0 means unranked, and the score then comes from the computer place: 40 + 10 = 50. The
    // 50 is written out here, so a change to the rule has to be made here as well as in the table.
    EXPECT_EQ(ChampionScore(0, 40), 50) << unranked.Where(3);

    const ReferenceRow& top = pool.at("top places of conferences without a bid");
    EXPECT_EQ(kNonBidTopPlaces, Band(top.Text(1)).second) << top.Where(1);
    for (const int iPlace : {1, 6})
        EXPECT_EQ(NonBidScore(static_cast<std::int16_t>(iPlace)), Base(top, 3) - iPlace) << top.Where(3);

    const ReferenceRow& ind = pool.at("independent");
    const auto [lo, hi] = Band(ind.Text(1));
    const int iWins = ind.Int(2);
    // Tries both ends of the band and the place just past it, each with one win too few, just
    // enough and 12. Four of the nine cases qualify: places lo and hi with enough wins.
    for (const int iPlace : {lo, hi, hi + 1})
        for (const int W : {iWins - 1, iWins, 12}) {
            const bool bWant = iPlace >= lo && iPlace <= hi && W >= iWins;
            EXPECT_EQ(IndependentQualifies(static_cast<std::int16_t>(iPlace), static_cast<std::int16_t>(W)), bWant)
                << ind.Where(1) << " place " << iPlace << " wins " << W;
        }
    for (const int iPlace : {lo, hi})
        EXPECT_EQ(IndependentScore(static_cast<std::int16_t>(iPlace)), Base(ind, 3) - iPlace) << ind.Where(3);

    const ReferenceRow& fill = pool.at("unplaced teams while the pool is short");
    EXPECT_EQ(kPoolFillFrom, Band(fill.Text(1)).first) << fill.Where(1);
    EXPECT_EQ(kPoolFillThrough, Band(fill.Text(1)).second) << fill.Where(1);
    for (const int iPlace : {kPoolFillFrom, kPoolFillThrough})
        EXPECT_EQ(PoolFillScore(static_cast<std::int16_t>(iPlace)), Base(fill, 3) - iPlace) << fill.Where(3);
    EXPECT_EQ(kPoolTarget, static_cast<std::size_t>(Ref().Table("series_pool_short").front().Int(0)));

    const ReferenceRow& seeds = Ref().Table("four_team_seeds").front();
    // The seeds in the code start at index 1, the table's columns at 0.
    for (std::size_t s = 1; s <= 4; ++s)
        EXPECT_EQ(kFourTeamSeeds[s], seeds.Int(s - 1)) << seeds.Where(s - 1);
}

TEST(PostseasonRules, SixteenTeamSeedScoresAndEveryBracketSlotAndGame) {
    EXPECT_EQ(kField, Ref().Table("field").front().Int(0));
    for (const ReferenceRow& row : Ref().Table("auto_bid_score")) {
        const auto [lo, hi] = Band(row.Text(0));
        for (const int iPlace : {lo, hi}) {
            // A ranked champion scores his place; the other rows want the computer place plus ten,
            // here 30 + 10 = 40.
            const double dWant = row.Text(1) == "place" ? iPlace : 30 + 10;
            EXPECT_EQ(AutoBidScore(static_cast<std::int16_t>(iPlace), 30), dWant) << row.Where(1) << " place " << iPlace;
        }
    }
    EXPECT_EQ(kRankedPlaces, Band(Ref().Table("auto_bid_score").front().Text(0)).second);

    // Column 0 selects the round and each further column is a slot, listing every seed that can
    // reach it.
    for (const ReferenceRow& row : Ref().Table("bracket_slots"))
        for (std::size_t s = 1; s < row.Size(); ++s)
            for (const int iSeed : Numbers(row.Text(s)))
                EXPECT_EQ(BracketSlot(static_cast<std::int16_t>(iSeed), static_cast<std::int16_t>(row.Int(0))), s)
                    << row.Where(s) << " seed " << iSeed;

    for (const ReferenceRow& row : Ref().Table("round_games")) {
        std::vector<std::string> want;
        std::stringstream ss(row.Text(1));
        std::string sGame;
        // Splits a cell such as "1 v 4 at 3, 2 v 3 at 2" into its games and drops the blanks after
        // each comma. The comparison below is by text and order, so spacing inside a game matters
        // too.
        while (std::getline(ss, sGame, ','))
            want.push_back(sGame.substr(sGame.find_first_not_of(' ')));
        std::vector<std::string> got;
        for (const Pairing& p : RoundPairings(static_cast<std::int16_t>(row.Int(0))))
            got.push_back(std::to_string(p.a) + " v " + std::to_string(p.b) + " at " + std::to_string(p.iSite));
        EXPECT_EQ(got, want) << row.Where(1);
    }
    // Week 18 is the first round, paired straight from the seeds, so there are no earlier winners
    // to pair.
    EXPECT_TRUE(RoundPairings(18).empty());
}
