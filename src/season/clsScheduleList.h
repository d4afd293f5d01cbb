// Stand-in until schedule generation is built: the games of one week, keyed by game number, with the week's game of the week.
#pragma once
#include "core/clsKeyedList.h"
#include "season/clsSchedule.h"

#include <cstdint>

class clsScheduleList : public clsKeyedList<clsSchedule, &clsSchedule::GameId> {
public:
    std::int32_t lGOW = 0; // game number of the week's game of the week
};
