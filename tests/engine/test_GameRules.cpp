// The rules of one action, each on a game state built for the case: down and
// distance, the clock with the end-of-half time-outs, onside and try choices,
// scoring with its drive summaries, the penalty decision and the blow-out.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "support/EngineFixture.h"
#include "engine/modPenalty.h"
#include "engine/modSTEngine.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine_test;
using namespace modSimEngine;

namespace {

// Every draw in the middle of its range: RandomInteger(lo, hi) gives lo + (hi - lo + 1) / 2.
platform::ScriptedRandom Middle(std::size_t n = 20) { return platform::ScriptedRandom(std::vector<double>(n, 0.5)); }

// Both totals go into period 1 whatever quarter the clock shows, so a margin set here is the whole
// game's as long as no other period holds points.
void Score(int iHome, int iAway) {
    G().SetHomeScore(1, static_cast<std::int16_t>(iHome));
    G().SetAwayScore(1, static_cast<std::int16_t>(iAway));
}

} // namespace

// ---------------------------------------------------------------- down and distance

TEST(GameRules, DownAndDistanceAfterAPlay) {
    EngineFixture f;
    // Each row gives the state before the play, what the play did, and the state expected after
    // it. The rows are filled by position, so a new field must go at the end or every row shifts.
    struct Case {
        const char* sName;
        const char *sBall, *sField;
        // The yard line is the spot before the gain, and the call moves the ball. From the own 40,
        // 15 yards make 55, which is past midfield and so becomes the other side's 45.
        int iYardline, iDown, iDistance, iYards, iFlag;
        // An interception moves the spot by 8 but leaves the down and distance alone and books no
        // first down. The two special-team rows do not turn the ball over here: with iSTPlay 1 the
        // down goes to 5, with 2 it stays at 4.
        int iInt = 0, iPAccept = 0, iSTPlay = 0;
        // The ids 9 and 8 only have to be other than 0. A runner books the first down as a run and
        // a passer as a pass, but an accepted penalty comes before both, as the row with runner 9
        // and iFDPen 1 shows.
        std::int32_t lRunner = 0, lPasser = 0;
        const char *sBallAfter, *sFieldAfter;
        // Inside the 10 the new distance is the way to the goal: from the 9, a gain of 3 gives
        // first and 6. After the turnover on downs at the 6 it is still 10.
        int iYardlineAfter, iDownAfter, iDistanceAfter;
        int iFDRun = 0, iFDPass = 0, iFDPen = 0;
    } cases[] = {
        {"third and 7, run of 7", "Home", "Home", 40, 3, 7, 7, 0, 0, 0, 0, 9, 0, "Home", "Home", 47, 1, 10, 1},
        {"third and 7, pass of 7", "Home", "Home", 40, 3, 7, 7, 0, 0, 0, 0, 0, 8, "Home", "Home", 47, 1, 10, 0, 1},
        {"first and goal inside the 10", "Home", "Away", 9, 3, 3, 3, 0, 0, 0, 0, 9, 0, "Home", "Away", 6, 1, 6, 1},
        {"accepted penalty", "Home", "Home", 40, 2, 5, 15, 0, 0, 1, 0, 9, 0, "Home", "Away", 45, 1, 10, 0, 0, 1},
        {"interception past the line", "Home", "Home", 40, 3, 5, 8, 0, 1, 0, 0, 0, 8, "Home", "Home", 48, 1, 5},
        {"turnover on downs near the goal", "Home", "Home", 5, 4, 2, 1, 0, 0, 0, 0, 9, 0, "Away", "Home", 6, 1, 10},
        {"penalty yards on fourth down", "Home", "Home", 30, 4, 5, -10, 1, 0, 0, 0, 0, 0, "Home", "Home", 20, 4, 15},
        {"short field-goal try", "Home", "Away", 20, 4, 5, 0, 0, 0, 0, 1, 0, 0, "Home", "Away", 20, 5, 5},
        {"short punt", "Home", "Home", 20, 4, 5, 0, 0, 0, 0, 2, 0, 0, "Home", "Home", 20, 4, 5},
    };
    for (const Case& c : cases) {
        // A fresh state for each row also sets the first-down counters back, since the checks
        // below compare them with 0 or 1 and not with a difference.
        StartGameState();
        Situation(c.sBall, c.sField, c.iYardline, c.iDown, c.iDistance);
        clsGameInfo& g = G();
        g.iYardage = static_cast<std::int16_t>(c.iYards);
        g.iInt = static_cast<std::int16_t>(c.iInt);
        g.iPAccept = static_cast<std::int16_t>(c.iPAccept);
        g.iSTPlay = static_cast<std::int16_t>(c.iSTPlay);
        g.lRunner = c.lRunner;
        g.lPasser = c.lPasser;
        // A flag of 1 marks the yards as a penalty's: fourth and 5 with 10 yards lost becomes
        // fourth and 15, with the down repeated and no turnover.
        AdvanceDownAndDistance(static_cast<std::int16_t>(c.iFlag));
        EXPECT_EQ(g.sTeamWBall, c.sBallAfter) << c.sName;
        EXPECT_EQ(g.sField, c.sFieldAfter) << c.sName;
        EXPECT_EQ(g.iYardline, c.iYardlineAfter) << c.sName;
        EXPECT_EQ(g.iDown, c.iDownAfter) << c.sName;
        EXPECT_EQ(g.iDistance, c.iDistanceAfter) << c.sName;
        EXPECT_EQ(g.iFDRun, c.iFDRun) << c.sName;
        EXPECT_EQ(g.iFDPass, c.iFDPass) << c.sName;
        EXPECT_EQ(g.iFDPen, c.iFDPen) << c.sName;
    }
    // The turnover on downs opened a drive for the new offence at that spot.
    StartGameState();
    // The table ended on another row, so the turnover is played again: fourth and 2 at the own 5
    // with a gain of 1 fails at the 6.
    Situation("Home", "Home", 5, 4, 2);
    G().iYardage = 1;
    G().iSecondsLeft = 321;
    AdvanceDownAndDistance(0);
    // The start is counted in yards to the goal for the side that takes over: the home side's 6 is
    // 6 yards out for the visitors. The drive's start time is the clock as it stands at that
    // moment.
    EXPECT_EQ(g_oPossession->StartField, 6);
    EXPECT_EQ(g_oPossession->StartTime, 321);
}

