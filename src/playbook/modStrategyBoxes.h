#pragma once
// The typed percentage boxes of the strategy screens: what a box counts for in
// the totals under a column, and the totals their Save checks.
#include "common/modGlobalFunctions.h"
#include "platform/Numbers.h"

#include <cstdint>
#include <string>

namespace modStrategyBoxes {

// A box counts when its text reads as a 16-bit whole number; 40000 or 1e9 do not.
inline bool IsNumber(const std::string& sText) { return modGlobalFunctions::ParseTypedInt16(sText).has_value(); }
// The whole number a box holds; 0 for text that is no number.
inline std::int16_t Value(const std::string& sText) { return modGlobalFunctions::ParseTypedInt16(sText).value_or(0); }

// The total shown under a column: each box's whole number, other text 0,
// summed wide so that it never wraps.
struct ShownTotal {
    std::int32_t lTotal = 0;
    void Add(const std::string& sText) { lTotal += Value(sText); }
};

// The total Save checks: each box added as a real and the running total
// rounded after each addition, a half to the even neighbour, so 50.5 and
// 49.5 make 50 and then 100.
struct CheckedTotal {
    double dTotal = 0;
    void Add(const std::string& sText) {
        dTotal = platform::RoundHalfEven(dTotal + modGlobalFunctions::ParseTypedReal(sText).value_or(0));
    }
};

inline constexpr const char* kToggleLit = "/graphics/screens/misc/toggle-button-lit.gif";
inline constexpr const char* kToggleDark = "/graphics/screens/misc/toggle-button.gif";
// The toggle "Use formation strategies" is lit while the playbook is not used (0).
inline const char* TogglePicture(std::int16_t iUsePlayBook) { return iUsePlayBook == 0 ? kToggleLit : kToggleDark; }

} // namespace modStrategyBoxes
