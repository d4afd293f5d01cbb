#include "MoraleFixture.h"

#include "league/modRosterAI.h"
#include "persistence/modDatabase.h"
#include "platform/Random.h"
#include "stats/modDBStats.h"
#include "support/RosterFixture.h"
#include "support/ScriptedHost.h"
#include "support/TempFolders.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace roster_test;

namespace {

double MoraleDraw(int lo, int hi, int v) { return (v - lo + 0.5) / (hi - lo + 1); }

class Morale : public MoraleFixture {
public:
    // A rule for a level and position group that fits every player otherwise.
    static clsMorale& AddRule(std::int32_t lId, std::int32_t lLevel, const std::string& sPos) {
        auto r = std::make_shared<clsMorale>();
        r->Id = lId;
        r->lMorale = lLevel;
        r->sPOS = sPos;
        r->lYearMin = 1; r->lYearMax = 4;
        r->lCurrentOVRMin = 0; r->lCurrentOVRMax = 100;
        r->lPotentialOVRMin = 0; r->lPotentialOVRMax = 100;
        r->lPlayingTimeMin = -3; r->lPlayingTimeMax = 2;
        r->lExpectationsMin = 1; r->lExpectationsMax = 5;
        r->lTeamPerformMin = -2; r->lTeamPerformMax = 2;
        r->lPlayerPerformMin = -2; r->lPlayerPerformMax = 3;
        r->lPlayforWinnerMin = 0; r->lPlayforWinnerMax = 100;
        r->lEgoMin = 0; r->lEgoMax = 100;
        r->lWorkEthicMin = 0; r->lWorkEthicMax = 100;
        r->lCharacterRiskMin = 0; r->lCharacterRiskMax = 100;
        modGlobals::g_oMoraleList->Add(r);
        return *r;
    }
    static clsPlayer& Starter(std::int32_t lId, std::int16_t iPos, std::int16_t iExpectation) {
        clsPlayer& p = AddPlayer(lId, 1, iPos);
        p.Expectation = iExpectation;
        p.Morale = 4;
        return p;
    }
};

} // namespace

TEST_F(Morale, PlayingTimeScores) {
    struct Case { std::int16_t iExpect, iRole, iRank, iInjury, iWant; };
    const Case cases[] = {
        {1, 1, 1, 0, 1},  {4, 1, 1, 0, 2},  {1, 0, 2, 0, -2}, {3, 0, 2, 0, -1}, {5, 0, 6, 0, -1},
        {1, 2, 1, 0, -1}, {2, 0, 3, 0, -2}, {3, 0, 4, 0, -3}, {4, 0, 4, 0, -1}, {4, 0, 6, 0, -2},
        {5, 2, 1, 0, 1},  {6, 0, 6, 0, 0},  {1, 1, 6, 3, 1},  {1, 0, 6, 2, 0},  {5, 1, 1, 1, 2},
    };
    clsPlayer& p = AddPlayer(1, 1, 1);
    for (const Case& c : cases) {
        p.Expectation = c.iExpect;
        p.InjuryReport = c.iInjury;
        EXPECT_EQ(modRosterAI::GetPlayingTimeScore(p, c.iRole, c.iRank), c.iWant)
            << c.iExpect << " " << c.iRole << " " << c.iRank << " " << c.iInjury;
    }
}

TEST_F(Morale, TeamPerformanceRoundsTheRawValue) {
    struct Case { std::int16_t iStreak, iWins, iLosses, iWant; };
    const Case cases[] = {
        {2, 8, 1, 2},   // +1 +2 = 3
        {0, 8, 1, 1},   // +2
        {0, 6, 4, 1},   // +1
        {0, 1, 1, 0},   // 0.5 is neither above 0.55 nor at or below 0.45
        {0, 4, 6, -1},  // -1
        {0, 1, 9, -1},  // -2
        {-2, 1, 9, -2}, // -3
    };
    for (const Case& c : cases) {
        clsTeamStanding s;
        s.Streak = c.iStreak;
        s.TotalWins = c.iWins;
        s.TotalLosses = c.iLosses;
        EXPECT_EQ(modRosterAI::GetTeamPerformanceScore(s), c.iWant) << c.iStreak << " " << c.iWins << "-" << c.iLosses;
    }
}

