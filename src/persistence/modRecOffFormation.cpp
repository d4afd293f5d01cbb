#include "persistence/modRecOffFormation.h"

namespace modRecOffFormation {

const clsRecordLayout<clsOffFormation>& Layout() {
    static const clsRecordLayout<clsOffFormation> layout = [] {
        using F = clsOffFormation;
        clsRecordLayout<F> L("offensive formation record");
        L.Integer("Id", &F::Id)
            .Text("Name", 20, [](F& f, int) { return f.GetName(); }, [](F& f, int, const std::string& s) { f.SetName(s); })
            .Integer("NumRB", &F::NumRB)
            .Integer("NumFB", &F::NumFB)
            .Integer("NumWR", &F::NumWR)
            .Integer("NumTE", &F::NumTE)
            .Integer("NumWB", &F::NumWB);
        return L;
    }();
    return layout;
}

} // namespace modRecOffFormation
