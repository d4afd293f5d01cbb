#pragma once
// The plays the selectors walk, each as the selector's own small record of
// what it reads of a catalogue play (its id, type, formation and the like, made
// from the play by the record's constructor), side by side in one list.
//
// A book's plays: the plays its play order names (places 1 to Count holding a
// play id), found in the book and in the catalogue, in play order: what the
// selectors walk when a formation's own plays do not settle a call. Each place
// cost a search of the book and one of the catalogue, and the play calling
// walks the same books at many snaps and games, so under a living game memo a
// book's plays are kept for its next walk, in this game or a later one, while
// its size and play order stand as they were (its entries change only with its
// play order sorted again) and the catalogue holds the same plays (a
// catalogue's plays are not changed once it is built). Without a memo they are
// found afresh.
//
// A formation's plays of one type: the plays of a catalogue formation list
// whose play type (or focus) is the book's, in the list's order. Every pick
// walks the formation of the snap, mostly past plays of the other types, and
// a game asks for each type and formation only a few times, so under a living
// game memo the list of each type and formation is kept from game to game
// while the formation list holds the same plays. Without a memo it is made
// afresh. The catalogue's plays of one type, which a pick walks when nothing
// else matched, are kept the same way.
#include "core/GlobalObject.h"
#include "playbook/clsPlaybookBase.h"
#include "playbook/modPlayerOveralls.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace bookplays {

namespace detail {

// Which catalogue list a kept list was made from: its first play and its
// size. A catalogue built anew (a league loaded) is made of new plays, and the
// first play held here keeps any of them from taking its place in memory.
template <class List>
struct ListMark {
    typename List::ItemPtr pFirst;
    std::int32_t lCount = -1;

    bool Marks(const List& list) const {
        const std::int32_t n = list.Count();
        return lCount == n && pFirst.get() == (n > 0 ? list.begin()->get() : nullptr);
    }
    void Set(const List& list) {
        pFirst = list.Count() > 0 ? *list.begin() : nullptr;
        lCount = list.Count();
    }
};

} // namespace detail

template <class Pick, class Catalogue>
struct Found {
    static constexpr std::size_t kSubsets = 4;
    detail::ListMark<Catalogue> catalogue; // unset for plays found afresh
    std::int32_t lCount = -1;
    std::vector<std::int16_t> vOrder; // places 1 to n as found
    std::vector<Pick> vPlays;
    bool bComplete = true; // false: a missing entry or play stopped the walk
    // Sublists of vPlays by number (PlaysWhere), each made at its first asking
    // after the walk: bit i of uMade tells that aSubsets[i] is made.
    std::array<std::vector<Pick>, kSubsets> aSubsets;
    std::uint32_t uMade = 0;
};

namespace detail {

template <class Pick, class Catalogue>
void Find(const clsPlaybookBase& book, const Catalogue& catalogue, bool bStopAtMissing, std::int32_t n,
          Found<Pick, Catalogue>& found) {
    found.lCount = book.Count();
    found.vOrder.clear();
    found.vPlays.clear();
    found.vOrder.reserve(static_cast<std::size_t>(n));
    found.vPlays.reserve(static_cast<std::size_t>(n));
    found.bComplete = true;
    found.uMade = 0;
    for (std::int16_t i = 1; i <= n; ++i)
        found.vOrder.push_back(book.GetPlayOrder(i));
    for (const std::int16_t iPlay : found.vOrder) {
        if (iPlay <= 0)
            continue;
        const clsPlayBookEntry* pEntry = book.Lookup(iPlay);
        const auto* pPlay = pEntry ? catalogue.Lookup(pEntry->Id) : nullptr;
        if (pPlay) {
            found.vPlays.emplace_back(*pPlay);
        } else if (bStopAtMissing) {
            found.bComplete = false;
            return;
        }
    }
}

template <class Pick, class Catalogue>
bool StillHolds(const Found<Pick, Catalogue>& kept, const Catalogue& catalogue, const clsPlaybookBase& book,
                std::int32_t n) {
    if (kept.lCount != book.Count() || kept.vOrder.size() != static_cast<std::size_t>(n) ||
        !kept.catalogue.Marks(catalogue))
        return false;
    // Every place is compared, without stopping at the first that differs: an
    // order that stands (nearly every asking) is read whole either way, and a
    // loop without an early exit is compared several places at a time.
    const std::int16_t* pKept = kept.vOrder.data();
    int iDiffer = 0;
    for (int i = 0; i < n; ++i)
        iDiffer |= pKept[i] ^ book.GetPlayOrder(static_cast<std::int16_t>(i + 1));
    return iDiffer == 0;
}

} // namespace detail

