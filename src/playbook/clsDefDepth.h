// Stand-in until the depth charts are built: a team's defensive depth chart as data only — 17 slots of up to five player ids (entry 1 the starter), 100 lock flags, the 17 play percentages and the captain.
#pragma once
#include <array>
#include <cstdint>

class clsDefDepth {
public:
    // Play percentages of the slots (chance in percent that the starter plays a snap).
    std::int16_t PlayLDE = 0;
    std::int16_t PlayLDT = 0;
    std::int16_t PlayRDT = 0;
    std::int16_t PlayRDE = 0;
    std::int16_t PlaySLB = 0;
    std::int16_t PlayMLB = 0;
    std::int16_t PlayRILB = 0;
    std::int16_t PlayWLB = 0;
    std::int16_t PlayPCB = 0;
    std::int16_t PlaySCB = 0;
    std::int16_t PlaySS = 0;
    std::int16_t PlayFS = 0;
    std::int16_t PlayPDE = 0;
    std::int16_t PlayPDT = 0;
    std::int16_t PlayDL = 0;
    std::int16_t PlayNLB = 0;
    std::int16_t PlayNDB = 0;
    std::int32_t Captain = 0;

    void SetLockPos(std::int16_t iPos, std::int16_t iValue) { m_aiLock.at(static_cast<std::size_t>(iPos)) = iValue; }
    std::int16_t GetLockPos(std::int16_t iPos) const { return m_aiLock.at(static_cast<std::size_t>(iPos)); }

#define SIDELINE_DEF_SLOT(NAME)                                                                        \
    std::int32_t Get##NAME(std::int16_t iIndex) const { return m_a##NAME.at(static_cast<std::size_t>(iIndex)); } \
    void Set##NAME(std::int16_t iIndex, std::int32_t lId) { m_a##NAME.at(static_cast<std::size_t>(iIndex)) = lId; }
    SIDELINE_DEF_SLOT(LDE)
    SIDELINE_DEF_SLOT(RDE)
    SIDELINE_DEF_SLOT(LDT)
    SIDELINE_DEF_SLOT(RDT)
    SIDELINE_DEF_SLOT(PDE)
    SIDELINE_DEF_SLOT(PDT)
    SIDELINE_DEF_SLOT(DLDepth)
    SIDELINE_DEF_SLOT(SLB)
    SIDELINE_DEF_SLOT(WLB)
    SIDELINE_DEF_SLOT(MLB)
    SIDELINE_DEF_SLOT(RILB)
    SIDELINE_DEF_SLOT(LBDepth)
    SIDELINE_DEF_SLOT(PCB)
    SIDELINE_DEF_SLOT(SCB)
    SIDELINE_DEF_SLOT(FS)
    SIDELINE_DEF_SLOT(SS)
    SIDELINE_DEF_SLOT(DBDepth)
#undef SIDELINE_DEF_SLOT

private:
    using Slot = std::array<std::int32_t, 6>; // entries 1 to 5; element 0 unused
    Slot m_aLDE{}, m_aRDE{}, m_aLDT{}, m_aRDT{}, m_aPDE{}, m_aPDT{}, m_aDLDepth{}, m_aSLB{}, m_aWLB{}, m_aMLB{},
        m_aRILB{}, m_aLBDepth{}, m_aPCB{}, m_aSCB{}, m_aFS{}, m_aSS{}, m_aDBDepth{};
    std::array<std::int16_t, 101> m_aiLock{}; // flags 1 to 100; element 0 unused
};
