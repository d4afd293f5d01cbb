// The computer's team strategy: formation mixes, runner and target shares,
// defensive formation shares, blitz and coverage shares.
#include "core/modGlobals.h"
#include "playbook/PlayCallingFixture.h"
#include "playbook/PlannedRoster.h"
#include "playbook/PlaybookFixture.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/ScriptedDraws.h"
#include "playbook/modFormations.h"
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace modGlobals;
using namespace playbook_tests;
using modFormations::OffStrategyRatings;
using platform::RandomSourceScope;

namespace {

// Every draw gives the same point of its range: 0 the lowest value, 0.999 the highest.
class SteadyRandom : public platform::IRandomSource {
public:
    explicit SteadyRandom(double d) : m_d(d) {}
    // Every call returns the same stored point, so a test can write down each share in advance.
    // The count lets a test tell shares that were drawn from shares that were worked out as a
    // remainder or skipped.
    double Next() override {
        ++m_nDraws;
        return m_d;
    }
    int m_nDraws = 0;

private:
    double m_d;
};
// kHigh stays below 1, so scaling it over n whole values and cutting off the fraction lands on the
// last value, not one past it: 0.9999 * 11 is 10.9989, cut to 10.
constexpr double kLow = 0.0, kHigh = 0.9999;

class TeamStrategyTest : public LeagueTest {
protected:
    // The base fixture sets up first and the team is added after it. Its id 4 is the one the later
    // tests pass as the string "4" to the entry points that take a team id.
    void SetUp() override {
        LeagueTest::SetUp();
        m_pTeam = AddStrategyTeam(4);
    }
    // The five shares of a play type in formations F1 to F5 by name.
    std::vector<double> Mix(double (clsTeam::*get)(std::int16_t) const, const std::vector<const char*>& forms) const {
        // The result keeps the order of the names passed in, not the order of formation ids, so an
        // expected mix can be written as F1 to F5 and compared as one whole vector.
        std::vector<double> v;
        for (const char* s : forms)
            v.push_back(((*m_pTeam).*get)(modFormations::GetOffFormationId(s)));
        return v;
    }
    std::shared_ptr<clsTeam> m_pTeam;
};

using Getter = double (clsTeam::*)(std::int16_t) const;
const std::vector<Getter> kMixes = {&clsTeam::GetInsideRun, &clsTeam::GetOutsideRun, &clsTeam::GetShortPass,
                                    &clsTeam::GetMedPass, &clsTeam::GetLongPass};

// One value fills both the plain and the pass rating of the fullback and of each tight end, so
// tests built on this helper cannot tell which of the two a rule reads. The receiver cards keep
// their default unless the caller sets them.
OffStrategyRatings Ratings(double qb, double rb, double fb, double fl, double wr3, double wr4, double te1, double te2,
                           double wb1, double wb2) {
    OffStrategyRatings r;
    r.dQB = qb, r.dRB = rb, r.dFB = r.dFBPass = fb, r.dFL = fl, r.dWR3 = wr3, r.dWR4 = wr4;
    r.dTE1 = r.dTE1Pass = te1, r.dTE2 = r.dTE2Pass = te2, r.dWB1 = wb1, r.dWB2 = wb2;
    return r;
}

} // namespace

// --- Offence ---

