/*
 * Holds one team's defensive strategy as editable box texts and moves it between the team and the
 * screen. LoadDefensiveStrategy must come first, since it sets the team that loading, suggesting
 * and saving work on. Edits stay in the boxes until Save has passed them through CheckBoxes, while
 * Suggest changes the team at once and then refills the boxes. Formation, coverage and blitzer
 * rows, like the focus columns, count from 1, so index 0 of the tables is a filler.
 */
#include "playbook/clsDefStrategyModel.h"

#include "common/modGlobalFunctions.h"
#include "core/clsTeam.h"
#include "core/modGlobals.h"
#include "playbook/clsFormationMixModel.h"
#include "playbook/modFormations.h"
#include "playbook/modStrategyBoxes.h"
#include "platform/Numbers.h"

namespace {

using modDefFocus::eDefColumn;
using modDefFocus::eDefType;
using modStrategyBoxes::IsNumber;
using modStrategyBoxes::Value;

// A focus's formation mix in the team, by screen column.
struct FormColumn {
    // The mix is read as double but written as a 16-bit whole number, which is why these boxes are
    // filled through Num and the coverage boxes through std::to_string.
    double (clsTeam::*get)(std::int16_t) const;
    void (clsTeam::*set)(std::int16_t, std::int16_t);
};
// Screen columns run normal, run, pass, whereas iDefType runs normal, pass, run. The two numbers
// must not be swapped: column 2 is the run mix here, but iDefType 2 is the pass focus. Entry 0
// holds null member pointers and must not be called.
const std::array<FormColumn, 4> kFormColumns = {{{nullptr, nullptr},
                                                 {&clsTeam::GetDefNorm, &clsTeam::SetDefNorm},
                                                 {&clsTeam::GetDefRun, &clsTeam::SetDefRun},
                                                 {&clsTeam::GetDefPass, &clsTeam::SetDefPass}}};
const FormColumn& FormColumnOf(eDefColumn c) { return kFormColumns[static_cast<std::size_t>(c)]; }

// A coverage row's value in the team, by iDefType.
struct CoverRow {
    std::int16_t (clsTeam::*get)(std::int16_t) const;
    void (clsTeam::*set)(std::int16_t, std::int16_t);
};
// The row order is a rule CheckBoxes relies on: rows 1 to 4 are the blitz kinds it sums together,
// rows 5 and 6 are man and zone. A row moved here would be summed in the wrong group.
const std::array<CoverRow, 7> kCoverValues = {{{nullptr, nullptr},
                                             {&clsTeam::GetBlitz1, &clsTeam::SetBlitz1},
                                             {&clsTeam::GetBlitz2, &clsTeam::SetBlitz2},
                                             {&clsTeam::GetBlitzMore, &clsTeam::SetBlitzMore},
                                             {&clsTeam::GetZoneBlitz, &clsTeam::SetZoneBlitz},
                                             {&clsTeam::GetMan, &clsTeam::SetMan},
                                             {&clsTeam::GetZone, &clsTeam::SetZone}}};

// The focus words of the messages, by iDefType.
constexpr std::array<const char*, 4> kFocusWords = {"", "normal", "target pass", "target run"};
std::string Words(eDefType t) { return kFocusWords[static_cast<std::size_t>(t)]; }

std::string FormNumberMessage(eDefType t) {
    constexpr std::array<const char*, 4> kWords = {"", "normal", "defend pass", "defend run"};
    return std::string("Please enter a valid number(0-100) for each ") + kWords[static_cast<std::size_t>(t)] +
           " formation item.";
}
std::string FormTotalMessage(eDefType t) {
    constexpr std::array<const char*, 4> kMessages = {
        "", "The total percentage must equal 100% for normal defensive formations.",
        "The total percentage must equal 100% for formations targeting pass plays.",
        "The total percentage must equal 100% for formations targeting running plays."};
    return kMessages[static_cast<std::size_t>(t)];
}

// Decides which focus is reported first when several are wrong. It follows iDefType, not the
// screen columns, so each box lookup goes through ColumnOf.
constexpr std::array<eDefType, 3> kCheckOrder = {eDefType::Normal, eDefType::TargetPass, eDefType::TargetRun};

std::string Num(double d) { return platform::FormatNumber(d); }

} // namespace

