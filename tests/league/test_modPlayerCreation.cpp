// The shared steps of player generation, driven with scripted draws where the
// exact numbers matter and with a seeded source where ranges do.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "core/clsPlayer.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerCreationTables.h"
#include "league/modRatings.h"
#include "platform/Random.h"

using namespace modPlayerCreation;
using modRatings::Rating;

namespace {

// The uniform value that makes RandomInteger(1, 100) come out as iRoll.
double D100Of(int iRoll) {
    // Aims at the middle of the roll's hundredth, so rounding cannot tip it into the next roll.
    // For 71 it gives 0.705, and 70.5 cut to 70 plus 1 is 71.
    return (iRoll - 1) / 100.0 + 0.005;
}

constexpr double kLowest = 0.0;
// Just under 1, which a uniform draw never reaches. It picks the last value of a range: for 1 to
// 100, 99.999 cut to 99 plus 1 is 100.
constexpr double kHighest = 0.99999;

} // namespace

// --- Scouting error ---

TEST(ScoutingError, OutOfRangeLevelGivesZeroWithoutDrawing) {
    // The script is empty, so a level outside 1 to 5 has to be turned away before the first draw.
    // Used confirms it.
    platform::ScriptedRandom src({});
    platform::RandomSourceScope scope(src);
    for (std::int16_t iLevel : {0, 6, -1})
        EXPECT_EQ(GetScoutingError(iLevel, 0), 0);
    EXPECT_EQ(src.Used(), 0u);
}

// The table fixes both ends of the error for a sign, a level and a spread. At level 5 with spread
// 0 a plus error runs from 4 to 8 and a minus error from 3 to 8; spread 1 makes both run from 4 to
// 9.
TEST(ScoutingError, SizesBySignLevelAndTable) {
    struct Case {
        std::int16_t iLevel, iSpread;
        double u1, u2, u3;
        std::int16_t iExpected;
    };
    // u1 picks the sign (0.5 and up: plus), u2 the plus size, u3 the minus size.
    const Case cases[] = {
        {1, 0, 0.5, kLowest, 0.3, 1},   {1, 0, 0.5, kHighest, 0.3, 2},  {1, 0, 0.49, 0.3, kHighest, -2},
        {1, 0, 0.0, 0.3, kLowest, -1},  {4, 0, 0.9, kHighest, 0.0, 6},  {5, 0, 0.9, kLowest, 0.0, 4},
        {5, 0, 0.9, kHighest, 0.0, 8},  {5, 0, 0.1, 0.0, kLowest, -3},  {5, 0, 0.1, 0.0, kHighest, -8},
        {5, 1, 0.9, kHighest, 0.0, 9},  {5, 1, 0.9, kLowest, 0.0, 4},   {5, 1, 0.1, 0.0, kLowest, -4},
        {5, 1, 0.1, 0.0, kHighest, -9}, {1, 1, 0.9, kHighest, 0.0, 3},  {2, 0, 0.1, 0.0, kHighest, -4},
    };
    for (const Case& c : cases) {
        platform::ScriptedRandom src({c.u1, c.u2, c.u3});
        platform::RandomSourceScope scope(src);
        EXPECT_EQ(GetScoutingError(c.iLevel, c.iSpread), c.iExpected)
            << "level " << c.iLevel << " spread " << c.iSpread << " u1 " << c.u1;
        // The fixed number of draws matters to the scripts further down, which supply three values
        // for each rating and level.
        EXPECT_EQ(src.Used(), 3u) << "all three numbers are drawn whichever sign wins";
    }
}

// --- Scouting pass ---

