// Stand-in until game plans are built: the numbering of the 576 game situations a game plan keeps one percentage for (down, distance band, field zone, score state, time band).
#pragma once
#include <cstdint>

namespace modSituation {

constexpr int kCells = 576;

// Cell 0..575 with the down varying fastest and the time band slowest.
constexpr int CellNumber(int iDown, int iDistance, int iField, int iScore, int iTime) {
    return (iDown - 1) + 4 * (iDistance - 1) + 16 * (iField - 1) + 48 * (iScore - 1) + 192 * (iTime - 1);
}
constexpr bool ValidCell(int iCell) { return iCell >= 0 && iCell < kCells; }

} // namespace modSituation
