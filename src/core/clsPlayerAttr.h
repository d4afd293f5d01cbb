#pragma once
// A player's attributes: physical, mental and personal. Every player owns two of
// these sets, his current ratings and his ceiling. The current values are plain
// members that nothing limits; fourteen of the attributes also keep what a
// team's scouts see of them at scouting levels 1 to 5, reached through a getter
// and a setter that keeps the stored value between 1 and 99.
#include "core/ScoutedLevels.h"

#include <array>
#include <cstdint>

class clsPlayerAttr {
public:
    // Current values.
    std::int16_t Aggressiveness = 0;
    std::int16_t Discipline = 0;
    std::int16_t Intelligence = 0;
    std::int16_t WorkEthic = 0;
    std::int16_t Instincts = 0;
    std::int16_t Maturity = 0;
    std::int16_t Strength = 0;
    std::int16_t Speed = 0;
    std::int16_t Agility = 0;
    std::int16_t Acceleration = 0;
    std::int16_t Jumping = 0;
    std::int16_t Endurance = 0;
    std::int16_t Durability = 0;
    std::int16_t ArmStrength = 0;
    // Personal traits: a current value only, never scouted.
    std::int16_t CharacterRisk = 0;
    std::int16_t Adaptability = 0;
    std::int16_t Dirtiness = 0;
    std::int16_t Leadership = 0;

    // Scouted values by scouting level (1 to 5). A level outside 1 to 5 reads 0
    // and stores nothing.
    std::int16_t GetAggressiveness(std::int16_t iIndex) const { return Read(m_aiAggressiveness, iIndex); }
    void SetAggressiveness(std::int16_t iAggressiveness, std::int16_t iIndex) { Store(m_aiAggressiveness, iAggressiveness, iIndex); }
    std::int16_t GetDiscipline(std::int16_t iIndex) const { return Read(m_aiDiscipline, iIndex); }
    void SetDiscipline(std::int16_t iDiscipline, std::int16_t iIndex) { Store(m_aiDiscipline, iDiscipline, iIndex); }
    std::int16_t GetIntelligence(std::int16_t iIndex) const { return Read(m_aiIntelligence, iIndex); }
    void SetIntelligence(std::int16_t iIntelligence, std::int16_t iIndex) { Store(m_aiIntelligence, iIntelligence, iIndex); }
    std::int16_t GetWorkEthic(std::int16_t iIndex) const { return Read(m_aiWorkEthic, iIndex); }
    void SetWorkEthic(std::int16_t iWorkEthic, std::int16_t iIndex) { Store(m_aiWorkEthic, iWorkEthic, iIndex); }
    std::int16_t GetInstincts(std::int16_t iIndex) const { return Read(m_aiInstincts, iIndex); }
    void SetInstincts(std::int16_t iInstincts, std::int16_t iIndex) { Store(m_aiInstincts, iInstincts, iIndex); }
    std::int16_t GetMaturity(std::int16_t iIndex) const { return Read(m_aiMaturity, iIndex); }
    void SetMaturity(std::int16_t iMaturity, std::int16_t iIndex) { Store(m_aiMaturity, iMaturity, iIndex); }
    std::int16_t GetStrength(std::int16_t iIndex) const { return Read(m_aiStrength, iIndex); }
    void SetStrength(std::int16_t iStrength, std::int16_t iIndex) { Store(m_aiStrength, iStrength, iIndex); }
    std::int16_t GetSpeed(std::int16_t iIndex) const { return Read(m_aiSpeed, iIndex); }
    void SetSpeed(std::int16_t iSpeed, std::int16_t iIndex) { Store(m_aiSpeed, iSpeed, iIndex); }
    std::int16_t GetAgility(std::int16_t iIndex) const { return Read(m_aiAgility, iIndex); }
    void SetAgility(std::int16_t iAgility, std::int16_t iIndex) { Store(m_aiAgility, iAgility, iIndex); }
    std::int16_t GetAcceleration(std::int16_t iIndex) const { return Read(m_aiAcceleration, iIndex); }
    void SetAcceleration(std::int16_t iAcceleration, std::int16_t iIndex) { Store(m_aiAcceleration, iAcceleration, iIndex); }
    std::int16_t GetJumping(std::int16_t iIndex) const { return Read(m_aiJumping, iIndex); }
    void SetJumping(std::int16_t iJumping, std::int16_t iIndex) { Store(m_aiJumping, iJumping, iIndex); }
    std::int16_t GetEndurance(std::int16_t iIndex) const { return Read(m_aiEndurance, iIndex); }
    void SetEndurance(std::int16_t iEndurance, std::int16_t iIndex) { Store(m_aiEndurance, iEndurance, iIndex); }
    std::int16_t GetDurability(std::int16_t iIndex) const { return Read(m_aiDurability, iIndex); }
    void SetDurability(std::int16_t iDurability, std::int16_t iIndex) { Store(m_aiDurability, iDurability, iIndex); }
    std::int16_t GetArmStrength(std::int16_t iIndex) const { return Read(m_aiArmStrength, iIndex); }
    void SetArmStrength(std::int16_t iArmStrength, std::int16_t iIndex) { Store(m_aiArmStrength, iArmStrength, iIndex); }

