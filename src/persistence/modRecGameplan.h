#pragma once
// The offensive and defensive game-plan records, the same in the save file, the
// coach file and the game-plan export files: the plan's heading and one table of
// 576 situation cells per play type (offence) or focus (defence).
#include "persistence/clsRecordLayout.h"
#include "playbook/clsDefGameplan.h"
#include "playbook/clsOffGamePlan.h"

namespace modRecGameplan {

const clsRecordLayout<clsOffGamePlan>& OffLayout();
const clsRecordLayout<clsDefGameplan>& DefLayout();

} // namespace modRecGameplan
