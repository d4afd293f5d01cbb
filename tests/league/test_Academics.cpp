// Term averages, suspensions, eligibility reports, the postseason lift, starting
// averages and the season's study hall pool.
#include "league/DevFixture.h"

#include "season/modRanking.h"
#include "league/modAcademics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace league_test;

namespace {

// A human team 1 whose coach hands out the hours himself (no draws for them),
// suspensions on, the user's team; week 6 of the season.
class AcademicsTerm : public ::testing::Test {
protected:
    AcademicsTerm() : team(league.AddTeam(1)) {
        league.OpenStatsDatabase();
        auto& cfg = *modGlobals::g_oConfig;
        // The setters on the config and the options take the value first and the team second,
        // which SetTeamHuman(1, 1) hides. SetTeamHuman(2, 3) in a later test gives team 3 the
        // value 2, and SetHumanAcademicsAI(0, 1) clears the flag of team 1.
        cfg.SetTeamHuman(1, 1);
        cfg.iTeamSelected = 1;
        cfg.iWeek = 6;
        modGlobals::g_oOptions->iAcademics = 1;
        modGlobals::g_oOptions->SetHumanAcademicsAI(1, 1);
        team.SetTeamName("Lakeview");
        DevLeague::NameAD(1, "Ruth", "Hale");
    }
    // A player whose term scores (hours / 3 + 0.7 I + 0.3 W - 35) with I = W.
    clsPlayer& Student(std::int32_t lId, std::int16_t iPos, std::int16_t iMind, double dGPA, std::int16_t iHours = 0) {
        clsPlayer& p = league.AddPlayer(lId, iPos);
        // With both ratings equal the weights 0.7 and 0.3 add up to 1, so the score is simply
        // hours / 3 + iMind - 35. A mind of 45 without hours scores 10, 50 scores 15 and 60 scores
        // 25, which lets a test pick a band by one number.
        p.PlayerAttr().Intelligence = p.PlayerAttr().WorkEthic = iMind;
        p.dGPA = dGPA;
        p.iAcadHours = iHours;
        DevLeague::NamePlayer(p, "First" + std::to_string(lId), "Last" + std::to_string(lId));
        return p;
    }
    DevLeague league;
    // This reference is bound to what league.AddTeam returns, and members are initialised in the
    // order of their declaration, so league has to stay declared above it.
    clsTeam& team;
};

// The cases sit on both sides of the edges at 10, 16 and 20. Below them the average is a band's
// floor plus a share of the draw; above 20 it is the score divided by a drawn number and rounded
// to two decimals, so 20.33 / 9.2 gives 2.21.
TEST_F(AcademicsTerm, AScoreOnABandsEdgeFallsIntoTheLowerBand) {
    struct Case {
        std::int16_t iHours, iMind;
        std::vector<double> draws;
        double dGPA;
        const char* sWhat;
    };
    // Most cases need one draw. A mind of 99 scores 64, and 64 / 9.2 is about 7, well over the
    // limit of 4, so a second draw picks an average from 3.20 up to 4.00 instead.
    const Case cases[] = {
        {0, 45, {kLow}, 1.75, "score 10"},          {0, 45, {kHigh}, 2.20, "score 10, top of its band"},
        {1, 45, {kLow}, 1.85, "just above 10"},     {3, 50, {kLow}, 1.85, "score 16"},
        {4, 50, {kLow}, 1.90, "just above 16"},     {0, 55, {kLow}, 1.90, "score 20"},
        {1, 55, {kLow}, 2.21, "just above 20: 20.33 / 9.2"},
        {0, 50, {kLow}, 1.85, "intelligence and work ethic 50 score 15"},
        {0, 99, {kLow, kLow}, 3.20, "a quotient above 4 is drawn again"},
        {15, 99, {kHigh, kHigh}, 4.00, "drawn again up to 4"},
    };
    std::int32_t lId = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sWhat);
        clsPlayer& p = Student(lId++, 2, c.iMind, 3.0, c.iHours);
        Script draws(c.draws, 0);
        modAcademics::UpdateTermGPAs(1);
        EXPECT_DOUBLE_EQ(p.dGPA, c.dGPA);
        EXPECT_EQ(p.iAcadHours, 0) << "the term's hours are used up";
        // The update goes through the whole roster and takes draws for each man on it. A player
        // left over from the last case would use up the draw meant for the next one.
        team.RosterPlayer()->Delete(std::to_string(p.Id));
    }
}

