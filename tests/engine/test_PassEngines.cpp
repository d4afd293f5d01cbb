// The pass engines from the chart row to the finished play: each scenario names
// its chart cell, the situation, the draws in the order the steps make them and
// what the play ends with, the neighbours' calls included.
#include "PlayScenario.h"

#include "engine/modLongPassEngine.h"
#include "engine/modMedPassEngine.h"
#include "engine/modShortPassEngine.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace play_scenario;
using playresolution::PlayFacts;

namespace {

// Picks the resolver in Play. Short has an entry point of its own, while Medium and Long go
// through the same downfieldpass::Resolve and differ only in the Rules object handed to it.
enum class ePass { Short, Medium, Long };

// One row of a scenario table, filled by aggregate initialisation, so the order of the members
// here is the order of the braces in the tables. Empty braces leave a member at its defaults.
struct PassCase {
    // Goes to the draw script as well as to the failure message. Many cases share one TEST, so
    // this text is what tells a failing case from its neighbours.
    const char* sName;
    ePass eEngine;
    // The chart row alone does not fix the cell: the advantage and the defence's play type in oAt
    // choose within it. That is why the same row turns up with different results, such as medium
    // row 36 under kNone with kStopPass and under kOff with kStopRun.
    std::int32_t lRow;
    Situation oAt;
    PlayFacts oFacts;
    // The dice in the order the steps ask for them. R(18, 10, 25) means a draw from 10 to 25 that
    // comes up 18. A step that rolls needs its entry here even when the roll changes nothing in
    // the result, so adding, removing or moving a roll in a resolver means editing these lists.
    std::vector<double> aDraws;
    // Fields a case does not name are expected at their defaults, so a case also states what must
    // not happen. The incompletions are written as empty braces.
    Outcome oExpect;
};

// Plays the case; returns the game for further checks.
clsGameInfo Play(const PassCase& c) {
    clsGameInfo g = GameAt(c.oAt, true);
    // The case is const, so the facts are copied before the passer is filled in. Setting him here
    // gives every scenario the same quarterback, the one later expected as the fumbler on a sack
    // or as the runner on a scramble.
    PlayFacts f = c.oFacts;
    f.lQB = kQB;
    // Lives outside the lambda because its record of calls is read after the play is over.
    Neighbours n;
    // The play is resolved inside the lambda, so its rolls meet the case's draws. Capturing by
    // reference matters: the resolver writes into g, and the comparison below reads that same
    // object.
    WithDraws(c.sName, c.aDraws, [&] {
        // The calls are made for this g, the same game the resolver changes, so the neighbours and
        // the resolver work on one state.
        const playresolution::PlayCalls calls = n.For(g);
        switch (c.eEngine) {
        case ePass::Short:
            modShortPassEngine::ResolveShortPass(c.lRow, g, f, calls);
            break;
        case ePass::Medium:
            downfieldpass::Resolve(modMedPassEngine::MediumRules(), c.lRow, g, f, calls);
            break;
        case ePass::Long:
            downfieldpass::Resolve(modLongPassEngine::LongRules(), c.lRow, g, f, calls);
            break;
        }
    });
    // Compares the finished game and the neighbours' calls as a whole, which catches a wrong order
    // such as an advance ahead of a pass penalty. EXPECT is required as well as handy: Google
    // Test's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_EQ(Outcome::Of(g, n.Calls()), c.oExpect) << c.sName;
    // Returned for checks beyond the Outcome comparison, such as the runner after a scramble.
    return g;
}

// Who holds the advantage for the chart lookup. Note that no advantage is 0 and the defence is 2;
// the names are not listed in numeric order.
constexpr std::int16_t kOff = 1, kNone = 0, kDef = 2;
// What the defence plays for. Besides choosing the chart cell, it selects the defence's cuts,
// which the rules keep apart for stop run, normal and stop pass.
constexpr std::int16_t kStopRun = 1, kNormal = 2, kStopPass = 3;

} // namespace

