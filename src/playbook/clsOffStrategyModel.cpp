/*
 * Moves percentages between a team and text boxes, letting typed text reach the team only after
 * every check has passed. Opening a team fills the boxes from it through tables of member
 * pointers, so loading and saving can loop over types, formations, columns and rows without naming
 * each accessor. Suggest works the other way round: it changes the team first and then reloads the
 * boxes. Totals are recomputed only on request, so code that changes a box must call SumFields
 * before the totals are read.
 */
#include "playbook/clsOffStrategyModel.h"

#include "common/modGlobalFunctions.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "playbook/clsFormationMixModel.h"
#include "playbook/modFormations.h"
#include "playbook/modStrategyBoxes.h"
#include "platform/Numbers.h"

#include <functional>

namespace {

using modStrategyBoxes::IsNumber;
using modStrategyBoxes::Value;

// A formation mix of one play type in the team, read and written.
struct FormColumn {
    // Both accessors take the formation id first; the setter's second argument is the percentage.
    // The two have the same type, so swapping them would still compile.
    double (clsTeam::*get)(std::int16_t) const;
    void (clsTeam::*set)(std::int16_t, std::int16_t);
};
// By OffPlayType 1 to 5 (entry 0 unused).
const std::array<FormColumn, 6> kFormColumns = {{{nullptr, nullptr},
                                                 {&clsTeam::GetInsideRun, &clsTeam::SetInsideRun},
                                                 {&clsTeam::GetOutsideRun, &clsTeam::SetOutsideRun},
                                                 {&clsTeam::GetShortPass, &clsTeam::SetShortPass},
                                                 {&clsTeam::GetMedPass, &clsTeam::SetMedPass},
                                                 {&clsTeam::GetLongPass, &clsTeam::SetLongPass}}};

// One strategy box's share in the team: the carrier shares of run type 1
// (inside) and 2 (outside), the target shares of the three pass depths.
struct StratCell {
    std::int16_t (clsTeam::*get)(std::int16_t) const;
    void (clsTeam::*set)(std::int16_t, std::int16_t);
    // What the accessor receives first: the run type for a carrier share, the row for a target
    // share.
    std::int16_t iArg;
};
// Carriers and targets are stored crosswise in the team, which this hides from the loops. For runs
// the row picks the accessor and the column is its argument; for passes the column picks and the
// row is the argument. So column 2, row 4 gives GetWREnd with 2, while column 4, row 3 gives
// GetMedPrimary with 3. Indexes are not checked: iColumn must be 1 to 5 and iRow 1 to
// StratRows(iColumn).
StratCell StratCellOf(std::int16_t iColumn, std::int16_t iRow) {
    if (iColumn <= 2) {
        constexpr std::array<std::int16_t (clsTeam::*)(std::int16_t) const, 4> kGet = {
            &clsTeam::GetRBRun, &clsTeam::GetFBRun, &clsTeam::GetQBKeeper, &clsTeam::GetWREnd};
        constexpr std::array<void (clsTeam::*)(std::int16_t, std::int16_t), 4> kSet = {
            &clsTeam::SetRBRun, &clsTeam::SetFBRun, &clsTeam::SetQBKeeper, &clsTeam::SetWREnd};
        return {kGet[static_cast<std::size_t>(iRow - 1)], kSet[static_cast<std::size_t>(iRow - 1)], iColumn};
    }
    constexpr std::array<std::int16_t (clsTeam::*)(std::int16_t) const, 3> kGet = {
        &clsTeam::GetShortPrimary, &clsTeam::GetMedPrimary, &clsTeam::GetLongPrimary};
    constexpr std::array<void (clsTeam::*)(std::int16_t, std::int16_t), 3> kSet = {
        &clsTeam::SetShortPrimary, &clsTeam::SetMedPrimary, &clsTeam::SetLongPrimary};
    return {kGet[static_cast<std::size_t>(iColumn - 3)], kSet[static_cast<std::size_t>(iColumn - 3)], iRow};
}

// The play types' names in the messages, by OffPlayType.
constexpr std::array<const char*, 6> kTypeWords = {"", "inside run", "outside run", "short pass", "medium pass",
                                                   "long pass"};

// The play type words fit the strategy columns because both are numbered alike, 1 to 5: column 4
// reads "medium pass".
std::string StratNumberMessage(std::int16_t iColumn) {
    return std::string("Please enter a valid number(0-100) for each ") + kTypeWords[static_cast<std::size_t>(iColumn)] +
           " strategy item.";
}
std::string StratTotalMessage(std::int16_t iColumn) {
    constexpr std::array<const char*, 6> kMessages = {
        "",
        "The overall carry percentage for inside running plays must equal 100%.",
        "The overall carry percentage for outside running plays must equal 100%.",
        "The percentage for targeting receivers in short passing plays must equal 100%.",
        "The percentage for targeting receivers in medium passing plays must equal 100%.",
        "The percentage for targeting receivers in long passing plays must equal 100%."};
    return kMessages[static_cast<std::size_t>(iColumn)];
}
std::string FormNumberMessage(std::int16_t iType) {
    return std::string("Please enter a valid number(0-100) for each ") + kTypeWords[static_cast<std::size_t>(iType)] +
           " formation item.";
}
std::string FormTotalMessage(std::int16_t iType) {
    return std::string("The total percentage must equal 100% for all ") + kTypeWords[static_cast<std::size_t>(iType)] +
           " formations.";
}

std::string Num(double d) { return platform::FormatNumber(d); }

} // namespace

