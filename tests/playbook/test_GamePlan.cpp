// Game plans: the situation tables, the default plans, copies, the 100 % check
// and the computer's choice of plans and front.
#include "core/modGlobals.h"
#include "playbook/modDefGameplan.h"
#include "playbook/modFormations.h"
#include "playbook/modGameplan.h"
#include "playbook/modGameplanTables.h"
#include "playbook/modSituation.h"
#include "playbook/PlannedRoster.h"
#include "playbook/PlaybookFixture.h"
#include "playbook/modDepthChartAI.h"
#include "playbook/ScriptedDraws.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace modGlobals;
using platform::RandomSourceScope;
using platform::ScriptedRandom;
using playbook_tests::Draw;
using playbook_tests::Roll;

namespace {

// The helpers set only what a plan list, a default plan or a message reads: ids, types, names,
// philosophy and front. A team's plans don't hang on the team but sit in the global arrays
// g_aoOffGameplans and g_aoDefGameplans, indexed by team id, so a test that uses one id for
// several rounds has to clear those lists itself.
class GamePlanTest : public playbook_tests::LeagueTest {
protected:
    // The name and abbreviation are built from the id because later checks spell them out: team 6
    // appears in messages as "State 6", and team 9's default plans are called "ST9_Pass" and so
    // on. The returned pointer is the same object g_oTeams holds, so a test can go on changing the
    // team after adding it.
    std::shared_ptr<clsTeam> AddTeam(std::int16_t iId, std::int16_t iOffense = 1, std::int16_t iDefense = 1) {
        auto p = std::make_shared<clsTeam>();
        p->Id = iId;
        p->SetTeamName("State " + std::to_string(iId));
        p->SetTeamAbbr("ST" + std::to_string(iId));
        p->iOffense = iOffense;
        p->iDefense = iDefense;
        g_oTeams->Add(p);
        return p;
    }
    // A plan with no shares set, not yet in any list; the caller adds it. Offensive types are 0
    // Normal, 1 IR, 2 OR and 3 Pass. With its cells empty, such a plan fails the 100 % check at
    // first down, which one of the activation tests relies on.
    static std::shared_ptr<clsOffGamePlan> OffPlan(std::int16_t iId, std::int16_t iType) {
        auto p = std::make_shared<clsOffGamePlan>();
        p->Id = iId;
        p->iType = iType;
        return p;
    }
    // Defensive types are numbered differently from the offensive ones: 1 is Run, 2 is Normal and
    // 3 is Pass. Type 0 belongs to no defensive style.
    static std::shared_ptr<clsDefGameplan> DefPlan(std::int16_t iId, std::int16_t iType) {
        auto p = std::make_shared<clsDefGameplan>();
        p->Id = iId;
        p->iType = iType;
        return p;
    }
};

using Shares5 = std::tuple<int, int, int, int, int>;
// Packs one situation into a tuple in the order inside run, outside run, short, medium and long
// pass, so a single comparison covers the whole cell. The spot tables below are written in the
// same order.
Shares5 OffAt(const clsOffGamePlan& p, int d, int di, int f, int s, int t) {
    return {p.GetOffGameplanIR(d, di, f, s, t), p.GetOffGameplanOR(d, di, f, s, t), p.GetOffGameplanSP(d, di, f, s, t),
            p.GetOffGameplanMP(d, di, f, s, t), p.GetOffGameplanLP(d, di, f, s, t)};
}
using Shares3 = std::tuple<int, int, int>;
// The order is run, normal, pass. It is the share order of the cell and not the order of the
// default plans, which stand in their list as Normal, Pass, Run.
Shares3 DefAt(const clsDefGameplan& p, int d, int di, int f, int s, int t) {
    return {p.GetDefGameplanRun(d, di, f, s, t), p.GetDefGameplanNormal(d, di, f, s, t),
            p.GetDefGameplanPass(d, di, f, s, t)};
}

// Every situation (down, distance, field, score, time).
template <class Fn>
void ForEachSituation(Fn&& fn) {
    // Visits 4 x 4 x 3 x 4 x 3 = 576 cells. Distance runs from under 3 yards to 13+, field from
    // the own red zone to field-goal range, score from winning (1) over tied (2) and behind by up
    // to 3 (3) to behind by more (4), time from the first three quarters to the last two minutes.
    // A return or a failed ASSERT inside fn leaves only that call, so the remaining cells are
    // still checked.
    for (int d = 1; d <= 4; ++d)
        for (int di = 1; di <= 4; ++di)
            for (int f = 1; f <= 3; ++f)
                for (int s = 1; s <= 4; ++s)
                    for (int t = 1; t <= 3; ++t)
                        fn(d, di, f, s, t);
}

// First down at distance 3, and second and third down at distances 1 to 3, give 1 + 3 + 3 = 7
// cells. The score is no parameter because at time 1 it changes nothing, so each of the seven
// stands for four score groups.
bool IsPhilosophyCell(int d, int di, int f, int t) {
    return t == 1 && f == 2 && ((d == 1 && di == 3) || ((d == 2 || d == 3) && di <= 3));
}

} // namespace

// --- The plan records ---

TEST_F(GamePlanTest, SituationKeysNumberTheCellsDownFirstAndTimeLast) {
    // Each of the middle rows moves one key by one step and so shows that key's stride: 1 for
    // down, 4 for distance, 16 for field, 48 for score, 192 for time. The last row adds them up: 3
    // + 12 + 32 + 144 + 384 = 575, the highest cell.
    const std::vector<std::tuple<int, int, int, int, int, int>> cases = {
        {1, 1, 1, 1, 1, 0}, {2, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1, 4}, {1, 1, 2, 1, 1, 16},
        {1, 1, 1, 2, 1, 48}, {1, 1, 1, 1, 2, 192}, {4, 4, 3, 4, 3, 575}};
    for (const auto& [d, di, f, s, t, iCell] : cases) {
        clsOffGamePlan off;
        off.SetOffGameplanMP(d, di, f, s, t, 33);
        EXPECT_EQ(off.GetCell(clsOffGamePlan::MP, iCell), 33) << iCell;
        clsDefGameplan def;
        // Three different shares, so a value landing in the wrong table would show up as 1 or 2
        // where 3 is expected.
        def.SetDefGameplan(d, di, f, s, t, 1, 2, 3);
        EXPECT_EQ(def.GetCell(clsDefGameplan::Pass, iCell), 3) << iCell;
    }
    // A key outside its range reads 0 and stores nothing, even where its number
    // would fall inside the table (down 5 is the next distance's down 1).
    clsOffGamePlan off;
    // Computed blindly, down 5 would give cell 4, which belongs to first down at distance 2, so a
    // check of the cell number alone would let it through. The keys have to be checked one by one.
    off.SetOffGameplanIR(5, 1, 1, 1, 1, 9);
    // Time 0 is the opposite case: its number would be -192, in front of the table.
    off.SetOffGameplan(1, 1, 1, 1, 0, 9, 9, 9, 9, 9);
    for (int c = 0; c < modSituation::kCells; ++c)
        ASSERT_EQ(off.GetCell(clsOffGamePlan::IR, c), 0);
    EXPECT_EQ(off.GetOffGameplanIR(1, 5, 1, 1, 1), 0);
}

