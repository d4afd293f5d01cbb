// The fake kick: a pass or a run by the special-teams players lined up for a
// field goal or a punt. It seldom works; when it does it gains the line to gain
// and a bonus, or scores.
#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modAudible.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "engine/SideText.h"

namespace modAudible {

namespace {

using modRandom::RandomInteger;

std::string FullName(std::int32_t lId) { return modSimProbabilities::GameFullName(lId); }

// Coverage place 2, else place 3.
std::int32_t CoverageMan(const clsSTDepth& st) { return st.GetCoverage(2) != 0 ? st.GetCoverage(2) : st.GetCoverage(3); }

// The holder, else the kicker when the team has no holder.
std::int32_t HolderOrKicker(const clsSTDepth& st) { return st.GetHolder(1) != 0 ? st.GetHolder(1) : st.GetK(1); }

// A successful fake gains the line to gain and a bonus; reaching the goal line scores.
bool Succeeds(clsGameInfo& g) {
    g.iYardage = static_cast<std::int16_t>(g.iDistance + RandomInteger(1, 20));
    if (g.iYardage < g.GetTotalDistance())
        return false;
    g.iYardage = g.GetTotalDistance();
    g.iPoints = 6;
    g.sTeamScore = g.sTeamWBall;
    return true;
}

} // namespace

void RunFakeKick(std::int16_t iKind) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const clsTeam& oTeam = IsHomeSide(g.sTeamWBall) ? *modSimEngine::g_oHomeTeam : *modSimEngine::g_oAwayTeam;
    const clsSTDepth& st = *oTeam.STDepth();
    const bool bFieldGoal = iKind == 1;
    g.iSTPlay = 0;
    g.sPBPMes = std::string(bFieldGoal ? "They line up for the Field Goal...[B]" : "They line up for the Punt...[B]") +
                "\r\nWait, it's a fake![B]\r\n";

    if (RandomInteger(1, 100) <= 50) {
        g.lPasser = bFieldGoal ? HolderOrKicker(st) : st.GetP(1);
        g.lReceiver = CoverageMan(st);
        g.sPBPMes += FullName(g.lPasser) + " throws the pass[B]\r\n" + FullName(g.lReceiver) + "[B]";
        if (RandomInteger(1, 100) <= 85) {
            g.sPBPMes += " can't make the grab. It was a failed attempt.";
            g.iYardage = 0;
            g.iComplete = 0;
            return;
        }
        g.iComplete = 1;
        if (Succeeds(g)) {
            g.lScoreReceiver = g.lReceiver;
            g.sPBPMes += " grabs and scores the touchdown!";
        } else {
            g.sPBPMes += " makes the catch and gets the first down!";
        }
        return;
    }

    // The punter never runs a fake punt.
    g.lRunner = bFieldGoal ? HolderOrKicker(st) : CoverageMan(st);
    g.sPBPMes += FullName(g.lRunner) + " runs it and dives for the first down![B]\r\n";
    if (RandomInteger(1, 100) <= 85) {
        g.sPBPMes += "He fell a little short. It was a failed attempt.";
        if (RandomInteger(1, 100) <= 80)
            g.iYardage = 0;
        else
            g.iYardage = static_cast<std::int16_t>(g.iDistance - RandomInteger(1, 5));
        if (g.iYardage < 0)
            g.iYardage = 0;
        return;
    }
    if (Succeeds(g)) {
        g.lScoreRunner = g.lRunner;
        g.sPBPMes += " He scores a touchdown!";
    } else {
        g.sPBPMes += "He made it - the fake worked!";
    }
}

} // namespace modAudible
