// The game driver's and the clock's limits held against the copy in
// data/game_flow_limits.txt: every run-off range at its lowest and highest
// draw, and every limit of the clock, the end-of-half clock management, the
// kickoff and try choices, the blow-out, overtime, the play-call keys and the
// situational calls on both sides of its edge.
#include "core/clsOptions.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modAudible.h"
#include "engine/modOffEngine.h"
#include "engine/modPenalty.h"
#include "engine/modSTEngine.h"
#include "engine/modSimEngine.h"
#include "platform/Random.h"
#include "support/EngineFixture.h"
#include "support/ReferenceTables.h"
#include "support/SameDraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace engine_test;
using namespace modSimEngine;
using testing_support::ReferenceRow;
using testing_support::ReferenceTables;

namespace {

// The function-local static opens the table file on first use and keeps it for the rest of the
// run, so the tests share one parsed copy, and no static start-up order matters.
const ReferenceTables& Ref() {
    static const ReferenceTables ref("tests/engine/data/game_flow_limits.txt");
    return ref;
}

using testing_support::SameDraw;
// One fixed draw at each end shows both limits of a random range. The high end stays just under 1,
// so a scaled draw keeps to the last value: 10 * 0.999999 truncates to 9, while 10 * 1.0 would
// give 10, one past a ten-value range.
constexpr double kLowest = 0.0;
constexpr double kHighest = 0.999999;

// Points of the side with the ball minus the other side's.
void Margin(int iMargin) {
    // The side is read from sTeamWBall, so the ball must be given to a team before this is called.
    // With the home side on the ball, Margin(-3) writes 0 for home and 3 for away; one of the two
    // scores is always 0. Only index 1 is written, so the margin holds only while the other score
    // slots are empty.
    const bool bHome = G().sTeamWBall == "Home";
    const int iOwn = iMargin > 0 ? iMargin : 0, iOpp = iMargin < 0 ? -iMargin : 0;
    G().SetHomeScore(1, static_cast<std::int16_t>(bHome ? iOwn : iOpp));
    G().SetAwayScore(1, static_cast<std::int16_t>(bHome ? iOpp : iOwn));
}

// The order is home then away, whoever has the ball; callers that think in offence and defence
// must translate.
void TimeOuts(int iHome, int iAway) {
    G().iHomeTO = static_cast<std::int16_t>(iHome);
    G().iAwayTO = static_cast<std::int16_t>(iAway);
}

// A dash in the table means that side of the range has no limit, so callers must test for it
// before reading the column as a number.
bool Open(const ReferenceRow& row, std::size_t iCol) { return row.Text(iCol) == "-"; }

// Looks up a row by table and key and returns a reference that callers may keep: the cache is
// static and std::map does not move its nodes when more tables are added.
const ReferenceRow& Named(const std::string& sTable, const std::string& sKey) {
    static std::map<std::string, std::map<std::string, ReferenceRow>> cache;
    // The index operator creates an empty entry for a table not asked for before, which is what
    // the test for empty then fills.
    auto& m = cache[sTable];
    if (m.empty())
        m = Ref().ByKey(sTable);
    const auto it = m.find(sKey);
    if (it == m.end()) {
        // ADD_FAILURE marks the test as failed but does not stop it, so a reference still has to
        // come back. The static empty row outlives the call and serves that purpose.
        ADD_FAILURE() << "no row \"" << sKey << "\" in [" << sTable << "]";
        static const ReferenceRow none;
        return none;
    }
    return it->second;
}

// An ordinary run from scrimmage: no flag, in bounds, nobody hurt.
void OrdinaryRun() {
    // Only these four fields are set. Flags, out of bounds, interception and injury stay as
    // StartGameState left them, so that call has to come first.
    clsGameInfo& g = G();
    g.iAction = 0;
    g.iOPlayType = 1;
    g.iComplete = 0;
    g.iYardage = 0;
}

// The clock step after an action of the named kind, the clock read from the
// fresh game state the setter leaves.
void ActionOfKind(const std::string& sKind) {
    // Starts from the ordinary run and changes only what makes the named kind different. The names
    // must match the first column of the clock_runoff table exactly.
    clsGameInfo& g = G();
    OrdinaryRun();
    // Records one foul on the offence as the only penalty of the play. Both foul kinds share the
    // same yardage and text; the code passed in is the sole difference between them.
    const auto Flag = [&](int iCode) {
        g.SetPenaltyOrder(1, 1);
        g.SetPenaltyIndex(1, iCode);
        g.SetPenaltyTeam(1, "Offense");
        g.SetPenaltyYardage(1, 5);
        g.SetPenaltyMes(1, "Holding, 10 yards.");
        // The snap globals are copied from the present situation, as if the play had started where
        // the ball now stands. Situation must therefore have run before this set-up.
        g_iSnapDown = g.iDown;
        g_iSnapDistance = g.iDistance;
        g_iSnapYardline = g.iYardline;
        g_sSnapField = g.sField;
        g_sSnapTeamWBall = g.sTeamWBall;
    };
    if (sKind == "free kick touchback") {
        g.iAction = 3;
        g.iTB = 1;
    } else if (sKind == "pre-snap foul") {
        Flag(4);
    } else if (sKind == "penalty") {
        Flag(7);
    } else if (sKind == "try") {
        g.iAction = 2;
    } else if (sKind == "out of bounds after a pass") {
        g.iOB = 1;
        g.iOPlayType = 3;
        g.iComplete = 1;
    } else if (sKind == "out of bounds after a run") {
        g.iOB = 1;
    } else if (sKind == "incomplete pass") {
        // iComplete is still 0 from OrdinaryRun, and that makes this pass an incomplete one.
        g.iOPlayType = 3;
    } else if (sKind == "kicking play") {
        g.iOPlayType = 0;
        g.iSTPlay = 2;
    } else if (sKind == "kickoff") {
        g.iOPlayType = 0;
        g.iAction = 1;
    } else if (sKind == "interception") {
        g.iOPlayType = 3;
        g.iInt = 1;
    } else if (sKind == "injury") {
        g.iInjury = 1;
    } else if (sKind == "spike") {
        g_iSpikeCall = 1;
    } else if (sKind == "kneel") {
        g_iKneelCall = 1;
    } else {
        // A kind added to the table without a branch here fails loudly; otherwise it would be
        // measured as an ordinary run and could match by chance.
        ADD_FAILURE() << "no set-up for the action \"" << sKind << "\"";
    }
}

// The run-off of one clock step, with every draw at one end.
std::int32_t RunOff(double dDraw, int iQuarter, int iSeconds, const std::function<void()>& fnSetUp,
                    std::int32_t* plSecondsAfter = nullptr) {
    // Each call begins from a fresh state, so results never depend on an earlier call. What the
    // step changed stays in the globals afterwards, and several tests read it there.
    StartGameState();
    // The dice are declared before the scope that uses them. Locals are destroyed in reverse
    // order, so the scope ends while its source still exists.
    SameDraw dice(dDraw);
    platform::RandomSourceScope scope(dice);
    Clock(iQuarter, iSeconds);
    Situation("Home", "Home", 40, 2, 10);
    // With no time-outs on either side, the measured run-off cannot be changed by a team spending
    // one.
    TimeOuts(0, 0);
    OrdinaryRun();
    // The caller's set-up comes last so that it can override anything above, such as the yard line
    // or the play type.
    fnSetUp();
    bool bWrite = true;
    const std::int32_t S = RunClock(bWrite);
    if (plSecondsAfter)
        *plSecondsAfter = G().iSecondsLeft;
    return S;
}

} // namespace