// Medium and long passes share this table because they share a resolver; a pair of cases on the
// same row shows where their rules part. On row 15 the human's medium pass gets one yard from d100
// rolls of 95 and 60, while the long pass ends with nothing.
TEST(DownfieldPass, Scenarios) {
    // In the first case the chart gives 14: the roll of 80 misses its tier, 56 hits the next, and
    // the 4-yard cut leaves 10. With four touchdown passes, a catch at 3 yards out loses the drawn
    // 4, which would be -1 and is held at 0; with three, the brake makes no roll and the same
    // catch scores 6. With three interceptions, 30 is above 22, so the interception survives that
    // roll, but 80 is above 75 and removes it. On fourth and 8 a catch past the line ends at 7,
    // even where the line is the goal.
    const PassCase cases[] = {
        {"defence advantage: each cut tier rolls afresh, the first that hits is the only cut (14 to 10)",
         ePass::Medium, 7, {.iAdvantage = kDef, .iDPlayType = kNormal}, {},
         {D100(80), D100(56), D70(60), D100(10), D100(50)},
         {.iYardage = 10, .iComplete = 1, .lTackler1 = kTackler, .sCalls = "tacklers"}},
        {"a loss the chart gives without a sack is an incompletion where the ball was, and its fumble is void",
         ePass::Long, 34, {.iToGoal = 40, .iAdvantage = kDef, .iDPlayType = kStopRun}, {},
         {D70(60), D100(50), D100(50)}, {}},
        {"four touchdown passes: the brake stops a catch at 3 yards out, and a cut below 0 ends at 0",
         ePass::Medium, 3, {.iToGoal = 3, .iAdvantage = kOff, .iDPlayType = kStopRun}, {.lQBGameTDs = 4},
         {D70(60), D10(3), R(2, 1, 4), D100(10), D100(60), R(4, 1, 5), D100(50)},
         {.iYardage = 0, .iComplete = 1, .lTackler1 = kTackler, .sCalls = "tacklers"}},
        {"three touchdown passes: no brake, the catch is capped at the goal line and scores",
         ePass::Medium, 3, {.iToGoal = 3, .iAdvantage = kOff, .iDPlayType = kStopRun}, {.lQBGameTDs = 3},
         {D70(60), D10(3), R(2, 1, 4), D100(10)}, {.iYardage = 3, .iComplete = 1, .iPoints = 6}},
        {"a chart 100 gets no noise and is trimmed like any long gain",
         ePass::Medium, 1, {.iToGoal = 60}, {}, {D70(60), D100(70), R(45, 40, 50), D100(50)},
         {.iYardage = 45, .iComplete = 1, .lTackler1 = kTackler, .sCalls = "tacklers"}},
        {"past 320 passing yards a catch of 41 or more becomes 10 to 25, out of bounds untackled",
         ePass::Medium, 3, {.iToGoal = 60, .iAdvantage = kOff, .iDPlayType = kStopRun}, {.lQBGameYards = 321},
         {D70(60), D10(3), R(4, 1, 4), D100(95), R(18, 10, 25), D100(50)}, {.iYardage = 18, .iComplete = 1}},
        {"late in the game a quarterback without an interception throws one; the ball goes to its spot first",
         ePass::Medium, 12, {.iAdvantage = kOff, .iDPlayType = kStopRun, .iQuarter = 4}, {},
         {D70(60), D100(95), R(15, 10, 20), D100(10)},
         {.iYardage = 15, .iInt = 1, .sCalls = "advance, interception"}},
        {"the long pass's late interception leaves a sack standing, and the sack wins",
         ePass::Long, 28, {.iToGoal = 60, .iAdvantage = kOff, .iDPlayType = kStopRun, .iQuarter = 4}, {},
         {D70(60), D100(95), R(30, 20, 40), D10(3), R(1, 1, 4), D100(99), D100(10), D100(50)},
         {.iYardage = -11, .iSack = 1, .lTackler1 = kSacker, .sCalls = "sacker"}},
        {"an intercepted pass with a flag rolls the penalty before the ball moves",
         ePass::Medium, 35, {.iAdvantage = kNone, .iDPlayType = kStopPass}, {}, {D100(50), D100(10)},
         {.iYardage = 9, .iInt = 1, .sCalls = "pass penalty, advance, interception"}},
        {"three interceptions in the game: the chart's survives d100 > 22, then falls on d100 > 75",
         ePass::Medium, 20, {}, {.lQBGameInts = 3, .bQBSeasonLine = true, .dQBRating = 80},
         {D70(60), D100(30), D100(80), D100(50), D100(50)}, {}},
        {"third down short on a sack row: the conversion roll hits, yet the sack is no completion and has no tackler",
         ePass::Medium, 28, {.iAdvantage = kOff, .iDPlayType = kNormal, .iDown = 3, .iDistance = 5}, {},
         {D70(60), D100(95), R(2, 1, 5), D100(50)},
         {.iYardage = -4, .iSack = 1, .lTackler1 = kSacker, .sCalls = "sacker"}},
        {"a fumble on a catch that scores is erased",
         ePass::Medium, 13, {.iToGoal = 20, .iAdvantage = kOff, .iDPlayType = kStopRun}, {.dReceiverCarrying = 40},
         {D70(60), D10(8), R(3, 2, 5), D100(10)}, {.iYardage = 20, .iComplete = 1, .iPoints = 6}},
        {"a standing fumble: the forcer is the tackler and the chart's flag is dropped",
         ePass::Medium, 36, {.iAdvantage = kNone, .iDPlayType = kStopPass}, {.dReceiverCarrying = 40},
         {D100(10)},
         {.iYardage = 8, .iComplete = 1, .iFumble = 1, .lTackler1 = kForcer, .lFumbler = kTarget, .sCalls = "fumble"}},
        {"sure hands keep the ball; the chart's flag is rolled after the tacklers",
         ePass::Medium, 36, {.iAdvantage = kNone, .iDPlayType = kStopPass}, {.dReceiverCarrying = 95},
         {D100(10), D100(60), D100(50)},
         {.iYardage = 8, .iComplete = 1, .lTackler1 = kTackler, .sCalls = "tacklers, pass penalty"}},
        {"a sack's fumble stands without the ball-security roll and is the passer's",
         ePass::Medium, 13, {.iToGoal = 20, .iAdvantage = kNone, .iDPlayType = kStopPass}, {.dReceiverCarrying = 95},
         {D70(60), D100(50), D100(50)},
         {.iYardage = -3, .iSack = 1, .iFumble = 1, .lTackler1 = kForcer, .lFumbler = kQB, .sCalls = "sacker, fumble"}},
        {"long pass on fourth down: a catch past the line falls a yard short of it",
         ePass::Long, 6, {.iToGoal = 60, .iAdvantage = kOff, .iDPlayType = kStopRun, .iDown = 4, .iDistance = 8,
                          .iFourthAtt = 1},
         {}, {D70(60), D10(3), R(1, 1, 4), D100(50), D100(10), D100(90), D100(50)},
         {.iYardage = 7, .iComplete = 1, .lTackler1 = kTackler, .sCalls = "tacklers"}},
        {"long pass on fourth and goal: the catch at the goal line falls a yard short and scores nothing",
         ePass::Long, 6, {.iToGoal = 8, .iAdvantage = kOff, .iDPlayType = kStopRun, .iDown = 4, .iDistance = 8,
                          .iFourthAtt = 1},
         {}, {D70(60), D100(50), D100(10), D100(90), D100(50)},
         {.iYardage = 7, .iComplete = 1, .lTackler1 = kTackler, .sCalls = "tacklers"}},
        {"a two-point try: no flag, no injury roll, the goal line gives 2 and no tackler",
         ePass::Medium, 36, {.iToGoal = 3, .iAdvantage = kOff, .iDPlayType = kStopRun, .iAction = 2}, {},
         {D10(3), R(2, 1, 4), D100(10)}, {.iYardage = 3, .iComplete = 1, .iPoints = 2}},
        {"no gain by a quarterback without a season line: no short completion",
         ePass::Medium, 15, {}, {}, {D70(60), D100(95), D100(50)}, {}},
        {"no gain by a quarterback without a season line: he is due an interception",
         ePass::Medium, 15, {}, {}, {D70(60), D100(50), D100(95), R(12, 10, 25)},
         {.iYardage = 12, .iInt = 1, .sCalls = "advance, interception"}},
        {"no gain by the computer's quarterback rated 95 or less: a completion of 1 to 3",
         ePass::Medium, 15, {}, {.bQBSeasonLine = true, .dQBRating = 95}, {D70(60), D100(95), R(2, 1, 3), D100(50)},
         {.iYardage = 2, .iComplete = 1, .lTackler1 = kTackler, .sCalls = "tacklers"}},
        {"no gain by the human's own medium pass: one yard on a further d100 > 50",
         ePass::Medium, 15, {}, {.bHumanOffence = true, .bQBSeasonLine = true, .dQBRating = 80},
         {D70(60), D100(95), D100(60), D100(50)},
         {.iYardage = 1, .iComplete = 1, .lTackler1 = kTackler, .sCalls = "tacklers"}},
        {"no gain by the human's own long pass: nothing",
         ePass::Long, 15, {}, {.bHumanOffence = true, .bQBSeasonLine = true, .dQBRating = 80},
         {D70(60), D100(50), D100(95), D100(50)}, {}},
        {"the random flag of a quiet incompletion",
         ePass::Medium, 15, {}, {.bQBSeasonLine = true, .dQBRating = 120}, {D70(60), D100(50), D100(99)},
         {.sCalls = "pass penalty"}},
    };
    // Play reports with EXPECT, so a failing case does not keep the later ones from running.
    for (const PassCase& c : cases)
        Play(c);
}

