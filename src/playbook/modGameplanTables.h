#pragma once
// The situation tables of the default game plans every team gets: the four
// offensive plans (Normal, inside run, outside run, pass; seven cells of each
// depend on the offensive philosophy) and the three defensive ones (Normal,
// Pass, Run; the same for every front). They are fixed data, kept as rows in
// the shape the coaches wrote them down; the lookups below give the shares of
// one situation of downs 1 to 3. Down 4 has no default shares: the plans leave
// it at 0.
#include <cstdint>

namespace modGameplanTables {

struct OffShares {
    std::int16_t iIR, iOR, iSP, iMP, iLP;
    constexpr int Sum() const { return iIR + iOR + iSP + iMP + iLP; }
    constexpr bool operator==(const OffShares&) const = default;
};

struct DefShares {
    std::int16_t iRun, iNormal, iPass;
    constexpr int Sum() const { return iRun + iNormal + iPass; }
    constexpr bool operator==(const DefShares&) const = default;
};

// The offensive plan styles, the iType of the plans they build.
enum OffStyle : std::int16_t { kOffNormal = 0, kOffInsideRun = 1, kOffOutsideRun = 2, kOffPass = 3 };

// The shares of one situation (down 1 to 3, other keys in range) of the default
// offensive plan of a style for an offensive philosophy; a philosophy outside 1
// to 6 takes the row the coaches kept for any other value. All zero outside
// those ranges.
OffShares DefaultOffShares(std::int16_t iStyle, std::int16_t iPhilosophy, int iDown, int iDistance, int iField,
                           int iScore, int iTime);

// The shares of one situation of the default defensive plans "Normal", "Pass"
// and "Run"; all zero outside downs 1 to 3 or the keys' ranges.
DefShares DefaultDefNormalShares(int iDown, int iDistance, int iField, int iScore, int iTime);
DefShares DefaultDefPassShares(int iDown, int iDistance, int iField, int iScore, int iTime);
DefShares DefaultDefRunShares(int iDown, int iDistance, int iField, int iScore, int iTime);

} // namespace modGameplanTables
