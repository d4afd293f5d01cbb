#pragma once
// What the kicks of the game share: the sides and their special teams, player
// names that are empty for nobody, the card grade of a player, the lines a kick
// writes to the game log, and the ball carrier's grip on a fumbled return.
#include "common/modRandom.h"
#include "core/clsPlayer.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modDefEngine.h"
#include "engine/modGamePBP.h"
#include "engine/modPenalty.h"
#include "engine/modSimEngine.h"
#include "engine/modSimProbabilities.h"
#include "engine/SideText.h"

#include <memory>
#include <string>

namespace kickplay {

inline clsGameInfo& G() { return *modGlobals::g_oGameInfo; }

inline std::string OtherSide(const std::string& s) { return IsHomeSide(s) ? "Away" : "Home"; }

inline const clsTeam& TeamOfSide(const std::string& sSide) {
    return IsHomeSide(sSide) ? *modSimEngine::g_oHomeTeam : *modSimEngine::g_oAwayTeam;
}

inline const clsSTDepth& SpecialTeams(const std::string& sSide) { return *TeamOfSide(sSide).STDepth(); }

// Nobody (id 0) and an id the league does not know give no player.
inline std::shared_ptr<clsPlayer> PlayerOf(std::int32_t lId) {
    return lId > 0 ? modGlobals::g_oPlayers->ItemById(lId) : nullptr;
}

inline std::string FullName(std::int32_t lId) { return modSimProbabilities::GameFullName(lId); }

// A card grade of the player (CardKO, CardFG ...); 0 for nobody.
inline std::int16_t Grade(std::int32_t lId, std::int16_t clsPlayer::*pGrade) {
    const clsPlayer* p = modSimProbabilities::GamePlayer(lId);
    return p ? (*p).*pGrade : std::int16_t{0};
}

// A delay of game or false start: the snap never happened.
inline bool PreSnapFoul() {
    const std::int32_t lCode = G().GetPenaltyIndex(1);
    return lCode == modPenalty::kDelayOfGame || lCode == modPenalty::kFalseStart ||
           lCode == modPenalty::kFalseStartOnPass;
}

// The play's text (when bWithPlay) and then every penalty call, to the game log.
inline void WriteKickLines(bool bWithPlay = true) {
    clsGameInfo& g = G();
    if (bWithPlay)
        modGamePBP::ShowPenaltyLine(g.sPBPMes);
    for (std::int16_t i = 1; i <= 3; ++i)
        if (g.GetPenaltyOrder(i) > 0)
            modGamePBP::ShowPenaltyLine(g.GetPenaltyMes(i));
}

// A fumbled return: a sure-handed returner often keeps the ball. The carrying
// score decides the chance; a score of exactly 0 (no ratings) keeps it 30 times
// in 100, and 50 or less never (no roll then). True when he holds on.
inline bool ReturnerHoldsOn(double C) {
    // The roll from which the returner holds on.
    std::int32_t iHolds = 0;
    if (C > 90)
        iHolds = 46;
    else if (C > 70)
        iHolds = 71;
    else if (C > 50)
        iHolds = 81;
    else if (C == 0)
        iHolds = 71;
    return iHolds > 0 && modRandom::RandomInteger(1, 100) >= iHolds;
}

inline void CheckReturnerGrip() {
    clsGameInfo& g = G();
    if (g.iFumble != 1 || g.lReturner <= 0)
        return;
    const auto p = PlayerOf(g.lReturner);
    if (ReturnerHoldsOn(p ? p->GetCarrying() : 0.0))
        g.iFumble = 0;
}

// A fumble that stands is settled by the defence's fumble resolution: forcer,
// recoverer, possession and the recovery's return.
inline void ResolveReturnFumble() {
    clsGameInfo& g = G();
    if (g.iFumble != 1 || g.iAction == 2)
        return;
    g.SetFumblePlayer(1, g.lReturner);
    std::int32_t lRecoverer = 0;
    std::int32_t lForcer = 0;
    modDefEngine::ResolveFumble(lRecoverer, lForcer);
    g.SetRecFumble(1, lRecoverer);
    g.SetForceFumble(1, lForcer);
    g.lTackler1 = lForcer;
}

// First and 10 for the side with the ball, first and goal inside the 10.
inline void NewSeries() {
    clsGameInfo& g = G();
    const std::int16_t iToGoal = g.GetTotalDistance();
    g.iDistance = iToGoal < 10 ? iToGoal : std::int16_t{10};
    g.iDown = 1;
}

} // namespace kickplay
