/*
 * Turns draws from platform::Rnd into dice, ranges and rounded amounts, writes and subtracts game
 * clock readings, and picks a team's offensive style. The style choice by team id gathers the
 * starters' ratings and hands them to the overload that decides from the numbers. Draws come from
 * one shared source, so their number and order decide what a replay gives.
 */
#include "common/modRandom.h"

#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

#include <charconv>
#include <cmath>

namespace modRandom {

namespace {

std::int32_t RandomRounded(std::int32_t lLow, std::int32_t lHigh, double dStep) {
    // Widened to 64 bits before subtracting, so a wide range cannot overflow.
    const double dN = static_cast<double>(static_cast<std::int64_t>(lHigh) - lLow + 1);
    // Nearest, not Int: the amount may land one above high before rounding.
    const double dK = platform::RoundHalfEven(platform::Rnd() * dN);
    // From 0 to 100,000 by 25,000, a draw of 0.3 gives 30,000, which is 1.2 steps and rounds to
    // 25,000. The result can leave the range: with a low of 10,000 and dK 0, 0.4 steps round to 0.
    const double dV = static_cast<double>(lLow) + dK;
    return platform::CLng(platform::RoundHalfEven(dV / dStep) * dStep);
}

} // namespace

std::int32_t RollDie() {
    return static_cast<std::int32_t>(std::floor(6.0 * platform::Rnd())) + 1;
}

std::int32_t RollD66() {
    // Two statements fix which die is drawn first; within one expression the compiler could choose
    // either order.
    const std::int32_t lFirst = RollDie();
    const std::int32_t lSecond = RollDie();
    return 10 * lFirst + lSecond;
}

double RandomReal(double dLow, double dHigh) {
    return dLow + platform::Rnd() * (dHigh - dLow);
}

std::int32_t RandomRounded25000(std::int32_t lLow, std::int32_t lHigh) {
    return RandomRounded(lLow, lHigh, 25000.0);
}

std::int32_t RandomRounded250(std::int32_t lLow, std::int32_t lHigh) {
    return RandomRounded(lLow, lHigh, 250.0);
}

std::string GetQuarterName(std::int16_t iQuarter) {
    switch (iQuarter) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    case 4: return "4th";
    default: return "OT";
    }
}

std::string FormatClock(std::int32_t lSeconds) {
    std::string s;
    AppendClock(s, lSeconds);
    return s;
}

void AppendClock(std::string& s, std::int32_t lSeconds) {
    // Built on the stack and added in one piece.
    char buf[kClockChars];
    s.append(buf, WriteClock(buf, lSeconds));
}

// 3725 seconds split into 62 and 5 and come out as "62:05".
char* WriteClock(char* p, std::int32_t lSeconds) {
    const std::int32_t lMinutes = lSeconds / 60;
    const std::int32_t lRest = lSeconds - 60 * lMinutes;
    // Each part with a "0" before it when below 10.
    char* const pEnd = p + kClockChars;
    auto put = [&p, pEnd](std::int32_t l) {
        if (l < 10)
            *p++ = '0';
        p = std::to_chars(p, pEnd, l).ptr;
    };
    put(lMinutes);
    *p++ = ':';
    put(lRest);
    return p;
}

std::int32_t GetClockElapsed(std::int32_t lFirst, std::int32_t lSecond, std::int16_t iNoWrap) {
    if (lFirst >= lSecond) return lFirst - lSecond;
    if (iNoWrap != 0) return 0;
    // From 30 to 880, 30 seconds ended one quarter and 20 began the next: 30 - 880 + 900 = 50.
    // Just one change of quarter is allowed for.
    return lFirst - lSecond + 900;
}

std::int16_t ChooseOffensiveStyle(const OffStyleStarters& s) {
    enum : std::int16_t { WestCoast = 1, VerticalPassing, SmashMouth, RunNGun, Balanced, Option };
    const double Q = s.dQB, R = s.dRB, F = s.dFB, T = s.dTE, W = s.dWR3;
    // The gap is made whole first, so D > 7 begins at 7.5, which rounds to the even 8.
    const double D = platform::RoundHalfEven(Q - R);
    // A quarterback who can run makes an option team, given a back to pitch to.
    if (s.dScramble > 65) {
        if (R > 50)
            return Option;
    } else if (s.dScramble > 55 && R > 55 && D < -5 && s.dRB2 > W - 8) {
        return Option;
    }
    // A back above 70 settles the style with the quarterback alone, before the gap or the other
    // starters count.
    if (R > 70)
        return Q > 72 ? VerticalPassing : Q > 65 ? Balanced : SmashMouth;
    if (D > 7) {
        if (W < T - 10) {
            if (W < F - 6)
                return WestCoast;
            // The one branch that uses up a draw: 1 to 60 gives Balanced, 61 to 100 Vertical
            // Passing.
            return RandomInteger(1, 100) <= 60 ? Balanced : VerticalPassing;
        }
        return RunNGun;
    }
    if (D >= -9) {
        if (R > 65)
            return Q <= 60 ? SmashMouth : W < F - 5 ? Balanced : WestCoast;
        if (Q > 60)
            return R > 60 ? WestCoast : RunNGun;
        return W < F - 5 ? Balanced : VerticalPassing;
    }
    if (Q > 68)
        return W < T - 10 ? Balanced : VerticalPassing;
    return SmashMouth;
}

void ChooseOffensiveStyle(const std::string& sTeamId) {
    const auto pTeam = modGlobals::g_oTeams->Item(sTeamId);
    if (!pTeam)
        return;
    const auto& depth = *pTeam->OffDepth();
    // An empty slot or an id with no player counts as 0, so a thin depth chart still gets a style.
    auto overall = [](std::int32_t lId) {
        const auto p = lId > 0 ? modGlobals::g_oPlayers->ItemById(lId) : nullptr;
        return p ? p->GetOverall() : 0.0;
    };
    OffStyleStarters s;
    s.dQB = overall(depth.GetQB(1));
    s.dRB = overall(depth.GetRB(1));
    s.dFB = overall(depth.GetFB(1));
    s.dTE = overall(depth.GetTE(1));
    s.dWR3 = overall(depth.GetThirdWR(1));
    s.dRB2 = overall(depth.GetRB(2));
    // Without a first quarterback dScramble keeps its 0, which rules out both option tests.
    if (const auto pQB = depth.GetQB(1) > 0 ? modGlobals::g_oPlayers->ItemById(depth.GetQB(1)) : nullptr)
        s.dScramble = pQB->GetQBScrambling(0);
    pTeam->iOffense = ChooseOffensiveStyle(s);
}

} // namespace modRandom