TEST(GameRules, MarginIsTheSideWithTheBallsLead) {
    EngineFixture f;
    Score(21, 17);
    // The score stays the same and only the ball changes sides, so the sign must flip: 21-17 is 4
    // for the home side and -4 for the visitors.
    G().sTeamWBall = "Home";
    EXPECT_EQ(GetScoreMargin(), 4);
    G().sTeamWBall = "Away";
    EXPECT_EQ(GetScoreMargin(), -4);
}

// ---------------------------------------------------------------- the run-off of an ordinary snap

TEST(GameRules, EndOfHalfClockManagement) {
    EngineFixture f;
    struct Case {
        const char* sName;
        int iQuarter, iSeconds;
        const char *sBall, *sField;
        int iYardline, iDown, iDistance, iYards, iHome, iAway;
        // The time-outs left decide most rows. With the trailing visitors on defence at 60
        // seconds, 3 left give a run-off of 8 and a time-out, while none left let 25 seconds go.
        int iHomeTO, iAwayTO;
        int iUserSide; // 1 away, 2 home: the user calls that side's plays
        // iTimeoutSide uses the same numbers as iUserSide, 1 for the visitors and 2 for the home
        // side, with 0 for no time-out. It can be the defence or the offence: in the row in range,
        // the home side has the ball and stops the clock itself.
        int iRunOff, iTimeoutSide, iSpike;
    } cases[] = {
        {"4th, leader runs, trailer stops the clock", 4, 60, "Home", "Home", 40, 2, 10, 3, 21, 17, 3, 3, 0, 8, 1, 0},
        {"4th, trailer has no time-outs", 4, 60, "Home", "Home", 40, 2, 10, 3, 21, 17, 3, 0, 0, 25, 0, 0},
        {"4th, the user's side never spends one", 4, 60, "Home", "Home", 40, 2, 10, 3, 21, 17, 3, 3, 1, 25, 0, 0},
        {"4th, trailer without time-outs plans a spike", 4, 35, "Away", "Away", 30, 2, 10, 3, 17, 14, 3, 0, 0, 9, 0, 1},
        {"2nd, far from the goal the defence stops it", 2, 50, "Home", "Home", 25, 2, 8, 2, 0, 0, 3, 3, 0, 8, 1, 0},
        {"2nd, far from the goal without time-outs", 2, 50, "Home", "Home", 25, 2, 8, 2, 0, 0, 3, 0, 0, 25, 0, 0},
        {"2nd, no 30-second limit when the visitor has it", 2, 25, "Away", "Away", 30, 3, 9, 3, 0, 0, 3, 3, 0, 8, 2, 0},
        {"2nd, the visitor's defence keeps 30 seconds", 2, 25, "Home", "Home", 30, 3, 9, 3, 0, 0, 3, 3, 0, 13, 0, 0},
        {"2nd, in range the offence stops the clock", 2, 45, "Home", "Away", 30, 1, 10, 4, 0, 0, 3, 3, 0, 8, 2, 0},
        {"2nd, no spike with 40 seconds or more", 2, 45, "Home", "Away", 30, 1, 10, 4, 0, 0, 0, 3, 0, 13, 0, 0},
        {"early in the game a run", 1, 600, "Home", "Home", 30, 1, 10, 4, 0, 0, 3, 3, 0, 30, 0, 0},
    };
    for (const Case& c : cases) {
        StartGameState();
        // The script is built anew for each row, so that no row depends on how many draws the one
        // before it used. It is declared before the scope and therefore outlives it.
        auto dice = Middle();
        platform::RandomSourceScope scope(dice);
        Clock(c.iQuarter, c.iSeconds);
        Situation(c.sBall, c.sField, c.iYardline, c.iDown, c.iDistance);
        Score(c.iHome, c.iAway);
        clsGameInfo& g = G();
        // Every row is a run, so no incomplete pass stops the clock and the run-off depends on the
        // situation alone.
        g.iOPlayType = 1;
        g.iYardage = static_cast<std::int16_t>(c.iYards);
        g.iHomeTO = static_cast<std::int16_t>(c.iHomeTO);
        g.iAwayTO = static_cast<std::int16_t>(c.iAwayTO);
        // Nothing in this loop clears the entry again. Later rows in which the visitors do spend a
        // time-out rely on StartGameState for that.
        if (c.iUserSide > 0)
            g_aiUserCalls[static_cast<std::size_t>(c.iUserSide)] = 1;
        // The run-off comes back through this argument, which the call takes by reference.
        std::int16_t iRunOff = 0;
        modPenalty::RunOffClock(iRunOff);
        EXPECT_EQ(iRunOff, c.iRunOff) << c.sName;
        EXPECT_EQ(g_iTimeoutSide, c.iTimeoutSide) << c.sName;
        EXPECT_EQ(g_iSpikeAfterPlay, c.iSpike) << c.sName;
        // Naming a side is not enough, the time-out must also be taken off: 3 and 3 left become 5
        // in all, a difference of 1, and rows without a time-out must leave both counts alone.
        const int iSpent = (c.iHomeTO - g.iHomeTO) + (c.iAwayTO - g.iAwayTO);
        EXPECT_EQ(iSpent, c.iTimeoutSide != 0 ? 1 : 0) << c.sName;
    }
}