// The short pass has its own resolver, so what it does is checked apart from the downfield rules,
// even where a scenario looks the same.
TEST(ShortPass, Scenarios) {
    // In the first case the defence's cut of 3 turns a gain of 1 into -2, but a loss without a
    // sack counts as an incompletion, so the expected yardage is 0. With six touchdown passes, 30
    // is above 20, so the drawn 3 comes off a 2-yard catch and the result is held at 0 instead of
    // -1. On row 0 a roll of 85 is enough for the computer, which needs more than 80, but not for
    // the human, who needs more than 90.
    const PassCase cases[] = {
        {"defence advantage turns a 1-yard catch into a loss of 2, and the incompletion leaves the ball where it was",
         ePass::Short, 7, {.iToGoal = 5, .iAdvantage = kDef, .iDPlayType = kNormal}, {},
         {D100(60), D70(60), D100(50)}, {}},
        {"third down short on a sack row: no completion and no tackler after the sacker",
         ePass::Short, 28, {.iAdvantage = kNone, .iDPlayType = kNormal, .iDown = 3, .iDistance = 4}, {},
         {D70(60), D100(90), R(3, 1, 5), D100(50)},
         {.iYardage = -3, .iSack = 1, .lTackler1 = kSacker, .sCalls = "sacker"}},
        {"six touchdown passes: the limiter cuts on d100 > 20, from 2 yards out to 0",
         ePass::Short, 3, {.iToGoal = 2, .iAdvantage = kOff, .iDPlayType = kStopRun}, {.lQBGameTDs = 6},
         {D70(60), D100(10), D100(30), R(3, 1, 4), D100(50)},
         {.iYardage = 0, .iComplete = 1, .lTackler1 = kTackler, .sCalls = "tacklers"}},
        {"a rating below 95 adds a yard; past 300 passing yards a long catch becomes 10 to 25, out of bounds untackled",
         ePass::Short, 2, {.iToGoal = 80, .iAdvantage = kOff, .iDPlayType = kStopRun},
         {.lQBGameYards = 301, .bQBSeasonLine = true, .dQBRating = 80},
         {D70(60), D10(3), R(2, 1, 3), D100(95), R(12, 10, 25), D100(50)}, {.iYardage = 12, .iComplete = 1}},
        {"row 0 writes nothing; the computer completes 1 to 3 on d100 > 80", ePass::Short, 0, {}, {},
         {D70(60), D100(85), R(2, 1, 3), D100(50)},
         {.iYardage = 2, .iComplete = 1, .lTackler1 = kTackler, .sCalls = "tacklers"}},
        {"row 0 for the human's own pass: one yard only on d100 > 90", ePass::Short, 0, {}, {.bHumanOffence = true},
         {D70(60), D100(85), D100(50)}, {}},
        {"injury and flag B: no injury, and the flag is rolled on the touchdown",
         ePass::Short, 35, {.iToGoal = 5, .iAdvantage = kOff, .iDPlayType = kNormal}, {}, {D100(10)},
         {.iYardage = 5, .iComplete = 1, .iPoints = 6, .sCalls = "pass penalty"}},
        {"a yards-to-go cell reads the distance at the call",
         ePass::Short, 3, {.iToGoal = 20, .iAdvantage = kOff, .iDPlayType = kNormal, .iDistance = 7}, {},
         {D70(60), D100(10), D100(50)},
         {.iYardage = 15, .iComplete = 1, .lTackler1 = kTackler, .sCalls = "tacklers"}},
        {"an intercepted pass with flag B rolls the penalty before the ball moves",
         ePass::Short, 35, {.iAdvantage = kOff, .iDPlayType = kNormal}, {}, {D100(50), D100(10)},
         {.iYardage = 6, .iInt = 1, .sCalls = "pass penalty, advance, interception"}},
        {"a two-point try: the goal line gives 2, no tackler and no flag",
         ePass::Short, 3, {.iToGoal = 2, .iAdvantage = kOff, .iDPlayType = kStopRun, .iAction = 2}, {}, {D100(10)},
         {.iYardage = 2, .iComplete = 1, .iPoints = 2}},
        {"a sack's fumble is the passer's, without the sure-hands roll",
         ePass::Short, 33, {.iToGoal = 5, .iAdvantage = kNone, .iDPlayType = kNormal}, {.dReceiverCarrying = 95},
         {D70(60), D100(50)},
         {.iYardage = -5, .iSack = 1, .iFumble = 1, .lTackler1 = kForcer, .lFumbler = kQB, .sCalls = "sacker, fumble"}},
    };
    // Each call builds its own game, facts and neighbours, so cases carry nothing over and can be
    // reordered or added freely.
    for (const PassCase& c : cases)
        Play(c);
}

