#pragma once
// The player-settings record of the coach file: a roster player's status,
// redshirt, study hours and training focus as his coach left them.
#include "core/clsPlayer.h"
#include "persistence/clsRecordLayout.h"

namespace modRecPlayerSettings {

const clsRecordLayout<clsPlayer>& Layout();

} // namespace modRecPlayerSettings