TEST(GameRules, RunOffByPlayTypeOutsideTheLastMinutes) {
    EngineFixture f;
    struct Case {
        // A completed pass costs more time as the type goes from 3 to 5: 23, 26 and 29 seconds. An
        // incomplete one costs the middle of 15 to 20, which is 15 + 3 = 18. Types 0, 1 and 2 give
        // 30 although iComplete is 0, so that field matters for passes only.
        int iPlayType, iComplete, iRunOff;
    } cases[] = {{1, 0, 30}, {2, 0, 30}, {3, 1, 23}, {4, 1, 26}, {5, 1, 29}, {4, 0, 18}, {0, 0, 30}};
    for (const Case& c : cases) {
        StartGameState();
        auto dice = Middle();
        platform::RandomSourceScope scope(dice);
        // Ten minutes left in the third quarter keeps the end-of-half rules out of play.
        Clock(3, 600);
        Situation("Home", "Home", 30, 1, 10);
        G().iOPlayType = static_cast<std::int16_t>(c.iPlayType);
        G().iComplete = static_cast<std::int16_t>(c.iComplete);
        std::int16_t iRunOff = 0;
        modPenalty::RunOffClock(iRunOff);
        EXPECT_EQ(iRunOff, c.iRunOff) << c.iPlayType << "/" << c.iComplete;
    }
}

// ---------------------------------------------------------------- the clock after an action

