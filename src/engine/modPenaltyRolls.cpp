// The rolls that pick a foul for a play the caller has flagged: two dice read
// as their sum, through a table of the kind of play. A sum the table does not
// list throws no flag.
#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "engine/modPenalty.h"

namespace modPenalty {

namespace {

std::int32_t TwoDice() {
    const std::int32_t a = modRandom::RollDie();
    return a + modRandom::RollDie();
}

} // namespace

void RollKickoffPenalty() {
    const std::int32_t s = TwoDice();
    if (s == 7 || s == 9 || s == 11 || s == 12)
        AssessPenalty(kKickOutOfBounds);
}

void RollKickReturnPenalty() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // The kick has given the ball to the returning side: it is the offence now.
    switch (TwoDice()) {
    case 2: AssessPenalty(27); break;
    case 3: AssessPenalty(32); break;
    case 4: AssessPenalty(33); break;
    case 6: AssessPenalty(5); break;
    case 7:
    case 9: AssessPenalty(kIllegalUseOfHands); break;
    case 8: AssessPenalty(23); break;
    case 10: AssessPenalty(kClipping); break;
    case 12: AssessPenalty(28); break;
    default: break;
    }
    // Whatever was called, it comes after the return, which stands.
    g.SetPenaltyPost(1, 1);
}

void RollFieldGoalPenalty() {
    switch (TwoDice()) {
    case 2: AssessPenalty(12); break;
    case 3: AssessPenalty(31); break;
    case 4: AssessPenalty(kOffensiveHolding); break;
    case 5: AssessPenalty(kDelayOfGame); break;
    case 7: AssessPenalty(18); break;
    case 8: AssessPenalty(kFalseStart); break;
    case 9: AssessPenalty(9); break;
    case 10: AssessPenalty(kDefensiveHolding); break;
    case 12: AssessPenalty(11); break;
    default: break;
    }
}

void RollPassPlayPenalty() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int32_t lCoverageFoul = g.iComplete == 1 ? kPassInterference : kDefensiveHolding;
    switch (TwoDice()) {
    case 2:
        if (g.iInt == 0 && g.iComplete == 0)
            AssessPenalty(kIntentionalGrounding);
        break;
    case 3: AssessPenalty(21); break;
    case 4: AssessPenalty(kDelayOfGame); break;
    case 5: AssessPenalty(lCoverageFoul); break;
    case 6: AssessPenalty(kFalseStartOnPass); break;
    case 7: AssessPenalty(kOffensiveHolding); break;
    case 8: AssessPenalty(kDefensiveHolding); break;
    case 9: AssessPenalty(kOffensiveHolding); break;
    case 10: AssessPenalty(g.iComplete == 1 ? 15 : kOffensiveHolding); break;
    case 11: AssessPenalty(g.iPoints == 0 ? 25 : lCoverageFoul); break;
    case 12: AssessPenalty(kPasserBeyondLine); break;
    default: break;
    }
}

void RollRunPlayPenalty() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    // After a touchdown a personal foul would only be a foul after the score.
    const bool bScored = g.iPoints != 0;
    switch (TwoDice()) {
    case 2: AssessPenalty(kCrackback); break;
    case 3: AssessPenalty(bScored ? 10 : 34); break;
    case 5: AssessPenalty(bScored ? 11 : 5); break;
    case 6: AssessPenalty(10); break;
    case 7: AssessPenalty(kFalseStart); break;
    case 8: AssessPenalty(3); break;
    case 9: AssessPenalty(18); break;
    case 10: AssessPenalty(modRandom::RandomInteger(1, 100) > 75 ? kDefensiveHolding : 5); break;
    case 11: AssessPenalty(bScored ? 11 : 32); break;
    case 12: AssessPenalty(29); break;
    default: break;
    }
}

} // namespace modPenalty
