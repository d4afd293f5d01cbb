#include "league/modRosterAI.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"
#include "support/RosterFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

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

// A graduate's weekly score, whose inputs no longer change, must be the one the
// full step gives a player still in school with the same inputs, week after
// week, at every position (and at none): while it settles, once settled, while
// it swaps between two values under a negative factor, and after any of his
// inputs changes.
TEST_F(ConditionScore, GraduateScoreMatchesTheFullStepEveryWeek) {
    struct Case { const char* what; std::int16_t iInjury, iMorale; double dStart; };
    const Case cases[] = {
        {"injured, upset", 4, 1, 0},
        {"injured, even morale", 2, 4, 0},
        {"fit, happy", 0, 5, 3.5},
        {"fit, even, form below zero", 0, 4, -7.25},
        {"injured, unhappy", 3, 2, 12},
        {"upset, form below zero", 1, 1, -1},
        {"unhappy", 0, 3, 0},
    };
    int nSettled = 0, nSwapping = 0;
    for (std::int16_t iPos = 0; iPos <= 18; ++iPos) {
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.what << " at position " << iPos);
        SetUp();
        clsPlayer& grad = AddPlayer(1, 1, iPos);
        clsPlayer& same = AddPlayer(2, 1, iPos);
        for (clsPlayer* p : {&grad, &same}) {
            clsPlayerAttr& a = p->PlayerAttr();
            a.Speed = 71; a.Strength = 64; a.Agility = 58; a.Acceleration = 69; a.Instincts = 55;
            a.ArmStrength = 77; a.Aggressiveness = 61; a.Jumping = 48;
            clsPlayerSkills& s = p->PlayerSkills();
            s.Hands = 62; s.PassAccuracy = 74; s.PassTouch = 66; s.Running = 59; s.RouteRunning = 57;
            s.RunBlock = 68; s.PassBlock = 70; s.Tackling = 63; s.Coverage = 60; s.KickAccuracy = 72;
            s.KickStrength = 75; s.PuntAccuracy = 69; s.PuntLength = 73;
            p->Weight = 240;
            p->iTargetWeight = iPos % 3 == 0 ? 300 : 242;
            p->InjuryReport = c.iInjury;
            p->Morale = c.iMorale;
            p->dGameScore = c.dStart;
        }
        grad.iYear = 10;
        same.iYear = 3;
        std::array<double, 3> adLast{};
        for (int iWeek = 1; iWeek <= 150; ++iWeek) {
            // The new year sets the form back to nothing; inputs change now and
            // then (a healed or a new injury, a mood, a rating, the weight), and
            // each must be seen at once.
            for (clsPlayer* p : {&grad, &same}) {
                if (iWeek == 40 || iWeek == 75 || iWeek == 77 || iWeek == 135) p->dGameScore = 0;
                if (iWeek == 50) p->dGameScore = 3.25; // any form, as a load may bring
                if (iWeek == 80) p->InjuryReport = 0;
                if (iWeek == 95) p->Morale = 2;
                if (iWeek == 105) p->PlayerAttr().Speed += 9;
                if (iWeek == 112) p->PlayerSkills().Hands -= 11;
                if (iWeek == 118) p->Weight += 40;
                if (iWeek == 125) p->InjuryReport = 4;
            }
            modRosterAI::SetPlayerGameScore(1);
            modRosterAI::SetPlayerGameScore(2);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(grad.dGameScore), std::bit_cast<std::uint64_t>(same.dGameScore))
                << "week " << iWeek << ": " << grad.dGameScore << " against " << same.dGameScore;
            adLast = {adLast[1], adLast[2], grad.dGameScore};
            if (iWeek == 39) {
                nSettled += adLast[2] == adLast[1];
                nSwapping += adLast[2] != adLast[1] && adLast[2] == adLast[0];
            }
        }
    }
    }
    // The table holds forms that settle and forms that swap for good.
    EXPECT_GT(nSettled, 0);
    EXPECT_GT(nSwapping, 0);
}

