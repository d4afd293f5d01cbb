// The ten-school lists and the last placement, a recruit's interest in a team
// and a team's need, interest as the services show it, and the pitch lookups.
#include "common/modNavigation.h"
#include "recruiting/RecruitingFixture.h"
#include "recruiting/modRecruiting.h"

#include <algorithm>

using namespace recruiting_test;
using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {

// Rebuilds the recruits' school lists and checks what is derived from them. Grade, prestige, home
// state and roster counts decide which teams enter a list and in what order; the update stores
// places and levels in the recruit, and the interest and service lookups read them there. The
// scenarios share team 1 in Georgia, team 2 with prestige 30 and team 3 in Ohio with prestige 90.
// Rosters and lists are reset between rows, since leftovers would count in the next.
class RecruitingInterest : public RecruitingLeague {
protected:
    // Exactly one entry is required, so a team listed twice fails just like a missing one.
    static bool Lists(const clsRecruit& r, std::int16_t iTeam) {
        const auto v = SchoolList(r);
        return std::count(v.begin(), v.end(), iTeam) == 1;
    }
};

} // namespace

TEST_F(RecruitingInterest, RoutesFollowTheGradesWindowAndTheNeed) {
    // A Georgia quarterback graded 290 looks at prestige 50 to 100 (team 2 at 30
    // is out); Ohio's team 3 reaches him only through the last route, which
    // needs room at his position. Graded 180 he looks at prestige 0 to 65.
    struct Case {
        const char* sWhat;
        double dGrade;
        int iTeam3QBs, iTeam1QBs;
        std::int16_t iNewClass;
        const char* sStage;
        bool b1, b2, b3;
    };
    // Four quarterbacks fill the target and shut team 3 out, yet a fifth reads as half a need and
    // lets it in again. A negative count means that many seniors; where they are not counted the
    // position is empty and team 3 is listed.
    const Case cases[] = {
        {"room at team 3", 290, 0, 0, 0, "Offseason", true, false, true},
        {"team 3 at its target", 290, 4, 0, 0, "Offseason", true, false, false},
        {"team 3 one above: need 0.5", 290, 5, 0, 0, "Offseason", true, false, true},
        {"home state needs no room", 290, 4, 4, 0, "Offseason", true, false, false},
        {"low grade", 180, 0, 0, 0, "Offseason", false, true, false},
        {"seniors do not count for a new class", 290, -4, 0, 1, "Offseason", true, false, true},
        {"nor in the season", 290, -4, 0, 0, "Season", true, false, true},
        {"but do in the offseason", 290, -4, 0, 0, "Offseason", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        modGlobals::g_oRecruits->Clear();
        for (int t = 1; t <= 3; ++t)
            Team(static_cast<std::int16_t>(t)).RosterPlayer()->Clear();
        modGlobals::g_oConfig->SetStage(c.sStage);
        const int iSeniors = c.iTeam3QBs < 0 ? 4 : 1;
        for (int i = 0; i < std::abs(c.iTeam3QBs); ++i)
            AddRosterPlayer(3, 500 + i, 1, static_cast<std::int16_t>(iSeniors));
        for (int i = 0; i < c.iTeam1QBs; ++i)
            AddRosterPlayer(1, 600 + i, 1);
        clsRecruit& r = AddRecruit(100, 1, "GA", c.dGrade);
        SameDraw draws(0.5);
        RandomSourceScope scope(draws);
        modRecruiting::UpdateRecruitInterest(c.iNewClass, 0);
        EXPECT_EQ(Lists(r, 1), c.b1);
        EXPECT_EQ(Lists(r, 2), c.b2);
        EXPECT_EQ(Lists(r, 3), c.b3);
        // Only three teams exist, so place 10 is empty and still gets level 4.
        EXPECT_EQ(r.GetInterestList(10), 4) << "every place gets its level";
        modGlobals::g_oPlayers->Clear();
    }
}

TEST_F(RecruitingInterest, DreamSchoolTakesTheTopEvenOutsideHisWindow) {
    clsRecruit& r = AddRecruit(100, 1, "GA", 290);
    SameDraw draws(0.5);
    RandomSourceScope scope(draws);
    r.iOutofState = 2; // not a candidate: the last candidate (team 3) gives way
    modRecruiting::UpdateRecruitInterest(0, 0);
    EXPECT_EQ(SchoolList(r), (std::vector<std::int16_t>{2, 1}));
    // Team 1 is a candidate already, so as dream school it takes the top without pushing anyone
    // out.
    r.iOutofState = 1;
    modRecruiting::UpdateRecruitInterest(0, 0);
    EXPECT_EQ(r.GetSchoolList(1), 1);
    EXPECT_EQ(SchoolList(r).size(), 2u);
}

TEST_F(RecruitingInterest, CrowdedFirstChoiceCountsAThird) {
    // Six Ohio quarterbacks at home weigh nothing but place and prestige:
    // team 3 scores 605.7 and team 1 259.7 (draws in the middle). Once five
    // better recruits put team 3 first, the sixth sees it at 201.9.
    for (int i = 0; i < 6; ++i) {
        // Falling grades fix the order in which the recruits are counted, so id 105 comes after
        // the other five.
        clsRecruit& r = AddRecruit(100 + i, 1, "OH", 300 - i);
        Player(r.Id).Hometown = 100;
    }
    SameDraw draws(0.5);
    RandomSourceScope scope(draws);
    modRecruiting::UpdateRecruitInterest(0, 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(modGlobals::g_oRecruits->ItemById(100 + i)->GetSchoolList(1), 3) << i;
    EXPECT_EQ(modGlobals::g_oRecruits->ItemById(105)->GetSchoolList(1), 1);
}

TEST_F(RecruitingInterest, FinalPassPlacesOnlyWhereTheRoomIsUnderHalfTheTarget) {
    struct Case {
        int iWRs;
        // A team number, not a flag: 1 is team 1, and 0 leaves him uncommitted.
        std::int16_t iPlaced;
    };
    // WR target 6: 3 counted leaves need 3 and allowance 0; 2 leave 4 and 2.
    for (const Case c : {Case{3, 0}, Case{2, 1}}) {
        modGlobals::g_oRecruits->Clear();
        modGlobals::g_oPlayers->Clear();
        for (int t = 1; t <= 3; ++t)
            Team(static_cast<std::int16_t>(t)).RosterPlayer()->Clear();
        // Six receivers fill team 3, and at grade 290 team 2's prestige is outside his window, so
        // only team 1 can take him.
        for (int i = 0; i < 6; ++i)
            AddRosterPlayer(3, 700 + i, 4);
        for (int i = 0; i < c.iWRs; ++i)
            AddRosterPlayer(1, 600 + i, 4);
        clsRecruit& r = AddRecruit(100, 4, "GA", 290);
        // The second argument asks for the last placement. It is recorded in the recruit alone, so
        // a look at the team's decisions does not show it.
        modRecruiting::UpdateRecruitInterest(0, 1);
        EXPECT_EQ(r.iCommitted, c.iPlaced) << c.iWRs;
        EXPECT_EQ(Team(1).Count(), 0) << "the last placement makes no decision";
    }
}

TEST_F(RecruitingInterest, InterestInATeamOnAndOffHisList) {
    clsRecruit& r = AddRecruit(100, 1, "OH", 250);
    r.SetSchoolList(3, 1);
    r.SetInterestList(3, 2);
    // Team 1 stands at place 3 with level 2; for a listed team the answer is the level, not the
    // place.
    EXPECT_EQ(modRecruiting::GetInterestInTeam(1, 100), 2);

    struct Case {
        const char* sWhat;
        std::int16_t iTeam, iHometown, iPlayingTime, iPlayWinner;
        std::int16_t iValue;
    };
    // Team 3 is in his state (prestige 90); team 2 in another region (30).
    const Case cases[] = {
        {"home, room 5, weights 10", 3, 100, 10, 10, 6},  // 100 + 50 + 5 + 10 = 165
        {"home, weights 60", 3, 100, 60, 60, 5},          // 240
        {"home, no weights", 3, 100, 0, 0, 7},            // exactly 150
        {"distant, hometown 40", 2, 40, 60, 0, 9},        // 0 + 50 + 30 = 80
        {"distant, hometown 39", 2, 39, 60, 0, 8},        // 24.4 + 80
    };
    // Teams 2 and 3 are not on his list, so a score decides, and a higher score gives a lower
    // value: 240 reads 5, 165 reads 6, 104.4 reads 8. Playing time adds half its weight here, so
    // the second row is 100 + 50 + 30 + 60 = 240.
    for (const Case& c : cases) {
        clsPlayer& p = Player(100);
        p.Hometown = c.iHometown;
        p.PlayingTime = c.iPlayingTime;
        p.PlayWinner = c.iPlayWinner;
        EXPECT_EQ(modRecruiting::GetInterestInTeam(c.iTeam, 100), c.iValue) << c.sWhat;
    }
}

TEST_F(RecruitingInterest, PositionNeedCountsCommitmentsAndStopsAtTheTarget) {
    struct Case {
        const char* sWhat;
        int iPlayers, iCommitted;
        std::int16_t iPos;
        double dNeed;
    };
    // The quarterback target is 4. Surplus players do not push the need below zero, so five read
    // 0, but commitments do: 4 - 3 - 2 = -1. The list update judges a surplus differently and
    // reads 0.5 at five.
    const Case cases[] = {
        {"at the target", 4, 0, 1, 0},
        {"one committed beyond the room", 3, 2, 1, -1},
        {"above the target", 5, 0, 1, 0},
        {"no position", 0, 1, 18, -1},
    };
    for (const Case& c : cases) {
        modGlobals::g_oPlayers->Clear();
        modGlobals::g_oRecruits->Clear();
        Team(1).RosterPlayer()->Clear();
        while (Team(1).Count() > 0)
            Team(1).Delete(1);
        for (int i = 0; i < c.iPlayers; ++i)
            AddRosterPlayer(1, 600 + i, c.iPos);
        for (int i = 0; i < c.iCommitted; ++i) {
            AddRecruit(100 + i, c.iPos, "GA", 200);
            Decide(1, 100 + i).iOffer = 2;
        }
        EXPECT_DOUBLE_EQ(modRecruiting::GetPositionNeed(1, c.iPos), c.dNeed) << c.sWhat;
    }
}

TEST_F(RecruitingInterest, ServicesSeeInterestByRankAndRegion) {
    // Team 1 is in Georgia (Southeast). 14 mod 8 = 6 (+2 small); 15 mod 7 = 1 (+2 large).
    clsRecruit& home = AddRecruit(14, 1, "GA", 250);
    clsRecruit& away = AddRecruit(15, 1, "OH", 250);
    struct Case {
        const char* sWhat;
        std::int16_t iKind;
        clsRecruit* pRecruit;
        std::int16_t iPlace;
        std::int16_t iValue;
        const char* sWord;
        std::int16_t iBand;
    };
    // The exact value falls with the place: 10 at place 2, 9 at 3, 8 at 5. Blur comes on top:
    // place 7 gives 7 + 2 = 9, and place 1 would give 12 and is cut to 10. Word and band also
    // depend on kind and region, so a 10 can read Very High, High or Some.
    const Case cases[] = {
        {"exact, place 2", 1, &home, 2, 10, "Very High", 1},
        {"exact, place 3", 1, &home, 3, 9, "Very High", 1},
        {"exact, place 5", 1, &home, 5, 8, "High", 2},
        {"small blur at the top clamps", 2, &home, 1, 10, "High", 2},
        {"small blur at place 7", 2, &home, 7, 9, "High", 2},
        {"large blur outside", 2, &away, 5, 10, "Some", 3},
        {"weakest outside sees nothing", 3, &away, 5, 0, "Unknown", 3},
        {"kind 0 reads as 1", 0, &home, 5, 8, "High", 2},
        {"kind 4 reads as 3", 4, &away, 5, 0, "Unknown", 3},
    };
    for (const Case& c : cases) {
        // Indexed by place, with index 0 unused. The value follows the place, not this level:
        // places 5 and 7 share level 3 but start from 8 and 7.
        const std::int16_t aiLevel[] = {0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4};
        for (std::int16_t i = 1; i <= 10; ++i) {
            c.pRecruit->SetSchoolList(i, i == c.iPlace ? 1 : 0);
            c.pRecruit->SetInterestList(i, aiLevel[i]);
        }
        EXPECT_EQ(modNavigation::GetRecruitInterestValue(c.iKind, c.pRecruit->Id, 1), c.iValue) << c.sWhat;
        const auto dot = modNavigation::GetRecruitInterestImage(c.iKind, c.pRecruit->Id, 1);
        EXPECT_EQ(dot.sWord, c.sWord) << c.sWhat;
        EXPECT_EQ(modNavigation::GetRecruitInterestBand(c.iKind, c.pRecruit->Id, 1), c.iBand) << c.sWhat;
    }
    // Reads recruit 15 as the last row left him, with team 1 at place 5, so it must follow the
    // loop.
    EXPECT_NE(modNavigation::GetRecruitInterestImage(3, 15, 1).sPath.find("black-dot.gif"), std::string::npos);
}

TEST_F(RecruitingInterest, PitchesCostsAndRecommendations) {
    EXPECT_EQ(modRecruiting::GetPitchName(2), "Prestige");
    EXPECT_EQ(modRecruiting::GetPitchName(7), "None chosen");
    // The lookups do not mirror each other: None chosen is the name of 7 but reads back as 0, and
    // so does Team prestige, the text RecommendPitches gives for pitch 2.
    EXPECT_EQ(modRecruiting::GetPitchId("Prestige"), 2);
    EXPECT_EQ(modRecruiting::GetPitchId("Team prestige"), 0);
    EXPECT_EQ(modRecruiting::GetPitchId("None chosen"), 0);

    AddRecruit(100, 1, "GA", 250);
    AddRecruit(101, 1, "AL", 250);
    AddRecruit(102, 1, "OH", 250);
    // Same state, same region and farther away, seen from team 1 in Georgia.
    const std::int32_t aiCost[] = {500, 1000, 1500}, aiEffort[] = {1000, 2000, 3000};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(modRecruiting::GetScoutingCost(100 + i, 1), aiCost[i]);
        EXPECT_EQ(modRecruiting::GetBaseEffort(100 + i, 1), aiEffort[i]);
    }

    struct Case {
        std::int16_t iPitch;
        int iFirst, iSecond;
        const char* s1;
        const char* s2;
    };
    // Id 7 ranks 1 to 6 in order: after 6 come 1 and 2.
    const Case cases[] = {{6, 60, 40, "Chance to win", "Location"},
                          {6, 40, 40, "Chance to win", "Team prestige"},
                          {6, 40, 60, "Team prestige", "Chance to win"},
                          {9, 60, 40, "Location", "Team prestige"}}; // an unknown pitch reads as 1
    clsRecruit& r = AddRecruit(7, 1, "GA", 250);
    for (const Case& c : cases) {
        r.iPitch = c.iPitch;
        // The first roll picks the companion pitch: 60 takes the one ranked right after his own,
        // 40 the one after that. For pitch 6 the ranking wraps to 1 (Location) or 2 (Team
        // prestige). The second roll sets the order: at 40 his own pitch comes first, at 60 it
        // comes second.
        ScriptedRandom rnd({Pick(c.iFirst, 1, 100), Pick(c.iSecond, 1, 100)});
        RandomSourceScope scope(rnd);
        const auto as = modRecruiting::RecommendPitches(7);
        EXPECT_EQ(as[0], c.s1);
        EXPECT_EQ(as[1], c.s2);
    }
}
