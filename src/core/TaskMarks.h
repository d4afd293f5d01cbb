#pragma once
// The stage task screen's ticks by row (1 to 12, element 0 unused): kept for
// the week in memory, never saved; each week's advance or games clear them.
// Declared apart from the league globals so the few files that use them say so.
#include <array>
#include <cstdint>

namespace modGlobals {

extern std::array<std::int16_t, 13> g_aiTaskChecked;

} // namespace modGlobals
