#pragma once
// The fixed tables behind the state and region lookups: the 51 home states
// (50 states and DC) numbered region by region, and the five recruiting regions.
#include <array>
#include <cstdint>

namespace codetables {

struct StateRow {
    const char* sCode;
    const char* sName;
    std::int16_t iRegion;      // 1..5
    std::int16_t iRegionIndex; // position inside its region, from 1
};

struct RegionRow {
    const char* sName;
    const char* sAbbr;
};

// Index = region number; row 0 is unused.
inline constexpr std::array<RegionRow, 6> kRegions = {{
    {"", ""},
    {"Atlantic East", "AE"},
    {"Southeast", "SE"},
    {"Midwest", "MW"},
    {"Great Plains", "GP"},
    {"West", "W"},
}};

// Index = state index 1..51; row 0 is unused.
inline constexpr std::array<StateRow, 52> kStates = {{
    {"", "", 0, 0},
    {"CT", "Connecticut", 1, 1},
    {"DE", "Delaware", 1, 2},
    {"DC", "DC", 1, 3},
    {"ME", "Maine", 1, 4},
    {"MD", "Maryland", 1, 5},
    {"MA", "Massachusetts", 1, 6},
    {"NH", "New Hampshire", 1, 7},
    {"NJ", "New Jersey", 1, 8},
    {"NY", "New York", 1, 9},
    {"NC", "North Carolina", 1, 10},
    {"PA", "Pennsylvania", 1, 11},
    {"RI", "Rhode Island", 1, 12},
    {"VT", "Vermont", 1, 13},
    {"VA", "Virginia", 1, 14},
    {"WV", "West Virginia", 1, 15},
    {"AL", "Alabama", 2, 1},
    {"AR", "Arkansas", 2, 2},
    {"FL", "Florida", 2, 3},
    {"GA", "Georgia", 2, 4},
    {"KY", "Kentucky", 2, 5},
    {"LA", "Louisiana", 2, 6},
    {"MS", "Mississippi", 2, 7},
    {"SC", "South Carolina", 2, 8},
    {"TN", "Tennessee", 2, 9},
    {"IL", "Illinois", 3, 1},
    {"IN", "Indiana", 3, 2},
    {"MI", "Michigan", 3, 3},
    {"MN", "Minnesota", 3, 4},
    {"OH", "Ohio", 3, 5},
    {"WI", "Wisconsin", 3, 6},
    {"CO", "Colorado", 4, 1},
    {"IA", "Iowa", 4, 2},
    {"KS", "Kansas", 4, 3},
    {"MO", "Missouri", 4, 4},
    {"NE", "Nebraska", 4, 5},
    {"ND", "North Dakota", 4, 6},
    {"OK", "Oklahoma", 4, 7},
    {"SD", "South Dakota", 4, 8},
    {"TX", "Texas", 4, 9},
    {"AK", "Alaska", 5, 1},
    {"AZ", "Arizona", 5, 2},
    {"CA", "California", 5, 3},
    {"HI", "Hawaii", 5, 4},
    {"ID", "Idaho", 5, 5},
    {"MT", "Montana", 5, 6},
    {"NV", "Nevada", 5, 7},
    {"NM", "New Mexico", 5, 8},
    {"OR", "Oregon", 5, 9},
    {"UT", "Utah", 5, 10},
    {"WA", "Washington", 5, 11},
    {"WY", "Wyoming", 5, 12},
}};

// Every pair of capital letters' state index (0 for no state), filled from
// kStates when compiling: recruiting asks for a team's state for every team it
// weighs against every recruit, and one read beats a walk over 51 codes.
inline constexpr std::array<std::int16_t, 26 * 26> kStateByCode = [] {
    std::array<std::int16_t, 26 * 26> a{};
    for (std::int16_t i = 1; i < static_cast<std::int16_t>(kStates.size()); ++i) {
        const char* s = kStates[i].sCode;
        if (s[0] < 'A' || s[0] > 'Z' || s[1] < 'A' || s[1] > 'Z' || s[2] != '\0')
            throw "a state code is two capital letters";
        auto& iAt = a[static_cast<std::size_t>((s[0] - 'A') * 26 + (s[1] - 'A'))];
        if (iAt == 0) // the first row of a code holds it, as a walk from the top would find
            iAt = i;
    }
    return a;
}();

// The state index of an exact code, 0 when unlisted.
inline std::int16_t FindStateCode(const char* sCode, std::size_t nLen) {
    if (nLen != 2)
        return 0;
    const unsigned u0 = static_cast<unsigned char>(sCode[0]) - static_cast<unsigned>('A');
    const unsigned u1 = static_cast<unsigned char>(sCode[1]) - static_cast<unsigned>('A');
    if (u0 >= 26 || u1 >= 26)
        return 0;
    return kStateByCode[u0 * 26 + u1];
}

} // namespace codetables
