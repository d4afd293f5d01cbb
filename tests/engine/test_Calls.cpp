// The computer's calls: the situation's bands, fourth-down kicks, the
// suggestion of a watched game, and the situational overrides.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "support/EngineFixture.h"
#include "engine/modAudible.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

using namespace engine_test;
using namespace modSimEngine;

namespace {

// Sets the fields named here and leaves the rest, such as iAction, time-outs and score, as they
// were; cases that need a clean state call StartGameState first. The yard line counts within
// sField's half: for Home with the ball, "Away" 25 is 25 yards to go and "Home" 30 is 70. The
// seven arguments tell it apart from the Situation of engine_test.
void Situation(int iQuarter, int iSeconds, const char* sBall, const char* sField, int iYardline, int iDown,
               int iDistance) {
    clsGameInfo& g = G();
    g.iQuarter = static_cast<std::int16_t>(iQuarter);
    g.iSecondsLeft = iSeconds;
    g.sTeamWBall = sBall;
    g.sField = sField;
    g.iYardline = static_cast<std::int16_t>(iYardline);
    g.iDown = static_cast<std::int16_t>(iDown);
    g.iDistance = static_cast<std::int16_t>(iDistance);
}

// Changes the card of the first kicker on the team's depth chart, so that place must be filled
// when this is called.
void KickerCard(clsTeam& oTeam, std::int16_t iCard) {
    modGlobals::g_oPlayers->ItemById(oTeam.STDepth()->GetK(1))->CardFG = iCard;
}

// Gives 0 for an id that is not in the play list, so a bad call shows up as a value in the test
// and not as a null access.
std::int16_t OffType(std::int16_t iPlay) {
    const auto p = modGlobals::g_oOffPlays->ItemById(iPlay);
    return p ? p->PlayType : std::int16_t{0};
}

} // namespace

TEST(Calls, SituationBands) {
    // Values on both sides of each edge: up to 2 yards is band 1, 3 to 6 band 2, 7 to 12 band 3,
    // and 13 band 4.
    for (const auto& [iDistance, iBand] : {std::pair{2, 1}, {3, 2}, {6, 2}, {7, 3}, {12, 3}, {13, 4}})
        EXPECT_EQ(DistanceBand(static_cast<std::int16_t>(iDistance)), iBand) << iDistance;
    // The third quarter stays in band 1 even with 10 seconds left. In the fourth the band changes
    // between 121 and 120 seconds, and quarter 5 is band 3 whatever its clock shows here.
    struct Time {
        int iQuarter, iSeconds, iBand;
    } times[] = {{3, 10, 1}, {4, 121, 2}, {4, 120, 3}, {5, 2000, 3}};
    for (const Time& t : times)
        EXPECT_EQ(TimeBand(static_cast<std::int16_t>(t.iQuarter), t.iSeconds), t.iBand) << t.iQuarter << " " << t.iSeconds;
    for (const auto& [iMargin, iBand] : {std::pair{0, 2}, {3, 1}, {-3, 3}, {-4, 4}})
        EXPECT_EQ(ScoreBand(iMargin), iBand) << iMargin;
    // 80 yards out is band 1 although it lies within the 85 given as range, so distance takes
    // precedence. Otherwise 30 against a range of 31 is inside it, and 32 is outside.
    EXPECT_EQ(FieldBand(80, 85), 1);
    EXPECT_EQ(FieldBand(30, 31), 3);
    EXPECT_EQ(FieldBand(32, 31), 2);
}

TEST(Calls, FieldGoalRangeByKickerCardOrTheHumanCoachsLimit) {
    EngineFixture f;
    // The first five cases read the range from the card. The last three keep card 3, worth 31
    // yards: a human coach's limit of 25 is ignored, 26 is used, and a limit of 40 has no effect
    // when the human setting is off.
    struct Case {
        int iCard, iHuman, iMaxFG, iRange;
    } cases[] = {{5, 0, 0, 39}, {4, 0, 0, 34}, {3, 0, 0, 31}, {2, 0, 0, 29}, {1, 0, 0, 27},
                 {3, 1, 25, 31}, {3, 1, 26, 26}, {3, 0, 40, 31}};
    for (const Case& c : cases) {
        KickerCard(Home(), static_cast<std::int16_t>(c.iCard));
        modGlobals::g_oOptions->SetHumanGameplanAI(static_cast<std::int16_t>(c.iHuman), kHome);
        Home().iMaxFG = static_cast<std::int16_t>(c.iMaxFG);
        EXPECT_EQ(FieldGoalRange(Home()), c.iRange) << c.iCard << " " << c.iHuman << " " << c.iMaxFG;
    }
    // Without a first kicker the range is the lowest card's, and the calls go on.
    modGlobals::g_oOptions->SetHumanGameplanAI(0, kHome);
    // Empties the first kicker's place. At 25 yards the fallback range of 27 still covers the
    // kick, so the fourth-down call below is the field goal, play 3.
    Home().STDepth()->SetK(1, 0);
    EXPECT_EQ(FieldGoalRange(Home()), 27);
    StartGameState();
    Situation(1, 600, "Home", "Away", 25, 4, 5);
    ChooseAIPlays();
    EXPECT_EQ(G().iOffensePlay, 3);
}

