/*
 * Reworks the two calls already stored in the shared game state to fit the score, clock, down and
 * spot. ApplySituationalCalls takes one snapshot of the moment, runs the procedure for the period,
 * then the fourth-down or repeated-play step, and last the goal-line step. The steps work by
 * overwriting iOffensePlay and iDefensePlay, so a later one sees and may replace an earlier
 * choice. A kneel request ends the chain at once. Many choices hang on a roll from 1 to 100, so
 * the same situation can give different calls.
 */
#include "engine/modAudible.h"

#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "engine/SideText.h"

#include <cstdlib>

namespace modAudible {

namespace {

using modRandom::RandomInteger;
using namespace modSimEngine;

// A play number for iOffensePlay, not a play type: the 3 passed to OffAudible is a type and means
// something else.
constexpr std::int16_t kFieldGoal = 3;

// The margin, yards to the goal, clock and time-outs are copied once, while the down, the distance
// to gain and both calls are read live through g. iMargin is positive when the offence leads. The
// struct is filled by position and several neighbours share a type, so a member moved here must
// move in ApplySituationalCalls too.
struct Situation {
    clsGameInfo& g;
    const clsTeam& oOff;
    const clsTeam& oDef;
    bool bHomeBall;
    bool bUserOffence;
    bool bUserDefence;
    std::int16_t iMargin;
    std::int16_t iYards;
    std::int16_t iKick;
    std::int32_t lSecs;
    std::int16_t iDefTimeOuts;

