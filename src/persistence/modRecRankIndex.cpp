/*
 * Lays out the poll and rank tables as nine arrays of team ids in a fixed order, reached through
 * the ranking list's getters and setters. The one shared layout is built on the first call.
 */
#include "persistence/modRecRankIndex.h"

#include "persistence/RecordRanges.h"

namespace modRecRankIndex {

const clsRecordLayout<clsRankingList>& Layout() {
    static const clsRecordLayout<clsRankingList> layout = [] {
        using R = clsRankingList;
        using namespace RecordRanges;
        clsRecordLayout<R> L("rank-index block");
#define SIDELINE_RANKS(NAME)                                                                                       \
    L.IntegerArray(                                                                                                \
        #NAME, R::kPlaces + 1, 1, R::kPlaces, [](R& r, int p) { return r.Get##NAME(static_cast<std::int16_t>(p)); }, \
        [](R& r, int p, std::int16_t v) { r.Set##NAME(static_cast<std::int16_t>(p), v); })                                  \
        .Range(0, kMaxTeam); // the team at each place, 0 for none
        // Each line expands to a full statement with its own semicolon, pasting the name into the
        // field label, the getter and the setter. An array has kPlaces + 1 elements so that place
        // p sits at index p. Reordering these lines would swap whole tables in existing saves.
        SIDELINE_RANKS(CoachPoll)
        SIDELINE_RANKS(MediaPoll)
        SIDELINE_RANKS(DMCSPoll)
        SIDELINE_RANKS(ComputerPoll)
        SIDELINE_RANKS(PresTalentRank)
        SIDELINE_RANKS(TalentRank)
        SIDELINE_RANKS(RecruitRank)
        SIDELINE_RANKS(RPIRank)
        SIDELINE_RANKS(ScheduleRank)
#undef SIDELINE_RANKS
        return L;
    }();
    return layout;
}

} // namespace modRecRankIndex