    // The defensive return grade: a quarter acceleration, three quarters speed.
    std::int32_t GetDefReturn() const;

    // The save file's plain access to the scouted values: iRating 0 to 13
    // counts the scouted ratings in declaration order (Aggressiveness .. ArmStrength).
    // RestoreLevel stores the value as given, without the setters' clamp, so a
    // load gives back exactly what was saved. Out-of-range arguments read 0
    // and store nothing.
    static constexpr int kScoutedRatings = 14;
    std::int16_t GetLevel(int iRating, std::int16_t iIndex) const;
    void RestoreLevel(int iRating, std::int16_t iIndex, std::int16_t iValue);
    // All five scouted values of one rating (numbered as above), for a pass that
    // writes every level of every rating: they go in through ScoutedLevels::Store,
    // which keeps the setters' clamp. iRating must be in range.
    ScoutedLevels::Levels& ScoutedLevelsOf(int iRating) { return this->*LevelMember(iRating); }

private:
    using Levels = ScoutedLevels::Levels;
    static std::int16_t Read(const Levels& ai, std::int16_t iIndex) { return ScoutedLevels::Read(ai, iIndex); }
    static void Store(Levels& ai, std::int16_t iValue, std::int16_t iIndex) { ScoutedLevels::Store(ai, iValue, iIndex); }
    static Levels clsPlayerAttr::*LevelMember(int iRating);

    Levels m_aiAggressiveness{};
    Levels m_aiDiscipline{};
    Levels m_aiIntelligence{};
    Levels m_aiWorkEthic{};
    Levels m_aiInstincts{};
    Levels m_aiMaturity{};
    Levels m_aiStrength{};
    Levels m_aiSpeed{};
    Levels m_aiAgility{};
    Levels m_aiAcceleration{};
    Levels m_aiJumping{};
    Levels m_aiEndurance{};
    Levels m_aiDurability{};
    Levels m_aiArmStrength{};
};

// Inline: the save file reads every level of every rating of every player.
inline clsPlayerAttr::Levels clsPlayerAttr::*clsPlayerAttr::LevelMember(int iRating) {
    static constexpr std::array<Levels clsPlayerAttr::*, kScoutedRatings> kLevels = {
        &clsPlayerAttr::m_aiAggressiveness,
        &clsPlayerAttr::m_aiDiscipline,
        &clsPlayerAttr::m_aiIntelligence,
        &clsPlayerAttr::m_aiWorkEthic,
        &clsPlayerAttr::m_aiInstincts,
        &clsPlayerAttr::m_aiMaturity,
        &clsPlayerAttr::m_aiStrength,
        &clsPlayerAttr::m_aiSpeed,
        &clsPlayerAttr::m_aiAgility,
        &clsPlayerAttr::m_aiAcceleration,
        &clsPlayerAttr::m_aiJumping,
        &clsPlayerAttr::m_aiEndurance,
        &clsPlayerAttr::m_aiDurability,
        &clsPlayerAttr::m_aiArmStrength,
    };
    return kLevels[static_cast<std::size_t>(iRating)];
}

inline std::int16_t clsPlayerAttr::GetLevel(int iRating, std::int16_t iIndex) const {
    if (iRating < 0 || iRating >= kScoutedRatings)
        return 0;
    return Read(this->*LevelMember(iRating), iIndex);
}
