/*
 * Holds one game plan as editable text and moves it between the team's plan list and the form.
 * Load must come first, since the team number is 0 until then; it fills the team panel and the
 * plan list, then hands over to ShowPlan. Picking a plan or a situation reloads the grid from the
 * stored plan and sums it again. Typed cells stay in the model until Save has checked them and
 * MassUpdateGameplan writes them back. Toggle differs: it changes the team's active plan at once.
 */
#include "playbook/clsGameplanModel.h"

#include "common/modGlobalFunctions.h"
#include "core/modGlobals.h"
#include "persistence/modGameFlows.h"
#include "platform/Numbers.h"
#include "playbook/modDefGameplan.h"
#include "playbook/modFormations.h"
#include "playbook/modGameplan.h"

#include <limits>

namespace {

// Stands last in each band's combo, so its item index equals BandSize; SituationCode and
// SituationIndex rely on that place and not on the text.
constexpr const char* kNoPreference = "No preference";

// The items of a band's combo by code 1 upward.
const std::vector<std::string>& BandItems(bool bOffense, int iBand) {
    static const std::vector<std::string> kOffField = {"Own red zone", "Own 20 to FG range", "FG range to goal line"};
    static const std::vector<std::string> kDefField = {"Opp red zone", "Opp 20 to FG range", "FG range to goal line"};
    static const std::vector<std::string> kScore = {"Winning", "Tied", "Losing by 3 or less", "Losing by 4 or more"};
    static const std::vector<std::string> kTime = {"First 3 quarters", "4th quarter", "Final 2 minutes/OT"};
    // The side matters for the field band alone; score and time share one list between offence and
    // defence.
    if (iBand == clsGameplanModel::kField)
        return bOffense ? kOffField : kDefField;
    return iBand == clsGameplanModel::kScore ? kScore : kTime;
}

// Must equal the length of the matching list in BandItems. The number doubles as the index of the
// "No preference" item, so a list that grows without it would map that item to a wrong code.
int BandSize(int iBand) { return iBand == clsGameplanModel::kScore ? 4 : 3; }

// Text that reads as no number counts as 0. During a save this agrees with the grid, because
// SumAll has already turned such cells into "0".
std::int16_t CellValue(const std::string& s) { return modGlobalFunctions::ParseTypedInt16(s).value_or(0); }

} // namespace

clsGameplanModel::clsGameplanModel(bool bOffense) : m_bOffense(bOffense) {
    if (m_bOffense)
        m_asResultCaptions = {"Inside run", "Outside run", "Short pass", "Medium pass", "Long pass"};
    else
        m_asResultCaptions = {"Target run", "Normal", "Target pass"};
    // One result per caption: LoadTeamPanel loops over this size, so it fixes whether play types 1
    // to 5 or 1 to 3 are read.
    m_asResults.assign(m_asResultCaptions.size(), std::string());
}

// Columns run from the longest distance to the shortest within a down. Column 6 gives down 5 / 4 +
// 1 = 2 and distance 4 - 5 % 4 = 3, so "2 & 7-12". Distance codes start at 1, which is why element
// 0 is blank.
std::string clsGameplanModel::ColumnCaption(int iColumn) {
    static const char* const kDistances[5] = {"", "< 3", "3-6", "7-12", "> 12"};
    return std::to_string(ColumnDown(iColumn)) + " & " + kDistances[ColumnDistance(iColumn)];
}

// iRow must lie within 1 to Rows(), as the array is indexed without a check.
std::string clsGameplanModel::RowCaption(int iRow) const {
    static const char* const kOff[5] = {"Inside run %", "Outside run %", "Short pass %", "Medium pass %", "Long pass %"};
    static const char* const kDef[3] = {"Target run %", "Normal %", "Target pass %"};
    return m_bOffense ? kOff[iRow - 1] : kDef[iRow - 1];
}

