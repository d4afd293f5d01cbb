/*
 * Tests the functions that turn player ratings into star, ten-point and twenty-point scales, into
 * grades adjusted for position, into play cards, and into overalls with values for five scouting
 * levels. The first tests call the conversions directly, from tables of inputs and expected
 * results that mostly sit on both sides of a band edge. The later ones build whole players with
 * Uniform, change single ratings with SetAll and then run the Calc function of one position. That
 * order matters, because the results are computed during the Calc call and read back from the
 * player.
 */
#include <gtest/gtest.h>

#include "league/modPlayerDev.h"

using namespace modPlayerDev;

namespace {

// One input with its expected result on each of the three scales, which do not change at the same
// values.
struct ScaleCase {
    double dValue;
    double dStars;
    double dTen;
    double dTwenty;
};

} // namespace

// A value has to exceed a threshold to earn the higher step: 79.01 gives five stars and 79 gives
// 4.5. The same pair moves the ten scale from 8 to 9 but leaves the twenty scale at 15. Below the
// lowest threshold the result stays at 1, even for -5. Exact comparison of doubles works here
// because the expected results are whole or half numbers.
TEST(modPlayerDev, ScalesUseExclusiveThresholds) {
    const ScaleCase cases[] = {
        {79.01, 5, 9, 15},  {79, 4.5, 8, 15},  {50.5, 2, 3, 6},   {50, 1.5, 2, 5},
        {45, 1, 1, 4},      {46, 1.5, 2, 4},   {84, 5, 9, 17},    {85, 5, 10, 17},
        {92, 5, 10, 19},    {93, 5, 10, 20},   {38, 1, 1, 1},     {39, 1, 1, 2},
        {100, 5, 10, 20},   {0, 1, 1, 1},      {-5, 1, 1, 1},     {54, 2, 3, 7},
        {54.5, 2.5, 4, 7},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.dValue);
        EXPECT_EQ(ConvertToStars(c.dValue), c.dStars);
        EXPECT_EQ(ConvertToTenScale(c.dValue), c.dTen);
        EXPECT_EQ(ConvertToTwentyScale(c.dValue), c.dTwenty);
    }
}

TEST(modPlayerDev, TwentyScaleStepsEveryThreePoints) {
    // Just above each floor the result rises by one; on the floor it does not.
    double dPrev = ConvertToTwentyScale(38);
    // The loop visits nineteen floors, 38, 41 and so on up to 92, so the expected result climbs
    // from 1 to 20.
    for (int iFloor = 38; iFloor <= 92; iFloor += 3) {
        EXPECT_EQ(ConvertToTwentyScale(iFloor), dPrev) << iFloor;
        EXPECT_EQ(ConvertToTwentyScale(iFloor + 0.5), dPrev + 1) << iFloor;
        dPrev += 1;
    }
}