TEST(ScoutingNoise, SkipsAbsentRatingsAndStartsEachPassFromTheTruth) {
    clsPlayerAttr a;
    clsPlayerSkills s;
    // The true Tackling is 0, so the pass must skip it and leave these five values alone.
    for (std::int16_t k = 1; k <= 5; ++k)
        s.SetTackling(44, k); // left from an earlier pass
    // The script below is consumed in visiting order, so swapping the two blocks of draws would
    // give the plus errors to Coverage.
    a.Acceleration = 50;      // visited first (attributes before skills)
    s.Coverage = 50;
    // Acceleration: five small plus errors; Coverage: five small minus errors.
    std::vector<double> u;
    for (int i = 0; i < 5; ++i)
        u.insert(u.end(), {0.9, kLowest, 0.0});
    for (int i = 0; i < 5; ++i)
        u.insert(u.end(), {0.0, 0.0, kLowest});
    // The second pass gets the same draws and must give the same values. If it built on the first,
    // Acceleration at level 1 would be 52 instead of 51.
    for (int iPass = 0; iPass < 2; ++iPass) {
        platform::ScriptedRandom src(u);
        platform::RandomSourceScope scope(src);
        ApplyScoutingNoise(a, s);
        // Two ratings at five levels with three draws each use up all 30 numbers, which also shows
        // that the ratings at 0 drew nothing.
        EXPECT_EQ(src.Remaining(), 0u);
    }
    // Place 0 is filler so that the level can be the index. The smallest plus errors are 1, 2, 3,
    // 4, 4 and the smallest minus errors 1, 2, 3, 4, 3, each applied to 50.
    const std::int16_t aiPlus[] = {0, 51, 52, 53, 54, 54};
    const std::int16_t aiMinus[] = {0, 49, 48, 47, 46, 47};
    for (std::int16_t k = 1; k <= 5; ++k) {
        EXPECT_EQ(a.GetAcceleration(k), aiPlus[k]) << "level " << k;
        EXPECT_EQ(s.GetCoverage(k), aiMinus[k]) << "level " << k;
        EXPECT_EQ(s.GetTackling(k), 44) << "a rating at 0 keeps what it held";
    }
}

TEST(ScoutingNoise, ClampsAtTheEnds) {
    clsPlayerAttr a;
    clsPlayerSkills s;
    a.Speed = 99;
    s.Hands = 2;
    std::vector<double> u;
    // Speed: level 4 gets +6 (stored as 99); the other levels -1, -2, -3, -4 (any).
    for (int k = 1; k <= 5; ++k)
        k == 4 ? u.insert(u.end(), {0.9, kHighest, 0.0}) : u.insert(u.end(), {0.0, 0.0, 0.0});
    // Hands: levels 1 to 4 plus, level 5 -3 which makes -1: a guess of 1 to 10 (0.55 -> 6).
    for (int k = 1; k <= 4; ++k)
        u.insert(u.end(), {0.9, 0.0, 0.0});
    // The fourth number is needed because 2 - 3 falls below the scale, and such a value is
    // replaced by a fresh guess instead of being set to the lowest one.
    u.insert(u.end(), {0.0, 0.0, kLowest, 0.55});
    platform::ScriptedRandom src(u);
    platform::RandomSourceScope scope(src);
    ApplyScoutingNoise(a, s);
    EXPECT_EQ(src.Remaining(), 0u);
    // 99 + 6 = 105 is cut to 99. The upper end is a plain limit and takes no extra draw.
    EXPECT_EQ(a.GetSpeed(4), 99);
    EXPECT_EQ(a.GetSpeed(1), 98);
    EXPECT_EQ(s.GetHands(5), 6);
    EXPECT_EQ(s.GetHands(1), 3);
}

// --- Class-year tier ---

