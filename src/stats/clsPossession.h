// Stand-in until game statistics are built: one drive of the game in play, from the change of possession that opens it to the score that closes it into the drive log.
#pragma once
#include <cstdint>
#include <string>

class clsPossession {
public:
    std::int16_t Id = 0;
    std::int16_t Quarter = 0;
    std::int32_t StartTime = 0; // clock seconds when the drive began
    std::int16_t StartField = 0; // yards to the goal line when it began
    std::int32_t ScoreTime = 0;
    std::int16_t StartRedzone = 0;
    std::string sScorePlay;
    std::int16_t Plays = 0;
    std::int16_t Yards = 0;
    std::int16_t ScoreType = 0; // 6 touchdown, 3 field goal, 2 safety
    std::int16_t TeamScore = 0; // 1 home, 2 away
    std::int16_t XPGood = 0;    // 1 kick good, 2 two points good, -1 two points failed
    std::int16_t HomeScore = 0;
    std::int16_t AwayScore = 0;
    std::int16_t iDown = 0; // the down of the last snap, 0 on a kicking snap

    void ClearPoss() { *this = clsPossession{}; }
};