// An adjusted rating is the raw one divided by a factor for the position, rounded to a whole
// number with halves going to the even neighbour, and limited to 100. With a factor of 0.8, a 2
// becomes 2.5 and then 2, while a 6 becomes 7.5 and then 8.
TEST(modPlayerDev, PositionFactorsDivideRoundAndCap) {
    struct Case {
        // The adjusting functions share this signature, so one table can mix them; a change to one
        // signature stops the table from compiling.
        std::int16_t (*fn)(std::int16_t, std::int16_t);
        std::int16_t iValue;
        std::int16_t iPos;
        std::int16_t iExpected;
        const char* sWhat;
    };
    // Position codes without a factor, and codes that are unknown or negative, return the rating
    // unchanged. The limit of 100 still applies to them, as the 120 of code 17 shows.
    const Case cases[] = {
        {AdjustSpeedForPos, 54, 6, 90, "OT speed 54 / 0.6"},
        {AdjustSpeedForPos, 61, 6, 100, "OT speed 61 capped"},
        {AdjustStrengthForPos, 45, 1, 75, "QB strength 45 / 0.6"},
        {AdjustHandsForPos, 80, 4, 80, "WR hands factor 1"},
        {AdjustAgilityForPos, 99, 16, 99, "K agility unchanged"},
        {AdjustAgilityForPos, 2, 3, 2, "FB agility 2.5 to even"},
        {AdjustAgilityForPos, 6, 3, 8, "FB agility 7.5 to even"},
        {AdjustJumpingForPos, 60, 10, 80, "DT jumping 60 / 0.75"},
        {AdjustHandsForPos, 66, 9, 100, "DE hands 110 capped"},
        {AdjustAggressivenessForPos, 85, 1, 100, "QB aggressiveness 85 / 0.85"},
        {AdjustAggressivenessForPos, 68, 15, 76, "SS aggressiveness 75.6"},
        {AdjustJumpingForPos, 55, 7, 100, "OG jumping 55 / 0.55"},
        {AdjustSpeedForPos, 72, 12, 80, "OLB speed 72 / 0.9"},
        {AdjustStrengthForPos, 120, 17, 100, "P capped without factor"},
        {AdjustHandsForPos, 50, 18, 50, "AL has no factor"},
        {AdjustHandsForPos, 50, 0, 50, "unknown code"},
        {AdjustHandsForPos, 50, -3, 50, "negative code"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.fn(c.iValue, c.iPos), c.iExpected) << c.sWhat;
    }
    // Zero stays zero at every position, for every factor.
    for (std::int16_t iPos = 0; iPos <= 18; ++iPos) {
        for (auto fn : {AdjustAgilityForPos, AdjustSpeedForPos, AdjustStrengthForPos,
                        AdjustJumpingForPos, AdjustAggressivenessForPos, AdjustHandsForPos}) {
            EXPECT_EQ(fn(0, iPos), 0) << iPos;
        }
    }
}

// --- Play cards ---

#include <string>

#include "core/clsPlayer.h"
#include "league/modRatings.h"
#include "platform/Random.h"

TEST(modPlayerDev, PassingAndRunningCardsByRating) {
    struct QBCase {
        std::int16_t iRating;
        const char* sCard;
    };
    // The first element names its type because the nested braces after it cannot supply one for
    // the deduced list. Most ratings come in pairs that mark the top and bottom of a band, such as
    // 77 and 74 for QB52.
    for (const QBCase& c : {QBCase{120, "QB51"}, {78, "QB51"}, {77, "QB52"}, {74, "QB52"}, {73, "QB41"}, {70, "QB41"},
                            {69, "QB42"}, {66, "QB42"}, {65, "QB31"}, {61, "QB31"}, {60, "QB32"}, {56, "QB32"},
                            {55, "QB33"}, {51, "QB33"}, {50, "QB21"}, {46, "QB21"}, {45, "QB22"}, {41, "QB22"},
                            {40, "QB23"}, {-5, "QB23"}}) {
        clsPlayer p;
        AssignQBCard(p, c.iRating);
        EXPECT_EQ(p.GetCardQB(), c.sCard) << c.iRating;
    }
    struct RBCase {
        std::int16_t iRating, iInside, iOutside;
        const char* sCard;
    };
    for (const RBCase& c : {RBCase{81, 90, 10, "RB51"}, {81, 10, 90, "RB51"}, {80, 10, 90, "RB52"}, {74, 1, 1, "RB52"},
                            {73, 50, 50, "RB4O1"}, {70, 51, 50, "RB4I1"}, {69, 50, 51, "RB4O2"}, {66, 60, 50, "RB4I2"},
                            {65, 1, 1, "RB3O1"}, {60, 2, 1, "RB3I2"}, {51, 1, 1, "RB3O3"}, {50, 2, 1, "RB2I1"},
                            {45, 1, 1, "RB2O2"}, {40, 2, 1, "RB2I3"}, {0, 1, 1, "RB2O3"}}) {
        clsPlayer p;
        AssignRBCard(p, c.iRating, c.iInside, c.iOutside);
        EXPECT_EQ(p.GetCardRB(), c.sCard) << c.iRating << " " << c.iInside << "/" << c.iOutside;
    }
    struct WRCase {
        std::int16_t iRating;
        const char* sCard;
    };
    // A receiver's run card is stored in the same field as a running back's. Its best card is
    // RB4O2, however high the rating, and the cards listed are all on the outside.
    for (const WRCase& c : {WRCase{95, "RB4O2"}, {71, "RB4O2"}, {70, "RB3O1"}, {61, "RB3O1"}, {60, "RB3O2"},
                            {56, "RB3O2"}, {55, "RB3O3"}, {51, "RB3O3"}, {50, "RB2O1"}, {46, "RB2O1"},
                            {45, "RB2O2"}, {41, "RB2O2"}, {40, "RB2O3"}}) {
        clsPlayer p;
        AssignWRRunCard(p, c.iRating);
        EXPECT_EQ(p.GetCardRB(), c.sCard) << c.iRating;
    }
    struct FBCase {
        std::int16_t iRating, iCard;
    };
    // Fullback cards are numbers, and a larger number is not a better card: 5 is the top band and
    // 41 the one below it.
    for (const FBCase& c : {FBCase{99, 5}, {76, 5}, {75, 41}, {68, 41}, {67, 42}, {60, 42}, {59, 31}, {50, 31},
                            {49, 32}, {30, 32}, {29, 2}, {-3, 2}}) {
        clsPlayer p;
        AssignFBCard(p, c.iRating);
        EXPECT_EQ(p.CardFB, c.iCard) << c.iRating;
    }
}

