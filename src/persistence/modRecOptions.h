#pragma once
// The options block of the save file: four game options and, for team ids 1 to
// 300, the twelve switches that say whether the computer or the team's coach does
// a task.
#include "core/clsOptions.h"
#include "persistence/clsRecordLayout.h"

namespace modRecOptions {

const clsRecordLayout<clsOptions>& Layout();

} // namespace modRecOptions
