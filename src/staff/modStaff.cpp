#include "staff/modStaff.h"

#include "core/modGlobals.h"

namespace modStaff {

namespace {

void AddEntry(clsPlaybookBase& book, std::int16_t iPlay) {
    auto pEntry = std::make_shared<clsPlayBookEntry>();
    pEntry->Id = iPlay;
    pEntry->iPercent = 0;
    book.Add(std::move(pEntry));
}

template <class Book>
std::shared_ptr<Book> NewBook(std::int32_t lId, std::int16_t iType) {
    auto pBook = std::make_shared<Book>();
    pBook->Id = lId;
    pBook->iType = iType;
    return pBook;
}

void CreateOffPlaybooks(clsCoach& oCoach, std::int16_t iTeam) {
    if (const auto pFull = modGlobals::g_oOffPlaybooks->Item(std::to_string(oCoach.iOffPlayBook))) {
        pFull->iTeam = iTeam;
        return;
    }
    clsConfig& config = *modGlobals::g_oConfig;
    const std::int16_t k = ++config.iOffPlayBooks;
    auto pFull = std::make_shared<ClsOffFullPlaybook>();
    pFull->lCoach = oCoach.Id;
    pFull->Id = k;
    pFull->iTeam = iTeam;
    oCoach.iOffPlayBook = k;
    pFull->SetIRPlaybook(NewBook<ClsOffPlaybook>(k, 1));
    pFull->SetORPlaybook(NewBook<ClsOffPlaybook>(k, 2));
    pFull->SetSPPlaybook(NewBook<ClsOffPlaybook>(k, 3));
    pFull->SetMPPlaybook(NewBook<ClsOffPlaybook>(k, 4));
    pFull->SetLPPlaybook(NewBook<ClsOffPlaybook>(k, 5));
    const std::shared_ptr<ClsOffPlaybook> aBooks[] = {pFull->IRPlaybook(), pFull->ORPlaybook(), pFull->SPPlaybook(),
                                                      pFull->MPPlaybook(), pFull->LPPlaybook()};
    for (const auto& pPlay : *modGlobals::g_oOffPlays)
        for (const auto& pBook : aBooks)
            if (pBook->iType == pPlay->PlayType)
                AddEntry(*pBook, pPlay->Id); // kicking plays have no book
    for (const auto& pBook : aBooks)
        pBook->SortPlaybook();
    modGlobals::g_oOffPlaybooks->Add(pFull);
}

void CreateDefPlaybooks(clsCoach& oCoach, std::int16_t iTeam) {
    if (const auto pFull = modGlobals::g_oDefPlaybooks->Item(std::to_string(oCoach.iDefPlayBook))) {
        pFull->iTeam = iTeam;
        return;
    }
    clsConfig& config = *modGlobals::g_oConfig;
    const std::int16_t k = ++config.iDefPlayBooks;
    auto pFull = std::make_shared<ClsDefFullPlayBook>();
    pFull->lCoach = oCoach.Id;
    pFull->Id = k;
    pFull->iTeam = iTeam;
    oCoach.iDefPlayBook = k;
    pFull->SetNormalPlaybook(NewBook<clsDefPlaybook>(k, 2));
    pFull->SetPassPlaybook(NewBook<clsDefPlaybook>(k, 3));
    pFull->SetRunPlaybook(NewBook<clsDefPlaybook>(k, 1));
    const std::shared_ptr<clsDefPlaybook> aBooks[] = {pFull->RunPlaybook(), pFull->NormalPlaybook(),
                                                      pFull->PassPlaybook()};
    for (const auto& pPlay : *modGlobals::g_oDefPlays)
        for (const auto& pBook : aBooks)
            if (pBook->iType == pPlay->PlayType)
                AddEntry(*pBook, pPlay->Id); // return plays have no book
    for (const auto& pBook : aBooks)
        pBook->SortPlaybook();
    modGlobals::g_oDefPlaybooks->Add(pFull);
}

} // namespace

void CreateCoachPlaybooks(clsCoach& oCoach, std::int16_t iTeam) {
    CreateOffPlaybooks(oCoach, iTeam);
    CreateDefPlaybooks(oCoach, iTeam);
}

} // namespace modStaff
