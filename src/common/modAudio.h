#pragma once
// The interface and game sound routine. The game plays no sounds: every request
// is accepted and returns at once, and no sound file is opened or looked for.
// Callers pass the flag on and a path below the program folder written with
// backslashes ("\audio\interface\beep.wav").
#include <functional>
#include <string>

namespace modAudio {

void PlaySoundFile(bool bFlag, const std::string& sPath);

// Hears every request as it is made; none in the game, tests set one to see
// which sounds the screens ask for. An empty function removes it.
using Listener = std::function<void(bool bFlag, const std::string& sPath)>;
void SetListener(Listener fnListener);

} // namespace modAudio