// Starts from a fresh model so that nothing of the team shown before survives. With an unknown id
// the boxes stay in that fresh state and m_pTeam stays empty, which turns Suggest and Save into
// calls that return false.
void clsDefStrategyModel::LoadDefensiveStrategy(const std::string& sTeamId) {
    *this = clsDefStrategyModel();
    m_sTeamId = sTeamId;
    m_pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!m_pTeam)
        return;
    m_iUsePlayBook = m_pTeam->iUseDefPlaybook;
    LoadTeamStrategy();
    // The dots follow the team's own front; "4-3" stands for an unset one.
    const std::string sFront = modFormations::GetDefPhilosophyName(m_pTeam->iDefense);
    // Finds the front's number by comparing names. The loop ends at 7 without testing it, so 7 is
    // also the result when none of the first six names matches; if two numbers share a name, the
    // lower one wins.
    std::int16_t iFront = 1;
    while (iFront < 7 && modFormations::GetDefPhilosophyName(iFront) != sFront)
        ++iFront;
    m_aiFit.assign(kFormations + 1, 1);
    for (std::int16_t f = 1; f <= kFormations; ++f)
        m_aiFit[static_cast<std::size_t>(f)] = modFormations::GetDefFormationFit(iFront, f);
    LoadDefOptions();
    // The formation with the highest normal percentage; the other focuses play no part.
    std::vector<double> adScores(kFormations + 1, 0.0);
    // The scores come from the team itself, not from the box texts. Entry 0 keeps its 0.0 because
    // no formation has that number.
    for (std::int16_t f = 1; f <= kFormations; ++f)
        adScores[static_cast<std::size_t>(f)] = m_pTeam->GetDefNorm(f);
    SelectFormation(clsFormationMixModel::HighestScoreRow(adScores));
}

// Needs a loaded team: unlike LoadDefOptions it does not test m_pTeam before using it.
void clsDefStrategyModel::LoadTeamStrategy() {
    m_sPhilosophy = modFormations::GetDefPhilosophyName(m_pTeam->iDefense);
    const std::int16_t iGames = m_pTeam->TeamStats()->Games;
    const clsPlayTrackerList& trackers = modGlobals::g_aoDefTrackers[m_pTeam->Id];
    for (std::int16_t c = 1; c <= kColumns; ++c) {
        const auto column = static_cast<eDefColumn>(c);
        const clsPlayTracker track = trackers.GetPlayTrack(0, modDefFocus::Index(modDefFocus::PlayTypeOf(column)));
        m_asFocusYards[static_cast<std::size_t>(c)] =
            Num(track.GetTotalYardsPerPlay()) + " yapp, " + Num(track.GetTotalYardsPerGame(iGames)) + " yapg";
    }
}

// Overwrites every box with the team's values, so unsaved texts are lost. The playbook switch and
// the chosen formation are left alone.
void clsDefStrategyModel::LoadDefOptions() {
    if (!m_pTeam)
        return;
    for (std::int16_t c = 1; c <= kColumns; ++c) {
        const auto column = static_cast<eDefColumn>(c);
        for (std::int16_t f = 1; f <= kFormations; ++f)
            SetFormBox(f, column, Num(((*m_pTeam).*FormColumnOf(column).get)(f)));
        // Coverage values are filed in the team by iDefType, while each formation mix has an
        // accessor of its own, hence the conversion for this half only.
        const std::int16_t iDefType = modDefFocus::Index(modDefFocus::DefTypeOf(column));
        for (std::int16_t r = 1; r <= kCoverRows; ++r)
            SetCoverBox(r, column, std::to_string(((*m_pTeam).*kCoverValues[static_cast<std::size_t>(r)].get)(iDefType)));
    }
    for (std::int16_t p = 1; p <= kBlitzers; ++p)
        SetBlitzerBox(p, std::to_string(m_pTeam->GetBlitzPos(p)));
    SumFields();
}

