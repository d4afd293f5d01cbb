#include "playbook/modPlayerOveralls.h"

#include <vector>

namespace modPlayerOveralls {

namespace detail {
KeptOveralls g_kept;
std::uint64_t g_llLivingMemo = 0;
} // namespace detail

namespace {

using detail::KeptOverall;

bool g_bActive = false;
std::uint64_t g_llMemoNumber = 0; // the last memo's

// The remembered values by key, in one open-addressed table: a game asks some
// three thousand times, and a node-based map's hashing and allocations cost
// more than the values' look-ups. While a memo lives its slots are shown to
// the inline look-up (detail::g_kept), again whenever they move.
class OverallMemo {
public:
    // Empties the table. A game fills some hundred and fifty of its
    // thousand slots, so only the slots filled since the last emptying are
    // wiped; a grown table (or the first) is made afresh.
    void clear() {
        if (m_aSlots.size() == kFirstSlots) {
            for (const std::size_t h : m_aFilled)
                m_aSlots[h] = KeptOverall{};
        } else {
            m_aSlots.assign(kFirstSlots, KeptOverall{});
            m_aFilled.reserve(kFirstSlots / 2);
        }
        m_aFilled.clear();
        m_mask = kFirstSlots - 1;
        m_iUsed = 0;
        Show();
    }
    // The value fnMake gives for a key the inline look-up did not find,
    // remembered under the key.
    template <class Make>
    double Remember(std::uint64_t lKey, Make fnMake) {
        const double d = fnMake();
        if (m_aSlots.empty())
            clear();
        // Looked for only after the making, which may have remembered values
        // of its own (this one among them) and moved the slots.
        KeptOverall* p = Find(lKey);
        if (p->lKey == 0) {
            *p = KeptOverall{lKey, d};
            m_aFilled.push_back(static_cast<std::size_t>(p - m_aSlots.data()));
            if (++m_iUsed * 2 > m_aSlots.size())
                Grow();
        }
        return d;
    }
    // Shows the slots to the inline look-up while a memo lives, else hides them.
    void Show() const {
        detail::g_kept = g_bActive && !m_aSlots.empty() ? detail::KeptOveralls{m_aSlots.data(), m_mask}
                                                          : detail::KeptOveralls{};
    }

private:
    static constexpr std::size_t kFirstSlots = 1024; // a power of two, some seven times a game's keys
    KeptOverall* Find(std::uint64_t lKey) {
        std::size_t h = detail::OverallSlot(lKey, m_mask);
        while (m_aSlots[h].lKey != 0 && m_aSlots[h].lKey != lKey)
            h = (h + 1) & m_mask;
        return &m_aSlots[h];
    }
    void Grow() {
        std::vector<KeptOverall> old(m_aSlots.size() * 2);
        old.swap(m_aSlots);
        m_mask = m_aSlots.size() - 1;
        for (const KeptOverall& e : old)
            if (e.lKey != 0)
                *Find(e.lKey) = e;
        Show();
    }
    std::vector<KeptOverall> m_aSlots;
    // The slots filled since the table was last emptied, in a table of the
    // first size (a grown one is made afresh, so its list is never read).
    std::vector<std::size_t> m_aFilled;
    std::size_t m_mask = 0;
    std::size_t m_iUsed = 0;
};

OverallMemo g_memo;

} // namespace

GameMemo::GameMemo() {
    g_bActive = true;
    g_memo.clear();
    ++g_llMemoNumber;
    detail::g_llLivingMemo = g_llMemoNumber;
}

// The values are only hidden: nothing reads the table without a living memo,
// and the next memo empties it before its first look-up.
GameMemo::~GameMemo() {
    g_bActive = false;
    detail::g_llLivingMemo = 0;
    g_memo.Show();
}

namespace detail {

// The first asking of a key (the look-up in the caller, made whenever a memo
// lives, found nothing), or an asking with no memo.
double RememberOrCompute(char cSide, std::int32_t lPlayerId, std::int16_t iPos, std::int16_t iType,
                         double (*fnCompute)(std::int32_t, std::int16_t, std::int16_t)) {
    if (!g_bActive || iPos < 0 || iPos > 255)
        return fnCompute(lPlayerId, iPos, iType);
    return g_memo.Remember(OverallKey(cSide, lPlayerId, iPos, iType), [&] { return fnCompute(lPlayerId, iPos, iType); });
}

} // namespace detail

} // namespace modPlayerOveralls
