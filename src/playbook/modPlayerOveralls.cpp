#include "playbook/modPlayerOveralls.h"

#include <vector>

namespace modPlayerOveralls {

namespace {

bool g_bActive = false;
std::uint64_t g_llMemoNumber = 0; // the last memo's

// The remembered values by key, in one open-addressed table: a game asks some
// three thousand times, and a node-based map's hashing and allocations cost
// more than the values' look-ups.
class OverallMemo {
public:
    void clear() {
        m_aSlots.assign(kFirstSlots, Slot{});
        m_mask = kFirstSlots - 1;
        m_iUsed = 0;
    }
    // The value kept under the key, or null. Key 0 marks a free slot: no key
    // is 0, its side letter being in it.
    const double* Kept(std::uint64_t lKey) {
        if (m_aSlots.empty())
            return nullptr;
        const Slot* p = Find(lKey);
        return p->lKey != 0 ? &p->dValue : nullptr;
    }
    // The value of the key, made by fnMake the first time the key is asked for.
    template <class Make>
    double Get(std::uint64_t lKey, Make fnMake) {
        if (m_aSlots.empty())
            clear();
        if (const Slot* p = Find(lKey); p->lKey != 0)
            return p->dValue;
        const double d = fnMake();
        // Looked for again: the making may have remembered values of its own.
        Slot* p = Find(lKey);
        if (p->lKey == 0) {
            *p = Slot{lKey, d};
            if (++m_iUsed * 2 > m_aSlots.size())
                Grow();
        }
        return d;
    }

private:
    struct Slot {
        std::uint64_t lKey = 0;
        double dValue = 0;
    };
    static constexpr std::size_t kFirstSlots = 1024; // a power of two, some seven times a game's keys
    Slot* Find(std::uint64_t lKey) {
        std::size_t h = static_cast<std::size_t>((lKey * 0x9E3779B97F4A7C15ULL) >> 40) & m_mask;
        while (m_aSlots[h].lKey != 0 && m_aSlots[h].lKey != lKey)
            h = (h + 1) & m_mask;
        return &m_aSlots[h];
    }
    void Grow() {
        std::vector<Slot> old(m_aSlots.size() * 2);
        old.swap(m_aSlots);
        m_mask = m_aSlots.size() - 1;
        for (const Slot& e : old)
            if (e.lKey != 0)
                *Find(e.lKey) = e;
    }
    std::vector<Slot> m_aSlots;
    std::size_t m_mask = 0;
    std::size_t m_iUsed = 0;
};

OverallMemo g_memo;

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

namespace {

// The first asking of a key, apart, so that the look-up of a kept value (a
// game's asking, nearly always) saves and restores nothing for the making.
[[gnu::noinline]] double RememberFirst(std::uint64_t lKey, std::int32_t lPlayerId, std::int16_t iPos,
                                       std::int16_t iType, double (*fnCompute)(std::int32_t, std::int16_t, std::int16_t)) {
    return g_memo.Get(lKey, [&] { return fnCompute(lPlayerId, iPos, iType); });
}

} // namespace

double Remembered(char cSide, std::int32_t lPlayerId, std::int16_t iPos, std::int16_t iType,
                  double (*fnCompute)(std::int32_t, std::int16_t, std::int16_t)) {
    // Positions past 255 would share a key; none exists, but they are computed.
    if (!g_bActive || iPos < 0 || iPos > 255)
        return fnCompute(lPlayerId, iPos, iType);
    const std::uint64_t lKey = Key(cSide, lPlayerId, iPos, iType);
    if (const double* p = g_memo.Kept(lKey))
        return *p;
    return RememberFirst(lKey, lPlayerId, iPos, iType, fnCompute);
}

std::uint64_t GameMemoNumber() { return g_bActive ? g_llMemoNumber : 0; }

} // namespace modPlayerOveralls
