/*
 * Describes the part of a player that travels in the coach file, using the same player class as
 * the save file but a much shorter layout of its own. The layout is built on the first call and
 * shared after that.
 */
#include "persistence/modRecPlayerSettings.h"

#include "persistence/RecordRanges.h"

namespace modRecPlayerSettings {

const clsRecordLayout<clsPlayer>& Layout() {
    static const clsRecordLayout<clsPlayer> layout = [] {
        using P = clsPlayer;
        using namespace RecordRanges;
        // Bounds differ from the full player record: study hours are limited here and open there,
        // while Active is open here and held to 0 to 5 there. Training uses places 1 to 4 of five.
        clsRecordLayout<P> L("player settings record");
        // A status outside 1 to 5 is passed over on import, not refused.
        L.Long("Id", &P::Id).Range(kIdMin, kMaxCounter)
            .Integer("Active", &P::Active)
            .Integer("iRedshirt", &P::iRedshirt).Range(0, 2)
            .Integer("iAcadHours", &P::iAcadHours).Range(0, kMostPlayerStudyHours)
            .IntegerArray(
                "Training", 5, 1, 4, [](P& p, int i) { return p.GetTraining(static_cast<std::int16_t>(i)); },
                [](P& p, int i, std::int16_t v) { p.SetTraining(static_cast<std::int16_t>(i), v); });
        return L;
    }();
    return layout;
}

} // namespace modRecPlayerSettings
