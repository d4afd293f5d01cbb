// Where recruits come from: a position's count over the regions, a region's
// over its states, the state draw, and the school pick lists.
#include "common/modGlobalFunctions.h"
#include "common/modRecruitScouting.h"
#include "core/clsTeam.h"
#include "data/TemplateCopy.h"
#include "platform/Random.h"
#include "recruiting/ModRecruitSetup.h"
#include "recruiting/RecruitFixture.h"
#include "recruiting/RecruitingShared.h"
#include "recruiting/modRecruiting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace recruit_test;
using ModRecruitSetup::RegionCounts;
using ModRecruitSetup::StateCounts;

// A team's state and region read from its stored text, blanks and case as the
// team screen may leave them, the same as from the text it gives out.
TEST(RecruitGeography, ATeamsStateAndRegionReadAsItsStateText) {
    for (const char* sState : {"TX", "tx", " Ca", "wy ", "DC", "", "  ", "XX", "T", "TXX"}) {
        clsTeam oTeam;
        oTeam.SetState(sState);
        EXPECT_EQ(modRecruiting::shared::TeamStateIndex(oTeam), modRecruitScouting::GetStateIndex(oTeam.GetState()))
            << sState;
        EXPECT_EQ(modRecruiting::shared::TeamRegion(oTeam), modGlobalFunctions::GetRegionNumberOfState(oTeam.GetState()))
            << sState;
    }
    clsTeam oTexas;
    oTexas.SetState(" tx ");
    EXPECT_EQ(modRecruiting::shared::TeamStateIndex(oTexas), 39);
}

TEST(RecruitGeography, RegionsAlwaysAddUpToTheCount) {
    struct Case {
        std::int16_t iCount;
        int a, b, nudge; // the three rolls
        RegionCounts expected;
    };
    const Case cases[] = {
        {0, 1, 1, 30, {0, 0, 0, 0, 0, 0}},
        // 0.16 to 0.28 of one round to 0: region 5 takes him.
        {1, 5, 5, 1, {0, 0, 0, 0, 0, 1}},
        // Shares 17, 27, 16, 21 (+1 for region 1 on 29-30): 18 27 16 21, West 18.
        {100, 2, 3, 29, {0, 18, 27, 16, 21, 18}},
        // Shares 18, 26, 17, 20, region 4 -1 on 15-16: 19 of 20, West 20.
        {100, 8, 9, 15, {0, 18, 26, 17, 19, 20}},
        // 19% and 25% of 10 are 1.9 and 2.5: 2 and 2 (halves to even).
        {10, 5, 5, 10, {0, 2, 2, 2, 2, 2}},
    };
    for (const Case& c : cases) {
        platform::ScriptedRandom rnd({Pick(c.a, 1, 10), Pick(c.b, 1, 10), Pick(c.nudge, 1, 30)});
        platform::RandomSourceScope scope(rnd);
        RegionCounts split{};
        ModRecruitSetup::SplitPositionCounts(split, c.iCount);
        EXPECT_EQ(split, c.expected) << "count " << c.iCount;
    }
}

TEST(RecruitGeography, StateTargetsFollowTheSharesWithTheRestToTheBiggest) {
    StateCounts targets{};
    targets[15] = 9;
    ModRecruitSetup::SetStateShares(1, 20, targets);
    const StateCounts expected{0, 1, 0, 0, 0, 2, 0, 0, 3, 1, 3, 7, 0, 0, 3, 0};
    EXPECT_EQ(targets, expected);
    ModRecruitSetup::SetStateShares(3, 0, targets);
    EXPECT_EQ(targets, StateCounts{});
    // Any region beyond 1 to 4 is the West, whose California takes the rest.
    ModRecruitSetup::SetStateShares(9, 100, targets);
    EXPECT_EQ(targets[3], 100 - 1 - 8 - 3 - 2 - 2 - 4 - 2 - 5 - 3 - 8 - 2);
    EXPECT_EQ(targets[13], 0);
}