std::vector<std::string> clsGameplanModel::SituationItems(int iBand) const {
    // A copy, because the list behind the reference is static and shared; appending to it directly
    // would add another item on each call.
    std::vector<std::string> items = BandItems(m_bOffense, iBand);
    items.emplace_back(kNoPreference);
    return items;
}

// Turns a combo index into a stored code. In the score band items 0 to 3 give codes 1 to 4, item 4
// gives 0 for "No preference", and -1 or 5 gives -1, which SelectSituation ignores.
std::int16_t clsGameplanModel::SituationCode(int iBand, int iItem) {
    if (iItem < 0 || iItem > BandSize(iBand))
        return -1;
    return static_cast<std::int16_t>(iItem == BandSize(iBand) ? 0 : iItem + 1);
}

// The inverse of SituationCode: in the score band code 2 is item 1 and code 0 is item 4.
int clsGameplanModel::SituationIndex(int iBand) const {
    const std::int16_t iCode = Situation(iBand);
    return iCode == 0 ? BandSize(iBand) : iCode - 1;
}

// Tests the list pointer before asking it, so a team without a list simply has no plan.
// LoadSituation and Save depend on this answer before they dereference the list and the plan.
bool clsGameplanModel::PlanExists(std::int16_t iId) const {
    return m_bOffense ? modGameplan::OffGameplans(m_iTeam) && modGameplan::OffGameplans(m_iTeam)->Exists(iId)
                      : modGameplan::DefGameplans(m_iTeam) && modGameplan::DefGameplans(m_iTeam)->Exists(iId);
}

// Returns a reference into the team's own record, so assigning to the result, as Toggle and Create
// do, changes the team.
std::int16_t& clsGameplanModel::ActivePlan() const {
    static std::int16_t iNoTeam = 0;
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (!pTeam) {
        // Reset on each call, so that a value written through an earlier reference is not read
        // back as an active plan.
        iNoTeam = 0;
        return iNoTeam;
    }
    return m_bOffense ? pTeam->iOffGameplan : pTeam->iDefGameplan;
}

void clsGameplanModel::Load(std::int16_t iTeam) {
    m_iTeam = iTeam;
    LoadTeamPanel();
    // No display yet: the situation must be set first, and ShowPlan at the end loads the grid.
    LoadGameplanOptions(false);
    // Set before the grid is read. On offence this means "Own 20 to FG range", "Tied" and "First 3
    // quarters".
    m_aiSituation = {2, 2, 1};
    LoadSituation();
    // As if the user had picked the plan the combo shows.
    ShowPlan(m_iGameplan);
}

void clsGameplanModel::LoadTeamPanel() {
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (!pTeam)
        return;
    m_sPhilosophy = m_bOffense ? modFormations::GetOffPhilosophyName(pTeam->iOffense)
                               : modFormations::GetDefPhilosophyName(pTeam->iDefense);
    const std::int16_t iGames = pTeam->TeamStats() ? pTeam->TeamStats()->Games : 0;
    // The tracker arrays are indexed by team number, so a number outside the slots leaves the
    // default tracker in use instead of reading past the array.
    const bool bSlot = m_iTeam >= 1 && m_iTeam < static_cast<std::int16_t>(modGlobals::kTeamSlots);
    for (std::size_t i = 0; i < m_asResults.size(); ++i) {
        // Types count from 1 in caption order: on offence 1 and 2 are the runs and take rushing
        // figures, 3 to 5 are the passes and take passing figures.
        const auto iType = static_cast<std::int16_t>(i + 1);
        clsPlayTracker t;
        if (bSlot)
            t = (m_bOffense ? modGlobals::g_aoOffTrackers[m_iTeam] : modGlobals::g_aoDefTrackers[m_iTeam])
                    .GetPlayTrack(0, iType);
        using platform::FormatNumber;
        if (!m_bOffense)
            m_asResults[i] = FormatNumber(t.GetTotalYardsPerPlay()) + " yapp, " +
                             FormatNumber(t.GetTotalYardsPerGame(iGames)) + " yapg";
        else if (iType <= 2)
            m_asResults[i] = FormatNumber(t.GetRushYardsPerCarry()) + " ypc, " +
                             FormatNumber(t.GetRushYardsPerGame(iGames)) + " ypg";
        else
            m_asResults[i] = FormatNumber(t.GetPassYardsPerAttempt()) + " ypa, " +
                             FormatNumber(t.GetPassYardsPerGame(iGames)) + " ypg";
    }
}

