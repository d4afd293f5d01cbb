#pragma once
// The position overalls a game reads at every snap (each side's eleven for the
// play's total), remembered while a GameMemo lives: between a game's kickoff
// and its end no player's ratings, position, weight or game-day form change,
// so the value computed at the first snap is the value of every later one.
// Without a memo every look-up computes afresh.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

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

namespace detail {
// The remembered values by key in one open-addressed table, for the look-up
// below. Key 0 marks a free slot: no key is 0, its side letter being in it.
struct KeptOverall {
    std::uint64_t lKey = 0;
    double dValue = 0;
};
// The living memo's table (null with none): a power of two slots, never full.
struct KeptOveralls {
    const KeptOverall* pSlots = nullptr;
    std::size_t mask = 0;
};
extern KeptOveralls g_kept;

inline std::uint64_t OverallKey(char cSide, std::int32_t lPlayerId, std::int16_t iPos, std::int16_t iType) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(lPlayerId)) << 32 |
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(iType)) << 16 |
           static_cast<std::uint64_t>(static_cast<std::uint8_t>(iPos)) << 8 |
           static_cast<std::uint64_t>(static_cast<unsigned char>(cSide));
}
inline std::size_t OverallSlot(std::uint64_t lKey, std::size_t mask) {
    return static_cast<std::size_t>((lKey * 0x9E3779B97F4A7C15ULL) >> 40) & mask;
}

// Remembered when the value is not kept yet, or no memo lives.
double RememberOrCompute(char cSide, std::int32_t lPlayerId, std::int16_t iPos, std::int16_t iType,
                         double (*fnCompute)(std::int32_t, std::int16_t, std::int16_t));
} // namespace detail

// The overall fnCompute gives for the player at that position and situation;
// cSide tells the offensive from the defensive reading of a position number.
// A game asks some three thousand times, nearly always for a kept value: that
// look-up is made here, in the caller, without a call.
inline double Remembered(char cSide, std::int32_t lPlayerId, std::int16_t iPos, std::int16_t iType,
                         double (*fnCompute)(std::int32_t, std::int16_t, std::int16_t)) {
    const detail::KeptOveralls& t = detail::g_kept;
    // Positions past 255 would share a key; none exists, but they are computed.
    if (t.pSlots && iPos >= 0 && iPos <= 255) {
        const std::uint64_t lKey = detail::OverallKey(cSide, lPlayerId, iPos, iType);
        // The key itself is looked for first: nearly every asking finds it.
        for (std::size_t h = detail::OverallSlot(lKey, t.mask);; h = (h + 1) & t.mask) {
            const detail::KeptOverall& slot = t.pSlots[h];
            if (slot.lKey == lKey)
                return slot.dValue;
            if (slot.lKey == 0)
                break;
        }
    }
    return detail::RememberOrCompute(cSide, lPlayerId, iPos, iType, fnCompute);
}

namespace detail {
// The living memo's number, 0 with none.
extern std::uint64_t g_llLivingMemo;
} // namespace detail

// 0 with no GameMemo alive; else the number of the living one, a new number
// for each memo, so that a value kept under one number is never read under
// another. Inline: the game's memos ask at every look-up.
inline std::uint64_t GameMemoNumber() { return detail::g_llLivingMemo; }

// The sum of a lineup's remembered overalls, kept for the lineups seen while
// one memo lives. Its inputs are the key (the lineup's player ids place by
// place and whatever else picks the overall looked up for a place, such as the
// run or pass reading): while the memo lives each place's overall is a
// function of its key alone, so a total worked out once for a key is the
// total of every later asking with that key, to the last bit. A snap asks for
// both sides' totals, and a side keeps its lineup for many snaps. Without a
// living memo every asking adds afresh. One table serves one summing routine.
template <std::size_t N>
class LineupTotals {
public:
    using Key = std::array<std::int32_t, N>;

    // The total fnSum gives for the lineup of the key; fnSum is called only
    // when the key was not kept under the living memo.
    template <class Sum>
    double Get(const Key& key, Sum fnSum) {
        const std::uint64_t llMemo = GameMemoNumber();
        if (llMemo == 0)
            return fnSum();
        Entry& e = m_aEntries[SlotOf(key, llMemo)];
        if (e.llMemo == llMemo && SameKey(e.key, key))
            return e.dTotal;
        const double d = fnSum();
        e = Entry{llMemo, key, d};
        return d;
    }

private:
    // Direct-mapped, with room for several times the lineups a side shows in
    // a game: a clash only costs a fresh sum (with a quarter of this room,
    // clashes lost about one kept sum in six).
    static constexpr unsigned kEntryBits = 8;
    struct Entry {
        std::uint64_t llMemo = 0; // 0: empty (no memo has the number 0)
        Key key{};
        double dTotal = 0;
    };
    std::array<Entry, std::size_t{1} << kEntryBits> m_aEntries{};

    // The key is read two ids at a time, as one 64-bit word, in a chain of
    // multiplications unrolled whole: every snap hashes both sides' keys, and
    // an id-by-id loop cost twice the instructions. Which slot a key takes
    // changes no total, only how often one is added afresh.
    static constexpr std::size_t kWords = N / 2;
    static std::size_t SlotOf(const Key& key, std::uint64_t llMemo) {
        std::uint64_t h = llMemo;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((h = (h + Word(key, I)) * 0x9E3779B97F4A7C15ULL), ...);
        }(std::make_index_sequence<kWords>{});
        if constexpr (N % 2 != 0)
            h = (h + static_cast<std::uint32_t>(key[N - 1])) * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(h >> (64 - kEntryBits));
    }
    static std::uint64_t Word(const Key& key, std::size_t i) {
        std::uint64_t w;
        std::memcpy(&w, key.data() + 2 * i, sizeof w);
        return w;
    }
    // Compared without a library call, every id at once: a hit is the common case.
    static bool SameKey(const Key& a, const Key& b) {
        std::uint32_t lDiff = 0;
        for (std::size_t i = 0; i < N; ++i)
            lDiff |= static_cast<std::uint32_t>(a[i] ^ b[i]);
        return lDiff == 0;
    }
};

} // namespace modPlayerOveralls
