#pragma once
// The players on the field for the current snap: one record of the offence and
// one of the defence, each slot a 32-bit player id (0 = empty), with the team id
// of each side and the defenders' blitz flags for the play. Arrays are indexed
// from 1 (element 0 unused). The snap driver empties the whole record before the
// personnel of a snap are set; the game screen sets one side again on a play
// click without emptying it first.
//
// The fields keep the names the engines have always used for them
// (modSimEngine::g_lQB and so on are the same values under those names).
#include <array>
#include <cstdint>

struct OnFieldLineup {
    // --- Offence ---
    std::int32_t g_lQB = 0;
    std::int32_t g_lRB = 0; // the formation's single tailback
    std::int32_t g_lFB = 0;
    std::array<std::int32_t, 6> g_alWR{}; // 1 split end, 2 flanker, 3 third receiver, 4 fourth, 5 fifth
    std::array<std::int32_t, 4> g_alTE{}; // tight ends 1 to 3
    std::int32_t g_lLT = 0;
    std::int32_t g_lLG = 0;
    std::int32_t g_lC = 0;
    std::int32_t g_lRG = 0;
    std::int32_t g_lRT = 0;
    std::array<std::int32_t, 3> g_alWB{}; // wingbacks; only 1 is ever filled
    std::int16_t g_iOffTeamId = 0;

    // --- Defence ---
    std::int32_t g_lLDE = 0; // on passing downs the first pass-rush end
    std::int32_t g_lRDE = 0; // on passing downs the second pass-rush end
    std::int32_t g_lLDT = 0;
    std::int32_t g_lRDT = 0;
    std::int32_t g_lDL5 = 0; // extra lineman from the DL list
    std::int32_t g_lSLB = 0;
    std::int32_t g_lWLB = 0;
    std::array<std::int32_t, 3> g_alILB{}; // 1 middle (or left inside), 2 right inside
    std::array<std::int32_t, 4> g_alLB{};  // linebackers 1 to 3 from the LB list
    std::array<std::int32_t, 3> g_alCB{};  // 1 primary (left), 2 secondary (right)
    std::int32_t g_lSS = 0;
    std::int32_t g_lFS = 0;
    std::int32_t g_lS = 0;                 // the single safety of one-safety plays
    std::array<std::int32_t, 3> g_alDB{};  // extra defensive backs from the DB list
    // Blitz flags of the play, 1 = that defender blitzes.
    std::int16_t g_iSLBBlitz = 0;
    std::int16_t g_iWLBBlitz = 0;
    std::array<std::int16_t, 4> g_aiLBBlitz{}; // places 1 to 3: the inside or list linebackers
    std::array<std::int16_t, 3> g_aiCBBlitz{};
    std::int16_t g_iSSBlitz = 0;
    std::int16_t g_iFSBlitz = 0;
    std::int16_t g_iSBlitz = 0;
    std::array<std::int16_t, 3> g_aiDBBlitz{};
    std::int16_t g_iDefTeamId = 0;
};