// ---------------------------------------------------------------- the clock step

TEST(GameFlowLimits, RunOffOfEveryActionEarlyAndLate) {
    EngineFixture f;
    // Column 0 names the action, columns 1 and 2 hold the lowest and highest early run-off, and
    // columns 3 and 4 the same for late.
    for (const ReferenceRow& row : Ref().Table("clock_runoff")) {
        const std::string sKind = row.Text(0);
        const auto SetUp = [&] { ActionOfKind(sKind); };
        // Early: the first quarter at 600; late: the fourth with 60 left.
        for (const auto& [iQuarter, iSeconds, iLow, iHigh] :
             {std::tuple{1, 600, std::size_t{1}, std::size_t{2}}, std::tuple{4, 60, std::size_t{3}, std::size_t{4}}}) {
            std::int32_t lAfter = 0;
            EXPECT_EQ(RunOff(kLowest, iQuarter, iSeconds, SetUp, &lAfter), row.Int(iLow)) << row.Where(iLow);
            EXPECT_EQ(RunOff(kHighest, iQuarter, iSeconds, SetUp), row.Int(iHigh)) << row.Where(iHigh);
            // A run-off value alone would not show whether the clock moved, so the seconds left
            // are compared with the starting value as well.
            if (sKind == "pre-snap foul") {
                EXPECT_EQ(lAfter, iSeconds) << row.Where(0) << ": a foul before the snap costs no time";
            }
        }
    }
}

TEST(GameFlowLimits, TheLateWindowOfTheClockStep) {
    EngineFixture f;
    // This action serves as a probe because the table gives it separate early and late values:
    // column 1 for early, column 3 for late. Which of them comes back tells on which side of the
    // window the clock stood.
    const ReferenceRow& ob = Named("clock_runoff", "out of bounds after a run");
    const auto SetUp = [] { ActionOfKind("out of bounds after a run"); };
    for (const ReferenceRow& row : Ref().Table("clock_late")) {
        const int q = row.Int(0);
        // A quarter without a limit must still give the early value with only 30 seconds left.
        if (Open(row, 1)) {
            EXPECT_EQ(RunOff(kLowest, q, 30, SetUp), ob.Int(1)) << row.Where(1) << ": never late";
            continue;
        }
        // The limit is exclusive: at exactly this many seconds the step still counts as early, and
        // one second less makes it late.
        const int iLimit = row.Int(1);
        EXPECT_EQ(RunOff(kLowest, q, iLimit, SetUp), ob.Int(1)) << row.Where(1) << " at " << iLimit;
        EXPECT_EQ(RunOff(kLowest, q, iLimit - 1, SetUp), ob.Int(3)) << row.Where(1) << " at " << iLimit - 1;
    }
}

TEST(GameFlowLimits, AKneelLosesYardsOnlyFromItsYardLine) {
    EngineFixture f;
    const ReferenceRow& row = Ref().Table("kneel_yards").front();
    const int iLine = row.Int(0);
    for (const auto& [dDraw, iCol] : {std::pair{kLowest, std::size_t{1}}, std::pair{kHighest, std::size_t{2}}}) {
        // One yard short of the line the kneel must cost nothing; on the line it must cost the
        // drawn loss. The table stores the loss as a positive number, hence the minus sign in the
        // expectation.
        for (const int y : {iLine - 1, iLine}) {
            // The returned run-off is ignored here. The yardage is read from the game state, which
            // keeps its values after RunOff returns.
            RunOff(dDraw, 3, 600, [y] {
                G().iYardline = static_cast<std::int16_t>(y);
                g_iKneelCall = 1;
            });
            EXPECT_EQ(G().iYardage, y < iLine ? 0 : -row.Int(iCol)) << row.Where(iCol) << " at yard line " << y;
        }
    }
}

