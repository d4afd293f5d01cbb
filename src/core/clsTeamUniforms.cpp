/*
 * Keeps a team's number table in step with its players: single reads and writes pass a range
 * check, and RefreshNumbers rebuilds the table from the roster through the same setter.
 */
#include "core/clsTeamUniforms.h"

#include "core/clsPlayerList.h"

void clsTeamUniforms::ResetUniformNumber(std::int16_t iIndex) {
    SetUniformNumber(iIndex, 0);
}

void clsTeamUniforms::SetUniformNumber(std::int16_t iIndex, std::int32_t lPId) {
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= kEntries)
        return;
    m_alNumbers[static_cast<std::size_t>(iIndex)] = lPId;
}

std::int32_t clsTeamUniforms::GetUniformNumber(std::int16_t iIndex) const {
    if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= kEntries)
        return 0;
    return m_alNumbers[static_cast<std::size_t>(iIndex)];
}

void clsTeamUniforms::RefreshNumbers(const std::vector<std::int32_t>& alRosterIds, const clsPlayerList& oPlayers) {
    // Clearing comes first so that a number nobody wears any more turns free; entry 0 is left as
    // it was.
    for (std::size_t i = 1; i < kEntries; ++i)
        m_alNumbers[i] = 0;
    for (const std::int32_t lId : alRosterIds) {
        const auto pPlayer = oPlayers.ItemById(lId);
        if (pPlayer)
            SetUniformNumber(pPlayer->iNumber, pPlayer->Id);
    }
}