// --- Overalls and level values ---

namespace {

// A player whose every rating, true and scouted, current and potential, is v
// (current) or vPot (potential), at his target weight.
clsPlayer Uniform(const char* sPos, std::int16_t v, std::int16_t vPot) {
    clsPlayer p;
    p.SetPos(sPos);
    p.Weight = p.iTargetWeight = 220;
    // The loop runs from the first enum value through KickReturn, so a rating added after
    // KickReturn would keep its default and the player would no longer be uniform.
    for (int i = 0; i <= static_cast<int>(modRatings::Rating::KickReturn); ++i) {
        const auto r = static_cast<modRatings::Rating>(i);
        modRatings::TrueValue(p.PlayerAttr(), p.PlayerSkills(), r) = v;
        modRatings::TrueValue(p.PotPlayerAttr(), p.PotPlayerSkills(), r) = vPot;
        for (std::int16_t k = 1; k <= 5; ++k) {
            modRatings::WriteScouted(p.PlayerAttr(), p.PlayerSkills(), r, v, k);
            modRatings::WriteScouted(p.PotPlayerAttr(), p.PotPlayerSkills(), r, vPot, k);
        }
    }
    return p;
}

// Overrides one rating after Uniform, in either the current or the potential set. The true value
// and the five scouted ones change together, so overalls and level values see the same input.
void SetAll(clsPlayer& p, bool bPotential, modRatings::Rating r, std::int16_t v) {
    clsPlayerAttr& a = bPotential ? p.PotPlayerAttr() : p.PlayerAttr();
    clsPlayerSkills& s = bPotential ? p.PotPlayerSkills() : p.PlayerSkills();
    modRatings::TrueValue(a, s, r) = v;
    for (std::int16_t k = 1; k <= 5; ++k)
        modRatings::WriteScouted(a, s, r, v, k);
}

} // namespace