TEST_F(Morale, LevelsAndCommentsInTheSeason) {
    // Playing time +2 (a starting QB expecting little) makes 7: "Happy".
    clsPlayer& qb = Starter(1, 1, 5);
    Team(1).OffDepth()->SetQB(1, 1);
    // A back listed fourth expecting to start: -3, score 2, "Frustrated".
    clsPlayer& rb = Starter(2, 2, 2);
    Team(1).OffDepth()->SetRB(4, 2);
    // A fullback starting as expected: +1, score 6, "Content" as he was.
    clsPlayer& fb = Starter(3, 3, 2);
    fb.MoraleComment = 77;
    Team(1).OffDepth()->SetFB(1, 3);
    AddRule(10, 5, "OFF");
    AddRule(11, 5, "OFF SKILL");
    AddRule(12, 2, "OFF");
    AddRule(13, 2, "-").lPlayingTimeMax = -3; // bounds hold at their ends
    AddRule(14, 2, "OFF SKILL").lPlayingTimeMax = -4;
    platform::ScriptedRandom draws({MoraleDraw(1, 2, 2), 0.0});
    platform::RandomSourceScope scope(draws);
    modRosterAI::UpdateOnePlayerMorale(1); // one rule fits: no choice needed, still drawn
    EXPECT_EQ(qb.Morale, 5);
    EXPECT_EQ(qb.MoraleComment, 10);
    modRosterAI::UpdateOnePlayerMorale(2);
    EXPECT_EQ(rb.Morale, 2);
    EXPECT_EQ(rb.MoraleComment, 13) << "only the rule for any position fits, at its bound";
    modRosterAI::UpdateOnePlayerMorale(3);
    EXPECT_EQ(fb.Morale, 4);
    EXPECT_EQ(fb.MoraleComment, 77);
}

TEST_F(Morale, OutsideTheSeasonAndWithoutATeam) {
    modGlobals::g_oConfig->SetStage("Offseason");
    clsPlayer& leaving = Starter(1, 4, 3);
    leaving.iTransfer = 1;
    clsPlayer& staying = Starter(2, 16, 3);
    staying.Morale = 3;
    staying.MoraleComment = 5;
    clsPlayer& kicker = Starter(3, 16, 3);
    AddRule(20, 3, "DEF");
    clsPlayer& free = Starter(4, 4, 3);
    free.Team = 0;
    free.Morale = 2;
    free.MoraleComment = 9;
    platform::ScriptedRandom draws({0.0, 0.0});
    platform::RandomSourceScope scope(draws);
    for (std::int32_t id = 1; id <= 4; ++id)
        modRosterAI::UpdateOnePlayerMorale(id);
    EXPECT_EQ(leaving.Morale, 1);
    EXPECT_EQ(leaving.MoraleComment, 0) << "no rule for level 1";
    EXPECT_EQ(staying.MoraleComment, 5) << "an unchanged level keeps its comment";
    EXPECT_EQ(kicker.Morale, 3);
    EXPECT_EQ(kicker.MoraleComment, 20) << "kickers fall under DEF";
    EXPECT_EQ(free.Morale, 4);
    EXPECT_EQ(free.MoraleComment, 0);
}

TEST_F(Morale, PlayerPerformanceFromTheSeasonLine) {
    AddPlayer(1, 1, 1);
    AddPlayer(2, 1, 11);
    AddPlayer(3, 1, 11);
    AddPlayer(4, 1, 13);
    auto& db = modDatabase::g_dbStats;
    db.Execute("INSERT INTO PlayerStats2015 (PlayerId, TeamId, Games, QBPassingTDs, QBPassingInts, QBYardsPassing) "
               "VALUES (1, 1, 11, 20, 5, 3300)");
    db.Execute("INSERT INTO PlayerStats2015 (PlayerId, TeamId, Games, DefSoloTackles) VALUES (2, 1, 2, 12)");
    db.Execute("INSERT INTO PlayerStats2015 (PlayerId, TeamId, Games, DefSoloTackles, DefMissedTackles) "
               "VALUES (3, 1, 2, 12, 3)");
    EXPECT_EQ(modRosterAI::GetPlayerPerformance(1), 2);
    EXPECT_EQ(modRosterAI::GetPlayerPerformance(2), 0);
    EXPECT_EQ(modRosterAI::GetPlayerPerformance(3), -1);
    EXPECT_EQ(modRosterAI::GetPlayerPerformance(4), 0) << "no line";
}