// The reset comes first so that nothing of the previous team survives when the key names no team.
// LoadTeamStrategy uses m_pTeam without testing it and so must stay below the null test.
void clsOffStrategyModel::LoadOffensiveStrategy(const std::string& sTeamId) {
    *this = clsOffStrategyModel();
    m_sTeamId = sTeamId;
    m_pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!m_pTeam)
        return;
    m_iUsePlayBook = m_pTeam->iUseOffPlaybook;
    LoadTeamStrategy();
    // The dots follow the team's own philosophy; "Balanced" stands for an unset one.
    const std::string sPhilosophy = modFormations::GetOffPhilosophyName(m_pTeam->iOffense);
    // Turns the team's code into a philosophy from 1 to 6 by comparing names. Codes 1 to 5 are
    // tried in turn; when none matches, the loop stops at 6 without comparing it.
    std::int16_t iPhilosophy = 1;
    while (iPhilosophy < 6 && modFormations::GetOffPhilosophyName(iPhilosophy) != sPhilosophy)
        ++iPhilosophy;
    m_aiFit.assign(kFormations + 1, 1);
    for (std::int16_t f = 1; f <= kFormations; ++f)
        m_aiFit[static_cast<std::size_t>(f)] = modFormations::GetFormationFit(iPhilosophy, f);
    LoadOffOptions();
    // The formation with the highest sum of its five percentages.
    std::vector<double> adScores(kFormations + 1, 0.0);
    // Scores come from the team's own values, not from the box text. A formation with 20, 10, 5, 0
    // and 15 scores 50.
    for (std::int16_t f = 1; f <= kFormations; ++f)
        for (std::int16_t t = 1; t <= kPlayTypes; ++t)
            adScores[static_cast<std::size_t>(f)] += ((*m_pTeam).*kFormColumns[static_cast<std::size_t>(t)].get)(f);
    SelectFormation(clsFormationMixModel::HighestScoreRow(adScores));
}

void clsOffStrategyModel::LoadTeamStrategy() {
    m_sPhilosophy = modFormations::GetOffPhilosophyName(m_pTeam->iOffense);
    const std::int16_t iGames = m_pTeam->TeamStats()->Games;
    const clsPlayTrackerList& trackers = modGlobals::g_aoOffTrackers[m_pTeam->Id];
    for (std::int16_t t = 1; t <= kPlayTypes; ++t) {
        const clsPlayTracker track = trackers.GetPlayTrack(0, t);
        // Runs and passes use different figures of the tracker: types 1 and 2 read rushing, 3 to 5
        // passing.
        m_asTypeYards[static_cast<std::size_t>(t)] =
            t <= 2 ? Num(track.GetRushYardsPerCarry()) + " ypc, " + Num(track.GetRushYardsPerGame(iGames)) + " ypg"
                   : Num(track.GetPassYardsPerAttempt()) + " ypa, " + Num(track.GetPassYardsPerGame(iGames)) + " ypg";
    }
}

