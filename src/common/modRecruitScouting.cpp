#include "common/modRecruitScouting.h"

#include "common/CodeTables.h"

#include <cctype>

namespace modRecruitScouting {

namespace {

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

struct RatingBand {
    double dAbove;
    const char* sWord;
    const char* sShort;
};

constexpr RatingBand kBands[] = {
    {89, "Elite", "Elite"},
    {79, "Excellent", "Excellent"},
    {69, "High", "High"},
    {59, "Above Average", "Above Ave."},
    {49, "Average", "Average"},
    {39, "Below Average", "Below Ave."},
    {29, "Low", "Low"},
};

const RatingBand* BandOf(double dValue) {
    for (const RatingBand& band : kBands)
        if (dValue > band.dAbove) return &band;
    return nullptr;
}

} // namespace

std::string GetRegionName(std::int16_t iRegion) {
    if (iRegion >= 1 && iRegion <= 5) return codetables::kRegions[iRegion].sName;
    return "None";
}

std::int16_t GetStateIndex(const std::string& sCode) {
    const std::string s = Upper(sCode);
    return codetables::FindStateCode(s.c_str(), s.size());
}

std::string GetStateCode(std::int16_t iIndex) {
    if (iIndex >= 1 && iIndex <= 51) return codetables::kStates[iIndex].sCode;
    return "";
}

std::int16_t GetStateRegionIndex(const std::string& sCode) {
    const std::int16_t i = GetStateIndex(sCode);
    return i == 0 ? std::int16_t{0} : codetables::kStates[i].iRegionIndex;
}

std::int16_t GetRegionOfStateIndex(std::int16_t iIndex) {
    if (iIndex < 16) return 1;
    if (iIndex < 25) return 2;
    if (iIndex < 31) return 3;
    if (iIndex < 40) return 4;
    return 5;
}

std::string GetRatingWord(double dValue) {
    const RatingBand* pBand = BandOf(dValue);
    return pBand ? pBand->sWord : "Very Low";
}

std::string GetRatingWordShort(double dValue) {
    const RatingBand* pBand = BandOf(dValue);
    return pBand ? pBand->sShort : "Very Low";
}

} // namespace modRecruitScouting
