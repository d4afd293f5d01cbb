#include "persistence/modRecDefFormation.h"

namespace modRecDefFormation {

const clsRecordLayout<clsDefFormation>& Layout() {
    static const clsRecordLayout<clsDefFormation> layout = [] {
        using F = clsDefFormation;
        clsRecordLayout<F> L("defensive formation record");
        L.Integer("Id", &F::Id)
            .Text("Name", 20, [](F& f, int) { return f.GetName(); }, [](F& f, int, const std::string& s) { f.SetName(s); })
            .Integer("NumDE", &F::NumDE)
            .Integer("NumDT", &F::NumDT)
            .Integer("NumOLB", &F::NumOLB)
            .Integer("NumILB", &F::NumILB)
            .Integer("NumCB", &F::NumCB)
            .Integer("NumFS", &F::NumFS)
            .Integer("NumS", &F::NumS)
            .Integer("NumSS", &F::NumSS)
            .Integer("NumDL", &F::NumDL)
            .Integer("NumLB", &F::NumLB)
            .Integer("NumDB", &F::NumDB);
        return L;
    }();
    return layout;
}

} // namespace modRecDefFormation
