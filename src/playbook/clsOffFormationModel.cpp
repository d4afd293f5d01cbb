/*
 * Gives the shared formation-mix model its offensive side: the base class deals in rows, columns
 * and philosophy names, and these overrides turn them into team fields and modFormations calls.
 * Rows are formation ids and columns 1 to 5 are play types, both counted from 1. Cell access, game
 * plan rebuilding and mix suggestions work on the team passed in, while ApplyPhilosophy and
 * DrawFormation go by the global g_sTeamId, which has to be set before they run. Suggested mixes
 * are kept per team in modGlobals::g_SavedOffMix, outside the model.
 */
#include "playbook/clsOffFormationModel.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "playbook/modFormations.h"
#include "playbook/modGameplan.h"

namespace {

// The combo's order.
const std::vector<std::string> kNames = {"Balanced", "Option", "Run N Gun", "Smash Mouth", "Vertical Passing",
                                         "West Coast"};

struct Described {
    const char* sName;
    const char* sText;
};
// Matched by name and not by position, so the order here is free, but each name must be spelled
// exactly as in kNames or its text is not found.
constexpr Described kDescriptions[] = {
    {"Balanced", "A Balanced offense provides the combination of passing and rushing to keep defenses guessing. This "
                 "set can be run with most teams, but tailored to the team's strengths."},
    {"Option", "The option is an exciting run-based offense using trickery and good blocking to confuse opponents. "
               "A mobile QB, quality set of RBs and strong run-blocking OL is needed."},
    {"Run N Gun", "The Run N Gun is a quick-hitting passing offense that uses short passes to help with the running "
                  "game. A strong-armed QB, good set of WRs and strong pass-blocking OL is needed."},
    {"Smash Mouth", "The Smash Mouth offense relies on ball control using a bruising back with lineman that really get "
                    "out and run block. A good FB and TE are needed as well."},
    {"Vertical Passing",
     "Running a Vertical Passing attack helps stretch the defense with long passes, while also running "
     "between the tackles. It's a high risk-high reward offense that needs a strong-arm QB, excellent pass blocking "
     "and speedy WRs."},
    {"West Coast", "The West Coast Offense is a complicated offense using short timing routes and quick decisions by the "
                   "QB. Short passes to the RB are often used for running plays and WRs are expected to make yards "
                   "after the catch. "},
};

// The empty first entry lets the 1-based column number index the array directly.
const char* const kColumnNames[] = {"", "inside run", "outside run", "short pass", "medium pass", "long pass"};

} // namespace

std::vector<std::string> clsOffFormationModel::PhilosophyNames() const { return kNames; }

std::string clsOffFormationModel::Description(const std::string& sName) const {
    for (const Described& d : kDescriptions)
        if (sName == d.sName)
            return d.sText;
    return std::string();
}

std::string clsOffFormationModel::FormationName(std::int16_t iRow) const {
    return modFormations::GetOffFormationName(iRow);
}

// The combo's order is not the id order: "Balanced" stands first in the combo but has id 5, so a
// name has to be searched for among the ids.
std::int16_t clsOffFormationModel::PhilosophyId(const std::string& sName) {
    for (std::int16_t i = 1; i <= 6; ++i)
        if (modFormations::GetOffPhilosophyName(i) == sName)
            return i;
    return 5;
}

// Column 5 is the default branch, so a column outside 1 to 5 also reads the long pass share.
double clsOffFormationModel::TeamCell(const clsTeam& team, std::int16_t iRow, std::int16_t iColumn) const {
    switch (iColumn) {
    case 1: return team.GetInsideRun(iRow);
    case 2: return team.GetOutsideRun(iRow);
    case 3: return team.GetShortPass(iRow);
    case 4: return team.GetMedPass(iRow);
    default: return team.GetLongPass(iRow);
    }
}

// Must keep the same column mapping as TeamCell, or a value would be written to one play type and
// read back from another.
void clsOffFormationModel::SetTeamCell(clsTeam& team, std::int16_t iRow, std::int16_t iColumn,
                                       std::int16_t iValue) const {
    switch (iColumn) {
    case 1: team.SetInsideRun(iRow, iValue); break;
    case 2: team.SetOutsideRun(iRow, iValue); break;
    case 3: team.SetShortPass(iRow, iValue); break;
    case 4: team.SetMedPass(iRow, iValue); break;
    default: team.SetLongPass(iRow, iValue); break;
    }
}

// Column 3 with a total of 95 gives "The total for the short pass formations must equal 100%, it
// currently is 95%". The column is not checked and must be 1 to 5.
std::string clsOffFormationModel::ColumnMessage(std::int16_t iColumn, std::int32_t lTotal) const {
    return std::string("The total for the ") + kColumnNames[iColumn] +
           " formations must equal 100%, it currently is " + std::to_string(lTotal) + "%";
}

// Returns a reference into the team, so assigning to the result changes the team's philosophy at
// once.
std::int16_t& clsOffFormationModel::TeamPhilosophy(clsTeam& team) const { return team.iOffense; }

std::string clsOffFormationModel::PhilosophyName(std::int16_t iId) const {
    return modFormations::GetOffPhilosophyName(iId);
}

void clsOffFormationModel::ApplyPhilosophy(const std::string& sName) const {
    modFormations::SetOffPhilosophyByName(g_sTeamId, sName);
}

// A name that PhilosophyId does not know is rated as philosophy 5.
std::int16_t clsOffFormationModel::Fit(const std::string& sName, std::int16_t iRow) const {
    return modFormations::GetFormationFit(PhilosophyId(sName), iRow);
}

void clsOffFormationModel::RebuildPlans(clsTeam& team) const { modGameplan::CreateDefaultOffGameplans(team.Id); }

// Adds one formation's shares across the play types: 10, 5, 20, 15 and 0 give 50.
double clsOffFormationModel::OpeningScore(const clsTeam& team, std::int16_t iRow) const {
    double dSum = 0;
    for (std::int16_t c = 1; c <= kPlayTypes; ++c)
        dSum += TeamCell(team, iRow, c);
    return dSum;
}

void clsOffFormationModel::SuggestMix(clsTeam& team, bool bForgetSaved) {
    // A reference, so the changes below land in the global record and last beyond this call.
    auto& mix = modGlobals::g_SavedOffMix[std::to_string(team.Id)];
    // Clearing the mark first makes the test below fail, which forces a newly generated mix.
    if (bForgetSaved)
        mix.iSaved = 0;
    if (mix.iSaved == 1) {
        modFormations::WriteSavedOffMix(mix, team, false);
        return;
    }
    // Reached when no mix is marked as saved. The record is filled only after the generation, so
    // that it takes up the new mix and not the previous one.
    modFormations::GenerateOffStrategy(std::to_string(team.Id));
    modFormations::FillSavedOffMix(team, mix);
}

void clsOffFormationModel::DrawFormation(std::int16_t iRow) {
    modOffPlayDiag::PlaceOffFormation(oDiagram, iRow, g_sTeamId, 0);
}
