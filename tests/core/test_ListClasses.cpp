/*
 * Checks where the keyed list classes differ from one another, then the roster list's table of
 * missing positions. One table-driven test puts eleven list classes through the same add and
 * delete steps, with flags saying whether a duplicate or a missing key is ignored or throws
 * KeyedListError. The roster tests set position counters first, then call GetTeamPriorities, which
 * turns shortages into texts in numbered slots and sets PriorityCount. Slots count from 1 to 20,
 * while the expected vectors count from 0.
 */
#include "core/clsCoachList.h"
#include "core/clsConfList.h"
#include "core/clsDivisionList.h"
#include "core/clsMoraleList.h"
#include "core/clsNameList.h"
#include "core/clsPlayerDraftList.h"
#include "core/clsPlayerList.h"
#include "core/clsRosterPlayerList.h"
#include "core/clsScoutList.h"
#include "core/clsTeamList.h"
#include "core/clsWatchList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// What one list class does with a second Add of the same id and with a Delete of
// a key that is not there: the family's generic behaviour is tested with the
// keyed list itself; here only each member's own choice.
struct ListCase {
    std::string sName;
    std::function<void(long long)> add;
    std::function<void(const std::string&)> del;
    std::function<int()> count;
    bool bDuplicateIgnored;
    bool bMissingDeleteIgnored;
};

// Hides the list and item types behind three functions so that unlike classes fit in one vector.
// Key is the pointer to the item's id member, and the id is cast to that member's own type.
template <class List, class Item, auto Key>
ListCase Case(std::string sName, bool bDup, bool bMissing) {
    // The three lambdas share ownership of this list, so it outlives the call and they act on the
    // same entries.
    auto pList = std::make_shared<List>();
    return ListCase{
        std::move(sName),
        [pList](long long id) {
            // A new item per call: a second add repeats the key, not the object.
            auto p = std::make_shared<Item>();
            (*p).*Key = static_cast<std::remove_reference_t<decltype((*p).*Key)>>(id);
            pList->Add(p);
        },
        [pList](const std::string& s) { pList->Delete(s); },
        [pList] { return static_cast<int>(pList->Count()); },
        bDup,
        bMissing,
    };
}

// Only asks whether the call compiles and never runs it; an inaccessible StoreItem counts as
// absent too.
template <class L>
concept HasStoreItem = requires(L l, std::shared_ptr<clsName> p) { l.StoreItem("1", p); };

} // namespace

TEST(ListClasses, EachMemberHandlesDuplicatesAndMissingEntriesItsOwnWay) {
    const std::vector<ListCase> cases = {
        Case<clsPlayerList, clsPlayer, &clsPlayer::Id>("clsPlayerList", false, true),
        Case<clsTeamList, clsTeam, &clsTeam::Id>("clsTeamList", false, false),
        Case<clsCoachList, clsCoach, &clsCoach::Id>("clsCoachList", false, false),
        Case<clsConfList, clsConference, &clsConference::Id>("clsConfList", false, false),
        Case<clsDivisionList, clsDivision, &clsDivision::Id>("clsDivisionList", false, false),
        Case<clsScoutList, clsScout, &clsScout::Id>("clsScoutList", false, false),
        Case<clsPlayerDraftList, clsPlayerDraft, &clsPlayerDraft::lId>("clsPlayerDraftList", false, false),
        Case<clsMoraleList, clsMorale, &clsMorale::Id>("clsMoraleList", false, false),
        Case<clsNameList, clsName, &clsName::Id>("clsNameList", false, false),
        Case<clsRosterPlayerList, clsRosterPlayer, &clsRosterPlayer::lId>("clsRosterPlayerList", false, true),
        Case<clsWatchList, clsWatch, &clsWatch::Id>("clsWatchList", true, true),
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.sName);
        c.add(1042);
        if (c.bDuplicateIgnored)
            EXPECT_NO_THROW(c.add(1042));
        else
            EXPECT_THROW(c.add(1042), KeyedListError);
        // The count must be 1 whether the duplicate was ignored or threw, so a refused Add may
        // leave nothing behind.
        EXPECT_EQ(c.count(), 1);
        if (c.bMissingDeleteIgnored)
            EXPECT_NO_THROW(c.del("7"));
        else
            EXPECT_THROW(c.del("7"), KeyedListError);
        // Items are added by numeric id but deleted by its decimal text.
        c.del("1042");
        EXPECT_EQ(c.count(), 0);
    }
    static_assert(!HasStoreItem<clsNameList>, "name pools replace no entry in place");
    // Shows that the concept can succeed at all; otherwise the assertion before it could pass
    // through a mistake in the concept itself.
    static_assert(HasStoreItem<clsKeyedList<clsName, &clsName::Id>>);
}

