/*
 * Exercises a list of shared records that can be reached by the text of their id, by the id itself
 * or by their 1-based position. The same template is used under two sets of rules: the strict list
 * throws on a duplicate or missing entry, the lenient one passes over both. Order matters
 * throughout, so the tests compare the whole sequence of ids after items are stored or deleted.
 */
#include "core/clsKeyedList.h"

#include <gtest/gtest.h>

namespace {
struct Rec {
    std::int32_t Id = 0;
    std::string sName;
};
std::shared_ptr<Rec> R(std::int32_t id, std::string s = "") { return std::make_shared<Rec>(Rec{id, std::move(s)}); }

using StrictList = clsKeyedList<Rec, &Rec::Id>;
using LenientList = clsKeyedList<Rec, &Rec::Id, KeyedListRules{.bIgnoreDuplicateAdd = true, .bIgnoreMissingDelete = true}>;

std::vector<std::int32_t> Ids(const auto& list) {
    std::vector<std::int32_t> ids;
    for (const auto& p : list)
        ids.push_back(p->Id);
    return ids;
}
} // namespace

TEST(KeyedList, KeysAndPositionsAreDifferentLookups) {
    StrictList list;
    EXPECT_EQ(list.Count(), 0);
    // The ids are chosen so that key and position disagree: key "3" finds the second record,
    // position 3 finds the one with id 10.
    for (int id : {30, 3, 10})
        list.Add(R(id));
    EXPECT_EQ(list.Item("3")->Id, 3);   // by key
    EXPECT_EQ(list.Item(3)->Id, 10);    // by position
    EXPECT_EQ(list.ItemById(30)->Id, 30);
    for (auto miss : {list.Item(0), list.Item(4), list.Item(-1), list.Item(""), list.Item("99"), list.Item(std::int16_t{0})})
        EXPECT_EQ(miss, nullptr);
    list.Add(R(-5));
    EXPECT_EQ(list.Item("-5")->Id, -5);
    // Only an id's own text is its key.
    for (const char* sKey : {"03", "+3", " 3", "3 ", "3.0", "0x3", "-05", "99999999999999999999"})
        EXPECT_EQ(list.Item(sKey), nullptr) << sKey;
    // A lookup that misses returns null, but on a strict list deleting or storing under a text
    // that is no key throws.
    EXPECT_THROW(list.Delete("03"), KeyedListError);
    EXPECT_THROW(list.StoreItem("+3", R(3)), KeyedListError);
}

TEST(KeyedList, StoreItemMovesTheItemToTheEndUnderItsOwnId) {
    StrictList list;
    for (int id : {10, 20, 30})
        list.Add(R(id));
    list.StoreItem("10", R(10, "new"));
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{20, 30, 10}));
    EXPECT_EQ(list.Item(3)->sName, "new");
    // The key names the entry to replace, and the new item is filed under its own id: 20
    // disappears, 99 joins at the end, and {20, 30, 10} becomes {30, 10, 99}.
    list.StoreItem("20", R(99));
    EXPECT_EQ(list.Item("20"), nullptr);
    EXPECT_EQ(list.ItemById(20), nullptr);
    EXPECT_EQ(list.ItemById(10)->sName, "new");
    EXPECT_EQ(list.ItemById(99)->Id, 99);
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{30, 10, 99}));
    // StoreItem only replaces. An unknown key throws and adds nothing, so the count stays at 3.
    EXPECT_THROW(list.StoreItem("12345", R(12345)), KeyedListError);
    EXPECT_EQ(list.Count(), 3);
}

TEST(KeyedList, DeleteIdsRemovesManyAtOnceAndKeepsTheRestInOrder) {
    StrictList list;
    for (int id : {5, 1, 9, 3, 7, 2})
        list.Add(R(id));
    // The ids may come in an order other than the list's.
    list.DeleteIds({9, 5, 2, 404}); // 404 is not there: passed over
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{1, 3, 7}));
    EXPECT_EQ(list.Count(), 3);
    for (int id : {5, 9, 2})
        EXPECT_FALSE(list.Exists(id)) << id;
    // Keys and positions still agree after the items moved down.
    EXPECT_EQ(list.Item(2)->Id, 3);
    EXPECT_EQ(list.Item("7")->Id, 7);
    list.Delete("3");
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{1, 7}));
    list.Add(R(5)); // a removed id can come back
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{1, 7, 5}));
    list.DeleteIds({});
    list.DeleteIds({1, 7, 5});
    EXPECT_EQ(list.Count(), 0);
}

TEST(KeyedList, DuplicatesAndMissingEntriesFollowTheListsRules) {
    StrictList strict;
    strict.Add(R(1, "first"));
    EXPECT_THROW(strict.Add(R(1, "second")), KeyedListError);
    EXPECT_EQ(strict.Item("1")->sName, "first");
    EXPECT_THROW(strict.Delete("7"), KeyedListError);
    EXPECT_THROW(strict.Delete(2), KeyedListError);
    EXPECT_EQ(strict.Count(), 1);

    LenientList lenient;
    lenient.Add(R(1, "first"));
    lenient.Add(R(1, "second"));
    EXPECT_EQ(lenient.Count(), 1);
    EXPECT_EQ(lenient.Item(1)->sName, "first");
    lenient.Delete("7");
    lenient.Delete(5);
    EXPECT_EQ(lenient.Count(), 1);
}

TEST(KeyedList, DeleteShiftsLaterPositionsAndKeepsTheOriginalKey) {
    StrictList list;
    for (int id : {1, 2, 3, 4})
        list.Add(R(id));
    // A number deletes by position and a text by key. After position 2 is gone, the record with id
    // 4 stands at position 3 but is still found as "4".
    list.Delete(2);
    list.Delete("4");
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{1, 3}));
    // The key is taken when the item is added; changing the id later does not refile it.
    list.Item("3")->Id = 33;
    EXPECT_NE(list.Item("3"), nullptr);
    EXPECT_EQ(list.Item("33"), nullptr);
    EXPECT_EQ(list.ItemById(3), list.Item("3"));
    EXPECT_FALSE(list.Exists(33));
    // Deleting also goes by the key the item was filed under, although its Id now reads 33.
    list.Delete("3");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(list.Exists(3));
    EXPECT_EQ(list.ItemById(4), nullptr);
    // A removed item lives on while someone holds it.
    auto kept = list.Item(1);
    list.Delete(1);
    EXPECT_EQ(kept->Id, 1);
}
