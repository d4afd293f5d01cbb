// Stand-in until game plans are built: the reset is kept with the globals it throws away.
#include "playbook/modGameplan.h"

#include "core/modGlobals.h"

namespace modGameplan {

void ResetGameData(std::int16_t iExit) { modGlobals::ResetGameData(iExit); }

namespace {

// "3rd down, 4 to 6 yards, own red zone, tied, 4th quarter" for a situation.
std::string SituationWords(int iDown, int iDistance, int iField, int iScore, int iTime) {
    static const char* const kDown[] = {"", "1st", "2nd", "3rd", "4th"};
    static const char* const kDistance[] = {"", "under 3 yards", "3 to 6 yards", "7 to 12 yards", "13 yards or more"};
    static const char* const kField[] = {"", "own red zone", "midfield", "field goal range"};
    static const char* const kScore[] = {"", "winning", "tied", "losing by less than 4", "losing by more than 3"};
    static const char* const kTime[] = {"", "1st to 3rd quarter", "4th quarter", "last two minutes"};
    return std::string(kDown[iDown]) + " down, " + kDistance[iDistance] + ", " + kField[iField] + ", " + kScore[iScore] +
           ", " + kTime[iTime];
}

template <class Plan, class SumOf>
std::int16_t Validate(std::int16_t iTeam, const std::shared_ptr<Plan>& pPlan, std::string& sExplanation, SumOf sumOf) {
    if (!pPlan)
        return 0;
    for (int iTime = 1; iTime <= 3; ++iTime)
        for (int iScore = 1; iScore <= 4; ++iScore)
            for (int iField = 1; iField <= 3; ++iField)
                for (int iDistance = 1; iDistance <= 4; ++iDistance)
                    for (int iDown = 1; iDown <= 3; ++iDown)
                        if (sumOf(*pPlan, modSituation::CellNumber(iDown, iDistance, iField, iScore, iTime)) != 100) {
                            auto pTeam = modGlobals::g_oTeams->ItemById(iTeam);
                            sExplanation = "The " + (pTeam ? pTeam->GetTeamName() : std::string()) + " gameplan (" +
                                           pPlan->GetName() +
                                           ") does not add up to 100% for each situation. The current error is at " +
                                           SituationWords(iDown, iDistance, iField, iScore, iTime);
                            return 0;
                        }
    return 1;
}

} // namespace

std::int16_t ValidateOffGameplan(std::int16_t iTeam, std::int16_t iPlan, std::string& sExplanation) {
    return Validate(iTeam, modGlobals::g_aoOffGameplans[iTeam].ItemById(iPlan), sExplanation,
                    [](const clsOffGamePlan& p, int c) {
                        int iSum = 0;
                        for (int t = 0; t < clsOffGamePlan::kTables; ++t)
                            iSum += p.GetCell(t, c);
                        return iSum;
                    });
}

std::int16_t ValidateDefGameplan(std::int16_t iTeam, std::int16_t iPlan, std::string& sExplanation) {
    return Validate(iTeam, modGlobals::g_aoDefGameplans[iTeam].ItemById(iPlan), sExplanation,
                    [](const clsDefGameplan& p, int c) {
                        int iSum = 0;
                        for (int t = 0; t < clsDefGameplan::kTables; ++t)
                            iSum += p.GetCell(t, c);
                        return iSum;
                    });
}

} // namespace modGameplan
