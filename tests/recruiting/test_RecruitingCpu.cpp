// The computer's weekly recruiting: one action with its pitch odds by week,
// needs and scholarship limits, the prestige pass and the leftover money.
#include "engine/modSimEngine.h"
#include "recruiting/RecruitingFixture.h"
#include "recruiting/modRecruiting.h"

using namespace recruiting_test;
using platform::RandomSourceScope;
using platform::ScriptedRandom;

namespace {

// Checks how the computer spends a team's recruiting money, first in one action on one recruit,
// then in full runs where need, scholarships, prestige and leftover money decide. An action takes
// its price from CurRecBudget and records points, pitch, offer and scouting in the team's
// decision, where the tests read the result. Rows reuse the same ids, so recruits, players and
// decisions must be emptied between them.
class RecruitingCpu : public RecruitingLeague {};

} // namespace

TEST_F(RecruitingCpu, ActionPitchesByTheWeeksOdds) {
    struct Case {
        std::int16_t iWeek, iPreferred;
        std::vector<int> rolls;
        std::int16_t iPitch;
        double dPoints;
    };
    // The first roll decides whether a pitch is made: 55 fails in week 8, while 6 is enough in
    // week 11. The second decides whether it is right. A right pitch adds points beyond the 1000
    // spent: 3000 in week 8, 1500 in week 11, 1000 in week 13.
    const Case cases[] = {
        {8, 4, {56, 39}, 4, 4000},  // made and right: 3000 more
        {8, 4, {56, 40}, 3, 1000},  // wrong: one below his own
        {8, 4, {55}, 0, 1000},      // not made; a later action may pitch
        {11, 4, {6, 69}, 4, 2500},
        {12, 4, {}, 0, 1000},       // never in week 12
        {13, 4, {74}, 4, 2000},     // always from week 13, one roll
        {13, 1, {75}, 2, 1000},     // wrong below 1 reads 2
    };
    for (const Case& c : cases) {
        modGlobals::g_oRecruits->Clear();
        modGlobals::g_oPlayers->Clear();
        while (Team(1).Count() > 0)
            Team(1).Delete(1);
        Team(1).CurRecBudget = 20000;
        modGlobals::g_oConfig->iWeek = c.iWeek;
        AddRecruit(100, 1, "GA", 250).iPitch = c.iPreferred;
        std::vector<double> draws;
        for (const int r : c.rolls)
            draws.push_back(Pick(r, 1, 100));
        ScriptedRandom rnd(draws);
        RandomSourceScope scope(rnd);
        EXPECT_EQ(modRecruiting::TakeCpuRecruitAction(100, 1, 1000, 0), 1);
        const auto d = Team(1).Item("100");
        ASSERT_TRUE(d);
        EXPECT_EQ(d->iPitch, c.iPitch) << c.iWeek;
        EXPECT_DOUBLE_EQ(d->dPoints, c.dPoints) << c.iWeek;
        EXPECT_EQ(Team(1).CurRecBudget, 19000);
        EXPECT_EQ(rnd.Remaining(), 0u);
    }
}

TEST_F(RecruitingCpu, ActionRefusalsOffersAndScouting) {
    modGlobals::g_oConfig->iWeek = 12;
    clsRecruit& r = AddRecruit(100, 1, "GA", 250);
    Team(1).CurRecBudget = 999;
    EXPECT_EQ(modRecruiting::TakeCpuRecruitAction(100, 1, 1000, 1), 0);
    // Team 2 could pay, but its coach is entered as recruiting for himself, so the computer must
    // not act.
    modGlobals::g_oOptions->SetHumanRecruitAI(1, 2);
    Team(2).CurRecBudget = 20000;
    EXPECT_EQ(modRecruiting::TakeCpuRecruitAction(100, 2, 1000, 1), 0);
    // A refusal comes before anything is written: no decision is created and the requested offer
    // is not counted.
    EXPECT_EQ(Team(1).Count() + Team(2).Count(), 0);
    EXPECT_EQ(r.iOffers, 0);

    // A human team the computer recruits for also scouts what it works on.
    modGlobals::g_oConfig->SetTeamHuman(1, 3);
    Team(3).CurRecBudget = 20000;
    EXPECT_EQ(modRecruiting::TakeCpuRecruitAction(100, 3, 3000, 1), 1);
    EXPECT_EQ(modRecruiting::TakeCpuRecruitAction(100, 3, 3000, 1), 1);
    EXPECT_EQ(Team(3).Item("100")->iScout, 2);
    EXPECT_EQ(Team(3).CurRecBudget, 20000 - 1500 - 6000);
    EXPECT_EQ(r.iOffers, 1) << "an offer counts once";
}

