// Stand-in: draws nothing until the play diagrams are built; the formation
// counts are complete.
#include "playbook/modOffPlayDiag.h"

#include "core/modGlobals.h"

#include <vector>

namespace modOffPlayDiag {

void DrawOffPlay(std::int16_t, const std::string&, std::int16_t, std::int16_t) {}

namespace {

void TopFormations(const clsPlayTrackerList& trackers, std::int16_t iFormations, std::array<std::int16_t, 9>& aiIds) {
    struct Count {
        std::int16_t iFormation;
        std::int32_t lPlays;
    };
    std::vector<Count> counts;
    for (std::int16_t f = 1; f <= iFormations; ++f) {
        const clsPlayTracker t = trackers.GetPlayTrack(f, 0);
        counts.push_back({f, static_cast<std::int32_t>(t.iRuns) + t.iPasses});
    }
    // A selection sort: each place takes the first remaining entry with the top count.
    for (std::size_t i = 0; i < counts.size(); ++i) {
        std::size_t iBest = i;
        for (std::size_t j = i + 1; j < counts.size(); ++j)
            if (counts[j].lPlays > counts[iBest].lPlays)
                iBest = j;
        std::swap(counts[i], counts[iBest]);
    }
    for (std::size_t i = 1; i <= 8; ++i)
        aiIds[i] = counts[i - 1].iFormation;
}

} // namespace

void GetTopOffFormations(std::array<std::int16_t, 9>& aiIds, std::int16_t iTeamId) {
    TopFormations(modGlobals::g_aoOffTrackers[iTeamId], 15, aiIds);
}

void GetTopDefFormations(std::array<std::int16_t, 9>& aiIds, std::int16_t iTeamId) {
    TopFormations(modGlobals::g_aoDefTrackers[iTeamId], 10, aiIds);
}

} // namespace modOffPlayDiag
