#include "playbook/modPlayerOveralls.h"

#include <unordered_map>

namespace modPlayerOveralls {

namespace {

bool g_bActive = false;
std::uint64_t g_llMemoNumber = 0; // the last memo's
std::unordered_map<std::uint64_t, double> g_memo;

std::uint64_t Key(char cSide, std::int32_t lPlayerId, std::int16_t iPos, std::int16_t iType) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(lPlayerId)) << 32 |
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(iType)) << 16 |
           static_cast<std::uint64_t>(static_cast<std::uint8_t>(iPos)) << 8 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(cSide));
}

} // namespace

GameMemo::GameMemo() {
    g_memo.clear();
    g_bActive = true;
    ++g_llMemoNumber;
}

GameMemo::~GameMemo() {
    g_bActive = false;
    g_memo.clear();
}

double Remembered(char cSide, std::int32_t lPlayerId, std::int16_t iPos, std::int16_t iType,
                  double (*fnCompute)(std::int32_t, std::int16_t, std::int16_t)) {
    // Positions past 255 would share a key; none exists, but they are computed.
    if (!g_bActive || iPos < 0 || iPos > 255)
        return fnCompute(lPlayerId, iPos, iType);
    const auto [it, bNew] = g_memo.try_emplace(Key(cSide, lPlayerId, iPos, iType), 0.0);
    if (bNew)
        it->second = fnCompute(lPlayerId, iPos, iType);
    return it->second;
}

std::uint64_t GameMemoNumber() { return g_bActive ? g_llMemoNumber : 0; }

} // namespace modPlayerOveralls