// The box accessors index with at(), so a row or column beyond the tables throws
// std::out_of_range; a negative one does too, as the cast makes it huge.
const std::string& clsDefStrategyModel::FormBox(std::int16_t iFormation, eDefColumn c) const {
    return m_asForm.at(static_cast<std::size_t>(iFormation)).at(static_cast<std::size_t>(c));
}
// Leaves the column total as it was; SumFields has to run afterwards to bring it up to date.
void clsDefStrategyModel::SetFormBox(std::int16_t iFormation, eDefColumn c, const std::string& sText) {
    m_asForm.at(static_cast<std::size_t>(iFormation)).at(static_cast<std::size_t>(c)) = sText;
}
const std::string& clsDefStrategyModel::CoverBox(std::int16_t iRow, eDefColumn c) const {
    return m_asCover.at(static_cast<std::size_t>(iRow)).at(static_cast<std::size_t>(c));
}
void clsDefStrategyModel::SetCoverBox(std::int16_t iRow, eDefColumn c, const std::string& sText) {
    m_asCover.at(static_cast<std::size_t>(iRow)).at(static_cast<std::size_t>(c)) = sText;
}
const std::string& clsDefStrategyModel::BlitzerBox(std::int16_t iPos) const {
    return m_asBlitzer.at(static_cast<std::size_t>(iPos));
}
void clsDefStrategyModel::SetBlitzerBox(std::int16_t iPos, const std::string& sText) {
    m_asBlitzer.at(static_cast<std::size_t>(iPos)) = sText;
}

// Totals the formation columns for display only. CheckBoxes adds the texts again with its own
// CheckedTotal, so m_alFormTotal has no say in whether Save succeeds.
void clsDefStrategyModel::SumFields() {
    for (std::int16_t c = 1; c <= kColumns; ++c) {
        modStrategyBoxes::ShownTotal total;
        for (std::int16_t f = 1; f <= kFormations; ++f)
            total.Add(FormBox(f, static_cast<eDefColumn>(c)));
        m_alFormTotal[static_cast<std::size_t>(c)] = total.lTotal;
    }
}

std::string clsDefStrategyModel::TogglePicture() const { return modStrategyBoxes::TogglePicture(m_iUsePlayBook); }

// A number outside the formations, or a model without a team, leaves the previous choice, diagram
// and statistics in place.
void clsDefStrategyModel::SelectFormation(std::int16_t iFormation) {
    if (!m_pTeam || iFormation < 1 || iFormation > kFormations)
        return;
    m_iFormation = iFormation;
    modDefPlayDiag::PlaceDefFormation(m_oDiagram, iFormation, m_sTeamId, 0);
    modDefPlayDiag::ShowDefFormationStats(iFormation, m_sTeamId, m_oStats);
}

// Any value other than 0 becomes 0. The team learns of the change only in Save.
void clsDefStrategyModel::ToggleUsePlayBook() { m_iUsePlayBook = m_iUsePlayBook == 0 ? 1 : 0; }

bool clsDefStrategyModel::Suggest() {
    if (!m_pTeam)
        return false;
    modGlobals::SavedDefMix& mix = modGlobals::g_SavedDefMix[m_sTeamId];
    // With no mix kept yet, one is generated into the team and then copied from there, so the copy
    // must come second. Otherwise the kept mix is written back to the team and nothing new is
    // generated.
    if (mix.iSaved == 0) {
        modFormations::GenerateDefStrategy(m_sTeamId);
        modFormations::FillSavedDefMix(*m_pTeam, mix);
    } else {
        modFormations::WriteSavedDefMix(mix, *m_pTeam, true);
    }
    LoadDefOptions();
    return true;
}

// Goes back to what the team holds now. After Suggest that is the suggested mix, not the values
// from before it.
void clsDefStrategyModel::Reset() { LoadDefOptions(); }

