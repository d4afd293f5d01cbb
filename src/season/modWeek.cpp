#include "season/modWeek.h"

namespace modWeek {

void ClearSavedFormationMixes() {
    g_iOffMixSaved = 0;
    g_iDefMixSaved = 0;
}

} // namespace modWeek
