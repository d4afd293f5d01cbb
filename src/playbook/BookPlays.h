#pragma once
// The plays a book's play order names (places 1 to Count holding a play id),
// found in the book and in the catalogue, in play order: what the selectors
// walk when a formation's own plays do not settle a call. Each place cost a
// search of the book and one of the catalogue, and the play calling walks the
// same books at many snaps, so under a living game memo a book's plays are
// kept for its next walk while its size and play order stand as they were
// (its entries change only with its play order sorted again, and the
// catalogue is only read once loaded). Plays found under another game's memo
// are found again. Without a memo they are found afresh.
#include "playbook/clsPlaybookBase.h"
#include "playbook/modPlayerOveralls.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace bookplays {

template <class Play>
struct Found {
    std::uint64_t llMemo = 0; // the game memo they were found under, 0 for none
    std::int32_t lCount = -1;
    std::vector<std::int16_t> vOrder; // places 1 to n as found
    std::vector<const Play*> vPlays;
    bool bComplete = true; // false: a missing entry or play stopped the walk
};

namespace detail {

template <class Play, class Catalogue>
void Find(const clsPlaybookBase& book, const Catalogue& catalogue, bool bStopAtMissing, std::int32_t n,
          Found<Play>& found) {
    found.lCount = book.Count();
    found.vOrder.clear();
    found.vPlays.clear();
    found.vOrder.reserve(static_cast<std::size_t>(n));
    found.vPlays.reserve(static_cast<std::size_t>(n));
    found.bComplete = true;
    for (std::int16_t i = 1; i <= n; ++i)
        found.vOrder.push_back(book.GetPlayOrder(i));
    for (const std::int16_t iPlay : found.vOrder) {
        if (iPlay <= 0)
            continue;
        const clsPlayBookEntry* pEntry = book.Lookup(iPlay);
        const Play* pPlay = pEntry ? catalogue.Lookup(pEntry->Id) : nullptr;
        if (pPlay) {
            found.vPlays.push_back(pPlay);
        } else if (bStopAtMissing) {
            found.bComplete = false;
            return;
        }
    }
}

template <class Play>
bool StillHolds(const Found<Play>& kept, std::uint64_t llMemo, const clsPlaybookBase& book, std::int32_t n) {
    if (kept.llMemo != llMemo || kept.lCount != book.Count() || kept.vOrder.size() != static_cast<std::size_t>(n))
        return false;
    for (std::int16_t i = 1; i <= n; ++i)
        if (kept.vOrder[static_cast<std::size_t>(i - 1)] != book.GetPlayOrder(i))
            return false;
    return true;
}

} // namespace detail

// The book's plays; a place whose entry or catalogue play is missing stops the
// walk when bStopAtMissing (bComplete false), else it is passed over. One kind
// of book asks with the same bStopAtMissing throughout.
template <class Play, class Catalogue>
const Found<Play>& PlaysOf(const clsPlaybookBase& book, const Catalogue& catalogue, bool bStopAtMissing) {
    // The books walked in earlier games keep their entries, and so the room
    // their lists took, for the next game they play; a league loaded anew
    // brings new books, so past a bound the table starts again.
    constexpr std::size_t kMostBooks = 4096;
    static Found<Play> fresh;
    static std::uint64_t llKeptFor = 0;
    static std::unordered_map<const clsPlaybookBase*, Found<Play>> kept;
    const std::int32_t n = std::min<std::int32_t>(book.Count(), clsPlaybookBase::kPlaces);
    const std::uint64_t llMemo = modPlayerOveralls::GameMemoNumber();
    if (llMemo == 0) {
        detail::Find(book, catalogue, bStopAtMissing, n, fresh);
        return fresh;
    }
    if (llKeptFor != llMemo) {
        llKeptFor = llMemo;
        if (kept.size() > kMostBooks)
            kept.clear();
    }
    Found<Play>& plays = kept[&book];
    if (!detail::StillHolds(plays, llMemo, book, n)) {
        detail::Find(book, catalogue, bStopAtMissing, n, plays);
        plays.llMemo = llMemo;
    }
    return plays;
}

} // namespace bookplays
