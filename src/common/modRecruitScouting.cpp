#include "common/modRecruitScouting.h"

#include "common/CodeTables.h"


namespace modRecruitScouting {

namespace {

// State codes are ASCII letters: a lower-case one is raised, any other byte
// stands (and can then be no code).
constexpr char UpperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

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

std::int16_t GetStateIndex(std::string_view sCode) {
    // Recruiting asks for a team's state for every team it weighs against
    // every recruit: the two letters are raised in place, no text is built.
    if (sCode.size() != 2)
        return 0;
    const char ac[2] = {UpperLetter(sCode[0]), UpperLetter(sCode[1])};
    return codetables::FindStateCode(ac, 2);
}

std::string GetStateCode(std::int16_t iIndex) {
    if (iIndex >= 1 && iIndex <= 51) return codetables::kStates[iIndex].sCode;
    return "";
}

std::int16_t GetStateRegionIndex(std::string_view sCode) {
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
