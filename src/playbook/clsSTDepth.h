#pragma once
// A team's special-teams depth chart: twelve coverage places (place 1 the
// gunner, one player each) and seven specialist slots of up to three player ids
// (entry 1 the starter, 0 empty), with 100 lock flags. A plain value that never
// checks or moves its entries.
//
// Lock flag 4 x (g - 1) + e belongs to entry e of screen group g: groups 1 to 11
// are coverage places 1 to 11 (entry 1 only), then holder, kicker, punter,
// kickoff man, long snapper, kick returner and punt returner (entries 1 to 3).
// Coverage place 12 has no group, so the coach cannot lock it: its key "Cov12"
// reads as always free and owns no flag.
#include "playbook/clsDepthChartBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class clsSTDepth : public clsDepthChartBase<clsSTDepth> {
public:
    // Coverage places first, then the specialists in screen order.
    enum class eSlot : std::int16_t {
        Cov1, Cov2, Cov3, Cov4, Cov5, Cov6, Cov7, Cov8, Cov9, Cov10, Cov11, Cov12, Holder, K, P, KO, LS, KR, PR
    };
    static constexpr std::int16_t kSlots = 19;
    static constexpr std::int16_t kCoverage = 12;        // coverage places
    static constexpr std::int16_t kSpecialistEntries = 3; // entries 1 to 3, all lockable

    void SetLockPos(std::int16_t iPos, std::int16_t iValue) { m_aiLock.at(static_cast<std::size_t>(iPos)) = iValue; }
    std::int16_t GetLockPos(std::int16_t iPos) const { return m_aiLock.at(static_cast<std::size_t>(iPos)); }
    // GetLockByPos and ResetLockByPos (clsDepthChartBase) take the keys "Cov1"
    // to "Cov12", "K", "P", "KO", "LS", "Holder", "KR" and "PR"; "Cov12" reads 0
    // and clears nothing.
    // Empties every entry whose flag is clear; iOverride 1 (only 1) empties all.
    void ResetDepthChart(std::int16_t iOverride);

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

    // Any place or slot: a coverage place has only entry 1.
    std::int32_t GetSlotEntry(eSlot eWhich, std::int16_t iIndex) const;
    void SetSlotEntry(eSlot eWhich, std::int16_t iIndex, std::int32_t lId);
    static std::string_view SlotKey(eSlot eWhich);
    static std::int16_t SlotEntries(eSlot eWhich); // 1 for a coverage place, 3 for a specialist
    static std::int16_t LockableEntries(eSlot eWhich) { return SlotEntries(eWhich); }
    static std::int16_t LockBase(eSlot eWhich);    // entry e owns flag LockBase + e; -1 none

    // 1 when lId starts at long snapper, punter, kicker, kickoff man or holder,
    // or is one of the first two punt or kick returners; else 0.
    std::int16_t PlayerTaken(std::int32_t lId) const;

private:
    using Slot = std::array<std::int32_t, 4>; // entries 1 to 3; element 0 unused
    struct SlotInfo;
    static const SlotInfo& Info(eSlot eWhich);
    std::int32_t& Entry(eSlot eWhich, std::int16_t iIndex);

    std::array<std::int32_t, 13> m_aCoverage{}; // places 1 to 12; element 0 unused
    Slot m_aLS{}, m_aP{}, m_aK{}, m_aKO{}, m_aPR{}, m_aKR{}, m_aHolder{};
    std::array<std::int16_t, 101> m_aiLock{}; // flags 1 to 100; element 0 unused
};
