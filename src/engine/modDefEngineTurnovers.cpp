// The ball changing hands on the play: the interception (who caught it, and a
// touchback, a knee on a try or a return) and the fumble (who forced it, who
// fell on it, and the return when the other side has it).
#include "engine/modDefEngine.h"

#include "common/SortEntry.h"
#include "engine/SideText.h"
#include "league/modRosterAI.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/Involvement.h"
#include "engine/modSimEngine.h"

#include <vector>

namespace modDefEngine {

using namespace modSimEngine;
using namespace involvement;
using modRandom::RandomInteger;

namespace {

clsGameInfo& TurnoversGame() { return *modGlobals::g_oGameInfo; }

std::string AbbrName(std::int32_t lId) {
    // An id with no player behind it gives an empty name, so the sentence built around it has a
    // gap but is still written.
    const auto p = PlayerOf(lId);
    return p ? modSimProbabilities::GameAbbrName(*p) : std::string();
}

// Whatever IsHomeSide rejects counts as the away side, so this gives "Home" for it; TeamOfSide
// splits the sides the same way.
std::string OtherSide(const std::string& s) { return IsHomeSide(s) ? "Away" : "Home"; }

const clsTeam& TeamOfSide(const std::string& sSide) { return IsHomeSide(sSide) ? *g_oHomeTeam : *g_oAwayTeam; }

// The roll's range depends on the kind of defender and the play type, and the interception rating
// is added to it. A lineman on any type but 3, or a defender of no kind, has no roll and so gets
// no score at all, rather than a low one.
std::optional<double> InterceptionScore(const clsPlayer& p, eDefKind k) {
    const std::int16_t iType = TurnoversGame().iOPlayType;
    std::optional<double> dRoll;
    if (IsLineman(k)) {
        if (iType == 3)
            dRoll = RandomInteger(1, 55);
    } else if (IsLinebacker(k)) {
        dRoll = iType == 3 ? RandomInteger(5, 55) : iType == 4 ? RandomInteger(1, 45) : RandomInteger(1, 35);
    } else if (IsDefensiveBack(k)) {
        dRoll = iType == 3 ? RandomInteger(10, 55) : iType == 4 ? RandomInteger(10, 50) : RandomInteger(10, 55);
    }
    if (!dRoll)
        return std::nullopt;
    return *dRoll + p.GetINTScore();
}

// Everybody scores a chance and his nose for the ball.
std::optional<double> FumbleScore(const clsPlayer& p, eDefKind) {
    // The roll has a line of its own so that it is made before GetFumbleScore is called; C++ fixes
    // no order for the two sides of a plus sign.
    const double dChance = RandomInteger(1, 40);
    return dChance + p.GetFumbleScore();
}

bool IsKick(const clsGameInfo& g) { return g.iAction == 1 || g.iAction == 3 || g.iSTPlay > 0 || g.lKicker > 0; }

} // namespace

void ResolveInterception() {
    clsGameInfo& g = TurnoversGame();
    Candidates c;
    // Only a short pass can be picked off at the line.
    if (g.iOPlayType == 3) {
        c.Always(g_lLDE);
        c.Always(g_lRDE);
        c.Always(g_lLDT);
        c.IfFilled(g_lRDT);
        c.IfFilled(g_lDL5);
    }
    for (std::int32_t lId : {g_lSLB, g_lWLB, g_alILB[1], g_alILB[2], g_alLB[1], g_alLB[2], g_alLB[3], g_alCB[1],
                             g_alCB[2], g_lSS, g_lS, g_lFS, g_alDB[1], g_alDB[2]})
        c.IfFilled(lId);
    Shortlist<5> oList;
    // The ball changes hands whoever is named: an unknown candidate only leaves the ranking short.
    RankCandidates(c, InterceptionScore, oList);

    // ResolveFumble reads this same count, so a fumble lost after an interception brings it to 2
    // and gets no return there.
    ++g.iTurnover;
    // On a roll above 60 the fourth in the ranking takes the leader's place. If that place holds
    // 0, the line below falls back to g_alCB[1].
    if (D100() > 60)
        oList.SetId(1, oList.Id(4));
    g.lIntPlayer = oList.Id(1) != 0 ? oList.Id(1) : g_alCB[1];

    if (g.iYardage < 0)
        g.iYardage = static_cast<std::int16_t>(RandomInteger(1, 5));
    // A yard line below 0 lies past the goal line. With a yardage of 12 and a yard line of -4, the
    // pass becomes 8 yards, caught at 0, which the touchback test below relies on.
    if (g.iYardline < 0) {
        // Caught in the end zone: the pass was that much shorter to the goal line.
        g.iYardage = static_cast<std::int16_t>(g.iYardage + g.iYardline);
        g.iYardline = 0;
    }
    // Written before possession flips, while the field position is still told for the passing
    // side's play.
    g.sPBPMes = AbbrName(g_lQB) + " has his " + std::to_string(g.iYardage) + " yard pass intercepted by " +
                AbbrName(g.lIntPlayer) + " at the " + g.GetField() + " " + std::to_string(g.iYardline) + ".";

    g_iBallChanged = 1;
    g.sTeamWBall = IsHomeSide(g.sTeamWBall) ? "Away" : "Home";

    // Also true for a catch exactly on the goal line. Action 2 is kept out, since it ends with a
    // knee below and must not start a new drive.
    if (g.iYardline == 0 && g.iAction != 2) {
        g.sPBPMes += " He kneels for the touchback.";
        g.iYardline = 20;
        // Possession has already flipped, so this is the intercepting side's own half and its
        // drive begins at its own 20.
        g.sField = g.sTeamWBall;
        g.iTOReturn = 0;
        StartNewDrive();
        return;
    }
    if (g.iAction == 2) {
        g.iTOReturn = 0;
        g.sPBPMes += " He takes a knee in the endzone.";
        return;
    }
    ComputeInterceptionReturn(g.lIntPlayer);
    const std::int16_t iToGoal = g.GetTotalDistance();
    // Reaching the goal line is enough to score, and the return is cut to the distance there was:
    // a 40 yard return with 35 to go is told as 35 and gives 6 points.
    if (g.iTOReturn >= iToGoal) {
        g.iTOReturn = iToGoal;
        g.sPBPMes += " He returns it " + std::to_string(g.iTOReturn) + " yards for the touchdown!";
        g.iPoints = 6;
        g.lScoreIntReturn = g.lIntPlayer;
        g.sTeamScore = g.sTeamWBall;
        return;
    }
    // The sentence below reads sField and iYardline, so the spot has to be moved first.
    g.UpdateTurnoverPosition();
    g.sPBPMes += " He returns it " + std::to_string(g.iTOReturn) + " yards to the " +
                 TeamOfSide(g.sField).GetTeamName() + " " + std::to_string(g.iYardline) + ".";
}

// Each early return leaves the arguments not yet written as the caller passed them: lForcer may be
// set, and his hit told, while lRecoverer is untouched.
void ResolveFumble(std::int32_t& lRecoverer, std::int32_t& lForcer) {
    clsGameInfo& g = TurnoversGame();
    const bool bKick = IsKick(g);
    // A copy, because g.sTeamWBall is rewritten once the other side recovers.
    const std::string sHadBall = g.sTeamWBall;
    const clsTeam& oWithBall = TeamOfSide(sHadBall);
    const clsTeam& oWithout = TeamOfSide(OtherSide(sHadBall));

    Candidates forcers;
    if (bKick) {
        const clsSTDepth& st = *oWithout.STDepth();
        for (std::int16_t i = 1; i <= 9; ++i)
            forcers.Always(st.GetCoverage(i));
        if (g.iSTPlay == 2)
            forcers.Always(st.GetLS(1));
    } else if (g.iAction == 0) {
        // The line can force the ball loose only on a gain below 7 yards.
        if (g.iYardage < 7) {
            forcers.Always(g_lLDE);
            forcers.Always(g_lRDE);
            forcers.Always(g_lLDT);
            forcers.IfFilled(g_lRDT);
            forcers.IfFilled(g_lDL5);
        }
        for (std::int32_t lId : {g_lSLB, g_lWLB, g_alILB[1], g_alILB[2], g_alCB[1], g_alCB[2], g_lSS, g_lS, g_lFS,
                                 g_alLB[1], g_alLB[2], g_alLB[3], g_alDB[1], g_alDB[2]})
            forcers.IfFilled(lId);
    }
    // Nobody to hit him (a try run from scrimmage): the ball stays with his side.
    if (forcers.Count() == 0)
        return;

    Shortlist<5> oForcers;
    if (!RankCandidates(forcers, FumbleScore, oForcers))
        return;
    // A roll above 80 gives the hit to the fourth in the ranking if there is one; otherwise the
    // leader has it.
    lForcer = D100() > 80 && oForcers.Id(4) > 0 ? oForcers.Id(4) : oForcers.Id(1);
    const auto pForcer = PlayerOf(lForcer);
    if (!pForcer)
        return;
    g.sPBPMes += " He fumbles the ball after a hit by " + pForcer->GetAbbrName() + ".";

    // The side is settled before anybody is scored; the ranking below only decides which of its
    // players gets the ball.
    const int iSide = D100() <= 55 ? 2 : 1; // 2: the side that did not have the ball

    // Places 1 to 22 are used and place 0 stays empty. A place whose id is 0 is skipped in both
    // loops below.
    std::vector<SortEntry> aEntries(23);
    std::size_t iNext = 0;
    auto place = [&aEntries](std::size_t iPlace, std::int32_t lId) { aEntries[iPlace].lId = lId; };
    // Fills the next place up to iLast. Empty positions take no place, and ids that come after the
    // last place is filled are dropped.
    auto next = [&](std::int32_t lId, std::size_t iLast) {
        if (lId > 0 && iNext <= iLast)
            place(iNext++, lId);
    };
    if (bKick) {
        const clsSTDepth& stCover = *oWithout.STDepth();
        const clsSTDepth& stReturn = *oWithBall.STDepth();
        // The covering side takes places 1 to 9 and the returning side 11 to 19; place 10 is
        // filled only when iSTPlay is 2.
        for (std::int16_t i = 1; i <= 9; ++i) {
            place(static_cast<std::size_t>(i), stCover.GetCoverage(i));
            place(static_cast<std::size_t>(10 + i), stReturn.GetCoverage(i));
        }
        if (g.iSTPlay == 2)
            place(10, stCover.GetLS(1));
        place(20, g.iSTPlay == 2 ? stReturn.GetPR(1) : stReturn.GetKR(1));
        place(21, g.iSTPlay == 2 ? stReturn.GetPR(2) : stReturn.GetKR(2));
    } else if (g.iAction == 0) {
        const std::int32_t alFixed[] = {g_lQB, g_lLT, g_lLG, g_lC, g_lRG, g_lRT};
        for (std::size_t i = 0; i < 6; ++i)
            place(i + 1, alFixed[i]);
        // Nine possible ids compete for the five places 7 to 11, so the order of the list decides
        // who is left out.
        iNext = 7;
        for (std::int32_t lId : {g_lRB, g_lFB, g_alWR[1], g_alWR[2], g_alWR[3], g_alWR[4], g_alWR[5], g_alTE[1],
                                 g_alTE[2]})
            next(lId, 11);
        place(12, g_lLDE);
        place(13, g_lRDE);
        place(14, g_lLDT);
        iNext = 15;
        for (std::int32_t lId : {g_lRDT, g_lDL5, g_lSLB, g_lWLB, g_alILB[1], g_alILB[2], g_alLB[1], g_alLB[2],
                                 g_alLB[3], g_alCB[1], g_alCB[2], g_lSS, g_lFS, g_alDB[1], g_alDB[2]})
            next(lId, 22);
    }
    for (std::size_t i = 1; i <= 22; ++i) {
        if (aEntries[i].lId == 0)
            continue;
        const auto p = PlayerOf(aEntries[i].lId);
        if (!p)
            return;
        const double dChance = RandomInteger(1, 40);
        aEntries[i].dScore = dChance + p->GetFumbleScore();
    }
    modRosterAI::SortIdsByScore(aEntries, 22, 0);

    const clsTeam& oRecovering = iSide == 1 ? oWithBall : oWithout;
    // This one stands when no placed player belongs to the recovering side.
    lRecoverer = iSide == 1 ? g_lLT : g_lLDE;
    for (std::size_t i = 1; i <= 22; ++i) {
        if (aEntries[i].lId == 0)
            continue;
        const auto p = PlayerOf(aEntries[i].lId);
        if (p && p->Team == oRecovering.Id) {
            lRecoverer = p->Id;
            break;
        }
    }
    const auto pRecoverer = PlayerOf(lRecoverer);
    if (!pRecoverer)
        return;

    const bool bHomeRecovers = pRecoverer->Team == g_oHomeTeam->Id;
    const std::string sRecovering = bHomeRecovers ? "Home" : "Away";
    // AdvanceDownAndDistance runs before sTeamWBall changes, and only for a play from scrimmage. A
    // recovery by the side with the ball skips the whole block and counts no turnover.
    if (sRecovering != g.sTeamWBall) {
        if (g.iSTPlay == 0 && g.iAction == 0)
            AdvanceDownAndDistance(0);
        ++g.iTurnover;
        g.SetFumbleLost(g.iFumble, g.GetFumblePlayer(g.iFumble));
        g.sTeamWBall = sRecovering;
    }
    g.sPBPMes += " It's recovered by " + pRecoverer->GetAbbrName() + " of " +
                 (bHomeRecovers ? *g_oHomeTeam : *g_oAwayTeam).GetTeamName() + ".";

    // Only the play's first fumble, with exactly one turnover counted, goes on to a return. An own
    // recovery with no turnover before it stops here at 0, and a second turnover stops at 2.
    if (g.iFumble != 1 || g.iTurnover != 1)
        return;
    g_iBallChanged = 1;
    ComputeFumbleReturn(lRecoverer);
    const std::int16_t D = g.GetTotalDistance();
    const std::int16_t R = g.iTOReturn;
    if (R > D) {
        // Unlike an interception return, one that just reaches the goal line
        // does not score.
        g.iTOReturn = D;
        g.sPBPMes += " He returns it " + std::to_string(D) + " yards for the touchdown!";
        g.iPoints = 6;
        g.lScoreFumbleReturn = lRecoverer;
        g.sTeamScore = g.sTeamWBall;
        return;
    }
    // Toward the goal line of the side that lost it: across midfield the spot is
    // told from the other side's goal line.
    const std::int16_t Y = g.iYardline;
    const std::string sOwn = g.sTeamWBall;
    std::string sTeam;
    int L;
    // From his own 40 a return of 25 passes midfield, 65 being over 50, and ends at the other
    // side's 35 (100 - 25 - 40). Exactly 50 is still told as his own side's. Starting in the other
    // half, 30 less a return of 10 gives the 20. L serves only the sentence.
    if (g.sField == sOwn) {
        if (Y + R > 50) {
            sTeam = TeamOfSide(OtherSide(sOwn)).GetTeamName();
            L = 100 - R - Y;
        } else {
            sTeam = TeamOfSide(sOwn).GetTeamName();
            L = Y + R;
        }
    } else {
        sTeam = TeamOfSide(OtherSide(sOwn)).GetTeamName();
        L = Y - R;
    }
    g.sPBPMes += " He returns it " + std::to_string(R) + " yards to the " + sTeam + " " + std::to_string(L) + ".";
}

} // namespace modDefEngine
