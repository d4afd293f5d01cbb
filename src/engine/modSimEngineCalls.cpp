// The computer's calls of both sides for a snap, by the situation's bands.
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "engine/modSimEngine.h"
#include "engine/SideText.h"

namespace modSimEngine {

// By the first kicker's card; a human coach's own limit above 25 takes over.
std::int16_t FieldGoalRange(const clsTeam& oOff) {
    if (modGlobals::g_oOptions->GetHumanGameplanAI(oOff.Id) > 0 && oOff.iMaxFG > 25)
        return oOff.iMaxFG;
    const std::int32_t lKicker = oOff.STDepth()->GetK(1);
    const clsPlayer* pKicker = lKicker > 0 ? modGlobals::g_oPlayers->Lookup(lKicker) : nullptr;
    switch (pKicker ? pKicker->CardFG : 0) {
    case 5: return 39;
    case 4: return 34;
    case 3: return 31;
    case 2: return 29;
    default: return 27;
    }
}

std::int16_t ScoreBand(int iMargin) {
    if (iMargin > 0) return 1;
    if (iMargin == 0) return 2;
    if (iMargin >= -3) return 3;
    return 4;
}

std::int16_t DistanceBand(std::int16_t iDistance) {
    if (iDistance < 3) return 1;
    if (iDistance <= 6) return 2;
    if (iDistance <= 12) return 3;
    return 4;
}

std::int16_t TimeBand(std::int16_t iQuarter, std::int32_t lSecondsLeft) {
    if (iQuarter >= 5 || (iQuarter == 4 && lSecondsLeft <= 120)) return 3;
    if (iQuarter == 4) return 2;
    return 1;
}

// Band 1 (80 or more yards out) wins even over a range of 80 or more.
std::int16_t FieldBand(std::int16_t iToGoal, std::int16_t iRange) {
    if (iToGoal >= 80) return 1;
    if (iToGoal <= iRange) return 3;
    return 2;
}

void ChooseAIPlays() {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (!g_oHomeTeam || !g_oAwayTeam)
        return;
    const std::int16_t iDistanceBand = DistanceBand(g.iDistance);
    const std::int16_t iTimeBand = TimeBand(g.iQuarter, g.iSecondsLeft);

    const bool bHomeBall = IsHomeSide(g.sTeamWBall);
    const clsTeam& oOff = bHomeBall ? *g_oHomeTeam : *g_oAwayTeam;
    const clsTeam& oDef = bHomeBall ? *g_oAwayTeam : *g_oHomeTeam;
    const std::int16_t iFieldBand = FieldBand(g.GetTotalDistance(), FieldGoalRange(oOff));
    const int iHome = g.GetTotalHomeScore();
    const int iAway = g.GetTotalAwayScore();
    const int iOffMargin = bHomeBall ? iHome - iAway : iAway - iHome;

    if (g.iAction != 2 && g.iDown == 4)
        g.iOffensePlay = iFieldBand == 3 ? 3 : 2;
    else
        g.iOffensePlay = oOff.ChooseOffPlay(g.iDown, iDistanceBand, iFieldBand, ScoreBand(iOffMargin), iTimeBand);

    if (g.iOffensePlay == 2 || g.iOffensePlay == 3)
        g.iDefensePlay = 2;
    else
        g.iDefensePlay = oDef.ChooseDefPlay(g.iDown, iDistanceBand, iFieldBand, ScoreBand(-iOffMargin), iTimeBand);

    if (g_iWatchMode > 0) {
        if (g_oWatch.iCallPlays == 1) {
            if (g_oWatch.iUser == 1)
                g_oWatch.iSuggestPlay = bHomeBall ? g.iDefensePlay : g.iOffensePlay;
            else if (g_oWatch.iUser == 2)
                g_oWatch.iSuggestPlay = bHomeBall ? g.iOffensePlay : g.iDefensePlay;
        }
        g_iCPUOffCall = g.iOffensePlay;
        g_iCPUDefCall = g.iDefensePlay;
    }
}

} // namespace modSimEngine
