// The play's line of text: who ran or threw, where and for how many yards, who
// made the tackle, the touchdown and two-point banners, and one grade sentence
// per credit or blame mark; sent to the game log with the play's penalty lines,
// followed by the snap's injury roll.
#include "engine/modOffEngine.h"

#include "core/modGlobals.h"
#include "engine/Involvement.h"
#include "engine/modGamePBP.h"
#include "engine/modSimEngine.h"
#include "league/modInjury.h"
#include "playbook/clsOffPlay.h"

#include <cstdlib>
#include <iterator>
#include <utility>

namespace modOffEngine {

using namespace modSimEngine;
using involvement::D100;
using involvement::PlayerOf;

namespace {

// "RB J. Smith": position text, a space and the abbreviated name; the parts of
// a player who cannot be found are empty.
// Added to the end of s: a play's sentence is built in one string.
void AppendPosAndName(std::string& s, std::int32_t lId) {
    const auto p = PlayerOf(lId);
    if (!p) {
        s += ' ';
        return;
    }
    modSimProbabilities::AppendGamePosAndName(s, *p);
}

std::string PosAndName(std::int32_t lId) {
    std::string s;
    AppendPosAndName(s, lId);
    return s;
}

std::string AbbrName(std::int32_t lId) {
    const auto p = PlayerOf(lId);
    return p ? modSimProbabilities::GameAbbrName(*p) : std::string();
}

// The hole of a run by the called play's side and kind.
std::string HoleWords(const clsOffPlay& oPlay) {
    const std::string sDir = oPlay.GetPlayDir();
    const bool bInside = oPlay.PlayType == 1;
    if (sDir == "L" || sDir == "R") {
        const std::string sSide = sDir == "L" ? "left " : "right ";
        if (D100() <= 25)
            return sSide + "tackle ";
        return sSide + (bInside ? "guard " : "end ");
    }
    return bInside ? "up the middle " : "outside ";
}

// " (T1, T2). " of the tacklers, added to s; the second alone when there is no first.
void AppendTacklerPart(std::string& s, const clsGameInfo& g) {
    const bool bFirst = g.lTackler1 >= 1;
    if (bFirst) {
        s += " (";
        AppendPosAndName(s, g.lTackler1);
    }
    if (g.lTackler2 > 0) {
        s += ", ";
        AppendPosAndName(s, g.lTackler2);
    }
    if (bFirst)
        s += "). ";
}

constexpr const char* kTwoPoints = " ****Two Points!*****";
constexpr const char* kTouchdown = " ****Touchdown!*****";

void BuildSentence(clsGameInfo& g, const std::string& F, const std::string& Q, const std::string& W) {
    const std::int16_t N = g.iYardage;
    const std::string sT1 = g.lTackler1 >= 1 ? PosAndName(g.lTackler1) : std::string();
    const auto pPlay = modGlobals::g_oOffPlays->ItemById(g.iOffensePlay);
    const bool bScores = N >= g.GetTotalDistance();
    if (g.iInt == 1) {
        g.sPBPMes += F;
    } else if (g.iSack == 1) {
        const std::string sLoss = std::to_string(std::abs(g.iYardslost));
        if (g.iOPlayType < 3 || g.iComplete == -1)
            g.sPBPMes = "QB " + Q + " scrambles out of the pocket and gets sacked for a " + sLoss + " yard loss ";
        else
            g.sPBPMes = "QB " + Q + " gets sacked for a " + sLoss + " yard loss ";
        if (g.lTackler1 >= 1)
            g.sPBPMes += "(" + sT1 + "). ";
        g.sPBPMes += F;
    } else if (g.iComplete == -1 || g.iOPlayType <= 2) {
        g.sPBPMes = g.lRunner != 0 ? PosAndName(g.lRunner) + " runs " : "QB " + Q + " runs ";
        if (pPlay)
            g.sPBPMes += HoleWords(*pPlay);
        g.sPBPMes += "for " + std::to_string(N) + (N == 1 ? " yard" : " yards");
        if (g.iAction == 2 && bScores) {
            g.sPBPMes += kTwoPoints;
        } else if (bScores) {
            g.sPBPMes += kTouchdown;
        } else if (g.iSack == 2) {
            if (g.lTackler1 >= 1)
                g.sPBPMes += " (" + sT1 + ").";
        } else if (g.iOB != 0 || g.iFumble != 0) {
            if (g.iFumble == 0)
                g.sPBPMes += " (OOB).";
            g.sPBPMes += F;
        } else {
            AppendTacklerPart(g.sPBPMes, g);
            g.sPBPMes += F;
        }
    } else if (g.iComplete == 1) {
        const auto sRoute = GetRouteName();
        g.sPBPMes = "QB " + Q + " completes a " + std::to_string(N) + " yard " + sRoute.value_or("") + "to " + W;
        if (g.iAction == 2 && bScores) {
            g.sPBPMes += kTwoPoints;
        } else if (bScores) {
            g.sPBPMes += kTouchdown;
        } else if (g.iOB != 0) {
            if (g.iFumble == 0)
                g.sPBPMes += " (OOB).";
            g.sPBPMes += F;
        } else {
            AppendTacklerPart(g.sPBPMes, g);
            g.sPBPMes += F;
        }
    } else if (g.iComplete == 0) {
        g.sPBPMes = "QB " + Q + " throws an incomplete pass to " + W;
        g.sPBPMes += g.lPassDefense < 1 ? std::string(".") : " (" + PosAndName(g.lPassDefense) + ").";
    }
}

} // namespace

std::optional<std::string> GetRouteName() {
    const clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int16_t c = GetLineupSlotCode(g.lReceiver);
    if (c <= 0)
        return std::string("pass ");
    const auto pPlay = modGlobals::g_oOffPlays->ItemById(g.iOffensePlay);
    if (!pPlay)
        return std::nullopt;
    static constexpr std::pair<char, const char*> kRoutes[] = {
        {'s', "streak "}, {'f', "dump off "}, {'p', "post "}, {'o', "out "},   {'c', "corner "},
        {'h', "hook "},   {'i', "in "},       {'x', "cross "}, {'a', "angle "}, {'u', "out-and-up "}};
    std::string sWords = "pass ";
    for (std::int16_t i = 1; i <= 5; ++i) {
        if (pPlay->GetOption(i) != c)
            continue;
        if (pPlay->PlayCode == 5) {
            sWords = "screen ";
            continue;
        }
        const std::string sRoute = pPlay->GetRoute(i);
        if (sRoute.empty())
            continue;
        for (const auto& [cLetter, sName] : kRoutes)
            if (sRoute.front() == cLetter)
                sWords = sName;
    }
    return sWords;
}

namespace {

// The grade sentence added to the end of s (the play's own text), with no
// text of its own made and copied.
void AppendGradeText(std::string& s, std::int32_t lPlayerId, std::int16_t iCode) {
    static constexpr const char* kMessages[] = {
        "",
        " with the great pass.",
        " created the big run with his own skills.",
        " made a great catch.",
        " made a bad pass.",
        " missed a hole that could have resulted in a bigger gain.",
        " ran an incorrect route.",
        " missed a block that hurt the play.",
        " allowed the sack.",
        " earned a pancake on the play.",
        " had a key block on the run.",
        " missed a tackle.",
        " was out of position on the play.",
        " hurried the QB.",
        " broke up the pass.",
        " allowed the big play.",
        " dropped the pass.",
    };
    static_assert(std::size(kMessages) == 17);
    if (iCode < 1 || iCode > 16)
        return;
    const auto p = PlayerOf(lPlayerId);
    if (!p)
        return;
    // The passer, the back and the catch name the player alone; the others with his position.
    s += ' ';
    if (iCode > 5)
        modSimProbabilities::AppendGamePosAndName(s, *p);
    else
        modSimProbabilities::AppendGameAbbrName(s, *p);
    s += kMessages[iCode];
}

} // namespace

std::string BuildGradeText(std::int32_t lPlayerId, std::int16_t iCode) {
    std::string s;
    AppendGradeText(s, lPlayerId, iCode);
    return s;
}

void BuildOffensePlayText() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::string F = g.iFumble == 1 ? g.sPBPMes : std::string();
    const std::string Q = g_lQB >= 1 ? AbbrName(g_lQB) : std::string();
    const std::string W = g.lReceiver >= 1 ? PosAndName(g.lReceiver) : std::string(" None");

