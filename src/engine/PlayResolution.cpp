/*
 * Settles a play once its chart result is in the game state. GameFacts takes a snapshot of ratings
 * and stat lines, GameCalls supplies the routines to call, and FinishPass uses both to turn sack,
 * interception, catch or incompletion into final yards, points, fumble and flag. Most random draws
 * sit behind conditions, so reordering tests changes which rolls later steps receive. The two
 * season lines kept in GameFacts are the only data here that change and last from one play to the
 * next.
 */
#include "engine/PlayResolution.h"
#include "engine/modSimProbabilities.h"

#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "engine/clsGameInfo.h"
#include "engine/modDefEngine.h"
#include "engine/modOffEngine.h"
#include "engine/modPenalty.h"
#include "engine/modSimEngine.h"
#include "engine/SideText.h"
#include "platform/Numbers.h"
#include "playbook/modPlayerOveralls.h"

namespace playresolution {

namespace {

clsPlayer* Player(std::int32_t lId) { return modSimProbabilities::GamePlayer(lId); }

// A player's season line as the game found it, kept while a game's memo lives
// and the same player is asked for: the line found stays his through the
// game, and the play asks for the same quarterback at nearly every snap.
// A player without a line is asked for afresh.
struct KeptSeasonLine {
    // 0 marks an empty slot, since SeasonLineOf never accepts memo number 0 as a match.
    std::uint64_t llMemo = 0;
    std::int32_t lId = 0;
    const clsPlayerStats* pLine = nullptr;
};

const clsPlayerStats* SeasonLineOf(std::int32_t lId, KeptSeasonLine& kept) {
    if (lId <= 0)
        return nullptr;
    const std::uint64_t llMemo = modPlayerOveralls::GameMemoNumber();
    // Both the memo number and the player must match; a new memo number makes the kept pointer
    // unusable, and the line is looked up again.
    if (llMemo != 0 && kept.llMemo == llMemo && kept.lId == lId)
        return kept.pLine;
    const clsPlayerStats* pLine = modSimEngine::GameSeasonLine(lId);
    // A failed lookup leaves the slot as it was, so the player kept before can still be found in
    // it.
    if (pLine)
        kept = {llMemo, lId, pLine};
    return pLine;
}

bool HumanCallsOffence(const clsGameInfo& g) {
    using namespace modSimEngine;
    // The watching user must also own the side with the ball: iUser 1 goes with the away side, 2
    // with the home side.
    return g_iWatchMode > 0 && g_oWatch.iCallPlays == 1 &&
           ((g_oWatch.iUser == 1 && IsAwaySide(g.sTeamWBall)) ||
            (g_oWatch.iUser == 2 && IsHomeSide(g.sTeamWBall)));
}

// A catch: no further than the goal line, the touchdown brake, the fourth-down
// spot, and the score of a catch that reaches the goal.
void Catch(clsGameInfo& g, const PlayFacts& f, const PassEnd& end) {
    if (g.iYardage > g.GetTotalDistance())
        g.iYardage = g.GetTotalDistance();
    if (g.iYardage == g.GetTotalDistance()) {
        // Only the first row whose touchdown count is reached gets a roll, and the loop ends even
        // if that roll misses. Rows therefore have to run from the highest count down, or a low
        // row would hide the stricter ones.
        for (const TouchdownBrake& brake : end.aTouchdownBrakes) {
            if (f.lQBGameTDs < brake.iTDs)
                continue;
            if (D100() > brake.iAbove) {
                // With 12 yards to the goal and a roll of 3 the catch ends at 9. With 2 yards to
                // go the same roll gives -1, which is raised to 0.
                g.iYardage = static_cast<std::int16_t>(g.GetTotalDistance() - Roll(brake.oShort.iLow, brake.oShort.iHigh));
                if (g.iYardage < 0)
                    g.iYardage = 0;
            }
            break;
        }
    }
    // Runs after the brake and before the score, so it judges the braked yardage and can still
    // take a touchdown away. Needing 8, a catch of 11 becomes 7.
    if (end.bFourthDownShort && g.iFourthAtt == 1 && g.iYardage >= g.iDistance && g.iPoints == 0 && D100() > 85)
        g.iYardage = static_cast<std::int16_t>(g.iDistance - 1);
    // Tests the yardage left after both reductions; iAction 2 is a try, worth 2 points instead of
    // 6.
    if (g.iYardage >= g.GetTotalDistance()) {
        g.iPoints = g.iAction == 2 ? 2 : 6;
        g.lScoreReceiver = g.lReceiver;
        g.sTeamScore = g.sTeamWBall;
        // A scoring catch never fumbles.
        if (g.iAction != 2)
            g.iFumble = 0;
    }
}

} // namespace

// Reads the receiver and runner out of g, so both must be set before the call. Whatever is not
// found keeps the defaults of PlayFacts.
PlayFacts GameFacts(const clsGameInfo& g) {
    using namespace modSimEngine;
    PlayFacts f;
    f.lQB = g_lQB;
    f.bHumanOffence = HumanCallsOffence(g);
    f.iWeek = modGlobals::g_oConfig->iWeek;

    if (const clsGameStats* pLine = g_lQB > 0 ? g_oGameStats.Lookup(g_lQB) : nullptr) {
        f.lQBGameInts = pLine->iQBPassingInts;
        f.lQBGameTDs = pLine->iQBPassingTDs;
        f.lQBGameYards = pLine->iQBYardsPassing;
    }
    // One slot each, so that looking up the runner does not push out the quarterback's line.
    static KeptSeasonLine keptQB, keptRunner;
    if (const clsPlayerStats* pSeason = SeasonLineOf(g_lQB, keptQB)) {
        f.bQBSeasonLine = true;
        f.dQBRating = pSeason->GetQBRating();
        f.lQBSeasonTDs = pSeason->iQBPassingTDs;
        f.lQBSeasonInts = pSeason->iQBPassingInts;
        f.lQBGames = pSeason->Games;
        f.lQBSacked = pSeason->iQBSacked;
    }
    if (const auto pQB = Player(g_lQB))
        f.dQBScrambling = pQB->GetQBScrambling(0);

    if (const auto pTarget = Player(g.lReceiver))
        f.dReceiverCarrying = pTarget->GetCarrying();
    if (const auto pRunner = Player(g.lRunner))
        f.dRunnerCarrying = pRunner->GetCarrying();
    if (const clsPlayerStats* pSeason = SeasonLineOf(g.lRunner, keptRunner)) {
        f.lRunnerGames = pSeason->Games;
        f.lRunnerRushes = pSeason->iRBRushes;
        f.dRunnerYardsPerCarry = pSeason->GetRBYardsPerCarry();
    }
    if (const clsGameStats* pLine = g.lRunner > 0 ? g_oGameStats.Lookup(g.lRunner) : nullptr)
        f.lRunnerGameYards = pLine->iRBRushingYards;
    return f;
}

const PlayCalls& GameCalls() {
    // The same neighbours for every play: made once, not eight wrappers a snap.
    static const PlayCalls kCalls = [] {
        PlayCalls c;
        c.ChooseSacker = modDefEngine::ChooseSacker;
        c.ChooseTacklers = modDefEngine::ChooseTacklers;
        c.AdvanceToInterception = [] { modSimEngine::AdvanceDownAndDistance(0); };
        c.ResolveInterception = modDefEngine::ResolveInterception;
        c.ResolveFumble = modDefEngine::ResolveFumble;
        c.RollPassPlayPenalty = modPenalty::RollPassPlayPenalty;
        c.RollRunPlayPenalty = modPenalty::RollRunPlayPenalty;
        c.CheckRunnerFatigue = modOffEngine::CheckRunnerFatigue;
        return c;
    }();
    return kCalls;
}

std::int16_t D100() {
    return static_cast<std::int16_t>(modRandom::RandomInteger(1, 100));
}

std::int16_t Roll(int iLow, int iHigh) {
    return static_cast<std::int16_t>(modRandom::RandomInteger(iLow, iHigh));
}

void CutForDefence(clsGameInfo& g, const DefenceCuts& cuts) {
    const CutTiers& tiers = g.iDPlayType == 1 ? cuts.aStopRun : g.iDPlayType == 2 ? cuts.aNormal : cuts.aStopPass;
    for (const Cut& cut : tiers) {
        // An empty tier ends the search, so filled tiers must come first; one placed after a gap
        // is never tried.
        if (cut.iYards == 0)
            break;
        // With tiers of 3 yards above 80 and 2 yards above 60, draws of 75 and then 61 miss the
        // first and hit the second: a gain of 5 becomes 3.
        if (D100() > cut.iAbove) {
            g.iYardage = static_cast<std::int16_t>(g.iYardage - cut.iYards);
            break;
        }
    }
}

void RollInjury(clsGameInfo& g, std::int16_t& iPenaltyFlag) {
    if (g.iAction == 2) {
        iPenaltyFlag = 0;
    } else if (iPenaltyFlag != 0) {
        // No d70 is drawn on this path or on a try; only an unflagged snap uses one up.
        g.iInjury = 0;
    } else if (Roll(1, 70) <= 5) {
        g.iInjury = 1;
    }
}

bool FumbleStands(double dCarrying, const SecureBands& bands) {
    // The limits are exclusive, so a score of exactly 90 uses the band above 70. A missing
    // player's 0 passes every test and his fumble stands without a draw.
    if (dCarrying > 90)
        return D100() <= bands.iAbove90;
    if (dCarrying > 70)
        return D100() <= bands.iAbove70;
    if (dCarrying > 50)
        return D100() <= bands.iAbove50;
    return true;
}

void RecordFumble(clsGameInfo& g, const PlayCalls& calls, std::int32_t lFumbler) {
    g.SetFumblePlayer(1, lFumbler);
    std::int32_t lRecoverer = 0;
    std::int32_t lForcer = 0;
    // Fills both ids by reference; they start at 0, so an id it leaves alone is recorded as 0.
    calls.ResolveFumble(lRecoverer, lForcer);
    g.SetRecFumble(g.iFumble, lRecoverer);
    g.SetForceFumble(g.iFumble, lForcer);
    g.lTackler1 = g.GetForceFumble(g.iFumble);
}

void FinishPass(clsGameInfo& g, const PlayFacts& f, const PlayCalls& calls, std::int16_t& iPenaltyFlag,
                const PassEnd& end) {
    // The order settles plays with several results set: a sack beats an interception, which beats
    // a completion.
    if (g.iSack == 1) {
        if (end.bSackClearsTarget)
            g.lReceiver = 0;
        g.iInt = 0;
        calls.ChooseSacker();
        // Read after the sacker is chosen, so the loss is whatever iYardslost holds by then.
        g.iYardage = g.iYardslost;
        // Whatever the completion rules made of its row.
        g.iComplete = 0;
    } else if (g.iInt == 1) {
        // Rolled before the ball moves to the catch, then cleared so that the last step does not
        // roll the same flag again.
        if (iPenaltyFlag == 1) {
            calls.RollPassPlayPenalty();
            iPenaltyFlag = 0;
        }
        calls.AdvanceToInterception();
        // Cleared after the advance, so no first down marked up to that point stays on an
        // intercepted pass.
        g.iFDPen = 0;
        g.iFDRun = 0;
        g.iFDPass = 0;
        g.iComplete = 0;
        calls.ResolveInterception();
    } else if (g.iComplete == 1) {
        Catch(g, f, end);
    } else {
        // Whatever yards the chart gave.
        g.iYardage = 0;
    }

    // Interceptions have iComplete 0 by now, so a fumble flag on one is dropped along with those
    // on incompletions.
    if (g.iFumble == 1 && g.iComplete == 0 && g.iSack == 0)
        g.iFumble = 0;
    // The carrying test comes last, so its d100 is drawn only for a fumble by a named receiver.
    // With these limits a score of 95 keeps the fumble on 55 or less and loses it on 56.
    if (g.iFumble == 1 && g.iSack == 0 && g.lReceiver > 0 && !FumbleStands(f.dReceiverCarrying, {55, 65, 85}))
        g.iFumble = 0;
    if (g.iFumble == 1) {
        // No penalty on a fumble play; a sacked passer fumbled it himself.
        iPenaltyFlag = 0;
        RecordFumble(g, calls, g.iSack != 0 ? g.lPasser : g.lReceiver);
    } else if (g.iPoints == 0) {
        if (g.iComplete == 1 && (g.iOB == 0 || g.iYardage < 0))
            calls.ChooseTacklers();
        // A penalty already recorded in slot 1 blocks the random flag, and the d100 is drawn only
        // when the other tests pass.
        if (g.iAction != 2 && g.iInt == 0 && g.GetPenaltyOrder(1) == 0 && D100() > end.iRandomFlagAbove)
            iPenaltyFlag = 1;
    }

    if (iPenaltyFlag == 1) {
        calls.RollPassPlayPenalty();
        iPenaltyFlag = 0;
    }
}

resultcharts::ChartKey ChartFor(const resultcharts::ChartFamily& oFamily, const clsGameInfo& g) {
    // Uses g as it stands, so distance, advantage and defensive type must be set before the call.
    return resultcharts::KeyFor(oFamily, g.GetTotalDistance(), g.iAdvantage, g.iDPlayType);
}

} // namespace playresolution
