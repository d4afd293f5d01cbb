/*
 * Reads the engine's current global lineup, gathers each side's slots into a list of player ids
 * and checks them with non-fatal expectations, so one call can report several broken rules, each
 * tagged with the caller's text.
 */
#pragma once
// What every snap's lineup must hold, for the tests that play whole games.
#include "engine/OnFieldLineup.h"
#include "engine/modSimEngine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace lineup_checks {

// Eleven distinct players a side, a quarterback, and a blitz flag only where
// its defender stands.
inline void ExpectSoundLineup(const std::string& sWhere) {
    const OnFieldLineup& L = modSimEngine::g_oLineup;
    std::vector<std::int32_t> off = {L.g_lQB, L.g_lRB, L.g_lFB, L.g_lLT, L.g_lLG, L.g_lC, L.g_lRG, L.g_lRT};
    // Slot arrays count from 1; entry 0 is left out of the check.
    for (std::size_t i = 1; i <= 5; ++i)
        off.push_back(L.g_alWR[i]);
    for (std::size_t i = 1; i <= 3; ++i)
        off.push_back(L.g_alTE[i]);
    off.insert(off.end(), {L.g_alWB[1], L.g_alWB[2]});
    std::vector<std::int32_t> def = {L.g_lLDE, L.g_lRDE, L.g_lLDT, L.g_lRDT, L.g_lDL5, L.g_lSLB, L.g_lWLB,
                                     L.g_alILB[1], L.g_alILB[2], L.g_alLB[1], L.g_alLB[2], L.g_alLB[3],
                                     L.g_alCB[1], L.g_alCB[2], L.g_lSS, L.g_lFS, L.g_lS, L.g_alDB[1], L.g_alDB[2]};
    for (const auto& [side, ids] : {std::pair{"offence", off}, std::pair{"defence", def}}) {
        // Zero marks an empty slot. The multiset keeps repeats: ten players with one listed twice
        // still count 11, and only the comparison with the set (10 against 11) fails.
        std::multiset<std::int32_t> filled;
        for (std::int32_t l : ids)
            if (l != 0)
                filled.insert(l);
        EXPECT_EQ(filled.size(), 11u) << side << " " << sWhere;
        EXPECT_EQ(std::set<std::int32_t>(filled.begin(), filled.end()).size(), filled.size()) << side << " " << sWhere;
    }
    EXPECT_NE(L.g_lQB, 0) << sWhere;
    // Flags 1 and 2 of g_aiLBBlitz serve both g_alILB and g_alLB, so either slot being filled will
    // do; flag 3 has only g_alLB[3].
    const std::pair<std::int16_t, bool> flags[] = {
        {L.g_iSLBBlitz, L.g_lSLB != 0},
        {L.g_iWLBBlitz, L.g_lWLB != 0},
        {L.g_aiLBBlitz[1], L.g_alILB[1] != 0 || L.g_alLB[1] != 0},
        {L.g_aiLBBlitz[2], L.g_alILB[2] != 0 || L.g_alLB[2] != 0},
        {L.g_aiLBBlitz[3], L.g_alLB[3] != 0},
        {L.g_aiCBBlitz[1], L.g_alCB[1] != 0},
        {L.g_aiCBBlitz[2], L.g_alCB[2] != 0},
        {L.g_iSSBlitz, L.g_lSS != 0},
        {L.g_iFSBlitz, L.g_lFS != 0},
        {L.g_iSBlitz, L.g_lS != 0},
        {L.g_aiDBBlitz[1], L.g_alDB[1] != 0},
        {L.g_aiDBBlitz[2], L.g_alDB[2] != 0},
    };
    // One-way rule: a filled slot with flag 0 passes.
    for (const auto& [iFlag, bFilled] : flags)
        EXPECT_TRUE(iFlag == 0 || bFilled) << sWhere;
}

} // namespace lineup_checks