TEST(GameFlowLimits, AWatchedGameHoldsTimeBackAndRunsOutNearZero) {
    EngineFixture f;
    for (const ReferenceRow& row : Ref().Table("watch_hold_back")) {
        const bool bRun = row.Text(0) == "run";
        // The full run-off comes from the table used for unwatched play, so the two tables are
        // tied together: the time shown plus the time held back must equal the full amount at the
        // same draw.
        const ReferenceRow& full = Named("runoff_by_play", bRun ? "run" : "short complete");
        for (const auto& [dDraw, iShown, iFull] :
             {std::tuple{kLowest, std::size_t{1}, std::size_t{1}}, std::tuple{kHighest, std::size_t{2}, std::size_t{2}}}) {
            const std::int32_t S = RunOff(dDraw, 3, 600, [bRun] {
                g_iWatchMode = 1;
                G().iOPlayType = bRun ? 1 : 3;
                G().iComplete = bRun ? 0 : 1;
            });
            EXPECT_EQ(S, row.Int(iShown)) << row.Where(iShown);
            EXPECT_EQ(g_iDeferredRunOff, full.Int(iFull) - row.Int(iShown)) << full.Where(iFull);
        }
    }
    // Held-back time with the limit or fewer seconds left ends the period.
    const int iOut = Ref().Table("watch_clock_out").front().Int(0);
    // The second part leaves the play as the ordinary run, so the run's lowest shown time is what
    // comes off the clock before the check.
    const int iShown = Named("watch_hold_back", "run").Int(1);
    for (const int iAfter : {iOut, iOut + 1}) {
        // Starting from -1 keeps a value that was never written from passing as a clock that ran
        // out.
        std::int32_t lAfter = -1;
        // Starting at iAfter + iShown leaves exactly iAfter once the shown part is taken off. At
        // the limit the clock must then drop to 0; with one second more it must stay as it is.
        RunOff(kLowest, 3, iAfter + iShown, [] { g_iWatchMode = 1; }, &lAfter);
        EXPECT_EQ(lAfter, iAfter <= iOut ? 0 : iAfter) << "watch_clock_out with " << iAfter << " left";
    }
}

TEST(GameFlowLimits, TheTwoMinuteMark) {
    EngineFixture f;
    const ReferenceRow& mark = Ref().Table("two_minute_mark").front();
    // Column 0 is the mark itself. Columns 1 and 2 bound, both ends included, the seconds from
    // which the clock is put back, and columns 3 and 4 hold the lowest and highest value it is put
    // back to.
    const int iMark = mark.Int(0), iFrom = mark.Int(1), iTo = mark.Int(2);
    // A free kick touchback takes no time: the clock after it is the clock before.
    const auto After = [](double dDraw, int q, int iSeconds) {
        // Because the action costs no time, any difference between the start and the result comes
        // from the two-minute handling alone.
        std::int32_t lAfter = 0;
        RunOff(dDraw, q, iSeconds, [] { ActionOfKind("free kick touchback"); }, &lAfter);
        return lAfter;
    };
    for (const ReferenceRow& row : Ref().Table("two_minute")) {
        const int q = row.Int(0);
        const bool bApplies = row.Text(1) == "yes";
        // The result is not needed; the call is made for the flag it leaves in g_iTwoMinuteDone.
        // One second above the mark it must still be 0 in every listed quarter.
        After(kLowest, q, iMark + 1);
        EXPECT_EQ(g_iTwoMinuteDone, 0) << row.Where(1) << " at " << iMark + 1;
        EXPECT_EQ(After(kLowest, q, iMark), iMark) << mark.Where(0);
        EXPECT_EQ(g_iTwoMinuteDone, bApplies ? 1 : 0) << row.Where(1) << " at " << iMark;
        // One second outside each end and the ends themselves. Outside the range, or in a quarter
        // where the mark does not apply, the clock must come back unchanged.
        for (const int s : {iFrom - 1, iFrom, iTo, iTo + 1}) {
            const bool bReset = bApplies && s >= iFrom && s <= iTo;
            EXPECT_EQ(After(kLowest, q, s), bReset ? mark.Int(3) : s) << mark.Where(3) << " quarter " << q << " at " << s;
            EXPECT_EQ(After(kHighest, q, s), bReset ? mark.Int(4) : s) << mark.Where(4) << " quarter " << q << " at " << s;
        }
    }
}

// ---------------------------------------------------------------- end of half clock management

TEST(GameFlowLimits, RunOffByPlayOutsideTheLateWindow) {
    EngineFixture f;
    struct Play {
        // The name is the row key in runoff_by_play; the play type and the completion flag are
        // what the engine sees. The last entry shares type 4 with the medium completion and
        // differs only in not being complete.
        const char* sName;
        int iType, iComplete;
    } plays[] = {{"run", 1, 0}, {"short complete", 3, 1}, {"medium complete", 4, 1}, {"long complete", 5, 1},
                 {"pass not completed", 4, 0}};
    for (const Play& p : plays) {
        const ReferenceRow& row = Named("runoff_by_play", p.sName);
        for (const auto& [dDraw, iCol] : {std::pair{kLowest, std::size_t{1}}, std::pair{kHighest, std::size_t{2}}}) {
            // This calls modPenalty::RunOffClock directly and not the whole clock step, so it
            // repeats the fresh state and fixed dice that RunOff would otherwise supply.
            StartGameState();
            SameDraw dice(dDraw);
            platform::RandomSourceScope scope(dice);
            Clock(3, 600);
            Situation("Home", "Home", 30, 1, 10);
            G().iOPlayType = static_cast<std::int16_t>(p.iType);
            G().iComplete = static_cast<std::int16_t>(p.iComplete);
            // The run-off comes back through this argument, not as a return value.
            std::int16_t S = 0;
            modPenalty::RunOffClock(S);
            EXPECT_EQ(S, row.Int(iCol)) << row.Where(iCol);
        }
    }
}

