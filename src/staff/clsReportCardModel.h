#pragma once
// The season report card without the screen: the athletic director's grades
// of one team as letters and their pictures, his expectations and the scouting
// texts, and the regular-season schedule strip with results.
#include <array>
#include <cstdint>
#include <string>

class clsReportCardModel {
public:
    static constexpr int kWeeks = 15;
    static constexpr int kGrades = 6;

    // Fills everything for the team (its id as the team list's key).
    void LoadReportCard(const std::string& sTeamId);
    // The schedule strip alone.
    void LoadSchedule();
    // A category grade's letter: 1 "A", 2 "B", 3 "C", 4 "D", anything else "F".
    static std::string GetGrade(std::int16_t iGrade);
    // The letter of grade iIndex as the team stores it: grades 1 to 5 through
    // GetGrade, the overall score (6) through the letter-grade bands (A+ to F).
    static std::string GradeLetter(std::int16_t iIndex, double dGrade);
    // The game a click on week iWeek's result opens in the box score: its
    // number when the game is on the week's schedule and has been played and
    // graded (a player of the game), else 0.
    std::int32_t ResultGame(std::int16_t iWeek) const;

    std::string g_sTeamId;
    std::string sExpectations, sOffense, sDefense;
    // Grades 1 to 6 (slot 0 unused): the letter and its picture's game-style path.
    std::array<std::string, kGrades + 1> asLetter{}, asPicture{};
    // Weeks 1 to 15 (slot 0 unused).
    std::array<std::string, kWeeks + 1> asOpp{}, asResult{};
};
