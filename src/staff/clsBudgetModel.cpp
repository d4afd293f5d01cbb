/*
 * Keeps the budget screen's picks apart from the team until they are saved. LoadTeamBudget copies
 * the team's amounts into the boxes and must come first, since it also sets the team id that the
 * later calls look up. Pick changes one box and has SumBudget work out the remainder again; Save
 * checks that remainder and writes the boxes back. Suggest goes the other way: the staff module
 * changes the team directly, and the boxes are then loaded from it again.
 */
#include "staff/clsBudgetModel.h"

#include "common/modGlobalFunctions.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "staff/modStaff.h"

#include <algorithm>

namespace {

using eKind = clsBudgetModel::eKind;

// The steps of each list must rise, because Choices finds the place of an odd amount by a search
// that relies on sorted values.
const std::vector<std::int32_t> kRegionSteps{15000, 30000, 45000};
const std::vector<std::int32_t> kGroupSteps{10000, 20000, 30000, 40000, 50000};
const std::vector<std::int32_t> kSupportSteps{40000, 55000, 70000, 85000, 100000};
const std::vector<std::int32_t> kScoutSteps{15000, 30000, 45000, 60000, 75000};

constexpr std::array<const char*, 5> kRegionCaptions = {"Atlantic East", "Southeast", "Midwest", "Great Plains",
                                                        " West"};
constexpr std::array<const char*, 8> kGroupCaptions = {"Quarterbacks",          "Running backs / fullbacks",
                                                       " Wide receivers / tight ends", "Offensive linemen",
                                                       "Defensive linemen",     "Linebackers",
                                                       "Defensive backs",       "Special teams"};
constexpr std::array<const char*, 3> kSupportCaptions = {"Medical training staff", "Strength & Conditioning",
                                                         "Academic Tutors"};
constexpr std::array<const char*, 3> kScoutCaptions = {"College offense", "College defense", "Advance scouting"};

// The team's stored amount behind a box, and its writing.
std::int32_t StoredAmount(const clsTeam& team, const clsBudgetModel::Box& box) {
    // iIndex counts from 1 within its kind. The support staffs and the advance scout have fields
    // of their own on the team, so they are picked out by number here; the others go through
    // indexed getters.
    switch (box.eWhat) {
    case eKind::Region: return team.GetScoutRegionSalary(box.iIndex);
    case eKind::Group: return team.GetScoutRecruitSalary(box.iIndex);
    case eKind::Support: return box.iIndex == 1 ? team.Trainer : box.iIndex == 2 ? team.StrCoach : team.Tutors;
    case eKind::Scout: return box.iIndex == 3 ? team.ScoutAdvanced : team.GetScoutCollegeSalary(box.iIndex);
    }
    return 0;
}

// Mirrors StoredAmount case by case. The two must name the same field for a box, or a save would
// change another salary than the one shown.
void Write(clsTeam& team, const clsBudgetModel::Box& box, std::int32_t lAmount) {
    switch (box.eWhat) {
    case eKind::Region: team.SetScoutRegionSalary(box.iIndex, lAmount); return;
    case eKind::Group: team.SetScoutRecruitSalary(box.iIndex, lAmount); return;
    // The conditional yields the chosen field itself, not a copy, so the assignment reaches the
    // team.
    case eKind::Support: (box.iIndex == 1 ? team.Trainer : box.iIndex == 2 ? team.StrCoach : team.Tutors) = lAmount; return;
    case eKind::Scout:
        if (box.iIndex == 3)
            team.ScoutAdvanced = lAmount;
        else
            team.SetScoutCollegeSalary(box.iIndex, lAmount);
        return;
    }
}

bool IsSeason() { return modGlobals::g_oConfig->GetStage() == "Season"; }

} // namespace

std::string clsBudgetModel::StepText(std::int32_t lAmount) { return platform::FormatPattern(lAmount, "##,##0"); }