// Replaces whatever has been typed with the team's current values, which is why Suggest and Reset
// both rely on it. The box setters leave the totals alone, so SumFields has to run after the last
// box is filled.
void clsOffStrategyModel::LoadOffOptions() {
    if (!m_pTeam)
        return;
    for (std::int16_t f = 1; f <= kFormations; ++f)
        for (std::int16_t t = 1; t <= kPlayTypes; ++t) {
            const FormColumn& c = kFormColumns[static_cast<std::size_t>(t)];
            SetFormBox(f, t, Num(((*m_pTeam).*c.get)(f)));
        }
    for (std::int16_t c = 1; c <= kStratColumns; ++c)
        for (std::int16_t r = 1; r <= StratRows(c); ++r) {
            const StratCell cell = StratCellOf(c, r);
            SetStratBox(c, r, std::to_string(((*m_pTeam).*cell.get)(cell.iArg)));
        }
    SumFields();
}

// The at() calls throw std::out_of_range for a formation above 15 or a type above 5. Index 0
// passes the check but names an unused box.
const std::string& clsOffStrategyModel::FormBox(std::int16_t iFormation, std::int16_t iType) const {
    return m_asForm.at(static_cast<std::size_t>(iFormation)).at(static_cast<std::size_t>(iType));
}
void clsOffStrategyModel::SetFormBox(std::int16_t iFormation, std::int16_t iType, const std::string& sText) {
    m_asForm.at(static_cast<std::size_t>(iFormation)).at(static_cast<std::size_t>(iType)) = sText;
}
const std::string& clsOffStrategyModel::StratBox(std::int16_t iColumn, std::int16_t iRow) const {
    return m_asStrat.at(static_cast<std::size_t>(iColumn)).at(static_cast<std::size_t>(iRow));
}
void clsOffStrategyModel::SetStratBox(std::int16_t iColumn, std::int16_t iRow, const std::string& sText) {
    m_asStrat.at(static_cast<std::size_t>(iColumn)).at(static_cast<std::size_t>(iRow)) = sText;
}

// Adds up with ShownTotal, whereas CheckBoxes uses CheckedTotal: these figures are for display and
// do not decide whether Save goes ahead.
void clsOffStrategyModel::SumFields() {
    for (std::int16_t t = 1; t <= kPlayTypes; ++t) {
        modStrategyBoxes::ShownTotal total;
        for (std::int16_t f = 1; f <= kFormations; ++f)
            total.Add(FormBox(f, t));
        m_alFormTotal[static_cast<std::size_t>(t)] = total.lTotal;
    }
    for (std::int16_t c = 1; c <= kStratColumns; ++c) {
        modStrategyBoxes::ShownTotal total;
        for (std::int16_t r = 1; r <= StratRows(c); ++r)
            total.Add(StratBox(c, r));
        m_alStratTotal[static_cast<std::size_t>(c)] = total.lTotal;
    }
}

std::string clsOffStrategyModel::TogglePicture() const { return modStrategyBoxes::TogglePicture(m_iUsePlayBook); }

// A formation outside 1 to 15, or a missing team, leaves the previous selection, diagram and
// figures in place.
void clsOffStrategyModel::SelectFormation(std::int16_t iFormation) {
    if (!m_pTeam || iFormation < 1 || iFormation > kFormations)
        return;
    m_iFormation = iFormation;
    modOffPlayDiag::PlaceOffFormation(m_oDiagram, iFormation, m_sTeamId, 0);
    modOffPlayDiag::ShowOffFormationStats(iFormation, m_sTeamId, m_oStats);
}

