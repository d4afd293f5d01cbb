#pragma once
// The athletic-director record of the save file, one per team id 1 to 200.
#include "staff/clsAD.h"
#include "persistence/clsRecordLayout.h"

namespace modRecAD {

const clsRecordLayout<clsAD>& Layout();

} // namespace modRecAD