// Rebuilds the combo from the team's list and chooses an entry. The previous choice is dropped, so
// a caller that wants to keep one must remember its Id, as Save does.
void clsGameplanModel::LoadGameplanOptions(bool bShow) {
    m_plans.clear();
    m_iGameplan = 0;
    m_iPlanIndex = -1;
    const std::int16_t iActive = ActivePlan();
    // Generic because the offensive and defensive lists are different types. A null list adds
    // nothing and leaves the combo empty.
    auto add = [&](const auto* pList) {
        if (!pList)
            return;
        for (const auto& pPlan : *pList) {
            m_plans.push_back({pPlan->Id, pPlan->GetName()});
            // The zero test keeps the first match, so a later entry with the same Id would not
            // move the selection.
            if (pPlan->Id == iActive && m_iGameplan == 0) {
                m_iGameplan = pPlan->Id;
                m_iPlanIndex = static_cast<int>(m_plans.size()) - 1;
            }
        }
    };
    if (m_bOffense)
        add(modGameplan::OffGameplans(m_iTeam));
    else
        add(modGameplan::DefGameplans(m_iTeam));
    // Must be decided before the fallback below: a plan shown merely because it is first in the
    // list is not the active one.
    m_bToggleLit = m_iGameplan != 0;
    if (m_iGameplan == 0 && !m_plans.empty()) {
        m_iGameplan = m_plans.front().Id;
        m_iPlanIndex = 0;
    }
    m_sName = m_iPlanIndex >= 0 ? m_plans[static_cast<std::size_t>(m_iPlanIndex)].sName : std::string();
    if (bShow)
        ShowPlan(m_iGameplan);
}

// Selects by Id and refreshes everything that depends on the plan. An Id that is not in m_plans
// leaves the selection as it was, but the toggle, grid and totals are still refreshed.
void clsGameplanModel::ShowPlan(std::int16_t iId) {
    for (std::size_t i = 0; i < m_plans.size(); ++i)
        if (m_plans[i].Id == iId) {
            m_iGameplan = iId;
            m_iPlanIndex = static_cast<int>(i);
            m_sName = m_plans[i].sName;
        }
    // The zero test matters without plans: shown plan 0 would equal an active plan of 0 and light
    // the toggle.
    m_bToggleLit = m_iGameplan != 0 && ActivePlan() == m_iGameplan;
    LoadSituation();
    SumAll();
}

// An index outside the list, such as -1 for no selection, changes nothing.
void clsGameplanModel::SelectPlan(int iIndex) {
    if (iIndex < 0 || iIndex >= static_cast<int>(m_plans.size()))
        return;
    ShowPlan(m_plans[static_cast<std::size_t>(iIndex)].Id);
}

// Changing the situation reads the grid again from the stored plan, so cells typed for the
// previous situation and not saved are replaced.
void clsGameplanModel::SelectSituation(int iBand, int iItem) {
    const std::int16_t iCode = SituationCode(iBand, iItem);
    if (iBand < kField || iBand > kTime || iCode < 0)
        return;
    // Bands are numbered 3 to 5 but stored from 0, so kTime lands in element 2.
    m_aiSituation.at(static_cast<std::size_t>(iBand - kField)) = iCode;
    LoadSituation();
    SumAll();
}

void clsGameplanModel::LoadTeamBoxes() {
    const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam);
    if (!m_bOffense || !pTeam)
        return;
    m_sFourthDown = std::to_string(pTeam->iFourthDown);
    // The box shows the stored value plus 18, so 32 appears as "50"; a stored 0 is the exception
    // and appears as "0". Save subtracts the same 18, so the two must change together.
    m_sMaxFG = pTeam->iMaxFG == 0 ? "0" : std::to_string(pTeam->iMaxFG + 18);
}