namespace detail {

// The kept walks by book. The books walked in earlier games keep their plays
// for the next game they play; a league loaded anew brings new books, so past
// a bound the table starts again at the next game. In front of it, the last
// books asked for by their address: a game asks for the same few books at
// snap after snap (the table's entries stay where they are until it is
// cleared).
template <class Pick, class Catalogue>
struct BookTable {
    static constexpr std::size_t kMostBooks = 4096;
    static constexpr std::size_t kFront = 16;
    struct FrontSlot {
        const clsPlaybookBase* pBook = nullptr;
        Found<Pick, Catalogue>* pPlays = nullptr;
    };
    Found<Pick, Catalogue> fresh;
    std::uint64_t llKeptFor = 0;
    std::unordered_map<const clsPlaybookBase*, Found<Pick, Catalogue>> kept;
    std::array<FrontSlot, kFront> front{};
};

template <class Pick, class Catalogue>
inline BookTable<Pick, Catalogue> g_bookTable;

} // namespace detail

namespace detail {

template <class Pick, class Catalogue>
Found<Pick, Catalogue>& KeptPlaysOf(const clsPlaybookBase& book, const Catalogue& catalogue, bool bStopAtMissing) {
    auto& table = detail::g_bookTable<Pick, Catalogue>;
    const std::int32_t n = std::min<std::int32_t>(book.Count(), clsPlaybookBase::kPlaces);
    const std::uint64_t llMemo = modPlayerOveralls::GameMemoNumber();
    if (llMemo == 0) {
        detail::Find(book, catalogue, bStopAtMissing, n, table.fresh);
        return table.fresh;
    }
    if (table.llKeptFor != llMemo) {
        table.llKeptFor = llMemo;
        if (table.kept.size() > table.kMostBooks) {
            table.kept.clear();
            table.front = {};
        }
    }
    auto& slot = table.front[(reinterpret_cast<std::uintptr_t>(&book) >> 4) % table.kFront];
    if (slot.pBook != &book) {
        slot.pBook = &book;
        slot.pPlays = &table.kept[&book];
    }
    Found<Pick, Catalogue>& plays = *slot.pPlays;
    if (!detail::StillHolds(plays, catalogue, book, n)) {
        detail::Find(book, catalogue, bStopAtMissing, n, plays);
        plays.catalogue.Set(catalogue);
    }
    return plays;
}

} // namespace detail

// The book's plays; a place whose entry or catalogue play is missing stops the
// walk when bStopAtMissing (bComplete false), else it is passed over. One kind
// of book asks with the same bStopAtMissing throughout.
template <class Pick, class Catalogue>
const Found<Pick, Catalogue>& PlaysOf(const clsPlaybookBase& book, const Catalogue& catalogue, bool bStopAtMissing) {
    return detail::KeptPlaysOf<Pick>(book, catalogue, bStopAtMissing);
}

// The book's plays that fnKeep keeps, in play order: sublist iSubset (below
// Found::kSubsets) of its walk, kept with it. A pick that walks only some kind
// of play asks for its own number, always with the same fnKeep, which reads
// nothing but the play (not the book: a book's type or focus may be set anew
// without its order changing). bComplete tells whether the walk was whole.
template <class Pick, class Catalogue, class Keep>
const std::vector<Pick>& PlaysWhere(const clsPlaybookBase& book, const Catalogue& catalogue, bool bStopAtMissing,
                                    std::size_t iSubset, const Keep& fnKeep, bool& bComplete) {
    auto& found = detail::KeptPlaysOf<Pick>(book, catalogue, bStopAtMissing);
    bComplete = found.bComplete;
    auto& subset = found.aSubsets[iSubset];
    const std::uint32_t uBit = 1U << iSubset;
    if ((found.uMade & uBit) == 0) {
        subset.clear();
        for (const Pick& play : found.vPlays)
            if (fnKeep(play))
                subset.push_back(play);
        found.uMade |= uBit;
    }
    return subset;
}