TEST_F(Morale, TeamMoraleWeighsStarters) {
    clsPlayer& qb = Starter(1, 1, 3);
    qb.Morale = 5;
    Team(1).OffDepth()->SetQB(1, 1);
    Starter(2, 2, 3).Morale = 3;
    Team(1).OffDepth()->SetRB(1, 2);
    Starter(3, 4, 3).Morale = 3;
    Starter(4, 4, 3).Morale = 1;
    roster_test::Player(4).InjuryReport = 5; // out for the season and not starting: not counted
    modRosterAI::UpdateTeamMorale();
    EXPECT_DOUBLE_EQ(Team(1).dMorale, (5.0 * 4 + 3 * 3 + 3) / 8);
    AddTeam(2).dMorale = 3.7;
    modRosterAI::UpdateTeamMorale();
    EXPECT_EQ(Team(2).dMorale, 3.7) << "nobody to weigh keeps the old value";
}

// The weekly pass reads each team's starters once for its roster and sorts
// the rules by level and group once: each player must still get what updating
// him alone gives, a player carried on a roster but signed to another team
// being judged by the other team's chart.
TEST_F(Morale, TheWeeklyPassGivesEachPlayerWhatUpdatingHimAloneGives) {
    AddTeam(2, 1);
    Starter(1, 1, 5);                      // starts at QB: level 5
    Team(1).OffDepth()->SetQB(1, 1);
    Starter(2, 2, 2);                      // fourth at RB: level 2
    Team(1).OffDepth()->SetRB(4, 2);
    Starter(3, 13, 5);                     // starts at SCB (role 2): level 4
    Team(1).DefDepth()->SetSCB(1, 3);
    clsPlayer& away = Starter(4, 4, 5);    // on team 1's roster, signed to team 2 where he starts: level 5
    away.Team = 2;
    Team(2).OffDepth()->SetSE(1, 4);
    Team(1).OffDepth()->SetSE(5, 4);       // (judged by this chart he would fall to level 4)
    AddRule(30, 5, "OFF");
    AddRule(31, 5, "-");
    AddRule(32, 5, "OFF SKILL");
    AddRule(33, 4, "-");
    AddRule(34, 4, "DEF");
    AddRule(35, 2, "OFF SKILL");
    AddRule(36, 2, "-").lInjured = -1;     // fits nobody
    AddRule(37, 0, "-");                   // no level 0 is ever reached
    const auto run = [&](bool bPass) {
        for (std::int32_t id = 1; id <= 4; ++id) {
            roster_test::Player(id).Morale = 3; // every level found is a change
            roster_test::Player(id).MoraleComment = 0;
        }
        // Every changed level draws once, each the last of its candidates.
        platform::ScriptedRandom draws({0.9, 0.9, 0.9, 0.9});
        platform::RandomSourceScope scope(draws);
        if (bPass) {
            modRosterAI::UpdatePlayerMorale(0);
        } else {
            for (std::int32_t id = 1; id <= 4; ++id)
                modRosterAI::UpdateOnePlayerMorale(id);
        }
        std::vector<std::pair<std::int16_t, std::int16_t>> out;
        for (std::int32_t id = 1; id <= 4; ++id)
            out.emplace_back(roster_test::Player(id).Morale, roster_test::Player(id).MoraleComment);
        return out;
    };
    const auto alone = run(false);
    const auto pass = run(true);
    EXPECT_EQ(pass, alone);
    using Result = std::pair<std::int16_t, std::int16_t>;
    EXPECT_EQ(alone[0], Result(5, 31)) << "OFF, then any position";
    EXPECT_EQ(alone[1], Result(2, 35)) << "a rule for no injury state is never drawn";
    EXPECT_EQ(alone[2], Result(4, 34)) << "any position, then DEF";
    EXPECT_EQ(alone[3], Result(5, 32)) << "a starter where he is signed";
}