    std::int16_t Roll() const { return static_cast<std::int16_t>(RandomInteger(1, 100)); }
    std::int16_t OffAudible(std::int16_t iType, std::int16_t iForm = 0) const { return oOff.ChooseOffAudible(iType, iForm); }
    std::int16_t RunAudible(std::int16_t iForm = 0) const {
        const auto iType = static_cast<std::int16_t>(RandomInteger(1, 2));
        return OffAudible(iType, iForm);
    }
    std::int16_t PlayTypeOfCall() const {
        const auto p = modGlobals::g_oOffPlays->ItemById(g.iOffensePlay);
        return p ? p->PlayType : std::int16_t{0};
    }
    std::int16_t FormationOfCall() const {
        const auto p = modGlobals::g_oOffPlays->ItemById(g.iOffensePlay);
        return p ? p->Formation : std::int16_t{0};
    }
    // Both game plans call as on third down; bWriteBack puts the audible back.
    void RecallOnThirdDown(std::int16_t iAudible, bool bWriteBack) {
        // The down is 3 only while ChooseAIPlays runs and must be 4 again afterwards, because the
        // later steps test it. Without the write-back the offence keeps what its game plan has
        // just called.
        g.iDown = 3;
        ChooseAIPlays();
        g.iDown = 4;
        if (bWriteBack)
            g.iOffensePlay = iAudible;
    }
};

bool IsUserSide(bool bHome) {
    return g_iWatchMode > 0 && g_oWatch.iCallPlays == 1 && ((g_oWatch.iUser == 1 && !bHome) || (g_oWatch.iUser == 2 && bHome));
}

// The second possession of an overtime period, fourth down.
void SecondOvertimePossession(Situation& s) {
    clsGameInfo& g = s.g;
    if (g.iDown != 4)
        return;
    const int iBehind = -s.iMargin;
    std::int16_t iAudible = 0;
    bool bAudible = false;
    // A field goal cannot make up more than 3 points, so the offence goes for it. Otherwise iKick,
    // the yards to the goal plus 18, decides: from 21 yards it is 39 and the kick comes at any
    // distance to gain, from 30 it is 48 and the kick needs more than 3 to gain.
    if (iBehind > 3) {
        bAudible = true;
        if (g.iDistance <= 2)
            iAudible = s.Roll() <= 40 ? s.OffAudible(3) : s.RunAudible();
        else if (g.iDistance <= 9)
            iAudible = s.OffAudible(s.Roll() > 30 ? 3 : 4);
        else
            iAudible = s.OffAudible(4);
    } else if (s.iKick < 40 || (s.iKick <= 49 && g.iDistance > 3)) {
        g.iOffensePlay = kFieldGoal;
    }
    if (bAudible) {
        g.iOffensePlay = iAudible;
        if (iAudible > 0)
            s.RecallOnThirdDown(iAudible, true);
    }
}

// The second quarter; true when the kneel ends the procedure.
bool SecondQuarter(Situation& s) {
    clsGameInfo& g = s.g;
    const bool bEarlyDown = g.iDown >= 1 && g.iDown <= 3;
    // The score plays no part: with 15 seconds left and 70 yards to go the offence kneels, with 30
    // seconds the same spot gives a run.
    if (s.lSecs < 20 && s.iYards > 60 && bEarlyDown) {
        g_iKneelCall = 1;
        return true;
    }
    if (s.lSecs >= 100)
        return false;
    if (s.lSecs < 40 && s.iYards > 60) {
        if (bEarlyDown)
            g.iOffensePlay = s.RunAudible();
    } else if (s.lSecs < 12 && s.iYards < 35) {
        // No down is tested here, so the kick is called on first down as well.
        g.iOffensePlay = kFieldGoal;
    } else if (bEarlyDown) {
        g.iOffensePlay = s.OffAudible(s.Roll() <= 40 ? 4 : 3);
    }
    return false;
}

void FirstOrThirdQuarter(Situation& s) {
    clsGameInfo& g = s.g;
    const std::int16_t G = s.FormationOfCall();
    // A call in formation 4 stands. For the others G is handed on, so that the run is asked for in
    // the formation already called.
    if (G == 4)
        return;
    if (g.iDown >= 1 && g.iDown <= 3 && s.iYards < 10) {
        // Passes on 1 to 44, a 44 percent chance.
        if (s.Roll() < 45)
            g.iOffensePlay = s.RunAudible(G);
    } else if ((g.iDown == 1 || g.iDown == 2) && s.iYards < 21) {
        if (s.Roll() < 35)
            g.iOffensePlay = s.RunAudible(G);
    }
}

// The fourth quarter and the first possession of an overtime period; true when
// the kneel ends the procedure.
bool LateGame(Situation& s) {
    clsGameInfo& g = s.g;
    if (s.lSecs >= 200)
        return false;
    const bool bEarlyDown = g.iDown >= 1 && g.iDown <= 3;
    const std::int16_t m = s.iMargin;
    if (m > 0 && bEarlyDown) {
        const std::int16_t T = s.iDefTimeOuts;
        bool bKneel = false;
        // The longer limit applies while the defence has at most 2 time-outs on first down, 1 on
        // second and none on third. On first down with 44 seconds left the offence kneels against
        // two time-outs, but against three it needs less than 20.
        if (g.iDown == 3)
            bKneel = T <= 0 ? s.lSecs < 40 : s.lSecs < 20;
        else if (g.iDown == 2)
            bKneel = T <= 1 ? s.lSecs < 40 : s.lSecs < 20;
        else
            bKneel = T <= 2 ? s.lSecs < 45 : s.lSecs < 20;
        if (bKneel) {
            g_iKneelCall = 1;
            return true;
        }
    }
    std::int16_t iAudible = 0;
    bool bAudible = false;
    if (m > 0) {
        if (bEarlyDown) {
            iAudible = s.RunAudible();
            bAudible = true;
        }
    } else if (m >= -3 && m <= -1) {
        if (bEarlyDown || (g.iDown == 4 && s.lSecs < 120)) {
            // Down by 1 to 3 a field goal is enough to tie or lead, so early downs within 35 yards
            // keep the planned call. On fourth down from 30 yards, 3 to gain brings a type 3 play
            // and 4 to gain the kick.
            if (s.iYards > 35) {
                iAudible = g.iDistance < 7 ? s.OffAudible(static_cast<std::int16_t>(RandomInteger(3, 4))) : s.OffAudible(4);
                bAudible = true;
            } else if (g.iDown == 4 && s.iYards > 27 && g.iDistance < 4) {
                iAudible = s.OffAudible(3);
                bAudible = true;
            } else if (g.iDown == 4) {
                g.iOffensePlay = kFieldGoal;
            }
        }
    } else if (m == -4) {
        if (bEarlyDown || (g.iDown == 4 && (s.lSecs < 60 || s.iYards < 60))) {
            if (s.lSecs < 40 && s.iYards > 60)
                iAudible = s.OffAudible(s.Roll() <= 80 ? 4 : 3);
            else
                iAudible = s.OffAudible(s.Roll() <= 40 ? 4 : 3);
            bAudible = true;
        }
    } else if (m <= -5) {
        if (bEarlyDown || (g.iDown == 4 && s.lSecs < 120)) {
            // With 50 seconds and 70 yards to go, a roll up to 80 asks for type 5 and a higher one
            // for type 4.
            if (s.lSecs < 60 && s.iYards > 50)
                iAudible = s.OffAudible(s.Roll() <= 80 ? 5 : 4);
            else
                iAudible = s.OffAudible(s.Roll() <= 40 ? 4 : 3);
            bAudible = true;
        }
    }
    if (bAudible) {
        g.iOffensePlay = iAudible;
        if (g.iDown == 4 && iAudible > 0)
            s.RecallOnThirdDown(iAudible, true);
    }
    return false;
}

void FourthDown(Situation& s) {
    clsGameInfo& g = s.g;
    std::int16_t A = 0;
    const std::int16_t dist = g.iDistance;
    if (g.iQuarter == 5) {
        // The sign is dropped, so a lead and a deficit of the same size are treated alike.
        const int m = std::abs(s.iMargin);
        if (m > 3) {
            A = s.OffAudible(4);
        } else if (m == 3 && s.iYards < 35 && dist >= 2) {
            g.iOffensePlay = kFieldGoal;
        } else if (s.iYards >= 28 && s.iYards <= 34 && dist >= 5) {
            g.iOffensePlay = kFieldGoal;
        } else if (s.iYards < 28 && dist >= 4) {
            g.iOffensePlay = kFieldGoal;
        } else {
            // The chance of going for it falls with the distance: certain at 1 yard, 85 percent at
            // 2, 70 at 3 or 4, 60 beyond. A failed roll leaves A at 0, which means the kick. Tied,
            // 30 yards out with 3 to gain, a roll of 31 goes for it and 30 kicks.
            if (dist == 1)
                A = s.OffAudible(4);
            else if (dist == 2) {
                if (s.Roll() > 15)
                    A = s.OffAudible(4);
            } else if (dist <= 4) {
                if (s.Roll() > 30)
                    A = s.OffAudible(4);
            } else if (s.Roll() > 40) {
                A = s.OffAudible(4);
            }
            if (A == 0)
                g.iOffensePlay = kFieldGoal;
        }
        // In overtime the offence keeps its game plan's third-down call.
        if (A > 0)
            s.RecallOnThirdDown(A, false);
        return;
    }
    const std::int16_t m = s.iMargin;
    const std::int16_t iYards = s.iYards;
    auto desperate = [&s, &A, &g] {
        A = s.OffAudible(s.Roll() > 20 ? 4 : 5);
        g.iOffensePlay = A;
    };
    // A try for it: a draw from 1 to 55 below the coach's aggressiveness and a roll above iRoll.
    auto goForIt = [&s, &A, &g](int iRoll, int iRunRoll) {
        // With an aggressiveness of 28, 27 of the 55 draws pass; an iRoll of 20 lets 80 of 100
        // rolls pass, so the offence goes for it about 39 percent of the time. At 1 or below it
        // never does.
        const bool bAggressive = RandomInteger(1, 55) < s.oOff.iFourthDown;
        const bool bRoll = s.Roll() > iRoll;
        if (bAggressive && bRoll) {
            A = s.OffAudible(s.Roll() <= iRunRoll ? 1 : 3);
            g.iOffensePlay = A;
        }
    };
    // The first matching branch ends the search even if it changes nothing: a team leading with 50
    // seconds left stops at the second one and keeps its planned call.
    if (g.iQuarter == 4 && s.lSecs < 90 && iYards < 35 && m >= -3 && m <= 0) {
        g.iOffensePlay = kFieldGoal;
    } else if (g.iQuarter == 4 && s.lSecs <= 60) {
        if (m <= -4)
            desperate();
        else if (iYards < 35 && m >= -3 && m <= -1)
            g.iOffensePlay = kFieldGoal;
    } else if (g.iQuarter == 4 && s.lSecs < 120 && iYards < 60) {
        if (m <= -4)
            desperate();
    } else if (iYards >= 36 && iYards <= 49 && dist == 3) {
        goForIt(40, 20);
    } else if (iYards >= 36 && iYards <= 49 && (dist == 1 || dist == 2)) {
        goForIt(20, 20);
    } else if (iYards >= 28 && iYards <= 44 && (dist == 1 || dist == 2)) {
        // In effect this covers 28 to 35 yards, since the branch above has already taken 36 to 49
        // for the same distances.
        goForIt(50, 30);
    }
    if (A > 0)
        s.RecallOnThirdDown(A, true);
}

// An offence that keeps calling the same play meets a defence ready for it.
void RepeatedPlay(Situation& s) {
    clsGameInfo& g = s.g;
    const std::int16_t iPlay = g.iOffensePlay;
    // The play number indexes the count table below, so a number without a slot must leave before
    // that.
    if (iPlay < 0 || iPlay >= static_cast<std::int16_t>(kPlayCallSlots))
        return;
    const auto& aiCounts = s.bHomeBall ? g_aiHomePlayCalls : g_aiAwayPlayCalls;
    const std::int16_t n = aiCounts[static_cast<std::size_t>(iPlay)];
    bool bAudible = false;
    if (n >= 3)
        bAudible = s.Roll() > 30;
    else if (n == 2)
        bAudible = s.Roll() > 50;
    // Types below 3 are met with a type 1 defence. A play that is not found has type 0 and falls
    // on that side too.
    if (bAudible)
        g.iDefensePlay = s.oDef.ChooseDefAudible(s.PlayTypeOfCall() < 3 ? 1 : 3);
}

void GoalLine(Situation& s) {
    clsGameInfo& g = s.g;
    if (g.iOffensePlay == kFieldGoal || s.iYards >= 8)
        return;
    if (!s.bUserOffence && s.PlayTypeOfCall() > 3)
        g.iOffensePlay = s.OffAudible(3);
    if (s.bUserDefence)
        return;
    const auto pDef = modGlobals::g_oDefPlays->ItemById(g.iDefensePlay);
    const std::int16_t iDefForm = pDef ? pDef->Formation : std::int16_t{0};
    // Close to the goal, formations 7 and 8 are always replaced; other formations only on first or
    // second down with less than 5 to gain.
    if (iDefForm == 7 || iDefForm == 8 || (g.iDistance < 5 && (g.iDown == 1 || g.iDown == 2)))
        g.iDefensePlay = s.oDef.ChooseDefFormPlay(9, 1);
    if (g.iQuarter == 4 && s.lSecs < 200) {
        // This may replace the pick just made. L is the offence's lead: above 3 the defence
        // expects type 1, below 3 type 3, and at exactly 3 its call stays.
        const int L = s.iMargin;
        if (L > 3 && (g.iDown == 1 || g.iDown == 2))
            g.iDefensePlay = s.oDef.ChooseDefAudible(1);
        else if (L < 3 && g.iDown >= 1 && g.iDown <= 3)
            g.iDefensePlay = s.oDef.ChooseDefAudible(3);
    }
}

} // namespace

void ApplySituationalCalls() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (g.iAction == 2 || !g_oHomeTeam || !g_oAwayTeam)
        return;
    const bool bHomeBall = IsHomeSide(g.sTeamWBall);
    Situation s{g,
                bHomeBall ? *g_oHomeTeam : *g_oAwayTeam,
                bHomeBall ? *g_oAwayTeam : *g_oHomeTeam,
                bHomeBall,
                IsUserSide(bHomeBall),
                IsUserSide(!bHomeBall),
                GetScoreMargin(),
                g.GetTotalDistance(),
                g.GetKickDistance(),
                g.iSecondsLeft,
                bHomeBall ? g.iAwayTO : g.iHomeTO};
    // Must be tested before the quarter, because period 5 would otherwise fall into the late-game
    // branch meant for the first possession.
    const bool bSecondOT = g.iQuarter == 5 && g_iOTPossession == 1;
    if (bSecondOT) {
        SecondOvertimePossession(s);
    } else if (g.iQuarter == 2) {
        if (!s.bUserOffence && SecondQuarter(s))
            return;
    } else if (g.iQuarter == 1 || g.iQuarter == 3) {
        FirstOrThirdQuarter(s);
    } else if (g.iQuarter >= 4) {
        if (!s.bUserOffence && LateGame(s))
            return;
    }
    if (g.iDown == 4) {
        if (!s.bUserOffence)
            FourthDown(s);
    } else if (!bSecondOT && g.iQuarter != 1 && g.iQuarter != 3 && !s.bUserOffence) {
        // This return also skips GoalLine, so on these downs neither call changes further while
        // the user is calling plays.
        if (g_iWatchMode > 0 && g_oWatch.iCallPlays == 1)
            return;
        RepeatedPlay(s);
    }
    GoalLine(s);
}

} // namespace modAudible
