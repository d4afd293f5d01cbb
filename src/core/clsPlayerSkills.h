#pragma once
// A player's position skills. Every player owns two of these sets, his current
// skills and his ceiling. The current values are plain members that nothing
// limits; each skill also keeps what a team's scouts see of it at scouting
// levels 1 to 5, reached through a getter and a setter that keeps the stored
// value between 1 and 99.
#include "core/ScoutedLevels.h"

#include <array>
#include <cstdint>

class clsPlayerSkills {
public:
    // Current values.
    std::int16_t Hands = 0;
    std::int16_t PassAccuracy = 0;
    std::int16_t PassTouch = 0;
    std::int16_t Running = 0;
    std::int16_t RouteRunning = 0;
    std::int16_t RunBlock = 0;
    std::int16_t PassBlock = 0;
    std::int16_t PassRush = 0;
    std::int16_t PointOfAttack = 0;
    std::int16_t Tackling = 0;
    std::int16_t Coverage = 0;
    std::int16_t LongSnapping = 0;
    std::int16_t PuntAccuracy = 0;
    std::int16_t PuntLength = 0;
    std::int16_t KickAccuracy = 0;
    std::int16_t KickStrength = 0;
    std::int16_t KickoffLength = 0;
    std::int16_t PuntReturn = 0;
    std::int16_t KickReturn = 0;

    // Scouted values by scouting level (1 to 5). A level outside 1 to 5 reads 0
    // and stores nothing.
    std::int16_t GetHands(std::int16_t iIndex) const { return Read(m_aiHands, iIndex); }
    void SetHands(std::int16_t iHands, std::int16_t iIndex) { Store(m_aiHands, iHands, iIndex); }
    std::int16_t GetPassAccuracy(std::int16_t iIndex) const { return Read(m_aiPassAccuracy, iIndex); }
    void SetPassAccuracy(std::int16_t iPassAccuracy, std::int16_t iIndex) { Store(m_aiPassAccuracy, iPassAccuracy, iIndex); }
    std::int16_t GetPassTouch(std::int16_t iIndex) const { return Read(m_aiPassTouch, iIndex); }
    void SetPassTouch(std::int16_t iPassTouch, std::int16_t iIndex) { Store(m_aiPassTouch, iPassTouch, iIndex); }
    std::int16_t GetRunning(std::int16_t iIndex) const { return Read(m_aiRunning, iIndex); }
    void SetRunning(std::int16_t iRunning, std::int16_t iIndex) { Store(m_aiRunning, iRunning, iIndex); }
    std::int16_t GetRouteRunning(std::int16_t iIndex) const { return Read(m_aiRouteRunning, iIndex); }
    void SetRouteRunning(std::int16_t iRouteRunning, std::int16_t iIndex) { Store(m_aiRouteRunning, iRouteRunning, iIndex); }
    std::int16_t GetRunBlock(std::int16_t iIndex) const { return Read(m_aiRunBlock, iIndex); }
    void SetRunBlock(std::int16_t iRunBlock, std::int16_t iIndex) { Store(m_aiRunBlock, iRunBlock, iIndex); }
    std::int16_t GetPassBlock(std::int16_t iIndex) const { return Read(m_aiPassBlock, iIndex); }
    void SetPassBlock(std::int16_t iPassBlock, std::int16_t iIndex) { Store(m_aiPassBlock, iPassBlock, iIndex); }
    std::int16_t GetPassRush(std::int16_t iIndex) const { return Read(m_aiPassRush, iIndex); }
    void SetPassRush(std::int16_t iPassRush, std::int16_t iIndex) { Store(m_aiPassRush, iPassRush, iIndex); }
    std::int16_t GetPointOfAttack(std::int16_t iIndex) const { return Read(m_aiPointOfAttack, iIndex); }
    void SetPointOfAttack(std::int16_t iPointOfAttack, std::int16_t iIndex) { Store(m_aiPointOfAttack, iPointOfAttack, iIndex); }
    std::int16_t GetTackling(std::int16_t iIndex) const { return Read(m_aiTackling, iIndex); }
    void SetTackling(std::int16_t iTackling, std::int16_t iIndex) { Store(m_aiTackling, iTackling, iIndex); }
    std::int16_t GetCoverage(std::int16_t iIndex) const { return Read(m_aiCoverage, iIndex); }
    void SetCoverage(std::int16_t iCoverage, std::int16_t iIndex) { Store(m_aiCoverage, iCoverage, iIndex); }
    std::int16_t GetLongSnapping(std::int16_t iIndex) const { return Read(m_aiLongSnapping, iIndex); }
    void SetLongSnapping(std::int16_t iLongSnapping, std::int16_t iIndex) { Store(m_aiLongSnapping, iLongSnapping, iIndex); }
    std::int16_t GetPuntAccuracy(std::int16_t iIndex) const { return Read(m_aiPuntAccuracy, iIndex); }
    void SetPuntAccuracy(std::int16_t iPuntAccuracy, std::int16_t iIndex) { Store(m_aiPuntAccuracy, iPuntAccuracy, iIndex); }
    std::int16_t GetPuntLength(std::int16_t iIndex) const { return Read(m_aiPuntLength, iIndex); }
    void SetPuntLength(std::int16_t iPuntLength, std::int16_t iIndex) { Store(m_aiPuntLength, iPuntLength, iIndex); }
    std::int16_t GetKickAccuracy(std::int16_t iIndex) const { return Read(m_aiKickAccuracy, iIndex); }
    void SetKickAccuracy(std::int16_t iKickAccuracy, std::int16_t iIndex) { Store(m_aiKickAccuracy, iKickAccuracy, iIndex); }
    std::int16_t GetKickStrength(std::int16_t iIndex) const { return Read(m_aiKickStrength, iIndex); }
    void SetKickStrength(std::int16_t iKickStrength, std::int16_t iIndex) { Store(m_aiKickStrength, iKickStrength, iIndex); }
    std::int16_t GetKickoffLength(std::int16_t iIndex) const { return Read(m_aiKickoffLength, iIndex); }
    void SetKickoffLength(std::int16_t iKickoffLength, std::int16_t iIndex) { Store(m_aiKickoffLength, iKickoffLength, iIndex); }
    std::int16_t GetPuntReturn(std::int16_t iIndex) const { return Read(m_aiPuntReturn, iIndex); }
    void SetPuntReturn(std::int16_t iPuntReturn, std::int16_t iIndex) { Store(m_aiPuntReturn, iPuntReturn, iIndex); }
    std::int16_t GetKickReturn(std::int16_t iIndex) const { return Read(m_aiKickReturn, iIndex); }
    void SetKickReturn(std::int16_t iKickReturn, std::int16_t iIndex) { Store(m_aiKickReturn, iKickReturn, iIndex); }

