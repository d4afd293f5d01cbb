/*
 * Sorts a player into a playing style within his position by comparing his potential ratings with
 * each other. SetPlayerType checks the position code, has ReadCeiling gather the ratings into one
 * plain record, and passes that to the rule for the position, whose result goes into iPlayerType.
 * Most rules try their tests in order and the first that holds wins, with the last number for a
 * balanced player. The numbers mean something different at each position, so iPlayerType can be
 * read only together with pos.
 */
#include "recruiting/modRecruiting.h"

#include <cstdint>

#include "core/clsPlayer.h"
#include "league/modPlayerDev.h"

namespace modRecruiting {

namespace {

// The potential ratings a type is read from: six athletic values graded for
// his own position, the rest as they are.
struct Ceiling {
    // Plain ints, so the rules can add and double ratings without a narrow type overflowing.
    int Hands, Agility, Strength, Speed, Acceleration, Aggressiveness;
    int RouteRunning, Running, RunBlock, PassBlock, PassRush, PointOfAttack, Tackling, Coverage;
    int PassAccuracy, PassTouch, ArmStrength, KickStrength, KickAccuracy, PuntLength, PuntAccuracy;
};

Ceiling ReadCeiling(const clsPlayer& oPlayer) {
    const clsPlayerAttr& a = oPlayer.PotPlayerAttr();
    const clsPlayerSkills& s = oPlayer.PotPlayerSkills();
    const std::int16_t iPos = oPlayer.pos;
    Ceiling c{};
    c.Hands = modPlayerDev::AdjustHandsForPos(s.Hands, iPos);
    c.Agility = modPlayerDev::AdjustAgilityForPos(a.Agility, iPos);
    c.Strength = modPlayerDev::AdjustStrengthForPos(a.Strength, iPos);
    c.Speed = modPlayerDev::AdjustSpeedForPos(a.Speed, iPos);
    // Acceleration goes through the speed adjustment, which puts both on one scale before the
    // rules add them together.
    c.Acceleration = modPlayerDev::AdjustSpeedForPos(a.Acceleration, iPos);
    c.Aggressiveness = modPlayerDev::AdjustAggressivenessForPos(a.Aggressiveness, iPos);
    c.RouteRunning = s.RouteRunning;
    c.Running = s.Running;
    c.RunBlock = s.RunBlock;
    c.PassBlock = s.PassBlock;
    c.PassRush = s.PassRush;
    c.PointOfAttack = s.PointOfAttack;
    c.Tackling = s.Tackling;
    c.Coverage = s.Coverage;
    c.PassAccuracy = s.PassAccuracy;
    c.PassTouch = s.PassTouch;
    c.ArmStrength = a.ArmStrength;
    c.KickStrength = s.KickStrength;
    c.KickAccuracy = s.KickAccuracy;
    c.PuntLength = s.PuntLength;
    c.PuntAccuracy = s.PuntAccuracy;
    return c;
}

// Every comparison is strict: a sum that only reaches its limit does not count.
std::int16_t QuarterbackType(const clsPlayer& oPlayer, const Ceiling& c) {
    // Scrambling is read from the player himself, not from the ceiling, and comes first: a passer
    // above 70 is type 1 however strong or accurate his arm is.
    if (oPlayer.GetQBScrambling(1) > 70) return 1;
    // Touch and accuracy must both lead. With an arm of 75, touch 80 and accuracy 79 give type 3,
    // but accuracy 78 only reaches the limit and he ends as 4.
    if (c.PassTouch > c.ArmStrength + 3 && c.PassAccuracy > c.ArmStrength + 3) return 3;
    if (c.ArmStrength > c.PassAccuracy + 6) return 2;
    return 4;
}

std::int16_t RunningBackType(const Ceiling& c) {
    // Tested before power and speed, so a back who leads as a receiver is type 3 even when his
    // speed also beats his strength by more than 5.
    if (c.RouteRunning + c.Speed + c.Hands > c.Running + c.Strength + c.Acceleration + 5) return 3;
    if (c.Strength > c.Speed + 5) return 1;
    if (c.Speed > c.Strength + 5) return 2;
    return 4;
}

std::int16_t FullbackType(const Ceiling& c) {
    if (c.RunBlock + c.Strength > c.Running + c.Hands + 6) return 1;
    if (c.RouteRunning + c.Hands > c.RunBlock + c.Running + 6) return 3;
    // Running is doubled to weigh one rating against a sum of two: running 64 against 60 and 60
    // makes 128 over 126.
    if (2 * c.Running > c.RunBlock + c.Hands + 6) return 2;
    return 4;
}

std::int16_t ReceiverType(const Ceiling& c) {
    if (c.Speed + c.Acceleration > c.RouteRunning + c.Hands + 6) return 1;
    if (c.RouteRunning + c.Hands > c.Speed + c.Acceleration + 6) return 2;
    return 3;
}

// Blocking against receiving: a blocker needs to lead by more than 6, a
// receiver by more than 7 (graded hands run high at the position, so the
// receiving side has the wider margin).
std::int16_t TightEndType(const Ceiling& c) {
    const int iBlocking = c.RunBlock + c.PassBlock;
    const int iReceiving = c.RouteRunning + c.Hands;
    if (iBlocking > iReceiving + 6) return 1;
    if (iReceiving > iBlocking + 7) return 2;
    return 3;
}

// The margins differ: a lead of 5 is enough for the pass blocker, while the run blocker with the
// same lead stays at 3.
std::int16_t LinemanType(const Ceiling& c) {
    if (c.RunBlock + c.Strength > c.PassBlock + c.Agility + 6) return 1;
    if (c.PassBlock + c.Agility > c.RunBlock + c.Strength + 4) return 2;
    return 3;
}

std::int16_t DefensiveEndType(const Ceiling& c) {
    // A ratio widens the gap as ratings rise: against a point of attack of 60 the pass rush must
    // pass 72, against 80 it must pass 96.
    if (c.PassRush > 1.2 * c.PointOfAttack) return 1;
    if (c.PointOfAttack > 1.07 * c.PassRush) return 2;
    return 3;
}

std::int16_t DefensiveTackleType(const Ceiling& c) {
    if (c.PassRush > c.PointOfAttack + 5) return 1;
    if (c.PointOfAttack > c.PassRush + 5) return 2;
    return 3;
}

std::int16_t LinebackerType(const Ceiling& c) {
    if (c.PassRush > 1.25 * c.PointOfAttack) return 1;
    if (c.PointOfAttack > c.PassRush) return 3;
    // Coverage counts only once point of attack does not exceed pass rush. At 60 and 60, coverage
    // 64 gives 120 under 121.6 and type 2; at 61 against 60 he is already type 3.
    if (c.PointOfAttack + c.PassRush < 1.9 * c.Coverage) return 2;
    return 4;
}

std::int16_t CornerbackType(const Ceiling& c) {
    if (c.Strength + c.Aggressiveness > c.Speed + c.Acceleration + 6) return 2;
    // Agility is doubled to stand against the sum of speed and acceleration.
    if (c.Speed + c.Acceleration > 2 * c.Agility + 8) return 1;
    if (2 * c.Agility > c.Speed + c.Acceleration + 8) return 3;
    return 4;
}

std::int16_t SafetyType(const Ceiling& c) {
    // The coverage test goes first, so a safety who would also pass the speed test below stays
    // type 1.
    if (c.Coverage + c.Speed > c.Tackling + c.Strength + 5) return 1;
    if (c.Speed + c.Acceleration > c.Tackling + c.Strength + 7) return 2;
    if (c.Tackling + c.Strength > c.Speed + c.Acceleration + 7) return 3;
    return 4;
}

// Shared by kickers and punters, with length as the punter's power. 80 against 74 is type 1, 80
// against 75 is type 3.
std::int16_t PowerOrAccuracy(int iPower, int iAccuracy) {
    if (iPower > iAccuracy + 5) return 1;
    if (iAccuracy > iPower + 5) return 2;
    return 3;
}

} // namespace

void SetPlayerType(clsPlayer& oPlayer) {
    // Leaving before ReadCeiling keeps an unknown position code away from the position
    // adjustments.
    if (oPlayer.pos < 1 || oPlayer.pos > 17)
        return;
    const Ceiling c = ReadCeiling(oPlayer);
    switch (oPlayer.pos) {
    case 1: oPlayer.iPlayerType = QuarterbackType(oPlayer, c); break;
    case 2: oPlayer.iPlayerType = RunningBackType(c); break;
    case 3: oPlayer.iPlayerType = FullbackType(c); break;
    case 4: oPlayer.iPlayerType = ReceiverType(c); break;
    case 5: oPlayer.iPlayerType = TightEndType(c); break;
    case 6:
    case 7:
    // The three line positions share one rule, but strength and agility were already adjusted for
    // each man's own code.
    case 8: oPlayer.iPlayerType = LinemanType(c); break;
    case 9: oPlayer.iPlayerType = DefensiveEndType(c); break;
    case 10: oPlayer.iPlayerType = DefensiveTackleType(c); break;
    case 11:
    case 12: oPlayer.iPlayerType = LinebackerType(c); break;
    case 13: oPlayer.iPlayerType = CornerbackType(c); break;
    case 14:
    case 15: oPlayer.iPlayerType = SafetyType(c); break;
    case 16: oPlayer.iPlayerType = PowerOrAccuracy(c.KickStrength, c.KickAccuracy); break;
    case 17: oPlayer.iPlayerType = PowerOrAccuracy(c.PuntLength, c.PuntAccuracy); break;
    default: break;
    }
}

} // namespace modRecruiting
