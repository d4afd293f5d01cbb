// The rating sets: the scouted values per level, their clamp, and the plain
// access the save file uses.
#include "core/clsPlayerAttr.h"
#include "core/clsPlayerSkills.h"

#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every scouted rating's getter and setter, in declaration order (the order
// GetLevel and RestoreLevel count in).
template <class T>
struct Accessors {
    std::int16_t (T::*fnGet)(std::int16_t) const;
    void (T::*fnSet)(std::int16_t, std::int16_t);
};

const std::vector<Accessors<clsPlayerAttr>> kAttr = {
    {&clsPlayerAttr::GetAggressiveness, &clsPlayerAttr::SetAggressiveness},
    {&clsPlayerAttr::GetDiscipline, &clsPlayerAttr::SetDiscipline},
    {&clsPlayerAttr::GetIntelligence, &clsPlayerAttr::SetIntelligence},
    {&clsPlayerAttr::GetWorkEthic, &clsPlayerAttr::SetWorkEthic},
    {&clsPlayerAttr::GetInstincts, &clsPlayerAttr::SetInstincts},
    {&clsPlayerAttr::GetMaturity, &clsPlayerAttr::SetMaturity},
    {&clsPlayerAttr::GetStrength, &clsPlayerAttr::SetStrength},
    {&clsPlayerAttr::GetSpeed, &clsPlayerAttr::SetSpeed},
    {&clsPlayerAttr::GetAgility, &clsPlayerAttr::SetAgility},
    {&clsPlayerAttr::GetAcceleration, &clsPlayerAttr::SetAcceleration},
    {&clsPlayerAttr::GetJumping, &clsPlayerAttr::SetJumping},
    {&clsPlayerAttr::GetEndurance, &clsPlayerAttr::SetEndurance},
    {&clsPlayerAttr::GetDurability, &clsPlayerAttr::SetDurability},
    {&clsPlayerAttr::GetArmStrength, &clsPlayerAttr::SetArmStrength},
};

const std::vector<Accessors<clsPlayerSkills>> kSkills = {
    {&clsPlayerSkills::GetHands, &clsPlayerSkills::SetHands},
    {&clsPlayerSkills::GetPassAccuracy, &clsPlayerSkills::SetPassAccuracy},
    {&clsPlayerSkills::GetPassTouch, &clsPlayerSkills::SetPassTouch},
    {&clsPlayerSkills::GetRunning, &clsPlayerSkills::SetRunning},
    {&clsPlayerSkills::GetRouteRunning, &clsPlayerSkills::SetRouteRunning},
    {&clsPlayerSkills::GetRunBlock, &clsPlayerSkills::SetRunBlock},
    {&clsPlayerSkills::GetPassBlock, &clsPlayerSkills::SetPassBlock},
    {&clsPlayerSkills::GetPassRush, &clsPlayerSkills::SetPassRush},
    {&clsPlayerSkills::GetPointOfAttack, &clsPlayerSkills::SetPointOfAttack},
    {&clsPlayerSkills::GetTackling, &clsPlayerSkills::SetTackling},
    {&clsPlayerSkills::GetCoverage, &clsPlayerSkills::SetCoverage},
    {&clsPlayerSkills::GetLongSnapping, &clsPlayerSkills::SetLongSnapping},
    {&clsPlayerSkills::GetPuntAccuracy, &clsPlayerSkills::SetPuntAccuracy},
    {&clsPlayerSkills::GetPuntLength, &clsPlayerSkills::SetPuntLength},
    {&clsPlayerSkills::GetKickAccuracy, &clsPlayerSkills::SetKickAccuracy},
    {&clsPlayerSkills::GetKickStrength, &clsPlayerSkills::SetKickStrength},
    {&clsPlayerSkills::GetKickoffLength, &clsPlayerSkills::SetKickoffLength},
    {&clsPlayerSkills::GetPuntReturn, &clsPlayerSkills::SetPuntReturn},
    {&clsPlayerSkills::GetKickReturn, &clsPlayerSkills::SetKickReturn},
};