bool clsBudgetModel::CanChange() {
    const auto& cfg = *modGlobals::g_oConfig;
    return cfg.GetStage() == "Training Camp" && cfg.iWeek == 1;
}

// The order of the four loops fixes the box numbers: 1 to 5, 6 to 13, 14 to 16 and 17 to 19.
// Moving a loop would shift the salaries behind the numbers the screen uses.
void clsBudgetModel::LoadBudget() {
    int i = 1;
    // The counter is captured by reference, so it runs on from one loop to the next.
    const auto add = [this, &i](eKind eWhat, std::int16_t iIndex, const char* sCaption,
                                const std::vector<std::int32_t>& alSteps) {
        aBoxes[static_cast<std::size_t>(i++)] = Box{eWhat, iIndex, sCaption, alSteps, 0, true};
    };
    for (std::int16_t r = 1; r <= 5; ++r)
        add(eKind::Region, r, kRegionCaptions[static_cast<std::size_t>(r - 1)], kRegionSteps);
    for (std::int16_t g = 1; g <= 8; ++g)
        add(eKind::Group, g, kGroupCaptions[static_cast<std::size_t>(g - 1)], kGroupSteps);
    for (std::int16_t s = 1; s <= 3; ++s)
        add(eKind::Support, s, kSupportCaptions[static_cast<std::size_t>(s - 1)], kSupportSteps);
    for (std::int16_t s = 1; s <= 3; ++s)
        add(eKind::Scout, s, kScoutCaptions[static_cast<std::size_t>(s - 1)], kScoutSteps);
}

void clsBudgetModel::LoadTeamBudget(const std::string& sTeamId) {
    g_sTeamId = sTeamId;
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    // A first box without steps means the boxes were never set up; later loads keep the captions
    // and steps and replace only the amounts.
    if (aBoxes[1].alSteps.empty())
        LoadBudget();
    for (std::size_t b = 1; b <= kBoxes; ++b) {
        Box& box = aBoxes[b];
        // A missing team or an amount below zero counts as nothing picked.
        const std::int32_t lStored = pTeam ? StoredAmount(*pTeam, box) : 0;
        box.lChosen = lStored > 0 ? lStored : 0;
        // Only the week is looked at here. In week 1 of a stage other than Training Camp the boxes
        // accept picks, but Save refuses them through ChangeableTeam.
        box.bEnabled = modGlobals::g_oConfig->iWeek == 1;
    }
    const std::int32_t alIds[] = {pTeam ? pTeam->OffCoord : 0, pTeam ? pTeam->DefCoord : 0,
                                  pTeam ? pTeam->STCoach : 0};
    for (std::size_t c = 0; c < 3; ++c) {
        // An id of 0 is a vacant job; like an id that finds no coach, it counts as a salary of 0.
        const auto pCoach = alIds[c] != 0 ? modGlobals::g_oCoaches->ItemById(alIds[c]) : nullptr;
        alCoordinator[c] = pCoach ? pCoach->Salary : 0;
        asCoordinator[c] = pCoach ? platform::FormatPattern(pCoach->Salary, "###,##0") : "0";
    }
    // Comes last because the remainder needs both the box amounts and the coordinators' salaries
    // just set.
    SumBudget();
}

void clsBudgetModel::SumBudget() {
    const auto pTeam = modGlobals::g_oTeams->Item(g_sTeamId);
    const std::int32_t lBudget = pTeam ? pTeam->StaffBudget : 0;
    sTotal = platform::FormatPattern(lBudget, "#,###,##0");
    // In the Season the method leaves before the subtraction, so lRemain keeps its former value
    // and only the text shows that there is no remainder.
    bRemainShown = !IsSeason();
    if (!bRemainShown) {
        sRemain = '-';
        return;
    }
    // The sum runs in double and is rounded once at the end, so a fractional service cost is not
    // cut on the way. A budget of 2,000,000 less 900,000 in boxes, 1,000,000 for coordinators and
    // 40,000 for the service leaves 60,000.
    double dRemain = lBudget;
    for (std::size_t b = 1; b <= kBoxes; ++b)
        dRemain -= aBoxes[b].lChosen;
    for (const std::int32_t l : alCoordinator)
        dRemain -= l;
    // The service counted is always the one saved for the team.
    if (pTeam)
        if (const auto pService = modGlobals::g_oRecruitServices->ItemById(pTeam->ScoutService))
            dRemain -= pService->dCost;
    lRemain = platform::NarrowToInt32(static_cast<long long>(platform::RoundTo(dRemain, 0)));
    sRemain = platform::FormatPattern(lRemain, "#,###,##0");
}

