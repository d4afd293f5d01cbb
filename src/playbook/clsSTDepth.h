// Stand-in until the depth charts are built: a team's special-teams depth chart as data only — twelve coverage places, seven specialist slots of up to three player ids (entry 1 the starter) and 100 lock flags.
#pragma once
#include <array>
#include <cstdint>

class clsSTDepth {
public:
    void SetLockPos(std::int16_t iPos, std::int16_t iValue) { m_aiLock.at(static_cast<std::size_t>(iPos)) = iValue; }
    std::int16_t GetLockPos(std::int16_t iPos) const { return m_aiLock.at(static_cast<std::size_t>(iPos)); }

    // Coverage places 1 to 12; place 1 is the gunner.
    std::int32_t GetCoverage(std::int16_t iIndex) const { return m_aCoverage.at(static_cast<std::size_t>(iIndex)); }
    void SetCoverage(std::int16_t iIndex, std::int32_t lId) { m_aCoverage.at(static_cast<std::size_t>(iIndex)) = lId; }

#define SIDELINE_ST_SLOT(NAME)                                                                         \
    std::int32_t Get##NAME(std::int16_t iIndex) const { return m_a##NAME.at(static_cast<std::size_t>(iIndex)); } \
    void Set##NAME(std::int16_t iIndex, std::int32_t lId) { m_a##NAME.at(static_cast<std::size_t>(iIndex)) = lId; }
    SIDELINE_ST_SLOT(LS)
    SIDELINE_ST_SLOT(P)
    SIDELINE_ST_SLOT(K)
    SIDELINE_ST_SLOT(KO)
    SIDELINE_ST_SLOT(PR)
    SIDELINE_ST_SLOT(KR)
    SIDELINE_ST_SLOT(Holder)
#undef SIDELINE_ST_SLOT

private:
    using Slot = std::array<std::int32_t, 4>; // entries 1 to 3; element 0 unused
    std::array<std::int32_t, 13> m_aCoverage{}; // places 1 to 12; element 0 unused
    Slot m_aLS{}, m_aP{}, m_aK{}, m_aKO{}, m_aPR{}, m_aKR{}, m_aHolder{};
    std::array<std::int16_t, 101> m_aiLock{}; // flags 1 to 100; element 0 unused
};