    // The save file's plain access to the scouted values: iRating 0 to 18
    // counts the scouted ratings in declaration order (Hands .. KickReturn).
    // RestoreLevel stores the value as given, without the setters' clamp, so a
    // load gives back exactly what was saved. Out-of-range arguments read 0
    // and store nothing.
    static constexpr int kScoutedRatings = 19;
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
    static Levels clsPlayerSkills::*LevelMember(int iRating);

    Levels m_aiHands{};
    Levels m_aiPassAccuracy{};
    Levels m_aiPassTouch{};
    Levels m_aiRunning{};
    Levels m_aiRouteRunning{};
    Levels m_aiRunBlock{};
    Levels m_aiPassBlock{};
    Levels m_aiPassRush{};
    Levels m_aiPointOfAttack{};
    Levels m_aiTackling{};
    Levels m_aiCoverage{};
    Levels m_aiLongSnapping{};
    Levels m_aiPuntAccuracy{};
    Levels m_aiPuntLength{};
    Levels m_aiKickAccuracy{};
    Levels m_aiKickStrength{};
    Levels m_aiKickoffLength{};
    Levels m_aiPuntReturn{};
    Levels m_aiKickReturn{};
};

// Inline: the save file reads every level of every rating of every player.
inline clsPlayerSkills::Levels clsPlayerSkills::*clsPlayerSkills::LevelMember(int iRating) {
    static constexpr std::array<Levels clsPlayerSkills::*, kScoutedRatings> kLevels = {
        &clsPlayerSkills::m_aiHands,
        &clsPlayerSkills::m_aiPassAccuracy,
        &clsPlayerSkills::m_aiPassTouch,
        &clsPlayerSkills::m_aiRunning,
        &clsPlayerSkills::m_aiRouteRunning,
        &clsPlayerSkills::m_aiRunBlock,
        &clsPlayerSkills::m_aiPassBlock,
        &clsPlayerSkills::m_aiPassRush,
        &clsPlayerSkills::m_aiPointOfAttack,
        &clsPlayerSkills::m_aiTackling,
        &clsPlayerSkills::m_aiCoverage,
        &clsPlayerSkills::m_aiLongSnapping,
        &clsPlayerSkills::m_aiPuntAccuracy,
        &clsPlayerSkills::m_aiPuntLength,
        &clsPlayerSkills::m_aiKickAccuracy,
        &clsPlayerSkills::m_aiKickStrength,
        &clsPlayerSkills::m_aiKickoffLength,
        &clsPlayerSkills::m_aiPuntReturn,
        &clsPlayerSkills::m_aiKickReturn,
    };
    return kLevels[static_cast<std::size_t>(iRating)];
}

inline std::int16_t clsPlayerSkills::GetLevel(int iRating, std::int16_t iIndex) const {
    if (iRating < 0 || iRating >= kScoutedRatings)
        return 0;
    return Read(this->*LevelMember(iRating), iIndex);
}
