#pragma once
// The 34-row page of a listing shown in a grid beside a scroll bar: the
// listing's size, the position shown in the first row and the bar's range.
// The bar pages only a listing longer than the grid; its range ends where the
// last page shows the last 34 rows.
#include <algorithm>
#include <cstdint>
#include <optional>

class clsRowPage {
public:
    static constexpr std::int16_t kRows = 34;

    std::int32_t Rows() const { return m_lRows; }
    std::int32_t Top() const { return m_lTop; }
    bool BarEnabled() const { return m_lRows >= kRows + 1; }
    std::int32_t BarMax() const { return BarEnabled() ? m_lRows - (kRows - 1) : 2; }
    // The last position a full grid shows.
    std::int32_t Last() const { return std::min(m_lRows, m_lTop + kRows - 1); }

    // A new listing, shown from its first position.
    void Reset(std::int32_t lRows) {
        m_lRows = lRows;
        m_lTop = 1;
    }
    // A new listing that goes on at the thumb's place when the grid was full
    // before and the new one still pages; else from its first position.
    void Requery(std::int32_t lRows) {
        const bool bWasFull = m_lRows >= m_lTop + kRows - 1;
        m_lRows = lRows;
        m_lTop = bWasFull && BarEnabled() ? std::min(m_lTop, BarMax()) : 1;
    }
    // The bar's value, kept in its range (the top while the bar is off).
    void MoveTo(std::int32_t lValue) { m_lTop = !BarEnabled() || lValue < 1 ? 1 : std::min(lValue, BarMax()); }
    void ToTop() { m_lTop = 1; }
    // Where a wheel turn or scroll key moves the top: toward the user
    // (negative) one row down, else one row up; nothing at either end.
    std::optional<std::int32_t> Step(std::int32_t lDelta) const {
        if (!BarEnabled())
            return std::nullopt;
        if (lDelta < 0)
            return m_lTop < BarMax() ? std::optional<std::int32_t>(m_lTop + 1) : std::nullopt;
        return m_lTop > 1 ? std::optional<std::int32_t>(m_lTop - 1) : std::nullopt;
    }

private:
    std::int32_t m_lRows = 0;
    std::int32_t m_lTop = 1;
};
