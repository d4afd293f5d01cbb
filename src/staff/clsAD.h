// Stand-in until staff and the athletic director are built: a team's athletic director.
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
};
