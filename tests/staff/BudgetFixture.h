#pragma once
// A team with its three coordinators, the league's fifteen recruiting services
// (three a region, ids 1 to 15) and nothing else: what the computer's
// spending of a staff budget reads.
#include "core/clsCoach.h"
#include "core/modGlobals.h"
#include "support/RosterFixture.h"

#include <gtest/gtest.h>

namespace staff_test {

class BudgetFixture : public ::testing::Test {
protected:
    static constexpr std::int32_t kCoachSalaries = 400000 + 400000 + 150000;

    void SetUp() override {
        modGlobals::ResetGameData(0);
        for (std::int16_t i = 1; i <= 15; ++i) {
            auto p = std::make_shared<clsRecruitService>();
            p->Id = i;
            p->iRank = static_cast<std::int16_t>((i - 1) % 3 + 1);
            p->iRegion = static_cast<std::int16_t>((i - 1) / 3 + 1);
            p->dCost = 50000;
            modGlobals::g_oRecruitServices->Add(p);
        }
        // The Midwest's services (Ohio's region) in id order: middle, costly, cheap.
        Service(7).dCost = 200000;
        Service(8).dCost = 300000;
        Service(9).dCost = 100000;
        AddStaffedTeam(1, "OH");
    }
    void TearDown() override { modGlobals::ResetGameData(0); }

    static clsRecruitService& Service(std::int16_t iId) { return *modGlobals::g_oRecruitServices->ItemById(iId); }
    static clsTeam& Team(std::int16_t iId) { return *modGlobals::g_oTeams->ItemById(iId); }

    static clsTeam& AddStaffedTeam(std::int16_t iId, const char* sState) {
        clsTeam& team = roster_test::AddTeam(iId);
        team.SetState(sState);
        team.dPrestige = 70;
        team.StaffBudget = 2000000;
        const std::int32_t alSalary[] = {400000, 400000, 150000};
        std::int32_t* aPosts[] = {&team.OffCoord, &team.DefCoord, &team.STCoach};
        for (int i = 0; i < 3; ++i) {
            auto p = std::make_shared<clsCoach>();
            p->Id = iId * 10 + i;
            p->Team = iId;
            p->iJob = static_cast<std::int16_t>(i + 1);
            p->Salary = alSalary[i];
            *aPosts[i] = p->Id;
            modGlobals::g_oCoaches->Add(p);
        }
        return team;
    }
};

} // namespace staff_test