namespace {

// One end-of-half play: a run of iGain on down and distance by the side with
// the ball, iToGoal yards from the goal line, with time-outs left.
struct HalfCase {
    // The cases are written as positional braces, so the order of these fields matters. {2, 50,
    // "Away", 70, 2, 10, 3, 0, 3, 0} reads: second quarter, 50 seconds, away ball 70 yards out,
    // second and 10, a gain of 3, level score, three home time-outs, no away ones, and a run by
    // default.
    int iQuarter, iSeconds;
    const char* sBall;
    int iToGoal, iDown, iDistance, iGain, iMargin, iHomeTO, iAwayTO, iPlayType = 1;
};
struct HalfResult {
    // iTimeoutSide is 0 when nobody stops the clock, 1 for the away side and 2 for the home side.
    // The values are copied out of globals, so two results can be held side by side.
    std::int16_t iRunOff, iTimeoutSide, iSpike;
};

// Builds the position, score and time-outs from the case and asks RunOffClock for one run-off. The
// gain only goes into iYardage; the ball is not moved by it.
HalfResult EndOfHalf(const HalfCase& c, double dDraw = kLowest) {
    StartGameState();
    SameDraw dice(dDraw);
    platform::RandomSourceScope scope(dice);
    Clock(c.iQuarter, c.iSeconds);
    const bool bHome = std::string(c.sBall) == "Home";
    // The ball iToGoal yards from the goal: in the own half when 50 or more.
    const char* sOther = bHome ? "Away" : "Home";
    // Yard lines count from the goal line of the half they are in. 60 yards to go becomes the own
    // 40, while 45 to go is the other side's 45.
    if (c.iToGoal >= 50)
        Situation(c.sBall, c.sBall, 100 - c.iToGoal, c.iDown, c.iDistance);
    else
        Situation(c.sBall, sOther, c.iToGoal, c.iDown, c.iDistance);
    // Checks the conversion above against the engine's own distance, so a wrong position shows up
    // here and not as a puzzling run-off.
    EXPECT_EQ(G().GetTotalDistance(), c.iToGoal);
    // Must follow Situation, since Margin looks at which side has the ball.
    Margin(c.iMargin);
    TimeOuts(c.iHomeTO, c.iAwayTO);
    G().iOPlayType = static_cast<std::int16_t>(c.iPlayType);
    // Types from 3 up are treated as completed passes here, so iPlayType 3 gives a pass play
    // without a separate field in the case.
    G().iComplete = c.iPlayType >= 3 ? 1 : 0;
    G().iYardage = static_cast<std::int16_t>(c.iGain);
    std::int16_t S = 0;
    modPenalty::RunOffClock(S);
    return {S, g_iTimeoutSide, g_iSpikeAfterPlay};
}

} // namespace

TEST(GameFlowLimits, EndOfHalfClockManagementLimits) {
    EngineFixture f;
    // V gives the value of a row in end_of_half and W its place in the file for the failure text.
    // Column 1 is the limit or the lowest value, column 2 the highest value where the row holds a
    // range.
    const auto V = [](const char* sKey, std::size_t iCol = 1) { return Named("end_of_half", sKey).Int(iCol); };
    const auto W = [](const char* sKey, std::size_t iCol = 1) { return Named("end_of_half", sKey).Where(iCol); };
    const int iLate = V("late window below seconds");
    const int iFirst = V("first run-off");

    // The late window, in the second and the fourth quarter: a quiet first-down run.
    for (const int q : {2, 4}) {
        // Level score, midfield and no time-outs keep the special cases tested further down out of
        // the way, leaving the plain late run-off. At the limit itself the ordinary run value from
        // runoff_by_play must return.
        HalfCase c{q, iLate - 1, "Home", 50, 1, 10, 3, 0, 0, 0};
        EXPECT_EQ(EndOfHalf(c).iRunOff, iFirst) << W("late window below seconds") << " quarter " << q;
        EXPECT_EQ(EndOfHalf(c, kHighest).iRunOff, V("first run-off", 2)) << W("first run-off", 2);
        c.iSeconds = iLate;
        EXPECT_EQ(EndOfHalf(c).iRunOff, Named("runoff_by_play", "run").Int(1)) << W("late window below seconds");
    }

    // A time-out's run-off, after a run and after a pass: the trailing defence stops the clock.
    for (const auto& [iType, sKey] : {std::pair{1, "time-out run-off after a run"}, std::pair{3, "time-out run-off after a pass"}}) {
        // Home leads by 4 with the ball and both sides hold three time-outs, so the expected side
        // 1 shows that the away defence spent one and not the offence.
        HalfCase c{4, 60, "Home", 60, 2, 10, 3, 4, 3, 3, iType};
        EXPECT_EQ(EndOfHalf(c).iTimeoutSide, 1) << W(sKey);
        EXPECT_EQ(EndOfHalf(c).iRunOff, V(sKey, 1)) << W(sKey, 1);
        EXPECT_EQ(EndOfHalf(c, kHighest).iRunOff, V(sKey, 2)) << W(sKey, 2);
    }

    // Second quarter: the defence stops the clock only far from the goal line.
    const int iFar = V("second quarter: defence time-out when yards more than");
    // The away offence has no time-outs, so only the home defence could stop the clock. It must do
    // so one yard beyond the limit and not at the limit.
    EXPECT_EQ(EndOfHalf({2, 50, "Away", iFar + 1, 2, 10, 3, 0, 3, 0}).iTimeoutSide, 2)
        << W("second quarter: defence time-out when yards more than");
    EXPECT_EQ(EndOfHalf({2, 50, "Away", iFar, 2, 10, 3, 0, 3, 0}).iTimeoutSide, 0)
        << W("second quarter: defence time-out when yards more than");
    // ... and against the home side only with time to spare.
    const int iSpare = V("second quarter: home defence needs seconds more than");
    // The roles are swapped here: home has the ball and only the away side has time-outs. The
    // seconds limit is exclusive too, so at exactly iSpare no time-out is taken.
    EXPECT_EQ(EndOfHalf({2, iSpare + 1, "Home", 75, 2, 10, 3, 0, 0, 3}).iTimeoutSide, 1)
        << W("second quarter: home defence needs seconds more than");
    EXPECT_EQ(EndOfHalf({2, iSpare, "Home", 75, 2, 10, 3, 0, 0, 3}).iTimeoutSide, 0)
        << W("second quarter: home defence needs seconds more than");
    // ... and not on short yardage early.
    const int iShort = V("short yardage early: distance at most");
    // Only the distance to go changes between the two calls. At iShort the defence must keep its
    // time-out; with one yard more it must use it.
    EXPECT_EQ(EndOfHalf({2, 50, "Away", 70, 2, iShort, 2, 0, 3, 0}).iTimeoutSide, 0)
        << W("short yardage early: distance at most");
    EXPECT_EQ(EndOfHalf({2, 50, "Away", 70, 2, iShort + 1, 2, 0, 3, 0}).iTimeoutSide, 2)
        << W("short yardage early: distance at most");

    // Second quarter, far from the goal without a time-out: the clock runs.
    const int iRun = V("let it run run-off");
    // The home and away offences have separate yard limits but share the same run-off range. At
    // the limit itself the normal late run-off applies, which shows that "more than" excludes it.
    for (const auto& [sBall, sKey] : {std::pair{"Home", "second quarter: let it run, home yards more than"},
                                      std::pair{"Away", "second quarter: let it run, away yards more than"}}) {
        const int iYards = V(sKey);
        EXPECT_EQ(EndOfHalf({2, 50, sBall, iYards + 1, 2, 10, 3, 0, 0, 0}).iRunOff, iRun) << W(sKey);
        EXPECT_EQ(EndOfHalf({2, 50, sBall, iYards + 1, 2, 10, 3, 0, 0, 0}, kHighest).iRunOff, V("let it run run-off", 2))
            << W("let it run run-off", 2);
        EXPECT_EQ(EndOfHalf({2, 50, sBall, iYards, 2, 10, 3, 0, 0, 0}).iRunOff, iFirst) << W(sKey);
    }
    // Fourth quarter, a leader whose opponent has no time-outs lets it run.
    EXPECT_EQ(EndOfHalf({4, 60, "Home", 50, 2, 10, 3, 4, 0, 0}).iRunOff, iRun) << W("let it run run-off");

    // Third down short of the line with time to spare: the huddle takes its time.
    const int iThird = V("third down run-off: seconds more than");
    for (const int q : {2, 4}) {
        // A gain of 3 on third and 10 leaves the offence short. One second above the limit gives
        // the longer run-off; on the limit the normal late value comes back.
        EXPECT_EQ(EndOfHalf({q, iThird + 1, "Home", 50, 3, 10, 3, 0, 0, 0}).iRunOff, V("third down run-off"))
            << W("third down run-off: seconds more than") << " quarter " << q;
        EXPECT_EQ(EndOfHalf({q, iThird + 1, "Home", 50, 3, 10, 3, 0, 0, 0}, kHighest).iRunOff, V("third down run-off", 2))
            << W("third down run-off", 2);
        EXPECT_EQ(EndOfHalf({q, iThird, "Home", 50, 3, 10, 3, 0, 0, 0}).iRunOff, iFirst)
            << W("third down run-off: seconds more than") << " quarter " << q;
    }

    // Planned spikes of an offence without time-outs.
    const int iSpike = V("planned spike: seconds below");
    for (const auto& [q, sBall, sKey] : {std::tuple{2, "Home", "second quarter spike run-off, home"},
                                         std::tuple{2, "Away", "second quarter spike run-off, away"},
                                         std::tuple{4, "Home", "fourth quarter spike run-off"}}) {
        // In the second quarter the spike is expected at a level score; in the fourth the offence
        // is put 3 points behind. Neither side has a time-out, so a spike is the means left to
        // stop the clock.
        const HalfCase c{q, iSpike - 1, sBall, 50, 2, 10, 3, q == 4 ? -3 : 0, 0, 0};
        const HalfResult low = EndOfHalf(c), high = EndOfHalf(c, kHighest);
        EXPECT_EQ(low.iSpike, 1) << W("planned spike: seconds below") << " " << sKey;
        EXPECT_EQ(low.iRunOff, V(sKey, 1)) << W(sKey, 1);
        EXPECT_EQ(high.iRunOff, V(sKey, 2)) << W(sKey, 2);
        HalfCase later = c;
        // Same case with only the clock moved to the limit, where no spike may be planned any
        // more.
        later.iSeconds = iSpike;
        EXPECT_EQ(EndOfHalf(later).iSpike, 0) << W("planned spike: seconds below") << " " << sKey;
    }
}

