#include "persistence/modRecRecruitDecision.h"

#include "persistence/RecordRanges.h"

namespace modRecRecruitDecision {

const clsRecordLayout<clsRecruitDecision>& Layout() {
    static const clsRecordLayout<clsRecruitDecision> layout = [] {
        using D = clsRecruitDecision;
        using namespace RecordRanges;
        clsRecordLayout<D> L("recruiting decision record");
        // The same record carries a team's bids on coaches (iOffer the job) and
        // on transfer candidates (iOffer his position) in the offseason.
        L.Long("lId", &D::lId).Range(kIdMin, kMaxCounter)
            .Double("dPoints", &D::dPoints)
            .Double("dCurrPoints", &D::dCurrPoints)
            .Integer("iVisit", &D::iVisit).Range(0, kMaxWeek)
            .Integer("iOffer", &D::iOffer).Range(0, kAthlete)
            .Integer("iPitch", &D::iPitch).Range(0, 16) // a pitch 1 to 6, plus 10 in the week it is made
            .Integer("iScout", &D::iScout).Range(0, 2);
        return L;
    }();
    return layout;
}

} // namespace modRecRecruitDecision