// A region box holding 20,000 lists 15,000, 20,000, 30,000, 45,000. An unpicked box lists just its
// steps, and a box number out of range lists nothing.
std::vector<std::int32_t> clsBudgetModel::Choices(int iBox) const {
    if (iBox < 1 || iBox > kBoxes)
        return {};
    const Box& box = aBoxes[static_cast<std::size_t>(iBox)];
    std::vector<std::int32_t> al = box.alSteps;
    if (box.lChosen > 0 && std::find(al.begin(), al.end(), box.lChosen) == al.end())
        al.insert(std::upper_bound(al.begin(), al.end(), box.lChosen), box.lChosen);
    return al;
}

bool clsBudgetModel::Pick(int iBox, std::int32_t lAmount) {
    const std::vector<std::int32_t> al = Choices(iBox);
    // The list is tested before the box is touched: for a bad box number it is empty, so the test
    // ends there and the array is not read out of range. Since 0 is not in a list, a pick can be
    // changed but not taken back.
    if (std::find(al.begin(), al.end(), lAmount) == al.end() || !aBoxes[static_cast<std::size_t>(iBox)].bEnabled)
        return false;
    // Replacing an amount that is not a step also drops it from the list; it can be picked again
    // only after the team is reloaded.
    aBoxes[static_cast<std::size_t>(iBox)].lChosen = lAmount;
    SumBudget();
    return true;
}

std::shared_ptr<clsTeam> clsBudgetModel::ChangeableTeam(const std::string& sTeamId) {
    return CanChange() ? modGlobals::g_oTeams->Item(sTeamId) : nullptr;
}

bool clsBudgetModel::RefuseNegative(std::int32_t lRemain) {
    if (lRemain >= 0)
        return false;
    modGlobalFunctions::ShowMessage("You cannot save with a negative balance.");
    return true;
}

bool clsBudgetModel::Save() {
    const auto pTeam = ChangeableTeam(g_sTeamId);
    if (!pTeam)
        return false;
    // The remainder is taken afresh so that the check judges the boxes as they stand.
    // ChangeableTeam has already ruled out the Season, where it would not be computed.
    SumBudget();
    if (RefuseNegative(lRemain))
        return false;
    // The refusal lies before the first write, so a refused save leaves the team untouched. A box
    // with nothing picked is skipped and the team keeps its stored amount.
    for (std::size_t b = 1; b <= kBoxes; ++b)
        if (aBoxes[b].lChosen > 0)
            Write(*pTeam, aBoxes[b], aBoxes[b].lChosen);
    modGlobalFunctions::ShowMessage("Your changes have been saved.");
    return true;
}

bool clsBudgetModel::Suggest() {
    const auto pTeam = ChangeableTeam(g_sTeamId);
    if (!pTeam)
        return false;
    // The support staff's salaries change first and the scouts' after them:
    // what the scouts need is asked before either, so a suggestion that
    // cannot be paid changes nothing.
    modStaff::CheckScoutSalaries(pTeam->Id);
    modStaff::SetCpuStaffAndService(pTeam->Id, 1);
    modStaff::SetCpuScoutSalaries(pTeam->Id);
    // Loading again shows the suggested salaries and replaces picks that were not saved.
    LoadTeamBudget(g_sTeamId);
    return true;
}