// ---------------------------------------------------------------- kickoffs, tries and blow-outs

TEST(GameFlowLimits, OnsideKicksByTheClockAtBothEdges) {
    EngineFixture f;
    const auto Onside = [](int q, int s, int m) {
        StartGameState();
        Clock(q, s);
        // The ball has to be assigned before Margin, or the points could land on the wrong side.
        G().sTeamWBall = "Home";
        Margin(m);
        return ShouldOnsideKick();
    };
    for (const ReferenceRow& row : Ref().Table("onside"))
        for (const std::size_t iEdge : {std::size_t{0}, std::size_t{1}}) {
            // A row may be open at one end; that end has no second to test and is skipped.
            if (Open(row, iEdge))
                continue;
            const int s = row.Int(iEdge);
            // Even a deficit of 50 points must not bring an onside kick in this part of the clock.
            if (row.Text(2) == "never") {
                EXPECT_EQ(Onside(4, s, -50), 0) << row.Where(2) << " at " << s;
                continue;
            }
            // The margin limit is exclusive: one point worse than it calls for the onside kick,
            // the limit itself does not.
            const int iBelow = row.Int(2);
            EXPECT_EQ(Onside(4, s, iBelow - 1), 1) << row.Where(2) << " at " << s << " seconds";
            EXPECT_EQ(Onside(4, s, iBelow), 0) << row.Where(2) << " at " << s << " seconds";
            for (const int q : {3, 5}) {
                EXPECT_EQ(Onside(q, s, -50), 0) << "never onside in quarter " << q;
            }
        }
}

TEST(GameFlowLimits, TwoPointTriesByMarginAndPeriod) {
    EngineFixture f;
    std::vector<int> listed;
    for (const ReferenceRow& row : Ref().Table("go_for_two"))
        listed.push_back(row.Int(0));
    // Returns both answers to the same question: the simulation's choice and the one from
    // modSTEngine. The second is asked only in quarters 1 to 4; in overtime it is a fixed 0, so
    // callers there use only the first.
    const auto Try = [](int q, int iNumOT, int m) {
        StartGameState();
        Clock(q, 300);
        G().iNumOT = static_cast<std::int16_t>(iNumOT);
        G().sTeamWBall = "Away";
        Margin(m);
        return std::pair{ChooseTry(), q < 5 ? modSTEngine::ShouldGoForTwo() : std::int16_t{0}};
    };
    // Sweeping 81 margins in four quarters also covers those not in the table, so a wrong extra
    // two-point try is caught as well as a missing one.
    for (int m = -40; m <= 40; ++m) {
        const bool bListed = std::find(listed.begin(), listed.end(), m) != listed.end();
        for (const int q : {1, 2, 3, 4}) {
            // 2 means going for two and 1 the ordinary try. A listed margin counts only from the
            // third quarter on.
            const std::int16_t iWant = q >= 3 && bListed ? 2 : 1;
            const auto [iChoice, iAsked] = Try(q, 0, m);
            EXPECT_EQ(iChoice, iWant) << "[go_for_two] margin " << m << " quarter " << q;
            EXPECT_EQ(iAsked, iWant) << "[go_for_two] margin " << m << " quarter " << q;
        }
    }
    const ReferenceRow& ot = Ref().Table("overtime_try").front();
    const int iPeriod = ot.Int(0), iMargin = ot.Int(1);
    // Leading, level and trailing margins must all give 1 in the period before iPeriod and 2 from
    // it on. If iPeriod is 2, this list has to leave out iMargin, because the first period is
    // expected to give 2 for that margin.
    for (const int m : {-9, -3, -1, 0, 1, 2, 7}) {
        EXPECT_EQ(Try(5, iPeriod - 1, m).first, 1) << ot.Where(0) << " margin " << m;
        EXPECT_EQ(Try(5, iPeriod, m).first, 2) << ot.Where(0) << " margin " << m;
    }
    EXPECT_EQ(Try(5, 1, iMargin).first, 2) << ot.Where(1);
}