// Each setter stores into its own rating at its own level only, and GetLevel
// counts the ratings in declaration order.
template <class T>
void ExpectEverySetterKeepsToItsOwnRating(const std::vector<Accessors<T>>& accessors) {
    ASSERT_EQ(static_cast<int>(accessors.size()), T::kScoutedRatings);
    T set;
    for (std::size_t i = 0; i < accessors.size(); ++i)
        (set.*accessors[i].fnSet)(static_cast<std::int16_t>(20 + i), 3);
    for (std::size_t i = 0; i < accessors.size(); ++i) {
        EXPECT_EQ((set.*accessors[i].fnGet)(3), 20 + static_cast<int>(i)) << "rating " << i;
        EXPECT_EQ(set.GetLevel(static_cast<int>(i), 3), 20 + static_cast<int>(i)) << "rating " << i;
        for (std::int16_t iLevel : {1, 2, 4, 5})
            EXPECT_EQ((set.*accessors[i].fnGet)(iLevel), 0) << "rating " << i << " level " << iLevel;
    }
}

} // namespace

TEST(clsPlayerRatingSets, EverySetterKeepsToItsOwnRatingAndLevel) {
    ExpectEverySetterKeepsToItsOwnRating(kAttr);
    ExpectEverySetterKeepsToItsOwnRating(kSkills);
    // The current value is untouched by the scouted values.
    clsPlayerAttr a;
    a.Speed = 120; // not limited
    a.SetSpeed(40, 2);
    EXPECT_EQ(a.Speed, 120);
}

TEST(clsPlayerRatingSets, SetterClampsWhatItStores) {
    // RandomInteger(1, 10) is Int(10u) + 1.
    const struct {
        std::int16_t iValue;
        double dDraw; // used only for values of 0 or less
        std::int16_t iStored;
    } cases[] = {
        {150, -1, 99}, {100, -1, 99}, {99, -1, 99}, {50, -1, 50}, {1, -1, 1},
        {0, 0.0, 1},   {0, 0.95, 10}, {-3, 0.42, 5}, {-32768, 0.1, 2},
    };
    for (const auto& c : cases) {
        // One fresh draw per call that needs it, none otherwise.
        platform::ScriptedRandom source(c.dDraw >= 0 ? std::vector<double>{c.dDraw, c.dDraw} : std::vector<double>{});
        platform::RandomSourceScope scope(source);
        clsPlayerAttr a;
        clsPlayerSkills s;
        a.SetSpeed(c.iValue, 4);
        s.SetKickReturn(c.iValue, 5);
        EXPECT_EQ(a.GetSpeed(4), c.iStored) << c.iValue;
        EXPECT_EQ(s.GetKickReturn(5), c.iStored) << c.iValue;
        EXPECT_EQ(source.Remaining(), 0u) << c.iValue;
    }
}

TEST(clsPlayerRatingSets, RestoreLevelStoresAsGivenAndLevelsOutsideOneToFiveAreIgnored) {
    clsPlayerSkills s;
    s.RestoreLevel(9, 2, 0);   // Tackling, never scouted
    s.RestoreLevel(18, 5, 120); // KickReturn
    EXPECT_EQ(s.GetTackling(2), 0);
    EXPECT_EQ(s.GetKickReturn(5), 120);

    platform::ScriptedRandom none({});
    platform::RandomSourceScope scope(none);
    s.SetHands(50, 0);
    s.SetHands(50, 6);
    s.RestoreLevel(19, 1, 7);
    s.RestoreLevel(-1, 1, 7);
    EXPECT_EQ(s.GetHands(0), 0);
    EXPECT_EQ(s.GetHands(6), 0);
    EXPECT_EQ(s.GetLevel(19, 1), 0);
    for (std::int16_t i = 1; i <= 5; ++i)
        EXPECT_EQ(s.GetHands(i), 0);
}

TEST(clsPlayerRatingSets, DefensiveReturnGradeRoundsHalvesToEven) {
    const struct {
        std::int16_t iSpeed, iAcceleration;
        std::int32_t lExpected;
    } cases[] = {{51, 49, 50}, {50, 54, 51}, {0, 0, 0}, {100, 100, 100}, {53, 55, 54}};
    for (const auto& c : cases) {
        clsPlayerAttr a;
        a.Speed = c.iSpeed;
        a.Acceleration = c.iAcceleration;
        EXPECT_EQ(a.GetDefReturn(), c.lExpected) << c.iSpeed << "/" << c.iAcceleration;
    }
}
