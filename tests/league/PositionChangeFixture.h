#pragma once
// A player made to measure for the position change tests: every rating 1 so
// that floors and draws show through, the values a test names set on top, and
// helpers that find the raw strength on either side of a band edge.
#include "DevFixture.h"
#include "league/modPlayerDev.h"

#include <cstdint>

namespace league_test {

class PositionChangeLeague : public DevLeague {
public:
    // A player of iPos on team 1 with every rating 1, work ethic 0,
    // adaptability 90, FutureOverall giving tier iTier, year iYear, weighing
    // his target weight of 220.
    clsPlayer& Low(std::int32_t lId, std::int16_t iPos, double dFutureOverall = 55, std::int16_t iYear = 4) {
        clsPlayer& p = AddPlayer(lId, iPos, 1, iYear);
        for (clsPlayerAttr* a : {&p.PlayerAttr(), &p.PotPlayerAttr()}) {
            a->Aggressiveness = a->Intelligence = a->Instincts = a->Strength = a->Speed = a->Agility = 1;
            a->Acceleration = a->Jumping = a->ArmStrength = 1;
            a->WorkEthic = 0;
            a->Adaptability = 90;
        }
        for (clsPlayerSkills* s : {&p.PlayerSkills(), &p.PotPlayerSkills()}) {
            s->Hands = s->PassAccuracy = s->PassTouch = s->Running = s->RouteRunning = s->RunBlock = 1;
            s->PassBlock = s->PassRush = s->PointOfAttack = s->Tackling = s->Coverage = 1;
        }
        p.FutureOverall = dFutureOverall;
        return p;
    }
};

// The smallest raw strength whose adjusted value for iPos lies above iLimit,
// and the largest whose adjusted value does not (0 when there is none).
inline std::int16_t StrengthAbove(std::int16_t iLimit, std::int16_t iPos) {
    for (std::int16_t r = 1; r <= 100; ++r)
        if (modPlayerDev::AdjustStrengthForPos(r, iPos) > iLimit) return r;
    return 0;
}
inline std::int16_t StrengthAtMost(std::int16_t iLimit, std::int16_t iPos) {
    std::int16_t iFound = 0;
    for (std::int16_t r = 1; r <= 100; ++r)
        if (modPlayerDev::AdjustStrengthForPos(r, iPos) <= iLimit) iFound = r;
    return iFound;
}

} // namespace league_test
