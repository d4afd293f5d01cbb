// The run engines from the chart row to the finished play: each scenario names
// its chart cell, the situation, the draws in the order the steps make them and
// what the play ends with, the neighbours' calls included (the workload check
// is the "fatigue" call).
#include "PlayScenario.h"

#include "engine/modInsideRunEngine.h"
#include "engine/modOutsideRunEngine.h"
#include "support/ReferenceTables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace play_scenario;
using playresolution::PlayFacts;

namespace {

// Picks the rule set only; both kinds of run go through the same Resolve.
enum class eRun { Inside, Outside };

// One row of the scenario table, filled by position, so the order of the fields is part of the
// table's format. The first half is input: engine, chart row, situation and player facts. The
// draws must stand in the order the engine makes them, as each roll takes the next one.
struct RunCase {
    const char* sName;
    eRun eEngine;
    std::int32_t lRow;
    Situation oAt;
    PlayFacts oFacts;
    std::int16_t iWorkload;
    std::vector<double> aDraws;
    Outcome oExpect;
};

// Sets up a game and a copy of the facts for one case, resolves the run under the scripted draws
// and compares the whole outcome. Nothing is carried over from the case before, because the game,
// facts and neighbours are local.
void Play(const RunCase& c) {
    clsGameInfo g = GameAt(c.oAt, false);
    PlayFacts f = c.oFacts;
    // The quarterback is the same in all cases, so a case makes him the carrier by setting lRunner
    // to kQB, and the quarterback rules then apply.
    f.lQB = kQB;
    // Records the calls the engine makes to its neighbours. Their names in order become sCalls, so
    // a missing, extra or misplaced call fails the case even if the yards are right.
    Neighbours n(c.iWorkload);
    WithDraws(c.sName, c.aDraws, [&] {
        const runengine::Rules& rules =
            c.eEngine == eRun::Inside ? modInsideRunEngine::InsideRules() : modOutsideRunEngine::OutsideRules();
        runengine::Resolve(rules, c.lRow, g, f, n.For(g));
    });
    // Fields that a case leaves out are compared too, at their defaults, so an unexpected score,
    // fumble or tackler shows up.
    EXPECT_EQ(Outcome::Of(g, n.Calls()), c.oExpect) << c.sName;
    // A sack must also be booked as yards lost, with the same sign as the yardage: a sack for -4
    // has -4 in both.
    if (g.iSack == 1) {
        EXPECT_EQ(g.iYardslost, g.iYardage) << c.sName;
    }
}

// Values for the situation's iAdvantage.
constexpr std::int16_t kOff = 1, kNone = 0, kDef = 2;
// Values for the situation's iDPlayType.
constexpr std::int16_t kStopRun = 1, kNormal = 2;

// The quarterback keeps it for -9, capped at -4, on a row that calls a penalty.
constexpr Situation kKeeper{.iAdvantage = kNone, .iDPlayType = kStopRun, .lRunner = kQB};

} // namespace