TEST(ClassYearTier, RulesByYearTierAndRolls) {
    using Fn = std::int16_t (*)(std::int16_t, const clsPlayer&);
    // Both functions take the same steps but with different limits. In the junior rows the limits
    // of the second are 10 lower, 70 against 80, 10 against 20 and 60 against 70, so a high tier
    // is kept more often.
    const Fn Y = AdjustTierForYear;
    const Fn A = AdjustTierForYearAlt;
    struct Case {
        Fn fn;
        std::int16_t iYear, iRedshirt, iTier;
        // Lists exactly the rolls the rule should use. An empty list means the tier is settled by
        // year and tier alone.
        std::vector<int> aiRolls;
        std::int16_t iExpected;
        const char* sWhat;
    };
    // Most pairs of rows sit on either side of a limit. A junior of tier 5 who rolls 80 fails to
    // keep it, since that takes 81, and his second roll decides: 21 gives tier 4 and 20 gives tier
    // 3. A redshirt of 2 moves the player one year on, while 1 does not.
    const Case cases[] = {
        {Y, 4, 0, 5, {}, 5, "senior keeps his tier"},
        {A, 3, 2, 5, {}, 5, "junior with the redshirt used counts as a senior"},
        {Y, 5, 0, 3, {}, 3, "fifth year as senior"},
        {Y, 4, 0, 6, {}, 6, "senior above tier 5 passes through"},
        {Y, 2, 2, 4, {71}, 4, "redshirt sophomore handled as junior"},
        {Y, 1, 1, 4, {81}, 3, "freshman redshirted this season is still a freshman"},
        {Y, 0, 0, 4, {81}, 3, "year 0 as freshman"},
        {Y, 1, 0, 1, {}, 1, "tier-1 freshman stays"},
        {Y, 2, 0, 3, {}, 2, "tier-3 sophomore becomes 2 without a roll"},
        {A, 2, 0, 3, {}, 2, "tier-3 sophomore becomes 2 without a roll"},
        {Y, 3, 0, 3, {}, 3, "tier-3 junior stays"},
        {Y, 1, 0, 0, {}, 0, "tier 0 passes through"},
        {A, 1, 0, -2, {}, -2, "negative tier passes through"},
        {Y, 3, 0, 5, {81}, 5, "junior keeps 5 above 80"},
        {Y, 3, 0, 5, {80, 21}, 4, ""},
        {Y, 3, 0, 5, {80, 20}, 3, ""},
        {A, 3, 0, 5, {71}, 5, "junior keeps 5 above 70"},
        {A, 3, 0, 5, {70, 11}, 4, ""},
        {A, 3, 0, 5, {70, 10}, 3, ""},
        {Y, 3, 0, 4, {71}, 4, ""},
        {Y, 3, 0, 4, {70}, 3, ""},
        {A, 3, 0, 4, {61}, 4, ""},
        {A, 3, 0, 4, {60}, 3, ""},
        {Y, 2, 0, 5, {56}, 4, ""},
        {Y, 2, 0, 5, {55, 21}, 3, ""},
        {Y, 2, 0, 5, {55, 20}, 2, ""},
        {A, 2, 0, 5, {46}, 4, ""},
        {A, 2, 0, 5, {45, 11}, 3, ""},
        {A, 2, 0, 5, {45, 10}, 2, ""},
        {Y, 2, 0, 4, {41}, 3, ""},
        {A, 2, 0, 4, {40}, 2, ""},
        {Y, 1, 0, 5, {91}, 4, ""},
        {Y, 1, 0, 6, {91}, 4, "tier above 5 handled like 5"},
        {Y, 1, 0, 5, {90, 36}, 3, ""},
        {Y, 1, 0, 5, {90, 35}, 2, ""},
        {A, 1, 0, 5, {81}, 4, ""},
        {A, 1, 0, 5, {80, 26}, 3, ""},
        {A, 1, 0, 5, {80, 25}, 2, ""},
        {Y, 1, 0, 4, {81}, 3, ""},
        {Y, 1, 0, 4, {80, 16}, 2, ""},
        {Y, 1, 0, 4, {80, 15}, 1, "tier-4 freshman drops to 1"},
        {A, 1, 0, 4, {76}, 3, ""},
        {A, 1, 0, 4, {75, 11}, 2, ""},
        {A, 1, 0, 4, {75, 10}, 1, ""},
        {Y, 1, 0, 3, {46}, 2, ""},
        {Y, 1, 0, 2, {45}, 1, "tiers 2 and 3 share one freshman rule"},
        {A, 1, 0, 3, {41}, 2, ""},
        {A, 1, 0, 2, {40}, 1, ""},
    };
    for (const Case& c : cases) {
        std::vector<double> u;
        for (int r : c.aiRolls)
            u.push_back(D100Of(r));
        platform::ScriptedRandom src(u);
        platform::RandomSourceScope scope(src);
        clsPlayer p;
        p.iYear = c.iYear;
        p.iRedshirt = c.iRedshirt;
        EXPECT_EQ(c.fn(c.iTier, p), c.iExpected)
            << (c.fn == Y ? "first" : "alt") << " year " << c.iYear << " rs " << c.iRedshirt << " tier " << c.iTier
            << " " << c.sWhat;
        // A roll left over would mean that the function settled the tier earlier than the row
        // says.
        EXPECT_EQ(src.Remaining(), 0u) << "a second roll only when the first did not decide";
    }
}

