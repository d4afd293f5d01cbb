// The computer's spending of a staff budget: support salaries, the service of
// the home region and the scouts' ladder, against data/budgets.txt.
#include "BudgetFixture.h"
#include "StaffData.h"

#include "core/clsOptions.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"
#include "staff/modStaff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

using namespace staff_test;

namespace {

double PrestigeOf(const std::string& sAbove) { return sAbove == "any" ? 39 : std::stod(sAbove) + 1; }

// Every scout's salary: advance, college 1-2, region 1-5, group 1-8.
struct Scouts {
    std::int32_t advance = 0;
    std::array<std::int32_t, 3> college{};
    std::array<std::int32_t, 6> region{};
    std::array<std::int32_t, 9> group{};
    bool operator==(const Scouts&) const = default;
};

Scouts Read(const clsTeam& t) {
    Scouts s;
    s.advance = t.ScoutAdvanced;
    for (std::int16_t i = 1; i <= 2; ++i) s.college[i] = t.GetScoutCollegeSalary(i);
    for (std::int16_t i = 1; i <= 5; ++i) s.region[i] = t.GetScoutRegionSalary(i);
    for (std::int16_t i = 1; i <= 8; ++i) s.group[i] = t.GetScoutRecruitSalary(i);
    return s;
}

std::ostream& operator<<(std::ostream& os, const Scouts& s) {
    os << "advance " << s.advance << " college";
    for (int i = 1; i <= 2; ++i) os << ' ' << s.college[i];
    os << " region";
    for (int i = 1; i <= 5; ++i) os << ' ' << s.region[i];
    os << " group";
    for (int i = 1; i <= 8; ++i) os << ' ' << s.group[i];
    return os;
}

// The scouts' part of budgets.txt, read once: the base salaries, the group
// table and the ladder's steps, each a run of raises.
struct WrittenRaise {
    std::string sScout;
    Range r;
    std::int32_t lSalary = 0, lCost = 0;
};
struct WrittenScouts {
    std::vector<Words> base, groups;
    std::vector<std::vector<WrittenRaise>> steps;
};

const WrittenScouts& Written() {
    static const WrittenScouts w = [] {
        WrittenScouts out;
        out.base = Rows("budgets.txt", "base");
        out.groups = Rows("budgets.txt", "group");
        for (const auto& sStep : Lines("budgets.txt", "step")) {
            std::vector<WrittenRaise> raises;
            for (const auto& sRaise : Split(sStep.substr(sStep.find(' ') + 1), ';')) {
                const Words v = Split(sRaise, ' ');
                const bool bRange = v.size() == 4;
                raises.push_back({v[0], bRange ? ParseRange(v[1]) : Range{1, 1}, std::stoi(v[bRange ? 2 : 1]),
                                  std::stoi(v[bRange ? 3 : 2])});
            }
            out.steps.push_back(std::move(raises));
        }
        return out;
    }();
    return w;
}

// The groups in order of need, each once, by the group table.
std::vector<std::int32_t> Priority(const std::vector<std::int16_t>& aiNeeds) {
    std::vector<std::int32_t> out;
    for (const std::int16_t iPos : aiNeeds)
        for (const auto& w : Written().groups)
            for (std::size_t i = 1; i < w.size(); ++i)
                if (std::stoi(w[i]) == iPos && std::find(out.begin(), out.end(), std::stoi(w[0])) == out.end())
                    out.push_back(std::stoi(w[0]));
    return out;
}

// The ladder walked as written down: what the scouts should be paid when lLeft
// is the money left before the base salaries.
Scouts Ladder(long long lLeft, const std::vector<std::int32_t>& priority, std::int16_t iHome) {
    Scouts s;
    for (const auto& w : Written().base) {
        const std::int32_t l = std::stoi(w[1]);
        if (w[0] == "advance") s.advance = l, lLeft -= l;
        if (w[0] == "college") s.college.fill(l), lLeft -= 2LL * l;
        if (w[0] == "region") s.region.fill(l), lLeft -= 5LL * l;
        if (w[0] == "group") s.group.fill(l), lLeft -= 8LL * l;
    }
    for (const auto& step : Written().steps) {
        bool bPaid = true;
        for (const WrittenRaise& raise : step) {
            const std::string& sScout = raise.sScout;
            for (std::int32_t k = raise.r.lo; k <= raise.r.hi && bPaid; ++k) {
                if (sScout == "regions" && k == iHome) continue;
                if (lLeft < raise.lCost) { bPaid = false; break; }
                lLeft -= raise.lCost;
                if (sScout == "places" && k <= static_cast<std::int32_t>(priority.size())) s.group[priority[k - 1]] = raise.lSalary;
                if (sScout == "home") s.region[iHome] = raise.lSalary;
                if (sScout == "advance") s.advance = raise.lSalary;
                if (sScout == "college") s.college[k] = raise.lSalary;
                if (sScout == "group8") s.group[8] = raise.lSalary;
                if (sScout == "regions") s.region[k] = raise.lSalary;
            }
            if (!bPaid) break;
        }
    }
    s.college[0] = s.region[0] = s.group[0] = 0;
    return s;
}

class StaffBudgets : public BudgetFixture {
protected:
    static void Run(const std::function<void()>& fn, std::vector<double> draws) {
        platform::ScriptedRandom source(std::move(draws));
        platform::RandomSourceScope scope(source);
        fn();
        EXPECT_EQ(source.Remaining(), 0u);
    }
    // Pays the scouts of team 1 with lLeft left once coordinators, service
    // (id 8, 300,000) and support staffs are paid.
    static Scouts PayScouts(long long lLeft, const std::vector<std::int16_t>& aiNeeds) {
        clsTeam& t = Team(1);
        t.ScoutService = 8;
        t.Trainer = 70000, t.StrCoach = 55000, t.Tutors = 40000;
        t.StaffBudget = static_cast<std::int32_t>(lLeft + kCoachSalaries + 300000 + 165000);
        for (std::int16_t i = 1; i <= 17; ++i)
            t.SetTeamNeeds(i, i <= static_cast<std::int16_t>(aiNeeds.size()) ? aiNeeds[i - 1] : std::int16_t{0});
        Run([] { modStaff::SetCpuScoutSalaries(1); }, {});
        return Read(t);
    }
};

} // namespace

