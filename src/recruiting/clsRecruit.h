// Stand-in until the recruit pool is built: one recruit of the current class beside his clsPlayer of the same id, with his school, measurements, rankings, school list and the values his scouts see at levels 1 to 5.
#pragma once
#include <array>
#include <cstdint>

class clsRecruit {
public:
    std::int32_t Id = 0;
    std::int32_t lSchool = 0; // HighSchool id when iYear is 1, else JuniorCollege id
    std::int16_t iState = 0;
    std::int16_t iYear = 0;
    std::int16_t iPos = 0; // 18 = athlete
    std::int16_t iIneligible = 0;
    std::int16_t iCommitted = 0;
    std::int16_t iBids = 0;
    std::int16_t iOffers = 0;
    std::int16_t iPitch = 0;
    std::int16_t iOutofState = 0;
    double dTime40 = 0;
    double dVert = 0;
    std::int16_t iSquat = 0;
    std::int16_t iBenchMax = 0;
    std::int16_t iExam = 0;
    double dGPA = 0;
    std::int16_t iBoom = 0;
    std::int16_t iBust = 0;
    std::int16_t iDMRank = 0;
    std::int16_t iPrevDMRank = 0;
    std::int16_t iDMRegion = 0;
    std::int16_t iDMPosition = 0;
    std::int16_t iDMRegPos = 0;
    double dGradeDMS = 0;

    // Stat slots and school-list places 1 to 10; scouting levels 1 to 5. Other
    // indexes read 0 and store nothing.
#define SIDELINE_RECRUIT_ARRAY(NAME, TYPE, MEMBER, LAST)                                                           \
    TYPE Get##NAME(std::int16_t i) const { return i >= 1 && i <= LAST ? MEMBER[static_cast<std::size_t>(i)] : TYPE{}; } \
    void Set##NAME(std::int16_t i, TYPE v) {                                                                      \
        if (i >= 1 && i <= LAST)                                                                                  \
            MEMBER[static_cast<std::size_t>(i)] = v;                                                              \
    }
    SIDELINE_RECRUIT_ARRAY(FinalStats, double, m_adFinalStats, 10)
    SIDELINE_RECRUIT_ARRAY(CurrentStats, double, m_adCurrentStats, 10)
    SIDELINE_RECRUIT_ARRAY(SchoolList, std::int16_t, m_aiSchoolList, 10)
    SIDELINE_RECRUIT_ARRAY(InterestList, std::int16_t, m_aiInterestList, 10)
    SIDELINE_RECRUIT_ARRAY(Grade, double, m_adGrade, 5)
    SIDELINE_RECRUIT_ARRAY(Stars, double, m_adStars, 5)
    SIDELINE_RECRUIT_ARRAY(ScoutRank, std::int16_t, m_aiScoutRank, 5)
    SIDELINE_RECRUIT_ARRAY(ScoutRegion, std::int16_t, m_aiScoutRegion, 5)
    SIDELINE_RECRUIT_ARRAY(ScoutPosition, std::int16_t, m_aiScoutPosition, 5)
    SIDELINE_RECRUIT_ARRAY(ScoutRegPos, std::int16_t, m_aiScoutRegPos, 5)
    SIDELINE_RECRUIT_ARRAY(Passing, std::int16_t, m_aiPassing, 5)
    SIDELINE_RECRUIT_ARRAY(Running, std::int16_t, m_aiRunning, 5)
    SIDELINE_RECRUIT_ARRAY(Catching, std::int16_t, m_aiCatching, 5)
    SIDELINE_RECRUIT_ARRAY(Blocking, std::int16_t, m_aiBlocking, 5)
    SIDELINE_RECRUIT_ARRAY(PassRush, std::int16_t, m_aiPassRush, 5)
    SIDELINE_RECRUIT_ARRAY(DefendRun, std::int16_t, m_aiDefendRun, 5)
    SIDELINE_RECRUIT_ARRAY(Tackling, std::int16_t, m_aiTackling, 5)
    SIDELINE_RECRUIT_ARRAY(Covering, std::int16_t, m_aiCovering, 5)
#undef SIDELINE_RECRUIT_ARRAY

private:
    std::array<double, 11> m_adFinalStats{}, m_adCurrentStats{};
    std::array<std::int16_t, 11> m_aiSchoolList{}, m_aiInterestList{};
    std::array<double, 6> m_adGrade{}, m_adStars{};
    std::array<std::int16_t, 6> m_aiScoutRank{}, m_aiScoutRegion{}, m_aiScoutPosition{}, m_aiScoutRegPos{};
    std::array<std::int16_t, 6> m_aiPassing{}, m_aiRunning{}, m_aiCatching{}, m_aiBlocking{}, m_aiPassRush{},
        m_aiDefendRun{}, m_aiTackling{}, m_aiCovering{};
};