TEST(GameRules, ClockAfterKicksFoulsAndTheTwoMinuteMark) {
    EngineFixture f;
    struct Case {
        const char* sName;
        // A penalty code of 0 stands for no foul. Codes 4 and 2 stop the play before the snap, so
        // those rows must leave the clock at 600.
        int iQuarter, iSeconds, iAction, iTB, iPenaltyCode;
        // Two rows show the two-minute mark. From 128 the 18 seconds would leave 110, and the
        // clock is held at 111. From 62 the late draw of 7 leaves 55, which is kept, yet the mark
        // still counts as done.
        int iSecondsAfter, iTwoMinuteDone;
    } cases[] = {
        {"kickoff touchback early", 1, 600, 1, 1, 0, 582, 0},
        {"kickoff touchback late", 2, 60, 1, 1, 0, 53, 1},
        {"free kick touchback", 1, 600, 3, 1, 0, 600, 0},
        {"false start", 1, 600, 0, 0, 4, 600, 0},
        {"delay of game", 1, 600, 0, 0, 2, 600, 0},
        {"play reaching 110 at the mark", 2, 128, 0, 0, 0, 111, 1},
        {"play reaching 55 at the mark", 4, 62, 0, 0, 0, 55, 1},
    };
    for (const Case& c : cases) {
        StartGameState();
        auto dice = Middle();
        platform::RandomSourceScope scope(dice);
        Clock(c.iQuarter, c.iSeconds);
        Situation("Home", "Home", 30, 2, 10);
        clsGameInfo& g = G();
        g.iAction = static_cast<std::int16_t>(c.iAction);
        g.iTB = static_cast<std::int16_t>(c.iTB);
        g.iOPlayType = 3; // an incomplete pass: 15 to 20 early, 6 to 8 late
        // The order must be set along with the code, team and text, as the foul is entered here by
        // hand and not drawn by a play.
        if (c.iPenaltyCode > 0) {
            g.SetPenaltyOrder(1, 1);
            g.SetPenaltyIndex(1, c.iPenaltyCode);
            g.SetPenaltyTeam(1, "Offense");
            g.SetPenaltyMes(1, "False Start, 5 yards");
        }
        // RunClock takes this by reference and may turn it off, as a kneel does, so it has to be a
        // variable set afresh before the call.
        bool bWrite = true;
        RunClock(bWrite);
        EXPECT_EQ(g.iSecondsLeft, c.iSecondsAfter) << c.sName;
        EXPECT_EQ(g_iTwoMinuteDone, c.iTwoMinuteDone) << c.sName;
    }
}

TEST(GameRules, AKneelLosesNoYardsNearTheOwnGoal) {
    EngineFixture f;
    // From the own 10 a kneel loses 2 yards. From the 2 the same loss would put the ball on the
    // goal line, so it loses none.
    for (const auto& [iYardline, iYards] : {std::pair{2, 0}, std::pair{10, -2}}) {
        StartGameState();
        auto dice = Middle();
        platform::RandomSourceScope scope(dice);
        Clock(4, 300);
        Situation("Home", "Home", iYardline, 1, 10);
        // The call alone makes the play: no play type or runner is set, and RunClock itself fills
        // in the yards and names the first quarterback as the runner.
        g_iKneelCall = 1;
        bool bWrite = true;
        EXPECT_EQ(RunClock(bWrite), 30);
        EXPECT_FALSE(bWrite);
        EXPECT_EQ(G().iYardage, iYards);
        EXPECT_EQ(G().lRunner, Home().OffDepth()->GetQB(1));
    }
}

// In a watched game RunClock returns only the part taken off at once and keeps the rest in
// g_iDeferredRunOff.
TEST(GameRules, AWatchedGameHoldsBackMostOfTheRunOff) {
    EngineFixture f;
    auto dice = Middle();
    platform::RandomSourceScope scope(dice);
    g_iWatchMode = 1;
    Clock(3, 600);
    Situation("Home", "Home", 30, 1, 10);
    G().iOPlayType = 1;
    bool bWrite = true;
    EXPECT_EQ(RunClock(bWrite), 9); // a 30-second run shows 8 to 10 at once
    EXPECT_EQ(G().iSecondsLeft, 591);
    // The two parts must add up to the full run-off: 30 - 9 = 21. Losing either part would make
    // watched games longer or shorter than simulated ones.
    EXPECT_EQ(g_iDeferredRunOff, 21);

    StartGameState();
    g_iWatchMode = 1;
    // 12 - 9 leaves 3 seconds, fewer than the 21 held back, so the clock goes straight to 0
    // instead of showing time that is already spent.
    Clock(3, 12);
    Situation("Home", "Home", 30, 1, 10);
    G().iOPlayType = 1;
    RunClock(bWrite);
    EXPECT_EQ(G().iSecondsLeft, 0); // 3 seconds left with time still held back
}

