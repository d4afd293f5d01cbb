#pragma once
// A team's uniform table: for each number 0 to 100 the id of the player who
// wears it, 0 when the number is free. The team holds one and answers its
// uniform-number methods through it; a player picks his own number with
// clsPlayer::FindNumber.
#include <array>
#include <cstdint>
#include <vector>

class clsPlayerList;

class clsTeamUniforms {
public:
    static constexpr std::size_t kEntries = 101; // numbers 0 to 100

    // A number outside 0 to 100 reads 0 and changes nothing.
    void ResetUniformNumber(std::int16_t iIndex);
    void SetUniformNumber(std::int16_t iIndex, std::int32_t lPId);
    std::int32_t GetUniformNumber(std::int16_t iIndex) const;

    // Rebuilds numbers 1 to 100 from the numbers the roster's players wear,
    // the roster given as player ids in roster order: when two wear the same
    // number the later one keeps it. Ids that name no player of the list, and
    // numbers outside 0 to 100, are passed over.
    void RefreshNumbers(const std::vector<std::int32_t>& alRosterIds, const clsPlayerList& oPlayers);

    // The whole table, for the save file.
    const std::array<std::int32_t, kEntries>& Raw() const { return m_alNumbers; }
    std::array<std::int32_t, kEntries>& Raw() { return m_alNumbers; }

private:
    std::array<std::int32_t, kEntries> m_alNumbers{};
};
