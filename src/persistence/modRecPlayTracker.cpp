#include "persistence/modRecPlayTracker.h"

namespace modRecPlayTracker {

const clsRecordLayout<clsPlayTracker>& Layout() {
    static const clsRecordLayout<clsPlayTracker> layout = [] {
        using T = clsPlayTracker;
        clsRecordLayout<T> L("play tracker record");
        L.Integer("Id", &T::Id)
            .Integer("Formation", &T::Formation)
            .Integer("PlayType", &T::PlayType)
            .Integer("iRuns", &T::iRuns)
            .Double("dRushYards", &T::dRushYards)
            .Integer("iLosses", &T::iLosses)
            .Integer("iBigRunPlays", &T::iBigRunPlays)
            .Integer("iRushTDs", &T::iRushTDs)
            .Integer("iPasses", &T::iPasses)
            .Double("dPassYards", &T::dPassYards)
            .Double("iCompletions", &T::iCompletions)
            .Integer("iBigPassPlays", &T::iBigPassPlays)
            .Integer("iSacked", &T::iSacked)
            .Integer("iPassTDs", &T::iPassTDs)
            .Integer("iInts", &T::iInts);
        return L;
    }();
    return layout;
}

} // namespace modRecPlayTracker
