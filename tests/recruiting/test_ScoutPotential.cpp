// The scouts' report on a player's potential: the grade of a value, the level
// it is judged at, and which categories each position group reports.
#include "core/clsCoach.h"
#include "core/clsCoachList.h"
#include "core/clsTeam.h"
#include "core/clsTeamList.h"
#include "platform/Random.h"
#include "recruiting/RecruitFixture.h"
#include "recruiting/modScouting.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace recruit_test;
using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {

class ScoutPotential : public EmptyLeague {
protected:
    static clsPlayer& Player(std::int32_t lId, std::int16_t iPos) {
        auto p = std::make_shared<clsPlayer>();
        p->Id = lId;
        p->pos = iPos;
        modGlobals::g_oPlayers->Add(p);
        return *p;
    }
    static std::array<std::int16_t, 5> Report(const clsPlayer& p) {
        std::array<std::int16_t, 5> ai{};
        for (std::int16_t i = 1; i <= 5; ++i)
            ai[static_cast<std::size_t>(i - 1)] = p.GetScoutPotential(i);
        return ai;
    }
    // The lowest number of each comment draw.
    static std::vector<double> Draws(std::initializer_list<double> selection, int iItems) {
        std::vector<double> v(selection);
        v.insert(v.end(), static_cast<std::size_t>(iItems), 0.0);
        return v;
    }
};

} // namespace

TEST_F(ScoutPotential, GradesAreStrictlyAboveTheirLines) {
    const std::pair<double, std::int16_t> cases[] = {{75.01, 1}, {75, 2}, {60.01, 2}, {60, 3}, {40, 4},
                                                     {40.5, 3}, {116.5, 1}, {0, 4}};
    for (const auto& [dValue, iGrade] : cases)
        EXPECT_EQ(modScouting::GetScoutLevel(dValue), iGrade) << dValue;
}

TEST_F(ScoutPotential, EachGroupReportsItsCategoriesInOrder) {
    // Every potential 0: every reported category has grade 4 (numbers 12k - 2 .. 12k).
    struct Case {
        std::int16_t iPos;
        std::vector<double> draws;
        std::array<std::int16_t, 5> report;
    };
    const Case cases[] = {
        // Withholding "Accuracy".
        {1, Draws({Pick(1, 1, 5)}, 4), {22, 34, 46, 58, 0}},
        // A tight end withholds one of six and keeps five.
        {5, Draws({Pick(6, 1, 6)}, 5), {10, 22, 34, 46, 58}},
        // A back draws 6, 6 again, 2, 7 and 4: reported in category order.
        {2, Draws({Pick(6, 1, 7), Pick(6, 1, 7), Pick(2, 1, 7), Pick(7, 1, 7), Pick(4, 1, 7)}, 4), {22, 46, 70, 82, 0}},
        // A kicker always has his four, drawing nothing to choose them.
        {16, Draws({}, 4), {10, 22, 34, 46, 0}},
        // A punter draws four of five.
        {17, Draws({Pick(5, 1, 5), Pick(1, 1, 5), Pick(3, 1, 5), Pick(2, 1, 5)}, 4), {10, 22, 34, 58, 0}},
        // Guards are linemen: withholding "Strength".
        {7, Draws({Pick(5, 1, 5)}, 4), {10, 22, 34, 46, 0}},
    };
    std::int32_t lId = 0;
    for (const Case& c : cases) {
        clsPlayer& p = Player(++lId, c.iPos);
        p.SetScoutPotential(99, 5);
        ScriptedRandom rnd(c.draws);
        RandomSourceScope scope(rnd);
        modScouting::ScoutPotential(p.Id, 0);
        EXPECT_EQ(Report(p), c.report) << "position " << c.iPos;
        EXPECT_EQ(rnd.Remaining(), 0u) << "position " << c.iPos;
    }
}

