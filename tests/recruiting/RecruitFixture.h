#pragma once
// Small fixtures for the recruit tests: recruits added to the global lists
// of an empty league, and the draws a scripted source must hand out to make
// the game's random helpers return chosen values.
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/modGlobals.h"
#include "playbook/modGameplan.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"

#include <gtest/gtest.h>

#include <memory>

namespace recruit_test {

// The uniform value that makes modRandom::RandomInteger(lo, hi) give v.
inline double Pick(int v, int lo, int hi) { return (v - lo + 0.5) / (hi - lo + 1); }
// The uniform value that makes modRandom::RandomReal(lo, hi) give lo + f (hi - lo).
inline double Frac(double f) { return f; }

// An empty league for every test, cleared again afterwards.
class EmptyLeague : public ::testing::Test {
protected:
    EmptyLeague() { modGlobals::ResetGameData(0); }
    ~EmptyLeague() override { modGlobals::ResetGameData(0); }

    // A player of position code iPos with his recruit record, both listed.
    static clsRecruit& AddRecruit(std::int32_t lId, std::int16_t iPos, std::int16_t iListedAt = 0) {
        auto pPlayer = std::make_shared<clsPlayer>();
        pPlayer->Id = lId;
        pPlayer->pos = iPos;
        pPlayer->Team = -1;
        modGlobals::g_oPlayers->Add(pPlayer);
        auto pRecruit = std::make_shared<clsRecruit>();
        pRecruit->Id = lId;
        pRecruit->iPos = iListedAt != 0 ? iListedAt : iPos;
        modGlobals::g_oRecruits->Add(pRecruit);
        return *pRecruit;
    }
    static clsPlayer& PlayerOf(std::int32_t lId) { return *modGlobals::g_oPlayers->ItemById(lId); }
};

} // namespace recruit_test
