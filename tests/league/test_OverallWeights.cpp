// A player's position formula held against the copy in
// data/overall_weights.txt: each rating's weight in the future overall and in
// the per-level values, adjusted by the position's factor or not (kickers and
// punters never), the running back's strength-and-speed pair and the
// quarterback's scrambling blend; and the position factors and display scales
// (data/position_factors.txt, data/rating_scales.txt) every rating is read
// through, and the play cards graded from the overalls (data/play_cards.txt).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/clsPlayer.h"
#include "league/modPlayerDev.h"
#include "league/modRatings.h"
#include "league/RatingNames.h"
#include "support/ReferenceTables.h"

using modRatings::Rating;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace overall_weights {

const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/league/data/overall_weights.txt");
    return ref;
}

using league_test::RatingNames;

// The position codes a row serves, and the code whose factors the future
// overall uses (the line's is the tackle's).
std::vector<std::int16_t> CodesOf(const std::string& s) {
    static const std::map<std::string, std::vector<std::int16_t>> m{
        {"QB", {1}}, {"RB", {2}}, {"FB", {3}}, {"WR", {4}}, {"TE", {5}}, {"OT, OG, C", {6, 7, 8}},
        {"DE", {9}}, {"DT", {10}}, {"ILB", {11}}, {"OLB", {12}}, {"CB", {13}}, {"FS", {14}}, {"SS", {15}},
        {"K", {16}}, {"P", {17}}};
    return m.at(s);
}

// A rating passed through the position's factor.
double Adjusted(Rating e, std::int16_t v, std::int16_t iPos) {
    switch (e) {
    case Rating::Hands: return modPlayerDev::AdjustHandsForPos(v, iPos);
    case Rating::Agility: return modPlayerDev::AdjustAgilityForPos(v, iPos);
    case Rating::Strength: return modPlayerDev::AdjustStrengthForPos(v, iPos);
    case Rating::Speed:
    case Rating::Acceleration: return modPlayerDev::AdjustSpeedForPos(v, iPos);
    case Rating::Jumping: return modPlayerDev::AdjustJumpingForPos(v, iPos);
    case Rating::Aggressiveness: return modPlayerDev::AdjustAggressivenessForPos(v, iPos);
    default: ADD_FAILURE() << "no factor for rating " << static_cast<int>(e); return v;
    }
}

// A player of the position with nothing but the given potentials, true and
// as a level-1 scout sees them.
clsPlayer With(std::int16_t iPos, const std::map<Rating, std::int16_t>& potentials) {
    clsPlayer p;
    p.pos = iPos;
    p.Weight = p.iTargetWeight = 220;
    for (const auto& [e, v] : potentials) {
        modRatings::TrueValue(p.PotPlayerAttr(), p.PotPlayerSkills(), e) = v;
        modRatings::WriteScouted(p.PotPlayerAttr(), p.PotPlayerSkills(), e, v, 1);
    }
    modPlayerDev::CalcOverall(p);
    return p;
}

double Weight(const std::string& sTable, const std::string& sKey) {
    return Ref().ByKey(sTable).at(sKey).Real(1);
}

} // namespace overall_weights

using namespace overall_weights;

// The formulas read each rating at all six levels at once: every rating, the
// personal traits among them, gives there what a read level by level gives.
TEST(OverallWeights, EveryRatingReadAtAllLevelsAtOnceAsLevelByLevel) {
    clsPlayerAttr attr;
    clsPlayerSkills skills;
    const int iLast = static_cast<int>(Rating::KickReturn);
    for (int i = 0; i <= iLast; ++i) {
        const auto e = static_cast<Rating>(i);
        modRatings::TrueValue(attr, skills, e) = static_cast<std::int16_t>(10 + i);
        for (std::int16_t k = 1; k <= 5; ++k)
            modRatings::WriteScouted(attr, skills, e, static_cast<std::int16_t>(50 + i - 7 * k), k);
    }
    for (int i = 0; i <= iLast; ++i) {
        const auto e = static_cast<Rating>(i);
        const std::array<std::int16_t, 6> ai = modRatings::ReadLevels(attr, skills, e);
        for (std::int16_t k = 0; k <= 5; ++k)
            EXPECT_EQ(ai[static_cast<std::size_t>(k)], modRatings::Read(attr, skills, e, k)) << i << " at " << k;
        EXPECT_EQ(ai[1] != 0, modRatings::IsScouted(e)) << i;
    }
}

