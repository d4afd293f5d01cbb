/*
 * Supplies the defensive half of the formation mix screen by overriding the hooks of
 * clsFormationMixModel. The combo holds a front as a name and the team holds it as a number, so
 * several methods translate between the two through modFormations. Percentages are read from and
 * written to the team's three focus columns directly, while fits, suggested mixes, game plans and
 * the picture are left to the playbook modules. A suggested mix is either restored from the saved
 * one or generated and then saved.
 */
#include "playbook/clsDefFormationModel.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "playbook/modDefGameplan.h"
#include "playbook/modFormations.h"

namespace {

// The combo's order.
const std::vector<std::string> kNames = {"4-3", "4-4", "4-6", "4-2-5", "3-4", "3-3-5", "5-2"};

struct Described {
    const char* sName;
    const char* sText;
};
// Found by name, so the order here need not follow the combo's. A name added to kNames without a
// row here shows an empty description.
constexpr Described kDescriptions[] = {
    {"4-3", "The Base 4-3 needs the front four to both hold the POA against the run while also getting "
            "to the QB. The LBs often make the tackles and the DBs tend to focus more on coverage. Having stout DTs, "
            "fast LBs and a good safety are preferred."},
    {"3-4", "The Base 3-4 relies on the linebackers to be playmakers and help both against the run and "
            "in blitzing the QB. The DL need to hold up more against the run and provide the LBs space "
            "to make plays. Having four good LBs and a stout NT are preferred."},
    {"4-6", "The 4-6 defense relies on blitzing linebackers and safeties to disrupt an offense's timing. It's "
            "effective against the run but can put corners on an island at time. Having fast linebackers, a good "
            "safety and corners that can cover are preferred."},
    {"3-3-5", "The 3-3-5 stack is a flexible defense that put two safeties in the box and keeps three DBs deep for "
              "coverage. It offers a lot of speed that can be used for both blitzing or dropping into coverage. "
              "Having talented safeties and a strong front three are needed."},
    {"5-2", "The 5-2 puts pressure on the front 5 to hold the POA and the two LBs to play in space. This front "
            "helps plug run gaps and can also help contain a mobile QB. However, there are more holes in coverage "
            "behind the LOS. Having five good DL and fast LBs help in this set."},
    {"4-4", "The 4-4 is a strong set against the run. With only three DBs, it relies on the LBs in both coverage "
            "and blitzing the QB. Having four good LBs and a great safety helps in this set."},
    {"4-2-5", "The 4-2-5 puts pressure on the extra safety to play both the run and the pass. It offers more options "
              "in coverage without hampering the run defense like the Nickel. A strong front 4 and good DBs are "
              "needed."},
};

// Indexed by the Column value, which starts at 1; the empty first element only fills place 0.
const char* const kColumnNames[] = {"", "normal", "target run", "target pass"};

} // namespace

std::vector<std::string> clsDefFormationModel::PhilosophyNames() const { return kNames; }

std::string clsDefFormationModel::Description(const std::string& sName) const {
    for (const Described& d : kDescriptions)
        if (sName == d.sName)
            return d.sText;
    return std::string();
}

std::string clsDefFormationModel::FormationName(std::int16_t iRow) const {
    return modFormations::GetDefFormationName(iRow);
}

// Asks modFormations for the name of each id instead of using the position in kNames, so the
// combo's order can change without changing any front's id.
std::int16_t clsDefFormationModel::FrontId(const std::string& sName) {
    for (std::int16_t i = 1; i <= 7; ++i)
        if (modFormations::GetDefPhilosophyName(i) == sName)
            return i;
    // An unknown or empty name is treated as front 1, so callers such as Fit still get a usable
    // id.
    return 1;
}

double clsDefFormationModel::TeamCell(const clsTeam& team, std::int16_t iRow, std::int16_t iColumn) const {
    // TargetPass has no case of its own: the default serves it and any other column number.
    // SetTeamCell must keep the same mapping, or a value would be read from another column than it
    // was written to.
    switch (iColumn) {
    case Normal: return team.GetDefNorm(iRow);
    case TargetRun: return team.GetDefRun(iRow);
    default: return team.GetDefPass(iRow);
    }
}

void clsDefFormationModel::SetTeamCell(clsTeam& team, std::int16_t iRow, std::int16_t iColumn,
                                       std::int16_t iValue) const {
    switch (iColumn) {
    case Normal: team.SetDefNorm(iRow, iValue); break;
    case TargetRun: team.SetDefRun(iRow, iValue); break;
    default: team.SetDefPass(iRow, iValue); break;
    }
}

// Column 2 with a total of 95 reads "The total for the target run defensive formations must equal
// 100%, it currently is 95%". iColumn must be 1 to 3, as the name array is not range-checked.
std::string clsDefFormationModel::ColumnMessage(std::int16_t iColumn, std::int32_t lTotal) const {
    return std::string("The total for the ") + kColumnNames[iColumn] +
           " defensive formations must equal 100%, it currently is " + std::to_string(lTotal) + "%";
}

// Returns a reference to the team's own field, so assigning to the result changes the team at
// once.
std::int16_t& clsDefFormationModel::TeamPhilosophy(clsTeam& team) const { return team.iDefense; }

std::string clsDefFormationModel::PhilosophyName(std::int16_t iId) const {
    return modFormations::GetDefPhilosophyName(iId);
}

// Acts on the team in g_sTeamId, unlike the neighbouring methods that are handed a team.
void clsDefFormationModel::ApplyPhilosophy(const std::string& sName) const {
    modFormations::SetDefPhilosophyByName(g_sTeamId, sName);
}

std::int16_t clsDefFormationModel::Fit(const std::string& sName, std::int16_t iRow) const {
    return modFormations::GetDefFormationFit(FrontId(sName), iRow);
}

void clsDefFormationModel::RebuildPlans(clsTeam& team) const { modDefGameplan::CreateDefaultDefGameplans(team.Id); }

// The opening score comes from the normal column alone; the two target columns play no part.
double clsDefFormationModel::OpeningScore(const clsTeam& team, std::int16_t iRow) const { return team.GetDefNorm(iRow); }

void clsDefFormationModel::SuggestMix(clsTeam& team, bool bForgetSaved) {
    // Taken by reference, so clearing iSaved and filling the mix below change the stored entry
    // itself and not a copy.
    auto& mix = modGlobals::g_SavedDefMix[std::to_string(team.Id)];
    if (bForgetSaved)
        mix.iSaved = 0;
    // A saved mix is written back and the method ends here, so generating cannot replace what was
    // saved. With bForgetSaved the flag has just been cleared, so a new mix is always generated.
    if (mix.iSaved == 1) {
        modFormations::WriteSavedDefMix(mix, team, false);
        return;
    }
    // The strategy is generated before the mix is filled, because FillSavedDefMix is handed the
    // team and has to find the new strategy there.
    modFormations::GenerateDefStrategy(std::to_string(team.Id));
    modFormations::FillSavedDefMix(team, mix);
}

void clsDefFormationModel::DrawFormation(std::int16_t iRow) {
    modDefPlayDiag::PlaceDefFormation(oDiagram, iRow, g_sTeamId, 0);
}

// Compares names, since a front's id and its formation's number can differ. If no formation bears
// the front's name, nothing is selected and the current picture stays.
void clsDefFormationModel::AfterPhilosophyChoice() {
    // The front's own formation: the one of the same name ("4-2-5" is 10).
    for (std::int16_t f = 1; f <= kFormations; ++f)
        if (FormationName(f) == sCombo)
            SelectFormation(f);
}
