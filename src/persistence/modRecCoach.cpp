#include "persistence/modRecCoach.h"

namespace modRecCoach {

const clsRecordLayout<clsCoach>& Layout() {
    static const clsRecordLayout<clsCoach> layout = [] {
        using C = clsCoach;
        clsRecordLayout<C> L("coach record");
        L.Long("Id", &C::Id)
            .Integer("Team", &C::Team)
            .Integer("iBirthYear", &C::iBirthYear)
            .Integer("iJob", &C::iJob)
            .Integer("iExperience", &C::iExperience)
            .Integer("iCollege", &C::iCollege)
            .Long("lFirstName", &C::lFirstName)
            .Long("lLastName", &C::lLastName)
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
            .Integer("PrefOffense", &C::PrefOffense)
            .Integer("PrefDefense", &C::PrefDefense)
            .Integer("iOffPlayBook", &C::iOffPlayBook)
            .Integer("iDefPlayBook", &C::iDefPlayBook)
            .Integer("iTopTeam", &C::iTopTeam)
            .Integer("iBids", &C::iBids);
        return L;
    }();
    return layout;
}

} // namespace modRecCoach
