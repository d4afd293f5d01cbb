#include "persistence/modRecRecruitDecision.h"

#include "persistence/RecordRanges.h"

namespace modRecRecruitDecision {

const clsRecordLayout<clsRecruitDecision>& Layout() {
    static const clsRecordLayout<clsRecruitDecision> layout = [] {
        using D = clsRecruitDecision;
        using namespace RecordRanges;
        clsRecordLayout<D> L("recruiting decision record");
        // The same record carries a team's bids on coaches and on transfer
        // candidates in the offseason, whose offer flag is the job or the position.
        L.Long("lId", &D::lId).Range(kIdMin, kMaxCounter)
            .Double("dPoints", &D::dPoints)
            .Double("dCurrPoints", &D::dCurrPoints)
            .Integer("iVisit", &D::iVisit).Range(0, kMaxWeek)
            .Integer("iOffer", &D::iOffer)
            .Integer("iPitch", &D::iPitch).Range(0, 16) // a pitch 1 to 6, plus 10 in the week it is made
            .Integer("iScout", &D::iScout);
        return L;
    }();
    return layout;
}

} // namespace modRecRecruitDecision