TEST_F(TeamStrategyTest, EveryGenerationGivesFiveFormationsSummingTo100AndSharesThatAddUp) {
    // Ratings spread over 30 to 99 by a fixed rule, for every philosophy and a
    // few seeds; Goal Line and Spread always stay 0.
    for (std::int16_t iPhil = 0; iPhil <= 7; ++iPhil)
        for (int k = 0; k < 12; ++k) {
            // Each case has a seed of its own, because k stays below the step of 31: philosophy 0
            // uses 1000 to 1011, philosophy 1 uses 1031 to 1042. A failing case can therefore be
            // repeated exactly.
            platform::Randomize(static_cast<std::uint64_t>(1000 + iPhil * 31 + k));
            // The remainder lies in 0 to 69, which gives the range 30 to 99. For k 1, i 2 and
            // philosophy 3 the sum is 37 + 106 + 33 = 176, the remainder is 36 and the rating is
            // 66.
            const auto v = [&](int i) { return 30.0 + (k * 37 + i * 53 + iPhil * 11) % 70; };
            auto r = Ratings(v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10));
            // Every third case holds one of the two best run cards, so both ranges of the
            // end-around share come up in the loop.
            r.asReceiverCards = {k % 3 == 0 ? "RB3O1" : "RB2O1", "", ""};
            m_pTeam->iOffense = iPhil;
            modFormations::GenerateOffStrategy(*m_pTeam, r);
            SCOPED_TRACE("philosophy " + std::to_string(iPhil) + " case " + std::to_string(k));
            for (Getter get : kMixes) {
                double dSum = 0;
                int nUsed = 0;
                // All fifteen ids are read, not just the five expected names, so a share written
                // to a wrong formation shows up in the sum or in the count of formations used.
                for (std::int16_t f = 1; f <= 15; ++f) {
                    const double d = ((*m_pTeam).*get)(f);
                    dSum += d;
                    nUsed += d != 0 ? 1 : 0;
                    if (f == 3 || f == 10) {
                        EXPECT_EQ(d, 0);
                    }
                    // Long passes under philosophy 2 are exempt because the last formation there
                    // takes what the other four leave, and those four can add up to more than 100.
                    if (get != &clsTeam::GetLongPass || iPhil != 2) {
                        EXPECT_GE(d, 0) << "formation " << f;
                    }
                }
                EXPECT_EQ(dSum, 100);
                // The bound is "at most five" because a formation may be dealt a share of 0 and
                // then is not counted as used.
                EXPECT_LE(nUsed, 5);
            }
            for (std::int16_t t = 1; t <= 2; ++t) {
                // Type 1 is the inside run and type 2 the outside run. The end-around belongs to
                // the outside total alone, since the inside entry of WREnd is not written by the
                // generator and may hold anything.
                EXPECT_EQ(m_pTeam->GetRBRun(t) + m_pTeam->GetFBRun(t) + m_pTeam->GetQBKeeper(t) +
                              (t == 2 ? m_pTeam->GetWREnd(2) : 0),
                          100);
                EXPECT_GT(m_pTeam->GetRBRun(t), 0);
            }
            for (auto get : {&clsTeam::GetShortPrimary, &clsTeam::GetMedPrimary, &clsTeam::GetLongPrimary}) {
                int iSum = 0;
                for (std::int16_t g = 1; g <= 4; ++g) {
                    EXPECT_GE(((*m_pTeam).*get)(g), 0);
                    iSum += ((*m_pTeam).*get)(g);
                }
                EXPECT_EQ(iSum, 100);
            }
            // Groups 1 and 2 are the running back and the fullback, who are never the first target
            // of a long pass.
            EXPECT_EQ(m_pTeam->GetLongPrimary(1) + m_pTeam->GetLongPrimary(2), 0);
        }
}

TEST_F(TeamStrategyTest, RunnerSharesFallInTheirBandsWithStrictEdges) {
    // The ratings sit half a point above an edge or right on it. A quarterback at 70.5 earns 8
    // inside keepers but only 1 at 70, and 1 at 50.5 but 0 at 50. The fullback's edges are 80, 70
    // and 50: inside he gets 20 at 80.5, 12 at 80, 7 at 70 and 4 at 50. The running back has the
    // rest, 100 - 8 - 20 = 72 in the first case.
    struct Case {
        double qb, fb;
        std::int16_t iInKeeper, iInFB, iOutKeeper, iOutFB;
    };
    // With every draw at the low end of its range.
    const std::vector<Case> cases = {
        {70.5, 80.5, 8, 20, 10, 7}, {70, 80, 1, 12, 1, 7}, {50.5, 70.5, 1, 12, 1, 7},
        {50, 70, 0, 7, 0, 3},       {0, 50.5, 0, 7, 0, 3}, {0, 50, 0, 4, 0, 1}, {0, 0, 0, 4, 0, 1}};
    for (const Case& c : cases) {
        // The source is declared before the scope that uses it. Locals are destroyed in reverse
        // order, so the scope ends while its source still exists; swapping the two lines would
        // break that.
        SteadyRandom low(kLow);
        RandomSourceScope scope(low);
        m_pTeam->iOffense = 5;
        m_pTeam->SetWREnd(1, 77); // never written
        modFormations::GenerateOffStrategy(*m_pTeam, Ratings(c.qb, 60, c.fb, 60, 60, 60, 60, 60, 60, 60));
        EXPECT_EQ(m_pTeam->GetQBKeeper(1), c.iInKeeper) << c.qb;
        EXPECT_EQ(m_pTeam->GetFBRun(1), c.iInFB) << c.fb;
        EXPECT_EQ(m_pTeam->GetQBKeeper(2), c.iOutKeeper) << c.qb;
        EXPECT_EQ(m_pTeam->GetFBRun(2), c.iOutFB) << c.fb;
        EXPECT_EQ(m_pTeam->GetWREnd(1), 77);
    }
    // The two best receiver run cards earn 5 to 9 end-arounds, others 1 to 5.
    for (const auto& [sCard, iLow] : std::vector<std::pair<std::string, int>>{{"RB4O2", 5}, {"RB3O1", 5}, {"RB3O2", 1}}) {
        auto r = Ratings(60, 60, 60, 60, 60, 60, 60, 60, 60, 60);
        // The card stands in the last of the three places with the other two empty, so the rule
        // has to look at the whole list, not just at the first receiver.
        r.asReceiverCards = {"", "", sCard};
        SteadyRandom low(kLow);
        RandomSourceScope scope(low);
        modFormations::GenerateOutsideRunStrategy(*m_pTeam, r);
        EXPECT_EQ(m_pTeam->GetWREnd(2), iLow) << sCard;
    }
}