// All 31 players score 10 and draw 1.75, but last term's 2.5 keeps them from being suspension
// candidates, so no rolls are drawn. That leaves the count of averages under 2.00 as the one thing
// that can change a result.
TEST_F(AcademicsTerm, OnlyTheThirtiethUnderTwoIsRaised) {
    std::vector<double> draws;
    for (std::int32_t i = 1; i <= 31; ++i) {
        Student(i, 2, 45, 2.5);
        draws.push_back(kLow);
        // The thirtieth player takes one more draw, directly after his own, and kHigh lifts him to
        // 2.15. The thirty-first takes a single draw again and stays at 1.75, which shows that the
        // rule fires at exactly thirty and not from thirty on.
        if (i == 30) draws.push_back(kHigh);
    }
    Script script(draws, 0);
    modAcademics::UpdateTermGPAs(1);
    for (std::int32_t i = 1; i <= 31; ++i)
        EXPECT_DOUBLE_EQ(modGlobals::g_oPlayers->ItemById(i)->dGPA, i == 30 ? 2.15 : 1.75) << i;
}

// Candidates: under 2.00 now and last term. Raw draws kLow give 1.75.
TEST_F(AcademicsTerm, FiveCandidatesAreSuspendedThenOnlyOnARollOfTen) {
    std::vector<double> draws;
    for (std::int16_t iPos = 1; iPos <= 8; ++iPos) {
        Student(iPos, iPos, 45, 1.9);
        draws.push_back(kLow);
        // A candidate's roll is drawn even when it cannot matter: the first five get 100 and are
        // suspended all the same. From the sixth on a roll of 10 suspends and 11 spares, so
        // position 7 goes and positions 6 and 8 stay.
        draws.push_back(iPos <= 5 ? Roll(100) : iPos == 7 ? Roll(10) : Roll(11));
        // A spared candidate takes a third draw that replaces his failing average, here 2.10 for
        // kHigh and 2.00 for kLow. A suspended one takes no such draw and keeps his 1.75.
        if (iPos == 6) draws.push_back(kHigh); // passed: 2.00 to 2.10
        if (iPos == 8) draws.push_back(kLow);
    }
    Script script(draws, 0);
    modAcademics::UpdateTermGPAs(1);
    for (std::int16_t iPos = 1; iPos <= 8; ++iPos) {
        const auto p = modGlobals::g_oPlayers->ItemById(iPos);
        const bool bSuspended = iPos <= 5 || iPos == 7;
        EXPECT_EQ(p->iSuspend, bSuspended ? 1 : 0) << iPos;
        EXPECT_EQ(p->Active, bSuspended ? 0 : 1) << iPos;
        EXPECT_DOUBLE_EQ(p->dGPA, bSuspended ? 1.75 : iPos == 6 ? 2.10 : 2.0) << iPos;
    }
    // The team's figure counts this term's suspensions: five at once and one by roll.
    EXPECT_EQ(team.dAcademics, 6);
}