void clsGameplanModel::LoadSituation() {
    // Comes before the plan check, so the team's boxes are refreshed even when there is no plan to
    // show; the cells then keep their text.
    LoadTeamBoxes();
    if (!PlanExists(m_iGameplan))
        return;
    // A band at "No preference" shows its first value.
    const int iField = Situation(kField) == 0 ? 1 : Situation(kField);
    const int iScore = Situation(kScore) == 0 ? 1 : Situation(kScore);
    const int iTime = Situation(kTime) == 0 ? 1 : Situation(kTime);
    for (int c = 1; c <= kColumns; ++c) {
        // Column 7, for example, is down 2 and distance code 2. MassUpdateGameplan uses the same
        // mapping, so each value returns to the place it was read from.
        const int d = ColumnDown(c), k = ColumnDistance(c);
        if (m_bOffense) {
            const auto p = modGameplan::OffGameplans(m_iTeam)->ItemById(m_iGameplan);
            // The order here is the row order of RowCaption and the argument order
            // MassUpdateGameplan passes on. Changing one alone would save percentages under
            // another play type.
            const std::int16_t aiValues[5] = {
                p->GetOffGameplanIR(d, k, iField, iScore, iTime), p->GetOffGameplanOR(d, k, iField, iScore, iTime),
                p->GetOffGameplanSP(d, k, iField, iScore, iTime), p->GetOffGameplanMP(d, k, iField, iScore, iTime),
                p->GetOffGameplanLP(d, k, iField, iScore, iTime)};
            for (int r = 1; r <= 5; ++r) SetCell(r, c, std::to_string(aiValues[r - 1]));
        } else {
            const auto p = modGameplan::DefGameplans(m_iTeam)->ItemById(m_iGameplan);
            const std::int16_t aiValues[3] = {p->GetDefGameplanRun(d, k, iField, iScore, iTime),
                                              p->GetDefGameplanNormal(d, k, iField, iScore, iTime),
                                              p->GetDefGameplanPass(d, k, iField, iScore, iTime)};
            for (int r = 1; r <= 3; ++r) SetCell(r, c, std::to_string(aiValues[r - 1]));
        }
    }
}

// Totals one column and repairs its text on the way. Cells "40", "x" and "60" become "40", "0" and
// "60" with total "100".
void clsGameplanModel::SumFields(int iColumn) {
    if (iColumn < 1 || iColumn > kColumns)
        return;
    long lSum = 0;
    for (int r = 1; r <= Rows(); ++r) {
        // A reference, so the replacement below lands in the grid and the user sees what was
        // counted.
        std::string& s = m_asCells.at(Index(r, iColumn));
        // A number outside 16 bits is no number either.
        if (const auto v = modGlobalFunctions::ParseTypedInt16(s))
            lSum += *v;
        else
            s = '0';
    }
    m_asTotals.at(static_cast<std::size_t>(iColumn)) = std::to_string(lSum);
}

void clsGameplanModel::SumAll() {
    for (int c = 1; c <= kColumns; ++c) SumFields(c);
}

