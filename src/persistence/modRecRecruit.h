#pragma once
// The recruit record of the save file: one recruit of the current class (his
// player data is saved with the players).
#include "persistence/clsRecordLayout.h"
#include "recruiting/clsRecruit.h"

namespace modRecRecruit {

const clsRecordLayout<clsRecruit>& Layout();

} // namespace modRecRecruit
