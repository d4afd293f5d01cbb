// The enforcement after a flagged play: a kick out of bounds, offsetting fouls,
// fouls before the snap, and the accept-or-decline rules and yardage of a foul
// by either side, with the teams' penalty totals.
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modPBPText.h"
#include "engine/modPenalty.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "engine/SideText.h"
#include "platform/Numbers.h"

#include <optional>

namespace modPenalty {

namespace {

using namespace modSimEngine;

clsGameInfo& EnforceGame() { return *modGlobals::g_oGameInfo; }

std::string SideAgainst(const std::string& s) { return IsHomeSide(s) ? "Away" : "Home"; }

std::int16_t Half(int iYards) { return static_cast<std::int16_t>(platform::RoundHalfEven(iYards / 2.0)); }

// One penalty and the slot's yards against the side.
void Charge(const std::string& sSide, std::int16_t iSlot) {
    clsTeamStats& s = IsHomeSide(sSide) ? g_oHomeStats : g_oAwayStats;
    ++s.TotalPenalties;
    s.TotalPenaltyYards = static_cast<std::int16_t>(s.TotalPenaltyYards + EnforceGame().GetPenaltyYardage(iSlot));
}

// The play is wiped out: the ball, down and distance as they were at the snap.
void RestoreSnapshot() {
    clsGameInfo& g = EnforceGame();
    g.iDown = g_iSnapDown;
    g.iDistance = g_iSnapDistance;
    g.iYardline = g_iSnapYardline;
    g.sField = g_sSnapField;
    g.sTeamWBall = g_sSnapTeamWBall;
}

void LimitPenalty(std::int16_t iSlot, std::int16_t iLimit) {
    if (EnforceGame().GetPenaltyYardage(iSlot) > iLimit)
        EnforceGame().SetPenaltyYardage(iSlot, iLimit);
}

void FirstAndGoalOrTen() {
    clsGameInfo& g = EnforceGame();
    const std::int16_t iToGoal = g.GetTotalDistance();
    g.iDistance = iToGoal < 10 ? iToGoal : std::int16_t{10};
}

// A field-goal or punt snap wiped out by a foul becomes an ordinary down.
void NoLongerAKick() {
    clsGameInfo& g = EnforceGame();
    if (g.iSTPlay > 0) {
        g.iAction = 0;
        g.iSTPlay = 0;
    }
}

// The side that had the ball at the snap gains the penalty from the previous
// spot (at most half the way to the goal when bHalfTheDistance): a first down
// when the foul gives one (the ball stays with it even on fourth down), else a
// gain short of the line to gain replays the down.
void GainFromPreviousSpot(std::int16_t iSlot, bool bHalfTheDistance) {
    clsGameInfo& g = EnforceGame();
    if (bHalfTheDistance)
        LimitPenalty(iSlot, Half(g.GetTotalDistance()));
    g.iYardage = g.GetPenaltyYardage(iSlot);
    g.iPAccept = 1;
    modSimEngine::AdvanceDownAndDistance(1);
    NoLongerAKick();
    g.KeepOffGoalLine();
    if (g.GetPenaltyDownChange(iSlot) == 1) {
        if (g_iSnapDown == 4)
            g.sTeamWBall = g_sSnapTeamWBall;
        g.iDown = 1;
        g.iFDPen = 1;
        FirstAndGoalOrTen();
    } else if (g.iDown > 1) {
        g.iDown = g_iSnapDown;
    }
}

bool IsKickPlay() { return EnforceGame().iAction == 1 || EnforceGame().iSTPlay == 2; }

// Decision 1 accepts and 2 declines whatever the rules would say.
std::optional<bool> UsersAnswer(std::int16_t iDecision) {
    if (iDecision == 1 || iDecision == 2)
        return iDecision == 1;
    return std::nullopt;
}

bool DefenceAccepts(std::int16_t iSlot, std::int16_t iDecision) {
    if (const auto bAnswer = UsersAnswer(iDecision))
        return *bAnswer;
    const clsGameInfo& g = EnforceGame();
    const std::int16_t iGain = g.iYardage;
    const std::int16_t iPenalty = g.GetPenaltyYardage(iSlot);
    const bool bFirstDown = g.GetPenaltyDownChange(iSlot) == 1;
    if (g.iPoints > 3)
        return false;
    if (g.iSTPlay == 1 && g.iFGResult == 1 && !bFirstDown)
        return false;
    if (g.iTurnover > 0)
        return g_iBallChanged != 1;
    if (g.GetPenaltyPost(iSlot) == 1)
        return true;
    if (g.sTeamWBall == g_sSnapTeamWBall && iGain > g.iDistance && g_iSnapDown == 4)
        return false;
    if (g_iSnapDown == 4)
        return true;
    if (g_iSnapDown == 3) {
        if (iGain < g.iDistance && g.iDown != 1)
            return true;
        return iGain < iPenalty;
    }
    if (iGain >= g.iDistance)
        return iPenalty >= iGain;
    return !(iGain > iPenalty + 2 && !bFirstDown);
}

bool OffenceAccepts(std::int16_t iSlot, std::int16_t iDecision) {
    if (const auto bAnswer = UsersAnswer(iDecision))
        return *bAnswer;
    const clsGameInfo& g = EnforceGame();
    const std::int32_t lCode = g.GetPenaltyIndex(1);
    const std::int16_t iGain = g.iYardage;
    if (g.iAction == 1)
        return true;
    if (lCode == kDelayOfGame || lCode == kFalseStart || lCode == kFalseStartOnPass)
        return true;
    if (g.GetPenaltyPost(iSlot) == 1)
        return true;
    if (g.iTurnover > 0 && g_iBallChanged == 1)
        return true;
    if (g.iOffensePlay == 3 && g_iSnapDown == 4)
        return g.iFGResult > 0;
    if (g.iOffensePlay == 2 && g_iSnapDown == 4)
        return !(g.iKickReturn >= 20 || g.iTOReturn >= 20 || g.iDistance <= 5 || g.iYardline >= 40);
    if (g_iSnapDown == 4)
        return !(iGain < g.iDistance && g.iDown != 1);
    if (g.sTeamWBall != g_sSnapTeamWBall || g.iSack > 0)
        return false;
    if (g_iSnapDown == 3 && iGain < g.iDistance && g.iDown != 1)
        return g.GetPenaltyDownChange(iSlot) == 2;
    return true;
}

} // namespace

void EnforceDefensePenalty(std::int16_t iSlot, std::int16_t iDecision) {
    clsGameInfo& g = EnforceGame();
    if (!DefenceAccepts(iSlot, iDecision))
        return;
    const std::int32_t lCode = g.GetPenaltyIndex(1);
    const bool bFirstDown = g.GetPenaltyDownChange(iSlot) == 1;

    if (g.GetPenaltyPost(iSlot) == 1) {
        // Added to the play from where it ended, at most half the way to the goal.
        const std::int16_t iGain = g.iYardage;
        LimitPenalty(iSlot, Half(g.GetTotalDistance() - iGain));
        const std::int16_t iPenalty = g.GetPenaltyYardage(iSlot);
        const bool bTakenOff = IsKickPlay() && lCode <= 13 && lCode != 5;
        g.iYardage = static_cast<std::int16_t>(bTakenOff ? iGain - iPenalty : iGain + iPenalty);
        g.iPAccept = 1;
        AdvanceDownAndDistance(0);
        g.iYardage = iGain;
        if (g.iYardline == 0)
            g.iYardline = 1;
        if (IsKickPlay()) {
            g.iDown = 1;
            g.iDistance = 10;
            g.iFDPen = 0;
        } else if (bFirstDown) {
            if (g.sTeamWBall != g_sSnapTeamWBall && g_iSnapDown == 4)
                g.sTeamWBall = g_sSnapTeamWBall;
            g.iFDPen = 1;
            g.iDown = 1;
            g.iDistance = 10;
        }
        if (g.GetTotalDistance() < g.iDistance)
            g.iDistance = g.GetTotalDistance();
    } else {
        g.iPoints = 0;
        RestoreSnapshot();
        // Interference is measured to its spot, which the call already keeps short of the goal.
        GainFromPreviousSpot(iSlot, lCode != kPassInterference);
    }
    Charge(SideAgainst(g.sTeamWBall), iSlot);
}

void EnforceOffensePenalty(std::int16_t iSlot, std::int16_t iDecision) {
    clsGameInfo& g = EnforceGame();
    if (!OffenceAccepts(iSlot, iDecision))
        return;
    const std::int32_t lCode = g.GetPenaltyIndex(1);

    if (g.GetPenaltyPost(iSlot) == 1) {
        const std::int16_t iGain = g.iYardage;
        if (g.iSTPlay == 1 || g.iSTPlay == 2 || g.iAction == 1 || g.iAction == 3)
            g.lScoreKickReturn = 0;
        g.iPoints = 0;
        // Taken from where the play ended, at most half the way to the offence's own goal.
        LimitPenalty(iSlot, Half(iGain - g.GetTotalDistance() + 100));
        const std::int16_t iPenalty = g.GetPenaltyYardage(iSlot);
        const bool bReturnFoul = lCode == kClipping || lCode == kIllegalUseOfHands;
        std::int16_t iApply;
        if (IsKickPlay())
            iApply = static_cast<std::int16_t>(bReturnFoul ? -iPenalty : iGain + iPenalty);
        else
            iApply = static_cast<std::int16_t>(iGain - iPenalty);
        g.iYardage = iApply;
        if (g.iAction <= 0 && g.iSTPlay <= 0 && (g.lKicker <= 0 || (g.lReturner == 0 && g.iOffensePlay != 2)))
            g.iDistance = static_cast<std::int16_t>(g.iDistance - iApply);
        g.iPAccept = 1;
        g.UpdateDefenseField();
        if (IsKickPlay())
            g.iYardage = bReturnFoul ? std::int16_t{0} : static_cast<std::int16_t>(iApply - iPenalty);
        else
            g.iYardage = static_cast<std::int16_t>(iApply + iPenalty);
        g.KeepOffGoalLine();
        const bool bAfterKick = g.iAction == 1 || g.iSTPlay > 0 || (g.lKicker > 0 && (g.lReturner != 0 || g.iOffensePlay == 2));
        if (bAfterKick) {
            g.iDown = 1;
            g.iFDPen = 0;
            g.iDistance = 10;
        } else {
            g.iDown = static_cast<std::int16_t>(g_iSnapDown + 1);
        }
        // The line to gain already reached (or passed) is a new first down.
        if (g.iDistance <= 0 || (g.lKicker > 0 && g_iSnapDown != 4)) {
            g.iDown = 1;
            g.iDistance = 10;
        }
        if (g.iTurnover == 1) {
            // The side that lost the ball gets it back, the penalty ahead of the old spot.
            g.PlaceFromGoal(g_sSnapField, g_iSnapYardline + iPenalty);
            g.iFDPen = 1;
            g.iDown = 1;
            g.sTeamWBall = g_sSnapTeamWBall;
            FirstAndGoalOrTen();
        }
        modPBPText::UpdateFieldDisplay();
        Charge(g.iTurnover == 1 ? SideAgainst(g.sTeamWBall) : g.sTeamWBall, iSlot);
        return;
    }

    g.iPoints = 0;
    g.iDistance = g_iSnapDistance;
    g.iYardline = g_iSnapYardline;
    g.sField = g_sSnapField;
    g.sTeamWBall = g_sSnapTeamWBall;
    if (g.GetPenaltyDownChange(iSlot) == 2) {
        g.iDown = static_cast<std::int16_t>(g_iSnapDown + 1);
        if (g.iDown == 5) {
            // The down is lost on fourth down: the ball goes over at the previous
            // spot, and the new offence, which did not foul, loses no yards.
            const std::string sFouled = g.sTeamWBall;
            g.iDown = 1;
            g.iDistance = 10;
            g.sTeamWBall = SideAgainst(g.sTeamWBall);
            modSimProbabilities::RestoreTeamEnergy(*g_oHomeTeam);
            modSimProbabilities::RestoreTeamEnergy(*g_oAwayTeam);
            StartNewDrive();
            NoLongerAKick();
            g.iPAccept = 1;
            modPBPText::UpdateFieldDisplay();
            Charge(sFouled, iSlot);
            return;
        }
    } else {
        g.iDown = g_iSnapDown;
    }
    NoLongerAKick();

    if (g.GetPenaltyTeam(1) == "Defense" && g_iBallChanged == 1 && g.iTurnover > 0) {
        // The side that took the ball away fouled: the side that had it gains the yards.
        GainFromPreviousSpot(iSlot, true);
    } else {
        LimitPenalty(iSlot, Half(100 - g.GetTotalDistance()));
        const std::int16_t iPenalty = g.GetPenaltyYardage(iSlot);
        g.iYardage = static_cast<std::int16_t>(-iPenalty);
        g.iDistance = static_cast<std::int16_t>(g.iDistance + iPenalty);
        g.iPAccept = 1;
        if (g.iTurnover > 0 && g_iBallChanged == 1)
            g.iYardage = iPenalty;
        g.UpdateDefenseField();
    }
    g.KeepOffGoalLine();
    modPBPText::UpdateFieldDisplay();
    Charge(g.iTurnover == 1 ? SideAgainst(g.sTeamWBall) : g.sTeamWBall, iSlot);
}

std::int16_t EnforcePenalties(std::int16_t iDecision) {
    clsGameInfo& g = EnforceGame();
    if (g.GetPenaltyOrder(1) == 0)
        return 0;
    const std::int32_t lCode = g.GetPenaltyIndex(1);
    if (lCode == kKickOutOfBounds) {
        // The kickoff already gave the receivers the ball at their 40.
        Charge(SideAgainst(g.sTeamWBall), 1);
        return 0;
    }
    if (g.GetPenaltyOrder(2) > 0) {
        if (g.GetPenaltyTeam(1) != g.GetPenaltyTeam(2)) {
            RestoreSnapshot();
            modGamePBP::ShowPenaltyLine(std::string("Penalties against the offense and defense offset. The down will ") +
                                        "be replayed.");
            g.ResetPlay();
            g.iPAccept = 1;
            return 1;
        }
        // Two fouls by one side: the first is enforced, as the rules have it.
        if (g.GetPenaltyTeam(1) == "Defense")
            EnforceDefensePenalty(1, 0);
        else
            EnforceOffensePenalty(1, 0);
        g.SetPenaltyOrder(2, 0);
        return g.iPAccept == 1 ? 1 : 0;
    }
    if (lCode == kDelayOfGame || lCode == kFalseStart || lCode == kFalseStartOnPass) {
        RestoreSnapshot();
        EnforceOffensePenalty(1, 0);
        return g.iPAccept == 1 ? 1 : 0;
    }
    // The side is the side that had the ball when the foul was committed.
    const bool bDefence = g.GetPenaltyTeam(1) == "Defense";
    bool bAsDefence;
    if (g.GetPenaltyPost(1) > 0 && g.iTurnover > 0)
        bAsDefence = !bDefence;
    else if (g_iBallChanged == 1)
        bAsDefence = (g.iAction == 1 || g.iSTPlay == 1 || g.iSTPlay == 2) ? bDefence : !bDefence;
    else
        bAsDefence = bDefence;
    if (bAsDefence)
        EnforceDefensePenalty(1, iDecision);
    else
        EnforceOffensePenalty(1, iDecision);
    return g.iPAccept == 1 ? 1 : 0;
}

} // namespace modPenalty
