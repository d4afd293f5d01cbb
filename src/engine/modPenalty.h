#pragma once
// Penalties of the game in play: the catalogue of 36 fouls and the assessment
// that writes a flag into one of the three penalty slots of the game state, the
// rolls that pick a foul by the kind of play, and the enforcement after the
// play (offsetting fouls, fouls before the snap, accept or decline, fouls after
// the play and after a change of possession) with the teams' penalty totals.
// Also the run-off of an ordinary snap with the clock management at the end of
// each half.
//
// The sides of a foul are "Offense" and "Defense", relative to the side with the
// ball when the flag is assessed (on a kick return the returning side is the
// offence). A decision code is 0 when the computer decides, 1 accepted, 2 declined.
#include <cstdint>
#include <string>

namespace modPenalty {

// The run-off of an ordinary play from scrimmage into iSeconds. Inside the last
// 80 seconds of the second and fourth quarters either side may call a time-out
// (never one whose plays the user calls), a leading side lets the clock run and
// an offence without time-outs plans a spike after the play.
void RunOffClock(std::int16_t& iSeconds);

// --- The catalogue ---
// Codes that the game's own rules name.
enum ePenaltyCode : std::int32_t {
    kClipping = 1, kDelayOfGame = 2, kFalseStart = 4, kDefensiveHolding = 6, kOffensiveHolding = 7,
    kCrackback = 8, kIllegalUseOfHands = 13, kIntentionalGrounding = 16, kKickOutOfBounds = 17,
    kFalseStartOnPass = 19, kPassInterference = 20, kPasserBeyondLine = 22
};
// The foul's name ("Holding", "Kick out of Bounds"), empty for a code outside 1 to 36.
std::string PenaltyName(std::int32_t lCode);

// Writes the foul into the first free penalty slot: side, yards (a defensive
// foul longer than the distance to the goal line is half that distance), down
// effect, after-the-play mark, the flagged player and the call's sentence; the
// false start and holding charges go to lFalseStart and lHoldCall. Nothing is
// assessed in the last 30 seconds of the second quarter, the fourth and
// overtime, on a full set of slots, for grounding on a completion, sack or
// interception, or for a passer beyond the line on a sack.
void AssessPenalty(std::int32_t lCode);
// The player a foul of the slot's side is called on, by position group (for the
// offence 1 quarterback to 8 center, for the defence 1 end to 4 back), from the
// players on the field or, on kicks, the coverage unit; 0 when nobody is found.
std::int32_t ChooseFlaggedPlayer(std::int16_t iSlot, std::int16_t iGroup);
// The position group a foul's player is called from, drawn as the assessment
// draws it (0 for a team foul or a code outside 1 to 36).
std::int16_t FlaggedGroup(std::int32_t lCode);

// --- The rolls: two dice pick at most one foul for the kind of play ---
void RollKickoffPenalty();
// A foul during a kick return; slot 1 is then marked as after the play, so the
// return stands and the penalty is added to it.
void RollKickReturnPenalty();
void RollFieldGoalPenalty();
// By the play's iComplete, iInt and iPoints, so the pass engines roll after
// their touchdown test.
void RollPassPlayPenalty();
// By iPoints, so the run engines roll after their touchdown test.
void RollRunPlayPenalty();

// --- Enforcement after the play ---
// Settles slot 1 (and slot 2 when both sides fouled) against the snapshot the
// driver took at the snap: 1 when an enforced penalty replaces or adds to the
// play's result (iPAccept 1), else 0.
std::int16_t EnforcePenalties(std::int16_t iDecision);
// A foul that favours the side that had the ball.
void EnforceDefensePenalty(std::int16_t iSlot, std::int16_t iDecision);
// A foul that favours the side without the ball, and fouls of a side that took
// the ball away during the play.
void EnforceOffensePenalty(std::int16_t iSlot, std::int16_t iDecision);

} // namespace modPenalty
