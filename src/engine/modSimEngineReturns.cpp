// The return of a ball taken away during a play: a fumble (and a blocked field
// goal) or an interception, read on the returner's defensive-return card and a
// return chart. A defender who has already scored often this season is seldom
// let go all the way again; one who has not sometimes breaks a short return.
#include "common/modRandom.h"
#include "core/modGlobals.h"
#include "engine/modCardsST.h"
#include "engine/modSTEngine.h"
#include "engine/modSimEngine.h"

namespace modSimEngine {

namespace {

using modRandom::RandomInteger;

// The returner's card row for a fresh roll.
std::int32_t ReturnRow(std::int32_t lReturner) {
    const std::int32_t lRoll = modRandom::RollD66();
    const auto p = lReturner > 0 ? modGlobals::g_oPlayers->ItemById(lReturner) : nullptr;
    // A grade outside 1 to 5 (nobody) reads the card of any other grade.
    return modCardsST::ReadCardByGrade(modCardsST::eSTCard::DefRet, p ? p->CardDefRet : std::int16_t{0}, lRoll);
}

// The returner's touchdowns in the season's earlier games; 0 when the game has
// no season line for him.
std::int16_t SeasonDefensiveTDs(std::int32_t lReturner) {
    const auto* p = GameSeasonLine(lReturner);
    return p ? p->iDefTDs : std::int16_t{0};
}

// A scoring return cut short when a draw falls below the threshold of the
// returner's season touchdowns (0: never), ending 10 to 15 yards from the goal.
void CutScoringReturn(std::int16_t iToGoal, std::int32_t lThreshold) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    if (lThreshold > 0 && RandomInteger(1, 100) < lThreshold) {
        const std::int32_t lShort = iToGoal - RandomInteger(10, 15);
        g.iTOReturn = static_cast<std::int16_t>(lShort < 0 ? 0 : lShort);
    }
}

} // namespace

std::int32_t ReturnCutThreshold(bool bInterception, std::int16_t iSeasonTDs) {
    const std::int16_t T = iSeasonTDs;
    if (bInterception)
        return T >= 4 ? 90 : T == 3 ? 80 : T == 2 ? 70 : 0;
    return T >= 4 ? 70 : T == 3 ? 60 : 0;
}

void ComputeFumbleReturn(std::int32_t lReturner) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    std::int32_t lRow = ReturnRow(lReturner);
    std::int16_t iYards = 0;
    std::int16_t iPenalty = 0; // a return never carries a penalty
    modSTEngine::FumbleReturnChart(lRow, iYards, iPenalty);
    if (iYards == 0 && RandomInteger(1, 100) > 60)
        iYards = static_cast<std::int16_t>(RandomInteger(1, 7));
    g.iTOReturn = iYards;
    if (g.iFumble == 2)
        g.iFumble = 1;
    const std::int16_t D = g.GetTotalDistance();
    const std::int16_t T = SeasonDefensiveTDs(lReturner);
    if (g.iTOReturn >= D) {
        CutScoringReturn(D, ReturnCutThreshold(false, T));
    } else if (T <= 1 && RandomInteger(1, 100) > 97) {
        g.iTOReturn = 100;
    }
}

void ComputeInterceptionReturn(std::int32_t lReturner) {
    clsGameInfo& g = *modGlobals::g_oGameInfo;
    const std::int32_t lRow = ReturnRow(lReturner);
    std::int16_t iYards = 0;
    std::int16_t iPenalty = 0; // a return never carries a penalty
    modSTEngine::InterceptionReturnChart(lRow, iYards, iPenalty);
    g.iTOReturn = iYards;
    // The play is an interception, not a fumble.
    if (g.iFumble == 1)
        g.iFumble = 0;
    const std::int16_t D = g.GetTotalDistance();
    const std::int16_t T = SeasonDefensiveTDs(lReturner);
    if (g.iTOReturn >= D) {
        CutScoringReturn(D, ReturnCutThreshold(true, T));
    } else if (T <= 1 && RandomInteger(1, 100) > 93) {
        g.iTOReturn = D;
    }
}

} // namespace modSimEngine