TEST_F(TeamStrategyTest, ADifferenceOnAThresholdFallsToTheNextTier) {
    // West Coast inside runs: d = WR3 - FB; F1 to F5 Single Back, Pro Set, Weak,
    // Quads, Shotgun; every draw at its low end (R 90).
    const std::vector<const char*> forms = {"Single Back", "Pro Set", "Weak", "Quads", "Shotgun"};
    const std::vector<std::pair<double, std::vector<double>>> westCoast = {
        {10.5, {35, 20, 25, 10, 10}}, {10, {30, 25, 30, 5, 10}}, {0.5, {30, 25, 30, 5, 10}}, {0, {20, 30, 35, 5, 10}}};
    // A d of 10.5 passes the edge at 10 and gets the first mix. Exactly 10 drops to the second,
    // which it shares with 0.5, and exactly 0 drops to the third. Each mix adds up to 100, with
    // the last formation taking what the first four leave: 100 - 90 = 10.
    for (const auto& [d, mix] : westCoast) {
        SteadyRandom low(kLow);
        RandomSourceScope scope(low);
        m_pTeam->iOffense = 1;
        modFormations::GenerateOffStrategy(*m_pTeam, Ratings(0, 60, 60, 60, 60 + d, 60, 60, 60, 60, 60));
        EXPECT_EQ(Mix(&clsTeam::GetInsideRun, forms), mix) << "d " << d;
    }
    // Run N Gun: d = TE1 - WR4 with thresholds 20 and 5.
    const std::vector<const char*> rng = {"Single Back", "Shotgun", "Trips", "Quads", "Pro Set"};
    const std::vector<std::pair<double, std::vector<double>>> runAndGun = {
        {20.5, {20, 30, 30, 5, 15}}, {20, {20, 25, 35, 5, 15}}, {5, {15, 25, 40, 5, 15}}};
    // Both edges are strict here too: 20 already takes the middle mix and 5 the last one. The
    // first four shares total 85 in each row, which leaves 15 for Pro Set.
    for (const auto& [d, mix] : runAndGun) {
        SteadyRandom low(kLow);
        RandomSourceScope scope(low);
        m_pTeam->iOffense = 4;
        modFormations::GenerateOffStrategy(*m_pTeam, Ratings(0, 60, 60, 60, 60, 60, 60 + d, 60, 60, 60));
        EXPECT_EQ(Mix(&clsTeam::GetInsideRun, rng), mix) << "d " << d;
    }
    // Vertical Passing's total: 90 to 100 when WR4 > TE1, else 85 to 95.
    const std::vector<const char*> vp = {"Single Back", "Shotgun", "Pro Set", "Quads", "Trips"};
    for (const auto& [wr4, iTrips] : std::vector<std::pair<double, double>>{{61, 10}, {60, 15}}) {
        SteadyRandom low(kLow);
        RandomSourceScope scope(low);
        m_pTeam->iOffense = 2;
        modFormations::GenerateOffStrategy(*m_pTeam, Ratings(0, 60, 60, 60, 60, wr4, 60, 60, 60, 60));
        // Trips is the fifth formation and takes the remainder. With WR4 at 61 the total is 90 and
        // leaves 10; at 60 the two ratings are equal, the lower total of 85 applies and leaves 15.
        EXPECT_EQ(Mix(&clsTeam::GetInsideRun, vp)[4], iTrips) << "WR4 " << wr4;
    }
}

