/*
 * Maps the text name of a rating to its enum value, so that a test can turn a name read from a
 * table into the rating it checks.
 */
#pragma once
// The ratings by the names the reference tables write them with.
#include "league/modRatings.h"

#include <map>
#include <string>

namespace league_test {

// The map is built on the first call and shared by all later ones, so the reference stays valid
// until the program ends. Being const it has no operator[]: look names up with at, which throws on
// an unknown name, or find. Keys are case-sensitive.
inline const std::map<std::string, modRatings::Rating>& RatingNames() {
    using modRatings::Rating;
    static const std::map<std::string, Rating> m{
        {"Aggressiveness", Rating::Aggressiveness}, {"Intelligence", Rating::Intelligence},
        {"Instincts", Rating::Instincts}, {"Strength", Rating::Strength}, {"Speed", Rating::Speed},
        {"Agility", Rating::Agility}, {"Acceleration", Rating::Acceleration}, {"Jumping", Rating::Jumping},
        {"ArmStrength", Rating::ArmStrength}, {"Hands", Rating::Hands}, {"PassAccuracy", Rating::PassAccuracy},
        {"PassTouch", Rating::PassTouch}, {"Running", Rating::Running}, {"RouteRunning", Rating::RouteRunning},
        {"RunBlock", Rating::RunBlock}, {"PassBlock", Rating::PassBlock}, {"PassRush", Rating::PassRush},
        {"PointOfAttack", Rating::PointOfAttack}, {"Tackling", Rating::Tackling}, {"Coverage", Rating::Coverage},
        {"KickAccuracy", Rating::KickAccuracy}, {"KickStrength", Rating::KickStrength},
        {"KickoffLength", Rating::KickoffLength}, {"PuntAccuracy", Rating::PuntAccuracy},
        {"PuntLength", Rating::PuntLength},
    };
    return m;
}

} // namespace league_test
