// The league's recruiting services: read once when a league is made, each
// cost moved a little by chance, and ranked by cost.
#include "staff/modStaff.h"

#include "common/SortEntry.h"
#include "common/modRandom.h"
#include "league/modRosterAI.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace modStaff {

namespace {

// The move of a service's cost by a roll of 1 to 100: the first step whose
// last roll the roll does not pass. A better service is likelier to make the
// large move of 10,000.
struct CostStep {
    std::int32_t lToRoll;
    double dMove;
};
using CostMoves = std::array<CostStep, 4>;
constexpr std::array<CostMoves, 3> kCostMoves = {{
    {{{25, -5000}, {50, -10000}, {75, 10000}, {100, 5000}}},
    {{{35, -5000}, {50, -10000}, {65, 10000}, {100, 5000}}},
    {{{40, -5000}, {50, -10000}, {60, 10000}, {100, 5000}}},
}};

} // namespace

void LoadRecruitServices() {
    auto& db = modDatabase::g_dbSetup;
    const auto rows = db.Query("SELECT * FROM RecruitService ORDER BY Id ASC");
    // The rank places hold 20 services; more would leave some without a place.
    if (rows.size() > static_cast<std::size_t>(clsRecruitServiceList::kPlaces))
        throw std::runtime_error("The recruiting services cannot be loaded: the RecruitService table holds " +
                                 std::to_string(rows.size()) + " services and a league has room for " +
                                 std::to_string(clsRecruitServiceList::kPlaces) + ".");

    modGlobals::g_oRecruitServices.Release();
    auto& services = *modGlobals::g_oRecruitServices;
    std::vector<SortEntry> work(1);
    for (const auto& row : rows) {
        auto p = std::make_shared<clsRecruitService>();
        p->SetName(row["Name"].AsText());
        p->Id = static_cast<std::int16_t>(row["Id"].AsLong());
        p->iRank = static_cast<std::int16_t>(row["Rank"].AsLong());
        p->iRegion = static_cast<std::int16_t>(row["Region"].AsLong());
        const std::int32_t lRoll = modRandom::RandomInteger(1, 100);
        if (p->iRank >= 1 && p->iRank <= 3)
            for (const CostStep& step : kCostMoves[static_cast<std::size_t>(p->iRank - 1)])
                if (lRoll <= step.lToRoll) {
                    p->dCost = row["Cost"].AsDouble() + step.dMove;
                    break;
                }
        work.push_back({p->Id, p->dCost});
        services.Add(std::move(p));
    }

    const auto iCount = static_cast<std::int16_t>(work.size() - 1);
    modRosterAI::SortIdsByScore(work, iCount, 0);
    services.ClearRankIds();
    for (std::int16_t i = 1; i <= iCount; ++i)
        services.SetRankId(i, static_cast<std::int16_t>(work[static_cast<std::size_t>(i)].lId));
}

} // namespace modStaff
