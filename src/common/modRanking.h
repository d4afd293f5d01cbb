#pragma once
// Position codes and their abbreviations and names. Code 1 QB .. 17 P, 18 AL
// (athlete). Unlisted input gives an empty text or 0; comparisons are exact.
#include <cstdint>
#include <string>

namespace modRanking {

// The league-wide rankings a new league opens with. Until the rankings are
// built they change nothing: the recruiting classes and the preseason polls
// stay unranked and the fans' interest stays as it is.
void RankRecruitClasses();
void SetPreseasonRankings();
// iMode is read only in the season (league creation passes 0).
void UpdateFanInterest(std::int16_t iMode);

std::string GetPosAbbr(std::int16_t iPos);
std::int16_t GetPosFromAbbr(const std::string& sAbbr);
std::string GetPosName(std::int16_t iPos);
std::string GetAbbrFromPosName(const std::string& sName);

} // namespace modRanking
