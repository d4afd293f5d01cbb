/*
 * Guards a conference's rank and division tables and counts its teams. Each indexed accessor goes
 * through Slot, so a bad index throws std::out_of_range instead of reaching outside the array.
 */
#include "core/clsConference.h"

#include "persistence/modDatabase.h"

#include <stdexcept>

namespace {
// A template, so one check serves tables of different sizes, const or not. Slot 0 passes it,
// although the tables are used from 1.
template <class A>
auto& Slot(A& a, std::int16_t iIndex) {
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= a.size())
        throw std::out_of_range("conference table slot " + std::to_string(iIndex));
    return a[static_cast<std::size_t>(iIndex)];
}
} // namespace

void clsConference::SetConfRank(std::int16_t iNum, std::int16_t iIndex) { Slot(m_aiConfRank, iIndex) = iNum; }
std::int16_t clsConference::GetConfRank(std::int16_t iIndex) const { return Slot(m_aiConfRank, iIndex); }
void clsConference::SetDivIds(std::int16_t iDivId, std::int16_t iIndex) { Slot(m_aiDivIds, iIndex) = iDivId; }
std::int16_t clsConference::GetDivIds(std::int16_t iIndex) const { return Slot(m_aiDivIds, iIndex); }
void clsConference::SetDivNum(std::int16_t iNum, std::int16_t iIndex) { Slot(m_aiDivNum, iIndex) = iNum; }
std::int16_t clsConference::GetDivNum(std::int16_t iIndex) const { return Slot(m_aiDivNum, iIndex); }

std::string clsConference::GetDivName(std::int16_t iIndex) const {
    const auto row = modDatabase::g_dbStats.QueryRow("Select Name from Division where Id = ?", {GetDivIds(iIndex)});
    return row ? (*row)["Name"].AsText() : std::string();
}

std::int16_t clsConference::GetTotalTeams() const {
    int iTotal = 0;
    // Adds all four slots whatever iDivCount says, so the slot of a division that does not exist
    // has to hold 0.
    for (std::size_t i = 1; i <= 4; ++i)
        iTotal += m_aiDivNum[i];
    return static_cast<std::int16_t>(iTotal);
}
