// Generates thousands of players per position and tier from a seeded source and
// checks what every generated player must satisfy: ratings inside the ranges
// of his tier, ceilings above current values, scouted values near the truth,
// sizes, cards and types that follow their thresholds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/clsPlayer.h"
#include "league/modPlayerCreation.h"
#include "league/modPlayerCreationTables.h"
#include "league/modRatings.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "recruiting/modRecruiting.h"

using modRatings::Rating;
using namespace modPlayerCreation;
using tables::Cell;
using tables::TierRow;

namespace {

// One row of the parameter list. The creators differ in their extra arguments, so fnCreate wraps
// each into the same shape, talent tier first and the player to fill second. iPos must equal the
// pos that the creator writes, and iTypes is the upper bound for iPlayerType.
struct PosCase {
    const char* sName;
    std::int16_t iPos;
    std::function<void(std::int16_t, clsPlayer&)> fnCreate;
    std::int16_t iTypes; // how many player types the position has
};

// googletest finds this through the namespace of PosCase, so it has to stay beside the struct.
// Without it a failing case is printed as raw bytes instead of the position name.
void PrintTo(const PosCase& c, std::ostream* os) {
    *os << c.sName;
}

// The order matters: entry i holds position i + 1, and the replay test walks the list by index.
const std::vector<PosCase>& Positions() {
    static const std::vector<PosCase> cases = {
        {"QB", 1, [](std::int16_t t, clsPlayer& p) { CreateQB(t, p); }, 4},
        {"RB", 2, [](std::int16_t t, clsPlayer& p) { CreateRB(t, p); }, 4},
        {"FB", 3, [](std::int16_t t, clsPlayer& p) { CreateFB(t, p); }, 4},
        {"WR", 4, [](std::int16_t t, clsPlayer& p) { CreateWR(t, p); }, 3},
        {"TE", 5, [](std::int16_t t, clsPlayer& p) { CreateTE(t, p, 0); }, 3},
        {"OT", 6, [](std::int16_t t, clsPlayer& p) { CreateOL(t, p, 3, 0); }, 3},
        {"OG", 7, [](std::int16_t t, clsPlayer& p) { CreateOL(t, p, 2, 0); }, 3},
        {"C", 8, [](std::int16_t t, clsPlayer& p) { CreateOL(t, p, 1, 0); }, 3},
        {"DE", 9, [](std::int16_t t, clsPlayer& p) { CreateDE(t, p); }, 3},
        {"DT", 10, [](std::int16_t t, clsPlayer& p) { CreateDT(t, p); }, 3},
        {"ILB", 11, [](std::int16_t t, clsPlayer& p) { CreateILB(t, p); }, 4},
        {"OLB", 12, [](std::int16_t t, clsPlayer& p) { CreateOLB(t, p); }, 4},
        {"CB", 13, [](std::int16_t t, clsPlayer& p) { CreateCB(t, p); }, 4},
        {"FS", 14, [](std::int16_t t, clsPlayer& p) { CreateFS(t, p); }, 4},
        {"SS", 15, [](std::int16_t t, clsPlayer& p) { CreateSS(t, p); }, 4},
        {"K", 16, [](std::int16_t t, clsPlayer& p) { CreateK(t, p); }, 3},
        {"P", 17, [](std::int16_t t, clsPlayer& p) { CreateP(t, p); }, 3},
    };
    return cases;
}

// Years and redshirt states repeat every 12 players, so 2000 gives each pairing at least 166
// players per tier. The check that every plain cell shows both of its ends also leans on this
// number.
constexpr int kPlayersPerTier = 2000;

// The ratings the clamp covers: every skill and ten attributes.
const std::vector<Rating>& ClampedRatings() {
    static const std::vector<Rating> v = {
        Rating::Hands, Rating::PassAccuracy, Rating::PassTouch, Rating::Running, Rating::RouteRunning,
        Rating::RunBlock, Rating::PassBlock, Rating::PassRush, Rating::PointOfAttack, Rating::Tackling,
        Rating::Coverage, Rating::LongSnapping, Rating::PuntAccuracy, Rating::PuntLength,
        Rating::KickAccuracy, Rating::KickStrength, Rating::KickoffLength, Rating::PuntReturn,
        Rating::KickReturn, Rating::Acceleration, Rating::Aggressiveness, Rating::Agility,
        Rating::ArmStrength, Rating::Endurance, Rating::Instincts, Rating::Intelligence,
        Rating::Jumping, Rating::Speed, Rating::Strength};
    return v;
}

const std::vector<Rating>& ScoutedRatings() {
    // The lambda runs once, on the first call. It walks the enumerators by number from 0 through
    // KickReturn, so a scouted rating numbered after KickReturn would go unchecked.
    static const std::vector<Rating> v = [] {
        std::vector<Rating> r;
        for (int i = 0; i <= static_cast<int>(Rating::KickReturn); ++i)
            if (modRatings::IsScouted(static_cast<Rating>(i)))
                r.push_back(static_cast<Rating>(i));
        return r;
    }();
    return v;
}

bool InRange(std::int16_t v, tables::Range r) {
    return v >= r.lo && v <= r.hi;
}

// Both ends of a range count as inside. A plain cell uses lo alone; other kinds accept either
// range but not the gap between them: with 10 to 20 and 40 to 50, a 30 is rejected.
bool InCell(std::int16_t v, const Cell& c) {
    return c.kind == Cell::Kind::Plain ? InRange(v, c.lo) : (InRange(v, c.lo) || InRange(v, c.hi));
}

// Pot and Cur read the true value, not a scouted one, so the table and clamp checks are free of
// scouting error.
std::int16_t Pot(clsPlayer& p, Rating r) {
    return modRatings::TrueValue(p.PotPlayerAttr(), p.PotPlayerSkills(), r);
}
std::int16_t Cur(clsPlayer& p, Rating r) {
    return modRatings::TrueValue(p.PlayerAttr(), p.PlayerSkills(), r);
}

// Rank of a card code, higher is better: grade first, then step (1 best).
int CardRank(const std::string& sCode) {
    // The grade is the third character. The step is the last character of a four-character code,
    // and otherwise the fifth, after a letter: RB4O2 gives 4 * 10 - 2 = 38. A step is a single
    // digit, so it cannot lift a card past the best step of the next grade.
    const int iGrade = sCode[2] - '0';
    const int iStep = sCode.size() == 4 ? sCode[3] - '0' : sCode[4] - '0';
    return iGrade * 10 - iStep;
}
// A one-digit card is a grade without a step and ranks above the stepped cards of that grade: 3
// gives 30, 31 gives 29 and 32 gives 28.
int FBCardRank(std::int16_t iCard) {
    return iCard < 10 ? iCard * 10 : (iCard / 10) * 10 - iCard % 10;
}

// Observed lowest and highest draw of one cell.
struct Seen {
    // The limits start crossed at the ends of int16, so the first value added replaces both.
    std::int16_t lo = 32767;
    std::int16_t hi = -32768;
    void Add(std::int16_t v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// Every rating value must rise (or stay) with the figure it is graded from.
template <typename Rank>
void ExpectMonotone(std::vector<std::pair<double, Rank>> v, const char* sWhat) {
    // Sorting looks at the figure alone and leaves ties in no fixed order, so players with the
    // same figure are expected to carry the same rank. The vector is taken by value because it is
    // reordered here.
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Comparing neighbours is enough to prove the whole order. Starting at 1 lets an empty list
    // pass, which is needed because a position fills only the card lists that concern it.
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (v[i].second < v[i - 1].second) {
            ADD_FAILURE() << sWhat << ": figure " << v[i].first << " graded below figure " << v[i - 1].first;
            return;
        }
    }
}

class PlayerGeneration : public ::testing::TestWithParam<PosCase> {};

} // namespace

// Creates 2000 players in each of the five tiers and checks each one at once; an ASSERT ends the
// position at its first bad player. Facts that only show over many players (cell ends, tier means,
// card order) are gathered on the way and checked after the loops.
TEST_P(PlayerGeneration, EveryPlayerFollowsHisTierAndTheRules) {
    const PosCase& pc = GetParam();
    const tables::PositionTables tabs = tables::TablesFor(pc.iPos);
    // With an empty table the loops over its rows would pass without checking anything.
    ASSERT_FALSE(tabs.potential.empty());
    // Each position has its own seed, 1001 for QB up to 1017 for P, so its players are the same
    // whichever other positions run before it.
    platform::Randomize(1000 + static_cast<std::uint64_t>(pc.iPos));

    // Indexed by tier directly, so slot 0 stays unused.
    std::array<double, 6> adMeanFuture{};
    std::vector<std::pair<double, int>> qbCards, rbCards, fbCards;
    std::vector<std::pair<double, int>> puntCards, koCards, fgCards;
    Seen dirtiness;
    Seen punterKickoffCeiling; // a punter's kickoff ceiling, which nothing holds above 0

    for (std::int16_t iTier = 1; iTier <= 5; ++iTier) {
        std::map<std::size_t, Seen> seenPot; // plain cells of the potential table
        for (int n = 0; n < kPlayersPerTier; ++n) {
            clsPlayer p;
            // Year runs 1 to 4 and redshirt 0 to 2, stepping once every four players: n = 7 is
            // year 4 with redshirt 1. Both are set before creation because the current skills
            // drawn depend on them.
            p.iYear = static_cast<std::int16_t>(1 + n % 4);
            p.iRedshirt = static_cast<std::int16_t>((n / 4) % 3);
            pc.fnCreate(iTier, p);
            modRecruiting::SetPlayerType(p);
            // Redshirt state 2 counts as one more year, so a third-year player with it is a senior
            // here too. That makes 4 of every 12 players seniors.
            const bool bSenior = p.iYear + (p.iRedshirt == 2 ? 1 : 0) >= 4;
            SCOPED_TRACE(::testing::Message() << pc.sName << " tier " << iTier << " player " << n);

            ASSERT_EQ(p.pos, pc.iPos);

            // Potentials lie in the cells of his talent tier.
            for (std::size_t i = 0; i < tabs.potential.size(); ++i) {
                const TierRow& row = tabs.potential[i];
                // Tiers count from 1 and cells from 0.
                const Cell& c = row.aCells[iTier - 1];
                const std::int16_t v = Pot(p, row.eRating);
                ASSERT_TRUE(InCell(v, c)) << "potential row " << i << " = " << v;
                // Only plain cells are recorded, since the later check compares the extremes with
                // the single range lo.
                if (c.kind == Cell::Kind::Plain)
                    seenPot[i].Add(v);
            }
            if (!tabs.buildA.empty()) {
                // All rows must fit the same table. Testing each rating against either table by
                // itself would let a mix of the two builds through.
                auto fits = [&](std::span<const TierRow> build) {
                    return std::all_of(build.begin(), build.end(), [&](const TierRow& r) {
                        return InCell(Pot(p, r.eRating), r.aCells[iTier - 1]);
                    });
                };
                ASSERT_TRUE(fits(tabs.buildA) || fits(tabs.buildB)) << "speed and strength from one build";
            }

            // A senior draws his current skills at his full tier; the clamp may
            // only lower one to its ceiling.
            for (const TierRow& row : tabs.current) {
                const std::int16_t v = Cur(p, row.eRating);
                if (bSenior) {
                    ASSERT_TRUE(InRange(v, row.aCells[iTier - 1].lo) || v == Pot(p, row.eRating))
                        << "senior current " << v;
                }
            }

            // The clamp: 1 to 100, never above the ceiling unless redrawn under 10.
            for (Rating r : ClampedRatings()) {
                const std::int16_t v = Cur(p, r);
                ASSERT_GE(v, 1) << static_cast<int>(r);
                ASSERT_LE(v, 100) << static_cast<int>(r);
                // The limits of 1 and 100 above still apply to the punter's kickoff; only the
                // comparison with the ceiling is skipped.
                if (pc.iPos == 17 && r == Rating::KickoffLength)
                    continue; // his kickoff ceiling is set below it after the clamp
                // A ceiling of 3 with a current value of 8 passes as a redraw, while a ceiling of
                // 40 with a current value of 41 fails.
                ASSERT_TRUE(v <= Pot(p, r) || v <= 10) << static_cast<int>(r) << " cur " << v << " pot " << Pot(p, r);
            }
            // These three get no allowance for low redraws: the ceiling has to reach the current
            // value even below 10.
            ASSERT_GE(Pot(p, Rating::KickReturn), Cur(p, Rating::KickReturn));
            ASSERT_GE(Pot(p, Rating::PuntReturn), Cur(p, Rating::PuntReturn));
            ASSERT_GE(Pot(p, Rating::LongSnapping), Cur(p, Rating::LongSnapping));
            ASSERT_EQ(Pot(p, Rating::Endurance), Cur(p, Rating::Endurance));
            ASSERT_EQ(Pot(p, Rating::Intelligence), Cur(p, Rating::Intelligence));
            ASSERT_EQ(p.PlayerAttr().Maturity, 0);
            dirtiness.Add(p.PlayerAttr().Dirtiness);

            // Scouted values: 1 to 99, off the truth by a nonzero error that grows
            // with the level (at most 2 at level 1, at most 8 at level 5).
            for (int iSet = 0; iSet < 2; ++iSet) {
                // The first pass reads the current ratings, the second the potential ones.
                clsPlayerAttr& a = iSet == 0 ? p.PlayerAttr() : p.PotPlayerAttr();
                clsPlayerSkills& s = iSet == 0 ? p.PlayerSkills() : p.PotPlayerSkills();
                for (Rating r : ScoutedRatings()) {
                    const std::int16_t t = modRatings::TrueValue(a, s, r);
                    for (std::int16_t k = 1; k <= 5; ++k) {
                        const std::int16_t v = modRatings::Read(a, s, r, k);
                        if (t <= 0) {
                            ASSERT_EQ(v, 0) << "a rating he lacks is never scouted";
                            continue;
                        }
                        ASSERT_GE(v, 1);
                        ASSERT_LE(v, 99);
                        // The size of the error is only checked for true values from 9 to 90.
                        // Closer to the ends, the limits of 1 and 99 can cut the error short or
                        // cancel it.
                        if (t + 8 < 99 && t - 8 > 0) {
                            const int e = std::abs(v - t);
                            ASSERT_GE(e, 1);
                            ASSERT_LE(e, k == 1 ? 2 : 8) << "level " << k;
                        }
                    }
                }
            }

            // Level values: the future one never below the current one.
            for (std::int16_t k = 1; k <= 5; ++k)
                ASSERT_GE(p.GetFutureValue(k), p.GetCurrValue(k));

            // Size.
            if (pc.iPos >= 16) {
                ASSERT_TRUE(p.Height >= 68 && p.Height <= 76);
                ASSERT_TRUE(p.iTargetWeight >= 170 && p.iTargetWeight <= 220);
            } else {
                ASSERT_TRUE(p.Height >= 68 && p.Height <= 80) << p.Height;
            }
            // Offensive linemen and defensive tackles may stand on either side of their target
            // weight. Everyone else is at or below it.
            const bool bLineWeight = (pc.iPos >= 6 && pc.iPos <= 8) || pc.iPos == 10;
            if (bLineWeight) {
                ASSERT_LE(std::abs(p.Weight - p.iTargetWeight), 27);
            } else {
                ASSERT_TRUE(p.Weight <= p.iTargetWeight && p.Weight >= p.iTargetWeight - 19);
            }
            // This goes by the year itself and not by bSenior, so a third-year player with
            // redshirt state 2 is left out.
            if (p.iYear == 4 && pc.iPos < 16 && !bLineWeight) {
                ASSERT_TRUE(p.iTargetWeight - p.Weight >= 1 && p.iTargetWeight - p.Weight <= 5);
            }

            // Position rules.
            if (pc.iPos == 9) {
                ASSERT_TRUE(Pot(p, Rating::Coverage) - Cur(p, Rating::Coverage) >= 5 &&
                            Pot(p, Rating::Coverage) - Cur(p, Rating::Coverage) <= 15);
            }
            if (pc.iPos == 17) {
                // Kicking off is not his trade: the ceiling ends 5 to 14 below what he kicks now.
                ASSERT_LE(Pot(p, Rating::KickoffLength), Cur(p, Rating::KickoffLength) - 5);
                // A current value of 60 allows ceilings from 46 to 55. A current value of 4 gives
                // -10 to -1, which is how a ceiling can fall below 0.
                ASSERT_GE(Pot(p, Rating::KickoffLength), Cur(p, Rating::KickoffLength) - 14);
                punterKickoffCeiling.Add(Pot(p, Rating::KickoffLength));
            }
            if (pc.iPos >= 16) {
                // The other kicking trade keeps its draws, ceiling equal to current.
                const Rating eAcc = pc.iPos == 16 ? Rating::PuntAccuracy : Rating::KickAccuracy;
                const Rating eOther = pc.iPos == 16 ? Rating::PuntLength : Rating::KickStrength;
                ASSERT_TRUE(Cur(p, eAcc) >= 30 && Cur(p, eAcc) <= 69);
                ASSERT_TRUE(Cur(p, eOther) >= 20 && Cur(p, eOther) <= 59);
                ASSERT_EQ(Pot(p, eAcc), Cur(p, eAcc));
                ASSERT_EQ(Pot(p, eOther), Cur(p, eOther));
            } else {
                ASSERT_GT(Pot(p, Rating::Instincts), 0) << "every field player gets his instincts here";
            }

            // Cards and type.
            const int iRounded = platform::CInt(p.CurrOverall);
            switch (pc.iPos) {
            case 1:
                qbCards.emplace_back(iRounded, CardRank(p.GetCardQB()));
                // A quarterback's running card has its own prefix, so it is checked by that and
                // not ranked.
                ASSERT_EQ(p.GetCardRB().substr(0, 3), "QBS");
                break;
            case 2: rbCards.emplace_back(iRounded, CardRank(p.GetCardRB())); break;
            case 3: fbCards.emplace_back(iRounded, FBCardRank(p.CardFB)); break;
            case 4:
                // A receiver only ever runs with an outside card, at most grade 4.
                ASSERT_EQ(p.GetCardRB()[3], 'O') << p.GetCardRB();
                // RB4O2 ranks 38, so a grade 4 card with step 1, at 39, is already too good for a
                // receiver.
                ASSERT_LE(CardRank(p.GetCardRB()), CardRank("RB4O2"));
                break;
            case 16:
            case 17:
                (pc.iPos == 17 ? puntCards : fgCards).emplace_back(p.CurrOverall, pc.iPos == 17 ? p.CardPunt : p.CardFG);
                // Kickers and punters both get a kickoff card, graded from the kickoff skill and
                // not from the overall value.
                koCards.emplace_back(p.PlayerSkills().KickoffLength, p.CardKO);
                break;
            default: break;
            }
            ASSERT_TRUE(p.iPlayerType >= 1 && p.iPlayerType <= pc.iTypes) << p.iPlayerType;
            ASSERT_FALSE(p.GetPlayerType().empty());
            // Adding each player's share builds the tier's mean without a division after the loop.
            adMeanFuture[iTier] += p.FutureOverall / kPlayersPerTier;
        }
        // With this many draws every plain cell shows both of its ends.
        for (const auto& [i, seen] : seenPot) {
            const tables::Range r = tabs.potential[i].aCells[iTier - 1].lo;
            EXPECT_EQ(seen.lo, r.lo) << pc.sName << " tier " << iTier << " row " << i;
            EXPECT_EQ(seen.hi, r.hi) << pc.sName << " tier " << iTier << " row " << i;
        }
    }

    for (int t = 2; t <= 5; ++t)
        EXPECT_GT(adMeanFuture[t], adMeanFuture[t - 1]) << "a higher tier makes better players on average, tier " << t;
    EXPECT_EQ(dirtiness.lo, 12);
    EXPECT_EQ(dirtiness.hi, 62);
    if (pc.iPos == 17) {
        // Requires that the low case really turns up, so the scouting check above has also met
        // ceilings that must read as 0.
        EXPECT_LE(punterKickoffCeiling.lo, 0) << "a punter's kickoff ceiling may end at 0 or below";
        EXPECT_LE(punterKickoffCeiling.hi, 74);
    }
    ExpectMonotone(qbCards, "QB card");
    ExpectMonotone(rbCards, "RB card");
    ExpectMonotone(fbCards, "FB card");
    ExpectMonotone(puntCards, "punt card");
    ExpectMonotone(fgCards, "field-goal card");
    ExpectMonotone(koCards, "kickoff card");
}

// The position name becomes the suffix of the test name, so each sName must be unique and hold
// only characters googletest allows there.
INSTANTIATE_TEST_SUITE_P(AllPositions, PlayerGeneration, ::testing::ValuesIn(Positions()),
                         [](const auto& info) { return std::string(info.param.sName); });

// Reseeding at the start of make is what lets the second call repeat the first; otherwise it would
// go on from where the shared random source stopped. Players must also be created in the same
// order, since each one uses up draws.
TEST(PlayerGenerationReplay, ASeedReplaysTheSamePlayers) {
    auto make = [](std::uint64_t seed) {
        platform::Randomize(seed);
        // The size must not exceed the number of entries in Positions(), which is indexed
        // alongside it.
        std::vector<clsPlayer> v(17);
        for (std::size_t i = 0; i < v.size(); ++i) {
            v[i].iYear = static_cast<std::int16_t>(1 + i % 4);
            Positions()[i].fnCreate(static_cast<std::int16_t>(1 + i % 5), v[i]);
        }
        return v;
    };
    const std::vector<clsPlayer> a = make(77);
    const std::vector<clsPlayer> b = make(77);
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(Positions()[i].sName);
        EXPECT_EQ(a[i].CurrOverall, b[i].CurrOverall);
        EXPECT_EQ(a[i].FutureOverall, b[i].FutureOverall);
        EXPECT_EQ(a[i].Weight, b[i].Weight);
        for (Rating r : ScoutedRatings())
            for (std::int16_t k = 0; k <= 5; ++k) {
                // Level 0 is compared here as well as the five scouting levels, for both current
                // and potential ratings, so a stray draw in the scouting errors shows up too.
                EXPECT_EQ(modRatings::Read(a[i].PlayerAttr(), a[i].PlayerSkills(), r, k),
                          modRatings::Read(b[i].PlayerAttr(), b[i].PlayerSkills(), r, k));
                EXPECT_EQ(modRatings::Read(a[i].PotPlayerAttr(), a[i].PotPlayerSkills(), r, k),
                          modRatings::Read(b[i].PotPlayerAttr(), b[i].PotPlayerSkills(), r, k));
            }
    }
}
