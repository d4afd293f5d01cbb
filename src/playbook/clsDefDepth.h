#pragma once
// A team's defensive depth chart: 17 slots of up to five player ids (entry 1 the
// starter, 0 empty), 100 lock flags, one play percentage per slot and the
// captain's id (kept with the chart in the save and coach files).
//
// Like the offensive chart it is a plain value that never checks or moves its
// entries, with lock flag 4 x (g - 1) + e for entry e (1 to 4) of screen group g.
// In the pass-down slots PDE and PDT both entry 1 and entry 2 start: the left
// side plays entry 1 and the right side entry 2.
//
// Beside the entries it rates its starters: run and pass totals, a blitz score
// (which also deals out the team's eight blitzer shares) and a coverage score
// that says whether they are better in man or in zone.
#include "playbook/clsDepthChartBase.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class clsTeam;

class clsDefDepth : public clsDepthChartBase<clsDefDepth> {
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
    std::int16_t PlayDL = 0;  // fifth lineman
    std::int16_t PlayNLB = 0; // nickel linebacker
    std::int16_t PlayNDB = 0; // nickel back
    std::int32_t Captain = 0;

    // The slots in the order of the depth chart screen's groups: slot s (from 0)
    // is group s + 1 and owns lock flags 4 s + 1 to 4 s + 4.
    enum class eSlot : std::int16_t {
        LDE, LDT, RDT, RDE, PDE, PDT, DLDepth, SLB, WLB, MLB, RILB, LBDepth, PCB, SCB, FS, SS, DBDepth
    };
    static constexpr std::int16_t kSlots = 17;
    static constexpr std::int16_t kEntries = 5;
    static constexpr std::int16_t kLockedEntries = 4;

    void SetLockPos(std::int16_t iPos, std::int16_t iValue) { m_aiLock.at(static_cast<std::size_t>(iPos)) = iValue; }
    std::int16_t GetLockPos(std::int16_t iPos) const { return m_aiLock.at(static_cast<std::size_t>(iPos)); }
    // GetLockByPos and ResetLockByPos (clsDepthChartBase) take the lock keys
    // "LDE", "LDT", ..., "SS", "DBDepth".
    // As the offensive chart: iOverride 0 keeps locked entries 1 to 4, any other
    // value empties everything; flags, percentages and the captain stay.
    void ResetDepthChart(std::int16_t iOverride);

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

    std::int32_t GetSlotEntry(eSlot eWhich, std::int16_t iIndex) const;
    void SetSlotEntry(eSlot eWhich, std::int16_t iIndex, std::int32_t lId);
    static std::string_view SlotKey(eSlot eWhich);
    static std::int16_t LockBase(eSlot eWhich); // entry e owns flag LockBase + e
    static constexpr std::int16_t SlotEntries(eSlot) { return kEntries; }
    static constexpr std::int16_t LockableEntries(eSlot) { return kLockedEntries; }

    // The entry a defensive formation's position label names ("LDE", "NT",
    // "LOLB", "NDB", ...); sType "Pass" moves the four line labels to the
    // pass-down slots. 0 (or nothing stored) for a label not in the table.
    std::int32_t GetPlayer(const std::string& sPos, const std::string& sType) const;
    void SetPlayer(const std::string& sPos, const std::string& sType, std::int32_t lId);

    // 1 when lId starts at LDE, RDE, LDT, MLB, SLB, WLB, PCB, SCB, FS or SS; else 0.
    std::int16_t PlayerTaken(std::int32_t lId) const;
    // Every play percentage to 100; the captain stays.
    void SetPlayPercentage();

    // Player lPId's rating by code: 1 linebacker blitzing, 2 back blitzing,
    // 3/4 linebacker man/zone coverage, 5/6 back man/zone coverage (iType the
    // linebacker or back kind), 9 to 15 the DE, DT, ILB, OLB, CB, FS, SS overalls
    // (iType the situation). Any other code, or no such player, rates 0.
    double GetPlayerOverall(std::int32_t lPId, std::int16_t iPos, std::int16_t iType) const;
    // The base eleven against the run (with the 4-3 tackle or the 3-4 inside
    // linebacker, whichever rates higher) and against the pass (one tackle
    // fewer, the nickel back instead).
    double GetRunTotal() const;
    double GetPassTotal() const;

    // The rounded mean blitz rating of the eight possible blitzers that have a
    // starter (MLB, SLB, WLB, PCB, SCB, FS, SS, nickel back); writes team
    // sTeamId's eight blitzer shares, the best blitzer taking what the others
    // leave of 100. With no blitzer at all it returns 0 and still writes the shares.
    std::int16_t GetBlitzScore(const std::string& sTeamId) const;
    // The same from the eight blitz ratings (adRating[1] to [8], 0 where the
    // position has no starter) of which iCount have a starter; pTeam null writes
    // no shares and draws nothing.
    static std::int16_t DealBlitzShares(const std::array<double, 9>& adRating, std::int16_t iCount, clsTeam* pTeam);
    // 2 or 1 when the starters cover better in man, -2 or -1 in zone, 0 alike.
    std::int16_t GetCoverScore() const;
    // The coverage verdict of man and zone sums: past 5 points apart gives 2 or
    // -2, past 1 point 1 or -1, else 0.
    static std::int16_t CoverScoreOf(double dMan, double dZone);

private:
    using Slot = std::array<std::int32_t, 6>; // entries 1 to 5; element 0 unused
    struct SlotInfo;
    static const SlotInfo& Info(eSlot eWhich);
    std::int32_t* FindLabel(const std::string& sPos, const std::string& sType);
    // A starter's rating, 0 for an empty entry.
    double StarterRating(std::int32_t lId, std::int16_t iCode, std::int16_t iSituation) const;

    Slot m_aLDE{}, m_aRDE{}, m_aLDT{}, m_aRDT{}, m_aPDE{}, m_aPDT{}, m_aDLDepth{}, m_aSLB{}, m_aWLB{}, m_aMLB{},
        m_aRILB{}, m_aLBDepth{}, m_aPCB{}, m_aSCB{}, m_aFS{}, m_aSS{}, m_aDBDepth{};
    std::array<std::int16_t, 101> m_aiLock{}; // flags 1 to 100; element 0 unused
};