TEST_F(GamePlanTest, ASituationIsCompleteOnlyAtExactly100) {
    // One point below and one above 100 both fail, so the check is for equality and not for a
    // minimum. A single share of 100 with the others at 0 is complete as well.
    const std::vector<std::pair<Shares5, int>> off = {
        {{20, 20, 20, 20, 20}, 1}, {{20, 20, 20, 20, 19}, 0}, {{20, 20, 20, 20, 21}, 0}, {{0, 0, 100, 0, 0}, 1}};
    for (const auto& [c, iExpected] : off) {
        clsOffGamePlan p;
        const auto [a, b, e, g, h] = c;
        p.SetOffGameplan(2, 3, 2, 1, 3, a, b, e, g, h);
        EXPECT_EQ(p.CheckOffGameplan(2, 3, 2, 1, 3), iExpected);
    }
    clsDefGameplan d;
    d.SetDefGameplan(1, 1, 1, 1, 1, 50, 30, 20);
    EXPECT_EQ(d.CheckDefGameplan(1, 1, 1, 1, 1), 1);
    // Setting the same cell again replaces its shares, so the total is now 99 and not 199.
    d.SetDefGameplan(1, 1, 1, 1, 1, 50, 30, 19);
    EXPECT_EQ(d.CheckDefGameplan(1, 1, 1, 1, 1), 0);
}

