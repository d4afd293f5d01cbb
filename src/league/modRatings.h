#pragma once
// Names every rating of a player's two rating sets, so that generation tables,
// the scouting pass and the overall formulas can hold ratings as data instead of
// repeating one line per member.
//
// A rating is either an attribute (clsPlayerAttr) or a skill (clsPlayerSkills).
// Level 0 reads the true value; levels 1 to 5 read what a scout of that level
// sees.
#include <array>
#include <cstdint>

#include "core/clsPlayerAttr.h"
#include "core/clsPlayerSkills.h"

namespace modRatings {

enum class Rating : std::uint8_t {
    // Attributes; the first fourteen keep scouted values.
    Aggressiveness, Discipline, Intelligence, WorkEthic, Instincts, Maturity, Strength,
    Speed, Agility, Acceleration, Jumping, Endurance, Durability, ArmStrength,
    CharacterRisk, Adaptability, Dirtiness, Leadership,
    // Skills; all keep scouted values.
    Hands, PassAccuracy, PassTouch, Running, RouteRunning, RunBlock, PassBlock, PassRush,
    PointOfAttack, Tackling, Coverage, LongSnapping, PuntAccuracy, PuntLength,
    KickAccuracy, KickStrength, KickoffLength, PuntReturn, KickReturn,
};

bool IsSkill(Rating eRating);
// False for the four personal traits, which no scout grades.
bool IsScouted(Rating eRating);

// The true value, to read or write.
std::int16_t& TrueValue(clsPlayerAttr& oAttr, clsPlayerSkills& oSkills, Rating eRating);
// Level 0: the true value; 1 to 5: the scouted value (0 for a personal trait).
std::int16_t Read(const clsPlayerAttr& oAttr, const clsPlayerSkills& oSkills, Rating eRating,
                  std::int16_t iLevel);
// Read at levels 0 to 5 at once (entry k is Read at level k): a formula taken
// at every level looks the rating up once, not once a level.
std::array<std::int16_t, 6> ReadLevels(const clsPlayerAttr& oAttr, const clsPlayerSkills& oSkills, Rating eRating);
// Stores a scouted value through the rating's own setter (which keeps it within
// 1 to 99). Does nothing for a personal trait.
void WriteScouted(clsPlayerAttr& oAttr, clsPlayerSkills& oSkills, Rating eRating, std::int16_t iValue,
                  std::int16_t iLevel);
// The five scouted values of a scouted rating (IsScouted), written through
// ScoutedLevels::Store as WriteScouted writes them, without its look-up per level.
ScoutedLevels::Levels& ScoutedLevelsOf(clsPlayerAttr& oAttr, clsPlayerSkills& oSkills, Rating eRating);

} // namespace modRatings
