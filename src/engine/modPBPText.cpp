// Stand-in until the play-by-play commentary is built: the play's own sentence as the commentary, a scoreboard of totals, clock and down, and the prompt with its clock and try rules.
#include "engine/modPBPText.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modSTEngine.h"
#include "engine/modSimEngine.h"
#include "platform/Host.h"
#include "playbook/clsDefPlay.h"
#include "playbook/clsOffPlay.h"

namespace modPBPText {

using namespace modSimEngine;

namespace {

std::string WithoutBeats(std::string s) {
    for (std::size_t i; (i = s.find("[B]")) != std::string::npos;)
        s.erase(i, 3);
    return s;
}

void Show(const std::string& sControl, const std::string& sText) {
    platform::GameScreenValue v;
    v.sControl = sControl;
    v.sText = sText;
    platform::Host().ShowGameValue(v);
}

bool IsUserSide(bool bHome) { return (g_oWatch.iUser == 1 && !bHome) || (g_oWatch.iUser == 2 && bHome); }

} // namespace

void UpdateFieldDisplay() {
    platform::Host().DoEvents();
    if (g_iWatchMode <= 0)
        return;
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    Show("lblHomeScore", std::to_string(g.GetTotalHomeScore()));
    Show("lblAwayScore", std::to_string(g.GetTotalAwayScore()));
    Show("lblClock", modRandom::FormatClock(g.iSecondsLeft < 0 ? 0 : g.iSecondsLeft));
    Show("lblQuarter", modRandom::GetQuarterName(g.iQuarter));
    Show("lblHomeTO", std::to_string(g.iHomeTO));
    Show("lblAwayTO", std::to_string(g.iAwayTO));
}

void WritePlayText() {
    if (g_iWatchMode <= 0)
        return;
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    modGamePBP::CommentaryLine(modGamePBP::GetDriveHeader());
    const std::string sCalls = modGamePBP::GetPlayCallLogLine();
    if (!sCalls.empty())
        modGamePBP::CommentaryLine(sCalls);
    modGamePBP::CommentaryLine("");
    std::string sText = WithoutBeats(g.sPBPMes);
    if (g.GetPenaltyOrder(1) > 0)
        sText = "Flag on the play: " + g.GetPenaltyMes(1) + " " + sText;
    modGamePBP::CommentaryLine(sText);
    modGamePBP::CommentaryLine("");
    modGamePBP::CommentaryLine("");
    modGamePBP::ShowPBPText(g.sPBPMes, 0);
}

void PromptUserPlay(std::shared_ptr<clsOffPlay>& oPlay) {
    if (g_iWatchMode <= 0)
        return;
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::string sSituation = g.iAction == 2 ? std::string("PAT attempt") : g.ShowDownInfo();
    Show("lblDownDist", sSituation);
    const bool bHomeBall = g.sTeamWBall == "Home";
    const bool bUserOffence = g_oWatch.iCallPlays == 1 && IsUserSide(bHomeBall);
    const bool bUserDefence = g_oWatch.iCallPlays == 1 && IsUserSide(!bHomeBall);

    platform::PlayCall call;
    if (bUserOffence || bUserDefence) {
        g_iUserPick = 0;
        call = platform::Host().PromptPlayCall(sSituation);
        HandleWaitEnd(call.eEnd);
    }

    // The seconds the last action held back run off now, unless the clock has
    // run out or the user stopped it with a time-out.
    if (g_iDeferredRunOff > 0 && g.iSecondsLeft > 0 && g_oWatch.iTimeoutCalled == 0) {
        const std::int32_t lRun = g_iDeferredRunOff < g.iSecondsLeft ? g_iDeferredRunOff : g.iSecondsLeft;
        g.iSecondsLeft -= lRun;
        if (lRun < 40)
            (bHomeBall ? g_oHomeStats : g_oAwayStats).TimeofPos += lRun;
    }
    g_iDeferredRunOff = 0;
    g_oWatch.iTimeoutCalled = 0;

    using eKind = platform::PlayCall::eKind;
    if (g_iTryState == 1 && call.eCall == eKind::None && modSTEngine::ShouldGoForTwo() == 1) {
        g_iTryState = 0;
        g.iOffensePlay = 3;
        if (auto p = modGlobals::g_oOffPlays->ItemById(3))
            oPlay = p;
        modGamePBP::ShowPBPText("You have called play Extra Point", 0);
        return;
    }
    if (call.eCall == eKind::Spike && bUserOffence) {
        g_iSpikeCall = 1;
        modGamePBP::ShowPBPText("You have called for the QB to spike the ball", 0);
    } else if (call.eCall == eKind::Kneel && bUserOffence) {
        g_iKneelCall = 1;
        modGamePBP::ShowPBPText("You have called for the QB to take a knee", 0);
    } else if (call.eCall == eKind::Play && bUserOffence) {
        if (auto p = modGlobals::g_oOffPlays->ItemById(call.iPlayId)) {
            g.iOffensePlay = call.iPlayId;
            oPlay = p;
            modGamePBP::ShowPBPText("You have called play " + p->GetName(), 0);
        }
    } else if (call.eCall == eKind::Play && bUserDefence) {
        if (auto p = modGlobals::g_oDefPlays->ItemById(call.iPlayId)) {
            g.iDefensePlay = call.iPlayId;
            modGamePBP::ShowPBPText("You have called play " + p->GetName(), 0);
        }
    }
}

} // namespace modPBPText