TEST_F(StaffBudgets, SupportSalariesByPrestigeBudgetAndRoll) {
    Team(1).ScoutService = 5;
    Team(1).SetServBonus(2, 999);
    for (const auto& w : Rows("budgets.txt", "support")) {
        clsTeam& t = Team(1);
        t.dPrestige = PrestigeOf(w[0]);
        const bool bRich = w[1] != "-";
        // The band's budget edge: above it for the rich row, on it otherwise.
        t.StaffBudget = bRich ? std::stoi(w[1]) + 1 : 2250000;
        std::vector<std::vector<double>> runs;
        if (bRich)
            runs.push_back({});
        else
            for (const std::int32_t lRoll : {ParseRange(w[2]).lo, ParseRange(w[2]).hi})
                runs.push_back({U(1, 100, lRoll)});
        for (const auto& draws : runs) {
            Run([] { modStaff::SetCpuStaffAndService(1, 1); }, draws);
            SCOPED_TRACE("support " + w[0] + " " + w[1] + " " + w[2]);
            EXPECT_EQ(t.Trainer, std::stoi(w[3]));
            EXPECT_EQ(t.StrCoach, std::stoi(w[4]));
            EXPECT_EQ(t.Tutors, std::stoi(w[5]));
        }
    }
    // The keep flag leaves the service and its bonus.
    EXPECT_EQ(Team(1).ScoutService, 5);
    EXPECT_EQ(Team(1).GetServBonus(2), 999);
}

