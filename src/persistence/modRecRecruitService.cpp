#include "persistence/modRecRecruitService.h"

namespace modRecRecruitService {

const clsRecordLayout<clsRecruitService>& Layout() {
    static const clsRecordLayout<clsRecruitService> layout = [] {
        using S = clsRecruitService;
        clsRecordLayout<S> L("recruiting service record");
        L.Text("Name", 50, [](S& s, int) { return s.GetName(); }, [](S& s, int, const std::string& v) { s.SetName(v); })
            .Integer("Id", &S::Id)
            .Integer("iRank", &S::iRank)
            .Double("dCost", &S::dCost)
            .Integer("iRegion", &S::iRegion);
        return L;
    }();
    return layout;
}

} // namespace modRecRecruitService