// Every plain rating of either set, raised under a kept graduate, is seen at
// once at every position, as the full step of a player in school sees it; a
// scouted level, which no overall reads, changes neither.
TEST_F(ConditionScore, GraduateScoreSeesEveryRatingChange) {
    using A = clsPlayerAttr;
    using S = clsPlayerSkills;
    const std::vector<std::int16_t A::*> attrs = {
        &A::Aggressiveness, &A::Discipline, &A::Intelligence, &A::WorkEthic, &A::Instincts, &A::Maturity,
        &A::Strength, &A::Speed, &A::Agility, &A::Acceleration, &A::Jumping, &A::Endurance, &A::Durability,
        &A::ArmStrength, &A::CharacterRisk, &A::Adaptability, &A::Dirtiness, &A::Leadership};
    const std::vector<std::int16_t S::*> skills = {
        &S::Hands, &S::PassAccuracy, &S::PassTouch, &S::Running, &S::RouteRunning, &S::RunBlock, &S::PassBlock,
        &S::PassRush, &S::PointOfAttack, &S::Tackling, &S::Coverage, &S::LongSnapping, &S::PuntAccuracy,
        &S::PuntLength, &S::KickAccuracy, &S::KickStrength, &S::KickoffLength, &S::PuntReturn, &S::KickReturn};
    const std::size_t nChanges = attrs.size() + skills.size() + 1; // the last: a scouted level
    for (std::int16_t iPos = 1; iPos <= 17; ++iPos) {
        SetUp();
        clsPlayer& grad = AddPlayer(1, 1, iPos);
        clsPlayer& same = AddPlayer(2, 1, iPos);
        for (clsPlayer* p : {&grad, &same}) {
            std::int16_t v = 41;
            for (auto m : attrs) p->PlayerAttr().*m = v++;
            for (auto m : skills) p->PlayerSkills().*m = v++;
            p->Weight = 230;
            p->iTargetWeight = 236;
            p->Morale = 1;
        }
        grad.iYear = 10;
        same.iYear = 3;
        for (std::size_t i = 0; i < nChanges; ++i) {
            for (int iWeek = 0; iWeek < 3; ++iWeek) {
                modRosterAI::SetPlayerGameScore(1);
                modRosterAI::SetPlayerGameScore(2);
            }
            for (clsPlayer* p : {&grad, &same}) {
                if (i < attrs.size())
                    p->PlayerAttr().*attrs[i] += 7;
                else if (i < nChanges - 1)
                    p->PlayerSkills().*skills[i - attrs.size()] += 7;
                else
                    p->PlayerAttr().SetSpeed(93, 3);
            }
            modRosterAI::SetPlayerGameScore(1);
            modRosterAI::SetPlayerGameScore(2);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(grad.dGameScore), std::bit_cast<std::uint64_t>(same.dGameScore))
                << "position " << iPos << ", change " << i;
        }
    }
}

// Another player at the graduate's place in the list, or a new list (a load),
// gets the overall of his own ratings, not what was kept for the one before.
TEST_F(ConditionScore, GraduateScoreForgetsAnotherPlayersRatings) {
    const auto settle = [](clsPlayer& p) {
        for (int i = 0; i < 40; ++i)
            modRosterAI::SetPlayerGameScore(1);
        return p.dGameScore;
    };
    clsPlayer& first = AddPlayer(1, 1, 11);
    first.iYear = 10;
    first.InjuryReport = 3;
    first.PlayerAttr().Strength = 80;
    const double dFirst = settle(first);

    for (const bool bNewList : {false, true}) {
        if (bNewList)
            SetUp();
        else
            modGlobals::g_oPlayers->Delete("1");
        clsPlayer& next = AddPlayer(bNewList ? 1 : 7, 1, 11);
        next.iYear = 10;
        next.InjuryReport = 3;
        next.PlayerAttr().Strength = 40;
        next.dGameScore = 0;
        clsPlayer& full = AddPlayer(8, 1, 11);
        full.InjuryReport = 3;
        full.PlayerAttr().Strength = 40;
        for (int i = 0; i < 40; ++i) {
            modRosterAI::SetPlayerGameScore(1);
            modRosterAI::SetPlayerGameScore(2);
            ASSERT_EQ(next.dGameScore, full.dGameScore) << (bNewList ? "new list, " : "same list, ") << i;
        }
        EXPECT_NE(next.dGameScore, dFirst);
    }
}
