#pragma once
// One drive of the game in play: where and when it began, its snaps and its
// red-zone mark; when it ends in a score the game flow completes it (quarter,
// clock, kind, side, score, the scoring play in words) and files it in the
// drive log, and the try after a touchdown is written into it afterwards.
#include <cstdint>
#include <string>

class clsPossession {
public:
    std::int16_t Id = 0;      // number in the drive log, 1 for the game's first score; 0 until it scores
    std::int16_t Quarter = 0;
    std::int32_t StartTime = 0; // seconds left in the quarter when the drive began
    std::int16_t StartField = 0; // yards to the goal line when it began
    std::int32_t ScoreTime = 0;
    std::int16_t StartRedzone = 0; // 1 once the drive counted its red-zone trip
    std::string sScorePlay;
    std::int16_t Plays = 0;
    std::int16_t Yards = 0;
    std::int16_t ScoreType = 0; // 6 touchdown, 3 field goal, 2 safety
    std::int16_t TeamScore = 0; // 1 home, 2 away
    std::int16_t XPGood = 0;    // 1 kick good, 2 two points good, -1 two points failed
    std::string sTwoPoint;
    std::int16_t HomeScore = 0; // the score after the drive, the try's points included
    std::int16_t AwayScore = 0;
    std::int16_t iDown = 0; // the down of the snap in play, 0 on a kicking snap

    // Starts the record afresh for a new drive; the kind, side and score of a
    // score stay (the current drive never holds one: a new record follows every score).
    void ClearPoss() {
        Id = Quarter = 0;
        StartTime = 0;
        StartField = 0;
        ScoreTime = 0;
        StartRedzone = Plays = Yards = XPGood = iDown = 0;
        sScorePlay.clear();
        sTwoPoint.clear();
    }
};
