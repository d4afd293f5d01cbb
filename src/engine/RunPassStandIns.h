// Stand-in until the run and pass engines are built: their entry points. A snap reads its cell from the real result charts for its yards, completion, sack and going out of bounds; a pass with a gain is complete, a gain that reaches the goal line scores, the sacker, tacklers, interceptions and fumbles go to the defence's choosers, and injuries and penalties are not resolved.
#pragma once
#include <cstdint>

namespace modInsideRunEngine {
void ResolveInsideRun(std::int32_t& lRow);
}
namespace modOutsideRunEngine {
void ResolveOutsideRun(std::int32_t& lRow);
}
namespace modShortPassEngine {
void ResolveShortPass(std::int32_t& lRow);
}
namespace modMedPassEngine {
void ResolveMediumPass(std::int32_t& lRow);
}
namespace modLongPassEngine {
void ResolveLongPass(std::int32_t& lRow);
}