TEST_F(TeamStrategyTest, TheOptionRulesNeedASignForB) {
    const std::vector<const char*> forms = {"Wishbone", "Flexbone", "I Form Big", "Wing T", "I Form"};
    // In the rows below, a is WB1 - FB and b is WB1 - FL. The first row gives 80 - 60 = 20 and 80
    // - 70 = 10. When b is 0 it counts as neither positive nor negative, so the row with a 10 ends
    // on the same mix as the one where both are negative.
    struct Case {
        double wb1, fb, fl;
        std::vector<double> mix; // all draws low
    };
    const std::vector<Case> cases = {
        {80, 60, 70, {25, 20, 30, 15, 10}},   // a 20, b 10
        {80, 60, 90, {30, 25, 20, 15, 10}},   // a 20, b -10
        {70, 60, 70, {25, 25, 35, 5, 10}},    // a 10, b 0: only the last row
        {70, 65, 60, {30, 25, 20, 15, 10}},   // a 5, b 10
        {70, 65, 80, {25, 25, 25, 15, 10}},   // a 5, b -10
        {70, 80, 60, {20, 25, 35, 10, 10}},   // a -10, b 10
        {70, 80, 80, {25, 25, 35, 5, 10}},    // a -10, b -10
    };
    // Philosophies 0 and 7 run through the same table as 6, which pins down that they are handled
    // by the Option rules too.
    for (std::int16_t iPhil : {6, 0, 7}) {
        for (const Case& c : cases) {
            SteadyRandom low(kLow);
            RandomSourceScope scope(low);
            m_pTeam->iOffense = iPhil;
            modFormations::GenerateOffStrategy(*m_pTeam, Ratings(0, 60, c.fb, c.fl, 60, 60, 60, 60, c.wb1, 60));
            EXPECT_EQ(Mix(&clsTeam::GetInsideRun, forms), c.mix) << iPhil << ": " << c.wb1 << " " << c.fb << " " << c.fl;
            EXPECT_EQ(Mix(&clsTeam::GetOutsideRun, forms), c.mix);
        }
        // The passes take the Option rows too.
        double dSum = 0;
        // The shares here are those left by the last case of the loop. A full 100 within these
        // five names shows that long passes are dealt over the Option formations.
        for (double d : Mix(&clsTeam::GetLongPass, forms))
            dSum += d;
        EXPECT_EQ(dSum, 100) << iPhil;
    }
}

TEST_F(TeamStrategyTest, PassComparisonsHoldOnEqualityOnlyWhereWrittenSo) {
    // Smash Mouth short passes: TE2 + 10 > FB names p1, p2; TE2 + 5 >= FL names
    // p3, p4 (I Form, Double TE, Strong, I Form Big, Pro Set). Draws low.
    const std::vector<const char*> sm = {"I Form", "Double TE", "Strong", "I Form Big", "Pro Set"};
    struct Case {
        double fb, fl, te2;
        std::vector<double> mix;
    };
    // The first case puts both comparisons on equality, so it fails if either the strict or the
    // non-strict sign is exchanged. The second moves each rating by one point to reach the
    // opposite outcome of both.
    const std::vector<Case> smCases = {
        {70, 65, 60, {35, 15, 15, 5, 30}}, // 70 > 70 fails; 65 >= 65 holds
        {69, 66, 60, {30, 20, 20, 1, 29}}, // 70 > 69 holds; 65 >= 66 fails
    };
    for (const Case& c : smCases) {
        SteadyRandom low(kLow);
        RandomSourceScope scope(low);
        m_pTeam->iOffense = 3;
        modFormations::GenerateShortPassStrategy(*m_pTeam, Ratings(0, 60, c.fb, c.fl, 60, 60, 60, c.te2, 60, 60));
        EXPECT_EQ(Mix(&clsTeam::GetShortPass, sm), c.mix) << c.fb << " " << c.fl;
    }
    // Option short passes: FL > FB fails on equality.
    const std::vector<const char*> opt = {"Wishbone", "Flexbone", "I Form Big", "Wing T", "I Form"};
    SteadyRandom low(kLow);
    RandomSourceScope scope(low);
    m_pTeam->iOffense = 6;
    modFormations::GenerateShortPassStrategy(*m_pTeam, Ratings(0, 60, 70, 70, 60, 60, 60, 60, 60, 60));
    EXPECT_EQ(Mix(&clsTeam::GetShortPass, opt)[0], 20);
    EXPECT_EQ(Mix(&clsTeam::GetShortPass, opt)[1], 25);
    EXPECT_EQ(Mix(&clsTeam::GetShortPass, opt)[2], 10); // TE2 + 5 >= WB2 holds
}

