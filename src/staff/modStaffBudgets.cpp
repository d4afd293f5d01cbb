// The computer's spending of a team's staff budget: the support staffs, the
// recruiting service of the home region and the scouts, in a fixed order of
// priorities that follows the team's position needs.
#include "staff/modStaff.h"

#include "common/SortEntry.h"
#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/clsOptions.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace modStaff {

namespace {

// --- Support staffs and the service ---

struct SupportSalaries {
    std::int32_t lToRoll; // the row of a roll of 1 to 100 up to this
    std::int32_t lTrainer, lStrCoach, lTutors;
};

// A prestige band: above dAbove, the row of the support roll. The top band
// pays all three 100,000 without a roll when the budget is above lRichBudget.
struct SupportBand {
    double dAbove;
    std::int32_t lRichBudget; // 0: no such rule
    std::array<SupportSalaries, 3> rows;
    std::size_t nRows;
};
constexpr SupportSalaries kRichSupport{100, 100000, 100000, 100000};
constexpr std::array<SupportBand, 5> kSupportBands = {{
    {79, 2250000, {{{33, 70000, 100000, 85000}, {66, 85000, 100000, 70000}, {100, 100000, 70000, 85000}}}, 3},
    {59, 0, {{{50, 85000, 70000, 70000}, {100, 70000, 85000, 70000}}}, 2},
    {49, 0, {{{50, 70000, 55000, 55000}, {100, 70000, 70000, 55000}}}, 2},
    {39, 0, {{{50, 55000, 70000, 40000}, {100, 55000, 55000, 40000}}}, 2},
    {-1e300, 0, {{{33, 40000, 55000, 40000}, {66, 55000, 40000, 40000}, {100, 55000, 55000, 40000}}}, 3},
}};

// Which of the three candidate services (1 costly, 2 middle, 3 cheap) a team
// of a prestige band takes: place 1 from lPlace1 left, place 2 from lPlace2,
// else place 3.
struct ServiceBand {
    double dAbove;
    std::int64_t lPlace1, lPlace2;
};
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kAlways = std::numeric_limits<std::int64_t>::min();
constexpr std::array<ServiceBand, 4> kServiceBands = {{
    {79, 700000, kAlways},
    {59, 700000, 500000},
    {39, kNever, 500000},
    {-1e300, kNever, 450001}, // above 450,000
}};
constexpr std::int32_t kServiceBonus = 15000;
constexpr std::int16_t kServiceIds = 15;

// --- Scouts ---

enum class Scout { Places, HomeRegion, Advance, College, Group8, OtherRegions };

// One raise: the scouts iFrom to iTo of a kind (places of the priority list,
// college scouts, regions) set to lSalary for lCost each.
struct Raise {
    Scout eScout;
    std::int16_t iFrom, iTo;
    std::int32_t lSalary, lCost;
};
// A step runs its raises in order and stops at the first that the money left
// cannot pay.
struct LadderStep {
    std::array<Raise, 2> raises;
    std::size_t nRaises;
};

constexpr Raise R(Scout e, std::int32_t lSalary, std::int32_t lCost, std::int16_t iFrom = 1, std::int16_t iTo = 1) {
    return {e, iFrom, iTo, lSalary, lCost};
}
constexpr LadderStep One(Raise r) { return {{r, r}, 1}; }
constexpr LadderStep Two(Raise r1, Raise r2) { return {{r1, r2}, 2}; }

constexpr std::array<LadderStep, 20> kScoutLadder = {{
    One(R(Scout::Places, 20000, 10000, 1, 7)),                                          // a
    One(R(Scout::Places, 30000, 10000, 1, 4)),                                          // b
    Two(R(Scout::HomeRegion, 30000, 15000), R(Scout::Advance, 30000, 15000)),           // c
    One(R(Scout::College, 30000, 15000, 1, 2)),                                         // d
    One(R(Scout::Places, 40000, 10000, 1, 4)),                                          // e
    Two(R(Scout::Places, 30000, 10000, 5, 7), R(Scout::Group8, 20000, 10000)),          // f
    Two(R(Scout::Advance, 45000, 15000), R(Scout::HomeRegion, 45000, 15000)),           // g
    One(R(Scout::College, 45000, 15000, 1, 2)),                                         // h
    One(R(Scout::OtherRegions, 30000, 15000, 1, 5)),                                    // i
    One(R(Scout::Group8, 30000, 10000)),                                                // j
    One(R(Scout::Places, 50000, 10000, 1, 4)),                                          // k
    One(R(Scout::Advance, 60000, 15000)),                                               // l
    One(R(Scout::Places, 40000, 10000, 5, 7)),                                          // m
    One(R(Scout::College, 60000, 15000, 1, 2)),                                         // n
    One(R(Scout::Group8, 40000, 10000)),                                                // o
    One(R(Scout::Places, 50000, 10000, 5, 7)),                                          // p
    One(R(Scout::Advance, 75000, 15000)),                                               // q
    One(R(Scout::OtherRegions, 45000, 15000, 1, 4)),                                    // r
    One(R(Scout::College, 75000, 15000, 1, 2)),                                         // s
    One(R(Scout::Group8, 50000, 10000)),                                                // t
}};

constexpr std::int32_t kBaseScout = 15000;     // advance, college and region scouts
constexpr std::int32_t kBaseGroupScout = 10000; // position-group scouts 1 to 8

// The recruit scouts' group of a position code (K, P and anything else: none).
constexpr std::array<std::int16_t, 18> kGroupOfPosition = {0, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 6, 6, 7, 7, 7, 0, 0};

clsTeam& TeamFor(std::int16_t iTeam) {
    const auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
    if (!pTeam)
        throw std::runtime_error("The staff budget cannot be spent for team " + std::to_string(iTeam) +
                                 ": no team has that id.");
    return *pTeam;
}

std::int64_t CoachSalary(const clsTeam& team, std::int32_t lCoach, const char* sPost) {
    const auto pCoach = modGlobals::g_oCoaches->ItemById(lCoach);
    if (!pCoach)
        throw std::runtime_error("The staff budget of " + team.GetTeamName() + " cannot be spent: its " + sPost +
                                 " post names no coach.");
    return pCoach->Salary;
}

// The staff budget less the coordinators' and the support staffs' salaries.
std::int64_t MoneyAfterStaff(const clsTeam& team) {
    return static_cast<std::int64_t>(team.StaffBudget) - CoachSalary(team, team.OffCoord, "offensive coordinator") -
           CoachSalary(team, team.DefCoord, "defensive coordinator") -
           CoachSalary(team, team.STCoach, "special-teams coach") - team.Trainer - team.StrCoach - team.Tutors;
}

const clsRecruitService& ServiceOf(const clsTeam& team) {
    const auto pService = modGlobals::g_oRecruitServices->ItemById(team.ScoutService);
    if (!pService)
        throw std::runtime_error("The scouts of " + team.GetTeamName() + " cannot be paid: its recruiting service " +
                                 std::to_string(team.ScoutService) + " is not in the league.");
    return *pService;
}

std::int16_t HomeRegion(const clsTeam& team) {
    return modGlobalFunctions::GetRegionNumber(modGlobalFunctions::GetRegionOfState(team.GetState()));
}

} // namespace

