/*
 * Decides where recruits come from, in steps that narrow from region to state to school.
 * SplitPositionCounts divides a position's count over five regions, SetStateShares turns a
 * region's count into state targets, and PickState draws a state against those targets and the
 * caller's running counts. Targets must therefore be set before states are picked. The two loaders
 * read the setup database and express prestige as repeated ids in pick lists. The share tables are
 * constant and the functions keep no state of their own between calls.
 */
#include "recruiting/ModRecruitSetup.h"

#include "common/modGlobalFunctions.h"
#include "common/modRandom.h"
#include "common/modRecruitScouting.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"

namespace ModRecruitSetup {

namespace {

// One state of a region: its share of the region's recruits (0 marks the
// state that takes the rest) and the last number of its 1..100 roll.
struct StateShare {
    // Exactly one state in each table has the share 0; SetStateShares relies on that to find who
    // takes the remainder.
    double dShare;
    // Each range is as wide as the share in percent, so the two values must change together. In
    // the Southeast the listed shares add up to 0.68 and the rolls 69 to 100 leave 32 for the
    // third state.
    std::int16_t iRollTo;
};
// Region by region, the states in place order. The rolls cover 1 to 100 in an
// order of their own (the biggest state takes the top of the range).
constexpr std::array<StateShare, 15> kAtlanticEast{{{0.04, 4}, {0.02, 6}, {0.02, 8}, {0.02, 10}, {0.09, 19},
                                                    {0.02, 21}, {0.02, 23}, {0.15, 38}, {0.07, 45}, {0.13, 58},
                                                    {0, 100}, {0.02, 60}, {0.02, 62}, {0.13, 75}, {0.02, 77}}};
constexpr std::array<StateShare, 9> kSoutheast{
    {{0.11, 11}, {0.04, 15}, {0, 100}, {0.20, 35}, {0.04, 39}, {0.10, 49}, {0.08, 57}, {0.05, 62}, {0.06, 68}}};
constexpr std::array<StateShare, 6> kMidwest{{{0.18, 18}, {0.07, 25}, {0.21, 46}, {0.06, 52}, {0, 100}, {0.06, 58}}};
constexpr std::array<StateShare, 9> kGreatPlains{
    {{0.06, 6}, {0.06, 12}, {0.06, 18}, {0.08, 26}, {0.03, 29}, {0.02, 31}, {0.07, 38}, {0.02, 40}, {0, 100}}};
constexpr std::array<StateShare, 12> kWest{{{0.01, 1}, {0.08, 9}, {0, 100}, {0.03, 12}, {0.02, 14}, {0.02, 16},
                                            {0.04, 20}, {0.02, 22}, {0.05, 27}, {0.03, 30}, {0.08, 38}, {0.02, 40}}};

struct RegionShares {
    const StateShare* p;
    std::int16_t n;
};
// The counts repeat the array lengths and must follow them if a table grows or shrinks.
// StateNumber treats unknown regions as region 5 as well, so the two agree.
RegionShares SharesOf(std::int16_t iRegion) {
    switch (iRegion) {
    case 1: return {kAtlanticEast.data(), 15};
    case 2: return {kSoutheast.data(), 9};
    case 3: return {kMidwest.data(), 6};
    case 4: return {kGreatPlains.data(), 9};
    default: return {kWest.data(), 12};
    }
}

// The state place whose roll range holds the roll: the rolls of a region's
// states tile 1 to 100, each state from the end of the next lower range.
std::int16_t PlaceOfRoll(const RegionShares& r, std::int32_t lRoll) {
    // Looks for the smallest range end that still reaches the roll, since the ends are not in
    // ascending order. In the Midwest a roll of 55 is reached by place 5 (100) and place 6 (58),
    // and 6 wins; a roll of 60 leaves only place 5. Each table has an end of 100, so a roll of 1
    // to 100 always finds a place and 0 is not returned.
    std::int16_t iBest = 0;
    for (std::int16_t i = 0; i < r.n; ++i)
        if (r.p[i].iRollTo >= lRoll && (iBest == 0 || r.p[i].iRollTo < r.p[iBest - 1].iRollTo))
            iBest = static_cast<std::int16_t>(i + 1);
    return iBest;
}

// The number of states in the regions before this one: 15, then 15 + 9 = 24, 24 + 6 = 30 and 30 +
// 9 = 39. Place 2 of region 3 is state 26, and place 12 of region 5 is 51.
constexpr std::array<std::int16_t, 6> kStateOffset{0, 0, 15, 24, 30, 39};

// Repeating an id is the weighting: under an even draw from the list, a school entered 80 times is
// 80 times as likely as one entered once.
void Append(modLeagueSetup::PickList& list, std::int32_t lId, int iTimes) { list.insert(list.end(), static_cast<std::size_t>(iTimes), lId); }

int HighSchoolWeight(long long lPrestige) {
    switch (lPrestige) {
    case 1: return 80;
    case 2: return 40;
    case 3: return 10;
    case 4: return 5;
    default: return 1;
    }
}

int CollegeWeight(long long lPrestige) {
    switch (lPrestige) {
    case 1: return 16;
    case 2: return 12;
    case 3: return 8;
    case 4: return 4;
    default: return 1;
    }
}

} // namespace

std::int16_t StatesInRegion(std::int16_t iRegion) { return SharesOf(iRegion).n; }

std::int16_t StateNumber(std::int16_t iRegion, std::int16_t iPlace) {
    const std::int16_t r = iRegion >= 1 && iRegion <= 5 ? iRegion : std::int16_t{5};
    return static_cast<std::int16_t>(kStateOffset[static_cast<std::size_t>(r)] + iPlace);
}

void SplitPositionCounts(RegionCounts& aiSplit, std::int16_t iCount) {
    // Shares in percent by region. Each pair for regions 1 and 2 adds up to 44 and each pair for
    // regions 3 and 4 to 37, so region 5 stands at 19 before the nudge.
    std::array<int, 6> aiShare{};
    const std::int32_t lFirst = modRandom::RandomInteger(1, 10);
    if (lFirst <= 3) aiShare[1] = 17, aiShare[2] = 27;
    else if (lFirst <= 6) aiShare[1] = 19, aiShare[2] = 25;
    else aiShare[1] = 18, aiShare[2] = 26;
    const std::int32_t lSecond = modRandom::RandomInteger(1, 10);
    if (lSecond <= 3) aiShare[3] = 16, aiShare[4] = 21;
    else if (lSecond <= 6) aiShare[3] = 18, aiShare[4] = 19;
    else aiShare[3] = 17, aiShare[4] = 20;
    // A nudge of one point by a roll 1..30: the region and the change of each
    // two-number band from 15-16 up to 29-30; 1 to 14 change nothing.
    struct Nudge {
        int iRegion, iChange;
    };
    constexpr std::array<Nudge, 8> kNudges{{{4, -1}, {3, -1}, {2, -1}, {1, -1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}}};
    const std::int32_t lNudge = modRandom::RandomInteger(1, 30);
    if (lNudge >= 15) {
        // Integer division pairs the rolls: 15 and 16 give entry 0, 29 and 30 give entry 7. A roll
        // of 20 gives entry 2, which takes one point from region 2.
        const Nudge& n = kNudges[static_cast<std::size_t>((lNudge - 15) / 2)];
        aiShare[static_cast<std::size_t>(n.iRegion)] += n.iChange;
    }
    // Region 5 absorbs the nudge in the opposite direction and ends at 18, 19 or 20.
    aiShare[5] = 100 - aiShare[1] - aiShare[2] - aiShare[3] - aiShare[4];
    int iSum = 0;
    for (std::size_t r = 1; r <= 4; ++r) {
        aiSplit[r] = platform::CInt(aiShare[r] / 100.0 * iCount);
        iSum += aiSplit[r];
    }
    // Taken as a difference, not rounded from its share, so that the sum is exact. For a count of
    // 30 and shares 18, 26, 17 and 20 the first four get 5, 8, 5 and 6, which leaves 6.
    aiSplit[5] = static_cast<std::int16_t>(iCount - iSum);
}

void SetStateShares(std::int16_t iRegion, std::int16_t iCount, StateCounts& aiTargets) {
    aiTargets.fill(0);
    const RegionShares r = SharesOf(iRegion);
    int iSum = 0, iRest = 0;
    for (std::int16_t i = 1; i <= r.n; ++i) {
        const double dShare = r.p[i - 1].dShare;
        if (dShare == 0) {
            iRest = i;
            continue;
        }
        aiTargets[static_cast<std::size_t>(i)] = platform::CInt(iCount * dShare);
        iSum += aiTargets[static_cast<std::size_t>(i)];
    }
    // A Midwest count of 20 gives 4, 1, 4, 1 and 1 to the listed states, so place 5 receives the
    // remaining 9.
    aiTargets[static_cast<std::size_t>(iRest)] = static_cast<std::int16_t>(iCount - iSum);
}

std::int16_t PickState(const StateCounts& aiDrawn, const StateCounts& aiTargets, std::int16_t iRegion) {
    const RegionShares r = SharesOf(iRegion);
    std::int16_t iLastFull = 0;
    for (int iTry = 0; iTry < 5; ++iTry) {
        const std::int16_t i = PlaceOfRoll(r, modRandom::RandomInteger(1, 100));
        if (aiDrawn[static_cast<std::size_t>(i)] < aiTargets[static_cast<std::size_t>(i)])
            return i;
        iLastFull = i;
    }
    // The scan covers all 15 slots whatever the region's size. Places beyond the region have
    // target 0 from SetStateShares, so with no recruits counted there they are never below target.
    std::int32_t lPlace = modRandom::RandomInteger(1, 15);
    for (int n = 0; n < 15; ++n) {
        modGlobalFunctions::YieldIfInputPending();
        if (aiDrawn[static_cast<std::size_t>(lPlace)] < aiTargets[static_cast<std::size_t>(lPlace)])
            return static_cast<std::int16_t>(lPlace);
        // Wraps from 15 to 1, so the 15 steps visit each place once from any start, and a small
        // state that the rolls missed is still found.
        lPlace = lPlace == 15 ? 1 : lPlace + 1;
    }
    // Reached only after all five rolls hit full states, so this is a real place and not the
    // initial 0.
    return iLastFull;
}

void LoadHighSchools(std::int16_t iRegion, modLeagueSetup::RegionPickLists& lists) {
    auto& db = modDatabase::g_dbSetup;
    // The region only selects the states; the schools are then read by state name.
    for (const auto& state : db.Query("SELECT DISTINCT State FROM HighSchool WHERE Region = ?", {iRegion})) {
        const std::string sState = state[0].AsText();
        const std::int16_t iPlace = modRecruitScouting::GetStateRegionIndex(sState);
        if (iPlace < 1 || iPlace >= static_cast<std::int16_t>(lists.size()))
            continue; // a school of no known state is nobody's
        auto& list = lists[static_cast<std::size_t>(iPlace)];
        for (const auto& row : db.Query("SELECT ID, Prestige FROM HighSchool WHERE State = ? ORDER BY ID", {sState}))
            Append(list, static_cast<std::int32_t>(row[0].AsLong()), HighSchoolWeight(row[1].AsLong()));
    }
}

void LoadJuniorColleges(CollegePickLists& lists) {
    for (std::int16_t iRegion = 1; iRegion <= 5; ++iRegion) {
        auto& list = lists[static_cast<std::size_t>(iRegion)];
        // Emptied first, so that loading again replaces the entries and does not double the
        // weights.
        list.clear();
        for (const auto& row : modDatabase::g_dbSetup.Query(
                 "SELECT ID, Prestige FROM JuniorCollege WHERE Region = ? ORDER BY ID", {iRegion}))
            Append(list, static_cast<std::int32_t>(row[0].AsLong()), CollegeWeight(row[1].AsLong()));
    }
}

} // namespace ModRecruitSetup