TEST(RecruitGeography, StateDrawFillsTowardTargets) {
    StateCounts targets{}, drawn{};
    ModRecruitSetup::SetStateShares(3, 50, targets); // IL 9, IN 4, MI 10, MN 3, OH 21, WI 3
    {
        // A roll of 30 is Michigan, which has room.
        platform::ScriptedRandom rnd({Pick(30, 1, 100)});
        platform::RandomSourceScope scope(rnd);
        EXPECT_EQ(ModRecruitSetup::PickState(drawn, targets, 3), 3);
    }
    {
        // Michigan full five times: the scan from place 2 finds Indiana.
        drawn[3] = 10;
        platform::ScriptedRandom rnd({Pick(30, 1, 100), Pick(40, 1, 100), Pick(26, 1, 100), Pick(46, 1, 100),
                                      Pick(33, 1, 100), Pick(2, 1, 15)});
        platform::RandomSourceScope scope(rnd);
        EXPECT_EQ(ModRecruitSetup::PickState(drawn, targets, 3), 2);
    }
    {
        // Every state full: the last state the rolls found full (Wisconsin, 53-58).
        drawn = targets;
        platform::ScriptedRandom rnd({Pick(1, 1, 100), Pick(20, 1, 100), Pick(30, 1, 100), Pick(99, 1, 100),
                                      Pick(55, 1, 100), Pick(7, 1, 15)});
        platform::RandomSourceScope scope(rnd);
        EXPECT_EQ(ModRecruitSetup::PickState(drawn, targets, 3), 6);
    }
}

namespace {

class RecruitSchools : public EmptyLeague {
protected:
    RecruitSchools() { modDatabase::OpenSetupDatabase(); }
    ~RecruitSchools() override { modDatabase::CloseSetupDatabase(); }
    testing_support::TemplateCopy templates;
};

} // namespace

TEST_F(RecruitSchools, PickListsWeighSchoolsByPrestige) {
    auto& db = templates.Setup();
    db.Execute("UPDATE JuniorCollege SET Prestige = 0 WHERE ID = 3");
    db.Execute("UPDATE JuniorCollege SET Prestige = 1 WHERE ID = 4");
    db.Execute("UPDATE HighSchool SET Prestige = 0 WHERE ID = 15");
    modDatabase::CloseSetupDatabase();
    modDatabase::OpenSetupDatabase();

    ModRecruitSetup::CollegePickLists colleges;
    ModRecruitSetup::LoadJuniorColleges(colleges);
    const auto& east = colleges[1];
    EXPECT_EQ(std::count(east.begin(), east.end(), 1), 12); // prestige 2
    EXPECT_EQ(std::count(east.begin(), east.end(), 2), 8);  // prestige 3
    EXPECT_EQ(std::count(east.begin(), east.end(), 3), 1);  // prestige 0 counts once
    EXPECT_EQ(std::count(east.begin(), east.end(), 4), 16); // prestige 1
    EXPECT_EQ(std::count(east.begin(), east.end(), 5), 4);  // prestige 4
    for (std::size_t r = 1; r <= 5; ++r)
        EXPECT_FALSE(colleges[r].empty()) << r;

    modLeagueSetup::RegionPickLists lists;
    ModRecruitSetup::LoadHighSchools(1, lists);
    EXPECT_EQ(std::count(lists[2].begin(), lists[2].end(), 14), 80);
    EXPECT_EQ(std::count(lists[2].begin(), lists[2].end(), 15), 1);
}

TEST_F(RecruitSchools, AStateWithoutSchoolsStopsTheClassByName) {
    ModRecruitSetup::CollegePickLists colleges;
    ModRecruitSetup::LoadJuniorColleges(colleges);
    modLeagueSetup::HighSchoolPicks schools;
    for (std::int16_t r = 1; r <= 5; ++r)
        ModRecruitSetup::LoadHighSchools(r, schools[static_cast<std::size_t>(r)]);
    EXPECT_EQ(modRecruiting::FindEmptyPickList(schools, colleges), "");
    auto noWyoming = schools;
    noWyoming[5][12].clear();
    EXPECT_EQ(modRecruiting::FindEmptyPickList(noWyoming, colleges), "The state WY has no high school.");
    auto noMidwestCollege = colleges;
    noMidwestCollege[3].clear();
    EXPECT_EQ(modRecruiting::FindEmptyPickList(schools, noMidwestCollege), "The region Midwest has no junior college.");
}
