/*
 * Grades returns from the current ratings and writes loaded scouted values straight into their
 * level arrays.
 */
#include "core/clsPlayerAttr.h"

#include "platform/Numbers.h"

// Speed 80 and acceleration 60 give 60 + 15 = 75.
std::int32_t clsPlayerAttr::GetDefReturn() const {
    return platform::CLng(0.25 * Acceleration + 0.75 * Speed);
}

void clsPlayerAttr::RestoreLevel(int iRating, std::int16_t iIndex, std::int16_t iValue) {
    // This check must come first, since LevelMember indexes its table without a bounds check.
    if (iRating < 0 || iRating >= kScoutedRatings || iIndex < 1 || iIndex > 5)
        return;
    (this->*LevelMember(iRating))[static_cast<std::size_t>(iIndex)] = iValue;
}
