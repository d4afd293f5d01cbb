#pragma once
// Compiles only after another file has included game/Thing.h and <map>.
#include <vector>

inline int Bad() {
    game::Thing();
    clsWidget w;
    std::map<int, int> m;
    return w.Size() + static_cast<int>(m.size());
}
