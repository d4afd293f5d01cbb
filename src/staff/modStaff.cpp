#include "staff/modStaff.h"

#include "core/modGlobals.h"

#include <array>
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

} // namespace modStaff