// --- Current values from potentials ---

TEST(CurrentFromPotential, BandsOfThePotential) {
    using Fn = std::int16_t (*)(std::int16_t, std::int16_t, std::int16_t);
    struct Case {
        Fn fn;
        std::int16_t iPot, iLow, iHigh;
        // The smallest draw takes off the least, so iAtLowest is the higher of the two results.
        std::int16_t iAtLowest, iAtHighest; // with the smallest and largest draw
    };
    const Fn Fr = CurrentFromPotentialFr, So = CurrentFromPotentialSo, Jr = CurrentFromPotentialJr;
    // The limits passed in count just above 60: a freshman at 90 loses 10 to 25. From 41 to 60 he
    // loses 7 to 15 whatever the limits are, from 21 to 40 he loses 3 to 10, and from 20 down 0 to
    // 5. The result can drop below zero, as 0 to -5 shows, so callers have to clamp it.
    const Case cases[] = {
        {Fr, 90, 10, 25, 80, 65}, {Fr, 61, 10, 25, 51, 36}, {Fr, 60, 10, 25, 53, 45}, {Fr, 55, 10, 25, 48, 40},
        {Fr, 41, 10, 25, 34, 26}, {Fr, 40, 10, 25, 37, 30}, {Fr, 21, 10, 25, 18, 11}, {Fr, 20, 10, 25, 20, 15},
        {Fr, 0, 10, 25, 0, -5},   {So, 61, 5, 10, 56, 51},  {So, 60, 5, 10, 55, 50},  {So, 40, 5, 10, 37, 34},
        {So, 20, 5, 10, 20, 15},  {Jr, 61, 0, 7, 61, 54},   {Jr, 60, 0, 7, 58, 53},   {Jr, 40, 0, 7, 40, 35},
    };
    for (const Case& c : cases) {
        for (double u : {kLowest, kHighest}) {
            platform::ScriptedRandom src({u});
            platform::RandomSourceScope scope(src);
            EXPECT_EQ(c.fn(c.iPot, c.iLow, c.iHigh), u == kLowest ? c.iAtLowest : c.iAtHighest) << "pot " << c.iPot;
        }
    }
    platform::ScriptedRandom none({});
    platform::RandomSourceScope scope(none);
    // At 20 and below a junior already has his potential, so an empty script is enough.
    EXPECT_EQ(CurrentFromPotentialJr(20, 0, 7), 20) << "a junior's low rating needs no draw";
}

// --- Personal attributes ---

