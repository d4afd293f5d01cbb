// One team's ranks and rating values of the week, in the declaration order the
// save record follows. A new record holds only its TeamId.
#pragma once
#include <cstdint>

class clsRanking {
public:
    std::int16_t TeamId = 0;
    std::int16_t MediaPollRank = 0;
    std::int16_t PrevMediaRank = 0;
    std::int16_t CoachPollRank = 0;
    std::int16_t PrevCoachRank = 0;
    std::int16_t ConfRank = 0;
    std::int16_t CPCSRank = 0;
    std::int16_t RPIRank = 0;
    std::int16_t DMCSRank = 0;
    std::int16_t PrevDMCSRank = 0;
    std::int16_t SchedRank = 0;
    std::int16_t TalentRank = 0;
    std::int16_t PresTalentRank = 0;
    std::int16_t RecruitRank = 0;
    std::int16_t OffenseRank = 0;
    std::int16_t DefenseRank = 0;
    std::int16_t Games = 0;
    double MediaPollValue = 0;
    double MediaPollVotes = 0;
    double CoachPollValue = 0;
    double CoachPollVotes = 0;
    double CPValue = 0;
    double RPIValue = 0;
    double DMCSValue = 0;
    double SchedStr = 0;
    double WinPercent = 0;
    double OppWinPer = 0;
    double OppOppWinPer = 0;
    double Offset = 0;
    double TalentPoints = 0;
    double PresTalentPoints = 0;
    double RecruitClassPts = 0;
    double OffenseYards = 0;
    double DefenseYards = 0;
    double MarginVict = 0;
};
