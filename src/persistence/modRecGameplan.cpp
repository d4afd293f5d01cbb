/*
 * Describes the offensive and defensive game plan records: a heading, then whole tables of
 * situation cells one after another. AddTable adds each table as a single run of Integers reached
 * through TableStore, so writing and reading work on the same storage. The calls in OffLayout and
 * DefLayout fix the order of the tables.
 */
#include "persistence/modRecGameplan.h"

#include "persistence/RecordRanges.h"

namespace modRecGameplan {

namespace {

using namespace RecordRanges;

template <class P>
void AddTable(clsRecordLayout<P>& L, const char* sName, int iTable) {
    // The lambda returns a reference, so the run works on the plan's own table. Cells count from 0
    // here, not from 1 as teams do in the configuration record.
    L.IntegerRun(
        sName, modSituation::kCells, 0, modSituation::kCells - 1, [](P& p, int iOf) -> auto& { return p.TableStore(iOf); },
        iTable);
}

} // namespace

const clsRecordLayout<clsOffGamePlan>& OffLayout() {
    static const clsRecordLayout<clsOffGamePlan> layout = [] {
        using P = clsOffGamePlan;
        clsRecordLayout<P> L("offensive game plan record");
        L.Integer("Id", &P::Id).Range(kIdMin, kMaxInteger)
            .Text("Name", 20, [](P& p, int) { return p.NameView(); }, [](P& p, int, const std::string& s) { p.SetName(s); })
            .Integer("iOffense", &P::iOffense).Range(0, kMaxOffense)
            .Integer("iType", &P::iType).Range(0, 3) // 0 normal, 1 inside run, 2 outside run, 3 pass
            .Integer("iTeam", &P::iTeam).Range(0, kMaxTeam)
            .Long("lCoach", &P::lCoach).Range(kIdMin, kMaxCounter);
        // Five tables of 576 cells make 2880 Integers, or 5760 bytes for each plan.
        AddTable(L, "IR", P::IR);
        AddTable(L, "OR", P::OR);
        AddTable(L, "SP", P::SP);
        AddTable(L, "MP", P::MP);
        AddTable(L, "LP", P::LP);
        return L;
    }();
    return layout;
}

const clsRecordLayout<clsDefGameplan>& DefLayout() {
    static const clsRecordLayout<clsDefGameplan> layout = [] {
        using P = clsDefGameplan;
        clsRecordLayout<P> L("defensive game plan record");
        L.Integer("Id", &P::Id).Range(kIdMin, kMaxInteger)
            .Text("Name", 20, [](P& p, int) { return p.NameView(); }, [](P& p, int, const std::string& s) { p.SetName(s); })
            .Integer("iDefense", &P::iDefense).Range(0, kMaxDefense)
            .Integer("iType", &P::iType).Range(0, 3) // 1 run, 2 normal, 3 pass
            .Integer("iTeam", &P::iTeam).Range(0, kMaxTeam)
            .Long("lCoach", &P::lCoach).Range(kIdMin, kMaxCounter);
        // Run comes first here, while WriteDefFullPlaybook puts Normal first and Run last; the two
        // orders are separate and must stay so.
        AddTable(L, "Run", P::Run);
        AddTable(L, "Normal", P::Normal);
        AddTable(L, "Pass", P::Pass);
        return L;
    }();
    return layout;
}

} // namespace modRecGameplan
