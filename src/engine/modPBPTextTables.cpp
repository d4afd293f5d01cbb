// Stand-in: the frame's, kicks' and penalties' tables until those texts are written.
#include "engine/PBPNarration.h"

namespace modPBPText {

PBPTable FrameSentences() { return {}; }
PBPTable KickSentences() { return {}; }
PBPTable PenaltySentences() { return {}; }

} // namespace modPBPText
