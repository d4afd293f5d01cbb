// Stand-in until standings are built: a team's season standing (wins and losses by kind, streak, points, titles) and its last four results.
#pragma once
#include <array>
#include <cstdint>

class clsTeamStanding {
public:
    std::int16_t TotalWins = 0;
    std::int16_t TotalLosses = 0;
    std::int16_t HomeWins = 0;
    std::int16_t HomeLosses = 0;
    std::int16_t RoadWins = 0;
    std::int16_t RoadLosses = 0;
    std::int16_t ConfWins = 0;
    std::int16_t ConfLosses = 0;
    std::int16_t PostseasonWins = 0;
    std::int16_t PostseasonLosses = 0;
    std::int16_t Streak = 0;
    std::int16_t PtsFor = 0;
    std::int16_t PtsAllowed = 0;
    std::int16_t ConfPtsFor = 0;
    std::int16_t ConfPtsAllowed = 0;
    std::int16_t iConfChamp = 0;
    std::int16_t iNatChamp = 0;
    std::int16_t GameIndex = 0;

    // Entries 1 to 4; others read 0 and store nothing.
    std::int16_t GetLastFour(std::int16_t i) const { return i >= 1 && i <= 4 ? m_aiLastFour[static_cast<std::size_t>(i)] : 0; }
    void SetLastFour(std::int16_t i, std::int16_t iValue) {
        if (i >= 1 && i <= 4)
            m_aiLastFour[static_cast<std::size_t>(i)] = iValue;
    }

private:
    std::array<std::int16_t, 5> m_aiLastFour{};
};
