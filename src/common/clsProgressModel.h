#pragma once
// The count behind the two progress windows (the general one and the
// multi-week one): the maximum, the value so far, the percentage shown and the
// bar's width. The general window redraws its bar only at each new multiple of
// five per cent, since long operations tick it thousands of times; the
// multi-week window redraws at every tick.
#include <cstdint>
#include <string>

class clsProgressModel {
public:
    // The full bar, in twips and in pixels.
    static constexpr std::int32_t kFullTwips = 2775;
    static constexpr int kFullPixels = 185;

    explicit clsProgressModel(bool bEveryTick) : m_bEveryTick(bEveryTick) {}

    std::int32_t g_lMax = 100;
    std::int32_t g_lValue = 0;
    std::int16_t g_iStep = 0;

    // A new operation: lMax means 100 % (0 means 100).
    void ResetProgress(std::int32_t lMax);
    // Adds a step (0 counts as 1, and the caller's step becomes 1). Returns
    // true when the bar is to be redrawn.
    bool IncrementWait(std::int32_t& lValue);

    // The percentage last shown and its text ("37%").
    std::int32_t Percent() const { return m_lPercent; }
    std::string PercentText() const { return std::to_string(m_lPercent) + "%"; }
    // The bar's width at the percentage it was last drawn at.
    double BarTwips() const { return m_bDrawn ? BarTwips(m_lBarPercent) : 0.0; }
    int BarPixels() const;
    // The width for a percentage: the bar leads a little below a third and
    // trails a little above 70 %, so it never looks full before the end.
    static double BarTwips(std::int32_t lPercent);

private:
    bool m_bEveryTick;
    std::int32_t m_lPercent = 0;
    std::int32_t m_lBarPercent = 0;
    bool m_bDrawn = false; // no bar since the reset
};
