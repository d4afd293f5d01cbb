#pragma once
// One game of the schedule, from the first regular-season week to the title
// game: who plays whom and where, set once when the game is added; the records
// both teams take out of it; the leaders, the score by period and the player of
// the game once it is played (lPOG above 0 is the sign of a played game). The
// game's number is its key in the list of its week.
#include "core/FixedText.h"

#include <array>
#include <cstdint>
#include <string>

class clsSchedule {
public:
    std::int32_t GameId = 0;
    std::int32_t lAttendance = 0;
    std::int32_t lPOG = 0; // player of the game; above 0 once the game is played
    std::int32_t lHomePassP = 0;
    std::int32_t lHomeRushP = 0;
    std::int32_t lHomeRecP = 0;
    std::int32_t lAwayPassP = 0;
    std::int32_t lAwayRushP = 0;
    std::int32_t lAwayRecP = 0;
    double dTime = 0;
    double dSpread = 0;
    std::int16_t HomeId = 0;
    std::int16_t AwayId = 0;
    std::int16_t iDay = 0;
    std::int16_t iSpreadSet = 0;
    std::int16_t iConference = 0; // 0 = non-conference game
    std::int16_t HomeWins = 0;
    std::int16_t HomeLosses = 0;
    std::int16_t HomeTies = 0;
    std::int16_t AwayWins = 0;
    std::int16_t AwayLosses = 0;
    std::int16_t AwayTies = 0;
    std::int16_t iHomePassing = 0;
    std::int16_t iHomeRushing = 0;
    std::int16_t iHomeReceiving = 0;
    std::int16_t iAwayPassing = 0;
    std::int16_t iAwayRushing = 0;
    std::int16_t iAwayReceiving = 0;
    std::int16_t iBowlId = 0;

    // Points by period 1 to 5 (5 = overtime); other periods read 0 and store nothing.
    std::int16_t GetHomeScore(std::int16_t iPeriod) const { return Valid(iPeriod) ? m_aiHome[At(iPeriod)] : 0; }
    void SetHomeScore(std::int16_t iPeriod, std::int16_t iPoints) {
        if (Valid(iPeriod))
            m_aiHome[At(iPeriod)] = iPoints;
    }
    std::int16_t GetAwayScore(std::int16_t iPeriod) const { return Valid(iPeriod) ? m_aiAway[At(iPeriod)] : 0; }
    void SetAwayScore(std::int16_t iPeriod, std::int16_t iPoints) {
        if (Valid(iPeriod))
            m_aiAway[At(iPeriod)] = iPoints;
    }
    std::int16_t GetTotalHomeScore() const { return Total(m_aiHome); }
    std::int16_t GetTotalAwayScore() const { return Total(m_aiAway); }
    // The team with more points after the five periods; 0 on equal totals, so
    // also for every game not played yet.
    std::int16_t GetWinner() const {
        const std::int16_t iHome = GetTotalHomeScore();
        const std::int16_t iAway = GetTotalAwayScore();
        if (iHome > iAway) return HomeId;
        if (iAway > iHome) return AwayId;
        return 0;
    }

    std::string GetPOG() const { return m_sPOG.Get(); }
    void SetPOG(const std::string& s) { m_sPOG = s; }
    std::string GetPassLeader() const { return m_sPassLeader.Get(); }
    void SetPassLeader(const std::string& s) { m_sPassLeader = s; }
    std::string GetRushLeader() const { return m_sRushLeader.Get(); }
    void SetRushLeader(const std::string& s) { m_sRushLeader = s; }
    std::string GetRecLeader() const { return m_sRecLeader.Get(); }
    void SetRecLeader(const std::string& s) { m_sRecLeader = s; }

private:
    using Periods = std::array<std::int16_t, 6>; // entry 0 unused
    static bool Valid(std::int16_t i) { return i >= 1 && i <= 5; }
    static std::size_t At(std::int16_t i) { return static_cast<std::size_t>(i); }
    static std::int16_t Total(const Periods& a) {
        int iSum = 0;
        for (std::size_t i = 1; i < a.size(); ++i)
            iSum += a[i];
        return static_cast<std::int16_t>(iSum);
    }
    Periods m_aiHome{};
    Periods m_aiAway{};
    FixedText<20> m_sPOG, m_sPassLeader, m_sRushLeader, m_sRecLeader;
};
