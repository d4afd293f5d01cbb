/*
 * Empties both saved formation mixes, for AdvanceWeek and for the season's start.
 */
#include "season/modWeek.h"

#include "core/modGlobals.h"

namespace modWeek {

void ClearSavedFormationMixes() {
    modGlobals::g_SavedOffMix.clear();
    modGlobals::g_SavedDefMix.clear();
}

} // namespace modWeek
