// The training split a coach is advised to give a player.
#include "league/DevFixture.h"

#include "league/modOffseason.h"

#include <gtest/gtest.h>

#include <array>

using namespace league_test;

namespace {

class TrainingSuggestion : public ::testing::Test {
protected:
    // A player whose overall values (raw scale) and weight give the gaps.
    clsPlayer& Player(double dStarGap, std::int16_t iWeightGap, std::int16_t iIntelligence) {
        clsPlayer& p = league.AddPlayer(++m_lId, 2, 0);
        p.SetCurrValue(50, 1);
        p.RestoreFutureValue(50 + dStarGap, 1);
        p.Weight = 200;
        p.iTargetWeight = static_cast<std::int16_t>(200 - iWeightGap);
        p.PlayerAttr().Intelligence = iIntelligence;
        return p;
    }
    static std::array<std::int16_t, 4> Split(const clsPlayer& p) {
        return {p.GetTraining(1), p.GetTraining(2), p.GetTraining(3), p.GetTraining(4)};
    }
    DevLeague league;

private:
    std::int32_t m_lId = 0;
};

TEST_F(TrainingSuggestion, SharesFromTheThreeGaps) {
    struct Case {
        double dStarGap;
        std::int16_t iWeightGap, iIntelligence;
        std::array<std::int16_t, 4> split;
    };
    const Case cases[] = {
        {0.3, 3, 75, {20, 20, 15, 45}},   // 40, raised once to 55
        {0.5, 5, 60, {20, 20, 15, 45}},   // a gap on a threshold does not pass it
        {1.0, 10, 50, {25, 25, 25, 25}},
        {1.5, 12, 55, {35, 30, 25, 10}},
        {2.0, 20, 40, {30, 30, 35, 5}},   // 105: the first cut reaches 100 and the pass goes on
        {2.5, 25, 65, {40, 40, 10, 10}},
        {2.5, 25, 45, {35, 35, 30, 0}},   // 115, three cuts
        {2.5, 8, 35, {35, 25, 35, 5}},    // a share of exactly 25 is not cut
        {2.5, 25, 55, {35, 35, 25, 5}},   // 40, 40, 25
        {0.6, 25, 39, {25, 35, 35, 5}},   // 25, 40, 40: the 25 stays
        {2.5, -25, 39, {30, 30, 35, 5}},  // 40, 40, 40: cut until the sum is under 100
        {0.2, 16, 60, {15, 35, 10, 40}},  // 60 is left alone
        {1.2, 7, 20, {35, 25, 40, 0}},    // 100 is left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dStarGap << ", " << c.iWeightGap << ", " << c.iIntelligence);
        clsPlayer& p = Player(c.dStarGap, c.iWeightGap, c.iIntelligence);
        modOffseason::SuggestTraining(p.Id);
        EXPECT_EQ(Split(p), c.split);
    }
}

TEST_F(TrainingSuggestion, TheStarGapIsReadInTheLeaguesDisplayScale) {
    clsPlayer& p = Player(15, 0, 75); // 50 to 65: 1.5 to 3.5 stars
    modGlobals::g_oConfig->iOverallType = 4;
    modOffseason::SuggestTraining(p);
    EXPECT_EQ(p.GetTraining(1), 35) << "two stars are not above 2";
    modGlobals::g_oConfig->iOverallType = 1;
    p.SetCurrValue(50, 1);
    p.RestoreFutureValue(53, 1);
    modOffseason::SuggestTraining(p);
    EXPECT_EQ(p.GetTraining(1), 40) << "three raw points are";
}

TEST_F(TrainingSuggestion, PastHisSeniorYearOrUnknownNothingChanges) {
    clsPlayer& p = Player(2.5, 25, 30);
    p.iYear = 5;
    p.SetTraining(1, 70);
    p.SetTraining(4, 30);
    modOffseason::SuggestTraining(p);
    EXPECT_EQ(Split(p), (std::array<std::int16_t, 4>{70, 0, 0, 30}));
    modOffseason::SuggestTraining(999);
}

} // namespace
