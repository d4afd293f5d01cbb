#pragma once
// The ranking record of the save file: one team's ranks and rating values of the week, in the class's declaration order.
#include "season/clsRanking.h"
#include "persistence/clsRecordLayout.h"

namespace modRecRanking {

const clsRecordLayout<clsRanking>& Layout();

} // namespace modRecRanking
