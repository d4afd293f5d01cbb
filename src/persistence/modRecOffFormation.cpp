/*
 * Describes the offensive formation record, its id, name and five player counts, in one table that
 * Layout builds on its first call and shares.
 */
#include "persistence/modRecOffFormation.h"

#include "persistence/RecordRanges.h"

namespace modRecOffFormation {

const clsRecordLayout<clsOffFormation>& Layout() {
    static const clsRecordLayout<clsOffFormation> layout = [] {
        using F = clsOffFormation;
        using namespace RecordRanges;
        clsRecordLayout<F> L("offensive formation record");
        // Ids start at 1, so 0 is outside the range, while a count may well be 0, as NumTE is in a
        // formation that uses none.
        L.Integer("Id", &F::Id).Range(1, kMaxOffFormation)
            .Text("Name", 20, [](F& f, int) { return f.GetName(); }, [](F& f, int, const std::string& s) { f.SetName(s); })
            .Integer("NumRB", &F::NumRB).Range(0, 11)
            .Integer("NumFB", &F::NumFB).Range(0, 11)
            .Integer("NumWR", &F::NumWR).Range(0, 11)
            .Integer("NumTE", &F::NumTE).Range(0, 11)
            .Integer("NumWB", &F::NumWB).Range(0, 11);
        return L;
    }();
    return layout;
}

} // namespace modRecOffFormation
