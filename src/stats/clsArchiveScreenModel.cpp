/*
 * Moves a 34-row window over a listing and refills the grid from it. ScrollBy turns a wheel step
 * into a top row and hands it to ScrollTo, which moves the page first and then calls LoadRows,
 * because LoadRows reads its range from the page.
 */
#include "stats/clsArchiveScreenModel.h"

#include "common/ReadyHold.h"
#include "common/modNavigation.h"
#include "core/modGlobals.h"

void clsArchiveScreenModel::ScrollTo(std::int32_t lValue) {
    if (modGlobals::g_iReady == 0)
        return;
    ReadyHold hold;
    // The page moves read whole, or stays where it was with its rows.
    modNavigation::FillWhole(
        [&] {
            m_page.MoveTo(lValue);
            LoadRows();
        },
        m_page, m_rows);
}

void clsArchiveScreenModel::ScrollBy(std::int32_t lDelta) {
    if (const auto lTop = m_page.Step(lDelta))
        ScrollTo(*lTop);
}

void clsArchiveScreenModel::LoadRows() {
    const std::size_t nColumns = Columns().size();
    for (auto& row : m_rows)
        row = GridRow{std::vector<std::string>(nColumns), 0};
    // Filling starts at index 1, so row 0 stays blank; rows past the last position keep empty
    // cells and card 0.
    std::size_t r = 1;
    for (std::int32_t p = m_page.Top(); p <= m_page.Last(); ++p, ++r)
        FillRow(m_rows[r], p);
}

std::int32_t clsArchiveScreenModel::CardPlayerAt(std::int16_t r, std::size_t c) const {
    if (r < 1 || r > kRows || c >= Columns().size() || !Columns()[c].bCard)
        return 0;
    return m_rows[static_cast<std::size_t>(r)].lCardId;
}