TEST_F(StaffBudgets, TheServiceByPrestigeAndMoneyLeftAmongTheHomeRegionsThree) {
    // Ohio's candidates by cost: place 1 id 8, place 2 id 7, place 3 id 9.
    const std::int16_t aiAtPlace[] = {0, 8, 7, 9};
    for (const auto& w : Rows("budgets.txt", "service")) {
        for (std::size_t i = 1; i + 1 < w.size(); ++i) {
            const auto iColon = w[i].find(':');
            const std::int32_t lFrom = std::stoi(w[i].substr(iColon + 1));
            const int iPlace = std::stoi(w[i].substr(0, iColon));
            const int iBelow = std::stoi(w[i + 1].substr(0, w[i + 1].find(':')));
            for (const auto& [lLeft, iWant] : {std::pair{lFrom, iPlace}, std::pair{lFrom - 1, iBelow}}) {
                clsTeam& t = Team(1);
                t.dPrestige = PrestigeOf(w[0]);
                for (std::int16_t r = 1; r <= 5; ++r) t.SetServBonus(r, 999);
                t.StaffBudget = 2000000;
                Run([] { modStaff::SetCpuStaffAndService(1, 1); }, {0.0});
                t.StaffBudget = lLeft + kCoachSalaries + t.Trainer + t.StrCoach + t.Tutors;
                Run([] { modStaff::SetCpuStaffAndService(1, 0); }, {0.0});
                SCOPED_TRACE("prestige above " + w[0] + ", money left " + std::to_string(lLeft));
                EXPECT_EQ(t.ScoutService, aiAtPlace[iWant]);
                const std::int32_t lBonus = std::stoi(Lines("budgets.txt", "servicebonus").at(0));
                for (std::int16_t r = 1; r <= 5; ++r)
                    EXPECT_EQ(t.GetServBonus(r), r == 3 ? lBonus : 0) << "region " << r;
            }
        }
    }
}

TEST_F(StaffBudgets, TheScoutsLadderSpendsTheMoneyLeftInItsOrder) {
    const std::vector<std::vector<std::int16_t>> needs = {
        {10, 13, 1, 9, 6, 4, 2, 14, 11, 16, 17, 3, 5, 7, 8, 12, 15}, // a full list
        {16, 4, 4, 13},                                              // kicker first, then two groups
        {3, 17, 4, 2, 5, 12, 1},                                     // a fullback ahead of the backs and receivers
        {5, 16, 2, 1, 4},                                            // a tight end ahead of the backs and receivers
        {},                                                          // never computed
    };
    for (const char* sState : {"OH", "CA"}) {
        Team(1).SetState(sState);
        const std::int16_t iHome = std::string(sState) == "OH" ? 3 : 5;
        for (const auto& aiNeeds : needs)
            for (long long lLeft = -20000; lLeft <= 1300000; lLeft += 2500) {
                const Scouts got = PayScouts(lLeft, aiNeeds);
                ASSERT_EQ(got, Ladder(lLeft, Priority(aiNeeds), iHome))
                    << sState << ", " << aiNeeds.size() << " needs, money left " << lLeft;
            }
    }
}

// The needs list is walked over all its places, first to last: a position at
// any of them, the last included, names its group once, where it is first met.
TEST_F(StaffBudgets, TheNeedsListIsWalkedOverAllItsPlaces) {
    for (const auto& sWalk : Lines("budgets.txt", "walk")) {
        const auto iEquals = sWalk.find('=');
        std::vector<std::int16_t> aiNeeds;
        for (const auto& w : Split(sWalk.substr(0, iEquals), ' '))
            aiNeeds.push_back(static_cast<std::int16_t>(std::stoi(w)));
        ASSERT_EQ(aiNeeds.size(), 17u) << sWalk;
        std::vector<std::int32_t> priority;
        for (const auto& w : Split(sWalk.substr(iEquals + 1), ' '))
            if (w != "none")
                priority.push_back(std::stoi(w));
        // Step a whole, steps a to f, and the whole ladder.
        for (const long long lLeft : {270000LL, 450000LL, 5000000LL})
            EXPECT_EQ(PayScouts(lLeft, aiNeeds), Ladder(lLeft, priority, 3)) << sWalk << ", money left " << lLeft;
    }
}

