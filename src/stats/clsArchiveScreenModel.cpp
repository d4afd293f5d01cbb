#include "stats/clsArchiveScreenModel.h"

#include "common/ReadyHold.h"
#include "core/modGlobals.h"

#include <algorithm>

void clsArchiveScreenModel::ScrollTo(std::int32_t lValue) {
    if (modGlobals::g_iReady == 0)
        return;
    ReadyHold hold;
    if (!BarEnabled() || lValue < 1)
        m_lTopRow = 1;
    else
        m_lTopRow = std::min(lValue, BarMax());
    LoadRows();
}

void clsArchiveScreenModel::ScrollBy(std::int32_t lDelta) {
    if (!BarEnabled())
        return;
    if (lDelta < 0) {
        if (m_lTopRow < BarMax())
            ScrollTo(m_lTopRow + 1);
    } else if (m_lTopRow > 1) {
        ScrollTo(m_lTopRow - 1);
    }
}

void clsArchiveScreenModel::SetRowCount(std::int32_t lRows, bool bKeepThumb) {
    // The grid was full when its last row showed someone.
    const bool bWasFull = m_lRows >= m_lTopRow + kRows - 1 && m_lRows >= kRows;
    m_lRows = lRows;
    if (bKeepThumb && bWasFull && BarEnabled())
        m_lTopRow = std::min(m_lTopRow, BarMax());
    else
        m_lTopRow = 1;
}

void clsArchiveScreenModel::LoadRows() {
    const std::size_t nColumns = Columns().size();
    for (auto& row : m_rows)
        row = GridRow{std::vector<std::string>(nColumns), 0};
    const std::int32_t lLast = std::min(m_lRows, m_lTopRow + kRows - 1);
    std::size_t r = 1;
    for (std::int32_t p = m_lTopRow; p <= lLast; ++p, ++r)
        FillRow(m_rows[r], p);
}

std::int32_t clsArchiveScreenModel::CardPlayerAt(std::int16_t r, std::size_t c) const {
    if (r < 1 || r > kRows || c >= Columns().size() || !Columns()[c].bCard)
        return 0;
    return m_rows[static_cast<std::size_t>(r)].lCardId;
}
