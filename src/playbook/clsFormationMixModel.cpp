/*
 * Keeps a grid of percentages as typed text between the screen and the team, and turns it into
 * numbers only to sum or save it. Loading copies the team into the boxes, then sets the philosophy
 * and lastly the picture, each step using the virtual methods of the derived screen. Suggesting
 * writes a mix into the team and loads again, while saving parses the boxes, checks the columns
 * and only then writes back. The team is looked up from g_sTeamId by each operation that needs it,
 * so that id must be set before loading.
 */
#include "playbook/clsFormationMixModel.h"

#include "common/SortEntry.h"
#include "common/modGlobalFunctions.h"
#include "league/modRosterAI.h"
#include "core/clsTeam.h"
#include "core/LeagueWhole.h"
#include "core/modGlobals.h"

#include <algorithm>

#include <stdexcept>

// The fit and total vectors get one spare slot so that rows and columns can index them from 1; the
// boxes have none and go through Cell() instead. Fit starts at 1, which shows no dot.
clsFormationMixModel::clsFormationMixModel(std::int16_t iRows, std::int16_t iColumns)
    : aiFit(static_cast<std::size_t>(iRows) + 1, 1), m_iRows(iRows), m_iColumns(iColumns),
      m_asBox(static_cast<std::size_t>(iRows * iColumns)), m_alTotal(static_cast<std::size_t>(iColumns) + 1, 0) {}

// Maps a 1-based row and column to the flat box vector. With 4 columns, row 2 column 3 gives (2 -
// 1) * 4 + (3 - 1) = 6. Anything outside the grid throws instead of reaching a neighbouring box.
std::size_t clsFormationMixModel::Cell(std::int16_t iRow, std::int16_t iColumn) const {
    if (iRow < 1 || iRow > m_iRows || iColumn < 1 || iColumn > m_iColumns)
        throw std::out_of_range("formation grid cell");
    return static_cast<std::size_t>((iRow - 1) * m_iColumns + (iColumn - 1));
}

// The pointer is borrowed from the team collection, so callers must not delete it.
clsTeam* clsFormationMixModel::Team() const { return modGlobals::g_oTeams->Item(g_sTeamId).get(); }

bool clsFormationMixModel::ComboEnabled() { return modGlobals::g_oConfig->iWeek == 2; }

bool clsFormationMixModel::PhilosophyWeek() {
    return modGlobals::g_oConfig->GetStage() == "Training Camp" && modGlobals::g_oConfig->iWeek == 2;
}

// Pairs each score with its row number before sorting, so the row survives the reordering and can
// be read from position 1. The vector needs the unused slot 0 and at least one row: four elements
// mean three rows.
std::int16_t clsFormationMixModel::HighestScoreRow(const std::vector<double>& adScores) {
    const auto iCount = static_cast<std::int16_t>(adScores.size() - 1);
    std::vector<SortEntry> entries(adScores.size());
    for (std::int16_t r = 1; r <= iCount; ++r)
        entries[static_cast<std::size_t>(r)] = {r, adScores[static_cast<std::size_t>(r)]};
    modRosterAI::SortIdsByScore(entries, iCount, 0);
    return static_cast<std::int16_t>(entries[1].lId);
}

void clsFormationMixModel::SetBox(std::int16_t iRow, std::int16_t iColumn, const std::string& sText) {
    m_asBox[Cell(iRow, iColumn)] = sText;
}

const std::string& clsFormationMixModel::Box(std::int16_t iRow, std::int16_t iColumn) const {
    return m_asBox[Cell(iRow, iColumn)];
}

std::int32_t clsFormationMixModel::Total(std::int16_t iColumn) const {
    return m_alTotal.at(static_cast<std::size_t>(iColumn));
}

// Text that does not parse as a 16-bit number adds nothing and stays in its box, unlike in Save().
void clsFormationMixModel::SumFields() {
    for (std::int16_t c = 1; c <= m_iColumns; ++c) {
        std::int32_t lTotal = 0;
        for (std::int16_t r = 1; r <= m_iRows; ++r)
            if (const auto i = modGlobalFunctions::ParseTypedInt16(Box(r, c)))
                lTotal += *i;
        m_alTotal[static_cast<std::size_t>(c)] = lTotal;
    }
}