// The 26 letters are cut to the first 20. Blanks in front of a name are dropped too, not only
// those behind it.
TEST_F(GamePlanTest, NamesKeepTwentyCharactersAndComeBackTrimmed) {
    clsOffGamePlan p;
    p.SetName("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(p.GetName(), "ABCDEFGHIJKLMNOPQRST");
    clsDefGameplan d;
    d.SetName("  Goal line");
    EXPECT_EQ(d.GetName(), "Goal line");
}

TEST_F(GamePlanTest, PlanListsFindByKeyOrPositionAndStoreAtTheEnd) {
    clsOffGameplanList list;
    list.Add(OffPlan(1, 0));
    list.Add(OffPlan(2, 1));
    list.Add(OffPlan(3, 2));
    // A string argument is looked up as a key, the id written as text, while an integer is a
    // position counted from 1. An unknown key and a position past the end both give a null pointer
    // and do not throw, so callers have to test the result.
    EXPECT_EQ(list.Item("9"), nullptr);
    EXPECT_EQ(list.Item(1)->Id, 1);
    EXPECT_EQ(list.Item(4), nullptr);
    // StoreItem takes out the plan under key "2" and appends the new one under its own id. The
    // list then reads 1, 3, 5, which is why key "2" finds nothing and position 3 holds plan 5.
    list.StoreItem("2", OffPlan(5, 1));
    EXPECT_EQ(list.Item("2"), nullptr);
    EXPECT_EQ(list.Item(3)->Id, 5);
    // Unlike a lookup, a change that cannot be made throws: adding an id already in the list, or
    // deleting a key that is no longer there.
    EXPECT_THROW(list.Add(OffPlan(1, 0)), KeyedListError);
    EXPECT_THROW(list.Delete("2"), KeyedListError);
}

// --- Default plans ---

TEST_F(GamePlanTest, DefaultOffensivePlansHoldTheirInvariantsForEveryPhilosophy) {
    // Philosophies 1 to 6 are the real ones; 0 and 7 are added to reach the row for other values.
    // The three reference plans are made once per style, since plans of different styles can't be
    // compared cell by cell.
    for (std::int16_t iType = 0; iType <= 3; ++iType) {
        const auto pOther = modGameplan::MakeDefaultOffGameplan(iType, 7);
        const auto pZero = modGameplan::MakeDefaultOffGameplan(iType, 0);
        const auto pWestCoast = modGameplan::MakeDefaultOffGameplan(iType, 1);
        for (std::int16_t iPhil = 0; iPhil <= 7; ++iPhil) {
            const auto p = modGameplan::MakeDefaultOffGameplan(iType, iPhil);
            SCOPED_TRACE("style " + std::to_string(iType) + " philosophy " + std::to_string(iPhil));
            EXPECT_EQ(p->iType, iType);
            EXPECT_EQ(p->iOffense, iPhil);
            EXPECT_EQ(p->lCoach, 0);
            int iNoPass = 0;
            ForEachSituation([&](int d, int di, int f, int s, int t) {
                const auto [ir, orr, sp, mp, lp] = OffAt(*p, d, di, f, s, t);
                // Fourth down holds no shares in a default plan, so its cells have to leave here,
                // before the 100 % check that they would fail.
                if (d == 4) {
                    ASSERT_EQ(ir + orr + sp + mp + lp, 0);
                    return;
                }
                ASSERT_EQ(p->CheckOffGameplan(d, di, f, s, t), 1) << d << di << f << s << t;
                if (f == 3) {
                    ASSERT_EQ(lp, 0);
                }
                // Counts the situations without any pass. The total of 4 checked below, together
                // with the four cells named there, proves that no other situation is run only.
                if (sp + mp + lp == 0)
                    ++iNoPass;
                // Only the seven cells at time 1, field 2 follow the philosophy.
                if (!IsPhilosophyCell(d, di, f, t)) {
                    // Philosophy 1 serves as the yardstick: outside the seven cells a plan must
                    // equal it, whatever its own philosophy. This compares plans only with each
                    // other; the actual numbers are fixed by the spot cells in the next test.
                    ASSERT_EQ(OffAt(*p, d, di, f, s, t), OffAt(*pWestCoast, d, di, f, s, t));
                }
                if (t == 1) { // the score does not matter
                    ASSERT_EQ(OffAt(*p, d, di, f, s, t), OffAt(*p, d, di, f, 1, t));
                }
            });
            // Runs only when winning in the last two minutes in field-goal range,
            // second and third down at distance 1 or 2.
            EXPECT_EQ(iNoPass, 4);
            for (int d : {2, 3})
                for (int di : {1, 2})
                    EXPECT_EQ(OffAt(*p, d, di, 3, 1, 3), Shares5(60, 40, 0, 0, 0));
        }
        // 0 and 7 take the row kept for any other value.
        ForEachSituation([&](int d, int di, int f, int s, int t) {
            ASSERT_EQ(OffAt(*pZero, d, di, f, s, t), OffAt(*pOther, d, di, f, s, t));
        });
    }
}

TEST_F(GamePlanTest, DefaultOffensivePlansGiveTheCoachesSpotCells) {
    using modGameplanTables::kOffInsideRun, modGameplanTables::kOffNormal, modGameplanTables::kOffOutsideRun,
        modGameplanTables::kOffPass;
    // The five integers are the keys in the order the plan's getters take them, and shares follows
    // the order of OffAt.
    struct Spot {
        std::int16_t iType, iPhil;
        int d, di, f, s, t;
        Shares5 shares;
    };
    // As an example, the second row reads: Normal style, philosophy 6, third down with 7 to 12
    // yards to go, midfield, tied, first three quarters. Its shares are 25 inside run, 30 outside
    // run, 25 short, 20 medium and 0 long, together 100. Philosophies 0, 7 and 9 all stand for
    // "any other value".
    const std::vector<Spot> spots = {
        // The philosophy cells: first row, Option row and the row of any other value.
        {kOffNormal, 1, 1, 3, 2, 4, 1, {35, 20, 30, 10, 5}},
        {kOffNormal, 6, 3, 3, 2, 2, 1, {25, 30, 25, 20, 0}},
        {kOffNormal, 5, 3, 3, 2, 2, 1, {10, 10, 30, 35, 15}},
        {kOffNormal, 9, 3, 2, 2, 1, 1, {5, 10, 45, 30, 10}},
        {kOffInsideRun, 3, 2, 1, 2, 3, 1, {50, 25, 15, 5, 5}},
        {kOffInsideRun, 7, 2, 3, 2, 1, 1, {25, 25, 35, 10, 5}},
        {kOffOutsideRun, 6, 2, 1, 2, 1, 1, {35, 50, 10, 5, 0}},
        {kOffOutsideRun, 0, 1, 3, 2, 1, 1, {25, 30, 30, 10, 5}},
        {kOffPass, 6, 3, 3, 2, 1, 1, {20, 30, 25, 20, 5}},
        {kOffPass, 0, 2, 3, 2, 1, 1, {10, 15, 40, 30, 5}},
        // First down at distance 1 or 2 in the own red zone.
        {kOffNormal, 2, 1, 1, 1, 4, 3, {60, 20, 10, 5, 5}},
        {kOffNormal, 2, 1, 1, 1, 3, 2, {30, 30, 15, 15, 10}},
        {kOffNormal, 2, 1, 2, 1, 3, 3, {35, 30, 10, 10, 15}},
        {kOffInsideRun, 4, 1, 2, 1, 3, 2, {35, 30, 10, 10, 15}},
        {kOffOutsideRun, 4, 1, 1, 1, 3, 3, {30, 30, 15, 15, 10}},
        {kOffPass, 4, 1, 1, 1, 2, 2, {60, 20, 10, 5, 5}},
        // Rows of score groups late in the game.
        {kOffNormal, 1, 2, 3, 2, 3, 2, {15, 15, 20, 30, 20}},
        {kOffInsideRun, 1, 1, 3, 2, 2, 2, {35, 15, 20, 20, 10}},
        {kOffNormal, 1, 3, 3, 3, 3, 3, {30, 20, 25, 25, 0}},
    };
    for (const Spot& c : spots) {
        const auto p = modGameplan::MakeDefaultOffGameplan(c.iType, c.iPhil);
        EXPECT_EQ(OffAt(*p, c.d, c.di, c.f, c.s, c.t), c.shares)
            << "style " << c.iType << " philosophy " << c.iPhil << " at " << c.d << c.di << c.f << c.s << c.t;
    }
}

TEST_F(GamePlanTest, DefaultDefensivePlansHoldTheirInvariantsForEveryFront) {
    // There is no defensive type 0, so the styles start at 1. The front is stored in the plan, but
    // the cells depend on the style alone, which is why every front is compared with the plan for
    // front 1.
    for (std::int16_t iType = 1; iType <= 3; ++iType) {
        const auto pFirst = modDefGameplan::MakeDefaultDefGameplan(iType, 1);
        for (std::int16_t iFront = 1; iFront <= 7; ++iFront) {
            const auto p = modDefGameplan::MakeDefaultDefGameplan(iType, iFront);
            EXPECT_EQ(p->iType, iType);
            EXPECT_EQ(p->iDefense, iFront);
            ForEachSituation([&](int d, int di, int f, int s, int t) {
                const auto shares = DefAt(*p, d, di, f, s, t);
                ASSERT_EQ(shares, DefAt(*pFirst, d, di, f, s, t)); // the front changes no cell
                if (d == 4) {
                    ASSERT_EQ(shares, Shares3(0, 0, 0));
                    return;
                }
                ASSERT_EQ(p->CheckDefGameplan(d, di, f, s, t), 1);
                if (di == 1) { // short yardage is the same everywhere
                    ASSERT_EQ(shares, d == 3 ? Shares3(60, 20, 20) : Shares3(50, 30, 20));
                }
                if (t == 1) {
                    ASSERT_EQ(shares, DefAt(*p, d, di, f, 1, 1));
                }
            });
        }
    }
    // Third and long: the Normal and Run plans ease off only when the defence
    // leads in the last two minutes outside field-goal range; the Pass plan never.
    for (std::int16_t iType = 1; iType <= 3; ++iType) {
        // Front 2 can stand for all of them here, since the loop above has shown that the front
        // changes no cell.
        const auto p = modDefGameplan::MakeDefaultDefGameplan(iType, 2);
        ForEachSituation([&](int d, int di, int f, int s, int t) {
            if (d != 3 || di != 4)
                return;
            // Easing off moves five points from run to pass, from 10/25/65 to 5/25/70. It needs a
            // lead (score 1), the last time band and field 1 or 2 together; with any one of them
            // missing the cell keeps 10/25/65.
            const bool bEase = iType != 3 && s == 1 && t == 3 && f <= 2;
            ASSERT_EQ(DefAt(*p, d, di, f, s, t), bEase ? Shares3(5, 25, 70) : Shares3(10, 25, 65))
                << iType << " " << f << s << t;
        });
    }
    // Behind by 4 or more late, the Normal plan's cells are the same on a down at
    // every field band and in both late time bands.
    const auto pNormal = modDefGameplan::MakeDefaultDefGameplan(2, 1);
    // The cell at field 1 and time 2 is the reference for the other five combinations of field and
    // late time band on the same down and distance.
    ForEachSituation([&](int d, int di, int f, int s, int t) {
        if (d < 4 && s == 4 && t >= 2) {
            ASSERT_EQ(DefAt(*pNormal, d, di, f, s, t), DefAt(*pNormal, d, di, 1, 4, 2));
        }
    });
}

TEST_F(GamePlanTest, DefaultDefensivePlansGiveTheCoachesSpotCells) {
    // No field for the front: the plans below are made for front 1, whose cells are the same as
    // those of the other fronts.
    struct Spot {
        std::int16_t iType;
        int d, di, f, s, t;
        Shares3 shares;
    };
    // The keys are type, down, distance, field, score and time, the shares run, normal and pass.
    // The row {1, 1, 3, 1, 1, 3} is thus the Run plan on first down with 7 to 12 yards to go, in
    // the own red zone, winning, in the last two minutes; even this plan then gives the pass 50.
    const std::vector<Spot> spots = {
        {2, 2, 2, 1, 3, 2, {40, 30, 30}}, {2, 2, 2, 2, 1, 2, {40, 30, 30}}, {2, 2, 2, 2, 4, 1, {50, 20, 30}},
        {2, 2, 2, 3, 1, 2, {50, 20, 30}}, {2, 1, 3, 3, 3, 3, {50, 40, 10}},
        // Pass plan: first and 7 to 12 behind by 1 to 3 in the last two minutes.
        {3, 1, 3, 3, 3, 3, {50, 40, 10}}, {3, 1, 3, 2, 3, 3, {30, 40, 30}}, {3, 1, 3, 1, 3, 3, {40, 30, 30}},
        {3, 1, 3, 1, 3, 2, {40, 30, 30}}, {3, 1, 3, 3, 3, 2, {40, 40, 20}}, {3, 2, 2, 3, 4, 3, {45, 35, 20}},
        {3, 3, 3, 2, 1, 3, {5, 35, 60}}, {3, 3, 3, 2, 2, 2, {5, 35, 60}}, {3, 1, 4, 1, 3, 3, {20, 30, 50}},
        // Run plan: ahead in the last two minutes, tied in the fourth quarter.
        {1, 1, 3, 1, 1, 3, {20, 30, 50}}, {1, 1, 3, 2, 1, 3, {20, 30, 50}}, {1, 1, 3, 3, 1, 3, {30, 40, 30}},
        {1, 1, 3, 1, 2, 2, {40, 40, 20}}, {1, 1, 3, 2, 2, 3, {50, 30, 20}}, {1, 1, 3, 3, 1, 2, {50, 30, 20}},
        {1, 3, 2, 2, 3, 3, {30, 30, 40}}, {1, 3, 2, 1, 3, 3, {30, 40, 30}}, {1, 2, 3, 3, 3, 2, {30, 30, 40}},
    };
    for (const Spot& c : spots) {
        const auto p = modDefGameplan::MakeDefaultDefGameplan(c.iType, 1);
        EXPECT_EQ(DefAt(*p, c.d, c.di, c.f, c.s, c.t), c.shares)
            << "focus " << c.iType << " at " << c.d << c.di << c.f << c.s << c.t;
    }
}

TEST_F(GamePlanTest, EveryTeamGetsSevenValidDefaultPlansForEachPhilosophyAndFront) {
    for (std::int16_t iPhil = 1; iPhil <= 6; ++iPhil)
        for (std::int16_t iFront = 1; iFront <= 7; ++iFront) {
            // Philosophy times ten plus front gives the ids 11 to 67. They can't clash because a
            // front stays below 10, and they stay inside the 200 plan lists.
            const std::int16_t iTeam = static_cast<std::int16_t>(iPhil * 10 + iFront);
            AddTeam(iTeam, iPhil, iFront);
            modGameplan::CreateDefaultGameplans(iTeam);
            const auto& off = g_aoOffGameplans[iTeam];
            const auto& def = g_aoDefGameplans[iTeam];
            ASSERT_EQ(off.Count(), 4);
            ASSERT_EQ(def.Count(), 3);
            // For the offence, id and type differ by one: plan 1 is type 0, plan 4 is type 3.
            // Other code may count on these ids, as the fallback of the activation and the choice
            // before a game do.
            const std::vector<std::tuple<const char*, int>> offNames = {
                {"_Normal", 0}, {"_IR", 1}, {"_OR", 2}, {"_Pass", 3}};
            for (std::int16_t i = 1; i <= 4; ++i) {
                const auto p = off.Item(i);
                EXPECT_EQ(p->Id, i);
                EXPECT_EQ(p->GetName(), "ST" + std::to_string(iTeam) + std::get<0>(offNames[i - 1]));
                EXPECT_EQ(p->iType, std::get<1>(offNames[i - 1]));
                EXPECT_EQ(p->iTeam, iTeam);
                EXPECT_EQ(p->iOffense, iPhil);
                // A plan that passes must not write to the message, so the text put in beforehand
                // has to survive.
                std::string s = "untouched";
                EXPECT_EQ(modGameplan::ValidateOffGameplan(iTeam, i, s), 1);
                EXPECT_EQ(s, "untouched");
            }
            // Here ids and types do not run in step: plan 2 is Pass with type 3 and plan 3 is Run
            // with type 1. Taking one for the other would swap the two plans.
            const std::vector<std::tuple<const char*, int>> defNames = {{"_Normal", 2}, {"_Pass", 3}, {"_Run", 1}};
            for (std::int16_t i = 1; i <= 3; ++i) {
                const auto p = def.Item(i);
                EXPECT_EQ(p->Id, i);
                EXPECT_EQ(p->GetName(), "ST" + std::to_string(iTeam) + std::get<0>(defNames[i - 1]));
                EXPECT_EQ(p->iType, std::get<1>(defNames[i - 1]));
                EXPECT_EQ(p->iDefense, iFront);
                std::string s;
                EXPECT_EQ(modGameplan::ValidateDefGameplan(iTeam, i, s), 1);
            }
        }
}

TEST_F(GamePlanTest, RebuildingTheDefaultsReplacesThemBehindTheCoachsOwnPlans) {
    auto pTeam = AddTeam(9, 3, 2);
    // The active plan is the coach's own plan 5, which lies outside the default ids 1 to 4. The
    // rebuild has to leave both the plan and the choice of it alone.
    pTeam->iOffGameplan = 5;
    // Only two of the four default ids exist beforehand, so the rebuild must also cope with
    // defaults that were deleted. It removes 1 and 3, keeps 5 and appends 1 to 4, which gives the
    // order 5, 1, 2, 3, 4.
    g_aoOffGameplans[9].Add(OffPlan(1, 0));
    g_aoOffGameplans[9].Add(OffPlan(5, 1));
    g_aoOffGameplans[9].Add(OffPlan(3, 2));
    modGameplan::CreateDefaultOffGameplans(9);
    std::vector<int> ids;
    for (const auto& p : g_aoOffGameplans[9])
        ids.push_back(p->Id);
    EXPECT_EQ(ids, (std::vector<int>{5, 1, 2, 3, 4}));
    EXPECT_EQ(g_aoOffGameplans[9].Item("1")->iOffense, 3);
    EXPECT_EQ(pTeam->iOffGameplan, 5);
    // The defence rebuilds the same way instead of failing on its own ids.
    modDefGameplan::CreateDefaultDefGameplans(9);
    // Default plans are replaced as a whole, so an edit made to one of them, here its name, is
    // lost in the rebuild.
    g_aoDefGameplans[9].Item("2")->SetName("Edited");
    modDefGameplan::CreateDefaultDefGameplans(9);
    EXPECT_EQ(g_aoDefGameplans[9].Count(), 3);
    EXPECT_EQ(g_aoDefGameplans[9].Item("2")->GetName(), "ST9_Pass");
    // No team, or an id outside the 200 lists: nothing is built.
    modGameplan::CreateDefaultGameplans(77);
    EXPECT_EQ(g_aoOffGameplans[77].Count(), 0);
    // This team exists, but its id has no plan list; the id has to be checked before the array is
    // indexed.
    AddTeam(300);
    EXPECT_NO_THROW(modGameplan::CreateDefaultGameplans(300));
}

// --- Copies ---

TEST_F(GamePlanTest, ANewPlanTakesTheFirstFreeIdAboveTheNumberOfPlans) {
    AddTeam(4);
    // The search starts at the number of plans plus one and goes up while the id is taken. With 1,
    // 2, 3, 4 and 6 it tries 6 first, finds it in use and ends at 7. With 1 and 3 it starts at 3
    // and ends at 4; the gap at 2 is not filled.
    const std::vector<std::pair<std::vector<std::int16_t>, std::int16_t>> cases = {
        {{1, 2, 3, 4}, 5}, {{1, 2, 3, 4, 6}, 7}, {{1, 3}, 4}};
    for (const auto& [existing, iNew] : cases) {
        g_aoOffGameplans[4].Clear();
        for (std::int16_t i : existing)
            g_aoOffGameplans[4].Add(OffPlan(i, 1));
        // A share of 77 marks the source plan, so finding it in the new plan proves that the cells
        // were copied and not built from the defaults.
        g_aoOffGameplans[4].Item("1")->SetOffGameplanSP(2, 2, 2, 2, 2, 77);
        EXPECT_EQ(modGameplan::NewOffGameplan(4, 1), iNew);
        const auto pCopy = g_aoOffGameplans[4].Item(static_cast<int>(existing.size()) + 1);
        EXPECT_EQ(pCopy->Id, iNew);
        EXPECT_EQ(pCopy->GetName(), "New Plan " + std::to_string(iNew));
        EXPECT_EQ(pCopy->iType, 1);
        EXPECT_EQ(pCopy->GetOffGameplanSP(2, 2, 2, 2, 2), 77);
    }
    g_aoDefGameplans[4].Add(DefPlan(1, 2));
    // A source id that does not exist gives 0 and adds nothing, so 0 can be read as "no plan
    // made". Team 0 below gives the same answer.
    EXPECT_EQ(modGameplan::NewDefGameplan(4, 3), 0);
    EXPECT_EQ(g_aoDefGameplans[4].Count(), 1);
    EXPECT_EQ(modGameplan::NewDefGameplan(4, 1), 2);
    EXPECT_EQ(modGameplan::NewOffGameplan(0, 1), 0);
}

TEST_F(GamePlanTest, ACopyEqualsItsSourceEverywhereAndStandsApart) {
    auto pSource = modGameplan::MakeDefaultOffGameplan(2, 4);
    pSource->Id = 3;
    pSource->iTeam = 8;
    pSource->lCoach = 123456;
    pSource->SetName("Sample");
    // A default plan has only zeros on fourth down. Without this value, a copy that left fourth
    // down out would still look equal.
    pSource->SetOffGameplanLP(4, 4, 3, 4, 3, 17); // down 4 is copied too
    g_aoOffGameplans[8].Add(pSource);
    // CopyOffGameplan only hands back the copy: it keeps the id of its source and does not enter
    // the list, whose count stays 1. NewOffGameplan is the one that gives a new id and name and
    // appends the plan.
    const auto pCopy = modGameplan::CopyOffGameplan(8, 3);
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(std::make_tuple(pCopy->Id, pCopy->iOffense, pCopy->iType, pCopy->iTeam, pCopy->lCoach, pCopy->GetName()),
              std::make_tuple(std::int16_t{3}, std::int16_t{4}, std::int16_t{2}, std::int16_t{8}, 123456,
                              std::string("Sample")));
    for (int t = 0; t < clsOffGamePlan::kTables; ++t)
        for (int c = 0; c < modSituation::kCells; ++c)
            ASSERT_EQ(pCopy->GetCell(t, c), pSource->GetCell(t, c));
    pCopy->SetOffGameplanLP(4, 4, 3, 4, 3, 1);
    EXPECT_EQ(pSource->GetOffGameplanLP(4, 4, 3, 4, 3), 17);
    EXPECT_EQ(g_aoOffGameplans[8].Count(), 1);
    EXPECT_EQ(modGameplan::CopyDefGameplan(8, 3), nullptr);
}

// --- The 100 % check ---

TEST_F(GamePlanTest, TheCheckNamesTheFirstFailingSituationDownFirst) {
    AddTeam(6);
    auto pPlan = modGameplan::MakeDefaultOffGameplan(0, 1);
    pPlan->Id = 2;
    pPlan->SetName("ST6_IR");
    g_aoOffGameplans[6].Add(pPlan);
    // Offence and defence use the same sentence, made of the team's name and the plan's name. Both
    // plans in this test are called "ST6_IR" so that one head fits both.
    const std::string sHead = "The State 6 gameplan (ST6_IR) does not add up to 100% for each situation. The current "
                              "error is at ";

    pPlan->SetOffGameplanIR(4, 2, 2, 2, 2, 50); // down 4 is never checked
    std::string sMessage = "before";
    EXPECT_EQ(modGameplan::ValidateOffGameplan(6, 2, sMessage), 1);
    EXPECT_EQ(sMessage, "before");

    // Three cells are broken, and the one set second must be named. The check goes through the
    // keys with down outermost, then distance, so 1-1-3-4-3 comes before 1-2-1-1-1 and 2-1-1-1-1.
    // A walk by cell number would have met 2-1-1-1-1 first, since that is cell 1 and the expected
    // one is cell 560.
    pPlan->SetOffGameplanIR(1, 2, 1, 1, 1, 0);
    pPlan->SetOffGameplanIR(1, 1, 3, 4, 3, 0);
    pPlan->SetOffGameplanIR(2, 1, 1, 1, 1, 0);
    EXPECT_EQ(modGameplan::ValidateOffGameplan(6, 2, sMessage), 0);
    EXPECT_EQ(sMessage, sHead + "First down, < 3 yards, FG Range - goaline, Losing by > 3 and last 2 minutes in 4th or OT.");

    auto pDef = modDefGameplan::MakeDefaultDefGameplan(2, 1);
    pDef->Id = 1;
    pDef->SetName("ST6_IR");
    g_aoDefGameplans[6].Add(pDef);
    // One failing situation at a time, each named in the message's words.
    const std::vector<std::tuple<int, int, int, int, int, std::string>> failures = {
        {2, 4, 3, 4, 3, "Second down, 13+ yards, FG Range - goaline, Losing by > 3 and last 2 minutes in 4th or OT."},
        {1, 1, 1, 1, 1, "First down, < 3 yards, Own Red Zone, Winning and 1st three quarters."},
        {3, 2, 2, 2, 2, "Third down, 3-6 yards, Between 20 and FG Range, Tied, and fourth quarter."},
        {1, 3, 1, 3, 1, "First down, 7-12 yards, Own Red Zone, Losing by < 4 and 1st three quarters."},
    };
    for (const auto& [d, di, f, s, t, sWords] : failures) {
        // One point more on the run makes the total 101. The old share is put back at the end of
        // the round, because the check reports just the first failure and an earlier one left in
        // place would hide the next.
        const std::int16_t iRun = pDef->GetDefGameplanRun(d, di, f, s, t);
        pDef->SetDefGameplanRun(d, di, f, s, t, static_cast<std::int16_t>(iRun + 1));
        EXPECT_EQ(modGameplan::ValidateDefGameplan(6, 1, sMessage), 0);
        EXPECT_EQ(sMessage, sHead + sWords);
        pDef->SetDefGameplanRun(d, di, f, s, t, iRun);
    }
}

TEST_F(GamePlanTest, AMissingPlanFailsTheCheckAndLeavesTheMessageAsItWas) {
    // The callers say themselves what a missing plan means to them.
    AddTeam(6);
    // The result 0 therefore has two meanings, a wrong total or no plan at all, and only the first
    // one sets the text.
    std::string sMessage = "kept";
    EXPECT_EQ(modGameplan::ValidateOffGameplan(6, 7, sMessage), 0);
    EXPECT_EQ(modGameplan::ValidateDefGameplan(6, 0, sMessage), 0);
    EXPECT_EQ(modGameplan::ValidateOffGameplan(0, 1, sMessage), 0); // no list outside 1 to 200
    EXPECT_EQ(sMessage, "kept");
}

// --- The computer's choice before a game ---

TEST_F(GamePlanTest, OffensiveStyleComesFromOwnTotalsMovedOnceByTheOpponent) {
    // r and p are the team's own run and pass totals, rd and pd those of the opponent's other side
    // of the ball. The step is 1 for run, 2 for balanced and 3 for pass.
    struct Case {
        double r, p;
        bool bOpp;
        double rd, pd;
        std::int16_t iStep;
    };
    // Own totals need a gap of more than 40: 301 against 260 is 41 and gives run. The opponent's
    // defence then needs a gap of more than 50 against the run: 331 against 280 is 51 and moves
    // run to balanced, while 330 leaves it. With no opponent rd and pd are ignored, as the last
    // row shows against the fifth from the end.
    const std::vector<Case> cases = {
        {300, 260, true, 280, 280, 2}, // exactly 40 is balanced
        {301, 260, false, 0, 0, 1},    {260, 301, false, 0, 0, 3},
        {301, 260, true, 331, 280, 2}, // a run-heavy offence against a defence strong against the run
        {301, 260, true, 330, 280, 1}, // 50 is not enough to move it
        {260, 301, true, 331, 280, 3}, // a passing offence stays
        {280, 280, true, 220, 280, 1}, // a defence strong against the pass: run
        {301, 260, true, 220, 280, 1}, // already running
        {280, 280, false, 220, 280, 2}, // no opponent: own totals only
    };
    for (const Case& c : cases)
        EXPECT_EQ(modGameplan::OffStyleStep(c.r, c.p, c.bOpp, c.rd, c.pd), c.iStep) << c.r << " " << c.p << " " << c.rd;
    // For the defence rd and pd are the opposing offence's totals, and the limit is 40 for them
    // too: 321 against 280 moves balanced to run, 320 does not. The move is one step towards what
    // the opponent does better, so a pass defence facing a running team ends at balanced (2) and
    // not at run, and a run defence facing one stays at 1.
    const std::vector<Case> defCases = {
        {300, 260, true, 280, 280, 2}, {301, 260, true, 280, 280, 1}, {260, 301, true, 280, 280, 3},
        {280, 280, true, 321, 280, 1}, {280, 280, true, 320, 280, 2}, {280, 280, true, 280, 321, 3},
        {301, 260, true, 321, 280, 1}, {260, 301, true, 280, 321, 3}, {260, 301, true, 321, 280, 2},
    };
    for (const Case& c : defCases)
        EXPECT_EQ(modDefGameplan::DefStyleStep(c.r, c.p, c.bOpp, c.rd, c.pd), c.iStep) << c.r << " " << c.p << " " << c.rd;
}

TEST_F(GamePlanTest, TheRunStyleFollowsTheStartingBacksStrengthAgainstHisSpeed) {
    auto pTeam = AddTeam(3);
    EXPECT_EQ(modGameplan::RunStyleFor(*pTeam), "IR"); // no back
    // A chart entry can hold an id that belongs to no player, so the lookup has to be checked
    // before his card is read. The answer is then the same as for an empty chart.
    pTeam->OffDepth()->SetRB(1, 9999);
    EXPECT_EQ(modGameplan::RunStyleFor(*pTeam), "IR"); // an entry naming nobody
    auto pBack = playbook_tests::AddPlayer(501, 2, 1);
    pTeam->OffDepth()->SetRB(1, 501);
    // The lead in speed that turns the style to OR is not fixed: at strength 70 it takes speed
    // 100, a lead of 30, but at strength 40 speed 57 is enough, a lead of 17. At strength 100 a
    // speed of 100 will do with no lead at all.
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {70, 99, "IR"}, {70, 100, "OR"}, {100, 100, "OR"}, {40, 56, "IR"}, {40, 57, "OR"}};
    for (const auto& [iStrength, iSpeed, sStyle] : cases) {
        pBack->PlayerAttr().Strength = static_cast<std::int16_t>(iStrength);
        pBack->PlayerAttr().Speed = static_cast<std::int16_t>(iSpeed);
        EXPECT_EQ(modGameplan::RunStyleFor(*pTeam), sStyle) << iStrength << "/" << iSpeed;
    }
}