void SetCpuStaffAndService(std::int16_t iTeam, std::int16_t iKeepService) {
    clsTeam& team = TeamFor(iTeam);
    const std::int16_t iHome = HomeRegion(team);

    // The home region's first three services by id, costliest first; a place
    // no service filled stays id 0 at cost 0 and sorts last.
    std::vector<SortEntry> candidates(4);
    std::size_t nFound = 0;
    for (std::int16_t iId = 1; iId <= kServiceIds && nFound < 3; ++iId)
        if (const auto pService = modGlobals::g_oRecruitServices->ItemById(iId); pService && pService->iRegion == iHome)
            candidates[++nFound] = {pService->Id, pService->dCost};
    modRosterAI::SortIdsByScore(candidates, 3, 0);

    const SupportBand* pBand = &kSupportBands.back();
    for (const SupportBand& b : kSupportBands)
        if (team.dPrestige > b.dAbove) {
            pBand = &b;
            break;
        }
    const SupportSalaries* pPay = &kRichSupport;
    if (pBand->lRichBudget == 0 || team.StaffBudget <= pBand->lRichBudget) {
        const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
        pPay = &pBand->rows[pBand->nRows - 1];
        for (std::size_t i = 0; i < pBand->nRows; ++i)
            if (lRoll <= pBand->rows[i].lToRoll) {
                pPay = &pBand->rows[i];
                break;
            }
    }
    team.Trainer = pPay->lTrainer;
    team.StrCoach = pPay->lStrCoach;
    team.Tutors = pPay->lTutors;

    if (iKeepService != 0)
        return;
    const std::int64_t lLeft = MoneyAfterStaff(team);
    const ServiceBand* pService = &kServiceBands.back();
    for (const ServiceBand& b : kServiceBands)
        if (team.dPrestige > b.dAbove) {
            pService = &b;
            break;
        }
    const std::size_t iPlace = lLeft >= pService->lPlace1 ? 1 : lLeft >= pService->lPlace2 ? 2 : 3;
    team.ScoutService = static_cast<std::int16_t>(candidates[iPlace].lId);
    for (std::int16_t iRegion = 1; iRegion <= 5; ++iRegion)
        team.SetServBonus(iRegion, 0);
    if (const auto pChosen = modGlobals::g_oRecruitServices->ItemById(team.ScoutService))
        team.SetServBonus(pChosen->iRegion, kServiceBonus);
}

