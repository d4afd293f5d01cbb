#pragma once
// A module and a class that the two files beside it use.
#include <vector>

namespace game {
void Thing();
std::vector<int> Things();
} // namespace game

class clsWidget {
public:
    int Size() const;
};
