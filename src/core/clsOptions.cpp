/*
 * Guards the per-team switch tables behind the header's named accessors: each read or write passes
 * through CheckedSlot, which throws std::out_of_range for a slot outside 0 to 300.
 */
#include "core/clsOptions.h"

#include <stdexcept>
#include <string>

namespace {
std::size_t CheckedSlot(std::int16_t iIndex) {
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= clsOptions::kTeamSlots)
        throw std::out_of_range("option switch slot " + std::to_string(iIndex));
    return static_cast<std::size_t>(iIndex);
}
} // namespace

void clsOptions::Set(Table t, std::int16_t iValue, std::int16_t iIndex) { m_aiTables[t][CheckedSlot(iIndex)] = iValue; }
std::int16_t clsOptions::Get(Table t, std::int16_t iIndex) const { return m_aiTables[t][CheckedSlot(iIndex)]; }