TEST(Calls, FourthDownKicksAndTheDefenceReturns) {
    EngineFixture f;
    KickerCard(Home(), 3);
    // Card 3 reaches 31 yards, so 30 is a field goal and 32 the other kick. In the third case the
    // human limit of 85 covers 80 yards, yet play 2 is expected, in line with FieldBand(80, 85)
    // being band 1.
    struct Case {
        int iYards, iAction, iHuman, iMaxFG, iOffence;
    } cases[] = {{30, 0, 0, 0, 3}, {32, 0, 0, 0, 2}, {80, 0, 1, 85, 2}};
    for (const Case& c : cases) {
        StartGameState();
        modGlobals::g_oOptions->SetHumanGameplanAI(static_cast<std::int16_t>(c.iHuman), kHome);
        Home().iMaxFG = static_cast<std::int16_t>(c.iMaxFG);
        // Turns yards to the goal into a side and a yard line: 80 becomes the Home 20.
        Situation(1, 600, "Home", c.iYards > 50 ? "Home" : "Away", c.iYards > 50 ? 100 - c.iYards : c.iYards, 4, 5);
        ChooseAIPlays();
        EXPECT_EQ(G().iOffensePlay, c.iOffence) << c.iYards;
        EXPECT_EQ(G().iDefensePlay, 2) << c.iYards;
    }
    // A try on fourth down is called from the game plan, never kicked.
    StartGameState();
    Situation(1, 600, "Home", "Away", 30, 4, 5);
    // The first case above kicked from this same spot, down and distance with iAction at 0.
    G().iAction = 2;
    ChooseAIPlays();
    EXPECT_NE(G().iOffensePlay, 2);
    EXPECT_NE(G().iOffensePlay, 3);
    EXPECT_NE(G().iDefensePlay, 2);
}

TEST(Calls, AWatchedGameSuggestsOnlyToAUserWhoCallsPlays) {
    EngineFixture f;
    Situation(1, 600, "Home", "Home", 30, 1, 10);
    g_iWatchMode = 1;
    g_oWatch.iUser = 2;
    // A marker that must survive the first call, since iCallPlays is not set yet. The computer's
    // own calls are still recorded in g_iCPUOffCall and g_iCPUDefCall.
    g_oWatch.iSuggestPlay = 999;
    ChooseAIPlays();
    EXPECT_EQ(g_oWatch.iSuggestPlay, 999);
    EXPECT_EQ(g_iCPUOffCall, G().iOffensePlay);
    EXPECT_EQ(g_iCPUDefCall, G().iDefensePlay);
    // Home has the ball, so user 2 is given the offence's play; below, user 1 is given the
    // defence's. The plays are chosen anew each time, so the suggestion is compared with the
    // current call.
    g_oWatch.iCallPlays = 1;
    ChooseAIPlays();
    EXPECT_EQ(g_oWatch.iSuggestPlay, G().iOffensePlay);
    g_oWatch.iUser = 1;
    ChooseAIPlays();
    EXPECT_EQ(g_oWatch.iSuggestPlay, G().iDefensePlay);
}