TEST(GameRules, APlannedSpikeCostsADownExceptOnThirdDownBeforeTheFourthQuarter) {
    EngineFixture f;
    // Each triple is the quarter, the down and the down after the spike. Only the first keeps its
    // down: third down in the second quarter stays third, while in the fourth quarter it becomes
    // fourth.
    for (const auto& [iQuarter, iDown, iDownAfter] : {std::tuple{2, 3, 3}, std::tuple{2, 2, 3}, std::tuple{4, 3, 4}}) {
        StartGameState();
        Clock(iQuarter, 30);
        G().iDown = static_cast<std::int16_t>(iDown);
        g_iSpikeAfterPlay = 1;
        ApplyPlannedSpike();
        EXPECT_EQ(G().iDown, iDownAfter) << iQuarter << "/" << iDown;
        // The plan is used up even when the down stays, or the next call would spike again.
        EXPECT_EQ(g_iSpikeAfterPlay, 0);
    }
}

// ---------------------------------------------------------------- onside kicks and tries

TEST(GameRules, OnsideKickByTheClockAndTheKickingSidesMargin) {
    EngineFixture f;
    struct Case {
        // The rows come in pairs around each limit. At 100 seconds 3 behind is not enough and 4
        // is, at 200 seconds the step lies between 14 and 15, and at 89 seconds a single point
        // will do. At 245 seconds even 30 behind brings no onside kick, nor does any row outside
        // the fourth quarter.
        int iQuarter, iSeconds, iMargin, iOnside;
    } cases[] = {{4, 100, -3, 0}, {4, 100, -4, 1}, {4, 200, -14, 0}, {4, 200, -15, 1}, {4, 245, -30, 0},
                 {4, 89, -1, 1},  {4, 89, 0, 0},   {4, 130, -9, 1},  {5, 50, -7, 0},   {3, 50, -7, 0}};
    for (const Case& c : cases) {
        StartGameState();
        Clock(c.iQuarter, c.iSeconds);
        // The side with the ball is the one about to kick, so the margin is counted from its view.
        G().sTeamWBall = "Home";
        // The margin is turned into a score with one side at 0: -4 becomes 0-4 and a margin of 0
        // becomes 0-0.
        Score(c.iMargin > 0 ? c.iMargin : 0, c.iMargin < 0 ? -c.iMargin : 0);
        EXPECT_EQ(ShouldOnsideKick(), c.iOnside) << c.iSeconds << " " << c.iMargin;
    }
}

TEST(GameRules, TryChoiceByPeriodAndMargin) {
    EngineFixture f;
    struct Case {
        // A choice of 2 goes for two points. The margin is the one before the try: 2 behind can
        // tie, so it goes for two. In the third overtime the choice is 2 even when level or 6
        // ahead, where the second overtime still gives 1 at 6 ahead.
        int iQuarter, iNumOT, iMargin, iChoice;
    } cases[] = {{2, 0, 1, 1},  {3, 0, 1, 2},  {3, 0, 0, 1},  {3, 0, -2, 2}, {4, 0, -10, 2}, {4, 0, 7, 1},
                 {4, 0, 19, 2}, {5, 1, -2, 2}, {5, 2, 6, 1},  {5, 3, 6, 2},  {5, 3, 0, 2}};
    for (const Case& c : cases) {
        StartGameState();
        Clock(c.iQuarter, 300);
        G().iNumOT = static_cast<std::int16_t>(c.iNumOT);
        G().sTeamWBall = "Away";
        // The visitors have the ball here, so the signs are the reverse of the onside test's: a
        // positive margin is the away side's score.
        Score(c.iMargin < 0 ? -c.iMargin : 0, c.iMargin > 0 ? c.iMargin : 0);
        EXPECT_EQ(ChooseTry(), c.iChoice) << c.iQuarter << " " << c.iNumOT << " " << c.iMargin;
        // The two functions must agree in the four quarters. The overtime rows are checked through
        // ChooseTry alone.
        if (c.iQuarter < 5) {
            EXPECT_EQ(modSTEngine::ShouldGoForTwo(), c.iChoice);
        }
    }
}

// ---------------------------------------------------------------- scoring and drive records

