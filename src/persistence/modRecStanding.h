#pragma once
// The standing block of the team record. Its order differs from the class's: the two title counts follow the losses.
#include "season/clsTeamStanding.h"
#include "persistence/clsRecordLayout.h"

namespace modRecStanding {

const clsRecordLayout<clsTeamStanding>& Layout();

} // namespace modRecStanding
