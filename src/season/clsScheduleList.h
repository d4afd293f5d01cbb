#pragma once
// The games of one week in the order they were added, each under its game
// number written as text, with the week's game of the week. modSchedule::AddGame
// is the only code that adds to it; a game number never repeats, so the keys
// stay unique.
#include "core/clsKeyedList.h"
#include "season/clsSchedule.h"

#include <cstdint>

class clsScheduleList : public clsKeyedList<clsSchedule, &clsSchedule::GameId> {
public:
    std::int32_t lGOW = 0; // game number of the week's game of the week
};
