#include "staff/modStaff.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Host.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace modStaff {

namespace {

// Makes sure the coach's full playbook of one side exists and serves iTeam. A
// new one takes the league's next id and gets one book per play type (or
// focus) in aTypes, each holding every catalogue play of its type at 0 %, in
// catalogue order; plays of any other type (kicks, returns) go nowhere.
template <class Full, class Book, class FullList, class Catalogue, std::size_t N>
void EnsureBooks(FullList& list, const Catalogue& catalogue, std::int16_t& iCoachBook, std::int16_t& iLeagueCounter,
                 std::int32_t lCoach, std::int16_t iTeam,
                 const std::array<std::pair<void (Full::*)(std::shared_ptr<Book>), std::int16_t>, N>& aBooks) {
    if (const auto pFull = list.Item(std::to_string(iCoachBook))) {
        pFull->iTeam = iTeam;
        return;
    }
    const std::int16_t k = ++iLeagueCounter;
    auto pFull = std::make_shared<Full>();
    pFull->lCoach = lCoach;
    pFull->Id = k;
    pFull->iTeam = iTeam;
    iCoachBook = k;
    std::array<std::shared_ptr<Book>, N> apBooks;
    for (std::size_t i = 0; i < N; ++i) {
        apBooks[i] = std::make_shared<Book>();
        apBooks[i]->Id = k;
        apBooks[i]->iType = aBooks[i].second;
        ((*pFull).*(aBooks[i].first))(apBooks[i]);
    }
    for (const auto& pPlay : catalogue)
        for (const auto& pBook : apBooks)
            if (pBook->iType == pPlay->PlayType) {
                auto pEntry = std::make_shared<clsPlayBookEntry>();
                pEntry->Id = pPlay->Id;
                pEntry->iPercent = 0;
                pBook->Add(std::move(pEntry));
            }
    for (const auto& pBook : apBooks)
        pBook->SortPlaybook();
    list.Add(pFull);
}

} // namespace

void CreateCoachPlaybooks(clsCoach& oCoach, std::int16_t iTeam) {
    clsConfig& config = *modGlobals::g_oConfig;
    using Off = ClsOffFullPlaybook;
    EnsureBooks<Off, ClsOffPlaybook>(*modGlobals::g_oOffPlaybooks, *modGlobals::g_oOffPlays, oCoach.iOffPlayBook,
                                     config.iOffPlayBooks, oCoach.Id, iTeam,
                                     std::array<std::pair<void (Off::*)(std::shared_ptr<ClsOffPlaybook>), std::int16_t>, 5>{
                                         {{&Off::SetIRPlaybook, 1},
                                          {&Off::SetORPlaybook, 2},
                                          {&Off::SetSPPlaybook, 3},
                                          {&Off::SetMPPlaybook, 4},
                                          {&Off::SetLPPlaybook, 5}}});
    using Def = ClsDefFullPlayBook;
    EnsureBooks<Def, clsDefPlaybook>(*modGlobals::g_oDefPlaybooks, *modGlobals::g_oDefPlays, oCoach.iDefPlayBook,
                                     config.iDefPlayBooks, oCoach.Id, iTeam,
                                     std::array<std::pair<void (Def::*)(std::shared_ptr<clsDefPlaybook>), std::int16_t>, 3>{
                                         {{&Def::SetNormalPlaybook, 2}, {&Def::SetPassPlaybook, 3}, {&Def::SetRunPlaybook, 1}}});
}

// --- Stand-ins until staff generation and budgets are built ---

void CreateTeamStaff(std::int16_t iTeam, const modLeagueSetup::NamePool& firstPool,
                     const modLeagueSetup::NamePool& lastPool, const std::vector<std::int16_t>& aiColleges,
                     std::int16_t iHeadCoach) {
    const bool bTeam = iTeam > 0 && modGlobals::g_oTeams->ItemById(iTeam) != nullptr;
    for (std::int16_t iJob = 1; iJob <= (iHeadCoach == 1 ? 4 : 3); ++iJob) {
        std::int16_t iTier = 0;
        const auto pCoach = CreateCoach(iJob, firstPool, lastPool, aiColleges, iTeam, iTier, 0);
        // A head coach without a team still gets his books.
        if (iJob == 4 && !bTeam)
            CreateCoachPlaybooks(*pCoach, iTeam);
        platform::Host().DoEvents();
    }
}

std::shared_ptr<clsCoach> CreateCoach(std::int16_t iJob, const modLeagueSetup::NamePool& firstPool,
                                      const modLeagueSetup::NamePool& lastPool,
                                      const std::vector<std::int16_t>& aiColleges, std::int16_t iTeam,
                                      std::int16_t& iTier, std::int16_t iStyle) {
    (void)iTier;
    auto draw = [](const auto& pool) {
        if (pool.empty())
            throw std::runtime_error("a coach cannot be made from an empty pool");
        return pool[static_cast<std::size_t>(modRandom::RandomInteger(1, static_cast<std::int32_t>(pool.size())) - 1)];
    };
    auto pCoach = std::make_shared<clsCoach>();
    pCoach->Id = modGlobals::g_oConfig->GetNextStaffId();
    pCoach->Team = iTeam > 0 ? iTeam : 0;
    pCoach->iJob = iJob;
    pCoach->lFirstName = draw(firstPool);
    pCoach->lLastName = draw(lastPool);
    pCoach->iCollege = draw(aiColleges);
    if (iStyle != 0 && iJob == 1)
        pCoach->PrefOffense = iStyle;
    else if (iStyle != 0 && iJob == 2)
        pCoach->PrefDefense = iStyle;
    if (const auto pTeam = iTeam > 0 ? modGlobals::g_oTeams->ItemById(iTeam) : nullptr) {
        switch (iJob) {
        case 1: pTeam->OffCoord = pCoach->Id; break;
        case 2: pTeam->DefCoord = pCoach->Id; break;
        case 3: pTeam->STCoach = pCoach->Id; break;
        default: pTeam->HeadCoach = pCoach->Id; break;
        }
        if (iJob == 4)
            CreateCoachPlaybooks(*pCoach, iTeam);
    }
    modGlobals::g_oCoaches->Add(pCoach);
    return pCoach;
}

void LoadRecruitServices() {
    auto& services = *modGlobals::g_oRecruitServices;
    for (const auto& row : modDatabase::g_dbSetup.Query("SELECT Id, Name, Rank, Region, Cost FROM RecruitService ORDER BY Id")) {
        auto p = std::make_shared<clsRecruitService>();
        p->Id = static_cast<std::int16_t>(row["Id"].AsLong());
        p->SetName(row["Name"].AsText());
        p->iRank = static_cast<std::int16_t>(row["Rank"].AsLong());
        p->iRegion = static_cast<std::int16_t>(row["Region"].AsLong());
        p->dCost = row["Cost"].AsDouble();
        services.Add(std::move(p));
    }
}

void SetCpuStaffAndService(std::int16_t, std::int16_t) {}

void SetCpuScoutSalaries(std::int16_t) {}

} // namespace modStaff