TEST(GameRules, ScoringBooksThePeriodClosesTheDriveAndSetsTheNextAction) {
    EngineFixture f;
    // Real players from the depth chart are needed, because the drive's summary looks up their
    // full names by id.
    const std::int32_t lRunner = Home().OffDepth()->GetRB(1);
    const std::int32_t lQB = Home().OffDepth()->GetQB(1);
    const std::int32_t lReceiver = Home().OffDepth()->GetSE(1);
    const std::string sRunner = modGlobals::g_oPlayers->ItemById(lRunner)->GetFullName();

    // A 75-yard run on a drive that began 60 yards out (a penalty pushed it back).
    StartGameState();
    Clock(2, 400);
    Situation("Home", "Away", 0, 1, 10);
    // The drive's start is put nearer to the goal than the run is long, so that the yards booked
    // show which of the two is used.
    g_oPossession->StartField = 60;
    G().iPoints = 6;
    G().sTeamScore = "Home";
    G().lScoreRunner = lRunner;
    G().iYardage = 75;
    ApplyScoring(false, 20);
    EXPECT_EQ(G().GetHomeScore(2), 6);
    EXPECT_EQ(G().iAction, 2);
    auto pDrive = g_oDriveList.ItemById(1);
    // The pointer is used in the checks that follow, so a missing drive has to end the test here.
    ASSERT_TRUE(pDrive);
    EXPECT_EQ(pDrive->sScorePlay, sRunner + " 75 YD Run");
    // The longer of the two counts: the run of 75 beats the 60 yards from the drive's start. The
    // pass further down is the reverse case, where 20 yards do not cut down a drive of 25.
    EXPECT_EQ(pDrive->Yards, 75);
    EXPECT_EQ(pDrive->ScoreType, 6);
    EXPECT_EQ(pDrive->TeamScore, 1);
    EXPECT_EQ(pDrive->Plays, 1);
    // The touchdown closes drive 1 and moves the number on, so the try that follows must still
    // find its way back to the closed drive.
    EXPECT_EQ(g_iDriveNo, 2);

    // The two-point pass after it.
    G().ResetPlay();
    // This marks the next points as a try. They then go into the summary of the drive that scored
    // the touchdown, read below through the same pDrive, instead of closing another one.
    g_iTryState = 1;
    G().iPoints = 2;
    G().sTeamScore = "Home";
    G().lScoreReceiver = lReceiver;
    G().lPasser = lQB;
    ApplyScoring(false, 0);
    EXPECT_EQ(pDrive->XPGood, 2);
    EXPECT_EQ(pDrive->sScorePlay, sRunner + " 75 YD Run (2 Pts - " +
                                      modGlobals::g_oPlayers->ItemById(lReceiver)->GetFullName() + " Pass from " +
                                      modGlobals::g_oPlayers->ItemById(lQB)->GetFullName() + ")");
    EXPECT_EQ(G().GetHomeScore(2), 8);

    // A 20-yard pass on a drive that began 25 out keeps the drive's 25 yards.
    StartGameState();
    Clock(1, 400);
    Situation("Away", "Home", 0, 1, 10);
    g_oPossession->StartField = 25;
    G().iPoints = 6;
    G().sTeamScore = "Away";
    G().lScoreReceiver = lReceiver;
    G().lPasser = lQB;
    G().iYardage = 20;
    ApplyScoring(false, 0);
    EXPECT_EQ(g_oDriveList.ItemById(1)->Yards, 25);

    // An interception returned 45 yards is a drive of its own.
    StartGameState();
    Clock(3, 500);
    // The drive that ended in the interception began 70 yards out and had reached the red zone.
    // Neither fact may pass to the return: it books 45 yards and no red-zone score for the
    // visitors.
    g_oPossession->StartField = 70;
    g_oPossession->StartRedzone = 1;
    G().iPoints = 6;
    G().sTeamScore = "Away";
    G().lScoreIntReturn = lRunner;
    G().iTOReturn = 45;
    ApplyScoring(false, 12);
    pDrive = g_oDriveList.ItemById(1);
    EXPECT_EQ(pDrive->sScorePlay, "45 YD Int Return by " + sRunner);
    EXPECT_EQ(pDrive->Plays, 1);
    EXPECT_EQ(pDrive->Yards, 45);
    // The second argument of ApplyScoring is the play's run-off. The clock already stands at 500,
    // so the return began at 500 + 12 = 512.
    EXPECT_EQ(pDrive->StartTime, 512);
    EXPECT_EQ(g_oAwayStats.RedzoneConv, 0);

    // A safety with no tackler on a stopped run; the side that gave it up kicks from its 25.
    StartGameState();
    Clock(3, 500);
    // The snap's spot gives the drive's yards: stopped in the end zone from the own 2, the side
    // lost 2. With no tackler set, the summary says "Team" in place of a name.
    g_iSnapYardline = 2;
    G().sTeamWBall = "Home";
    G().iPoints = 2;
    G().sTeamScore = "Away";
    G().lRunner = lRunner;
    ApplyScoring(false, 0);
    pDrive = g_oDriveList.ItemById(1);
    EXPECT_EQ(pDrive->sScorePlay, "Team stuffed " + sRunner + " in the end zone for a safety.");
    EXPECT_EQ(pDrive->Yards, -2);
    // The next action depends on the score: 2, a try, after a touchdown, 3, a free kick, after a
    // safety, and 1, a kickoff, after a field goal.
    EXPECT_EQ(G().iAction, 3);
    EXPECT_EQ(G().iYardline, 25);
    EXPECT_EQ(G().sTeamWBall, "Home");

    // A field goal in overtime: period 5, then a kickoff from the 35.
    StartGameState();
    Clock(5, 2000);
    Situation("Home", "Away", 20, 4, 5);
    G().iPoints = 3;
    G().sTeamScore = "Home";
    G().iFGLength = 38;
    ApplyScoring(false, 0);
    EXPECT_EQ(G().GetHomeScore(5), 3);
    // A score in overtime is also flagged in a field of its own, apart from the points in period
    // 5.
    EXPECT_EQ(G().iScoreOT, 1);
    EXPECT_EQ(G().iAction, 1);
    EXPECT_EQ(G().iYardline, 35);
}

