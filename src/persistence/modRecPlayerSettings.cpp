#include "persistence/modRecPlayerSettings.h"

namespace modRecPlayerSettings {

const clsRecordLayout<clsPlayer>& Layout() {
    static const clsRecordLayout<clsPlayer> layout = [] {
        using P = clsPlayer;
        clsRecordLayout<P> L("player settings record");
        L.Long("Id", &P::Id)
            .Integer("Active", &P::Active)
            .Integer("iRedshirt", &P::iRedshirt)
            .Integer("iAcadHours", &P::iAcadHours)
            .IntegerArray(
                "Training", 5, 1, 4, [](P& p, int i) { return p.GetTraining(static_cast<std::int16_t>(i)); },
                [](P& p, int i, std::int16_t v) { p.SetTraining(static_cast<std::int16_t>(i), v); });
        return L;
    }();
    return layout;
}

} // namespace modRecPlayerSettings
