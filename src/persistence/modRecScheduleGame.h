#pragma once
// The scheduled-game record of the save file: one game of a week's schedule.
#include "season/clsSchedule.h"
#include "persistence/clsRecordLayout.h"

namespace modRecScheduleGame {

const clsRecordLayout<clsSchedule>& Layout();

} // namespace modRecScheduleGame