TEST_F(GamePlanTest, TheFieldGoalRangeFollowsTheKickersCard) {
    auto pTeam = AddTeam(3);
    {
        // With no kicker on the chart the range is a plain 35, so the script holds no draws.
        ScriptedRandom none({});
        RandomSourceScope scope(none);
        EXPECT_EQ(modGameplan::MaxFGFor(*pTeam), 35);
    }
    auto pKicker = playbook_tests::AddPlayer(601, 16, 2);
    pTeam->STDepth()->SetK(1, 601);
    struct Case {
        std::int16_t iCard;
        std::vector<double> draws;
        std::int16_t iMaxFG;
    };
    // Only cards 4 and 5 draw. Card 5 rolls first: up to 70 the range lies between 37 and 40, from
    // 71 on between 40 and 43. Card 4 draws once between 33 and 37. The lower cards have fixed
    // ranges, and 0 counts as 1.
    const std::vector<Case> cases = {
        {5, {Roll(70), Draw(37, 40, 40)}, 40}, {5, {Roll(71), Draw(40, 43, 43)}, 43},
        {5, {Roll(1), Draw(37, 40, 37)}, 37},  {4, {Draw(33, 37, 33)}, 33},
        {3, {}, 32}, {2, {}, 29}, {1, {}, 27}, {0, {}, 27}};
    for (const Case& c : cases) {
        pKicker->CardFG = c.iCard;
        ScriptedRandom rnd(c.draws);
        RandomSourceScope scope(rnd);
        EXPECT_EQ(modGameplan::MaxFGFor(*pTeam), c.iMaxFG) << "card " << c.iCard;
        // No scripted draw may be left over, so a kicker card that stopped using one of its draws
        // fails here even if the range came out right.
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
}

TEST_F(GamePlanTest, ActivationTakesTheLastPlanOfTheStyle) {
    auto pTeam = AddTeam(5);
    auto& off = g_aoOffGameplans[5];
    for (const auto& [iId, iType] : std::vector<std::pair<std::int16_t, std::int16_t>>{
             {1, 0}, {2, 1}, {3, 2}, {4, 3}, {6, 1}, {7, 0}, {8, 5}})
        off.Add(OffPlan(iId, iType));
    // The team stores the plan's id, not its position: plan 6 stands fifth in the list. IR and
    // Normal each have two plans and take the later one. Type 5 counts as Pass, which is why plan
    // 8 wins over plan 4.
    const std::vector<std::pair<std::string, std::int16_t>> cases = {
        {"IR", 6}, {"OR", 3}, {"Pass", 8}, {"Normal", 7}};
    for (const auto& [sStyle, iActive] : cases) {
        modGameplan::ActivateOffGameplanStyle("5", sStyle);
        EXPECT_EQ(pTeam->iOffGameplan, iActive) << sStyle;
    }
    auto& def = g_aoDefGameplans[5];
    def.Add(DefPlan(1, 2));
    def.Add(DefPlan(2, 3));
    def.Add(DefPlan(3, 1));
    // Put last on purpose: if type 0 counted as any style, as it does for the offence, this plan
    // would win that style by being the last one.
    def.Add(DefPlan(4, 0));
    modDefGameplan::ActivateDefGameplanStyle("5", "Normal");
    EXPECT_EQ(pTeam->iDefGameplan, 1); // iType 2, never 0
    modDefGameplan::ActivateDefGameplanStyle("5", "Pass");
    EXPECT_EQ(pTeam->iDefGameplan, 2);
    modDefGameplan::ActivateDefGameplanStyle("5", "Run");
    EXPECT_EQ(pTeam->iDefGameplan, 3);
}

TEST_F(GamePlanTest, WithoutAPlanOfTheStyleTheActivePlanAlwaysNamesOneOfTheTeams) {
    auto pTeam = AddTeam(5);
    auto& off = g_aoOffGameplans[5];
    off.Add(OffPlan(1, 0));
    off.Add(OffPlan(3, 1));
    off.Add(OffPlan(7, 3));
    struct Case {
        std::int16_t iBefore;
        std::string sStyle;
        std::int16_t iAfter;
    };
    // The team has no plan of type 2, so "OR" has to fall back. An active id that names an
    // existing plan is kept (7). Otherwise the default id for the style is used, here 3, although
    // the plan under that id is of type 1.
    const std::vector<Case> cases = {
        {7, "OR", 7},  // the plan set before stays
        {0, "OR", 3},  // none set: the style's default plan
        {9, "OR", 3},  // an active id naming no plan is not kept
        {0, "IR", 3},  // a plan of the style
    };
    for (const Case& c : cases) {
        pTeam->iOffGameplan = c.iBefore;
        modGameplan::ActivateOffGameplanStyle("5", c.sStyle);
        EXPECT_EQ(pTeam->iOffGameplan, c.iAfter) << c.iBefore << " " << c.sStyle;
    }
    // No plan of the style and no default plan: the team's first plan, where the
    // default id would name a plan the team does not have.
    off.Delete("3");
    pTeam->iOffGameplan = 0;
    modGameplan::ActivateOffGameplanStyle("5", "OR");
    EXPECT_EQ(pTeam->iOffGameplan, 1);
    std::string sMessage;
    EXPECT_EQ(modGameplan::ValidateOffGameplan(5, pTeam->iOffGameplan, sMessage), 0); // an empty plan, but there
    EXPECT_NE(sMessage.find("First down"), std::string::npos);

    // The default Run plan would have id 3. This team has only plan 4, so that one becomes active
    // even though it is a Normal plan.
    g_aoDefGameplans[5].Add(DefPlan(4, 2));
    pTeam->iDefGameplan = 0;
    modDefGameplan::ActivateDefGameplanStyle("5", "Run");
    EXPECT_EQ(pTeam->iDefGameplan, 4);
    auto pEmpty = AddTeam(6);
    // With no plans at all the old id is not kept either: it goes back to 0 and so names no plan.
    pEmpty->iDefGameplan = 2;
    modDefGameplan::ActivateDefGameplanStyle("6", "Pass");
    EXPECT_EQ(pEmpty->iDefGameplan, 0);
    EXPECT_NO_THROW(modGameplan::ActivateOffGameplanStyle("77", "Pass"));
}

TEST_F(GamePlanTest, TheNextOpponentSkipsByesAndFallsBackToTheRival) {
    auto pTeam = AddTeam(5);
    pTeam->iRival = 12;
    g_oConfig->iWeek = 3;
    // Puts the game into the week's schedule only. The team finds it through the game number given
    // to SetGame, so a game counts only when both sides are filled in.
    auto addGame = [](std::int16_t iWeek, std::int32_t lGame, std::int16_t iHome, std::int16_t iAway) {
        auto g = std::make_shared<clsSchedule>();
        g->GameId = lGame;
        g->HomeId = iHome;
        g->AwayId = iAway;
        g_oWeekSchedule[iWeek].Add(g);
    };
    addGame(2, 20, 5, 30); // before the current week
    pTeam->SetGame(2, 20);
    addGame(5, 50, 5, 40);
    pTeam->SetGame(5, 50);
    addGame(7, 70, 41, 5);
    pTeam->SetGame(7, 70);
    // A number without a game in that week is passed over like a bye. Starting from week 3, the
    // search skips weeks 3 and 4 and stops at week 5, where the team plays at home against 40. In
    // week 7 it is the away side, and the opponent is then the home team, 41.
    pTeam->SetGame(4, 44); // a game number the week's schedule does not hold
    EXPECT_EQ(modGameplan::GetNextOpponent(5), 40);
    g_oConfig->iWeek = 6;
    EXPECT_EQ(modGameplan::GetNextOpponent(5), 41);
    g_oConfig->iWeek = 7;
    EXPECT_EQ(modGameplan::GetNextOpponent(5), 41); // the current week counts
    g_oConfig->iWeek = 8;
    // No game is left from week 8 on, so the rival, 12, is the answer. A team that does not exist
    // gives 0.
    EXPECT_EQ(modGameplan::GetNextOpponent(5), 12);
    EXPECT_EQ(modGameplan::GetNextOpponent(99), 0);
}

// --- The computer's choice of the front ---

TEST_F(GamePlanTest, TheFrontIsTheFirstRuleThatHolds) {
    using modDefGameplan::FrontStarters;
    // The arguments follow the order of the fields. s1 is optional because a missing starting
    // safety has to be told apart when the values are collected, while the other places simply
    // count 0.
    const auto S = [](double r, double i, double w, double d, std::optional<double> s1, double s2) {
        FrontStarters s;
        s.dR = r, s.dI = i, s.dW = w, s.dD = d, s.dS1 = s1, s.dS2 = s2;
        return s;
    };
    const std::vector<std::pair<FrontStarters, std::string>> cases = {
        {S(0, 0, 0, 0, std::nullopt, 0), "4-4"},       // an empty chart
        {S(80, 60, 74, 80, 90, 79), "5-2"},             // D 80 above W + 5 and S2
        {S(80, 60, 75, 80, 90, 79), "4-2-5"},           // W 75: D is not above W + 5
        {S(70, 65, 75, 0, 90, 80), "3-3-5"},
        {S(70, 76, 60, 0, 90, 50), "3-4"},
        {S(70, 75, 60, 0, 90, 50), "4-3"},              // 75 is not above 70 + 5
        {S(65, 69.5, 60, 0, 70, 50), "4-4"},            // 69.5 > 70 - 1
        {S(65, 69, 60, 0, 70, 50), "4-3"},
        {S(60, 62, 66, 0, 90, 50), "4-6"},
        {S(60, 62, 66, 0, std::nullopt, 50), "4-4"},    // no starting safety: S1 counts 0
        {S(70, 70, 70, 70, 70, 70), "4-4"},             // equal everywhere
    };
    for (const auto& [s, sFront] : cases)
        EXPECT_EQ(modDefGameplan::ChooseFront(s), sFront) << s.dR << " " << s.dI << " " << s.dW << " " << s.dD;
}

TEST_F(GamePlanTest, TheFrontChoiceReadsTheStartersAndTellsTheSafetiesApartById) {
    auto pTeam = AddTeam(5);
    modDefGameplan::ChooseDefPhilosophy("5");
    EXPECT_EQ(pTeam->iDefense, 6); // empty chart: "4-4"

    const auto ovr = [](std::int32_t l) { return g_oPlayers->ItemById(l)->GetOverall(); };
    std::int32_t lNext = 700;
    const auto add = [&](std::int16_t iPos) {
        ++lNext;
        return playbook_tests::AddPlayer(lNext, iPos, lNext)->Id;
    };
    auto chart = pTeam->DefDepth();
    chart->SetRDT(1, add(10));
    chart->SetRILB(1, add(11));
    chart->SetWLB(1, add(12));
    chart->SetDLDepth(1, add(9));
    // The declarators are evaluated from left to right, so the ids rise in this order: 705, 706,
    // 707 and 708. Among the starters the strong safety has the lower id, among the second
    // safeties the free safety has the higher one, so neither choice can be made by position
    // alone.
    const std::int32_t lSSLow = add(15), lFSHigh = add(14), lSS2 = add(15), lFS2 = add(14);
    chart->SetFS(1, lFSHigh);
    chart->SetSS(1, lSSLow);
    chart->SetFS(2, lFS2);
    chart->SetSS(2, lSS2);
    modDefGameplan::FrontStarters s;
    s.dR = ovr(chart->GetRDT(1));
    s.dI = ovr(chart->GetRILB(1));
    s.dW = ovr(chart->GetWLB(1));
    s.dD = ovr(chart->GetDLDepth(1));
    s.dS1 = ovr(lSSLow); // the lower id of the two starters
    s.dS2 = ovr(lFS2);   // the higher id of the two second safeties
    modDefGameplan::ChooseDefPhilosophy("5");
    // The team stores the front as a number and ChooseFront returns its name, so the number is
    // turned into a name before comparing.
    EXPECT_EQ(modFormations::GetDefPhilosophyName(pTeam->iDefense), modDefGameplan::ChooseFront(s));
}

TEST_F(GamePlanTest, TheChoiceBeforeAGameSizesUpBothChartsAndSetsTheKickingValues) {
    std::int32_t lNextId = 20000;
    // Twelve seeds give twelve pairs of rosters, and seed % 6 + 1 goes through each of the six
    // offensive philosophies twice.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        platform::Randomize(seed);
        // Teams 5 and 6 are added anew for each seed, so the old ones have to go first. The plan
        // lists are outside the team objects and need their own Clear further down.
        g_oTeams->Clear();
        const auto pTeam = AddTeam(5, static_cast<std::int16_t>(seed % 6 + 1));
        const auto pOpponent = AddTeam(6);
        for (const auto& p : {pTeam, pOpponent}) {
            depthchart_tests::AddPlannedRoster(*p, lNextId);
            modDepthChartAI::FillDepthCharts(std::to_string(p->Id), 0);
        }
        g_aoOffGameplans[5].Clear();
        g_aoDefGameplans[5].Clear();
        modGameplan::CreateDefaultGameplans(5);
        // A value the choice has to overwrite: finding 50 afterwards shows that it was set and not
        // just left standing.
        pTeam->iFourthDown = 77;
        const bool bOpponent = seed % 3 != 0; // every third time no opponent is left
        modGameplan::ChooseGameplansForGame("5", bOpponent ? "6" : "0");

        const auto off = pTeam->OffDepth(), oppOff = pOpponent->OffDepth();
        const auto def = pTeam->DefDepth(), oppDef = pOpponent->DefDepth();
        // The expected step is worked out from the same charts with the functions tested above.
        // The opponent's totals are passed even when there is no opponent, because bOpponent then
        // makes OffStyleStep ignore them.
        const std::int16_t iOffStep = modGameplan::OffStyleStep(off->GetRunTotal(0), off->GetPassTotal(0), bOpponent,
                                                                oppDef->GetRunTotal(), oppDef->GetPassTotal());
        const std::string sRun = modGameplan::RunStyleFor(*pTeam);
        // Translates the step into the id of a default plan: 3 is Pass with id 4, 2 is Normal with
        // id 1, and 1 is a run plan, id 2 or 3 depending on the starting back. The defence further
        // down has Run at id 3 and Pass at id 2.
        const std::int16_t iOffPlan = iOffStep == 3 ? 4 : iOffStep == 2 ? 1 : sRun == "IR" ? 2 : 3;
        EXPECT_EQ(pTeam->iOffGameplan, iOffPlan) << "seed " << seed;
        const std::int16_t iDefStep = modDefGameplan::DefStyleStep(def->GetRunTotal(), def->GetPassTotal(), bOpponent,
                                                                   oppOff->GetRunTotal(0), oppOff->GetPassTotal(0));
        EXPECT_EQ(pTeam->iDefGameplan, iDefStep == 1 ? 3 : iDefStep == 3 ? 2 : 1) << "seed " << seed;
        EXPECT_EQ(pTeam->iFourthDown, 50);
        // The bounds are the shortest range a kicker card gives, 27, and the longest draw of card
        // 5, 43. The 35 for a team without a kicker lies between them.
        EXPECT_GE(pTeam->iMaxFG, 27);
        EXPECT_LE(pTeam->iMaxFG, 43);
        std::string sMessage;
        EXPECT_EQ(modGameplan::ValidateOffGameplan(5, pTeam->iOffGameplan, sMessage), 1);
        EXPECT_EQ(modGameplan::ValidateDefGameplan(5, pTeam->iDefGameplan, sMessage), 1);
    }
    EXPECT_NO_THROW(modGameplan::ChooseGameplansForGame("99", "5"));
}