TEST(GameFlowLimits, BlowOutsByTheClockAtBothEdges) {
    EngineFixture f;
    // Whether the examined team's starters come out, at seconds left with its margin.
    const auto Swaps = [](int q, int s, int m, bool bHome) {
        // Scores are set for the examined team directly and not through Margin, since this
        // question is about a team and not about who has the ball.
        StartGameState();
        Clock(q, s);
        // Slot 1 belongs to the away team and slot 2 to the home team. When home is examined, the
        // away slot starts at 1 as already swapped; when away is examined, both start at 0. The
        // slot read at the end is thus always 0 before the call.
        g_aiBlowoutSwap[1] = bHome ? 1 : 0;
        g_aiBlowoutSwap[2] = 0;
        G().SetHomeScore(1, static_cast<std::int16_t>(bHome ? std::max(m, 0) : std::max(-m, 0)));
        G().SetAwayScore(1, static_cast<std::int16_t>(bHome ? std::max(-m, 0) : std::max(m, 0)));
        ApplyBlowoutSubstitution();
        return g_aiBlowoutSwap[bHome ? 2 : 1] == 1;
    };
    for (const ReferenceRow& row : Ref().Table("blowout"))
        for (const std::size_t iEdge : {std::size_t{0}, std::size_t{1}}) {
            if (Open(row, iEdge))
                continue;
            const int s = row.Int(iEdge);
            for (const bool bHome : {false, true}) {
                // Column 2 is the limit for a team in front and column 3 for one behind. An open
                // column means no swap, even with a margin of 60 points.
                if (Open(row, 2)) {
                    EXPECT_FALSE(Swaps(4, s, 60, bHome)) << row.Where(2) << " at " << s;
                } else {
                    // The limit itself keeps the starters in and one point more takes them out.
                    // The same margin in the third quarter must change nothing.
                    EXPECT_FALSE(Swaps(4, s, row.Int(2), bHome)) << row.Where(2) << " at " << s << " home " << bHome;
                    EXPECT_TRUE(Swaps(4, s, row.Int(2) + 1, bHome)) << row.Where(2) << " at " << s << " home " << bHome;
                    EXPECT_FALSE(Swaps(3, s, row.Int(2) + 1, bHome)) << "only in the fourth quarter";
                }
                if (Open(row, 3)) {
                    EXPECT_FALSE(Swaps(4, s, -60, bHome)) << row.Where(3) << " at " << s;
                } else {
                    // For a trailing team the margin is negative, so one point further behind is
                    // the limit minus 1.
                    EXPECT_FALSE(Swaps(4, s, row.Int(3), bHome)) << row.Where(3) << " at " << s << " home " << bHome;
                    EXPECT_TRUE(Swaps(4, s, row.Int(3) - 1, bHome)) << row.Where(3) << " at " << s << " home " << bHome;
                }
            }
        }
}

// ---------------------------------------------------------------- overtime

TEST(GameFlowLimits, EveryOvertimePossessionStartsAlike) {
    EngineFixture f(3);
    StartGameState();
    clsGameInfo& g = G();
    g.SetHomeScore(1, 14);
    g.SetAwayScore(2, 14);
    // The uneven start matters: both sides are later expected to hold the same number, which
    // cannot be true unless at least one count is set anew for overtime.
    TimeOuts(0, 3);
    const auto ot = Ref().ByKey("overtime");
    int iPossessions = 0;
    // These values match no real possession, so the very first snap, possession 0 of period 1, is
    // recognised as new.
    std::int16_t iLastPossession = -1, iLastPeriod = 0;
    // The hook captures this test's locals by reference and runs inside PlayOvertime, where it can
    // see each possession before its clock step.
    modSimEngine::g_fnAfterSnap = [&] {
        // The first snap of each possession: its set-up, the clock not yet run.
        if (g_iOTPossession == iLastPossession && g.iNumOT == iLastPeriod)
            return;
        // Remembered before the down is checked, so a possession skipped below is not looked at
        // again on its next snap, which could be a first down further along the field.
        iLastPossession = g_iOTPossession;
        iLastPeriod = g.iNumOT;
        if (g_iSnapDown != 1)
            return; // a possession opened by a kick or a defensive score
        ++iPossessions;
        EXPECT_EQ(g_iSnapYardline, ot.at("ball on the defence's").Int(1)) << ot.at("ball on the defence's").Where(1);
        // The ball must lie in the half of the side that does not have it.
        EXPECT_NE(g_sSnapField, g_sSnapTeamWBall) << ot.at("ball on the defence's").Where(0);
        EXPECT_EQ(g_iSnapDown, ot.at("down").Int(1)) << ot.at("down").Where(1);
        EXPECT_EQ(g_iSnapDistance, ot.at("distance").Int(1)) << ot.at("distance").Where(1);
        EXPECT_EQ(g.iSecondsLeft, ot.at("seconds").Int(1)) << ot.at("seconds").Where(1);
        EXPECT_EQ(g.iQuarter, ot.at("quarter").Int(1)) << ot.at("quarter").Where(1);
        // Time-outs are compared only at the very start of overtime; after that a side may have
        // spent some.
        if (g.iNumOT == 1 && g_iOTPossession == 0) {
            EXPECT_EQ(g.iHomeTO, ot.at("time-outs per side").Int(1)) << ot.at("time-outs per side").Where(1);
            EXPECT_EQ(g.iAwayTO, ot.at("time-outs per side").Int(1)) << ot.at("time-outs per side").Where(1);
        }
    };
    modOffEngine::PlayOvertime();
    // The hook holds references to locals of this test, so it must be cleared before they go out
    // of scope.
    modSimEngine::g_fnAfterSnap = nullptr;
    // Without this, a run in which no possession passed the filter would succeed without checking
    // anything.
    EXPECT_GE(iPossessions, 1);
}