void clsFormationMixModel::LoadFormationInfo() {
    clsTeam* pTeam = Team();
    if (!pTeam) {
        // Nothing to show: the screen stays empty.
        std::fill(m_asBox.begin(), m_asBox.end(), std::string());
        SumFields();
        sScouting.clear();
        iShown = 0;
        return;
    }
    // The cast cuts the fraction rather than rounding, so 33.9 is shown as 33.
    for (std::int16_t r = 1; r <= m_iRows; ++r)
        for (std::int16_t c = 1; c <= m_iColumns; ++c)
            SetBox(r, c, std::to_string(static_cast<int>(TeamCell(*pTeam, r, c))));
    SumFields();
    sScouting = modRosterAI::GetTeamScoutingText(pTeam->Id, ScoutingSide(), 0);
    ChoosePhilosophy(PhilosophyName(TeamPhilosophy(*pTeam)));
    bComboEnabled = ComboEnabled();
    std::vector<double> adScores(static_cast<std::size_t>(m_iRows) + 1, 0.0);
    for (std::int16_t r = 1; r <= m_iRows; ++r)
        adScores[static_cast<std::size_t>(r)] = OpeningScore(*pTeam, r);
    // Comes after ChoosePhilosophy(), whose hook may draw a picture of its own; the formation with
    // the highest score is the one left showing.
    SelectFormation(HighestScoreRow(adScores));
}

void clsFormationMixModel::ChoosePhilosophy(const std::string& sName) {
    sCombo = sName;
    sDescription = Description(sName);
    AfterPhilosophyChoice();
    for (std::int16_t r = 1; r <= m_iRows; ++r)
        aiFit[static_cast<std::size_t>(r)] = Fit(sName, r);
}

// A row outside the grid or a missing team leaves the current picture and iShown untouched.
void clsFormationMixModel::SelectFormation(std::int16_t iRow) {
    if (iRow < 1 || iRow > m_iRows || !Team())
        return;
    iShown = iRow;
    DrawFormation(iRow);
}

bool clsFormationMixModel::Suggest() {
    clsTeam* pTeam = Team();
    if (!pTeam)
        return false;
    // A reference into the team, so it shows the new id once ApplyPhilosophy() has run; the old id
    // therefore has to be copied first.
    std::int16_t& iPhilosophy = TeamPhilosophy(*pTeam);
    const std::int16_t iKept = iPhilosophy;
    const bool bApply = PhilosophyWeek();
    bool bForget = false;
    if (bApply) {
        // Suggest for the combo's choice; a choice other than the last
        // Suggest's makes a new mix.
        ApplyPhilosophy(sCombo);
        // If g_iSuggest is 0 and the applied id is 3, the saved mix is dropped and 3 remembered; a
        // second press with 3 keeps the saved mix.
        if (g_iSuggest != iPhilosophy) {
            bForget = true;
            g_iSuggest = iPhilosophy;
        }
    }
    SuggestMix(*pTeam, bForget);
    LoadFormationInfo();
    // Restored only after the reload, so the combo, description and dots still show the philosophy
    // the mix was made for while the team has its old one back.
    if (bApply)
        iPhilosophy = iKept;
    // The team's mix is the suggested one: the screen's header, drawn again
    // from the databases, is no part of it.
    modGlobals::ChangeMade();
    return true;
}

bool clsFormationMixModel::Save() {
    clsTeam* pTeam = Team();
    if (!pTeam)
        return false;
    std::vector<std::int32_t> alTotal(static_cast<std::size_t>(m_iColumns) + 1, 0);
    // Parsed values are held here until every column has passed, so the team is not touched by a
    // refused save.
    std::vector<std::int16_t> aiValue(m_asBox.size(), 0);
    for (std::int16_t r = 1; r <= m_iRows; ++r)
        for (std::int16_t c = 1; c <= m_iColumns; ++c) {
            if (const auto i = modGlobalFunctions::ParseTypedInt16(Box(r, c))) {
                aiValue[Cell(r, c)] = *i;
                alTotal[static_cast<std::size_t>(c)] += *i;
            } else {
                // The box itself is changed, and stays "0" even if a column total then refuses the
                // save.
                SetBox(r, c, "0");
            }
        }
    // Stops at the first wrong column: boxes of 50, 30 and 10 report 90 for that column, and later
    // ones are not mentioned.
    for (std::int16_t c = 1; c <= m_iColumns; ++c)
        if (alTotal[static_cast<std::size_t>(c)] != 100) {
            modGlobalFunctions::ShowMessage(ColumnMessage(c, alTotal[static_cast<std::size_t>(c)]));
            return false;
        }
    // Only a save that passes changes the philosophy, so a refused one
    // leaves the team (and its game plans) as they were.
    if (PhilosophyWeek()) {
        // Copied by value, because the comparison below needs the id from before the change;
        // choosing the same philosophy again rebuilds no plans.
        const std::int16_t iOld = TeamPhilosophy(*pTeam);
        ApplyPhilosophy(sCombo);
        if (TeamPhilosophy(*pTeam) != iOld)
            RebuildPlans(*pTeam);
    }
    for (std::int16_t r = 1; r <= m_iRows; ++r)
        for (std::int16_t c = 1; c <= m_iColumns; ++c)
            SetTeamCell(*pTeam, r, c, aiValue[Cell(r, c)]);
    modGlobalFunctions::ShowMessage("Your changes have been saved.");
    return true;
}
