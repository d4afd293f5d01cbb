// Overtime: periods of one possession a side from the opponent's 25 until one
// ends with the scores different; the side that goes first alternates.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modGamePBP.h"
#include "engine/modOffEngine.h"
#include "engine/modSimEngine.h"
#include "engine/SideText.h"
#include "league/modInjury.h"

namespace modOffEngine {

namespace {

using namespace modSimEngine;

std::string OtherSide(const std::string& s) { return IsHomeSide(s) ? "Away" : "Home"; }

// Both possessions start alike: first and 10 at the defence's 25. The long
// clock only keeps the end-of-half clock rules out of the way.
void SetUpPossession() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.iYardline = 25;
    g.sField = OtherSide(g.sTeamWBall);
    g.iDown = 1;
    g.iDistance = 10;
    g.iScoreOT = 0;
    g.iSecondsLeft = 2000;
    g.iAction = 0;
}

} // namespace

void PlayOvertime() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    g.iAwayTO = 2;
    g.iHomeTO = 2;
    g.iFinishOT = 0;
    g.iQuarter = 5;
    g.iNumOT = 1;
    modInjury::ResetTimeInjured(2, *g_oHomeTeam);
    modInjury::ResetTimeInjured(2, *g_oAwayTeam);
    CoinToss();
    const std::string sCoinSide = g.sTeamWBall;

    while (g.iFinishOT == 0) {
        g.sTeamWBall = g.iNumOT % 2 == 1 ? sCoinSide : OtherSide(sCoinSide);

        g_iOTPossession = 0;
        SetUpPossession();
        const std::string sFirst = g.sTeamWBall;
        bool bLost = false;
        while (g.iSecondsLeft > 0) {
            NextGameAction();
            if (g.iAction == 1 && g.iScoreOT == 1) {
                g.iSecondsLeft = 0;
            } else if (g.iSecondsLeft <= 0) {
            } else if (g.sTeamWBall != sFirst) {
                bLost = true;
                g.iSecondsLeft = 0;
            }
            Breathe();
        }
        if (!bLost)
            g.sTeamWBall = OtherSide(g.sTeamWBall);
        // The defence scored during the first possession.
        if (GetScoreMargin() > 0)
            g.iFinishOT = 1;

        g_iOTPossession = 1;
        SetUpPossession();
        const std::string sSecond = g.sTeamWBall;
        bool bOver = false;
        while (g.iFinishOT == 0 && g.iSecondsLeft > 0 && !bOver) {
            NextGameAction();
            if (g.iScoreOT == 1)
                bOver = GetScoreMargin() > 0 || g.iAction == 1;
            else
                bOver = g.iSecondsLeft <= 0 || g.sTeamWBall != sSecond;
            Breathe();
        }
        if (g.GetTotalHomeScore() != g.GetTotalAwayScore())
            g.iFinishOT = 1;
        ++g.iNumOT;
    }
    modGamePBP::ShowPBPText("That's the end of the game with the score " + g_oHomeTeam->GetTeamName() + " " +
                                std::to_string(g.GetTotalHomeScore()) + ", " + g_oAwayTeam->GetTeamName() + " " +
                                std::to_string(g.GetTotalAwayScore()) + ".[B][B][B]",
                            0);
}

} // namespace modOffEngine
