/*
 * Tallies a recruit class by position and home region, ranks the regions by the quality of their
 * top recruits, and tracks which region a map display shows. LoadRecruits fills both tables from
 * the global recruit and player collections, and the bounds-checked getters return zeros until it
 * has run. The hover methods work apart from the tables: they settle on a region and pass it to
 * ShowRegion, which sets the shown region and may turn the pointer on.
 */
#include "staff/clsRecruitMapModel.h"

#include "common/SortEntry.h"
#include "common/modGlobalFunctions.h"
#include "common/modRecruitScouting.h"
#include "league/modRosterAI.h"
#include "core/modGlobals.h"
#include "staff/RegionMapRules.h"

#include <vector>

namespace {

constexpr std::array<const char*, 6> kCaptions = {"All recruits", "Atlantic East recruits", "Southeast recruits",
                                                  "Midwest recruits", "Great Plains recruits", "West recruits"};
// Slot 0 only keeps the index equal to the region number; PointerPlace never returns it.
constexpr std::array<clsRecruitMapModel::Place, 6> kPointer = {
    {{0, 0}, {9450, 2090}, {8640, 3070}, {8650, 1770}, {7120, 2300}, {5920, 2020}}};

std::int16_t RecruitRegion(std::int16_t iState) {
    return modGlobalFunctions::GetRegionNumber(
        modGlobalFunctions::GetRegionOfState(modRecruitScouting::GetStateCode(iState)));
}

bool IsPosition(std::int16_t iPos) { return iPos >= 1 && iPos <= clsRecruitMapModel::kPositions; }

} // namespace

void clsRecruitMapModel::LoadRecruits() {
    m_aiCount = {};
    m_aiQuality = {};
    const auto& cfg = *modGlobals::g_oConfig;
    // The tables are already zeroed here, so returning early leaves them empty rather than stale.
    if (m_bEmptyAfterSigning && cfg.GetStage() == "Offseason" && cfg.iWeek == 18)
        return;
    const auto& recruits = *modGlobals::g_oRecruits;
    for (const auto& pRecruit : recruits) {
        if (pRecruit->iIneligible >= 1000 || !IsPosition(pRecruit->iPos))
            continue;
        const std::int16_t iHome = RecruitRegion(pRecruit->iState);
        ++m_aiCount[static_cast<std::size_t>(pRecruit->iPos)][static_cast<std::size_t>(iHome)];
        // Column 0 holds the total over the regions, which Count returns for region 0.
        ++m_aiCount[static_cast<std::size_t>(pRecruit->iPos)][0];
    }

    // The average potential of each region's recruits among the national top
    // places, by position.
    std::array<std::array<double, kRegions + 1>, kPositions + 1> adSum{};
    std::array<std::array<int, kRegions + 1>, kPositions + 1> aiTop{};
    for (std::int16_t iPlace = 1; iPlace <= kQualityPlaces; ++iPlace) {
        const std::int32_t lId = recruits.GetDMSRank(iPlace);
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
        const auto pRecruit = recruits.ItemById(lId);
        if (!pPlayer || !pRecruit || !IsPosition(pRecruit->iPos))
            continue;
        const auto p = static_cast<std::size_t>(pRecruit->iPos);
        const auto r = static_cast<std::size_t>(RecruitRegion(pRecruit->iState));
        ++aiTop[p][r];
        adSum[p][r] += pPlayer->FutureOverall;
    }
    std::vector<SortEntry> work(kRegions + 1);
    for (std::size_t p = 1; p <= kPositions; ++p) {
        // A region with no top recruit scores 1.0, which also avoids dividing by zero. Two
        // recruits of 80 and 70 score 75.
        for (std::size_t r = 1; r <= kRegions; ++r)
            work[r] = {static_cast<std::int32_t>(r), aiTop[p][r] > 0 ? adSum[p][r] / aiTop[p][r] : 1.0};
        modRosterAI::SortIdsByScore(work, kRegions, 0);
        // A region's index after the sort is its place: if work[1].lId is 3, region 3 gets place
        // 1. Even a region without top recruits gets a place.
        for (std::size_t k = 1; k <= kRegions; ++k)
            m_aiQuality[p][static_cast<std::size_t>(work[k].lId)] = static_cast<std::int16_t>(k);
    }
}

std::int16_t clsRecruitMapModel::Count(std::int16_t iPos, std::int16_t iRegion) const {
    if (!IsPosition(iPos) || iRegion < 0 || iRegion > kRegions)
        return 0;
    return m_aiCount[static_cast<std::size_t>(iPos)][static_cast<std::size_t>(iRegion)];
}

std::int16_t clsRecruitMapModel::Quality(std::int16_t iPos, std::int16_t iRegion) const {
    if (!IsPosition(iPos) || iRegion < 1 || iRegion > kRegions)
        return 0;
    return m_aiQuality[static_cast<std::size_t>(iPos)][static_cast<std::size_t>(iRegion)];
}

// The swap of 6 and 8 is its own inverse, so it also turns a position back into its row.
std::int16_t clsRecruitMapModel::RowPosition(int iRow) {
    if (iRow == 6)
        return 8;
    if (iRow == 8)
        return 6;
    return static_cast<std::int16_t>(iRow);
}

std::int16_t clsRecruitMapModel::RegionAt(int iX, int iY) {
    return regionmap::RegionAt(iX, iY);
}

std::string clsRecruitMapModel::RegionCaption(std::int16_t iRegion) {
    return kCaptions[iRegion >= 1 && iRegion <= kRegions ? static_cast<std::size_t>(iRegion) : 0];
}

std::optional<clsRecruitMapModel::Place> clsRecruitMapModel::PointerPlace(std::int16_t iRegion) {
    if (iRegion < 1 || iRegion > kRegions)
        return std::nullopt;
    return kPointer[static_cast<std::size_t>(iRegion)];
}

void clsRecruitMapModel::ShowRegion(std::int16_t iNew) {
    const bool bRegion = iNew >= 1 && iNew <= kRegions;
    // Out-of-range values show as 0, and the pointer's visibility is then left as it was.
    iShown = bRegion ? iNew : 0;
    if (m_bRecordShown)
        iRegion = iNew;
    if (bRegion)
        bPointerVisible = true;
}

void clsRecruitMapModel::MoveOverMap(int iX, int iY) {
    // A point that hits no region keeps the last region pointed at, so the display doesn't blank
    // between regions.
    if (const std::int16_t iHit = RegionAt(iX, iY); iHit > 0)
        iRegion = iHit;
    ShowRegion(iRegion);
}

void clsRecruitMapModel::MoveOverViewAll() {
    iRegion = 0;
    ShowRegion(0);
}

void clsRecruitMapModel::MoveOffMap() {
    // Hiding must come first, because ShowRegion turns the pointer back on when the fixed region
    // is 1 to 5. With 0 fixed it stays hidden.
    bPointerVisible = false;
    ShowRegion(iStuckRegion);
}
