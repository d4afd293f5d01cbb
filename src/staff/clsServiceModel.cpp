/*
 * Shows the recruiting services and what the staff budget would have left with one of them, then
 * stores the choice on the team. LoadServiceOptions starts from the team's saved service;
 * LoadService fills the detail and the cost in dShownCost, and SumBudget takes that cost from the
 * budget. g_iService is the id Save writes, and both LoadService and PointToService set it, but
 * only LoadService changes the cost. The two therefore need the same id, or Save would check the
 * remainder of one service and write another.
 */
#include "staff/clsServiceModel.h"

#include "staff/clsBudgetModel.h"

#include "common/SortEntry.h"
#include "common/modGlobalFunctions.h"
#include "common/modRecruitScouting.h"
#include "league/modRosterAI.h"
#include "core/modGlobals.h"
#include "persistence/modDatabase.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

#include <filesystem>
#include <vector>

namespace {

// The marker's top (twips) beside each row.
constexpr std::array<int, 16> kMarkerTop = {0,    465,  685,  925,  1150, 1380, 1600, 1825,
                                            2060, 2260, 2485, 2725, 2950, 3175, 3400, 3625};

// Both SumBudget and Suggest use this rounded cost, so what Suggest adds back for the saved
// service is the same amount SumBudget took off when that service is shown.
double WholeCost(const clsRecruitService& service) { return platform::RoundTo(service.dCost, 0); }

std::string QualityWord(std::int16_t iRank) {
    return iRank == 1 ? "Very Good" : iRank == 2 ? "Average" : "Poor";
}

} // namespace

int clsServiceModel::MarkerTop(std::int16_t iRow) {
    return iRow >= 1 && iRow <= kServices ? kMarkerTop[static_cast<std::size_t>(iRow)] : 0;
}

void clsServiceModel::LoadServiceOptions(const std::string& sTeamId) {
    g_sTeamId = sTeamId;
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    const std::int16_t iSaved = pTeam ? pTeam->ScoutService : 0;
    LoadServices();
    PointToService(iSaved);
    LoadService(iSaved);
    // LoadService sums the budget only while changes are allowed, so at other times a remainder
    // from an earlier opening would still stand here.
    if (!clsBudgetModel::CanChange())
        sRemain = '-';
}

void clsServiceModel::LoadServices() {
    for (std::int16_t i = 1; i <= kServices; ++i) {
        const auto pService = modGlobals::g_oRecruitServices->ItemById(i);
        aRows[static_cast<std::size_t>(i)] = pService ? Row{pService->GetName(), pService->iRank} : Row{};
    }
}

void clsServiceModel::LoadService(std::int16_t iId) {
    // Read before anything changes: a refused reading leaves the service
    // shown, and the one Save writes, as they were.
    const auto row = modDatabase::g_dbSetup.QueryRow("SELECT Description, Founder FROM RecruitService WHERE Id = ?",
                                                      {static_cast<long long>(iId)});
    g_iService = iId;
    const auto pService = modGlobals::g_oRecruitServices->ItemById(iId);
    if (row) {
        const std::string sDesc = (*row)["Description"].IsNull() ? std::string() : (*row)["Description"].AsText();
        sDescription = sDesc.empty() ? " None" : " " + sDesc;
        sFounder = ' ' + ((*row)["Founder"].IsNull() ? std::string() : (*row)["Founder"].AsText());
        sRegion = ' ' + modRecruitScouting::GetRegionName(pService ? pService->iRegion : 0);
    }
    if (pService) {
        dShownCost = WholeCost(*pService);
        sCost = platform::FormatPattern(pService->dCost, "###,000");
        sName = pService->GetName();
        iRank = pService->iRank;
    } else {
        // A service the league does not hold costs nothing and shows no detail
        // of its own.
        dShownCost.reset();
        sCost.clear();
        sName.clear();
        iRank = 0;
    }
    const std::string sPath = "\\graphics\\service\\" + std::to_string(iId) + ".jpg";
    // The error code form keeps a failed file check from throwing; the logo is then left empty.
    std::error_code ec;
    sLogo = pService && std::filesystem::is_regular_file(platform::AssetPath(sPath), ec) ? sPath : std::string();
    sQuality = pService ? QualityWord(iRank) : std::string();
    if (clsBudgetModel::CanChange())
        SumBudget();
}

