#pragma once
// A full recruit pool for the recruiting benchmarks: 4000 recruits ranked
// nationally in a league of 200 teams, each recruit with ten schools (the
// user's team 1 among them for every third one), Offseason week 8, and one
// recruiting service of rank 2 for every team.
#include "common/modRecruitScouting.h"
#include "core/clsConfig.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"
#include "staff/clsRecruitService.h"
#include "staff/clsRecruitServiceList.h"

#include <memory>
#include <string>

namespace bench_recruit_pool {

constexpr int kTeams = 200, kRecruits = 4000;

inline void BuildPool() {
    modGlobals::ResetGameData(0);
    auto& c = *modGlobals::g_oConfig;
    c.SetStage("Offseason");
    c.iWeek = 8;
    c.iTeamSelected = 1;
    static const char* const kStates[] = {"GA", "OH", "TX", "CA", "NY", "FL", "PA", "MI"};
    auto service = std::make_shared<clsRecruitService>();
    service->Id = 1;
    service->iRank = 2;
    modGlobals::g_oRecruitServices->Add(service);
    for (int t = 1; t <= kTeams; ++t) {
        auto p = std::make_shared<clsTeam>();
        p->Id = static_cast<std::int16_t>(t);
        p->SetState(kStates[t % 8]);
        p->SetTeamName("Team " + std::to_string(t));
        p->ScoutService = 1;
        p->CurRecBudget = 50000;
        modGlobals::g_oTeams->Add(p);
    }
    for (int i = 1; i <= kRecruits; ++i) {
        auto pPlayer = std::make_shared<clsPlayer>();
        pPlayer->Id = i;
        pPlayer->pos = static_cast<std::int16_t>(1 + i % 17);
        pPlayer->Team = -1;
        pPlayer->iYear = 1;
        modGlobals::g_oPlayers->Add(pPlayer);
        auto r = std::make_shared<clsRecruit>();
        r->Id = i;
        r->iPos = pPlayer->pos;
        r->iYear = 1;
        r->iDMRank = static_cast<std::int16_t>(i);
        r->iState = modRecruitScouting::GetStateIndex(kStates[(i * 7) % 8]);
        for (std::int16_t k = 1; k <= 5; ++k) r->SetStars(k, 1 + i % 5);
        // Ten schools, the user's among them for every third recruit.
        for (std::int16_t k = 1; k <= 10; ++k) {
            const int iTeam = (i * 13 + k * 17) % kTeams + 1;
            r->SetSchoolList(k, static_cast<std::int16_t>(i % 3 == 0 && k == 1 + i % 10 ? 1 : iTeam));
            r->SetInterestList(k, k);
        }
        modGlobals::g_oRecruits->Add(r);
        modGlobals::g_oRecruits->SetDMSRank(static_cast<std::int16_t>(i), i);
    }
}

} // namespace bench_recruit_pool