TEST(GameRules, ALossBehindTheOwnGoalIsASafetyEvenWithoutATackler) {
    struct Case {
        const char* sField;
        int iYardline, iYardslost;
        bool bSafety;
    } cases[] = {
        {"Home", -1, 0, true},   // past the goal line, no tackler named
        {"Home", 0, -2, true},   // on it after a loss
        {"Home", 0, 0, false},   // on it after a gain of 0 or more
        {"Home", 3, -2, false},
        {"Away", -1, 0, false},  // past the defence's goal line is the engines' score
    };
    for (const Case& c : cases) {
        // No fixture is needed: the rule reads a bare game record and the name of the side with
        // the ball, here always "Home", so its own goal line is the one on the "Home" half.
        clsGameInfo g;
        g.sField = c.sField;
        g.iYardline = static_cast<std::int16_t>(c.iYardline);
        g.iYardslost = static_cast<std::int16_t>(c.iYardslost);
        EXPECT_EQ(IsSafety(g, "Home"), c.bSafety) << c.sField << " " << c.iYardline << " " << c.iYardslost;
    }
}

// ---------------------------------------------------------------- penalties

TEST(GameRules, PenaltyDecisionsAndWhoIsAsked) {
    EngineFixture f;
    struct Case {
        const char* sName;
        int iUser; // the user's side calls plays: 1 away, 2 home
        const char* sBall;
        const char* sRole;
        // With iBallChanged 1 the side now holding the ball was the defence at the snap. That is
        // why the home user with the ball is asked about a foul by the offence.
        int iBallChanged, iCode, iPost, iAnswer; // iAnswer -1: not asked
        const char* sMessage;
        // The result does not simply say accepted or declined. A foul after the play is announced
        // as accepted and still gives -1, the same as a declined one, since the play itself
        // stands.
        int iResult;
    } cases[] = {
        {"offence of the user's opponent", 2, "Away", "Offense", 0, 7, 0, 1, "The Defense will accept the penalty. It is now ", 1},
        {"declined by the user", 2, "Away", "Offense", 0, 7, 0, 0, "The penalty will be declined.", -1},
        // The computer declines 5 yards against a 12-yard gain on second and 10.
        {"the user's own defence", 2, "Away", "Defense", 0, 7, 0, -1, "The penalty will be declined.", -1},
        {"after an interception", 2, "Home", "Offense", 1, 7, 0, 1, "The Defense will accept the penalty. It is now ", 1},
        {"a false start is never put", 2, "Away", "Offense", 0, 4, 0, -1, "The Defense will accept the penalty. It is now ", 1},
        {"a foul after the play stands", 2, "Away", "Offense", 0, 7, 1, -1, "The Defense will accept the penalty. It is now ", -1},
    };
    for (const Case& c : cases) {
        StartGameState();
        auto dice = Middle();
        platform::RandomSourceScope scope(dice);
        g_iWatchMode = 1;
        g_oWatch.iCallPlays = 1;
        g_oWatch.iUser = static_cast<std::int16_t>(c.iUser);
        Clock(1, 600);
        Situation(c.sBall, c.sBall, 30, 2, 10);
        g_iBallChanged = static_cast<std::int16_t>(c.iBallChanged);
        clsGameInfo& g = G();
        g.SetPenaltyOrder(1, 1);
        g.SetPenaltyIndex(1, c.iCode);
        g.SetPenaltyTeam(1, c.sRole);
        g.SetPenaltyPost(1, static_cast<std::int16_t>(c.iPost));
        g.SetPenaltyYardage(1, 5);
        g.SetPenaltyMes(1, "Holding, 10 yards.");
        g.iYardage = 12;
        // No snap is played here, so its down, distance, spot and side are set by hand to match
        // the situation above.
        g_iSnapDown = 2;
        g_iSnapDistance = 10;
        g_iSnapYardline = 30;
        g_sSnapField = c.sBall;
        g_sSnapTeamWBall = c.sBall;
        // An answer is queued only where a question is expected: 1 accepts and 0 declines.
        if (c.iAnswer >= 0)
            f.host.QueueAnswer(c.iAnswer);
        // The host belongs to the fixture and collects texts and questions over all rows, so each
        // row compares with the counts taken before its own call.
        const std::size_t iTexts = f.host.GameTexts().size();
        const std::size_t iQuestions = f.host.Questions().size();
        std::int16_t iRunOff = 0;
        EXPECT_EQ(DecidePenalty(iRunOff), c.iResult) << c.sName;
        // A false start comes before the snap and costs no time. In the other rows the play's 13
        // seconds are reported whether the penalty is accepted or declined.
        EXPECT_EQ(iRunOff, c.iCode == 4 ? 0 : 13) << c.sName;
        EXPECT_EQ(f.host.Questions().size() - iQuestions, c.iAnswer >= 0 ? 1u : 0u) << c.sName;
        if (c.iAnswer >= 0) {
            EXPECT_EQ(f.host.Questions().back(), "Holding, 10 yards. Do you wish to accept it?");
        }
        // This must hold before the last text is read below, because back() on an empty list is
        // undefined.
        ASSERT_GT(f.host.GameTexts().size(), iTexts) << c.sName;
        // Only the start of the text is compared, so the down and distance that follow "It is now
        // " are left open.
        EXPECT_EQ(f.host.GameTexts().back().rfind(c.sMessage, 0), 0u) << c.sName << ": " << f.host.GameTexts().back();
    }
}

