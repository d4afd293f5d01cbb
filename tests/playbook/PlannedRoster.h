#pragma once
// A team's opening roster on the plan a new league uses: 75 players slot by
// slot (at least 4 QB, 4 RB, 3 FB, 6 WR, 4 TE, 5 OT, 5 OG, 3 C, 5 DE, 4 DT,
// 4 ILB, 5 OLB, 6 CB, 3 SS, 3 FS, 2 P, 2 K, and seven slots drawn between
// QB/RB/WR, ILB/OLB and OT/OG), rated by the player generators, the class years
// rotated and about a quarter of the upperclassmen redshirted. Talent tiers are
// drawn evenly here rather than from the team's prestige. Every player is
// active and healthy, as when a league is created.
#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "league/modPlayerCreation.h"

#include <memory>

namespace depthchart_tests {

inline void AddPlannedRoster(clsTeam& team, std::int32_t& lNextId) {
    using namespace modPlayerCreation;
    using modRandom::RandomInteger;
    const std::int32_t lOffset = RandomInteger(1, 4); // class offset of the rotation
    for (std::int16_t i = 1; i <= 75; ++i) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = lNextId++;
        const std::int16_t iTier = static_cast<std::int16_t>(i <= 59 ? RandomInteger(1, 5) : RandomInteger(1, 2));
        p->iYear = static_cast<std::int16_t>(((i % 4) + lOffset - 1) % 4 + 1);
        clsPlayer& pl = *p;
        if (i <= 4) CreateQB(iTier, pl);
        else if (i <= 8) CreateRB(iTier, pl);
        else if (i <= 10 || i == 66) CreateFB(iTier, pl);
        else if (i <= 15 || i == 62) CreateWR(iTier, pl);
        else if (i <= 18 || i == 63) CreateTE(iTier, pl, 0);
        else if (i <= 23) CreateOL(iTier, pl, 3, 0);
        else if (i <= 28) CreateOL(iTier, pl, 2, 0);
        else if (i <= 30) CreateOL(iTier, pl, 1, 0);
        else if (i <= 35) CreateDE(iTier, pl);
        else if (i <= 39) CreateDT(iTier, pl);
        else if (i <= 43) CreateILB(iTier, pl);
        else if (i <= 47 || i == 67) CreateOLB(iTier, pl);
        else if (i <= 52 || i == 68) CreateCB(iTier, pl);
        else if (i <= 54 || i == 64) CreateSS(iTier, pl);
        else if (i <= 56 || i == 65) CreateFS(iTier, pl);
        else if (i <= 58) CreateP(iTier, pl);
        else if (i <= 60) CreateK(iTier, pl);
        else if (i == 61) CreateOL(1, pl, 1, 1); // the long snapper
        else if (i <= 71) {
            const std::int32_t r = RandomInteger(1, 100);
            r > 66 ? CreateQB(iTier, pl) : r > 33 ? CreateRB(iTier, pl) : CreateWR(iTier, pl);
        } else if (i <= 73) {
            RandomInteger(1, 100) > 50 ? CreateILB(iTier, pl) : CreateOLB(iTier, pl);
        } else {
            CreateOL(iTier, pl, RandomInteger(1, 100) > 50 ? 3 : 2, 0);
        }
        if (RandomInteger(1, 100) < 25 && p->iYear > 1) {
            p->iRedshirt = 2;
            --p->iYear;
        }
        if (p->iYear == 4)
            p->FutureOverall = p->CurrOverall;
        p->Team = team.Id;
        p->Active = 1;
        modGlobals::g_oPlayers->Add(p);
        auto e = std::make_shared<clsRosterPlayer>();
        e->lId = p->Id;
        team.RosterPlayer()->Add(e);
    }
}

} // namespace depthchart_tests