// Every candidate here rolls a 1, which would suspend him if he could be suspended at all. Only
// the first quarterback is; the others are passed at 2.00 because of their position, their
// redshirt or their transfer state.
TEST_F(AcademicsTerm, OnePerPositionAndNeverKickersRedshirtsOrSittingTransfers) {
    Student(1, 1, 45, 1.9);
    Student(2, 1, 45, 1.9);                // a second quarterback
    Student(3, 16, 45, 1.9);               // kicker
    Student(4, 17, 45, 1.9);               // punter
    Student(5, 2, 45, 1.9).iRedshirt = 1;
    Student(6, 4, 45, 1.9).iTransfer = 2;
    Student(7, 5, 45, 2.0);                // on probation only
    // The draws run in roster order: two for player 1 (average, roll), three each for players 2 to
    // 6 (average, roll, passing average) and one for player 7, so 2 + 15 + 1 = 18. The exempt
    // players still use up a roll, and leaving it out would shift the draws of everyone after
    // them.
    Script script({kLow, Roll(1), kLow, Roll(1), kLow, kLow, Roll(1), kLow, kLow, Roll(1), kLow, kLow, Roll(1), kLow,
                   kLow, Roll(1), kLow, kLow},
                  0);
    modAcademics::UpdateTermGPAs(1);
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(1)->iSuspend, 1);
    for (std::int32_t lId = 2; lId <= 6; ++lId) {
        EXPECT_EQ(modGlobals::g_oPlayers->ItemById(lId)->iSuspend, 0) << lId;
        EXPECT_DOUBLE_EQ(modGlobals::g_oPlayers->ItemById(lId)->dGPA, 2.0) << lId;
    }
    // An average of exactly 2.0 last term is not under 2.00, so player 7 is no candidate. He takes
    // no roll, and his 1.75 stands and makes him a possible candidate for the next term.
    EXPECT_DOUBLE_EQ(modGlobals::g_oPlayers->ItemById(7)->dGPA, 1.75);
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(7)->iSuspend, 0);
    EXPECT_EQ(script.Used(), 18u);
}

// The switch changes what happens to the runner, not which draws are taken: his roll of 1 is still
// used up, but he keeps both his place and his 1.75. The kicker is exempt with or without the
// switch and is passed at 2.00 as before, which takes the fifth draw.
TEST_F(AcademicsTerm, WithSuspensionsOffACandidateStaysOnProbationAndNothingIsMailed) {
    modGlobals::g_oOptions->iAcademics = 0;
    clsPlayer& runner = Student(1, 2, 45, 1.9);
    clsPlayer& kicker = Student(2, 16, 45, 1.9);
    Script script({kLow, Roll(1), kLow, Roll(1), kLow}, 0);
    modAcademics::SendEligibilityReport(1, 1);
    EXPECT_EQ(runner.iSuspend, 0);
    EXPECT_DOUBLE_EQ(runner.dGPA, 1.75);
    EXPECT_DOUBLE_EQ(kicker.dGPA, 2.0);
    EXPECT_EQ(team.dAcademics, 0);
    EXPECT_TRUE(DevLeague::Emails().empty());
}

TEST_F(AcademicsTerm, HoursForPlayersTheComputerLooksAfter) {
    // A human team that leaves the hours to the computer: 10 for a player with
    // none and an average under 2.05, sometimes at a cost of 5 to the pool.
    modGlobals::g_oOptions->SetHumanAcademicsAI(0, 1);
    team.iSeasonHours = 50;
    clsPlayer& weak = Student(1, 2, 45, 2.04);
    clsPlayer& fine = Student(2, 2, 45, 2.05);
    // The first draw settles whether the ten hours cost the pool anything, and here they do: 50
    // becomes 45. The other two are the term draws of the two players. The player at 2.05 gets no
    // hours, so his score stays at 10 and he lands on 1.75.
    Script script({Draw(1, 3, 1), kLow, kLow}, 0);
    modAcademics::UpdateTermGPAs(1);
    EXPECT_DOUBLE_EQ(weak.dGPA, 1.85) << "score 13.3 with ten hours";
    EXPECT_DOUBLE_EQ(fine.dGPA, 1.75);
    EXPECT_EQ(team.iSeasonHours, 45);

    // A computer team's players get hours by their overall.
    modGlobals::g_oConfig->SetTeamHuman(0, 1);
    // Both earlier players have to go, or they would take draws from the two-draw scripts below.
    team.RosterPlayer()->Delete("1");
    team.RosterPlayer()->Delete("2");
    struct Case {
        double dOverall, dDraw, dGPA;
    };
    // Score 8 plus hours / 3: 7 hours lift it past 10, 6 do not.
    std::int32_t lId = 10;
    // The averages reveal the hours indirectly. With 6 hours the score is 8 + 2 = 10, still the
    // lower band and 1.75; with 7 it is 10.33 and 1.85. So an overall of 60 can reach 7 hours with
    // a high draw, 61 stays at 6 or fewer with a low one, and 71 and 81 get at least 7 even then.
    // Last term's 3.0 does not keep these players from getting hours.
    for (const Case& c : {Case{60, kHigh, 1.85}, Case{61, kLow, 1.75}, Case{71, kLow, 1.85}, Case{81, kLow, 1.85}}) {
        clsPlayer& p = Student(++lId, 2, 43, 3.0);
        p.CurrOverall = c.dOverall;
        Script hours({c.dDraw, kLow}, 0);
        modAcademics::UpdateTermGPAs(1);
        EXPECT_DOUBLE_EQ(p.dGPA, c.dGPA) << c.dOverall;
        team.RosterPlayer()->Delete(std::to_string(lId));
    }
    EXPECT_EQ(team.iSeasonHours, 45) << "a computer team's hours cost no pool";
}