// Returns the message of the first failed test, or an empty text when all pass. Each group of
// boxes is tested for numbers before its sum is judged, so a total is never compared while one of
// its boxes holds other text.
std::string clsDefStrategyModel::CheckBoxes() const {
    // Coverage boxes: row by row, each row in the iDefType order.
    for (std::int16_t r = 1; r <= kCoverRows; ++r)
        for (eDefType t : kCheckOrder)
            if (!IsNumber(CoverBox(r, modDefFocus::ColumnOf(t))))
                return "Please enter a valid number(0-100) for each " + Words(t) + " strategy item";
    // Sums the coverage rows iFirst to iLast of one focus. Blitz shares of 20, 10, 5 and 5 make
    // 40, which passes and leaves 60 for snaps without a blitz.
    auto total = [this](eDefType t, std::int16_t iFirst, std::int16_t iLast) {
        modStrategyBoxes::CheckedTotal sum;
        for (std::int16_t r = iFirst; r <= iLast; ++r)
            sum.Add(CoverBox(r, modDefFocus::ColumnOf(t)));
        return sum.dTotal;
    };
    // The four blitz kinds may leave a share without a blitz; above 100 they may not.
    for (eDefType t : kCheckOrder)
        if (total(t, 1, 4) > 100)
            return "You cannot allocate over 100% for the four blitzing options in " + Words(t) + " defensive focus.";
    // Man and zone must fill the whole 100, because clsDefGameplan::ChooseDefPlay rolls against
    // the man share only and takes zone for the remainder. Man 60 with zone 30 is refused.
    for (eDefType t : kCheckOrder)
        if (total(t, 5, 6) != 100)
            return "The percentage of playing man and zone defense must equal 100% in " + Words(t) +
                   " defensive focus.";
    // The blitzer shares have no focus: one set of eight serves all three columns, so it is summed
    // once.
    modStrategyBoxes::CheckedTotal blitzers;
    for (std::int16_t p = 1; p <= kBlitzers; ++p) {
        if (!IsNumber(BlitzerBox(p)))
            return "Please enter a valid number(0-100) for each strategy item";
        blitzers.Add(BlitzerBox(p));
    }
    if (blitzers.dTotal != 100)
        return "The percentage of blitzing for all eight positions must equal 100%.";
    for (std::int16_t f = 1; f <= kFormations; ++f)
        for (eDefType t : kCheckOrder)
            if (!IsNumber(FormBox(f, modDefFocus::ColumnOf(t))))
                return FormNumberMessage(t);
    for (eDefType t : kCheckOrder) {
        modStrategyBoxes::CheckedTotal sum;
        for (std::int16_t f = 1; f <= kFormations; ++f)
            sum.Add(FormBox(f, modDefFocus::ColumnOf(t)));
        if (sum.dTotal != 100)
            return FormTotalMessage(t);
    }
    return {};
}

// All or nothing: the team is not touched until every box has passed, so a refused save leaves
// both the old strategy and the typed texts as they were.
bool clsDefStrategyModel::Save() {
    if (!m_pTeam)
        return false;
    if (const std::string sMessage = CheckBoxes(); !sMessage.empty()) {
        modGlobalFunctions::ShowMessage(sMessage);
        return false;
    }
    for (std::int16_t c = 1; c <= kColumns; ++c) {
        const auto column = static_cast<eDefColumn>(c);
        const std::int16_t iDefType = modDefFocus::Index(modDefFocus::DefTypeOf(column));
        for (std::int16_t r = 1; r <= kCoverRows; ++r)
            ((*m_pTeam).*kCoverValues[static_cast<std::size_t>(r)].set)(iDefType, Value(CoverBox(r, column)));
        for (std::int16_t f = 1; f <= kFormations; ++f)
            ((*m_pTeam).*FormColumnOf(column).set)(f, Value(FormBox(f, column)));
    }
    for (std::int16_t p = 1; p <= kBlitzers; ++p)
        m_pTeam->SetBlitzPos(p, Value(BlitzerBox(p)));
    m_pTeam->iUseDefPlaybook = m_iUsePlayBook;
    modGlobalFunctions::ShowMessage("Changes saved.");
    return true;
}
