/*
 * Describes the part of a clsTeam that travels in the coach file, with Build listing the fields
 * and Layout() keeping the one finished description. Many fields are the same as in the team
 * record of the save file, but the order, the selection and several ranges differ, so neither
 * layout can read the other's bytes. The depth charts and roster come last and use the CoachFile
 * variant of their layouts.
 */
#include "persistence/modRecTeamSettings.h"

#include "persistence/RecordRanges.h"
#include "persistence/modRecDepthChart.h"
#include "platform/Numbers.h"

#include <limits>

namespace modRecTeamSettings {

// Ties the lower bound of iSeasonHours to the roster size, so changing one without the other stops
// the build. With a roster of 100, for example, the bound would have to be -4 * 5 * 100 = -2000
// hours.
static_assert(RecordRanges::kLeastTeamStudyHours == -4 * 5 * modRecDepthChart::kMaxRoster,
              "the pool may lose 5 hours a player of a full roster at each of four checks");

namespace {

using T = clsTeam;
using modRecDepthChart::Variant;
using namespace RecordRanges;

// Both macros need a local named L and the alias T, and end in a semicolon, which is why a Range
// for an array follows as its own statement.
#define SIDELINE_ARRAY(KIND, NAME, LAST)                                                                              \
    L.KIND##Array(                                                                                                    \
        #NAME, LAST + 1, 1, LAST, [](T& t, int i) { return t.Get##NAME(static_cast<std::int16_t>(i)); },             \
        [](T& t, int i, auto v) { t.Set##NAME(static_cast<std::int16_t>(i), v); });
// A mix is a real number in the team and a whole number in the file, so the fraction is lost on
// writing: 33.4 does not come back as 33.4.
#define SIDELINE_MIX(NAME, LAST)                                                                                      \
    L.IntegerArray(                                                                                                   \
         #NAME, LAST + 1, 1, LAST,                                                                                    \
         [](T& t, int i) { return platform::CInt(t.Get##NAME(static_cast<std::int16_t>(i))); },                      \
         [](T& t, int i, std::int16_t v) { t.Set##NAME(static_cast<std::int16_t>(i), v); });

clsRecordLayout<T> Build() {
    // The order below fixes the offsets of the coach file; a field added in the middle would make
    // files already written unreadable in their later parts.
    clsRecordLayout<T> L("team settings record");
    // Staff ids are those of coaches; salaries, the staff budget and the cost of
    // an offer are never negative. The recruiting money may run below zero by
    // spending, so it is taken as it comes; so are the shares and settings. The
    // playbook switches are on or off, and the study hall pool stays within
    // what a season grants and the computer takes.
    L.Integer("Id", &T::Id).Range(1, kMaxTeam)
        .Long("HeadCoach", &T::HeadCoach).Range(kIdMin, kMaxCounter)
        .Long("OffCoord", &T::OffCoord).Range(kIdMin, kMaxCounter)
        .Long("DefCoord", &T::DefCoord).Range(kIdMin, kMaxCounter)
        .Long("STCoach", &T::STCoach).Range(kIdMin, kMaxCounter)
        .Long("Trainer", &T::Trainer).Range(0, kMaxLong)
        .Long("StrCoach", &T::StrCoach).Range(0, kMaxLong)
        .Long("Tutors", &T::Tutors).Range(0, kMaxLong);
    // Place 0 is reserved but not used: salaries 1 to 8 take 9 places of 4 bytes, 36 in all. The
    // Range after each salary array refuses negative amounts in it and has to stay directly behind
    // its array.
    SIDELINE_ARRAY(Long, ScoutRecruitSalary, 8)
    L.Range(0, kMaxLong);
    SIDELINE_ARRAY(Long, ScoutRegionSalary, 5)
    L.Range(0, kMaxLong);
    SIDELINE_ARRAY(Long, ScoutCollegeSalary, 2)
    L.Range(0, kMaxLong);
    L.Long("ScoutAdvanced", &T::ScoutAdvanced).Range(0, kMaxLong)
        .Integer("ScoutService", &T::ScoutService).Range(kIdMin, kMaxInteger);
    SIDELINE_ARRAY(Long, ServBonus, 5)
    L.Range(0, kMaxLong);
    L.Integer("iOffense", &T::iOffense).Range(1, kMaxOffense)
        .Integer("iDefense", &T::iDefense).Range(1, kMaxDefense)
        .Integer("SwitchOff", &T::SwitchOff)
        .Integer("SwitchDef", &T::SwitchDef)
        .Integer("iOffGameplan", &T::iOffGameplan).Range(kIdMin, kMaxInteger)
        .Integer("iDefGameplan", &T::iDefGameplan).Range(kIdMin, kMaxInteger)
        .Integer("iUseOffPlaybook", &T::iUseOffPlaybook).Range(0, 1)
        .Integer("iUseDefPlaybook", &T::iUseDefPlaybook).Range(0, 1)
        .Integer("iUsePlaybook", &T::iUsePlaybook).Range(0, 1)
        .Double("dMorale", &T::dMorale)
        .Double("dHealth", &T::dHealth);
    SIDELINE_ARRAY(Long, UniformNumber, 100)
    L.Range(kIdMin, kMaxCounter);
    // The lower bound is below zero, so a negative study hall pool is valid input. RecBudget and
    // CurRecBudget carry no Range, while StaffBudget and RecPerOffer start at 0.
    L.Integer("iSeasonHours", &T::iSeasonHours).Range(kLeastTeamStudyHours, kMostTeamStudyHours)
        .Long("RecBudget", &T::RecBudget)
        .Long("CurRecBudget", &T::CurRecBudget)
        .Long("StaffBudget", &T::StaffBudget).Range(0, kMaxLong)
        .Long("RecPerOffer", &T::RecPerOffer).Range(0, kMaxLong);
    SIDELINE_ARRAY(Integer, RBRun, 2)
    SIDELINE_ARRAY(Integer, FBRun, 2)
    SIDELINE_ARRAY(Integer, QBKeeper, 2)
    SIDELINE_ARRAY(Integer, WREnd, 2)
    SIDELINE_ARRAY(Integer, ShortPrimary, 10)
    SIDELINE_ARRAY(Integer, MedPrimary, 10)
    SIDELINE_ARRAY(Integer, LongPrimary, 10)
    SIDELINE_MIX(InsideRun, 15)
    SIDELINE_MIX(OutsideRun, 15)
    SIDELINE_MIX(ShortPass, 15)
    SIDELINE_MIX(MedPass, 15)
    SIDELINE_MIX(LongPass, 15)
    L.Integer("iFourthDown", &T::iFourthDown).Integer("iMaxFG", &T::iMaxFG);
    SIDELINE_ARRAY(Integer, Blitz1, 3)
    SIDELINE_ARRAY(Integer, Blitz2, 3)
    SIDELINE_ARRAY(Integer, BlitzMore, 3)
    SIDELINE_ARRAY(Integer, ZoneBlitz, 3)
    SIDELINE_ARRAY(Integer, Man, 3)
    SIDELINE_ARRAY(Integer, Zone, 3)
    SIDELINE_ARRAY(Integer, BlitzPos, 8)
    SIDELINE_MIX(DefRun, 10)
    SIDELINE_MIX(DefNorm, 10)
    SIDELINE_MIX(DefPass, 10)
    L.Block("OffDepth", modRecDepthChart::OffDepthLayout(Variant::CoachFile), [](T& t) -> clsOffDepth& { return *t.OffDepth(); });
    // Like the other block accessors here, this dereferences the team's own object, so the team
    // must hold one before the layout is used on it.
    L.Block("DefDepth", modRecDepthChart::DefDepthLayout(Variant::CoachFile), [](T& t) -> clsDefDepth& { return *t.DefDepth(); });
    L.Block("STDepth", modRecDepthChart::STDepthLayout(Variant::CoachFile), [](T& t) -> clsSTDepth& { return *t.STDepth(); });
    L.Block("Roster", modRecDepthChart::RosterLayout(Variant::CoachFile),
            [](T& t) -> clsRosterPlayerList& { return *t.RosterPlayer(); });
    return L;
}
#undef SIDELINE_ARRAY
#undef SIDELINE_MIX

} // namespace

// Built on the first call and shared afterwards; callers get a reference that lasts as long as the
// program.
const clsRecordLayout<clsTeam>& Layout() {
    static const clsRecordLayout<clsTeam> layout = Build();
    return layout;
}

} // namespace modRecTeamSettings
