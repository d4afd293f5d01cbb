/*
 * Describes the options block: single options first, then tables of switches indexed by team id.
 * The tables differ only in name, so a local macro spells out the getter and setter of each, and
 * Layout builds the whole once and shares it.
 */
#include "persistence/modRecOptions.h"

namespace modRecOptions {

namespace {

clsRecordLayout<clsOptions> Build() {
    using O = clsOptions;
    clsRecordLayout<O> L("options block");
    L.Integer("iAcademics", &O::iAcademics);
    L.Integer("iAllSound", &O::iAllSound);
    L.Integer("iFireOK", &O::iFireOK);
    L.Integer("iPlayoffStats", &O::iPlayoffStats);
// With place 0 included, a table is 301 Integers or 602 bytes. The pasted setter takes the value
// first and the team second.
#define SIDELINE_SWITCHES(NAME)                                                                                \
    L.IntegerArray(                                                                                            \
        #NAME, 301, 1, 300, [](O& o, int t) { return o.Get##NAME(static_cast<std::int16_t>(t)); },            \
        [](O& o, int t, std::int16_t v) { o.Set##NAME(v, static_cast<std::int16_t>(t)); });
    // These lines stand in file order. All the tables have the same size, so swapping two would
    // exchange their switches without any error.
    SIDELINE_SWITCHES(HumanBudgetAI)
    SIDELINE_SWITCHES(HumanSchedulingAI)
    SIDELINE_SWITCHES(HumanRosterAI)
    SIDELINE_SWITCHES(HumanGameplanAI)
    SIDELINE_SWITCHES(HumanStaffAI)
    SIDELINE_SWITCHES(HumanTransferAI)
    SIDELINE_SWITCHES(HumanRecruitAI)
    SIDELINE_SWITCHES(HumanTrainAI)
    SIDELINE_SWITCHES(HumanAcademicsAI)
    SIDELINE_SWITCHES(MPCampAI)
    SIDELINE_SWITCHES(MPSeasonAI)
    SIDELINE_SWITCHES(MPOffseasonAI)
#undef SIDELINE_SWITCHES
    return L;
}

} // namespace

const clsRecordLayout<clsOptions>& Layout() {
    static const clsRecordLayout<clsOptions> layout = Build();
    return layout;
}

} // namespace modRecOptions
