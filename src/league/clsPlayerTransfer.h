// One transfer candidate on the market and his interest rank (1 to 10, 0 none) in each team id 1 to 200.
#pragma once
#include <array>
#include <cstdint>

class clsPlayerTransfer {
public:
    std::int32_t Id = 0; // the player id

    std::int16_t GetInterest(std::int16_t iTeam) const {
        return iTeam >= 1 && iTeam <= 200 ? m_aiInterest[static_cast<std::size_t>(iTeam)] : 0;
    }
    void SetInterest(std::int16_t iTeam, std::int16_t iValue) {
        if (iTeam >= 1 && iTeam <= 200)
            m_aiInterest[static_cast<std::size_t>(iTeam)] = iValue;
    }

private:
    std::array<std::int16_t, 201> m_aiInterest{};
};
