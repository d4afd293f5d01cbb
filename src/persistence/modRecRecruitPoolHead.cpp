/*
 * Describes the national ranking as a single array of recruit ids taken from the recruit list, in
 * a layout built once and shared.
 */
#include "persistence/modRecRecruitPoolHead.h"

#include "persistence/RecordRanges.h"

namespace modRecRecruitPoolHead {

const clsRecordLayout<clsRecruitList>& Layout() {
    static const clsRecordLayout<clsRecruitList> layout = [] {
        using namespace RecordRanges;
        clsRecordLayout<clsRecruitList> L("national ranking record");
        // One element more than kRankPlaces lets place p sit at index p, so 4000 places take 4001
        // elements.
        L.LongArray(
            "DMSRank", clsRecruitList::kRankPlaces + 1, 1, clsRecruitList::kRankPlaces,
            [](clsRecruitList& r, int p) { return r.GetDMSRank(static_cast<std::int16_t>(p)); },
            [](clsRecruitList& r, int p, std::int32_t v) { r.SetDMSRank(static_cast<std::int16_t>(p), v); })
            .Range(kIdMin, kMaxCounter); // the recruit at each place, 0 for none
        return L;
    }();
    return layout;
}

} // namespace modRecRecruitPoolHead