// ---------------------------------------------------------------- situation keys of the play calls

TEST(GameFlowLimits, SituationKeysAtBothEdges) {
    for (const ReferenceRow& row : Ref().Table("distance_band"))
        for (const std::size_t iEdge : {std::size_t{0}, std::size_t{1}})
            if (!Open(row, iEdge)) {
                EXPECT_EQ(DistanceBand(static_cast<std::int16_t>(row.Int(iEdge))), row.Int(2)) << row.Where(iEdge);
            }
    // A distance far beyond the listed edges must fall into the last band, which is open upwards.
    EXPECT_EQ(DistanceBand(99), Ref().Table("distance_band").back().Int(2));
    for (const ReferenceRow& row : Ref().Table("time_band"))
        for (const std::size_t iEdge : {std::size_t{1}, std::size_t{2}})
            EXPECT_EQ(TimeBand(static_cast<std::int16_t>(row.Int(0)), row.Int(iEdge)), row.Int(3)) << row.Where(iEdge);
    for (const ReferenceRow& row : Ref().Table("score_band"))
        for (const std::size_t iEdge : {std::size_t{0}, std::size_t{1}})
            if (!Open(row, iEdge)) {
                EXPECT_EQ(ScoreBand(row.Int(iEdge)), row.Int(2)) << row.Where(iEdge);
            }
    // The table runs from the largest lead down to the largest deficit, so a 40-point lead belongs
    // to the first row and a 40-point deficit to the last.
    EXPECT_EQ(ScoreBand(40), Ref().Table("score_band").front().Int(2));
    EXPECT_EQ(ScoreBand(-40), Ref().Table("score_band").back().Int(2));

    const int iRedZone = Ref().Table("field_band").front().Int(0);
    // The red zone band starts at its limit, and one less with a range of 31 gives band 2. Further
    // down the range is inclusive: 31 against 31 is band 3, 32 against 31 is band 2 again.
    EXPECT_EQ(FieldBand(static_cast<std::int16_t>(iRedZone), 85), 1) << "[field_band] red zone first";
    EXPECT_EQ(FieldBand(static_cast<std::int16_t>(iRedZone - 1), 31), 2) << "[field_band]";
    EXPECT_EQ(FieldBand(31, 31), 3) << "[field_band] in range";
    EXPECT_EQ(FieldBand(32, 31), 2) << "[field_band] out of range";
}

TEST(GameFlowLimits, FieldGoalRangeByCardAndTheHumanCoachsLimit) {
    EngineFixture f;
    // Writes the card onto the first kicker of the home depth chart, the player whose rating the
    // range is expected to follow.
    const auto Card = [](std::int16_t iCard) {
        modGlobals::g_oPlayers->ItemById(Home().STDepth()->GetK(1))->CardFG = iCard;
    };
    // With the option off, the kicker's card alone decides the range, which is what the table
    // lists.
    modGlobals::g_oOptions->SetHumanGameplanAI(0, kHome);
    for (const ReferenceRow& row : Ref().Table("field_goal_range")) {
        Card(static_cast<std::int16_t>(row.Int(0)));
        EXPECT_EQ(FieldGoalRange(Home()), row.Int(1)) << row.Where(1);
    }
    const int iLimit = Ref().Table("human_field_goal_limit").front().Int(0);
    Card(5);
    modGlobals::g_oOptions->SetHumanGameplanAI(1, kHome);
    // At the limit the coach's own figure is still ignored and the range of card 5 applies. One
    // yard higher, that figure itself becomes the range.
    Home().iMaxFG = static_cast<std::int16_t>(iLimit);
    EXPECT_EQ(FieldGoalRange(Home()), Named("field_goal_range", "5").Int(1)) << "[human_field_goal_limit] at " << iLimit;
    Home().iMaxFG = static_cast<std::int16_t>(iLimit + 1);
    EXPECT_EQ(FieldGoalRange(Home()), iLimit + 1) << "[human_field_goal_limit] above " << iLimit;
    // The options object is global, so the setting is put back and does not carry over into tests
    // that run later.
    modGlobals::g_oOptions->SetHumanGameplanAI(0, kHome);
}

// ---------------------------------------------------------------- situational calls

namespace {

// Returns the first play in list order of the type with an id above 5, or 0 when there is none.
// The low ids are left out; the field goal call, for one, is expected under id 3.
std::int16_t FirstPlayOfType(std::int16_t iType) {
    for (const auto& p : *modGlobals::g_oOffPlays)
        if (p->PlayType == iType && p->Id > 5)
            return p->Id;
    return 0;
}

std::int16_t OffType(std::int16_t iPlay) {
    const auto p = modGlobals::g_oOffPlays->ItemById(iPlay);
    // An unknown id gives type 0, which counts as neither a run nor a pass in the helpers below.
    return p ? p->PlayType : std::int16_t{0};
}

struct CallResult {
    bool bKneel;
    std::int16_t iPlay;
};

// The computer's overrides for the home offence, iToGoal yards out.
CallResult Calls(int q, int s, int iToGoal, int iDown, int iMargin, int iDefTO, std::int16_t iCalled) {
    // Sets up the position for the home side, puts iCalled in as the play already chosen, and
    // reports what the overrides made of it. Getting iCalled back means the call was left alone.
    StartGameState();
    // A fixed seed makes the replacement play repeatable. The tests still mostly check its type,
    // as several plays may fit.
    platform::Randomize(5);
    Clock(q, s);
    if (iToGoal >= 50)
        Situation("Home", "Home", 100 - iToGoal, iDown, 10);
    else
        Situation("Home", "Away", iToGoal, iDown, 10);
    Margin(iMargin);
    TimeOuts(3, iDefTO);
    G().iAction = 0;
    G().iOffensePlay = iCalled;
    // Cleared just before the call, so a kneel reported afterwards was decided by this call.
    g_iKneelCall = 0;
    modAudible::ApplySituationalCalls();
    return {g_iKneelCall == 1, G().iOffensePlay};
}

// Type 5 is deliberately not counted as a pass here: tests that start from a type 5 play can tell
// a replaced call from one left unchanged.
bool IsPass(std::int16_t iPlay) { return OffType(iPlay) == 3 || OffType(iPlay) == 4; }
bool IsRun(std::int16_t iPlay) { return OffType(iPlay) == 1 || OffType(iPlay) == 2; }

} // namespace

