#include "common/modGlobalFunctions.h"

#include "common/CodeTables.h"
#include "common/modRecruitScouting.h"
#include "platform/Host.h"

#include <cstdlib>

namespace modGlobalFunctions {

std::string GetClassYearName(std::int16_t iClassYear) {
    switch (iClassYear) {
    case 1: return "Freshman";
    case 2: return "Sophomore";
    case 3: return "Junior";
    case 4: return "Senior";
    default: return "";
    }
}

std::string GetHeightText(std::int16_t iInches) {
    const int iFeet = iInches / 12;
    const int iRest = iInches - 12 * iFeet;
    return std::to_string(iFeet) + "-" + std::to_string(iRest);
}

std::string GetOrdinalSuffix(std::int16_t iNumber) {
    const int iAbs = std::abs(static_cast<int>(iNumber));
    const int iLastTwo = iAbs % 100;
    const char* sSuffix = "th";
    if (iLastTwo < 11 || iLastTwo > 13) {
        switch (iAbs % 10) {
        case 1: sSuffix = "st"; break;
        case 2: sSuffix = "nd"; break;
        case 3: sSuffix = "rd"; break;
        default: break;
        }
    }
    return std::to_string(iNumber) + sSuffix;
}

std::string GetStateName(const std::string& sCode) {
    const std::int16_t i = modRecruitScouting::GetStateIndex(sCode);
    return i == 0 ? sCode : std::string(codetables::kStates[i].sName);
}

std::string GetStateAbbr(const std::string& sName) {
    if (sName == "District of Columbia") return "DC";
    for (std::size_t i = 1; i < codetables::kStates.size(); ++i) {
        // DC's table name is its code; only the full name finds it.
        if (std::string(codetables::kStates[i].sCode) == "DC") continue;
        if (sName == codetables::kStates[i].sName) return codetables::kStates[i].sCode;
    }
    return "NA";
}

std::int16_t IsKnownState(const std::string& sCode) {
    return codetables::FindStateCode(sCode.c_str(), sCode.size()) != 0 ? 1 : 0;
}

std::string GetRegionOfState(const std::string& sCode) {
    const std::int16_t i = codetables::FindStateCode(sCode.c_str(), sCode.size());
    const std::int16_t iRegion = i == 0 ? std::int16_t{1} : codetables::kStates[i].iRegion;
    return codetables::kRegions[iRegion].sName;
}

std::int16_t GetRegionNumber(const std::string& sRegion) {
    for (std::int16_t i = 1; i <= 5; ++i)
        if (sRegion == codetables::kRegions[i].sName) return i;
    return 5;
}

std::string GetRegionAbbr(std::int16_t iRegion) {
    if (iRegion >= 1 && iRegion <= 5) return codetables::kRegions[iRegion].sAbbr;
    return "W";
}

void ShowMessage(const std::string& sMessage) { platform::Host().ShowMessage(sMessage); }

std::int16_t AskYesNo(const std::string& sMessage) {
    return platform::Host().AskYesNo(sMessage) == 1 ? std::int16_t{1} : std::int16_t{0};
}

} // namespace modGlobalFunctions
