#include "league/modRosterAI.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"
#include "support/RosterFixture.h"

#include <gtest/gtest.h>

using namespace roster_test;

namespace {

double ScoreRoll(int v) { return (v - 0.5) / 100; }

class ConditionScore : public ::testing::Test {
public:
    void SetUp() override {
        modGlobals::ResetGameData(0);
        AddTeam(1);
        AddTeam(2);
        modSimEngine::g_oHomeTeam = modGlobals::g_oTeams->ItemById(1);
    }
    void TearDown() override { modSimEngine::g_oHomeTeam.reset(); }
};

} // namespace

TEST_F(ConditionScore, GameDayFormByRollHomeAndAway) {
    struct Case { const char* what; std::int16_t iTeam, iYear; double dCurr, dFuture; std::vector<double> rolls; double dWant; };
    const Case cases[] = {
        {"home freshman, roll 3", 1, 1, 50, 70, {ScoreRoll(3)}, 18},
        {"away freshman, roll 3", 2, 1, 50, 70, {ScoreRoll(3)}, 18},
        {"home, roll 80", 1, 1, 50, 70, {ScoreRoll(80)}, -5},
        {"away, roll 80", 2, 1, 50, 70, {ScoreRoll(80)}, 0},
        {"home, roll 86", 1, 3, 50, 70, {ScoreRoll(86)}, 0},
        {"away, roll 36", 2, 2, 50, 70, {ScoreRoll(36)}, 5},
        {"home, roll 36", 1, 2, 50, 70, {ScoreRoll(36)}, 9},  // the home band 29 to 45
        {"potential below current", 1, 2, 60, 50, {ScoreRoll(40)}, -4.5},
        {"senior: no roll", 1, 4, 50, 70, {}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        clsPlayer& p = AddPlayer(1, c.iTeam, 5);
        p.iYear = c.iYear;
        p.CurrOverall = c.dCurr;
        p.FutureOverall = c.dFuture;
        p.dGameScore = 1;
        platform::ScriptedRandom draws(c.rolls);
        platform::RandomSourceScope scope(draws);
        modRosterAI::SetGameDayForm(1);
        EXPECT_DOUBLE_EQ(p.dGameScore, 1 + c.dWant) << c.what;
        EXPECT_EQ(draws.Used(), c.rolls.size()) << c.what;
    }
}

TEST_F(ConditionScore, KickingCardsFollowTheScore) {
    clsPlayer& k = AddPlayer(1, 1, 16);
    k.iYear = 4;
    k.PlayerSkills().KickoffLength = 60;
    k.dGameScore = -1;
    modRosterAI::SetGameDayForm(1);
    EXPECT_EQ(k.CardKO, 3) << "59 is not above 59";
    k.dGameScore = 0;
    modRosterAI::SetGameDayForm(1);
    EXPECT_EQ(k.CardKO, 4);
}

TEST_F(ConditionScore, WeeklyScoreFromInjuryAndMorale) {
    struct Case { std::int16_t iInjury, iMorale; double dWant; };
    const Case cases[] = {{2, 1, -16}, {0, 5, 4}, {0, 4, 0}, {4, 3, -17.6}, {5, 2, -4}, {1, 4, -4}, {3, 6, -12}};
    clsPlayer& p = AddPlayer(1, 1, 14);
    for (const Case& c : cases) {
        p.InjuryReport = c.iInjury;
        p.Morale = c.iMorale;
        // An overall of 80 with whatever score he brings: the new score replaces it.
        p.dGameScore = 0;
        p.dGameScore = 80 - p.GetOverall();
        modRosterAI::SetPlayerGameScore(1);
        EXPECT_NEAR(p.dGameScore, c.dWant, 1e-9) << c.iInjury << "/" << c.iMorale;
    }
}