TEST_F(TeamStrategyTest, VerticalPassingCanStoreANegativeTripsShareForLongPasses) {
    SteadyRandom high(kHigh);
    RandomSourceScope scope(high);
    m_pTeam->iOffense = 2;
    // TE1 - 15 >= WR4 and FB - 5 >= WR3: the four highest draws reach 105.
    modFormations::GenerateLongPassStrategy(*m_pTeam, Ratings(0, 60, 80, 60, 60, 50, 65, 60, 60, 60));
    // Trips gets 100 less the other four shares, here 100 - 105 = -5. The sum below includes this
    // negative share, which is how the total still comes to 100.
    EXPECT_EQ(m_pTeam->GetLongPass(modFormations::GetOffFormationId("Trips")), -5);
    double dSum = 0;
    for (std::int16_t f = 1; f <= 15; ++f)
        dSum += m_pTeam->GetLongPass(f);
    EXPECT_EQ(dSum, 100); // the guard leaves a mix of 100 alone
}

TEST_F(TeamStrategyTest, TargetSharesFollowTheTightEndsComparisons) {
    struct Case {
        double rb, fb, fl, wr3, te1;
        std::vector<int> shortShares, mediumShares, longShares; // RB, FB, WR, TE at the low end
    };
    // At 61 against a running back of 60 the tight end gets 10 short targets; at 60 the tie leaves
    // him 5. A fullback at 70 cuts his medium share from 10 to 5. For long passes he gets 1 if he
    // beats neither FL nor WR3, 3 if he beats only WR3 (60 against 55) and 5 if he beats FL (60
    // against 50); a tie with FL counts as not beating him.
    const std::vector<Case> cases = {
        {60, 50, 80, 70, 61, {10, 5, 75, 10}, {1, 0, 89, 10}, {0, 0, 99, 1}},
        {60, 50, 80, 55, 60, {15, 5, 75, 5}, {5, 0, 85, 10}, {0, 0, 97, 3}},
        {60, 50, 60, 70, 60, {15, 5, 75, 5}, {5, 0, 85, 10}, {0, 0, 99, 1}},
        {60, 70, 50, 70, 60, {15, 5, 75, 5}, {5, 5, 85, 5}, {0, 0, 95, 5}},
    };
    for (const Case& c : cases) {
        SteadyRandom low(kLow);
        RandomSourceScope scope(low);
        m_pTeam->iOffense = 5;
        modFormations::GenerateOffStrategy(*m_pTeam, Ratings(0, c.rb, c.fb, c.fl, c.wr3, 60, c.te1, 60, 60, 60));
        for (std::int16_t g = 1; g <= 4; ++g) {
            // Groups count from 1 and the lists from 0, so each branch comes to g - 1.
            const std::size_t i = static_cast<std::size_t>(g == 4 ? 3 : g == 3 ? 2 : g - 1);
            EXPECT_EQ(m_pTeam->GetShortPrimary(g), c.shortShares[i]) << "short " << g;
            EXPECT_EQ(m_pTeam->GetMedPrimary(g), c.mediumShares[i]) << "medium " << g;
            EXPECT_EQ(m_pTeam->GetLongPrimary(g), c.longShares[i]) << "long " << g;
        }
    }
}

// --- Defence ---

TEST_F(TeamStrategyTest, DefensiveFormationSharesUseTheBaseFrontNickelAndDime) {
    struct Case {
        std::int16_t iDefense, iMargin;
        std::int16_t iBase;
        std::int16_t aRun, nRun; // low ends
    };
    // The margin has strict edges at 10 and 0: 11 is the wide tier, 10 and 1 the middle one, 0 and
    // below the last. Fronts 2 and 4 use the three-man ranges and the others the four-man ones.
    // Dime takes the rest, so the first row leaves it 100 - 65 - 20 = 15.
    const std::vector<Case> cases = {
        {2, 11, 2, 65, 20}, {2, 10, 2, 60, 25}, {2, 1, 2, 60, 25}, {4, 0, 4, 55, 25},
        {1, 11, 1, 60, 15}, {5, 10, 5, 55, 20}, {6, 0, 6, 50, 25},
        {7, 11, 10, 60, 15}, // "4-2-5" on formation 10 with the four-man ranges
        {0, 11, 1, 60, 15},  // outside 1 to 7: "4-3"
        {9, -4, 1, 50, 25}};
    for (const Case& c : cases) {
        m_pTeam->iDefense = c.iDefense;
        SteadyRandom low(kLow);
        RandomSourceScope scope(low);
        modFormations::SetDefFormationShares(*m_pTeam, c.iMargin);
        // Nine shares come from six draws: the base front and nickel are drawn for each of run,
        // normal and pass, and dime is what remains.
        EXPECT_EQ(low.m_nDraws, 6);
        EXPECT_EQ(m_pTeam->GetDefRun(c.iBase), c.aRun) << c.iDefense << " " << c.iMargin;
        EXPECT_EQ(m_pTeam->GetDefRun(7), c.nRun) << c.iDefense << " " << c.iMargin;
        for (auto get : {&clsTeam::GetDefRun, &clsTeam::GetDefNorm, &clsTeam::GetDefPass}) {
            double dSum = 0;
            for (std::int16_t f = 1; f <= 10; ++f) {
                const double d = ((*m_pTeam).*get)(f);
                dSum += d;
                if (f != c.iBase && f != 7 && f != 8) {
                    EXPECT_EQ(d, 0);
                }
                EXPECT_GE(d, 0);
            }
            EXPECT_EQ(dSum, 100);
        }
    }
    // The highest ends: pass focus of a three-man front with a wide margin.
    m_pTeam->iDefense = 4;
    SteadyRandom high(kHigh);
    RandomSourceScope scope(high);
    modFormations::SetDefFormationShares(*m_pTeam, 11);
    EXPECT_EQ(m_pTeam->GetDefPass(4), 45);
    EXPECT_EQ(m_pTeam->GetDefPass(7), 35);
    EXPECT_EQ(m_pTeam->GetDefPass(8), 20);
}