namespace detail {

// One formation's plays of one type as last made, with the mark of the list
// they were made from and the game memo under which that mark was last found
// to hold (the catalogue does not change while a memo lives).
template <class Pick, class List>
struct KeptPicks {
    ListMark<List> list;
    std::uint64_t llCheckedUnder = 0;
    std::vector<Pick> vPlays;
};

// Room for every type of play a formation holds (the offence's go to 8).
constexpr std::int16_t kPickTypes = 9;

template <class Pick, class List, std::size_t kFormations>
struct PickTable {
    std::array<std::array<KeptPicks<Pick, List>, kFormations>, kPickTypes> kept;
    KeptPicks<Pick, List> fresh; // made at every asking, never marked
    const std::vector<Pick> none;
};

// Made without a guard: every member starts empty at compile time.
template <class Pick, class List, std::size_t kFormations>
inline PickTable<Pick, List, kFormations> g_pickTable;

// The catalogue's plays of each type, kept in the same way as a formation's.
template <class Pick, class List>
struct CatalogueTable {
    std::array<KeptPicks<Pick, List>, kPickTypes> kept;
    KeptPicks<Pick, List> fresh; // made at every asking, never marked
};

template <class Pick, class List>
inline CatalogueTable<Pick, List> g_catalogueTable;

// The kept plays of list listOf() once its mark is checked, made again when it
// no longer holds; made afresh every time without a memo (llMemo 0). Out of
// line, with the list looked up here, so that the asking that finds its plays
// checked under the memo stays short.
template <class Pick, class List, class ListOf>
[[gnu::noinline]] const std::vector<Pick>& CheckPicks(std::int16_t iType, const ListOf& listOf,
                                                       KeptPicks<Pick, List>& kept, std::uint64_t llMemo) {
    const List& list = listOf();
    if (llMemo == 0 || !kept.list.Marks(list)) {
        kept.vPlays.clear();
        for (const auto& pPlay : list)
            if (pPlay->PlayType == iType)
                kept.vPlays.emplace_back(*pPlay);
        if (llMemo != 0)
            kept.list.Set(list);
    }
    kept.llCheckedUnder = llMemo;
    return kept.vPlays;
}

} // namespace detail

// The plays of formation iFormation of play type or focus iType, from the
// side's table of formation lists (formations 1 to its size - 1; none for any
// other number), in the list's order. The list returned stays as it is until
// the next asking.
template <class Pick, class List, std::size_t kFormations>
const std::vector<Pick>& FormationPlaysOf(std::int16_t iType, std::int16_t iFormation,
                                          GlobalTable<List, kFormations>& lists) {
    auto& table = detail::g_pickTable<Pick, List, kFormations>;
    if (iFormation < 1 || static_cast<std::size_t>(iFormation) >= kFormations)
        return table.none;
    const auto listOf = [&]() -> const List& { return lists[iFormation]; };
    const std::uint64_t llMemo = modPlayerOveralls::GameMemoNumber();
    if (llMemo == 0 || iType < 0 || iType >= detail::kPickTypes)
        return detail::CheckPicks<Pick>(iType, listOf, table.fresh, 0);
    auto& kept = table.kept[static_cast<std::size_t>(iType)][static_cast<std::size_t>(iFormation)];
    if (kept.llCheckedUnder == llMemo)
        return kept.vPlays;
    return detail::CheckPicks<Pick>(iType, listOf, kept, llMemo);
}

// The plays of the catalogue of play type or focus iType, in catalogue order,
// kept as a formation's are. The list returned stays as it is until the next
// asking.
template <class Pick, class List>
const std::vector<Pick>& CataloguePlaysOf(std::int16_t iType, GlobalObject<List>& catalogue) {
    auto& table = detail::g_catalogueTable<Pick, List>;
    const auto listOf = [&]() -> const List& { return *catalogue; };
    const std::uint64_t llMemo = modPlayerOveralls::GameMemoNumber();
    if (llMemo == 0 || iType < 0 || iType >= detail::kPickTypes)
        return detail::CheckPicks<Pick>(iType, listOf, table.fresh, 0);
    auto& kept = table.kept[static_cast<std::size_t>(iType)];
    if (kept.llCheckedUnder == llMemo)
        return kept.vPlays;
    return detail::CheckPicks<Pick>(iType, listOf, kept, llMemo);
}

} // namespace bookplays
