#pragma once
// A team's athletic director: his name, his finance, compliance and academics
// levels, and the formulas by which he sets the team's money for a season.
#include "common/modNavigation.h"

#include <cstdint>
#include <string>

class clsAD {
public:
    std::int16_t Id = 0;          // his team's id
    std::int16_t iFinance = 0;    // fundraising level; not clamped
    std::int16_t iCompliance = 0;
    std::int16_t iAcademics = 0;
    std::int16_t iCurPrestige = 0; // the team's prestige when the league was made
    std::int32_t lFirstName = 0;  // first-name pool id
    std::int32_t lLastName = 0;   // last-name pool id

    // Names from the name pools (empty for an id the pool lacks).
    std::string GetFirstName() const;
    std::string GetLastName() const;
    // First name, one blank, last name.
    std::string GetFullName() const;
    // First initial, ". ", last name, trimmed.
    std::string GetAbbrName() const;

    // The finance level: the two prestiges' average, rounded, moved by a draw
    // that depends on the prestige grade (below 3 up 5 to 10, 3 up 1 to 5, 4
    // down 1 to 5, any other grade down 5 to 10).
    void SetFinance(double dPrestige, double dAlumni, double dPresLevel);
    // A staff budget in dollars: a draw of the team's prestige band (a richer
    // range when the finance level is above the band's mark), times 10,000,
    // moved by the board grade (5 down 70,000, 4 down 50,000, 3 up 50,000, 2 up
    // 70,000, any other up 85,000).
    double SetTeamBudget(double dPrestige, double dBoard) const;
    // The weekly recruiting budget in dollars: the cost of one offer (a multiple
    // of 250 drawn from the band of dLevel, stored in the team's RecPerOffer)
    // twice for each open scholarship counted (at most 20, less the band's
    // reduction), moved by the team's board grade. No lower limit: a team with
    // no open scholarships can get a negative budget. A team id that names no
    // team stores nothing and gives 0.
    double SetRecBudget(double dLevel, std::int16_t iShips, std::int16_t iTeam) const;

    // The coloured dots of the three levels (picture and tip word).
    modNavigation::RatingDot GetFinanceImage() const;
    modNavigation::RatingDot GetComplianceImage() const;
    modNavigation::RatingDot GetAcademicsImage() const;
};
