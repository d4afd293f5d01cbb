// Stand-in until academics are built.
#include "league/modAcademics.h"

namespace modAcademics {

void CheckPlayerGPAs() {}
void LiftSuspensions() {}

} // namespace modAcademics