TEST_F(TeamStrategyTest, TheMarginComparesTheNickelAndDimeLinebackerWithTheNickelBack) {
    auto chart = m_pTeam->DefDepth();
    m_pTeam->iDefense = 1;
    EXPECT_EQ(modFormations::DefFormationMargin(*m_pTeam), 0); // all empty
    for (std::int16_t k = 1; k <= 4; ++k)
        chart->SetLBDepth(k, AddPlayer(800 + k, 11, 800 + k)->Id);
    chart->SetDBDepth(1, AddPlayer(810, 13, 810)->Id);
    // Each rating becomes a whole number on its own before the subtraction. Subtracting first
    // could give a different margin, which matters near the tier edges at 10 and 0.
    const auto ovr = [](std::int32_t l) { return platform::CInt(g_oPlayers->ItemById(l)->GetOverall()); };
    const std::int16_t iDB = ovr(chart->GetDBDepth(1));
    EXPECT_EQ(modFormations::DefFormationMargin(*m_pTeam), ovr(chart->GetLBDepth(3)) - iDB);
    // Three-man fronts compare the fourth nickel and dime linebacker, other fronts the third.
    for (std::int16_t iThreeMan : {2, 4}) {
        m_pTeam->iDefense = iThreeMan;
        EXPECT_EQ(modFormations::DefFormationMargin(*m_pTeam), ovr(chart->GetLBDepth(4)) - iDB);
    }
    // An empty place rates 0 instead of stopping the calculation, so the margin becomes 0 - iDB.
    // The front is still 4 from the loop above, which is why place 4 matters.
    chart->SetLBDepth(4, 0);
    EXPECT_EQ(modFormations::DefFormationMargin(*m_pTeam), -iDB);
}

TEST_F(TeamStrategyTest, BlitzScoreBandsHaveTheirEdgesWhereTheCoachesPutThem) {
    struct Case {
        std::int16_t iScore;
        std::int16_t iPassBlitz1; // column 2 at the low end
        int nDraws;
    };
    // The scores stand on both sides of each edge, giving bands that start at 48, 52, 57 and 63.
    // Twelve draws are four kinds of blitz in three columns; the lower bands need fewer.
    const std::vector<Case> cases = {{47, 5, 10}, {48, 15, 10}, {51, 15, 10}, {52, 20, 11}, {56, 20, 11},
                                     {57, 25, 12}, {62, 25, 12}, {63, 30, 12}, {99, 30, 12}, {0, 5, 10}};
    for (const Case& c : cases) {
        SteadyRandom low(kLow);
        RandomSourceScope scope(low);
        modFormations::SetBlitzShares(*m_pTeam, c.iScore);
        EXPECT_EQ(m_pTeam->GetBlitz1(2), c.iPassBlitz1) << "score " << c.iScore;
        EXPECT_EQ(low.m_nDraws, c.nDraws) << "score " << c.iScore; // a share of 0 is not drawn
    }
    // Running totals: 63 and up, column 1 at the low end: 20, then 35 and 40 in all.
    {
        // The extra block ends this scope before the next source is put in place below.
        SteadyRandom low(kLow);
        RandomSourceScope scope(low);
        modFormations::SetBlitzShares(*m_pTeam, 63);
        EXPECT_EQ(m_pTeam->GetBlitz1(1), 20);
        // The second and third draws are running totals and a share is the step from one to the
        // next: 35 - 20 = 15 for two blitzers, then 40 - 35 = 5 for more.
        EXPECT_EQ(m_pTeam->GetBlitz2(1), 15);
        EXPECT_EQ(m_pTeam->GetBlitzMore(1), 5);
        EXPECT_EQ(m_pTeam->GetZoneBlitz(1), 5);
    }
    // 48 to 51: totals in columns 1 and 2, separate draws in column 3.
    SteadyRandom high(kHigh);
    RandomSourceScope scope(high);
    modFormations::SetBlitzShares(*m_pTeam, 50);
    // Column 2 works by totals of 25, 30 and 40, which gives 25, 5 and 10. In column 3 the values
    // drawn are the shares themselves.
    EXPECT_EQ(m_pTeam->GetBlitz1(2), 25);
    EXPECT_EQ(m_pTeam->GetBlitz2(2), 5);
    EXPECT_EQ(m_pTeam->GetBlitzMore(2), 10);
    EXPECT_EQ(m_pTeam->GetBlitz2(3), 5);
    EXPECT_EQ(m_pTeam->GetBlitzMore(3), 5);
    EXPECT_EQ(m_pTeam->GetZoneBlitz(3), 0);
    // Highest ends everywhere: no share is negative; zone blitzes stay small.
    for (std::int16_t iScore : {40, 50, 54, 60, 70}) {
        modFormations::SetBlitzShares(*m_pTeam, iScore);
        for (std::int16_t col = 1; col <= 3; ++col) {
            EXPECT_GE(m_pTeam->GetBlitz2(col), 0);
            EXPECT_GE(m_pTeam->GetBlitzMore(col), 0);
            EXPECT_LE(m_pTeam->GetZoneBlitz(col), col == 3 ? 5 : 15);
        }
    }
}

