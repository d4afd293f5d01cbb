/*
 * Draws how many seconds an ordinary snap takes off the clock. Away from the end of a half the
 * draw depends on the play type and completion alone. Near the end, RunOffClock packs the score,
 * ball and down into a ClockSituation, sets a default and lets one of two quarter-specific
 * routines overwrite it, spend a time-out or plan a spike. They share g_iTimeoutSide, which has to
 * be zero on entry because they read it as "no time-out on this play yet".
 */
#include "engine/modPenalty.h"

#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "engine/SideText.h"

namespace modPenalty {

namespace {

using modRandom::RandomInteger;
using namespace modSimEngine;

struct ClockSituation {
    clsGameInfo& g;
    bool bHomeBall;  // O, the side with the ball, is the home side
    bool bStopped;   // the play ended with the clock stopped
    bool bConverted;
    std::int16_t iYards; // O's yards to the goal line, from the snap
    int iMargin;     // O's total minus D's

    // Element of the two-side arrays: 1 away, 2 home.
    static std::size_t Element(bool bHome) { return bHome ? 2 : 1; }
    std::int16_t& TimeOuts(bool bHome) { return bHome ? g.iHomeTO : g.iAwayTO; }
    bool MayCallTimeOut(bool bHome) { return g_aiUserCalls[Element(bHome)] == 0 && TimeOuts(bHome) > 0; }
    // Does not check the count itself, so ask MayCallTimeOut first or the side's time-outs go
    // below zero.
    void CallTimeOut(bool bHome, std::int16_t& iSeconds) {
        const auto& pTeam = bHome ? g_oHomeTeam : g_oAwayTeam;
        modGamePBP::ShowPenaltyLine((pTeam ? pTeam->GetTeamName() : std::string()) + " Timeout!");
        --TimeOuts(bHome);
        g_iTimeoutSide = static_cast<std::int16_t>(Element(bHome));
        iSeconds = static_cast<std::int16_t>(g.iOPlayType >= 3 ? RandomInteger(6, 8) : RandomInteger(7, 9));
    }
};

void LateSecondQuarter(ClockSituation& c, std::int16_t& iSeconds) {
    clsGameInfo& g = c.g;
    const std::int32_t s = g.iSecondsLeft;
    if (c.bStopped)
        return;
    // With 7 or fewer to go on first or second down the defence saves its time-out: second and 7
    // holds it back, second and 8 does not.
    const bool bShortEarly = g.iDistance <= 7 && (g.iDown == 1 || g.iDown == 2);
    if (c.MayCallTimeOut(!c.bHomeBall) && !c.bConverted && !bShortEarly && g.iPoints == 0 && c.iYards > 60 &&
        (!c.bHomeBall || s > 30))
        c.CallTimeOut(!c.bHomeBall, iSeconds);
    // An offence this deep lets the clock run unless the defence has just stopped it. From 65
    // yards out the away side sits on the ball, while the home side still tries to score.
    if (c.iYards > (c.bHomeBall ? 70 : 60) && g_iTimeoutSide == 0) {
        iSeconds = static_cast<std::int16_t>(RandomInteger(20, 30));
        return;
    }
    if (g.iPoints > 0 || g_iTimeoutSide != 0)
        return;
    if (c.MayCallTimeOut(c.bHomeBall) && (c.bConverted || g.iDown == 1 || g.iDown == 2)) {
        c.CallTimeOut(c.bHomeBall, iSeconds);
    } else if (s > 30 && g.iDown == 3 && !c.bConverted) {
        iSeconds = static_cast<std::int16_t>(RandomInteger(15, 20));
        g_iTimeoutSide = 0;
        return;
    }
    // Calling the last time-out just above also leaves the count at zero, so g_iTimeoutSide is
    // tested too; otherwise one play would get both a time-out and a spike.
    if (s < 40 && (g.iDown == 1 || g.iDown == 2) && c.TimeOuts(c.bHomeBall) == 0 && g_iTimeoutSide == 0) {
        g_iSpikeAfterPlay = 1;
        iSeconds = static_cast<std::int16_t>(c.bHomeBall ? RandomInteger(8, 12) : RandomInteger(8, 11));
    }
}

void LateFourthQuarter(ClockSituation& c, std::int16_t& iSeconds) {
    clsGameInfo& g = c.g;
    const std::int32_t s = g.iSecondsLeft;
    if (c.bStopped)
        return;
    const bool bLead = c.iMargin > 0;
    // A lead for the offence means the defence trails, so only a trailing defence stops the clock
    // here.
    if (c.MayCallTimeOut(!c.bHomeBall) && bLead && g.iPoints == 0)
        c.CallTimeOut(!c.bHomeBall, iSeconds);
    if (!c.bConverted && s > 30 && g.iDown == 3 && c.iMargin == 0 && g_iTimeoutSide == 0) {
        iSeconds = static_cast<std::int16_t>(RandomInteger(15, 20));
        g_iTimeoutSide = 0;
        return;
    }
    if (bLead && g_iTimeoutSide == 0) {
        iSeconds = static_cast<std::int16_t>(RandomInteger(20, 30));
        return;
    }
    // From here on the offence is tied or behind, without points on the play or a time-out called.
    if (bLead || g.iPoints > 0 || g_iTimeoutSide != 0)
        return;
    if (c.MayCallTimeOut(c.bHomeBall))
        c.CallTimeOut(c.bHomeBall, iSeconds);
    if (s < 40 && (g.iDown == 1 || g.iDown == 2) && c.TimeOuts(c.bHomeBall) == 0 && g_iTimeoutSide == 0) {
        g_iSpikeAfterPlay = 1;
        iSeconds = static_cast<std::int16_t>(RandomInteger(7, 11));
    }
}

} // namespace

void RunOffClock(std::int16_t& iSeconds) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g_iTimeoutSide = 0;
    // Overtime counts as late too and follows the fourth-quarter rules.
    const bool bLate = g.iSecondsLeft < 80 && (g.iQuarter == 2 || g.iQuarter >= 4);
    if (!bLate) {
        if (g.iOPlayType < 3)
            iSeconds = static_cast<std::int16_t>(RandomInteger(26, 33));
        else if (g.iComplete != 1)
            iSeconds = static_cast<std::int16_t>(RandomInteger(15, 21));
        else if (g.iOPlayType == 3)
            iSeconds = static_cast<std::int16_t>(RandomInteger(21, 24));
        else if (g.iOPlayType == 4)
            iSeconds = static_cast<std::int16_t>(RandomInteger(23, 28));
        else
            iSeconds = static_cast<std::int16_t>(RandomInteger(25, 33));
        return;
    }
    const bool bHomeBall = IsHomeSide(g.sTeamWBall);
    const int iHome = g.GetTotalHomeScore();
    const int iAway = g.GetTotalAwayScore();
    // The margin is seen from the ball: away leading 20 to 17 with possession gives 3, and -3 if
    // home has it.
    ClockSituation c{g,
                     bHomeBall,
                     (g.iComplete == 0 && g.iOPlayType >= 3) || g.iOB == 1 || g.iTurnover > 0 || g.iDown == 4,
                     g.iYardage >= g.iDistance,
                     g.GetTotalDistance(),
                     bHomeBall ? iHome - iAway : iAway - iHome};
    // Stays in force when the routines below change nothing, as after a stopped clock or a scoring
    // play without a time-out.
    iSeconds = static_cast<std::int16_t>(RandomInteger(10, 15));
    if (g.iQuarter == 2)
        LateSecondQuarter(c, iSeconds);
    else
        LateFourthQuarter(c, iSeconds);
}

} // namespace modPenalty