// Any non-zero value turns to 0. The team keeps its old setting until Save.
void clsOffStrategyModel::ToggleUsePlayBook() { m_iUsePlayBook = m_iUsePlayBook == 0 ? 1 : 0; }

bool clsOffStrategyModel::Suggest() {
    if (!m_pTeam)
        return false;
    // A reference, so FillSavedOffMix fills the stored mix itself. Both branches below change the
    // team at once, so a later Reset shows the suggestion and not the earlier percentages.
    modGlobals::SavedOffMix& mix = modGlobals::g_SavedOffMix[m_sTeamId];
    if (mix.iSaved == 0) {
        modFormations::GenerateOffStrategy(m_sTeamId);
        modFormations::FillSavedOffMix(*m_pTeam, mix);
    } else {
        modFormations::WriteSavedOffMix(mix, *m_pTeam, true);
    }
    LoadOffOptions();
    return true;
}

void clsOffStrategyModel::Reset() { LoadOffOptions(); }

// Within each group the number checks come before the totals, so a total is computed only from
// boxes that passed IsNumber. With several mistakes the order of the checks decides which message
// appears.
std::string clsOffStrategyModel::CheckBoxes() const {
    // Carrier and target boxes: the inside column first, then row by row.
    for (std::int16_t r = 1; r <= StratRows(1); ++r)
        if (!IsNumber(StratBox(1, r)))
            return StratNumberMessage(1);
    // Going across the columns first means a bad box in column 5, row 1 is reported before one in
    // column 2, row 3.
    for (std::int16_t r = 1; r <= kStratRows; ++r)
        for (std::int16_t c = 2; c <= kStratColumns; ++c)
            if (!IsNumber(StratBox(c, r)))
                return StratNumberMessage(c);
    for (std::int16_t c = 1; c <= kStratColumns; ++c) {
        modStrategyBoxes::CheckedTotal total;
        for (std::int16_t r = 1; r <= StratRows(c); ++r)
            total.Add(StratBox(c, r));
        if (total.dTotal != 100)
            return StratTotalMessage(c);
    }
    // Formation by formation: a bad long pass box of formation 1 is reported before a bad inside
    // run box of formation 2.
    for (std::int16_t f = 1; f <= kFormations; ++f)
        for (std::int16_t t = 1; t <= kPlayTypes; ++t)
            if (!IsNumber(FormBox(f, t)))
                return FormNumberMessage(t);
    for (std::int16_t t = 1; t <= kPlayTypes; ++t) {
        modStrategyBoxes::CheckedTotal total;
        for (std::int16_t f = 1; f <= kFormations; ++f)
            total.Add(FormBox(f, t));
        if (total.dTotal != 100)
            return FormTotalMessage(t);
    }
    return {};
}

// All checks run before the first setter, so a refused save leaves the team untouched and the
// typed text in place for correction.
bool clsOffStrategyModel::Save() {
    if (!m_pTeam)
        return false;
    if (const std::string sMessage = CheckBoxes(); !sMessage.empty()) {
        modGlobalFunctions::ShowMessage(sMessage);
        return false;
    }
    for (std::int16_t c = 1; c <= kStratColumns; ++c)
        for (std::int16_t r = 1; r <= StratRows(c); ++r) {
            // The same mapping as in LoadOffOptions, so each box goes back to the share it was
            // read from.
            const StratCell cell = StratCellOf(c, r);
            ((*m_pTeam).*cell.set)(cell.iArg, Value(StratBox(c, r)));
        }
    for (std::int16_t f = 1; f <= kFormations; ++f)
        for (std::int16_t t = 1; t <= kPlayTypes; ++t)
            ((*m_pTeam).*kFormColumns[static_cast<std::size_t>(t)].set)(f, Value(FormBox(f, t)));
    m_pTeam->iUseOffPlaybook = m_iUsePlayBook;
    modGlobalFunctions::ShowMessage("Changes saved.");
    return true;
}
