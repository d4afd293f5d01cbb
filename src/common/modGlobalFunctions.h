#pragma once
// Helpers shared across the game: the text forms of class years, heights and
// ordinals, the state and region lookups by code and name, and the message
// wrappers that reach the in-game dialog through the host.
#include <cstdint>
#include <string>

namespace modGlobalFunctions {

// "Freshman" .. "Senior"; empty text otherwise.
std::string GetClassYearName(std::int16_t iClassYear);
// Feet, a dash and inches: 70 gives 5-10.
std::string GetHeightText(std::int16_t iInches);
// The number with its ordinal suffix: 1st, 12th, 22nd, 111th.
std::string GetOrdinalSuffix(std::int16_t iNumber);

// State name of a code (upper-cased first); an unlisted code comes back as given.
std::string GetStateName(const std::string& sCode);
// Code of an exact state name ("District of Columbia" for DC); "NA" otherwise.
std::string GetStateAbbr(const std::string& sName);
// 1 for one of the 51 codes exactly as written, else 0.
std::int16_t IsKnownState(const std::string& sCode);
// Region name of an exact code; an unlisted code falls into "Atlantic East".
std::string GetRegionOfState(const std::string& sCode);
// Region number 1..5 of a region name; 5 when unlisted.
std::int16_t GetRegionNumber(const std::string& sRegion);
// Region abbreviation of a region number; "W" when unlisted.
std::string GetRegionAbbr(std::int16_t iRegion);

// An OK message in the in-game dialog; returns once the user has answered.
void ShowMessage(const std::string& sMessage);
// A yes-or-no question in the in-game dialog: 1 yes, 0 no.
std::int16_t AskYesNo(const std::string& sMessage);

} // namespace modGlobalFunctions
