// Stand-in until staff and the athletic director are built: a team's athletic director, his finance rating and the staff budget he opens a new league with.
#pragma once
#include <cstdint>
#include <string>

class clsAD {
public:
    std::int16_t Id = 0;
    std::int16_t iFinance = 0;
    std::int16_t iCompliance = 0;
    std::int16_t iAcademics = 0;
    std::int16_t iCurPrestige = 0;
    std::int32_t lFirstName = 0; // first-name pool id
    std::int32_t lLastName = 0;  // last-name pool id

    // First name, one blank, last name, from the name pools.
    std::string GetFullName() const;

    // The finance rating: the two prestiges' average, rounded, moved by a draw
    // that depends on the level (below 3 up 5 to 10, 3 up 1 to 5, 4 down 1 to 5,
    // any other level down 5 to 10).
    void SetFinance(double dPrestige, double dAlumniPrestige, double dLevel);
    // A staff budget in dollars: a draw of the team's prestige band (a richer
    // band when the finance rating clears the band's mark), times 10,000, moved
    // by the board level (5 down 70,000, 4 down 50,000, 3 up 50,000, 2 up
    // 70,000, any other up 85,000).
    double SetTeamBudget(double dPrestige, double dBoardLevel) const;
};
