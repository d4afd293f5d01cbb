#pragma once
// What the three depth charts share: each slot has a lock key, and entry e of a
// slot owns lock flag LockBase + e (a slot without a screen group owns none).
// A chart derives from clsDepthChartBase<itself> and gives, for its eSlot enum
// and kSlots count, SlotKey, LockBase (-1: no flag), SlotEntries, GetLockPos,
// SetLockPos and SetSlotEntry.
#include <cstddef>
#include <cstdint>
#include <string>

// True when no two rows of a chart's slot table share a lock key: a slot's
// lock is found by its key as well as by the slot, so both must name one lock.
template <class Row, std::size_t N>
constexpr bool SlotKeysAreDistinct(const Row (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (rows[i].sKey == rows[j].sKey)
                return false;
    return true;
}

template <class Chart>
class clsDepthChartBase {
public:
    // The flag of entry iSpot of the slot named by its lock key (case counts);
    // 0 for a key that names no slot or a slot without flags.
    std::int16_t GetLockByPos(const std::string& sType, std::int16_t iSpot) const {
        const std::int16_t iFlag = FlagOf(sType, iSpot);
        return iFlag < 0 ? 0 : Self().GetLockPos(iFlag);
    }
    // Clears that flag; nothing for a key that names no flag.
    void ResetLockByPos(const std::string& sType, std::int16_t iSpot) {
        const std::int16_t iFlag = FlagOf(sType, iSpot);
        if (iFlag >= 0)
            Self().SetLockPos(iFlag, 0);
    }
    // The same for the slot itself, whose key names it (every slot has a key
    // of its own): a refill asks after every entry's lock, and finding the
    // slot again by its key each time cost more than the rest of the asking.
    // (Slot is the chart's eSlot, which the chart has not declared where this
    // base is read.)
    template <class Slot>
    std::int16_t GetSlotLock(Slot eSlot, std::int16_t iSpot) const {
        const std::int16_t iFlag = SlotFlag(eSlot, iSpot);
        return iFlag < 0 ? 0 : Self().GetLockPos(iFlag);
    }
    template <class Slot>
    void ResetSlotLock(Slot eSlot, std::int16_t iSpot) {
        const std::int16_t iFlag = SlotFlag(eSlot, iSpot);
        if (iFlag >= 0)
            Self().SetLockPos(iFlag, 0);
    }

protected:
    // Empties every entry whose flag is clear, and every entry e for which
    // fEmptyAnyway(e) holds. Flags stay as they are.
    template <class Predicate>
    void EmptyUnlocked(Predicate&& fEmptyAnyway) {
        for (std::int16_t s = 0; s < Chart::kSlots; ++s) {
            const auto eSlot = static_cast<typename Chart::eSlot>(s);
            for (std::int16_t e = 1; e <= Chart::SlotEntries(eSlot); ++e)
                if (fEmptyAnyway(e) || GetSlotLock(eSlot, e) == 0)
                    Self().SetSlotEntry(eSlot, e, 0);
        }
    }

private:
    const Chart& Self() const { return static_cast<const Chart&>(*this); }
    Chart& Self() { return static_cast<Chart&>(*this); }

    // The flag number, or -1 when the key names no flag.
    static std::int16_t FlagOf(const std::string& sType, std::int16_t iSpot) {
        for (std::int16_t s = 0; s < Chart::kSlots; ++s) {
            const auto eSlot = static_cast<typename Chart::eSlot>(s);
            if (Chart::SlotKey(eSlot) == sType)
                return SlotFlag(eSlot, iSpot);
        }
        return -1;
    }
    template <class Slot>
    static std::int16_t SlotFlag(Slot eSlot, std::int16_t iSpot) {
        const std::int16_t iBase = Chart::LockBase(eSlot);
        return iBase < 0 ? -1 : static_cast<std::int16_t>(iBase + iSpot);
    }
};
