// Stand-in until the game flow driver is built: the state of the game being simulated; a new instance holds no game (down, yards gained on the play, the offence's formation, the side with the ball).
#pragma once
#include <cstdint>
#include <string>

class clsGameInfo {
public:
    std::int16_t iDown = 0;
    std::int16_t iYardage = 0;
    std::int16_t iOffForm = 0;
    std::string sTeamWBall; // "Home" or "Away"
};
