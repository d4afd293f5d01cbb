// Stand-in until the record books are built: one rank slot of a record book, with the holder, value, team, year, opponent and home mark of each record category 1 to 40.
#pragma once
#include <array>
#include <cstdint>

class clsTeamRecordInd {
public:
    static constexpr std::int16_t kCategories = 40;

#define SIDELINE_RECORD_ENTRY(NAME, TYPE, MEMBER)                                                                  \
    TYPE BinaryGet##NAME(std::int16_t i) const { return Valid(i) ? MEMBER[At(i)] : TYPE{}; }                     \
    void BinarySet##NAME(std::int16_t i, TYPE v) {                                                                \
        if (Valid(i))                                                                                             \
            MEMBER[At(i)] = v;                                                                                    \
    }
    SIDELINE_RECORD_ENTRY(FName, std::int32_t, m_alFName)
    SIDELINE_RECORD_ENTRY(LName, std::int32_t, m_alLName)
    SIDELINE_RECORD_ENTRY(Value, double, m_adValue)
    SIDELINE_RECORD_ENTRY(Team, std::int16_t, m_aiTeam)
    SIDELINE_RECORD_ENTRY(Year, std::int16_t, m_aiYear)
    SIDELINE_RECORD_ENTRY(Opp, std::int32_t, m_alOpp)
    SIDELINE_RECORD_ENTRY(Home, std::int16_t, m_aiHome)
#undef SIDELINE_RECORD_ENTRY

private:
    // Category 0 is kept for the callers' scratch use, like the other entries.
    static bool Valid(std::int16_t i) { return i >= 0 && i <= kCategories; }
    static std::size_t At(std::int16_t i) { return static_cast<std::size_t>(i); }
    std::array<std::int32_t, kCategories + 1> m_alFName{}, m_alLName{}, m_alOpp{};
    std::array<double, kCategories + 1> m_adValue{};
    std::array<std::int16_t, kCategories + 1> m_aiTeam{}, m_aiYear{}, m_aiHome{};
};