TEST_F(TeamStrategyTest, ManCoverageFollowsTheCoverageScoreAndZoneTakesTheRest) {
    // Each row holds the score, then the man shares of columns 1 to 3 at the lowest and at the
    // highest draw. Score 2 gives column 1 between 60 and 75 man, so zone gets 40 down to 25.
    const std::vector<std::tuple<std::int16_t, std::vector<int>, std::vector<int>>> cases = {
        {2, {60, 55, 65}, {75, 70, 80}}, {1, {55, 50, 60}, {65, 60, 70}}, {0, {45, 45, 45}, {55, 55, 60}},
        {-1, {35, 40, 30}, {45, 50, 40}}, {-2, {25, 30, 20}, {40, 45, 35}}};
    for (const auto& [iScore, lows, highs] : cases)
        for (const auto& [dPoint, want] : {std::pair{kLow, lows}, std::pair{kHigh, highs}}) {
            SteadyRandom steady(dPoint);
            RandomSourceScope scope(steady);
            modFormations::SetCoverageShares(*m_pTeam, iScore);
            for (std::int16_t col = 1; col <= 3; ++col) {
                EXPECT_EQ(m_pTeam->GetMan(col), want[static_cast<std::size_t>(col - 1)]) << iScore << " " << col;
                EXPECT_EQ(m_pTeam->GetMan(col) + m_pTeam->GetZone(col), 100);
            }
        }
}