// The charts hold plain player ids, so none of the ids used here needs a player behind it. Id 7 is
// spread over the offense, defense and special teams charts, with neighbours that have to stay as
// they are.
TEST_F(AcademicsTerm, ASuspendedPlayerLeavesEveryChartWhereHeStood) {
    auto& off = *team.OffDepth();
    auto& st = *team.STDepth();
    for (std::int16_t e = 1; e <= 5; ++e) off.SetQB(e, 100 + e);
    off.SetQB(2, 7);
    off.SetShortQB(1, 7);
    team.DefDepth()->SetSS(5, 7);
    st.SetHolder(1, 7);
    st.SetCoverage(12, 7);
    st.SetCoverage(11, 8);
    modAcademics::RemoveFromDepthCharts(7, 1);
    EXPECT_EQ(off.GetQB(1), 101);
    // The entry is emptied to 0 and the ones below do not move up: 103 is still third and 105
    // still fifth.
    EXPECT_EQ(off.GetQB(2), 0);
    EXPECT_EQ(off.GetQB(3), 103);
    EXPECT_EQ(off.GetQB(5), 105);
    EXPECT_EQ(off.GetShortQB(1), 0);
    EXPECT_EQ(team.DefDepth()->GetSS(5), 0);
    EXPECT_EQ(st.GetHolder(1), 0);
    EXPECT_EQ(st.GetCoverage(12), 0);
    EXPECT_EQ(st.GetCoverage(11), 8);
}

// --- Reports ---------------------------------------------------------------------

TEST_F(AcademicsTerm, TheReportNamesFiveReturnsAndEveryNewSuspension) {
    // Seven served a suspension and now pass; two at new positions fail twice.
    std::vector<double> draws;
    // A mind of 60 scores 25, which even a low draw turns into an average over 2.00. These seven
    // therefore pass with one draw each and are never rolled for.
    for (std::int32_t lId = 1; lId <= 7; ++lId) {
        Student(lId, static_cast<std::int16_t>(lId), 60, 2.5).iSuspend = 1;
        draws.push_back(kLow);
    }
    Student(8, 9, 45, 1.9);
    Student(9, 10, 45, 1.9);
    for (int i = 0; i < 2; ++i) {
        draws.push_back(kLow);
        // A roll of 50 would spare a sixth candidate, but these two are the first of the term, and
        // the first five are suspended whatever they roll.
        draws.push_back(Roll(50));
    }
    Script script(draws, 0);
    modAcademics::SendEligibilityReport(1, 1);

    const auto mails = DevLeague::Emails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].sFrom, "AD Ruth Hale");
    EXPECT_EQ(mails[0].sSubject, "Lakeview academic eligibility report");
    // The list of returning players stops after five names, while the suspended are all listed. A
    // blank line parts the two lists, and the message ends without a line break.
    EXPECT_EQ(mails[0].sMessage,
              "The following Lakeview players are now eligible to return from their academic suspensions:\r\n"
              "QB First1 Last1\r\nRB First2 Last2\r\nFB First3 Last3\r\nWR First4 Last4\r\nTE First5 Last5\r\n\r\n"
              "The following Lakeview players are now suspended:\r\nDE First8 Last8\r\nDT First9 Last9");
    EXPECT_EQ(mails[0].iWeek, 6);
    EXPECT_EQ(mails[0].sStage, "SN");
    EXPECT_EQ(mails[0].iCategory, 3);
    EXPECT_EQ(mails[0].iTeam, 1);
    EXPECT_EQ(mails[0].iImportance, 1);
    // The sixth returning player is missing from the mail but is back in action nonetheless: the
    // limit applies to the names, not to the returns.
    EXPECT_EQ(modGlobals::g_oPlayers->ItemById(6)->Active, 1);
}