// ---------------------------------------------------------------- the blow-out substitution

TEST(GameRules, BlowOutTakesTheVisitorsStartersFirstAndEachSideOnce) {
    EngineFixture f;
    struct Case {
        // The limit depends on the clock and on which side leads. At 450 seconds an away lead of
        // 36 takes out the visitors' starters, while a home lead of 40 takes out nobody. At 250
        // seconds a lead of 25 is too small and 30 is enough for both sides.
        int iSeconds, iHome, iAway;
        int iAwaySwap, iHomeSwap; // after two calls
    } cases[] = {{250, 25, 0, 0, 0}, {250, 30, 0, 1, 1}, {450, 40, 0, 0, 0}, {450, 0, 36, 1, 0}, {600, 60, 0, 0, 0}};
    for (const Case& c : cases) {
        StartGameState();
        Clock(4, c.iSeconds);
        Score(c.iHome, c.iAway);
        // The substitution changes the teams' own depth charts, so both are copied first and put
        // back at the end of the row. The checks between are EXPECTs, which go on after a failure,
        // so the starters return in any case.
        const clsOffDepth oAway = *Away().OffDepth();
        const clsOffDepth oHome = *Home().OffDepth();
        const std::int32_t lAwayQB = oAway.GetQB(1);
        // Two calls give both sides their chance, and show that a side already changed is not
        // changed again.
        ApplyBlowoutSubstitution();
        ApplyBlowoutSubstitution();
        EXPECT_EQ(g_aiBlowoutSwap[1], c.iAwaySwap) << c.iSeconds << " " << c.iHome << "-" << c.iAway;
        EXPECT_EQ(g_aiBlowoutSwap[2], c.iHomeSwap) << c.iSeconds << " " << c.iHome << "-" << c.iAway;
        // The quarterback must differ exactly when the flag says so, which ties the flag to a real
        // change in the line-up.
        EXPECT_EQ(Away().OffDepth()->GetQB(1) != lAwayQB, c.iAwaySwap == 1);
        *Away().OffDepth() = oAway;
        *Home().OffDepth() = oHome;
    }
}
