// The driver state of the game in play, down and distance, and the margin.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "engine/SideText.h"
#include "platform/Host.h"
#include "stats/modUpdateStats.h"

namespace modSimEngine {

namespace {
// A count, not a flag: RunningScope objects may nest, and IsGameRunning turns false only when the
// last of them is gone.
int g_iRunning = 0;
}

void ClearLineups() { g_oLineup = OnFieldLineup{}; }

// Puts back what one game leaves in the shared globals. The running count, g_iWatchMode and
// g_iGamePaused are not touched here.
void NewDriverState() {
    g_oHomeTeam.reset();
    g_oAwayTeam.reset();
    g_oHomeStats = clsTeamStats{};
    g_oAwayStats = clsTeamStats{};
    g_oGameStats = clsPlayerGameStats{};
    g_oSeasonStats = clsPlayerStatsList{};
    // StartNewDrive dereferences this pointer without a check, so an object must exist before the
    // first drive.
    g_oPossession = std::make_shared<clsPossession>();
    g_oDriveList = clsPossList{};
    g_iDriveNo = 0;
    g_asStepsNotDone.clear();
    g_sFirstStepFailure.clear();
    g_aiPollRank = {};
    g_aiGameInjuries = {};
    g_iKickoffTeam = 0;
    g_aiBlowoutSwap = {};
    g_iTwoMinuteDone = 0;
    g_oWatch = clsWatchState{};
    g_iSnapDown = g_iSnapDistance = g_iSnapYardline = 0;
    g_iActionDown = g_iActionDistance = 0;
    g_sSnapField.clear();
    g_sSnapTeamWBall.clear();
    g_iTryState = g_iFakeKick = g_iOnsideKick = g_iBallChanged = 0;
    g_iTimeoutSide = g_iSpikeAfterPlay = g_iDeferredRunOff = 0;
    g_ePlayKind = ePlayKind::None;
    g_sPlayBallSide.clear();
    g_iOTPossession = 0;
    // Counts of the last game's fourth quarter would otherwise shape this game's first.
    g_aiHomePlayCalls = {};
    g_aiAwayPlayCalls = {};
    ClearLineups();
}

bool IsGameRunning() { return g_iRunning > 0; }

RunningScope::RunningScope() { ++g_iRunning; }
// Runs on an exception too, so a GameAbandoned that unwinds through SimWeek still lowers the
// count.
RunningScope::~RunningScope() { --g_iRunning; }

// Events are pumped first, so a request to leave that arrives in them is seen by the very next
// test. The throw ends up in SimWeek, which then skips the remaining games and the upkeep.
void Breathe() {
    platform::Host().DoEvents();
    if (platform::Host().AbandonRequested())
        throw GameAbandoned();
}

void FinishUnseen() {
    // A second call finds the mode already 0 and does not close the screen again.
    if (g_iWatchMode == 0)
        return;
    g_iWatchMode = 0;
    g_iGamePaused = 0;
    platform::Host().CloseGameScreen();
}

// Abandon unwinds the game, Finish lets it play on without its screen, and any other end simply
// returns.
void HandleWaitEnd(platform::eWaitEnd eEnd) {
    if (eEnd == platform::eWaitEnd::Abandon)
        throw GameAbandoned();
    if (eEnd == platform::eWaitEnd::Finish)
        FinishUnseen();
}

// Seen from the side with the ball: at home 21, away 14, the margin is 7 on a home possession and
// -7 on an away one.
std::int16_t GetScoreMargin() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (!IsHomeSide(g.sTeamWBall))
        return static_cast<std::int16_t>(g.GetTotalAwayScore() - g.GetTotalHomeScore());
    return static_cast<std::int16_t>(g.GetTotalHomeScore() - g.GetTotalAwayScore());
}

void SaveSnapSpot() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    g_iSnapDown = g_iActionDown = g.iDown;
    g_iSnapDistance = g_iActionDistance = g.iDistance;
    g_iSnapYardline = g.iYardline;
    CopySide(g_sSnapField, g.sField);
}

void FirstAndTen() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    // Read from the current spot, so the ball must be placed before the call: 35 yards out gives
    // 10 to go, 7 yards out gives 7.
    const std::int16_t iToGoal = g.GetTotalDistance();
    g.iDistance = iToGoal < 10 ? iToGoal : std::int16_t{10};
    g.iDown = 1;
}

void StartNewDrive() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g_oPossession->ClearPoss();
    g_oPossession->StartTime = g.iSecondsLeft;
    g_oPossession->StartField = g.GetTotalDistance();
    modUpdateStats::ClearDriveTotals();
    modUpdateStats::SetDriveStart(g.iSecondsLeft, g.iQuarter, g.GetTotalDistance());
}

// Third and 8 with a gain of 5 becomes fourth and 3; a loss of 4 on second and 6 becomes third and
// 10.
void AdvanceDownAndDistance(std::int16_t iFlag) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (g.iYardage >= g.iDistance) {
        g.iDown = 1;
        if (g.iInt == 0) {
            // One kind of first down is marked at most: an accepted penalty goes before a run, a
            // run before a pass.
            if (g.iPAccept == 1)
                g.iFDPen = 1;
            else if (g.lRunner > 0)
                g.iFDRun = 1;
            else if (g.lPasser > 0)
                g.iFDPass = 1;
        }
        // The ball moves first because the distance to goal below is measured from the new spot.
        g.UpdateFieldPosition();
        if (g.iInt == 0) {
            const std::int16_t iToGoal = g.GetTotalDistance();
            g.iDistance = iToGoal < 10 ? iToGoal : std::int16_t{10};
        }
        return;
    }
    g.iDistance = static_cast<std::int16_t>(g.iDistance - g.iYardage);
    ++g.iDown;
    g.UpdateFieldPosition();
    if (g.iDown == 5 && g.iSTPlay == 0 && iFlag == 0 && g.iInt == 0 && g.iTurnover == 0) {
        // Turnover on downs: the other side takes over where the ball lies.
        g.sTeamWBall = IsHomeSide(g.sTeamWBall) ? "Away" : "Home";
        modSimProbabilities::RestoreTeamEnergy(*g_oHomeTeam);
        modSimProbabilities::RestoreTeamEnergy(*g_oAwayTeam);
        StartNewDrive();
        g.iDown = 1;
        g.iDistance = 10;
    } else if (g.iDown == 5 && (iFlag == 1 || g.iSTPlay == 2)) {
        // With iFlag 1 or iSTPlay 2 the ball stays with its side, and the down is held at four.
        g.iDown = 4;
    }
}

} // namespace modSimEngine
