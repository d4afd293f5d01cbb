// Stand-in until the depth charts are built: a team's offensive depth chart as data only — 18 slots of up to five player ids (entry 1 the starter), 100 lock flags and the 18 play percentages.
#pragma once
#include <array>
#include <cstdint>

class clsOffDepth {
public:
    // Play percentages of the slots (chance in percent that the starter plays a snap).
    std::int16_t PlayQB = 0;
    std::int16_t PlayShortQB = 0;
    std::int16_t PlayRB = 0;
    std::int16_t PlayShortRB = 0;
    std::int16_t PlayThirdRB = 0;
    std::int16_t PlayFB = 0;
    std::int16_t PlayPassFB = 0;
    std::int16_t PlaySE = 0;
    std::int16_t PlayFL = 0;
    std::int16_t PlayThirdWR = 0;
    std::int16_t PlayTE = 0;
    std::int16_t PlayPassTE = 0;
    std::int16_t PlayLT = 0;
    std::int16_t PlayLG = 0;
    std::int16_t PlayC = 0;
    std::int16_t PlayRG = 0;
    std::int16_t PlayRT = 0;
    std::int16_t PlayWB = 0;

    void SetLockPos(std::int16_t iPos, std::int16_t iValue) { m_aiLock.at(static_cast<std::size_t>(iPos)) = iValue; }
    std::int16_t GetLockPos(std::int16_t iPos) const { return m_aiLock.at(static_cast<std::size_t>(iPos)); }

#define SIDELINE_OFF_SLOT(NAME)                                                                        \
    std::int32_t Get##NAME(std::int16_t iIndex) const { return m_a##NAME.at(static_cast<std::size_t>(iIndex)); } \
    void Set##NAME(std::int16_t iIndex, std::int32_t lId) { m_a##NAME.at(static_cast<std::size_t>(iIndex)) = lId; }
    SIDELINE_OFF_SLOT(QB)
    SIDELINE_OFF_SLOT(ShortQB)
    SIDELINE_OFF_SLOT(RB)
    SIDELINE_OFF_SLOT(ThirdRB)
    SIDELINE_OFF_SLOT(ShortRB)
    SIDELINE_OFF_SLOT(FB)
    SIDELINE_OFF_SLOT(PassFB)
    SIDELINE_OFF_SLOT(SE)
    SIDELINE_OFF_SLOT(FL)
    SIDELINE_OFF_SLOT(ThirdWR)
    SIDELINE_OFF_SLOT(TE)
    SIDELINE_OFF_SLOT(PassTE)
    SIDELINE_OFF_SLOT(LT)
    SIDELINE_OFF_SLOT(RT)
    SIDELINE_OFF_SLOT(LG)
    SIDELINE_OFF_SLOT(RG)
    SIDELINE_OFF_SLOT(C)
    SIDELINE_OFF_SLOT(Wingback)
#undef SIDELINE_OFF_SLOT

private:
    using Slot = std::array<std::int32_t, 6>; // entries 1 to 5; element 0 unused
    Slot m_aQB{}, m_aShortQB{}, m_aRB{}, m_aThirdRB{}, m_aShortRB{}, m_aFB{}, m_aPassFB{}, m_aSE{}, m_aFL{},
        m_aThirdWR{}, m_aTE{}, m_aPassTE{}, m_aLT{}, m_aRT{}, m_aLG{}, m_aRG{}, m_aC{}, m_aWingback{};
    std::array<std::int16_t, 101> m_aiLock{}; // flags 1 to 100; element 0 unused
};
