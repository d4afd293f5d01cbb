#include "persistence/modRecAD.h"

namespace modRecAD {

const clsRecordLayout<clsAD>& Layout() {
    static const clsRecordLayout<clsAD> layout = [] {
        clsRecordLayout<clsAD> L("athletic director record");
        L.Integer("Id", &clsAD::Id)
            .Integer("iFinance", &clsAD::iFinance)
            .Integer("iCompliance", &clsAD::iCompliance)
            .Integer("iAcademics", &clsAD::iAcademics)
            .Integer("iCurPrestige", &clsAD::iCurPrestige)
            .Long("lFirstName", &clsAD::lFirstName)
            .Long("lLastName", &clsAD::lLastName);
        return L;
    }();
    return layout;
}

} // namespace modRecAD
