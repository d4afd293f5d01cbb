#include "persistence/modRecRecruitDecision.h"

namespace modRecRecruitDecision {

const clsRecordLayout<clsRecruitDecision>& Layout() {
    static const clsRecordLayout<clsRecruitDecision> layout = [] {
        using D = clsRecruitDecision;
        clsRecordLayout<D> L("recruiting decision record");
        L.Long("lId", &D::lId)
            .Double("dPoints", &D::dPoints)
            .Double("dCurrPoints", &D::dCurrPoints)
            .Integer("iVisit", &D::iVisit)
            .Integer("iOffer", &D::iOffer)
            .Integer("iPitch", &D::iPitch)
            .Integer("iScout", &D::iScout);
        return L;
    }();
    return layout;
}

} // namespace modRecRecruitDecision
