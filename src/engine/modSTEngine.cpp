#include "engine/modSTEngine.h"

#include "core/modGlobals.h"
#include "engine/modSimEngine.h"

#include <algorithm>
#include <array>

namespace modSTEngine {

std::int16_t ShouldGoForTwo() {
    if (modGlobals::g_oGameInfo->iQuarter <= 2)
        return 1;
    // The margins after the touchdown at which two points serve better than one.
    static constexpr std::array<std::int16_t, 13> kGoForTwo = {-18, -17, -16, -10, -9, -5, -2, 1, 4, 5, 12, 15, 19};
    const std::int16_t m = modSimEngine::GetScoreMargin();
    return std::find(kGoForTwo.begin(), kGoForTwo.end(), m) != kGoForTwo.end() ? 2 : 1;
}

} // namespace modSTEngine
