// Stand-in until roster upkeep is built: the time-injured reset of the game flow; the injury roll of a snap and the weekly steps do nothing.
#include "league/modInjury.h"

#include "core/clsTeam.h"
#include "core/modGlobals.h"

namespace modInjury {

void ResetTimeInjured(std::int16_t iMode, const clsTeam& oTeam) {
    for (const auto& pEntry : *oTeam.RosterPlayer()) {
        const auto p = modGlobals::g_oPlayers->ItemById(pEntry->lId);
        if (!p || p->Active != 1 || p->Health != 0)
            continue;
        if (iMode == 1) {
            if (p->TimeInjured < 5)
                p->TimeInjured = 0;
        } else if (iMode == 2) {
            if (p->TimeInjured < 6)
                p->TimeInjured = 0;
            else if (p->TimeInjured == 10)
                p->TimeInjured = 5;
        } else if (iMode == 3) {
            p->TimeInjured = 0;
        }
    }
}

void CheckPlayInjury() {}
void RecoverInjuries() {}
void SendInjuryReports() {}

} // namespace modInjury
