#include "common/modAudio.h"

namespace modAudio {

void PlaySoundFile(bool /*bFlag*/, const std::string& /*sPath*/) {}

} // namespace modAudio
