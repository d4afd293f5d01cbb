// One player of the recruit pool (a high-school senior or a junior-college
// player) beside his clsPlayer of the same id: his school, measurables, the
// grades, stars, ranks and skill ratings each scouting level sees (level 1
// the most exact), the official national view, his ten leading schools and
// two high-school stat lines whose slots depend on his real position.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// The high-school statistics a recruit's two lines can hold. Which of the ten
// slots a statistic uses depends on his real position; some positions share
// one slot between two statistics, and some have no slot for a statistic.
enum class eHSStat : std::uint8_t {
    RushAve, RushYards, Receptions, RecYards, CompPercent, PassingYards, TDs, INTs, Tackles, Sacks,
    TackleLoss, ForcedFumble, PassesDefensed, DefINTs, DefTDs, PRAvg, PRTDs, KRAvg, KRTDs, FGPercent,
    FGLong, PuntAvg, PuntNET
};
inline constexpr int kHSStats = 23;

class clsRecruit {
public:
    std::int32_t Id = 0;
    std::int32_t lSchool = 0; // HighSchool id when iYear is 1, else JuniorCollege id
    std::int16_t iState = 0;
    std::int16_t iYear = 0;
    std::int16_t iPos = 0; // 18 = athlete
    std::int16_t iIneligible = 0;
    std::int16_t iCommitted = 0;
    // Two meanings: while he is open, the team actions counted on him in this
    // week's computer recruiting; once he commits, the week he committed.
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

    // --- Where he comes from ---
    // His home region 1 to 5 from his home state, and its name.
    std::int16_t GetRecRegionId() const;
    std::string GetRegion() const;
    // His ten places for display: sorted by team name (case ignored), empty
    // places first; indexes 1 to 10 of both arrays are written. His own lists
    // are left as they are.
    void GetDisplaySchool(std::array<std::int16_t, 11>& aiSchool, std::array<std::int16_t, 11>& aiInterest) const;
    // His school's prestige (3 when the school has no row), its name with the
    // prestige ("-" without a row), and a high school's name with its town and
    // state ("-" for a junior-college player or without a row).
    std::int16_t GetSchoolPrestige() const;
    std::string GetSchoolName() const;
    std::string GetLongSchool() const;

    // --- A team's view: the level its scouts see him at (by his real
    // position and home region), and his grade and stars at that level. A team
    // or player that cannot be found gives level 0, which reads 0. ---
    double GetScout(std::int16_t iTeamId) const;
    double GetTeamRate(std::int16_t iTeamId) const;
    double GetTeamStars(std::int16_t iTeamId) const;

    // --- High-school statistics. iNoFinal 0 reads or writes the final line,
    // any other value the current line. A statistic his real position has no
    // slot for reads 0 and is not written. ---
    // The slot 1 to 10 of a statistic at a position code, 0 for none.
    static std::int16_t StatSlot(std::int16_t iPos, eHSStat eStat);
    // His real position: the pos of his player, 0 when there is none.
    std::int16_t RealPos() const;
    double GetStat(eHSStat eStat, std::int16_t iNoFinal) const;
    void SetStat(eHSStat eStat, double dValue, std::int16_t iNoFinal);
#define SIDELINE_RECRUIT_STAT(NAME)                                                                               \
    double Get##NAME(std::int16_t iNoFinal) const { return GetStat(eHSStat::NAME, iNoFinal); }                    \
    void Set##NAME(double dValue, std::int16_t iNoFinal) { SetStat(eHSStat::NAME, dValue, iNoFinal); }
    SIDELINE_RECRUIT_STAT(RushAve)
    SIDELINE_RECRUIT_STAT(RushYards)
    SIDELINE_RECRUIT_STAT(Receptions)
    SIDELINE_RECRUIT_STAT(RecYards)
    SIDELINE_RECRUIT_STAT(CompPercent)
    SIDELINE_RECRUIT_STAT(PassingYards)
    SIDELINE_RECRUIT_STAT(TDs)
    SIDELINE_RECRUIT_STAT(INTs)
    SIDELINE_RECRUIT_STAT(Tackles)
    SIDELINE_RECRUIT_STAT(Sacks)
    SIDELINE_RECRUIT_STAT(TackleLoss)
    SIDELINE_RECRUIT_STAT(ForcedFumble)
    SIDELINE_RECRUIT_STAT(PassesDefensed)
    SIDELINE_RECRUIT_STAT(DefINTs) // read back rounded, halves to even
    SIDELINE_RECRUIT_STAT(DefTDs)
    SIDELINE_RECRUIT_STAT(PRAvg)
    SIDELINE_RECRUIT_STAT(PRTDs)
    SIDELINE_RECRUIT_STAT(KRAvg)
    SIDELINE_RECRUIT_STAT(KRTDs)
    SIDELINE_RECRUIT_STAT(FGPercent)
    SIDELINE_RECRUIT_STAT(FGLong) // read back rounded, halves to even
    SIDELINE_RECRUIT_STAT(PuntAvg)
    SIDELINE_RECRUIT_STAT(PuntNET)
#undef SIDELINE_RECRUIT_STAT

private:
    std::array<double, 11> m_adFinalStats{}, m_adCurrentStats{};
    std::array<std::int16_t, 11> m_aiSchoolList{}, m_aiInterestList{};
    std::array<double, 6> m_adGrade{}, m_adStars{};
    std::array<std::int16_t, 6> m_aiScoutRank{}, m_aiScoutRegion{}, m_aiScoutPosition{}, m_aiScoutRegPos{};
    std::array<std::int16_t, 6> m_aiPassing{}, m_aiRunning{}, m_aiCatching{}, m_aiBlocking{}, m_aiPassRush{},
        m_aiDefendRun{}, m_aiTackling{}, m_aiCovering{};
};
