/*
 * Maps the members of a coach to the fields of his record in the save file, in file order and with
 * the accepted range of those that have one. Layout builds the table on its first call and hands
 * out the same object from then on, so callers may keep the reference.
 */
#include "persistence/modRecCoach.h"

#include "persistence/RecordRanges.h"

namespace modRecCoach {

const clsRecordLayout<clsCoach>& Layout() {
    // The lambda runs once, even if several threads make the first call together. Members are
    // named by pointer, so no coach is needed to build the table.
    static const clsRecordLayout<clsCoach> layout = [] {
        using C = clsCoach;
        using namespace RecordRanges;
        clsRecordLayout<C> L("coach record");
        // Each Range belongs to the field named just before it and must move along with it. With
        // iBids starting at -1, a signed coach passes while -2 does not. Fields with no Range,
        // such as iBirthYear or Salary, get no limit here.
        L.Long("Id", &C::Id).Range(kIdMin, kMaxCounter)
            .Integer("Team", &C::Team).Range(0, kMaxTeam)
            .Integer("iBirthYear", &C::iBirthYear)
            .Integer("iJob", &C::iJob).Range(0, 4)
            .Integer("iExperience", &C::iExperience)
            .Integer("iCollege", &C::iCollege).Range(kIdMin, kMaxInteger)
            .Long("lFirstName", &C::lFirstName).Range(kIdMin, kMaxLong)
            .Long("lLastName", &C::lLastName).Range(kIdMin, kMaxLong)
            .Double("dPrestige", &C::dPrestige)
            .Long("Salary", &C::Salary)
            .Long("SalaryReq", &C::SalaryReq)
            .Integer("ScoutQB", &C::ScoutQB)
            .Integer("ScoutRB", &C::ScoutRB)
            .Integer("ScoutWR", &C::ScoutWR)
            .Integer("ScoutOL", &C::ScoutOL)
            .Integer("ScoutDL", &C::ScoutDL)
            .Integer("ScoutLB", &C::ScoutLB)
            .Integer("ScoutDB", &C::ScoutDB)
            .Integer("ScoutST", &C::ScoutST)
            .Integer("DevQB", &C::DevQB)
            .Integer("DevRB", &C::DevRB)
            .Integer("DevWR", &C::DevWR)
            .Integer("DevOL", &C::DevOL)
            .Integer("DevDL", &C::DevDL)
            .Integer("DevLB", &C::DevLB)
            .Integer("DevDB", &C::DevDB)
            .Integer("DevST", &C::DevST)
            .Integer("OffGameplan", &C::OffGameplan)
            .Integer("DefGameplan", &C::DefGameplan)
            .Integer("STGameplan", &C::STGameplan)
            .Integer("Motivation", &C::Motivation)
            .Integer("PrefOffense", &C::PrefOffense).Range(0, kMaxOffense) // 0 no preference
            .Integer("PrefDefense", &C::PrefDefense).Range(0, kMaxDefense)
            .Integer("iOffPlayBook", &C::iOffPlayBook).Range(kIdMin, kMaxInteger)
            .Integer("iDefPlayBook", &C::iDefPlayBook).Range(kIdMin, kMaxInteger)
            .Integer("iTopTeam", &C::iTopTeam).Range(0, kMaxTeam)
            .Integer("iBids", &C::iBids).Range(-1, kMaxInteger); // -1 once he has signed
        return L;
    }();
    return layout;
}

} // namespace modRecCoach
