#pragma once
// A roster entry: only the id of a player of the global player list.
#include <cstdint>

class clsRosterPlayer {
public:
    std::int32_t lId = 0;
};
