#pragma once
// A rated player whose ratings and position grades differ from each other
// within every formula, so that a weight given to the wrong rating changes the
// formula's result. He stands at his target
// weight with no game-day form unless a test says otherwise.
#include "core/clsPlayer.h"

#include <memory>

namespace core_tests {

inline std::shared_ptr<clsPlayer> MakeRatedPlayer(std::int16_t iPos) {
    auto p = std::make_shared<clsPlayer>();
    p->pos = iPos;
    p->Weight = 200;
    p->iTargetWeight = 200;
    clsPlayerAttr& a = p->PlayerAttr();
    a.Aggressiveness = 82;
    a.Discipline = 47;
    a.Intelligence = 79;
    a.WorkEthic = 87;
    a.Instincts = 50;
    a.Maturity = 40;
    a.Strength = 81;
    a.Speed = 42;
    a.Agility = 64;
    a.Acceleration = 55;
    a.Jumping = 51;
    a.Endurance = 70;
    a.Durability = 75;
    a.ArmStrength = 58;
    a.CharacterRisk = 12;
    a.Adaptability = 33;
    a.Dirtiness = 21;
    a.Leadership = 44;
    clsPlayerSkills& s = p->PlayerSkills();
    s.Hands = 43;
    s.PassAccuracy = 78;
    s.PassTouch = 71;
    s.Running = 63;
    s.RouteRunning = 88;
    s.RunBlock = 76;
    s.PassBlock = 79;
    s.PassRush = 73;
    s.PointOfAttack = 58;
    s.Tackling = 63;
    s.Coverage = 77;
    s.LongSnapping = 30;
    s.PuntAccuracy = 80;
    s.PuntLength = 60;
    s.KickAccuracy = 69;
    s.KickStrength = 73;
    s.KickoffLength = 40;
    s.PuntReturn = 35;
    s.KickReturn = 38;
    return p;
}

} // namespace core_tests
