// Stand-in until player development, training and academics are built: a new player's starting grade-point average, and the two academic steps of the week (neither does anything yet).
#include "league/modAcademics.h"

#include "core/clsPlayer.h"
#include "platform/Random.h"

namespace modAcademics {

void SetInitialGPA(clsPlayer& oPlayer) {
    const double dAbove = oPlayer.PlayerAttr().Intelligence - 40.0;
    double dGPA = dAbove > 20 ? dAbove / (9.1 + 0.4 * platform::Rnd()) : 1.65 + 0.85 * platform::Rnd();
    if (dGPA > 4.0)
        dGPA = 3.2 + 0.8 * platform::Rnd();
    oPlayer.dGPA = dGPA;
}

void CheckPlayerGPAs() {}
void LiftSuspensions() {}

} // namespace modAcademics
