/*
 * Builds the description of the configuration record, by which it is both written and read back.
 * Build adds the fields one by one in file order, and its local helper count adds those whose
 * value comes from one place on writing and goes to another on reading. The callbacks look at
 * modGlobals only while a record is written, so the lists must be complete by then. Layout runs
 * Build once and shares the result.
 */
#include "persistence/modRecConfig.h"

#include "core/modGlobals.h"
#include "persistence/RecordRanges.h"

#include <algorithm>
#include <limits>

namespace modRecConfig {

namespace {

// This is 32767, the largest value an Integer field can hold. A league of 40000 players writes
// 32767 in iPlayers, because std::min cuts the count before it is narrowed.
constexpr long long kMaxCount = std::numeric_limits<std::int16_t>::max();
using namespace RecordRanges;

clsRecordLayout<clsConfig> Build() {
    using C = clsConfig;
    clsRecordLayout<C> L("configuration record");
    // A list size comes from the live list on writing and lands in the member on reading.
    auto count = [&L](const char* sName, std::int16_t C::*p, auto live, long long lMax) {
        // live and p are captured by value because the callbacks outlive this helper and Build
        // itself; the reference to L is used only while Build runs.
        L.IntegerBy(sName, [live](C&, int) { return live(); }, [p](C& c, int, std::int16_t v) { c.*p = v; });
        // Sets the limits of the field just added, so it has to follow IntegerBy directly.
        L.Range(0, lMax);
    };
    L.Integer("iCareerStart", &C::iCareerStart);
    L.Text("Skin", 30, [](C& c, int) { return c.GetSkin(); }, [](C& c, int, const std::string& s) { c.SetSkin(s); });
    L.Long("lNextId", &C::lNextId).Range(0, kMaxCounter);
    L.Long("lNextStaffId", &C::lNextStaffId).Range(0, kMaxCounter);
    L.Long("lNextGameNo", &C::lNextGameNo).Range(0, kMaxCounter);
    count("iTeams", &C::iTeams, [] { return modGlobals::g_oTeams->Count(); }, kMaxTeams);
    count("iCoaches", &C::iCoaches, [] { return modGlobals::g_oCoaches->Count(); }, kMaxCount);
    // The whole count precedes the players (see modSaveVersions::PlayerCountWide);
    // here only what fits in an Integer.
    count("iPlayers", &C::iPlayers,
          [] { return std::min<std::int32_t>(modGlobals::g_oPlayers->Count(), static_cast<std::int32_t>(kMaxCount)); },
          kMaxCount);
    count("iRecruitPool", &C::iRecruitPool, [] { return modGlobals::g_oRecruits->Count(); }, kMaxCount);
    count("iRecruitService", &C::iRecruitService, [] { return modGlobals::g_oRecruitServices->Count(); }, kMaxCount);
    // The two playbook counts come from the members themselves, not from a live list, so they must
    // be right in clsConfig before the record is written.
    L.Integer("iOffPlayBooks", &C::iOffPlayBooks).Range(0, kMaxCount);
    L.Integer("iDefPlayBooks", &C::iDefPlayBooks).Range(0, kMaxCount);
    // The array has 201 places so that team 1 sits at index 1; place 0 belongs to no team. The
    // setter takes the value first and the team second, and as both are std::int16_t a swap would
    // still compile.
    L.IntegerArray(
         "OffGameplans", 201, 1, 200, [](C&, int t) { return modGlobals::g_aoOffGameplans[t].Count(); },
         [](C& c, int t, std::int16_t v) { c.SetOffGameplans(v, static_cast<std::int16_t>(t)); })
        .Range(0, kMaxCount);
    L.IntegerArray(
         "DefGameplans", 201, 1, 200, [](C&, int t) { return modGlobals::g_aoDefGameplans[t].Count(); },
         [](C& c, int t, std::int16_t v) { c.SetDefGameplans(v, static_cast<std::int16_t>(t)); })
        .Range(0, kMaxCount);
    count("iOffPlays", &C::iOffPlays, [] { return modGlobals::g_oOffPlays->Count(); }, kMaxCount);
    count("iDefPlays", &C::iDefPlays, [] { return modGlobals::g_oDefPlays->Count(); }, kMaxCount);
    // Formation ids run 1 to 15 and 1 to 10, so no league holds more.
    count("iOffForms", &C::iOffForms, [] { return modGlobals::g_oOffForms->Count(); }, kMaxOffFormation);
    count("iDefForms", &C::iDefForms, [] { return modGlobals::g_oDefForms->Count(); }, kMaxDefFormation);
    L.Integer("iPostseason", &C::iPostseason).Range(0, 2); // 0 old championship series, 1 16 teams, 2 4 teams
    L.Integer("iDeclare", &C::iDeclare);
    L.Integer("iSeason", &C::iSeason);
    L.Integer("iPrestigeChange", &C::iPrestigeChange).Range(0, 5);
    L.Integer("iConfMovement", &C::iConfMovement).Range(0, 3);
    L.Integer("iYear", &C::iYear);
    L.Integer("iYearStart", &C::iYearStart);
    L.Integer("iWeek", &C::iWeek).Range(0, kMaxWeek);
    L.Text("WeekDay", 10, [](C& c, int) { return c.GetWeekDay(); },
           [](C& c, int, const std::string& s) { c.SetWeekDay(s); });
    L.Text("Stage", 20, [](C& c, int) { return c.GetStage(); }, [](C& c, int, const std::string& s) { c.SetStage(s); });
    L.Integer("iTeamSelected", &C::iTeamSelected).Range(0, kMaxTeam);
    L.IntegerArray(
        "TeamHuman", 201, 1, 200, [](C& c, int t) { return c.GetTeamHuman(static_cast<std::int16_t>(t)); },
        [](C& c, int t, std::int16_t v) { c.SetTeamHuman(v, static_cast<std::int16_t>(t)); });
    // A Long in spite of its prefix: as an Integer it would be two bytes shorter and shift the
    // fields after it.
    L.Long("iMultiplayer", &C::iMultiplayer);
    L.Integer("iInjury", &C::iInjury).Range(0, 4);
    L.Long("lCoachId", &C::lCoachId).Range(kIdMin, kMaxCounter);
    L.Integer("iOverallType", &C::iOverallType).Range(0, 4);
    L.Integer("iVersion", &C::iVersion);
    L.Integer("iRatingType", &C::iRatingType).Range(0, 3);
    L.Integer("iAutosave", &C::iAutosave);
    return L;
}

} // namespace

const clsRecordLayout<clsConfig>& Layout() {
    static const clsRecordLayout<clsConfig> layout = Build();
    return layout;
}

} // namespace modRecConfig