void CheckScoutSalaries(std::int16_t iTeam) {
    const clsTeam& team = TeamFor(iTeam);
    ServiceOf(team);
    MoneyAfterStaff(team);
}

void SetCpuScoutSalaries(std::int16_t iTeam) {
    clsTeam& team = TeamFor(iTeam);
    const clsRecruitService& service = ServiceOf(team);
    std::int64_t lLeft = platform::CLng(static_cast<double>(MoneyAfterStaff(team)) - service.dCost);

    team.ScoutAdvanced = kBaseScout;
    for (std::int16_t i = 1; i <= 2; ++i)
        team.SetScoutCollegeSalary(i, kBaseScout);
    for (std::int16_t i = 1; i <= 5; ++i)
        team.SetScoutRegionSalary(i, kBaseScout);
    for (std::int16_t i = 1; i <= 8; ++i)
        team.SetScoutRecruitSalary(i, kBaseGroupScout);
    lLeft -= (1 + 2 + 5) * kBaseScout + 8 * kBaseGroupScout; // 200,000

    // The position groups in order of need, each once.
    std::vector<std::int16_t> aiPriority;
    for (std::int16_t iPlace = 1; iPlace <= 17; ++iPlace) {
        const std::int16_t iPos = team.GetTeamNeeds(iPlace);
        const std::int16_t iGroup =
            iPos >= 0 && iPos < static_cast<std::int16_t>(kGroupOfPosition.size()) ? kGroupOfPosition[iPos] : 0;
        if (iGroup != 0 && std::find(aiPriority.begin(), aiPriority.end(), iGroup) == aiPriority.end())
            aiPriority.push_back(iGroup);
    }

    const std::int16_t iHome = HomeRegion(team);
    for (const LadderStep& step : kScoutLadder) {
        bool bPaid = true;
        for (std::size_t r = 0; r < step.nRaises && bPaid; ++r) {
            const Raise& raise = step.raises[r];
            for (std::int16_t i = raise.iFrom; i <= raise.iTo; ++i) {
                if (raise.eScout == Scout::OtherRegions && i == iHome)
                    continue;
                if (lLeft < raise.lCost) {
                    bPaid = false;
                    break;
                }
                switch (raise.eScout) {
                case Scout::Places:
                    // A place the needs list does not reach still costs its
                    // share, so the later steps see the same money.
                    if (static_cast<std::size_t>(i) <= aiPriority.size())
                        team.SetScoutRecruitSalary(aiPriority[static_cast<std::size_t>(i - 1)], raise.lSalary);
                    break;
                case Scout::HomeRegion: team.SetScoutRegionSalary(iHome, raise.lSalary); break;
                case Scout::Advance: team.ScoutAdvanced = raise.lSalary; break;
                case Scout::College: team.SetScoutCollegeSalary(i, raise.lSalary); break;
                case Scout::Group8: team.SetScoutRecruitSalary(8, raise.lSalary); break;
                case Scout::OtherRegions: team.SetScoutRegionSalary(i, raise.lSalary); break;
                }
                lLeft -= raise.lCost;
            }
        }
    }
}

void SetCpuBudgets() {
    const auto& options = *modGlobals::g_oOptions;
    const std::int32_t n = modGlobals::g_oTeams->Count();
    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int16_t iTeam = modGlobals::g_oTeams->Item(i)->Id;
        if (options.GetHumanBudgetAI(iTeam) == 0 || modSimEngine::g_iSimSeason == 1) {
            SetCpuStaffAndService(iTeam, 0);
            SetCpuScoutSalaries(iTeam);
        }
    }
}

} // namespace modStaff
