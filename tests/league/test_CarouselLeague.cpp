// The carousel on the shipped league: the new year's coaching changes, then
// Offseason weeks 1 to 4 through the week advance, from one seed.
#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "league/modOffseason.h"
#include "platform/Random.h"
#include "season/modWeek.h"
#include "support/ScriptedHost.h"
#include "support/TestLeague.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

using namespace testing_support;

// Every team holds four coaches who exist and work for it, and no coach is
// listed by two teams.
void ExpectFullStaffs() {
    std::set<std::int32_t> listed;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        for (std::int32_t lId : {pTeam->OffCoord, pTeam->DefCoord, pTeam->STCoach, pTeam->HeadCoach}) {
            const auto pCoach = modGlobals::g_oCoaches->ItemById(lId);
            ASSERT_TRUE(pCoach) << "team " << pTeam->Id << " lists " << lId;
            EXPECT_EQ(pCoach->Team, pTeam->Id) << "coach " << lId;
            EXPECT_TRUE(listed.insert(lId).second) << "coach " << lId << " listed twice";
        }
}

// The league's coaches get ages, salaries and ratings from the seeded source,
// so the market has coaches worth opting out, bidding for and signing.
void GiveCoachesCareers() {
    const auto draw = [](int lo, int hi) { return static_cast<std::int16_t>(modRandom::RandomInteger(lo, hi)); };
    const std::int16_t iYear = modGlobals::g_oConfig->iYear;
    for (const auto& pCoach : *modGlobals::g_oCoaches) {
        pCoach->iBirthYear = static_cast<std::int16_t>(iYear - draw(35, 72));
        pCoach->Salary = pCoach->iJob == 4 ? 1500000 : draw(8, 28) * 25000;
        pCoach->OffGameplan = draw(40, 99);
        pCoach->DefGameplan = draw(40, 99);
        pCoach->STGameplan = draw(40, 99);
        pCoach->Motivation = draw(40, 99);
        pCoach->DevQB = pCoach->DevRB = pCoach->DevDL = pCoach->DevLB = pCoach->DevDB = draw(40, 99);
        pCoach->DevST = draw(40, 99);
        pCoach->ScoutQB = pCoach->ScoutRB = pCoach->ScoutWR = pCoach->ScoutOL = draw(1, 3);
        pCoach->ScoutDL = pCoach->ScoutLB = pCoach->ScoutDB = pCoach->ScoutST = draw(1, 3);
    }
}

// Who works where and for how much, after the new year and the market.
std::map<std::int32_t, std::vector<std::int32_t>> RunNewYearAndMarket(std::uint64_t seed) {
    TestLeague league;
    ScriptedHost host;
    host.AllowMessages();
    auto& config = *modGlobals::g_oConfig;
    config.iAutosave = 0;
    modWeek::ResetAdvanceServices();
    platform::Randomize(seed);
    GiveCoachesCareers();
    modOffseason::RetireAndFireCoaches();
    ExpectFullStaffs();
    config.SetStage("Offseason");
    config.iWeek = 1;
    for (int i = 1; i <= 4; ++i)
        modWeek::AdvanceWeek(1);
    EXPECT_EQ(config.iWeek, 5);
    ExpectFullStaffs();
    std::map<std::int32_t, std::vector<std::int32_t>> careers;
    int iSigned = 0;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        EXPECT_EQ(pTeam->Count(), 0) << "team " << pTeam->Id << " still holds bids";
    for (const auto& pCoach : *modGlobals::g_oCoaches) {
        careers[pCoach->Id] = {pCoach->Team, pCoach->iJob, pCoach->Salary, pCoach->SalaryReq};
        iSigned += pCoach->iBids == -1;
    }
    EXPECT_GT(iSigned, 0) << "nobody changed teams on the market";
    return careers;
}

TEST(CarouselLeague, TheNewYearAndTheMarketLeaveEveryStaffWholeAndReplayAlike) {
    const auto first = RunNewYearAndMarket(31);
    const auto second = RunNewYearAndMarket(31);
    EXPECT_EQ(first, second);
}

} // namespace