// Each position's need alone, for every code of the group table and of no
// group, and one code beyond the last: the group the code names takes place 1
// and the raises that go with it, whichever code of its group it is; a code
// of no group raises none.
TEST_F(StaffBudgets, EveryPositionsNeedAloneRaisesItsOwnGroup) {
    std::vector<std::pair<std::int16_t, std::int32_t>> codes; // position code, group (0 none)
    for (const auto& w : Rows("budgets.txt", "group"))
        for (std::size_t i = 1; i < w.size(); ++i)
            codes.emplace_back(static_cast<std::int16_t>(std::stoi(w[i])), std::stoi(w[0]));
    for (const auto& w : Rows("budgets.txt", "nogroup"))
        for (const auto& sCode : w)
            codes.emplace_back(static_cast<std::int16_t>(std::stoi(sCode)), 0);
    codes.emplace_back(18, 0);
    for (const auto& [iPos, iGroup] : codes) {
        const std::vector<std::int32_t> priority =
            iGroup != 0 ? std::vector<std::int32_t>{iGroup} : std::vector<std::int32_t>{};
        for (long long lLeft = 200000; lLeft <= 400000; lLeft += 10000)
            ASSERT_EQ(PayScouts(lLeft, {iPos}), Ladder(lLeft, priority, 3))
                << "a need at position " << iPos << ", money left " << lLeft;
    }
}

TEST_F(StaffBudgets, LadderCornersByHand) {
    const std::vector<std::int16_t> full{1, 2, 4, 6, 9, 11, 13};
    // Base salaries only when the staff already costs more than the budget.
    Scouts base;
    base.advance = 15000;
    base.college = {0, 15000, 15000};
    base.region = {0, 15000, 15000, 15000, 15000, 15000};
    base.group = {0, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000};
    EXPECT_EQ(PayScouts(150000, full), base);

    // 122,000 above the base: after steps a and b 12,000 is left, so the
    // 15,000 steps pass and place 1 still gets its 40,000.
    Scouts tight = base;
    tight.group = {0, 40000, 30000, 30000, 30000, 20000, 20000, 20000, 10000};
    EXPECT_EQ(PayScouts(200000 + 122000, full), tight);
    // With no needs list the places cost the same and raise no group.
    EXPECT_EQ(PayScouts(200000 + 122000, {}), base);
    // A fullback's need is the backs' group: it takes place 1, and the
    // receivers after it place 2.
    Scouts backsFirst = base;
    backsFirst.group = {0, 30000, 40000, 30000, 10000, 10000, 10000, 10000, 10000};
    EXPECT_EQ(PayScouts(200000 + 122000, {3, 4, 2, 1}), backsFirst);
    // A tight end's is the receivers' group: place 1, the backs place 2.
    Scouts receiversFirst = base;
    receiversFirst.group = {0, 30000, 30000, 40000, 10000, 10000, 10000, 10000, 10000};
    EXPECT_EQ(PayScouts(200000 + 122000, {5, 2, 1}), receiversFirst);

    // Plenty: every scout at the top of the ladder; the home region reached
    // 45,000 at step g, region 5 stops at 30,000.
    Scouts top;
    top.advance = 75000;
    top.college = {0, 75000, 75000};
    top.region = {0, 45000, 45000, 45000, 45000, 30000};
    top.group = {0, 50000, 50000, 50000, 50000, 50000, 50000, 50000, 50000};
    EXPECT_EQ(PayScouts(5000000, full), top);
}

TEST_F(StaffBudgets, TheComputerPassesOverAHumanBudgetUnlessASeasonIsSimulated) {
    AddStaffedTeam(2, "CA");
    modGlobals::g_oOptions->SetHumanBudgetAI(1, 2);
    platform::Randomize(3);
    modStaff::SetCpuBudgets();
    EXPECT_GT(Team(1).ScoutAdvanced, 0);
    EXPECT_NE(Team(1).ScoutService, 0);
    EXPECT_EQ(Team(2).ScoutAdvanced, 0);
    EXPECT_EQ(Team(2).ScoutService, 0);
    modSimEngine::g_iSimSeason = 1;
    modStaff::SetCpuBudgets();
    modSimEngine::g_iSimSeason = 0;
    EXPECT_GT(Team(2).ScoutAdvanced, 0);
    EXPECT_EQ(Service(Team(2).ScoutService).iRegion, 5);
}
