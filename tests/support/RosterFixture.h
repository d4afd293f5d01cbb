#pragma once
// Hand-made teams and players for the roster-upkeep tests: a league reset, then
// teams with empty charts and players placed by hand, so each test shows the
// chart or roster that makes its point.
#include "core/modGlobals.h"

#include <cstdint>
#include <memory>
#include <string>

namespace roster_test {

inline clsTeam& AddTeam(std::int16_t iId, std::int16_t iDefense = 1) {
    auto t = std::make_shared<clsTeam>();
    t->Id = iId;
    t->SetTeamName("Team" + std::to_string(iId));
    t->SetTeamAbbr("T" + std::to_string(iId));
    t->SetNickname("Owls");
    t->iDefense = iDefense;
    modGlobals::g_oTeams->Add(t);
    return *t;
}

// An active player on the team's roster; durability 50 unless the test sets it.
inline clsPlayer& AddPlayer(std::int32_t lId, std::int16_t iTeam, std::int16_t iPos) {
    auto p = std::make_shared<clsPlayer>();
    p->Id = lId;
    p->Team = iTeam;
    p->pos = iPos;
    p->Active = 1;
    p->iYear = 2;
    p->PlayerAttr().Durability = 50;
    modGlobals::g_oPlayers->Add(p);
    if (const auto t = modGlobals::g_oTeams->ItemById(iTeam)) {
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = lId;
        t->RosterPlayer()->Add(e);
    }
    return *p;
}

inline clsPlayer& Player(std::int32_t lId) { return *modGlobals::g_oPlayers->ItemById(lId); }
inline clsTeam& Team(std::int16_t iId) { return *modGlobals::g_oTeams->ItemById(iId); }

} // namespace roster_test
