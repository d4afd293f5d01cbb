/*
 * Checks rating and level before calling LevelMember, whose table lookup is unguarded, then writes
 * the value unclamped.
 */
#include "core/clsPlayerSkills.h"

void clsPlayerSkills::RestoreLevel(int iRating, std::int16_t iIndex, std::int16_t iValue) {
    if (iRating < 0 || iRating >= kScoutedRatings || iIndex < 1 || iIndex > 5)
        return;
    (this->*LevelMember(iRating))[static_cast<std::size_t>(iIndex)] = iValue;
}
