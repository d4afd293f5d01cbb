#pragma once
// The one keyed list behind every list class of the league (players, teams,
// coaches, conferences, rosters, watch lists, ...). Items keep the order they
// were added in and are filed under their id written as decimal text; they are
// found by that key or by their 1-based position. The list shares ownership of
// its items, so a record fetched from a list stays alive while someone holds it.
//
// Lookups never fail: a missing key or a position out of range gives nullptr.
// Adding a key twice, deleting a missing entry and storing over a missing key
// are reported as KeyedListError, unless the list's rules say to ignore them.
#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class KeyedListError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct KeyedListRules {
    bool bIgnoreDuplicateAdd = false;
    bool bIgnoreMissingDelete = false;
};

template <class T, auto KeyMember, KeyedListRules Rules = KeyedListRules{}>
class clsKeyedList {
public:
    using ItemPtr = std::shared_ptr<T>;

    static std::string KeyOf(const T& item) { return std::to_string(static_cast<long long>(item.*KeyMember)); }

    // By 1-based position.
    template <std::integral I>
    ItemPtr Item(I iIndex) const {
        const long long i = static_cast<long long>(iIndex);
        if (i < 1 || i > static_cast<long long>(m_order.size()))
            return nullptr;
        return m_order[static_cast<std::size_t>(i - 1)];
    }
    // By key (the id as decimal text).
    ItemPtr Item(const std::string& sKey) const {
        long long lId = 0;
        return IdOfKey(sKey, lId) ? ItemById(lId) : nullptr;
    }
    ItemPtr Item(const char* sKey) const { return Item(std::string(sKey)); }
    // By id: the same as Item(std::to_string(id)), without making the text
    // (the game's inner loops look players up by id at every snap).
    ItemPtr ItemById(long long lId) const {
        auto it = m_byId.find(lId);
        return it == m_byId.end() ? nullptr : it->second;
    }
    // The same item by id, not shared: no reference counting for a look-up
    // whose item the list keeps alive while it is used.
    T* Lookup(long long lId) const {
        auto it = m_byId.find(lId);
        return it == m_byId.end() ? nullptr : it->second.get();
    }
    bool Exists(long long lId) const { return m_byId.count(lId) != 0; }

    void Add(ItemPtr pItem) {
        if (!pItem)
            throw KeyedListError("cannot add an empty item");
        const long long lId = IdOf(*pItem);
        if (!m_byId.emplace(lId, pItem).second) {
            if (Rules.bIgnoreDuplicateAdd)
                return;
            throw KeyedListError("duplicate key " + std::to_string(lId));
        }
        m_ids.push_back(lId);
        m_order.push_back(std::move(pItem));
    }

    // Room for n items in all, taken at once: a list filled with a count known
    // beforehand grows neither its order nor its index on the way.
    void Reserve(std::size_t n) {
        m_order.reserve(n);
        m_ids.reserve(n);
        m_byId.reserve(n);
    }

    // 32-bit: the player list keeps graduates and outgrows 16 bits in a long career.
    std::int32_t Count() const { return static_cast<std::int32_t>(m_order.size()); }
    std::size_t Size() const { return m_order.size(); }

    template <std::integral I>
    void Delete(I iIndex) {
        const long long i = static_cast<long long>(iIndex);
        if (i < 1 || i > static_cast<long long>(m_order.size())) {
            if (Rules.bIgnoreMissingDelete)
                return;
            throw KeyedListError("no item at position " + std::to_string(i));
        }
        RemoveAt(static_cast<std::size_t>(i - 1));
    }
    void Delete(const std::string& sKey) {
        const std::size_t i = PositionOfKey(sKey);
        if (i == npos) {
            if (Rules.bIgnoreMissingDelete)
                return;
            throw KeyedListError("no item with key " + sKey);
        }
        RemoveAt(i);
    }
    void Delete(const char* sKey) { Delete(std::string(sKey)); }

    // Removes every item filed under one of the ids, the rest keeping their
    // order; ids not in the list are passed over. One pass over the list, where
    // a Delete for each id would search and shift it once per id (the player
    // list keeps every graduate, so that grew with the league's age).
    void DeleteIds(const std::unordered_set<long long>& ids) {
        if (ids.empty())
            return;
        std::size_t iKept = 0;
        for (std::size_t i = 0; i < m_order.size(); ++i) {
            if (ids.count(m_ids[i])) {
                m_byId.erase(m_ids[i]);
                continue;
            }
            if (iKept != i) {
                m_order[iKept] = std::move(m_order[i]);
                m_ids[iKept] = m_ids[i];
            }
            ++iKept;
        }
        m_order.resize(iKept);
        m_ids.resize(iKept);
    }

    // Removes the entry of sIndex and appends pItem under its own id: the stored
    // item ends up last in the order.
    void StoreItem(const std::string& sIndex, ItemPtr pItem) {
        const std::size_t i = PositionOfKey(sIndex);
        if (i == npos)
            throw KeyedListError("no item with key " + sIndex);
        if (!pItem)
            throw KeyedListError("cannot store an empty item");
        const long long lNewId = IdOf(*pItem);
        if (lNewId != m_ids[i] && m_byId.count(lNewId))
            throw KeyedListError("duplicate key " + std::to_string(lNewId));
        RemoveAt(i);
        Add(std::move(pItem));
    }

    // The list's "for each": items in order.
    auto begin() const { return m_order.begin(); }
    auto end() const { return m_order.end(); }

    void Clear() {
        m_order.clear();
        m_ids.clear();
        m_byId.clear();
    }

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // The id a key stands for: only an id's own decimal text ("12", "-5", never
    // "012", "+12" or " 12") is a key.
    static bool IdOfKey(const std::string& sKey, long long& lId) {
        const char* pEnd = sKey.data() + sKey.size();
        const auto [p, ec] = std::from_chars(sKey.data(), pEnd, lId);
        return ec == std::errc{} && p == pEnd && std::to_string(lId) == sKey;
    }
    std::size_t PositionOfKey(const std::string& sKey) const {
        long long lId = 0;
        if (!IdOfKey(sKey, lId) || !m_byId.count(lId))
            return npos;
        const auto it = std::find(m_ids.begin(), m_ids.end(), lId);
        return it == m_ids.end() ? npos : static_cast<std::size_t>(it - m_ids.begin());
    }
    static long long IdOf(const T& item) { return static_cast<long long>(item.*KeyMember); }

    void RemoveAt(std::size_t i) {
        m_byId.erase(m_ids[i]);
        m_ids.erase(m_ids.begin() + static_cast<std::ptrdiff_t>(i));
        m_order.erase(m_order.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // An item's key is its id's text, so the ids alone file it: a league holds
    // hundreds of thousands of items (every team's play trackers and playbook
    // entries), and a text key and a second map for each cost more memory than
    // the items themselves.
    std::vector<ItemPtr> m_order;     // the items in order
    std::vector<long long> m_ids;     // the id each was filed under, same order
    std::unordered_map<long long, ItemPtr> m_byId;
};
