#pragma once
// The play-tracker record of the save file: the running results of one play call of a team.
#include "stats/clsPlayTracker.h"
#include "persistence/clsRecordLayout.h"

namespace modRecPlayTracker {

const clsRecordLayout<clsPlayTracker>& Layout();

} // namespace modRecPlayTracker
