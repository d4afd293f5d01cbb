/*
 * Adds an empty map's size and the count of game::Things() to a widget's size.
 */
#pragma once
// Includes what it uses.
#include "game/Thing.h"

#include <map>

inline int Good() {
    game::Thing();
    clsWidget w;
    std::map<int, int> m;
    return w.Size() + static_cast<int>(m.size() + game::Things().size());
}
