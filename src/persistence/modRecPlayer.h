#pragma once
// The player record of the save file: the player's own fields and his four
// rating sets (current and potential attributes, current and potential skills).
// Scouted values and star values are restored exactly as they were saved.
#include "core/clsPlayer.h"
#include "persistence/clsRecordLayout.h"

namespace modRecPlayer {

const clsRecordLayout<clsPlayerAttr>& AttrLayout();
const clsRecordLayout<clsPlayerSkills>& SkillsLayout();
const clsRecordLayout<clsPlayer>& Layout();

} // namespace modRecPlayer