TEST_F(ScoutPotential, JudgedAtTheCoordinatorsLevelOrAtLevel3WithoutTeam) {
    clsPlayer& kicker = Player(1, 16);
    for (std::int16_t i = 1; i <= 5; ++i) {
        kicker.PotPlayerSkills().SetKickStrength(i == 3 ? 80 : 10, i); // grade 1 at level 3, 4 elsewhere
        kicker.PotPlayerSkills().SetKickAccuracy(50, i);
        kicker.PotPlayerSkills().SetKickoffLength(50, i);
        kicker.PotPlayerAttr().SetInstincts(50, i);
    }
    auto pCoach = std::make_shared<clsCoach>();
    pCoach->Id = 500;
    pCoach->ScoutST = 1;
    modGlobals::g_oCoaches->Add(pCoach);
    auto pTeam = std::make_shared<clsTeam>();
    pTeam->Id = 2;
    pTeam->STCoach = 500;
    modGlobals::g_oTeams->Add(pTeam);

    const std::pair<std::int16_t, std::int16_t> cases[] = {{0, 1}, {-1, 1}, {2, 10}};
    for (const auto& [iTeam, iFirst] : cases) {
        ScriptedRandom rnd(Draws({}, 4));
        RandomSourceScope scope(rnd);
        modScouting::ScoutPotential(1, iTeam);
        EXPECT_EQ(kicker.GetScoutPotential(1), iFirst) << "team " << iTeam;
        EXPECT_EQ(kicker.GetScoutPotential(2), 12 + 7) << "team " << iTeam; // accuracy 50: grade 3
    }
}

TEST_F(ScoutPotential, AnAthleteIsJudgedAtHisRealPositionAndCodesAbove17GetNoReport) {
    // Listed as an athlete, a cornerback by his real position: the backs'
    // draw of four of nine, every potential 0 so every item is grade 4.
    AddRecruit(1, 13, 18);
    {
        ScriptedRandom rnd(Draws({Pick(9, 1, 9), Pick(2, 1, 9), Pick(5, 1, 9), Pick(1, 1, 9)}, 4));
        RandomSourceScope scope(rnd);
        modScouting::ScoutPotential(1, -1);
        EXPECT_EQ(Report(PlayerOf(1)), (std::array<std::int16_t, 5>{10, 22, 58, 106, 0}));
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
    // A player whose own code is 18 or beyond keeps what he had.
    for (const std::int16_t iPos : {18, 19}) {
        clsPlayer& p = Player(10 + iPos, iPos);
        p.SetScoutPotential(7, 5);
        ScriptedRandom none({});
        RandomSourceScope scope(none);
        modScouting::ScoutPotential(p.Id, -1);
        EXPECT_EQ(p.GetScoutPotential(5), 7) << iPos;
        EXPECT_EQ(p.GetScoutPotential(1), 0) << iPos;
    }
}

// A player id, or a team id above 0, that the league does not have fails to
// the caller, through the dispatch and through a group's member alike, before
// anything is drawn or written. A player whom no member judges looks no team up.
TEST_F(ScoutPotential, AnUnknownPlayerOrTeamFailsToTheCallerAndLeavesTheReport) {
    clsPlayer& kicker = Player(1, 16);
    clsPlayer& athlete = Player(2, 18);
    auto pTeam = std::make_shared<clsTeam>();
    pTeam->Id = 2;
    modGlobals::g_oTeams->Add(pTeam);
    for (clsPlayer* p : {&kicker, &athlete})
        for (std::int16_t i = 1; i <= 5; ++i)
            p->SetScoutPotential(static_cast<std::int16_t>(i + 40), i);
    struct Case {
        const char* sWhat;
        void (*fn)(std::int32_t, std::int16_t);
        std::int32_t lPlayer;
        std::int16_t iTeam;
        bool bFails;
    };
    const Case cases[] = {
        {"unknown player, no team", modScouting::ScoutPotential, 12345, -1, true},
        {"unknown player, a team", modScouting::ScoutPotential, 12345, 2, true},
        {"unknown team", modScouting::ScoutPotential, 1, 99, true},
        {"unknown team id 1, the list's position of team 2", modScouting::ScoutPotential, 1, 1, true},
        {"unknown team, the member called directly", modScouting::ScoutPotentialK, 1, 99, true},
        {"unknown player, the member called directly", modScouting::ScoutPotentialQB, 12345, 0, true},
        {"unknown team for a player no member judges", modScouting::ScoutPotential, 2, 99, false},
    };
    for (const Case& c : cases) {
        ScriptedRandom none({});
        RandomSourceScope scope(none);
        if (c.bFails)
            EXPECT_THROW(c.fn(c.lPlayer, c.iTeam), std::runtime_error) << c.sWhat;
        else
            EXPECT_NO_THROW(c.fn(c.lPlayer, c.iTeam)) << c.sWhat;
        for (const clsPlayer* p : {&kicker, &athlete})
            EXPECT_EQ(Report(*p), (std::array<std::int16_t, 5>{41, 42, 43, 44, 45})) << c.sWhat;
        EXPECT_EQ(none.Used(), 0u) << c.sWhat;
    }
}
