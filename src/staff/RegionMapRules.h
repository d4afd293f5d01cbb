#pragma once
// Where the five recruiting regions lie on the screens' map, as rectangles in
// twips from the map's top left corner, tried in order (the first that holds
// wins; every limit strict). Shared by the map's hit test and the picture
// generator that draws the map, so the regions are drawn where they are hit.
#include <array>
#include <cstdint>

namespace regionmap {

// A side without a limit.
constexpr int kOpen = -1;
struct HitRule {
    std::int16_t iRegion;
    int iXAbove, iXBelow, iYAbove, iYBelow;
};
constexpr std::array<HitRule, 19> kHitRules = {{
    {5, kOpen, 2160, kOpen, 1260},
    {5, kOpen, 2175, 1830, 2470},
    {5, kOpen, 1600, 1100, 1500},
    {5, kOpen, 1890, 2430, kOpen},
    {4, 1655, 3585, 1170, 1700},
    {4, 2355, 3000, kOpen, 855},
    {4, 2355, 3570, 855, 1245},
    {4, 1890, 3315, 2800, kOpen},
    {4, 1655, 3555, 1245, 1785},
    {4, 2200, 3225, 1785, 2430},
    {3, 3000, 4650, kOpen, 855},
    {3, 3570, 4500, 855, 1350},
    {3, 3550, 4110, 1350, 1620},
    {2, 4095, 4485, 1455, kOpen},
    {2, 3825, 4485, 1655, kOpen},
    {2, 3180, 4395, 1815, kOpen},
    {2, 4365, kOpen, 2010, kOpen},
    {1, 4650, kOpen, kOpen, 1455},
    {1, 4485, kOpen, 1455, 1920},
}};

constexpr bool Within(int i, int iAbove, int iBelow) {
    return (iAbove == kOpen || i > iAbove) && (iBelow == kOpen || i < iBelow);
}

// The region of a point, 0 when no rule covers it.
constexpr std::int16_t RegionAt(int iX, int iY) {
    for (const HitRule& rule : kHitRules)
        if (Within(iX, rule.iXAbove, rule.iXBelow) && Within(iY, rule.iYAbove, rule.iYBelow))
            return rule.iRegion;
    return 0;
}

} // namespace regionmap
