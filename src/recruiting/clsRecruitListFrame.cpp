/*
 * Turns scroll bar, key and wheel input into the first list place a page shows, and keeps the
 * rows, filter boxes and marker positions that the list screens build on. Keys and wheel steps end
 * in ScrollChanged, which moves m_iFirst together with the bar's value and then calls the derived
 * class's Repaint. The box entries come from clsRecruitBoardModel, and the three ...Of functions
 * turn a chosen entry back into a filter value.
 */
#include "recruiting/clsRecruitListFrame.h"

#include "common/ReadyHold.h"
#include "common/modGlobalFunctions.h"
#include "season/modRanking.h"
#include "core/modGlobals.h"
#include "recruiting/clsRecruitBoardModel.h"

#include <algorithm>

namespace {

// Indexed by grid row, with entry 0 as a filler, so the size must stay kMostRows + 1. The steps
// are uneven, so a top has to be looked up, not multiplied out.
constexpr std::array<std::int16_t, 35> kMarkerTops = {
    0,    780,  1020, 1250, 1470, 1710, 1930, 2160, 2380, 2610, 2830, 3060, 3280, 3510, 3730, 3960, 4180, 4410,
    4630, 4860, 5080, 5310, 5530, 5760, 5980, 6210, 6430, 6660, 6880, 7110, 7340, 7560, 7790, 8010, 8240};

} // namespace

clsRecruitListFrame::clsRecruitListFrame(std::int16_t iRows)
    : m_iRows(iRows), m_aRows(static_cast<std::size_t>(iRows) + 1) {
    // The boxes are named once while a screen is made; room for them all
    // keeps a reference to the first valid while the next is added.
    m_aBoxes.reserve(4);
}

std::int16_t clsRecruitListFrame::MarkerTop(std::int16_t iRow) {
    return iRow >= 1 && iRow <= kMostRows ? kMarkerTops[static_cast<std::size_t>(iRow)] : std::int16_t{0};
}

// With 100 entries on a page of 34, Max is 67 and the last page shows places 67 to 100.
void clsRecruitListFrame::SetBounds(ScrollBar& bar, std::int32_t lCount, std::int16_t iRows) {
    bar.lValue = 1;
    bar.lMin = 1;
    bar.bEnabled = lCount > iRows;
    // The control refuses a Max not above Min, so a short list keeps Max 2.
    bar.lMax = lCount > iRows ? lCount - iRows + 1 : 2;
}

std::vector<std::string> clsRecruitListFrame::PositionItems() { return clsRecruitBoardModel::PositionItems(); }
std::vector<std::string> clsRecruitListFrame::RegionItems() { return clsRecruitBoardModel::RegionItems(); }
std::vector<std::string> clsRecruitListFrame::StateItems(std::int16_t iRegion) {
    return clsRecruitBoardModel::StateItems(iRegion);
}

std::int16_t clsRecruitListFrame::PositionOf(const std::string& sItem) {
    if (sItem == "All positions") return 0;
    return modRanking::GetPosFromAbbr(modRanking::GetAbbrFromPosName(sItem));
}

std::int16_t clsRecruitListFrame::RegionOf(const std::string& sItem) {
    if (sItem == "All regions") return 0;
    return modGlobalFunctions::GetRegionNumber(sItem);
}

std::string clsRecruitListFrame::StateOf(const std::string& sItem) {
    if (sItem == "All states" || sItem == "All States") return "All";
    return modGlobalFunctions::GetStateAbbr(sItem);
}

void clsRecruitListFrame::ScrollChanged(std::int32_t lValue) {
    if (modGlobals::g_iReady == 0) return;
    ReadyHold hold;
    if (ListCount() > m_iRows) {
        m_scroll.bEnabled = true;
    } else {
        m_scroll = ScrollBar{};
        // The requested value is dropped too, so a list of exactly m_iRows entries, which passes
        // the full-page test below, repaints from place 1.
        lValue = m_scroll.lValue;
    }
    const Row& last = m_aRows[static_cast<std::size_t>(m_iRows)];
    // Judged from what the last paint left in the last row, so the sentinel must be a column that
    // has text on a filled row.
    const bool bFull = m_iSentinel < last.aCells.size() && !last.aCells[m_iSentinel].sText.empty();
    if (bFull) {
        m_scroll.lValue = std::clamp(lValue, m_scroll.lMin, m_scroll.lMax);
        if (m_scroll.lValue > 0) m_iFirst = static_cast<std::int16_t>(m_scroll.lValue);
        Repaint();
    } else {
        m_iFirst = 1;
        m_scroll.lValue = 1;
    }
}

// The value is not changed here but in ScrollChanged, so a step made while g_iReady is 0 leaves
// bar and page in agreement.
void clsRecruitListFrame::ScrollUp() {
    if (m_scroll.lValue > m_scroll.lMin) ScrollChanged(m_scroll.lValue - 1);
}

void clsRecruitListFrame::ScrollDown() {
    if (m_scroll.lValue < m_scroll.lMax) ScrollChanged(m_scroll.lValue + 1);
}

void clsRecruitListFrame::Wheel(std::int32_t lDelta, bool bMaximised) {
    if (bMaximised) return;
    if (lDelta < 0)
        ScrollDown();
    else
        ScrollUp();
}

// Needs m_aColumns filled first, since the cells are sized from it and the row painters index them
// directly. The colour outlives the blanking, so a painter has to set it for both its lit and its
// plain rows.
void clsRecruitListFrame::BlankRows() {
    for (std::size_t r = 1; r < m_aRows.size(); ++r) {
        Row& row = m_aRows[r];
        const std::int32_t lColor = row.lColor;
        row = Row{};
        row.lColor = lColor;
        row.aCells.resize(m_aColumns.size());
    }
}

// A name not seen before adds an empty box at the end, so the order of first naming fixes the
// index that Choose receives.
clsRecruitListFrame::Box& clsRecruitListFrame::BoxNamed(const std::string& sName) {
    for (Box& b : m_aBoxes)
        if (b.sName == sName) return b;
    m_aBoxes.push_back(Box{sName, 0, 0, {}, ""});
    return m_aBoxes.back();
}
