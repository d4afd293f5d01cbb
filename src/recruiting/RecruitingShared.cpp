/*
 * Answers the small questions recruiting passes ask about players, recruits, teams and coaches by
 * looking ids up in the global lists, and orders score lists whose places start at 1. It keeps no
 * state of its own, so an answer reflects the globals at the moment of the call. The position,
 * coach and name lookups turn a missing object into 0 or an empty string, which spares their
 * callers a null check.
 */
#include "recruiting/RecruitingShared.h"

#include <algorithm>

#include "common/modGlobalFunctions.h"
#include "common/modRecruitScouting.h"
#include "league/modRosterAI.h"
#include "core/clsCoach.h"
#include "core/clsCoachList.h"
#include "core/clsConfig.h"
#include "core/clsOptions.h"
#include "core/clsPlayer.h"
#include "core/clsPlayerList.h"
#include "core/clsTeamList.h"
#include "core/modGlobals.h"
#include "platform/Numbers.h"
#include "recruiting/clsRecruitList.h"

namespace modRecruiting::shared {

// Starts at 200, so a league with smaller ids still gets 201 rows in a TeamPosTable; a highest id
// of 230 gives 231.
std::int16_t MaxTeamId() {
    std::int16_t iMax = 200;
    for (const auto& pTeam : *modGlobals::g_oTeams)
        iMax = std::max(iMax, pTeam->Id);
    return iMax;
}

bool ComputerRecruits(std::int16_t iTeam) { return modGlobals::g_oOptions->GetHumanRecruitAI(iTeam) == 0; }
bool IsHuman(std::int16_t iTeam) { return iTeam > 0 && modGlobals::g_oConfig->GetTeamHuman(iTeam) > 0; }

std::shared_ptr<clsPlayer> PlayerOf(std::int32_t lId) { return modGlobals::g_oPlayers->ItemById(lId); }
std::shared_ptr<clsRecruit> RecruitOf(std::int32_t lId) { return modGlobals::g_oRecruits->ItemById(lId); }
std::shared_ptr<clsTeam> TeamOf(std::int32_t iTeam) { return modGlobals::g_oTeams->ItemById(iTeam); }

std::int16_t RecruitPos(std::int32_t lRecruit) {
    const auto p = PlayerOf(lRecruit);
    return p ? p->pos : std::int16_t{0};
}

std::shared_ptr<clsRecruitDecision> DecisionOn(const clsTeam& oTeam, std::int32_t lRecruit) {
    return oTeam.DecisionById(lRecruit);
}

std::int16_t TeamStateIndex(const clsTeam& oTeam) { return modRecruitScouting::GetStateIndex(oTeam.GetState()); }
std::int16_t TeamRegion(const clsTeam& oTeam) { return modGlobalFunctions::GetRegionNumberOfState(oTeam.GetState()); }

double CoachPrestige(const clsTeam& oTeam) {
    const auto pCoach = modGlobals::g_oCoaches->ItemById(oTeam.HeadCoach);
    return pCoach ? pCoach->dPrestige : 0.0;
}

std::string PosAndName(std::int32_t lPlayer) {
    const auto p = PlayerOf(lPlayer);
    return p ? p->GetPos() + " " + p->GetFullName() : std::string();
}

std::int16_t Week() { return modGlobals::g_oConfig->iWeek; }
std::string Stage() { return modGlobals::g_oConfig->GetStage(); }

void Sort(std::vector<SortEntry>& entries, std::int16_t iDirection) {
    // Place 0 is a spare, so a size of 2 means a single entry and nothing to order; the count
    // passed on leaves the spare out.
    if (entries.size() > 2)
        modRosterAI::SortIdsByScore(entries, static_cast<std::int16_t>(entries.size() - 1), iDirection);
}

void SortTop(std::vector<SortEntry>& entries, std::int16_t iDirection, std::int32_t iTop) {
    const auto n = static_cast<std::int32_t>(entries.size()) - 1;
    // The roster sort orders a short list by selection: its first iTop passes
    // settle places 1 to iTop and the later ones never touch them, so they are
    // all a caller reading those places needs. A longer list takes the whole sort.
    if (n > modRosterAI::kSelectionSortLimit || n <= 1) {
        Sort(entries, iDirection);
        return;
    }
    // The last place settles itself, hence n - 1: with n = 5, an iTop of 3 runs 3 passes and an
    // iTop of 10 runs 4.
    const std::int32_t iPasses = std::min(iTop, n - 1);
    for (std::int32_t i = 1; i <= iPasses; ++i) {
        std::int32_t best = i;
        for (std::int32_t j = i + 1; j <= n; ++j) {
            // The strict comparison keeps the earliest of equal scores as the pick.
            if (iDirection == 0 && entries[j].dScore > entries[best].dScore) best = j;
            else if (iDirection == 1 && entries[j].dScore < entries[best].dScore) best = j;
        }
        std::swap(entries[i], entries[best]);
    }
}

std::int16_t PlaceOnList(const clsRecruit& r, std::int16_t iTeam) {
    // Turned away first, or a team id of 0 would match a place that holds 0.
    if (iTeam <= 0)
        return 0;
    for (std::int16_t i = 1; i <= 10; ++i)
        if (r.GetSchoolList(i) == iTeam)
            return i;
    return 0;
}

// A grade of 2.5 gives 2 and 3.5 gives 4.
double RoundedGrade(const clsRecruit& r) { return platform::RoundHalfEven(r.GetGrade(1)); }

} // namespace modRecruiting::shared
