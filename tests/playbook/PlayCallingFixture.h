#pragma once
// Small catalogues and coaches for the playbook and play-calling tests: plays
// filed in the catalogue and in their formation's list, a head coach with full
// playbooks whose books list chosen plays, and a team to read strategy from.
#include "core/modGlobals.h"

#include <initializer_list>
#include <memory>

namespace playbook_tests {

// An offensive play of the catalogue and of its formation's list.
inline std::shared_ptr<clsOffPlay> AddOffPlay(std::int16_t iId, std::int16_t iForm, std::int16_t iType,
                                              std::int16_t iOption1) {
    auto p = std::make_shared<clsOffPlay>();
    p->Id = iId;
    p->Formation = iForm;
    p->PlayType = iType;
    p->RunPass = iType <= 2 ? 0 : 1;
    p->SetOption(iOption1, 1);
    modGlobals::g_oOffPlays->Add(p);
    modGlobals::g_aoOffFormPlays[iForm].Add(p);
    return p;
}

// A defensive play of the catalogue and of its formation's list; blitzers is
// the number of linebacker blitz flags to set (SAM, WIL, MIKE in that order).
inline std::shared_ptr<clsDefPlay> AddDefPlay(std::int16_t iId, std::int16_t iForm, std::int16_t iFocus,
                                              std::int16_t iCov, std::int16_t iBlitzers = 0, std::int16_t iCode = 1) {
    auto p = std::make_shared<clsDefPlay>();
    p->Id = iId;
    p->Formation = iForm;
    p->PlayType = iFocus;
    p->CovType = iCov;
    p->PlayCode = iCode;
    p->BlitzSAM = iBlitzers >= 1 ? 1 : 0;
    p->BlitzWIL = iBlitzers >= 2 ? 1 : 0;
    p->BlitzMIKE = iBlitzers >= 3 ? 1 : 0;
    modGlobals::g_oDefPlays->Add(p);
    modGlobals::g_aoDefFormPlays[iForm].Add(p);
    return p;
}

// Entries for the plays, in this order, at the given percentage; then sorted.
inline void FillBook(clsPlaybookBase& book, std::initializer_list<std::int16_t> plays, std::int16_t iPercent = 0) {
    for (std::int16_t iPlay : plays) {
        auto e = std::make_shared<clsPlayBookEntry>();
        e->Id = iPlay;
        e->iPercent = iPercent;
        book.Add(e);
    }
    book.SortPlaybook();
}

// A coach with empty offensive and defensive full playbooks (ids 5 and 6)
// whose books carry their play type or focus.
struct CoachBooks {
    std::shared_ptr<clsCoach> pCoach;
    std::shared_ptr<ClsOffFullPlaybook> pOff;
    std::shared_ptr<ClsDefFullPlayBook> pDef;
};
inline CoachBooks AddCoachWithBooks(std::int32_t lCoach) {
    CoachBooks c;
    c.pCoach = std::make_shared<clsCoach>();
    c.pCoach->Id = lCoach;
    c.pCoach->iOffPlayBook = 5;
    c.pCoach->iDefPlayBook = 6;
    modGlobals::g_oCoaches->Add(c.pCoach);
    c.pOff = std::make_shared<ClsOffFullPlaybook>();
    c.pOff->Id = 5;
    std::int16_t t = 1;
    for (auto pBook : {c.pOff->IRPlaybook(), c.pOff->ORPlaybook(), c.pOff->SPPlaybook(), c.pOff->MPPlaybook(),
                       c.pOff->LPPlaybook()})
        pBook->iType = t++;
    modGlobals::g_oOffPlaybooks->Add(c.pOff);
    c.pDef = std::make_shared<ClsDefFullPlayBook>();
    c.pDef->Id = 6;
    c.pDef->RunPlaybook()->iType = 1;
    c.pDef->NormalPlaybook()->iType = 2;
    c.pDef->PassPlaybook()->iType = 3;
    modGlobals::g_oDefPlaybooks->Add(c.pDef);
    return c;
}

inline std::shared_ptr<clsTeam> AddStrategyTeam(std::int16_t iId) {
    auto p = std::make_shared<clsTeam>();
    p->Id = iId;
    modGlobals::g_oTeams->Add(p);
    return p;
}

} // namespace playbook_tests