// Writes the twelve columns to every situation the codes cover. Codes 0, 2, 1 cover fields 1 to 3,
// score 2 and time 1: three situations with twelve columns each, so 36 writes. The caller must
// have confirmed the plan with PlanExists, since the list is dereferenced unchecked.
void clsGameplanModel::MassUpdateGameplan(std::int16_t iField, std::int16_t iScore, std::int16_t iTime) {
    const int iField1 = iField == 0 ? 1 : iField, iFieldN = iField == 0 ? 3 : iField;
    const int iScore1 = iScore == 0 ? 1 : iScore, iScoreN = iScore == 0 ? 4 : iScore;
    const int iTime1 = iTime == 0 ? 1 : iTime, iTimeN = iTime == 0 ? 3 : iTime;
    const auto pOff = m_bOffense ? modGameplan::OffGameplans(m_iTeam)->ItemById(m_iGameplan) : nullptr;
    const auto pDef = m_bOffense ? nullptr : modGameplan::DefGameplans(m_iTeam)->ItemById(m_iGameplan);
    for (int f = iField1; f <= iFieldN; ++f)
        for (int s = iScore1; s <= iScoreN; ++s)
            for (int t = iTime1; t <= iTimeN; ++t)
                for (int c = 1; c <= kColumns; ++c) {
                    const int d = ColumnDown(c), k = ColumnDistance(c);
                    if (pOff)
                        pOff->SetOffGameplan(d, k, f, s, t, CellValue(Cell(1, c)), CellValue(Cell(2, c)),
                                             CellValue(Cell(3, c)), CellValue(Cell(4, c)), CellValue(Cell(5, c)));
                    else if (pDef)
                        pDef->SetDefGameplan(d, k, f, s, t, CellValue(Cell(1, c)), CellValue(Cell(2, c)),
                                             CellValue(Cell(3, c)));
                }
}

bool clsGameplanModel::Save() {
    // A cell still being typed in counts as if it had been left.
    SumAll();
    // Comparing text is enough, because SumFields writes each total with std::to_string and so 100
    // has one spelling.
    for (int c = 1; c <= kColumns; ++c)
        if (Total(c) != "100") {
            modGlobalFunctions::ShowMessage(kNotHundred);
            return false;
        }
    // Parsed values wait here until the name check has passed too, so a refusal leaves the team
    // unchanged.
    std::int16_t iFourthDown = 0, iMaxFG = 0;
    if (m_bOffense) {
        const auto v4th = modGlobalFunctions::ParseTypedInt16(m_sFourthDown);
        if (!v4th) {
            modGlobalFunctions::ShowMessage(kNoFourthDown);
            return false;
        }
        const auto vFG = modGlobalFunctions::ParseTypedInt16(m_sMaxFG);
        // The subtraction is done in int, so the range can be tested before narrowing. The lowest
        // number accepted is -32750, which gives -32768.
        if (!vFG || *vFG - 18 < std::numeric_limits<std::int16_t>::min()) {
            modGlobalFunctions::ShowMessage(kNoMaxFG);
            return false;
        }
        iFourthDown = *v4th;
        // Kept as the box reads: 0 stores -18, which shows as 0 again.
        iMaxFG = static_cast<std::int16_t>(*vFG - 18);
    }

    // The plan's name goes into the save file (and a plan's file), which keep
    // Windows-1252 only: a typed name they cannot hold is refused before
    // anything is written.
    if (PlanExists(m_iGameplan) && !m_sName.empty()) {
        const std::string sHeld = m_bOffense ? modGameplan::OffGameplans(m_iTeam)->ItemById(m_iGameplan)->GetName()
                                             : modGameplan::DefGameplans(m_iTeam)->ItemById(m_iGameplan)->GetName();
        // An unchanged name skips the check, so a plan can be saved under the name it already
        // holds.
        if (m_sName != sHeld)
            if (const std::string sRefusal = modGameFlows::CheckTypedText("game plan's name", m_sName);
                !sRefusal.empty()) {
                modGlobalFunctions::ShowMessage(sRefusal);
                return false;
            }
    }

    // Remembered because the list reload below resets m_iGameplan to the active or first plan.
    std::int16_t iSavedId = m_iGameplan;
    if (PlanExists(m_iGameplan)) {
        if (m_bOffense) {
            const auto p = modGameplan::OffGameplans(m_iTeam)->ItemById(m_iGameplan);
            // An empty name box keeps the plan's old name.
            if (!m_sName.empty())
                p->SetName(m_sName);
        } else {
            const auto p = modGameplan::DefGameplans(m_iTeam)->ItemById(m_iGameplan);
            if (!m_sName.empty())
                p->SetName(m_sName);
        }
        MassUpdateGameplan(Situation(kField), Situation(kScore), Situation(kTime));
    }
    if (m_bOffense)
        if (const auto pTeam = modGlobals::g_oTeams->ItemById(m_iTeam)) {
            pTeam->iFourthDown = iFourthDown;
            pTeam->iMaxFG = iMaxFG;
        }
    modGlobalFunctions::ShowMessage(kSaved);

    // The list again, the saved plan picked by its Id; the grid and the team
    // boxes keep what was typed.
    const std::string sFourthDown = m_sFourthDown, sMaxFG = m_sMaxFG;
    LoadGameplanOptions(false);
    for (std::size_t i = 0; i < m_plans.size(); ++i)
        if (m_plans[i].Id == iSavedId) {
            m_iGameplan = iSavedId;
            m_iPlanIndex = static_cast<int>(i);
            m_sName = m_plans[i].sName;
        }
    // The reload judged the toggle for the plan it chose itself; the saved plan may be another, so
    // it is judged again.
    m_bToggleLit = m_iGameplan != 0 && ActivePlan() == m_iGameplan;
    m_sFourthDown = sFourthDown;
    m_sMaxFG = sMaxFG;
    return true;
}

