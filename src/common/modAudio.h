#pragma once
// The interface and game sound routine. The game plays no sounds: every request
// is accepted and returns at once, and no sound file is opened.
#include <string>

namespace modAudio {

void PlaySoundFile(bool bFlag, const std::string& sPath);

} // namespace modAudio