namespace {

// The starting values lie outside the rating scale in the wrong order, so the first value added
// sets both ends.
struct Seen {
    int lo = 1000, hi = -1000;
    void Add(int v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

} // namespace

// Sets one potential at a time, generates many players and compares the smallest and largest
// current rating with the expected range. The ranges match the functions above: a freshman with a
// Speed potential of 90 gets 90 - 25 = 65 to 90 - 10 = 80. A junior with redshirt 2 keeps his full
// Instincts like a senior.
TEST(PersonalAttributes, CurrentRatingsFollowTheClassYear) {
    // Tier 0 keeps the tier block from overwriting the potential instincts.
    struct Case {
        const char* sPos;
        std::int16_t iYear, iRedshirt;
        Rating eRating;
        std::int16_t iPot;
        int iLo, iHi;
    };
    const Case cases[] = {
        {"TE", 1, 0, Rating::Speed, 90, 65, 80},
        {"TE", 1, 0, Rating::Speed, 55, 40, 48},
        {"TE", 2, 0, Rating::Acceleration, 90, 70, 80},
        {"TE", 3, 0, Rating::Strength, 90, 70, 80},
        {"TE", 4, 0, Rating::Jumping, 90, 81, 86},
        {"TE", 3, 0, Rating::Instincts, 90, 83, 90},
        {"TE", 3, 2, Rating::Instincts, 90, 90, 90},
        {"TE", 4, 0, Rating::ArmStrength, 70, 70, 70},
        {"TE", 2, 0, Rating::LongSnapping, 90, 70, 80},
        {"C", 3, 0, Rating::LongSnapping, 90, 80, 85},
        {"QB", 1, 0, Rating::Running, 90, 65, 75},
        {"QB", 4, 0, Rating::Hands, 90, 81, 86},
        {"TE", 1, 0, Rating::KickReturn, 90, 75, 80},
        {"TE", 4, 0, Rating::PuntReturn, 70, 70, 70},
    };
    platform::Randomize(5);
    for (const Case& c : cases) {
        Seen seen;
        // The ends have to be hit exactly. The widest range here has 16 values, so 400 players
        // reach both ends with near certainty, and the fixed seed makes the outcome repeat.
        for (int n = 0; n < 400; ++n) {
            clsPlayer p;
            p.SetPos(c.sPos);
            p.iYear = c.iYear;
            p.iRedshirt = c.iRedshirt;
            // The potential must be in place first, because the current rating is worked out from
            // it.
            modRatings::TrueValue(p.PotPlayerAttr(), p.PotPlayerSkills(), c.eRating) = c.iPot;
            GeneratePersonalAttributes(p, 0);
            seen.Add(modRatings::TrueValue(p.PlayerAttr(), p.PlayerSkills(), c.eRating));
        }
        EXPECT_EQ(seen.lo, c.iLo) << c.sPos << " year " << c.iYear << " rating " << static_cast<int>(c.eRating);
        EXPECT_EQ(seen.hi, c.iHi) << c.sPos << " year " << c.iYear << " rating " << static_cast<int>(c.eRating);
    }
}

TEST(PersonalAttributes, OnlyTheirOwnPositionsDeriveRunningHandsAndSnapping) {
    platform::Randomize(6);
    for (int n = 0; n < 200; ++n) {
        clsPlayer p;
        p.SetPos("WR");
        // A senior is close to his potential, so if either skill were derived from the 90 here it
        // would land far above the limit of 10 checked below.
        p.iYear = 4;
        p.PotPlayerSkills().LongSnapping = 90;
        p.PotPlayerSkills().Running = 90;
        GeneratePersonalAttributes(p, 3);
        // Not derived: still 0 before the clamp, so a guess of 1 to 10 after it.
        EXPECT_LE(p.PlayerSkills().LongSnapping, 10);
        EXPECT_LE(p.PlayerSkills().Running, 10);
    }
}

TEST(PersonalAttributes, TierZeroSkipsTheTierBlock) {
    platform::Randomize(7);
    Seen adaptability;
    for (int n = 0; n < 2000; ++n) {
        clsPlayer p;
        p.SetPos("QB");
        p.iYear = 2;
        GeneratePersonalAttributes(p, 0);
        const clsPlayerAttr& a = p.PlayerAttr();
        ASSERT_TRUE(a.Discipline >= 25 && a.Discipline <= 100);
        // These four stay at 0 and are not lifted by the clamp, unlike Endurance and Intelligence
        // below.
        ASSERT_EQ(a.WorkEthic, 0);
        ASSERT_EQ(a.Durability, 0);
        ASSERT_EQ(a.CharacterRisk, 0);
        ASSERT_EQ(a.Leadership, 0);
        ASSERT_EQ(p.PotPlayerAttr().Instincts, 0);
        // Lifted by the clamp only.
        ASSERT_TRUE(a.Endurance >= 1 && a.Endurance <= 10);
        ASSERT_TRUE(a.Intelligence >= 1 && a.Intelligence <= 10);
        // A quarterback gets no return ceiling; the clamp's guess becomes it.
        ASSERT_TRUE(p.PlayerSkills().KickReturn >= 1 && p.PlayerSkills().KickReturn <= 10);
        ASSERT_EQ(p.PotPlayerSkills().KickReturn, p.PlayerSkills().KickReturn);
        ASSERT_EQ(p.PotPlayerSkills().PuntReturn, p.PlayerSkills().PuntReturn);
        adaptability.Add(a.Adaptability);
    }
    // Adaptability is rolled even for tier 0. Over 2000 players both ends of its range, 27 and 60,
    // must turn up.
    EXPECT_EQ(adaptability.lo, 27);
    EXPECT_EQ(adaptability.hi, 60);
}

TEST(PersonalAttributes, KickersGetNoInstinctsHere) {
    platform::Randomize(8);
    for (const char* sPos : {"K", "P"}) {
        clsPlayer p;
        p.SetPos(sPos);
        p.iYear = 4;
        GeneratePersonalAttributes(p, 5);
        // Tier 5 does run the tier block, as the Intelligence of at least 55 shows, yet the
        // potential Instincts of a kicker or punter are left at 0.
        EXPECT_EQ(p.PotPlayerAttr().Instincts, 0) << sPos;
        EXPECT_GE(p.PlayerAttr().Intelligence, 55) << sPos;
    }
}

// --- Pipeline ---

TEST(Pipeline, YoungTopTalentDrawsCurrentSkillsFromALowerTier) {
    platform::Randomize(9);
    int iMaxCurrent = 0;
    for (int n = 0; n < 1000; ++n) {
        clsPlayer p;
        // Alternates freshmen and sophomores, the two years in which a tier-5 player is always
        // moved to tier 4 or lower for his current skills.
        p.iYear = static_cast<std::int16_t>(1 + n % 2);
        CreateQB(5, p);
        // The potential still comes from tier 5; the lower tier applies to the current skills
        // alone.
        ASSERT_GE(p.PotPlayerSkills().PassAccuracy, 85);
        iMaxCurrent = std::max<int>(iMaxCurrent, p.PlayerSkills().PassAccuracy);
    }
    EXPECT_LE(iMaxCurrent, 89) << "never the tier-5 column before the junior year";
}

TEST(Pipeline, TierOutsideOneToFiveStillMakesAPlayer) {
    platform::Randomize(10);
    struct Case {
        std::int16_t iTier, iYear;
    };
    // Tier 6 is tried with a senior, because the year rule passes it through for him, while a
    // freshman of tier 6 is handled like one of tier 5. Tiers 0 and -1 pass through in any year.
    for (const Case& c : {Case{0, 1}, Case{6, 4}, Case{-1, 3}}) {
        clsPlayer p;
        p.iYear = c.iYear;
        CreateQB(c.iTier, p);
        // No tier column applies, so the potential stays at 0 and the current rating is no more
        // than the clamp's guess of 1 to 10.
        EXPECT_EQ(p.PotPlayerSkills().PassAccuracy, 0);
        EXPECT_EQ(p.PotPlayerAttr().ArmStrength, 0);
        EXPECT_TRUE(p.PlayerSkills().PassAccuracy >= 1 && p.PlayerSkills().PassAccuracy <= 10);
        EXPECT_GT(p.Height, 0);
        EXPECT_GT(p.Weight, 0);
        EXPECT_GT(p.PotPlayerAttr().Speed, 0) << "athleticism is rolled whatever the tier";
        EXPECT_GT(p.CurrOverall, 0);
        EXPECT_FALSE(p.GetCardQB().empty());
    }
}

TEST(Pipeline, LongSnappersAndLineKinds) {
    platform::Randomize(11);
    for (int n = 0; n < 300; ++n) {
        clsPlayer te;
        te.iYear = 2;
        // The last argument asks for a long snapper. Even at tier 1 his snapping potential is at
        // least 60, and at least 70 for the center below.
        CreateTE(1, te, 1);
        ASSERT_TRUE(te.PotPlayerSkills().LongSnapping >= 60 && te.PotPlayerSkills().LongSnapping <= 99);
        clsPlayer ls;
        ls.iYear = 3;
        CreateOL(1, ls, 1, 1);
        ASSERT_EQ(ls.GetPos(), "C");
        ASSERT_TRUE(ls.PotPlayerSkills().LongSnapping >= 70 && ls.PotPlayerSkills().LongSnapping <= 99);
    }
    // Kinds 1 and 2 name center and guard. The other values tried, an unknown 9 among them, give a
    // tackle, so a wrong kind still makes a valid lineman.
    const std::pair<std::int16_t, const char*> kinds[] = {{0, "OT"}, {1, "C"}, {2, "OG"}, {3, "OT"}, {9, "OT"}};
    for (const auto& [iKind, sPos] : kinds) {
        clsPlayer p;
        p.iYear = 1;
        CreateOL(3, p, iKind, 0);
        EXPECT_EQ(p.GetPos(), sPos) << "kind " << iKind;
    }
}

TEST(Pipeline, LinemanWeightByYearWorkEthicAndRoll) {
    struct Case {
        std::int16_t iYear, iWorkEthic;
        std::vector<double> u;
        int iDelta;
    };
    // Freshmen and sophomores use one draw and stay below the target, by 17 to 27 and by 12 to 22.
    // From the third year a first roll picks the side and a second the amount: up to 30 is above
    // target when the work ethic is over 50, up to 55 otherwise. A senior at 51 who rolls 30 ends
    // 2 to 6 over, while 31 leaves him 5 under. Year 7 counts as a senior.
    const Case cases[] = {
        {1, 90, {kLowest}, -17},           {1, 90, {kHighest}, -27},          {2, 10, {kLowest}, -12},
        {2, 10, {kHighest}, -22},          {3, 51, {D100Of(31), 0.0}, -5},    {3, 51, {D100Of(30), kHighest}, 11},
        {3, 50, {D100Of(56), 0.0}, -8},    {3, 50, {D100Of(55), kHighest}, 16}, {4, 51, {D100Of(31), kHighest}, -5},
        {4, 51, {D100Of(30), 0.0}, 2},     {4, 51, {D100Of(30), kHighest}, 6}, {4, 50, {D100Of(56), 0.0}, -4},
        {4, 50, {D100Of(55), kHighest}, 8}, {7, 50, {D100Of(55), 0.0}, 4},
    };
    for (const Case& c : cases) {
        platform::ScriptedRandom src(c.u);
        platform::RandomSourceScope scope(src);
        clsPlayer p;
        p.iYear = c.iYear;
        // A round target lets the rows state the difference alone.
        p.iTargetWeight = 300;
        p.PlayerAttr().WorkEthic = c.iWorkEthic;
        tables::DrawLinemanWeight(p);
        EXPECT_EQ(p.Weight - 300, c.iDelta) << "year " << c.iYear << " work ethic " << c.iWorkEthic;
        EXPECT_EQ(src.Remaining(), 0u);
    }
}

// --- Size bands ---

namespace {

// Comparing two spans as a whole tells whether two strengths fall into the same band.
struct SizeSpan {
    int iHeightLo, iHeightHi, iTargetLo, iTargetHi;
    bool operator==(const SizeSpan&) const = default;
};

// The smallest and the largest size a player of this strength can get.
SizeSpan SpanFor(std::int16_t iPos, std::int16_t iStrength, std::int16_t iSpeed) {
    // Each round feeds the same extreme to every draw, so the first gives the low ends of height
    // and target weight and the second the high ends.
    SizeSpan s{};
    for (double u : {kLowest, kHighest}) {
        platform::ScriptedRandom src({u, u, u});
        platform::RandomSourceScope scope(src);
        clsPlayer p;
        p.pos = iPos;
        p.iYear = 1;
        p.PotPlayerAttr().Strength = iStrength;
        p.PotPlayerAttr().Speed = iSpeed;
        tables::DrawSizeForPosition(p);
        (u == kLowest ? s.iHeightLo : s.iHeightHi) = p.Height;
        (u == kLowest ? s.iTargetLo : s.iTargetHi) = p.iTargetWeight;
    }
    return s;
}

} // namespace

TEST(SizeBands, EdgesFallBetweenTheStrengthsGiven) {
    // Each case: a strength that is the last of its band; one more starts the next.
    struct Case {
        // For a quarterback the value 42 means that strengths 41 and 42 give the same sizes and 43
        // different ones.
        std::int16_t iPos, iSpeed, iLastOfBand;
    };
    const Case cases[] = {
        {1, 50, 42}, {1, 50, 30}, {2, 50, 56}, {2, 50, 45}, {3, 50, 60}, {3, 50, 48},
        {4, 80, 49}, {4, 60, 45}, {4, 30, 45}, {5, 50, 68}, {5, 50, 55}, {6, 50, 50},
        {6, 50, 70}, {6, 50, 85}, {7, 50, 70}, {7, 50, 85}, {8, 50, 70}, {8, 50, 85},
        {9, 50, 64}, {9, 50, 51}, {10, 50, 80}, {10, 50, 65}, {11, 50, 64}, {11, 50, 51},
        {12, 50, 60}, {12, 50, 48}, {13, 50, 52}, {13, 50, 42}, {14, 50, 56}, {14, 50, 45},
        {15, 50, 60}, {15, 50, 48},
    };
    for (const Case& c : cases) {
        const std::int16_t s = c.iLastOfBand;
        // Both checks are needed. This one shows that the band does not end too early, and the
        // next that it does not run on past the edge.
        EXPECT_EQ(SpanFor(c.iPos, static_cast<std::int16_t>(s - 1), c.iSpeed), SpanFor(c.iPos, s, c.iSpeed))
            << "pos " << c.iPos << " strength " << s;
        EXPECT_NE(SpanFor(c.iPos, s, c.iSpeed), SpanFor(c.iPos, static_cast<std::int16_t>(s + 1), c.iSpeed))
            << "pos " << c.iPos << " strength " << s;
    }
    // A receiver's speed picks the row first: above 70, above 40.
    for (std::int16_t iSpeed : {70, 40}) {
        EXPECT_NE(SpanFor(4, 60, iSpeed), SpanFor(4, 60, static_cast<std::int16_t>(iSpeed + 1))) << iSpeed;
        EXPECT_EQ(SpanFor(4, 60, iSpeed), SpanFor(4, 60, static_cast<std::int16_t>(iSpeed - 1))) << iSpeed;
    }
    // The slowest receivers are the heaviest.
    EXPECT_GT(SpanFor(4, 60, 30).iTargetHi, SpanFor(4, 60, 90).iTargetHi);
}

// --- Return cards ---

TEST(ReturnCards, GradesByRatingAndForm) {
    struct Case {
        std::int16_t iPuntReturn, iKickReturn, iAccel, iSpeed;
        double dForm;
        std::int16_t iPR, iKR, iDef;
    };
    // The limits are exclusive and the form is added without rounding. A punt return rating of 85
    // gives grade 4, but 85 + 0.5 gives 5; likewise 55 + 0.01 passes 55 and gives 3. With all
    // ratings at 0 the grade is still 1.
    const Case cases[] = {
        {85, 86, 81, 81, 0.0, 4, 5, 5}, {85, 75, 30, 30, 0.5, 5, 4, 2}, {35, 36, 30, 30, 0.0, 1, 2, 1},
        {55, 56, 30, 30, 0.01, 3, 3, 2}, {0, 0, 0, 0, 0.0, 1, 1, 1},     {76, 99, 71, 71, 0.0, 4, 5, 4},
    };
    for (const Case& c : cases) {
        clsPlayer p;
        p.SetPos("OT"); // every player gets all three
        p.PlayerSkills().PuntReturn = c.iPuntReturn;
        p.PlayerSkills().KickReturn = c.iKickReturn;
        p.PlayerAttr().Acceleration = c.iAccel;
        p.PlayerAttr().Speed = c.iSpeed;
        // The form must be set before the three cards are worked out, since it can lift a rating
        // over a limit.
        p.dGameScore = c.dForm;
        SetCardPR(p);
        SetCardKR(p);
        SetCardDefRet(p);
        EXPECT_EQ(p.CardPR, c.iPR) << c.iPuntReturn << " + " << c.dForm;
        EXPECT_EQ(p.CardKR, c.iKR) << c.iKickReturn << " + " << c.dForm;
        EXPECT_EQ(p.CardDefRet, c.iDef) << c.iSpeed << " + " << c.dForm;
    }
}
