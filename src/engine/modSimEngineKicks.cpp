// Stand-in until special teams are built: the kickoff (a touchback, or an onside kick the receivers recover at the kicking side's 45), the extra point (always good), the field goal (good when a d100 is at most 110 less its length, else missed and the ball goes over at the spot) and the punt (40 yards, a touchback at or past the goal line), each with a one-line log message.
#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"

namespace modSimEngine {

namespace {

const clsTeam& Offence() { return modGlobals::g_oGameInfo->sTeamWBall == "Home" ? *g_oHomeTeam : *g_oAwayTeam; }
std::string OtherSide(const std::string& s) { return s == "Home" ? "Away" : "Home"; }

} // namespace

void RunKickoff() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const clsTeam& oKicker = Offence();
    g.lKicker = oKicker.STDepth()->GetKO(1);
    g.iOPlayType = g.iAction == 3 ? 9 : 6;
    g.iDPlayType = 4;
    g_iOnsideKick = g.iAction == 1 ? ShouldOnsideKick() : std::int16_t{0};
    const std::string sKicking = g.sTeamWBall;
    g.sTeamWBall = OtherSide(sKicking);
    if (g_iOnsideKick == 1) {
        g.sField = sKicking;
        g.iYardline = 45;
        g.sPBPMes = oKicker.GetTeamName() + " tries an onside kick, recovered by the receiving team.";
    } else {
        g.iTB = 1;
        g.sField = g.sTeamWBall;
        g.iYardline = 25;
        g.iKickLength = 65;
        g.sPBPMes = oKicker.GetTeamName() + " kicks off into the end zone for a touchback.";
    }
    modGamePBP::ShowPenaltyLine(g.sPBPMes);
}

void RunExtraPoint() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.lKicker = Offence().STDepth()->GetK(1);
    g.iPoints = 1;
    g.sTeamScore = g.sTeamWBall;
    g.iFGResult = 1;
    g.sPBPMes = "The extra point is good.";
    modGamePBP::ShowPenaltyLine(g.sPBPMes);
}

void RunFieldGoal() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.lKicker = Offence().STDepth()->GetK(1);
    g.iFGLength = g.GetKickDistance();
    if (modRandom::RandomInteger(1, 100) <= 110 - g.iFGLength) {
        g.iPoints = 3;
        g.sTeamScore = g.sTeamWBall;
        g.iFGResult = 1;
        g.sPBPMes = "The " + std::to_string(g.iFGLength) + " yard field goal is good.";
    } else {
        g.iFGResult = 0;
        g.sTeamWBall = OtherSide(g.sTeamWBall);
        g.sPBPMes = "The " + std::to_string(g.iFGLength) + " yard field goal is no good.";
    }
    modGamePBP::ShowPenaltyLine(g.sPBPMes);
}

void RunPunt() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.lKicker = Offence().STDepth()->GetP(1);
    g.iKickLength = 40;
    g.iYardage = 40;
    g.UpdateFieldPosition();
    g.iYardage = 0;
    g.sTeamWBall = OtherSide(g.sTeamWBall);
    if (g.iYardline <= 0) {
        g.iTB = 1;
        g.sField = g.sTeamWBall;
        g.iYardline = 20;
    }
    g.sPBPMes = "The punt travels 40 yards.";
    modGamePBP::ShowPenaltyLine(g.sPBPMes);
}

} // namespace modSimEngine