TEST_F(TeamStrategyTest, RatingsComeFromTheOffensiveStartersAndTheirBackups) {
    auto chart = m_pTeam->OffDepth();
    EXPECT_EQ(modFormations::ReadOffStrategyRatings(*m_pTeam).dQB, 0); // an empty chart rates 0
    const auto add = [](std::int32_t lId, std::int16_t iPos) { return AddPlayer(lId, iPos, lId); };
    const auto qb = add(901, 1), rb = add(902, 2), fb = add(903, 3), se = add(904, 4), fl = add(905, 4);
    const auto wr3 = add(906, 4), wr4 = add(907, 4), te1 = add(908, 5), te2 = add(909, 5);
    const auto wb1 = add(910, 2), wb2 = add(911, 2);
    se->SetCardRB("RB4O2");
    fl->SetCardRB("RB2O1");
    wr3->SetCardRB("RB3O3");
    chart->SetQB(1, 901);
    chart->SetRB(1, 902);
    chart->SetFB(1, 903);
    chart->SetSE(1, 904);
    chart->SetFL(1, 905);
    chart->SetThirdWR(1, 906);
    chart->SetThirdWR(2, 907);
    // The fourth receiver's rating comes from the second place of the third receiver's list, not
    // from a list of his own.
    chart->SetTE(1, 908);
    chart->SetTE(2, 909);
    chart->SetWingback(1, 910);
    chart->SetWingback(2, 911);
    // No player 912 is added, so this id would have nobody behind it if the rules looked it up.
    chart->SetRB(2, 912); // a backup the rules never read
    const OffStrategyRatings r = modFormations::ReadOffStrategyRatings(*m_pTeam);
    // The quarterback is rated by his scrambling, not his overall, as this value decides the share
    // of keepers.
    EXPECT_EQ(r.dQB, qb->GetQBScrambling(0));
    // Only the running back's rating is rounded, with halves going to the even number: 70.5
    // becomes 70 and 71.5 becomes 72. The others keep their fractions.
    EXPECT_EQ(r.dRB, platform::RoundHalfEven(rb->GetOverall()));
    EXPECT_EQ(r.dFB, fb->GetOverall());
    EXPECT_EQ(r.dFBPass, fb->GetFBOverall(1));
    EXPECT_EQ(r.dFL, fl->GetOverall());
    EXPECT_EQ(r.dWR3, wr3->GetOverall());
    EXPECT_EQ(r.dWR4, wr4->GetOverall());
    EXPECT_EQ(r.dTE1, te1->GetOverall());
    EXPECT_EQ(r.dTE1Pass, te1->GetTEOverall(1));
    EXPECT_EQ(r.dTE2, te2->GetOverall());
    EXPECT_EQ(r.dTE2Pass, te2->GetTEOverall(1));
    EXPECT_EQ(r.dWB1, wb1->GetOverall());
    EXPECT_EQ(r.dWB2, wb2->GetOverall());
    // The cards are kept in the order split end, flanker, third receiver; the fourth receiver has
    // no place in the list.
    EXPECT_EQ(r.asReceiverCards, (std::array<std::string, 3>{"RB4O2", "RB2O1", "RB3O3"}));
    // The team-id entry points read the same chart; an unknown id changes nothing.
    m_pTeam->iOffense = 3;
    platform::Randomize(5);
    modFormations::GenerateOffStrategy("4");
    EXPECT_EQ(m_pTeam->GetInsideRun(modFormations::GetOffFormationId("Spread")), 0);
    double dSum = 0;
    for (std::int16_t f = 1; f <= 15; ++f)
        dSum += m_pTeam->GetInsideRun(f);
    EXPECT_EQ(dSum, 100);
    EXPECT_NO_THROW(modFormations::GenerateOffStrategy("77"));
}

TEST_F(TeamStrategyTest, AWholeStrategyFromFilledChartsAddsUpEverywhere) {
    std::int32_t lNextId = 30000;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        platform::Randomize(seed);
        // The same team serves all eight seeds, so the old roster must go first or the players of
        // earlier rounds would pile up.
        m_pTeam->RosterPlayer()->Clear();
        m_pTeam->iOffense = static_cast<std::int16_t>(seed % 7); // 0 takes the Option rules
        // Seeds 1 to 8 give 2 to 7, then 1 and 2, so every defensive front from 1 to 7 comes up.
        m_pTeam->iDefense = static_cast<std::int16_t>(seed % 7 + 1);
        depthchart_tests::AddPlannedRoster(*m_pTeam, lNextId);
        // The charts must be filled from the new roster before the strategy is made, because the
        // strategy takes its ratings from the players standing in them.
        modDepthChartAI::FillDepthCharts("4", 0);
        modFormations::GenerateTeamStrategy("4");
        SCOPED_TRACE("seed " + std::to_string(seed));
        for (auto get : {&clsTeam::GetDefRun, &clsTeam::GetDefNorm, &clsTeam::GetDefPass}) {
            double dSum = 0;
            for (std::int16_t f = 1; f <= 10; ++f)
                dSum += ((*m_pTeam).*get)(f);
            EXPECT_EQ(dSum, 100);
        }
        EXPECT_GT(m_pTeam->GetDefRun(modFormations::GetBaseDefFormation(m_pTeam->iDefense)), 0);
        int iBlitzers = 0;
        for (std::int16_t b = 1; b <= 8; ++b)
            iBlitzers += m_pTeam->GetBlitzPos(b);
        EXPECT_EQ(iBlitzers, 100); // dealt by the blitz score
        for (std::int16_t col = 1; col <= 3; ++col) {
            EXPECT_EQ(m_pTeam->GetMan(col) + m_pTeam->GetZone(col), 100);
            EXPECT_GT(m_pTeam->GetBlitz1(col), 0);
        }
        double dSum = 0;
        for (std::int16_t f = 1; f <= 15; ++f)
            dSum += m_pTeam->GetInsideRun(f);
        EXPECT_EQ(dSum, 100);
    }
    EXPECT_NO_THROW(modFormations::GenerateTeamStrategy("77"));
}
