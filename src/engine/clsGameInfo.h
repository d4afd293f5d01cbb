// Stand-in until the game flow driver is built: the state of the game being simulated; a new instance holds no game (down, yards gained on the play, the offence's formation, the side with the ball).
#pragma once
#include <cstdint>
#include <string>

class clsGameInfo {
public:
    std::int16_t iDown = 0;
    std::int16_t iYardage = 0;
    std::int16_t iOffForm = 0;
    std::int16_t iDistance = 0; // yards to go for a first down
    std::string sTeamWBall;     // the side with the ball, "Home" or "Away"

    // The play's result, as the result charts write it (1 = yes for the flags).
    std::int16_t iOB = 0;
    std::int16_t iComplete = 0;
    std::int16_t iSack = 0;
    std::int16_t iYardslost = 0; // loss of a sack, 0 or negative
    std::int16_t iFumble = 0;
    std::int16_t iInt = 0;
    std::int16_t iInjury = 0;
};
