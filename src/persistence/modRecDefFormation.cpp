/*
 * Describes the defensive formation record, a name and a set of player counts, through one table
 * that Layout builds on its first call and shares after that.
 */
#include "persistence/modRecDefFormation.h"

#include "persistence/RecordRanges.h"

namespace modRecDefFormation {

const clsRecordLayout<clsDefFormation>& Layout() {
    static const clsRecordLayout<clsDefFormation> layout = [] {
        using F = clsDefFormation;
        using namespace RecordRanges;
        clsRecordLayout<F> L("defensive formation record");
        // Each count is held to 0 to 11 by itself. NumDL, NumLB and NumDB are stored as numbers of
        // their own and not added up from the other counts on reading.
        L.Integer("Id", &F::Id).Range(1, kMaxDefFormation)
            .Text("Name", 20, [](F& f, int) { return f.GetName(); }, [](F& f, int, const std::string& s) { f.SetName(s); })
            .Integer("NumDE", &F::NumDE).Range(0, 11)
            .Integer("NumDT", &F::NumDT).Range(0, 11)
            .Integer("NumOLB", &F::NumOLB).Range(0, 11)
            .Integer("NumILB", &F::NumILB).Range(0, 11)
            .Integer("NumCB", &F::NumCB).Range(0, 11)
            .Integer("NumFS", &F::NumFS).Range(0, 11)
            .Integer("NumS", &F::NumS).Range(0, 11)
            .Integer("NumSS", &F::NumSS).Range(0, 11)
            .Integer("NumDL", &F::NumDL).Range(0, 11)
            .Integer("NumLB", &F::NumLB).Range(0, 11)
            .Integer("NumDB", &F::NumDB).Range(0, 11);
        return L;
    }();
    return layout;
}

} // namespace modRecDefFormation