TEST(Calls, SituationalOverrides) {
    EngineFixture f;
    // A fixed seed, so the calls that are drawn at random repeat from run to run.
    platform::Randomize(5);
    // A try is never changed.
    StartGameState();
    // Late in the fourth quarter, third down and close to the goal: a spot where clock and
    // goal-line rules could apply. The marker for a try has to come before them.
    Situation(4, 30, "Home", "Away", 3, 3, 3);
    G().iAction = 2;
    G().iOffensePlay = 50;
    modAudible::ApplySituationalCalls();
    EXPECT_EQ(G().iOffensePlay, 50);

    // Second quarter, 15 seconds, 70 yards out on second down: a knee, nothing else.
    StartGameState();
    Situation(2, 15, "Home", "Home", 30, 2, 10);
    G().iOffensePlay = 50;
    modAudible::ApplySituationalCalls();
    // The knee is reported through g_iKneelCall, and the chosen play stays in place, so both have
    // to be looked at.
    EXPECT_EQ(g_iKneelCall, 1);
    EXPECT_EQ(G().iOffensePlay, 50);

    // 10 seconds at 30 yards on first down: the field goal; 15 seconds there: a pass.
    StartGameState();
    Situation(2, 10, "Home", "Away", 30, 1, 10);
    G().iOffensePlay = 50;
    modAudible::ApplySituationalCalls();
    EXPECT_EQ(G().iOffensePlay, 3);
    StartGameState();
    Situation(2, 15, "Home", "Away", 30, 1, 10);
    G().iOffensePlay = 50;
    modAudible::ApplySituationalCalls();
    // Types 3 and 4 are the short and the medium pass. Either is accepted because the play itself
    // is drawn.
    EXPECT_TRUE(OffType(G().iOffensePlay) == 3 || OffType(G().iOffensePlay) == 4) << G().iOffensePlay;

    // Leading on first down with 44 seconds: the knee against 2 time-outs, a run against 3.
    for (const auto& [iTimeOuts, bKneel] : {std::pair{2, true}, std::pair{3, false}}) {
        StartGameState();
        Situation(4, 44, "Home", "Home", 30, 1, 10);
        G().SetHomeScore(1, 7);
        G().iAwayTO = static_cast<std::int16_t>(iTimeOuts);
        G().iOffensePlay = 150;
        modAudible::ApplySituationalCalls();
        EXPECT_EQ(g_iKneelCall == 1, bKneel) << iTimeOuts;
        if (!bKneel) {
            EXPECT_LE(OffType(G().iOffensePlay), 2) << G().iOffensePlay;
        }
    }

    // Tied in the fourth quarter with 100 seconds: nothing changes before the goal line.
    StartGameState();
    Situation(4, 100, "Home", "Home", 30, 1, 10);
    G().iOffensePlay = 150;
    G().iDefensePlay = 40;
    modAudible::ApplySituationalCalls();
    EXPECT_EQ(G().iOffensePlay, 150);

    // On the 5: a medium pass becomes a short one, a Nickel pass defence a
    // goal-line run defence (the play comes from the defence's own selectors).
    std::int16_t iMedium = 0, iNickel = 0;
    // Takes the first play of the wanted type from the loaded list, so the test does not depend on
    // a play's id.
    for (const auto& p : *modGlobals::g_oOffPlays)
        if (p->PlayType == 4 && iMedium == 0)
            iMedium = p->Id;
    for (const auto& p : *modGlobals::g_oDefPlays)
        if (p->Formation == 7 && p->PlayType == 3 && iNickel == 0)
            iNickel = p->Id;
    StartGameState();
    // First quarter with 600 seconds left, which keeps the late-clock rules out and leaves the
    // goal line as the reason for a change.
    Situation(1, 600, "Home", "Away", 5, 3, 5);
    G().iOffensePlay = iMedium;
    G().iDefensePlay = iNickel;
    modAudible::ApplySituationalCalls();
    EXPECT_EQ(OffType(G().iOffensePlay), 3);
    const auto pDef = modGlobals::g_oDefPlays->ItemById(G().iDefensePlay);
    ASSERT_TRUE(pDef);
    EXPECT_EQ(pDef->PlayType, 1);
}

TEST(Calls, TheRepeatedPlayDrawsADefensiveAnswerUnlessTheUserCallsTheDefence) {
    EngineFixture f;
    std::int16_t iRun = 0;
    for (const auto& p : *modGlobals::g_oOffPlays)
        if (p->PlayType == 1 && iRun == 0)
            iRun = p->Id;
    // A roll above 30 with three earlier calls: the defence answers with a run stop.
    platform::ScriptedRandom dice(std::vector<double>(60, 0.9));
    platform::RandomSourceScope scope(dice);
    StartGameState();
    Situation(2, 600, "Home", "Home", 30, 1, 10);
    // The counter is indexed by play id. Home is on offence, so its own table holds the earlier
    // calls.
    g_aiHomePlayCalls[static_cast<std::size_t>(iRun)] = 3;
    G().iOffensePlay = iRun;
    G().iDefensePlay = 0;
    modAudible::ApplySituationalCalls();
    const auto pDef = modGlobals::g_oDefPlays->ItemById(G().iDefensePlay);
    ASSERT_TRUE(pDef);
    EXPECT_EQ(pDef->PlayType, 1);

    // A user on defence: the procedure ends there.
    StartGameState();
    Situation(2, 600, "Home", "Home", 30, 1, 10);
    g_iWatchMode = 1;
    g_oWatch.iCallPlays = 1;
    g_oWatch.iUser = 1;
    g_aiHomePlayCalls[static_cast<std::size_t>(iRun)] = 3;
    G().iOffensePlay = iRun;
    // Starting from 0 makes an answer visible: had the procedure gone on as in the first half, a
    // defensive play would stand here.
    G().iDefensePlay = 0;
    modAudible::ApplySituationalCalls();
    EXPECT_EQ(G().iDefensePlay, 0);
}