    // A loss that ends behind the offence's own goal line is told by the safety's own line.
    const bool bSafety = g.sTeamWBall == g.sField && g.iYardslost < 0 && g.iYardline <= 0;
    if (!bSafety)
        BuildSentence(g, F, Q, W);

    const std::pair<std::int32_t, std::int16_t> aGrades[] = {
        {g.lGreatPass, 1},  {g.lCreateRun, 2},     {g.lGreatCatch, 3},   {g.lBadPass, 4},
        {g.lMissedHole, 5}, {g.lIncorrectRoute, 6}, {g.lMissBlock, 7},    {g.lSackAllowed, 8},
        {g.lPancake, 9},    {g.lRunBlock, 10},      {g.lDroppedPass, 16}, {g.lMissedTackle, 11},
        {g.lOutofPosition, 12}, {g.lQBHurry, 13},   {g.lPassDefense, 14}, {g.lBigPlayAllowed, 15}};
    for (const auto& [lId, iCode] : aGrades)
        if (lId > 0)
            AppendGradeText(g.sPBPMes, lId, iCode);

    if (!g.sPBPMes.empty())
        modGamePBP::ShowPenaltyLine(g.sPBPMes);
    for (std::int16_t i = 1; i <= 3; ++i)
        if (g.GetPenaltyOrder(i) > 0)
            modGamePBP::ShowPenaltyLine(g.GetPenaltyMes(i));

    if (g.iInjury == 1)
        modInjury::CheckPlayInjury();
    else if (modGlobals::g_oConfig->iInjury == 4 && D100() <= 2)
        modInjury::CheckPlayInjury();
}

} // namespace modOffEngine