TEST(OverallWeights, EveryPositionsWeightsAddUpToOne) {
    std::map<std::string, double> sums;
    for (const ReferenceRow& row : Ref().Table("weights"))
        sums[row.Text(0)] += row.Real(2);
    sums["RB"] += Weight("rb_pair", "greater") + Weight("rb_pair", "other");
    EXPECT_EQ(sums.size(), 15U);
    for (const auto& [sPos, d] : sums)
        EXPECT_NEAR(d, 1.0, 1e-9) << sPos;
}

TEST(OverallWeights, EachRatingCountsWithItsWeightInTheFutureOverallAndTheLevelValues) {
    constexpr std::int16_t v = 60;
    for (const ReferenceRow& row : Ref().Table("weights"))
        for (const std::int16_t iPos : CodesOf(row.Text(0))) {
            const Rating e = RatingNames().at(row.Text(1));
            const double w = row.Real(2);
            const std::int16_t iFactorPos = iPos >= 6 && iPos <= 8 ? 6 : iPos;
            const double dFuture = w * (row.Text(3) == "adjusted" ? Adjusted(e, v, iFactorPos) : v);
            const double dLevel = w * (row.Text(4) == "adjusted" ? Adjusted(e, v, iPos) : v);
            clsPlayer p = With(iPos, {{e, v}});
            // A quarterback's sum is blended with his scrambling (from the true ratings).
            const double dScramble = iPos == 1 ? Weight("qb_blend", "scrambling") * p.GetQBScrambling(1) : 0;
            const double dShare = iPos == 1 ? Weight("qb_blend", "formula") : 1;
            EXPECT_NEAR(p.FutureOverall, dScramble + dShare * dFuture, 1e-9) << row.Where(3) << " code " << iPos;
            EXPECT_NEAR(p.GetFutureValue(1), dScramble + dShare * dLevel, 1e-9) << row.Where(4) << " code " << iPos;
        }
}

TEST(OverallWeights, ARunningBacksGreaterFigureOfStrengthAndSpeedWeighsMore) {
    const double dGreater = Weight("rb_pair", "greater");
    const double dOther = Weight("rb_pair", "other");
    // Strength ahead, speed ahead.
    for (const auto& [iStrength, iSpeed] : {std::pair<std::int16_t, std::int16_t>{60, 20}, {20, 60}}) {
        const double s = modPlayerDev::AdjustStrengthForPos(iStrength, 2);
        const double f = modPlayerDev::AdjustSpeedForPos(iSpeed, 2);
        const bool bStrong = s > f;
        const double dWant = (bStrong ? dGreater : dOther) * s + (bStrong ? dOther : dGreater) * f;
        clsPlayer p = With(2, {{Rating::Strength, iStrength}, {Rating::Speed, iSpeed}});
        EXPECT_NEAR(p.FutureOverall, dWant, 1e-9) << "strength " << iStrength << " speed " << iSpeed;
    }
    // A tie of the adjusted figures: speed weighs more.
    for (std::int16_t st = 1; st <= 100; ++st)
        for (std::int16_t sp = 1; sp <= 100; ++sp)
            if (modPlayerDev::AdjustStrengthForPos(st, 2) == modPlayerDev::AdjustSpeedForPos(sp, 2) && st != sp) {
                clsPlayer p = With(2, {{Rating::Strength, st}, {Rating::Speed, sp}});
                const double a = modPlayerDev::AdjustSpeedForPos(sp, 2);
                EXPECT_NEAR(p.FutureOverall, dGreater * a + dOther * a, 1e-9);
                return;
            }
}