// The chart's scramble hands the play back with the quarterback as runner,
// whatever else the steps before it did.
TEST(PassEngines, AScrambleRowHandsThePlayBack) {
    // iComplete = -1 is the mark of a play handed back, and no neighbour is expected to have been
    // called. What earlier steps wrote is treated unevenly: the long pass's coverage sack, drawn
    // at 10 yards, leaves neither sack nor yardage, whereas a late interception keeps both its
    // flag and its yards, 12 in the medium case and 7 in the short one.
    const PassCase cases[] = {
        {"medium", ePass::Medium, 26, {}, {}, {D70(60)}, {.iComplete = -1}},
        {"long: the coverage sack is undone", ePass::Long, 26, {}, {}, {D70(60), D100(97), R(10, 9, 14)},
         {.iComplete = -1}},
        {"medium: a late interception stays set for the driver to clear", ePass::Medium, 26, {.iQuarter = 4}, {},
         {D70(60), D100(95), R(12, 10, 20)}, {.iYardage = 12, .iComplete = -1, .iInt = 1}},
        {"short: a late interception stays set", ePass::Short, 26, {.iToGoal = 5, .iQuarter = 4}, {},
         {D70(60), D100(95), R(7, 5, 10)}, {.iYardage = 7, .iComplete = -1, .iInt = 1}},
    };
    for (const PassCase& c : cases) {
        const clsGameInfo g = Play(c);
        // The runner goes with the mark: -1 must come with the quarterback as runner, and any
        // other iComplete with runner 0.
        EXPECT_EQ(g.lRunner, c.oExpect.iComplete == -1 ? kQB : 0) << c.sName;
    }
}

