#pragma once
// What a team's scouts see of one rating: a value per scouting level 1 to 5
// (entry 0 unused). Both rating sets of a player keep their scouted values so.
#include <array>
#include <cstdint>

namespace ScoutedLevels {

using Levels = std::array<std::int16_t, 6>;

// A level outside 1 to 5 reads 0. Inline, as Store: the save file reads every
// level of every rating of every player.
inline std::int16_t Read(const Levels& ai, std::int16_t iIndex) {
    if (iIndex < 1 || iIndex > 5)
        return 0;
    return ai[static_cast<std::size_t>(iIndex)];
}
// The value stored for a rating never scouted: a low guess of 1 to 10, drawn.
std::int16_t LowGuess();
// Keeps the stored value between 1 and 99: above 99 stores 99, and a value never
// scouted (0 or less) comes out as a low guess of 1 to 10. A level outside 1 to
// 5 stores nothing. Inline: a new league stores some three million of them.
inline void Store(Levels& ai, std::int16_t iValue, std::int16_t iIndex) {
    if (iIndex < 1 || iIndex > 5)
        return;
    if (iValue > 99)
        iValue = 99;
    else if (iValue <= 0)
        iValue = LowGuess();
    ai[static_cast<std::size_t>(iIndex)] = iValue;
}

} // namespace ScoutedLevels
