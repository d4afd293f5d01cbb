#pragma once
// An entry of a plain id list: a recruit, a player or a game.
#include <cstdint>

class clsWatch {
public:
    std::int32_t Id = 0;
};
