#pragma once
// Calls a name of game as if a file before it had said "using namespace game".
#include "game/Thing.h"

inline int Leans() { return static_cast<int>(Things().size()); }
