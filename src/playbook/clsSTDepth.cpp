/*
 * Describes each coverage place and specialist slot in one compile-time table indexed by eSlot,
 * giving its key, lock flag base and storage. The static lookups read that table through Info, and
 * GetSlotEntry and SetSlotEntry both reach the ids through Entry, which picks the array from the
 * row.
 */
#include "playbook/clsSTDepth.h"

#include <stdexcept>

struct clsSTDepth::SlotInfo {
    std::string_view sKey;     // lock key
    std::int16_t iBase;        // flag of entry e is iBase + e; -1 owns no flag
    Slot clsSTDepth::*pEntries; // a specialist slot; null for a coverage place
};

// The enum value is the row index, so rows must stay in the order of eSlot.
const clsSTDepth::SlotInfo& clsSTDepth::Info(eSlot eWhich) {
    static constexpr SlotInfo kTable[kSlots] = {
        {"Cov1", 0, nullptr},  // "Gunner (1)"
        {"Cov2", 4, nullptr},  // "Cov. #2 (1)"
        {"Cov3", 8, nullptr},
        {"Cov4", 12, nullptr},
        {"Cov5", 16, nullptr},
        {"Cov6", 20, nullptr},
        {"Cov7", 24, nullptr},
        {"Cov8", 28, nullptr},
        {"Cov9", 32, nullptr},
        {"Cov10", 36, nullptr},
        {"Cov11", 40, nullptr}, // "Cov. #11 (1)"
        {"Cov12", -1, nullptr}, // no screen group: never locked
        {"Holder", 44, &clsSTDepth::m_aHolder}, // "Holder (1)"
        {"K", 48, &clsSTDepth::m_aK},           // "Kicker (1)"
        {"P", 52, &clsSTDepth::m_aP},           // "Punter (1)"
        {"KO", 56, &clsSTDepth::m_aKO},         // "Kickoff (1)"
        {"LS", 60, &clsSTDepth::m_aLS},         // "LS (1)"
        {"KR", 64, &clsSTDepth::m_aKR},         // "KR (2)"
        {"PR", 68, &clsSTDepth::m_aPR},         // "PR (2)"
    };
    // Every place or slot but Cov12 is screen group g with base 4 x (g - 1).
    static_assert([] {
        // Row i and group g part at Cov12, which is skipped without raising g. Holder, row 12, is
        // thus group 12 with base 44.
        for (int i = 0, g = 1; i < kSlots; ++i) {
            if (i == kCoverage - 1)
                continue;
            if (kTable[i].iBase != 4 * (g - 1))
                return false;
            ++g;
        }
        return true;
    }());
    static_assert(SlotKeysAreDistinct(kTable));
    return kTable[static_cast<std::size_t>(eWhich)];
}

std::string_view clsSTDepth::SlotKey(eSlot eWhich) { return Info(eWhich).sKey; }

std::int16_t clsSTDepth::LockBase(eSlot eWhich) { return Info(eWhich).iBase; }

// A null pEntries is what marks a coverage place, here and in Entry.
std::int16_t clsSTDepth::SlotEntries(eSlot eWhich) { return Info(eWhich).pEntries ? kSpecialistEntries : 1; }

std::int32_t& clsSTDepth::Entry(eSlot eWhich, std::int16_t iIndex) {
    const SlotInfo& info = Info(eWhich);
    if (!info.pEntries) {
        if (iIndex != 1)
            throw std::out_of_range("a coverage place has only entry 1");
        // Cov1 has the value 0 but places count from 1, so Cov5, value 4, reads element 5.
        return m_aCoverage.at(static_cast<std::size_t>(eWhich) + 1);
    }
    return (this->*info.pEntries).at(static_cast<std::size_t>(iIndex));
}

std::int32_t clsSTDepth::GetSlotEntry(eSlot eWhich, std::int16_t iIndex) const {
    // The cast lets one lookup serve reading and writing; Entry changes nothing itself and the id
    // is returned by value.
    return const_cast<clsSTDepth*>(this)->Entry(eWhich, iIndex);
}

void clsSTDepth::SetSlotEntry(eSlot eWhich, std::int16_t iIndex, std::int32_t lId) { Entry(eWhich, iIndex) = lId; }

void clsSTDepth::ResetDepthChart(std::int16_t iOverride) {
    // Only 1 overrides the locks here.
    EmptyUnlocked([&](std::int16_t) { return iOverride == 1; });
}

std::int16_t clsSTDepth::PlayerTaken(std::int32_t lId) const {
    // Coverage places and third returners are not looked at, so a gunner with no other job gives
    // 0. Empty entries hold 0, so an lId of 0 matches an unfilled one.
    const std::int32_t alTaken[] = {m_aLS[1], m_aP[1],  m_aK[1],  m_aKO[1],    m_aPR[1],
                                    m_aPR[2], m_aKR[1], m_aKR[2], m_aHolder[1]};
    for (const std::int32_t l : alTaken)
        if (l == lId)
            return 1;
    return 0;
}