namespace {
// One roster and the needs it must produce; iDefense is 1 for a 4-3 front and 2 for a 3-4.
struct PriorityCase {
    std::string sName;
    std::function<void(clsRosterPlayerList&)> setCounters;
    std::int16_t iDefense;
    std::vector<std::string> expected;
};

// Every counter at the target of a 4-3 roster.
void FullRoster(clsRosterPlayerList& r) {
    r.QB = 3, r.RB = 3, r.FB = 2, r.WR = 5, r.TE = 3, r.OT = 3, r.OG = 3, r.C = 2, r.DE = 4, r.DT = 3, r.iLB = 3, r.OLB = 3;
    r.CB = 4, r.SS = 2, r.FS = 2, r.k = 1, r.p = 1, r.LS = 1;
}
} // namespace

TEST(ListClasses, TeamPrioritiesListTheMissingPlayersInOrderAndStopAtTwentySlots) {
    const std::vector<PriorityCase> cases = {
        {"short at four places, 4-3",
         [](clsRosterPlayerList& r) { FullRoster(r), r.QB = 2, r.WR = 4, r.DT = 2, r.iLB = 2, r.CB = 3; }, 1,
         {"QB", "WR", "DT", "DB"}},
        {"same roster, 3-4 front", [](clsRosterPlayerList& r) { FullRoster(r), r.QB = 2, r.WR = 4, r.DT = 2, r.iLB = 2, r.CB = 3; }, 2,
         {"QB", "WR", "ILB", "DB"}},
        {"one short of three adds the text twice, kickers before punters",
         [](clsRosterPlayerList& r) { FullRoster(r), r.TE = 1, r.p = 0, r.k = 0; }, 1, {"TE", "TE", "K", "P"}},
        {"a full roster needs nothing", FullRoster, 1, {}},
        {"return men are not needs", [](clsRosterPlayerList& r) { FullRoster(r), r.KR = 0, r.PR = 0; }, 1, {}},
        {"an empty roster misses 47 players; the first twenty are kept", [](clsRosterPlayerList&) {}, 1,
         {"QB", "QB", "QB", "RB", "RB", "RB", "FB", "FB", "WR", "WR", "WR", "WR", "WR", "TE", "TE", "TE", "OT", "OT", "OT", "OG"}},
    };
    // The front changes the targets: with two DT and two iLB, the 4-3 lists only DT and the 3-4
    // only ILB. A missing CB is listed as DB. The empty roster fills its slots with 3 + 3 + 2 + 5
    // + 3 + 3 = 19 texts up to OT, leaving room for one OG.
    for (const PriorityCase& c : cases) {
        SCOPED_TRACE(c.sName);
        clsRosterPlayerList roster;
        // Leaves old text in the last slot, so a run that fails to clear the slots beyond its own
        // count is caught below.
        roster.SetPriority(20, "stale");
        c.setCounters(roster);
        roster.GetTeamPriorities(c.iDefense);
        // ASSERT rather than EXPECT, because a larger count would make the next loop read past the
        // end of expected. A failure here ends the whole test, including the cases still to come.
        ASSERT_EQ(roster.PriorityCount, static_cast<std::int16_t>(c.expected.size()));
        for (std::int16_t i = 1; i <= roster.PriorityCount; ++i)
            EXPECT_EQ(roster.GetPriority(i), c.expected[static_cast<std::size_t>(i - 1)]) << "slot " << i;
        for (std::int16_t i = roster.PriorityCount + 1; i <= 20; ++i)
            EXPECT_EQ(roster.GetPriority(i), "") << "slot " << i;
    }
}

TEST(ListClasses, RosterPriorityTableKeepsFiveCharactersAndEraseLeavesIt) {
    clsRosterPlayerList roster;
    roster.SetPriority(1, "QB");
    roster.SetPriority(2, "LONGTEXT");
    EXPECT_EQ(roster.GetPriority(1), "QB");
    EXPECT_EQ(roster.GetPriority(2), "LONGT");
    // Slot 21 is one past the table's end and must throw rather than write.
    EXPECT_THROW(roster.SetPriority(21, "QB"), std::out_of_range);

    // Gives the counters something to lose: the five summed below start at 3 + 3 + 4 + 1 + 1 = 12.
    FullRoster(roster);
    roster.PriorityCount = 2;
    roster.Starters = 22;
    roster.ErasePositions();
    EXPECT_EQ(roster.QB + roster.RB + roster.CB + roster.k + roster.LS, 0);
    // Erasing resets the position counters only; the priority count, the starters and the table
    // texts survive, so stale priorities remain until GetTeamPriorities runs again.
    EXPECT_EQ(roster.PriorityCount, 2);
    EXPECT_EQ(roster.Starters, 22);
    EXPECT_EQ(roster.GetPriority(1), "QB");
}
