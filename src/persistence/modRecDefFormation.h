#pragma once
// The defensive formation record of the save file.
#include "playbook/clsDefFormation.h"
#include "persistence/clsRecordLayout.h"

namespace modRecDefFormation {

const clsRecordLayout<clsDefFormation>& Layout();

} // namespace modRecDefFormation