TEST(modPlayerDev, QuarterbackLevelValuesSpreadOutsideTheMiddle) {
    // With scouted values equal to the true ones and potentials equal to the
    // current ratings, the future overall is the level value before its spread.
    for (std::int16_t v = 1; v <= 99; v += 2) {
        clsPlayer p = Uniform("QB", v, v);
        // The script holds one draw for each level. Odd values of v alternate between a draw of 0,
        // which shifts a level by 5, and one just under 1, which shifts it by 8.
        platform::ScriptedRandom src(std::vector<double>(5, v % 4 == 1 ? 0.0 : 0.99999));
        platform::RandomSourceScope scope(src);
        modPlayerDev::CalcQBOverall(p);
        const double dPre = p.FutureOverall;
        // An overall from 45 to 65 inclusive is left alone and must use no draws. Above that range
        // the shift is added, and below it the shift is subtracted.
        const bool bSpread = dPre > 65 || dPre < 45;
        EXPECT_EQ(src.Used(), bSpread ? 5u : 0u) << "v " << v;
        const double dShift = v % 4 == 1 ? 5 : 8;
        for (std::int16_t k = 1; k <= 5; ++k) {
            const double dExpected = dPre > 65 ? dPre + dShift : dPre < 45 ? dPre - dShift : dPre;
            EXPECT_NEAR(p.GetCurrValue(k), dExpected, 1e-9) << "v " << v << " level " << k << ": nothing clamps";
        }
        EXPECT_FALSE(p.GetCardQB().empty());
        EXPECT_EQ(p.GetCardRB().substr(0, 3), "QBS");
    }
}

TEST(modPlayerDev, FutureLevelValuesNeverFallBelowCurrentOnes) {
    clsPlayer p = Uniform("OG", 80, 40);
    modPlayerDev::CalcOLOverall(p);
    EXPECT_LT(p.FutureOverall, p.CurrOverall) << "the overall itself has no floor";
    for (std::int16_t k = 1; k <= 5; ++k)
        EXPECT_EQ(p.GetFutureValue(k), p.GetCurrValue(k));
}

// Both players are rated alike, and potentials of 70 over current ratings of 60 keep the floor
// under the future values from taking effect.
TEST(modPlayerDev, WeightShrinksOnlyTheCurrentLevelValues) {
    clsPlayer fit = Uniform("DT", 60, 70);
    clsPlayer heavy = Uniform("DT", 60, 70);
    heavy.Weight = static_cast<std::int16_t>(heavy.iTargetWeight + 40); // factor 0.65
    modPlayerDev::CalcDTOverall(fit);
    modPlayerDev::CalcDTOverall(heavy);
    EXPECT_EQ(heavy.FutureOverall, fit.FutureOverall);
    for (std::int16_t k = 1; k <= 5; ++k) {
        EXPECT_NEAR(heavy.GetCurrValue(k), 0.65 * fit.GetCurrValue(k), 1e-9);
        EXPECT_EQ(heavy.GetFutureValue(k), fit.GetFutureValue(k));
    }
}

TEST(modPlayerDev, RunningBackWeighsWhatHisCeilingFavours) {
    using modRatings::Rating;
    struct Case {
        std::int16_t iPotStrength, iPotSpeed; // graded for RB: strength / 0.7, speed / 1.0
        double dSpeedWeight, dStrengthWeight;
        char cSide;
    };
    const Case cases[] = {
        {70, 100, 0.15, 0.05, 'O'}, // equal graded (100 and 100): speed leads, outside card
        {63, 80, 0.05, 0.15, 'I'},  // 90 against 80: strength leads, inside card
        {49, 80, 0.15, 0.05, 'O'},
    };
    for (const Case& c : cases) {
        // Returns the value at level 3, so the difference between two calls isolates the weight of
        // the single rating that changed.
        auto levelValue = [&](std::int16_t iSpeed, std::int16_t iStrength) {
            clsPlayer p = Uniform("RB", 60, 60);
            SetAll(p, true, Rating::Strength, c.iPotStrength);
            SetAll(p, true, Rating::Speed, c.iPotSpeed);
            // At the levels his scouted strength may well lead his speed.
            SetAll(p, false, Rating::Speed, iSpeed);
            SetAll(p, false, Rating::Strength, iStrength);
            modPlayerDev::CalcRBOverall(p);
            // The fourth character is the side only on cards for ratings up to 73; RB52 has a
            // digit there. The back must therefore stay below 74.
            EXPECT_EQ(p.GetCardRB()[3], c.cSide) << p.GetCardRB();
            return p.GetCurrValue(3);
        };
        const double dBase = levelValue(40, 63);
        EXPECT_NEAR(levelValue(50, 63) - dBase, 10 * c.dSpeedWeight, 1e-9) << c.iPotStrength;
        // Lowering strength from 63 to 56 lowers its grade from 90 to 80, because both are divided
        // by 0.7. The level value therefore falls by ten times the strength weight.
        EXPECT_NEAR(levelValue(40, 56) - dBase, -10 * c.dStrengthWeight, 1e-9) << c.iPotStrength;
    }
}

