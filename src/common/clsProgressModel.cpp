/*
 * Counts steps towards a maximum, turns the count into a rounded percentage and tells the caller
 * when to redraw the bar.
 */
#include "common/clsProgressModel.h"

#include "platform/Numbers.h"

#include <cmath>

void clsProgressModel::ResetProgress(std::int32_t lMax) {
    g_lMax = lMax == 0 ? 100 : lMax;
    g_lValue = 0;
    g_iStep = 0;
    m_lPercent = 0;
    m_lBarPercent = 0;
    m_bDrawn = false;
}

bool clsProgressModel::IncrementWait(std::int32_t& lValue) {
    if (lValue == 0)
        lValue = 1;
    std::int32_t lPercent = 100;
    if (g_lValue < g_lMax) {
        g_lValue += lValue;
        lPercent = static_cast<std::int32_t>(
            platform::RoundHalfEven(static_cast<double>(g_lValue) / static_cast<double>(g_lMax) * 100.0));
    } else {
        g_lValue = g_lMax;
    }
    m_lPercent = lPercent;
    // With a maximum of 30 and steps of 1 the percentages run 3, 7, 10, and only 10 redraws.
    // Comparing with g_iStep stops a repeated multiple from drawing twice.
    if (!m_bEveryTick && !(lPercent % 5 == 0 && lPercent > g_iStep))
        return false;
    g_iStep = static_cast<std::int16_t>(lPercent);
    m_lBarPercent = lPercent;
    m_bDrawn = true;
    return true;
}

// 34 and 35 both give 35, 69 and 70 both give 69, and 99 gives 98.
double clsProgressModel::BarTwips(std::int32_t lPercent) {
    std::int32_t w = lPercent;
    if (lPercent >= 70 && lPercent <= 99)
        w = lPercent - 1;
    else if (lPercent <= 34)
        w = lPercent + 1;
    return static_cast<double>(w) * kFullTwips / 100.0;
}

int clsProgressModel::BarPixels() const { return static_cast<int>(std::lround(BarTwips() / 15.0)); }
