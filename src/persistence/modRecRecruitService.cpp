/*
 * Describes one recruiting service, its name first and then its numbers, in a layout built on
 * first use and shared.
 */
#include "persistence/modRecRecruitService.h"

#include "persistence/RecordRanges.h"

namespace modRecRecruitService {

const clsRecordLayout<clsRecruitService>& Layout() {
    static const clsRecordLayout<clsRecruitService> layout = [] {
        using S = clsRecruitService;
        using namespace RecordRanges;
        clsRecordLayout<S> L("recruiting service record");
        // The name has a field of fixed length, 50, so changing that number shifts everything
        // after it. iRegion also accepts 0, outside the five regions.
        L.Text("Name", 50, [](S& s, int) { return s.GetName(); }, [](S& s, int, const std::string& v) { s.SetName(v); })
            .Integer("Id", &S::Id).Range(kIdMin, kMaxInteger)
            .Integer("iRank", &S::iRank).Range(0, 3)
            .Double("dCost", &S::dCost)
            .Integer("iRegion", &S::iRegion).Range(0, 5); // recruiting regions 1 to 5
        return L;
    }();
    return layout;
}

} // namespace modRecRecruitService