void clsServiceModel::PointToService(std::int16_t iId) {
    if (iId < 1 || iId > kServices)
        return;
    iMarkerRow = iId;
    g_iService = iId;
}

void clsServiceModel::SumBudget() {
    const auto pTeam = modGlobals::g_oTeams->Item(g_sTeamId);
    if (!pTeam) {
        lRemain = 0;
        sRemain = '-';
        return;
    }
    double dRemain = static_cast<double>(pTeam->StaffBudget) - pTeam->GetStaffSalary();
    // With no shown cost the saved service's is taken instead. A budget of 500,000, salaries of
    // 420,000 and a shown service at 30,000 leave 50,000.
    if (dShownCost)
        dRemain -= *dShownCost;
    else if (const auto pSaved = modGlobals::g_oRecruitServices->ItemById(pTeam->ScoutService))
        dRemain -= WholeCost(*pSaved);
    lRemain = platform::NarrowToInt32(static_cast<long long>(dRemain));
    sRemain = platform::FormatPattern(lRemain, "#,###,##0");
}

bool clsServiceModel::Suggest() {
    const auto pTeam = clsBudgetModel::ChangeableTeam(g_sTeamId);
    if (!pTeam)
        return false;
    SumBudget();
    // The money for a service is what the screen shows left with the service
    // pointed at, plus what the saved service costs: pointing at a dearer
    // service first leaves less to suggest from.
    double dMoney = lRemain;
    // With 80,000 left after salaries, a shown service at 30,000 and the saved one at 20,000, the
    // money is 80,000 - 30,000 + 20,000 = 70,000.
    if (const auto pSaved = modGlobals::g_oRecruitServices->ItemById(pTeam->ScoutService))
        dMoney += WholeCost(*pSaved);
    const std::int16_t iRegion =
        modGlobalFunctions::GetRegionNumber(modGlobalFunctions::GetRegionOfState(pTeam->GetState()));
    // Slot 0 stays unused so that places run from 1 to 3; the search stops after the first three
    // services of the region by id.
    std::vector<SortEntry> places(4);
    std::size_t n = 0;
    for (std::int16_t i = 1; i <= kServices && n < 3; ++i)
        if (const auto pService = modGlobals::g_oRecruitServices->ItemById(i); pService && pService->iRegion == iRegion)
            places[++n] = {i, pService->dCost};
    if (n == 0)
        return false;
    modRosterAI::SortIdsByScore(places, 3, 0);
    // The dearest the money covers; when it covers none, the cheapest of the
    // region (an empty place is no service).
    std::int32_t lTaken = 0;
    // The first place that fits is the dearest only because the places run from the highest cost
    // down after the sort.
    for (std::size_t k = 1; k <= 3 && lTaken == 0; ++k)
        if (places[k].lId != 0 && places[k].dScore <= dMoney)
            lTaken = places[k].lId;
    for (std::size_t k = 3; k >= 1 && lTaken == 0; --k)
        lTaken = places[k].lId;
    // Loading before pointing means a refused reading leaves the marker on its old row as well.
    LoadService(static_cast<std::int16_t>(lTaken));
    PointToService(static_cast<std::int16_t>(lTaken));
    return true;
}

bool clsServiceModel::Save() {
    const auto pTeam = clsBudgetModel::ChangeableTeam(g_sTeamId);
    if (!pTeam)
        return false;
    // Summed again so that the check rests on the team's present budget and salaries, not on the
    // figure last displayed.
    SumBudget();
    if (clsBudgetModel::RefuseNegative(lRemain))
        return false;
    // An id of 0 is no service, so the team keeps the one it has.
    if (g_iService > 0)
        pTeam->ScoutService = g_iService;
    modGlobalFunctions::ShowMessage("Your changes have been saved.");
    return true;
}