namespace {

// The table is built on the first call and kept for the rest of the run, so tests that never ask
// for it do not load it, and the returned reference stays valid.
const testing_support::ReferenceTables& ResolutionRef() {
    static const testing_support::ReferenceTables ref("tests/engine/data/play_resolution.txt");
    return ref;
}

// The program's constants in the copy's notation.
std::string Span(const playresolution::YardRange& r) { return std::to_string(r.iLow) + "-" + std::to_string(r.iHigh); }
// The copy writes switches as words, and the comparison is made on text.
std::string YesNo(bool b) { return b ? "yes" : "no"; }
// Writes the tiers as "above:yards" separated by spaces, in their stored order, which counts
// because the first tier that hits is the only cut. Tiers with 0 yards are unused slots and are
// left out: tiers of 80/2, 55/4 and 0/0 would read "80:2 55:4", and a set with no cuts gives an
// empty string.
std::string Cuts(const playresolution::CutTiers& tiers) {
    std::string s;
    for (const playresolution::Cut& c : tiers)
        if (c.iYards != 0)
            s += (s.empty() ? "" : " ") + std::to_string(c.iAbove) + ":" + std::to_string(c.iYards);
    return s;
}
// Writes both steps of a band, for instance "70:5-10 40:1-4". The gain from which the band applies
// is not part of the text; PassConstants lists it under a name of its own.
std::string Gains(const downfieldpass::GainBand& b) {
    return std::to_string(b.oFirst.iAbove) + ":" + Span(b.oFirst.oYards) + " " + std::to_string(b.oSecond.iAbove) +
           ":" + Span(b.oSecond.oYards);
}
// Looks for an entry with exactly this touchdown count and gives "none" when there is none, so a
// pass type without a brake at 4 still yields a text to compare. It does not fall back to a lower
// entry.
std::string Brake(const downfieldpass::Rules& r, int iTDs) {
    for (const playresolution::TouchdownBrake& b : r.aTouchdownBrakes)
        if (b.iTDs == iTDs)
            return std::to_string(b.iAbove) + ":" + Span(b.oShort);
    return "none";
}

// Flattens a Rules object into name and text pairs. The names are the join to the first column of
// the copy, so they must match it to the letter, and a constant added to the rules is compared
// only once it has a line here and a row there.
std::map<std::string, std::string> PassConstants(const downfieldpass::Rules& r) {
    // Takes whichever number type a field has. The rating limit is a double, which std::to_string
    // would write as "95.000000", so it is cast to int below to read "95".
    const auto n = [](auto v) { return std::to_string(v); };
    return {
        {"defence cut on stop run", Cuts(r.oDefenceCuts.aStopRun)},
        {"defence cut on normal", Cuts(r.oDefenceCuts.aNormal)},
        {"defence cut on stop pass", Cuts(r.oDefenceCuts.aStopPass)},
        {"interception dropped on a d100 at most", n(r.iIntCancelAtMost)},
        {"late interception on a d100 above", n(r.iLateIntAbove)},
        {"late interception clears the sack", YesNo(r.bLateIntClearsSack)},
        {"late interception yards", Span(r.oLateIntYards)},
        {"noise from", n(r.iNoiseFrom)},
        {"noise down", Span(r.oNoiseDown)},
        {"coverage sack", YesNo(r.bCoverageSack)},
        {"third down converted on a d100 above", n(r.iThirdDownAbove)},
        {"third down past the line", Span(r.oThirdDownPast)},
        {"top gains from", n(r.oTopGains.iFrom)},
        {"top gains", Gains(r.oTopGains)},
        {"middle gains from", n(r.oMiddleGains.iFrom)},
        {"middle gains", Gains(r.oMiddleGains)},
        {"short gain adds a yard on a d100 above", n(r.iShortGainAbove)},
        {"yards brake past", n(r.lYardsBrakeAbove)},
        {"no short completion with a rating above", n(static_cast<int>(r.dRatingLimit))},
        {"human offence's one-yard completion", YesNo(r.bHumanShortCompletion)},
        {"touchdown brake from 6", Brake(r, 6)},
        {"touchdown brake at 5", Brake(r, 5)},
        {"touchdown brake at 4", Brake(r, 4)},
        {"fourth-down catch a yard short", YesNo(r.bFourthDownShort)},
    };
}

} // namespace

