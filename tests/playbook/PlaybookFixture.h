#pragma once
// Small league fixtures for the play rating sums: players whose ratings all
// differ (so a rating read for the wrong place or situation changes a sum),
// teams filed under ids that differ from their list positions, and an empty
// on-field lineup.
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"

#include <gtest/gtest.h>

#include <memory>

namespace playbook_tests {

// A player of the given position filed in the global player list. iSeed spreads
// his ratings over 30 to 89 so no two players or ratings agree.
inline std::shared_ptr<clsPlayer> AddPlayer(std::int32_t lId, std::int16_t iPos, int iSeed) {
    auto p = std::make_shared<clsPlayer>();
    p->Id = lId;
    p->pos = iPos;
    p->Weight = 220;
    p->iTargetWeight = 220;
    int k = 0;
    auto r = [&] { return static_cast<std::int16_t>(30 + (iSeed * 17 + (k++) * 23) % 60); };
    clsPlayerAttr& a = p->PlayerAttr();
    for (std::int16_t* v : {&a.Aggressiveness, &a.Discipline, &a.Intelligence, &a.WorkEthic, &a.Instincts, &a.Maturity,
                            &a.Strength, &a.Speed, &a.Agility, &a.Acceleration, &a.Jumping, &a.Endurance,
                            &a.Durability, &a.ArmStrength})
        *v = r();
    clsPlayerSkills& s = p->PlayerSkills();
    for (std::int16_t* v : {&s.Hands, &s.PassAccuracy, &s.PassTouch, &s.Running, &s.RouteRunning, &s.RunBlock,
                            &s.PassBlock, &s.PassRush, &s.PointOfAttack, &s.Tackling, &s.Coverage, &s.LongSnapping,
                            &s.PuntAccuracy, &s.PuntLength, &s.KickAccuracy, &s.KickStrength, &s.KickoffLength,
                            &s.PuntReturn, &s.KickReturn})
        *v = r();
    modGlobals::g_oPlayers->Add(p);
    return p;
}

// Two teams: id 7 stands first in the list and id 1 second, so a lookup by
// position instead of by id reads the wrong team.
inline std::shared_ptr<clsTeam> AddTeams() {
    auto t7 = std::make_shared<clsTeam>();
    t7->Id = 7;
    modGlobals::g_oTeams->Add(t7);
    auto t1 = std::make_shared<clsTeam>();
    t1->Id = 1;
    modGlobals::g_oTeams->Add(t1);
    return t1;
}

inline void ClearLineup() {
    using namespace modSimEngine;
    g_lQB = g_lRB = g_lFB = g_lLT = g_lLG = g_lC = g_lRG = g_lRT = 0;
    g_alWR = {};
    g_alTE = {};
    g_alWB = {};
    g_lLDE = g_lRDE = g_lLDT = g_lRDT = g_lDL5 = g_lSLB = g_lWLB = g_lSS = g_lFS = g_lS = 0;
    g_alILB = {};
    g_alLB = {};
    g_alCB = {};
    g_alDB = {};
}

class LeagueTest : public ::testing::Test {
protected:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        ClearLineup();
    }
    void TearDown() override {
        ClearLineup();
        modGlobals::ResetGameData(0);
    }
};

} // namespace playbook_tests
