/*
 * Keeps the priority table of a roster: single slots are read and written through one range check,
 * and the whole table can be rebuilt from the position counters. The counters must be filled
 * before GetTeamPriorities runs, since it only compares them with its targets.
 */
#include "core/clsRosterPlayerList.h"

#include <stdexcept>

namespace {
std::size_t PrioritySlot(std::int16_t iIndex) {
    // Slots -1 and 21 both throw here, before the array is indexed.
    if (iIndex < 0 || iIndex > clsRosterPlayerList::kPrioritySlots)
        throw std::out_of_range("priority slot " + std::to_string(iIndex));
    return static_cast<std::size_t>(iIndex);
}
} // namespace

void clsRosterPlayerList::SetPriority(std::int16_t iIndex, const std::string& sValue) { m_asPriority[PrioritySlot(iIndex)] = sValue; }

std::string clsRosterPlayerList::GetPriority(std::int16_t iIndex) const { return m_asPriority[PrioritySlot(iIndex)].Get(); }

void clsRosterPlayerList::ErasePositions() {
    for (std::int16_t* pCounter : {&QB, &RB, &FB, &WR, &TE, &OT, &OG, &C, &DE, &DT, &iLB, &OLB, &CB, &SS, &FS, &p, &k, &KR, &PR, &LS})
        *pCounter = 0;
}

void clsRosterPlayerList::GetTeamPriorities(std::int16_t iDefense) {
    for (auto& s : m_asPriority)
        s = std::string();
    PriorityCount = 0;

    struct Need {
        int iCount;
        int iTarget;
        const char* sPos;
    };
    const Need needs[] = {
        {QB, 3, "QB"},
        {RB, 3, "RB"},
        {FB, 2, "FB"},
        {WR, 5, "WR"},
        {TE, 3, "TE"},
        {OT, 3, "OT"},
        {OG, 3, "OG"},
        {C, 2, "C"},
        {DE, 4, "DE"},
        {DT, iDefense == 1 ? 3 : 2, "DT"},
        {iLB, iDefense == 1 ? 2 : 3, "ILB"},
        {OLB, 3, "OLB"},
        {CB + SS + FS, 8, "DB"},
        {k, 1, "K"},
        {p, 1, "P"},
        {LS, 1, "LS"},
    };
    // One QB against a target of 3 adds "QB" twice. With all counters at 0 the table ends at slot
    // 20 with the first "OG", and later positions get no entry.
    for (const Need& need : needs) {
        for (int i = need.iCount; i < need.iTarget; ++i) {
            if (PriorityCount >= kPrioritySlots)
                return;
            ++PriorityCount;
            m_asPriority[static_cast<std::size_t>(PriorityCount)] = need.sPos;
        }
    }
}
