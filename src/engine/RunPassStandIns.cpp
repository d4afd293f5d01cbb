// Stand-in until the run and pass engines are built: one chart cell per snap, with the least resolution the game flow needs; the sacker, the tacklers, the interception and the fumble are handed to the defence's choosers.
#include "engine/RunPassStandIns.h"

#include "core/modGlobals.h"
#include "engine/modInsideRunEngine.h"
#include "engine/modLongPassEngine.h"
#include "engine/modMedPassEngine.h"
#include "engine/modOutsideRunEngine.h"
#include "engine/modShortPassEngine.h"
#include "engine/modSimEngine.h"
#include "engine/modDefEngine.h"

namespace {

resultcharts::ChartKey KeyOf(const resultcharts::ChartFamily& oFamily) {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    return resultcharts::KeyFor(oFamily, g.GetTotalDistance(), g.iAdvantage, g.iDPlayType);
}

// A fumble that stands: the defence's choosers name the forcer and the recoverer.
void ResolveFumbleBy(std::int32_t lFumbler) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.iFumble = 1;
    g.SetFumblePlayer(1, lFumbler);
    std::int32_t lRecoverer = 0, lForcer = 0;
    modDefEngine::ResolveFumble(lRecoverer, lForcer);
    g.SetRecFumble(1, lRecoverer);
    g.SetForceFumble(1, lForcer);
    g.lTackler1 = g.GetForceFumble(1);
}

void Finish(bool bPass, std::int16_t iScramble) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const bool bIntercepted = g.iInt != 0;
    const bool bFumbled = g.iFumble != 0;
    g.iInt = 0;
    g.iFumble = 0;
    g.iInjury = 0;
    if (bPass) {
        if (iScramble != 0) {
            g.iComplete = -1;
            g.iYardage = 0;
            return;
        }
        if (g.iSack != 0) {
            g.iComplete = 0;
            g.iYardage = g.iYardslost;
            modDefEngine::ChooseSacker();
        } else if (bIntercepted) {
            // The ball goes to the end of the pass, and the defence takes it from there.
            g.iComplete = 0;
            g.iInt = 1;
            g.iFDPen = g.iFDRun = g.iFDPass = 0;
            modSimEngine::AdvanceDownAndDistance(0);
            modDefEngine::ResolveInterception();
            return;
        } else if (g.iYardage != 0 || g.iComplete == 1) {
            g.iComplete = 1;
        } else {
            g.iComplete = 0;
            g.iYardage = 0;
        }
    }
    const std::int16_t iToGoal = g.GetTotalDistance();
    if (g.iYardage >= iToGoal) {
        g.iYardage = iToGoal;
        g.iPoints = modSimEngine::g_iTryState == 1 ? 2 : 6;
        g.sTeamScore = g.sTeamWBall;
        if (bPass)
            g.lScoreReceiver = g.lReceiver;
        else
            g.lScoreRunner = g.lRunner;
        return;
    }
    const std::int32_t lCarrier = !bPass ? g.lRunner : g.iSack != 0 ? g.lPasser : g.iComplete == 1 ? g.lReceiver : 0;
    if (bFumbled && lCarrier > 0)
        ResolveFumbleBy(lCarrier);
    else if ((bPass ? g.iComplete == 1 && (g.iOB == 0 || g.iYardage < 0) : g.iOB == 0 || g.iYardage <= 0) &&
             g.iSack == 0)
        modDefEngine::ChooseTacklers();
}

} // namespace

namespace modInsideRunEngine {
void ResolveInsideRun(std::int32_t& lRow) {
    std::int16_t iFlag = 0;
    InsideRunChart(KeyOf(InsideRunCharts()), lRow, iFlag, *modGlobals::g_oGameInfo);
    Finish(false, 0);
}
} // namespace modInsideRunEngine

namespace modOutsideRunEngine {
void ResolveOutsideRun(std::int32_t& lRow) {
    std::int16_t iFlag = 0;
    OutsideRunChart(KeyOf(OutsideRunCharts()), lRow, iFlag, *modGlobals::g_oGameInfo);
    Finish(false, 0);
}
} // namespace modOutsideRunEngine

namespace modShortPassEngine {
void ResolveShortPass(std::int32_t& lRow) {
    std::int16_t iScramble = 0, iPenalty = 0;
    ShortPassChart(KeyOf(ShortPassCharts()), lRow, iScramble, iPenalty, *modGlobals::g_oGameInfo);
    Finish(true, iScramble);
}
} // namespace modShortPassEngine

namespace modMedPassEngine {
void ResolveMediumPass(std::int32_t& lRow) {
    std::int16_t iScramble = 0, iPenalty = 0;
    MedPassChart(KeyOf(MedPassCharts()), lRow, iScramble, iPenalty, *modGlobals::g_oGameInfo);
    Finish(true, iScramble);
}
} // namespace modMedPassEngine

namespace modLongPassEngine {
void ResolveLongPass(std::int32_t& lRow) {
    std::int16_t iScramble = 0, iPenalty = 0;
    LongPassChart(KeyOf(LongPassCharts()), lRow, iScramble, iPenalty, *modGlobals::g_oGameInfo);
    Finish(true, iScramble);
}
} // namespace modLongPassEngine
