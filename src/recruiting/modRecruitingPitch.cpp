// The six pitches, the staff's two recommendations for a recruit, and what
// scouting and a week's standard effort cost by how far he lives away.
#include "recruiting/modRecruiting.h"

#include <array>

#include "common/modRandom.h"
#include "core/clsTeam.h"
#include "recruiting/PitchOrders.h"
#include "recruiting/RecruitingBands.h"
#include "recruiting/RecruitingShared.h"

namespace modRecruiting {

using namespace shared;

namespace {

// The index is the pitch number that recruits carry in iPitch, with 0 for none, so the order of
// the names must not change. GetPitchId searches this table and not the advice names, whose
// wording differs at 2.
constexpr std::array<const char*, 7> kPitchNames{"None chosen",   "Location",      "Prestige",     "Head coach",
                                                 "Playing time", "Style of play", "Chance to win"};
constexpr std::array<const char*, 7> kAdviceNames{"",             "Location",      "Team prestige", "Head coach",
                                                  "Playing time", "Style of play", "Chance to win"};
using bands::Where;

// Places the recruit in one of three bands around the team. An unknown recruit or team counts as
// distant, which gives the highest cost in both tables below.
Where DistanceOf(std::int32_t lRecruit, std::int16_t iTeam) {
    const auto pRecruit = RecruitOf(lRecruit);
    const auto pTeam = TeamOf(iTeam);
    if (!pRecruit || !pTeam)
        return Where::Distant;
    // State is asked before region, so a recruit from the team's own state gets the cheaper band.
    if (pRecruit->iState == TeamStateIndex(*pTeam))
        return Where::State;
    if (pRecruit->GetRecRegionId() == TeamRegion(*pTeam))
        return Where::Region;
    return Where::Distant;
}

} // namespace

namespace bands {

double ScoutingCostOf(Where eWhere) {
    switch (eWhere) {
    case Where::State: return 500;
    case Where::Region: return 1000;
    default: return 1500;
    }
}

// Twice the scouting cost in every band.
double BaseEffortOf(Where eWhere) {
    switch (eWhere) {
    case Where::State: return 1000;
    case Where::Region: return 2000;
    default: return 3000;
    }
}

} // namespace bands

std::string GetPitchName(std::int16_t iPitch) {
    return iPitch >= 1 && iPitch <= 6 ? kPitchNames[static_cast<std::size_t>(iPitch)] : kPitchNames[0];
}

// The spelling must match exactly. "None chosen" is not searched for and gives 0 like any unknown
// name.
std::int16_t GetPitchId(const std::string& sName) {
    for (std::int16_t i = 1; i <= 6; ++i)
        if (sName == kPitchNames[static_cast<std::size_t>(i)])
            return i;
    return 0;
}

std::int32_t GetScoutingCost(std::int32_t lRecruit, std::int16_t iTeam) {
    return static_cast<std::int32_t>(bands::ScoutingCostOf(DistanceOf(lRecruit, iTeam)));
}

std::int32_t GetBaseEffort(std::int32_t lRecruit, std::int16_t iTeam) {
    return static_cast<std::int32_t>(bands::BaseEffortOf(DistanceOf(lRecruit, iTeam)));
}

// One of the two answers is the recruit's own pitch, the other one of the two that follow it in
// his pitch order. Both draws are even chances.
std::array<std::string, 2> RecommendPitches(std::int32_t lRecruit) {
    const auto pRecruit = RecruitOf(lRecruit);
    std::int16_t iOwn = pRecruit ? pRecruit->iPitch : std::int16_t{1};
    // A pitch the class never gives reads as the first.
    if (iOwn < 1 || iOwn > 6)
        iOwn = 1;
    const auto& order = PitchOrderOf(lRecruit);
    std::size_t iAt = 0;
    // Has no bound of its own: it relies on the order holding every pitch from 1 to 6, and on iOwn
    // having been brought into that range.
    while (order[iAt] != iOwn)
        ++iAt;
    // The order is read as a ring: with his own pitch at index 5, the candidates are at 0 and 1.
    const std::int16_t iSecond = order[(iAt + 1) % 6];
    const std::int16_t iThird = order[(iAt + 2) % 6];
    std::array<std::string, 2> as{kAdviceNames[static_cast<std::size_t>(iOwn)], ""};
    as[1] = kAdviceNames[static_cast<std::size_t>(modRandom::RandomInteger(1, 100) > 50 ? iSecond : iThird)];
    // Swapped half the time, so the position in the answer does not give away which pitch is his
    // own.
    if (modRandom::RandomInteger(1, 100) > 50)
        std::swap(as[0], as[1]);
    return as;
}

} // namespace modRecruiting