// The medium and the long pass hold every constant of the copy, and no more.
TEST(PassEngines, TheMediumAndLongConstantsMatchTheWrittenCopy) {
    // Both maps come from the same function and so hold the same names, which lets the checks on
    // the medium map's size and keys stand for the long one too.
    const auto medium = PassConstants(modMedPassEngine::MediumRules());
    const auto longer = PassConstants(modLongPassEngine::LongRules());
    const auto& rows = ResolutionRef().Table("pass");
    // Together with the lookup in the loop this works in both directions: the loop finds a name in
    // the copy that the program lacks, and the count shows a constant the copy lacks, provided no
    // name is written twice.
    EXPECT_EQ(rows.size(), medium.size());
    // The exact limits are checked here because the cast in PassConstants drops any fraction: 95.5
    // would also read "95".
    EXPECT_EQ(modMedPassEngine::MediumRules().dRatingLimit, 95.0);
    EXPECT_EQ(modLongPassEngine::LongRules().dRatingLimit, 100.0);
    for (const testing_support::ReferenceRow& row : rows) {
        const auto it = medium.find(row.Text(0));
        // ASSERT, not EXPECT: the next line dereferences the iterator, which must not happen at
        // end(). An unknown name therefore ends the test at that row.
        ASSERT_NE(it, medium.end()) << row.Where(0) << ": no such constant";
        EXPECT_EQ(it->second, row.Text(1)) << row.Where(1);
        // at() cannot throw here, since the name was just found in the medium map. Column 1 of the
        // copy is the medium pass and column 2 the long one.
        EXPECT_EQ(longer.at(row.Text(0)), row.Text(2)) << row.Where(2);
    }
}
