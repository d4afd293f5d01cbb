// Every team's clsRanking keyed by team id, and the nine rank orders (the team
// id at each place 1 to 200 of each poll or rank; 0 where nothing was set).
#pragma once
#include "core/clsKeyedList.h"
#include "season/clsRanking.h"

#include <array>
#include <cstdint>

// The base finds a team's record by its id, while the tables below find a team id by place. The
// two are stored separately: setting a place here does not change a rank field such as
// MediaPollRank in the record, so code that reorders a poll has to write both.
class clsRankingList : public clsKeyedList<clsRanking, &clsRanking::TeamId> {
public:
    static constexpr std::int16_t kPlaces = 200;

// Each use makes a getter and setter over one array. A place outside 1 to 200 reads 0 and is
// ignored on writing. Setting a team at a new place leaves its old place as it was.
#define SIDELINE_RANK_TABLE(NAME, MEMBER)                                                                       \
    std::int16_t Get##NAME(std::int16_t iPlace) const { return Valid(iPlace) ? MEMBER[At(iPlace)] : 0; }      \
    void Set##NAME(std::int16_t iPlace, std::int16_t iTeam) {                                                  \
        if (Valid(iPlace))                                                                                     \
            MEMBER[At(iPlace)] = iTeam;                                                                        \
    }
    SIDELINE_RANK_TABLE(CoachPoll, m_aiCoachPoll)
    SIDELINE_RANK_TABLE(MediaPoll, m_aiMediaPoll)
    SIDELINE_RANK_TABLE(DMCSPoll, m_aiDMCSPoll)
    SIDELINE_RANK_TABLE(ComputerPoll, m_aiComputerPoll)
    SIDELINE_RANK_TABLE(ScheduleRank, m_aiScheduleRank)
    SIDELINE_RANK_TABLE(RPIRank, m_aiRPIRank)
    SIDELINE_RANK_TABLE(TalentRank, m_aiTalentRank)
    SIDELINE_RANK_TABLE(PresTalentRank, m_aiPresTalentRank)
    SIDELINE_RANK_TABLE(RecruitRank, m_aiRecruitRank)
#undef SIDELINE_RANK_TABLE

private:
    using Places = std::array<std::int16_t, kPlaces + 1>; // entry 0 unused
    // Must be tested before At, which would turn a negative place into a huge index.
    static bool Valid(std::int16_t i) { return i >= 1 && i <= kPlaces; }
    static std::size_t At(std::int16_t i) { return static_cast<std::size_t>(i); }
    Places m_aiCoachPoll{}, m_aiMediaPoll{}, m_aiDMCSPoll{}, m_aiComputerPoll{}, m_aiScheduleRank{}, m_aiRPIRank{},
        m_aiTalentRank{}, m_aiPresTalentRank{}, m_aiRecruitRank{};
};