TEST_F(RecruitingCpu, NeedAndScholarshipLimitsDecideTheOffer) {
    struct Case {
        const char* sWhat;
        std::int16_t iPos;
        int iOnRoster, iKickers;
        bool bHuman;
        bool bActs;
        std::int16_t iOffer;
    };
    // Four on scholarship and two on the board count 5: half a need at QB,
    // none at TE. Held scholarships stop offers at 70 (66 for a human team).
    const Case cases[] = {
        {"QB count 5", 1, 4, 0, false, true, 0},
        {"TE count 5", 5, 4, 0, false, false, 0},
        {"computer at 70", 1, 0, 70, false, true, 0},
        {"computer at 69", 1, 0, 69, false, true, 1},
        {"human at 66", 1, 0, 66, true, true, 0},
        {"human at 65", 1, 0, 65, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        // The reset also drops the fixture's teams, so team 1 is added again and is alone in the
        // run. Week and rank have to be set anew.
        modGlobals::ResetGameData(0);
        RecruitingLeague::AddTeam(1, "GA", 70, "Athens", "Bulldogs");
        modGlobals::g_oConfig->iWeek = 8;
        modGlobals::g_oRankings->SetPresTalentRank(1, 1);
        if (c.bHuman)
            modGlobals::g_oConfig->SetTeamHuman(1, 1);
        for (int i = 0; i < c.iOnRoster; ++i)
            AddRosterPlayer(1, 600 + i, c.iPos);
        // Kickers use up scholarships without filling the tested position, so the need stays full
        // and the limit alone decides the offer.
        for (int i = 0; i < c.iKickers; ++i)
            AddRosterPlayer(1, 700 + i, 16);
        if (c.iOnRoster > 0)
            for (int i = 0; i < 2; ++i) {
                // Each recruit on the board counts a half: 4 + 2 * 0.5 = 5.
                AddRecruit(201 + i, c.iPos, "GA", 200).iIneligible = 1;
                Decide(1, 201 + i);
            }
        clsRecruit& r = AddRecruit(100, c.iPos, "GA", 250);
        r.SetSchoolList(1, 1);
        SameDraw draws(0.5);
        RandomSourceScope scope(draws);
        modRecruiting::RunCpuRecruiting(c.iOnRoster > 0 ? 0 : 1);
        const auto d = Team(1).Item("100");
        // Acting and offering are separate: with half a need, or at the limit, the team still
        // works on the recruit but leaves iOffer at 0.
        EXPECT_EQ(d != nullptr, c.bActs);
        if (d) {
            EXPECT_EQ(d->iOffer, c.iOffer);
        }
    }
}

TEST_F(RecruitingCpu, PrestigePassThresholdRoundsTheGradeHalfToEven) {
    // Prestige 52 reaches a rounded grade of 294 but not 295. Half to even turns 294.5 into 294,
    // which passes; rounding halves up would give 295 and lose the first row.
    for (const auto& [dGrade, bActs] : {std::pair{294.5, true}, std::pair{295.0, false}}) {
        modGlobals::g_oRecruits->Clear();
        modGlobals::g_oPlayers->Clear();
        while (Team(1).Count() > 0)
            Team(1).Delete(1);
        Team(1).dPrestige = 52;
        AddRecruit(100, 1, "GA", dGrade);
        SameDraw draws(0.5);
        RandomSourceScope scope(draws);
        modRecruiting::RunCpuRecruiting(1);
        EXPECT_EQ(Team(1).Item("100") != nullptr, bActs) << dGrade;
    }
}

TEST_F(RecruitingCpu, DreamSchoolAndSelfRecruitingCoach) {
    modGlobals::g_oConfig->iWeek = 9;
    clsRecruit& dream = AddRecruit(100, 1, "OH", 250);
    dream.iOutofState = 2; // no need test, no scholarship limit
    // Seventy quarterbacks put team 2 far above its target and at the computer's scholarship
    // limit, so only the dream school rule can bring an offer.
    for (int i = 0; i < 70; ++i)
        AddRosterPlayer(2, 700 + i, 1);
    clsRecruit& r = AddRecruit(101, 1, "GA", 150);
    modGlobals::g_oOptions->SetHumanRecruitAI(1, 1);
    Decide(1, 101).dPoints = 10;
    SameDraw draws(0.5);
    RandomSourceScope scope(draws);
    modRecruiting::RunCpuRecruiting(0);
    ASSERT_TRUE(Team(2).Item("100"));
    EXPECT_EQ(Team(2).Item("100")->iOffer, 1);
    EXPECT_GT(Team(2).Item("100")->dPoints, 0);
    EXPECT_GE(dream.iBids, 1);
    EXPECT_EQ(r.iBids, 1) << "the coach's own board counts";
    EXPECT_DOUBLE_EQ(Team(1).Item("101")->dPoints, 10) << "and the computer spends nothing for him";
    // A global outlives the test, so it is left at 0 for whatever runs next in the same process.
    modSimEngine::g_iSimSeason = 0;
}

TEST_F(RecruitingCpu, LeftoverMoneyGoesToTheBestTargetsInSteps) {
    for (int t = 1; t <= 3; ++t)
        Team(static_cast<std::int16_t>(t)).CurRecBudget = 0;
    // 900 is less than the base effort of 1000 for a home-state recruit, so an ordinary action is
    // out of reach and the money remains for the last step.
    Team(1).CurRecBudget = 900;
    // The weaker recruit is added first, so the result shows that the grade decides, not the
    // order.
    AddRecruit(100, 1, "GA", 200).iIneligible = 1;
    AddRecruit(101, 1, "GA", 300).iIneligible = 1;
    Decide(1, 100);
    Decide(1, 101);
    modRecruiting::RunCpuRecruiting(1);
    EXPECT_DOUBLE_EQ(Team(1).Item("101")->dPoints, 750);
    EXPECT_DOUBLE_EQ(Team(1).Item("100")->dPoints, 0);
    EXPECT_EQ(Team(1).CurRecBudget, 150);
}
