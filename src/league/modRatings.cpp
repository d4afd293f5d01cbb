/*
 * Turns a Rating into the member of clsPlayerAttr or clsPlayerSkills that holds it, through two
 * constant tables of member pointers. The rating's number picks the table and the row: numbers
 * below Hands index kAttrs, the others index kSkills once Hands is subtracted. The functions keep
 * no state and work on the two objects the caller passes in. No range check is made, so a Rating
 * must be one of the enumeration's own values.
 */
#include "league/modRatings.h"

#include <array>

namespace modRatings {

namespace {

// One row of kAttrs: the member with the true value, then the getter and setter that take a scout
// level. The last two are null together for a personal trait, which is how the functions below
// recognise one.
struct AttrAccess {
    std::int16_t clsPlayerAttr::*pValue;
    std::int16_t (clsPlayerAttr::*pGet)(std::int16_t) const;
    void (clsPlayerAttr::*pSet)(std::int16_t, std::int16_t);
};

struct SkillAccess {
    std::int16_t clsPlayerSkills::*pValue;
    std::int16_t (clsPlayerSkills::*pGet)(std::int16_t) const;
    void (clsPlayerSkills::*pSet)(std::int16_t, std::int16_t);
};

#define SIDELINE_ATTR(name) {&clsPlayerAttr::name, &clsPlayerAttr::Get##name, &clsPlayerAttr::Set##name}
#define SIDELINE_TRAIT(name) {&clsPlayerAttr::name, nullptr, nullptr}
#define SIDELINE_SKILL(name) {&clsPlayerSkills::name, &clsPlayerSkills::Get##name, &clsPlayerSkills::Set##name}

// In the order of the Rating enumeration.
const std::array<AttrAccess, 18> kAttrs = {{
    SIDELINE_ATTR(Aggressiveness), SIDELINE_ATTR(Discipline), SIDELINE_ATTR(Intelligence),
    SIDELINE_ATTR(WorkEthic), SIDELINE_ATTR(Instincts), SIDELINE_ATTR(Maturity),
    SIDELINE_ATTR(Strength), SIDELINE_ATTR(Speed), SIDELINE_ATTR(Agility),
    SIDELINE_ATTR(Acceleration), SIDELINE_ATTR(Jumping), SIDELINE_ATTR(Endurance),
    SIDELINE_ATTR(Durability), SIDELINE_ATTR(ArmStrength), SIDELINE_TRAIT(CharacterRisk),
    SIDELINE_TRAIT(Adaptability), SIDELINE_TRAIT(Dirtiness), SIDELINE_TRAIT(Leadership),
}};

// Rows follow the enumeration, counted from Hands: Tackling is 27 there and 27 - 18 = 9 here.
// Moving a row or an enumerator alone would tie ratings to the wrong members. No row has a null
// accessor, so the skill branches call them untested.
const std::array<SkillAccess, 19> kSkills = {{
    SIDELINE_SKILL(Hands), SIDELINE_SKILL(PassAccuracy), SIDELINE_SKILL(PassTouch),
    SIDELINE_SKILL(Running), SIDELINE_SKILL(RouteRunning), SIDELINE_SKILL(RunBlock),
    SIDELINE_SKILL(PassBlock), SIDELINE_SKILL(PassRush), SIDELINE_SKILL(PointOfAttack),
    SIDELINE_SKILL(Tackling), SIDELINE_SKILL(Coverage), SIDELINE_SKILL(LongSnapping),
    SIDELINE_SKILL(PuntAccuracy), SIDELINE_SKILL(PuntLength), SIDELINE_SKILL(KickAccuracy),
    SIDELINE_SKILL(KickStrength), SIDELINE_SKILL(KickoffLength), SIDELINE_SKILL(PuntReturn),
    SIDELINE_SKILL(KickReturn),
}};

#undef SIDELINE_ATTR
#undef SIDELINE_TRAIT
#undef SIDELINE_SKILL

// The attributes take 0 to 17, so this is 18; Hands must stay the first skill.
constexpr std::size_t kFirstSkill = static_cast<std::size_t>(Rating::Hands);

std::size_t Index(Rating eRating) {
    return static_cast<std::size_t>(eRating);
}

} // namespace

bool IsSkill(Rating eRating) {
    return Index(eRating) >= kFirstSkill;
}

// IsSkill has to be asked first, because kAttrs has no row for a skill's number.
bool IsScouted(Rating eRating) {
    return IsSkill(eRating) || kAttrs[Index(eRating)].pGet != nullptr;
}

// The reference points into the caller's object: a write through it applies no limit, and it must
// not outlive that object.
std::int16_t& TrueValue(clsPlayerAttr& oAttr, clsPlayerSkills& oSkills, Rating eRating) {
    if (IsSkill(eRating))
        return oSkills.*(kSkills[Index(eRating) - kFirstSkill].pValue);
    return oAttr.*(kAttrs[Index(eRating)].pValue);
}

std::int16_t Read(const clsPlayerAttr& oAttr, const clsPlayerSkills& oSkills, Rating eRating,
                  std::int16_t iLevel) {
    if (IsSkill(eRating)) {
        const SkillAccess& s = kSkills[Index(eRating) - kFirstSkill];
        return iLevel == 0 ? oSkills.*(s.pValue) : (oSkills.*(s.pGet))(iLevel);
    }
    const AttrAccess& a = kAttrs[Index(eRating)];
    // Answered before pGet is looked at, so a trait still reads its true value at level 0.
    if (iLevel == 0)
        return oAttr.*(a.pValue);
    return a.pGet ? (oAttr.*(a.pGet))(iLevel) : 0;
}

std::array<std::int16_t, 6> ReadLevels(const clsPlayerAttr& oAttr, const clsPlayerSkills& oSkills, Rating eRating) {
    // Both rating sets number their scouted ratings in the enumeration's order;
    // a personal trait is past the attributes' scouted ones and reads 0.
    std::array<std::int16_t, 6> ai{};
    if (IsSkill(eRating)) {
        const std::size_t i = Index(eRating) - kFirstSkill;
        ai[0] = oSkills.*(kSkills[i].pValue);
        for (std::int16_t k = 1; k <= 5; ++k)
            ai[static_cast<std::size_t>(k)] = oSkills.GetLevel(static_cast<int>(i), k);
    } else {
        const std::size_t i = Index(eRating);
        ai[0] = oAttr.*(kAttrs[i].pValue);
        for (std::int16_t k = 1; k <= 5; ++k)
            ai[static_cast<std::size_t>(k)] = oAttr.GetLevel(static_cast<int>(i), k);
    }
    return ai;
}

void WriteScouted(clsPlayerAttr& oAttr, clsPlayerSkills& oSkills, Rating eRating, std::int16_t iValue,
                  std::int16_t iLevel) {
    if (IsSkill(eRating)) {
        (oSkills.*(kSkills[Index(eRating) - kFirstSkill].pSet))(iValue, iLevel);
        return;
    }
    const AttrAccess& a = kAttrs[Index(eRating)];
    // A trait has no setter, and calling through a null member pointer would be undefined.
    if (a.pSet)
        (oAttr.*(a.pSet))(iValue, iLevel);
}

ScoutedLevels::Levels& ScoutedLevelsOf(clsPlayerAttr& oAttr, clsPlayerSkills& oSkills, Rating eRating) {
    // Both rating sets number their scouted ratings in the enumeration's order.
    if (IsSkill(eRating))
        return oSkills.ScoutedLevelsOf(static_cast<int>(Index(eRating) - kFirstSkill));
    // Callers must ask IsScouted first: a trait's index, 14 to 17, is passed on untested.
    return oAttr.ScoutedLevelsOf(static_cast<int>(Index(eRating)));
}

} // namespace modRatings
