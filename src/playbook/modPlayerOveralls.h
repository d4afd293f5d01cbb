#pragma once
// The position overalls a game reads at every snap (each side's eleven for the
// play's total), remembered while a GameMemo lives: between a game's kickoff
// and its end no player's ratings, position, weight or game-day form change,
// so the value computed at the first snap is the value of every later one.
// Without a memo every look-up computes afresh.
#include <cstdint>

namespace modPlayerOveralls {

// Lives for the snaps of one game; memos do not nest.
// (Other reckonings of a player that stay the same through a game keep their
// own memos by GameMemoNumber.)
class GameMemo {
public:
    GameMemo();
    ~GameMemo();
    GameMemo(const GameMemo&) = delete;
    GameMemo& operator=(const GameMemo&) = delete;
};

// The overall fnCompute gives for the player at that position and situation;
// cSide tells the offensive from the defensive reading of a position number.
double Remembered(char cSide, std::int32_t lPlayerId, std::int16_t iPos, std::int16_t iType,
                  double (*fnCompute)(std::int32_t, std::int16_t, std::int16_t));

// 0 with no GameMemo alive; else the number of the living one, a new number
// for each memo, so that a value kept under one number is never read under
// another.
std::uint64_t GameMemoNumber();

} // namespace modPlayerOveralls
