/*
 * Holds a screen's recruits as a list of ids from place 1 and paints the page that starts at
 * m_iFirst. LoadRecruits fills the list through the derived Gather and resets the range, but
 * paints nothing, so a caller follows it with ShowRecruits. Sorting reorders the same list and
 * repaints. Rows and card indexes are both relative to m_iFirst, and ListId turns the resulting
 * place into an id, or 0 outside the list.
 */
#include "recruiting/clsRecruitListModel.h"

#include "common/ReadyHold.h"
#include "season/modRanking.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/modGlobals.h"
#include "recruiting/clsRecruit.h"
#include "recruiting/clsRecruitList.h"
#include "stats/modStatSupport.h"

namespace {

// Strips spaces only; a text of nothing but spaces gives "".
std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

} // namespace

clsRecruitListModel::clsRecruitListModel(std::int16_t iRows) : clsRecruitListFrame(iRows) {}

std::int32_t clsRecruitListModel::ListId(std::int32_t lPlace) const {
    return lPlace >= 1 && lPlace <= m_iMax ? m_alIds[static_cast<std::size_t>(lPlace)] : 0;
}

// Either position is enough: an athlete listed at 18 whose player has position 4 passes both
// filter 4 and filter 18.
bool clsRecruitListModel::CheckPosition(std::int32_t lId) const {
    if (m_iPos == 0) return true;
    const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
    const auto pRecruit = modGlobals::g_oRecruits->ItemById(lId);
    return (pPlayer && pPlayer->pos == m_iPos) || (pRecruit && pRecruit->iPos == m_iPos);
}

void clsRecruitListModel::LoadRecruits() {
    {
        ReadyHold hold;
        std::vector<std::int32_t> alIds;
        Gather(alIds);
        // The filler at place 0 lets places run from 1, in step with the scroll bar's values.
        m_alIds.assign(1, 0);
        m_alIds.insert(m_alIds.end(), alIds.begin(), alIds.end());
        m_iMax = static_cast<std::int16_t>(alIds.size());
        m_iFirst = 1;
        SetBounds(m_scroll, m_iMax, m_iRows);
    }
    AfterRebuild();
}

void clsRecruitListModel::ShowRecruits() {
    // Blanking comes first because the loop skips places without a recruit, and those rows would
    // otherwise keep their old cells.
    BlankRows();
    // FillRow is const and cannot refresh cached values itself, so they are read before the first
    // row is filled.
    BeforePaint();
    for (std::int16_t r = 1; r <= m_iRows; ++r) {
        const std::int32_t lId = ListId(m_iFirst + r - 1);
        if (lId <= 0) continue;
        const auto pPlayer = modGlobals::g_oPlayers->ItemById(lId);
        const auto pRecruit = modGlobals::g_oRecruits->ItemById(lId);
        // A recruit who left the pool while the list stood shows nothing.
        if (!pPlayer || !pRecruit) continue;
        Row& row = m_aRows[static_cast<std::size_t>(r)];
        row.lId = lId;
        row.bFilled = true;
        FillRow(row, *pPlayer, *pRecruit);
    }
}

// Stores a list place, not a row: with m_iFirst 11, a click on row 3 selects place 13. An empty
// row is accepted as well; its place lies past the list and ListId answers 0 for it.
void clsRecruitListModel::SelectRow(std::int16_t iRow) {
    if (iRow < 1 || iRow > m_iRows) return;
    m_iPlayer = static_cast<std::int16_t>(m_iFirst + iRow - 1);
    m_iMarkerRow = iRow;
    m_bMarker = true;
}

void clsRecruitListModel::Sort(const std::string& sCode) {
    // Has to precede ShowRecruits, which paints from m_iFirst. Without the reset the page stays at
    // the same places and shows whoever the sort put there.
    if (SortsToTop()) {
        m_iFirst = 1;
        m_scroll.lValue = 1;
    }
    std::int16_t iTeam = 0;
    modStatSupport::SortRecruitGrid(sCode, m_sColSort, m_alIds, m_iMax, m_iSortDir, iTeam);
    ShowRecruits();
}