TEST_F(AcademicsTerm, AReportWithReturnsOnlyOrNothingAtAll) {
    Student(1, 1, 60, 2.5).iSuspend = 1;
    {
        Script script({kLow}, 0);
        modAcademics::SendEligibilityReport(1, 1);
    }
    {
        // The first report has already ended the suspension, so in this second run the same player
        // passes as an ordinary student. With nobody returning and nobody suspended, the mail
        // carries the good news instead.
        Script script({kLow}, 0);
        modAcademics::SendEligibilityReport(1, 1);
    }
    const auto mails = DevLeague::Emails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].sMessage,
              "The following Lakeview players are now eligible to return from their academic suspensions:\r\n"
              "QB First1 Last1");
    EXPECT_EQ(mails[1].sMessage, "Good News! No Lakeview players have been declared academically ineligible!");
}

TEST_F(AcademicsTerm, EveryTeamIsUpdatedAndOnlyHumanTeamsAndTheUsersAreMailed) {
    league.AddTeam(2);
    league.AddTeam(3);
    // Any value but 0 seems to do for a human team, since 2 works here. Team 2 is left to the
    // computer, so its player is graded but it gets no mail.
    modGlobals::g_oConfig->SetTeamHuman(2, 3);
    Student(1, 2, 60, 3.0);
    league.AddPlayer(2, 2, 2).dGPA = 3.0;
    league.AddPlayer(3, 2, 3).dGPA = 3.0;
    Script script({}, 20);
    modAcademics::CheckPlayerGPAs();
    std::vector<int> teams;
    for (const auto& mail : DevLeague::Emails()) teams.push_back(mail.iTeam);
    EXPECT_EQ(teams, (std::vector<int>{1, 3}));
    for (std::int32_t lId = 1; lId <= 3; ++lId)
        EXPECT_NE(modGlobals::g_oPlayers->ItemById(lId)->dGPA, 3.0) << lId;
}

// Team 2 has no human coach and gets no notice, yet its player is freed as well. Both the
// suspension and the Active flag have to be reset.
TEST_F(AcademicsTerm, ThePostseasonLiftsEverySuspensionWithANotice) {
    league.AddTeam(2);
    Student(1, 2, 45, 1.5).iSuspend = 1;
    modGlobals::g_oPlayers->ItemById(1)->Active = 0;
    clsPlayer& other = league.AddPlayer(2, 2, 2);
    other.iSuspend = 1;
    other.Active = 0;
    modGlobals::g_oConfig->iWeek = 16;
    modAcademics::LiftSuspensions();
    for (std::int32_t lId = 1; lId <= 2; ++lId) {
        EXPECT_EQ(modGlobals::g_oPlayers->ItemById(lId)->iSuspend, 0);
        EXPECT_EQ(modGlobals::g_oPlayers->ItemById(lId)->Active, 1);
    }
    // Lifting a suspension grades nobody: the average stays at 1.5, and no draws are scripted for
    // it.
    EXPECT_DOUBLE_EQ(modGlobals::g_oPlayers->ItemById(1)->dGPA, 1.5);
    auto mails = DevLeague::Emails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].iTeam, 1);
    EXPECT_EQ(mails[0].sMessage, "With the postseason coming up, we have been able to lift the suspensions for all players.");
    EXPECT_EQ(mails[0].sSubject, "Lakeview academic eligibility report");

    modGlobals::g_oOptions->iAcademics = 0;
    modAcademics::LiftSuspensions();
    EXPECT_EQ(DevLeague::Emails().size(), 1u);
}

