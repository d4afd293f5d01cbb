#pragma once
// The offensive formation record of the save file (formations are built at league creation and from then on kept only in the save file).
#include "playbook/clsOffFormation.h"
#include "persistence/clsRecordLayout.h"

namespace modRecOffFormation {

const clsRecordLayout<clsOffFormation>& Layout();

} // namespace modRecOffFormation
