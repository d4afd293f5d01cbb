/*
 * Describes the athletic director record through one table of names, types and ranges, which
 * Layout builds on its first call and shares after that.
 */
#include "persistence/modRecAD.h"

#include "persistence/RecordRanges.h"

namespace modRecAD {

const clsRecordLayout<clsAD>& Layout() {
    static const clsRecordLayout<clsAD> layout = [] {
        clsRecordLayout<clsAD> L("athletic director record");
        using namespace RecordRanges;
        // The calls run in file order, so a field moved or inserted here shifts those after it.
        L.Integer("Id", &clsAD::Id).Range(kIdMin, kMaxInteger)
            .Integer("iFinance", &clsAD::iFinance)
            .Integer("iCompliance", &clsAD::iCompliance)
            .Integer("iAcademics", &clsAD::iAcademics)
            .Integer("iCurPrestige", &clsAD::iCurPrestige)
            .Long("lFirstName", &clsAD::lFirstName).Range(kIdMin, kMaxLong)
            .Long("lLastName", &clsAD::lLastName).Range(kIdMin, kMaxLong);
        return L;
    }();
    return layout;
}

} // namespace modRecAD
