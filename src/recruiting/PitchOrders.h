#pragma once
// The order in which a recruit ranks the pitches after his own, and in which
// he lets a school learn what matters to him, by his id modulo 6.
#include <array>
#include <cstdint>

namespace modRecruiting {

inline constexpr std::array<std::array<std::int16_t, 6>, 6> kPitchOrders{{
    {2, 4, 6, 1, 5, 3},
    {1, 2, 3, 4, 5, 6},
    {6, 5, 4, 3, 2, 1},
    {3, 6, 2, 5, 1, 4},
    {4, 1, 3, 2, 6, 5},
    {5, 3, 6, 4, 1, 2},
}};

inline const std::array<std::int16_t, 6>& PitchOrderOf(std::int32_t lRecruit) {
    return kPitchOrders[static_cast<std::size_t>(((lRecruit % 6) + 6) % 6)];
}

} // namespace modRecruiting