TEST(GameFlowLimits, SecondQuarterCallsAtBothEdges) {
    EngineFixture f;
    // Two starting calls are used so that a change is visible. A run turning into a pass, or a
    // type 5 play turning into a run, cannot be the original call.
    const std::int16_t iRun = FirstPlayOfType(1), iLong = FirstPlayOfType(5);
    // FirstPlayOfType gives 0 when it finds nothing, and the comparisons below would then mean
    // nothing, so the test stops here.
    ASSERT_GT(iRun, 0);
    ASSERT_GT(iLong, 0);
    const ReferenceRow& kneel = Named("second_quarter_calls", "kneel");
    const ReferenceRow& quiet = Named("second_quarter_calls", "nothing from seconds");
    const ReferenceRow& run = Named("second_quarter_calls", "run");
    const ReferenceRow& fg = Named("second_quarter_calls", "field goal");

    // Both conditions are needed: fewer seconds than the limit and more yards than the limit. Each
    // of the two negative cases breaks just one of them.
    const int iKneelSecs = kneel.Int(1), iKneelYards = kneel.Int(2);
    EXPECT_TRUE(Calls(2, iKneelSecs - 1, iKneelYards + 1, 2, 0, 3, iRun).bKneel) << kneel.Where(1);
    EXPECT_FALSE(Calls(2, iKneelSecs, iKneelYards + 1, 2, 0, 3, iRun).bKneel) << kneel.Where(1);
    EXPECT_FALSE(Calls(2, iKneelSecs - 1, iKneelYards, 2, 0, 3, iRun).bKneel) << kneel.Where(2);

    const int iQuiet = quiet.Int(1);
    EXPECT_EQ(Calls(2, iQuiet, 45, 1, 0, 3, iRun).iPlay, iRun) << quiet.Where(1);
    // One second below the limit the called run must be replaced by a pass, with 45 yards to go on
    // first down.
    EXPECT_TRUE(IsPass(Calls(2, iQuiet - 1, 45, 1, 0, 3, iRun).iPlay)) << quiet.Where(1);

    const int iRunSecs = run.Int(1), iRunYards = run.Int(2);
    EXPECT_TRUE(IsRun(Calls(2, iRunSecs - 1, iRunYards + 1, 1, 0, 3, iLong).iPlay)) << run.Where(1);
    // When either the seconds or the yards miss the limit for a run, the type 5 call must become a
    // type 3 or 4 pass, so an override still takes place.
    EXPECT_TRUE(IsPass(Calls(2, iRunSecs, iRunYards + 1, 1, 0, 3, iLong).iPlay)) << run.Where(1);
    EXPECT_TRUE(IsPass(Calls(2, iRunSecs - 1, iRunYards, 1, 0, 3, iLong).iPlay)) << run.Where(2);

    const int iFGSecs = fg.Int(1), iFGYards = fg.Int(3);
    for (const int iDown : {1, 4}) {
        // The field goal is play id 3. It must be chosen on first down as well as on fourth, since
        // the clock leaves no time to use the other downs.
        EXPECT_EQ(Calls(2, iFGSecs - 1, iFGYards - 1, iDown, 0, 3, iRun).iPlay, 3) << fg.Where(1) << " down " << iDown;
    }
    EXPECT_NE(Calls(2, iFGSecs, iFGYards - 1, 1, 0, 3, iRun).iPlay, 3) << fg.Where(1);
    EXPECT_NE(Calls(2, iFGSecs - 1, iFGYards, 1, 0, 3, iRun).iPlay, 3) << fg.Where(3);
}

TEST(GameFlowLimits, FourthQuarterKneelsByDownAndTimeOutsAtBothEdges) {
    EngineFixture f;
    const std::int16_t iLong = FirstPlayOfType(5);
    const int iQuiet = Ref().Table("fourth_quarter_calls").front().Int(0);
    // A leader on first down: a run audible below the limit, nothing from it on.
    EXPECT_TRUE(IsRun(Calls(4, iQuiet - 1, 70, 1, 7, 3, iLong).iPlay)) << "[fourth_quarter_calls]";
    EXPECT_EQ(Calls(4, iQuiet, 70, 1, 7, 3, iLong).iPlay, iLong) << "[fourth_quarter_calls]";

    for (const ReferenceRow& row : Ref().Table("kneel")) {
        const int iDown = row.Int(0), iSecs = row.Int(3);
        // Columns 1 and 2 bound the defence's time-outs for this row. An open lower end is read as
        // 0 and an open upper end as 3, the full count.
        const int iFrom = Open(row, 1) ? 0 : row.Int(1), iTo = Open(row, 2) ? 3 : row.Int(2);
        // Only the ends of the time-out range are tried. At both, one second below the limit must
        // give a kneel and the limit itself must not.
        for (const int T : {iFrom, iTo}) {
            EXPECT_TRUE(Calls(4, iSecs - 1, 70, iDown, 7, T, iLong).bKneel)
                << row.Where(3) << " time-outs " << T << " seconds " << iSecs - 1;
            EXPECT_FALSE(Calls(4, iSecs, 70, iDown, 7, T, iLong).bKneel)
                << row.Where(3) << " time-outs " << T << " seconds " << iSecs;
        }
        // Never while level.
        EXPECT_FALSE(Calls(4, iSecs - 1, 70, iDown, 0, iFrom, iLong).bKneel) << row.Where(0) << " level";
    }
}
