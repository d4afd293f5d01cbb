// The count of each action of a game: players' lines, both sides' team
// statistics, the drive record and log, the play-call trackers and the drive
// tallies of the game screen.
#include "stats/modUpdateStats.h"

#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modDefEngine.h"
#include "engine/modOffEngine.h"
#include "engine/modPBPText.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "engine/SideText.h"
#include "platform/Host.h"

#include <cstdlib>

namespace modUpdateStats {

// Shared by the counters below: runs and completions add yards, ordinary plays add to the play
// count, and StartDrive empties it when the ball changes sides.
DriveTotals g_oDriveTotals;

// Assigning a fresh object resets every field at once, so a field added to DriveTotals later is
// reset here too.
void ClearDriveTotals() { g_oDriveTotals = DriveTotals{}; }

// Sets only where and when the drive began. Yards and plays already tallied stay, so a caller who
// wants an empty drive must call ClearDriveTotals first; the other order would wipe these marks.
void SetDriveStart(std::int32_t lClock, std::int16_t iQuarter, std::int16_t iYards) {
    g_oDriveTotals.lStartTime = lClock;
    g_oDriveTotals.iStartQuarter = iQuarter;
    g_oDriveTotals.iStartField = iYards;
}

// Works from the snap's own record, so the answer still describes the start of the play after the
// ball has moved. At the offence's own 30 it gives 100 - 30 = 70, at the opponent's 30 it gives
// 30.
std::int16_t GetSnapYardsToGoal() {
    const bool bOwnHalf = SameSide(modSimEngine::g_sSnapField, modSimEngine::g_sSnapTeamWBall);
    return static_cast<std::int16_t>(bOwnHalf ? 100 - modSimEngine::g_iSnapYardline : modSimEngine::g_iSnapYardline);
}

namespace {

using namespace modSimEngine;

// The sum is made as int and cut back to 16 bits, so a total must stay within 32767. The amount
// may be negative, as with the yards lost on a sack.
void Add(std::int16_t& a, int b) { a = static_cast<std::int16_t>(a + b); }
void Add(std::int32_t& a, int b) { a += b; }
// Keeps the larger of the two. A longest run of 0 stays 0 after a loss of 3 yards, and an equal
// value changes nothing.
template <class T>
void Raise(T& a, int b) {
    if (b > a)
        a = static_cast<T>(b);
}

// The sides' statistics by a side text, and the other side's: asked several
// times an action, so no side text is made or compared by the library.
clsTeamStats& SideStats(const std::string& sSide) { return IsHomeSide(sSide) ? g_oHomeStats : g_oAwayStats; }
// Compares addresses, not contents, so the argument must be one of the two global objects. A copy
// of the away statistics would be answered with the away side again.
clsTeamStats& OtherSideOf(const clsTeamStats& s) { return &s == &g_oHomeStats ? g_oAwayStats : g_oHomeStats; }
clsTeamStats& OtherSideStats(const std::string& sSide) { return OtherSideOf(SideStats(sSide)); }

// The home side when the player belongs to the home team, else the away side.
// The game's memo holds him (the league's own player) while the game is played.
clsTeamStats& PlayerSide(std::int32_t lPlayer) {
    // A player who isn't found, or a home team that isn't set, falls to the away side, so callers
    // get a usable reference in every case.
    const clsPlayer* p = modSimProbabilities::GamePlayer(lPlayer);
    return p && g_oHomeTeam && p->Team == g_oHomeTeam->Id ? g_oHomeStats : g_oAwayStats;
}

// The line of a named player (an id above 0); nobody else is credited.
clsGameStats* LineOf(std::int32_t lPlayer) { return lPlayer > 0 ? modSimProbabilities::GameLine(lPlayer) : nullptr; }
bool Named(std::int32_t lPlayer) { return lPlayer > 0; }

// The tracker of a called play in one team's list; none for a play the list lacks.
clsPlayTracker* Tracker(GlobalTable<clsPlayTrackerList, modGlobals::kTeamSlots>& table, std::int16_t iTeam,
                        std::int16_t iPlay) {
    // Team ids start at 1 and the upper bound is exclusive. The check comes first because the id
    // is used directly as the table index.
    if (iTeam < 1 || iTeam >= static_cast<std::int16_t>(modGlobals::kTeamSlots))
        return nullptr;
    return table[iTeam].Lookup(iPlay);
}

// Either pointer can be null without the other, when a team's list lacks the call, so each is
// tested separately.
struct Trackers {
    clsPlayTracker* pOff = nullptr;
    clsPlayTracker* pDef = nullptr;
};

// The calls of the side that snapped the ball and of the other side.
Trackers SnapTrackers(const clsGameInfo& g) {
    // Both pointers start null, and without both teams they stay that way, which makes
    // CountTrackers do nothing.
    Trackers t;
    if (!g_oHomeTeam || !g_oAwayTeam)
        return t;
    // The side recorded at the snap decides. If none was recorded, it is worked out from who has
    // the ball now: without a turnover the holder snapped it, with one the other side did. Away
    // holding the ball after a turnover gives false == false, so home snapped.
    const bool bHomeSnapped =
        g_sSnapTeamWBall.empty() ? IsHomeSide(g.sTeamWBall) == (g.iTurnover == 0) : IsHomeSide(g_sSnapTeamWBall);
    // Offence and defence come from the same flag, so they can't end up as the same team. Each
    // call is then looked up in the list of the team that made it.
    const clsTeam& oOff = bHomeSnapped ? *g_oHomeTeam : *g_oAwayTeam;
    const clsTeam& oDef = bHomeSnapped ? *g_oAwayTeam : *g_oHomeTeam;
    t.pOff = Tracker(modGlobals::g_aoOffTrackers, oOff.Id, g.iOffensePlay);
    t.pDef = Tracker(modGlobals::g_aoDefTrackers, oDef.Id, g.iDefensePlay);
    return t;
}

// Offensive calls of type below 3 count as runs and those above 2 as passes. The offence's tracker
// is credited only when the play matched its call: a run out of a called pass is left out there,
// yet the defence's tracker counts it.
void CountTrackers(const clsGameInfo& g) {
    const Trackers t = SnapTrackers(g);
    // Applies one counting function to both trackers, so the two lists can't drift apart in what
    // they count. The offensive condition already includes the null test at each call, which is
    // why PlayType can be read there.
    auto each = [&t](bool bOffence, auto fn) {
        if (t.pOff && bOffence)
            fn(*t.pOff);
        if (t.pDef)
            fn(*t.pDef);
    };
    if (g.lRunner != 0)
        each(t.pOff && t.pOff->PlayType < 3, [&g](clsPlayTracker& k) {
            k.dRushYards += g.iYardage;
            Add(k.iRuns, 1);
            // A loss starts at -1 and a big run at 10 yards; 0 to 9 is neither.
            if (g.iYardage < 0)
                Add(k.iLosses, 1);
            else if (g.iYardage > 9)
                Add(k.iBigRunPlays, 1);
            if (Named(g.lScoreRunner))
                Add(k.iRushTDs, 1);
        });
    // A sack is not a pass here; it has its own count at the end of the function.
    if (Named(g.lReceiver) && g.iSack == 0)
        each(t.pOff && t.pOff->PlayType > 2, [&g](clsPlayTracker& k) {
            Add(k.iPasses, 1);
            if (g.iInt == 1 && Named(g.lIntPlayer))
                Add(k.iInts, 1);
            if (g.iComplete == 1) {
                k.iCompletions += 1;
                k.dPassYards += g.iYardage;
                // A gain of 25 yards is still ordinary, 26 is the first big pass play.
                if (g.iYardage > 25)
                    Add(k.iBigPassPlays, 1);
                if (Named(g.lScoreReceiver))
                    Add(k.iPassTDs, 1);
            }
        });
    if (g.iSack == 1)
        each(t.pOff && t.pOff->PlayType > 2, [](clsPlayTracker& k) { Add(k.iSacked, 1); });
}

// The drive that a touchdown just closed, for its try.
std::shared_ptr<clsPossession> LastLoggedDrive() { return g_oDriveList.Item(g_iDriveNo - 1); }

// The points go into the drive's own score fields, so the logged drive shows the score after the
// try.
void AddTryPoints(clsPossession& d, const std::string& sSide, int iPoints) {
    Add(IsHomeSide(sSide) ? d.HomeScore : d.AwayScore, iPoints);
}

// A play without a runner leaves at once. Otherwise the player's line, the drive tally and the
// team totals all take the same yardage, negative on a loss.
void CountRun(const clsGameInfo& g) {
    if (g.lRunner == 0)
        return;
    if (clsGameStats* r = LineOf(g.lRunner)) {
        Add(r->iRBRushes, 1);
        Add(r->iRBRushingYards, g.iYardage);
        Raise(r->iRBLongestRun, g.iYardage);
    }
    // Stands outside the test of the player's line, so the drive and the team are counted even
    // when the runner has none.
    Add(g_oDriveTotals.iRushYards, g.iYardage);
    clsTeamStats& side = PlayerSide(g.lRunner);
    Add(side.TotalRushes, 1);
    Add(side.NetYardsRushing, g.iYardage);
    // The scorer has his own field, set apart from the runner, so an ordinary run adds no
    // touchdown.
    if (clsGameStats* s = LineOf(g.lScoreRunner)) {
        Add(s->iRBRushingTDs, 1);
        Add(SideStats(g.sTeamWBall).RushingTds, 1);
    }
    if (clsGameStats* c = LineOf(g.lCreateRun))
        Add(c->iRBCreateRuns, 1);
    if (clsGameStats* m = LineOf(g.lMissedHole))
        Add(m->iRBMissedHoles, 1);
}

// Run blocks and pancakes also raise the total of the blocker's team. Missed blocks and sacks
// allowed are kept on the player's line alone.
void CountBlocking(const clsGameInfo& g) {
    if (clsGameStats* p = LineOf(g.lMissBlock))
        Add(p->iOLMissedBlocks, 1);
    if (clsGameStats* p = LineOf(g.lRunBlock)) {
        Add(p->iOLRunBlocks, 1);
        Add(PlayerSide(g.lRunBlock).KRB, 1);
    }
    if (clsGameStats* p = LineOf(g.lPancake)) {
        Add(p->iOLPancakes, 1);
        Add(PlayerSide(g.lPancake).Pancakes, 1);
    }
    if (clsGameStats* p = LineOf(g.lSackAllowed))
        Add(p->iOLSacksAllowed, 1);
}

void CountPass(const clsGameInfo& g) {
    // A sack is no pass attempt, and neither is a throw without a named receiver. The flags at the
    // end of the function, such as drops and bad passes, are skipped with it.
    if (g.iSack != 0 || !Named(g.lReceiver))
        return;
    clsGameStats* w = LineOf(g.lReceiver);
    clsGameStats* q = LineOf(g.lPasser);
    clsTeamStats& side = PlayerSide(g.lReceiver);
    const bool bComplete = g.iComplete == 1;
    Add(w->iWRAttempts, 1);
    if (bComplete) {
        Add(w->iWRCatches, 1);
        Add(w->iWRYardsReceiving, g.iYardage);
        Raise(w->iWRLongestRec, g.iYardage);
        // The test that follows looks at the receiver's running total, not at this catch. The
        // random extra of 1 to 3 yards can therefore come only while his total is still 0.
        Add(w->iWRYAC, modOffEngine::ComputeYardsAfterCatch(g.lReceiver));
        // A catch always shows a little run after it, now and then.
        if (w->iWRYAC == 0 && modRandom::RandomInteger(1, 100) > 50)
            Add(w->iWRYAC, modRandom::RandomInteger(1, 3));
    }
    // The passer may have no line. His own numbers are then skipped, while the receiver and the
    // team are still counted.
    if (q)
        Add(q->iQBAttempts, 1);
    Add(side.TotalPassAttempts, 1);
    if (bComplete) {
        if (q) {
            Add(q->iQBCompletions, 1);
            Add(q->iQBYardsPassing, g.iYardage);
            Raise(q->iQBLongestCompl, g.iYardage);
        }
        Add(g_oDriveTotals.iPassYards, g.iYardage);
        Add(side.TotalPassCompletions, 1);
        Add(side.NetYardsPassing, g.iYardage);
    }
    // One touchdown is entered three times: for the receiver, for the team and for the passer.
    if (clsGameStats* s = LineOf(g.lScoreReceiver)) {
        Add(s->iWRReceivingTDs, 1);
        Add(side.PassingTds, 1);
        if (q)
            Add(q->iQBPassingTDs, 1);
    }
    if (clsGameStats* p = LineOf(g.lGreatCatch))
        Add(p->iWRGreatCatches, 1);
    if (clsGameStats* p = LineOf(g.lDroppedPass)) {
        Add(p->iWRDroppedPasses, 1);
        Add(side.Drops, 1);
    }
    if (clsGameStats* p = LineOf(g.lIncorrectRoute))
        Add(p->iWRIncorrectRoutes, 1);
    if (clsGameStats* p = LineOf(g.lGreatPass))
        Add(p->iQBGreatPass, 1);
    if (clsGameStats* p = LineOf(g.lBadPass))
        Add(p->iQBBadPass, 1);
}

// iSack chooses the case: 1 is a sack, 2 a stuff, anything else an ordinary tackle. The mistakes
// and pass defence at the end are counted in each case.
void CountTackles(clsGameInfo& g) {
    // The loss is taken without its sign, so -8 and 8 both count as 8 yards lost.
    const int yl = std::abs(g.iYardslost);
    if (g.iSack == 1) {
        // A sack needs someone to credit. The line is looked up only after this call because g
        // refers to the shared game record, where the sacker is to be found.
        if (g.lTackler1 == 0)
            modDefEngine::ChooseSacker();
        if (clsGameStats* s = LineOf(g.lTackler1)) {
            s->iDefSacks += 1;
            Add(s->iDefSackYL, yl);
            s->iDefSoloTackles += 1;
        }
        if (clsGameStats* q = LineOf(g.lPasser)) {
            Add(q->iQBSacked, 1);
            Add(q->iQBSackedYL, yl);
        }
        // The team books a sack as a rush for a loss: 8 yards lost add one rush and take 8 from
        // its net rushing yards. The passer's own rushing numbers are left alone.
        clsTeamStats& side = PlayerSide(g.lPasser);
        Add(side.TotalSacked, 1);
        Add(side.TotalYardsLost, yl);
        Add(side.NetYardsRushing, -yl);
        Add(side.TotalRushes, 1);
    } else if (g.iSack == 2) {
        if (clsGameStats* t = LineOf(g.lTackler1)) {
            Add(t->iDefStuffs, 1);
            Add(t->iDefStuffYL, yl);
            t->iDefSoloTackles += 1;
        }
    } else if (Named(g.lTackler2)) {
        // With two tacklers nobody gets a solo tackle. The first gets an assist each time.
        if (clsGameStats* t = LineOf(g.lTackler1))
            t->iDefAstTackles += 1;
        // The second tackler is credited only on a roll above 60, so a team's assists need not
        // come in pairs.
        if (modRandom::RandomInteger(1, 100) > 60)
            LineOf(g.lTackler2)->iDefAstTackles += 1;
    } else if (clsGameStats* t = LineOf(g.lTackler1)) {
        t->iDefSoloTackles += 1;
    }
    if (clsGameStats* p = LineOf(g.lMissedTackle))
        Add(p->iDefMissedTackles, 1);
    if (clsGameStats* p = LineOf(g.lBigPlayAllowed))
        Add(p->iDefBigPlaysAllowed, 1);
    if (clsGameStats* p = LineOf(g.lOutofPosition))
        Add(p->iDefOutofPosition, 1);
    if (clsGameStats* p = LineOf(g.lPassDefense))
        Add(p->iDefPassDefenses, 1);
    if (clsGameStats* p = LineOf(g.lDeflectedPass))
        Add(p->iDefDeflectedPasses, 1);
    if (clsGameStats* p = LineOf(g.lQBHurry))
        Add(p->iDefQBHurrys, 1);
}

// A play can hold two fumbles, each with its own fumbler, loser, forcer and recoverer under index
// 1 or 2. The return yards and the touchdown are credited with the first one only.
void CountFumbles(const clsGameInfo& g) {
    if (g.iFumble > 0 && Named(g.GetFumblePlayer(1))) {
        const std::int32_t f = g.GetFumblePlayer(1);
        clsTeamStats& side = PlayerSide(f);
        Add(LineOf(f)->iRBFumbles, 1);
        // A fumble counts as lost only when a loser is named. The fumble itself is counted for the
        // side either way.
        if (clsGameStats* l = LineOf(g.GetFumbleLost(1))) {
            Add(l->iRBFumblesLost, 1);
            Add(side.TotalFumblesLost, 1);
        }
        Add(side.TotalFumbles, 1);
        if (clsGameStats* p = LineOf(g.GetForceFumble(1)))
            Add(p->iDefForcedFumbles, 1);
        if (clsGameStats* p = LineOf(g.GetRecFumble(1))) {
            Add(p->iDefRecFumbles, 1);
            Add(p->iDefRecFumbleYards, g.iTOReturn);
        }
        if (clsGameStats* p = LineOf(g.lScoreFumbleReturn)) {
            Add(p->iDefTDs, 1);
            Add(PlayerSide(g.lScoreFumbleReturn).DefTDs, 1);
        }
    }
    if (g.iFumble > 1 && Named(g.GetFumblePlayer(2))) {
        Add(LineOf(g.GetFumblePlayer(2))->iRBFumbles, 1);
        if (clsGameStats* l = LineOf(g.GetFumbleLost(2))) {
            Add(l->iRBFumblesLost, 1);
            // A lost second fumble belongs to the side that ends the play without the ball. If it
            // was not lost, the side still holding the ball is charged with it below.
            clsTeamStats& without = OtherSideStats(g.sTeamWBall);
            Add(without.TotalFumblesLost, 1);
            Add(without.TotalFumbles, 1);
        } else {
            Add(SideStats(g.sTeamWBall).TotalFumbles, 1);
        }
        if (clsGameStats* p = LineOf(g.GetForceFumble(2)))
            Add(p->iDefForcedFumbles, 1);
        if (clsGameStats* p = LineOf(g.GetRecFumble(2)))
            Add(p->iDefRecFumbles, 1);
    }
}

void CountInterception(const clsGameInfo& g) {
    if (g.iInt != 1 || !Named(g.lIntPlayer))
        return;
    // Both sides follow from the passer's team and not from who has the ball now, which may have
    // changed again during the return. The other side gets the return and any touchdown.
    clsTeamStats& passer = PlayerSide(g.lPasser);
    clsTeamStats& other = OtherSideOf(passer);
    if (clsGameStats* q = LineOf(g.lPasser))
        Add(q->iQBPassingInts, 1);
    Add(passer.TotalHadIntercepted, 1);
    clsGameStats* i = LineOf(g.lIntPlayer);
    Add(i->iDefInts, 1);
    Add(i->iDefIntYards, g.iTOReturn);
    Add(other.TotalIntReturns, 1);
    Add(other.TotalIntRetYardage, g.iTOReturn);
    if (clsGameStats* s = LineOf(g.lScoreIntReturn)) {
        Add(s->iDefTDs, 1);
        Add(other.DefTDs, 1);
    }
}

// A new drive for the side now with the ball: the record and the tallies.
void StartDrive(const clsGameInfo& g) {
    // Reuses the current possession object and reads the start from the game's present clock and
    // field position, so it must run after the play has been worked out.
    clsPossession& d = *g_oPossession;
    d.ClearPoss();
    d.StartTime = g.iSecondsLeft;
    d.StartField = g.GetTotalDistance();
    // Must come before the three marks below, which it would otherwise reset.
    ClearDriveTotals();
    g_oDriveTotals.lStartTime = g.iSecondsLeft;
    g_oDriveTotals.iStartField = g.GetTotalDistance();
    g_oDriveTotals.iStartQuarter = g.iQuarter;
}

// Sorts each action into one of five kinds: kickoff, kicked try, field goal, punt or ordinary
// play. The try is tested by iAction before iSTPlay is looked at for field goals and punts, so the
// order of the branches matters.
void CountKick(const clsGameInfo& g) {
    clsPossession& d = *g_oPossession;
    if (g.iSTPlay == 0 && (g.iAction == 1 || g.iAction == 3)) {
        if (clsGameStats* k = LineOf(g.lKicker)) {
            Add(k->iKickOffs, 1);
            Add(k->iKOYards, g.iKickLength);
            if (g.iTB > 0)
                Add(k->iKTB, 1);
        }
        // The drive starts where and when the kickoff leaves the ball. The kick itself adds no
        // play to it.
        d.StartTime = g.iSecondsLeft;
        d.StartField = g.GetTotalDistance();
        g_oDriveTotals.lStartTime = g.iSecondsLeft;
        g_oDriveTotals.iStartField = g.GetTotalDistance();
        if (clsGameStats* r = LineOf(g.lReturner)) {
            // The return is credited to the returner's own team, whoever holds the ball
            // afterwards.
            clsTeamStats& side = PlayerSide(g.lReturner);
            Add(r->iKickoffReturns, 1);
            Add(r->iKickoffRetYards, g.iKickReturn);
            Add(side.TotalKickReturns, 1);
            Add(side.TotalKickRetYardage, g.iKickReturn);
            if (Named(g.lScoreKickReturn)) {
                Add(r->iKORetTDs, 1);
                Add(side.KRTDs, 1);
            }
            Raise(r->iLongKickRet, g.iKickReturn);
        }
        if (clsGameStats* t = LineOf(g.lTackler1))
            Add(t->iSTtackles, 1);
    } else if (g.iAction == 2) {
        clsGameStats* k = LineOf(g.lKicker);
        clsTeamStats& side = SideStats(g.sTeamWBall);
        if (k)
            Add(k->iKXPA, 1);
        Add(side.ExtraPointsAtt, 1);
        // The touchdown has already closed its drive, so the result of the kick is appended to
        // that logged drive's scoring text and not to the current possession.
        const auto pLast = LastLoggedDrive();
        const std::string sKicker = modSimProbabilities::GameFullName(g.lKicker);
        if (g.iFGResult == 1) {
            if (k)
                Add(k->iKXPM, 1);
            Add(side.ExtraPointsConv, 1);
            if (pLast) {
                pLast->sScorePlay += " (" + sKicker + " Kick).";
                AddTryPoints(*pLast, g.sTeamWBall, 1);
            }
        } else if (pLast) {
            pLast->sScorePlay += " (" + sKicker + " Kick Failed).";
        }
    } else if (g.iSTPlay == 1) {
        Add(d.Plays, 1);
        const std::int16_t L = g.iFGLength;
        const bool bGood = g.iFGResult == 1;
        if (clsGameStats* k = LineOf(g.lKicker)) {
            // A kick from under 20 yards counts with the short ones.
            std::int16_t& iTried = L >= 50 ? k->iKFGA50 : L >= 40 ? k->iKFGA49 : L >= 30 ? k->iKFGA39 : k->iKFGA29;
            // Repeats the ladder above for kicks made, so the bounds of the two must change
            // together. A 44-yard kick fails the test for 50 and passes the one for 40: it adds to
            // iKFGA49 and, when good, to iKFGM49.
            std::int16_t& iMade = L >= 50 ? k->iKFGM50 : L >= 40 ? k->iKFGM49 : L >= 30 ? k->iKFGM39 : k->iKFGM29;
            Add(iTried, 1);
            if (bGood) {
                Add(iMade, 1);
                Raise(k->iKFGLong, L);
            }
        }
        if (bGood) {
            clsTeamStats& side = SideStats(g.sTeamWBall);
            Add(side.FGAtt, 1);
            Add(side.FGConv, 1);
        } else {
            // A missed kick is charged to the side without the ball, a good one to the side that
            // has it.
            Add(OtherSideStats(g.sTeamWBall).FGAtt, 1);
        }
    } else if (g.iSTPlay == 2) {
        clsGameStats* p = LineOf(g.lKicker);
        if (p) {
            Add(p->iPNPunts, 1);
            Add(p->iPNNetYards, g.iNetKick);
            Add(p->iPNYards, g.iKickLength);
        }
        // The receiving side's drive starts here. If the ball has changed sides, UpdatePlayStats
        // calls this again at the end, which only sets the same values once more.
        StartDrive(g);
        // Found through the punter himself, because the ball may belong to the other side by now.
        clsTeamStats& side = PlayerSide(g.lKicker);
        Add(side.TotalPunts, 1);
        Add(side.TotalPuntYardage, g.iKickLength);
        Add(side.TotalPuntNet, g.iNetKick);
        if (p) {
            Raise(p->iPNLG, g.iKickLength);
            if (g.iInside20 > 0)
                Add(p->iPNIn20, 1);
            if (g.iTB > 0)
                Add(p->iPNTB, 1);
            if (Named(g.lBlockPlayer))
                Add(p->iPNBlocked, 1);
        }
        if (clsGameStats* r = LineOf(g.lReturner)) {
            clsTeamStats& rside = PlayerSide(g.lReturner);
            Add(r->iPuntRetYards, g.iKickReturn);
            Add(rside.TotalPuntRetYardage, g.iKickReturn);
            // A fair catch is counted on its own and adds no return, which keeps it out of the
            // average per return.
            if (g.iFC < 1) {
                Add(r->iPuntReturns, 1);
                Add(rside.TotalPuntReturns, 1);
            } else {
                Add(r->iPuntFC, 1);
            }
            if (Named(g.lScoreKickReturn)) {
                Add(r->iPuntRetTDs, 1);
                Add(rside.PRTDs, 1);
            }
            Raise(r->iLongPuntRet, g.iKickReturn);
        }
        if (clsGameStats* t = LineOf(g.lTackler1))
            Add(t->iSTtackles, 1);
    } else {
        // Everything that isn't one of the kicks above lands here and counts as a play, both in
        // the drive record and in the screen's tally.
        Add(d.Plays, 1);
        Add(g_oDriveTotals.iPlays, 1);
    }
}

void CountDowns(const clsGameInfo& g) {
    const bool bSameSide = SameSide(g.sTeamWBall, g_sSnapTeamWBall);
    // The attempt belongs to the side that snapped the ball. If the ball is now with the other
    // team, the snapper is the side opposite the holder.
    clsTeamStats& snapper = bSameSide ? SideStats(g.sTeamWBall) : OtherSideStats(g.sTeamWBall);
    if (g.iThirdAtt == 1)
        Add(snapper.ThirdDownAtt, 1);
    else if (g.iFourthAtt == 1)
        Add(snapper.FourthDownAtt, 1);
    // g.iDown is the down after the play and g_iSnapDown the one before it. Snapping on third down
    // and standing at first down with the same side is a third-down conversion; a first down that
    // comes with a change of sides is not.
    if (bSameSide && g.iDown == 1) {
        if (g_iSnapDown == 3)
            Add(SideStats(g.sTeamWBall).ThirdDownConv, 1);
        else if (g_iSnapDown == 4)
            Add(SideStats(g.sTeamWBall).FourthDownConv, 1);
    }
}

// Sends only the name of the display to refresh, and only while a game is being watched.
void RefreshScreen() {
    if (g_iWatchMode <= 0)
        return;
    platform::GameScreenValue v;
    v.sControl = "UpdatePBPStats";
    platform::Host().ShowGameValue(v);
}

} // namespace

// Called once for each action, after its result stands in the game record; a second call would
// count it all twice.
void UpdatePlayStats() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;

