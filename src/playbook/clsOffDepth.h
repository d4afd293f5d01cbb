#pragma once
// A team's offensive depth chart: 18 slots of up to five player ids (entry 1 the
// starter, 0 empty), the 100 lock flags with which the coach fixes entries
// against the computer's refill, and one play percentage per slot (the chance
// that the starter rather than entry 2 takes a snap the slot is used for).
//
// The chart is a plain value: it never checks, moves up or removes entries, and
// copying it copies everything (the game driver keeps a copy over a game, the
// depth chart screen edits one). Its writers keep the entries sound.
//
// Lock flag 4 x (g - 1) + e belongs to entry e (1 to 4) of the slot that the
// depth chart screen shows as group g; entry 5 has no flag. The screen writes
// the flags by that number, the save and coach files store all 100 of them, and
// the computer's fill reads them by slot key, so the numbering is fixed.
#include "playbook/clsDepthChartBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class clsOffDepth : public clsDepthChartBase<clsOffDepth> {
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

    // The slots in the order of the depth chart screen's groups: slot s (from 0)
    // is group s + 1 and owns lock flags 4 s + 1 to 4 s + 4.
    enum class eSlot : std::int16_t {
        QB, RB, FB, SE, FL, TE, LT, LG, C, RG, RT, Wingback, ShortQB, ShortRB, ThirdRB, PassFB, ThirdWR, PassTE
    };
    static constexpr std::int16_t kSlots = 18;
    static constexpr std::int16_t kEntries = 5;       // entries 1 to 5 per slot
    static constexpr std::int16_t kLockedEntries = 4; // entries 1 to 4 can be locked

    void SetLockPos(std::int16_t iPos, std::int16_t iValue) { m_aiLock.at(static_cast<std::size_t>(iPos)) = iValue; }
    std::int16_t GetLockPos(std::int16_t iPos) const { return m_aiLock.at(static_cast<std::size_t>(iPos)); }
    // GetLockByPos and ResetLockByPos (clsDepthChartBase) take the lock keys
    // "QB", "RB", ..., "ThirdWR", "PassTE".
    // Empties entries before a refill: with iOverride 0 every entry whose flag is
    // clear, and entry 5 of every slot; with any other value every entry. Flags
    // and play percentages stay.
    void ResetDepthChart(std::int16_t iOverride);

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

    // Any slot by its place in the screen order, for code that walks the slots.
    std::int32_t GetSlotEntry(eSlot eWhich, std::int16_t iIndex) const;
    void SetSlotEntry(eSlot eWhich, std::int16_t iIndex, std::int32_t lId);
    static std::string_view SlotKey(eSlot eWhich);
    static std::int16_t LockBase(eSlot eWhich); // entry e owns flag LockBase + e
    static constexpr std::int16_t SlotEntries(eSlot) { return kEntries; }
    static constexpr std::int16_t LockableEntries(eSlot) { return kLockedEntries; }

    // 1 when lId starts at QB, RB, SE, LT, RT, LG, RG or C (the jobs that keep a
    // player off the coverage unit and from snapping or holding); else 0.
    std::int16_t PlayerTaken(std::int32_t lId) const;
    // Every play percentage to 100: the starters play every snap.
    void SetPlayPercentage();

    // Player lPId's rating at position code iPos (1 QB passing only, 2 RB, 3 FB,
    // 4 WR, 5 TE, any other the line) for situation iType; 0 for no such player.
    double GetPlayerOverall(std::int32_t lPId, std::int16_t iPos, std::int16_t iType) const;
    // Strength of the starters for running plays, the halfback four times;
    // iQB 1 counts the quarterback.
    double GetRunTotal(std::int16_t iQB) const;
    // Strength of the starters for passing plays, the quarterback four times;
    // iRB 1 counts the halfback.
    double GetPassTotal(std::int16_t iRB) const;

private:
    using Slot = std::array<std::int32_t, 6>; // entries 1 to 5; element 0 unused
    struct SlotInfo;
    static const SlotInfo& Info(eSlot eWhich);

    Slot m_aQB{}, m_aShortQB{}, m_aRB{}, m_aThirdRB{}, m_aShortRB{}, m_aFB{}, m_aPassFB{}, m_aSE{}, m_aFL{},
        m_aThirdWR{}, m_aTE{}, m_aPassTE{}, m_aLT{}, m_aRT{}, m_aLG{}, m_aRG{}, m_aC{}, m_aWingback{};
    std::array<std::int16_t, 101> m_aiLock{}; // flags 1 to 100; element 0 unused
};