// The starting average rests on intelligence alone, with a score of intelligence - 40. Up to 20 it
// is 1.65 plus 0.85 times the draw. Above that it is a quotient, and unlike a term average it is
// not rounded: 61 gives 21 / 9.1, about 2.3077.
TEST(AcademicsStart, ANewPlayersAverageComesFromHisIntelligence) {
    DevLeague league;
    clsPlayer& p = league.AddPlayer(1, 2, 0);
    struct Case {
        std::int16_t iIntelligence;
        std::vector<double> draws;
        double dGPA;
    };
    // An intelligence of 80 scores 40, and 40 / 9.1 is about 4.4. That is over 4, so a second draw
    // sets the average to 3.2 plus 0.8 times the draw.
    const Case cases[] = {
        {60, {kLow}, 1.65}, {60, {kHigh}, 1.65 + 0.85 * kHigh}, {61, {kLow}, 21 / 9.1},
        {80, {kLow, kLow}, 3.2}, {80, {kHigh, kHigh}, 3.2 + 0.8 * kHigh},
    };
    for (const Case& c : cases) {
        p.PlayerAttr().Intelligence = c.iIntelligence;
        Script draws(c.draws, 0);
        modAcademics::SetInitialGPA(p);
        EXPECT_DOUBLE_EQ(p.dGPA, c.dGPA) << c.iIntelligence;
    }
}

// --- Study hall hours --------------------------------------------------------------

class AcademicsStudyHall : public ::testing::Test {
protected:
    AcademicsStudyHall() {
        league.OpenStatsDatabase();
        auto& cfg = *modGlobals::g_oConfig;
        cfg.iWeek = 2;
        cfg.iYear = 2011;
    }
    DevLeague league;
};

TEST_F(AcademicsStudyHall, ThePoolComesFromTheDirectorAndTheTutors) {
    struct Case {
        std::int16_t iDirector;
        std::int32_t lTutors;
        std::vector<double> draws;
        std::int16_t iHours;
    };
    // Each expected pool is the director's share plus the tutors' share, drawn in that order.
    // Directors up to 40 give a fixed 64 and take no draw, which is why those cases list only one.
    // For a director of 55 and 85000 for tutors, 70 + 25 makes 95 hours.
    const Case cases[] = {
        {40, 0, {kLow}, 64 + 5},              {41, 0, {kLow, kLow}, 67 + 5},
        {80, 0, {kLow, kLow}, 77 + 5},        {80, 0, {kHigh, kLow}, 81 + 5},
        {81, 0, {kLow, kLow}, 80 + 5},        {81, 100000, {kHigh, kHigh}, 84 + 36},
        {0, 100000, {kLow}, 64 + 31},         {55, 85000, {kLow, kHigh}, 70 + 25},
        {65, 70000, {kLow, kLow}, 73 + 12},   {75, 55000, {kLow, kHigh}, 77 + 12},
        {95, 54999, {kLow, kHigh}, 80 + 10},
    };
    std::int16_t iTeam = 1;
    for (const Case& c : cases) {
        clsTeam& t = league.AddTeam(iTeam);
        t.Tutors = c.lTutors;
        t.iSeasonHours = 12; // last season's rest does not carry over
        modGlobals::g_aoAD[iTeam].iAcademics = c.iDirector;
        Script draws(c.draws, 0);
        modRanking::SetStudyHallHours();
        EXPECT_EQ(t.iSeasonHours, c.iHours) << "director " << c.iDirector << ", tutors " << c.lTutors;
        // The team is removed before the next case so that the next call draws for one team only.
        // The increment happens after the number is used, so the following case gets a new team
        // and its own director entry.
        modGlobals::g_oTeams->Delete(std::to_string(iTeam++));
    }
    EXPECT_TRUE(DevLeague::Emails().empty()) << "computer teams get no letter";
}

