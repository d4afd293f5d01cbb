#pragma once
// One conference: its flags for title games and bids, its divisions with their
// team counts, and the predicted order of finish of its teams.
#include "core/FixedText.h"

#include <array>
#include <cstdint>
#include <string>

class clsConference {
public:
    std::int16_t Id = 0;
    double dPrestige = 0;
    std::int16_t iChampGame = 0; // 1: holds a championship game
    std::int16_t iAutoBid = 0;   // 1: its champion has an automatic bid
    std::int16_t iDMCSBid = 0;   // 1: its champion has a championship-series bid
    std::int16_t iIndepRule = 0;
    std::int16_t iDivCount = 0;  // 1 or less: no divisions

    void SetConfName(const std::string& sName) { m_sName = sName; }
    std::string GetConfName() const { return m_sName.Get(); }
    void SetConfAbbr(const std::string& sName) { m_sAbbr = sName; }
    std::string GetConfAbbr() const { return m_sAbbr.Get(); }
    // Predicted finish: slot k (1 to 20) holds the team predicted k-th.
    void SetConfRank(std::int16_t iNum, std::int16_t iIndex);
    std::int16_t GetConfRank(std::int16_t iIndex) const;
    // Division iIndex (1 to 4): its id and its team count.
    void SetDivIds(std::int16_t iDivId, std::int16_t iIndex);
    std::int16_t GetDivIds(std::int16_t iIndex) const;
    void SetDivNum(std::int16_t iNum, std::int16_t iIndex);
    std::int16_t GetDivNum(std::int16_t iIndex) const;
    // The name of division iIndex from the statistics database; empty without a row.
    std::string GetDivName(std::int16_t iIndex) const;
    // Teams of divisions 1 to 4 together.
    std::int16_t GetTotalTeams() const;

private:
    FixedText<20> m_sName;
    FixedText<10> m_sAbbr;
    std::array<std::int16_t, 21> m_aiConfRank{};
    std::array<std::int16_t, 5> m_aiDivIds{};
    std::array<std::int16_t, 5> m_aiDivNum{};
};