// The header caption doubles as the sort code, " Name" giving "Name", so rewording a caption
// changes what is sent to the sort.
std::string clsRecruitListModel::SortCode(std::size_t iColumn) const {
    return iColumn < m_aColumns.size() ? Trimmed(m_aColumns[iColumn].sCaption) : "";
}

bool clsRecruitListModel::TakesClicks(std::size_t iColumn) const {
    return iColumn < m_aColumns.size() && !m_aColumns[iColumn].bImage;
}

void clsRecruitListModel::CellClick(std::size_t iColumn, std::int16_t iRow) {
    if (iRow == 0) {
        // A picture column without a caption has no header to click.
        if (iColumn < m_aColumns.size() && !(m_aColumns[iColumn].bImage && m_aColumns[iColumn].sCaption.empty()))
            Sort(SortCode(iColumn));
        return;
    }
    if (TakesClicks(iColumn)) SelectRow(iRow);
}

void clsRecruitListModel::Choose(std::size_t iBox, const std::string& sText) {
    if (iBox >= m_aBoxes.size() || modGlobals::g_iReady == 0) return;
    const std::string sBox = m_aBoxes[iBox].sName;
    if (sBox != "cmbPos") {
        ChooseOther(sBox, sText);
        return;
    }
    const std::int16_t iPos = PositionOf(sText);
    // Stored before the comparison so that the box shows the chosen entry even when the filter
    // stays the same and nothing is rebuilt.
    m_aBoxes[iBox].sText = sText;
    if (iPos == m_iPos) return;
    m_iPos = iPos;
    {
        ReadyHold hold;
        LoadRecruits();
    }
    ShowRecruits();
}

void clsRecruitListModel::ChooseOther(const std::string&, const std::string&) {}

// Resets box and filter together but leaves the list alone, so it belongs before LoadRecruits.
void clsRecruitListModel::SetPositionBox() {
    Box& b = BoxNamed("cmbPos");
    b.asItems = PositionItems();
    b.sText = "All positions";
    m_iPos = 0;
}

std::string clsRecruitListModel::NameText(const clsPlayer& p) const {
    // A junior-college recruit is marked with a star.
    return p.GetAbbrName() + (p.iYear != 1 ? "*" : "");
}

// An athlete, listed at 18, shows his player's position with "(A)" behind it.
std::string clsRecruitListModel::PosText(const clsPlayer& p, const clsRecruit& r) const {
    return modRanking::GetPosAbbr(p.pos) + (r.iPos == 18 ? "(A)" : "");
}

// ------------------------------------------------------------------ the card

std::int32_t clsRecruitListModel::CardAt(std::int16_t iIndex) const { return ListId(m_iFirst + iIndex - 1); }

std::int32_t clsRecruitListModel::ShowRecruitCard(std::int16_t iRow) {
    const std::int32_t lId = CardAt(iRow);
    // The card's paging starts from the recruit it shows.
    if (lId != 0) m_iPIndex = iRow;
    return lId;
}

// Index 1 is the first row of the page shown, not place 1 of the list; an empty list gives 0.
std::int32_t clsRecruitListModel::CardFirst() {
    m_iPIndex = 1;
    return CardAt(1);
}

std::int32_t clsRecruitListModel::CardPrev() {
    if (!CanPagePrev()) return 0;
    --m_iPIndex;
    return CardAt(m_iPIndex);
}

// The index may run past the page, up to the list's end: with m_iFirst 11 and 40 recruits, index
// 30 is place 40 and the next call returns 0 without moving.
std::int32_t clsRecruitListModel::CardNext() {
    if (!CanPageNext()) return 0;
    ++m_iPIndex;
    return CardAt(m_iPIndex);
}
