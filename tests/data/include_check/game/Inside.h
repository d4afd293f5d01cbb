#pragma once
// Sees the names of game from inside the namespace.
#include "game/Thing.h"

namespace game {
inline int Inside() { return static_cast<int>(Things().size()); }
} // namespace game
