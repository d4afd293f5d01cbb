// Stand-in until the on-field personnel and the game flow driver are built: the players on the field for the current snap (OnFieldLineup), one 32-bit player id per slot, 0 = empty, arrays indexed from 1 (element 0 unused); and the play-call counts of the game's two sides, all 0 until the game flow keeps them.
#pragma once
#include <array>
#include <cstdint>

namespace modSimEngine {

// 1 while the week screens simulate several weeks in a row; the ordinary
// progress window is then left alone.
inline std::int16_t g_iNoProgress = 0;
// 1 while a week screen simulates the rest of the season or the postseason in a
// row; the computer then sets the depth charts and game plans of every team,
// the human ones included. Nothing sets it yet.
inline std::int16_t g_iSimSeason = 0;

// How often the home and the away side have called each play id (offensive and
// defensive calls of a side share one table) since the counts were last cleared.
constexpr std::size_t kPlayCallSlots = 231; // play ids 0 to 230
inline std::array<std::int16_t, kPlayCallSlots> g_aiHomePlayCalls{};
inline std::array<std::int16_t, kPlayCallSlots> g_aiAwayPlayCalls{};

// Offence.
inline std::int32_t g_lQB = 0;
inline std::int32_t g_lRB = 0;
inline std::int32_t g_lFB = 0;
inline std::array<std::int32_t, 6> g_alWR{}; // 1 split end, 2 flanker, 3 third receiver, 4, 5
inline std::array<std::int32_t, 4> g_alTE{}; // tight ends 1 to 3
inline std::int32_t g_lLT = 0;
inline std::int32_t g_lLG = 0;
inline std::int32_t g_lC = 0;
inline std::int32_t g_lRG = 0;
inline std::int32_t g_lRT = 0;
inline std::array<std::int32_t, 3> g_alWB{}; // wingbacks 1 and 2
inline std::int16_t g_iOffTeamId = 0;

// Defence.
inline std::int32_t g_lLDE = 0;
inline std::int32_t g_lRDE = 0;
inline std::int32_t g_lLDT = 0;
inline std::int32_t g_lRDT = 0;
inline std::int32_t g_lDL5 = 0;
inline std::int32_t g_lSLB = 0;
inline std::int32_t g_lWLB = 0;
inline std::array<std::int32_t, 3> g_alILB{}; // 1 middle (or left inside), 2 right inside
inline std::array<std::int32_t, 4> g_alLB{};  // linebackers 1 to 3 of the fronts without the outside/inside split
inline std::array<std::int32_t, 3> g_alCB{};  // 1 primary (left), 2 secondary (right)
inline std::int32_t g_lSS = 0;
inline std::int32_t g_lFS = 0;
inline std::int32_t g_lS = 0;
inline std::array<std::int32_t, 3> g_alDB{}; // extra defensive backs 1 and 2
inline std::int16_t g_iDefTeamId = 0;

} // namespace modSimEngine
