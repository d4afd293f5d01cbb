#pragma once
// Small helpers of the statistics tests over the two-team league of the engine
// fixture: a player of a team by position, and a name of the league's pools.
#include "core/clsName.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace stats_test {

// The n-th player (from 0) of the team's roster at a position ("QB" ...).
inline std::int32_t Player(const clsTeam& t, const std::string& sPos, int n = 0) {
    for (const auto& e : *t.RosterPlayer()) {
        const auto p = modGlobals::g_oPlayers->ItemById(e->lId);
        if (p->GetPos() == sPos && n-- == 0)
            return p->Id;
    }
    ADD_FAILURE() << "no " << sPos;
    return 0;
}

// Gives the player a first and a last name from new entries of the pools.
inline void Name(std::int32_t lPlayer, const std::string& sFirst, const std::string& sLast) {
    static std::int32_t lNextName = 900000;
    auto add = [](clsNameList& list, const std::string& s) {
        auto p = std::make_shared<clsName>();
        p->Id = ++lNextName;
        p->SetName(s);
        list.Add(p);
        return p->Id;
    };
    auto pPlayer = modGlobals::g_oPlayers->ItemById(lPlayer);
    pPlayer->lFirstName = add(*modGlobals::g_oFirstNames, sFirst);
    pPlayer->lLastName = add(*modGlobals::g_oLastNames, sLast);
}

} // namespace stats_test