// Adds a plan and shows it. A returned Id of 0 means none was made, and the screen stays as it is.
void clsGameplanModel::Create() {
    const std::int16_t iNew = m_bOffense ? modGameplan::NewOffGameplan(m_iTeam, m_iGameplan)
                                         : modGameplan::NewDefGameplan(m_iTeam, m_iGameplan);
    if (iNew == 0)
        return;
    // The new plan is picked as the active one would be, but the active plan
    // itself never changes here.
    std::int16_t& iActive = ActivePlan();
    const std::int16_t iWas = iActive;
    // LoadGameplanOptions picks whatever plan is active, so the new one stands in during the
    // reload. Restoring the old Id any earlier would show the old plan instead.
    iActive = iNew;
    LoadGameplanOptions(true);
    iActive = iWas;
    // ShowPlan ran while the new plan stood in as active and could light the toggle, so it is put
    // out after the old Id returns.
    m_bToggleLit = false;
}

void clsGameplanModel::Suggest() {
    const std::string sTeam = std::to_string(m_iTeam);
    const std::string sOpponent = std::to_string(modGameplan::GetNextOpponent(m_iTeam));
    if (m_bOffense)
        modGameplan::ChooseOffGameplanStyle(sTeam, sOpponent);
    else
        modDefGameplan::ChooseDefGameplanStyle(sTeam, sOpponent);
    // Picks the active plan afresh after the choice, so the plan shown before need not stay on
    // screen.
    LoadGameplanOptions(true);
}

// Works one way: it makes the shown plan active, and a second click does not clear it. The team's
// record changes without a Save.
void clsGameplanModel::Toggle() {
    if (!PlanExists(m_iGameplan))
        return;
    ActivePlan() = m_iGameplan;
    m_bToggleLit = true;
}

void clsGameplanModel::Import(const modGameplanFiles::Picker& pick) {
    const auto result = m_bOffense ? modGameplanFiles::GetOffGameplan(m_iTeam, pick)
                                   : modGameplanFiles::GetDefGameplan(m_iTeam, pick);
    if (result.iId != 0) {
        LoadGameplanOptions(true);
        // Follows the reload because ShowPlan finds entries in m_plans. It moves the display from
        // the active plan to the imported one, without making that one active.
        ShowPlan(result.iId);
    }
    // Tested apart from the Id, so a message appears whether or not a plan came in.
    if (!result.sMessage.empty())
        modGlobalFunctions::ShowMessage(result.sMessage);
}

// Passes just the team and plan Id, so a name or cells typed since the last save are not part of
// what is exported.
void clsGameplanModel::Export() {
    const auto result = m_bOffense ? modGameplanFiles::StoreOffGameplan(m_iTeam, m_iGameplan)
                                   : modGameplanFiles::StoreDefGameplan(m_iTeam, m_iGameplan);
    if (!result.sMessage.empty())
        modGlobalFunctions::ShowMessage(result.sMessage);
}