TEST_F(AcademicsStudyHall, EveryHumanCoachGetsTheLetterWhateverTheOption) {
    league.AddTeam(1);
    league.AddTeam(2);
    modGlobals::g_oConfig->SetTeamHuman(1, 2);
    modGlobals::g_oOptions->iAcademics = 0;
    // All draws are kHigh, so team 2's result does not depend on how many of them team 1 takes: 64
    // from the director plus 10 from the tutors, the 74 hours named in the letter.
    Script draws({kHigh, kHigh, kHigh}, 0); // team 2's empty director draws nothing
    modRanking::SetStudyHallHours();
    EXPECT_EQ(modGlobals::g_oTeams->ItemById(2)->iSeasonHours, 64 + 10);
    const auto mails = DevLeague::Emails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].iTeam, 2);
    // No director has been named in this fixture, so the sender is the bare title, without the
    // name that follows it in the eligibility reports.
    EXPECT_EQ(mails[0].sFrom, "AD");
    EXPECT_EQ(mails[0].sSubject, "2011 Academic study hall hours");
    EXPECT_EQ(mails[0].sStage, "SN");
    EXPECT_EQ(mails[0].iCategory, 3);
    EXPECT_EQ(mails[0].iImportance, 0);
    EXPECT_EQ(mails[0].iButton, 3);
    EXPECT_EQ(mails[0].iWeek, 2);
    EXPECT_EQ(mails[0].sMessage,
              "You will have 74 total hours available for extra study hall time during the season.The academic prestige "
              "of your school, combined with the prior season's classroom performance, as well as the amount allocated "
              "to Academic tutors in the budget phase determines this amount.\r\nEvery three weeks you will get updated "
              "Academic probation lists that show players in danger of being suspended. You may use up to 15 of the "
              "allotted hours on any individual player at the start of that three week period. If that player ends up "
              "with a GPA higher than 2.0 for that timeframe, he will be removed from the probation list.\r\nYou must "
              "adjust the hours allocated during the week the academic probation lists are released. You will get email "
              "reminders during weeks 3, 6, 9 and 12, as well as a checklist item on the main stage menu that is linked "
              "to the academic probation screen.\r\nSpend your hours wisely as the total seen in the probation screen "
              "must last you all four update sessions in the entire 15-week grading period.\r\n\r\nTo set your first "
              "period's study hall hours, click the 'Take Action' button on the email.");
}

TEST_F(AcademicsStudyHall, TheReminderIsOneMailForEveryInbox) {
    league.AddTeam(1);
    league.AddTeam(2);
    modGlobals::g_oConfig->iWeek = 9;
    modRanking::SendStudyHallReminder();
    const auto mails = DevLeague::Emails();
    ASSERT_EQ(mails.size(), 1u);
    // Team 0 stands for every inbox. Two teams exist and neither is human, but there is still
    // exactly one mail and not one per team.
    EXPECT_EQ(mails[0].iTeam, 0);
    EXPECT_EQ(mails[0].iButton, 3);
    EXPECT_EQ(mails[0].iWeek, 9);
    EXPECT_EQ(mails[0].sSubject, "2011 Study hall hours allocation");
    EXPECT_EQ(mails[0].sMessage,
              "Don't forget to check your academic probation list and allocate study hall hours to players who may need "
              "some extra help to stay eligible. To go directly to this screen, click the 'Take Action' button on this "
              "email.");
}

} // namespace
