#pragma once
// The coach record of the save file, one per coach of the league's coach list.
#include "core/clsCoach.h"
#include "persistence/clsRecordLayout.h"

namespace modRecCoach {

const clsRecordLayout<clsCoach>& Layout();

} // namespace modRecCoach
