// The punt: the punter's card and the chart of the field zone, his shank, where
// the ball comes down (touchback, out of bounds, downed, fair catch, blocked or
// fielded), the return with its fumble and penalty, and the text of the play.
#include "engine/KickPlay.h"
#include "engine/modCardsST.h"
#include "engine/modSTEngine.h"
#include "engine/SideText.h"
#include "league/modInjury.h"

namespace modSimEngine {

namespace {

using namespace kickplay;
using modCardsST::eSTCard;
using modRandom::RandomInteger;

// A punt counts inside the 20 when the receiving side takes over inside its own
// 20 without a touchback, however the punt ended.
void MarkInside20(const std::string& sReceiving) {
    clsGameInfo& g = G();
    if (g.iTB == 0 && g.sTeamWBall == sReceiving && g.sField == sReceiving && g.iYardline < 20)
        g.iInside20 = 1;
}

} // namespace

// A punter shortens a long punt now and then; the weaker, the more.
std::int16_t Shank(std::int16_t iGrade) {
    const std::int32_t r = modRandom::RandomInteger(1, 100);
    switch (iGrade) {
    case 5: return r > 40 ? 1 : 0;
    case 4: return r > 40 ? 2 : 0;
    case 3: return r > 50 ? 2 : 0;
    case 2: return static_cast<std::int16_t>(r > 40 ? modRandom::RandomInteger(2, 3) : 0);
    default: return static_cast<std::int16_t>(r > 30 ? modRandom::RandomInteger(3, 4) : 0);
    }
}

std::int16_t LongPuntReturnLoss(std::int16_t iReturn) {
    return static_cast<std::int16_t>(iReturn > 18 ? modRandom::RandomInteger(4, 5) : 0);
}

void RunPunt() {
    clsGameInfo& g = G();
    const std::string sKicking = g.sTeamWBall;
    g_ePlayKind = ePlayKind::Punt;
    CopySide(g_sPlayBallSide, sKicking);
    const std::string sReceiving = OtherSide(sKicking);
    // The punt's sentence is for the game log, the screen and a watcher; with
    // none of them it is left unmade. None of its words takes a draw, and the
    // lines are still sent, so the game breathes at each as it does with a log.
    const bool bText = modGamePBP::TextRead();

    g.lKicker = SpecialTeams(sKicking).GetP(1);
    const std::int16_t iGrade = Grade(g.lKicker, &clsPlayer::CardPunt);
    const std::int32_t lRow = modCardsST::ReadCardByGrade(eSTCard::Punt, iGrade, modRandom::RollD66());
    if (RandomInteger(1, 70) == 1)
        g.iInjury = 1;
    const std::int16_t GTD = g.GetTotalDistance();
    std::int16_t P = 0;
    std::int16_t iPenalty = 0;
    std::string sCode;
    modSTEngine::ReadPuntChart(lRow, P, sCode, iPenalty);
    // Only a return can draw a flag on a punt: the chart's own mark is not used.
    iPenalty = 0;
    g_iSnapYardline = g.iYardline;
    CopySide(g_sSnapField, g.sField);
    CopySide(g_sSnapTeamWBall, g.sTeamWBall);
    g_iBallChanged = 0;
    if (bText)
        g.sPBPMes = FullName(g.lKicker) + " Punts ";

    if (P > 30)
        P = static_cast<std::int16_t>(P - Shank(iGrade));

    if (TextIs(sCode, "TB")) {
        g.iKickLength = GTD;
        g.iNetKick = static_cast<std::int16_t>(GTD - 20);
        g.lReturner = 0;
        g.iTB = 1;
        if (bText)
            g.sPBPMes += std::to_string(g.iKickLength) + " yards to the end zone, Touchback.";
        g.sTeamWBall = sReceiving;
        g.PlaceFromGoal(sReceiving, 20);
        modGamePBP::ShowPenaltyLine(g.sPBPMes);
        return;
    }
    const bool bOutOfBounds = TextStarts(sCode, "OB");
    const bool bDowned = TextStarts(sCode, "DN");
    if (bOutOfBounds || bDowned) {
        // "OBY" and "DNY" give the receiving side's yard line where the ball ends.
        if (sCode.back() == 'Y')
            P = static_cast<std::int16_t>(GTD - P);
        g.iKickLength = g.iNetKick = P;
        g.lReturner = 0;
    } else if (TextIs(sCode, "R1") || TextIs(sCode, "R2")) {
        g.iKickLength = g.iNetKick = P;
        g.lReturner = SpecialTeams(sReceiving).GetPR(TextIs(sCode, "R1") ? 1 : 2);
    } else if (TextStarts(sCode, "P")) {
        g.iKickLength = g.iNetKick = P;
        g.lReturner = SpecialTeams(sReceiving).GetCoverage(static_cast<std::int16_t>(sCode.back() - '0'));
    } else {
        // A blocked punt or a muffed snap: no punt yards, gross or net.
        g.iNetKick = 0;
    }

    // L: from the receiving side's goal line to where the ball comes down.
    int L = GTD - P;
    if (L <= 0) {
        if (bText)
            g.sPBPMes += std::to_string(g.iKickLength) + " yards to the end zone, Touchback.";
        g.lReturner = 0;
        g.iTB = 1;
        g.iNetKick = static_cast<std::int16_t>(GTD - 20);
        g.PlaceFromGoal(sReceiving, 20);
    } else {
        if (L > 100) {
            // Behind the kicking side's end line: it still gets away as a short punt.
            g.iKickLength = static_cast<std::int16_t>(GTD > 50 ? RandomInteger(35, 45) : RandomInteger(25, 35));
            g.iNetKick = g.iKickLength;
            L = GTD - g.iKickLength;
        }
        if (L < 1) {
            L += 5;
            g.iKickLength = static_cast<std::int16_t>(g.iKickLength - 5);
        }
        g.PlaceFromGoal(sReceiving, L);
        if (bText) {
            g.sPBPMes += std::to_string(g.iKickLength) + " yards to the " + TeamOfSide(g.sField).GetTeamName() +
                         " " + std::to_string(g.iYardline) + " yard line,";
            if (bOutOfBounds)
                g.sPBPMes += " where it goes out of bounds.";
            else if (bDowned)
                g.sPBPMes += " where it gets downed.";
        }
        if (bOutOfBounds || bDowned)
            g.iFumble = 0;
    }

    // A ball coming down near the goal line is often let go and downed there.
    if (g.lReturner > 0) {
        const std::int32_t r = RandomInteger(1, 100);
        if ((g.iYardline < 5 && r > 20) || (g.iYardline >= 5 && g.iYardline <= 9 && r > 40)) {
            g.lReturner = 0;
            if (bText)
                g.sPBPMes += " where it gets downed.";
            g.iFumble = 0;
        }
    }

    g.sTeamWBall = sReceiving;
    if (g.lReturner == 0 || g.iFC == 1) {
        if (g.iYardline <= 0) {
            g.iYardline = 10;
            g.iKickLength = static_cast<std::int16_t>(g.iKickLength - 5);
        }
        MarkInside20(sReceiving);
        modGamePBP::ShowPenaltyLine(g.sPBPMes);
        return;
    }

    // The return.
    const std::int32_t lReturnRow =
        modCardsST::ReadCardByGrade(eSTCard::PR, Grade(g.lReturner, &clsPlayer::CardPR), modRandom::RollD66());
    std::int16_t R = 0;
    modSTEngine::PuntReturnChart(lReturnRow, R, iPenalty);
    g.iKickReturn = R;
    // A short return near the sideline reads as a punt out of bounds.
    int M = R;
    if (g.iYardline + M < 1)
        M += 5;
    else if (M < 15)
        M += RandomInteger(2, 4);
    bool bTouchdown = false;
    if (M + L < 25) {
        g.lReturner = 0;
        g.iKickReturn = 0;
        g.iNetKick = static_cast<std::int16_t>(g.iNetKick - M);
        g.iKickLength = static_cast<std::int16_t>(g.iKickLength - M);
        if (bText)
            g.sPBPMes = FullName(g.lKicker) + " Punts " + std::to_string(g.iKickLength) + " yards to the " +
                        TeamOfSide(sReceiving).GetTeamName() + " " + std::to_string(L + M) + " yard line," +
                        " where it goes out of bounds.";
        g.iYardline = static_cast<std::int16_t>(g.iYardline + M);
        g.iFumble = 0;
    } else {
        if (bText)
            g.sPBPMes += " where " + FullName(g.lReturner) + " returns it ";
        const std::int16_t iToGoal = g.GetTotalDistance();
        if (g.iKickReturn > iToGoal) {
            // Only a return that would carry past the goal line scores; one that
            // just reaches it is caught short below.
            g.iKickReturn = iToGoal;
            if (bText)
                g.sPBPMes += std::to_string(g.iKickReturn) + " yards for a touchdown!";
            g.iPoints = 6;
            g.lScoreKickReturn = g.lReturner;
            g.sTeamScore = sReceiving;
            bTouchdown = true;
        } else {
            g.iKickReturn = static_cast<std::int16_t>(g.iKickReturn - LongPuntReturnLoss(g.iKickReturn));
            const int iEnd = g.YardsFromGoal(sReceiving) + g.iKickReturn;
            if (bText)
                g.sPBPMes += "to " + TeamOfSide(iEnd <= 50 ? sReceiving : sKicking).GetTeamName() + " " +
                             std::to_string(iEnd <= 50 ? iEnd : 100 - iEnd) + " for a " +
                             std::to_string(g.iKickReturn) + " yard return.";
        }
    }

    if (g.iKickReturn == 0 && g.lReturner > 0) {
        g.iFC = 1;
        g.iFumble = 0;
    }
    g.iNetKick = static_cast<std::int16_t>(g.iNetKick - g.iKickReturn);
    if (!bTouchdown) {
        g.MoveTowardGoal(sKicking, g.iKickReturn);
        if (g.iYardline < 1) {
            g.iYardline = static_cast<std::int16_t>(g.iYardline + 5);
            g.iKickLength = static_cast<std::int16_t>(g.iKickLength - 5);
        }
    }
    if (g.iFumble == 1 && g.lReturner > 0) {
        CheckReturnerGrip();
    } else if (g.lReturner > 0 && g.iKickReturn > 0 && iPenalty == 1) {
        modPenalty::RollKickReturnPenalty();
        iPenalty = 0;
    }
    ResolveReturnFumble();
    MarkInside20(sReceiving);
    WriteKickLines(!PreSnapFoul());
    if (g.iInjury == 1)
        modInjury::CheckPlayInjury();
    NewSeries();
    g_iSnapDistance = g.iDistance;
    g_iSnapDown = g.iDown;
}

} // namespace modSimEngine
