#pragma once
// A team's season record: wins and losses overall, at home, on the road, in
// conference play and in the postseason, points for and against, the current
// streak, the title flags and a ring of the last four results. The post-game
// bookkeeping fills it; the standings, polls, rankings and fan interest read it
// through the derived values below. Field order is the save record's order.
#include <array>
#include <cstdint>
#include <string>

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
    std::int16_t GameIndex = 0; // ring slot of the latest result, 1 to 4; 0 before the first game

    // Ring results: 1 win, 2 loss, 0 none yet.
    static constexpr std::int16_t kRingWin = 1;
    static constexpr std::int16_t kRingLoss = 2;

    // Every ratio below is 0 before the first game (or conference game).
    double GetAveMargin() const;        // points difference per game, one decimal, halves to even
    double GetOverallWinPercent() const;
    double GetPPG() const;
    double GetPPGAllowed() const;
    double GetConfWinPercent() const;
    // The score that orders a conference's standings. Conference win fraction
    // first; the overall flag (or a team with fewer than 4 games) adds the overall
    // record and point difference as small tie-breaks; a conference champion
    // gains 1000 once the regular season and title games are over (week 17 on).
    double GetRecordGrade(std::int16_t iOverall) const;
    std::int16_t GetTotalGames() const { return static_cast<std::int16_t>(TotalWins + TotalLosses); }

    // Slots 1 to 4; others read 0 and store nothing.
    std::int16_t GetLastFour(std::int16_t i) const { return i >= 1 && i <= 4 ? m_aiLastFour[static_cast<std::size_t>(i)] : 0; }
    void SetLastFour(std::int16_t i, std::int16_t iValue) {
        if (i >= 1 && i <= 4)
            m_aiLastFour[static_cast<std::size_t>(i)] = iValue;
    }
    // Wins and losses among the last four results, as "3-1".
    std::string ReturnLastFourRecord() const;

private:
    std::array<std::int16_t, 5> m_aiLastFour{};
};