TEST(OverallWeights, EveryPositionFactorAtEveryValue) {
    // Agility, speed (also acceleration), strength, jumping, aggressiveness, hands.
    using Fn = std::int16_t (*)(std::int16_t, std::int16_t);
    const Fn afn[] = {modPlayerDev::AdjustAgilityForPos, modPlayerDev::AdjustSpeedForPos,
                      modPlayerDev::AdjustStrengthForPos, modPlayerDev::AdjustJumpingForPos,
                      modPlayerDev::AdjustAggressivenessForPos, modPlayerDev::AdjustHandsForPos};
    const ReferenceTables factors("tests/league/data/position_factors.txt");
    for (const ReferenceRow& row : factors.Table("factors"))
        for (std::size_t k = 0; k < 6; ++k)
            for (std::int16_t v = 0; v <= 120; ++v) {
                const auto iPos = static_cast<std::int16_t>(row.Int(0));
                const double d = row.Text(2 + k) == "none" ? v : std::nearbyint(v / row.Real(2 + k));
                EXPECT_EQ(afn[k](v, iPos), static_cast<std::int16_t>(std::min(100.0, d)))
                    << row.Where(2 + k) << " value " << v;
            }
}

TEST(OverallWeights, EveryScaleBandOnBothSidesOfItsThreshold) {
    const ReferenceTables scales("tests/league/data/rating_scales.txt");
    using Fn = double (*)(double);
    for (const auto& [sTable, fn] : {std::pair<const char*, Fn>{"stars", modPlayerDev::ConvertToStars},
                                     {"ten", modPlayerDev::ConvertToTenScale},
                                     {"twenty", modPlayerDev::ConvertToTwentyScale}}) {
        const auto& rows = scales.Table(sTable);
        for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
            const double dAbove = rows[i].Real(0);
            EXPECT_EQ(fn(dAbove + 0.01), rows[i].Real(1)) << rows[i].Where(1) << " just above";
            // The threshold itself belongs to the band below.
            EXPECT_EQ(fn(dAbove), rows[i + 1].Real(1)) << rows[i].Where(0) << " at the threshold";
        }
        EXPECT_EQ(fn(-5), rows.back().Real(1)) << rows.back().Where(1);
        EXPECT_EQ(fn(150), rows.front().Real(1)) << rows.front().Where(1);
    }
}

TEST(OverallWeights, EveryPlayCardAtEveryRating) {
    const ReferenceTables cards("tests/league/data/play_cards.txt");
    // The row of a rating: its band includes both ends.
    const auto RowOf = [&](const std::string& sTable, int r) -> const ReferenceRow& {
        for (const ReferenceRow& row : cards.Table(sTable))
            if ((row.Text(0) == "-" || r >= row.Int(0)) && (row.Text(1) == "-" || r <= row.Int(1)))
                return row;
        ADD_FAILURE() << sTable << ": no band holds " << r;
        return cards.Table(sTable).front();
    };
    for (std::int16_t r = -5; r <= 110; ++r) {
        clsPlayer p;
        modPlayerDev::AssignQBCard(p, r);
        EXPECT_EQ(p.GetCardQB(), RowOf("qb_card", r).Text(2)) << RowOf("qb_card", r).Where(2) << " rating " << r;
        for (const auto& [iIn, iOut, iCol] : {std::tuple{51, 50, 2}, {50, 50, 3}, {49, 50, 3}}) {
            modPlayerDev::AssignRBCard(p, r, static_cast<std::int16_t>(iIn), static_cast<std::int16_t>(iOut));
            const ReferenceRow& row = RowOf("rb_card", r);
            EXPECT_EQ(p.GetCardRB(), row.Text(static_cast<std::size_t>(iCol)))
                << row.Where(static_cast<std::size_t>(iCol)) << " rating " << r << " inside " << iIn;
        }
        modPlayerDev::AssignFBCard(p, r);
        EXPECT_EQ(p.CardFB, RowOf("fb_card", r).Int(2)) << RowOf("fb_card", r).Where(2) << " rating " << r;
        modPlayerDev::AssignWRRunCard(p, r);
        EXPECT_EQ(p.GetCardRB(), RowOf("wr_run_card", r).Text(2)) << RowOf("wr_run_card", r).Where(2) << " rating " << r;
    }
}