TEST(modPlayerDev, DefensiveBacksGradeHandsOnlyInLevelValues) {
    using modRatings::Rating;
    // Current ratings well below, so the level's future value is stored as it is.
    clsPlayer with = Uniform("CB", 10, 50);
    clsPlayer without = Uniform("CB", 10, 50);
    SetAll(with, true, Rating::Hands, 45);
    SetAll(without, true, Rating::Hands, 1);
    modPlayerDev::CalcCBOverall(with);
    modPlayerDev::CalcCBOverall(without);
    // The overall takes hands as they are, so 45 against 1 makes a difference of 44 times 0.05, or
    // 2.2.
    EXPECT_NEAR(with.FutureOverall - without.FutureOverall, 0.05 * 44, 1e-9);
    // 45 graded by the corner's 0.9 is 50; 1 stays 1.
    EXPECT_NEAR(with.GetFutureValue(2) - without.GetFutureValue(2), 0.05 * 49, 1e-9);
}

TEST(modPlayerDev, KickingCardsByTheirOwnThresholds) {
    struct Case {
        const char* sPos;
        double dForm;          // with every rating 0 the overalls equal the form
        std::int16_t iKickoff; // true current KickoffLength
        std::int16_t iFG, iKO, iPunt;
    };
    const Case cases[] = {
        {"P", 79.0, 0, 4, 1, 4},  {"P", 79.01, 0, 5, 1, 5}, {"P", 50, 0, 3, 1, 3},  {"P", 0, 80, 1, 5, 1},
        {"P", 0, 79, 1, 4, 1},    {"P", 0, 30, 1, 2, 1},    {"K", 50, 0, 2, 1, 2},  {"K", 77.5, 0, 5, 1, 5},
        {"K", 77, 0, 4, 1, 4},    {"K", 47, 0, 1, 1, 1},    {"K", 0, 78, 3, 5, 1},  {"K", 0, 77, 3, 4, 1},
        {"K", 0, 36, 1, 2, 1},    {"K", 0, 35, 1, 1, 1},
    };
    for (const Case& c : cases) {
        clsPlayer p = Uniform(c.sPos, 0, 0);
        p.dGameScore = c.dForm;
        // Only the current kickoff rating is raised; the potential one stays at 0.
        SetAll(p, false, modRatings::Rating::KickoffLength, c.iKickoff);
        std::string(c.sPos) == "P" ? modPlayerDev::CalcPOverall(p) : modPlayerDev::CalcKOverall(p);
        SCOPED_TRACE(::testing::Message() << c.sPos << " form " << c.dForm << " kickoff " << c.iKickoff);
        EXPECT_EQ(p.CardKO, c.iKO);
        // The expected field goal and punt cards count only in rows where the kickoff rating is 0;
        // in the other rows they are not compared.
        if (c.iKickoff == 0) {
            EXPECT_EQ(p.CardFG, c.iFG);
            EXPECT_EQ(p.CardPunt, c.iPunt);
        }
    }
}
