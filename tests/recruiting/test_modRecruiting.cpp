/*
 * Checks how SetPlayerType sorts a player into a type within his position, from his potential
 * ratings. One table-driven test builds a player per row through WithCeiling, classifies him and
 * compares iPlayerType with the row's number. A second test covers players whose position has no
 * rules and expects the type they came with. The tests share no state and need no league, since
 * each player is a local object and the function is handed nothing else.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "core/clsPlayer.h"
#include "league/modRatings.h"
#include "recruiting/modRecruiting.h"

using modRatings::Rating;

namespace {

using Ratings = std::initializer_list<std::pair<Rating, std::int16_t>>;

// Builds a player whose potential, not his current ratings, carries the listed values: TrueValue
// hands back a reference into the two potential objects, and the loop assigns through it. Ratings
// a case leaves out keep what a new clsPlayer starts with, so a case names just those that matter
// to it.
clsPlayer WithCeiling(const char* sPos, Ratings ratings) {
    clsPlayer p;
    p.SetPos(sPos);
    for (const auto& [r, v] : ratings)
        modRatings::TrueValue(p.PotPlayerAttr(), p.PotPlayerSkills(), r) = v;
    return p;
}

} // namespace

// The order of the rules counts as much as their limits. The corner who fits both press and cover
// has speed and acceleration 90, like the cover corner of the next row, but expects 2 because
// press is asked first. Swapping two rules can therefore change types while each rule alone still
// looks right.
TEST(modRecruiting, PlayerTypeFollowsItsRowsInOrder) {
    // iType has a meaning only together with sPos: 1 is a scrambler for QB but a power kicker for
    // K. An initializer_list owns nothing; the values behind it live as long as the array
    // initialized in place below. Collecting cases in a vector or returning one would leave
    // ratings pointing at values that are gone.
    struct Case {
        const char* sWhat;
        const char* sPos;
        Ratings ratings;
        std::int16_t iType;
    };
    // Many rows come in pairs on both sides of a limit, so moving a limit by one point fails a
    // row. For WR, speed plus acceleration stands against routes plus hands: 180 to 173 gives type
    // 1, 180 to 174 gives the balanced 3. For RB, strength 49 / 0.7 is 70, 5 above speed 65, and
    // stays 4, while 50 / 0.7 is about 71 and gives 1. Limits need not mirror each other: a tight
    // end 7 ahead in blocking is type 1, but one 7 ahead in receiving is still 3.
    const Case cases[] = {
        {"fast passer scrambles", "QB",
         {{Rating::Speed, 80}, {Rating::Agility, 80}, {Rating::Acceleration, 80}, {Rating::Instincts, 80},
          {Rating::Running, 80}}, 1},
        {"touch and accuracy 4 above the arm", "QB",
         {{Rating::PassTouch, 64}, {Rating::PassAccuracy, 64}, {Rating::ArmStrength, 60}}, 3},
        {"accuracy only 3 above the arm", "QB",
         {{Rating::PassTouch, 64}, {Rating::PassAccuracy, 63}, {Rating::ArmStrength, 60}}, 4},
        {"big arm", "QB", {{Rating::PassTouch, 60}, {Rating::PassAccuracy, 60}, {Rating::ArmStrength, 67}}, 2},
        {"arm exactly 6 above", "QB", {{Rating::PassTouch, 60}, {Rating::PassAccuracy, 60}, {Rating::ArmStrength, 66}}, 4},
        // Graded for a back: strength / 0.7, hands / 0.9.
        {"receiving back", "RB", {{Rating::RouteRunning, 80}, {Rating::Speed, 80}, {Rating::Hands, 72}, {Rating::Running, 60}}, 3},
        {"strength exactly 5 above speed", "RB", {{Rating::Strength, 49}, {Rating::Speed, 65}, {Rating::Running, 99}}, 4},
        {"strength 6 above speed", "RB", {{Rating::Strength, 50}, {Rating::Speed, 65}, {Rating::Running, 99}}, 1},
        {"speed 6 above strength", "RB", {{Rating::Strength, 42}, {Rating::Speed, 66}, {Rating::Running, 99}}, 2},
        {"blocking back", "FB", {{Rating::RunBlock, 80}, {Rating::Strength, 56}, {Rating::Running, 60}, {Rating::Hands, 54}}, 1},
        {"receiving back", "FB", {{Rating::RouteRunning, 80}, {Rating::Hands, 72}, {Rating::RunBlock, 40}, {Rating::Running, 50}}, 3},
        {"rushing back", "FB", {{Rating::Running, 80}, {Rating::RunBlock, 50}, {Rating::Hands, 45}, {Rating::Strength, 40}}, 2},
        {"balanced back", "FB", {{Rating::Running, 60}, {Rating::RunBlock, 60}, {Rating::Hands, 54}, {Rating::Strength, 48}, {Rating::RouteRunning, 54}}, 4},
        {"speed receiver", "WR", {{Rating::Speed, 90}, {Rating::Acceleration, 90}, {Rating::RouteRunning, 80}, {Rating::Hands, 93}}, 1},
        {"sums 6 apart", "WR", {{Rating::Speed, 90}, {Rating::Acceleration, 90}, {Rating::RouteRunning, 80}, {Rating::Hands, 94}}, 3},
        {"possession receiver", "WR", {{Rating::Speed, 70}, {Rating::Acceleration, 70}, {Rating::RouteRunning, 80}, {Rating::Hands, 67}}, 2},
        // Tight end: blocking (run + pass block) against receiving (routes + graded hands).
        {"blocking tight end", "TE", {{Rating::RunBlock, 70}, {Rating::PassBlock, 70}, {Rating::RouteRunning, 60}, {Rating::Hands, 66}}, 1},
        {"blocker by only 6", "TE", {{Rating::RunBlock, 70}, {Rating::PassBlock, 70}, {Rating::RouteRunning, 60}, {Rating::Hands, 67}}, 3},
        {"receiving tight end", "TE", {{Rating::RunBlock, 60}, {Rating::PassBlock, 60}, {Rating::RouteRunning, 70}, {Rating::Hands, 63}}, 2},
        {"receiver by only 7", "TE", {{Rating::RunBlock, 60}, {Rating::PassBlock, 60}, {Rating::RouteRunning, 70}, {Rating::Hands, 51}}, 3},
        // Line: agility graded by 0.7.
        {"power lineman", "OG", {{Rating::RunBlock, 80}, {Rating::Strength, 80}, {Rating::PassBlock, 80}, {Rating::Agility, 51}}, 1},
        {"power only by 6", "OG", {{Rating::RunBlock, 80}, {Rating::Strength, 80}, {Rating::PassBlock, 80}, {Rating::Agility, 52}}, 3},
        {"finesse lineman", "OT", {{Rating::RunBlock, 70}, {Rating::Strength, 70}, {Rating::PassBlock, 70}, {Rating::Agility, 53}}, 2},
        {"finesse only by 4", "C", {{Rating::RunBlock, 70}, {Rating::Strength, 70}, {Rating::PassBlock, 70}, {Rating::Agility, 52}}, 3},
        {"1.2 x 50 is 60, not above", "DE", {{Rating::PassRush, 60}, {Rating::PointOfAttack, 50}}, 3},
        {"pass rusher end", "DE", {{Rating::PassRush, 61}, {Rating::PointOfAttack, 50}}, 1},
        {"run stopper end", "DE", {{Rating::PassRush, 50}, {Rating::PointOfAttack, 54}}, 2},
        {"pass rusher tackle", "DT", {{Rating::PassRush, 66}, {Rating::PointOfAttack, 60}}, 1},
        {"tackle 5 apart", "DT", {{Rating::PassRush, 60}, {Rating::PointOfAttack, 65}}, 3},
        {"95 is not below 1.9 x 50", "ILB", {{Rating::PassRush, 50}, {Rating::PointOfAttack, 45}, {Rating::Coverage, 50}}, 4},
        {"coverage linebacker", "OLB", {{Rating::PassRush, 50}, {Rating::PointOfAttack, 45}, {Rating::Coverage, 51}}, 2},
        {"blitzing linebacker", "OLB", {{Rating::PassRush, 57}, {Rating::PointOfAttack, 45}, {Rating::Coverage, 90}}, 1},
        {"run stopper linebacker", "ILB", {{Rating::PassRush, 45}, {Rating::PointOfAttack, 46}, {Rating::Coverage, 90}}, 3},
        // Corner: strength / 0.7, aggressiveness / 0.85, speed and agility / 1.0.
        {"press and cover both: press first", "CB",
         {{Rating::Strength, 70}, {Rating::Aggressiveness, 85}, {Rating::Speed, 90}, {Rating::Acceleration, 90}, {Rating::Agility, 50}}, 2},
        {"cover corner", "CB", {{Rating::Strength, 40}, {Rating::Aggressiveness, 50}, {Rating::Speed, 90}, {Rating::Acceleration, 90}, {Rating::Agility, 85}}, 1},
        {"zone corner", "CB", {{Rating::Strength, 40}, {Rating::Aggressiveness, 50}, {Rating::Speed, 80}, {Rating::Acceleration, 80}, {Rating::Agility, 85}}, 3},
        {"balanced corner", "CB", {{Rating::Strength, 40}, {Rating::Aggressiveness, 50}, {Rating::Speed, 80}, {Rating::Acceleration, 80}, {Rating::Agility, 84}}, 4},
        // Safeties: speed / 0.85 (FS) or 0.8 (SS), strength / 0.75 (FS) or 0.8 (SS).
        {"cover safety", "FS", {{Rating::Coverage, 80}, {Rating::Speed, 68}, {Rating::Tackling, 70}, {Rating::Strength, 60}}, 1},
        {"blitzing safety", "SS", {{Rating::Coverage, 40}, {Rating::Speed, 64}, {Rating::Acceleration, 64}, {Rating::Tackling, 70}, {Rating::Strength, 48}}, 2},
        {"run stopper safety", "SS", {{Rating::Coverage, 40}, {Rating::Speed, 48}, {Rating::Acceleration, 48}, {Rating::Tackling, 80}, {Rating::Strength, 64}}, 3},
        {"kicker strength exactly 5 above", "K", {{Rating::KickStrength, 75}, {Rating::KickAccuracy, 70}}, 3},
        {"power kicker", "K", {{Rating::KickStrength, 76}, {Rating::KickAccuracy, 70}}, 1},
        {"accurate kicker", "K", {{Rating::KickStrength, 70}, {Rating::KickAccuracy, 76}}, 2},
        {"power punter", "P", {{Rating::PuntLength, 76}, {Rating::PuntAccuracy, 70}}, 1},
        {"accurate punter", "P", {{Rating::PuntLength, 60}, {Rating::PuntAccuracy, 70}}, 2},
    };
    // A new player for each row, so no rating or type carries over from the row before. EXPECT
    // lets the loop go on after a failure, and the position and description in the message tell
    // which rows broke, since positions repeat.
    for (const Case& c : cases) {
        clsPlayer p = WithCeiling(c.sPos, c.ratings);
        modRecruiting::SetPlayerType(p);
        EXPECT_EQ(p.iPlayerType, c.iType) << c.sPos << ": " << c.sWhat;
    }
}

// A position without rules must leave iPlayerType as it was, neither clearing it nor falling
// through to another position's rules.
TEST(modRecruiting, UnknownPositionKeepsItsType) {
    for (std::int16_t iPos : {0, 18, -1}) {
        clsPlayer p;
        p.pos = iPos;
        // Set to 3 because a new player already has 0: starting from 0, a function that wrongly
        // reset the type would pass unnoticed.
        p.iPlayerType = 3;
        modRecruiting::SetPlayerType(p);
        EXPECT_EQ(p.iPlayerType, 3) << iPos;
    }
    // A player who was never given a position goes the same way: his type stays 0, and
    // GetPlayerType turns 0 into an empty text.
    clsPlayer fresh;
    modRecruiting::SetPlayerType(fresh);
    EXPECT_EQ(fresh.iPlayerType, 0);
    EXPECT_EQ(fresh.GetPlayerType(), "");
}
