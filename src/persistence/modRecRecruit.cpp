/*
 * Describes a recruit of the current class as one long record mixing single members with indexed
 * lists. The single members are bound directly, and the lists go through the recruit's getters and
 * setters by way of a local macro. The layout is built once, on first use, and its order of calls
 * fixes the format.
 */
#include "persistence/modRecRecruit.h"

#include "persistence/RecordRanges.h"

namespace modRecRecruit {

namespace {

clsRecordLayout<clsRecruit> Build() {
    using R = clsRecruit;
    using namespace RecordRanges;
    clsRecordLayout<R> L("recruit record");
// ELEMENTS is one more than LAST because index 0 is not used: 11 and 10 give places 1 to 10. The
// setter's value is auto, so the same macro serves Double and Integer lists.
#define SIDELINE_ARRAY(KIND, NAME, ELEMENTS, LAST)                                                                  \
    L.KIND##Array(                                                                                                  \
        #NAME, ELEMENTS, 1, LAST, [](R& r, int i) { return r.Get##NAME(static_cast<std::int16_t>(i)); },            \
        [](R& r, int i, auto v) { r.Set##NAME(static_cast<std::int16_t>(i), v); });
    L.Long("Id", &R::Id).Range(kIdMin, kMaxCounter)
        .Long("lSchool", &R::lSchool).Range(kIdMin, kMaxLong)
        .Integer("iState", &R::iState).Range(0, 51) // home states 1 to 51 in region order
        .Integer("iYear", &R::iYear).Range(0, 4)
        .Integer("iPos", &R::iPos).Range(1, kAthlete)
        .Integer("iIneligible", &R::iIneligible)
        .Integer("iCommitted", &R::iCommitted).Range(0, kMaxTeam)
        .Integer("iBids", &R::iBids)
        .Integer("iPitch", &R::iPitch).Range(0, 6)
        .Integer("iOffers", &R::iOffers).Range(0, kMaxInteger)
        .Integer("iOutofState", &R::iOutofState).Range(0, kMaxTeam);
    // The macro ends its own statement, which is why the chain stops here and starts again from L.
    SIDELINE_ARRAY(Double, FinalStats, 11, 10)
    SIDELINE_ARRAY(Double, CurrentStats, 11, 10)
    L.Double("dTime40", &R::dTime40)
        .Double("dVert", &R::dVert)
        .Integer("iSquat", &R::iSquat)
        .Integer("iBenchMax", &R::iBenchMax)
        .Integer("iExam", &R::iExam)
        .Double("dGPA", &R::dGPA)
        .Integer("iBoom", &R::iBoom)
        .Integer("iBust", &R::iBust);
    SIDELINE_ARRAY(Double, Stars, 6, 5)
    SIDELINE_ARRAY(Integer, ScoutRank, 6, 5)
    SIDELINE_ARRAY(Integer, ScoutRegion, 6, 5)
    SIDELINE_ARRAY(Integer, ScoutPosition, 6, 5)
    SIDELINE_ARRAY(Integer, ScoutRegPos, 6, 5)
    SIDELINE_ARRAY(Double, Grade, 6, 5)
    L.Integer("iDMRank", &R::iDMRank)
        .Integer("iPrevDMRank", &R::iPrevDMRank)
        .Integer("iDMRegion", &R::iDMRegion)
        .Integer("iDMPosition", &R::iDMPosition)
        .Integer("iDMRegPos", &R::iDMRegPos)
        .Double("dGradeDMS", &R::dGradeDMS);
    // A range for a macro list has to be set on L straight afterwards, since it applies to the
    // field added last. Placed one line later, it would bound InterestList instead.
    SIDELINE_ARRAY(Integer, SchoolList, 11, 10)
    L.Range(0, kMaxTeam); // a team id at each place, 0 for an empty place
    SIDELINE_ARRAY(Integer, InterestList, 11, 10)
    L.Range(0, 4);
    // These eight lists have five places each and no range.
    SIDELINE_ARRAY(Integer, Passing, 6, 5)
    SIDELINE_ARRAY(Integer, Running, 6, 5)
    SIDELINE_ARRAY(Integer, Catching, 6, 5)
    SIDELINE_ARRAY(Integer, Blocking, 6, 5)
    SIDELINE_ARRAY(Integer, PassRush, 6, 5)
    SIDELINE_ARRAY(Integer, DefendRun, 6, 5)
    SIDELINE_ARRAY(Integer, Tackling, 6, 5)
    SIDELINE_ARRAY(Integer, Covering, 6, 5)
#undef SIDELINE_ARRAY
    return L;
}

} // namespace

const clsRecordLayout<clsRecruit>& Layout() {
    static const clsRecordLayout<clsRecruit> layout = Build();
    return layout;
}

} // namespace modRecRecruit