TEST(RunEngines, Scenarios) {
    // Several cases come in pairs on both sides of a limit. With 5 games, 15 sacks make 3.0 a game
    // and 16 make 3.2, so only the second passes the limit of 3. The order of the rules shows in
    // the fourth-down case: the chart's 100 is first held to the 40 yards left, then the d100 of
    // 90 stops the carrier one short of the 6 he needs, giving 5. When adding a case, count the
    // draws for each rule the row passes through, including rolls that change nothing.
    const RunCase cases[] = {
        {"defence advantage against Stop Run: 2 yards on d100 > 55, else 1 on a second d100 > 30", eRun::Outside, 4,
         {.iAdvantage = kDef, .iDPlayType = kStopRun}, {}, 0, {D100(40), D100(35), D70(60), D100(10), D100(50)},
         {.iYardage = 1, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers"}},
        {"outside: a loss of 6 is capped at 3 or 4", eRun::Outside, 28, {.iAdvantage = kNone, .iDPlayType = kStopRun},
         {}, 0, {R(3, 3, 4), D70(60), D100(50)},
         {.iYardage = -3, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers"}},
        {"outside: a loss of 5 stays", eRun::Outside, 28, {.iToGoal = 5, .iAdvantage = kOff, .iDPlayType = kStopRun},
         {}, 0, {D70(60), D100(50)}, {.iYardage = -5, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers"}},
        {"inside: capped after the injury roll, a loss of 4 becomes 2 to 4", eRun::Inside, 30,
         {.iAdvantage = kNone, .iDPlayType = kStopRun}, {}, 0, {D70(60), R(2, 2, 4), D100(50)},
         {.iYardage = -2, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers"}},
        {"inside: a loss of 3 stays", eRun::Inside, 28, {.iAdvantage = kNone, .iDPlayType = kStopRun}, {}, 0,
         {D70(60), D100(50)}, {.iYardage = -3, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers"}},
        {"a quarterback's loss in week 4 is a sack: no tackler, and no penalty though the row calls one",
         eRun::Outside, 36, kKeeper, {.iWeek = 4, .dQBScrambling = 60}, 0, {R(4, 3, 4), D100(50)},
         {.iYardage = -4, .iSack = 1, .lTackler1 = kSacker, .sCalls = "sacker"}},
        {"after week 4, 15 sacks in 5 games are not above 3 a game: still a sack", eRun::Outside, 36, kKeeper,
         {.iWeek = 5, .lQBGames = 5, .lQBSacked = 15, .dQBScrambling = 60}, 0, {R(4, 3, 4), D100(50)},
         {.iYardage = -4, .iSack = 1, .lTackler1 = kSacker, .sCalls = "sacker"}},
        {"after week 4, 16 sacks in 5 games: the outside run keeps the loss on d100 <= 60, as a run", eRun::Outside,
         36, kKeeper, {.iWeek = 5, .lQBGames = 5, .lQBSacked = 16, .dQBScrambling = 60}, 0,
         {R(4, 3, 4), D100(50), D100(40)},
         {.iYardage = -4, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers, run penalty"}},
        {"after week 4, 16 sacks in 5 games: the outside run wipes the loss on d100 > 60", eRun::Outside, 36, kKeeper,
         {.iWeek = 5, .lQBGames = 5, .lQBSacked = 16, .dQBScrambling = 60}, 0, {R(4, 3, 4), D100(50), D100(70)},
         {.iYardage = 0, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers, run penalty"}},
        {"the inside run always wipes an over-sacked quarterback's loss, then helps him like any carrier",
         eRun::Inside, 30, kKeeper, {.iWeek = 5, .lQBGames = 5, .lQBSacked = 16, .dQBScrambling = 60}, 0,
         {D70(60), R(3, 2, 4), D100(50)}, {.iYardage = 1, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers"}},
        {"a slow quarterback gives ground on d100 > 50, and that loss is a sack", eRun::Outside, 16,
         {.lRunner = kQB}, {.dQBScrambling = 50}, 0, {D70(60), D10(3), R(2, 1, 3), D100(60), R(3, 1, 6)},
         {.iYardage = -3, .iSack = 1, .lTackler1 = kSacker, .sCalls = "sacker"}},
        {"a mobile quarterback breaks away, and the long run is brought back", eRun::Outside, 16, {.lRunner = kQB},
         {.dQBScrambling = 85}, 0,
         {D70(60), D10(3), R(2, 1, 3), D100(95), R(45, 20, 50), D100(50), D100(50), R(30, 7, 40)},
         {.iYardage = 30, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers"}},
        {"a fumble on a run that reaches the goal line is erased", eRun::Outside, 13,
         {.iToGoal = 5, .iAdvantage = kOff, .iDPlayType = kStopRun}, {.dRunnerCarrying = 40}, 0,
         {D70(60), D100(50), D100(50)}, {.iYardage = 5, .iPoints = 6}},
        {"a standing fumble gets no penalty roll, even on a row that calls one", eRun::Outside, 36,
         {.iAdvantage = kDef, .iDPlayType = kNormal}, {.dRunnerCarrying = 60}, 0,
         {D100(50), D100(70), D100(10), D100(50)},
         {.iYardage = 4, .iFumble = 1, .lTackler1 = kForcer, .lFumbler = kCarrier, .sCalls = "fatigue, fumble"}},
        {"sure hands on the inside run: above 90 the fumble stands only on d100 <= 25", eRun::Inside, 14,
         {.iAdvantage = kNone, .iDPlayType = kStopRun}, {.dRunnerCarrying = 95}, 0,
         {D70(60), D100(26), D100(10), D100(50)},
         {.iYardage = 3, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers"}},
        {"row 0 on the outside: the computer's carrier is helped to 2 yards", eRun::Outside, 0, {}, {}, 0,
         {D70(60), D100(90)}, {.iYardage = 2, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers"}},
        {"row 0 on the inside: helped to 3 yards", eRun::Inside, 0, {}, {}, 0, {D70(60), D100(90)},
         {.iYardage = 3, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers"}},
        {"row 0 for the human's own carrier: no help", eRun::Inside, 0, {}, {.bHumanOffence = true}, 0, {D70(60)},
         {.iYardage = 0, .lTackler1 = kTackler, .sCalls = "fatigue, tacklers"}},
        {"a chart 100 stops at the goal line without the workload check; on fourth down it can stop a yard short",
         eRun::Outside, 36, {.iToGoal = 40, .iDown = 4, .iDistance = 6, .iFourthAtt = 1}, {}, 0,
         {D100(10), D100(50), D100(90)}, {.iYardage = 5, .lTackler1 = kTackler, .sCalls = "tacklers, run penalty"}},
        {"a gain exactly to the goal line faces the workload check; out of bounds with a gain, no tackler",
         eRun::Outside, 6, {.iToGoal = 4, .iAdvantage = kOff, .iDPlayType = kNormal}, {}, 3,
         {D70(60), D100(10), D100(50), D100(50), R(2, 1, 3)}, {.iYardage = 2, .sCalls = "fatigue"}},
        {"a two-point try: 2 points at the goal line, no tackler and no penalty", eRun::Outside, 3,
         {.iToGoal = 3, .iAdvantage = kOff, .iDPlayType = kNormal, .iAction = 2}, {}, 0, {D100(10), D100(50)},
         {.iYardage = 3, .iPoints = 2}},
        {"a carrier averaging above 5.8 over a full season loses a yard on d100 > 60", eRun::Outside, 17, {},
         {.lRunnerGames = 10, .lRunnerRushes = 120, .dRunnerYardsPerCarry = 6.0, .lRunnerGameYards = 100}, 0,
         {D70(60), D100(70), D100(50)}, {.iYardage = 9, .sCalls = "fatigue"}},
    };
    // The checks in Play do not end the test, so one failing case still lets the others run, and
    // its name is in the message.
    for (const RunCase& c : cases)
        Play(c);
}

namespace {

// Writes a range as "3-4", the form the reference table uses, so that it can be compared as text.
std::string RunSpan(const playresolution::YardRange& r) {
    return std::to_string(r.iLow) + "-" + std::to_string(r.iHigh);
}
// Flags are compared as text too, so these words must match the table's cells exactly.
std::string RunYesNo(bool b) { return b ? "yes" : "no"; }

// Turns a rule set into text under the names used in the reference table's first column. The names
// are the link between code and table: a changed name must be changed in both. A new rule field is
// not compared until it has an entry here and a row in the table.
std::map<std::string, std::string> RunConstants(const runengine::Rules& r) {
    // Generic because the fields have different integer types. A floating-point value would come
    // out with six decimals, such as 80.000000, so the scrambling limit is cast to int before it
    // gets here.
    const auto n = [](auto v) { return std::to_string(v); };
    // A no-gain limit of 0 is written as "-", meaning that this run has no such rule, rather than
    // as a limit of 0.
    return {
        {"loss capped below", n(r.iLossCapBelow)},
        {"loss cap", RunSpan(r.oLossCap)},
        {"loss cap after the injury roll", RunYesNo(r.bLossCapAfterInjury)},
        {"fumble stands above 90 on a d100 at most", n(r.iSecureAbove90)},
        {"breakaway above a scrambling of", n(static_cast<int>(r.dBreakawayFrom))},
        {"breakaway on a d100 above", n(r.iBreakawayAbove)},
        {"breakaway nudge of 0 to 1", RunYesNo(r.bBreakawayNudge)},
        {"scrambling tiers", RunYesNo(r.bScramblingTiers)},
        {"over-sacked quarterback may keep a loss", RunYesNo(r.bOverSackedMayKeepLoss)},
        {"the quarterback is helped", RunYesNo(r.bSupportQuarterback)},
        {"no gain gives 3 on a d100 above", r.iNoGainThreeAbove > 0 ? n(r.iNoGainThreeAbove) : std::string("-")},
        {"first tier below game yards", n(r.lFirstTierBelow)},
        {"second tier adds 1 on a d100 above", n(r.iSecondTierOneAbove)},
        {"workload 3 takes yards on a d100 above", n(r.iTiredAbove)},
        {"fourth-down stop", RunYesNo(r.bFourthDownStop)},
    };
}

} // namespace

// The outside and the inside run hold every constant of the copy, and no more.
TEST(RunEngines, TheOutsideAndInsideConstantsMatchTheWrittenCopy) {
    // Column 0 of the table names the constant, column 1 holds the outside run's value and column
    // 2 the inside run's.
    static const testing_support::ReferenceTables ref("tests/engine/data/play_resolution.txt");
    const auto outside = RunConstants(modOutsideRunEngine::OutsideRules());
    const auto inside = RunConstants(modInsideRunEngine::InsideRules());
    const auto& rows = ref.Table("run");
    // The loop below only finds table rows that the code lacks. The equal count is what catches a
    // constant in the code that has no row in the table.
    EXPECT_EQ(rows.size(), outside.size());
    // The text form cuts off any fraction, so 80.5 would still read as 80 there. Checking the
    // doubles directly closes that gap.
    EXPECT_EQ(modOutsideRunEngine::OutsideRules().dBreakawayFrom, 80.0);
    EXPECT_EQ(modInsideRunEngine::InsideRules().dBreakawayFrom, 85.0);
    for (const testing_support::ReferenceRow& row : rows) {
        const auto it = outside.find(row.Text(0));
        // Must stop the test here, because the next check reads through the iterator.
        ASSERT_NE(it, outside.end()) << row.Where(0) << ": no such constant";
        EXPECT_EQ(it->second, row.Text(1)) << row.Where(1);
        // The lookup cannot miss: both maps come from the same function and share their keys, and
        // the name was just found in the outside map.
        EXPECT_EQ(inside.at(row.Text(0)), row.Text(2)) << row.Where(2);
    }
}
