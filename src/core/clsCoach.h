#pragma once
// A coach: head coach, coordinator or special-teams coach, hired or free. His
// grades and ratings give the hiring score and value that the coaching carousel
// and the staff screens compare, and his overall.
#include <array>
#include <cstdint>
#include <string>

class clsCoach {
public:
    std::int32_t Id = 0;
    std::int16_t Team = 0;        // 0 while he has no team
    std::int16_t iJob = 0;        // 1 offensive coordinator, 2 defensive, 3 special teams, 4 head coach
    std::int16_t iBirthYear = 0;
    std::int16_t iExperience = 0;
    std::int16_t iCollege = 0;    // Colleges row of his alma mater
    std::int32_t lFirstName = 0;  // id in the first-name pool
    std::int32_t lLastName = 0;   // id in the last-name pool
    double dPrestige = 0;
    std::int32_t Salary = 0;
    std::int32_t SalaryReq = 0;
    // Scouting grades, 1 (best) to 5.
    std::int16_t ScoutQB = 0;
    std::int16_t ScoutRB = 0;
    std::int16_t ScoutWR = 0;
    std::int16_t ScoutOL = 0;
    std::int16_t ScoutDL = 0;
    std::int16_t ScoutLB = 0;
    std::int16_t ScoutDB = 0;
    std::int16_t ScoutST = 0;
    // Development ratings, 0 to 100.
    std::int16_t DevQB = 0;
    std::int16_t DevRB = 0;
    std::int16_t DevWR = 0;
    std::int16_t DevOL = 0;
    std::int16_t DevDL = 0;
    std::int16_t DevLB = 0;
    std::int16_t DevDB = 0;
    std::int16_t DevST = 0;
    std::int16_t OffGameplan = 0;
    std::int16_t DefGameplan = 0;
    std::int16_t STGameplan = 0;
    std::int16_t Motivation = 0;
    std::int16_t PrefOffense = 0; // 1 West Coast .. 6 Option
    std::int16_t PrefDefense = 0; // 1 4-3 .. 7 4-2-5
    std::int16_t iOffPlayBook = 0;
    std::int16_t iDefPlayBook = 0;
    std::int16_t iTopTeam = 0;
    std::int16_t iBids = 0;

    // Names from the name pools; "John" / "Smith" when the id is not in the pool.
    std::string GetFirstName() const;
    std::string GetFullName() const;
    std::string GetLastName() const;
    std::string GetAbbrName() const;

    static std::string GetScoutDesc(std::int16_t iLevel);
    static std::int16_t GetScoutValue(const std::string& sDesc);
    static std::string GetSkillRat(std::int16_t iLevel);
    static std::string GetDevRat(std::int16_t iLevel);

    // The hiring score for his job; 0 for a head coach.
    double GetCoachScore() const;
    // The score per 100,000 dollars of salary. A coach without a salary has
    // nothing to measure his value against and rates 0.
    double GetCoachRatio() const;
    // His college's name from the setup database; empty without a row.
    std::string GetCollege() const;
    std::int16_t GetOverall() const;
    std::int16_t GetAge() const;
    // Career record as head coach: 1 overall, 2 conference and 3 postseason
    // record ("34-12"), 4 league titles, 5 conference titles. Slot 0 is not used.
    void GetHeadCoachRecord(std::array<std::string, 6>& sResult) const;
    void SetCoachOffense(const std::string& sOffense);
    void SetCoachDefense(const std::string& sDefense);

    static const std::array<const char*, 7> kOffenseStyles; // 1 to 6
    static const std::array<const char*, 8> kDefenseStyles; // 1 to 7
};
