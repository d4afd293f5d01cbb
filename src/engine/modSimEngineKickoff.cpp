// The kick that puts the ball in play from a tee: the kickoff (perhaps an
// onside kick, which the user chooses when he calls the kicking side's plays)
// and the free kick after a safety, with the return, its fumble and the kick's
// penalties.
#include "engine/KickPlay.h"
#include "engine/modCardsST.h"
#include "engine/modSTEngine.h"
#include "engine/SideText.h"
#include "league/modInjury.h"
#include "platform/Host.h"

namespace modSimEngine {

namespace {

using namespace kickplay;
using modCardsST::eSTCard;
using modRandom::RandomInteger;

void ShowBox(const std::string& sControl, int iVisible) {
    platform::GameScreenValue v;
    v.sControl = sControl;
    v.iVisible = iVisible;
    platform::Host().ShowGameValue(v);
}

// The user's choice when he calls the kicking side's plays in a watched game:
// the screen puts its play-type and formation boxes away, fills its play list
// with "Normal kickoff" (play 1) and "Onside kick" (play 2), and answers the
// prompt with the one picked. When the game stops being watched, or play calling
// is switched off, during the wait the computer decides instead.
std::int16_t DecideOnside(const std::string& sKicking) {
    const bool bUserKicks = g_iWatchMode >= 1 && g_oWatch.iCallPlays == 1 &&
                            ((g_oWatch.iUser == 1 && IsAwaySide(sKicking)) ||
                             (g_oWatch.iUser == 2 && IsHomeSide(sKicking)));
    if (!bUserKicks)
        return ShouldOnsideKick();
    ShowBox("cmbPlaytype", 0);
    ShowBox("cmbFormation", 0);
    platform::GameScreenValue v;
    v.sControl = "LoadKickoffOptions";
    platform::Host().ShowGameValue(v);
    const platform::PlayCall call = platform::Host().PromptPlayCall("Kickoff");
    ShowBox("cmbPlaytype", 1);
    ShowBox("cmbFormation", 1);
    HandleWaitEnd(call.eEnd);
    if (g_iWatchMode == 0 || g_oWatch.iCallPlays == 0)
        return ShouldOnsideKick();
    return call.eCall == platform::PlayCall::eKind::Play && call.iPlayId == 2 ? 1 : 0;
}

// A player of the side's coverage unit who ends up with the ball: places are
// drawn until one is filled, 30 draws at most; 0 when none was.
std::int32_t AnyCoveragePlayer(const std::string& sSide) {
    const clsSTDepth& st = SpecialTeams(sSide);
    for (int i = 0; i < 30; ++i) {
        const std::int32_t lId = st.GetCoverage(static_cast<std::int16_t>(RandomInteger(1, 10)));
        if (lId != 0)
            return lId;
    }
    return 0;
}

void OnsideKick(std::int32_t lRow, const std::string& sKicking, std::int16_t iSpot) {
    clsGameInfo& g = G();
    const std::string sReceiving = OtherSide(sKicking);
    g_iOnsideKick = 1;
    std::int16_t iDistance = 0;
    std::int16_t iPenalty = 0;
    std::int16_t iRecovery = 0;
    std::string sCode;
    modSTEngine::OnsideKickChart(lRow, iDistance, sCode, iPenalty, iRecovery);
    g.sPBPMes = FullName(g.lKicker) + " Lines up for the onside kick! The opponent has their hands team out there. " +
                "The kick goes " + std::to_string(iDistance) + " yards and bounces around...[B] ";
    g.PlaceFromGoal(sKicking, iSpot + iDistance);
    auto endsUpWithIt = [&g](std::int32_t lId) {
        if (lId != 0)
            g.sPBPMes += FullName(lId) + " ends up with it on the " + TeamOfSide(g.sField).GetTeamName() + " " +
                         std::to_string(g.iYardline) + ".";
    };
    if (iRecovery == 1) {
        g.sPBPMes += "The Kicking Team Recovers! ";
        endsUpWithIt(AnyCoveragePlayer(sKicking));
        g.sTeamWBall = sKicking;
    } else if (TextIs(sCode, "OB")) {
        g.sPBPMes += "The Return Team Holds on to it as it goes out of bounds.";
        g.sTeamWBall = sReceiving;
    } else {
        g.sPBPMes += "The Return Team Holds on to it. ";
        endsUpWithIt(AnyCoveragePlayer(sReceiving));
        g.sTeamWBall = sReceiving;
    }
    modGamePBP::ShowPenaltyLine(g.sPBPMes);
}

// Who fields a kick aimed at an empty place of the chart: the first kick
// returner the chart still names, else the first man of the return unit.
// A returner whose game ends moves the ones behind him up and leaves the last
// entry empty, so two returners hurt in one game leave the second entry empty
// for the rest of it.
std::int32_t ReturnerOnChart(const clsSTDepth& st) {
    for (std::int16_t e = 1; e <= clsSTDepth::kSpecialistEntries; ++e)
        if (const std::int32_t lId = st.GetKR(e); lId != 0)
            return lId;
    for (std::int16_t e = 1; e <= clsSTDepth::kCoverage; ++e)
        if (const std::int32_t lId = st.GetCoverage(e); lId != 0)
            return lId;
    return 0;
}

// The player who fields the kick by the chart's code; nobody on a touchback.
std::int32_t Fielder(const std::string& sCode, const std::string& sReceiving) {
    const clsSTDepth& st = SpecialTeams(sReceiving);
    std::int32_t lId = 0;
    if (TextIs(sCode, "R1") || TextIs(sCode, "R2"))
        lId = st.GetKR(TextIs(sCode, "R1") ? 1 : 2);
    else if (!sCode.empty() && sCode[0] == 'P')
        lId = st.GetCoverage(static_cast<std::int16_t>(sCode.back() - '0'));
    else
        return 0;
    return lId != 0 ? lId : ReturnerOnChart(st);
}

} // namespace

void RunKickoff() {
    clsGameInfo& g = G();
    const std::string sKicking = g.sTeamWBall;
    const std::string sReceiving = OtherSide(sKicking);
    const bool bFreeKick = g.iAction == 3;
    g_ePlayKind = bFreeKick ? ePlayKind::FreeKick : ePlayKind::Kickoff;
    CopySide(g_sPlayBallSide, sKicking);
    // The kick's sentence is for the game log, the screen and a watcher; with
    // none of them it is left unmade. None of its words takes a draw, and the
    // lines are still sent, so the game breathes at each as it does with a log.
    const bool bText = modGamePBP::TextRead();
    // What the game log's play-call line shows of a kick.
    g.iOPlayType = bFreeKick ? 9 : 6;
    g.iDPlayType = 4;

    g.lKicker = SpecialTeams(sKicking).GetKO(1);
    const std::int16_t iSpot = g.YardsFromGoal(sKicking);
    const std::int32_t lRow =
        modCardsST::ReadCardByGrade(eSTCard::KO, Grade(g.lKicker, &clsPlayer::CardKO), modRandom::RollD66());
    if (RandomInteger(1, 70) == 1)
        g.iInjury = 1;

    std::int16_t iDistance = 0;
    std::int16_t iPenalty = 0;
    std::string sCode;
    if (bFreeKick) {
        modSTEngine::SafetyKickChart(lRow, iDistance, sCode, iPenalty);
    } else if (DecideOnside(sKicking) == 1) {
        OnsideKick(lRow, sKicking, iSpot);
        return;
    } else {
        modSTEngine::KickoffChart(lRow, iDistance, sCode, iPenalty);
    }

    g.iKickLength = iDistance;
    g_iBallChanged = 0;
    bool bKickPenalty = false;
    const bool bFlagChance = RandomInteger(1, 100) > 30;
    if (bFlagChance && iPenalty == 1) {
        modPenalty::RollKickoffPenalty();
        g_iBallChanged = 1;
        iPenalty = 0;
        bKickPenalty = true;
    } else {
        g_iSnapYardline = g.iYardline;
        CopySide(g_sSnapField, g.sField);
        CopySide(g_sSnapTeamWBall, g.sTeamWBall);
    }

    if (bKickPenalty && g.GetPenaltyIndex(1) == modPenalty::kKickOutOfBounds) {
        g.lReturner = 0;
        g.SetPenaltyMes(1, "Penalty against " + TeamOfSide(sKicking).GetTeamName() + ", the ball " +
                               "will be spotted at the 40 yardline.");
        g.sTeamWBall = sReceiving;
        g.PlaceFromGoal(sReceiving, 40);
        if (bText)
            g.sPBPMes = FullName(g.lKicker) + " kicks the ball out of bounds! " + g.GetPenaltyMes(1);
        modGamePBP::ShowPenaltyLine(g.sPBPMes);
        return;
    }

    if (TextIs(sCode, "TB") || TextIs(sCode, "R1") || TextIs(sCode, "R2") || (!sCode.empty() && sCode[0] == 'P'))
        g.lReturner = Fielder(sCode, sReceiving);

    if (bText)
        g.sPBPMes = FullName(g.lKicker) + " kicks " + std::to_string(g.iKickLength) + " from " +
                    TeamOfSide(sKicking).GetTeamName() + " " + std::to_string(iSpot);
    g.sTeamWBall = sReceiving;
    if (TextIs(sCode, "TB")) {
        if (bText)
            g.sPBPMes += " to end zone, Touchback.";
        g.PlaceFromGoal(sReceiving, 20);
        g.iTB = 1;
        modGamePBP::ShowPenaltyLine(g.sPBPMes);
        return;
    }
    // Where the ball comes down; a long kick is fielded in the end zone (a yard line below 0).
    g.PlaceFromGoal(sKicking, iSpot + g.iKickLength);
    if (bText)
        g.sPBPMes += " to " + TeamOfSide(g.sField).GetTeamName() + " " + std::to_string(g.iYardline) + ". " +
                     FullName(g.lReturner);

    // The return.
    const std::int32_t lRoll = modRandom::RollD66();
    g.iFumble = 0;
    g.iTurnover = 0;
    const std::int32_t lReturnRow =
        modCardsST::ReadCardByGrade(eSTCard::KR, Grade(g.lReturner, &clsPlayer::CardKR), lRoll);
    std::int16_t iReturn = 0;
    if (bFreeKick)
        modSTEngine::SafetyKickReturnChart(lReturnRow, iReturn, iPenalty);
    else
        modSTEngine::KickReturnChart(lReturnRow, iReturn, iPenalty);
    const std::int16_t D = g.GetTotalDistance();
    const bool bCaught = RandomInteger(1, 100) > 20;
    if (iReturn < D && bCaught)
        iReturn = static_cast<std::int16_t>(iReturn - 2);
    if (iReturn < D) {
        const std::int16_t Y = g.YardsFromGoal(sReceiving);
        // A return that would end inside the 5 gets out of the corner.
        if (Y + iReturn < 5)
            iReturn = static_cast<std::int16_t>(iReturn + 5);
        const int iEnd = Y + iReturn;
        g.PlaceFromGoal(sReceiving, iEnd);
        if (bText)
            g.sPBPMes += " to " + TeamOfSide(g.sField).GetTeamName() + " " + std::to_string(g.iYardline) +
                         " for a " + std::to_string(iReturn) + " yard return.";
    } else {
        iReturn = D;
        if (bText)
            g.sPBPMes += " has a " + std::to_string(iReturn) + " yard return for a ***Touchdown!***";
        g.iPoints = 6;
        g.lScoreKickReturn = g.lReturner;
        g.sTeamScore = sReceiving;
    }
    g.iKickReturn = iReturn;

    if (g.iInjury == 1)
        modInjury::CheckPlayInjury();
    if (iPenalty == 1 && !bKickPenalty) {
        modPenalty::RollKickReturnPenalty();
        iPenalty = 0;
    }
    CheckReturnerGrip();
    ResolveReturnFumble();
    WriteKickLines();
    NewSeries();
    if (!bKickPenalty) {
        g_iSnapDistance = g.iDistance;
        g_iSnapDown = g.iDown;
    }
}

} // namespace modSimEngine
