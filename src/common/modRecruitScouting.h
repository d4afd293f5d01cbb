#pragma once
// State and region lookups by state index, and the rating words of a 0-100 value.
#include <cstdint>
#include <string>
#include <string_view>

namespace modRecruitScouting {

// Region name of a region number 1..5; "None" otherwise.
std::string GetRegionName(std::int16_t iRegion);
// State index 1..51 of a code (upper-cased first); 0 when unlisted.
std::int16_t GetStateIndex(std::string_view sCode);
// Code of a state index; empty text when unlisted.
std::string GetStateCode(std::int16_t iIndex);
// Position of the state inside its region (upper-cased first); 0 when unlisted.
std::int16_t GetStateRegionIndex(std::string_view sCode);
// Region number of a state index by the region's index ranges (out of range
// below gives 1, above gives 5).
std::int16_t GetRegionOfStateIndex(std::int16_t iIndex);

// "Elite" .. "Very Low"; each band starts just above 89, 79, ..., 29.
std::string GetRatingWord(double dValue);
std::string GetRatingWordShort(double dValue);

} // namespace modRecruitScouting
