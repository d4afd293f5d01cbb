#include "persistence/modRecRecruitPoolHead.h"

namespace modRecRecruitPoolHead {

const clsRecordLayout<clsRecruitList>& Layout() {
    static const clsRecordLayout<clsRecruitList> layout = [] {
        clsRecordLayout<clsRecruitList> L("national ranking record");
        L.LongArray(
            "DMSRank", clsRecruitList::kRankPlaces + 1, 1, clsRecruitList::kRankPlaces,
            [](clsRecruitList& r, int p) { return r.GetDMSRank(static_cast<std::int16_t>(p)); },
            [](clsRecruitList& r, int p, std::int32_t v) { r.SetDMSRank(static_cast<std::int16_t>(p), v); });
        return L;
    }();
    return layout;
}

} // namespace modRecRecruitPoolHead