    // Returns early, so a two-point try adds no rushing, passing or down statistics to players or
    // teams.
    if (g.iAction == 2 && g_iTryState == 1) {
        // A two-point try counts only its points, in the drive log.
        if (g.iPoints == 2)
            if (const auto pLast = LastLoggedDrive())
                AddTryPoints(*pLast, g.sTeamWBall, 2);
        modPBPText::UpdateFieldDisplay();
        return;
    }

    clsTeamStats& withBall = SideStats(g.sTeamWBall);
    // At most one kind of first down is counted for an action, with a run taking precedence over a
    // pass and a pass over a penalty.
    if (g.iFDRun == 1)
        Add(withBall.FDRun, 1);
    else if (g.iFDPass == 1)
        Add(withBall.FDPass, 1);
    else if (g.iFDPen == 1)
        Add(withBall.FDPen, 1);

    // Below 21 means a snap from the 20 or closer. The flag on the possession lets only the first
    // such snap count as an attempt; later ones find it set.
    if (GetSnapYardsToGoal() < 21 && g.iAction != 2) {
        if (g_oPossession->StartRedzone == 0)
            Add(withBall.RedzoneAtt, 1);
        g_oPossession->StartRedzone = 1;
    }

    // The counters run while the tallies still belong to the drive that made the play. StartDrive
    // below clears them, so moving it up would credit these yards to the new drive.
    CountRun(g);
    CountBlocking(g);
    CountPass(g);
    CountTrackers(g);
    CountTackles(g);
    CountFumbles(g);
    CountInterception(g);
    CountKick(g);
    CountDowns(g);

    // The turnover test catches what the comparison of sides misses: a ball lost and won back in
    // one play ends with the same side, yet a new drive begins.
    if (!SameSide(g.sTeamWBall, g_sSnapTeamWBall) || g.iTurnover > 0)
        StartDrive(g);
    // Comes last so that the screen is refreshed after any new drive has been set up.
    RefreshScreen();
}

} // namespace modUpdateStats
