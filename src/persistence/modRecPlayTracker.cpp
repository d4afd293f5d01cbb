/*
 * Describes the play tracker record, the heading of one play call and its running totals, in one
 * table that Layout builds on first use and shares.
 */
#include "persistence/modRecPlayTracker.h"

#include "persistence/RecordRanges.h"

namespace modRecPlayTracker {

const clsRecordLayout<clsPlayTracker>& Layout() {
    static const clsRecordLayout<clsPlayTracker> layout = [] {
        using T = clsPlayTracker;
        using namespace RecordRanges;
        clsRecordLayout<T> L("play tracker record");
        // One form serves offence and defence, so PlayType takes the wider range: 7 passes
        // whichever side the play is on. iCompletions is a Double despite its prefix; as an
        // Integer it would be six bytes shorter and shift iBigPassPlays and what follows.
        L.Integer("Id", &T::Id).Range(kFakeFieldGoalPlay, kMaxPlayId)
            .Integer("Formation", &T::Formation).Range(0, kMaxOffFormation)
            .Integer("PlayType", &T::PlayType).Range(0, 9) // offensive types 1 to 9, defensive 1 to 5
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
