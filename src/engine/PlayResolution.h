#pragma once
// What the pass and run engines share: the facts of a play they read beside the
// game state (the quarterback's and the ball carrier's lines and ratings, the
// week, whether the human calls this offence), the neighbours they call (the
// sacker, the tacklers, the interception, the fumble, the penalty rolls, the
// runner's workload), and the steps that read alike in every engine.
//
// Each engine's entry point gathers the facts of the game in play and passes
// the game's own neighbours; tests hand the same core routine a made-up play and
// recording neighbours, so every draw of a step can be scripted.
#include "engine/ResultCharts.h"

#include <array>
#include <cstdint>
#include <functional>

class clsGameInfo;

namespace playresolution {

// Read before the play starts; nothing the engines call changes them within the play.
struct PlayFacts {
    std::int32_t lQB = 0;          // the quarterback on the field
    bool bHumanOffence = false;    // the game is shown and the human calls this offence's plays
    std::int16_t iWeek = 0;        // the week of the season

    // The quarterback's line of this game, as it stands before this play.
    std::int32_t lQBGameInts = 0;
    std::int32_t lQBGameTDs = 0;
    std::int32_t lQBGameYards = 0;
    // His season line as it stood at the kickoff; zeros when he has none.
    bool bQBSeasonLine = false;
    double dQBRating = 0;
    std::int32_t lQBSeasonTDs = 0;
    std::int32_t lQBSeasonInts = 0;
    std::int32_t lQBGames = 0;
    std::int32_t lQBSacked = 0;
    double dQBScrambling = 0; // on his current ratings; 0 for a missing player

    // Ball security of the pass target and of the ball carrier; 0 for a missing player.
    double dReceiverCarrying = 0;
    double dRunnerCarrying = 0;
    // The ball carrier's season line (zeros when he has none) and his rushing yards in this game.
    std::int32_t lRunnerGames = 0;
    std::int32_t lRunnerRushes = 0;
    double dRunnerYardsPerCarry = 0;
    std::int32_t lRunnerGameYards = 0;
};

// The facts of the game in play for the play as g stands: the quarterback on the
// field, the target lReceiver and the carrier lRunner.
PlayFacts GameFacts(const clsGameInfo& g);


// The neighbours an engine calls; each works on the game in play.
struct PlayCalls {
    std::function<void()> ChooseSacker;
    std::function<void()> ChooseTacklers;
    // The ball to the spot where the pass was caught (down and distance, no first down).
    std::function<void()> AdvanceToInterception;
    std::function<void()> ResolveInterception;
    // Fills the recoverer and the forcer.
    std::function<void(std::int32_t&, std::int32_t&)> ResolveFumble;
    std::function<void()> RollPassPlayPenalty;
    std::function<void()> RollRunPlayPenalty;
    // The carrier's workload code, 0 to 4.
    std::function<std::int16_t(std::int32_t)> CheckRunnerFatigue;
};

// The game's own neighbours.
const PlayCalls& GameCalls();

// ---------------------------------------------------------------- steps every engine shares

// A fresh d100, and any other range, from the one random source.
std::int16_t D100();
std::int16_t Roll(int iLow, int iHigh);

struct YardRange {
    std::int16_t iLow = 0;
    std::int16_t iHigh = 0;
};

// Yards the defence's advantage takes off when a d100 beats iAbove; tiers are
// tried in order, each with a fresh d100, and the first that hits is the only
// cut. A tier of 0 yards is no tier and draws nothing.
struct Cut {
    std::int16_t iAbove = 0;
    std::int16_t iYards = 0;
};
using CutTiers = std::array<Cut, 3>;
struct DefenceCuts {
    CutTiers aStopRun;  // iDPlayType 1
    CutTiers aNormal;   // iDPlayType 2
    CutTiers aStopPass; // any other type
};
// Takes the cut of the defensive play type off iYardage; nothing clamps it.
void CutForDefence(clsGameInfo& g, const DefenceCuts& cuts);

// The injury roll of a snap from scrimmage. On a try the penalty flag is dropped
// and nothing else happens; a flagged play carries no injury, even one the chart
// set; otherwise a d70 of 5 or less is an injury (a chart's injury stays).
void RollInjury(clsGameInfo& g, std::int16_t& iPenaltyFlag);

// Ball security: whether a fumble stands by the carrier's score, one d100 in the
// band that applies (none at 50 or below, where it stands). Each band gives the
// highest d100 on which the fumble still stands.
struct SecureBands {
    std::int16_t iAbove90 = 0;
    std::int16_t iAbove70 = 0;
    std::int16_t iAbove50 = 0;
};
bool FumbleStands(double dCarrying, const SecureBands& bands);

// A fumble that stands: the fumbler into slot 1, the recoverer and the forcer
// from the defence's chooser into the play's fumble slot, the forcer as tackler.
void RecordFumble(clsGameInfo& g, const PlayCalls& calls, std::int32_t lFumbler);

// The touchdown brake for a quarterback with at least iTDs touchdown passes in
// the game (the first row that applies, rows from the most touchdowns down): a
// d100 above iAbove stops a catch at the goal line oShort short of it.
struct TouchdownBrake {
    std::int16_t iTDs = 0;
    std::int16_t iAbove = 0;
    YardRange oShort;
};

// How a pass ends once its completion rules have run.
struct PassEnd {
    bool bSackClearsTarget = false; // the target is no longer one once the passer is sacked
    std::array<TouchdownBrake, 3> aTouchdownBrakes;
    // On fourth down a catch reaching the line to gain falls a yard short on a d100 above 85.
    bool bFourthDownShort = false;
    std::int16_t iRandomFlagAbove = 0;
};

// The end of a pass. A sack names its sacker and takes its loss, and is never a
// completion; an interception rolls a set flag first, moves the ball to the
// catch without a first down and is resolved; a catch stops at the goal line,
// meets the touchdown brake (and the fourth-down rule) and scores what reaches
// the goal; an incompletion leaves the ball where it was. Then a fumble on an
// incompletion is void, the target's sure hands may keep the ball, and a fumble
// that stands drops the flag and ends the play; otherwise a catch that did not
// score is tackled (out of bounds only after a loss) and a quiet play draws the
// random flag on a d100 above iRandomFlagAbove. Last a set flag is rolled.
void FinishPass(clsGameInfo& g, const PlayFacts& f, const PlayCalls& calls, std::int16_t& iPenaltyFlag,
                const PassEnd& end);

// The chart of a family for the situation: the yards to the goal, the advantage
// and the defensive play type.
resultcharts::ChartKey ChartFor(const resultcharts::ChartFamily& oFamily, const clsGameInfo& g);

} // namespace playresolution
